// The console's view of a form and its grid commands, run in-process on the
// library side of the host glue: what a person reads and types.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/U_Erro.h"
#include "libraries/shell/HostGlue.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Planner.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// A note screen in small: a labelled edit, a picture-only button, a page
// control standing on a page whose tab the screen hid, and a grid of items
// with a tick column, an editable price and a read-only product.
class DriverTest : public ::testing::Test {
 protected:
  DriverTest() {
    driver = AttachHost(&ui);
    form = make<TForm>(&Application(), "F_Nota");
    form->Caption = "Nota";
    auto* label = make<TLabel>(form, "lblCliente", form);
    label->Caption = "&Cliente";
    edtCliente = make<TEdit>(form, "edtCliente", form);
    make<TLabel>(form, "lblFantasia", form);  // filled when a client is found
    auto* pesquisa = make<TSpeedButton>(form, "b_Pesquisa", form);
    pesquisa->Hint = "Pesquisa Cliente";
    B_Grava = make<TButton>(form, "B_Grava", form);
    B_Grava->Caption = "&Grava";

    pages = make<TPageControl>(form, "pgcNota", form);
    auto* geral = make<TTabSheet>(form, "tbsGeral", pages);
    geral->Caption = " Geral ";
    expedicao = make<TTabSheet>(form, "tbsExpedicao", pages);
    expedicao->Caption = " Expedição ";

    itens = make<TMemTable>(form, "Q_Itens");
    itens->FieldDefs.Add("MARCA", ftString, 1);
    itens->FieldDefs.Add("PRODUTO", ftString, 20);
    itens->FieldDefs.Add("VALOR", ftFloat);
    itens->CreateDataSet();
    for (auto [produto, valor] : {std::pair{"Traseiro", 21.9}, std::pair{"Dianteiro", 17.5}}) {
      itens->Append();
      itens->FieldByName("MARCA")->SetAsString("0");
      itens->FieldByName("PRODUTO")->SetAsString(produto);
      itens->FieldByName("VALOR")->SetAsFloat(valor);
      itens->Post();
    }
    itens->First();
    auto* source = make<TDataSource>(form, "DS_Itens");
    source->SetDataSet(itens);
    auto* grid = make<TcxGrid>(form, "grdItens", geral);
    view = make<TcxGridDBTableView>(form, "grdItensDBTableView1");
    view->DataController.SetDataSource(source);
    grid->AddLevel(view);
    TcxGridDBColumn* marca = view->CreateColumn("grdItensMARCA");
    marca->DataBinding.FieldName = "MARCA";
    marca->Properties.CheckBox = true;
    marca->Properties.ValueChecked = "1";
    marca->Properties.ValueUnchecked = "0";
    TcxGridDBColumn* produto = view->CreateColumn("grdItensPRODUTO");
    produto->DataBinding.FieldName = "PRODUTO";
    produto->Caption = "Produto";
    produto->Options.Editing = false;
    TcxGridDBColumn* valor = view->CreateColumn("grdItensVALOR");
    valor->DataBinding.FieldName = "VALOR";
    valor->Caption = "Valor Unitário";
    form->Show();
  }
  ~DriverTest() override { form->Free(); }

  std::string Describe() { return driver->Describe(*form); }
  std::string Run(const std::string& command) { return driver->Execute(*form, command); }
  std::vector<std::string> Column(const char* field) {
    std::vector<std::string> values;
    for (itens->First(); !itens->Eof(); itens->Next())
      values.push_back(itens->FieldByName(field)->AsString());
    return values;
  }

  ScriptedInteraction ui;
  FormDriver* driver = nullptr;
  TForm* form = nullptr;
  TEdit* edtCliente = nullptr;
  TButton* B_Grava = nullptr;
  TPageControl* pages = nullptr;
  TTabSheet* expedicao = nullptr;
  TMemTable* itens = nullptr;
  TcxGridDBTableView* view = nullptr;
};

TEST_F(DriverTest, TheFormReadsAsThePersonSeesIt) {
  std::string text = Describe();
  for (const char* line : {
           "  Cliente: \"\"\n",                         // the label before an edit names it
           "  [Pesquisa Cliente]\n",                    // a picture button by its hint
           "  [Grava]\n",                               // a button by its caption
           "  pgcNota:  < Geral >   Expedição \n",      // the tabs, the current one marked
           "       |  | Produto | Valor Unitário |\n",  // a tick column under its caption
           "   >   1| [ ] | Traseiro | 21,9 |\n",       // rows counted from 1
           "       2| [ ] | Dianteiro | 17,5 |\n",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line << "--- in ---\n" << text;
  for (const char* hidden : {"&Cliente", "edtCliente", "lblFantasia", "B_Grava", "b_Pesquisa"})
    EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << "\n" << text;

  // The focus line is always there, and never on what cannot take the focus.
  form->SetActiveControl(edtCliente);
  EXPECT_NE(Describe().find("focus: Cliente\n"), std::string::npos);
  form->SetActiveControl(B_Grava);
  B_Grava->SetEnabled(false);
  EXPECT_NE(Describe().find("focus: none\n"), std::string::npos) << Describe();

  // A screen that moves to a page whose tab it hid still shows where it is.
  expedicao->TabVisible = false;
  pages->SetActivePage(expedicao);
  EXPECT_NE(Describe().find("pgcNota:   Geral   < Expedição > (tab hidden)\n"), std::string::npos)
      << Describe();
}

// A lookup of several list fields drops down as a table; a row is picked by
// the text the edit shows.
TEST_F(DriverTest, AMultiColumnLookupShowsItsColumnsAndIsPickedByItsText) {
  auto* romaneios = make<TMemTable>(form, "Q_Romaneios");
  romaneios->FieldDefs.Add("NUMERO", ftString, 10);
  romaneios->FieldDefs.Add("PEDIDOS", ftFloat);
  romaneios->CreateDataSet();
  for (auto [numero, pedidos] : {std::pair{"Novo", Variant()}, std::pair{"500", Variant(3.0)}}) {
    romaneios->Append();
    romaneios->FieldByName("NUMERO")->SetAsString(numero);
    romaneios->FieldByName("PEDIDOS")->SetValue(pedidos);
    romaneios->Post();
  }
  romaneios->FieldByName("NUMERO")->SetDisplayLabel("Número");
  romaneios->FieldByName("PEDIDOS")->SetDisplayLabel("Qtde. Pedidos");
  auto* source = make<TDataSource>(form, "DS_Romaneios");
  source->SetDataSet(romaneios);
  make<TLabel>(form, "lblRomaneio", form)->Caption = "Romaneio";
  auto* combo = make<TDBLookupComboBox>(form, "ComboRomaneio", form);
  combo->ListSource = source;
  combo->KeyField = "NUMERO";
  combo->ListField = "NUMERO;PEDIDOS";
  const std::string text = Describe();
  EXPECT_NE(text.find("  Romaneio: \"\"  {Novo | 500}\n"
                      "      | Número | Qtde. Pedidos |\n"
                      "      | Novo |  |\n"
                      "      | 500 | 3 |\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(Run("select Romaneio 500"), "");
  EXPECT_EQ(combo->KeyValue().AsString(), "500");
}

// Controls are named as the form shows them: a label names the control it
// is the FocusControl of wherever it stands, else the control right after
// it; a name two controls on screen share is told apart by the control's
// own name, which the person then types; tabs are picked by their captions
// as they read, without the accelerator.
TEST_F(DriverTest, ControlsAreTypedByTheNamesTheFormShows) {
  auto* nota = make<TEdit>(form, "DBEdit4", form);
  auto* serie = make<TEdit>(form, "DBEdit7", form);
  auto* rotuloNota = make<TLabel>(form, "lblNota", form);
  rotuloNota->Caption = "Número:";
  rotuloNota->FocusControl = nota;
  for (auto [nome, texto] : {std::pair{"lblPlaca", "Placa"}, std::pair{"lblPlaca2", "Placa"}}) {
    make<TLabel>(form, nome, form)->Caption = texto;
    make<TEdit>(form, std::string("edt") + nome, form);
  }
  auto* picture = make<TSpeedButton>(form, "b_Veiculo", form);
  picture->Hint = "Pesquisar Veículo";
  int pesquisas = 0;
  picture->OnClick = [&](TObject*) { ++pesquisas; };
  expedicao->Caption = "&Expedição";
  (void)serie;

  std::string text = Describe();
  for (const char* line : {"  Número: \"\"\n", "  DBEdit7: \"\"\n", "  Placa [edtlblPlaca]: \"\"\n",
                           "  Placa [edtlblPlaca2]: \"\"\n", "  [Pesquisar Veículo]\n",
                           "  pgcNota:  < Geral >  Expedição\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "--- in ---\n" << text;

  EXPECT_EQ(Run("type Número 3310"), "");
  EXPECT_EQ(nota->Text(), "3310");
  EXPECT_EQ(Run("type \"Número\" 3311"), "");
  EXPECT_EQ(nota->Text(), "3311");
  EXPECT_EQ(Run("type Placa GYN2B45"),
            "more than one control reads \"Placa\": name it as the form shows it in brackets "
            "(edtlblPlaca, edtlblPlaca2)");
  EXPECT_EQ(Run("type edtlblPlaca2 GYN2B45"), "");
  EXPECT_EQ(dynamic_cast<TEdit*>(form->FindComponent("edtlblPlaca2"))->Text(), "GYN2B45");
  EXPECT_EQ(Run("click Pesquisar Veículo"), "");
  EXPECT_EQ(pesquisas, 1);
  EXPECT_EQ(Run("select pgcNota Expedição"), "");
  EXPECT_EQ(pages->ActivePage(), expedicao);
  EXPECT_EQ(Run("click Nada"), "no control Nada");
}

// Two columns under one caption are told apart by their fields, which the
// header shows and the commands take; the caption alone names neither.
TEST_F(DriverTest, ARepeatedColumnCaptionIsToldApartByItsField) {
  TcxGridDBColumn* produto = view->Columns(1);
  TcxGridDBColumn* valor = view->Columns(2);
  produto->Caption = "Valor";
  valor->Caption = "Valor";
  produto->Options.Editing = true;
  std::string text = Describe();
  EXPECT_NE(text.find("|  | Valor [PRODUTO] | Valor [VALOR] |\n"), std::string::npos) << text;
  EXPECT_EQ(Run("cell grdItens 1 Valor 30"),
            "more than one column reads \"Valor\": name it by its field (PRODUTO, VALOR)");
  EXPECT_EQ(Run("cell grdItens 1 VALOR 30"), "");
  EXPECT_EQ(Column("VALOR"), (std::vector<std::string>{"30", "17,5"}));
}

TEST_F(DriverTest, GridCommandsTakeTheColumnsAsShownAndRowsFromOne) {
  EXPECT_EQ(Run("cell grdItens 2 \"Valor Unitário\" 18,25"), "");
  EXPECT_EQ(Run("cell grdItens 1 VALOR 22"), "");
  EXPECT_EQ(Run("tick grdItens 2"), "");
  EXPECT_EQ(Run("tick grdItens 1 MARCA"), "");
  EXPECT_EQ(Run("tick grdItens 1 MARCA"), "");
  EXPECT_EQ(Run("row grdItens 2"), "");
  std::string text = Describe();
  EXPECT_NE(text.find("       1| [ ] | Traseiro | 22 |\n"), std::string::npos) << text;
  EXPECT_NE(text.find("   >*  2| [x] | Dianteiro | 18,25 |\n"), std::string::npos) << text;
  EXPECT_EQ(Column("VALOR"), (std::vector<std::string>{"22", "18,25"}));
  EXPECT_EQ(Column("MARCA"), (std::vector<std::string>{"0", "1"}));

  struct Refusal {
    const char* command;
    const char* error;
  } refusals[] = {
      {"row grdItens 3", "grdItens has no row 3 (it has rows 1 to 2)"},
      {"row grdItens 0", "rows are numbered from 1 (the row being inserted is \"new\")"},
      {"cell grdItens 1 Preço 10",
       "no column \"Preço\" in grdItens (columns: \"MARCA\", "
       "\"Produto\", \"Valor Unitário\")"},
      {"cell grdItens 1 Produto Cupim", "the column \"Produto\" of grdItens cannot be edited"},
      {"tick grdItens 1 Produto",
       "no tick column \"Produto\" in grdItens (tick columns: "
       "\"MARCA\")"},
      {"tick edtCliente 1", "edtCliente is not a grid"},
  };
  for (const Refusal& r : refusals) EXPECT_EQ(Run(r.command), r.error) << r.command;
  EXPECT_EQ(Column("PRODUTO"), (std::vector<std::string>{"Traseiro", "Dianteiro"}));
}

// A planner reads as its items by day and position, their text without its
// markup; `row` picks one.
TEST_F(DriverTest, APlannerListsItsItemsAndRowPicksOne) {
  // Items on their days: the rows' VALOR read as the day.
  for (auto [linha, dia] : {std::pair{1, 45367.0}, std::pair{2, 45366.0}}) {
    itens->SetRecNo(linha);
    itens->Edit();
    itens->FieldByName("VALOR")->SetAsFloat(dia);
    itens->Post();
  }
  auto* periodo = make<TDBPeriodSource>(form, "DBPeriodSource1");
  periodo->DataSource = dynamic_cast<TDataSource*>(form->FindComponent("DS_Itens"));
  periodo->StartTimeField = "VALOR";
  periodo->NotesField = "PRODUTO";
  periodo->StartDate = TDateTime(45366);
  periodo->EndDate = TDateTime(45370);
  auto* planner = make<TDBPlanner>(form, "DBPlanner2", form);
  planner->ItemSource = periodo;
  itens->First();
  itens->Edit();
  itens->FieldByName("PRODUTO")->SetAsString("<B>O.C: 7</B>\r\nTraseiro");
  itens->Post();
  std::string text = Describe();
  for (const char* line : {"  DBPlanner2 (planner 15/03/2024 to 19/03/2024)\n",
                           "       1| 15/03/2024 | 0 | Dianteiro |\n",
                           "   >   2| 16/03/2024 | 0 | O.C: 7 / Traseiro |\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "--- in ---\n" << text;
  EXPECT_EQ(Run("row DBPlanner2 1"), "");
  EXPECT_EQ(itens->FieldByName("PRODUTO")->AsString(), "Dianteiro");
  EXPECT_EQ(Run("row DBPlanner2 3"), "DBPlanner2 has no row 3 (it has rows 1 to 2)");
}

TEST(DriverDialogs, TheErrorDialogIsAMessage) {
  ScriptedInteraction ui;
  FormDriver* driver = AttachHost(&ui);
  auto* erro = make<TF_Erro>(&Application(), "F_Erro_Teste");
  erro->Memo1->SetText("Tela não disponível nesta versão: TF_Outra\r\n");
  EXPECT_EQ(driver->DialogText(*erro), "Tela não disponível nesta versão: TF_Outra");
  auto* outro = make<TForm>(&Application(), "F_Outro");
  EXPECT_EQ(driver->DialogText(*outro), "");
  erro->Free();
  outro->Free();
}

}  // namespace
}  // namespace vorta
