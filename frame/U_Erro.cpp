/*
 * Turns an exception into a modal dialog or, for the online accounting, into a list of
 * inconsistencies. Translate chooses the path from the message text. The ordinary path asks the
 * database for the wording and keeps the raw text in sMensagemTecnica, where the copy command
 * picks it up. The accounting path stores the session's inconsistencies as rows, shows them if
 * there are any, and then clears them.
 */
#include "frame/U_Erro.h"

#include "frame/BotoesToolBar.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

constexpr const char* kSqlMensagemErro = R"sql(
select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual
)sql";

// The inconsistencies the accounting kept in the session become rows...
constexpr const char* kSqlGravaInconsistencias = R"sql(
BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;
)sql";

// ... and are forgotten, in the session and in the table, once shown.
constexpr const char* kSqlZeraInconsistencias = R"sql(
BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;
)sql";

}  // namespace

TF_Erro* F_Erro = nullptr;

TF_Erro::TF_Erro(TComponent* owner) : TForm(owner) {
  Caption = "Mensagem";
  Width = 479;
  Height = 208;
  Color = clWhite;

  Image1 = make<TImage>(this, "Image1", this);
  Image1->Align = alClient;
  Image1->Stretch = true;
  Image2 = make<TImage>(this, "Image2", this);
  Image2->Left = 16;
  Image2->Top = 16;
  Image2->Width = 32;
  Image2->Height = 32;
  Image2->Transparent = true;

  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  Copiarinformaestcnicas1 =
      ItemMenu(this, PopupMenu1, "Copiarinformaestcnicas1", "Copiar informações técnicas", "",
               [this](TObject* s) { Copiarinformaestcnicas1Click(s); });
  // Shares the OK button's handler, so both ways of closing end the dialog with mrOk.
  Fechar1 = ItemMenu(this, PopupMenu1, "Fechar1", "Fechar", "Enter",
                     [this](TObject* s) { SpeedButton1Click(s); });

  Memo1 = make<TMemo>(this, "Memo1", this);
  Memo1->Left = 64;
  Memo1->Top = 16;
  Memo1->Width = 400;
  Memo1->Height = 140;
  Memo1->ReadOnly = true;
  Memo1->Color = clWhite;
  Memo1->PopupMenu = PopupMenu1;

  SpeedButton1 = make<TSpeedButton>(this, "SpeedButton1", this);
  SpeedButton1->Left = 384;
  SpeedButton1->Top = 168;
  SpeedButton1->Width = 80;
  SpeedButton1->Height = 26;
  SpeedButton1->Flat = true;
  SpeedButton1->Caption = "&OK";
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

void TF_Erro::Translate(TObject*, const std::exception& E) {
  const std::string mensagem = E.what();
  // Tested before sMensagemTecnica is set, so an accounting error leaves the technical text of the
  // last dialog in place.
  if (mensagem.find("CTB_ONLINE") != std::string::npos) {
    ProcessaInconsistenciaContabil();
    return;
  }
  sMensagemTecnica = mensagem;
  {
    Owned<TQuery> query = NovaQuery(kSqlMensagemErro);
    query->ParamByName("1").SetAsString(mensagem);
    try {
      query->Open();
      Memo1->SetText(query->FieldByName("mensagem")->AsString());
    } catch (const ScriptFailure&) {
      // Passed on ahead of the general handler, so that a ScriptFailure is not turned into dialog
      // text.
      throw;
    } catch (const std::exception&) {
      // With the database out of reach the raw text is all there is to
      // show; losing it would leave the clerk with an empty dialog.
      Memo1->SetText(mensagem);
    }
  }
  // Outside the block above, so the query is already released while the dialog waits for the
  // clerk.
  ShowModal();
}

void TF_Erro::ProcessaInconsistenciaContabil() {
  Owned<TQuery> query = NovaQuery(kSqlGravaInconsistencias);
  // Has to come before the form's query opens, since it writes the rows that query is to list. If
  // it raises, encerra has not run and nothing is cleared.
  query->ExecSQL();

  // Runs on both ways out, after success and after a failure. The form may still be null if its
  // construction raised, and the global is emptied before Free so that it does not point to a form
  // being destroyed.
  auto encerra = [&query] {
    if (F_ProcessarContabilizacaoInconsistencia) {
      TF_ProcessarContabilizacaoInconsistencia* form = F_ProcessarContabilizacaoInconsistencia;
      F_ProcessarContabilizacaoInconsistencia = nullptr;
      form->Free();
    }
    query->SQL.SetText(kSqlZeraInconsistencias);
    query->ExecSQL();
  };
  try {
    F_ProcessarContabilizacaoInconsistencia = make<TF_ProcessarContabilizacaoInconsistencia>(
        &Application(), "F_ProcessarContabilizacaoInconsistencia");
    TQuery* inconsistencias = F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
    // Close before Open forces a fresh read, even if the query was already open from before.
    inconsistencias->Close();
    inconsistencias->Open();
    // With no rows no window appears, but the clearing below still takes place.
    if (!inconsistencias->IsEmpty()) F_ProcessarContabilizacaoInconsistencia->ShowModal();
  } catch (...) {
    encerra();
    throw;
  }
  encerra();
}

void TF_Erro::SpeedButton1Click(TObject*) { SetModalResult(mrOk); }

// Puts the displayed wording and the raw text on the clipboard as one text, each under its own
// heading. When the database could not supply a wording, both parts are the same.
void TF_Erro::Copiarinformaestcnicas1Click(TObject*) {
  TStrings linhas;
  linhas.Add("****** Mensagem Exibida ******");
  linhas.Add(Memo1->Text());
  linhas.Add("");
  linhas.Add("****** Mensagem Técnica ******");
  linhas.Add(sMensagemTecnica);
  Clipboard().AsText = linhas.Text();
}

}  // namespace vorta
