/*
 * Builds the planner's items from dataset rows and plays a person's clicks, double-clicks and
 * drags on them. Items makes a fresh, sorted list on each call, so an index is meaningful only
 * against the rows as they stand at that moment. The user actions copy the chosen item first, then
 * within Dispatch take the focus, move the cursor to the item's row and run the event handler.
 */
#include "platform/ui/Planner.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"

namespace vorta {

Variant TPlannerFields::FieldByName(const std::string& name) const {
  TField* field = dataSet_.FindField(name);
  if (!field) return Variant();
  return dataSet_.RowValue(recNo_, field->Index());
}

std::vector<TPlannerItem> TDBPlanner::Items() const {
  std::vector<TPlannerItem> items;
  TDataSource* source = ItemSource ? ItemSource->DataSource : nullptr;
  TDataSet* ds = source ? source->DataSet() : nullptr;
  // A missing source, a closed dataset or an unnamed start field shows an empty planner instead of
  // raising an error.
  if (!ds || !ds->Active() || ItemSource->StartTimeField.empty()) return items;
  TField* start = ds->FindField(ItemSource->StartTimeField);
  if (!start) return items;
  TField* key = ItemSource->KeyField.empty() ? nullptr : ds->FindField(ItemSource->KeyField);
  TField* position =
      ItemSource->ResourceField.empty() ? nullptr : ds->FindField(ItemSource->ResourceField);
  TField* notes = ItemSource->NotesField.empty() ? nullptr : ds->FindField(ItemSource->NotesField);
  // Both ends are whole days and inclusive: with an EndDate of 106, a row starting at 106.75
  // floors to 106 and is shown.
  double first = std::floor(ItemSource->StartDate.Value);
  double last = std::floor(ItemSource->EndDate.Value);
  int current = ds->RecNo();
  for (int recNo = 1; recNo <= ds->RecordCount(); ++recNo) {
    const Variant& begin = ds->RowValue(recNo, start->Index());
    if (begin.IsNull()) continue;
    double day = std::floor(begin.AsFloat());
    if (day < first || day > last) continue;
    TPlannerItem item;
    item.RecNo = recNo;
    item.ItemBegin = TDateTime(day);
    if (key) item.Key = ds->RowValue(recNo, key->Index());
    if (position) {
      const Variant& p = ds->RowValue(recNo, position->Index());
      item.ItemPos = p.IsNull() ? 0 : static_cast<int>(p.AsFloat());
    }
    if (notes) item.Notes = ds->RowValue(recNo, notes->Index()).AsString();
    item.Selected = recNo == current;
    // Runs after the fields are filled and before the sort, so the handler can override any of
    // them, including the day and position that decide the order.
    if (ItemSource->OnFieldsToItem)
      ItemSource->OnFieldsToItem(ItemSource, TPlannerFields(*ds, recNo), item);
    items.push_back(std::move(item));
  }
  // Stable, so items with the same day and position stay in row order.
  std::stable_sort(items.begin(), items.end(), [](const TPlannerItem& a, const TPlannerItem& b) {
    if (a.ItemBegin.Value != b.ItemBegin.Value) return a.ItemBegin.Value < b.ItemBegin.Value;
    return a.ItemPos < b.ItemPos;
  });
  return items;
}

TPlannerItem TDBPlanner::item(int index) const {
  std::vector<TPlannerItem> items = Items();
  // The index counts from 0 but the message counts from 1.
  if (index < 0 || index >= static_cast<int>(items.size()))
    throw ScriptFailure(Name() + " has no item " + std::to_string(index + 1));
  return items[index];
}

void TDBPlanner::select(const TPlannerItem& item) {
  TDataSet* ds = ItemSource->DataSource->DataSet();
  if (ds->RecNo() != item.RecNo) ds->SetRecNo(item.RecNo);
}

void TDBPlanner::userSelectItem(int index) {
  requireClickable("click on");
  TPlannerItem chosen = item(index);
  Application().Dispatch(
      [&] {
        // When the focus cannot be taken, the action ends before the cursor moves or a handler
        // runs.
        if (CanFocus() && !userFocus()) return;
        select(chosen);
      },
      this);
}

void TDBPlanner::userDblClickItem(int index) {
  requireClickable("double-click on");
  TPlannerItem chosen = item(index);
  Application().Dispatch(
      [&] {
        if (CanFocus() && !userFocus()) return;
        select(chosen);
        // The copy was made before the cursor moved, so its flag may still be false.
        chosen.Selected = true;
        if (OnItemDblClick) OnItemDblClick(this, chosen);
      },
      this);
}

void TDBPlanner::userMoveItem(int index, TDateTime day, int position) {
  requireClickable("drag");
  TPlannerItem chosen = item(index);
  Application().Dispatch(
      [&] {
        if (CanFocus() && !userFocus()) return;
        select(chosen);
        // The old place is saved before the item is overwritten, because the handler receives
        // both.
        TDateTime from = chosen.ItemBegin;
        int fromPos = chosen.ItemPos;
        chosen.ItemBegin = TDateTime(std::floor(day.Value));
        chosen.ItemPos = position;
        chosen.Selected = true;
        // The move changes only this copy; no row is written here, so storing the new day is up to
        // the handler.
        if (OnItemMove) OnItemMove(this, chosen, from, fromPos, chosen.ItemBegin, position);
      },
      this);
}

}  // namespace vorta
