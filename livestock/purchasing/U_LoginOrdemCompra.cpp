/*
 * Asks for the password of the user the program already works as and proves it on a second
 * connection. The OK handler compares the typed name with the current user, then tries the pair on
 * Database_Login. The outcome stays in conectou, current_user and codigo_user, which the caller
 * reads after the modal dialog closes and before freeing it. Enter and Esc go through the same
 * buttons as the mouse.
 */
#include "livestock/purchasing/U_LoginOrdemCompra.h"

#include "frame/BotoesToolBar.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The confirmed user's id in the users' register.
const char* const kSqlCodigoUsuario = R"sql(
SELECT USER_ID FROM VORTA.USUARIO WHERE USERNAME = :USERNAME
)sql";

}  // namespace

TF_LoginOrdemCompra* F_LoginOrdemCompra = nullptr;

TF_LoginOrdemCompra::TF_LoginOrdemCompra(TComponent* owner) : TDialogoUsuarioSenha(owner) {
  Caption = "Login";
  // Lets the form see Enter and Esc before the focused edit does; FormKeyPress depends on it.
  KeyPreview = true;
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Digite o nome e a Senha do Usuário";
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Caption = "Usuário";
  CriaUsuario();
  // Edit1 and Edit2 are second names for the base dialog's own controls, so clearing Senha on
  // close also empties Edit2.
  Edit1 = Usuario;
  Label3 = make<TLabel>(this, "Label3", this);
  Label3->Caption = "Senha";
  CriaSenha();
  Edit2 = Senha;
  B_OK->Caption = "&OK";
  B_Cancela->Caption = "&Cancel";

  Database_Login = make<TDatabase>(this, "Database_Login");
  // Keeps the database component from showing its own login dialog when it connects.
  Database_Login->LoginPrompt = false;

  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  Ok1 = ItemMenu(this, PopupMenu1, "Ok1", "&Ok", "Enter", [this](TObject* s) { B_OKClick(s); });
  Cancel1 = ItemMenu(this, PopupMenu1, "Cancel1", "&Cancel", "Esc",
                     [this](TObject* s) { B_CancelaClick(s); });
}

TF_LoginOrdemCompra::~TF_LoginOrdemCompra() {
  if (F_LoginOrdemCompra == this) F_LoginOrdemCompra = nullptr;
}

void TF_LoginOrdemCompra::FormActivate(TObject* Sender) {
  TDialogoUsuarioSenha::FormActivate(Sender);
  Edit1->SetText(UsuarioAtual());
  if (Edit2->CanFocus()) Edit2->SetFocus();
}

void TF_LoginOrdemCompra::FormKeyPress(TObject* Sender, TChar& Key) {
  TDialogoUsuarioSenha::FormKeyPress(Sender, Key);
  if (Key == u'\r') {
    // The key is consumed before the click, so the focused edit does not handle it as well.
    Key = 0;
    B_OK->Click();
  } else if (Key == 27) {
    Key = 0;
    B_Cancela->Click();
  }
}

void TF_LoginOrdemCompra::FormClose(TObject* Sender, TCloseAction& Action) {
  TDialogoUsuarioSenha::FormClose(Sender, Action);
  // The connection served only to prove the pair; the password goes now.
  Senha->SetText("");
  Database_Login->Params.SetValue("PASSWORD", "");
}

void TF_LoginOrdemCompra::B_OKClick(TObject*) {
  const std::string usuario = Trim(Edit1->Text());
  // Only the program's own user is confirmed: the callers then check that
  // user's rights.
  const bool mesmoUsuario = AnsiUpperCase(usuario) == AnsiUpperCase(UsuarioAtual());
  // A database error while proving the pair leaves nothing confirmed.
  conectou = false;
  // The && stops here for another user's name: ProvaUsuario is not called and no connection is
  // tried.
  conectou = mesmoUsuario && ProvaUsuario(*Database_Login);
  if (!conectou) {
    Database_Login->Close();
    current_user.clear();
    MessageDlg("Senha e usuário não combinam !", mtError, {mbOK});
    // After a refusal the dialog stays open with the password focused, so another attempt can
    // follow.
    if (Edit2->CanFocus()) Edit2->SetFocus();
    return;
  }
  current_user = usuario;
  auto q = AbreQuery(kSqlCodigoUsuario, {{"USERNAME", Variant(AnsiUpperCase(current_user))}});
  // A name without a row in the register still counts as confirmed, with id 0.
  codigo_user = q->IsEmpty() ? 0 : q->FieldByName("USER_ID")->AsInteger();
  Close();
}

void TF_LoginOrdemCompra::B_CancelaClick(TObject*) {
  Database_Login->Close();
  Close();
}

}  // namespace vorta
