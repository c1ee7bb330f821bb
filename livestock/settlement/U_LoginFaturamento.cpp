/*
 * Proves a typed user name and password against Database_Login and leaves the outcome in conectou,
 * current_user and codigo_user for the caller to read. Confirming and cancelling both close the
 * window, so a refused pair is not asked for again until the window is shown anew. Closing also
 * forgets the password held for the attempt.
 */
#include "frame/RotinasSessao.h"
#include "livestock/settlement/U_LoginFaturamento.h"

#include "frame/BotoesToolBar.h"
#include "frame/RotinasBD.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The confirmed user's id in the users' register.
const char* const kSqlCodigoUsuario = R"sql(
SELECT /*PRG# 3320*/ USER_ID FROM VORTA.USUARIO WHERE USERNAME = :USERNAME
)sql";

}  // namespace

TF_LoginFaturamento::TF_LoginFaturamento(TComponent* owner) : TCF_Login(owner) {
  KeyPreview = true;
  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  Ok1 = ItemMenu(this, PopupMenu1, "Ok1", "&Ok", "Enter", [this](TObject* s) { B_OKClick(s); });
  Cancel1 = ItemMenu(this, PopupMenu1, "Cancel1", "&Cancel", "Esc",
                     [this](TObject* s) { B_CancelaClick(s); });
}

void TF_LoginFaturamento::FormActivate(TObject* Sender) {
  TCF_Login::FormActivate(Sender);
  Edit1->SetText(UsuarioAtual());
  if (Edit2->CanFocus()) Edit2->SetFocus();
}

void TF_LoginFaturamento::FormKeyPress(TObject* Sender, TChar& Key) {
  TCF_Login::FormKeyPress(Sender, Key);
  if (Key == u'\r') {
    // Zeroing the key consumes it, so the focused edit does not handle it as well.
    Key = 0;
    B_Ok->Click();
  } else if (Key == 27) {
    Key = 0;
    B_Cancel->Click();
  }
}

void TF_LoginFaturamento::FormClose(TObject* Sender, TCloseAction& Action) {
  TCF_Login::FormClose(Sender, Action);
  EsqueceSenha(*Database_Login);
}

void TF_LoginFaturamento::B_OKClick(TObject*) {
  const std::string usuario = AnsiUpperCase(Trim(Edit1->Text()));
  // A database error while proving the pair leaves nothing confirmed.
  conectou = false;
  // A blank name is refused without trying the database.
  conectou = !usuario.empty() && ProvaUsuario(*Database_Login);
  Database_Login->Close();
  if (conectou) {
    current_user = usuario;
    auto q = AbreQuery(kSqlCodigoUsuario, {{"USERNAME", Variant(current_user)}});
    // A proved user with no row in VORTA.USUARIO stays connected, with codigo_user 0.
    codigo_user = q->IsEmpty() ? 0 : q->FieldByName("USER_ID")->AsInteger();
  } else {
    current_user.clear();
    codigo_user = 0;
  }
  Close();
}

void TF_LoginFaturamento::B_CancelaClick(TObject*) {
  conectou = false;
  Database_Login->Close();
  Close();
}

}  // namespace vorta
