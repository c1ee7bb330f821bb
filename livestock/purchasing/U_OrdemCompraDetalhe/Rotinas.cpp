// The order detail's small routines, which the show, the tab changes and the
// other concerns of the screen call.
#include "frame/Rotinas.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"

namespace vorta {

namespace {

// Settlements of the order that are not cancelled.
const char* const kSqlAcertosDaOrdem = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.ACERTO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND NVL(CANCELADO, 0) = 0
)sql";

}  // namespace

// Yields a null Variant while no table is attached. The queries that bind it compare with "=", so
// a null number matches no order.
Variant TF_OrdemCompraDetalhe::NumeroOrdem() const {
  return MainTable ? MainTable->FieldByName("Número Ordem Compra")->AsVariant() : Variant();
}

// Closes the items before binding, since an open query keeps the rows of the previous order. The
// statement is prepared once and reused for the orders that follow.
void TF_OrdemCompraDetalhe::AtivaQuery() {
  Q_Item_Ordem_Compra_Gado->Close();
  if (!Q_Item_Ordem_Compra_Gado->Prepared()) Q_Item_Ordem_Compra_Gado->Prepare();
  Q_Item_Ordem_Compra_Gado->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_Item_Ordem_Compra_Gado->Open();
}

void TF_OrdemCompraDetalhe::AtivaEntidade(const Variant& Entidade) {
  Q_Entidade->Close();
  Q_Entidade->ParamByName("ENTIDADE").SetValue(Entidade);
  Q_Entidade->Open();
}

// Needs situation "AP" or "RE" and, besides that, at least one of two parameters equal to 1. In
// "FE" the answer is false whatever the parameters say; in "AP" with both at 0 it is false too.
bool TF_OrdemCompraDetalhe::habilitaBotaoInclui() {
  TQuery* ordem = Lista()->MainTable;
  const std::string situacao = ordem->FieldByName("Situação")->AsString();
  if (situacao != "AP" && situacao != "RE") return false;
  if (NumeroCampo(Lista()->Q_Parametro_Compra, "VALIDAR_COTA_OC") == 1) return true;
  return NumeroCampo(Q_Parametros, "VALIDAR_ESPECIE_NEGOCIADA_OC") == 1;
}

// A settlement that was cancelled does not count, so an order with two cancelled settlements
// answers false.
bool TF_OrdemCompraDetalhe::ExisteAcerto() {
  auto q = AbreQuery(kSqlAcertosDaOrdem, {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()}});
  return ValorOuZero(q->FieldByName("QUANTIDADE")->Value()) > 0;
}

// Takes the number from the caller instead of reading it from the row. A null number counts zero
// settlements and leaves the box enabled.
void TF_OrdemCompraDetalhe::HabilitaDespesaAcessoria(const Variant& OrdemCompra) {
  auto q = AbreQuery(kSqlAcertosDaOrdem, {{"ID_ORDEM_COMPRA_GADO", OrdemCompra}});
  DBCheckDesconsideraDespesaAcessoria->SetEnabled(
      ValorOuZero(q->FieldByName("QUANTIDADE")->Value()) == 0);
}

void TF_OrdemCompraDetalhe::HabilitaTipoAbate() {
  pnlTipoAbate->SetEnabled(true);
  pnlTipoAbate->SetEnabled(!Lista()->VerificaExisteAbate());
}

}  // namespace vorta
