#pragma once
// A day planner over a dataset: a period of days side by side, each row of
// the dataset an item on the day its start field names, at the position its
// resource field gives within that day. The period source says which fields
// mean what and which days are shown; rows outside the period are not items.
//
// The items are read from the rows as they stand whenever they are asked
// for, without moving the dataset's cursor; the item the cursor stands on is
// the selected one. Choosing an item moves the cursor to its row.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"

namespace vorta {

// One item as the planner shows it.
struct TPlannerItem {
  Variant Key;             // the key field's value
  int RecNo = 0;           // the dataset row it comes from (1-based)
  TDateTime ItemBegin{};   // the day, time part dropped
  int ItemPos = 0;         // position within the day
  std::string Notes;       // the text the item shows (may carry HTML)
  TColor Color = 8454143;  // light yellow
  TColor FontColor = clBlack;
  bool Selected = false;
};

// The fields of one row, read by name without moving the cursor.
class TPlannerFields {
 public:
  TPlannerFields(const TDataSet& dataSet, int recNo) : dataSet_(dataSet), recNo_(recNo) {}
  // Null for a field the dataset does not have.
  Variant FieldByName(const std::string& name) const;

 private:
  const TDataSet& dataSet_;
  int recNo_;
};

using TFieldsToItemEvent =
    std::function<void(TObject* Sender, const TPlannerFields& Fields, TPlannerItem& Item)>;

inline constexpr TClassInfo kTDBPeriodSource{"TDBPeriodSource", &kTComponent};

class TDBPeriodSource : public TComponent {
  VORTA_CLASS(kTDBPeriodSource)
 public:
  using TComponent::TComponent;
  TDataSource* DataSource = nullptr;
  std::string StartTimeField, EndTimeField, KeyField, ResourceField, NotesField;
  TDateTime StartDate{}, EndDate{};
  // Runs for each item as it is read from its row.
  TFieldsToItemEvent OnFieldsToItem;
};

using TPlannerItemEvent = std::function<void(TObject* Sender, TPlannerItem& Item)>;
// The item was dropped on another day (and position) by the person.
using TPlannerItemMoveEvent =
    std::function<void(TObject* Sender, TPlannerItem& Item, TDateTime FromBegin, int FromPos,
                       TDateTime ToBegin, int ToPos)>;

inline constexpr TClassInfo kTCustomPlanner{"TCustomPlanner", &kTCustomControl};
inline constexpr TClassInfo kTDBPlanner{"TDBPlanner", &kTCustomPlanner};

class TDBPlanner : public TCustomControl {
  VORTA_CLASS(kTDBPlanner)
 public:
  using TCustomControl::TCustomControl;

  TDBPeriodSource* ItemSource = nullptr;
  // The month shown in the planner's header.
  int Month = 0, Year = 0;
  int PositionsPerDay = 100;
  int PositionWidth = 90;
  // The first day column in view, counted from the period's start.
  int TopColumn = 0;
  std::vector<std::string> DayNames;
  std::string DateFormat = "DD/MM/YYYY";

  // The items of the period, by day and position.
  std::vector<TPlannerItem> Items() const;

  TPlannerItemEvent OnItemDblClick;
  TPlannerItemMoveEvent OnItemMove;

  // Test harness: the person clicks, double-clicks or drags item `index`
  // (of Items()) to another day.
  void userSelectItem(int index);
  void userDblClickItem(int index);
  void userMoveItem(int index, TDateTime day, int position = 0);

 private:
  TPlannerItem item(int index) const;
  void select(const TPlannerItem& item);
};

}  // namespace vorta
