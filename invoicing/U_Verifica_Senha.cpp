#include "invoicing/U_Verifica_Senha.h"

#include "frame/RotinasBD.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TF_Verifica_Senha* F_Verifica_Senha = nullptr;

TF_Verifica_Senha::TF_Verifica_Senha(TComponent* owner) : TFilter(owner) {
  Caption = "Login";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Usuário";
  Usuario = make<TEdit>(this, "Usuario", this);
  Usuario->CharCase = ecUpperCase;
  Usuario->OnExit = [this](TObject* s) { UsuarioExit(s); };
  Usuario->OnKeyPress = [this](TObject* s, TChar& k) { UsuarioKeyPress(s, k); };
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Caption = "Senha";
  Senha = make<TEdit>(this, "Senha", this);
  Senha->CharCase = ecLowerCase;
  Senha->PasswordChar = '*';
  Senha->OnKeyPress = [this](TObject* s, TChar& k) { SenhaKeyPress(s, k); };

  Database_Senha = make<TDatabase>(this, "Database_Senha");
  Database_Senha->SetDatabaseName("Database_Senha");
  Database_Senha->LoginPrompt = false;
}

TF_Verifica_Senha::~TF_Verifica_Senha() {
  if (F_Verifica_Senha == this) F_Verifica_Senha = nullptr;
}

void TF_Verifica_Senha::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  Conectou = false;
  Usuario->SetText(UsuarioAtual());
  Senha->SetText("");
}

// The fields' own keys decide what Enter does here.
void TF_Verifica_Senha::FormKeyPress(TObject*, TChar&) {}

void TF_Verifica_Senha::B_OKClick(TObject*) {
  try {
    Database_Senha->Close();
    if (TDatabase* principal = Session().FindDatabase("Data_Base")) {
      Database_Senha->Params = principal->Params;
      Database_Senha->Options = principal->Options;
      Database_Senha->Params.SetValue("SERVER NAME", principal->Params.Value("SERVER NAME"));
    }
    Database_Senha->Params.SetValue("USER NAME", Usuario->Text());
    Database_Senha->Params.SetValue("PASSWORD", Senha->Text());
    Database_Senha->Open();
  } catch (const Exception&) {
    // Wrong password, unknown user, no server: all one mismatch.
  }
  Database_Senha->Params.SetValue("PASSWORD", "");
  Senha->SetText("");

  if (Database_Senha->Connected()) {
    Conectou = true;
    SetModalResult(mrOk);
  } else {
    Conectou = false;
    MessageDlg("Senha e usuário não combinam !", mtError, {mbOK});
    if (Senha->CanFocus()) Senha->SetFocus();
  }
}

void TF_Verifica_Senha::B_CancelaClick(TObject*) {
  Conectou = false;
  Close();
}

void TF_Verifica_Senha::UsuarioExit(TObject*) { Usuario->SetText(UpperCase(Usuario->Text())); }

void TF_Verifica_Senha::UsuarioKeyPress(TObject*, TChar& Key) {
  if (Key == 27) {
    Key = 0;
    B_Cancela->Click();
  } else if (Key == u'\r') {
    Key = 0;
    Senha->SetFocus();
  }
}

void TF_Verifica_Senha::SenhaKeyPress(TObject*, TChar& Key) {
  if (Key == 27) {
    Key = 0;
    B_Cancela->Click();
  } else if (Key == u'\r') {
    Key = 0;
    B_OK->Click();
  }
}

}  // namespace vorta
