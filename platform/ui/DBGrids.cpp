#include "platform/ui/DBGrids.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Forms.h"

namespace vorta {

// ---- TDBGrid ----------------------------------------------------------------------

class TDBGrid::Link : public TDataLink {
 public:
  explicit Link(TDBGrid* grid) : grid_(grid) {}
  void ActiveChanged() override {
    grid_->editingCell_ = false;
    grid_->rebuildDefaultColumns();
  }
  void DataSetChanged() override {
    grid_->editingCell_ = false;
    grid_->rebuildDefaultColumns();
  }
  void DataSetScrolled() override { grid_->editingCell_ = false; }
  // A value the screen writes into the cell being typed (a search filling
  // the code the person started) replaces what the editor holds.
  void RecordChanged(TField* field) override {
    if (grid_->editingCell_ && field && field == grid_->SelectedField())
      grid_->editingCell_ = false;
  }
  void UpdateData() override { grid_->UpdateCell(); }

 private:
  TDBGrid* grid_;
};

TField* TColumn::Field() const {
  TDataSet* ds = grid_->DataSet();
  return ds && ds->Active() && !FieldName.empty() ? ds->FindField(FieldName) : nullptr;
}

int TColumn::Index() const {
  for (int i = 0; i < grid_->ColumnCount(); ++i)
    if (grid_->Columns(i) == this) return i;
  return -1;
}

TDBGrid::TDBGrid(TComponent* owner) : TCustomControl(owner), link_(std::make_unique<Link>(this)) {
  Color = clWindow;
}

TDBGrid::~TDBGrid() = default;

TDataSource* TDBGrid::DataSource() const { return link_->DataSource(); }

void TDBGrid::SetDataSource(TDataSource* source) {
  link_->SetDataSource(source);
  rebuildDefaultColumns();
}

TDataSet* TDBGrid::DataSet() const { return link_->DataSet(); }

TColumn* TDBGrid::AddColumn(const std::string& fieldName) {
  if (!ownColumns_) columns_.clear();
  ownColumns_ = true;
  columns_.push_back(std::make_unique<TColumn>(this));
  TColumn* column = columns_.back().get();
  column->FieldName = fieldName;
  column->Title.Caption = fieldName;
  return column;
}

void TDBGrid::ClearColumns() {
  columns_.clear();
  ownColumns_ = false;
  rebuildDefaultColumns();
}

void TDBGrid::rebuildDefaultColumns() {
  if (ownColumns_) return;
  columns_.clear();
  TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return;
  for (int i = 0; i < ds->FieldCount(); ++i) {
    TField* field = ds->Fields(i);
    if (!field->Visible) continue;
    columns_.push_back(std::make_unique<TColumn>(this));
    columns_.back()->FieldName = field->FieldName();
    columns_.back()->Title.Caption = field->DisplayLabel();
  }
  if (selectedIndex_ >= ColumnCount()) selectedIndex_ = 0;
}

void TDBGrid::SetSelectedIndex(int index) {
  if (index < 0 || index >= ColumnCount() || index == selectedIndex_) return;
  // What was typed belongs to the column it was typed in: it is handed over
  // before the move, and a text the field refuses keeps the selection there.
  UpdateCell();
  selectedIndex_ = index;
}

TField* TDBGrid::SelectedField() const {
  return selectedIndex_ < ColumnCount() ? columns_[selectedIndex_]->Field() : nullptr;
}

TFont TDBGrid::CellFont(int recNo, TColumn* column) const {
  TFont font = Font;
  if (!OnGetCellFont) return font;
  TGridDrawState state = 0;
  const TDataSet* ds = DataSet();
  if (ds && ds->RecNo() == recNo && Focused()) state |= gdSelected | gdFocused;
  OnGetCellFont(const_cast<TDBGrid*>(this), recNo, column, state, font);
  return font;
}

void TDBGrid::userTitleClick(int columnIndex) {
  requireClickable("title click on");
  TColumn* column = Columns(columnIndex);
  Application().Dispatch(
      [&] {
        if (OnTitleClick) OnTitleClick(column);
      },
      this);
}

void TDBGrid::SelectRow(int recNo) {
  if (std::find(selected_.begin(), selected_.end(), recNo) == selected_.end())
    selected_.push_back(recNo);
}

void TDBGrid::userClickRow(int recNo, TShiftState shift) {
  requireClickable("click on");
  Application().Dispatch(
      [&] {
        if (CanFocus() && !userFocus()) return;
        if (MultiSelect) {
          auto it = std::find(selected_.begin(), selected_.end(), recNo);
          if (!(shift & ssCtrl))
            selected_ = {recNo};
          else if (it != selected_.end())
            selected_.erase(it);
          else
            selected_.push_back(recNo);
        }
        // A click in the row being edited stays in it; leaving the row posts it.
        if (TDataSet* ds = DataSet(); ds && !(ds->State() == dsEdit && ds->RecNo() == recNo))
          ds->SetRecNo(recNo);
      },
      this);
}

void TDBGrid::userSelectColumn(int columnIndex) {
  requireClickable("column change on");
  Application().Dispatch(
      [&] {
        if (CanFocus() && !userFocus()) return;
        if (columnIndex == selectedIndex_) return;
        UpdateCell();
        const int leaving = selectedIndex_;
        if (OnColExit) OnColExit(this);
        if (selectedIndex_ == leaving) SetSelectedIndex(columnIndex);
        if (selectedIndex_ != leaving && OnColEnter) OnColEnter(this);
      },
      this);
}

bool TDBGrid::ShowsEditButton(int columnIndex) const {
  return !ReadOnly && columnIndex >= 0 && columnIndex < ColumnCount() &&
         columns_[columnIndex]->Visible && columns_[columnIndex]->ButtonStyle == cbsEllipsis;
}

void TDBGrid::userClickEditButton(int columnIndex) {
  requireClickable("button click on");
  if (!ShowsEditButton(columnIndex))
    throw Exception("column " + std::to_string(columnIndex) + " of " + Name() + " shows no button");
  userSelectColumn(columnIndex);
  if (selectedIndex_ != columnIndex) return;
  Application().Dispatch(
      [&] {
        if (OnEditButtonClick) OnEditButtonClick(this);
      },
      this);
}

void TDBGrid::typeCell(const std::string& text) {
  requireClickable("typing into");
  Application().Dispatch(
      [&] {
        if (CanFocus() && !userFocus()) return;
        TForm* form = GetParentForm(this);
        for (TChar ch : Utf8ToUtf16(text)) {
          if (form && form->KeyPreview && form->OnKeyPress) form->OnKeyPress(form, ch);
          if (ch && OnKeyPress) OnKeyPress(this, ch);
          if (ch) DefaultKeyPress(ch);
        }
      },
      this);
}

void TDBGrid::DefaultKeyPress(TChar& key) {
  if (key < 32 && key != 8) return;
  TColumn* column = selectedIndex_ < ColumnCount() ? columns_[selectedIndex_].get() : nullptr;
  TField* field = column ? column->Field() : nullptr;
  TDataSet* ds = DataSet();
  if (ReadOnly || !field || column->ReadOnly || field->ReadOnly || !ds->CanModify()) return;
  if (ds->State() != dsEdit && ds->State() != dsInsert) ds->Edit();
  if (!editingCell_) {
    cellText_.clear();
    editingCell_ = true;
  }
  if (key == 8) {
    if (!cellText_.empty()) cellText_.pop_back();
  } else {
    cellText_.push_back(key);
  }
}

void TDBGrid::UpdateCell() {
  if (!editingCell_) return;
  editingCell_ = false;
  TColumn* column = selectedIndex_ < ColumnCount() ? columns_[selectedIndex_].get() : nullptr;
  if (TField* field = column ? column->Field() : nullptr)
    SetFieldText(*field, Utf16ToUtf8(cellText_), column->Title.Caption);
}

void TDBGrid::DoExit() {
  UpdateCell();
  TCustomControl::DoExit();
}

// ---- TcxGrid ----------------------------------------------------------------------

class TcxGridDBTableView::Link : public TDataLink {
 public:
  explicit Link(TcxGridDBTableView* view) : view_(view) {}
  // A dataset opened or closed holds other rows: nothing of them is
  // selected.
  void ActiveChanged() override {
    view_->selected_.clear();
    edited_ = false;
    reset();
  }
  // The rows a person chose among many are kept as the dataset's bookmarks
  // are: given back after DisableControls, or refreshed, they stay chosen;
  // only a row that is gone leaves the choice. A row edited or inserted
  // meanwhile, or a view of one row at a time, starts the choice again.
  void DataSetChanged() override {
    TDataSet* ds = DataSet();
    if (view_->OptionsSelection.MultiSelect && !edited_)
      std::erase_if(view_->selected_,
                    [ds](int recNo) { return !ds || !ds->BookmarkValid(recNo); });
    else
      view_->selected_.clear();
    TDataSetState state = ds ? ds->State() : dsInactive;
    edited_ = state == dsEdit || state == dsInsert;
    reset();
  }
  void StateChanged() override { edited_ = true; }
  void DataSetScrolled() override { view_->followDataSet(); }
  void RecordChanged(TField*) override { view_->invalidate(); }

 private:
  void reset() {
    view_->invalidate();
    view_->followDataSet();
  }
  TcxGridDBTableView* view_;
  bool edited_ = false;  // a row edited or inserted since the rows last changed
};

TcxGridDBColumn::~TcxGridDBColumn() {
  if (view_) view_->removeColumn(this);
}

void TcxGridDBColumn::SetSortOrder(TcxDataSortOrder order) {
  if (order == sortOrder_) return;
  if (sortOrder_ == soNone && view_) sortIndex_ = view_->nextSortIndex_++;
  sortOrder_ = order;
  if (view_) view_->invalidate();
}

void TcxGridDBColumn::SetGroupIndex(int index) {
  groupIndex_ = index;
  if (view_) view_->invalidate();
}

int TcxGridDBColumn::Index() const {
  if (!view_) return -1;
  for (int i = 0; i < view_->ColumnCount(); ++i)
    if (view_->Columns(i) == this) return i;
  return -1;
}

TField* TcxGridDBColumn::Field() const {
  TDataSet* ds = view_ ? view_->DataController.DataSet() : nullptr;
  return ds && ds->Active() && !DataBinding.FieldName.empty() ? ds->FindField(DataBinding.FieldName)
                                                              : nullptr;
}

void TcxGrid::AddLevel(TcxGridDBTableView* view) {
  levels_.push_back(view);
  view->control_ = this;
}

void TcxGrid::SetLevelVisible(const TcxGridDBTableView* view, bool visible) {
  if (std::find(levels_.begin(), levels_.end(), view) == levels_.end())
    throw Exception("The view is not a level of this grid");
  std::erase(hidden_, view);
  if (!visible) hidden_.push_back(view);
}

bool TcxGrid::LevelVisible(const TcxGridDBTableView* view) const {
  return std::find(levels_.begin(), levels_.end(), view) != levels_.end() &&
         std::find(hidden_.begin(), hidden_.end(), view) == hidden_.end();
}

TcxGridDBTableView::TcxGridDBTableView(TComponent* owner)
    : TComponent(owner), link_(std::make_unique<Link>(this)) {}

TcxGridDBTableView::~TcxGridDBTableView() {
  for (TcxGridDBColumn* c : columns_) c->view_ = nullptr;
}

void TcxGridDBTableView::TDataController::SetDataSource(TDataSource* source) {
  source_ = source;
  view_->link_->SetDataSource(source);
  view_->selected_.clear();
  view_->invalidate();
  view_->followDataSet();
}

TDataSet* TcxGridDBTableView::TDataController::DataSet() const {
  return source_ ? source_->DataSet() : nullptr;
}

TcxGridDBColumn* TcxGridDBTableView::CreateColumn(const std::string& name) {
  auto* column = make<TcxGridDBColumn>(Owner() ? Owner() : this, name);
  AddColumn(column);
  return column;
}

void TcxGridDBTableView::AddColumn(TcxGridDBColumn* column) {
  if (column->view_) column->view_->removeColumn(column);
  column->view_ = this;
  if (column->sortOrder_ != soNone && column->sortIndex_ < 0) column->sortIndex_ = nextSortIndex_++;
  columns_.push_back(column);
  invalidate();
}

void TcxGridDBTableView::removeColumn(TcxGridDBColumn* column) {
  columns_.erase(std::remove(columns_.begin(), columns_.end(), column), columns_.end());
  if (focusedColumn_ == column) focusedColumn_ = nullptr;
  column->view_ = nullptr;
  invalidate();
}

TcxGridDBColumn* TcxGridDBTableView::GetColumnByFieldName(const std::string& fieldName) const {
  for (TcxGridDBColumn* c : columns_)
    if (SameText(c->DataBinding.FieldName, fieldName)) return c;
  return nullptr;
}

void TcxGridDBTableView::invalidate() { built_ = false; }

namespace {

// Nulls above every value, as the database sorts them: last going up, first
// going down; numbers and dates by value; texts without regard to case.
int compareValues(const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? 1 : -1);
  auto numeric = [](const Variant& v) { return v.IsNumeric() || v.Type() == VarType::DateTime; };
  if (numeric(a) && numeric(b)) {
    double x = a.AsFloat(), y = b.AsFloat();
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  std::string x = AnsiUpperCase(a.AsString()), y = AnsiUpperCase(b.AsString());
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

void TcxGridDBTableView::build() const {
  if (built_) return;
  built_ = true;
  rows_.clear();
  TDataSet* ds = DataController.DataSet();
  if (!ds || !ds->Active()) return;

  struct Key {
    int fieldIndex;
    bool descending;
  };
  std::vector<TcxGridDBColumn*> grouped, sorted;
  for (TcxGridDBColumn* c : columns_) {
    if (!c->Field()) continue;
    if (c->groupIndex_ >= 0) grouped.push_back(c);
    if (c->sortOrder_ != soNone && c->groupIndex_ < 0) sorted.push_back(c);
  }
  std::stable_sort(grouped.begin(), grouped.end(),
                   [](auto* a, auto* b) { return a->groupIndex_ < b->groupIndex_; });
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](auto* a, auto* b) { return a->sortIndex_ < b->sortIndex_; });
  std::vector<Key> keys;
  for (auto* c : grouped) keys.push_back({c->Field()->Index(), c->sortOrder_ == soDescending});
  for (auto* c : sorted) keys.push_back({c->Field()->Index(), c->sortOrder_ == soDescending});

  std::vector<int> recNos(ds->RecordCount());
  for (size_t i = 0; i < recNos.size(); ++i) recNos[i] = static_cast<int>(i) + 1;
  std::stable_sort(recNos.begin(), recNos.end(), [&](int a, int b) {
    for (const Key& k : keys) {
      int c = compareValues(ds->RowValue(a, k.fieldIndex), ds->RowValue(b, k.fieldIndex));
      if (c != 0) return k.descending ? c > 0 : c < 0;
    }
    return false;
  });

  std::vector<Variant> current(grouped.size());
  bool first = true;
  for (int recNo : recNos) {
    for (size_t level = 0; level < grouped.size(); ++level) {
      Variant value = ds->RowValue(recNo, grouped[level]->Field()->Index());
      if (first || compareValues(value, current[level]) != 0) {
        // A new group at this level opens new groups below it too.
        for (size_t l = level; l < grouped.size(); ++l) {
          current[l] = ds->RowValue(recNo, grouped[l]->Field()->Index());
          TcxGridRow group;
          group.IsData = false;
          group.Level = static_cast<int>(l);
          group.GroupValue = current[l];
          rows_.push_back(group);
        }
        break;
      }
    }
    first = false;
    TcxGridRow row;
    row.RecNo = recNo;
    row.Level = static_cast<int>(grouped.size());
    rows_.push_back(row);
  }
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i].Index = static_cast<int>(i);
}

int TcxGridDBTableView::RowCount() const {
  build();
  return static_cast<int>(rows_.size());
}

const TcxGridRow& TcxGridDBTableView::Rows(int index) const {
  build();
  return rows_.at(index);
}

std::vector<int> TcxGridDBTableView::DataRecNos() const {
  build();
  std::vector<int> out;
  for (const auto& r : rows_)
    if (r.IsData) out.push_back(r.RecNo);
  return out;
}

bool TcxGridDBTableView::inDataSetOrder() const {
  for (TcxGridDBColumn* c : columns_)
    if (c->Field() && (c->groupIndex_ >= 0 || c->sortOrder_ != soNone)) return false;
  return true;
}

void TcxGridDBTableView::followDataSet() {
  if (moving_) return;
  TDataSet* ds = DataController.DataSet();
  focused_ = -1;
  if (!ds || !ds->Active() || ds->RecNo() == 0) return;
  if (ds->State() == dsInsert) {
    focused_ = kRowInserting;
    return;
  }
  // Rows in the dataset's order are found without laying them all out, so
  // a list that opens on its first screenful is not read whole to show it.
  if (inDataSetOrder()) {
    focused_ = ds->RecNo() - 1;
    return;
  }
  build();
  for (const auto& r : rows_)
    if (r.IsData && r.RecNo == ds->RecNo()) focused_ = r.Index;
}

int TcxGridDBTableView::FocusedRowIndex() const {
  const_cast<TcxGridDBTableView*>(this)->followDataSet();
  return focused_;
}

void TcxGridDBTableView::SetFocusedRowIndex(int index) {
  const TcxGridRow& row = Rows(index);
  focused_ = index;
  if (!row.IsData) return;
  TDataSet* ds = DataController.DataSet();
  // A click in the row being edited stays in that row: the row is posted
  // when the person leaves it, not at each of its cells (after a refused
  // post the person corrects a cell; the refusal is not asked again first).
  if (ds->State() == dsEdit && ds->RecNo() == row.RecNo) return;
  moving_ = true;
  try {
    ds->SetRecNo(row.RecNo);
  } catch (...) {
    moving_ = false;
    throw;
  }
  moving_ = false;
  if (OnFocusedRecordChanged) OnFocusedRecordChanged(this);
}

const TcxGridRow& TcxGridDBTableView::SelectedRows(int index) const {
  build();
  int recNo = selected_.at(index);
  for (const auto& r : rows_)
    if (r.IsData && r.RecNo == recNo) return r;
  throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

void TcxGridDBTableView::ClearSelection() { selected_.clear(); }

void TcxGridDBTableView::SelectAll() { selected_ = DataRecNos(); }

Variant TcxGridDBTableView::CellValue(int rowIndex, TcxGridDBColumn* column) const {
  const TcxGridRow& row = Rows(rowIndex);
  TField* field = column->Field();
  if (!row.IsData || !field) return Variant();
  return DataController.DataSet()->RowValue(row.RecNo, field->Index());
}

std::string TcxGridDBTableView::CellText(int rowIndex, TcxGridDBColumn* column) const {
  const Variant value = CellValue(rowIndex, column);
  const TcxColumnProperties& p = column->Properties;
  if (!p.DisplayFormat.empty() && !value.IsNull()) {
    const VarType type = value.Type();
    double number = 0;
    if (type == VarType::Int || type == VarType::Double || type == VarType::Currency)
      return FormatFloat(p.DisplayFormat, value.AsFloat());
    if (type == VarType::String && TryStrToFloat(value.AsString(), number))
      return FormatFloat(p.DisplayFormat, number);
  }
  if (!p.ListSource)
    return column->Field() ? column->Field()->DisplayTextOf(value) : value.AsString();
  return LookupListText(p.ListSource, p.KeyFieldNames, p.ListFieldNames, value);
}

std::string TcxGridDBTableView::TDataController::FooterSummaryText(int index) const {
  const Variant value = FooterSummaryValue(index);
  const TcxFooterSummaryItem& item = FooterSummaryItems.at(index);
  std::string text = value.IsNull() || item.Format.empty()
                         ? value.AsString()
                         : FormatFloat(item.Format, value.AsFloat());
  if (item.OnGetText) item.OnGetText(value, text);
  return text;
}

Variant TcxGridDBTableView::TDataController::FooterSummaryValue(int index) const {
  const TcxFooterSummaryItem& item = FooterSummaryItems.at(index);
  TDataSet* ds = DataSet();
  if (!ds || !ds->Active()) return Variant();
  // A named field the dataset lacks is a fault of the form, not a row count.
  TField* field = item.FieldName.empty() ? nullptr : ds->FieldByName(item.FieldName);
  double sum = 0;
  int count = 0;
  Variant best;
  for (int recNo : view_->DataRecNos()) {
    Variant v = field ? ds->RowValue(recNo, field->Index()) : Variant(1);
    if (v.IsNull()) continue;
    ++count;
    if (item.Kind == skSum || item.Kind == skAverage) sum += v.AsFloat();
    if ((item.Kind == skMin && (best.IsNull() || compareValues(v, best) < 0)) ||
        (item.Kind == skMax && (best.IsNull() || compareValues(v, best) > 0)))
      best = v;
  }
  switch (item.Kind) {
    case skSum:
      return sum;
    case skCount:
      return count;
    case skAverage:
      return count ? Variant(sum / count) : Variant();
    case skMin:
    case skMax:
      return best;
    case skNone:
      break;
  }
  return Variant();
}

void TcxGridDBTableView::SetFocusedColumn(TcxGridDBColumn* column) {
  TcxGridDBColumn* antes = focusedColumn_;
  focusedColumn_ = column;
  if (antes != column && OnFocusedItemChanged) OnFocusedItemChanged(this, antes, column);
}

void TcxGridDBTableView::userClickCell(int rowIndex, TcxGridDBColumn* column) {
  if (!clickRow(rowIndex, ssNone)) return;
  Application().Dispatch(
      [&] {
        SetFocusedColumn(column);
        if (OnCellClick && Rows(rowIndex).IsData) OnCellClick(this, column);
      },
      this);
}

void TcxGridDBTableView::userClickRow(int rowIndex, TShiftState shift) {
  clickRow(rowIndex, shift);
}

bool TcxGridDBTableView::clickRow(int rowIndex, TShiftState shift) {
  bool through = false;
  TDataSet* inserting = DataController.DataSet();
  if (rowIndex == kRowInserting && inserting && inserting->State() == dsInsert) {
    // A click on the new row stays on it.
    Application().Dispatch(
        [&] {
          if (control_ && control_->CanFocus() && !control_->userFocus()) return;
          through = true;
        },
        this);
    return through;
  }
  if (rowIndex < 0 || rowIndex >= RowCount())
    throw ScriptFailure(Name() + " has no row " + std::to_string(rowIndex));
  Application().Dispatch(
      [&] {
        if (control_ && control_->CanFocus() && !control_->userFocus()) return;
        through = true;
        const TcxGridRow& row = Rows(rowIndex);
        if (row.IsData) {
          if (!OptionsSelection.MultiSelect || !(shift & (ssCtrl | ssShift))) {
            selected_ = {row.RecNo};
          } else if (shift & ssCtrl) {
            auto it = std::find(selected_.begin(), selected_.end(), row.RecNo);
            if (it != selected_.end())
              selected_.erase(it);
            else
              selected_.push_back(row.RecNo);
          } else {
            int from = std::max(FocusedRowIndex(), 0);
            int step = rowIndex >= from ? 1 : -1;
            selected_.clear();
            for (int i = from;; i += step) {
              if (Rows(i).IsData) selected_.push_back(Rows(i).RecNo);
              if (i == rowIndex) break;
            }
          }
        }
        SetFocusedRowIndex(rowIndex);
      },
      this);
  return through;
}

void TcxGridDBTableView::userClickColumnHeader(TcxGridDBColumn* column) {
  Application().Dispatch(
      [this, column] {
        if (OnColumnHeaderClick) OnColumnHeaderClick(this, column);
      },
      this);
}

TcxCellStyle TcxGridDBTableView::CellStyle(int rowIndex, TcxGridDBColumn* column) const {
  TcxCellStyle style;
  bool done = false;
  if (OnCustomDrawCell)
    OnCustomDrawCell(const_cast<TcxGridDBTableView*>(this), rowIndex, column, style, done);
  return style;
}

void TcxGridDBTableView::userDblClickRow(int rowIndex) {
  if (!clickRow(rowIndex, ssNone)) return;
  Application().Dispatch(
      [this] {
        if (OnDblClick) OnDblClick(this);
      },
      this);
}

void TcxGridDBTableView::userToggleCell(int rowIndex, TcxGridDBColumn* column) {
  if (!column->Visible) throw ScriptFailure(column->Name() + " is not visible");
  if (!clickRow(rowIndex, ssNone)) return;
  SetFocusedColumn(column);
  Application().Dispatch(
      [&] {
        TField* field = column->Field();
        bool editable = OptionsData.Editing && column->Options.Editing &&
                        !column->Properties.ReadOnly && field && !field->ReadOnly;
        if (!editable || !column->Properties.CheckBox) return;
        TDataSet* ds = DataController.DataSet();
        if (ds->State() == dsBrowse) ds->Edit();
        bool checked = field->AsString() == column->Properties.ValueChecked;
        field->SetAsString(checked ? column->Properties.ValueUnchecked
                                   : column->Properties.ValueChecked);
        if (column->Properties.OnChange) column->Properties.OnChange(column);
        ds->Post();
      },
      this);
}

void TcxGridDBTableView::userTypeCell(int rowIndex, TcxGridDBColumn* column,
                                      const std::string& text, bool post) {
  if (!column->Visible) throw ScriptFailure(column->Name() + " is not visible");
  const bool through = clickRow(rowIndex, ssNone);
  SetFocusedColumn(column);
  TField* field = column->Field();
  bool editable = OptionsData.Editing && column->Options.Editing && !column->Properties.ReadOnly &&
                  field && !field->ReadOnly;
  if (!editable) throw ScriptFailure(column->Name() + " cannot be edited");
  const TcxColumnProperties& p = column->Properties;
  Variant key;
  if (p.ListSource && !LookupListKey(p.ListSource, p.KeyFieldNames, p.ListFieldNames, text, key))
    throw ScriptFailure(column->Name() + " lists no \"" + text + "\"");
  if (!through) return;
  Application().Dispatch(
      [&] {
        if (column->Properties.OnValidate) column->Properties.OnValidate(column, text);
        TDataSet* ds = DataController.DataSet();
        if (ds->State() == dsBrowse) ds->Edit();
        if (p.ListSource)
          field->SetValue(key);
        else
          SetFieldString(*field, text, column->Caption, column->Properties.EditMask);
        if (column->Properties.OnChange) column->Properties.OnChange(column);
        if (post) ds->Post();
      },
      this);
}

void TcxGridDBTableView::userClickCellButton(int rowIndex, TcxGridDBColumn* column) {
  if (column->Properties.ButtonShown && rowIndex >= 0 && rowIndex < RowCount() &&
      !column->Properties.ButtonShown(rowIndex))
    throw ScriptFailure(column->Name() + " shows no button on row " + std::to_string(rowIndex));
  const bool through = clickRow(rowIndex, ssNone);
  if (!column->Visible) throw ScriptFailure(column->Name() + " is not visible");
  if (!column->Properties.OnButtonClick) throw ScriptFailure(column->Name() + " has no button");
  if (!through) return;
  Application().Dispatch([&] { column->Properties.OnButtonClick(column, 0); }, this);
}

TcxGridHitTest TcxGridDBTableView::GetHitTest(int X, int Y) const {
  TcxGridHitTest hit;
  if (X < 0 || Y < kRowHeight) return hit;
  const int row = Y / kRowHeight - 1;
  if (row >= RowCount() || !Rows(row).IsData) return hit;
  int left = 0;
  for (TcxGridDBColumn* c : columns_) {
    if (!c->Visible) continue;
    if (X < left + c->Width) {
      hit.IsCell = true;
      hit.RowIndex = row;
      hit.Item = c;
      return hit;
    }
    left += c->Width;
  }
  return hit;
}

void TcxGridDBTableView::userMouseMove(int rowIndex, TcxGridDBColumn* column) {
  if (rowIndex < 0 || rowIndex >= RowCount())
    throw ScriptFailure(Name() + " has no row " + std::to_string(rowIndex));
  if (!column->Visible) throw ScriptFailure(column->Name() + " is not visible");
  int left = 0;
  for (TcxGridDBColumn* c : columns_) {
    if (c == column) break;
    if (c->Visible) left += c->Width;
  }
  const int x = left + column->Width / 2;
  const int y = (rowIndex + 1) * kRowHeight + kRowHeight / 2;
  mouseOver_ = true;
  Application().Dispatch(
      [&] {
        if (OnMouseMove) OnMouseMove(this, ssNone, x, y);
      },
      this);
}

void TcxGridDBTableView::userMouseLeave() {
  if (!mouseOver_) return;
  mouseOver_ = false;
  Application().Dispatch(
      [&] {
        if (OnMouseLeave) OnMouseLeave(this);
      },
      this);
}

// ---- navigator --------------------------------------------------------------------

void TDBNavigator::BtnClick(TNavigateBtn button) {
  TDataSet* ds = DataSource ? DataSource->DataSet() : nullptr;
  if (!ds) return;
  switch (button) {
    case nbFirst:
      ds->First();
      break;
    case nbPrior:
      ds->Prior();
      break;
    case nbNext:
      ds->Next();
      break;
    case nbLast:
      ds->Last();
      break;
    case nbInsert:
      ds->Insert();
      break;
    case nbDelete:
      if (!ConfirmDelete || MessageDlg("Delete record?", mtConfirmation, mbOKCancel) == mrOk)
        ds->Delete();
      break;
    case nbEdit:
      ds->Edit();
      break;
    case nbPost:
      ds->Post();
      break;
    case nbCancel:
      ds->Cancel();
      break;
    case nbRefresh:
      ds->Refresh();
      break;
  }
}

void TDBNavigator::userBtnClick(TNavigateBtn button) {
  requireClickable("button of");
  if (!VisibleButtons.Contains(button)) throw ScriptFailure(Name() + " does not show that button");
  Application().Dispatch([&] { BtnClick(button); }, this);
}

}  // namespace vorta
