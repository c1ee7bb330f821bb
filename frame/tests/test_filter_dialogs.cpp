// The OK/Cancel dialog bases, the login confirmation and the later bases.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "database/TestDatabase.h"
#include "frame/C_DetailGrid7.h"
#include "frame/C_Filter.h"
#include "frame/C_Filter5.h"
#include "frame/C_Global_Form7.h"
#include "frame/U_Library.h"
#include "frame/U_Login_Confirmacao.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ScriptedInteraction.h"

using namespace vorta;

namespace {

// Three controls made in the order the Enter key walks them, with a memo in the middle, so one
// form shows both moving on from an edit and what Enter does inside a memo.
class TF_Pergunta : public TFilter {
 public:
  explicit TF_Pergunta(TComponent* owner) : TFilter(owner) {
    Edit1 = make<TEdit>(this, "Edit1", this);
    Memo1 = make<TMemo>(this, "Memo1", this);
    Edit2 = make<TEdit>(this, "Edit2", this);
  }
  TEdit* Edit1;
  TMemo* Memo1;
  TEdit* Edit2;
};

// The same layout on TFilter5, except that the first edit is bound to NOME. DS is made first
// because bind needs it, and the test links a dataset to it later.
class TF_Pergunta5 : public TFilter5 {
 public:
  explicit TF_Pergunta5(TComponent* owner) : TFilter5(owner) {
    DS = make<TDataSource>(this, "DS");
    DBEdit1 = make<TDBEdit>(this, "DBEdit1", this);
    DBEdit1->bind(DS, "NOME");
    DBEdit1->OnExit = [this](TObject*) { ++exits; };
    Memo1 = make<TMemo>(this, "Memo1", this);
    Edit2 = make<TEdit>(this, "Edit2", this);
  }
  TDataSource* DS;
  TDBEdit* DBEdit1;
  TMemo* Memo1;
  TEdit* Edit2;
  int exits = 0;
};

class DialogTest : public ::testing::Test {
 protected:
  // Fails a test whose scripted modal or message did not come up, so whatever is queued in ui must
  // be matched by a real dialog.
  void TearDown() override { ui.verifyAllConsumed(); }
  TestDatabase db;
  ScriptedInteraction ui;
};

TEST_F(DialogTest, FilterButtonsEndTheDialogWithCancelEvenOnOk) {
  auto dialog = Create<TF_Pergunta>();
  // The script has to be queued before ShowModal, which runs it once the form is up. B_OK is
  // clicked and mrCancel still comes back, so callers of a TFilter form cannot read the choice
  // from the modal result.
  ui.onModal<TF_Pergunta>([](TF_Pergunta& f) { f.B_OK->userClick(); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST_F(DialogTest, Filter5EndsWithItsResultAfterThePendingEditIsWritten) {
  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.Add("SELECT 'AAAAAAAA' NOME FROM DUAL");
  query->CachedUpdates = true;
  query->Open();
  auto dialog = Create<TF_Pergunta5>();
  dialog->DS->SetDataSet(query.get());
  // One form is shown twice, closed by SpeedButton2 for mrOk and then by SpeedButton1 for
  // mrCancel; the typed text must reach the field both ways.
  for (TModalResult expected : {mrOk, mrCancel}) {
    ui.onModal<TF_Pergunta5>([expected](TF_Pergunta5& f) {
      f.DBEdit1->typeText("DIGITADO");
      (expected == mrOk ? f.SpeedButton2 : f.SpeedButton1)->userClick();
    });
    int exits = dialog->exits;
    EXPECT_EQ(dialog->ShowModal(), expected);
    EXPECT_EQ(query->FieldByName("NOME")->AsString(), "DIGITADO");
    EXPECT_EQ(dialog->exits, exits + 1);
    // Drops what is not yet posted, so the mrCancel round does not begin on an edit left open by
    // the mrOk round.
    query->Cancel();
  }
}

TEST_F(DialogTest, EnterMovesOnAndOnlyTheFirstBaseLeavesItToAMemo) {
  auto first = Create<TF_Pergunta>();
  ui.onModal<TF_Pergunta>([](TF_Pergunta& f) {
    f.Edit1->SetFocus();
    f.pressKey(VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), f.Memo1);
    int lines = f.Memo1->Lines.Count();
    f.pressKey(VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), f.Memo1);
    EXPECT_EQ(f.Memo1->Lines.Count(), lines + 1);  // the memo took the line break
    f.B_Cancela->userClick();
  });
  first->ShowModal();

  auto second = Create<TF_Pergunta5>();
  ui.onModal<TF_Pergunta5>([](TF_Pergunta5& f) {
    f.Memo1->SetFocus();
    f.pressKey(VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), f.Edit2);
    f.SpeedButton1->userClick();
  });
  second->ShowModal();
}

// ---- the login confirmation -----------------------------------------------------------

class LoginTest : public DialogTest {
 protected:
  LoginTest() {
    db.addUser("MARIA", "segredo");
    // As DBSync leaves it: the logins are judged on the host's connection.
    ConfereLoginsNaConexao(db.database(), &db.connection());
    // The employee's right, as the romaneio screens ask it.
    sqlite3_exec(db.connection().Native(),
                 "ALTER TABLE \"vorta_rh.funcionario\" ADD COLUMN PERMITE_CLIENTE_DEV_ROMANEIO "
                 "NUMBER",
                 nullptr, nullptr, nullptr);
    F_Login_Confirmacao = make<TF_Login_Confirmacao>(&Application(), "F_Login_Confirmacao");
  }
  // Runs before the db member of the base class is destroyed, so the connection handed over in the
  // constructor is taken back while it still exists. Free must also clear the global pointer.
  ~LoginTest() override {
    F_Login_Confirmacao->Free();
    EXPECT_EQ(F_Login_Confirmacao, nullptr);
    ConfereLoginsNaConexao(db.database(), nullptr);
  }
  // Leaves the user field but not the password field. The focus therefore stays in Senha, and a
  // following Enter or OK click meets a password that was just typed.
  static void Digita(TF_Login_Confirmacao& f, const std::string& usuario,
                     const std::string& senha) {
    f.Usuario->typeAndLeave(usuario);
    f.Senha->typeText(senha);
  }
};

TEST_F(LoginTest, RightPairTypedInMixedCaseIsAccepted) {
  ui.onModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& f) {
    EXPECT_EQ(f.Usuario->Text(), "VORTA");  // the session's user to begin with
    Digita(f, "Maria", "SeGrEdO");
    EXPECT_EQ(f.Usuario->Text(), "MARIA");
    f.pressKey(VK_RETURN);  // in the password field: OK
  });
  F_Login_Confirmacao->ShowModal();
  EXPECT_TRUE(F_Login_Confirmacao->conectou);
  EXPECT_EQ(F_Login_Confirmacao->current_user, "MARIA");
  // Closing drops the second connection and the typed password.
  EXPECT_FALSE(F_Login_Confirmacao->Database_Login->Connected());
  EXPECT_EQ(F_Login_Confirmacao->Database_Login->Params.Value("PASSWORD"), "");
  EXPECT_EQ(F_Login_Confirmacao->Senha->Text(), "");
}

TEST_F(LoginTest, WrongPasswordIsToldAndCancelLeavesItUnconfirmed) {
  ui.onModal<TF_Login_Confirmacao>([this](TF_Login_Confirmacao& f) {
    Digita(f, "MARIA", "errada");
    ui.expectDlg(mtError, "Senha e usuário não combinam !");
    f.B_OK->userClick();
    EXPECT_TRUE(f.Modal());
    EXPECT_EQ(f.ActiveControl(), f.Senha);
    EXPECT_EQ(f.Database_Login->Params.Value("PASSWORD"), "");
    // An unknown user with a password that exists gets the same message as a known user with a
    // wrong one, so the text does not tell which half failed.
    Digita(f, "NINGUEM", "segredo");
    ui.expectDlg(mtError, "Senha e usuário não combinam !");
    f.B_OK->userClick();
    f.Senha->SetFocus();
    f.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(F_Login_Confirmacao->ShowModal(), mrCancel);
  EXPECT_FALSE(F_Login_Confirmacao->conectou);
  for (const DialogRecord& r : ui.log()) EXPECT_EQ(r.text.find("errada"), std::string::npos);
}

TEST_F(LoginTest, ReturnRightOfTheConfirmedEmployee) {
  struct Case {
    const char* insert;
    bool expected;
  };
  // The statements build on each other, so their order matters: the row is inserted with 1, set to
  // 0, then to NULL, and finally deleted. Of these four states just the 1 gives the right.
  for (const Case& c : {
           Case{"INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
                "PERMITE_CLIENTE_DEV_ROMANEIO) VALUES (1, 'MARIA', 1)",
                true},
           Case{"UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_CLIENTE_DEV_ROMANEIO = 0", false},
           Case{"UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_CLIENTE_DEV_ROMANEIO = NULL", false},
           Case{"DELETE FROM VORTA_RH.FUNCIONARIO", false},
       }) {
    SCOPED_TRACE(c.insert);
    db.exec(c.insert);
    ui.onModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& f) {
      Digita(f, "MARIA", "segredo");
      f.B_OK->userClick();
    });
    F_Login_Confirmacao->ShowModal();
    // The login is confirmed in all four rounds, even without an employee row; the right is a
    // separate question asked afterwards.
    EXPECT_TRUE(F_Login_Confirmacao->conectou);
    EXPECT_EQ(F_Login_Confirmacao->permiteClienteDevRomaneio(), c.expected);
  }
}

// ---- the later bases ------------------------------------------------------------------

class LaterBasesTest : public DialogTest {
 protected:
  LaterBasesTest() {
    query->DatabaseName = "Data_Base";
    query->SQL.Add("SELECT 1 CHAVE1, 2 CHAVE2, 'X' NOME, 'Y' OBS FROM DUAL");
    query->Open();
  }
  Owned<TQuery> query = Create<TQuery>();
  TProviderFlags flags(const char* name) { return query->FieldByName(name)->ProviderFlags; }
};

TEST_F(LaterBasesTest, KeyFieldsAreLocatedByAndTheOthersLeaveTheWhere) {
  auto form = Create<TCF_Global_Form7>();
  query->FieldByName("OBS")->ProviderFlags = pfInUpdate | pfInWhere | pfHidden;
  // chave2 repeats CHAVE2 in other case and changes nothing. Fields outside the list lose
  // pfInWhere and keep the rest: OBS goes from pfInUpdate, pfInWhere and pfHidden to pfInUpdate
  // and pfHidden.
  form->SetFlagKey(query.get(), {"CHAVE1", "CHAVE2", "chave2"});
  EXPECT_EQ(flags("CHAVE1"), pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(flags("CHAVE2"), pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(flags("NOME"), pfInUpdate);
  EXPECT_EQ(flags("OBS"), pfInUpdate | pfHidden);

  query->FieldByName("NOME")->Required = true;
  // Replaces the flags instead of adding to them: NOME had pfInUpdate and ends with pfInWhere
  // alone. Required is cleared as well.
  form->SetFlagField(query.get(), {"NOME"}, pfInWhere);
  EXPECT_EQ(flags("NOME"), pfInWhere);
  EXPECT_FALSE(query->FieldByName("NOME")->Required);
}

TEST_F(LaterBasesTest, NovoRunsTheShowHandlerAgainAndNothingWithoutOne) {
  auto form = Create<TCF_DetailGrid7>();
  int shows = 0;
  TObject* sender = nullptr;
  form->OnShow = [&](TObject* s) {
    ++shows;
    sender = s;
  };
  form->Show();
  form->B_Novo->userClick();
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(sender, form->B_Novo);
  // With no handler set, both the click and the Insert key must pass without a call through the
  // empty handler, so the count stays at two.
  form->OnShow = nullptr;
  form->B_Novo->userClick();
  form->pressKey(VK_INSERT);  // the menu's Novo1
  EXPECT_EQ(shows, 2);
  form->B_Sair->userClick();
  EXPECT_FALSE(form->Visible());
}

}  // namespace
