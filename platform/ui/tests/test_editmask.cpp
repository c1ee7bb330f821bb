// Edit masks: what a plate, a CNPJ or a phone edit makes of the text the
// person types, and what the field then holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedInteraction.h"

using namespace vorta;

namespace {

TEST(EditMask, TypedTextIsTakenThroughTheMask) {
  struct Case {
    const char* mask;
    const char* typed;
    bool fits;
    const char* value;
  } cases[] = {
      // The mask's literal typed or left out; the value keeps it unless ";0".
      {"LLL 0A00", "ABC1D23", true, "ABC 1D23"},
      {"LLL 0A00", "ABC 1D23", true, "ABC 1D23"},
      {"lll 9a99", "gyn3c21", true, "gyn 3c21"},
      {">LLL-0000", "abc1234", true, "ABC-1234"},
      {"99.999.999/9999-99;0;_", "12.345.678/0001-90", true, "12345678000190"},
      {"99.999.999/9999-99;0;_", "12345678000190", true, "12345678000190"},
      {"99.999.999/9999-99", "12345678000190", true, "12.345.678/0001-90"},
      {"\\(00\\) 0000-0000;0;_", "(34) 3333-4444", true, "3433334444"},
      // Optional places may stay empty; nothing typed is no value.
      {"lll 9a99", "ABC 12", true, "ABC 12"},
      {"LLL 0A00", "", true, ""},
      {"LLL 0A00", "___ ____", true, ""},
      // What the mask cannot hold.
      {"lll 9a99", "1X2Y3Z4W5", false, ""},
      {"LLL 0A00", "ABC1D2", false, ""},    // a required digit missing
      {"LLL 0A00", "ABC1D234", false, ""},  // more than it holds
      {"99.999.999/9999-99;0;_", "12.345.678-0001/90", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " <- " + c.typed);
    MaskedText m = TakeThroughMask(c.mask, c.typed);
    EXPECT_EQ(m.Fits, c.fits);
    if (c.fits) {
      EXPECT_EQ(m.Value, c.value);
    }
  }
  EXPECT_TRUE(IsDateOrTimeMask("!99/99/0000;1;_"));
  EXPECT_TRUE(IsDateOrTimeMask("!90:00;1;_"));
  EXPECT_FALSE(IsDateOrTimeMask("99.999.999/9999-99;0;_"));
}

// A romaneio's plate edit, its CNPJ column and its weight column, each with
// a mask: typed and left as the clerk does.
class MaskedEditsTest : public ::testing::Test {
 protected:
  MaskedEditsTest() {
    form = make<TForm>(&Application(), "F_Mascaras");
    romaneio = make<TMemTable>(form, "Q_Romaneio");
    romaneio->FieldDefs.Add("PLACA_VEICULO", ftString, 8);
    romaneio->FieldDefs.Add("CNPJ", ftString, 18);
    romaneio->FieldDefs.Add("PESO", ftFloat);
    romaneio->CreateDataSet();
    romaneio->Append();
    romaneio->FieldByName("PLACA_VEICULO")->SetAsString("BRA2E19");
    romaneio->Post();
    romaneio->FieldByName("CNPJ")->EditMask = "99.999.999/9999-99";
    romaneio->FieldByName("PESO")->EditMask = "###,##0.000";  // a number's format
    auto* source = make<TDataSource>(form, "DS_Romaneio");
    source->SetDataSet(romaneio);
    auto* label = make<TLabel>(form, "lblPlaca", form);
    label->Caption = "Placa Veículo / UF";
    placa = make<TDBEdit>(form, "DBEdit_Placa", form);
    label->FocusControl = placa;
    placa->bind(source, "PLACA_VEICULO");
    placa->CharCase = ecUpperCase;
    placa->EditMask = "lll 9a99";
    auto* grid = make<TcxGrid>(form, "grdRomaneio", form);
    view = make<TcxGridDBTableView>(form, "grdRomaneioView");
    view->DataController.SetDataSource(source);
    grid->AddLevel(view);
    for (const char* field : {"CNPJ", "PESO"}) view->CreateColumn()->DataBinding.FieldName = field;
    view->Columns(0)->Caption = "CNPJ Transportadora";
    form->Show();
    Application().OnException = [this](TObject*, const std::exception& e) {
      shown.push_back(e.what());
    };
  }
  ~MaskedEditsTest() override {
    Application().OnException = nullptr;
    form->Free();
  }
  std::string Field(const char* name) { return romaneio->FieldByName(name)->AsString(); }

  ScriptedInteraction ui;
  TForm* form = nullptr;
  TMemTable* romaneio = nullptr;
  TDBEdit* placa = nullptr;
  TcxGridDBTableView* view = nullptr;
  std::vector<std::string> shown;
};

TEST_F(MaskedEditsTest, ThePlateTakesItsMaskAsItIsLeft) {
  placa->typeAndLeave("gyn3c21");
  EXPECT_EQ(Field("PLACA_VEICULO"), "GYN 3C21");
  EXPECT_TRUE(shown.empty());
  // What the mask cannot hold stays in the edit, refused, the field as it was.
  placa->typeText("1x2y3z4w");
  Application().Dispatch([&] { form->SetActiveControl(nullptr); }, form);
  EXPECT_EQ(shown, std::vector<std::string>{"'1X2Y3Z4W' não é um valor válido para o campo Placa "
                                            "Veículo / UF (máscara lll 9a99)"});
  EXPECT_TRUE(placa->Focused());
  EXPECT_EQ(Field("PLACA_VEICULO"), "GYN 3C21");
  placa->typeAndLeave("");
  EXPECT_EQ(Field("PLACA_VEICULO"), "");
}

TEST_F(MaskedEditsTest, ACellTakesItsFieldsMaskAndANumbersFormatIsNoMask) {
  view->userTypeCell(0, view->Columns(0), "12345678000190");
  EXPECT_EQ(Field("CNPJ"), "12.345.678/0001-90");
  view->userTypeCell(0, view->Columns(0), "123456780001901");
  EXPECT_EQ(shown, std::vector<std::string>{"'123456780001901' não é um valor válido para o campo "
                                            "CNPJ Transportadora (máscara 99.999.999/9999-99)"});
  EXPECT_EQ(Field("CNPJ"), "12.345.678/0001-90");
  view->userTypeCell(0, view->Columns(1), "1234,5");
  EXPECT_EQ(romaneio->FieldByName("PESO")->AsFloat(), 1234.5);
  EXPECT_EQ(shown.size(), 1u);
}

// A collection instruction's complement: a text column, under a date's mask
// when its instruction takes a date. What the clerk types is stored only as a
// whole date of the calendar; anything else is refused as the edit is left,
// the focus kept and the column as it was.
TEST(DateMaskedTextEdit, TakesAWholeDateOrNone) {
  ScriptedInteraction ui;
  TForm* form = make<TForm>(&Application(), "F_Instrucao");
  auto* instrucao = make<TMemTable>(form, "Q_Instrucao");
  instrucao->FieldDefs.Add("COMPLEMENTO", ftString, 30);
  instrucao->CreateDataSet();
  instrucao->Append();
  instrucao->FieldByName("COMPLEMENTO")->SetAsString("01/03/2027");
  instrucao->Post();
  auto* source = make<TDataSource>(form, "DSQ_Instrucao");
  source->SetDataSet(instrucao);
  auto* label = make<TLabel>(form, "lblComplemento", form);
  label->Caption = "Complemento";
  auto* complemento = make<TDBEdit>(form, "DBEdit2", form);
  label->FocusControl = complemento;
  complemento->bind(source, "COMPLEMENTO");
  complemento->EditMask = "99/99/0000";
  form->Show();
  std::vector<std::string> shown;
  Application().OnException = [&](TObject*, const std::exception& e) { shown.push_back(e.what()); };

  struct Case {
    const char* typed;
    const char* stored;  // nullptr: refused
  } cases[] = {
      {"15/02/2027", "15/02/2027"},
      {"15022027", "15/02/2027"},  // the slashes go where the mask has them
      {"29/02/2028", "29/02/2028"},
      {"  /  /    ", ""},  // nothing typed
      {"", ""},
      {"ab/cd/2027", nullptr},
      {"1/2", nullptr},
      {"15/02/20", nullptr},  // the year's places left empty
      {"31/02/2027", nullptr},
      {"29/02/2027", nullptr},
      {"15/13/2027", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    instrucao->Edit();
    instrucao->FieldByName("COMPLEMENTO")->SetAsString("01/03/2027");
    instrucao->Post();
    shown.clear();
    complemento->SetFocus();
    complemento->typeText(c.typed);
    Application().Dispatch([&] { form->SetActiveControl(nullptr); }, form);
    if (c.stored) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(instrucao->FieldByName("COMPLEMENTO")->AsString(), c.stored);
    } else {
      EXPECT_EQ(shown,
                std::vector<std::string>{std::string("'") + c.typed +
                                         "' não é uma data válida para o campo Complemento"});
      EXPECT_TRUE(complemento->Focused());
      EXPECT_EQ(instrucao->FieldByName("COMPLEMENTO")->AsString(), "01/03/2027");
      instrucao->Cancel();
      complemento->typeAndLeave("01/03/2027");
    }
  }
  Application().OnException = nullptr;
  form->Free();
}

}  // namespace
