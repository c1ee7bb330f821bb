// The console's roads to what a clerk does without thinking of it: time
// passing on a screen with timers, quoted names, a grid of several chosen
// rows, a row typed cell by cell, controls a disabled panel holds, a form
// closed to be freed. Run in-process on the library side of the host glue,
// as the console's commands run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/shell/HostGlue.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// A list of export items: quantity, RE number and a shortage mark.
class ConsoleRoads : public ::testing::Test {
 protected:
  ConsoleRoads() {
    driver = AttachHost(&ui);
    form = make<TForm>(&Application(), "F_Roads");
    form->Caption = "Itens";
    itens = make<TMemTable>(form, "Q_Itens");
    itens->FieldDefs.Add("QTDE", ftFloat);
    itens->FieldDefs.Add("NUMERO_RE", ftString, 20);
    itens->FieldDefs.Add("FALTA", ftString, 1);
    itens->CreateDataSet();
    for (double qtde : {10.0, 20.0, 30.0}) {
      itens->Append();
      itens->FieldByName("QTDE")->SetAsFloat(qtde);
      itens->FieldByName("FALTA")->SetAsString("0");
      itens->Post();
    }
    itens->First();
    fonte = make<TDataSource>(form, "DS_Itens");
    fonte->SetDataSet(itens);
  }
  ~ConsoleRoads() override {
    SetClock(nullptr);
    form->Free();
  }

  std::string Run(const std::string& command) {
    if (!form->Visible()) form->Show();
    return driver->Execute(*form, command);
  }
  std::string Describe() {
    if (!form->Visible()) form->Show();
    return driver->Describe(*form);
  }
  TcxGridDBTableView* Grid() {
    auto* grid = make<TcxGrid>(form, "grdItens", form);
    auto* view = make<TcxGridDBTableView>(form, "grdItensView");
    view->DataController.SetDataSource(fonte);
    grid->AddLevel(view);
    for (auto [field, caption] :
         {std::pair{"QTDE", "Qtde Exportada"}, std::pair{"NUMERO_RE", "Número RE"},
          std::pair{"FALTA", "Em Falta"}}) {
      TcxGridDBColumn* c = view->CreateColumn(std::string("col") + field);
      c->DataBinding.FieldName = field;
      c->Caption = caption;
    }
    view->Columns(2)->Properties.CheckBox = true;
    view->Columns(2)->Properties.ValueChecked = "1";
    view->Columns(2)->Properties.ValueUnchecked = "0";
    return view;
  }
  std::vector<std::string> Values(const char* field) {
    std::vector<std::string> values;
    for (int recNo = 1; recNo <= itens->RecordCount(); ++recNo)
      values.push_back(itens->RowValue(recNo, itens->FieldByName(field)->Index()).AsString());
    return values;
  }
  int Shown(const std::string& fragment) {
    int n = 0;
    for (const DialogRecord& r : ui.log()) n += r.text.find(fragment) != std::string::npos;
    return n;
  }

  ScriptedInteraction ui;
  FormDriver* driver = nullptr;
  TForm* form = nullptr;
  TMemTable* itens = nullptr;
  TDataSource* fonte = nullptr;
};

// A list searched again every minute: the person waits, and the timer
// fires as often as its minute passes, only then.
TEST_F(ConsoleRoads, WaitingLetsTheScreensTimersFireAsTheyFallDue) {
  ManualClock clock(46000.5);
  SetClock(&clock);
  auto* timer = make<TTimer>(form, "Timer1");
  timer->SetInterval(60000);
  int pesquisas = 0;
  timer->OnTimer = [&](TObject*) { ++pesquisas; };
  auto* label = make<TLabel>(form, "lblPesquisas", form);
  label->Caption = "Pesquisas";
  EXPECT_EQ(Run("wait 59000"), "");
  EXPECT_EQ(pesquisas, 0);
  EXPECT_EQ(Run("wait"), "");  // a second
  EXPECT_EQ(pesquisas, 1);
  EXPECT_EQ(Run("wait 150000"), "");
  EXPECT_EQ(pesquisas, 3);
  EXPECT_NEAR((clock.Now() - 46000.5) * 86400.0, 210.0, 1e-3);
  timer->SetEnabled(false);
  EXPECT_EQ(Run("wait 600000"), "");
  EXPECT_EQ(pesquisas, 3);
  EXPECT_EQ(Run("wait soon"), "usage: wait [MS] (milliseconds, 1000 when not given)");
}

// A name with blanks is quoted wherever it stands, also last on the line.
TEST_F(ConsoleRoads, QuotedNamesAreReadWithoutTheirQuotes) {
  TcxGridDBTableView* view = Grid();
  int cliques = 0, titulos = 0, menus = 0;
  view->OnCellClick = [&](TObject*, TcxGridDBColumn*) { ++cliques; };
  view->OnColumnHeaderClick = [&](TObject*, TcxGridDBColumn*) { ++titulos; };
  auto* rotulo = make<TLabel>(form, "lblEntregador", form);
  rotulo->Caption = "Entregador 2";
  auto* entregador = make<TEdit>(form, "edtEntregador2", form);
  rotulo->FocusControl = entregador;
  auto* menu = make<TPopupMenu>(form, "PopupItens");
  menu->Add(MakeMenuItem(form, "Inverte1", "Inverte Seleção", scNone, [&](TObject*) { ++menus; }));
  form->FindComponent<TcxGrid>("grdItens")->PopupMenu = menu;

  EXPECT_EQ(Run("tick grdItens 2 \"Em Falta\""), "");
  EXPECT_EQ(Values("FALTA"), (std::vector<std::string>{"0", "1", "0"}));
  EXPECT_EQ(Run("click grdItens 1 \"Número RE\""), "");
  EXPECT_EQ(cliques, 1);
  EXPECT_EQ(Run("header grdItens \"Qtde Exportada\""), "");
  EXPECT_EQ(titulos, 1);
  EXPECT_EQ(Run("menu grdItens \"Inverte Seleção\""), "");
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(Run("focus \"Entregador 2\""), "");
  EXPECT_EQ(form->ActiveControl(), entregador);
}

// A read-only list of several chosen rows: Ctrl-clicks choose them, as at
// the screen, and the list marks them.
TEST_F(ConsoleRoads, AReadOnlyGridOfSeveralRowsIsChosenRowByRow) {
  TcxGridDBTableView* view = Grid();
  view->OptionsData.Editing = false;
  view->OptionsSelection.MultiSelect = true;
  EXPECT_EQ(Run("row grdItens 1"), "");
  EXPECT_EQ(Run("tick grdItens 3"), "");
  ASSERT_EQ(view->SelectedRowCount(), 2);
  EXPECT_EQ(view->SelectedRows(0).RecNo, 1);
  EXPECT_EQ(view->SelectedRows(1).RecNo, 3);
  const std::string text = Describe();
  EXPECT_NE(text.find(" *  1|"), std::string::npos) << text;
  EXPECT_NE(text.find(">*  3|"), std::string::npos) << text;
  EXPECT_EQ(Run("tick grdItens 1"), "");  // taken out again
  EXPECT_EQ(view->SelectedRowCount(), 1);
  // Its tick box still cannot be flipped.
  EXPECT_EQ(Run("tick grdItens 2 \"Em Falta\""), "grdItens is read-only");
  EXPECT_EQ(Values("FALTA"), (std::vector<std::string>{"0", "0", "0"}));
}

// A row takes several cells before it is stored; the row is stored when
// the person leaves it or posts it, and a refusal is given once: the
// person corrects the cell and the row is stored.
TEST_F(ConsoleRoads, ARowIsTypedCellByCellAndStoredWhenLeft) {
  Grid();
  auto* tabela = make<TDBGrid>(form, "DBGrid1", form);
  tabela->SetDataSource(fonte);
  tabela->AddColumn("QTDE")->Title.Caption = "Qtde Exportada";
  tabela->AddColumn("NUMERO_RE")->Title.Caption = "Número RE";
  bool conferir = true;
  itens->BeforePost = [&](TDataSet& d) {
    if (!conferir) return;
    if (d.FieldByName("NUMERO_RE")->AsString().empty())
      throw Exception("Atenção! É obrigatório informar o Número RE");
    if (d.FieldByName("QTDE")->AsFloat() > 50)
      throw Exception("A Qtde Exportada deve ser menor ou igual ao saldo");
  };
  for (const std::string g : {"grdItens", "DBGrid1"}) {
    SCOPED_TRACE(g);
    const int obrigatorio = Shown("Número RE"), saldo = Shown("saldo");
    EXPECT_EQ(Run("cell " + g + " 2 \"Qtde Exportada\" 45"), "");
    EXPECT_EQ(Run("cell " + g + " 2 \"Número RE\" RE-2026-001"), "");
    EXPECT_EQ(Shown("Número RE"), obrigatorio);
    EXPECT_EQ(Run("row " + g + " 1"), "");  // leaving the row stores it
    EXPECT_EQ(itens->State(), dsBrowse);
    EXPECT_EQ(Values("QTDE")[1], "45");
    EXPECT_EQ(Values("NUMERO_RE")[1], "RE-2026-001");

    EXPECT_EQ(Run("cell " + g + " 3 \"Número RE\" RE-2026-002"), "");
    EXPECT_EQ(Run("cell " + g + " 3 \"Qtde Exportada\" 415,2"), "");
    EXPECT_EQ(Run("post " + g), "");
    EXPECT_EQ(Shown("saldo"), saldo + 1);
    EXPECT_EQ(Run("cell " + g + " 3 \"Qtde Exportada\" 30"), "");
    EXPECT_EQ(Shown("saldo"), saldo + 1);  // the correction is typed, not refused again
    EXPECT_EQ(Run("post " + g), "");
    EXPECT_EQ(Shown("saldo"), saldo + 1);
    EXPECT_EQ(Values("QTDE")[2], "30");
    EXPECT_EQ(Values("NUMERO_RE")[2], "RE-2026-002");

    // The rows as they were, for the other grid.
    conferir = false;
    for (int recNo : {2, 3}) {
      itens->SetRecNo(recNo);
      itens->Edit();
      itens->FieldByName("NUMERO_RE")->Clear();
      itens->Post();
    }
    itens->First();
    conferir = true;
  }
}

// A column the screen hides is not there for the person: neither typed into
// nor ticked, by its field or its component's name, and nothing changes.
TEST_F(ConsoleRoads, AHiddenColumnTakesNoTypingAndNoTick) {
  TcxGridDBTableView* view = Grid();
  view->Columns(1)->Visible = false;
  view->Columns(2)->Visible = false;
  for (const std::string name : {"NUMERO_RE", "colNUMERO_RE"})
    EXPECT_EQ(Run("cell grdItens 1 " + name + " RE-9"),
              "the column \"" + name + "\" of grdItens is not shown (columns: \"Qtde Exportada\")");
  EXPECT_EQ(Run("tick grdItens 1 FALTA"),
            "no tick column \"FALTA\" in grdItens (tick columns: )");
  EXPECT_EQ(Run("tick grdItens 1"), "no tick column in grdItens");
  EXPECT_EQ(itens->State(), dsBrowse);
  EXPECT_EQ(Values("NUMERO_RE"), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Values("FALTA"), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(Run("cell grdItens 1 \"Qtde Exportada\" 12"), "");
}

// The controls of a panel the screen disabled read as disabled and take
// neither typing nor keys, also the one that held the focus.
TEST_F(ConsoleRoads, ControlsOfADisabledPanelAreDisabled) {
  auto* painel = make<TPanel>(form, "pnlCabecalho", form);
  auto* rotulo = make<TLabel>(form, "lblMotorista", painel);
  rotulo->Caption = "Motorista";
  auto* motorista = make<TEdit>(form, "edtMotorista", painel);
  rotulo->FocusControl = motorista;
  auto* pesquisa = make<TButton>(form, "B_Pesquisa", painel);
  pesquisa->Caption = "Pesquisa";
  EXPECT_EQ(Run("focus Motorista"), "");
  painel->SetEnabled(false);
  const std::string text = Describe();
  EXPECT_NE(text.find("Motorista (disabled): \"\""), std::string::npos) << text;
  EXPECT_NE(text.find("[Pesquisa] (disabled)"), std::string::npos) << text;
  EXPECT_NE(text.find("focus: none"), std::string::npos) << text;
  EXPECT_EQ(Run("type Motorista 12"), "Motorista is disabled");
  EXPECT_EQ(Run("click Pesquisa"), "Pesquisa is disabled");
  EXPECT_EQ(Run("key 7"),
            "nothing on the form takes the key 7 (the focus is on Motorista (disabled))");
  EXPECT_EQ(motorista->Text(), "");
}

// A form closed to be freed is gone before the person's next command.
TEST_F(ConsoleRoads, AFormClosedToBeFreedIsGoneBeforeTheNextCommand) {
  auto* progresso = make<TForm>(&Application(), "F_Progresso");
  bool destruido = false;
  progresso->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  progresso->OnDestroy = [&](TObject*) { destruido = true; };
  progresso->Show();
  auto* fecha = make<TButton>(form, "B_Fecha", form);
  fecha->Caption = "Fecha";
  fecha->OnClick = [&](TObject*) { progresso->Close(); };
  EXPECT_EQ(Run("click Fecha"), "");
  EXPECT_TRUE(destruido);
  EXPECT_EQ(Application().FindComponent("F_Progresso"), nullptr);
}

}  // namespace
}  // namespace vorta
