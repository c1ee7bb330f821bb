#pragma once
// Grids over a dataset: the class library's TDBGrid, the grid pack's TcxGrid
// with its table and banded views, and the minimal TDBCtrlGrid and
// TDBNavigator.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// ---- TDBGrid ----------------------------------------------------------------------

class TDBGrid;

struct TColumnTitle {
  std::string Caption;
  TAlignment Alignment = taLeftJustify;
};

// A column's in-place editor: with cbsEllipsis the selected cell shows a
// button (pressed through the grid's OnEditButtonClick).
enum TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };

class TColumn {
 public:
  explicit TColumn(TDBGrid* grid) : grid_(grid) {}
  std::string FieldName;
  TField* Field() const;
  TColumnTitle Title;
  int Width = 64;
  bool Visible = true;
  bool ReadOnly = false;
  TAlignment Alignment = taLeftJustify;
  TColumnButtonStyle ButtonStyle = cbsAuto;
  int Index() const;

 private:
  TDBGrid* grid_;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
using TGridDrawState = unsigned;
inline constexpr TGridDrawState gdSelected = 1, gdFocused = 2, gdFixed = 4;

using TDrawColumnCellEvent = std::function<void(TObject* Sender, const TRect& Rect, int DataCol,
                                                TColumn* Column, TGridDrawState State)>;
using TDBGridClickEvent = std::function<void(TColumn* Column)>;
// Asked for each cell the grid paints; RecNo is the dataset row (1-based), read
// with RowValue since the cursor stays where it is.
using TDBGridCellFontEvent = std::function<void(TDBGrid* Sender, int RecNo, TColumn* Column,
                                                TGridDrawState State, TFont& Font)>;

inline constexpr TClassInfo kTCustomGrid{"TCustomGrid", &kTCustomControl};
inline constexpr TClassInfo kTCustomDBGrid{"TCustomDBGrid", &kTCustomGrid};
inline constexpr TClassInfo kTDBGrid{"TDBGrid", &kTCustomDBGrid};

// Without columns of its own the grid shows one column per visible field,
// rebuilt whenever the dataset opens.
class TDBGrid : public TCustomControl {
  VORTA_CLASS(kTDBGrid)
 public:
  explicit TDBGrid(TComponent* owner);
  ~TDBGrid() override;

  TDataSource* DataSource() const;
  void SetDataSource(TDataSource* source);
  TDataSet* DataSet() const;

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TColumn* Columns(int index) const { return columns_.at(index).get(); }
  // Adds a column of the grid's own (the grid then stops following the fields).
  TColumn* AddColumn(const std::string& fieldName = {});
  void ClearColumns();

  int SelectedIndex() const { return selectedIndex_; }
  // The screen moves the selection itself (the column handlers below do not
  // run): text still in the cell's editor goes to the column it was typed
  // in first, and a text its field refuses raises, the selection staying.
  void SetSelectedIndex(int index);
  TField* SelectedField() const;
  bool ReadOnly = false;

  // The person leaves the selected column for another; raising (Abort)
  // keeps the selection where it was, and a column the handler selects
  // itself is where the selection goes.
  TNotifyEvent OnColExit;
  // The person moved into another column (not run when code selects one).
  TNotifyEvent OnColEnter;
  TDBGridClickEvent OnTitleClick;
  // The ellipsis of the selected cell was pressed; the column it stands in
  // is the selected one.
  TNotifyEvent OnEditButtonClick;
  // Whether a column's cells show the ellipsis when selected: the grid is
  // edited in place (not read-only) and the column asks for one. A
  // read-only column shows it too: its editor takes no typing, the button
  // still works.
  bool ShowsEditButton(int columnIndex) const;
  TDrawColumnCellEvent OnDrawColumnCell;
  TDBGridCellFontEvent OnGetCellFont;
  // The font a cell is written with: the grid's, then OnGetCellFont. The
  // current row of a focused grid is drawn selected.
  TFont CellFont(int recNo, TColumn* column) const;

  // Several rows may be chosen (dgMultiSelect): the rows (1-based record
  // numbers) in the order they were chosen. The owner clears the choice
  // when it reloads the dataset.
  bool MultiSelect = false;
  const std::vector<int>& SelectedRows() const { return selected_; }
  void ClearSelection() { selected_.clear(); }
  // Adds a row to the choice (a row already chosen stays where it is).
  void SelectRow(int recNo);

  // Test harness.
  void userTitleClick(int columnIndex);
  // A click on a row; with MultiSelect a plain click chooses that row alone
  // and ssCtrl adds it to the choice or takes it out.
  void userClickRow(int recNo, TShiftState shift = ssNone);
  // The person moves to another column of the current row.
  void userSelectColumn(int columnIndex);
  // The person presses the ellipsis of a cell of the current row: the
  // column is selected first (its exit may keep the selection elsewhere,
  // and then nothing is pressed).
  void userClickEditButton(int columnIndex);
  // The person types into the selected cell of the current row: each
  // character goes through the key preview and OnKeyPress; what is left
  // replaces the cell's text in its editor. The field takes the text when
  // the column or the grid is left, or when the row is posted.
  void typeCell(const std::string& text);

  // A typed character edits the selected cell, unless the grid, the column
  // or the field is read-only (the dataset goes into edit first).
  void DefaultKeyPress(TChar& key) override;
  void DoExit() override;
  // A flat button, a menu item or a shortcut acts on the row as the cell
  // shows it: the text still in the cell's editor goes to its field first.
  // No screen reads the editor itself, so a text the field refuses stops
  // the action in the field's words (the cell shows its field again), as
  // leaving the column would; leaving the screen hands nothing over.
  void CommitEdit() override { UpdateCell(); }
  // Writes the cell editor's pending text to its field. A value the screen
  // wrote into that field since the typing began stands instead.
  void UpdateCell();

 private:
  friend class TColumn;
  class Link;
  void rebuildDefaultColumns();
  std::unique_ptr<Link> link_;
  std::vector<std::unique_ptr<TColumn>> columns_;
  bool ownColumns_ = false;
  int selectedIndex_ = 0;
  bool editingCell_ = false;
  std::u16string cellText_;
  std::vector<int> selected_;
};

// ---- TcxGrid ----------------------------------------------------------------------

class TcxGridDBTableView;

enum TcxDataSortOrder { soNone, soAscending, soDescending };
enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };

struct TcxDataBinding {
  std::string FieldName;
};

struct TcxColumnOptions {
  bool Editing = true;
  bool Focusing = true;
};

// Column editors: a check box shows and stores ValueChecked / ValueUnchecked.
struct TcxColumnProperties {
  bool CheckBox = false;
  std::string ValueChecked = "1";
  std::string ValueUnchecked = "0";
  bool ReadOnly = false;
  std::string EditMask;  // takes the text typed into a cell (platform/ui/EditMask.h)
  // A currency or calc editor's display format: a cell whose value reads as
  // a number shows in it, a text column holding numbers too; any other
  // value shows as its field shows it.
  std::string DisplayFormat;
  // What was typed into the in-place editor, before the cell takes it: raising
  // (a refusal) leaves the cell and the row as they were.
  std::function<void(TObject* Sender, const std::string& Text)> OnValidate;
  // The in-place editor changed the cell's value (before the row is posted).
  TNotifyEvent OnChange;
  // A button column, or the ellipsis button of an editor: clicked in a cell.
  std::function<void(TObject* Sender, int AButtonIndex)> OnButtonClick;
  // An editor only some rows show (a note's history offered where it has
  // one): whether the row of that index shows it; unset, every row does.
  std::function<bool(int RowIndex)> ButtonShown;
  // A lookup column: the cell stores a key of ListSource's KeyFieldNames and
  // shows (and is typed as) its ListFieldNames text.
  TDataSource* ListSource = nullptr;
  std::string KeyFieldNames;
  std::string ListFieldNames;
};

struct TcxBandPosition {
  int BandIndex = 0;
  int ColIndex = 0;
  int RowIndex = 0;
};

inline constexpr TClassInfo kTcxCustomGridTableItem{"TcxCustomGridTableItem", &kTComponent};
inline constexpr TClassInfo kTcxGridColumn{"TcxGridColumn", &kTcxCustomGridTableItem};
inline constexpr TClassInfo kTcxGridDBColumn{"TcxGridDBColumn", &kTcxGridColumn};
inline constexpr TClassInfo kTcxGridBandedColumn{"TcxGridBandedColumn", &kTcxGridColumn};
inline constexpr TClassInfo kTcxGridDBBandedColumn{"TcxGridDBBandedColumn", &kTcxGridBandedColumn};

class TcxGridDBColumn : public TComponent {
  VORTA_CLASS(kTcxGridDBColumn)
 public:
  explicit TcxGridDBColumn(TComponent* owner) : TComponent(owner) {}
  ~TcxGridDBColumn() override;
  std::string Caption;
  int Width = 64;
  bool Visible = true;
  TcxDataBinding DataBinding;
  TcxColumnOptions Options;
  TcxColumnProperties Properties;
  TcxBandPosition Position;  // banded views
  TcxDataSortOrder SortOrder() const { return sortOrder_; }
  // Sorting by a column puts it after the columns already sorted.
  void SetSortOrder(TcxDataSortOrder order);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index);  // -1: not grouped
  int Index() const;
  TcxGridDBTableView* GridView() const { return view_; }
  TField* Field() const;

 private:
  friend class TcxGridDBTableView;
  TcxGridDBTableView* view_ = nullptr;
  TcxDataSortOrder sortOrder_ = soNone;
  int sortIndex_ = -1;
  int groupIndex_ = -1;
};

using TcxGridDBBandedColumn = TcxGridDBColumn;

// One row of a view: a data row (a dataset row) or, with grouping, a group row.
struct TcxGridRow {
  bool IsData = true;
  int RecNo = 0;  // the dataset row (1-based) of a data row
  int Level = 0;  // grouping depth
  Variant GroupValue;
  int Index = 0;  // position in the view
};

// How one cell is painted; a view's custom-draw handler may change it.
struct TcxCellStyle {
  TColor Color = clWindow;
  TColor TextColor = clBlack;
  bool Bold = false;
  bool StrikeOut = false;
};

struct TcxFooterSummaryItem {
  std::string FieldName;
  TcxSummaryKind Kind = skSum;
  std::string Format;
  // Says the value in words a format cannot (a caption, nothing for none).
  std::function<void(const Variant& value, std::string& text)> OnGetText = nullptr;
};

// What lies under a point of a view: a data cell, with its row and column,
// or nothing.
struct TcxGridHitTest {
  bool IsCell = false;
  int RowIndex = -1;
  TcxGridDBColumn* Item = nullptr;
};

// The grid pack's hint window for what a screen explains over a control:
// the hint it shows, until hidden.
inline constexpr TClassInfo kTcxHintStyleController{"TcxHintStyleController", &kTComponent};

class TcxHintStyleController : public TComponent {
  VORTA_CLASS(kTcxHintStyleController)
 public:
  explicit TcxHintStyleController(TComponent* owner) : TComponent(owner) {}
  void ShowHint(int X, int Y, const std::string& caption, const std::string& hint) {
    (void)X, (void)Y;
    caption_ = caption;
    hint_ = hint;
  }
  void HideHint() { caption_.clear(), hint_.clear(); }
  // The hint on the screen; empty when none is.
  const std::string& ShownHint() const { return hint_; }
  const std::string& ShownCaption() const { return caption_; }

 private:
  std::string caption_, hint_;
};

inline constexpr TClassInfo kTcxCustomGridView{"TcxCustomGridView", &kTComponent};
inline constexpr TClassInfo kTcxGridTableView{"TcxGridTableView", &kTcxCustomGridView};
inline constexpr TClassInfo kTcxGridDBTableView{"TcxGridDBTableView", &kTcxGridTableView};
inline constexpr TClassInfo kTcxGridBandedTableView{"TcxGridBandedTableView", &kTcxGridTableView};
inline constexpr TClassInfo kTcxGridDBBandedTableView{"TcxGridDBBandedTableView",
                                                      &kTcxGridBandedTableView};

// A table view: its rows are the dataset's rows in the view's order (grouped
// first, by group index, then sorted by the sorted columns in the order they
// were sorted; all groups expanded). Focusing a row moves the dataset to it;
// the dataset's moves move the focus.
class TcxGridDBTableView : public TComponent {
  VORTA_CLASS(kTcxGridDBTableView)
 public:
  explicit TcxGridDBTableView(TComponent* owner);
  ~TcxGridDBTableView() override;

  class TDataController {
   public:
    explicit TDataController(TcxGridDBTableView* view) : view_(view) {}
    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    std::string KeyFieldNames;
    std::vector<TcxFooterSummaryItem> FooterSummaryItems;
    // The footer value of item `index` over the view's data rows.
    Variant FooterSummaryValue(int index) const;
    // What the footer shows for item `index`: its value in the item's Format
    // (as it stands when there is none); empty over no value.
    std::string FooterSummaryText(int index) const;

   private:
    TcxGridDBTableView* view_;
    TDataSource* source_ = nullptr;
  };
  TDataController DataController{this};

  struct {
    bool MultiSelect = false;
    bool CellSelect = true;
  } OptionsSelection;
  struct {
    bool ColumnAutoWidth = false;
    bool GroupByBox = true;
    bool Footer = false;
  } OptionsView;
  struct {
    bool Editing = true;
  } OptionsData;

  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TcxGridDBColumn* Columns(int index) const { return columns_.at(index); }
  // A new column owned by the view's owner (named like the form file's).
  TcxGridDBColumn* CreateColumn(const std::string& name = {});
  void AddColumn(TcxGridDBColumn* column);
  TcxGridDBColumn* GetColumnByFieldName(const std::string& fieldName) const;
  // The grid control showing the view (set by TcxGrid::AddLevel).
  TWinControl* Control() const { return control_; }

  // Rows in view order.
  int RowCount() const;
  const TcxGridRow& Rows(int index) const;
  // The dataset rows (1-based) of the data rows, in view order.
  std::vector<int> DataRecNos() const;

  // The row the dataset is inserting is focused but has no index of its own
  // until it is posted: FocusedRowIndex answers kRowInserting for it, and the
  // cell harness below takes that index for it.
  static constexpr int kRowInserting = -1;
  int FocusedRowIndex() const;
  void SetFocusedRowIndex(int index);
  // The column of the focused cell, where typing goes (nullptr: none yet).
  TcxGridDBColumn* FocusedColumn() const { return focusedColumn_; }
  void SetFocusedColumn(TcxGridDBColumn* column);
  // Selected rows in the order they were selected.
  int SelectedRowCount() const { return static_cast<int>(selected_.size()); }
  const TcxGridRow& SelectedRows(int index) const;
  void ClearSelection();
  void SelectAll();
  // The value a cell shows (a check-box column shows the stored text).
  Variant CellValue(int rowIndex, TcxGridDBColumn* column) const;
  // What the cell shows: a lookup column's list text, otherwise its value.
  std::string CellText(int rowIndex, TcxGridDBColumn* column) const;

  void ApplyBestFit() {}
  TNotifyEvent OnDblClick;
  TNotifyEvent OnFocusedRecordChanged;
  // The focused cell moved to another column (a click, a cell typed into,
  // the screen's own move).
  std::function<void(TObject* Sender, TcxGridDBColumn* APrevFocusedItem,
                     TcxGridDBColumn* AFocusedItem)>
      OnFocusedItemChanged;
  std::function<void(TObject* Sender, TcxGridDBColumn* AColumn)> OnColumnHeaderClick;
  // A click on a data cell, after its row and column took the focus.
  std::function<void(TObject* Sender, TcxGridDBColumn* AColumn)> OnCellClick;
  // Asked for every cell the view paints; setting ADone keeps the default
  // painting from running afterwards (headless: nothing more happens).
  std::function<void(TcxGridDBTableView* Sender, int RowIndex, TcxGridDBColumn* AColumn,
                     TcxCellStyle& Style, bool& ADone)>
      OnCustomDrawCell;
  // The style a cell is painted with: the defaults, then OnCustomDrawCell.
  TcxCellStyle CellStyle(int rowIndex, TcxGridDBColumn* column) const;

  // The mouse moved over the view, to a point of it (X, Y), and left it.
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseLeave;
  // What lies under a point: a header row and then the rows, each
  // kRowHeight high, across the visible columns, each its Width wide.
  static constexpr int kRowHeight = 19;
  TcxGridHitTest GetHitTest(int X, int Y) const;

  // Test harness: a click on a row (ssCtrl adds or removes it from the
  // selection, ssShift selects the range from the focused row).
  void userClickRow(int rowIndex, TShiftState shift = ssNone);
  void userDblClickRow(int rowIndex);
  // A click on one cell: the row as userClickRow, the column focused, then
  // OnCellClick.
  void userClickCell(int rowIndex, TcxGridDBColumn* column);
  void userClickColumnHeader(TcxGridDBColumn* column);
  // A click on a check-box cell: the value flips and the row is posted.
  void userToggleCell(int rowIndex, TcxGridDBColumn* column);
  // Text typed into an editable cell, then the row is posted (a field that
  // refuses the text raises, the row left in edit). Without `post` the row
  // stays in edit or insert, as while the person types its next cells.
  void userTypeCell(int rowIndex, TcxGridDBColumn* column, const std::string& text,
                    bool post = true);
  // A click on the button of a cell (OnButtonClick of the column's editor).
  void userClickCellButton(int rowIndex, TcxGridDBColumn* column);
  // The mouse comes to rest over the middle of a cell (OnMouseMove), and
  // leaves the view (OnMouseLeave, when it was over it).
  void userMouseMove(int rowIndex, TcxGridDBColumn* column);
  void userMouseLeave();
  bool MouseOver() const { return mouseOver_; }

 private:
  friend class TcxGridDBColumn;
  friend class TcxGrid;
  class Link;
  TWinControl* control_ = nullptr;
  // userClickRow; false when the click did not get through (the control
  // being left kept the focus or its exit raised): what follows it stops.
  bool clickRow(int rowIndex, TShiftState shift);
  void invalidate();
  void build() const;
  // No column groups or sorts the rows: the view's rows are the dataset's.
  bool inDataSetOrder() const;
  void followDataSet();
  void removeColumn(TcxGridDBColumn* column);
  std::unique_ptr<Link> link_;
  std::vector<TcxGridDBColumn*> columns_;
  int nextSortIndex_ = 0;
  mutable std::vector<TcxGridRow> rows_;
  mutable bool built_ = false;
  int focused_ = -1;
  TcxGridDBColumn* focusedColumn_ = nullptr;
  std::vector<int> selected_;  // row indexes of data rows, in selection order
  bool moving_ = false;
  bool mouseOver_ = false;
};

struct TcxGridBand {
  std::string Caption;
  int Width = 0;
  bool Visible = true;
};

class TcxGridDBBandedTableView : public TcxGridDBTableView {
  VORTA_CLASS(kTcxGridDBBandedTableView)
 public:
  using TcxGridDBTableView::TcxGridDBTableView;
  std::vector<TcxGridBand> Bands;
};

inline constexpr TClassInfo kTcxGrid{"TcxGrid", &kTcxControl};

// The grid control: levels each showing one view.
class TcxGrid : public TCustomControl {
  VORTA_CLASS(kTcxGrid)
 public:
  explicit TcxGrid(TComponent* owner) : TCustomControl(owner) {}
  void AddLevel(TcxGridDBTableView* view);
  int LevelCount() const { return static_cast<int>(levels_.size()); }
  TcxGridDBTableView* Levels(int index) const { return levels_.at(index); }
  TcxGridDBTableView* ActiveView() const { return levels_.empty() ? nullptr : levels_[0]; }
  TcxGridDBTableView* FocusedView() const { return ActiveView(); }
  // A hidden level keeps its view and data; the grid just does not offer it.
  void SetLevelVisible(const TcxGridDBTableView* view, bool visible);
  bool LevelVisible(const TcxGridDBTableView* view) const;

 private:
  std::vector<TcxGridDBTableView*> levels_;
  std::vector<const TcxGridDBTableView*> hidden_;
};

// ---- record grid and navigator ---------------------------------------------------

inline constexpr TClassInfo kTDBCtrlGrid{"TDBCtrlGrid", &kTWinControl};
inline constexpr TClassInfo kTDBNavigator{"TDBNavigator", &kTCustomPanel};

// One panel of data controls repeated per row; headless it is the panel of
// the current row.
class TDBCtrlGrid : public TWinControl {
  VORTA_CLASS(kTDBCtrlGrid)
 public:
  explicit TDBCtrlGrid(TComponent* owner) : TWinControl(owner) {}
  TDataSource* DataSource = nullptr;
  int RowCount = 3;
  int ColCount = 1;
};

enum TNavigateBtn {
  nbFirst,
  nbPrior,
  nbNext,
  nbLast,
  nbInsert,
  nbDelete,
  nbEdit,
  nbPost,
  nbCancel,
  nbRefresh
};

// The buttons a navigator shows.
class TButtonSet {
 public:
  TButtonSet(std::initializer_list<TNavigateBtn> buttons) {
    for (TNavigateBtn b : buttons) bits_ |= 1u << b;
  }
  bool Contains(TNavigateBtn button) const { return bits_ & (1u << button); }

 private:
  unsigned bits_ = 0;
};

// Buttons acting on the data source's dataset; delete asks nothing when
// ConfirmDelete is off. Only VisibleButtons are offered to the person.
class TDBNavigator : public TCustomControl {
  VORTA_CLASS(kTDBNavigator)
 public:
  explicit TDBNavigator(TComponent* owner) : TCustomControl(owner) { TabStop = false; }
  TDataSource* DataSource = nullptr;
  bool ConfirmDelete = true;
  TButtonSet VisibleButtons{nbFirst,  nbPrior, nbNext, nbLast,   nbInsert,
                            nbDelete, nbEdit,  nbPost, nbCancel, nbRefresh};
  void BtnClick(TNavigateBtn button);
  void userBtnClick(TNavigateBtn button);
};

// ---- vertical grid ----------------------------------------------------------------

// One row of a vertical grid: a caption beside one field of the current record.
struct TcxDBEditorRow {
  std::string Caption;
  std::string FieldName;
  bool Visible = true;
};

inline constexpr TClassInfo kTcxDBVerticalGrid{"TcxDBVerticalGrid", &kTcxControl};

// The current record of its source shown as rows, a caption beside each
// field's value; read-only unless told otherwise.
class TcxDBVerticalGrid : public TCustomControl {
  VORTA_CLASS(kTcxDBVerticalGrid)
 public:
  explicit TcxDBVerticalGrid(TComponent* owner) : TCustomControl(owner) {}
  TDataSource* DataSource = nullptr;
  int HeaderWidth = 100;  // the caption column
  bool Editing = false;   // OptionsData: no editing, inserting or deleting by default

  TcxDBEditorRow* AddRow(const std::string& caption, const std::string& fieldName,
                         bool visible = true) {
    rows_.push_back(std::make_unique<TcxDBEditorRow>(TcxDBEditorRow{caption, fieldName, visible}));
    return rows_.back().get();
  }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  TcxDBEditorRow* Rows(int index) const { return rows_.at(index).get(); }
  // The visible row of that caption; nullptr when there is none.
  TcxDBEditorRow* RowByCaption(const std::string& caption) const {
    for (const auto& r : rows_)
      if (r->Visible && r->Caption == caption) return r.get();
    return nullptr;
  }
  // What the row shows: its field's display text on the current record;
  // empty while the source has no open, non-empty dataset.
  std::string DisplayText(const TcxDBEditorRow& row) const {
    TDataSet* ds = DataSource ? DataSource->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty()) return {};
    TField* f = ds->FindField(row.FieldName);
    return f ? f->DisplayText() : std::string{};
  }

 private:
  std::vector<std::unique_ptr<TcxDBEditorRow>> rows_;
};

}  // namespace vorta
