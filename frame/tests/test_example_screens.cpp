// A small list and detail screen pair, written as the system's screens are
// written on the bases, driven end to end against the database: new,
// change, cancel, delete, filter and a read-only view.
#include <gtest/gtest.h>

#include "database/TestDatabase.h"
#include "database/packages/FramePackages.h"
#include "frame/C_DetailGrid2.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ScriptedInteraction.h"

using namespace vorta;

namespace {

// The detail has no query of its own: it edits the list's rows through the dataset the list passes
// when it opens a record.
class TF_ProdutoDetalhe : public TF_DetailGrid2 {
 public:
  explicit TF_ProdutoDetalhe(TComponent* owner) : TF_DetailGrid2(owner) {
    Caption = "Produto";
    DS_Produto = make<TDataSource>(this, "DS_Produto");
    DBEdit_Codigo = make<TDBEdit>(this, "DBEdit_Codigo", this);
    DBEdit_Codigo->bind(DS_Produto, "CODIGO");
    DBEdit_Descricao = make<TDBEdit>(this, "DBEdit_Descricao", this);
    DBEdit_Descricao->bind(DS_Produto, "DESCRICAO");
    // Focus starts on the description, even for a new row whose code is still empty.
    FirstTabField = DBEdit_Descricao;
  }
  void FormShow(TObject* Sender) override {
    // The constructor bound the edits to a source that had no dataset yet. MainTable is attached
    // before the base handler runs, so the controls have their data by then.
    DS_Produto->SetDataSet(MainTable);
    TF_DetailGrid2::FormShow(Sender);
  }
  TDataSource* DS_Produto;
  TDBEdit* DBEdit_Codigo;
  TDBEdit* DBEdit_Descricao;
};

class TF_Produtos : public TF_EntryGrid2 {
 public:
  explicit TF_Produtos(TComponent* owner) : TF_EntryGrid2(owner) {
    Caption = "Produtos";
    UPD_Produto = make<TUpdateSQL>(this, "UPD_Produto");
    UPD_Produto->InsertSQL.Add(
        "INSERT INTO VORTA.EXEMPLO_PRODUTO (CODIGO, DESCRICAO) VALUES (:CODIGO, :DESCRICAO)");
    // OLD_CODIGO is the key as it was read, so the row is found by its stored value. Only
    // DESCRICAO is updated; CODIGO is written on insert alone.
    UPD_Produto->ModifySQL.Add(
        "UPDATE VORTA.EXEMPLO_PRODUTO SET DESCRICAO = :DESCRICAO WHERE CODIGO = :OLD_CODIGO");
    UPD_Produto->DeleteSQL.Add("DELETE FROM VORTA.EXEMPLO_PRODUTO WHERE CODIGO = :OLD_CODIGO");
    Q_Produto = make<TQuery>(this, "Q_Produto");
    Q_Produto->DatabaseName = "Data_Base";
    Q_Produto->SQL.Add("SELECT CODIGO, DESCRICAO FROM VORTA.EXEMPLO_PRODUTO");
    // Edits wait in the cache until they are applied through UPD_Produto, so a change given up in
    // the detail need not reach the table.
    Q_Produto->CachedUpdates = true;
    Q_Produto->UpdateObject = UPD_Produto;
    // Runs for new and changed rows alike, as the detail posts to this same query. Abort stops the
    // post without a further message, which leaves the detail open for correction.
    Q_Produto->BeforePost = [](TDataSet& ds) {
      if (ds.FieldByName("DESCRICAO")->IsNull()) {
        MessageDlg("Informe a descrição!", mtWarning, {mbOK});
        Abort();
      }
    };
    DS_Produto = make<TDataSource>(this, "DS_Produto");
    DS_Produto->SetDataSet(Q_Produto);
    DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->SetDataSource(DS_Produto);
    // F_ProdutoDetalhe and MainTable are read at the click, not now; both are assigned later, in
    // FormCreate.
    B_Novo->OnClick = [this](TObject*) { F_ProdutoDetalhe->NovoRegistro(MainTable); };
  }
  void FormCreate(TObject* Sender) override {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Produto;
    // Owned by the list, so the detail is destroyed with it.
    F_ProdutoDetalhe = make<TF_ProdutoDetalhe>(this, "F_ProdutoDetalhe");
  }
  void B_AlteraClick(TObject* Sender) override {
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_ProdutoDetalhe->AlteraRegistro(MainTable);
  }
  void B_ExcluiClick(TObject* Sender) override {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_ProdutoDetalhe->ExcluiRegistro(MainTable);
  }
  TUpdateSQL* UPD_Produto;
  TQuery* Q_Produto;
  TDataSource* DS_Produto;
  TDBGrid* DBGrid1;
  TF_ProdutoDetalhe* F_ProdutoDetalhe{};
};

class ExampleScreensTest : public ::testing::Test {
 protected:
  ExampleScreensTest() {
    db.exec(
        "CREATE TABLE VORTA.EXEMPLO_PRODUTO (CODIGO NUMBER NOT NULL PRIMARY KEY, "
        "DESCRICAO VARCHAR2(40) NOT NULL)");
    db.exec("INSERT INTO VORTA.EXEMPLO_PRODUTO VALUES (1, 'ALFA')");
    db.exec("INSERT INTO VORTA.EXEMPLO_PRODUTO VALUES (2, 'BETA')");
  }
  void TearDown() override { ui.verifyAllConsumed(); }

  // Reads the table itself rather than the list's rows, so it proves what was really written.
  std::string descricao(int codigo) {
    return db
        .value("SELECT DESCRICAO FROM VORTA.EXEMPLO_PRODUTO WHERE CODIGO = :C", {{"C", codigo}})
        .AsString();
  }

  TestDatabase db;
  ScriptedInteraction ui;
};

TEST_F(ExampleScreensTest, ClerkAddsChangesCancelsDeletesAndFilters) {
  auto lista = Create<TF_Produtos>();
  lista->Show();
  TQuery& q = *lista->Q_Produto;
  ASSERT_EQ(q.RecordCount(), 2);

  // New: the save rule stops an empty description, then the row is written.
  ui.onModal<TF_ProdutoDetalhe>([this](TF_ProdutoDetalhe& f) {
    EXPECT_EQ(f.ActiveControl(), f.DBEdit_Descricao);
    f.DBEdit_Codigo->typeAndLeave("3");
    // Announced before the click, since the warning appears during it.
    ui.expectDlg(mtWarning, "Informe a descrição!");
    f.B_Grava->userClick();
    EXPECT_TRUE(f.Modal());
    f.DBEdit_Descricao->typeAndLeave("GAMA");
    f.B_Grava->userClick();
  });
  lista->B_Novo->userClick();
  EXPECT_EQ(descricao(3), "GAMA");

  // Change, leaving with the question answered Yes.
  q.Locate("CODIGO", 1);
  ui.onModal<TF_ProdutoDetalhe>([this](TF_ProdutoDetalhe& f) {
    f.DBEdit_Descricao->typeAndLeave("ALFA NOVO");
    // Escape with unsaved edits raises this question, and Yes must save the row before the detail
    // is left.
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrYes);
    f.pressKey(VK_ESCAPE);
  });
  lista->B_Altera->userClick();
  EXPECT_EQ(descricao(1), "ALFA NOVO");

  // Change given up: answered No, nothing is written and the list shows the row as it was.
  q.Locate("CODIGO", 2);
  ui.onModal<TF_ProdutoDetalhe>([this](TF_ProdutoDetalhe& f) {
    f.DBEdit_Descricao->typeAndLeave("DESCARTADO");
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    f.B_Sair->userClick();
  });
  lista->B_Altera->userClick();
  EXPECT_EQ(descricao(2), "BETA");
  // The list's own row has to go back to its old value too, not just the table.
  EXPECT_EQ(q.FieldByName("DESCRICAO")->AsString(), "BETA");

  // Delete.
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  // The list still stands on CODIGO 2 from the last Locate. Deleting it leaves 1 and 3, hence the
  // two rows expected below.
  lista->B_Exclui->userClick();
  EXPECT_EQ(db.count("VORTA.EXEMPLO_PRODUTO", "CODIGO = 2"), 0);
  EXPECT_EQ(q.RecordCount(), 2);

  // Filter: only the rows the criterion keeps, the typed value bound.
  ui.onModal<TF_FiltroGlobal>([](TF_FiltroGlobal& f) {
    f.MemoWhere->typeText("DESCRICAO = 'GAMA'");
    f.B_OK->userClick();
  });
  lista->B_Filtro->userClick();
  EXPECT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("CODIGO")->AsInteger(), 3);
}

TEST_F(ExampleScreensTest, ListWithoutUpdateRightOpensTheDetailReadOnly) {
  // Only NO_UPDATE is 1, so inserting and deleting stay allowed.
  db.exec(
      "INSERT INTO VORTA.DIREITO_USUARIO (USERNAME, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) "
      "VALUES ('VORTA', 'F_Produtos', 0, 1, 0)");
  auto lista = Create<TF_Produtos>();
  // The rights row is found by form name, so the name must be set before Show.
  lista->SetName("F_Produtos");
  lista->Show();
  EXPECT_EQ(lista->B_Altera->Caption, "&Visualiza");
  ui.onModal<TF_ProdutoDetalhe>([](TF_ProdutoDetalhe& f) {
    EXPECT_FALSE(f.B_Grava->Enabled());
    // Novo is off as well, although inserting is not barred: the whole detail is read-only.
    EXPECT_FALSE(f.B_Novo->Enabled());
    f.DBEdit_Descricao->typeAndLeave("OLHANDO");
    f.B_Sair->userClick();  // nothing is asked, nothing is kept
  });
  lista->B_Altera->userClick();
  // The list opened on its first row, CODIGO 1, so that is the row the typing could have changed.
  EXPECT_EQ(descricao(1), "ALFA");
  EXPECT_EQ(lista->Q_Produto->FieldByName("DESCRICAO")->AsString(), "ALFA");
}

}  // namespace
