// The list's dialogs: the slaughter forecast of the current order's line
// and day, the move of the order to another slaughter day, and the search.
#include "frame/Rotinas.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraFecharPrevisaoEscala.h"
#include "livestock/purchasing/U_OrdemCompraPesquisa.h"
#include "livestock/purchasing/U_OrdemCompraReprogramar.h"

namespace vorta {

namespace {

// Shows the dialog modally, releases it and locates again, however it ends.
template <class Dialogo>
void MostraELocaliza(TF_OrdemCompra* lista, Dialogo* dialogo) {
  try {
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Release();
    lista->B_Localiza->Click();
    throw;
  }
  dialogo->Release();
  lista->B_Localiza->Click();
}

}  // namespace

void TF_OrdemCompra::btnReprogramarClick(TObject*) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  auto* dialogo = make<TF_OrdemCompraReprogramar>(
      this, "F_OrdemCompraReprogramar", nullptr,
      ValorOuZero(MainTable->FieldByName("ID_ORDEM_COMPRA_GADO")->Value()));
  MostraELocaliza(this, dialogo);
}

void TF_OrdemCompra::btnFecharPrevisaoClick(TObject*) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  F_OrdemCompraFecharPrevisaoEscala =
      make<TF_OrdemCompraFecharPrevisaoEscala>(this, "F_OrdemCompraFecharPrevisaoEscala");
  TF_OrdemCompraFecharPrevisaoEscala* dialogo = F_OrdemCompraFecharPrevisaoEscala;
  dialogo->vDataAbate = MainTable->FieldByName("Data Abate")->AsDateTime();
  dialogo->vIdLinhaProducao = ValorOuZero(MainTable->FieldByName("ID_LINHA_PRODUCAO")->Value());
  dialogo->btnFechar->Caption = btnFecharPrevisao->Caption;
  dialogo->btnFechar->Hint = btnFecharPrevisao->Hint;
  MostraELocaliza(this, dialogo);
}

void TF_OrdemCompra::B_Pesquisa_PrincipalClick(TObject*) { F_OrdemCompraPesquisa->Show(); }

void TF_OrdemCompra::Q_Parametro_CompraAfterOpen(TDataSet& DataSet) {
  btnFecharPrevisao->SetVisible(
      ValorOuZero(DataSet.FieldByName("UTILIZA_FECHAMENTO_PREVISAO")->Value()) == 1);
}

}  // namespace vorta
