// The XML export dialog: the company's notes with a stored XML, written to
// the base folder, a folder of the company's CNPJ digits and one per month.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "incoming/U_Nota_Entrada_ExportarXml.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

// Drives the export dialog through the list screen and checks the files it leaves on disk.
// NotaComXml puts notes and their stored XML in the database, Exporta opens the dialog and hands
// it to the test's lambda, and the results are read back with Le or from the filesystem. The tests
// rely on a temporary base folder, which the constructor also registers as company 1's path.
// Message boxes must be expected before the click that raises them.
class ExportarXmlTest : public IncomingTest {
 protected:
  ExportarXmlTest()
      : base(fs::temp_directory_path() / ("exporta_xml_" + std::to_string(::getpid()))) {
    // The process id keeps concurrent runs apart; leftovers of an earlier run with the same id
    // would break the checks that count the folder's entries, so they go first.
    fs::remove_all(base);
    fs::create_directories(base);
    db.exec("INSERT INTO VORTA_FIS.PARAMETRO_LIVROS (CODIGO_EMPRESA, CAMINHO_BASE) VALUES (1, :B)",
            {{"B", Variant(base.string())}});
  }
  ~ExportarXmlTest() override { fs::remove_all(base); }

  // Note `numero`, entered on `entrada`, with its key's XML stored (or not).
  void NotaComXml(int seq, int numero, double entrada, const std::string& xml) {
    // Only the number varies in the key, so a test can rebuild it to find the file. The "2403"
    // stays even for note 102, entered in February, so its 2024-02 folder has to come from
    // `entrada` and not from the key.
    const std::string chave = Chave(35, "2403", "44555666000199", 55, 1, numero);
    InsereNota({seq,
                numero,
                "A",
                entrada,
                kBoiGordo,
                1,
                kCompra,
                {{"CHAVE_ACESSO_NFE", "'" + chave + "'"}}});
    if (!xml.empty())
      db.exec("INSERT INTO VORTA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_XML) VALUES (:C, :X)",
              {{"C", Variant(chave)}, {"X", Variant(xml)}});
  }
  // A file that cannot be opened reads as an empty string, so a missing export fails the
  // comparison with its expected XML instead of throwing.
  static std::string Le(const fs::path& arquivo) {
    std::ifstream f(arquivo);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Opens the dialog from the XML tab and runs `pessoa` on it.
  void Exporta(const std::function<void(TF_Nota_Entrada_ExportarXml&)>& pessoa) {
    // A test may open the list beforehand to set it up, and a second call reuses the open one.
    if (!lista) AbreLista();
    lista->pgPrincipal->SetActivePage(lista->tsImportacaoXML);
    ui.onModal<TF_Nota_Entrada_ExportarXml>([&](TF_Nota_Entrada_ExportarXml& d) {
      // Starting in February takes in the note entered 20 days before kHoje.
      d.DataInicialEd->SetText("01/02/2024");
      d.AtualizaDados();
      pessoa(d);
      d.B_Sair->userClick();
    });
    lista->cxButton2->userClick();
  }
  fs::path base;
};

TEST_F(ExportarXmlTest, WritesEachSelectedNoteOnceIntoItsCompanyAndMonthFolder) {
  NotaComXml(1, 101, kHoje, "<nfeProc>101</nfeProc>");
  NotaComXml(2, 102, kHoje - 20, "<nfeProc>102</nfeProc>");
  NotaComXml(3, 103, kHoje, "");
  const fs::path marco = base / "11222333000181" / "2024-03";
  const fs::path fevereiro = base / "11222333000181" / "2024-02";
  const std::string chave101 = Chave(35, "2403", "44555666000199", 55, 1, 101);
  const std::string chave102 = Chave(35, "2403", "44555666000199", 55, 1, 102);
  db.exec(
      "INSERT INTO VORTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO) "
      "VALUES (1, :C, '2')",
      {{"C", Variant(chave101)}});
  const std::string sucesso =
      "Arquivos exportados com sucesso no caminho \"" + base.string() + "\"!";
  Exporta([&](TF_Nota_Entrada_ExportarXml& d) {
    EXPECT_EQ(d.lbCaminho->Caption, base.string());
    // The note without a stored XML is not offered.
    EXPECT_EQ(d.Q_Nota_Entrada->RecordCount(), 2);
    // Each note shows the last manifest event of its key.
    ASSERT_TRUE(d.Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    auto* mde = d.view_NotasEntrada->GetColumnByFieldName("ULTIMO_EVENTO");
    ASSERT_NE(mde, nullptr);
    EXPECT_EQ(mde->Caption, "MDe");
    EXPECT_EQ(
        d.view_NotasEntrada->CellValue(d.view_NotasEntrada->FocusedRowIndex(), mde).AsString(),
        "Ciência da Operação");
    EXPECT_FALSE(d.view_NotasEntrada->GetColumnByFieldName("MDE")->Visible);
    // With nothing selected the export stops at this message and asks for no confirmation.
    ui.expectBox("Não há notas fiscais selecionadas.").withCaption("Informação");
    d.B_Grava->userClick();
    d.b_SelecionarTodos->userClick();
    // One click raises two dialogs in this order: the question, answered yes, then the success
    // message.
    ui.expectDlg(mtConfirmation, "Deseja exportar o arquivo XML das Notas selecionadas?")
        .reply(mrYes);
    ui.expectBox(sucesso).withCaption("Informação");
    d.B_Grava->userClick();
    EXPECT_EQ(d.QuantidadeNotasSelecionadas(), 0);
  });
  EXPECT_EQ(Le(marco / ("NF" + chave101 + ".xml")), "<nfeProc>101</nfeProc>");
  EXPECT_EQ(Le(fevereiro / ("NF" + chave102 + ".xml")), "<nfeProc>102</nfeProc>");

  // A file already exported is left as it is.
  db.exec("UPDATE VORTA_FIS.MDE_XMLNFE SET ARQUIVO_XML = '<nfeProc>novo</nfeProc>'");
  Exporta([&](TF_Nota_Entrada_ExportarXml& d) {
    // The exported notes are offered again, and the same success message comes although their
    // files already exist.
    d.b_SelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja exportar o arquivo XML das Notas selecionadas?")
        .reply(mrYes);
    ui.expectBox(sucesso).withCaption("Informação");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(Le(marco / ("NF" + chave101 + ".xml")), "<nfeProc>101</nfeProc>");
}

// The company folder is named by the CNPJ's digits only: whatever else the
// register holds cannot lead the files out of the base folder.
TEST_F(ExportarXmlTest, OnlyTheCNPJsDigitsNameTheCompanyFolder) {
  // Dropping the dots, the slash and the dash leaves 11222333000181, the folder checked below;
  // used as it stands, the leading '../' would climb out of base.
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CGC = '../112223330001-81' WHERE CODIGO_EMPRESA = 1");
  NotaComXml(1, 101, kHoje, "<nfeProc/>");
  Exporta([&](TF_Nota_Entrada_ExportarXml& d) {
    d.b_SelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja exportar o arquivo XML das Notas selecionadas?")
        .reply(mrYes);
    ui.expectBox("Arquivos exportados com sucesso no caminho \"" + base.string() + "\"!");
    d.B_Grava->userClick();
  });
  EXPECT_TRUE(fs::exists(base / "11222333000181" / "2024-03"));
  // One entry in base means no second folder was made beside the company's.
  EXPECT_EQ(std::distance(fs::directory_iterator(base), fs::directory_iterator()), 1);
}

// The company picked in the dialog lists its own notes; a change of the
// period brings the dialog back to the list screen's company.
TEST_F(ExportarXmlTest, AnotherCompanyListsItsNotesUntilThePeriodChanges) {
  NotaComXml(1, 101, kHoje, "<nfeProc/>");
  // NotaComXml enters its notes for company 1, so company 2's note is put in by hand.
  const std::string chave = Chave(35, "2403", "44555666000199", 55, 1, 201);
  InsereNota(
      {2, 201, "A", kHoje, kBoiGordo, 2, kCompra, {{"CHAVE_ACESSO_NFE", "'" + chave + "'"}}});
  db.exec("INSERT INTO VORTA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_XML) VALUES (:C, '<nfeProc/>')",
          {{"C", Variant(chave)}});
  // Walks the dataset from its first row, so the result does not depend on where the cursor was;
  // it leaves the cursor at the end.
  auto notas = [](TF_Nota_Entrada_ExportarXml& d) {
    std::vector<int> r;
    for (d.Q_Nota_Entrada->First(); !d.Q_Nota_Entrada->Eof(); d.Q_Nota_Entrada->Next())
      r.push_back(d.Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->AsInteger());
    return r;
  };
  Exporta([&](TF_Nota_Entrada_ExportarXml& d) {
    EXPECT_EQ(notas(d), (std::vector<int>{101}));
    d.Combo_Empresa->userSelect("(02) FILIAL PAULISTA LTDA");
    EXPECT_EQ(notas(d), (std::vector<int>{201}));
    // The fixture sets a base path for company 1 alone, so company 2 shows none.
    EXPECT_TRUE(d.lbCaminho->Caption.empty());
    d.DataFinalEd->typeAndLeave("20/03/2024");
    EXPECT_EQ(d.Combo_Empresa->KeyValue().AsInteger(), 1);
    EXPECT_EQ(notas(d), (std::vector<int>{101}));
    EXPECT_EQ(d.lbCaminho->Caption, base.string());
  });
}

TEST_F(ExportarXmlTest, AllCompaniesHaveNoFolderToExportTo) {
  NotaComXml(1, 101, kHoje, "<nfeProc/>");
  AbreLista();
  // Set before Exporta, which finds the list open and keeps this choice; 0 stands for all
  // companies.
  lista->Combo_Empresa->SetKeyValue(Variant(0));
  Exporta([&](TF_Nota_Entrada_ExportarXml& d) {
    EXPECT_EQ(d.Combo_Empresa->KeyValue().AsInteger(), 0);
    d.b_SelecionarTodos->userClick();
    // The missing path is reported in place of the confirmation, even with notes selected.
    ui.expectBox(
          "É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros "
          "Fiscais.")
        .withCaption("Informação");
    d.B_Grava->userClick();
  });
  EXPECT_TRUE(fs::is_empty(base));
}

}  // namespace
