/*
 * Edits one attachment row through data-bound controls, with the file picked in a dialog instead
 * of typed. The button and F3 both end in B_AnexoClick, which puts the bare name in the row and
 * keeps the full path in arquivoAnexado. Each show clears that path, so it belongs to the current
 * showing.
 */
#include "incoming/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "frame/ConstroiTela.h"
#include "frame/RotinasArquivos.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/Fields.h"
#include "platform/os/Files.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Anexos_Novo* F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner,
                                                                         TDataSource* Lista)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Anexos";
  TDataSource* ds = Lista;
  // An explicit Lista wins, then the owner when it is a detail screen, and last the global detail
  // screen. With none of them ds stays null and the description is left unbound.
  if (!ds && F_Nota_Entrada_Detalhe_Novo) ds = F_Nota_Entrada_Detalhe_Novo->DS_NotaEntradaAnexos;
  if (auto* detalhe = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo*>(owner); detalhe && !Lista)
    ds = detalhe->DS_NotaEntradaAnexos;
  Rotulo(this, "lbArquivo", this, "Arquivo");
  edtArquivo = CampoDB(this, "edtArquivo", this, ds, "NOME_ARQUIVO");
  edtArquivo->ReadOnly = true;
  edtArquivo->Color = clMenu;
  edtArquivo->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtArquivoKeyDown(s, k, sh);
  };
  B_Anexo = Botao(this, "B_Anexo", this, "", "Anexar arquivo");
  B_Anexo->OnClick = [this](TObject* s) { B_AnexoClick(s); };
  Rotulo(this, "lbDescricao", this, "Descrição");
  edtDescricao = make<TDBMemo>(this, "edtDescricao", this);
  edtDescricao->MaxLength = 250;
  if (ds) edtDescricao->bind(ds, "DESCRICAO");
  OpenDialogAnexo = make<TOpenDialog>(this, "OpenDialogAnexo");
  OpenDialogAnexo->Filter = "*.*";
  FirstTabField = edtArquivo;
}

TF_Nota_Entrada_Detalhe_Anexos_Novo::~TF_Nota_Entrada_Detalhe_Anexos_Novo() {
  // An instance opened on another list must not clear the pointer to the current one.
  if (F_Nota_Entrada_Detalhe_Anexos_Novo == this) F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow(TObject* Sender) {
  // The form is reused, so a path from the previous showing would otherwise pass for this row's
  // file.
  arquivoAnexado.clear();
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_NovoClick(TObject* Sender) {
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_AnexoClick(TObject*) {
  if (!OpenDialogAnexo->Execute()) return;
  arquivoAnexado = OpenDialogAnexo->FileName;
  TDataSet* ds = edtArquivo->DataSource() ? edtArquivo->DataSource()->DataSet() : nullptr;
  if (ds) {
    // A row being inserted or changed already accepts values; only a browsed one needs Edit first.
    if (ds->State() == dsBrowse) ds->Edit();
    ds->FieldByName("NOME_ARQUIVO")->SetAsString(NomeSemPasta(arquivoAnexado));
  }
  if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::edtArquivoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) {
    // Zeroing the key marks F3 as handled, so it gets no further processing.
    Key = 0;
    B_Anexo->Click();
  }
}

}  // namespace vorta
