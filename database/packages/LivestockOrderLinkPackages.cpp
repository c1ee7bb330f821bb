/*
 * Opens modifications of cattle purchase orders and sets or clears their link to a receipt order,
 * all as updates of columns in ORDEM_COMPRA_GADO. Each routine first looks the order up through
 * TipoRegistro, which raises when it is missing, so the updates that follow have a row to act on.
 */
#include "database/packages/LivestockOrderLinkPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlTipoRegistro = R"sql(
SELECT TIPO_REGISTRO FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

constexpr const char* kSqlAbreModificacao = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_MODIFICA_OC = :MODIFICACAO
 WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

// Another order already received through the receipt order.
constexpr const char* kSqlVinculadaAOutra = R"sql(
SELECT COUNT(*) FROM VORTA_PEC.ORDEM_COMPRA_GADO
 WHERE ID_ORDEM_RECEBIMENTO = :RECEBIMENTO
   AND ID_ORDEM_COMPRA_GADO <> :ORDEM
)sql";

constexpr const char* kSqlVincula = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_ORDEM_RECEBIMENTO = :RECEBIMENTO
 WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

constexpr const char* kSqlDesvincula = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_ORDEM_RECEBIMENTO = NULL
 WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

// The order's kind ("C" purchase, "R" receipt); raises for a missing order.
std::string TipoRegistro(Connection& c, const Variant& ordem) {
  Records rows = Rows(c, kSqlTipoRegistro, {{"ORDEM", ordem}});
  if (rows.empty()) AppError("Ordem de Compra " + ordem.AsString() + " não encontrada!");
  return rows.front()["TIPO_REGISTRO"].AsString();
}

// The lookup is made only for its error, and its result is dropped. It comes before the sequence
// call so that a missing order uses up no number.
void GeraLogModificacaoOc(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERA_LOG_MODIFICAO_OC");
  TipoRegistro(c, args[0].Value);
  const double modificacao = Sequence(c, "VORTA_PEC.SQ_MODIFICA_OC");
  Exec(c, kSqlAbreModificacao, {{"MODIFICACAO", Variant(modificacao)}, {"ORDEM", args[0].Value}});
}

void VincularOrdemRecebimento(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "VINCULAR_ORDEM_RECEBIMENTO");
  const Variant& ordem = args[0].Value;
  const Variant& recebimento = args[1].Value;
  TipoRegistro(c, ordem);
  // The Null test comes first and keeps an empty receipt order out of the lookup. An id that
  // exists but is not of kind "R" gets this message, while an id that does not exist raises inside
  // TipoRegistro.
  if (recebimento.IsNull() || TipoRegistro(c, recebimento) != "R")
    AppError("A Ordem " + recebimento.AsString() + " não é uma Ordem de Recebimento!");
  // The order itself is left out of the count, so repeating a link is accepted: with order 10
  // linked to 50, linking 10 to 50 again passes, but linking 11 to 50 raises.
  if (One(c, kSqlVinculadaAOutra, {{"RECEBIMENTO", recebimento}, {"ORDEM", ordem}}).AsFloat() > 0)
    AppError("A Ordem de Recebimento " + recebimento.AsString() +
             " já está vinculada a outra Ordem de Compra!");
  Exec(c, kSqlVincula, {{"RECEBIMENTO", recebimento}, {"ORDEM", ordem}});
}

// An order that has no link passes as well; the column is simply set to Null again.
void DesvincularOrdemRecebimento(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESVINCULAR_ORDEM_RECEBIMENTO");
  TipoRegistro(c, args[0].Value);
  Exec(c, kSqlDesvincula, {{"ORDEM", args[0].Value}});
}

}  // namespace

void RegisterLivestockOrderLinkPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.GERA_LOG_MODIFICAO_OC", GeraLogModificacaoOc),
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.VINCULAR_ORDEM_RECEBIMENTO",
                    VincularOrdemRecebimento),
          Procedure("VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESVINCULAR_ORDEM_RECEBIMENTO",
                    DesvincularOrdemRecebimento),
      });
}

}  // namespace vorta
