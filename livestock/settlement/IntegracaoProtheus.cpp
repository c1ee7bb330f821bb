/*
 * Finds the stored procedure configured for a resource of the integration and runs it on the
 * Data_Base connection with a document key and an operation letter. The enum value becomes a name
 * through kNomes, the name picks the configuration row, and the row gives the procedure.
 * IntegracaoProtheusAtiva applies the same name and URL conditions but looks at no resource, so an
 * active integration can still lack the one asked for.
 */
#include "livestock/settlement/IntegracaoProtheus.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const char* const kSqlIntegracaoAtiva = R"sql(
SELECT /*PRG# 3321*/ A.ID_INTEGRACAO_API
  FROM VORTA_MAT.INTEGRACAO_API A
 WHERE UPPER(A.NOME) LIKE '%PROTHEUS%'
   AND A.URL IS NOT NULL
 ORDER BY A.ID_INTEGRACAO_API
)sql";

// The column is upper-cased and the bound name is not, so the names in kNomes have to stay in
// upper case. When several rows match, the lowest ids come first and only that row's procedure is
// run.
const char* const kSqlRecurso = R"sql(
SELECT /*PRG# 3321*/ R.STORED_PROCEDURE
  FROM VORTA_MAT.INTEGRACAO_API A, VORTA_MAT.INTEGRACAO_RECURSO R
 WHERE R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API
   AND UPPER(A.NOME) LIKE '%PROTHEUS%'
   AND A.URL IS NOT NULL
   AND UPPER(R.NOME_RECURSO) = :NOME_RECURSO
 ORDER BY A.ID_INTEGRACAO_API, R.ID_INTEGRACAO_RECURSO
)sql";

// Indexed by the enum's value, so the order must match TRecursoIntegracaoProtheus:
// riRECLASSIFICACAO is 8 and reads "RECLASSIFICACAO". A value added to the enum needs its name at
// the same position here.
const char* const kNomes[] = {
    "GRUPO",      "FAMILIA",           "PRODUTO",         "RECEBIMENTOANIMAIS", "ACERTOPECUARISTA",
    "ABATE",      "QUARTEIO",          "DESOSSA",         "RECLASSIFICACAO",    "REPROCESSO",
    "INVENTARIO", "ROMANEIOEXPEDICAO", "DEVOLUCAOFISICA", "RECEPCAOPRODUTO"};

}  // namespace

std::string NomeRecursoProtheus(TRecursoIntegracaoProtheus Recurso) {
  return kNomes[static_cast<int>(Recurso)];
}

bool IntegracaoProtheusAtiva() { return !AbreQuery(kSqlIntegracaoAtiva)->IsEmpty(); }

bool ExecutaRecursoProtheus(TRecursoIntegracaoProtheus Recurso, const std::string& Chave,
                            int Operacao, const std::string& Extra) {
  const std::string nome = NomeRecursoProtheus(Recurso);
  auto recurso = AbreQuery(kSqlRecurso, {{"NOME_RECURSO", Variant(nome)}});
  if (recurso->IsEmpty()) {
    MessageDlg(
        "Recurso (" + nome + ") não lozalizado no Console de Integração. Por favor verifique.",
        mtInformation, {mbOK});
    return false;
  }
  // The configured name is run as a stored procedure: only a plain name
  // (schema- and package-qualified at most) that the database knows is
  // called, and the key and operation reach it as arguments, never as text.
  const std::string procedimento = Trim(recurso->FieldByName("STORED_PROCEDURE")->AsString());
  std::string letra;
  if (Operacao == 0)
    letra = "I";
  else if (Operacao == 1)
    letra = "U";
  else if (Operacao == 2)
    letra = "D";
  // A procedure configured for reclassification has to accept a third parameter, EXTRA; those of
  // the other resources get CHAVE and OPERACAO only.
  const bool reclassificacao = Recurso == TRecursoIntegracaoProtheus::riRECLASSIFICACAO;
  try {
    // Inside the try, so a refused name ends like a failed run: a message and false.
    ExigeIdentificador(procedimento);
    TStoredProc sp(nullptr);
    sp.DatabaseName = "Data_Base";
    sp.StoredProcName = procedimento;
    sp.Params.CreateParam(ftString, "CHAVE", ptInput).SetValue(Variant(Chave));
    sp.Params.CreateParam(ftString, "OPERACAO", ptInput).SetValue(Variant(letra));
    if (reclassificacao) sp.Params.CreateParam(ftString, "EXTRA", ptInput).SetValue(Variant(Extra));
    sp.Prepare();
    sp.ExecProc();
  } catch (const EAbort&) {
    // Caught ahead of the general handler so that an abort goes on to the caller without a message
    // box.
    throw;
  } catch (const std::exception& e) {
    MessageDlg(e.what(), mtInformation, {mbOK});
    return false;
  }
  return true;
}

}  // namespace vorta
