#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Records its own destruction so tests can see who freed what.
class Probe : public TComponent {
 public:
  Probe(TComponent* owner, std::vector<std::string>* freed) : TComponent(owner), freed_(freed) {}
  ~Probe() override { freed_->push_back(Name()); }

 private:
  std::vector<std::string>* freed_;
};

TEST(Components, OwnerKeepsCreationOrderFindsByNameAndFreesLastFirst) {
  std::vector<std::string> freed;
  {
    auto owner = Create<TComponent>();
    make<Probe>(owner.get(), "Alpha", nullptr, &freed);
    auto* beta = make<Probe>(owner.get(), "Beta", nullptr, &freed);
    make<Probe>(owner.get(), "Gamma", nullptr, &freed);

    ASSERT_EQ(owner->ComponentCount(), 3);
    EXPECT_EQ(owner->Components(1), beta);
    EXPECT_EQ(owner->FindComponent("bEtA"), beta);
    EXPECT_EQ(owner->FindComponent("Delta"), nullptr);
    EXPECT_THROW(make<Probe>(owner.get(), "BETA", nullptr, &freed), Exception);
    EXPECT_EQ(owner->ComponentCount(), 3);  // the refused one is gone again

    beta->Free();
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->FindComponent("Beta"), nullptr);
  }
  // "BETA" (refused, unnamed) and Beta first, then the rest last created first.
  EXPECT_EQ(freed, (std::vector<std::string>{"", "Beta", "Gamma", "Alpha"}));
}

TEST(Components, ClassNamesAreExactAndAncestorsFollowTheClassLibrary) {
  auto form = Create<TForm>();
  struct Case {
    TComponent* component;
    const char* className;
    std::vector<const char*> is;
    std::vector<const char*> isNot;
  };
  Case cases[] = {
      {make<TSpeedButton>(form.get()),
       "TSpeedButton",
       {"TGraphicControl", "TControl"},
       {"TWinControl", "TButton"}},
      {make<TBitBtn>(form.get()), "TBitBtn", {"TButton", "TWinControl"}, {"TSpeedButton"}},
      {make<TMemo>(form.get()), "TMemo", {"TCustomMemo", "TCustomEdit"}, {"TEdit"}},
      {make<TMaskEdit>(form.get()), "TMaskEdit", {"TCustomEdit"}, {"TCustomMemo"}},
      {make<TRadioGroup>(form.get()),
       "TRadioGroup",
       {"TCustomRadioGroup", "TWinControl"},
       {"TCustomEdit"}},
      {make<TPanel>(form.get()), "TPanel", {"TCustomControl", "TComponent"}, {"TCustomEdit"}},
      {form.get(), "TForm", {"TCustomForm", "TWinControl"}, {"TPanel"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.component->ClassName(), c.className);
    for (const char* name : c.is) EXPECT_TRUE(c.component->InheritsFrom(name)) << name;
    for (const char* name : c.isNot) EXPECT_FALSE(c.component->InheritsFrom(name)) << name;
  }
}

TEST(Components, ChildrenOfNestedPanelsAreWalkedAndLeaveTheirParentWhenFreed) {
  auto form = Create<TForm>();
  auto* outer = make<TPanel>(form.get(), "Outer", form.get());
  auto* inner = make<TPanel>(form.get(), "Inner", outer);
  auto* check = make<TCheckBox>(form.get(), "Check", inner);
  EXPECT_EQ(outer->Controls(0), inner);
  EXPECT_EQ(check->Parent(), inner);
  EXPECT_EQ(GetParentForm(check), form.get());
  check->Free();
  EXPECT_EQ(inner->ControlCount(), 0);
}

TEST(Strings, TextAndCommaTextRoundTrip) {
  TStrings list{"SELECT *", "FROM DUAL"};
  EXPECT_EQ(list.Text(), "SELECT *\r\nFROM DUAL\r\n");
  list.SetText("a\r\nb\nc");
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "b", "c"}));

  struct Case {
    std::vector<std::string> items;
    std::string commaText;
  };
  Case cases[] = {
      {{"NOME", "CODIGO"}, "NOME,CODIGO"},
      {{"RAZAO SOCIAL", "a,b", "say \"x\""}, "\"RAZAO SOCIAL\",\"a,b\",\"say \"\"x\"\"\""},
      {{"", "X"}, "\"\",X"},
  };
  for (const auto& c : cases) {
    TStrings s;
    s.SetItems(c.items);
    EXPECT_EQ(s.CommaText(), c.commaText);
    TStrings back;
    back.SetCommaText(c.commaText);
    EXPECT_EQ(back.Items(), c.items) << c.commaText;
  }
}

TEST(Strings, SortedListKeepsOrderOnAdd) {
  TStrings s;
  s.Sorted = true;
  for (const char* item : {"pedido", "Cliente", "data"}) s.Add(item);
  EXPECT_EQ(s.Items(), (std::vector<std::string>{"Cliente", "data", "pedido"}));
}

TEST(Colors, NamesHexAndDecimalReadAndAnythingElseRaises) {
  struct Caso {
    const char* texto;
    TColor cor;
  };
  for (const Caso& c :
       {Caso{"clRed", clRed}, Caso{"CLRED", clRed}, Caso{"clWindowText", clWindowText},
        Caso{"$AEFFFF", 0xAEFFFF}, Caso{"$00ff00", 0x00FF00}, Caso{"255", 255}, Caso{"0", 0}}) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(StringToColor(c.texto), c.cor);
  }
  for (const char* texto : {"", "$", "vermelho", "$GG0000", "12a", "-1", "clRedd", "$1234567890"}) {
    SCOPED_TRACE(texto);
    EXPECT_THROW(StringToColor(texto), EConvertError);
  }
}

TEST(Keys, ShortCutTextsParseAndPrint) {
  struct Case {
    const char* text;
    TShortCut value;
    const char* printed;
  };
  Case cases[] = {
      {"Esc", VK_ESCAPE, "Esc"},
      {"Enter", VK_RETURN, "Enter"},
      {"F3", VK_F3, "F3"},
      {"Ins", VK_INSERT, "Ins"},
      {"Ctrl+S", static_cast<TShortCut>('S' | scCtrl), "Ctrl+S"},
      {"ctrl+del", static_cast<TShortCut>(VK_DELETE | scCtrl), "Ctrl+Del"},
      {"Alt+Enter", static_cast<TShortCut>(VK_RETURN | scAlt), "Alt+Enter"},
      {"Alt+F4", static_cast<TShortCut>(VK_F4 | scAlt), "Alt+F4"},
      {"Shift+Ctrl+Home", static_cast<TShortCut>(VK_HOME | scShift | scCtrl), "Shift+Ctrl+Home"},
      {"Escape", VK_ESCAPE, "Esc"},
      {"F13", scNone, ""},
      {"Ctrl+", scNone, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToShortCut(c.text), c.value) << c.text;
    EXPECT_EQ(ShortCutToText(c.value), c.printed) << c.text;
  }
  EXPECT_EQ(ShortCut('S', ssCtrl), TextToShortCut("Ctrl+S"));
}

TEST(Focus, SelectNextFollowsTabOrderAndSkipsWhatCannotTakeTheFocus) {
  ScriptedInteraction ui;
  auto form = Create<TForm>();
  auto* panel = make<TPanel>(form.get(), "Panel", form.get());
  auto* a = make<TEdit>(form.get(), "A", panel);
  auto* b = make<TEdit>(form.get(), "B", panel);
  auto* c = make<TEdit>(form.get(), "C", form.get());
  auto* d = make<TEdit>(form.get(), "D", form.get());
  auto* pages = make<TPageControl>(form.get(), "Pages", form.get());
  auto* sheet1 = make<TTabSheet>(form.get(), "Sheet1", pages);
  auto* sheet2 = make<TTabSheet>(form.get(), "Sheet2", pages);
  auto* onSheet1 = make<TEdit>(form.get(), "OnSheet1", sheet1);
  auto* onSheet2 = make<TEdit>(form.get(), "OnSheet2", sheet2);
  pages->TabStop = false;
  b->TabOrder = 0;  // B before A inside the panel
  a->TabOrder = 1;
  c->SetEnabled(false);
  d->TabStop = false;

  struct Case {
    TWinControl* from;
    bool forward;
    bool checkTabStop;
    TWinControl* to;
  };
  Case cases[] = {
      {b, true, true, a},          // within the panel, by TabOrder
      {a, true, true, onSheet1},   // C disabled, D no tab stop, sheet 2 hidden
      {a, true, false, d},         // without the tab-stop check D counts
      {onSheet1, true, true, b},   // wraps to the first
      {b, false, true, onSheet1},  // backwards wraps to the last
  };
  for (const auto& t : cases) {
    form->SetActiveControl(t.from);
    form->SelectNext(t.from, t.forward, t.checkTabStop);
    EXPECT_EQ(form->ActiveControl(), t.to) << t.from->Name() << " -> " << t.to->Name();
  }
  pages->SetActivePage(sheet2);
  EXPECT_FALSE(onSheet1->CanFocus());
  EXPECT_TRUE(onSheet2->CanFocus());
  EXPECT_THROW(c->SetFocus(), Exception);
}

// A caption marks its accelerator with "&" and shows "&&" as one "&"; a
// label that shows data (ShowAccelChar off) shows its caption as it
// stands, and names the control after it by that text.
TEST(Components, CaptionsShowAcceleratorsOrDataAsTheyStand) {
  Owned<TForm> form = Create<TForm>();
  auto* label = make<TLabel>(form.get(), "L_nome", form.get());
  auto* dado = make<TLabel>(form.get(), "L_dado", form.get());
  dado->ShowAccelChar = false;
  auto* radio = make<TRadioButton>(form.get(), "R_endereco", form.get());
  struct Case {
    TControl* control;
    const char* caption;
    const char* shown;
  } cases[] = {
      {label, "&Romaneio", "Romaneio"},
      {label, "SAVASSI & FILHOS", "SAVASSI  FILHOS"},  // "& " marks the blank
      {label, "SAVASSI && FILHOS", "SAVASSI & FILHOS"},
      {dado, "SAVASSI & FILHOS", "SAVASSI & FILHOS"},
      {dado, "&&", "&&"},
      {radio, "RUA A && B 10", "RUA A & B 10"},
      {radio, "C&onfirmar", "Confirmar"},
  };
  for (const Case& c : cases) {
    c.control->Caption = c.caption;
    EXPECT_EQ(c.control->ShownCaption(), c.shown) << c.control->Name() << " " << c.caption;
  }
  auto* edit = make<TEdit>(form.get(), "edtNome", form.get());
  dado->FocusControl = edit;
  dado->Caption = "Razão & Nome:";
  EXPECT_EQ(LabelOf(*edit), "Razão & Nome");
  dado->ShowAccelChar = true;
  EXPECT_EQ(LabelOf(*edit), "Razão  Nome");
}

// The sheet on show follows the tabs: hiding the tab of the sheet on show
// moves to the next tab (the one before from the last), a control left
// without tabs shows no sheet until a tab comes back, and a sheet the
// screen puts on show without a tab stays while other tabs come and go.
TEST(Pages, HidingTheActiveTabMovesToTheNextTab) {
  ScriptedInteraction ui;
  auto form = Create<TForm>();
  auto* pages = make<TPageControl>(form.get(), "Pages", form.get());
  TTabSheet* sheet[3];
  for (int i = 0; i < 3; ++i)
    sheet[i] = make<TTabSheet>(form.get(), "Sheet" + std::to_string(i), pages);
  constexpr int kNone = -1;
  struct Case {
    const char* what;
    int active;  // put on show by code (kNone: no sheet), over these tabs
    std::vector<bool> tabs;
    int sheetChanged;
    bool shown;
    int expected;
  };
  const Case cases[] = {
      {"active tab hidden: the next", 0, {true, true, true}, 0, false, 1},
      {"the next with a tab", 0, {true, false, true}, 0, false, 2},
      {"the last: the one before", 2, {true, true, true}, 2, false, 1},
      {"no tab left: no sheet", 1, {false, true, false}, 1, false, kNone},
      {"another tab hidden: no move", 0, {true, true, true}, 1, false, 0},
      {"the first tab back shows its sheet", 1, {false, false, false}, 2, true, 2},
      {"the first tab to a control on no sheet", kNone, {false, false, false}, 0, true, 0},
      {"a tab-less sheet put on show stays", 1, {true, false, false}, 2, true, 1},
      {"a tab back beside others: no move", 0, {true, false, true}, 1, true, 0},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) sheet[i]->TabVisible = c.tabs[i];
    pages->SetActivePage(c.active == kNone ? nullptr : sheet[c.active]);
    sheet[c.sheetChanged]->TabVisible = c.shown;
    if (c.expected == kNone) {
      EXPECT_EQ(pages->ActivePage(), nullptr) << c.what;
    } else {
      EXPECT_EQ(pages->ActivePage(), sheet[c.expected]) << c.what;
      EXPECT_TRUE(sheet[c.expected]->Visible()) << c.what;
    }
    for (int i = 0; i < 3; ++i) {
      if (i == c.expected) continue;
      EXPECT_FALSE(sheet[i]->Visible()) << c.what << ": sheet " << i;
    }
  }
}

}  // namespace
