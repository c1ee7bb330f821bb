// Grid listings rendered to PDF and read back as a person reads the paper.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "database/TestDatabase.h"
#include "frame/U_Listagem.h"
#include "frame/U_Listagem5.h"
#include "platform/db/Query.h"
#include "platform/os/Shell.h"
#include "platform/ui/DBGrids.h"

namespace vorta {
namespace {

// Runs a command line tool and returns what it wrote to standard output. If the pipe cannot be
// opened, p is null, the loop and pclose are skipped and the result is empty.
std::string run(const ArgumentVector& argv) {
  std::string cmd;
  for (const auto& a : argv) cmd += "'" + a + "' ";  // test-owned paths only
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[4096];
  for (size_t n; p && (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  if (p) pclose(p);
  return out;
}

// Renders a grid over 70 entities to a temporary PDF, which the tests read back with pdftotext and
// pdfinfo. The codes run from 1001 to 1070, so looking for both ends covers the first and the last
// row.
class Listagem : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 1; i <= 70; ++i)
      db.exec(
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, E_MAIL) VALUES (:1, "
          ":2, :3, :4)",
          {{"1", Variant(i)},
           {"2", Variant(1000 + i)},
           {"3", Variant("Cliente " + std::to_string(i))},
           {"4", Variant("c" + std::to_string(i) + "@vorta.com.br")}});
    query = make<TQuery>(&owner, "Q_Entidade");
    query->DatabaseName = "Data_Base";
    query->SQL.Add(
        "SELECT ID_ENTIDADE, CODIGO_ENTIDADE, NOME, E_MAIL FROM VORTA_VEN.ENTIDADE ORDER BY 1");
    query->Open();
    source = make<TDataSource>(&owner, "DS_Entidade");
    source->SetDataSet(query);
    grid = make<TDBGrid>(&owner, "Grid");
    grid->SetDataSource(source);
    pdf = (std::filesystem::temp_directory_path() / "listagem.pdf").string();
  }
  // Removing a file that does not exist is no error here, which the tests that write no PDF rely
  // on.
  void TearDown() override { std::filesystem::remove(pdf); }

  TColumn* column(const std::string& field, const std::string& title, int width) {
    TColumn* c = grid->AddColumn(field);
    c->Title.Caption = title;
    c->Width = width;
    return c;
  }
  std::string text() { return run({"pdftotext", "-layout", pdf, "-"}); }
  std::string info() { return run({"pdfinfo", pdf}); }

  TestDatabase db;
  // Owns the query, source and grids, so the plain pointers below need no delete. It is declared
  // after db and thus destroyed first, while the database is still there.
  TComponent owner{nullptr};
  TQuery* query = nullptr;
  TDataSource* source = nullptr;
  TDBGrid* grid = nullptr;
  std::string pdf;
};

TEST_F(Listagem, NarrowGridStaysPortraitWithTitlesColumnsAndPageNumbers) {
  column("CODIGO_ENTIDADE", "Código", 60);
  column("NOME", "Razão Social", 200);
  TF_Listagem listagem;
  listagem.CriaRelatorio(grid);
  listagem.QRLabel1.Caption = "Relação de Clientes";
  ASSERT_TRUE(listagem.ExportaPdf(pdf));

  std::string t = text();
  for (const char* s : {"Relação de Clientes", "Código", "Razão Social", "1001", "1070",
                        "Cliente 70", "VORTA - Sistemas Corporativos", "Emissão:", "Página:"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // 595.276 by 841.89 points is A4 upright; the landscape test expects the same two numbers
  // swapped.
  EXPECT_NE(info().find("595.276 x 841.89"), std::string::npos) << info();
  EXPECT_TRUE(std::regex_search(info(), std::regex("Pages: +2\n"))) << info();
  EXPECT_TRUE(std::regex_search(t, std::regex("Página: +2"))) << t;
  EXPECT_FALSE(listagem.Paisagem());
  EXPECT_EQ(listagem.LeftDoItem("QRLabel5"), 290);
}

TEST_F(Listagem, WideGridTurnsLandscapeOnceAndDropsWhatStillDoesNotFit) {
  // The ends noted here follow from a start at 1 and a gap of 10: 1 + 300, 311 + 300, 621 + 300 =
  // 921, and 931 + 300 = 1231. The dropped column takes up no room, so Curto starts at 931 again
  // and ends at 981, within 1047.
  column("ID_ENTIDADE", "Id", 300);
  column("CODIGO_ENTIDADE", "Código", 300);
  column("NOME", "Razão Social", 300);  // ends at 921: past portrait's 718
  column("E_MAIL", "Endereço", 300);    // ends at 1231: past landscape's 1047
  column("NOME", "Curto", 50);          // still tried, and fits
  TF_Listagem listagem;
  listagem.CriaRelatorio(grid);
  ASSERT_TRUE(listagem.ExportaPdf(pdf));

  EXPECT_TRUE(listagem.Paisagem());
  EXPECT_EQ(listagem.ColunasNoRelatorio(), 4);
  // A fresh TF_Listagem gives the upright position, so QRLabel5 moves from 290 to 618. The shift
  // must be applied once, although several columns run past the upright width.
  for (const char* item : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
    EXPECT_EQ(listagem.LeftDoItem(item), TF_Listagem().LeftDoItem(item) + 328) << item;
  EXPECT_EQ(listagem.LeftDoItem("QRLabel4"), 1);
  EXPECT_NE(info().find("841.89 x 595.276"), std::string::npos) << info();
  std::string t = text();
  EXPECT_EQ(t.find("Endereço"), std::string::npos);
  EXPECT_NE(t.find("Curto"), std::string::npos);
}

TEST_F(Listagem, ColumnsTakenByGeneration) {
  column("CODIGO_ENTIDADE", "Código", 60);
  // The hidden column separates the generations: TF_Listagem leaves it out and counts 1,
  // TF_Listagem5 takes it and counts 2.
  column("NOME", "Razão Social", 200)->Visible = false;
  TF_Listagem primeira;
  primeira.CriaRelatorio(grid);
  EXPECT_EQ(primeira.ColunasNoRelatorio(), 1);
  TF_Listagem5 segunda;
  segunda.CriaRelatorio(grid);
  EXPECT_EQ(segunda.ColunasNoRelatorio(), 2);
  ASSERT_TRUE(segunda.ExportaPdf(pdf));
  // The text extraction lays lines out on its own, so the company line is
  // looked for without the blank the second generation puts before it.
  EXPECT_NE(text().find("VORTA - Sistemas Corporativos"), std::string::npos);

  auto* view = make<TcxGridDBTableView>(&owner, "View");
  view->DataController.SetDataSource(source);
  for (const char* f : {"CODIGO_ENTIDADE", "NOME"}) {
    TcxGridDBColumn* c = view->CreateColumn();
    c->DataBinding.FieldName = f;
    c->Caption = f;
    c->Visible = std::string(f) != "NOME";
    view->AddColumn(c);
  }
  TF_Listagem5 tabela;
  tabela.CriaRelatorio(view);
  EXPECT_EQ(tabela.ColunasNoRelatorio(), 2);
  // The banded view gets the same two fields with the same visibility, but here TF_Listagem5 does
  // leave out the hidden one: 1 column against 2 for the plain table view.
  auto* banded = make<TcxGridDBBandedTableView>(&owner, "Banded");
  banded->DataController.SetDataSource(source);
  for (int i = 0; i < view->ColumnCount(); ++i) {
    TcxGridDBColumn* c = banded->CreateColumn();
    c->DataBinding.FieldName = view->Columns(i)->DataBinding.FieldName;
    c->Visible = view->Columns(i)->Visible;
    banded->AddColumn(c);
  }
  TF_Listagem5 bandas;
  bandas.CriaRelatorio(banded);
  EXPECT_EQ(bandas.ColunasNoRelatorio(), 1);
}

TEST_F(Listagem, NothingWithoutDatasetOrRows) {
  // This grid has no data source at all, whereas the second half has an open dataset without rows.
  // Either way ExportaPdf returns false and leaves no file.
  TDBGrid* solto = make<TDBGrid>(&owner, "Solto");
  TF_Listagem semDados;
  semDados.CriaRelatorio(solto);
  EXPECT_EQ(semDados.ColunasNoRelatorio(), 0);
  EXPECT_FALSE(semDados.ExportaPdf(pdf));

  query->Close();
  query->SQL.SetText("SELECT NOME FROM VORTA_VEN.ENTIDADE WHERE 1 = 2");
  query->Open();
  TF_Listagem vazia;
  vazia.CriaRelatorio(grid);
  EXPECT_FALSE(vazia.ExportaPdf(pdf));
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace vorta
