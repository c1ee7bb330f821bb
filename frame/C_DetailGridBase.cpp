#include "frame/C_DetailGridBase.h"

#include <utility>

#include "frame/BotoesToolBar.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasDireitos.h"
#include "frame/TelaComSair.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

TDatabase& BancoDe(TQuery* query) {
  TDatabase* database = query->Database();
  if (!database) throw Exception("Database '" + query->DatabaseName + "' not found");
  return *database;
}

void SetCaption(TComponent* component, const std::string& property, const std::string& text) {
  if (auto* control = dynamic_cast<TControl*>(component)) {
    if (property == "Caption") control->Caption = text;
    if (property == "Hint") control->Hint = text;
  } else if (auto* item = dynamic_cast<TMenuItem*>(component)) {
    if (property == "Caption") item->Caption = text;
    if (property == "Hint") item->Hint = text;
  }
}

}  // namespace

// ---- TDetailGridBase ------------------------------------------------------------

TDetailGridBase::TDetailGridBase(TComponent* owner) : TForm(owner) {
  KeyPreview = true;

  Panel_ToolBar = make<TPanel>(this, "Panel_ToolBar", this);
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Color = clWhite;
  ToolBar1 = make<TToolBar>(this, "ToolBar1", Panel_ToolBar);
  ToolBar1->Color = clWhite;

  auto botao = [this](const char* name, const char* caption) {
    TSpeedButton* b = BotaoPlano(this, ToolBar1, name, caption);
    b->ShowHint = true;  // the generations give their hints
    return b;
  };
  B_Novo = botao("B_Novo", "&Novo");
  B_Grava = botao("B_Grava", "&Grava");
  B_Sair = botao("B_Sair", "&Sair");
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };

  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  Novo1 = MakeMenuItem(this, "Novo1", "&Novo", TextToShortCut("Ins"),
                       [this](TObject* s) { Novo1Click(s); });
  Grava1 = MakeMenuItem(this, "Grava1", "&Grava", TextToShortCut("Ctrl+S"),
                        [this](TObject* s) { Grava1Click(s); });
  N1 = MakeMenuItem(this, "N1", "-", scNone, nullptr);
  Sair1 = MakeMenuItem(this, "Sair1", "&Sair", TextToShortCut("Esc"),
                       [this](TObject* s) { Sair1Click(s); });
  for (TMenuItem* i : {Novo1, Grava1, N1, Sair1}) PopupMenu1->Add(i);
  PopupMenu = PopupMenu1;

  PopupMenu2 = make<TPopupMenu>(this, "PopupMenu2");
  Adiciona1 = MakeMenuItem(this, "Adiciona1", "&Adiciona", TextToShortCut("Ins"), nullptr);
  Modifica1 = MakeMenuItem(this, "Modifica1", "&Modifica", TextToShortCut("Alt+Enter"), nullptr);
  Exclui1 = MakeMenuItem(this, "Exclui1", "&Exclui", TextToShortCut("Ctrl+Del"), nullptr);
  for (TMenuItem* i : {Adiciona1, Modifica1, Exclui1}) PopupMenu2->Add(i);
}

TDetailGridBase::~TDetailGridBase() {
  if (listener_) siLangDispatcher().RemoveListener(listener_);
}

void TDetailGridBase::UseTranslation(const TsiLang* table) {
  translation_ = table;
  auto apply = [this](int language) {
    translation_->Apply(language, [this](const std::string& component, const std::string& property,
                                         const std::string& text) {
      SetCaption(FindComponent(component), property, text);
    });
  };
  apply(siLangDispatcher().ActiveLanguage());
  if (!listener_) listener_ = siLangDispatcher().AddListener(apply);
}

void TDetailGridBase::LeDireitos() {
  const TDireitos direitos = vorta::LeDireitos();
  NO_Insert = direitos.NO_Insert;
  NO_Update = direitos.NO_Update;
  NO_Delete = direitos.NO_Delete;
}

void TDetailGridBase::RestauraObjetos() {
  if (!recorded_) return;
  OnShow = savedOnShow_;
  for (const TSavedObject& saved : savedObjects_) {
    if (saved.SavedClass == "TSpeedButton")
      static_cast<TSpeedButton*>(saved.SavedObject)->SetEnabled(saved.Enabled);
    else if (saved.SavedClass == "TMenuItem")
      static_cast<TMenuItem*>(saved.SavedObject)->Enabled = saved.Enabled;
    else if (saved.SavedClass == "TDBGrid")
      static_cast<TDBGrid*>(saved.SavedObject)->ReadOnly = saved.ReadOnly;
  }
  savedObjects_.clear();
  recorded_ = false;
}

void TDetailGridBase::MantemSomenteLeitura() {
  if (!recorded_) return;
  for (const TSavedObject& saved : savedObjects_) {
    if (saved.SavedClass == "TSpeedButton")
      static_cast<TSpeedButton*>(saved.SavedObject)->SetEnabled(false);
    else if (saved.SavedClass == "TMenuItem")
      static_cast<TMenuItem*>(saved.SavedObject)->Enabled = false;
    else if (saved.SavedClass == "TDBGrid")
      static_cast<TDBGrid*>(saved.SavedObject)->ReadOnly = true;
  }
}

// The caller's row is given back out of edit also when the screen fails to
// open: left in edit, the next post of the caller's list would store what
// the half-made opening had set in it.
void TDetailGridBase::MostraModal() {
  ScopeExit devolve([this] {
    if (MainTable && MainTable->Editing()) MainTable->Cancel();
  });
  ShowModal();
}

void TDetailGridBase::NovoRegistro(TQuery* Query) {
  LeDireitos();
  RestauraObjetos();
  MainTable = Query;
  saveObjectsNow_ = false;
  Novo();
  MostraModal();
}

void TDetailGridBase::AlteraRegistro(TQuery* Query) {
  MainTable = Query;
  LeDireitos();
  if (!OnShow) OnShow = savedOnShow_;
  if (NO_Update) saveObjectsNow_ = true;
  Altera();
  MostraModal();
}

void TDetailGridBase::Novo() { MainTable->Insert(); }

void TDetailGridBase::Altera() { MainTable->Edit(); }

void TDetailGridBase::Cancela() { MainTable->CancelUpdates(); }

void TDetailGridBase::Grava() { GravaTransacao(); }

namespace {

// The screens' saves running now, the outermost first.
int& SavesEmCurso() {
  static int emCurso = 0;
  return emCurso;
}

}  // namespace

void TDetailGridBase::TransacaoDaTela(const std::function<void()>& Escrita,
                                      const std::function<void()>& AoFalhar) {
  TDatabase& database = BancoDe(MainTable);
  const bool externa = SavesEmCurso() == 0;
  const bool daTela = !database.InTransaction();
  if (daTela) database.StartTransaction();
  try {
    {
      ++SavesEmCurso();
      ScopeExit fim([] { --SavesEmCurso(); });
      Escrita();
    }
    // Also ends a transaction the descendant opened before the save.
    if (externa && database.InTransaction()) database.Commit();
  } catch (...) {
    if (externa && database.InTransaction() && (daTela || !FalhaDeixaTransacaoAberta))
      database.Rollback();
    AoFalhar();
    throw;
  }
  MainTable->CommitUpdates();
}

void TDetailGridBase::GravaTransacao() {
  TransacaoDaTela(
      [this] {
        MainTable->Post();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(false);
      },
      // The cache keeps the clerk's changes: correct them and save again.
      [this] { Altera(); });
}

void TDetailGridBase::ExcluiTransacao(TQuery* Query) {
  MainTable = Query;
  TransacaoDaTela(
      [this] {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(true);
      },
      [this] { Cancela(); });  // the deleted row comes back
}

void TDetailGridBase::ExecutaOnExit() {
  // A save from a button that takes no focus comes here: a refused text
  // stops it, or the refused value would be written.
  if (!SaidaAceita()) Abort();
}

void TDetailGridBase::ExibeNoCampo(const std::string& Campo, const std::string& Texto) {
  TField* field = MainTable->FieldByName(Campo);
  camposExibicao_.insert(field->FieldName());
  field->SetAsString(Texto);
}

bool TDetailGridBase::DadosAlterados() {
  return MainTable->UpdatesPending() || RegistroAlterado(MainTable, camposExibicao_);
}

bool TDetailGridBase::SaidaAceita(bool DevolveFoco) {
  TWinControl* edit = ActiveControl();
  // Any text editor holds what the clerk typed until it is left: an edit,
  // a memo, a date, currency or calc edit alike. One over no field (a
  // category, a code) may still build from it on its exit what the save
  // writes.
  const bool editorDeTexto =
      edit && (edit->InheritsFrom("TCustomEdit") || edit->InheritsFrom("TCustomMemo"));
  if (!editorDeTexto) return true;
  // The edit writes its text into the field and its exit checks it, as
  // leaving it would; a refusal keeps the focus on the edit, or aborts
  // once it has said why.
  bool aceita = false;
  saidaPorComando_ = true;
  ScopeExit fimDoComando([this] { saidaPorComando_ = false; });
  try {
    aceita = SetActiveControl(nullptr) || ActiveControl() != edit;
  } catch (const EAbort&) {
    return false;
  } catch (const Exception& e) {
    // A text its field cannot hold ("abc" for a value, a day that does
    // not exist) is refused as an exit's check refuses: said, and the
    // clerk decides what becomes of it.
    Application().HandleException(this, e);
    return false;
  }
  if (DevolveFoco && ActiveControl() != edit && edit->CanFocus()) edit->SetFocus();
  return aceita;
}

void TDetailGridBase::ConstroiNaSaida(const TCustomEdit& Edit,
                                     const std::function<void()>& Constroi) {
  auto tomado = textoConstruido_.find(&Edit);
  if (saidaPorComando_ && tomado != textoConstruido_.end() && tomado->second == Edit.Text())
    return;
  if (tomado != textoConstruido_.end()) textoConstruido_.erase(tomado);
  Constroi();
  textoConstruido_[&Edit] = Edit.Text();
}

bool TDetailGridBase::TextoPendente() {
  auto* edicao = dynamic_cast<TDBControlLink*>(ActiveControl());
  return edicao && edicao->DataLink().Modified();
}

void TDetailGridBase::PerguntaAntesDeFechar(TCloseAction& Action, const std::string& pergunta,
                                            bool SaidaSempre) {
  // Closing is never stopped by a refused text; saving it on the way out is.
  // Once the edit has left, the save below does not run its exit again: the
  // focus goes back to it only when the form stays open.
  TWinControl* campo = ActiveControl();
  auto* edicao = dynamic_cast<TDBControlLink*>(campo);
  const bool pendente = TextoPendente();
  // Only a text over a field of the row is the row's change to ask about.
  const bool textoAceito =
      !MainTable->Editing() || !edicao || !(SaidaSempre || pendente) || SaidaAceita(false);
  auto ficaAberto = [&] {
    Action = caNone;
    SetModalResult(mrNone);
    if (campo && ActiveControl() != campo && campo->CanFocus()) campo->SetFocus();
  };
  if (!MainTable->CachedUpdates) return;
  if (!DadosAlterados()) return;
  switch (MessageDlg(pergunta, mtConfirmation, mbYesNoCancel)) {
    case mrYes:
      if (!textoAceito) {
        // The edit's exit refused what is typed (and said why): nothing is
        // saved and the clerk stays to mend it.
        ficaAberto();
        break;
      }
      try {
        Grava();
      } catch (...) {
        // A failed save keeps the form open; the error goes on to be shown.
        ficaAberto();
        throw;
      }
      break;
    case mrNo:
      Cancela();
      break;
    default:
      ficaAberto();
      break;
  }
}

void TDetailGridBase::FormCreate(TObject* Sender) {
  TForm::FormCreate(Sender);
  OnCommit = [](bool) {};
  savedObjects_.clear();
  recorded_ = false;
}

void TDetailGridBase::FormActivate(TObject* Sender) {
  TForm::FormActivate(Sender);
  if (!saveObjectsNow_) return;
  BringToFront();
  // A second read-only view before the next NovoRegistro would otherwise
  // record the locked states as the ones to give back.
  RestauraObjetos();
  savedOnShow_ = OnShow;
  OnShow = nullptr;
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* component = Components(i);
    std::string className = component->ClassName();
    if (className == "TSpeedButton" && component != B_Sair) {
      auto* button = static_cast<TSpeedButton*>(component);
      savedObjects_.push_back({component, className, button->Enabled(), false});
      button->SetEnabled(false);
    } else if (className == "TMenuItem" && component != Sair1) {
      auto* menuItem = static_cast<TMenuItem*>(component);
      savedObjects_.push_back({component, className, menuItem->Enabled, false});
      menuItem->Enabled = false;
    } else if (className == "TDBGrid") {
      auto* grid = static_cast<TDBGrid*>(component);
      savedObjects_.push_back({component, className, false, grid->ReadOnly});
      grid->ReadOnly = true;
    }
  }
  recorded_ = true;
  saveObjectsNow_ = false;
}

void TDetailGridBase::FormKeyPress(TObject* Sender, TChar& Key) {
  TForm::FormKeyPress(Sender, Key);
  EnterComoTab(*this, Key, true);
}

void TDetailGridBase::B_NovoClick(TObject* Sender) {
  // A screen on this base that edits no row of its own (a dialog that only
  // borrows the base's tool bar) has nothing to add.
  if (!MainTable) return;
  Grava();
  Novo();
  if (OnShow) OnShow(Sender);
}

void TDetailGridBase::B_GravaClick(TObject*) {
  Grava();
  Close();
}

void TDetailGridBase::B_SairClick(TObject*) { Close(); }
void TDetailGridBase::Novo1Click(TObject*) { PressionaBotao(B_Novo); }
void TDetailGridBase::Grava1Click(TObject*) { PressionaBotao(B_Grava); }
void TDetailGridBase::Sair1Click(TObject*) { PressionaBotao(B_Sair); }

}  // namespace vorta
