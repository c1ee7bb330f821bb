#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/ScriptedInteraction.h"

using namespace vorta;

namespace {

// A detail screen over two freight rows: a plate edit, a check box, a save
// button of each kind.
class TF_Frete : public TForm {
 public:
  explicit TF_Frete(TComponent* owner) : TForm(owner) {
    Q_Fretes.FieldDefs.Add("PLACA", ftString, 7);
    Q_Fretes.FieldDefs.Add("VALOR", ftFloat);
    Q_Fretes.FieldDefs.Add("ATIVO", ftString, 1);
    Q_Fretes.CreateDataSet();
    for (auto [placa, valor] : {std::pair{"AAA1111", 10.0}, std::pair{"BBB2222", 20.0}}) {
      Q_Fretes.Append();
      Q_Fretes.FieldByName("PLACA")->SetAsString(placa);
      Q_Fretes.FieldByName("VALOR")->SetAsFloat(valor);
      Q_Fretes.FieldByName("ATIVO")->SetAsString("S");
      Q_Fretes.Post();
    }
    Q_Fretes.First();
    DS_Fretes.SetDataSet(&Q_Fretes);

    DBEdit_Placa = make<TDBEdit>(this, "DBEdit_Placa", this);
    DBEdit_Placa->bind(&DS_Fretes, "PLACA");
    DBEdit_Placa->OnExit = [this](TObject*) {
      events.push_back("exit " + Q_Fretes.FieldByName("PLACA")->AsString());
    };
    DBEdit_Valor = make<TcxDBCurrencyEdit>(this, "DBEdit_Valor", this);
    DBEdit_Valor->bind(&DS_Fretes, "VALOR");
    DBCheck_Ativo = make<TDBCheckBox>(this, "DBCheck_Ativo", this);
    DBCheck_Ativo->bind(&DS_Fretes, "ATIVO");
    DBCheck_Ativo->ValueChecked = "S";
    DBCheck_Ativo->ValueUnchecked = "N";
    B_Grava = make<TSpeedButton>(this, "B_Grava", this);
    B_OK = make<TButton>(this, "B_OK", this);
    auto record = [this](TObject*) {
      events.push_back("click " + Q_Fretes.FieldByName("PLACA")->AsString());
    };
    B_Grava->OnClick = record;
    B_OK->OnClick = record;
  }
  TMemTable Q_Fretes;
  TDataSource DS_Fretes;
  TDBEdit* DBEdit_Placa;
  TcxDBCurrencyEdit* DBEdit_Valor;
  TDBCheckBox* DBCheck_Ativo;
  TSpeedButton* B_Grava;
  TButton* B_OK;
  std::vector<std::string> events;
};

class DBControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { form->Show(); }
  ScriptedInteraction ui;
  Owned<TF_Frete> form = Create<TF_Frete>();
};

TEST_F(DBControlsTest, EditsFollowTheCurrentRow) {
  EXPECT_EQ(form->DBEdit_Placa->Text(), "AAA1111");
  EXPECT_TRUE(form->DBCheck_Ativo->Checked());
  form->Q_Fretes.Next();
  EXPECT_EQ(form->DBEdit_Placa->Text(), "BBB2222");
  form->Q_Fretes.Edit();
  form->Q_Fretes.FieldByName("ATIVO")->SetAsString("N");
  EXPECT_FALSE(form->DBCheck_Ativo->Checked());
  EXPECT_TRUE(form->DBEdit_Placa->InheritsFrom("TCustomEdit"));
  EXPECT_FALSE(form->DBEdit_Valor->InheritsFrom("TCustomEdit"));
}

// A new row shows nothing of the row that was current, only its defaults;
// giving it up shows that row again.
TEST_F(DBControlsTest, ANewRowShowsOnlyItsDefaults) {
  form->Q_Fretes.OnNewRecord = [](TDataSet& d) { d.FieldByName("ATIVO")->SetAsString("N"); };
  form->Q_Fretes.Insert();
  EXPECT_EQ(form->DBEdit_Placa->Text(), "");
  EXPECT_EQ(form->DBEdit_Valor->Text(), "");
  EXPECT_FALSE(form->DBCheck_Ativo->Checked());
  form->Q_Fretes.Cancel();
  EXPECT_EQ(form->DBEdit_Placa->Text(), "AAA1111");
}

TEST_F(DBControlsTest, TypedTextReachesTheFieldBeforeTheNextAction) {
  struct Case {
    const char* name;
    std::function<void(TF_Frete&)> leave;
    std::vector<std::string> events;
  };
  Case cases[] = {
      // A tool-bar button does not take the focus: the field has the text, and
      // the edit, never left, runs no exit.
      {"speed button", [](TF_Frete& f) { f.B_Grava->userClick(); }, {"click ABC1234"}},
      // A button takes the focus: field, then OnExit, then the click.
      {"button", [](TF_Frete& f) { f.B_OK->userClick(); }, {"exit ABC1234", "click ABC1234"}},
      {"focus cleared", [](TF_Frete& f) { f.SetActiveControl(nullptr); }, {"exit ABC1234"}},
      {"type and leave",
       [](TF_Frete& f) { f.DBEdit_Placa->typeAndLeave("ABC1234"); },
       {"exit ABC1234"}},
  };
  for (const auto& c : cases) {
    auto f = Create<TF_Frete>();
    f->Show();
    f->DBEdit_Placa->CharCase = ecUpperCase;
    f->DBEdit_Placa->typeText("abc1234");
    EXPECT_EQ(f->Q_Fretes.State(), dsEdit) << c.name;  // typing edits the dataset
    EXPECT_EQ(f->Q_Fretes.FieldByName("PLACA")->AsString(), "AAA1111") << c.name;
    c.leave(*f);
    EXPECT_EQ(f->events, c.events) << c.name;
  }
}

// What the clerk typed or chose in a data-aware control is in its field when
// an action that takes no focus reads the record: a flat button, a menu
// item, a shortcut. The control keeps the focus and its exit does not run.
TEST_F(DBControlsTest, AnActionThatTakesNoFocusReadsWhatWasTypedFromTheField) {
  struct Control {
    const char* name;
    std::function<void(TF_Frete&)> enter;
    std::string field, value;
  };
  const Control controls[] = {
      {"edit", [](TF_Frete& f) { f.DBEdit_Placa->typeText("ABC1234"); }, "PLACA", "ABC1234"},
      {"currency edit", [](TF_Frete& f) { f.DBEdit_Valor->typeText("12,5"); }, "VALOR", "12,5"},
      {"memo",
       [](TF_Frete& f) {
         auto* memo = make<TDBMemo>(&f, "DBMemo_Placa", &f);
         memo->bind(&f.DS_Fretes, "PLACA");
         memo->typeText("MEM0001");
       },
       "PLACA", "MEM0001"},
      {"check box", [](TF_Frete& f) { f.DBCheck_Ativo->userClick(); }, "ATIVO", "N"},
      {"combo",
       [](TF_Frete& f) {
         auto* combo = make<TDBComboBox>(&f, "DBCombo_Ativo", &f);
         combo->bind(&f.DS_Fretes, "ATIVO");
         combo->Items.Add("S");
         combo->Items.Add("N");
         combo->typeText("N");
       },
       "ATIVO", "N"},
      {"radio group",
       [](TF_Frete& f) {
         auto* radio = make<TDBRadioGroup>(&f, "DBRadio_Ativo", &f);
         radio->bind(&f.DS_Fretes, "ATIVO");
         radio->Items.Add("Sim");
         radio->Items.Add("Não");
         radio->Values.Add("S");
         radio->Values.Add("N");
         radio->userSelect("Não");
       },
       "ATIVO", "N"},
      // A cell typed and not left: no Enter, no Tab, no other row.
      {"grid cell",
       [](TF_Frete& f) {
         auto* grid = make<TDBGrid>(&f, "DBGrid_Fretes", &f);
         grid->SetDataSource(&f.DS_Fretes);
         grid->AddColumn("PLACA");
         grid->AddColumn("VALOR");
         grid->userSelectColumn(1);
         grid->typeCell("12,5");
       },
       "VALOR", "12,5"},
  };
  struct Road {
    const char* name;
    std::function<void(TF_Frete&)> press;
  };
  const Road roads[] = {
      {"flat button", [](TF_Frete& f) { f.B_Grava->userClick(); }},
      {"menu item", [](TF_Frete& f) { f.PopupMenu->Items().Items(0)->userClick(); }},
      {"shortcut", [](TF_Frete& f) { f.pressKey('G', ssCtrl); }},
  };
  for (const Control& c : controls)
    for (const Road& r : roads) {
      SCOPED_TRACE(std::string(c.name) + " then " + r.name);
      auto f = Create<TF_Frete>();
      auto* menu = make<TPopupMenu>(f.get(), "PopupMenu1");
      f->PopupMenu = menu;
      menu->Add(MakeMenuItem(f.get(), "Grava1", "&Grava", TextToShortCut("Ctrl+G"), nullptr));
      std::string read;
      auto readField = [&, c](TObject*) {
        read = f->Q_Fretes.FieldByName(c.field)->Text();
        f->events.push_back("click");
      };
      f->B_Grava->OnClick = readField;
      menu->Items().Items(0)->OnClick = readField;
      f->Show();
      for (TWinControl* w : {static_cast<TWinControl*>(f->DBEdit_Placa),
                             static_cast<TWinControl*>(f->DBEdit_Valor),
                             static_cast<TWinControl*>(f->DBCheck_Ativo)})
        w->OnExit = [&](TObject*) { f->events.push_back("exit"); };
      c.enter(*f);
      f->events.clear();  // the control the form focused first was left
      TWinControl* focused = f->ActiveControl();
      ASSERT_NE(focused, nullptr);
      r.press(*f);
      EXPECT_EQ(read, c.value);
      EXPECT_EQ(f->events, std::vector<std::string>{"click"});
      EXPECT_EQ(f->ActiveControl(), focused);
    }
}

// A text its field refuses is left in the edit for the screen: the action
// runs and finds the field as it was (a screen checks the typed text in its
// own words), and leaving the edit refuses it in the field's words. "Sair"
// hands nothing over, even a text the field would take: the screen's
// closing asks about what is typed.
TEST_F(DBControlsTest, ARefusedTextStaysForTheScreenAndSairHandsNothingOver) {
  auto* sair = make<TSpeedButton>(form.get(), "B_Sair", form.get());
  sair->Caption = "&Sair";
  std::string read;
  auto readField = [&](TObject* s) {
    read = form->Q_Fretes.FieldByName("VALOR")->Text() + "|" + form->DBEdit_Valor->Text();
    form->events.push_back(static_cast<TControl*>(s)->Name());
  };
  form->B_Grava->OnClick = readField;
  sair->OnClick = readField;
  std::vector<std::string> shown;
  Application().OnException = [&](TObject*, const std::exception& e) { shown.push_back(e.what()); };

  form->DBEdit_Valor->typeText("abc");
  form->events.clear();  // the plate edit the form focused first was left
  form->B_Grava->userClick();
  EXPECT_EQ(shown, std::vector<std::string>{});
  EXPECT_EQ(form->events, std::vector<std::string>{"B_Grava"});
  EXPECT_EQ(read, "10|abc");
  EXPECT_EQ(form->ActiveControl(), form->DBEdit_Valor);
  EXPECT_THROW(form->SetActiveControl(nullptr), EConvertError);

  for (const char* typed : {"abc", "30"}) {
    SCOPED_TRACE(typed);
    form->DBEdit_Valor->typeText(typed);
    form->events.clear();
    sair->userClick();
    EXPECT_EQ(shown, std::vector<std::string>{});
    EXPECT_EQ(form->events, std::vector<std::string>{"B_Sair"});
    EXPECT_EQ(read, std::string("10|") + typed);
    EXPECT_TRUE(form->DBEdit_Valor->DataLink().Modified());
  }
  Application().OnException = nullptr;
}

// No screen reads what a grid's cell editor holds, so a text its field
// refuses stops the action in the field's words, as leaving the column
// does. "Sair" hands the cell nothing over: the text stays in the cell for
// the screen's closing, and a post of the row still takes it.
TEST_F(DBControlsTest, AGridCellsRefusedTextStopsTheActionAndSairHandsNothingOver) {
  auto* grid = make<TDBGrid>(form.get(), "DBGrid_Fretes", form.get());
  grid->SetDataSource(&form->DS_Fretes);
  grid->AddColumn("PLACA");
  grid->AddColumn("VALOR")->Title.Caption = "Valor";
  auto* sair = make<TSpeedButton>(form.get(), "B_Sair", form.get());
  sair->Caption = "&Sair";
  std::string read;
  auto readField = [&](TObject* s) {
    read = form->Q_Fretes.FieldByName("VALOR")->Text();
    form->events.push_back(static_cast<TControl*>(s)->Name());
  };
  form->B_Grava->OnClick = readField;
  sair->OnClick = readField;
  std::vector<std::string> shown;
  Application().OnException = [&](TObject*, const std::exception& e) { shown.push_back(e.what()); };

  grid->userSelectColumn(1);
  grid->typeCell("abc");
  form->events.clear();
  form->B_Grava->userClick();
  EXPECT_EQ(shown, std::vector<std::string>{"'abc' não é um número válido para o campo Valor"});
  EXPECT_EQ(form->events, std::vector<std::string>{});
  EXPECT_EQ(form->Q_Fretes.FieldByName("VALOR")->Text(), "10");
  EXPECT_EQ(form->ActiveControl(), grid);

  shown.clear();
  grid->typeCell("30");
  sair->userClick();
  EXPECT_EQ(shown, std::vector<std::string>{});
  EXPECT_EQ(form->events, std::vector<std::string>{"B_Sair"});
  EXPECT_EQ(read, "10");
  form->Q_Fretes.Post();
  EXPECT_EQ(form->Q_Fretes.FieldByName("VALOR")->Text(), "30");
  Application().OnException = nullptr;
}

TEST_F(DBControlsTest, PostTakesThePendingTextScrollDropsIt) {
  form->DBEdit_Placa->typeText("ZZZ9999");
  form->Q_Fretes.Post();
  EXPECT_EQ(form->Q_Fretes.FieldByName("PLACA")->AsString(), "ZZZ9999");
  EXPECT_TRUE(form->events.empty());  // a post runs no exit handler

  form->Q_Fretes.Next();
  form->DBEdit_Placa->SetFocus();
  form->DBEdit_Placa->typeText("YYY8888");
  form->Q_Fretes.Cancel();
  EXPECT_EQ(form->DBEdit_Placa->Text(), "BBB2222");
}

// Screens give their money fields a display format once the dataset is
// open, after the edits took their texts: the edits show it at once. The
// edit the person is in shows the value to edit, and a text typed and not
// yet left stays as typed.
TEST_F(DBControlsTest, ADisplayFormatGivenAfterTheEditShowedItsFieldShows) {
  TField* valor = form->Q_Fretes.FieldByName("VALOR");
  form->Q_Fretes.Edit();
  valor->SetAsFloat(1234.5);
  form->Q_Fretes.Post();
  EXPECT_EQ(form->DBEdit_Valor->Text(), "1234,5");
  valor->DisplayFormat = ",0.00";
  EXPECT_EQ(form->DBEdit_Valor->Text(), "1.234,50");

  // Focused, the number reads in the field's format, the one it is read back in.
  form->DBEdit_Valor->SetFocus();
  EXPECT_EQ(form->DBEdit_Valor->Text(), "1.234,50");
  valor->DisplayFormat = "#,##0.000";
  EXPECT_EQ(form->DBEdit_Valor->Text(), "1.234,50");  // the text being edited stays
  form->DBEdit_Valor->typeText("99");
  form->SetActiveControl(nullptr);
  EXPECT_EQ(form->DBEdit_Valor->Text(), "99,000");
  form->DBEdit_Valor->typeText("7");
  valor->DisplayFormat = ",0.00";
  EXPECT_EQ(form->DBEdit_Valor->Text(), "7");
  form->SetActiveControl(nullptr);
  EXPECT_EQ(form->DBEdit_Valor->Text(), "7,00");

  // What the focused edit shows, and the same typed with its marks, is
  // taken as the number it shows.
  valor->DisplayFormat = "#,##0.000";
  form->DBEdit_Valor->typeText("1.234,500");
  form->SetActiveControl(nullptr);
  EXPECT_DOUBLE_EQ(valor->AsFloat(), 1234.5);
  form->DBEdit_Valor->SetFocus();
  EXPECT_EQ(form->DBEdit_Valor->Text(), "1.234,500");
  form->DBEdit_Valor->typeText(form->DBEdit_Valor->Text());
  form->SetActiveControl(nullptr);
  EXPECT_DOUBLE_EQ(valor->AsFloat(), 1234.5);
  EXPECT_EQ(form->DBEdit_Valor->Text(), "1.234,500");
}

TEST_F(DBControlsTest, TextTheFieldRefusesKeepsTheFocus) {
  std::vector<std::string> shown;
  Application().OnException = [&](TObject*, const std::exception& e) { shown.push_back(e.what()); };
  form->DBEdit_Valor->typeText("abc");
  form->B_OK->userClick();
  Application().OnException = nullptr;
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(form->DBEdit_Valor->Focused());
  EXPECT_EQ(form->events, (std::vector<std::string>{"exit AAA1111"}));  // the plate's, no click
  EXPECT_DOUBLE_EQ(form->Q_Fretes.FieldByName("VALOR")->AsFloat(), 10.0);
}

// A data edit takes no more than its text field holds, unless the screen
// gave it a length of its own.
TEST_F(DBControlsTest, ADataEditTakesNoMoreThanItsFieldHolds) {
  form->DBEdit_Placa->typeAndLeave("ABC1234XYZ");
  EXPECT_EQ(form->Q_Fretes.FieldByName("PLACA")->AsString(), "ABC1234");
  form->DBEdit_Placa->MaxLength = 3;
  form->DBEdit_Placa->typeAndLeave("XYZ9");
  EXPECT_EQ(form->Q_Fretes.FieldByName("PLACA")->AsString(), "XYZ");
}

// A date or number edit without a field refuses a text that is no value as
// a data edit does, naming it by its label, and the action does not run:
// leaving it, a flat button or a menu item clicked while it keeps the focus.
// A data edit names its field by its label too.
TEST_F(DBControlsTest, TextThatIsNoValueIsRefusedByTheLabelTheClerkReads) {
  auto* lblValor = make<TLabel>(form.get(), "lblValor", form.get());
  lblValor->Caption = "&Valor:";
  lblValor->FocusControl = form->DBEdit_Valor;
  auto* lblEmissao = make<TLabel>(form.get(), "lblEmissao", form.get());
  lblEmissao->Caption = "Emissão";
  auto* dtEmissao = make<TcxDateEdit>(form.get(), "dtEmissao", form.get());
  auto* lblDespesa = make<TLabel>(form.get(), "lblDespesa", form.get());
  lblDespesa->Caption = "Despesa";
  auto* edDespesa = make<TNumEdit>(form.get(), "edDespesa", form.get());
  auto* menu = make<TPopupMenu>(form.get(), "PopupMenu1");
  auto* item = make<TMenuItem>(form.get(), "Grava1");
  item->OnClick = [&](TObject*) { form->events.push_back("menu"); };
  menu->Add(item);

  std::vector<std::string> shown;
  Application().OnException = [&](TObject*, const std::exception& e) { shown.push_back(e.what()); };
  struct Caso {
    TCustomEdit* edit;
    const char* text;
    std::function<void()> action;
    const char* message;
  } casos[] = {
      {dtEmissao, "31/02/2026",
       [&] { Application().Dispatch([&] { form->SetActiveControl(nullptr); }, form.get()); },
       "'31/02/2026' não é uma data válida para o campo Emissão"},
      {dtEmissao, "31/02/2026", [&] { form->B_Grava->userClick(); },
       "'31/02/2026' não é uma data válida para o campo Emissão"},
      {edDespesa, "xyz", [&] { form->B_Grava->userClick(); },
       "'xyz' não é um número válido para o campo Despesa"},
      {edDespesa, "xyz", [&] { item->userClick(); },
       "'xyz' não é um número válido para o campo Despesa"},
      {edDespesa, "xyz", [&] { form->B_OK->userClick(); },
       "'xyz' não é um número válido para o campo Despesa"},
      {form->DBEdit_Valor, "abc", [&] { form->B_OK->userClick(); },
       "'abc' não é um número válido para o campo Valor"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.edit->Name()) + " " + c.message);
    shown.clear();
    c.edit->typeText(c.text);
    form->events.clear();
    c.action();
    EXPECT_EQ(shown, std::vector<std::string>{c.message});
    EXPECT_TRUE(c.edit->Focused());
    EXPECT_EQ(form->events, std::vector<std::string>{});
    c.edit->typeText("");
    form->SetActiveControl(nullptr);
  }
  // What is a value goes through; an empty number is none.
  shown.clear();
  dtEmissao->typeText("28/02/2026");
  form->B_Grava->userClick();
  edDespesa->typeText("1.234,50");
  form->B_Grava->userClick();
  Application().OnException = nullptr;
  EXPECT_EQ(shown, std::vector<std::string>{});
  EXPECT_DOUBLE_EQ(edDespesa->Value(), 1234.5);
  edDespesa->typeText("");
  EXPECT_DOUBLE_EQ(edDespesa->Value(), 0);
}

// A plain edit read as a number by its screen names the edit by its label,
// an empty one too ("'' não é um número válido" said nothing).
TEST_F(DBControlsTest, ANumberReadFromAPlainEditNamesItsLabel) {
  auto* lblParcelas = make<TLabel>(form.get(), "lblParcelas", form.get());
  lblParcelas->Caption = "Parcelas:";
  auto* edParcelas = make<TEdit>(form.get(), "edParcelas", form.get());
  lblParcelas->FocusControl = edParcelas;
  const struct {
    const char* texto;
    bool inteiro;
    const char* mensagem;  // null: read
  } casos[] = {
      {"", false, "'' não é um número válido para o campo Parcelas"},
      {"três", false, "'três' não é um número válido para o campo Parcelas"},
      {"", true, "'' não é um número inteiro válido para o campo Parcelas"},
      {"3,5", true, "'3,5' não é um número inteiro válido para o campo Parcelas"},
      {" 3,5 ", false, nullptr},
      {"12", true, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    edParcelas->SetText(c.texto);
    try {
      const double lido = c.inteiro ? EditInteger(*edParcelas) : EditNumber(*edParcelas);
      EXPECT_EQ(c.mensagem, nullptr) << lido;
    } catch (const EConvertError& e) {
      ASSERT_NE(c.mensagem, nullptr) << e.Message();
      EXPECT_EQ(e.Message(), c.mensagem);
    }
  }
}

// A number edit reads the decimal comma and the thousands point, and a
// point that groups no thousands as the decimal point; with its decimals
// limited, a text with more places is no number for it.
TEST_F(DBControlsTest, ANumberEditReadsEitherSeparatorAndKeepsItsDecimals) {
  auto* lblQtde = make<TLabel>(form.get(), "lblQtde", form.get());
  lblQtde->Caption = "Quantidade";
  auto* edQtde = make<TNumEdit>(form.get(), "edQtde", form.get());
  lblQtde->FocusControl = edQtde;
  struct Caso {
    const char* texto;
    int decimais;
    bool limita;
    double valor;  // NaN: refused
  };
  const double recusado = std::numeric_limits<double>::quiet_NaN();
  for (const Caso& c : {Caso{"1.250,5", 2, false, 1250.5}, Caso{"1.000", 3, false, 1000},
                        Caso{"12.345.678", 0, false, 12345678}, Caso{"10.5", 3, false, 10.5},
                        Caso{"0.125", 3, true, 0.125}, Caso{"1.2.3", 3, false, recusado},
                        Caso{"2,6", 0, false, 2.6}, Caso{"2,6", 0, true, recusado},
                        Caso{"3", 0, true, 3}, Caso{"0,1234", 3, true, recusado}}) {
    SCOPED_TRACE(c.texto);
    edQtde->Decimals = c.decimais;
    edQtde->LimitaDecimais = c.limita;
    edQtde->SetText(c.texto);
    if (std::isnan(c.valor)) {
      try {
        edQtde->Value();
        ADD_FAILURE() << "not refused";
      } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + std::string(c.texto) + "' não é um número válido para o campo Quantidade");
      }
    } else {
      EXPECT_DOUBLE_EQ(edQtde->Value(), c.valor);
    }
  }
}

// Leaving the screen is never held by a text the focused edit cannot read:
// "Sair" (flat, focusing, a menu item or its shortcut) and a cancel button
// run, and the text is discarded so nothing on the way out reads it. A date
// mask refuses what is no date, as the date edits do.
TEST_F(DBControlsTest, LeavingTheScreenDiscardsATextThatIsNoValue) {
  auto* lblComplemento = make<TLabel>(form.get(), "lblComplemento", form.get());
  lblComplemento->Caption = "Complemento";
  auto* edComplemento = make<TMaskEdit>(form.get(), "edComplemento", form.get());
  edComplemento->EditMask = "!99/99/0000;0;";
  auto* dtEmissao = make<TcxDateEdit>(form.get(), "dtEmissao", form.get());
  auto* edDespesa = make<TNumEdit>(form.get(), "edDespesa", form.get());
  auto* sairPlano = make<TSpeedButton>(form.get(), "B_Sair", form.get());
  sairPlano->Caption = "&Sair";
  auto* sairBotao = make<TButton>(form.get(), "btnSair", form.get());
  sairBotao->Caption = "Sair";
  auto* cancela = make<TButton>(form.get(), "btnCancelar", form.get());
  cancela->Caption = "&Cancelar";
  cancela->Cancel = true;
  auto* menu = make<TPopupMenu>(form.get(), "PopupMenu1");
  form->PopupMenu = menu;
  auto* sair1 = MakeMenuItem(form.get(), "Sair1", "&Sair", TextToShortCut("Alt+F4"), nullptr);
  menu->Add(sair1);
  std::string lido;
  for (TControl* c : std::initializer_list<TControl*>{sairPlano, sairBotao, cancela})
    c->OnClick = [&, c](TObject*) {
      lido = dtEmissao->Text() + "|" + edDespesa->Text() + "|" + edComplemento->Text();
      form->events.push_back(c->Name());
    };
  sair1->OnClick = sairPlano->OnClick;

  std::vector<std::string> shown;
  Application().OnException = [&](TObject*, const std::exception& e) { shown.push_back(e.what()); };
  // First what no action but leaving gets past.
  edComplemento->typeText("31/02/2026");
  form->B_Grava->userClick();
  edComplemento->typeText("15/04/2024");  // a date, and no date at all, go through
  form->B_Grava->userClick();
  edComplemento->typeText("  /  /    ");
  form->B_Grava->userClick();
  edComplemento->typeText("");
  EXPECT_EQ(shown, std::vector<std::string>{
                       "'31/02/2026' não é uma data válida para o campo Complemento"});
  shown.clear();
  form->events.clear();

  const std::vector<std::pair<std::string, std::function<void()>>> saidas = {
      {"B_Sair", [&] { sairPlano->userClick(); }},
      {"btnSair", [&] { sairBotao->userClick(); }},
      {"btnCancelar", [&] { cancela->userClick(); }},
      {"B_Sair", [&] { sair1->userClick(); }},
      {"B_Sair", [&] { form->pressKey(VK_F4, ssAlt); }},
  };
  for (const auto& [quem, sai] : saidas)
    for (auto [edit, texto] : std::initializer_list<std::pair<TCustomEdit*, const char*>>{
             {dtEmissao, "31/02/2026"}, {edDespesa, "xyz"}, {edComplemento, "99/99/9999"}}) {
      SCOPED_TRACE(quem + " from " + edit->Name());
      form->SetActiveControl(nullptr);
      edit->typeText(texto);
      form->events.clear();
      sai();
      EXPECT_EQ(shown, std::vector<std::string>{});
      EXPECT_EQ(form->events, std::vector<std::string>{quem});
      EXPECT_EQ(lido, "||");
      EXPECT_EQ(edit->Text(), "");
    }
  Application().OnException = nullptr;
}

TEST_F(DBControlsTest, ReadOnlyControlsLeaveTheDatasetAlone) {
  form->DBEdit_Placa->ReadOnly = true;
  form->DBEdit_Placa->typeText("XXX");
  form->Q_Fretes.FieldByName("ATIVO")->ReadOnly = true;
  form->DBCheck_Ativo->userClick();
  EXPECT_EQ(form->Q_Fretes.State(), dsBrowse);
  EXPECT_EQ(form->DBEdit_Placa->Text(), "AAA1111");
  EXPECT_TRUE(form->DBCheck_Ativo->Checked());

  form->Q_Fretes.FieldByName("ATIVO")->ReadOnly = false;
  form->DBCheck_Ativo->userClick();
  form->SetActiveControl(nullptr);
  EXPECT_EQ(form->Q_Fretes.FieldByName("ATIVO")->AsString(), "N");
}

TEST_F(DBControlsTest, ChoicesStoreTheirValuesAndLookupsShowTheListText) {
  TMemTable situacoes;
  situacoes.FieldDefs.Add("CODIGO", ftString, 1);
  situacoes.FieldDefs.Add("DESCRICAO", ftString, 20);
  situacoes.CreateDataSet();
  for (auto [codigo, descricao] : {std::pair{"S", "Ativo"}, std::pair{"N", "Inativo"}}) {
    situacoes.Append();
    situacoes.FieldByName("CODIGO")->SetAsString(codigo);
    situacoes.FieldByName("DESCRICAO")->SetAsString(descricao);
    situacoes.Post();
  }
  TDataSource dsSituacoes;
  dsSituacoes.SetDataSet(&situacoes);

  auto* lookup = make<TDBLookupComboBox>(form.get(), "Lookup", form.get());
  lookup->ListSource = &dsSituacoes;
  lookup->KeyField = "CODIGO";
  lookup->ListField = "DESCRICAO";
  lookup->bind(&form->DS_Fretes, "ATIVO");
  auto* radio = make<TcxDBRadioGroup>(form.get(), "Radio", form.get());
  radio->Items.SetItems({"Ativo", "Inativo"});
  radio->Values.SetItems({"S", "N"});
  radio->bind(&form->DS_Fretes, "ATIVO");

  EXPECT_EQ(lookup->Text(), "Ativo");
  EXPECT_EQ(radio->ItemIndex(), 0);
  // A pick is the field's at once: a tool-bar button clicked next, which
  // leaves no control, reads the row picked.
  std::string seen;
  form->B_Grava->OnClick = [&](TObject*) {
    seen = form->Q_Fretes.FieldByName("ATIVO")->AsString();
  };
  lookup->userSelect("Inativo");
  EXPECT_EQ(form->Q_Fretes.FieldByName("ATIVO")->AsString(), "N");
  form->B_Grava->userClick();
  EXPECT_EQ(seen, "N");
  EXPECT_EQ(lookup->Text(), "Inativo");
  radio->userSelect("Ativo");
  EXPECT_EQ(form->Q_Fretes.FieldByName("ATIVO")->AsString(), "N");
  EXPECT_EQ(radio->ItemIndex(), 0);  // the person's choice, pending
  form->SetActiveControl(nullptr);
  EXPECT_EQ(form->Q_Fretes.FieldByName("ATIVO")->AsString(), "S");
  EXPECT_EQ(lookup->Text(), "Ativo");

  // A lookup of the screen's own, bound to no field, takes the choice and
  // tells the screen.
  auto* escolha = make<TDBLookupComboBox>(form.get(), "Escolha", form.get());
  escolha->ListSource = &dsSituacoes;
  escolha->KeyField = "CODIGO";
  escolha->ListField = "DESCRICAO";
  int fechou = 0;
  std::string eventos;
  escolha->OnCloseUp = [&](TObject*) {
    ++fechou;
    eventos += "fecha;";
  };
  // Another key picked is a click, with the key already set, then the list
  // closes; the same key again only closes it.
  escolha->OnClick = [&](TObject*) { eventos += "clique " + escolha->KeyValue().AsString() + ";"; };
  escolha->userSelect("Inativo");
  EXPECT_EQ(escolha->KeyValue().AsString(), "N");
  EXPECT_EQ(fechou, 1);
  escolha->userSelect("Inativo");
  escolha->userSelect("Ativo");
  EXPECT_EQ(eventos, "clique N;fecha;fecha;clique S;fecha;");

  // A greyed option cannot be chosen by a person until it is enabled again.
  radio->SetItemEnabled(1, false);
  EXPECT_THROW(radio->userSelect("Inativo"), ScriptFailure);
  radio->SetItemEnabled(1, true);
  radio->userSelect("Inativo");
  EXPECT_EQ(radio->ItemIndex(), 1);
}

// A romaneio's plate state shown by each control that looks a key up in a
// list: a combo whose items are the states, a lookup combo and a grid's
// lookup column over a list of states, and a radio group whose items and
// values are the states. The screen binds them when it is built and fills
// the list later, every time it opens the romaneio.
struct TelaEstadoPlaca {
  TelaEstadoPlaca() {
    Q_Romaneio.FieldDefs.Add("UF_PLACA", ftString, 2);
    Q_Romaneio.CreateDataSet();
    Q_Romaneio.Append();
    Q_Romaneio.FieldByName("UF_PLACA")->SetAsString("GO");
    Q_Romaneio.Post();
    DS_Romaneio.SetDataSet(&Q_Romaneio);
    Q_UF.FieldDefs.Add("UF", ftString, 2);
    Q_UF.FieldDefs.Add("NOME", ftString, 20);
    DS_UF.SetDataSet(&Q_UF);

    DBCombo_UF = make<TDBComboBox>(form.get(), "DBCombo_UF", form.get());
    DBCombo_UF->Style = csDropDownList;
    DBCombo_UF->bind(&DS_Romaneio, "UF_PLACA");
    DBLookup_UF = make<TDBLookupComboBox>(form.get(), "DBLookup_UF", form.get());
    DBLookup_UF->ListSource = &DS_UF;
    DBLookup_UF->KeyField = "UF";
    DBLookup_UF->ListField = "NOME";
    DBLookup_UF->bind(&DS_Romaneio, "UF_PLACA");
    DBRadio_UF = make<TDBRadioGroup>(form.get(), "DBRadio_UF", form.get());
    DBRadio_UF->bind(&DS_Romaneio, "UF_PLACA");
    auto* grade = make<TcxGrid>(form.get(), "cxGrid1", form.get());
    view = make<TcxGridDBTableView>(form.get(), "cxGrid1DBTableView1");
    grade->AddLevel(view);
    view->DataController.SetDataSource(&DS_Romaneio);
    coluna = view->CreateColumn("cxGrid1DBTableView1UF_PLACA");
    coluna->DataBinding.FieldName = "UF_PLACA";
    coluna->Properties.ListSource = &DS_UF;
    coluna->Properties.KeyFieldNames = "UF";
    coluna->Properties.ListFieldNames = "NOME";
    form->Show();
  }

  // The list as the screen loads it: the query reopened with these states,
  // then the combo's items cleared and added from its rows after an empty
  // one, and the radio group given their names and states.
  void CarregaUFs(const std::vector<std::pair<std::string, std::string>>& ufs) {
    Q_UF.Close();
    Q_UF.CreateDataSet();
    for (const auto& [uf, nome] : ufs) {
      Q_UF.Append();
      Q_UF.FieldByName("UF")->SetAsString(uf);
      Q_UF.FieldByName("NOME")->SetAsString(nome);
      Q_UF.Post();
    }
    ItensDaLista();
  }
  void ItensDaLista() {
    DBCombo_UF->Items.Clear();
    DBCombo_UF->Items.Add("");
    DBRadio_UF->Items.Clear();
    DBRadio_UF->Values.Clear();
    for (Q_UF.First(); !Q_UF.Eof(); Q_UF.Next()) {
      DBCombo_UF->Items.Add(Q_UF.FieldByName("UF")->AsString());
      DBRadio_UF->Values.Add(Q_UF.FieldByName("UF")->AsString());
      DBRadio_UF->Items.Add(Q_UF.FieldByName("NOME")->AsString());
    }
    Q_UF.First();
  }
  void Filtra(bool filtrado) {
    Q_UF.SetFilter([](TDataSet& d) { return d.FieldByName("UF")->AsString() != "GO"; });
    Q_UF.SetFiltered(filtrado);
    ItensDaLista();
  }
  void UF(const std::string& uf) {
    Q_Romaneio.Edit();
    Q_Romaneio.FieldByName("UF_PLACA")->SetAsString(uf);
    Q_Romaneio.Post();
  }
  // What each control shows: the combo's text, the lookup's, the grid
  // cell's and the caption of the radio group's choice.
  std::vector<std::string> Mostrado() const {
    const int i = DBRadio_UF->ItemIndex();
    return {DBCombo_UF->Text(), DBLookup_UF->Text(), view->CellText(0, coluna),
            i < 0 ? std::string() : DBRadio_UF->Items[i]};
  }

  Owned<TForm> form = Create<TForm>();
  TMemTable Q_Romaneio, Q_UF;
  TDataSource DS_Romaneio, DS_UF;
  TDBComboBox* DBCombo_UF;
  TDBLookupComboBox* DBLookup_UF;
  TDBRadioGroup* DBRadio_UF;
  TcxGridDBTableView* view;
  TcxGridDBColumn* coluna;
};

// Each control shows the field's value whenever the list it looks the value
// up in arrives or changes; a value the list does not have shows blank.
TEST(EstadoPlaca, TheFieldsValueShowsWheneverTheListArrives) {
  ScriptedInteraction ui;
  using UFs = std::vector<std::pair<std::string, std::string>>;
  const UFs todas{{"SP", "São Paulo"}, {"GO", "Goiás"}, {"MG", "Minas Gerais"}};
  const std::vector<std::string> goias{"GO", "Goiás", "Goiás", "Goiás"};
  const std::vector<std::string> nada{"", "", "", ""};
  struct Case {
    const char* nome;
    std::function<void(TelaEstadoPlaca&)> passos;
    std::vector<std::string> mostrado;
  };
  const Case cases[] = {
      {"items loaded after binding", [&](TelaEstadoPlaca& t) { t.CarregaUFs(todas); }, goias},
      {"items loaded again",
       [&](TelaEstadoPlaca& t) {
         t.CarregaUFs(todas);
         t.CarregaUFs({{"MG", "Minas Gerais"}, {"GO", "Goiás"}});
       },
       goias},
      {"list refiltered to other states",
       [&](TelaEstadoPlaca& t) {
         t.CarregaUFs(todas);
         t.Filtra(true);
       },
       nada},
      {"filter lifted again",
       [&](TelaEstadoPlaca& t) {
         t.CarregaUFs(todas);
         t.Filtra(true);
         t.Filtra(false);
       },
       goias},
      {"field set before the items",
       [&](TelaEstadoPlaca& t) {
         t.UF("MG");
         t.CarregaUFs(todas);
       },
       {"MG", "Minas Gerais", "Minas Gerais", "Minas Gerais"}},
      {"a state no item has",
       [&](TelaEstadoPlaca& t) {
         t.UF("XX");
         t.CarregaUFs(todas);
       },
       nada},
  };
  for (const Case& c : cases) {
    TelaEstadoPlaca tela;
    EXPECT_EQ(tela.Mostrado(), nada) << c.nome;  // no list yet
    c.passos(tela);
    EXPECT_EQ(tela.Mostrado(), c.mostrado) << c.nome;
  }

  // A state the person chose and has not left yet stays chosen over a
  // reload of the items, and reaches the field when the focus leaves.
  TelaEstadoPlaca tela;
  tela.CarregaUFs(todas);
  tela.DBCombo_UF->userSelect("SP");
  tela.ItensDaLista();
  EXPECT_EQ(tela.DBCombo_UF->Text(), "SP");
  EXPECT_EQ(tela.Q_Romaneio.FieldByName("UF_PLACA")->AsString(), "GO");
  tela.form->SetActiveControl(nullptr);
  EXPECT_EQ(tela.Q_Romaneio.FieldByName("UF_PLACA")->AsString(), "SP");
  EXPECT_EQ(tela.Mostrado()[1], "São Paulo");
}

// A list read from the database as it is needed: a search's read takes
// one row, any other read takes all that are left.
class TListaLenta : public TDataSet {
 public:
  static constexpr int kLinhas = 1000;
  int lidas = 0;

 protected:
  void InternalOpen() override {
    BeginFields();
    DefineField("CODIGO", ftInteger, 0);
    DefineField("DESCRICAO", ftString, 20);
    EndFields();
    lidas = 0;
    Le(10);
    SetRowsPending(true);
  }
  bool FetchMoreRows(TFetchPace pace) override {
    return Le(pace == TFetchPace::Searching ? 1 : kLinhas);
  }

 private:
  bool Le(int quantas) {
    for (; quantas > 0 && lidas < kLinhas; --quantas) {
      Cell* row = AddFetchedRow();
      row[0].Type = Cell::Int;
      row[0].Integer = ++lidas;
      const std::string texto = "Item " + std::to_string(lidas);
      row[1].Type = Cell::Text;
      row[1].Data = StoreBytes(texto.data(), texto.size());
      row[1].Size = static_cast<unsigned>(texto.size());
    }
    return lidas < kLinhas;
  }
};

// A lookup finds its row and leaves the rest of the list unread; what lists
// the choices still lists them all.
TEST_F(DBControlsTest, ALookupReadsTheListOnlyUpToTheRowItFinds) {
  TListaLenta lista;
  lista.Open();
  TDataSource dsLista;
  dsLista.SetDataSet(&lista);
  auto* lookup = make<TDBLookupComboBox>(form.get(), "LookupLento", form.get());
  lookup->ListSource = &dsLista;
  lookup->KeyField = "CODIGO";
  lookup->ListField = "DESCRICAO";
  lookup->SetKeyValue(Variant(57));
  EXPECT_EQ(lookup->Text(), "Item 57");
  EXPECT_EQ(lista.lidas, 57);
  lookup->userSelect("Item 80");
  EXPECT_EQ(lookup->KeyValue().AsInteger(), 80);
  EXPECT_EQ(lista.lidas, 80);
  lookup->SetKeyValue(Variant(TListaLenta::kLinhas + 1));
  EXPECT_EQ(lookup->Text(), "");
  EXPECT_EQ(lookup->ListTexts().size(), static_cast<size_t>(TListaLenta::kLinhas));
}

TEST_F(DBControlsTest, AMultiColumnLookupListsEveryColumnAndShowsItsTextField) {
  TMemTable romaneios;
  romaneios.FieldDefs.Add("SEQUENCIAL", ftFloat);
  romaneios.FieldDefs.Add("NUMERO", ftString, 10);
  romaneios.FieldDefs.Add("DATA", ftDateTime);
  romaneios.FieldDefs.Add("PEDIDOS", ftFloat);
  romaneios.CreateDataSet();
  struct Linha {
    double sequencial;
    const char* numero;
    Variant data, pedidos;
  };
  for (const Linha& l : {Linha{0, "Novo", Variant(), Variant()},
                         Linha{500, "500", Variant(TDateTime(46010.5)), Variant(3.0)},
                         Linha{501, "501", Variant(TDateTime(46011.0)), Variant(12.0)}}) {
    romaneios.Append();
    romaneios.FieldByName("SEQUENCIAL")->SetAsFloat(l.sequencial);
    romaneios.FieldByName("NUMERO")->SetAsString(l.numero);
    romaneios.FieldByName("DATA")->SetValue(l.data);
    romaneios.FieldByName("PEDIDOS")->SetValue(l.pedidos);
    romaneios.Post();
  }
  romaneios.First();
  romaneios.FieldByName("NUMERO")->SetDisplayLabel("Número");
  romaneios.FieldByName("DATA")->DisplayFormat = "dd/mm/yyyy";
  romaneios.FieldByName("PEDIDOS")->SetDisplayLabel("Qtde. Pedidos");
  TDataSource dsRomaneios;
  dsRomaneios.SetDataSet(&romaneios);

  auto* combo = make<TDBLookupComboBox>(form.get(), "Combo", form.get());
  combo->ListSource = &dsRomaneios;
  combo->KeyField = "SEQUENCIAL";
  combo->ListField = "NUMERO; DATA;PEDIDOS";
  int fechou = 0;
  combo->OnCloseUp = [&](TObject*) { ++fechou; };

  EXPECT_EQ(combo->ListColumns(), (std::vector<std::string>{"Número", "DATA", "Qtde. Pedidos"}));
  EXPECT_EQ(combo->ListRows(),
            (std::vector<std::vector<std::string>>{
                {"Novo", "", ""}, {"500", "19/12/2025", "3"}, {"501", "20/12/2025", "12"}}));
  // The edit shows, and the person picks by, the first list field; the key
  // is still the key field's.
  EXPECT_EQ(combo->ListTexts(), (std::vector<std::string>{"Novo", "500", "501"}));
  combo->userSelect("501");
  EXPECT_EQ(combo->KeyValue().AsFloat(), 501);
  EXPECT_EQ(combo->Text(), "501");
  EXPECT_EQ(fechou, 1);
  EXPECT_EQ(romaneios.RecNo(), 1);  // reading the list leaves its cursor alone
  EXPECT_THROW(combo->userSelect("Novo;"), ScriptFailure);

  // ListFieldIndex moves the shown field without changing the columns.
  combo->ListFieldIndex = 2;
  EXPECT_EQ(combo->Text(), "12");
  combo->userSelect("3");
  EXPECT_EQ(combo->KeyValue().AsFloat(), 500);
  EXPECT_EQ(combo->ListColumns().size(), 3u);

  // A column the list lacks shows an empty drop-down.
  combo->ListField = "NUMERO;NAO_EXISTE";
  combo->ListFieldIndex = 0;
  EXPECT_TRUE(combo->ListRows().empty());
}

}  // namespace

// A tax-id edit whose mask keeps its literals out of the field shows a
// stored value with them, also when the mask is given after the edit took
// its text; a value stored with other punctuation, and a mask that stores
// its literals, show the field as it is.
TEST(MascaraDocumento, AStoredValueShowsThroughAMaskThatLeavesItsLiteralsOut) {
  ScriptedInteraction ui;
  Owned<TForm> form = Create<TForm>();
  TMemTable Q_Cliente;
  TDataSource DS_Cliente;
  Q_Cliente.FieldDefs.Add("CGC", ftString, 20);
  Q_Cliente.CreateDataSet();
  for (const char* cgc : {"12345678909", "04.252.011/0001-10"}) {
    Q_Cliente.Append();
    Q_Cliente.FieldByName("CGC")->SetAsString(cgc);
    Q_Cliente.Post();
  }
  Q_Cliente.First();
  DS_Cliente.SetDataSet(&Q_Cliente);
  auto* cgc = make<TDBEdit>(form.get(), "DBEdit_CGC", form.get());
  cgc->bind(&DS_Cliente, "CGC");
  auto* outro = make<TEdit>(form.get(), "Edit1", form.get());
  form->Show();
  EXPECT_EQ(cgc->Text(), "12345678909");
  cgc->EditMask = "999.999.999-99;0;_";
  EXPECT_EQ(cgc->Text(), "123.456.789-09");
  Q_Cliente.Next();
  EXPECT_EQ(cgc->Text(), "04.252.011/0001-10");
  Q_Cliente.First();
  EXPECT_EQ(cgc->Text(), "123.456.789-09");

  // Focused it shows the same; what the clerk types there, with or without
  // the literals, is stored bare and shown masked once he leaves.
  cgc->SetFocus();
  EXPECT_EQ(cgc->Text(), "123.456.789-09");
  cgc->typeText("987.654.321-00");
  outro->SetFocus();
  EXPECT_EQ(Q_Cliente.FieldByName("CGC")->AsString(), "98765432100");
  EXPECT_EQ(cgc->Text(), "987.654.321-00");
  cgc->SetFocus();
  cgc->typeText("11122233344");
  outro->SetFocus();
  EXPECT_EQ(Q_Cliente.FieldByName("CGC")->AsString(), "11122233344");
  EXPECT_EQ(cgc->Text(), "111.222.333-44");

  cgc->EditMask = "999.999.999-99;1;_";
  EXPECT_EQ(cgc->Text(), "11122233344");
  cgc->EditMask.clear();
  EXPECT_EQ(cgc->Text(), "11122233344");
}
