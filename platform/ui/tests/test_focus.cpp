#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// A screen whose code edit refuses "0" the way the screens do: a message,
// then the focus back on the edit from its own exit.
class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rows.FieldDefs.Add("NUMERO", ftFloat);
    rows.CreateDataSet();
    for (double n : {1, 2, 3}) {
      rows.Append();
      rows.FieldByName("NUMERO")->SetAsFloat(n);
      rows.Post();
    }
    rows.First();
    source.SetDataSet(&rows);

    pages = make<TPageControl>(form.get(), "PageControl1", form.get());
    sheet1 = make<TTabSheet>(form.get(), "TabSheet1", pages);
    sheet2 = make<TTabSheet>(form.get(), "TabSheet2", pages);
    edCodigo = make<TEdit>(form.get(), "edCodigo", sheet1);
    edNome = make<TEdit>(form.get(), "edNome", sheet1);
    ckAtivo = make<TCheckBox>(form.get(), "ckAtivo", sheet1);
    edOutra = make<TEdit>(form.get(), "edOutra", sheet2);
    btnOk = make<TButton>(form.get(), "btnOk", form.get());
    btnCancela = make<TButton>(form.get(), "btnCancela", form.get());
    btnCancela->Cancel = true;
    grid = make<TcxGrid>(form.get(), "cxGrid1", form.get());
    view = make<TcxGridDBTableView>(form.get(), "cxGrid1DBTableView1");
    grid->AddLevel(view);
    view->DataController.SetDataSource(&source);
    view->CreateColumn("colNUMERO")->DataBinding.FieldName = "NUMERO";

    for (TWinControl* c : std::vector<TWinControl*>{edCodigo, edNome, edOutra, btnOk}) {
      c->OnEnter = [this, c](TObject*) { events.push_back("enter " + c->Name()); };
    }
    edCodigo->OnExit = [this](TObject*) {
      events.push_back("exit edCodigo");
      if (edCodigo->Text() != "0") return;
      MessageDlg("Código inválido!", mtWarning, {mbOK}, 0);
      edCodigo->SetFocus();
    };
    btnOk->OnClick = [this](TObject*) { events.push_back("ok"); };
    btnCancela->OnClick = [this](TObject*) { events.push_back("cancela"); };
    form->Show();
  }

  // The clerk is in the code edit with `codigo` typed; what happened since.
  void typedIntoTheCode(const std::string& codigo) {
    edCodigo->typeText(codigo);
    events.clear();
  }
  int count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  ScriptedInteraction ui;
  TMemTable rows;
  TDataSource source;
  Owned<TForm> form = Create<TForm>();
  TPageControl* pages;
  TTabSheet* sheet1;
  TTabSheet* sheet2;
  TEdit* edCodigo;
  TEdit* edNome;
  TCheckBox* ckAtivo;
  TEdit* edOutra;
  TButton* btnOk;
  TButton* btnCancela;
  TcxGrid* grid;
  TcxGridDBTableView* view;
  std::vector<std::string> events;
};

// Every way the clerk or the code moves on from the edit: with an accepted
// value the move happens; with a refused one the focus stays in the edit,
// neither the target nor the edit itself is entered, and what the clerk was
// doing does not happen.
TEST_F(FocusTest, ARefusedExitKeepsTheFocusAndStopsWhatTheClerkWasDoing) {
  struct Case {
    const char* name;
    std::function<void()> move;
    std::function<bool()> happened;
  };
  Case cases[] = {
      {"tab", [&] { pressKey(VK_TAB); }, [&] { return edNome->Focused(); }},
      {"focus moved by code", [&] { edNome->SetFocus(); }, [&] { return edNome->Focused(); }},
      {"click on a button", [&] { btnOk->userClick(); }, [&] { return count("ok") == 1; }},
      {"typing elsewhere", [&] { edNome->typeText("ABC"); },
       [&] { return edNome->Text() == "ABC"; }},
      {"a check box", [&] { ckAtivo->userClick(); }, [&] { return ckAtivo->Checked(); }},
      {"a grid row", [&] { view->userClickRow(2); }, [&] { return rows.RecNo() == 3; }},
      {"a tab", [&] { pages->userSelect(sheet2); },
       [&] { return pages->ActivePage() == sheet2; }},
      {"clearing the focus", [&] { form->SetActiveControl(nullptr); },
       [&] { return form->ActiveControl() == nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* codigo : {"7", "0"}) {
      const bool refused = std::string(codigo) == "0";
      pages->SetActivePage(sheet1);
      edNome->Clear();
      ckAtivo->SetChecked(false);
      rows.First();
      edCodigo->SetFocus();
      typedIntoTheCode(codigo);
      const size_t dialogs = ui.log().size();
      c.move();
      EXPECT_EQ(c.happened(), !refused) << codigo;
      EXPECT_EQ(count("exit edCodigo"), 1) << codigo;
      if (!refused) continue;
      EXPECT_TRUE(edCodigo->Focused());
      EXPECT_EQ(ui.log().size(), dialogs + 1);
      EXPECT_EQ(events, (std::vector<std::string>{"exit edCodigo"}));
      edCodigo->typeText("7");  // mended, the clerk can go on
    }
  }
}

TEST_F(FocusTest, AnExitThatSendsTheFocusElsewhereWinsOverTheClerksTarget) {
  edCodigo->OnExit = [this](TObject*) { edNome->SetFocus(); };
  edCodigo->SetFocus();
  typedIntoTheCode("0");
  btnOk->userClick();
  EXPECT_TRUE(edNome->Focused());
  EXPECT_EQ(events, (std::vector<std::string>{"enter edNome"}));
}

// Only a value the clerk brought and can mend holds them in the control: a
// read-only one, or one as it was when they came in, lets them go, or they
// could never leave a control whose stored value the screen re-checks.
TEST_F(FocusTest, OnlyAValueTheClerkChangedAndCanMendHoldsTheFocus) {
  auto* dbNumero = make<TDBEdit>(form.get(), "DBEdit1", sheet1);
  dbNumero->bind(&source, "NUMERO");
  auto changeByCode = [&] {
    rows.Edit();
    rows.FieldByName("NUMERO")->SetAsFloat(9);
  };
  struct Case {
    const char* name;
    TCustomEdit* edit;
    std::function<void()> arrange;  // with the focus in the edit
    bool holds;
  };
  Case cases[] = {
      {"typed", edCodigo, [&] { edCodigo->typeText("1"); }, true},
      {"as entered", edCodigo, [] {}, false},
      {"typed back to what it was",
       edCodigo,
       [&] {
         edCodigo->typeText("1");
         edCodigo->typeText("");
       },
       false},
      {"read-only", edCodigo,
       [&] {
         edCodigo->SetText("1");
         edCodigo->ReadOnly = true;
       },
       false},
      {"data edit typed", dbNumero, [&] { dbNumero->typeText("8"); }, true},
      {"data edit whose field code changed", dbNumero, changeByCode, true},
      {"read-only data edit whose field code changed", dbNumero,
       [&] {
         changeByCode();
         dbNumero->ReadOnly = true;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    btnOk->SetFocus();
    if (rows.State() != dsBrowse) rows.Cancel();
    edCodigo->ReadOnly = dbNumero->ReadOnly = false;
    edCodigo->Clear();
    c.edit->SetFocus();
    c.arrange();
    c.edit->OnExit = [&c](TObject*) { c.edit->SetFocus(); };
    events.clear();
    btnOk->userClick();
    EXPECT_EQ(c.edit->Focused(), c.holds);
    EXPECT_EQ(count("ok"), c.holds ? 0 : 1);
    c.edit->OnExit = nullptr;
  }
}

// Leaving the screen and page changes made by code are never held up by a
// refusal; the focus does not stay on a sheet that went out of sight.
TEST_F(FocusTest, ClosingEscAndPageChangesByCodeAreNeverBlocked) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<bool()> done;
  };
  Case cases[] = {
      {"Esc", [&] { pressKey(VK_ESCAPE); }, [&] { return count("cancela") == 1; }},
      {"page change by code", [&] { pages->SetActivePage(sheet2); },
       [&] {
         return pages->ActivePage() == sheet2 && form->ActiveControl() == nullptr &&
                count("exit edCodigo") == 1;
       }},
      {"close", [&] { form->Close(); }, [&] { return !form->Visible(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pages->SetActivePage(sheet1);
    edCodigo->SetFocus();
    typedIntoTheCode("0");
    c.act();
    EXPECT_TRUE(c.done());
  }
}

// The screen disables the page the focused edit stands on: its keys go to
// the form, the edit takes none, and Esc still leaves by the cancel button.
TEST_F(FocusTest, AnEditInADisabledContainerTakesNoKeys) {
  edNome->SetFocus();
  edNome->typeText("Ana");
  sheet1->SetEnabled(false);
  pressKey('X', ssShift);
  EXPECT_EQ(edNome->Text(), "Ana");
  pressKey(VK_ESCAPE);
  EXPECT_EQ(count("cancela"), 1);
}

}  // namespace
