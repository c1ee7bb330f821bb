// The detail screen bases driven as a clerk drives them: a list's query with
// cached updates, a small detail screen on each base, the save and delete
// transactions, the question before leaving and read-only mode.
#include <gtest/gtest.h>

#include "database/TestDatabase.h"
#include "database/packages/FramePackages.h"
#include "frame/C_DetailGrid2.h"
#include "frame/C_DetailGrid5.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedInteraction.h"

using namespace vorta;

namespace {

template <class Base>
class TF_Teste : public Base {
 public:
  explicit TF_Teste(TComponent* owner) : Base(owner) {
    this->Caption = "Teste";
    DS_Teste = make<TDataSource>(this, "DS_Teste");
    Panel1 = make<TPanel>(this, "Panel1", this);
    DBEdit_Codigo = make<TDBEdit>(this, "DBEdit_Codigo", Panel1);
    DBEdit_Nome = make<TDBEdit>(this, "DBEdit_Nome", Panel1);
    DBEdit_Obs = make<TDBEdit>(this, "DBEdit_Obs", Panel1);
    DBMemo_Obs = make<TDBMemo>(this, "DBMemo_Obs", Panel1);
    DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
    DBEdit_Codigo->bind(DS_Teste, "CODIGO");
    DBEdit_Nome->bind(DS_Teste, "NOME");
    DBEdit_Obs->bind(DS_Teste, "OBS");
    DBMemo_Obs->bind(DS_Teste, "OBS");
    DBGrid1->SetDataSource(DS_Teste);
  }
  void FormShow(TObject* Sender) override {
    Base::FormShow(Sender);
    ++shows;
  }
  TDataSource* DS_Teste;
  TPanel* Panel1;
  TDBEdit* DBEdit_Codigo;
  TDBEdit* DBEdit_Nome;
  TDBEdit* DBEdit_Obs;
  TDBMemo* DBMemo_Obs;
  TDBGrid* DBGrid1;
  int shows = 0;
};

using TF_Teste2 = TF_Teste<TF_DetailGrid2>;
using TF_Teste5 = TF_Teste<TF_DetailGrid5>;

// A screen whose first field is not its first edit, named as the screens
// name theirs: in the constructor, before the form's creation runs.
template <class Tela>
class TF_TestePrimeiroCampo : public Tela {
 public:
  explicit TF_TestePrimeiroCampo(TComponent* owner) : Tela(owner) {
    this->FirstTabField = this->DBEdit_Obs;
  }
};

class DetailFixture {
 protected:
  DetailFixture() {
    db.exec(
        "CREATE TABLE VORTA.TESTE_DETALHE (CODIGO NUMBER NOT NULL PRIMARY KEY, NOME VARCHAR2(40), "
        "OBS VARCHAR2(40))");
    db.exec("CREATE TABLE VORTA.TESTE_DETALHE_LOG (CODIGO NUMBER, ACAO VARCHAR2(10))");
    db.exec("INSERT INTO VORTA.TESTE_DETALHE (CODIGO, NOME) VALUES (1, 'ORIGINAL')");
    db.exec("INSERT INTO VORTA.TESTE_DETALHE (CODIGO, NOME) VALUES (2, 'OUTRO')");

    Upd->InsertSQL.Add(
        "INSERT INTO VORTA.TESTE_DETALHE (CODIGO, NOME, OBS) VALUES (:CODIGO, :NOME, :OBS)");
    Upd->ModifySQL.Add(
        "UPDATE VORTA.TESTE_DETALHE SET NOME = :NOME, OBS = :OBS WHERE CODIGO = :OLD_CODIGO");
    Upd->DeleteSQL.Add("DELETE FROM VORTA.TESTE_DETALHE WHERE CODIGO = :OLD_CODIGO");
    Lista->DatabaseName = "Data_Base";
    Lista->SQL.Add("SELECT CODIGO, NOME, OBS FROM VORTA.TESTE_DETALHE ORDER BY CODIGO");
    Lista->CachedUpdates = true;
    Lista->UpdateObject = Upd.get();
    // The descendant's own save rule.
    Lista->BeforePost = [](TDataSet& ds) {
      if (ds.FieldByName("NOME")->AsString() == "INVALIDO") throw Exception("Nome inválido");
    };
    Lista->Open();
  }
  ~DetailFixture() { siLangDispatcher().SetActiveLanguage(1); }

  // The list's detail screen, its edits on the list's query.
  template <class Form>
  Owned<Form> tela() {
    auto form = Create<Form>();
    form->DS_Teste->SetDataSet(Lista.get());
    return form;
  }

  // The screen's rights as the database package answers them.
  void direitos(int noInsert, int noUpdate, int noDelete) {
    db.connection().SessionValue(kSessionTela) = Variant("TESTE");
    db.exec("DELETE FROM VORTA.DIREITO_USUARIO");
    db.exec(
        "INSERT INTO VORTA.DIREITO_USUARIO (USERNAME, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) "
        "VALUES ('VORTA', 'TESTE', :I, :U, :D)",
        {{"I", Variant(noInsert)}, {"U", Variant(noUpdate)}, {"D", Variant(noDelete)}});
  }

  std::string nome(int codigo) {
    return db.value("SELECT NOME FROM VORTA.TESTE_DETALHE WHERE CODIGO = :C", {{"C", codigo}})
        .AsString();
  }
  long long logs(const char* acao) {
    return db.count("VORTA.TESTE_DETALHE_LOG", std::string("ACAO = '") + acao + "'");
  }
  // An OnCommit that writes a related row in the save's transaction.
  static void GravaLog(bool excluindo) {
    auto q = Create<TQuery>();
    q->DatabaseName = "Data_Base";
    q->SQL.Add("INSERT INTO VORTA.TESTE_DETALHE_LOG (CODIGO, ACAO) VALUES (1, :ACAO)");
    q->ParamByName("ACAO").SetAsString(excluindo ? "EXCLUI" : "GRAVA");
    q->ExecSQL();
  }

  TestDatabase db;
  ScriptedInteraction ui;
  Owned<TUpdateSQL> Upd = Create<TUpdateSQL>();
  Owned<TQuery> Lista = Create<TQuery>();
};

// ---- behaviour both generations share ---------------------------------------------

template <class Form>
class DetailGridTest : public DetailFixture, public ::testing::Test {
 protected:
  void TearDown() override { ui.verifyAllConsumed(); }
  Owned<Form> form = tela<Form>();
  static std::string pergunta() { return "Dados alterados. Deseja gravar o registro?"; }
};

using Bases = ::testing::Types<TF_Teste2, TF_Teste5>;
TYPED_TEST_SUITE(DetailGridTest, Bases);

TYPED_TEST(DetailGridTest, NewRecordIsSavedAndTheCacheCleared) {
  this->ui.template onModal<TypeParam>([](TypeParam& f) {
    f.DBEdit_Codigo->typeAndLeave("10");
    f.DBEdit_Nome->typeAndLeave("NOVO");
    f.B_Grava->userClick();
  });
  this->form->NovoRegistro(this->Lista.get());
  EXPECT_EQ(this->nome(10), "NOVO");
  EXPECT_FALSE(this->Lista->UpdatesPending());
  EXPECT_EQ(this->Lista->State(), dsBrowse);
  EXPECT_FALSE(this->form->Visible());
}

TYPED_TEST(DetailGridTest, FailedSaveRuleKeepsTheClerksValuesInEditAndTheDatabaseUntouched) {
  this->ui.template onModal<TypeParam>([this](TypeParam& f) {
    f.DBEdit_Nome->typeAndLeave("INVALIDO");
    f.B_Grava->userClick();
    EXPECT_TRUE(this->ui.wasShown("Nome inválido"));
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(this->Lista->State(), dsEdit);
    EXPECT_EQ(this->Lista->FieldByName("NOME")->AsString(), "INVALIDO");
    EXPECT_EQ(this->nome(1), "ORIGINAL");
    EXPECT_FALSE(this->db.database().InTransaction());

    f.DBEdit_Nome->typeAndLeave("CORRIGIDO");
    f.B_Grava->userClick();
  });
  this->form->AlteraRegistro(this->Lista.get());
  EXPECT_EQ(this->nome(1), "CORRIGIDO");
}

TYPED_TEST(DetailGridTest, FailingOnCommitRollsBackTheWholeSave) {
  this->form->OnCommit = [](bool excluindo) {
    DetailFixture::GravaLog(excluindo);
    throw EDatabaseError(20001, "ORA-20001: Limite excedido");
  };
  this->ui.template onModal<TypeParam>([this](TypeParam& f) {
    f.DBEdit_Nome->typeAndLeave("MUDADO");
    f.B_Grava->userClick();
    EXPECT_TRUE(this->ui.wasShown("Limite excedido"));
    EXPECT_EQ(this->nome(1), "ORIGINAL");
    EXPECT_EQ(this->logs("GRAVA"), 0);
    EXPECT_EQ(this->Lista->State(), dsEdit);  // ready to be corrected
    this->ui.expectDlg(mtConfirmation, this->pergunta()).reply(mrNo);
    f.B_Sair->userClick();
  });
  this->form->AlteraRegistro(this->Lista.get());
  EXPECT_EQ(this->Lista->FieldByName("NOME")->AsString(), "ORIGINAL");
  EXPECT_FALSE(this->Lista->UpdatesPending());
}

TYPED_TEST(DetailGridTest, OnCommitWritesInTheSameTransactionAndACommitEndsAnOpenOne) {
  this->form->OnCommit = &DetailFixture::GravaLog;
  // A transaction the descendant opened before the save is the one committed.
  this->db.database().StartTransaction();
  this->db.exec("INSERT INTO VORTA.TESTE_DETALHE_LOG (CODIGO, ACAO) VALUES (1, 'ANTES')");
  this->ui.template onModal<TypeParam>([](TypeParam& f) {
    f.DBEdit_Nome->typeAndLeave("MUDADO");
    f.B_Grava->userClick();
  });
  this->form->AlteraRegistro(this->Lista.get());
  EXPECT_FALSE(this->db.database().InTransaction());
  auto other = this->db.openSession();
  EXPECT_EQ(other->Run("SELECT COUNT(*) FROM VORTA.TESTE_DETALHE_LOG").Rows[0][0].AsInteger(), 2);
  EXPECT_EQ(this->nome(1), "MUDADO");
}

TYPED_TEST(DetailGridTest, ClosingWithChangesAsksAndEachAnswerDoesItsPart) {
  struct Case {
    TModalResult answer;
    const char* stored;
    const char* inList;
  };
  for (const Case& c : {Case{mrYes, "MUDADO", "MUDADO"}, Case{mrNo, "ORIGINAL", "ORIGINAL"},
                        Case{mrCancel, "ORIGINAL", "ORIGINAL"}}) {
    SCOPED_TRACE(c.answer);
    this->Lista->First();
    this->ui.template onModal<TypeParam>([this, c](TypeParam& f) {
      f.DBEdit_Nome->typeAndLeave("MUDADO");
      this->ui.expectDlg(mtConfirmation, this->pergunta()).reply(c.answer);
      f.B_Sair->userClick();
      if (c.answer != mrCancel) return;
      // Cancel keeps the form open with the changes.
      EXPECT_TRUE(f.Modal());
      EXPECT_EQ(this->Lista->FieldByName("NOME")->AsString(), "MUDADO");
      this->ui.expectDlg(mtConfirmation, this->pergunta()).reply(mrNo);
      f.B_Sair->userClick();
    });
    this->form->AlteraRegistro(this->Lista.get());
    EXPECT_EQ(this->nome(1), c.stored);
    EXPECT_EQ(this->Lista->FieldByName("NOME")->AsString(), c.inList);
    EXPECT_FALSE(this->Lista->UpdatesPending());
    this->db.exec("UPDATE VORTA.TESTE_DETALHE SET NOME = 'ORIGINAL' WHERE CODIGO = 1");
    this->Lista->Close();
    this->Lista->Open();
  }
}

// A state that locks a button locks it on every road the clerk has: its
// menu item and the item's shortcut press it only while it can be pressed.
TYPED_TEST(DetailGridTest, ALockedButtonIsPressedByNeitherItsMenuItemNorItsShortcut) {
  auto press = [](TForm& f, const char* key) {
    Word k = 0;
    TShiftState shift = ssNone;
    ShortCutToKey(TextToShortCut(key), k, shift);
    f.pressKey(k, shift);
  };
  this->ui.template onModal<TypeParam>([this, press](TypeParam& f) {
    f.DBEdit_Nome->typeAndLeave("MUDADO");
    f.B_Grava->SetEnabled(false);
    f.B_Novo->SetEnabled(false);
    press(f, "Ctrl+S");
    f.Grava1->userClick();
    press(f, "Ins");
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(this->nome(1), "ORIGINAL");
    EXPECT_EQ(this->Lista->State(), dsEdit);
    // Unlocked, the shortcut saves and closes as the button does.
    f.B_Grava->SetEnabled(true);
    press(f, "Ctrl+S");
  });
  this->form->AlteraRegistro(this->Lista.get());
  EXPECT_EQ(this->nome(1), "MUDADO");
  EXPECT_FALSE(this->form->Visible());
}

TYPED_TEST(DetailGridTest, DeleteAsksAndRunsOnCommitInItsTransaction) {
  this->form->OnCommit = &DetailFixture::GravaLog;
  this->ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrNo);
  this->form->ExcluiRegistro(this->Lista.get());
  EXPECT_EQ(this->db.count("VORTA.TESTE_DETALHE"), 2);

  this->ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  this->form->ExcluiRegistro(this->Lista.get());
  EXPECT_EQ(this->db.count("VORTA.TESTE_DETALHE", "CODIGO = 1"), 0);
  EXPECT_EQ(this->logs("EXCLUI"), 1);
  EXPECT_EQ(this->Lista->RecordCount(), 1);
  EXPECT_FALSE(this->Lista->UpdatesPending());
}

TYPED_TEST(DetailGridTest, FailedDeleteBringsTheRowBack) {
  this->form->OnCommit = [](bool) { throw EDatabaseError(2292, "ORA-02292: registro filho"); };
  this->ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  EXPECT_THROW(this->form->ExcluiRegistro(this->Lista.get()), EDatabaseError);
  EXPECT_EQ(this->db.count("VORTA.TESTE_DETALHE"), 2);
  EXPECT_EQ(this->Lista->RecordCount(), 2);
  EXPECT_FALSE(this->db.database().InTransaction());
}

TYPED_TEST(DetailGridTest, NovoSavesFirstAndAFailedSaveInsertsNothing) {
  this->db.exec("INSERT INTO VORTA.TESTE_DETALHE (CODIGO, NOME) VALUES (30, 'EXISTE')");
  this->ui.template onModal<TypeParam>([this](TypeParam& f) {
    int shows = f.shows;
    f.DBEdit_Codigo->typeAndLeave("20");
    f.DBEdit_Nome->typeAndLeave("PRIMEIRO");
    f.B_Novo->userClick();
    EXPECT_EQ(this->nome(20), "PRIMEIRO");
    EXPECT_EQ(this->Lista->State(), dsInsert);
    EXPECT_EQ(f.shows, shows + 1);  // the screen prepared the new row

    f.DBEdit_Codigo->typeAndLeave("30");  // taken
    f.DBEdit_Nome->typeAndLeave("SEGUNDO");
    f.B_Novo->userClick();
    EXPECT_TRUE(this->ui.wasShown("ORA-00001"));
    // The clerk's row waits in the cache, in edit, to be corrected.
    EXPECT_EQ(this->Lista->State(), dsEdit);
    EXPECT_TRUE(this->Lista->UpdatesPending());
    EXPECT_EQ(this->Lista->FieldByName("NOME")->AsString(), "SEGUNDO");
    EXPECT_EQ(f.shows, shows + 1);
    this->ui.expectDlg(mtConfirmation, this->pergunta()).reply(mrNo);
    f.B_Sair->userClick();
  });
  this->Lista->Close();
  this->Lista->Open();
  this->form->NovoRegistro(this->Lista.get());
  EXPECT_EQ(this->nome(30), "EXISTE");
  EXPECT_EQ(this->db.count("VORTA.TESTE_DETALHE"), 4);
}

TYPED_TEST(DetailGridTest, PendingEditTextIsSavedAndItsExitHandlerRunsFirst) {
  this->form->DBEdit_Nome->OnExit = [this](TObject*) {
    this->Lista->FieldByName("OBS")->SetAsString("SAIU " +
                                                 this->Lista->FieldByName("NOME")->AsString());
  };
  this->ui.template onModal<TypeParam>([](TypeParam& f) {
    f.DBEdit_Nome->typeText("DIGITADO");  // still in the edit
    f.B_Grava->userClick();
  });
  this->form->AlteraRegistro(this->Lista.get());
  EXPECT_EQ(this->nome(1), "DIGITADO");
  EXPECT_EQ(this->db.value("SELECT OBS FROM VORTA.TESTE_DETALHE WHERE CODIGO = 1").AsString(),
            "SAIU DIGITADO");
}

// A memo holds its text until it is left, as an edit does: closing asks
// for it, and the save takes it.
TYPED_TEST(DetailGridTest, TextPendingInAMemoIsAskedForOnClosingAndSaved) {
  this->ui.template onModal<TypeParam>([this](TypeParam& f) {
    f.DBMemo_Obs->typeText("escrito na memo");  // still in the memo
    this->ui.expectDlg(mtConfirmation, this->pergunta()).reply(mrYes);
    f.B_Sair->userClick();
  });
  this->form->AlteraRegistro(this->Lista.get());
  EXPECT_EQ(this->db.value("SELECT OBS FROM VORTA.TESTE_DETALHE WHERE CODIGO = 1").AsString(),
            "escrito na memo");

  this->Lista->First();
  this->ui.template onModal<TypeParam>([](TypeParam& f) {
    f.DBEdit_Nome->typeAndLeave("OUTRA OBS");
    f.DBMemo_Obs->typeText("da memo");
    f.B_Grava->userClick();
    f.B_Sair->userClick();
  });
  this->form->AlteraRegistro(this->Lista.get());
  EXPECT_EQ(this->db.value("SELECT OBS FROM VORTA.TESTE_DETALHE WHERE CODIGO = 1").AsString(),
            "da memo");
}

// A text its field cannot take never holds the way out: it is said, then
// the close asks, and "No" leaves without it.
TYPED_TEST(DetailGridTest, ATextItsFieldCannotTakeIsSaidAndThenTheCloseAsks) {
  this->ui.template onModal<TypeParam>([this](TypeParam& f) {
    f.DBEdit_Nome->typeAndLeave("MUDADO");
    f.DBEdit_Codigo->typeText("abc");  // no number, still in the edit
    this->ui.expectBox("'abc' não é um número válido para o campo CODIGO.");
    this->ui.expectDlg(mtConfirmation, this->pergunta()).reply(mrNo);
    f.B_Sair->userClick();
  });
  this->form->AlteraRegistro(this->Lista.get());
  EXPECT_EQ(this->nome(1), "ORIGINAL");
  EXPECT_EQ(this->db.count("VORTA.TESTE_DETALHE"), 2);
}

// The save button takes no focus: the edit's exit runs from the save, and a
// refusal there (the screens' message, then back to the edit) must stop it.
TYPED_TEST(DetailGridTest, ASaveStopsWhenTheEditsExitRefusesItsText) {
  int refusals = 0;
  this->form->DBEdit_Nome->OnExit = [this, &refusals](TObject*) {
    if (this->Lista->FieldByName("NOME")->AsString() != "RECUSADO") return;
    ++refusals;
    this->form->DBEdit_Nome->SetFocus();
  };
  this->ui.template onModal<TypeParam>([](TypeParam& f) {
    f.DBEdit_Nome->typeText("RECUSADO");
    f.B_Grava->userClick();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.ActiveControl(), f.DBEdit_Nome);
    f.DBEdit_Nome->typeText("ACEITO");
    f.B_Grava->userClick();
  });
  this->form->AlteraRegistro(this->Lista.get());
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(this->nome(1), "ACEITO");
}

// Leaving is never stopped by a refused text, but saving it on the way out
// is: "Yes" keeps the form open with nothing written, "No" leaves.
TYPED_TEST(DetailGridTest, ARefusedTextIsNotSavedOnTheWayOut) {
  this->form->DBEdit_Nome->OnExit = [this](TObject*) {
    if (this->Lista->FieldByName("NOME")->AsString() == "RECUSADO")
      this->form->DBEdit_Nome->SetFocus();
  };
  this->ui.template onModal<TypeParam>([this](TypeParam& f) {
    f.DBEdit_Nome->typeText("RECUSADO");
    f.B_Grava->userClick();
    this->ui.expectDlg(mtConfirmation, this->pergunta()).reply(mrYes);
    f.B_Sair->userClick();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(this->nome(1), "ORIGINAL");
    this->ui.expectDlg(mtConfirmation, this->pergunta()).reply(mrNo);
    f.B_Sair->userClick();
  });
  this->form->AlteraRegistro(this->Lista.get());
  EXPECT_FALSE(this->form->Visible());
  EXPECT_EQ(this->nome(1), "ORIGINAL");
}

TYPED_TEST(DetailGridTest, WithoutUpdateRightTheScreenIsReadOnlyUntilTheNextNew) {
  auto& f = *this->form;
  f.DBGrid1->ReadOnly = false;
  this->direitos(0, 1, 0);
  auto readOnlyView = [this](TypeParam& f) {
    EXPECT_FALSE(f.B_Novo->Enabled());
    EXPECT_FALSE(f.B_Grava->Enabled());
    EXPECT_TRUE(f.B_Sair->Enabled());
    EXPECT_FALSE(f.Novo1->Enabled);
    EXPECT_FALSE(f.Grava1->Enabled);
    EXPECT_FALSE(f.Adiciona1->Enabled);
    EXPECT_TRUE(f.Sair1->Enabled);
    EXPECT_TRUE(f.DBGrid1->ReadOnly);
    f.DBEdit_Nome->typeAndLeave("MUDADO");
    f.B_Sair->userClick();  // nothing is asked
  };
  // Two views in a row: the second must not take the locked states as the
  // ones to give back.
  this->ui.template onModal<TypeParam>(readOnlyView);
  this->ui.template onModal<TypeParam>(readOnlyView);
  f.AlteraRegistro(this->Lista.get());
  f.AlteraRegistro(this->Lista.get());
  EXPECT_EQ(this->Lista->FieldByName("NOME")->AsString(), "ORIGINAL");
  EXPECT_EQ(this->Lista->State(), dsBrowse);
  EXPECT_EQ(this->nome(1), "ORIGINAL");
  int shows = f.shows;

  this->direitos(0, 0, 0);
  this->ui.template onModal<TypeParam>([](TypeParam& f) {
    EXPECT_TRUE(f.B_Novo->Enabled());
    EXPECT_TRUE(f.B_Grava->Enabled());
    EXPECT_TRUE(f.Novo1->Enabled);
    EXPECT_FALSE(f.DBGrid1->ReadOnly);
    f.B_Sair->userClick();  // an untouched new row: nothing to ask
  });
  f.NovoRegistro(this->Lista.get());
  EXPECT_EQ(f.shows, shows + 1);  // OnShow is back
  EXPECT_EQ(f.SavedObjectsCount(), 0);
  EXPECT_EQ(this->Lista->RecordCount(), 2);  // the new row was cancelled
}

TYPED_TEST(DetailGridTest, NewRowOfAUserWithoutUpdateRightIsCancelledWithoutAsking) {
  this->direitos(0, 1, 0);
  this->ui.template onModal<TypeParam>([](TypeParam& f) {
    f.DBEdit_Codigo->typeAndLeave("40");
    f.B_Sair->userClick();
  });
  this->form->NovoRegistro(this->Lista.get());
  EXPECT_EQ(this->Lista->RecordCount(), 2);
  EXPECT_EQ(this->db.count("VORTA.TESTE_DETALHE"), 2);
}

TYPED_TEST(DetailGridTest, TheScreensFirstFieldHoldsTheFocusAsItOpens) {
  using Tela = TF_TestePrimeiroCampo<TypeParam>;
  auto tela = Create<Tela>();
  tela->DS_Teste->SetDataSet(this->Lista.get());
  int abertas = 0;
  for (int vez = 0; vez < 2; ++vez) {
    this->ui.template onModal<Tela>([&](Tela& f) {
      EXPECT_EQ(f.ActiveControl() ? f.ActiveControl()->Name() : "", "DBEdit_Obs");
      ++abertas;
      f.pressKey(VK_ESCAPE);
    });
    if (vez == 0)
      tela->AlteraRegistro(this->Lista.get());
    else
      tela->NovoRegistro(this->Lista.get());
  }
  EXPECT_EQ(abertas, 2);
}

TYPED_TEST(DetailGridTest, EscClosesAndEnterMovesOnButNotOutOfAMemoOrAGrid) {
  auto& f = *this->form;
  auto* memo = make<TDBMemo>(&f, "DBMemo1", f.Panel1);
  memo->bind(f.DS_Teste, "OBS");
  this->ui.template onModal<TypeParam>([memo](TypeParam& f) {
    f.DBEdit_Codigo->SetFocus();
    f.pressKey(VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), f.DBEdit_Nome);
    memo->SetFocus();
    f.pressKey(VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), memo);
    f.DBGrid1->SetFocus();
    f.DBGrid1->SetSelectedIndex(f.DBGrid1->ColumnCount() - 1);
    f.pressKey(VK_RETURN);
    EXPECT_EQ(f.DBGrid1->SelectedIndex(), 0);
    EXPECT_EQ(f.ActiveControl(), f.DBGrid1);
    f.pressKey(VK_ESCAPE);
  });
  f.AlteraRegistro(this->Lista.get());
  EXPECT_FALSE(f.Visible());
}

// ---- the first generation ------------------------------------------------------------

class DetailGrid2Test : public DetailFixture, public ::testing::Test {
 protected:
  void TearDown() override { ui.verifyAllConsumed(); }
  Owned<TF_Teste2> form = tela<TF_Teste2>();
};

TEST_F(DetailGrid2Test, ConsultaDisablesSavingForTheViewOnly) {
  ui.onModal<TF_Teste2>([](TF_Teste2& f) {
    EXPECT_FALSE(f.B_Grava->Enabled());
    EXPECT_FALSE(f.B_Novo->Enabled());
    EXPECT_FALSE(f.Grava1->Enabled);
    EXPECT_FALSE(f.Novo1->Enabled);
    f.B_Sair->userClick();
  });
  form->ConsultaRegistro(Lista.get());
  EXPECT_TRUE(form->B_Grava->Enabled());
  EXPECT_TRUE(form->Novo1->Enabled);
}

TEST_F(DetailGrid2Test, MenuCaptionsFollowTheLanguage) {
  siLangDispatcher().SetActiveLanguage(3);
  EXPECT_EQ(form->Novo1->Caption, "&New");
  EXPECT_EQ(form->Sair1->Caption, "E&xit");
  EXPECT_EQ(form->B_Novo->Caption, "&Novo");
  siLangDispatcher().SetActiveLanguage(1);
  EXPECT_EQ(form->Novo1->Caption, "&Novo");
}

// ---- the second generation -----------------------------------------------------------

class DetailGrid5Test : public DetailFixture, public ::testing::Test {
 protected:
  void TearDown() override { ui.verifyAllConsumed(); }
  Owned<TF_Teste5> form = tela<TF_Teste5>();
};

TEST_F(DetailGrid5Test, CallerMayAnswerTheDeleteQuestion) {
  struct Case {
    TModalResult retorno;
    long long left;
  };
  for (const Case& c : {Case{mrNo, 2}, Case{mrCancel, 2}, Case{mrYes, 1}}) {
    SCOPED_TRACE(c.retorno);
    form->ExcluiRegistro(Lista.get(), false, c.retorno);
    EXPECT_EQ(db.count("VORTA.TESTE_DETALHE"), c.left);
  }
}

TEST_F(DetailGrid5Test, QuestionsAndCaptionsAreTranslated) {
  siLangDispatcher().SetActiveLanguage(2);
  EXPECT_EQ(form->B_Novo->Caption, "&Nuevo");
  EXPECT_EQ(form->B_Grava->Caption, "&Grava");
  ui.onModal<TF_Teste5>([this](TF_Teste5& f) {
    f.DBEdit_Nome->typeAndLeave("MUDADO");
    ui.expectDlg(mtConfirmation, "Desea gravar el registro?").reply(mrNo);
    f.B_Sair->userClick();
  });
  form->AlteraRegistro(Lista.get());
  ui.expectDlg(mtConfirmation, "Desea borrar el registro?").reply(mrNo);
  form->ExcluiRegistro(Lista.get());
}

TEST_F(DetailGrid5Test, ConsultaGivesBackTheButtonsStatesAsTheyWere) {
  form->B_Novo->SetEnabled(false);
  ui.onModal<TF_Teste5>([](TF_Teste5& f) {
    EXPECT_FALSE(f.B_Grava->Enabled());
    f.B_Sair->userClick();
  });
  form->ConsultaRegistro(Lista.get());
  EXPECT_FALSE(form->B_Novo->Enabled());
  EXPECT_TRUE(form->B_Grava->Enabled());
}

TEST_F(DetailGrid5Test, TitleClickSortsByTheColumnAndReplacesOnlyTheOrdering) {
  auto grade = Create<TQuery>();
  grade->DatabaseName = "Data_Base";
  grade->SQL.Add("SELECT CODIGO, NOME FROM VORTA.TESTE_DETALHE");
  grade->SQL.Add("WHERE CODIGO < :LIMITE");
  grade->ParamByName("LIMITE").SetAsFloat(100);
  grade->Open();
  auto* source = make<TDataSource>(form.get(), "DS_Grade");
  source->SetDataSet(grade.get());
  auto* grid = make<TDBGrid>(form.get(), "DBGrid2", form.get());
  grid->SetDataSource(source);
  grid->OnTitleClick = [this](TColumn* column) { form->CliqueTitulo(column); };

  grid->userTitleClick(1);  // NOME
  grid->userTitleClick(1);
  EXPECT_EQ(grade->SQL.Text(),
            "SELECT * FROM (\r\nSELECT CODIGO, NOME FROM VORTA.TESTE_DETALHE\r\n"
            "WHERE CODIGO < :LIMITE\r\n) X\r\n"
            "/* Clausula WHERE */\r\n/* Clausula ORDER BY */\r\nORDER BY \"NOME\"\r\n");
  EXPECT_EQ(grade->FieldByName("NOME")->AsString(), "ORIGINAL");
  grid->userTitleClick(0);
  EXPECT_EQ(grade->SQL[grade->SQL.Count() - 1], "ORDER BY \"CODIGO\"");
  EXPECT_EQ(grade->SQL.Count(), 7);
  EXPECT_EQ(grade->RecordCount(), 2);
  EXPECT_EQ(Screen().Cursor, crDefault);

  // A statement with an ordering of its own is sorted by the title too.
  grade->Close();
  grade->SQL.Clear();
  grade->SQL.Add("SELECT CODIGO, NOME FROM VORTA.TESTE_DETALHE");
  grade->SQL.Add("ORDER BY CODIGO DESC");
  grade->Open();
  grid->userTitleClick(1);
  EXPECT_EQ(grade->FieldByName("NOME")->AsString(), "ORIGINAL");
  EXPECT_EQ(grade->RecordCount(), 2);
}

}  // namespace

namespace {

// A detail screen shown without a row to edit (a dialog on the detail base
// that never names its main table): Novo, from the menu or by Ins, has
// nothing to add and does nothing.
TEST_F(DetailGrid5Test, NovoWithoutAMainTableDoesNothing) {
  ui.onModal<TF_Teste5>([](TF_Teste5& f) {
    f.pressKey(VK_INSERT);
    f.Novo1->userClick();
    f.Close();
  });
  form->ShowModal();
  EXPECT_EQ(db.count("VORTA.TESTE_DETALHE"), 2);
}

}  // namespace
