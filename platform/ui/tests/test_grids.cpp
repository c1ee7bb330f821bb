#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedInteraction.h"

using namespace vorta;

namespace {

// Romaneios: number, customer, weight, tick.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rows.FieldDefs.Add("NUMERO", ftFloat);
    rows.FieldDefs.Add("CLIENTE", ftString, 20);
    rows.FieldDefs.Add("PESO", ftFloat);
    rows.FieldDefs.Add("SEL", ftString, 1);
    rows.CreateDataSet();
    struct Row {
      double numero;
      const char* cliente;
      double peso;
    };
    for (Row r : {Row{1, "beta", 30}, Row{2, "Alfa", 10}, Row{3, "beta", 5}, Row{4, "alfa", 20}}) {
      rows.Append();
      rows.FieldByName("NUMERO")->SetAsFloat(r.numero);
      rows.FieldByName("CLIENTE")->SetAsString(r.cliente);
      rows.FieldByName("PESO")->SetAsFloat(r.peso);
      rows.FieldByName("SEL")->SetAsString("0");
      rows.Post();
    }
    rows.First();
    source.SetDataSet(&rows);
    form->Show();
    grid = make<TcxGrid>(form.get(), "cxGrid1", form.get());
    view = make<TcxGridDBTableView>(form.get(), "cxGrid1DBTableView1");
    grid->AddLevel(view);
    view->DataController.SetDataSource(&source);
    for (const char* field : {"SEL", "NUMERO", "CLIENTE", "PESO"}) {
      auto* column = view->CreateColumn(std::string("col") + field);
      column->DataBinding.FieldName = field;
    }
    sel = view->GetColumnByFieldName("SEL");
    sel->Properties.CheckBox = true;
  }

  std::vector<double> numbersInViewOrder() const {
    std::vector<double> out;
    for (int recNo : view->DataRecNos()) out.push_back(rows.RowValue(recNo, 0).AsFloat());
    return out;
  }

  ScriptedInteraction ui;
  TMemTable rows;
  TDataSource source;
  Owned<TForm> form = Create<TForm>();
  TcxGrid* grid;
  TcxGridDBTableView* view;
  TcxGridDBColumn* sel;
};

TEST_F(GridTest, RowsFollowTheViewsGroupingAndSortingNotTheDataset) {
  auto* cliente = view->GetColumnByFieldName("CLIENTE");
  auto* peso = view->GetColumnByFieldName("PESO");
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::vector<double> numbers;
  };
  Case cases[] = {
      {"dataset order", [] {}, {1, 2, 3, 4}},
      {"by weight", [&] { peso->SetSortOrder(soAscending); }, {3, 2, 4, 1}},
      // Sorted columns count in the order they were sorted; texts compare
      // without regard to case.
      {"customer then weight",
       [&] {
         peso->SetSortOrder(soNone);
         cliente->SetSortOrder(soAscending);
         peso->SetSortOrder(soDescending);
       },
       {4, 2, 1, 3}},
      {"grouped by customer",
       [&] {
         cliente->SetSortOrder(soNone);
         peso->SetSortOrder(soNone);
         cliente->SetGroupIndex(0);
       },
       {2, 4, 1, 3}},
  };
  for (const auto& c : cases) {
    c.arrange();
    EXPECT_EQ(numbersInViewOrder(), c.numbers) << c.name;
  }
  // Grouped: a group row heads each customer, all expanded.
  ASSERT_EQ(view->RowCount(), 6);
  EXPECT_FALSE(view->Rows(0).IsData);
  EXPECT_EQ(view->Rows(0).GroupValue.AsString(), "Alfa");
  EXPECT_FALSE(view->Rows(3).IsData);

  // Focusing a row moves the dataset; moving the dataset moves the focus.
  view->SetFocusedRowIndex(5);
  EXPECT_EQ(rows.FieldByName("NUMERO")->AsFloat(), 3);
  rows.First();
  EXPECT_EQ(view->FocusedRowIndex(), 4);
}

// A row without a value sorts above every value, as the database sorts it:
// last going up, first going down.
TEST_F(GridTest, RowsWithoutAValueSortWhereTheDatabaseSortsThem) {
  rows.Append();
  rows.FieldByName("NUMERO")->SetAsFloat(5);
  rows.FieldByName("CLIENTE")->SetAsString("gama");
  rows.Post();
  auto* peso = view->GetColumnByFieldName("PESO");
  peso->SetSortOrder(soAscending);
  EXPECT_EQ(numbersInViewOrder(), (std::vector<double>{3, 2, 4, 1, 5}));
  peso->SetSortOrder(soDescending);
  EXPECT_EQ(numbersInViewOrder(), (std::vector<double>{5, 1, 4, 2, 3}));
}

TEST_F(GridTest, MultiSelectionKeepsTheOrderOfSelection) {
  view->OptionsSelection.MultiSelect = true;
  view->GetColumnByFieldName("PESO")->SetSortOrder(soAscending);  // 3, 2, 4, 1
  view->userClickRow(2);
  view->userClickRow(0, ssCtrl);
  view->userClickRow(3, ssCtrl);
  view->userClickRow(0, ssCtrl);  // a second Ctrl+click takes it out again
  view->userClickRow(1, ssCtrl);
  std::vector<double> selected;
  for (int i = 0; i < view->SelectedRowCount(); ++i)
    selected.push_back(rows.RowValue(view->SelectedRows(i).RecNo, 0).AsFloat());
  EXPECT_EQ(selected, (std::vector<double>{4, 1, 2}));
  EXPECT_EQ(rows.FieldByName("NUMERO")->AsFloat(), 2);  // the last clicked is current

  view->userClickRow(3, ssShift);  // a range from the focused row
  EXPECT_EQ(view->SelectedRowCount(), 3);
  view->userClickRow(0);
  EXPECT_EQ(view->SelectedRowCount(), 1);
}

TEST_F(GridTest, TextTypedIntoACellIsPostedInTheFieldsFormat) {
  auto* peso = view->GetColumnByFieldName("PESO");
  view->userTypeCell(2, peso, "12,5");
  EXPECT_EQ(rows.State(), dsBrowse);
  EXPECT_DOUBLE_EQ(view->CellValue(2, peso).AsFloat(), 12.5);
  // Text the field refuses reaches the error handler and changes nothing.
  std::string erro;
  Application().OnException = [&](TObject*, const std::exception& e) { erro = e.what(); };
  view->userTypeCell(2, peso, "doze");
  Application().OnException = nullptr;
  EXPECT_FALSE(erro.empty());
  EXPECT_DOUBLE_EQ(rows.FieldByName("PESO")->AsFloat(), 12.5);
}

// The row being inserted is typed into where it stands, and posted.
TEST_F(GridTest, TheNewRowTakesWhatIsTypedIntoItsCells) {
  rows.Insert();
  ASSERT_EQ(view->FocusedRowIndex(), TcxGridDBTableView::kRowInserting);
  view->userTypeCell(TcxGridDBTableView::kRowInserting, view->GetColumnByFieldName("CLIENTE"),
                     "gama");
  EXPECT_EQ(rows.State(), dsBrowse);
  EXPECT_EQ(rows.RecordCount(), 5);
  EXPECT_EQ(rows.FieldByName("CLIENTE")->AsString(), "gama");
  // Outside an insert there is no such row.
  EXPECT_THROW(view->userClickRow(TcxGridDBTableView::kRowInserting), ScriptFailure);
}

TEST_F(GridTest, TickColumnAndFooterSummaries) {
  view->DataController.FooterSummaryItems = {{"PESO", skSum, ""}, {"PESO", skCount, ""}};
  view->userToggleCell(1, sel);
  view->userToggleCell(3, sel);
  view->userToggleCell(3, sel);
  EXPECT_EQ(rows.State(), dsBrowse);
  std::vector<std::string> ticks;
  for (int i = 0; i < view->RowCount(); ++i) ticks.push_back(view->CellValue(i, sel).AsString());
  EXPECT_EQ(ticks, (std::vector<std::string>{"0", "1", "0", "0"}));

  sel->Options.Editing = false;  // read-only column: the click changes nothing
  view->userToggleCell(0, sel);
  EXPECT_EQ(view->CellValue(0, sel).AsString(), "0");
  EXPECT_THROW(view->userTypeCell(0, sel, "1"), ScriptFailure);

  EXPECT_DOUBLE_EQ(view->DataController.FooterSummaryValue(0).AsFloat(), 65);
  EXPECT_EQ(view->DataController.FooterSummaryValue(1).AsInteger(), 4);
  view->DataController.FooterSummaryItems[0].Format = "#,##0.00";
  EXPECT_EQ(view->DataController.FooterSummaryText(0), "65,00");
  EXPECT_EQ(view->DataController.FooterSummaryText(1), "4");
  rows.SetFilter([](TDataSet& ds) { return ds.FieldByName("PESO")->AsFloat() >= 20; });
  rows.SetFiltered(true);
  EXPECT_DOUBLE_EQ(view->DataController.FooterSummaryValue(0).AsFloat(), 50);
}

TEST_F(GridTest, ClickInTheGridTakesTheFocusFromADataEdit) {
  auto* edit = make<TDBEdit>(form.get(), "DBEdit1", form.get());
  edit->bind(&source, "CLIENTE");
  edit->typeText("gama");
  view->userClickRow(1);
  // The edit's text reached the first row before the grid moved to the second.
  EXPECT_EQ(rows.RowValue(1, 1).AsString(), "gama");
  EXPECT_EQ(rows.FieldByName("NUMERO")->AsFloat(), 2);

  auto* dbgrid = make<TDBGrid>(form.get(), "DBGrid1", form.get());
  dbgrid->SetDataSource(&source);
  ASSERT_EQ(dbgrid->ColumnCount(), 4);
  EXPECT_EQ(dbgrid->Columns(1)->Title.Caption, "CLIENTE");
  std::string clicked;
  dbgrid->OnTitleClick = [&](TColumn* column) { clicked = column->FieldName; };
  dbgrid->userTitleClick(2);
  EXPECT_EQ(clicked, "PESO");
}

}  // namespace

TEST_F(GridTest, HeaderClicksAndCellColoursReachTheirHandlers) {
  TcxGridDBColumn* clicked = nullptr;
  view->OnColumnHeaderClick = [&](TObject*, TcxGridDBColumn* column) { clicked = column; };
  view->userClickColumnHeader(view->GetColumnByFieldName("PESO"));
  EXPECT_EQ(clicked, view->GetColumnByFieldName("PESO"));

  view->OnCustomDrawCell = [&](TcxGridDBTableView* v, int row, TcxGridDBColumn* column,
                               TcxCellStyle& style, bool&) {
    if (v->CellValue(row, v->GetColumnByFieldName("PESO")).AsFloat() > 15 && column != sel)
      style.TextColor = clRed;
  };
  EXPECT_EQ(view->CellStyle(0, view->GetColumnByFieldName("CLIENTE")).TextColor, clRed);
  EXPECT_EQ(view->CellStyle(0, sel).TextColor, clBlack);
  EXPECT_EQ(view->CellStyle(2, view->GetColumnByFieldName("CLIENTE")).Color, clWindow);
}

// The mouse resting over a cell reaches the view's handler at a point that
// the hit test takes back to that cell (hidden columns take no room); the
// mouse leaving the view is told once.
TEST_F(GridTest, TheMouseOverACellReachesTheViewAtThatCell) {
  view->GetColumnByFieldName("NUMERO")->Visible = false;
  std::vector<std::string> seen;
  view->OnMouseMove = [&](TObject* sender, TShiftState, int x, int y) {
    EXPECT_EQ(sender, view);
    TcxGridHitTest hit = view->GetHitTest(x, y);
    seen.push_back(hit.IsCell ? std::to_string(hit.RowIndex) + " " + hit.Item->DataBinding.FieldName
                              : "none");
  };
  view->OnMouseLeave = [&](TObject*) { seen.push_back("left"); };
  view->userMouseMove(0, view->GetColumnByFieldName("CLIENTE"));
  view->userMouseMove(3, view->GetColumnByFieldName("PESO"));
  view->userMouseMove(2, sel);
  view->userMouseLeave();
  view->userMouseLeave();  // no longer over it
  EXPECT_EQ(seen, (std::vector<std::string>{"0 CLIENTE", "3 PESO", "2 SEL", "left"}));
  EXPECT_FALSE(view->GetHitTest(10, 5).IsCell);                                   // the header row
  EXPECT_FALSE(view->GetHitTest(10, TcxGridDBTableView::kRowHeight * 6).IsCell);  // below the rows
  EXPECT_THROW(view->userMouseMove(0, view->GetColumnByFieldName("NUMERO")), ScriptFailure);
}

TEST_F(GridTest, ADBGridWritesEachRowInTheFontItsScreenChooses) {
  auto* dbgrid = make<TDBGrid>(form.get(), "DBGrid1", form.get());
  dbgrid->SetDataSource(&source);
  // Heavy romaneios in red, the selected row of the focused grid in white.
  dbgrid->OnGetCellFont = [&](TDBGrid* g, int recNo, TColumn*, TGridDrawState state, TFont& font) {
    if (g->DataSet()->RowValue(recNo, 2).AsFloat() > 15) font.Color = clRed;
    if (state & gdSelected) font.Color = clWhite;
  };
  TColumn* cliente = dbgrid->Columns(1);
  EXPECT_EQ(dbgrid->CellFont(1, cliente).Color, clRed);
  EXPECT_EQ(dbgrid->CellFont(3, cliente).Color, clWindowText);
  dbgrid->userClickRow(4);
  EXPECT_EQ(rows.RecNo(), 4) << "painting must not move the cursor";
  EXPECT_EQ(dbgrid->CellFont(4, cliente).Color, clWhite);
  dbgrid->OnGetCellFont = nullptr;
  EXPECT_EQ(dbgrid->CellFont(1, cliente).Color, clWindowText);
}

TEST_F(GridTest, ACellsValidationSeesTheTypedTextAndMayRefuseIt) {
  auto* cliente = view->GetColumnByFieldName("CLIENTE");
  std::vector<std::string> vistos;
  cliente->Properties.OnValidate = [&](TObject*, const std::string& texto) {
    vistos.push_back(texto + "/" + rows.FieldByName("CLIENTE")->AsString());
    if (texto == "gama") throw EAbort();
  };
  int mudancas = 0;
  cliente->Properties.OnChange = [&](TObject*) { ++mudancas; };
  view->userTypeCell(0, cliente, "gama");
  EXPECT_EQ(rows.State(), dsBrowse);
  EXPECT_EQ(rows.FieldByName("CLIENTE")->AsString(), "beta");
  EXPECT_EQ(mudancas, 0);
  view->userTypeCell(0, cliente, "delta");
  EXPECT_EQ(rows.FieldByName("CLIENTE")->AsString(), "delta");
  EXPECT_EQ(mudancas, 1);
  // The check runs before the cell holds the new text.
  EXPECT_EQ(vistos, (std::vector<std::string>{"gama/beta", "delta/beta"}));
}

TEST_F(GridTest, ALookupColumnShowsAndTakesTheListsTextAndStoresItsKey) {
  TMemTable formas;
  formas.FieldDefs.Add("CODIGO", ftFloat);
  formas.FieldDefs.Add("DESCRICAO", ftString, 20);
  formas.CreateDataSet();
  for (auto [codigo, descricao] : {std::pair{10.0, "Dez quilos"}, {30.0, "Trinta quilos"}}) {
    formas.Append();
    formas.FieldByName("CODIGO")->SetAsFloat(codigo);
    formas.FieldByName("DESCRICAO")->SetAsString(descricao);
    formas.Post();
  }
  TDataSource lista;
  lista.SetDataSet(&formas);
  auto* peso = view->GetColumnByFieldName("PESO");
  peso->Properties.ListSource = &lista;
  peso->Properties.KeyFieldNames = "CODIGO";
  peso->Properties.ListFieldNames = "DESCRICAO";
  // Number 1 weighs 30 kg; number 3's 5 kg is in no list row and shows empty.
  EXPECT_EQ(view->CellText(0, peso), "Trinta quilos");
  EXPECT_EQ(view->CellText(2, peso), "");
  view->userTypeCell(2, peso, "Dez quilos");
  EXPECT_EQ(rows.FieldByName("NUMERO")->AsFloat(), 3);
  EXPECT_EQ(rows.FieldByName("PESO")->AsFloat(), 10);
  EXPECT_THROW(view->userTypeCell(2, peso, "Vinte quilos"), ScriptFailure);
  EXPECT_EQ(rows.FieldByName("PESO")->AsFloat(), 10);
  EXPECT_EQ(view->CellText(0, view->GetColumnByFieldName("CLIENTE")), "beta");
}

// A whole amount shows its decimals like any other: the column takes the
// field's format in every row, not only on the current one.
TEST_F(GridTest, ACellShowsItsValueInTheFieldsDisplayFormatInEveryRow) {
  TMemTable valores;
  valores.FieldDefs.Add("INTEIRO", ftInteger);
  valores.FieldDefs.Add("REAL", ftFloat);
  valores.CreateDataSet();
  for (auto [inteiro, real] :
       {std::pair{Variant(100), Variant(1234.5)}, std::pair{Variant(1500), Variant(7.0)},
        std::pair{Variant(), Variant()}}) {
    valores.Append();
    valores.FieldByName("INTEIRO")->SetValue(inteiro);
    valores.FieldByName("REAL")->SetValue(real);
    valores.Post();
  }
  valores.FieldByName("INTEIRO")->DisplayFormat = ",0.00";
  valores.FieldByName("REAL")->DisplayFormat = ",0.00";
  TDataSource fonte;
  fonte.SetDataSet(&valores);
  auto* v = make<TcxGridDBTableView>(form.get(), "cxGrid1DBTableView2");
  grid->AddLevel(v);
  v->DataController.SetDataSource(&fonte);
  auto* inteiro = v->CreateColumn("colInteiro");
  inteiro->DataBinding.FieldName = "INTEIRO";
  auto* real = v->CreateColumn("colReal");
  real->DataBinding.FieldName = "REAL";
  valores.First();
  const std::vector<std::vector<std::string>> esperado{
      {"100,00", "1.234,50"}, {"1.500,00", "7,00"}, {"", ""}};
  for (int linha = 0; linha < 3; ++linha)
    EXPECT_EQ((std::vector<std::string>{v->CellText(linha, inteiro), v->CellText(linha, real)}),
              esperado[linha])
        << "linha " << linha;
}

TEST_F(GridTest, ACurrencyEditorFormatsTheNumbersATextColumnHolds) {
  TMemTable observacoes;
  observacoes.FieldDefs.Add("VALOR", ftString, 40);
  observacoes.CreateDataSet();
  for (const char* valor : {"1234,5", "250", "a combinar", ""}) {
    observacoes.Append();
    observacoes.FieldByName("VALOR")->SetAsString(valor);
    observacoes.Post();
  }
  TDataSource fonte;
  fonte.SetDataSet(&observacoes);
  auto* v = make<TcxGridDBTableView>(form.get(), "cxGrid1DBTableView3");
  grid->AddLevel(v);
  v->DataController.SetDataSource(&fonte);
  auto* valor = v->CreateColumn("colValor");
  valor->DataBinding.FieldName = "VALOR";
  valor->Properties.DisplayFormat = "##,###,##0.00";
  std::vector<std::string> mostrados;
  for (int linha = 0; linha < 4; ++linha) mostrados.push_back(v->CellText(linha, valor));
  EXPECT_EQ(mostrados, (std::vector<std::string>{"1.234,50", "250,00", "a combinar", ""}));
  observacoes.First();
  EXPECT_EQ(observacoes.FieldByName("VALOR")->AsString(), "1234,5");
}

TEST_F(GridTest, LeavingADBGridsColumnAsksItsHandlerWhichMayKeepTheSelection) {
  auto* dbgrid = make<TDBGrid>(form.get(), "DBGrid1", form.get());
  dbgrid->SetDataSource(&source);
  std::vector<int> deixadas;
  bool recusa = false;
  dbgrid->OnColExit = [&](TObject*) {
    deixadas.push_back(dbgrid->SelectedIndex());
    if (recusa) Abort();
  };
  dbgrid->userSelectColumn(2);
  EXPECT_EQ(dbgrid->SelectedIndex(), 2);
  dbgrid->userSelectColumn(2);  // staying is no exit
  recusa = true;
  dbgrid->userSelectColumn(0);
  EXPECT_EQ(dbgrid->SelectedIndex(), 2);
  EXPECT_EQ(deixadas, (std::vector<int>{0, 2}));
}

// A DBGrid column's ellipsis: shown where the grid is edited in place, on a
// read-only column too; pressing it selects its column first, and a column
// exit that keeps the selection elsewhere presses nothing.
TEST_F(GridTest, ADBGridsEllipsisSelectsItsColumnBeforeItIsPressed) {
  auto* dbgrid = make<TDBGrid>(form.get(), "DBGrid1", form.get());
  dbgrid->SetDataSource(&source);
  for (const char* campo : {"NUMERO", "CLIENTE", "PESO"}) dbgrid->AddColumn(campo);
  dbgrid->Columns(1)->ButtonStyle = cbsEllipsis;
  dbgrid->Columns(1)->ReadOnly = true;
  std::vector<std::string> pressionadas;
  dbgrid->OnEditButtonClick = [&](TObject*) {
    pressionadas.push_back(dbgrid->SelectedField()->FieldName());
  };
  bool recusa = false;
  dbgrid->OnColExit = [&](TObject*) {
    if (recusa) Abort();
  };
  EXPECT_TRUE(dbgrid->ShowsEditButton(1));
  EXPECT_FALSE(dbgrid->ShowsEditButton(2));
  EXPECT_THROW(dbgrid->userClickEditButton(2), Exception);
  dbgrid->userClickEditButton(1);
  EXPECT_EQ(dbgrid->SelectedIndex(), 1);
  dbgrid->userSelectColumn(0);
  recusa = true;
  dbgrid->userClickEditButton(1);
  EXPECT_EQ(dbgrid->SelectedIndex(), 0);
  EXPECT_EQ(pressionadas, (std::vector<std::string>{"CLIENTE"}));
  dbgrid->ReadOnly = true;
  EXPECT_FALSE(dbgrid->ShowsEditButton(1));
}

// Typing into a DBGrid's cell: the key handler sees each character, the
// field takes the text when the column is left (before the exit handler),
// a handler's own choice of column wins, and read-only cells take nothing.
TEST_F(GridTest, TypingIntoADBGridsCellReachesItsFieldWhenTheColumnIsLeft) {
  auto* dbgrid = make<TDBGrid>(form.get(), "DBGrid1", form.get());
  dbgrid->SetDataSource(&source);
  for (const char* campo : {"NUMERO", "CLIENTE", "PESO"}) dbgrid->AddColumn(campo);
  dbgrid->OnKeyPress = [](TObject*, TChar& ch) {
    if (ch >= u'a' && ch <= u'z') ch = static_cast<TChar>(ch - 32);
  };
  std::string visto;
  std::vector<int> entradas;
  dbgrid->OnColExit = [&](TObject*) {
    visto = rows.FieldByName("CLIENTE")->AsString();
    if (dbgrid->SelectedIndex() == 1) dbgrid->SetSelectedIndex(0);
  };
  dbgrid->OnColEnter = [&](TObject*) { entradas.push_back(dbgrid->SelectedIndex()); };
  dbgrid->userSelectColumn(1);
  dbgrid->typeCell("gamaa");
  dbgrid->typeCell("\b");
  EXPECT_EQ(rows.State(), dsEdit);
  EXPECT_EQ(rows.FieldByName("CLIENTE")->AsString(), "beta");
  dbgrid->userSelectColumn(2);
  EXPECT_EQ(visto, "GAMA");
  EXPECT_EQ(dbgrid->SelectedIndex(), 0);
  EXPECT_EQ(entradas, (std::vector<int>{1, 0}));
  dbgrid->Columns(0)->ReadOnly = true;
  dbgrid->typeCell("9");
  rows.Post();
  EXPECT_EQ(rows.FieldByName("NUMERO")->AsFloat(), 1);
  EXPECT_EQ(rows.FieldByName("CLIENTE")->AsString(), "GAMA");
  // A text still in the editor goes with the post.
  dbgrid->SetSelectedIndex(2);
  dbgrid->typeCell("7");
  rows.Post();
  EXPECT_EQ(rows.FieldByName("PESO")->AsFloat(), 7);
}

// The screen's Enter key moves a DBGrid's column from code: what was typed
// goes to the column it was typed in, not to the one selected next; a value
// the screen's handler wrote meanwhile stands; a text the field refuses is
// shown and keeps the selection where it was typed.
TEST_F(GridTest, ACellTypedThenMovedFromCodeGoesToItsOwnColumn) {
  auto* dbgrid = make<TDBGrid>(form.get(), "DBGrid1", form.get());
  dbgrid->SetDataSource(&source);
  for (const char* campo : {"NUMERO", "CLIENTE", "PESO"}) dbgrid->AddColumn(campo);
  struct Case {
    const char* name;
    const char* typed;
    // What the Enter handler does before it selects the next column.
    std::function<void()> handler;
    int next;
    int selectedAfter;
    double numero, peso;
    const char* cliente;
  };
  const Case cases[] = {
      {"typed, then the next column", "7", [] {}, 0, 0, 1, 7, "beta"},
      {"the handler fills another column and moves there", "7",
       [&] { rows.FieldByName("CLIENTE")->SetAsString("gama"); }, 1, 1, 1, 7, "gama"},
      // A search that takes the typed code and writes the one it found.
      {"the handler fills the typed column itself", "7",
       [&] {
         rows.FieldByName("PESO")->SetAsFloat(70);
         rows.FieldByName("CLIENTE")->SetAsString("gama");
       },
       0, 0, 1, 70, "gama"},
      {"a text the field refuses", "x", [] {}, 0, 2, 1, 30, "beta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedInteraction shown;
    rows.First();
    form->KeyPreview = true;
    form->OnKeyPress = [&](TObject*, TChar& key) {
      if (key != VK_RETURN) return;
      c.handler();
      dbgrid->SetSelectedIndex(c.next);
    };
    dbgrid->userSelectColumn(2);
    dbgrid->typeCell(c.typed);
    form->pressKey(VK_RETURN);
    EXPECT_EQ(dbgrid->SelectedIndex(), c.selectedAfter);
    EXPECT_EQ(shown.wasShown("'x' não é um número válido para o campo PESO"),
              std::string(c.typed) == "x");
    rows.Post();
    EXPECT_EQ(rows.FieldByName("NUMERO")->AsFloat(), c.numero);
    EXPECT_EQ(rows.FieldByName("PESO")->AsFloat(), c.peso);
    EXPECT_EQ(rows.FieldByName("CLIENTE")->AsString(), c.cliente);
    rows.Edit();
    rows.FieldByName("CLIENTE")->SetAsString("beta");
    rows.FieldByName("PESO")->SetAsFloat(30);
    rows.Post();
  }
}
