/*
 * Answers the lookups of the cattle purchase-order screens: situation names, road distances, the
 * state of the slaughter forecast and the monitoring verdict, plus a check that an order has a
 * modification pending. The code here only reads tables or maps codes to text and writes nothing.
 * Missing rows are mostly turned into a default such as 0, 'P' or Null, while the modification
 * check raises instead.
 */
#include "database/packages/LivestockPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlModificacaoPendente = R"sql(
SELECT ID_MODIFICA_OC FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

// NVL turns a distance that was not filled in into 0, the same answer as for an unknown property.
constexpr const char* kSqlDistancias = R"sql(
SELECT NVL(DISTANCIA_ASFALTO, 0) ASFALTO, NVL(DISTANCIA_TERRA, 0) TERRA
  FROM VORTA_PEC.PROPRIEDADE_RURAL
 WHERE ID_PROPRIEDADE_RURAL = :PROPRIEDADE
)sql";

// Only a row marked 'F' counts, so a day without a row and a day with a reopened one look the same
// to the caller.
constexpr const char* kSqlPrevisaoFechada = R"sql(
SELECT COUNT(*)
  FROM VORTA_PEC.ESCALA_ORDEM_COMPRA
 WHERE ID_LINHA_PRODUCAO = :LINHA
   AND DATA_ABATE = TRUNC(:DATA)
   AND SITUACAO = 'F'
)sql";

// The order's latest request: its state and, once answered, the verdict.
constexpr const char* kSqlUltimoMonitoramento = R"sql(
SELECT SITUACAO_SOLICITACAO, SITUACAO_MONITORAMENTO
  FROM VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO
 WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
 ORDER BY ID_ORDEM_COMPRA_MONITORAMENTO DESC
)sql";

Variant DescricaoSituacaoLivestockPackages(Connection&, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_SITUACAO");
  const std::string codigo = args[0].Value.AsString();
  struct Nome {
    const char* Codigo;
    const char* Texto;
  };
  for (Nome n : {Nome{"PE", "Pendente"}, Nome{"FE", "Fechada"}, Nome{"AP", "Aprovada"},
                 Nome{"RE", "Recebida"}, Nome{"AC", "Calculada"}, Nome{"CA", "Cancelada"}})
    if (codigo == n.Codigo) return Variant(std::string(n.Texto));
  // No name matched, so the argument goes back as it came.
  return args[0].Value;
}

// Succeeds silently when the order has a modification number above 0. It stores no request: the
// effect of the call is the error it raises otherwise.
void GeraAprovModificacaoOc(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERA_APROV_MODIFICACAO_OC");
  Records rows = Rows(c, kSqlModificacaoPendente, {{"ORDEM", args[0].Value}});
  if (rows.empty()) AppError("Ordem de Compra " + args[0].Value.AsString() + " não encontrada!");
  const Variant& modificacao = rows.front()["ID_MODIFICA_OC"];
  // Null and 0 both mean that no modification is open. The Null test must come first, before the
  // value is read as a number.
  if (modificacao.IsNull() || modificacao.AsFloat() <= 0)
    AppError("A Ordem de Compra " + args[0].Value.AsString() +
             " não possui solicitação de modificação!");
}

// The second argument is checked for presence only; the property and the road type settle the
// answer.
Variant DistanciaPropriedadeRural(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "DISTANCIA_PROPRIEDADE_RURAL");
  if (args[0].Value.IsNull()) return Variant(0.0);
  Records rows = Rows(c, kSqlDistancias, {{"PROPRIEDADE", args[0].Value}});
  if (rows.empty()) return Variant(0.0);
  // Any type other than "A" is answered with the dirt-road distance, not just "T".
  return rows.front()[args[2].Value.AsString() == "A" ? "ASFALTO" : "TERRA"];
}

Variant SituacaoPrevisaoEmpresa(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "SITUACAO_PREVISAO_EMPRESA");
  // Without a line or a date the forecast counts as open and no query is run.
  if (args[0].Value.IsNull() || args[1].Value.IsNull()) return Variant(std::string("P"));
  double fechadas =
      One(c, kSqlPrevisaoFechada, {{"LINHA", args[0].Value}, {"DATA", args[1].Value}}).AsFloat();
  return Variant(std::string(fechadas > 0 ? "F" : "P"));
}

Variant StatusMonitoramento(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "STATUS_MONITORAMENTO");
  Records rows = Rows(c, kSqlUltimoMonitoramento, {{"ORDEM", args[0].Value}});
  if (rows.empty()) return Variant();
  // The query sorts by id in descending order, so the first row is the latest request and older
  // verdicts are ignored.
  const Record r = rows.front();
  // The verdict is looked at only when the request's state is "2"; in any other state the order is
  // still under analysis, whatever the verdict column holds.
  if (r["SITUACAO_SOLICITACAO"].AsString() != "2") return Variant(std::string("Em Análise"));
  const std::string status = r["SITUACAO_MONITORAMENTO"].AsString();
  if (status == "1") return Variant(std::string("Liberado"));
  if (status == "2") return Variant(std::string("Alerta"));
  if (status == "3") return Variant(std::string("Bloqueado"));
  // An answered request whose verdict is none of "1", "2" or "3" ends here.
  return Variant(std::string("Em Aberto"));
}

}  // namespace

void RegisterLivestockPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry, {
                    Function("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO", ftString,
                             DescricaoSituacaoLivestockPackages),
                    Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.GERA_APROV_MODIFICACAO_OC",
                              GeraAprovModificacaoOc),
                    Function("VORTA_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL",
                             ftFloat, DistanciaPropriedadeRural),
                    Function("VORTA_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA",
                             ftString, SituacaoPrevisaoEmpresa),
                    Function("VORTA_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO",
                             ftString, StatusMonitoramento),
                });
}

}  // namespace vorta
