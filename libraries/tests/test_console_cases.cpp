// The console's cases, control class by control class: what the person
// reads of each kind of control and what each command does to it, with the
// refusals of a control that is hidden, disabled, read-only or on another
// page, and of a command nothing on the form takes. Run in-process on the
// library side of the host glue, as the console's commands run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "libraries/shell/HostGlue.h"
#include "platform/db/MemTable.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ComPort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// A form with a table of products (code, name, price, a tick, a day) and
// the controls each case puts on it.
class ConsoleCases : public ::testing::Test {
 protected:
  ConsoleCases() {
    driver = AttachHost(&ui);
    form = make<TForm>(&Application(), "F_Casos");
    form->Caption = "Casos";
    produtos = make<TMemTable>(form, "Q_Produtos");
    produtos->FieldDefs.Add("CODIGO", ftFloat);
    produtos->FieldDefs.Add("NOME", ftString, 30);
    produtos->FieldDefs.Add("PRECO", ftFloat);
    produtos->FieldDefs.Add("MARCA", ftString, 1);
    produtos->FieldDefs.Add("DIA", ftDateTime);
    produtos->CreateDataSet();
    for (auto [codigo, nome, preco] :
         {std::tuple{101.0, "Traseiro", 21.9}, std::tuple{102.0, "Dianteiro", 17.5}}) {
      produtos->Append();
      produtos->FieldByName("CODIGO")->SetAsFloat(codigo);
      produtos->FieldByName("NOME")->SetAsString(nome);
      produtos->FieldByName("PRECO")->SetAsFloat(preco);
      produtos->FieldByName("MARCA")->SetAsString("0");
      produtos->Post();
    }
    produtos->First();
    fonte = make<TDataSource>(form, "DS_Produtos");
    fonte->SetDataSet(produtos);
  }
  ~ConsoleCases() override { form->Free(); }

  void Show() {
    if (!form->Visible()) form->Show();
  }
  std::string Describe() {
    Show();
    return driver->Describe(*form);
  }
  std::string Run(const std::string& command) {
    Show();
    return driver->Execute(*form, command);
  }
  void Seen(const std::vector<std::string>& lines) {
    const std::string text = Describe();
    for (const std::string& line : lines)
      EXPECT_NE(text.find(line), std::string::npos) << line << "\n--- in ---\n" << text;
  }
  std::vector<std::string> Column(const char* field) {
    std::vector<std::string> values;
    for (produtos->First(); !produtos->Eof(); produtos->Next())
      values.push_back(produtos->FieldByName(field)->AsString());
    return values;
  }
  TLabel* Label(const std::string& name, const std::string& caption, TWinControl* parent) {
    auto* label = make<TLabel>(form, name, parent);
    label->Caption = caption;
    return label;
  }
  TcxGridDBTableView* Grid() {
    auto* grid = make<TcxGrid>(form, "grdProdutos", form);
    auto* view = make<TcxGridDBTableView>(form, "grdProdutosView");
    view->DataController.SetDataSource(fonte);
    grid->AddLevel(view);
    return view;
  }
  TcxGridDBColumn* Column(TcxGridDBTableView* view, const char* field, const char* caption) {
    TcxGridDBColumn* c = view->CreateColumn(std::string("col") + field);
    c->DataBinding.FieldName = field;
    c->Caption = caption;
    return c;
  }

  ScriptedInteraction ui;
  FormDriver* driver = nullptr;
  TForm* form = nullptr;
  TMemTable* produtos = nullptr;
  TDataSource* fonte = nullptr;
};

// ---- buttons and links ---------------------------------------------------------------

// Every kind of button is clicked by its caption or hint; one that is
// hidden or disabled says so and nothing runs.
TEST_F(ConsoleCases, EveryButtonClassIsClickedByItsName) {
  int clicks = 0;
  auto counting = [&](TControl* c) { c->OnClick = [&](TObject*) { ++clicks; }; };
  auto* barra = make<TToolBar>(form, "ToolBar1", form);
  TControl* botoes[] = {make<TButton>(form, "B_Grava", form),
                        make<TBitBtn>(form, "BitBtn_Ok", form),
                        make<TSpeedButton>(form, "SpeedButton1", barra),
                        make<TcxButton>(form, "b_Historico_OC", form)};
  const char* nomes[] = {"&Grava", "Ok", "", "Histórico OC"};
  for (int i = 0; i < 4; ++i) {
    botoes[i]->Caption = nomes[i];
    counting(botoes[i]);
  }
  botoes[2]->Hint = "Inclui Forma de Pagamento";
  Seen({"  [Grava]\n", "  [Ok]\n", "  [Inclui Forma de Pagamento]\n", "  [Histórico OC]\n"});
  for (const char* command : {"click Grava", "click Ok", "click Inclui Forma de Pagamento",
                              "click Histórico OC", "click b_Historico_OC"})
    EXPECT_EQ(Run(command), "") << command;
  EXPECT_EQ(clicks, 5);

  botoes[3]->SetEnabled(false);
  botoes[0]->SetVisible(false);
  EXPECT_EQ(Run("click Histórico OC"), "Histórico OC is disabled");
  EXPECT_EQ(Run("click Grava"), "B_Grava (Grava) is hidden");
  EXPECT_EQ(clicks, 5);
  Seen({"hidden: B_Grava (Grava)\n", "  [Histórico OC] (disabled)\n"});
}

// A caption that opens what it names when clicked is a link; a label that
// does nothing is no click the form takes.
TEST_F(ConsoleCases, ALinkOpensAndAPlainLabelRefusesTheClick) {
  int opened = 0;
  Label("lblPrevProcessoPrincipal", "Detalhes", form)->OnClick = [&](TObject*) { ++opened; };
  Label("lblTitulo", "Retenção", form);
  Seen({"  <Detalhes>\n", "  Retenção\n"});
  EXPECT_EQ(Run("click Detalhes"), "");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Run("click lblTitulo"), "clicking lblTitulo does nothing");
}

// ---- texts ---------------------------------------------------------------------------

// What is typed reaches the control as typed: blanks at either end and an
// empty text quoted, quotes inside, either decimal separator, accented
// letters, a memo's several lines and its blank ones.
TEST_F(ConsoleCases, TextReachesTheControlAsTyped) {
  Label("lblObs", "Observação", form);
  auto* obs = make<TEdit>(form, "edtObs", form);
  Label("lblMemo", "Justificativa", form);
  auto* memo = make<TMemo>(form, "Memo1", form);
  struct Case {
    const char* command;
    const char* typed;
  } cases[] = {
      {"type Observação \"  OC-77  \"", "  OC-77  "},
      {"type Observação \"\"", ""},
      {"type Observação", ""},
      {"type Observação Lote \"12\" do dia", "Lote \"12\" do dia"},
      {"type Observação \"\\\"Boi\\\" gordo\"", "\"Boi\" gordo"},
      {"type Observação 21.90", "21.90"},
      {"type Observação 21,90", "21,90"},
      {"type Observação Açougue São João", "Açougue São João"},
      {"type Observação C:\\temp", "C:\\temp"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.command), "") << c.command;
    EXPECT_EQ(obs->Text(), c.typed) << c.command;
  }
  EXPECT_EQ(Run("type Observação \"aberta"),
            "a text that opens with a quote is quoted whole (\"aberta): write a quote inside it "
            "as \\\" and end it with a quote");
  EXPECT_EQ(Run("type Justificativa \"Cliente pediu\\n\\nnovo boleto\""), "");
  ASSERT_EQ(memo->Lines.Count(), 3);
  EXPECT_EQ(memo->Lines.Get(0), "Cliente pediu");
  EXPECT_EQ(memo->Lines.Get(1), "");
  EXPECT_EQ(memo->Lines.Get(2), "novo boleto");
  Seen({"  Justificativa: \"Cliente pediu /  / novo boleto\" (3 lines)\n"});

  // The other decimal separator reaches a number field as typed, which
  // refuses it rather than read another amount.
  Label("lblPreco", "Preço", form);
  make<TDBEdit>(form, "edtPreco", form)->bind(fonte, "PRECO");
  ui.expectBox("'21.90'").containing();
  EXPECT_EQ(Run("type Preço 21.90"), "");
  EXPECT_EQ(Run("leave"), "");
  EXPECT_NO_THROW(ui.verifyAllConsumed());
  EXPECT_EQ(produtos->FieldByName("PRECO")->AsFloat(), 21.9);
  EXPECT_EQ(Run("type Preço 17,40"), "");
  EXPECT_EQ(Run("leave"), "");
  EXPECT_EQ(produtos->FieldByName("PRECO")->AsFloat(), 17.4);
}

// A memo's line tells which scroll bars it shows, after what else it says;
// a memo without any says nothing of them.
TEST_F(ConsoleCases, AMemoTellsItsScrollBars) {
  Label("lblMemo", "Justificativa", form);
  auto* memo = make<TMemo>(form, "Memo1", form);
  memo->Lines.SetText("Cliente pediu\r\nnovo boleto");
  memo->ReadOnly = true;
  const struct {
    TScrollStyle bars;
    const char* line;
  } cases[] = {
      {TScrollStyle::ssNone,
       "  Justificativa: \"Cliente pediu / novo boleto\" (2 lines) (read-only)\n"},
      {TScrollStyle::ssVertical,
       "  Justificativa: \"Cliente pediu / novo boleto\" (2 lines) (read-only) (scroll bars: "
       "vertical)\n"},
      {TScrollStyle::ssHorizontal,
       "  Justificativa: \"Cliente pediu / novo boleto\" (2 lines) (read-only) (scroll bars: "
       "horizontal)\n"},
      {TScrollStyle::ssBoth,
       "  Justificativa: \"Cliente pediu / novo boleto\" (2 lines) (read-only) (scroll bars: "
       "both)\n"},
  };
  for (const auto& c : cases) {
    memo->ScrollBars = c.bars;
    Seen({c.line});
  }
}

// An edit that cannot take the text says why, and keeps its own.
TEST_F(ConsoleCases, AnEditThatCannotTakeTheTextSaysWhy) {
  auto* pages = make<TPageControl>(form, "PageControl1", form);
  auto* geral = make<TTabSheet>(form, "tbsGeral", pages);
  geral->Caption = "Geral";
  auto* itens = make<TTabSheet>(form, "tbsItens", pages);
  itens->Caption = "I&tens";
  Label("lblValor", "Valor ICMS", geral);
  auto* icms = make<TEdit>(form, "edtICMS", geral);
  icms->ReadOnly = true;
  Label("lblQtd", "Quantidade", itens);
  auto* qtd = make<TNumEdit>(form, "edtQtd", itens);
  pages->SetActivePage(geral);
  Label("lblSenha", "Senha", form);
  auto* senha = make<TEdit>(form, "edtSenha", form);
  senha->SetEnabled(false);
  EXPECT_EQ(Run("type \"Valor ICMS\" 12,00"), "Valor ICMS is read-only");
  EXPECT_EQ(Run("type Quantidade 50"),
            "edtQtd (Quantidade) is on the page \"Itens\" of PageControl1: select PageControl1 "
            "Itens first");
  EXPECT_EQ(Run("type Senha demo"), "Senha is disabled");
  EXPECT_EQ(icms->Text() + qtd->Text() + senha->Text(), "");
  EXPECT_EQ(Run("select PageControl1 Itens"), "");
  EXPECT_EQ(Run("type Quantidade 50"), "");
  EXPECT_EQ(qtd->Text(), "50");
  Seen({"  PageControl1:  Geral  <Itens>\n", "    Quantidade: \"50\"\n"});
}

// The exit of the field being left may send the focus on to another one:
// the text still reaches the field named, or the console says why not.
TEST_F(ConsoleCases, TextReachesTheNamedFieldWhenLeavingMovesTheFocus) {
  Label("lblTipo", "Tipo", form);
  auto* tipo = make<TEdit>(form, "edtTipo", form);
  Label("lblData", "Data Limite", form);
  auto* data = make<TEdit>(form, "edtData", form);
  Label("lblMulta", "Multa", form);
  auto* multa = make<TEdit>(form, "edtMulta", form);
  Label("lblJuros", "Juros", form);
  auto* juros = make<TEdit>(form, "edtJuros", form);
  // Leaving the type takes the clerk to the date; a date the month does
  // not have keeps him there.
  tipo->OnExit = [&](TObject*) { data->SetFocus(); };
  data->OnExit = [&](TObject*) {
    if (data->Text() == "31/02/2027") data->SetFocus();
  };
  struct Case {
    const char* command;
    TEdit* field;
    const char* typed;
  } cases[] = {
      {"type Multa 5,00", multa, "5,00"},
      {"type \"Data Limite\" 10/01/2027", data, "10/01/2027"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Run("type Tipo P"), "") << c.command;
    EXPECT_EQ(Run(c.command), "") << c.command;
    EXPECT_EQ(c.field->Text(), c.typed) << c.command;
    EXPECT_EQ(form->ActiveControl(), c.field) << c.command;
  }
  EXPECT_EQ(Run("type \"Data Limite\" 31/02/2027"), "");
  EXPECT_EQ(Run("type Juros 1"),
            "Data Limite kept the focus as it was left: nothing was typed into Juros");
  EXPECT_EQ(juros->Text(), "");
  EXPECT_EQ(form->ActiveControl(), data);
}

// ---- choices -------------------------------------------------------------------------

TEST_F(ConsoleCases, CheckAndRadioGroupsAndCombosAreWorkedByTheirItems) {
  auto* check = make<TDBCheckBox>(form, "chkMarca", form);
  check->Caption = "Marcado";
  check->bind(fonte, "MARCA");
  check->ValueChecked = "1";
  check->ValueUnchecked = "0";
  auto* grupo = make<TRadioGroup>(form, "rgFrete", form);
  grupo->Caption = "Frete a Cargo";
  grupo->Items.Add("Comprador");
  grupo->Items.Add("Produtor");
  grupo->Items.Add("Terceiro");
  grupo->SetItemEnabled(2, false);
  Label("lblUF", "UF", form);
  auto* uf = make<TComboBox>(form, "cbUF", form);
  uf->Style = csDropDownList;
  uf->Items.Add("GO");
  uf->Items.Add("MG");
  Label("lblNatureza", "Natureza", form);
  auto* natureza = make<TComboBox>(form, "cbNatureza", form);
  natureza->Items.Add("Venda");
  Label("lblLista", "Lista", form);
  auto* lista = make<TListBox>(form, "lbLista", form);
  lista->Items.Add("Primeiro");
  lista->Items.Add("Segundo");
  int duplos = 0;
  lista->OnDblClick = [&](TObject*) { ++duplos; };

  EXPECT_EQ(Run("click Marcado"), "");
  EXPECT_TRUE(check->Checked());
  EXPECT_EQ(Run("select \"Frete a Cargo\" Produtor"), "");
  EXPECT_EQ(grupo->ItemIndex(), 1);
  EXPECT_EQ(Run("select \"Frete a Cargo\" Terceiro"), "option 3 of rgFrete is disabled");
  EXPECT_EQ(Run("select UF MG"), "");
  EXPECT_EQ(Run("type UF MG"), "");
  EXPECT_EQ(uf->Text(), "MG");
  EXPECT_NE(Run("type UF SP"), "");
  EXPECT_EQ(uf->Text(), "MG");
  EXPECT_EQ(Run("type Natureza Remessa para conserto"), "");
  EXPECT_EQ(natureza->Text(), "Remessa para conserto");
  EXPECT_EQ(Run("select Lista Segundo"), "");
  EXPECT_EQ(Run("dblclick Lista"), "");
  EXPECT_EQ(duplos, 1);
  Seen({"  [x] Marcado\n",
        "  Frete a Cargo:  ( ) Comprador  (o) Produtor  ( ) Terceiro (disabled)\n",
        "  UF: \"MG\"  {GO | MG}\n", "  Lista:  ( ) Primeiro  (o) Segundo\n"});

  check->ReadOnly = true;
  EXPECT_EQ(Run("click Marcado"), "Marcado is read-only");
  EXPECT_TRUE(check->Checked());
  Seen({"  [x] Marcado (read-only)\n"});
}

TEST_F(ConsoleCases, ALookupListIsTypedOrPickedByItsText) {
  auto* nomes = make<TMemTable>(form, "Q_Especies");
  nomes->FieldDefs.Add("ID", ftFloat);
  nomes->FieldDefs.Add("DESCRICAO", ftString, 20);
  nomes->CreateDataSet();
  for (auto [id, descricao] : {std::pair{1.0, "Boi Gordo"}, std::pair{2.0, "Vaca Gorda"}}) {
    nomes->Append();
    nomes->FieldByName("ID")->SetAsFloat(id);
    nomes->FieldByName("DESCRICAO")->SetAsString(descricao);
    nomes->Post();
  }
  auto* lista = make<TDataSource>(form, "DS_Especies");
  lista->SetDataSet(nomes);
  Label("lblEspecie", "Espécie", form);
  auto* lookup = make<TDBLookupComboBox>(form, "lkEspecie", form);
  lookup->bind(fonte, "CODIGO");
  lookup->ListSource = lista;
  lookup->KeyField = "ID";
  lookup->ListField = "DESCRICAO";
  EXPECT_EQ(Run("type Espécie Vaca Gorda"), "");
  EXPECT_EQ(lookup->KeyValue().AsString(), "2");
  EXPECT_EQ(Run("select Espécie Boi Gordo"), "");
  EXPECT_EQ(lookup->KeyValue().AsString(), "1");
  EXPECT_EQ(Run("type Espécie Novilha"), "lkEspecie lists no \"Novilha\"");
  lookup->ReadOnly = true;
  EXPECT_EQ(Run("select Espécie Vaca Gorda"), "Espécie is read-only");
  Seen({"  Espécie: \"Boi Gordo\"  {Boi Gordo | Vaca Gorda} (read-only)\n"});
}

// ---- lists, grids and records --------------------------------------------------------

TEST_F(ConsoleCases, AListViewShowsItsItemsAndTakesPicksTicksAndDoubleClicks) {
  auto* lista = make<TListView>(form, "lvAnexos", form);
  lista->Columns = {{"Arquivo", 300}, {"Tamanho", 90}};
  lista->Checkboxes = true;
  for (auto [arquivo, tamanho] :
       {std::pair{"boleto.pdf", "12 KB"}, std::pair{"nota.xml", "4 KB"}}) {
    TListItem* item = lista->Add();
    item->Caption = arquivo;
    item->SubItems.Add(tamanho);
  }
  int escolhas = 0, duplos = 0, marcados = 0;
  lista->OnSelectItem = [&](TObject*) { ++escolhas; };
  lista->OnDblClick = [&](TObject*) { ++duplos; };
  lista->OnItemChecked = [&](TObject*, TListItem*) { ++marcados; };
  EXPECT_EQ(Run("row lvAnexos 2"), "");
  EXPECT_EQ(Run("tick lvAnexos 1"), "");
  EXPECT_EQ(Run("dblclick lvAnexos 2"), "");
  EXPECT_EQ(Run("select lvAnexos boleto.pdf"), "");
  EXPECT_EQ(Run("row lvAnexos 3"), "lvAnexos has no row 3 (it has rows 1 to 2)");
  EXPECT_EQ(lista->ItemIndex(), 0);
  EXPECT_EQ(escolhas, 2);
  EXPECT_EQ(duplos, 1);
  EXPECT_EQ(marcados, 1);
  Seen({"  lvAnexos (list)\n", "       | Arquivo | Tamanho |\n",
        "   >   1| [x] boleto.pdf | 12 KB |\n", "       2| [ ] nota.xml | 4 KB |\n"});
}

// Each kind of cell: a lookup typed by its list's text, a tick, a button,
// a date refused when it is none, a header clicked.
TEST_F(ConsoleCases, GridCellsOfEveryColumnKind) {
  TcxGridDBTableView* view = Grid();
  auto* unidades = make<TMemTable>(form, "Q_Nomes");
  unidades->FieldDefs.Add("CODIGO", ftFloat);
  unidades->FieldDefs.Add("NOME", ftString, 20);
  unidades->CreateDataSet();
  unidades->Append();
  unidades->FieldByName("CODIGO")->SetAsFloat(905);
  unidades->FieldByName("NOME")->SetAsString("Luva nitrílica");
  unidades->Post();
  auto* lista = make<TDataSource>(form, "DS_Nomes");
  lista->SetDataSet(unidades);
  TcxGridDBColumn* codigo = Column(view, "CODIGO", "Material");
  codigo->Properties.ListSource = lista;
  codigo->Properties.KeyFieldNames = "CODIGO";
  codigo->Properties.ListFieldNames = "NOME";
  TcxGridDBColumn* nome = Column(view, "NOME", "Nome");
  nome->Options.Editing = false;
  int pesquisas = 0, titulos = 0;
  nome->Properties.OnButtonClick = [&](TObject*, int) { ++pesquisas; };
  Column(view, "MARCA", "Sel")->Properties.CheckBox = true;
  Column(view, "DIA", "Dia");
  view->OnColumnHeaderClick = [&](TObject*, TcxGridDBColumn*) { ++titulos; };

  EXPECT_EQ(Run("cell grdProdutos 2 Material Luva nitrílica"), "");
  EXPECT_EQ(Column("CODIGO"), (std::vector<std::string>{"101", "905"}));
  EXPECT_EQ(Run("cell grdProdutos 2 Material Luva"), "colCODIGO lists no \"Luva\"");
  EXPECT_EQ(Run("tick grdProdutos 1 Sel"), "");
  EXPECT_EQ(Run("click grdProdutos 1 Nome"), "");
  EXPECT_EQ(pesquisas, 1);
  EXPECT_EQ(Run("click grdProdutos 1 Dia"), "the cells of \"Dia\" in grdProdutos have no button");
  EXPECT_EQ(Run("cell grdProdutos 1 Dia 31/12/2026"), "");
  EXPECT_EQ(produtos->FieldByName("DIA")->AsString().substr(0, 10), "31/12/2026");
  EXPECT_EQ(Run("header grdProdutos Nome"), "");
  EXPECT_EQ(titulos, 1);
  Seen({"       | Material | Nome | Sel | Dia |\n", "| Luva nitrílica | Dianteiro | [ ] |",
        "  editable: \"Material\", \"Dia\"\n", "  buttons: \"Nome\"\n"});
  // A date that is none is refused by the field, named by its column.
  ui.expectBox("'31/02/2026' não é uma data e hora válida para o campo Dia").containing();
  EXPECT_EQ(Run("cell grdProdutos 2 Dia 31/02/2026"), "");
  EXPECT_NO_THROW(ui.verifyAllConsumed());
  EXPECT_EQ(Column("DIA")[1], "");
}

// A new row: inserted, typed cell by cell, stored or given up; the grid's
// menu and its Ins shortcut are the person's way in where the form has one.
TEST_F(ConsoleCases, AGridsNewRowIsInsertedTypedPostedOrCancelled) {
  TcxGridDBTableView* view = Grid();
  Column(view, "CODIGO", "Código");
  Column(view, "NOME", "Nome");
  view->OptionsView.Footer = true;
  view->DataController.FooterSummaryItems.push_back({"CODIGO", skCount, "0"});
  EXPECT_EQ(Run("cell grdProdutos new Nome Cupim"),
            "grdProdutos has no new row (insert one first: insert grdProdutos)");
  EXPECT_EQ(Run("insert grdProdutos"), "");
  EXPECT_EQ(Run("cell grdProdutos new Código 103"), "");
  EXPECT_EQ(Run("cell grdProdutos new Nome Cupim"), "");
  Seen({"   > new| 103 | Cupim |\n", "  footer: Código 2\n"});
  EXPECT_EQ(Run("post grdProdutos"), "");
  EXPECT_EQ(Column("NOME"), (std::vector<std::string>{"Cupim", "Traseiro", "Dianteiro"}));
  EXPECT_EQ(Run("insert grdProdutos"), "");
  EXPECT_EQ(Run("cell grdProdutos new Nome Acém"), "");
  EXPECT_EQ(Run("cancel grdProdutos"), "");
  EXPECT_EQ(Run("post grdProdutos"), "grdProdutos has no row being typed");
  EXPECT_EQ(Column("NOME"), (std::vector<std::string>{"Cupim", "Traseiro", "Dianteiro"}));

  // The grid's menu adds the form's own way: its entry, or its shortcut.
  auto* menu = make<TPopupMenu>(form, "PopupProdutos");
  int adicionados = 0;
  menu->Add(MakeMenuItem(form, "Adiciona1", "&Adiciona", TextToShortCut("Ins"),
                         [&](TObject*) { ++adicionados; }));
  TMenuItem* exclui = MakeMenuItem(form, "Exclui1", "Exclui", TextToShortCut("Ctrl+Del"), {});
  exclui->Enabled = false;
  menu->Add(exclui);
  form->FindComponent<TcxGrid>("grdProdutos")->PopupMenu = menu;
  Seen({"  menu: Adiciona (Ins) | Exclui (Ctrl+Del) (disabled)\n"});
  EXPECT_EQ(Run("menu grdProdutos Adiciona"), "");
  EXPECT_EQ(Run("insert grdProdutos"), "");
  EXPECT_EQ(Run("key Ins"), "");
  EXPECT_EQ(adicionados, 3);
  EXPECT_EQ(Run("menu grdProdutos Exclui"), "the menu entry \"Exclui\" is disabled");
  EXPECT_EQ(Run("menu grdProdutos Imprime"),
            "no entry \"Imprime\" in the menu of grdProdutos (entries: \"Adiciona\", \"Exclui\")");
  EXPECT_EQ(produtos->State(), dsBrowse);
}

// A table's new row is typed column by column; a column's handler that
// moves the editing elsewhere stops the typing, which the person redoes.
TEST_F(ConsoleCases, ATablesNewRowIsTypedColumnByColumn) {
  auto* grid = make<TDBGrid>(form, "DBGrid14", form);
  grid->SetDataSource(fonte);
  int duplos = 0;
  grid->OnDblClick = [&](TObject*) { ++duplos; };
  grid->OnColExit = [&](TObject*) {
    if (grid->SelectedIndex() == 0) grid->SetSelectedIndex(2);  // the code fills the name
  };
  EXPECT_EQ(Run("insert DBGrid14"), "");
  EXPECT_EQ(Run("cell DBGrid14 new CODIGO 103"), "");
  EXPECT_EQ(Run("cell DBGrid14 new NOME Cupim"),
            "DBGrid14 took the editing to \"PRECO\", not \"NOME\": nothing was typed (type into "
            "\"PRECO\", or click the cell of \"NOME\" again)");
  Seen({"  editing: \"PRECO\"\n"});
  EXPECT_EQ(Run("click DBGrid14 new NOME"), "");
  EXPECT_EQ(Run("cell DBGrid14 new NOME Cupim"), "");
  EXPECT_EQ(Run("post DBGrid14"), "");
  EXPECT_EQ(Column("NOME"), (std::vector<std::string>{"Cupim", "Traseiro", "Dianteiro"}));
  EXPECT_EQ(Run("dblclick DBGrid14 2"), "");
  EXPECT_EQ(duplos, 1);
  grid->ReadOnly = true;
  EXPECT_EQ(Run("insert DBGrid14"), "DBGrid14 takes no new row (its rows cannot be changed)");
}

// A new row the person leaves with only the defaults the screen gave it
// (a row click, the next Ins) is gone; one with a cell typed is stored.
TEST_F(ConsoleCases, ANewRowLeftUntouchedIsGoneAndATypedOneIsStored) {
  TcxGridDBTableView* view = Grid();
  Column(view, "CODIGO", "Código");
  Column(view, "NOME", "Nome");
  auto* tabela = make<TDBGrid>(form, "DBGrid14", form);
  tabela->SetDataSource(fonte);
  produtos->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("CODIGO")->SetAsFloat(999);
    ds.FieldByName("MARCA")->SetAsString("0");
  };
  for (const char* grid : {"grdProdutos", "DBGrid14"}) {
    SCOPED_TRACE(grid);
    const std::string g = grid;
    EXPECT_EQ(Run("insert " + g), "");
    EXPECT_EQ(Run("row " + g + " 2"), "");
    EXPECT_EQ(Run("insert " + g), "");
    EXPECT_EQ(Run("insert " + g), "");
    EXPECT_EQ(Run("row " + g + " 1"), "");
    EXPECT_EQ(produtos->State(), dsBrowse);
    EXPECT_EQ(Column("NOME"), (std::vector<std::string>{"Traseiro", "Dianteiro"}));
  }
  EXPECT_EQ(Run("insert grdProdutos"), "");
  EXPECT_EQ(Run("cell grdProdutos new Nome Cupim"), "");
  EXPECT_EQ(Run("row grdProdutos 1"), "");
  EXPECT_EQ(Column("NOME"), (std::vector<std::string>{"Traseiro", "Cupim", "Dianteiro"}));
  EXPECT_EQ(Column("CODIGO")[1], "999");
}

TEST_F(ConsoleCases, RecordsNavigatorsAndLampsAreShownAndWorked) {
  auto* registro = make<TcxDBVerticalGrid>(form, "cxDBVerticalGridICMS", form);
  registro->DataSource = fonte;
  registro->AddRow("Produto", "NOME");
  auto* navegador = make<TDBNavigator>(form, "DBNavigator1", form);
  navegador->DataSource = fonte;
  auto* painel = make<TDBCtrlGrid>(form, "DBCtrlGrid1", form);
  painel->DataSource = fonte;
  make<TDBEdit>(form, "edtNome", painel)->bind(fonte, "NOME");
  auto* barra = make<TProgressBar>(form, "GaugeProgressao", form);
  barra->Max = 10;
  barra->Position = 3;
  make<TComLed>(form, "ComLed1", form);
  Seen({"  cxDBVerticalGridICMS (record) (read-only)\n      Produto: \"Traseiro\"\n",
        "  DBNavigator1: [First] [Prior] [Next] [Last] [Insert] [Delete] [Edit] [Post] [Cancel] "
        "[Refresh]\n",
        "  DBCtrlGrid1 (record 1 of 2)\n", "  GaugeProgressao: 3 of 10\n", "  ComLed1: off\n"});
  EXPECT_EQ(Run("click DBNavigator1 Next"), "");
  EXPECT_EQ(produtos->FieldByName("NOME")->AsString(), "Dianteiro");
  EXPECT_EQ(Run("row DBCtrlGrid1 1"), "");
  EXPECT_EQ(produtos->RecNo(), 1);
  EXPECT_EQ(Run("click DBNavigator1 Fim"),
            "no button \"Fim\" on DBNavigator1 (buttons: First, Prior, Next, Last, Insert, Delete, "
            "Edit, Post, Cancel, Refresh)");
  // A navigator that shows some of its buttons offers only those.
  navegador->VisibleButtons = {nbInsert, nbDelete};
  Seen({"  DBNavigator1: [Insert] [Delete]\n"});
  EXPECT_EQ(Run("click DBNavigator1 Next"),
            "no button \"Next\" on DBNavigator1 (buttons: Insert, Delete)");
  EXPECT_EQ(produtos->RecNo(), 1);
}

// ---- what no control takes -----------------------------------------------------------

TEST_F(ConsoleCases, ACommandNothingTakesIsAnErrorNamingIt) {
  Label("lblNome", "Nome", form);
  make<TEdit>(form, "edtNome", form);
  auto* panel = make<TPanel>(form, "Panel1", form);
  (void)panel;
  EXPECT_EQ(Run("leave"), "");
  struct Refusal {
    const char* command;
    const char* error;
  } refusals[] = {
      {"leave", "no control has the focus to leave"},
      {"key F5", "nothing on the form takes the key F5"},
      {"click Panel1", "clicking Panel1 does nothing"},
      {"dblclick Nome", "double-clicking Nome does nothing"},
      {"menu Nome Copiar", "Nome has no menu"},
      {"click Nada", "no control Nada"},
      {"press Nome", "unknown command press"},
  };
  for (const Refusal& r : refusals) EXPECT_EQ(Run(r.command), r.error) << r.command;
  EXPECT_EQ(Run("focus Nome"), "");
  EXPECT_EQ(Run("key A"), "");
  EXPECT_EQ(Run("leave"), "");
}

}  // namespace
}  // namespace vorta
