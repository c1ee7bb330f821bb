// The entry points the situation rules and the ICMS edits call on the
// PIS/COFINS, rate-difference and stock-credit rules of the earlier item
// form. Those rules change nothing here yet: the rate difference is not
// recomputed, the PIS/COFINS bases keep the highlighted ICMS and the credit
// switches stay as the clerk left them. The supplier's injunction is read,
// since the ICMS edits decide on it which bases to recompute.
#include "frame/RotinasBD.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"

namespace vorta {

using namespace tributos_item;

namespace {

constexpr const char* kSqlLiminarFornecedor = R"sql(
SELECT NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR
  FROM VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::RecalculaDiferencialItem() {}

void TF_Nota_Entrada_Detalhe_Item::CalculaDiferencialItem() {}

void TF_Nota_Entrada_Detalhe_Item::ConfiguraAbaDifal() {}

void TF_Nota_Entrada_Detalhe_Item::AplicaExclusoesBasePisCofins(double, double, double, double) {}

void TF_Nota_Entrada_Detalhe_Item::marcaCreditosEstoque(int, int, int, int, int) {}

int TF_Nota_Entrada_Detalhe_Item::LiminarExcluirIcmsBasePis(const Variant& codigo_fornecedor) {
  auto q = AbreQuery(kSqlLiminarFornecedor, {{"CODIGO_FORNECEDOR", codigo_fornecedor}});
  return static_cast<int>(N(q.get(), "LIMINAR"));
}

}  // namespace vorta
