#include "edocs/nfe_text/U_NFe_Msg.h"

#include <algorithm>

#include "platform/ui/StdCtrls.h"

namespace vorta {

TF_NFe_Msg::TF_NFe_Msg(TComponent* owner) : TForm(owner) {
  Caption = "Atenção";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:";
  StringGrid1 = make<TListView>(this, "StringGrid1", this);
  Panel_Dica = make<TPanel>(this, "Panel_Dica", this);
  Memo_Dica = make<TMemo>(this, "Memo_Dica", Panel_Dica);
  for (const char* linha :
       {"Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para "
        "a Nota Fiscal ",
        "Eletrônica, por favor, verifique as seguintes situações:", "",
        "- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado "
        "a um CEP ",
        "cadastrado no sistema;", "",
        "- No cadastro de CEP verifique se o campo Cidade está preenchido;"})
    Memo_Dica->Lines.Add(linha);
  BitBtn_Dica = make<TBitBtn>(this, "BitBtn_Dica", this);
  BitBtn_Dica->Caption = "Dica >>";
  BitBtn_Dica->OnClick = [this](TObject* s) { BitBtn_DicaClick(s); };
  BitBtn_Ok = make<TBitBtn>(this, "BitBtn_Ok", this);
  BitBtn_Ok->Caption = "Ok";
  BitBtn_Ok->OnClick = [this](TObject* s) { BitBtn_OkClick(s); };
}

void TF_NFe_Msg::preencher_grid(const std::vector<std::array<std::string, 4>>& mtx_nota,
                                int mtx_linha) {
  StringGrid1->Clear();
  StringGrid1->Columns = {{"", 100}, {"", 60}, {"", 326}};
  const int linhas = std::min(mtx_linha, static_cast<int>(mtx_nota.size()));
  for (int i = 0; i < linhas; ++i) {
    TListItem* item = StringGrid1->Add();
    item->Caption = mtx_nota[i][1];
    item->SubItems.Add(mtx_nota[i][2]);
    item->SubItems.Add(mtx_nota[i][3]);
  }
}

void TF_NFe_Msg::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  BitBtn_Dica->SetFocus();
  Panel_Dica->SetVisible(false);
  Height = 233;
}

void TF_NFe_Msg::BitBtn_DicaClick(TObject*) {
  const bool mostra = !Panel_Dica->Visible();
  Panel_Dica->SetVisible(mostra);
  BitBtn_Dica->Caption = mostra ? "Dica <<" : "Dica >>";
  Height = mostra ? 370 : 233;
}

void TF_NFe_Msg::BitBtn_OkClick(TObject*) { Close(); }

}  // namespace vorta
