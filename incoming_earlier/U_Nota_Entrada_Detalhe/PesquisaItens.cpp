// The items tab's quick search: a field chooser and a box whose every
// keystroke moves the grid to the first matching item.
#include <string>

#include "frame/ConstroiTela.h"
#include "incoming/PesquisaItensNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

void TF_Nota_Entrada_Detalhe::CriaPesquisaItens() {
  // The two lines fit the narrow button column only when broken.
  B_SelecionarTodos->Caption = "Se&leciona\nTudo";
  GrpPesquisaItens = Grupo(this, "GrpPesquisaItens", PnlBotoesItens, "Pesquisa");
  cbCampoPesq = make<TComboBox>(this, "cbCampoPesq", GrpPesquisaItens);
  cbCampoPesq->Style = csDropDownList;
  cbCampoPesq->Items.Add("Código");
  cbCampoPesq->Items.Add("Descrição");
  cbCampoPesq->SetItemIndex(0);
  cbCampoPesq->Hint = "Pesquisar por";
  cbCampoPesq->OnChange = [this](TObject* s) { cbCampoPesqClick(s); };
  cbCampoPesq->OnKeyPress = [this](TObject* s, TChar& Key) { cbCampoPesqKeyPress(s, Key); };
  edtPesq = make<TEdit>(this, "edtPesq", GrpPesquisaItens);
  edtPesq->Hint = "Pesquisar item";
  edtPesq->OnChange = [this](TObject* s) { edtPesqChange(s); };
}

void TF_Nota_Entrada_Detalhe::cbCampoPesqClick(TObject*) {
  edtPesq->SetText("");
  if (edtPesq->CanFocus()) edtPesq->SetFocus();
}

// Only the list's entries may be chosen.
void TF_Nota_Entrada_Detalhe::cbCampoPesqKeyPress(TObject*, TChar& Key) { Key = 0; }

void TF_Nota_Entrada_Detalhe::edtPesqChange(TObject*) {
  LocalizaItemNotaEntrada(*Q_Item_Entrada, *edtPesq, cbCampoPesq->ItemIndex() == 0,
                          Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

}  // namespace vorta
