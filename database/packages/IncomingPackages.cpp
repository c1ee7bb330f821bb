/*
 * Implements four stored routines as C++ functions that read and write through the caller's
 * connection. Each handler first checks how many arguments came, then takes them by position, so
 * the order in the caller's statement matters. Results go back through the argument list or stay
 * behind as table rows. The two MDE handlers share the MDE_CONSULTARETORNO row found by key and
 * company: one sets its download flags, the other its acknowledgement flag.
 */
#include "database/packages/IncomingPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlApagaSuprimento = R"sql(
DELETE FROM VORTA.VORTA_SESSION WHERE NAME = 'NOTA_SUPRIMENTO'
)sql";

constexpr const char* kSqlGravaSuprimento = R"sql(
INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE) VALUES ('NOTA_SUPRIMENTO', :ATIVA)
)sql";

constexpr const char* kSqlDocumentoMde = R"sql(
SELECT ID_MDECONSULTARETORNO, ARQUIVO_XML_INVALIDO
  FROM VORTA_FIS.MDE_CONSULTARETORNO
 WHERE CHAVE = :CHAVE
   AND CODIGO_EMPRESA = :EMPRESA
)sql";

constexpr const char* kSqlXmlRecebido = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.MDE_XMLNFE WHERE CHAVE = :CHAVE
)sql";

constexpr const char* kSqlMarcaDownload = R"sql(
UPDATE VORTA_FIS.MDE_CONSULTARETORNO
   SET XML_DOWNLOAD = :BAIXADO, XML_EXPORTADO = :BAIXADO
 WHERE CHAVE = :CHAVE
   AND CODIGO_EMPRESA = :EMPRESA
)sql";

// Key and event alone decide a repetition; the company takes no part in the count.
constexpr const char* kSqlEventoRepetido = R"sql(
SELECT COUNT(*) FROM VORTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :CHAVE AND EVENTO = :EVENTO
)sql";

constexpr const char* kSqlDelimitador = R"sql(
SELECT EDOC_DELIMITADOR FROM VORTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

constexpr const char* kSqlInsereEvento = R"sql(
INSERT INTO VORTA_NFE.HISTORICO_MANIFESTO
  (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO, DATA_EVENTO, USUARIO, JUSTIFICATIVA, WEBSERVICE_RETORNO)
VALUES
  (:ID, :CHAVE, :EVENTO, SYSDATE, USER, :JUSTIFICATIVA, :RETORNO)
)sql";

constexpr const char* kSqlCienciaConfirmada = R"sql(
UPDATE VORTA_FIS.MDE_CONSULTARETORNO SET CIENCIAOPERACAO_CONFIRMADA = 'S'
 WHERE CHAVE = :CHAVE
   AND CODIGO_EMPRESA = :EMPRESA
)sql";

void SetNotaSuprimento(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "SET_NOTA_SUPRIMENTO");
  // Deleting before inserting keeps a single row under this name: a call with 1 and then one with
  // 0 leaves only the 0.
  Exec(c, kSqlApagaSuprimento);
  Exec(c, kSqlGravaSuprimento, {{"ATIVA", args[0].Value}});
}

void DescricaoSituacaoTelas(Connection&, Args& args) {
  CheckArity(args, 2, 2, "DESCRICAO_SITUACAO_TELAS");
  struct Situacao {
    const char* codigo;
    const char* texto;
    const char* cor;
  };
  static constexpr Situacao kSituacoes[] = {
      {"D", "* Abertas", "clBlack"},     {"V", "* Advertências", "clPurple"},
      {"I", "* Divergentes", "clRed"},   {"C", "* Canceladas", "clGray"},
      {"R", "* Denegadas", "clMaroon"},  {"F", "* Fechadas", "clBlue"},
      {"O", "* Ag. Análise", "clOlive"}, {"L", "* Analisado", "clGreen"},
      {"A", "* Emitidas", "clNavy"},     {"E", "* Em Emissão", "clTeal"}};
  // The code is copied out first because the same argument is overwritten with the caption on a
  // match. "V" comes back as "* Advertências" with clPurple.
  const std::string codigo = args[0].Value.AsString();
  for (const Situacao& s : kSituacoes)
    if (codigo == s.codigo) {
      args[0].Value = Variant(s.texto);
      args[1].Value = Variant(s.cor);
      return;
    }
  // A code outside the table keeps the first argument as it came and only sets the default colour.
  args[1].Value = Variant("clWindowText");
}

void ExecutarMde(Connection& c, Args& args) {
  CheckArity(args, 7, 7, "PR_EXECUTAR_MDE");
  BindValues chave{{"CHAVE", args[2].Value}, {"EMPRESA", args[0].Value}};
  Records documento = Rows(c, kSqlDocumentoMde, chave);
  if (documento.empty())
    AppError("Documento não encontrado para a chave " + args[2].Value.AsString());
  // Returning here leaves both download flags as they were; a missing document, by contrast,
  // raises an error above.
  if (documento.front()["ARQUIVO_XML_INVALIDO"].AsString() == "S") return;
  const bool recebido = One(c, kSqlXmlRecebido, {{"CHAVE", args[2].Value}}).AsFloat() > 0;
  // The lookup's binds are reused for the update, with the flag added only now because the lookup
  // has no such placeholder. The one value fills both XML_DOWNLOAD and XML_EXPORTADO.
  chave["BAIXADO"] = Variant(recebido ? "S" : "N");
  Exec(c, kSqlMarcaDownload, chave);
}

void ManifestoIndividual(Connection& c, Args& args) {
  CheckArity(args, 5, 5, "MANIFESTO_MDE_INDIVIDUAL");
  const std::string tipo = args[0].Value.AsString();
  const Variant chave = args[2].Value;
  // For a CTE query the event is "X" whatever type was passed; the repetition check and the insert
  // both use this mapped value.
  const Variant evento = Variant(args[1].Value.AsString() == "CTE" ? std::string("X") : tipo);
  const std::string delimitador = One(c, kSqlDelimitador, {{"EMPRESA", args[3].Value}}).AsString();
  // This count must run before the insert below, or the new row would count itself and a first
  // event would be answered as a repetition.
  const bool repetido =
      One(c, kSqlEventoRepetido, {{"CHAVE", chave}, {"EVENTO", evento}}).AsFloat() > 0;
  // With ";" as the company's delimiter, a first event gives "135;AUTORIZADA;Evento registrado e
  // vinculado a NF-e" and a second one "573;REJEITADA;Duplicidade de evento".
  const std::string retorno =
      repetido ? "573" + delimitador + "REJEITADA" + delimitador + "Duplicidade de evento"
               : "135" + delimitador + "AUTORIZADA" + delimitador +
                     "Evento registrado e vinculado a NF-e";
  // Repeated events are stored too, so the history holds one row per attempt, each with its own
  // answer.
  Exec(c, kSqlInsereEvento,
       {{"ID", Variant(Sequence(c, "VORTA_NFE.SQ_HISTORICO_MANIFESTO"))},
        {"CHAVE", chave},
        {"EVENTO", evento},
        {"JUSTIFICATIVA", args[4].Value},
        {"RETORNO", Variant(retorno)}});
  if (!repetido) Exec(c, kSqlCienciaConfirmada, {{"CHAVE", chave}, {"EMPRESA", args[3].Value}});
}

}  // namespace

void RegisterIncomingPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry, {
                    Procedure("VORTA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO", SetNotaSuprimento),
                    Procedure("VORTA_NFE.DESCRICAO_SITUACAO_TELAS", DescricaoSituacaoTelas),
                    Procedure("VORTA_FIS.PKG_MDE.PR_EXECUTAR_MDE", ExecutarMde),
                    Procedure("VORTA_FIS.PKG_MDE.MANIFESTO_MDE_INDIVIDUAL", ManifestoIndividual),
                });
}

}  // namespace vorta
