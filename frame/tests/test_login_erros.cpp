// The login confirmation when the database fails while the pair is being
// proved: the clerk sees the database's error through the error dialog, not
// a mismatch of user and password, and nothing is confirmed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "frame/U_Datamodule_Library.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/tests/FrameTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Connection.h"

namespace vorta {
namespace {

class LoginComFalha : public FrameTest {
 protected:
  LoginComFalha() {
    db.addUser("MARIA", "segredo");
    F_Login_Confirmacao = make<TF_Login_Confirmacao>(&Application(), "F_Login_Confirmacao");
  }
};

TEST_F(LoginComFalha, ADatabaseErrorWhileConnectingIsShownAndConfirmsNothing) {
  // The user store fails while it is read for the logon, as a full disk or
  // a broken file would make it fail.
  Connection::SetStatementProbe([](std::string_view sql) {
    return sql.find("SENHA_HASH") != std::string_view::npos ? SQLITE_IOERR : 0;
  });
  ScopeExit semFalha([] { Connection::SetStatementProbe(nullptr); });
  ui.onModal<TF_Login_Confirmacao>([this](TF_Login_Confirmacao& f) {
    f.Usuario->typeAndLeave("MARIA");
    f.Senha->typeText("segredo");
    f.B_OK->userClick();
    // The error was shown and the dialog waits for another try.
    const std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].Raw.find("disk I/O error"), std::string::npos) << erros[0].Raw;
    EXPECT_TRUE(f.Modal());
    EXPECT_FALSE(f.conectou);
    EXPECT_EQ(f.Database_Login->Params.Value("PASSWORD"), "");
    // Once the database answers again the same pair goes through.
    Connection::SetStatementProbe(nullptr);
    f.B_OK->userClick();
  });
  F_Login_Confirmacao->ShowModal();
  EXPECT_TRUE(F_Login_Confirmacao->conectou);
  EXPECT_EQ(F_Login_Confirmacao->current_user, "MARIA");
  EXPECT_FALSE(ui.wasShown("Senha e usuário não combinam !"));
}

// A connection with nowhere to go is no mismatch either.
TEST_F(LoginComFalha, AMissingServerIsShownAsItself) {
  ui.onModal<TF_Login_Confirmacao>([this](TF_Login_Confirmacao& f) {
    f.Usuario->typeAndLeave("MARIA");
    f.Senha->typeText("segredo");
    DataModule_Library->Database1->Params.SetValue("SERVER NAME", "");
    f.B_OK->userClick();
    const std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].Raw.find("SERVER NAME is not set"), std::string::npos) << erros[0].Raw;
    EXPECT_FALSE(f.conectou);
    f.B_Cancela->userClick();
  });
  F_Login_Confirmacao->ShowModal();
  EXPECT_FALSE(F_Login_Confirmacao->conectou);
  EXPECT_FALSE(ui.wasShown("Senha e usuário não combinam !"));
}

}  // namespace
}  // namespace vorta
