#include <gtest/gtest.h>

#include "platform/db/MemTable.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Planner.h"
#include "platform/ui/ScriptedInteraction.h"

using namespace vorta;

namespace {

// Orders on their days: number, day, position within the day.
class PlannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rows.FieldDefs.Add("NUMERO", ftFloat);
    rows.FieldDefs.Add("DIA", ftDateTime);
    rows.FieldDefs.Add("POSICAO", ftFloat);
    rows.FieldDefs.Add("TEXTO", ftString, 40);
    rows.CreateDataSet();
    struct Row {
      double numero, dia, posicao;
    };
    for (Row r : {Row{7, 45002.5, 1}, Row{5, 45001, 0}, Row{6, 45002, 0}, Row{9, 45010, 0}}) {
      rows.Append();
      rows.FieldByName("NUMERO")->SetAsFloat(r.numero);
      rows.FieldByName("DIA")->SetValue(Variant(TDateTime(r.dia)));
      rows.FieldByName("POSICAO")->SetAsFloat(r.posicao);
      rows.FieldByName("TEXTO")->SetAsString("O.C " + std::to_string(int(r.numero)));
      rows.Post();
    }
    rows.First();
    source.SetDataSet(&rows);
    form->Show();
    periodo = make<TDBPeriodSource>(form.get(), "DBPeriodSource1");
    periodo->DataSource = &source;
    periodo->StartTimeField = "DIA";
    periodo->KeyField = "NUMERO";
    periodo->ResourceField = "POSICAO";
    periodo->NotesField = "TEXTO";
    periodo->StartDate = TDateTime(45000);
    periodo->EndDate = TDateTime(45005);
    planner = make<TDBPlanner>(form.get(), "DBPlanner2", form.get());
    planner->ItemSource = periodo;
  }

  std::vector<double> keys() const {
    std::vector<double> out;
    for (const TPlannerItem& i : planner->Items()) out.push_back(i.Key.AsFloat());
    return out;
  }

  ScriptedInteraction ui;
  TMemTable rows;
  TDataSource source;
  Owned<TForm> form = Create<TForm>();
  TDBPeriodSource* periodo{};
  TDBPlanner* planner{};
};

TEST_F(PlannerTest, ItemsOfThePeriodStandOnTheirDaysInTheirPositions) {
  EXPECT_EQ(keys(), (std::vector<double>{5, 6, 7}));
  std::vector<TPlannerItem> items = planner->Items();
  EXPECT_EQ(items[2].ItemBegin.Value, 45002);
  EXPECT_EQ(items[2].Notes, "O.C 7");
  // The cursor's row is the selected item.
  EXPECT_TRUE(items[2].Selected);
  periodo->EndDate = TDateTime(45010.9);
  EXPECT_EQ(keys(), (std::vector<double>{5, 6, 7, 9}));
}

TEST_F(PlannerTest, EachItemTakesTheColoursItsRowGivesIt) {
  periodo->OnFieldsToItem = [](TObject*, const TPlannerFields& f, TPlannerItem& item) {
    if (f.FieldByName("NUMERO").AsFloat() == 6) item.FontColor = clRed;
    EXPECT_TRUE(f.FieldByName("NAO_EXISTE").IsNull());
  };
  std::vector<TPlannerItem> items = planner->Items();
  EXPECT_EQ(items[0].FontColor, clBlack);
  EXPECT_EQ(items[1].FontColor, clRed);
}

TEST_F(PlannerTest, ThePersonPicksDoubleClicksAndDragsAnItem) {
  planner->userSelectItem(1);
  EXPECT_EQ(rows.FieldByName("NUMERO")->AsFloat(), 6);
  double aberto = 0;
  planner->OnItemDblClick = [&](TObject*, TPlannerItem& item) { aberto = item.Key.AsFloat(); };
  planner->userDblClickItem(0);
  EXPECT_EQ(aberto, 5);
  EXPECT_EQ(rows.FieldByName("NUMERO")->AsFloat(), 5);
  double de = 0, para = 0;
  planner->OnItemMove = [&](TObject*, TPlannerItem& item, TDateTime from, int, TDateTime to, int) {
    de = from.Value;
    para = to.Value;
    EXPECT_EQ(item.ItemBegin.Value, 45004);
  };
  planner->userMoveItem(2, TDateTime(45004.75));
  EXPECT_EQ(rows.FieldByName("NUMERO")->AsFloat(), 7);
  EXPECT_EQ(de, 45002);
  EXPECT_EQ(para, 45004);
  EXPECT_THROW(planner->userSelectItem(3), ScriptFailure);
}

}  // namespace
