// Control switching, tool bars, focus, grid export, files and PDF merge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
// The qpdf headers warn unless told which pointer API the caller uses.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "frame/RotinasArquivos.h"
#include "frame/RotinasControles.h"
#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

class TMeuDBEdit : public TDBEdit {
 public:
  using TDBEdit::TDBEdit;
};

TEST(RotinasControles, MarkedDisableGivesBackExactlyWhatWasEnabled) {
  auto form = Create<TForm>();
  auto* painel = make<TPanel>(form.get(), "P", form.get());
  auto* interno = make<TPanel>(form.get(), "P2", painel);
  auto* edit = make<TEdit>(form.get(), "E", interno);
  auto* memo = make<TMemo>(form.get(), "M", painel);
  auto* desligado = make<TMemo>(form.get(), "M2", painel);
  auto* botao = make<TButton>(form.get(), "B", painel);
  auto* rotulo = make<TLabel>(form.get(), "L", painel);
  auto* combo = make<TDBComboBox>(form.get(), "C", painel);
  desligado->SetEnabled(false);

  HabilitaControlesMarcados(painel, false, 77);
  EXPECT_TRUE(edit->ReadOnly);
  EXPECT_TRUE(edit->Enabled()) << "plain edits are switched through read-only";
  EXPECT_FALSE(memo->Enabled());
  EXPECT_FALSE(botao->Enabled());
  EXPECT_FALSE(combo->Enabled()) << "a data combo box is a choice";
  EXPECT_TRUE(rotulo->Enabled()) << "unknown kinds are left alone";
  EXPECT_NE(desligado->Tag, 77);

  HabilitaControlesMarcados(painel, true, 77);
  EXPECT_FALSE(edit->ReadOnly);
  EXPECT_TRUE(memo->Enabled());
  EXPECT_TRUE(botao->Enabled());
  EXPECT_TRUE(combo->Enabled());
  EXPECT_FALSE(desligado->Enabled());

  HabilitaControles(painel, false);
  EXPECT_TRUE(edit->ReadOnly);
  EXPECT_FALSE(memo->Enabled());
  HabilitaControles(painel, true);
  EXPECT_TRUE(desligado->Enabled());
}

TEST(RotinasControles, EditFieldsSwitchOnlyTheExactKinds) {
  auto form = Create<TForm>();
  auto* painel = make<TPanel>(form.get(), "P", form.get());
  auto* edit = make<TEdit>(form.get(), "E", painel);
  auto* memo = make<TMemo>(form.get(), "M", painel);
  auto* cxmemo = make<TcxDBMemo>(form.get(), "CM", painel);
  auto* derivado = make<TMeuDBEdit>(form.get(), "D", painel);
  auto* botao = make<TButton>(form.get(), "B", painel);

  HabilitaCamposEdicao(painel, 0);
  EXPECT_TRUE(edit->ReadOnly);
  EXPECT_FALSE(edit->TabStop);
  EXPECT_EQ(edit->Color, clMenu);
  EXPECT_TRUE(memo->ReadOnly);
  EXPECT_TRUE(memo->TabStop) << "memos stay in the tab order to scroll";
  EXPECT_FALSE(cxmemo->ReadOnly) << "the grid pack's memo is not an edit of the class library";
  cxmemo->TabStop = false;
  HabilitaCampoEdicao(cxmemo, false);
  EXPECT_TRUE(cxmemo->ReadOnly);
  EXPECT_FALSE(cxmemo->TabStop) << "keeps its tab stop";
  HabilitaCampoEdicao(cxmemo, true);
  EXPECT_FALSE(cxmemo->ReadOnly);
  EXPECT_FALSE(cxmemo->TabStop);
  EXPECT_FALSE(derivado->ReadOnly) << "descendants are not matched";
  EXPECT_EQ(derivado->Color, clWindow);
  EXPECT_FALSE(botao->Enabled());
  EXPECT_TRUE(edit->Enabled()) << "read-only does not disable";

  edit->SetEnabled(false);
  HabilitaCamposEdicao(painel, 1);
  EXPECT_FALSE(edit->ReadOnly);
  EXPECT_TRUE(edit->Enabled());
  EXPECT_TRUE(edit->TabStop);
  EXPECT_EQ(edit->Color, clWhite);
  EXPECT_TRUE(botao->Enabled());

  // A field's search button is switched with its field.
  auto* pesquisa = make<TSpeedButton>(form.get(), "S", painel);
  for (bool editavel : {false, true}) {
    HabilitaCampo(pesquisa, editavel);
    EXPECT_EQ(pesquisa->Enabled(), editavel);
    HabilitaCampoEdicao(botao, editavel);
    EXPECT_EQ(botao->Enabled(), editavel);
  }
}

TEST(RotinasControles, ToolBarButtonsFollowTheirTags) {
  auto form = Create<TForm>();
  auto* barra = make<TToolBar>(form.get(), "TB", form.get());
  struct Botao {
    int tag, largura;
    bool visivel;
  };
  const Botao botoes[] = {
      {0, 30, true}, {2, 20, true}, {1, 25, true}, {3, 40, false}, {9, 10, true}};
  std::vector<TSpeedButton*> feitos;
  for (const auto& b : botoes) {
    auto* s = make<TSpeedButton>(form.get(), "", barra);
    s->Tag = b.tag;
    s->Width = b.largura;
    s->Left = 500;
    s->SetVisible(b.visivel);
    feitos.push_back(s);
  }
  OrdenaBotoesToolBar(barra);
  EXPECT_EQ(feitos[0]->Left, 0);
  EXPECT_EQ(feitos[2]->Left, 30);
  EXPECT_EQ(feitos[1]->Left, 55);
  EXPECT_EQ(feitos[3]->Left, 500);
  EXPECT_EQ(feitos[4]->Left, 500) << "a tag past the count is not placed";
}

TEST(RotinasControles, FocusBringsTheTabSheetForward) {
  auto form = Create<TForm>();
  form->Show();
  auto* paginas = make<TPageControl>(form.get(), "PC", form.get());
  auto* aba1 = make<TTabSheet>(form.get(), "TS1", paginas);
  auto* aba2 = make<TTabSheet>(form.get(), "TS2", paginas);
  make<TEdit>(form.get(), "E1", aba1);
  auto* alvo = make<TEdit>(form.get(), "E2", aba2);
  paginas->SetActivePage(aba1);
  FocaControle(alvo);
  EXPECT_EQ(paginas->ActivePage(), aba2);
  EXPECT_TRUE(alvo->Focused());
}

// A search of the field the clerk is in focuses it again: its exit does
// not run (a refused code would be refused again, and the search never
// opened).
TEST(RotinasControles, FocusingTheFocusedFieldRunsNoExit) {
  auto form = Create<TForm>();
  form->Show();
  auto* painel = make<TPanel>(form.get(), "P", form.get());
  auto* campo = make<TEdit>(form.get(), "E", painel);
  int saidas = 0;
  campo->OnExit = [&](TObject*) { ++saidas; };
  campo->SetFocus();
  FocaControle(campo);
  EXPECT_EQ(saidas, 0);
  EXPECT_TRUE(campo->Focused());
}

TEST(RotinasControles, F3OpensTheSearchOnlyWhileItsButtonIsEnabled) {
  auto form = Create<TForm>();
  form->Show();
  auto* edit = make<TEdit>(form.get(), "E", form.get());
  auto* botao = make<TSpeedButton>(form.get(), "B", form.get());
  int cliques = 0;
  botao->OnClick = [&](TObject*) { ++cliques; };
  LigaF3(edit, botao);
  edit->SetFocus();

  form->pressKey(VK_F4);
  EXPECT_EQ(cliques, 0) << "other keys pass by";
  form->pressKey(VK_F3);
  EXPECT_EQ(cliques, 1);
  botao->SetEnabled(false);
  form->pressKey(VK_F3);
  EXPECT_EQ(cliques, 1) << "a disabled search stays shut";
}

class ExportaGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(Folders::TempFolder()) / "exporta-grid";
    fs::remove_all(dir);
    fs::create_directories(dir);
    rows.FieldDefs.Add("CLIENTE", ftString, 20);
    rows.FieldDefs.Add("PESO", ftFloat);
    rows.CreateDataSet();
    for (auto [cliente, peso] : {std::pair{"beta", 30.0}, {"alfa", 10.0}, {"beta", 5.0}}) {
      rows.Append();
      rows.FieldByName("CLIENTE")->SetAsString(cliente);
      rows.FieldByName("PESO")->SetAsFloat(peso);
      rows.Post();
    }
    source.SetDataSet(&rows);
    form->Show();
    grid = make<TcxGrid>(form.get(), "cxGrid1", form.get());
    view = make<TcxGridDBTableView>(form.get(), "cxGrid1DBTableView1");
    grid->AddLevel(view);
    view->DataController.SetDataSource(&source);
    for (const char* field : {"CLIENTE", "PESO"}) {
      auto* column = view->CreateColumn(std::string("col") + field);
      column->DataBinding.FieldName = field;
      column->Caption = std::string("Título ") + field;
    }
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Cabeca(const fs::path& p, size_t n) {
    std::ifstream in(p, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    return s;
  }

  fs::path dir;
  ScriptedInteraction ui;
  TMemTable rows;
  TDataSource source;
  Owned<TForm> form = Create<TForm>();
  TcxGrid* grid;
  TcxGridDBTableView* view;
};

TEST_F(ExportaGrid, AllRowsWithGroupsExpanded) {
  view->GetColumnByFieldName("CLIENTE")->SetGroupIndex(0);
  XlsxWriter planilha;
  PreenchePlanilhaGrid(view, planilha);
  const auto& linhas = planilha.Sheets().at(0).rows;
  ASSERT_EQ(linhas.size(), 6u);  // header, 2 groups, 3 rows
  EXPECT_EQ(linhas.at(0).at(0).text, "Título CLIENTE");
  EXPECT_EQ(linhas.at(1).at(0).text, "alfa");
  EXPECT_EQ(linhas.at(2).at(1).number, 10.0);
  EXPECT_EQ(linhas.at(3).at(0).text, "beta");
  EXPECT_EQ(linhas.at(4).at(1).number + linhas.at(5).at(1).number, 35.0);
}

TEST_F(ExportaGrid, BothFormatsThroughTheSaveDialog) {
  struct Caso {
    std::string nome, assinatura;
  };
  for (const Caso& c : {Caso{"dados.xlsx", "PK"}, Caso{"DADOS.XLS", "\xD0\xCF\x11\xE0"}}) {
    SCOPED_TRACE(c.nome);
    const fs::path arquivo = dir / c.nome;
    ui.expectFileDialog("Exportar dados do grid").file(arquivo.string());
    ui.expectDlg(mtInformation, "Exportação do grid concluída.");
    ExportaGridExcel(grid);
    EXPECT_EQ(Cabeca(arquivo, c.assinatura.size()), c.assinatura);
  }
  ui.verifyAllConsumed();
}

TEST_F(ExportaGrid, RefusalsLeaveFilesAlone) {
  const fs::path existente = dir / "existe.xlsx";
  std::ofstream(existente) << "antigo";
  ui.expectFileDialog("Exportar dados do grid").file(existente.string());
  ui.expectDlg(mtConfirmation, "Arquivo já existe. Deseja substituí-lo?").reply(mrNo);
  ExportaGridExcel(grid);
  EXPECT_EQ(Cabeca(existente, 6), "antigo");

  ui.expectFileDialog("Exportar dados do grid").cancel();
  ExportaGridExcel(grid);

  for (const char* nome : {"sem_extensao", "dados.csv"}) {
    ui.expectFileDialog("Exportar dados do grid").file((dir / nome).string());
    try {
      ExportaGridExcel(grid);
      ADD_FAILURE() << nome;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Extensão de arquivo não suportada!");
    }
    EXPECT_FALSE(fs::exists(dir / nome));
  }
  ui.verifyAllConsumed();
}

// A PDF whose pages are told apart by their widths.
void EscrevePdf(const fs::path& path, const std::vector<int>& larguras) {
  QPDF pdf;
  pdf.emptyPDF();
  QPDFPageDocumentHelper paginas(pdf);
  for (int w : larguras) {
    auto pagina = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 " + std::to_string(w) +
                                          " 100] /Resources << >> >>");
    pagina.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "0 0 m 10 10 l S"));
    paginas.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(pagina)), false);
  }
  QPDFWriter writer(pdf, path.c_str());
  writer.write();
}

std::vector<int> Larguras(const std::string& path) {
  QPDF pdf;
  pdf.processFile(path.c_str());
  std::vector<int> larguras;
  for (auto& pagina : QPDFPageDocumentHelper(pdf).getAllPages())
    larguras.push_back(pagina.getObjectHandle().getKey("/MediaBox").getArrayItem(2).getIntValue());
  return larguras;
}

TEST(RotinasArquivos, MergedPdfKeepsListOrderInThePrivateTempFolder) {
  const fs::path dir = fs::path(Folders::TempFolder()) / "mescla";
  fs::create_directories(dir);
  EscrevePdf(dir / "a.pdf", {101, 102});
  EscrevePdf(dir / "b.pdf", {201});
  const std::string saida =
      MesclaPDF({(dir / "b.pdf").string(), (dir / "a.pdf").string()}, "junto.pdf");
  EXPECT_EQ(saida, Folders::TempFolder() + "junto.pdf");
  EXPECT_EQ(Larguras(saida), (std::vector<int>{201, 101, 102}));
  EXPECT_EQ(Larguras(MesclaPDF({(dir / "a.pdf").string()}, "um.pdf")),
            (std::vector<int>{101, 102}));
  EXPECT_THROW(MesclaPDF({(dir / "nao.pdf").string()}, "x.pdf"), Exception);
  fs::remove_all(dir);
}

TEST(RotinasArquivos, OutsideProgramsGetArgumentLists) {
  ShellRecorder gravador;
  Shell::SetRunner(&gravador);
  Shell::SetOpener({"abridor"});
  Shell::SetPrintCommand({"imprime", "-d", "padrao"});
  const std::string arquivo = Folders::TempFolder() + "nota; rm -rf ~.pdf";
  std::ofstream(arquivo) << "x";

  EXPECT_TRUE(AbreArquivo(arquivo));
  EXPECT_TRUE(ImprimeArquivo(arquivo));
  EXPECT_FALSE(AbreArquivo(arquivo + ".nao"));
  EXPECT_FALSE(ImprimeArquivo(arquivo + ".nao"));
  EXPECT_TRUE(ExecutaComoAdministrador("regsvr32", {"/s", "lib dir/x.so"}));
  const std::vector<ArgumentVector> esperado = {{"abridor", arquivo},
                                                {"imprime", "-d", "padrao", arquivo},
                                                {"regsvr32", "/s", "lib dir/x.so"}};
  EXPECT_EQ(gravador.Calls, esperado);
  gravador.Answer = false;
  EXPECT_FALSE(ExecutaComoAdministrador("nada", {}));

  Shell::SetOpener({});
  Shell::SetPrintCommand({});
  Shell::SetRunner(nullptr);
  fs::remove(arquivo);
}

TEST(RotinasArquivos, LibrariesAreNotInstalledOrRegisteredHere) {
  ScriptedInteraction ui;
  EXPECT_FALSE(DLLCarregavel("PDFSplitMerge.DLL"));
  EXPECT_TRUE(InstalaPDFSplitMerge(false));
  ui.expectDlg(mtError, "Atenção não foi possível registrar a DLL /x/PDFSplitMerge.DLL")
      .containing();
  EXPECT_NO_THROW(RegistraDLL("/x/PDFSplitMerge.DLL", true, true));
  ui.verifyAllConsumed();
}

}  // namespace
}  // namespace vorta
