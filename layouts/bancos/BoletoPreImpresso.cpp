#include "layouts/bancos/BoletoPreImpresso.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

inline constexpr const char* kSqlMarcaBoletoImpresso = R"sql(
update VORTA_FIN.TITULO_RECEBER set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I' where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
)sql";

inline constexpr const char* kSqlObservacaoNotasBoleto = R"sql(
Select Observacao2 from Vorta_Fin.Titulo_Receber_Observacao  where sequencial_titulo_receber = :seq 
)sql";

}  // namespace

void ImprimeBoletosPreImpressos(TQuery** Boletos, TRDprint** RD,
                                const std::function<void(TRDprint&)>& Prepara,
                                const std::function<void(const TBoletoPreImpresso&)>& Pagina) {
  TQuery& q = **Boletos;
  TRDprint& rd = **RD;
  q.Open();
  q.First();
  double numero = q.IsEmpty() ? 0 : q.FieldByName("numero_primeiro_boleto")->AsFloat();
  if (Prepara) Prepara(rd);
  rd.Abrir();
  // The titles' bank numbers and marks are committed with the job, once it
  // went to the printer: a failure halfway, or the clerk's cancel of the
  // printer's set-up, drops the job and leaves every title as it was.
  try {
    NaTransacao(*DataModule_Library->Database1, [&] {
      while (!q.Eof()) {
        Pagina({q, rd, numero});
        ExecutaSQL(
            kSqlMarcaBoletoImpresso,
            {{"numero_titulo_banco", Variant(numero)},
             {"sequencial_titulo_receber", q.FieldByName("sequencial_titulo_receber")->Value()}});
        q.Next();
        numero += 1;
        if (!q.Eof()) rd.Novapagina();
      }
      if (!rd.Setup()) Abort();
      rd.Fechar();
    });
  } catch (...) {
    if (rd.Aberto()) rd.Descartar();
    throw;
  }
}

std::string NumeroBoleto(double Valor, int Decimais) {
  return FormatFloat(Decimais > 0 ? "#,##0." + std::string(static_cast<size_t>(Decimais), '0')
                                  : std::string("#,##0"),
                     Valor);
}

std::string MoedaBoleto(double Valor) {
  return (Valor < 0 && NumeroBoleto(-Valor, 2) != "0,00" ? "-R$ " : "R$ ") +
         NumeroBoleto(Valor < 0 ? -Valor : Valor, 2);
}

std::string TextoBoleto(const TBoletoPreImpresso& b, const char* Coluna) {
  return b.Boletos.FieldByName(Coluna)->AsString();
}

double ValorBoleto(const TBoletoPreImpresso& b, const char* Coluna) {
  return b.Boletos.FieldByName(Coluna)->AsFloat();
}

std::string ObservacaoNotasBoleto(const TBoletoPreImpresso& b) {
  const Variant cooperativa = ValorConfiguracao("CODIGO_COOPERATIVA");
  if (cooperativa.IsNull() || cooperativa.AsFloat() <= 0) return "";
  const int titulo = b.Boletos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger();
  Owned<TQuery> obs = AbreQuery(kSqlObservacaoNotasBoleto, {{"seq", Variant(titulo)}});
  std::string texto;
  for (obs->First(); !obs->Eof(); obs->Next())
    texto += (texto.empty() ? "Nota Fiscal: " : "/") + obs->FieldByName("Observacao2")->AsString();
  return texto;
}

}  // namespace vorta
