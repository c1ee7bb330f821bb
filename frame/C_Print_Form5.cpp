#include "frame/C_Print_Form5.h"

#include <filesystem>

#include "frame/BotoesToolBar.h"
#include "frame/C_Global_Form.h"
#include "frame/DialogosDeImpressao.h"
#include "frame/RotinasControles.h"
#include "frame/TelaComSair.h"
#include "frame/U_Preview.h"
#include "frame/U_RelatorioExportar.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Shell.h"
#include "platform/report/Banded.h"

namespace vorta {

TF_Print_Form5* F_Print_Form5 = nullptr;

namespace {

const char* const kSobrescrever =
    "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?";

bool podeGravar(const std::string& caminho) {
  return !std::filesystem::exists(caminho) ||
         MessageDlg(kSobrescrever, mtWarning, mbYesNo) == mrYes;
}

}  // namespace

TF_Print_Form5::TF_Print_Form5(TComponent* owner)
    : TTelaImpressao(owner), XLS(CreateSpreadsheetWriter(SpreadsheetFormat::Xlsx)) {
  Caption = "Relatorio";
  Width = 481;
  Height = 199;
  KeyPreview = true;
  InstalaDialogosDeImpressao();
  ToolBar1 = make<TToolBar>(this, "ToolBar1", this);
  ToolBar1->ButtonWidth = 70;
  auto botao = [this](const char* name, const char* caption, const char* hint) {
    TSpeedButton* b = BotaoToolBar(this, ToolBar1, name, caption, hint);
    b->Width = 70;
    return b;
  };
  B_Visualiza = botao("B_Visualiza", "&Visualiza", "Exibir o relatório em vídeo");
  B_Imprime = botao("B_Imprime", "&Imprime", "Imprimir o relatório");
  B_Exportar = botao("B_Exportar", "E&xportar", "Exportar");
  B_Exportar->SetVisible(false);
  B_Envia = botao("B_Envia", "&Envia", "Enviar E-mail");
  B_Envia->SetVisible(false);
  B_Sair = botao("B_Sair", "&Sair", "Fechar a janela");
  B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
  PrintDialog1 = make<TPrintDialog>(this, "PrintDialog1");
  PrintDialog1->PrintRange = prPageNums;

  TsiLang& t = siLang_F_Print_Form5;
  t.AddCaption("F_Print_Form5", "Relatorio", "Reporte", "Report");
  t.AddCaption("B_Visualiza", "&Visualiza", "&Ver", "&View");
  t.AddCaption("B_Imprime", "&Imprime", "&Imprime", "&Print");
  t.AddCaption("B_Envia", "&Envia", "&Envia", "&Send");
  t.AddCaption("B_Sair", "&Sair", "&Salir", "E&xit");
  t.AddHint("B_Visualiza", "Exibir o relatório em vídeo", "Vea el informe en video",
            "View the report on video");
  t.AddHint("B_Imprime", "Imprimir o relatório", "Imprimir el informe", "Print the report");
  t.AddHint("B_Envia", "Enviar E-mail", "Enviar correo", "Send E-mail");
  t.AddHint("B_Sair", "Fechar a janela", "Cierre la ventana", "Close the window");
  listener_ = siLangDispatcher().AddListener([this](int language) { traduz(language); });
}

TF_Print_Form5::~TF_Print_Form5() {
  siLangDispatcher().RemoveListener(listener_);
  if (F_Print_Form5 == this) F_Print_Form5 = nullptr;
}

void TF_Print_Form5::traduz(int language) {
  for (TSpeedButton* b : {B_Visualiza, B_Imprime, B_Envia, B_Sair}) {
    b->Caption = siLang_F_Print_Form5.GetOr(b->Name() + ".Caption", language, b->Caption);
    b->Hint = siLang_F_Print_Form5.GetOr(b->Name() + ".Hint", language, b->Hint);
  }
  // Only the base's own title follows the language: a screen built on it
  // keeps the title it gave itself.
  for (int l : {1, 2, 3})
    if (Caption == siLang_F_Print_Form5.GetOr("F_Print_Form5.Caption", l, "")) {
      Caption = siLang_F_Print_Form5.GetOr("F_Print_Form5.Caption", language, Caption);
      break;
    }
}

void TF_Print_Form5::FormCreate(TObject* Sender) {
  TTelaImpressao::FormCreate(Sender);
  traduz(siLangDispatcher().ActiveLanguage());
}

void TF_Print_Form5::FormShow(TObject* Sender) { TTelaImpressao::FormShow(Sender); }

void TF_Print_Form5::FormKeyPress(TObject* Sender, TChar& Key) {
  TTelaImpressao::FormKeyPress(Sender, Key);
  EnterComoTab(*this, Key, true);
}

void TF_Print_Form5::Preview(TObject*, TBandedReport* relatorio) { VisualizaRelatorio(*relatorio); }

void TF_Print_Form5::exportar_relatorio(TQuery* Q_Registro, TBandedReport* relatorio,
                                        int NumeroTotalColunas) {
  Owned<TF_RelatorioExportar> dialogo = Create<TF_RelatorioExportar>();
  F_RelatorioExportar = dialogo.get();
  dialogo->Q_Registro = Q_Registro;
  dialogo->ppRelatorio = relatorio;
  dialogo->NumeroTotalColunas = NumeroTotalColunas;
  dialogo->ShowModal();
}

void TF_Print_Form5::exportar_excel2(TQuery* Q_Registro, const std::string& caminho) {
  try {
    XLS = CreateSpreadsheetWriter(SpreadsheetFormat::Xlsx);
    XLS->AddSheet(kDefaultSheetName);
    for (int c = 0; c < Q_Registro->FieldCount(); ++c)
      XLS->WriteText(0, c, Q_Registro->Fields(c)->DisplayName());
    int row = 1;
    for (Q_Registro->First(); !Q_Registro->Eof(); Q_Registro->Next(), ++row) {
      for (int c = 0; c < Q_Registro->FieldCount(); ++c) {
        TField* f = Q_Registro->Fields(c);
        switch (f->DataType()) {
          case ftFloat:
            if (f->IsNull()) break;
            XLS->WriteNumber(row, c, f->AsFloat());
            break;
          case ftInteger:
          case ftSmallint:
          case ftWord:
          case ftLargeint:
            if (f->IsNull()) break;
            XLS->WriteInteger(row, c, f->AsInteger());
            break;
          case ftDate:
          case ftDateTime:
            if (f->IsNull()) break;
            XLS->WriteDateTime(row, c, f->AsDateTime());
            break;
          default:
            XLS->WriteText(row, c, f->DisplayText());
        }
      }
    }
    XLS->Save(caminho);
    if (Application().MessageBox("Exportação concluída! \r\nDeseja visualizar a planilha?",
                                 ".:: Processo Concluído ::.", MB_ICONQUESTION | MB_YESNO) == IDYES)
      AbrePlanilha(caminho);
  } catch (const Exception&) {
    MessageDlg(
        "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
        "OpenOffice.",
        mtInformation, {mbOK});
  }
}

// The file goes to the desktop's program for it, started with the path as
// its one argument.
void TF_Print_Form5::AbrePlanilha(const std::string& caminho) {
  if (Shell::Open(caminho)) return;
  Application().MessageBox(
      "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes "
      "softwares estão instalado!",
      ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
}

void TF_Print_Form5::exportar_pdf(TBandedReport* relatorio, std::string caminho) {
  if (!podeGravar(caminho)) return;
  relatorio->DeviceType = "PDFFile";
  relatorio->FileName = caminho;
  relatorio->ShowPrintDialog = false;
  relatorio->Print();
  MessageDlg("Relatório exportado com sucesso", mtInformation, {mbOK});
}

// Without a spreadsheet program to drive, the values go through the same
// writer, typed by how their text reads, with the columns widened to their
// texts.
void TF_Print_Form5::exportar_excel(TQuery* Q_Registro, const std::string& caminho,
                                    int NumeroTotalColunas) {
  if (!podeGravar(caminho)) return;
  auto planilha = CreateSpreadsheetWriter(SpreadsheetFormat::Xlsx);
  planilha->AddSheet(kDefaultSheetName);
  if (NumeroTotalColunas == 0) NumeroTotalColunas = Q_Registro->FieldCount();
  {
    TCursorTemporario espera(crSQLWait);
    int row = 1;
    for (Q_Registro->First(); !Q_Registro->Eof(); Q_Registro->Next(), ++row) {
      for (int c = 0; c < NumeroTotalColunas && c < Q_Registro->FieldCount(); ++c) {
        TField* f = Q_Registro->Fields(c);
        if (row == 1) {
          std::string titulo = f->DisplayName();
          if (planilha->ColumnWidth(c) < titulo.size())
            planilha->SetColumnWidth(c, titulo.size() + 3);
          planilha->WriteText(0, c, titulo);
        }
        if (f->IsNull()) continue;
        std::string texto = f->AsString();
        if (planilha->ColumnWidth(c) < texto.size()) planilha->SetColumnWidth(c, texto.size() + 5);
        double numero = 0;
        TDateTime data;
        if (TryStrToFloat(texto, numero))
          planilha->WriteNumber(row, c, numero);
        else if (TryStrToDateTime(texto, data))
          planilha->WriteDateTime(row, c, data);
        else
          planilha->WriteText(row, c, texto);
      }
    }
  }
  planilha->Save(caminho);
  MessageDlg("Relatório exportado com sucesso", mtInformation, {mbOK});
}

}  // namespace vorta
