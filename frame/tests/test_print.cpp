// The print screens: the guarded print buttons, the exports of a query and a
// report, and the dialog that asks for the export's format and path.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>

#include "database/TestDatabase.h"
#include "frame/C_Print_Form.h"
#include "frame/C_Print_Form5.h"
#include "frame/U_RelatorioExportar.h"
#include "frame/tests/SampleReport.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Shell.h"
#include "platform/ui/ScriptedInteraction.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

// A print screen whose preview clicks its own button again while it runs
// (the keyboard reaching the button during a preview), and fails when told.
template <class Base>
class Impressao : public Base {
 public:
  using Base::Base;
  int visualizacoes = 0;
  bool falha = false;
  void B_VisualizaClick(TObject*) override {
    ++visualizacoes;
    this->B_Visualiza->userClick();
    if (falha) throw Exception("falhou");
  }
};

template <class Form>
void guardaContraSegundoClique() {
  ScriptedInteraction ui;
  Owned<Form> form = Create<Form>();
  form->Show();
  form->B_Visualiza->userClick();
  EXPECT_EQ(form->visualizacoes, 1);
  EXPECT_FALSE(form->BotaoClicado);

  form->falha = true;
  ui.expectBox("falhou.");
  form->B_Visualiza->userClick();
  EXPECT_FALSE(form->BotaoClicado);  // a failed action leaves the buttons working
  form->falha = false;
  form->B_Visualiza->userClick();
  EXPECT_EQ(form->visualizacoes, 3);
  ui.verifyAllConsumed();
}

// The base's title follows the language; a screen's own title stays.
TEST(PrintForm, OnlyTheBasesTitleIsTranslated) {
  struct Propria : TF_Print_Form5 {
    explicit Propria(TComponent* owner) : TF_Print_Form5(owner) {
      Caption = "Impressão de Documentos";
    }
  };
  ScriptedInteraction ui;
  Owned<TF_Print_Form5> base = Create<TF_Print_Form5>();
  Owned<Propria> propria = Create<Propria>();
  EXPECT_EQ(base->Caption, "Relatorio");
  EXPECT_EQ(propria->Caption, "Impressão de Documentos");
  siLangDispatcher().SetActiveLanguage(3);
  EXPECT_EQ(base->Caption, "Report");
  EXPECT_EQ(propria->Caption, "Impressão de Documentos");
  siLangDispatcher().SetActiveLanguage(1);
  EXPECT_EQ(base->Caption, "Relatorio");
}

TEST(PrintForm, SecondClickWhileTheFirstRunsIsDropped) {
  guardaContraSegundoClique<Impressao<TF_Print_Form>>();
  guardaContraSegundoClique<Impressao<TF_Print_Form5>>();
}

std::string unzip(const std::string& arquivo, const std::string& membro) {
  std::string out;
  if (FILE* p = popen(("unzip -p '" + arquivo + "' " + membro).c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

class Exportacao : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta = fs::temp_directory_path() / "exportacao";
    fs::create_directories(pasta);
    Shell::SetRunner(&shell);
    query = make<TQuery>(&dono, "Q_Registro");
    query->DatabaseName = "Data_Base";
    query->SQL.Add(
        "SELECT 1.5 VALOR, TO_DATE('25/12/2024', 'DD/MM/YYYY') DATA, '1,5' TEXTO FROM DUAL");
    query->Open();
  }
  void TearDown() override {
    Shell::SetRunner(nullptr);
    fs::remove_all(pasta);
  }
  std::string arquivo(const std::string& nome) const { return (pasta / nome).string(); }

  TestDatabase db;
  ScriptedInteraction ui;
  ShellRecorder shell;
  TComponent dono{nullptr};
  TQuery* query = nullptr;
  fs::path pasta;
};

TEST_F(Exportacao, SpreadsheetTypesCellsByFieldAndOpensWithAnArgumentList) {
  Owned<TF_Print_Form5> form = Create<TF_Print_Form5>();
  const std::string xlsx = arquivo("consulta com espaço.xlsx");
  ui.expectBox("Exportação concluída! \r\nDeseja visualizar a planilha?")
      .withCaption(".:: Processo Concluído ::.")
      .reply(IDYES);
  form->exportar_excel2(query, xlsx);
  ui.verifyAllConsumed();

  std::string sheet = unzip(xlsx, "xl/worksheets/sheet1.xml");
  auto cell = [&](const std::string& ref) {
    std::smatch m;
    std::regex re("<c r=\"" + ref + "\"([^>]*)>");
    return std::regex_search(sheet, m, re) ? m[1].str() : std::string("absent");
  };
  EXPECT_EQ(cell("A2").find("t=\""), std::string::npos) << sheet;  // a number
  EXPECT_NE(cell("B2").find("s=\""), std::string::npos) << sheet;  // a styled date
  EXPECT_EQ(cell("B2").find("t=\""), std::string::npos) << sheet;
  EXPECT_NE(cell("C2").find("t=\"s\""), std::string::npos) << sheet;  // "1,5" stays text
  EXPECT_NE(unzip(xlsx, "xl/sharedStrings.xml").find("VALOR"), std::string::npos);
  EXPECT_NE(unzip(xlsx, "xl/workbook.xml").find("Relatório"), std::string::npos);
  ASSERT_EQ(shell.Calls.size(), 1u);
  EXPECT_EQ(shell.Calls[0], Shell::OpenCommand(xlsx));
  EXPECT_EQ(shell.Calls[0].back(), xlsx);
}

TEST_F(Exportacao, SpreadsheetFailureEndsInTheFixedMessage) {
  Owned<TF_Print_Form5> form = Create<TF_Print_Form5>();
  ui.expectDlg(mtInformation,
               "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office "
               "ou OpenOffice.");
  form->exportar_excel2(query, arquivo("sem/pasta/x.xlsx"));
  ui.verifyAllConsumed();
  EXPECT_TRUE(shell.Calls.empty());
}

TEST_F(Exportacao, PdfNameGetsItsExtensionOnlyWhenMissing) {
  auto relatorio = RelatorioDeExemplo(2);
  const struct {
    std::string digitado, gravado;
  } casos[] = {{"relatorio", "relatorio.pdf"},
               {"relatorio2.pdf", "relatorio2.pdf"},
               {"RELATORIO3.PDF", "RELATORIO3.PDF"}};
  for (const auto& c : casos) {
    ui.onModal<TF_RelatorioExportar>([&](TF_RelatorioExportar& f) {
      EXPECT_EQ(f.cxComboFormaExportar->Text(), "Excel");
      f.cxComboFormaExportar->userSelect("PDF");
      f.caminho->typeText(arquivo(c.digitado));
      f.B_Localiza->userClick();
      f.B_Sair->userClick();
    });
    ui.expectDlg(mtInformation, "Relatório exportado com sucesso");
    Owned<TF_Print_Form5> form = Create<TF_Print_Form5>();
    form->exportar_relatorio(query, relatorio.get(), 0);
    ui.verifyAllConsumed();
    EXPECT_TRUE(fs::exists(arquivo(c.gravado))) << c.digitado;
    EXPECT_FALSE(fs::exists(arquivo(c.gravado + ".pdf"))) << c.digitado;
  }
}

TEST_F(Exportacao, ExistingPdfAnsweredNoStaysUntouched) {
  auto relatorio = RelatorioDeExemplo(1);
  const std::string pdf = arquivo("existe.pdf");
  std::ofstream(pdf) << "antigo";
  Owned<TF_Print_Form5> form = Create<TF_Print_Form5>();
  ui.expectDlg(mtWarning,
               "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?")
      .reply(mrNo);
  form->exportar_pdf(relatorio.get(), pdf);
  ui.verifyAllConsumed();
  EXPECT_EQ(fs::file_size(pdf), 6u);

  ui.expectDlg(mtWarning, "O Arquivo informado já existe.").containing().reply(mrYes);
  ui.expectDlg(mtInformation, "Relatório exportado com sucesso");
  form->exportar_pdf(relatorio.get(), pdf);
  EXPECT_GT(fs::file_size(pdf), 100u);
}

TEST_F(Exportacao, EmptyPathIsRefusedAndFocused) {
  ui.onModal<TF_RelatorioExportar>([&](TF_RelatorioExportar& f) {
    ui.expectDlg(mtInformation,
                 "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
    f.B_Localiza->userClick();
    EXPECT_EQ(f.ActiveControl(), f.caminho);
    f.B_Sair->userClick();
  });
  Owned<TF_Print_Form5> form = Create<TF_Print_Form5>();
  form->exportar_relatorio(query, nullptr, 0);
  ui.verifyAllConsumed();
}

}  // namespace
}  // namespace vorta
