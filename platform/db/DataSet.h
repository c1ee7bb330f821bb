#pragma once
// The dataset: fields over rows held in memory, a cursor, the browse/edit/
// insert state machine, events, cached updates and change notification for
// data-aware controls. TQuery, TStoredProc and TMemTable build on it.
//
// Rows are read into memory as they are needed: a dataset whose rows come
// from a running query (TQuery) reads the first screenful at Open and the
// rest as the cursor, a grid or a search moves past them; RecordCount,
// Last, filters, inserts, deletions and applied updates read them all (an
// edit of the current row does not), while a Locate or a look-up reads on
// only a little past the row it finds. Field reads of the
// rows held never touch the engine. A fetched row keeps its values compact (numbers inline,
// texts in a shared byte arena) until something needs them as Variants (a
// field's Value, an edit, a filter); the typed readers (AsFloat, AsString...)
// read the compact form directly.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/core/Variant.h"
#include "platform/db/Fields.h"

namespace vorta {

class TDataSet;
class TDataSource;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsFilter };
enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = unsigned;
using TBookmark = int;  // ordinal: valid while within the row count
enum class TUpdateKind { ukModify, ukInsert, ukDelete };

using TDataSetNotifyEvent = std::function<void(TDataSet&)>;

// Something that follows a dataset through a TDataSource: grids, data edits,
// detail queries. The hooks run while the source is enabled and the dataset's
// controls are not disabled.
class TDataLink {
 public:
  virtual ~TDataLink();
  TDataSource* DataSource() const { return source_; }
  void SetDataSource(TDataSource* source);
  TDataSet* DataSet() const;

  virtual void ActiveChanged() {}
  virtual void DataSetChanged() {}        // rows reloaded or changed
  virtual void DataSetScrolled() {}       // the current row moved
  virtual void RecordChanged(TField*) {}  // a field of the current row was written
  virtual void StateChanged() {}          // browse/edit/insert
  virtual void UpdateData() {}            // before a post: write pending edits to fields

 private:
  friend class TDataSource;
  TDataSource* source_ = nullptr;
};

inline constexpr TClassInfo kTDataSource{"TDataSource", &kTComponent};
inline constexpr TClassInfo kTDataSet{"TDataSet", &kTComponent};

class TDataSource : public TComponent {
  VORTA_CLASS(kTDataSource)
 public:
  explicit TDataSource(TComponent* owner = nullptr) : TComponent(owner) {}
  ~TDataSource() override;
  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* dataSet);
  bool Enabled = true;
  TDataSetState State() const;

  std::function<void(TDataSource&, TField*)> OnDataChange;  // scroll, reload, field written
  std::function<void(TDataSource&)> OnStateChange;
  std::function<void(TDataSource&)> OnUpdateData;

 private:
  friend class TDataSet;
  friend class TDataLink;
  enum class Event { Active, Changed, Scrolled, Record, State, Update };
  void Notify(Event event, TField* field);
  TDataSet* dataSet_ = nullptr;
  std::vector<TDataLink*> links_;
};

class TDataSet : public TComponent {
  VORTA_CLASS(kTDataSet)
 public:
  explicit TDataSet(TComponent* owner = nullptr);
  ~TDataSet() override;

  // ---- open / close
  void Open();
  void Close();
  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool active) { active ? Open() : Close(); }
  TDataSetState State() const { return state_; }
  // The current row is being edited or inserted (Delphi's dsEditModes).
  bool Editing() const { return state_ == dsEdit || state_ == dsInsert; }
  // Reloads the rows and goes back to the same row number.
  virtual void Refresh();
  // The calculated fields computed again for the rows as they stand (what
  // they are computed from changed, not the rows), and the controls told.
  void Resync();

  // ---- fields
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  TField* Fields(int index) const;
  TField* FindField(std::string_view name) const;
  TField* FieldByName(std::string_view name) const;  // raises "Field 'X' not found"
  std::vector<std::string> GetFieldNames() const;
  // A calculated field, filled by OnCalcFields whenever the current row changes.
  TField* AddCalculatedField(const std::string& name, TFieldType type, int size = 0);
  // Before Open: forces the type and size of a result column (expression
  // columns such as rpad(' ', 30) whose type the engine cannot tell).
  void SetFieldType(const std::string& name, TFieldType type, int size = 0);

  // ---- navigation
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  int RecNo() const;  // 1-based; 0 when there is no row
  void SetRecNo(int recNo);
  int RecordCount() const;
  bool IsEmpty() const;
  bool Locate(std::string_view keyFields, const std::vector<Variant>& keyValues,
              TLocateOptions options = 0);
  bool Locate(std::string_view keyField, const Variant& keyValue, TLocateOptions options = 0) {
    return Locate(keyField, std::vector<Variant>{keyValue}, options);
  }
  TBookmark GetBookmark() const { return RecNo(); }
  void GotoBookmark(TBookmark bookmark);
  bool BookmarkValid(TBookmark bookmark) const;
  void FreeBookmark(TBookmark) {}

  // ---- client filter
  void SetFilter(std::function<bool(TDataSet&)> filter);
  const std::function<bool(TDataSet&)>& Filter() const { return filter_; }
  void SetFiltered(bool filtered);
  bool Filtered() const { return filtered_; }

  // ---- editing
  void Edit();
  void Insert();
  void Append();
  void Post();
  void Cancel();
  void Delete();
  // Posts pending changes (or cancels an untouched insert) before a move.
  void CheckBrowseMode();
  bool Modified() const { return modified_; }
  virtual bool CanModify() const { return true; }
  // Copies every field value of the other dataset's current row by position.
  void CopyFieldsByPosition(const TDataSet& source);
  // Takes the other dataset's current row (by position) as the current row's
  // values as fetched: nothing is cached for it and the cached changes of
  // other rows stay. For a row just read again from the database.
  void RefreshCurrentRow(const TDataSet& source);
  // The database holds `value` for this field of the current row now (a
  // statement of the save wrote it, not the row's own write): the row takes
  // it as read, and an edit under way shows it. Nothing is left to write for
  // it, and giving up the edit or the cache gives back this value; the
  // row's other changes stay as they are. A row being inserted is not
  // stored yet and keeps what it holds.
  void TakeStoredValue(TField& field, const Variant& value);

  // ---- cached updates
  bool CachedUpdates = false;
  bool UpdatesPending() const { return !changeLog_.empty(); }
  void ApplyUpdates();
  void CommitUpdates();
  void CancelUpdates();

  // ---- data-aware controls
  void DisableControls() { ++disableCount_; }
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }

  // Value of any row (1-based) without moving the cursor (grids paint rows this way).
  const Variant& RowValue(int recNo, int fieldIndex) const;
  // Whether row `recNo` (1-based) exists, for a search that walks the rows
  // by number and stops at the one it wants: rows not read yet are read in
  // a search's short steps, not a grid's batches.
  bool HasRow(int recNo) const;

  // ---- events
  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
  TDataSetNotifyEvent BeforeEdit, AfterEdit;
  TDataSetNotifyEvent BeforePost, AfterPost;
  TDataSetNotifyEvent BeforeCancel, AfterCancel;
  TDataSetNotifyEvent BeforeDelete, AfterDelete;
  TDataSetNotifyEvent BeforeScroll, AfterScroll;
  TDataSetNotifyEvent OnCalcFields;

 protected:
  // A fetched value in compact form. Texts and blobs point into the
  // dataset's byte arena.
  struct Cell {
    enum Kind : unsigned char { Null, Float, Int, Date, Text, Blob };
    union {
      double Number;
      long long Integer;
      const char* Data;
    };
    unsigned Size;  // bytes of a text or blob
    Kind Type;
  };

  // One row: its current values, the values as fetched (kept from the first
  // cached change on) and what the cache knows about it. Values are
  // DataFieldCount() slots in the value store, made from Cells on first need
  // for a fetched row. A row is a plain record that the row list moves by
  // copying.
  struct Row {
    Variant* Values = nullptr;
    Variant* Old = nullptr;
    const Cell* Cells = nullptr;
    long long Id = 0;
    bool Inserted = false;
    bool Modified = false;
  };

  // Raw memory handed out in order from blocks that never move and are
  // freed together (with the full-size ones pooled like value blocks).
  class ByteArena {
   public:
    ByteArena() = default;
    ByteArena(const ByteArena&) = delete;
    ByteArena& operator=(const ByteArena&) = delete;
    ~ByteArena() { Clear(); }
    void* Allocate(size_t bytes, size_t align) {
      const size_t at = (used_ + align - 1) & ~(align - 1);  // align: a power of two
      if (at + bytes > size_) return AllocateInNewBlock(bytes);
      used_ = at + bytes;
      return data_ + at;
    }
    void Clear();

   private:
    void* AllocateInNewBlock(size_t bytes);
    struct Block {
      std::unique_ptr<char[]> Data;
      size_t Size;
    };
    std::vector<Block> blocks_;
    char* data_ = nullptr;  // the last block
    size_t size_ = 0;
    size_t used_ = 0;
  };

  // The slots of every row's values, in blocks that never move: one
  // allocation per block instead of one per row. Slots a row gives up are
  // reused by the next row (all rows have the same width until the store is
  // cleared). Full-size blocks go back to a pool shared by all datasets when
  // the store is cleared.
  class ValueStore {
   public:
    ValueStore() = default;
    ValueStore(const ValueStore&) = delete;
    ValueStore& operator=(const ValueStore&) = delete;
    ~ValueStore() { Clear(); }
    Variant* Allocate(int width);  // `width` Null values
    void Release(Variant* values, int width);
    void Clear();

   private:
    struct Block {
      std::unique_ptr<Variant[]> Slots;
      size_t Size;
    };
    std::vector<Block> blocks_;
    size_t used_ = 0;  // slots handed out from the last block
    std::vector<Variant*> free_;
  };

  // How a read of more rows looks ahead. Rows read to be shown (a grid
  // scrolling, a count, a total) come in growing batches: whoever reads them
  // is likely to read on. A search (Locate, a lookup by key) stops at the
  // row it finds, so it reads in short steps and leaves the rest unread.
  enum class TFetchPace { Showing, Searching };

  // Loads fields and rows. Implementations call DefineField for each column
  // (or keep the fields they have) and AddFetchedRow for each row; one that
  // leaves rows to read later says so with SetRowsPending.
  virtual void InternalOpen() = 0;
  // Reads more of the rows left to read (at least one while any is left);
  // false once none is left.
  virtual bool FetchMoreRows(TFetchPace /*pace*/) { return false; }
  // The rows left to read are given up (the dataset closes or reloads).
  virtual void DiscardPendingRows() {}
  void SetRowsPending(bool pending) { rowsPending_ = pending; }
  bool RowsPending() const { return rowsPending_; }
  // Rows held in memory (read so far, with those inserted).
  size_t RowsHeld() const { return rows_.size(); }
  // Reads rows until `count` are held, or all when fewer are left.
  void FetchUntil(size_t count, TFetchPace pace = TFetchPace::Showing) const;
  void FetchAll() const { FetchUntil(static_cast<size_t>(-1)); }
  virtual void InternalClose() {}
  // Writes one change to the database (update object); a dataset that keeps
  // rows only in memory does nothing.
  virtual void ApplyChange(TUpdateKind, const std::vector<Variant>& /*values*/,
                           const std::vector<Variant>& /*old*/) {}
  // Whether Post/Delete write at once (an update object without cached updates).
  virtual bool AppliesAtOnce() const { return false; }

  // Keeps an existing field of the same name and type (so settings made after
  // an earlier open survive), otherwise creates one.
  TField* DefineField(const std::string& name, TFieldType type, int size);
  void BeginFields();  // before DefineField calls
  void EndFields();    // drops the data fields that were not defined again
  void ReserveRows(size_t count) { rows_.reserve(count); }
  // A new row of DataFieldCount() cells for the caller to fill (their Type
  // is Null); StoreBytes copies a text or blob into the row memory.
  Cell* AddFetchedRow() {
    Row& row = rows_.emplace_back();
    auto* cells = static_cast<Cell*>(
        cells_.Allocate(sizeof(Cell) * static_cast<size_t>(dataFieldCount_), alignof(Cell)));
    for (int c = 0; c < dataFieldCount_; ++c) cells[c].Type = Cell::Null;
    row.Cells = cells;
    row.Id = nextRowId_++;
    return cells;
  }
  const char* StoreBytes(const void* data, size_t size) {
    if (size == 0) return nullptr;
    char* bytes = static_cast<char*>(cells_.Allocate(size, 1));
    std::memcpy(bytes, data, size);
    return bytes;
  }
  int DataFieldCount() const { return dataFieldCount_; }
  void ClearRows();
  void EmptyRows();  // drops every row and the cache, keeps the dataset open
  static void SetFieldSize(TField* field, int size) { field->size_ = size; }
  // Declared type overrides (SetFieldType) for a column name, if any.
  bool FieldTypeOverride(const std::string& name, TFieldType* type, int* size) const;
  void NotifySources(TDataSource::Event event, TField* field = nullptr);
  void DataChanged();  // rows reloaded: filter, cursor and controls follow

 private:
  friend class TField;
  friend class TDataSource;
  // Reading a field of the current row while browsing unfiltered (every
  // field read of a plain fetch loop) takes the inline path.
  const Variant& FieldValue(const TField& field) const {
    if (const Row* row = BrowsedRow(field); row && row->Values) return row->Values[field.slot_];
    return AnyFieldValue(field);
  }
  const Variant& AnyFieldValue(const TField& field) const;
  // The compact value of a data field of the current row while browsing,
  // nullptr when the row is not held compactly (the field reads its Value).
  const Cell* CurrentCell(const TField& field) const {
    const Row* row = BrowsedRow(field);
    return row && !row->Values && row->Cells ? &row->Cells[field.slot_] : nullptr;
  }
  const Row* BrowsedRow(const TField& field) const {
    if (field.kind_ == TFieldKind::fkData && state_ == dsBrowse && !filterRow_ && !filtered_ &&
        pos_ >= 0 && static_cast<size_t>(pos_) < rows_.size())
      return &rows_[pos_];
    return nullptr;
  }
  static Variant CellValue(const Cell& cell);
  // The row's values as Variants, made from its cells on first need.
  Variant* RowValues(const Row& row) const;
  Variant FieldOldValue(const TField& field) const;
  void WriteField(TField& field, const Variant& value);

  int CurrentRowIndex() const;  // index into rows_, -1 when none
  int VisibleCount() const;
  int RowIndexAt(int pos) const;
  void RebuildView();
  bool Accepts(int rowIndex);
  void CalcFields();
  const Variant& OtherRowCalcValue(int pos, const TField& field) const;
  void Scrolled();  // after the cursor moved
  void SetState(TDataSetState state);
  void CheckActive() const;
  void RequireEditable() const;
  void StartInsert(bool append);
  void RemoveFromLog(long long id);
  void LogChange(long long id);
  Row* FindRow(long long id, int* index);
  void CheckRequired() const;
  // CheckBrowseMode for a move of the cursor, also when an after-post put
  // the dataset back in edit.
  void LeaveRowForScroll();
  static bool Matches(const TField& field, const Variant& fieldValue, const Variant& wanted,
                      TLocateOptions options);

  TDataSetState state_ = dsInactive;
  std::vector<std::unique_ptr<TField>> fields_;
  int dataFieldCount_ = 0;
  int calcFieldCount_ = 0;
  std::vector<std::unique_ptr<TField>> pending_;  // data fields between BeginFields/EndFields
  struct TypeOverride {
    std::string Name;
    TFieldType Type;
    int Size;
  };
  std::vector<TypeOverride> overrides_;

  mutable ValueStore values_;  // filled on reads too: rows turn into Variants lazily
  ByteArena cells_;            // fetched rows' cells and their texts
  std::vector<Row> rows_;
  bool rowsPending_ = false;  // the query has rows not read yet
  long long nextRowId_ = 1;
  std::vector<int> view_;  // visible row indexes while filtered
  int pos_ = -1;           // cursor position among the visible rows
  bool bof_ = true, eof_ = true;

  std::vector<Variant> buffer_;         // the row being edited or inserted
  std::vector<Variant> calc_;           // calculated values of the current row
  std::vector<Variant> rowCalc_;        // those of the last other row a grid read
  const Variant* filterRow_ = nullptr;  // the row a filter is judging
  int insertPos_ = -1;
  int posBeforeInsert_ = -1;
  bool modified_ = false;

  std::function<bool(TDataSet&)> filter_;
  bool filtered_ = false;

  // Cached changes: row ids in order of first change; deleted rows wait in
  // deleted_ with the position they had.
  std::vector<long long> changeLog_;
  struct DeletedRow {
    int Position;
    Row Data;
  };
  std::vector<DeletedRow> deleted_;

  int disableCount_ = 0;
  std::vector<TDataSource*> sources_;
};

}  // namespace vorta
