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

// A control the clerk cannot change does not hold the focus with its
// refusal: the value is not theirs to mend, and they would never get out.
TEST_F(FocusTest, AControlTheClerkCannotChangeLetsTheFocusGo) {
  auto* dbEdit = make<TDBEdit>(form.get(), "DBEdit1", sheet1);
  auto* dbCheck = make<TDBCheckBox>(form.get(), "DBCheckBox1", sheet1);
  struct Case {
    TWinControl* control;
    std::function<void(bool)> setReadOnly;
  };
  Case cases[] = {
      {edCodigo, [&](bool v) { edCodigo->ReadOnly = v; }},
      {dbEdit, [&](bool v) { dbEdit->ReadOnly = v; }},
      {dbCheck, [&](bool v) { dbCheck->ReadOnly = v; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    c.control->OnExit = [&c](TObject*) { c.control->SetFocus(); };
    for (bool readOnly : {false, true}) {
      c.setReadOnly(readOnly);
      c.control->SetFocus();
      events.clear();
      btnOk->userClick();
      EXPECT_EQ(btnOk->Focused(), readOnly) << readOnly;
      EXPECT_EQ(count("ok"), readOnly ? 1 : 0) << readOnly;
    }
    c.control->OnExit = nullptr;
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

}  // namespace
