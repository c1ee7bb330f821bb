/*
 * Proves a database user by opening a second connection with the typed name and password.
 * TDialogoUsuarioSenha holds the two fields and the attempt; TF_Login_Confirmacao adds the dialog
 * around them and leaves its answer in conectou and current_user. A proved connection stays open
 * until the dialog closes, when FormClose drops it together with the typed password.
 */
#include "frame/U_Login_Confirmacao.h"

#include "frame/BotoesToolBar.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

// Opened before a confirmation: without an answer no login can be proved.
constexpr const char* kSqlConfereLogin = R"sql(
SELECT /*PRG #4760*/ * FROM DUAL
)sql";

constexpr const char* kSqlPermiteClienteDevRomaneio = R"sql(
SELECT PERMITE_CLIENTE_DEV_ROMANEIO FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO
)sql";

}  // namespace

TF_Login_Confirmacao* F_Login_Confirmacao = nullptr;

// ---- the user and password pair ----------------------------------------------------

void TDialogoUsuarioSenha::CriaUsuario() {
  // The field calls the virtual handlers through lambdas, so a derived dialog can override them
  // without wiring the events again.
  Usuario = make<TEdit>(this, "Usuario", this);
  Usuario->CharCase = ecUpperCase;
  Usuario->OnExit = [this](TObject* s) { UsuarioExit(s); };
  Usuario->OnKeyPress = [this](TObject* s, TChar& k) { UsuarioKeyPress(s, k); };
}

void TDialogoUsuarioSenha::CriaSenha() {
  Senha = make<TEdit>(this, "Senha", this);
  Senha->CharCase = ecLowerCase;
  Senha->PasswordChar = '*';
  Senha->OnKeyPress = [this](TObject* s, TChar& k) { SenhaKeyPress(s, k); };
}

void TDialogoUsuarioSenha::FormKeyPress(TObject*, TChar&) {}

void TDialogoUsuarioSenha::UsuarioExit(TObject*) { Usuario->SetText(UpperCase(Usuario->Text())); }

void TDialogoUsuarioSenha::UsuarioKeyPress(TObject*, TChar& Key) {
  // 27 is Esc; setting Key to 0 swallows it, so the field does not also handle the key.
  // SenhaKeyPress does the same for Enter.
  if (Key == 27) {
    Key = 0;
    B_Cancela->Click();
  }
}

void TDialogoUsuarioSenha::SenhaKeyPress(TObject*, TChar& Key) {
  if (Key == 27) {
    Key = 0;
    B_Cancela->Click();
  } else if (Key == u'\r') {
    Key = 0;
    B_OK->Click();
  }
}

namespace {

// What the server answers of a pair it refuses: a wrong password or an
// unknown user, no password, a locked account.
bool LogonRecusado(const EDatabaseError& e) {
  // 1005 is the missing password, 28000 the locked account, 1017 the wrong pair.
  const int codigo = e.OracleCode();
  return codigo == 1017 || codigo == 1005 || codigo == 28000;
}

}  // namespace

// A refused pair is not raised: it falls out of the first catch and the answer is Connected(),
// false by then. The password is cleared on each way out, before an error is passed on.
bool TDialogoUsuarioSenha::ProvaUsuario(TDatabase& Conexao) {
  try {
    Conexao.Close();
    if (TDatabase* principal = Session().FindDatabase("Data_Base")) {
      // The main database's settings are copied whole, its user and password included, so the
      // typed pair has to be set after them. If no "Data_Base" is found, Conexao keeps its own
      // settings.
      Conexao.Params = principal->Params;
      Conexao.Options = principal->Options;
    }
    Conexao.Params.SetValue("USER NAME", Usuario->Text());
    Conexao.Params.SetValue("PASSWORD", Senha->Text());
    Conexao.Open();
  } catch (const EDatabaseError& e) {
    Conexao.Params.SetValue("PASSWORD", "");
    // Any other failure is no answer about the pair: the clerk is shown it.
    if (!LogonRecusado(e)) throw;
  } catch (...) {
    Conexao.Params.SetValue("PASSWORD", "");
    throw;
  }
  Conexao.Params.SetValue("PASSWORD", "");
  return Conexao.Connected();
}

void TDialogoUsuarioSenha::EsqueceSenha(TDatabase& Conexao) {
  Conexao.Close();
  Conexao.Params.SetValue("PASSWORD", "");
  Senha->SetText("");
}

// ---- the confirmation dialog -------------------------------------------------------

TF_Login_Confirmacao::TF_Login_Confirmacao(TComponent* owner) : TDialogoUsuarioSenha(owner) {
  Caption = "Login";

  Image1 = make<TImage>(this, "Image1", this);
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Digite o nome do usuário e a senha";
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Caption = "Usuário";
  CriaUsuario();
  Label3 = make<TLabel>(this, "Label3", this);
  Label3->Caption = "Senha";
  CriaSenha();

  Query1 = QueryDaTela(this, "Query1", kSqlConfereLogin);

  Database_Login = make<TDatabase>(this, "Database_Login");
  Database_Login->SetDatabaseName("Database_Senha");
  Database_Login->LoginPrompt = false;

  // Not the form's popup menu: its Enter shortcut would swallow the Enter
  // that confirms from the password field.
  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  Ok1 = ItemMenu(this, PopupMenu1, "Ok1", "Ok", "Enter");
  Cancel1 = ItemMenu(this, PopupMenu1, "Cancel1", "Cancel", "Esc",
                     [this](TObject* s) { Cancel1Click(s); });
}

TF_Login_Confirmacao::~TF_Login_Confirmacao() {
  // A newer dialog may already be in the global, so it is cleared only when it still points here.
  if (F_Login_Confirmacao == this) F_Login_Confirmacao = nullptr;
}

void TF_Login_Confirmacao::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  Query1->Open();
}

void TF_Login_Confirmacao::FormActivate(TObject* Sender) {
  TFilter::FormActivate(Sender);
  // Confirming as the session's own user takes just the password.
  Usuario->SetText(UsuarioAtual());
}

void TF_Login_Confirmacao::FormClose(TObject* Sender, TCloseAction& Action) {
  TFilter::FormClose(Sender, Action);
  Desconecta();
}

void TF_Login_Confirmacao::Desconecta() { EsqueceSenha(*Database_Login); }

void TF_Login_Confirmacao::B_OKClick(TObject*) {
  // Cleared first, so that an error from the query leaves the answer at no.
  conectou = false;
  // Without an answer from the database no pair can be proved: its error
  // is shown and the dialog stays.
  Query1->Open();
  if (ProvaUsuario(*Database_Login)) {
    // Both results are set before Close, because the caller reads them once ShowModal returns.
    current_user = Usuario->Text();
    conectou = true;
    Close();
  } else {
    conectou = false;
    MessageDlg("Senha e usuário não combinam !", mtError, {mbOK});
    if (Senha->CanFocus()) Senha->SetFocus();
  }
}

void TF_Login_Confirmacao::B_CancelaClick(TObject*) {
  conectou = false;
  Close();
}

void TF_Login_Confirmacao::Cancel1Click(TObject* Sender) { B_CancelaClick(Sender); }

// Looks up the name in the Usuario field, so the dialog must still exist when the caller asks. A
// user with no row, a null or a value other than 1 gives false.
bool TF_Login_Confirmacao::permiteClienteDevRomaneio() {
  auto query = NovaQuery(kSqlPermiteClienteDevRomaneio);
  query->ParamByName("USUARIO").SetAsString(Usuario->Text());
  query->Open();
  if (query->IsEmpty()) return false;
  TField* field = query->FieldByName("PERMITE_CLIENTE_DEV_ROMANEIO");
  return !field->IsNull() && field->AsFloat() == 1;
}

}  // namespace vorta
