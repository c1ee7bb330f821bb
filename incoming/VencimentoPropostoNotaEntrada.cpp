/*
 * Works out the proposed due date by adding a number of days to the issue date. The days come from
 * one of two sources picked by PorOrdemCompra: the sales orders' payment conditions, or the
 * purchase payment schedule with the company's minimum term as fallback. Queries run only as far
 * as needed, and empty text means no proposal.
 */
#include "incoming/VencimentoPropostoNotaEntrada.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "platform/core/DateTime.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The days each scheduled payment of the delivered orders' processes gives,
// in the order the schedule falls due; a form that would fall before the
// issue date proposes nothing.
constexpr const char* kSqlVencimentoOrdensCompra = R"sql(
SELECT /*PRG #1754*/ F.DIAS
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE E, VORTA_MAT.ORDEM_COMPRA O,
       VORTA_MAT.PAGAMENTO_COMPRA P, VORTA_MAT.FORMA_PAGAMENTO F
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
   AND O.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
   AND P.ANO_PROCESSO = O.ANO_PROCESSO
   AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO
   AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND F.ID_FORMA_PAGAMENTO = P.ID_FORMA_PAGAMENTO
   AND F.DIAS >= 0
 ORDER BY P.DATA_VENCIMENTO
)sql";

constexpr const char* kSqlDiasMinimoVencimento = R"sql(
SELECT /*PRG #1754*/ NVL(DIAS_MINIMO_VENCIMENTO, 0) DIAS FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The shortest instalment of the payment conditions of the bulletins' sales
// orders.
constexpr const char* kSqlVencimentoPedidosBoletim = R"sql(
SELECT /*PRG #1754*/ MIN(PC.QUANTIDADE_DIAS) DIAS
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CONDICAO_PAGAMENTO C, VORTA_VEN.PARCELA_CONDICAO PC
 WHERE P.SEQUENCIAL_PEDIDO IN (SELECT K.NUMERO FROM VORTA.CLAUSULA_IN K WHERE K.CHAVE = :CHAVE)
   AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND PC.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO
)sql";

// Adds whole days to the date serial: 01/03/2024 and 30 give 31/03/2024. A null number of days
// gives empty text.
std::string Dias(const Variant& referencia, const Variant& dias) {
  if (dias.IsNull()) return {};
  return DateToStr(TDateTime(referencia.AsDateTime().Value + dias.AsFloat()));
}

}  // namespace

std::string VencimentoPropostoNotaEntrada(bool PorOrdemCompra, const Variant& SequencialNota,
                                          const Variant& CodigoEmpresa,
                                          const Variant& DataEmissao) {
  if (DataEmissao.IsNull()) return {};
  if (!PorOrdemCompra) {
    // The caller must have listed the orders in VORTA.CLAUSULA_IN before this runs. MIN without
    // GROUP BY yields a row even when no instalment matches; its DIAS is then null, which Dias
    // turns into empty text.
    auto q = AbreQuery(kSqlVencimentoPedidosBoletim, {{"CHAVE", Variant(kClausulaPedidosBoletim)}});
    return q->IsEmpty() ? std::string() : Dias(DataEmissao, q->FieldByName("DIAS")->Value());
  }
  auto ordens =
      AbreQuery(kSqlVencimentoOrdensCompra, {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}});
  // Only the first row counts, which is why the query sorts by DATA_VENCIMENTO: days of 30 and
  // then 60 propose 30.
  if (!ordens->IsEmpty()) return Dias(DataEmissao, ordens->FieldByName("DIAS")->Value());
  auto minimo = AbreQuery(kSqlDiasMinimoVencimento, {{"CODIGO_EMPRESA", CodigoEmpresa}});
  const double dias = NumeroCampo(minimo.get(), "DIAS");
  // Zero means that no minimum is set, so nothing is proposed; zero days from the payment schedule
  // above do propose the issue date itself.
  return dias > 0 ? Dias(DataEmissao, Variant(dias)) : std::string();
}

}  // namespace vorta
