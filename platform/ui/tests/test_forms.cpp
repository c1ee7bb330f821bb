#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// A small screen in the system's own style: published handlers extended by
// calling the base first, controls built in the constructor.
class TF_Base : public TForm {
 public:
  explicit TF_Base(TComponent* owner) : TForm(owner) {
    Caption = "<Inserir um Título>";
    KeyPreview = true;
    ToolBar1 = make<TToolBar>(this, "ToolBar1", this);
    B_Sair = make<TSpeedButton>(this, "B_Sair", ToolBar1);
    B_Sair->Caption = "&Sair";
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    PopupMenu3 = make<TPopupMenu>(this, "PopupMenu3");
    Sair1 = make<TMenuItem>(this, "Sair1");
    Sair1->Caption = "&Sair";
    Sair1->ShortCut = TextToShortCut("Esc");
    Sair1->OnClick = [this](TObject*) { B_Sair->Click(); };
    PopupMenu3->Add(Sair1);
    PopupMenu = PopupMenu3;
  }
  TToolBar* ToolBar1;
  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;
  std::vector<std::string> events;

  void FormCreate(TObject* s) override {
    TForm::FormCreate(s);
    events.push_back("base create");
  }
  void FormShow(TObject* s) override {
    TForm::FormShow(s);
    events.push_back("base show");
  }
  void FormClose(TObject* s, TCloseAction& a) override {
    TForm::FormClose(s, a);
    events.push_back("close");
  }
  virtual void B_SairClick(TObject*) { Close(); }
};

class TF_Tela : public TF_Base {
 public:
  explicit TF_Tela(TComponent* owner) : TF_Base(owner) {
    Panel1 = make<TPanel>(this, "Panel1", this);
    Edit1 = make<TEdit>(this, "Edit1", Panel1);
    Edit2 = make<TEdit>(this, "Edit2", Panel1);
    B_OK = make<TButton>(this, "B_OK", this);
    B_OK->ModalResult = mrOk;
    B_Grava = make<TSpeedButton>(this, "B_Grava", ToolBar1);
    Edit1->OnExit = [this](TObject*) { events.push_back("exit " + Edit1->Text()); };
    B_Grava->OnClick = [this](TObject*) { events.push_back("grava"); };
    B_OK->OnClick = [this](TObject*) { events.push_back("ok"); };
  }
  TPanel* Panel1;
  TEdit* Edit1;
  TEdit* Edit2;
  TButton* B_OK;
  TSpeedButton* B_Grava;

  void FormShow(TObject* s) override {
    TF_Base::FormShow(s);
    events.push_back("tela show");
  }
};

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClock(&clock); }
  void TearDown() override {
    SetClock(nullptr);
    Application().OnException = nullptr;
    Application().ProcessMessages();
  }
  ManualClock clock{45000.0};
  ScriptedInteraction ui;
};

TEST_F(FormsTest, HandlersExtendTheBaseAndSlotsCanBeSwappedAndRestored) {
  auto form = Create<TF_Tela>();
  EXPECT_EQ(form->events, (std::vector<std::string>{"base create"}));

  form->Show();
  EXPECT_EQ(form->events.back(), "tela show");
  EXPECT_EQ(form->events[1], "base show");
  EXPECT_EQ(form->ActiveControl(), form->Edit1);  // the first in tab order
  EXPECT_EQ(Screen().ActiveForm(), form.get());

  // Read-only mode keeps the OnShow handler aside, clears it, puts it back.
  form->Hide();
  form->events.clear();
  TNotifyEvent kept = form->OnShow;
  form->OnShow = nullptr;
  form->Show();
  EXPECT_TRUE(form->events.empty());
  form->Hide();
  form->OnShow = kept;
  form->Show();
  EXPECT_EQ(form->events, (std::vector<std::string>{"base show", "tela show"}));
}

TEST_F(FormsTest, CloseActionsDecideTheFormsFate) {
  struct Case {
    TCloseAction action;
    bool visible;
    bool freed;
  };
  for (const Case& c :
       {Case{caNone, true, false}, Case{caHide, false, false}, Case{caFree, false, true}}) {
    auto* form = make<TF_Tela>(&Application(), "F_Tela");
    bool destroyed = false;
    form->OnDestroy = [&](TObject*) { destroyed = true; };
    form->OnClose = [&](TObject*, TCloseAction& a) { a = c.action; };
    form->Show();
    form->Close();
    EXPECT_EQ(form->Visible(), c.visible);
    EXPECT_FALSE(destroyed);  // a release waits for the message loop
    Application().ProcessMessages();
    EXPECT_EQ(destroyed, c.freed);
    if (!c.freed) form->Free();
  }
}

TEST_F(FormsTest, ModalResultAndCloseEndTheModalLoop) {
  auto form = Create<TF_Tela>();
  ui.onModal<TF_Tela>([](TF_Tela& f) { f.B_OK->userClick(); });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(form->events.back(), "close");

  // Esc reaches the form's popup item, which closes: a modal close is a cancel.
  ui.onModal<TF_Tela>([](TF_Tela&) { pressKey(VK_ESCAPE); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_TRUE(Application().ModalStack().empty());

  // A close action of caNone keeps it open, which a script must not leave.
  form->OnClose = [](TObject*, TCloseAction& a) { a = caNone; };
  ui.onModal<TF_Tela>([](TF_Tela& f) { f.Close(); });
  EXPECT_THROW(form->ShowModal(), ScriptFailure);
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(Application().ModalStack().empty());
  EXPECT_EQ(ui.failures().size(), 1u);
}

// What watches the screen meets every form shown without being made modal,
// once its OnShow has run, even one that is closed and freed again inside
// the same action; a modal form is not such a form.
TEST_F(FormsTest, TheShownHookSeesEachNonModalFormAsItShowsEvenOneFreedAtOnce) {
  std::vector<std::string> seen;
  SetFormShownHook([&seen](TForm& f) {
    seen.push_back(f.Name() + (static_cast<TF_Base&>(f).events.empty()
                                   ? ""
                                   : " after " + static_cast<TF_Base&>(f).events.back()));
  });
  auto named = [](const std::string& name) {
    auto form = Create<TF_Tela>();
    form->SetName(name);
    return form;
  };
  auto lasting = named("F_Lasting");
  {
    auto fleeting = named("F_Fleeting");
    fleeting->Show();
    fleeting->Close();
  }
  lasting->Show();
  lasting->Show();  // already showing: not shown again
  auto modal = named("F_Modal");
  ui.onModal<TF_Tela>([](TF_Tela& f) { f.B_OK->userClick(); });
  modal->ShowModal();
  SetFormShownHook(nullptr);
  lasting->Close();
  lasting->Show();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"F_Fleeting after tela show", "F_Lasting after tela show"}));
}

// A dialog a screen makes on every press of its button, under the screen
// and always with the same name; how it ends is the case's.
class TF_Reserva : public TForm {
 public:
  explicit TF_Reserva(TComponent* owner) : TForm(owner) {
    Edit1 = make<TEdit>(this, "Edit1", this);
    B_OK = make<TButton>(this, "B_OK", this);
    B_OK->ModalResult = mrOk;
    B_OK->OnClick = [this](TObject*) { escolhido = Edit1->Text(); };
  }
  TEdit* Edit1;
  TButton* B_OK;
  std::string escolhido;
};

// A form made again under the same owner and name is made every time and
// works as the first did: a first one released on its close gives the name
// up to the new one (and is freed with the pending messages, leaving no
// form behind on the screen); one still there keeps its name, the new one
// taking the next free "_n" after it. A component that is no form keeps
// its name from a form as from anything else.
TEST_F(FormsTest, AFormMadeAgainUnderTheSameOwnerAndNameWorksEveryTime) {
  enum Fim { Esconde, LiberaAoFechar, LiberaDepois };
  struct Case {
    const char* nome;
    bool modal;
    Fim fim;
    std::vector<std::string> nomes;  // the owner's dialogs once the third is made
    int vivos;                       // left after the pending messages
  };
  const Case cases[] = {
      {"modal, hidden on close", true, Esconde, {"F_Reserva", "F_Reserva_1", "F_Reserva_2"}, 3},
      {"modal, freed on close", true, LiberaAoFechar, {"", "", "F_Reserva"}, 0},
      {"modal, released after", true, LiberaDepois, {"", "", "F_Reserva"}, 0},
      {"shown, still showing", false, Esconde, {"F_Reserva", "F_Reserva_1", "F_Reserva_2"}, 3},
      {"shown, freed on close", false, LiberaAoFechar, {"", "", "F_Reserva"}, 0},
  };
  for (const Case& c : cases) {
    auto tela = Create<TF_Tela>();
    tela->Show();
    const int formas = Screen().FormCount();
    std::vector<TF_Reserva*> feitos;
    for (int vez = 0; vez < 3; ++vez) {
      auto* d = make<TF_Reserva>(tela.get(), "F_Reserva");
      feitos.push_back(d);
      if (c.fim == LiberaAoFechar) d->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
      if (c.modal) {
        ui.onModal<TF_Reserva>([](TF_Reserva& f) {
          f.Edit1->typeText("pallet");
          f.B_OK->userClick();
        });
        EXPECT_EQ(d->ShowModal(), mrOk) << c.nome << " " << vez;
        EXPECT_EQ(d->escolhido, "pallet") << c.nome << " " << vez;
        if (c.fim == LiberaDepois) d->Release();
      } else {
        d->Show();
        EXPECT_TRUE(d->Visible()) << c.nome << " " << vez;
        EXPECT_EQ(Screen().ActiveForm(), d) << c.nome << " " << vez;
        if (c.fim == LiberaAoFechar) d->Close();
      }
    }
    std::vector<std::string> nomes;
    for (TF_Reserva* d : feitos) nomes.push_back(d->Name());
    EXPECT_EQ(nomes, c.nomes) << c.nome;
    // The name stays with the one still there, or passes to the last made.
    EXPECT_EQ(tela->FindComponent("F_Reserva"), c.fim == Esconde ? feitos.front() : feitos.back())
        << c.nome;
    Application().ProcessMessages();
    int vivos = 0;
    for (int i = 0; i < tela->ComponentCount(); ++i)
      if (dynamic_cast<TF_Reserva*>(tela->Components(i))) ++vivos;
    EXPECT_EQ(vivos, c.vivos) << c.nome;
    EXPECT_EQ(Screen().FormCount(), formas + c.vivos) << c.nome;
    EXPECT_TRUE(Application().ModalStack().empty()) << c.nome;
  }
  ui.verifyAllConsumed();

  auto tela = Create<TF_Tela>();
  EXPECT_THROW(make<TF_Reserva>(tela.get(), "Panel1"), Exception);
  EXPECT_EQ(tela->FindComponent("Panel1"), tela->Panel1);
}

// A combo box typed into as the clerk types: the text replaces what the box
// held (an item's text chooses that item), OnChange runs when it differs,
// and leaving runs OnExit; a drop-down list takes only its items' texts.
TEST_F(FormsTest, AComboTakesTypedTextAsTheClerkTypesAndADropDownListOnlyItsItems) {
  auto form = Create<TF_Tela>();
  auto* combo = make<TComboBox>(form.get(), "ComboBox1", form->Panel1);
  combo->Items.Add("1101");
  combo->Items.Add("2102");
  std::vector<std::string> events;
  combo->OnChange = [&](TObject*) { events.push_back("change " + combo->Text()); };
  combo->OnExit = [&](TObject*) { events.push_back("exit " + combo->Text()); };
  form->Show();
  struct Case {
    TComboBoxStyle style;
    std::string typed;
    std::string text;
    int index;
    std::vector<std::string> events;
  };
  for (const Case& c : std::vector<Case>{
           {csDropDown, "5102", "5102", -1, {"change 5102", "exit 5102"}},
           {csDropDown, "2102", "2102", 1, {"change 2102", "exit 2102"}},
           {csDropDownList, "1101", "1101", 0, {"change 1101", "exit 1101"}},
       }) {
    combo->Style = c.style;
    combo->SetItemIndex(-1);
    events.clear();
    combo->typeAndLeave(c.typed);
    EXPECT_EQ(combo->Text(), c.text) << c.typed;
    EXPECT_EQ(combo->ItemIndex(), c.index) << c.typed;
    EXPECT_EQ(events, c.events) << c.typed;
    EXPECT_NE(form->ActiveControl(), combo);
  }
  // The same text again changes nothing.
  events.clear();
  combo->typeText("1101");
  EXPECT_EQ(events, std::vector<std::string>{});
  EXPECT_THROW(combo->typeText("5102"), ScriptFailure);
  EXPECT_EQ(combo->Text(), "1101");
  combo->SetEnabled(false);
  EXPECT_THROW(combo->typeText("2102"), ScriptFailure);
}

// A close query that opens another modal form asks once: the other form's
// end is its own, and the first form's loop goes on when the query refuses.
TEST_F(FormsTest, ACloseQueryThatOpensAModalFormIsAskedOnce) {
  auto form = Create<TF_Tela>();
  auto outra = Create<TF_Base>();
  int perguntas = 0;
  form->OnCloseQuery = [&](TObject*, bool& pode) {
    ++perguntas;
    ui.onModal<TF_Base>([](TF_Base& b) { b.B_Sair->userClick(); });
    outra->ShowModal();
    pode = perguntas > 1;
  };
  ui.onModal<TF_Tela>([&](TF_Tela& f) {
    f.B_Sair->userClick();
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(f.Visible());
    f.B_Sair->userClick();
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(perguntas, 2);
  EXPECT_TRUE(Application().ModalStack().empty());
}

// The same for a close that opens a modal form (a reason asked for the row
// it saves): the other form's end does not start this form's close again.
TEST_F(FormsTest, ACloseThatOpensAModalFormRunsOnce) {
  auto form = Create<TF_Tela>();
  auto outra = Create<TF_Base>();
  int fechamentos = 0;
  form->OnClose = [&](TObject*, TCloseAction&) {
    ++fechamentos;
    ui.onModal<TF_Base>([](TF_Base& b) { b.B_Sair->userClick(); });
    outra->ShowModal();
  };
  ui.onModal<TF_Tela>([](TF_Tela& f) { f.B_Sair->userClick(); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(fechamentos, 1);
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(Application().ModalStack().empty());
}

// A close check or a close that raises keeps the form open with its error
// shown; the clerk's next close is asked afresh, once.
TEST_F(FormsTest, ACloseThatRaisesKeepsTheModalFormOpenAndAsksOnceMore) {
  struct Case {
    const char* what;
    bool fromQuery;
  };
  for (const Case& c : {Case{"query", true}, Case{"close", false}}) {
    auto form = Create<TF_Tela>();
    int perguntas = 0;
    auto falha = [&] {
      if (++perguntas == 1) throw Exception("Pedido sem itens!");
    };
    if (c.fromQuery)
      form->OnCloseQuery = [&](TObject*, bool&) { falha(); };
    else
      form->OnClose = [&](TObject*, TCloseAction&) { falha(); };
    ui.onModal<TF_Tela>([&](TF_Tela& f) {
      f.B_Sair->userClick();
      EXPECT_EQ(perguntas, 1) << c.what;
      EXPECT_TRUE(f.Visible()) << c.what;
      EXPECT_EQ(f.ModalResult(), mrNone) << c.what;
      ASSERT_FALSE(ui.log().empty());
      EXPECT_EQ(ui.log().back().text, "Pedido sem itens!");
      f.B_Sair->userClick();
    });
    EXPECT_EQ(form->ShowModal(), mrCancel) << c.what;
    EXPECT_EQ(perguntas, 2) << c.what;
    EXPECT_FALSE(form->Visible()) << c.what;
    EXPECT_TRUE(Application().ModalStack().empty()) << c.what;
  }
}

// An error while a modal form comes up is shown and the form stays up for
// the clerk, focused on its first control.
TEST_F(FormsTest, AnErrorWhileAModalFormComesUpIsShownAndTheFormStays) {
  struct Case {
    const char* what;
    bool onShow;
  };
  for (const Case& c : {Case{"show", true}, Case{"activate", false}}) {
    auto form = Create<TF_Tela>();
    auto falha = [](TObject*) { throw Exception("Cliente bloqueado!"); };
    if (c.onShow)
      form->OnShow = falha;
    else
      form->OnActivate = falha;
    size_t antes = ui.log().size();
    ui.onModal<TF_Tela>([&](TF_Tela& f) {
      EXPECT_TRUE(f.Visible()) << c.what;
      EXPECT_EQ(Screen().ActiveForm(), &f) << c.what;
      EXPECT_EQ(f.ActiveControl(), f.Edit1) << c.what;
      std::vector<std::string> vistos;
      for (size_t i = antes; i < ui.log().size(); ++i) vistos.push_back(ui.log()[i].text);
      EXPECT_EQ(vistos, (std::vector<std::string>{"Cliente bloqueado!", "TF_Tela"})) << c.what;
      f.B_OK->userClick();
    });
    EXPECT_EQ(form->ShowModal(), mrOk) << c.what;
    EXPECT_TRUE(Application().ModalStack().empty()) << c.what;
  }
}

// An abort while a modal form comes up stops the showing silently: no
// dialog, no form, the abort reaches the code that showed it.
TEST_F(FormsTest, AnAbortWhileAModalFormComesUpStopsTheShowing) {
  auto form = Create<TF_Tela>();
  form->OnShow = [](TObject*) { Abort(); };
  const size_t antes = ui.log().size();
  EXPECT_THROW(form->ShowModal(), EAbort);
  EXPECT_EQ(ui.log().size(), antes);
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(Application().ModalStack().empty());
}

TEST_F(FormsTest, KeysGoToPopupShortcutsThenKeyPreviewThenTheControl) {
  auto form = Create<TF_Tela>();
  std::vector<std::string> seen;
  form->OnKeyPress = [&](TObject*, TChar& key) {
    seen.push_back("form " + std::to_string(key));
    if (key == 13) key = 0;  // Enter as Tab: swallowed by the form
  };
  form->Edit1->OnKeyPress = [&](TObject*, TChar& key) {
    seen.push_back("edit " + std::to_string(key));
  };
  auto* localizar = make<TMenuItem>(form.get(), "Localizar1");
  localizar->ShortCut = TextToShortCut("Enter");
  localizar->OnClick = [&](TObject*) { seen.push_back("localizar"); };
  auto* editMenu = make<TPopupMenu>(form.get(), "PopupEdit");
  editMenu->Add(localizar);
  form->Show();

  form->Edit2->PopupMenu = editMenu;
  form->Edit2->SetFocus();
  pressKey(VK_RETURN);  // the edit's own popup beats the key preview
  EXPECT_EQ(seen, (std::vector<std::string>{"localizar"}));

  seen.clear();
  form->Edit1->SetFocus();
  pressKey(VK_RETURN);  // swallowed by the preview: the edit never sees it
  pressKey('X', ssShift);
  EXPECT_EQ(seen, (std::vector<std::string>{"form 13", "form 88", "edit 88"}));
  EXPECT_EQ(form->Edit1->Text(), "X");  // not swallowed: typed

  localizar->Enabled = false;  // a disabled item lets the key pass
  form->Edit2->SetFocus();
  seen.clear();
  pressKey(VK_RETURN);
  EXPECT_EQ(seen, (std::vector<std::string>{"form 13"}));

  pressKey(VK_ESCAPE);  // the form's popup "Sair" anywhere
  EXPECT_FALSE(form->Visible());
}

TEST_F(FormsTest, ButtonClickTakesTheFocusSoTheEditExitsFirstSpeedButtonDoesNot) {
  auto form = Create<TF_Tela>();
  form->Show();
  form->Edit1->typeText("ABC1234");
  form->B_Grava->userClick();
  EXPECT_EQ(form->events.back(), "grava");
  EXPECT_TRUE(form->Edit1->Focused());

  form->B_OK->userClick();
  ASSERT_GE(form->events.size(), 2u);
  EXPECT_EQ(form->events[form->events.size() - 2], "exit ABC1234");
  EXPECT_EQ(form->events.back(), "ok");

  // Clearing the form's focus runs the exit too.
  form->Edit1->typeText("XYZ");
  form->SetActiveControl(nullptr);
  EXPECT_EQ(form->events.back(), "exit XYZ");
  form->Edit1->SetEnabled(false);
  EXPECT_THROW(form->Edit1->userClick(), ScriptFailure);
}

TEST_F(FormsTest, AnExitThatMovesTheFocusRunsOnceAndItsMoveWins) {
  auto form = Create<TF_Tela>();
  form->Show();
  int exits = 0;
  form->Edit1->OnExit = [&](TObject*) {
    ++exits;
    form->Edit2->SetFocus();
  };
  form->Edit1->SetFocus();
  form->B_OK->userClick();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(form->Edit2->Focused());
}

TEST_F(FormsTest, AContainerExitsWhenTheFocusMovesOutOfItNotWithinNorWhenCleared) {
  auto form = Create<TF_Tela>();
  form->Show();
  auto* inner = make<TPanel>(form.get(), "Inner", form->Panel1);
  auto* edit3 = make<TEdit>(form.get(), "Edit3", inner);
  form->Panel1->OnExit = [&](TObject*) { form->events.push_back("panel exit"); };
  inner->OnExit = [&](TObject*) { form->events.push_back("inner exit"); };
  auto eventos = [&] {
    auto e = form->events;
    form->events.clear();
    return e;
  };

  edit3->SetFocus();
  eventos();
  form->Edit2->SetFocus();  // leaves Inner only
  EXPECT_EQ(eventos(), (std::vector<std::string>{"inner exit"}));
  form->Edit1->SetFocus();
  EXPECT_EQ(eventos(), (std::vector<std::string>{}));
  form->SetActiveControl(nullptr);  // flushing the edit stays inside
  EXPECT_EQ(eventos(), (std::vector<std::string>{"exit "}));

  edit3->SetFocus();
  eventos();
  form->B_OK->userClick();  // the control first, then innermost outwards
  EXPECT_EQ(eventos(), (std::vector<std::string>{"inner exit", "panel exit", "ok"}));

  // A container's exit that refuses keeps the focus inside, as a control's does.
  form->Edit1->SetFocus();
  form->Panel1->OnExit = [](TObject*) { throw Exception("Grave antes de sair!"); };
  EXPECT_THROW(form->B_OK->SetFocus(), Exception);
  EXPECT_TRUE(form->Edit1->Focused());
}

TEST_F(FormsTest, ErrorsOfUserActionsReachTheHandlerAbortIsSilentCodePropagates) {
  auto form = Create<TF_Tela>();
  form->Show();
  std::vector<std::string> handled;
  Application().OnException = [&](TObject*, const std::exception& e) {
    handled.push_back(e.what());
  };
  form->B_Grava->OnClick = [](TObject*) { throw EDatabaseError(1, "ORA-00001: unique"); };
  form->B_Grava->userClick();
  EXPECT_EQ(handled, (std::vector<std::string>{"ORA-00001: unique"}));
  EXPECT_THROW(form->B_Grava->Click(), EDatabaseError);

  form->B_Grava->OnClick = [](TObject*) { Abort(); };
  form->B_Grava->userClick();
  EXPECT_EQ(handled.size(), 1u);

  // Without a handler the message is shown: an OK-only box, acknowledged.
  Application().OnException = nullptr;
  Application().Title = "Vorta";
  form->B_Grava->OnClick = [](TObject*) { throw Exception("Tipo de dado inválido!"); };
  form->B_Grava->userClick();
  ASSERT_FALSE(ui.log().empty());
  EXPECT_EQ(ui.log().back().text, "Tipo de dado inválido!");
  EXPECT_EQ(ui.log().back().caption, "Vorta");

  // An exit that raises keeps the focus and stops the click.
  form->Edit1->SetFocus();
  form->Edit1->OnExit = [](TObject*) { throw Exception("Data Inválida!"); };
  form->B_OK->OnClick = [&](TObject*) { handled.push_back("clicked"); };
  form->B_OK->userClick();
  EXPECT_TRUE(form->Edit1->Focused());
  EXPECT_EQ(ui.log().back().text, "Data Inválida!");
  EXPECT_EQ(handled.size(), 1u);
  form->Edit1->OnExit = nullptr;
}

TEST_F(FormsTest, TimersFireOnTheRunTimesClockOnlyWhenEnabled) {
  auto form = Create<TF_Tela>();
  auto* timer = make<TTimer>(form.get(), "Timer1");
  timer->SetInterval(60000);
  int fired = 0;
  timer->OnTimer = [&](TObject*) { ++fired; };

  struct Step {
    double advanceSeconds;
    bool enabled;
    int firedAfter;
  };
  Step steps[] = {
      {59, true, 0},    // not yet
      {1, true, 1},     // a minute
      {600, true, 2},   // many intervals late: one fire
      {120, false, 2},  // disabled: nothing
      {30, true, 2},    // enabling restarts the count
      {60, true, 3},
  };
  for (const auto& s : steps) {
    timer->SetEnabled(s.enabled);
    clock.AdvanceSeconds(s.advanceSeconds);
    Application().ProcessMessages();
    EXPECT_EQ(fired, s.firedAfter);
  }
  // A timer's error goes to the application's handler.
  int handled = 0;
  Application().OnException = [&](TObject*, const std::exception&) { ++handled; };
  timer->OnTimer = [](TObject*) { throw Exception("falha"); };
  clock.AdvanceSeconds(60);
  Application().ProcessMessages();
  EXPECT_EQ(handled, 1);
}

TEST_F(FormsTest, EnterAndEscWithoutHandlersGoToMemosAndDialogButtons) {
  auto form = Create<TForm>();
  auto* memo = make<TMemo>(form.get(), "Memo1", form.get());
  auto* edit = make<TEdit>(form.get(), "Edit1", form.get());
  auto* ok = make<TButton>(form.get(), "B_OK", form.get());
  auto* cancel = make<TButton>(form.get(), "B_Cancela", form.get());
  ok->Default = true;
  ok->ModalResult = mrOk;
  cancel->Cancel = true;
  cancel->ModalResult = mrCancel;

  struct Case {
    TWinControl* focus;
    Word key;
    TModalResult result;
  };
  for (const Case& c : {Case{edit, VK_RETURN, mrOk}, Case{edit, VK_ESCAPE, mrCancel},
                        Case{cancel, VK_RETURN, mrCancel}}) {
    ui.onModal<TForm>([&](TForm&) {
      c.focus->SetFocus();
      pressKey(c.key);
    });
    EXPECT_EQ(form->ShowModal(), c.result);
  }
  // A memo keeps Enter for a new line; Tab moves on.
  form->Show();
  memo->SetFocus();
  pressKey('A');
  pressKey(VK_RETURN);
  pressKey('B');
  EXPECT_EQ(memo->Lines.Count(), 2);
  EXPECT_EQ(memo->Text(), "a\r\nb");
  pressKey(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), edit);
  pressKey(VK_TAB, ssShift);
  EXPECT_EQ(form->ActiveControl(), memo);
}

}  // namespace
