/*
 * Asks for a format and a path, then hands the job to a print form kept as exporter. The caller
 * sets Q_Registro for a spreadsheet or ppRelatorio for a PDF before the user saves, as both start
 * null. FormCreate has to run before B_LocalizaClick, since it creates that exporter.
 */
#include "frame/U_RelatorioExportar.h"

#include "frame/C_Print_Form5.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TF_RelatorioExportar* F_RelatorioExportar = nullptr;

TF_RelatorioExportar::TF_RelatorioExportar(TComponent* owner) : TF_Consult_Form5(owner) {
  Caption = "Exportar";
  // The inherited search button serves as the save button, so saving runs through the
  // B_LocalizaClick override.
  B_Localiza->Caption = "&Salvar";
  B_Localiza->Hint = "Salvar";
  b_detalhe->SetVisible(false);
  b_imprime->SetVisible(false);
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Formato";
  cxComboFormaExportar = make<TComboBox>(this, "cxComboFormaExportar", this);
  cxComboFormaExportar->Style = csDropDownList;
  cxComboFormaExportar->Items.Add("Excel");
  cxComboFormaExportar->Items.Add("PDF");
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Caption = "Caminho";
  caminho = make<TEdit>(this, "caminho", this);
  b_arquivo = make<TSpeedButton>(this, "b_arquivo", this);
  b_arquivo->OnClick = [this](TObject* s) { b_arquivoClick(s); };
  SaveDialog1 = make<TSaveDialog>(this, "SaveDialog1");
  SaveDialog1->DefaultExt = "xlsx";
}

TF_RelatorioExportar::~TF_RelatorioExportar() {
  if (F_RelatorioExportar == this) F_RelatorioExportar = nullptr;
}

void TF_RelatorioExportar::FormCreate(TObject* Sender) {
  TF_Consult_Form5::FormCreate(Sender);
  exportador_ = make<TF_Print_Form5>(this, "F_Print_Form5_Exportar");
}

void TF_RelatorioExportar::FormShow(TObject* Sender) {
  TF_Consult_Form5::FormShow(Sender);
  // Every showing starts again from Excel, whatever was chosen before.
  cxComboFormaExportar->SetText("Excel");
}

void TF_RelatorioExportar::b_arquivoClick(TObject*) {
  // Cancelling the dialog keeps the path already typed.
  if (SaveDialog1->Execute()) caminho->SetText(SaveDialog1->FileName);
}

void TF_RelatorioExportar::B_LocalizaClick(TObject* Sender) {
  TF_Consult_Form5::B_LocalizaClick(Sender);
  std::string arquivo = caminho->Text();
  if (arquivo.empty()) {
    MessageDlg("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!",
               mtInformation, {mbOK});
    caminho->SetFocus();
    return;
  }
  // Whatever is not exactly "PDF" is exported as a spreadsheet. The ending is compared in lower
  // case: "Lista.PDF" stays, "lista" becomes "lista.pdf".
  if (cxComboFormaExportar->Text() == "PDF") {
    // A name the clerk already ended in ".pdf" is not given a second one.
    if (!LowerCase(arquivo).ends_with(".pdf")) arquivo += ".pdf";
    exportador_->exportar_pdf(ppRelatorio, arquivo);
  } else {
    // The path goes through as entered, with no ending added here.
    exportador_->exportar_excel2(Q_Registro, arquivo);
  }
}

}  // namespace vorta
