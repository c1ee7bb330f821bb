/*
 * Builds the form for one attachment and lets the user pick its file. The controls are bound to
 * the data source of the detail that owns the form, so choosing a file changes that dataset's
 * current row directly. The row receives only the file name, while the full path waits in
 * arquivoAnexado for whoever stores the contents.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasControles.h"
#include "platform/db/Fields.h"
#include "platform/os/Files.h"

namespace vorta {

TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Título Pagar Detalhe Anexos";
  auto* detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(owner);
  // An owner of another type leaves ds null; the form is still built, but its controls are not
  // bound to data.
  TDataSource* ds = detalhe ? detalhe->DS_TituloPagarAnexos : nullptr;
  Rotulo(this, "lblArquivo", this, "Arquivo");
  edtArquivo = CampoDB(this, "edtArquivo", this, ds, "NOME_ARQUIVO");
  edtArquivo->ReadOnly = true;
  B_Arquivo = Botao(this, "B_Arquivo", this, "", "Anexar arquivo");
  B_Arquivo->OnClick = [this](TObject* s) { B_ArquivoClick(s); };
  LigaF3(edtArquivo, B_Arquivo);
  Rotulo(this, "lblDescricao", this, "Descrição");
  edtDescricao = make<TDBMemo>(this, "edtDescricao", this);
  if (ds) edtDescricao->bind(ds, "DESCRICAO");
  OpenDialog1 = make<TOpenDialog>(this, "OpenDialog1");
  OpenDialog1->Filter = "*.*";
  FirstTabField = edtArquivo;
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() {
  if (F_Titulo_Pagar_Detalhe_Anexos == this) F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(TObject* Sender) {
  // The form is reused, so a path from the previous attachment must not survive into this one.
  arquivoAnexado.clear();
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(TObject* Sender) {
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_ArquivoClick(TObject*) {
  if (!OpenDialog1->Execute()) return;
  arquivoAnexado = OpenDialog1->FileName;
  TDataSet* ds = edtArquivo->DataSource() ? edtArquivo->DataSource()->DataSet() : nullptr;
  if (ds) {
    // A row merely being viewed is put into edit mode first; one being inserted or edited keeps
    // its state.
    if (ds->State() == dsBrowse) ds->Edit();
    ds->FieldByName("NOME_ARQUIVO")->SetAsString(NomeSemPasta(arquivoAnexado));
  }
  if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
}

}  // namespace vorta
