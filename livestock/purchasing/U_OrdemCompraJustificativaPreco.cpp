/*
 * Builds a dialog with a text memo filling the space left by the toolbar and its two buttons.
 */
#include "livestock/purchasing/U_OrdemCompraJustificativaPreco.h"

namespace vorta {

TF_OrdemCompraJustificativaPreco::TF_OrdemCompraJustificativaPreco(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Justifique Negociação Acima da Tabela de Preços";
  // The inherited exit button serves as the confirm button, so its click stays the base form's.
  B_Sair->Caption = "&Confirmar";
  bCancelar = make<TSpeedButton>(this, "bCancelar", ToolBar1);
  bCancelar->Caption = "C&ancelar";
  bCancelar->Hint = "Fechar a tela";
  bCancelar->ShowHint = true;
  bCancelar->OnClick = [this](TObject* s) { bCancelarClick(s); };
  MemoJustificativa = make<TMemo>(this, "MemoJustificativa", this);
  MemoJustificativa->Align = alClient;
}

void TF_OrdemCompraJustificativaPreco::bCancelarClick(TObject*) { Close(); }

}  // namespace vorta
