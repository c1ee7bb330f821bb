#include "platform/db/DataSet.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

const Variant kNull;

bool isText(TFieldType t) {
  return t == ftString || t == ftFixedChar || t == ftWideString || t == ftMemo || t == ftOraClob;
}

std::vector<std::string> splitKeys(std::string_view keys) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= keys.size()) {
    size_t end = keys.find(';', start);
    if (end == std::string_view::npos) end = keys.size();
    std::string key = Trim(std::string(keys.substr(start, end - start)));
    if (!key.empty()) out.push_back(key);
    start = end + 1;
  }
  return out;
}

// A row's values as the update hooks take them.
std::vector<Variant> valuesOf(const Variant* values, int width) {
  return std::vector<Variant>(values, values + width);
}

// Runs a slot when bound.
void fire(const TDataSetNotifyEvent& slot, TDataSet& ds) {
  if (slot) slot(ds);
}

}  // namespace

// ---------------------------------------------------------------- TDataLink

TDataLink::~TDataLink() { SetDataSource(nullptr); }

void TDataLink::SetDataSource(TDataSource* source) {
  if (source_ == source) return;
  if (source_) std::erase(source_->links_, this);
  source_ = source;
  if (source_) source_->links_.push_back(this);
  ActiveChanged();
}

TDataSet* TDataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

// ---------------------------------------------------------------- TDataSource

TDataSource::~TDataSource() {
  SetDataSet(nullptr);
  for (TDataLink* link : links_) link->source_ = nullptr;
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet_ == dataSet) return;
  if (dataSet_) std::erase(dataSet_->sources_, this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->sources_.push_back(this);
  std::vector<TDataLink*> links = links_;
  for (TDataLink* link : links) link->ActiveChanged();
}

TDataSetState TDataSource::State() const { return dataSet_ ? dataSet_->State() : dsInactive; }

void TDataSource::Notify(Event event, TField* field) {
  if (!Enabled) return;
  std::vector<TDataLink*> links = links_;
  for (TDataLink* link : links) {
    switch (event) {
      case Event::Active:
        link->ActiveChanged();
        break;
      case Event::Changed:
        link->DataSetChanged();
        break;
      case Event::Scrolled:
        link->DataSetScrolled();
        break;
      case Event::Record:
        link->RecordChanged(field);
        break;
      case Event::State:
        link->StateChanged();
        break;
      case Event::Update:
        link->UpdateData();
        break;
    }
  }
  switch (event) {
    case Event::State:
      if (OnStateChange) OnStateChange(*this);
      break;
    case Event::Update:
      if (OnUpdateData) OnUpdateData(*this);
      break;
    default:
      if (OnDataChange) OnDataChange(*this, field);
      break;
  }
}

// ---------------------------------------------------------------- TDataSet

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
  for (TDataSource* s : sources_) s->dataSet_ = nullptr;
}

void TDataSet::CheckActive() const {
  if (!Active()) throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::RequireEditable() const {
  if (!CanModify()) throw EDatabaseError("Cannot modify a read-only dataset");
}

void TDataSet::SetState(TDataSetState state) {
  if (state_ == state) return;
  state_ = state;
  NotifySources(TDataSource::Event::State);
}

void TDataSet::NotifySources(TDataSource::Event event, TField* field) {
  if (ControlsDisabled()) return;
  std::vector<TDataSource*> sources = sources_;
  for (TDataSource* s : sources) s->Notify(event, field);
}

void TDataSet::EnableControls() {
  if (disableCount_ > 0 && --disableCount_ == 0 && Active())
    NotifySources(TDataSource::Event::Changed);
}

// ---- open / close

void TDataSet::Open() {
  if (Active()) return;
  fire(BeforeOpen, *this);
  ClearRows();
  try {
    InternalOpen();
  } catch (...) {
    ClearRows();
    throw;
  }
  changeLog_.clear();
  deleted_.clear();
  state_ = dsBrowse;
  RebuildView();
  pos_ = VisibleCount() > 0 ? 0 : -1;
  bof_ = true;
  eof_ = VisibleCount() == 0;
  CalcFields();
  NotifySources(TDataSource::Event::Active);
  fire(AfterOpen, *this);
  fire(AfterScroll, *this);
}

void TDataSet::Close() {
  if (!Active()) return;
  fire(BeforeClose, *this);
  buffer_.clear();
  modified_ = false;
  state_ = dsInactive;
  InternalClose();
  ClearRows();
  changeLog_.clear();
  deleted_.clear();
  NotifySources(TDataSource::Event::Active);
  fire(AfterClose, *this);
}

void TDataSet::Refresh() {
  CheckActive();
  CheckBrowseMode();
  int recNo = RecNo();
  ClearRows();
  InternalOpen();
  changeLog_.clear();
  deleted_.clear();
  FetchUntil(static_cast<size_t>(std::max(recNo, 1)));
  RebuildView();
  int count = VisibleCount();
  pos_ = count == 0 ? -1 : std::clamp(recNo - 1, 0, count - 1);
  bof_ = eof_ = count == 0;
  CalcFields();
  NotifySources(TDataSource::Event::Changed);
}

void TDataSet::ClearRows() {
  if (rowsPending_) DiscardPendingRows();
  rowsPending_ = false;
  // The cache refers to the rows' values: it goes with them.
  changeLog_.clear();
  deleted_.clear();
  rows_.clear();
  values_.Clear();
  cells_.Clear();
  view_.clear();
  pos_ = -1;
  bof_ = eof_ = true;
}

void TDataSet::EmptyRows() {
  CheckActive();
  Cancel();
  ClearRows();
  changeLog_.clear();
  deleted_.clear();
  DataChanged();
}

void TDataSet::DataChanged() {
  RebuildView();
  int count = VisibleCount();
  if (pos_ >= count) pos_ = count - 1;
  if (pos_ < 0 && count > 0) pos_ = 0;
  bof_ = eof_ = count == 0;
  CalcFields();
  NotifySources(TDataSource::Event::Changed);
}

Variant TDataSet::CellValue(const Cell& cell) {
  switch (cell.Type) {
    case Cell::Float:
      return Variant(cell.Number);
    case Cell::Int:
      return Variant(cell.Integer);
    case Cell::Date:
      return Variant(TDateTime(cell.Number));
    case Cell::Text:
      return Variant(std::string(cell.Data, cell.Size));
    case Cell::Blob:
      return Variant(Bytes(cell.Data, cell.Data + cell.Size));
    case Cell::Null:
      break;
  }
  return Variant();
}

Variant* TDataSet::RowValues(const Row& row) const {
  if (row.Values || !row.Cells) return row.Values;
  Variant* values = values_.Allocate(dataFieldCount_);
  // The slots are Null: built over, not assigned.
  for (int c = 0; c < dataFieldCount_; ++c) std::construct_at(&values[c], CellValue(row.Cells[c]));
  // The row is the same row; only the form its values are kept in changes.
  const_cast<Row&>(row).Values = values;
  return values;
}

// ---- value store

namespace {

// Full-size blocks of cleared datasets (value slots all Null, or raw
// bytes), kept for the next dataset: reopening a large query reuses memory
// the process already has instead of asking for fresh pages.
template <typename T, size_t BlockSize, size_t Keep>
class BlockPool {
 public:
  static constexpr size_t kBlockSize = BlockSize;

  static BlockPool& Instance() {
    // Never destroyed: datasets may be cleared by other static destructors.
    static BlockPool* pool = new BlockPool;
    return *pool;
  }

  std::unique_ptr<T[]> Take() {
    std::lock_guard lock(mutex_);
    if (blocks_.empty()) return nullptr;
    std::unique_ptr<T[]> block = std::move(blocks_.back());
    blocks_.pop_back();
    return block;
  }

  // Keeps the block unless the pool is full (the block is then freed).
  void Give(std::unique_ptr<T[]>& block) {
    std::lock_guard lock(mutex_);
    if (blocks_.size() < Keep) blocks_.push_back(std::move(block));
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<T[]>> blocks_;
};

// About 40 MB of value slots and 32 MB of row bytes at most.
using ValuePool = BlockPool<Variant, 65536, 16>;
using BytePool = BlockPool<char, 1 << 20, 32>;

}  // namespace

Variant* TDataSet::ValueStore::Allocate(int width) {
  if (width <= 0) return nullptr;
  if (!free_.empty()) {
    Variant* values = free_.back();
    free_.pop_back();
    return values;
  }
  const size_t n = static_cast<size_t>(width);
  if (blocks_.empty() || blocks_.back().Size - used_ < n) {
    // Blocks grow with the data up to the pool's size; the tail of a block
    // that cannot hold one more row stays unused.
    const size_t last = blocks_.empty() ? 0 : blocks_.back().Size;
    const size_t size =
        std::max(n, std::min(std::max<size_t>(last * 2, 64), ValuePool::kBlockSize));
    std::unique_ptr<Variant[]> slots;
    if (size == ValuePool::kBlockSize) slots = ValuePool::Instance().Take();
    if (!slots) slots = std::make_unique<Variant[]>(size);
    blocks_.push_back({std::move(slots), size});
    used_ = 0;
  }
  Variant* values = blocks_.back().Slots.get() + used_;
  used_ += n;
  return values;
}

void TDataSet::ValueStore::Release(Variant* values, int width) {
  if (!values) return;
  for (int i = 0; i < width; ++i) values[i] = Variant();
  free_.push_back(values);
}

void TDataSet::ValueStore::Clear() {
  for (size_t b = 0; b < blocks_.size(); ++b) {
    Block& block = blocks_[b];
    if (block.Size != ValuePool::kBlockSize) continue;
    const size_t used = b + 1 == blocks_.size() ? used_ : block.Size;
    Variant* slots = block.Slots.get();
    for (size_t i = 0; i < used; ++i)
      if (!slots[i].IsNull()) slots[i] = Variant();
    ValuePool::Instance().Give(block.Slots);
  }
  blocks_.clear();
  free_.clear();
  used_ = 0;
}

// ---- byte arena

// A new block starts at offset 0, which suits any alignment.
void* TDataSet::ByteArena::AllocateInNewBlock(size_t bytes) {
  const size_t size =
      std::max(bytes, std::min(std::max<size_t>(size_ * 2, 4096), BytePool::kBlockSize));
  std::unique_ptr<char[]> data;
  if (size == BytePool::kBlockSize) data = BytePool::Instance().Take();
  if (!data) data = std::make_unique_for_overwrite<char[]>(size);
  data_ = data.get();
  size_ = size;
  used_ = bytes;
  blocks_.push_back({std::move(data), size});
  return data_;
}

void TDataSet::ByteArena::Clear() {
  for (Block& block : blocks_)
    if (block.Size == BytePool::kBlockSize) BytePool::Instance().Give(block.Data);
  blocks_.clear();
  data_ = nullptr;
  size_ = used_ = 0;
}

// ---- fields

TField* TDataSet::Fields(int index) const {
  if (index < 0 || index >= FieldCount())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  return fields_[index].get();
}

TField* TDataSet::FindField(std::string_view name) const {
  // Every data-aware control looks its field up at each reopen: no copy of
  // the name per look-up.
  auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  for (const auto& f : fields_) {
    const std::string& have = f->FieldName();
    if (have.size() != name.size()) continue;
    size_t i = 0;
    while (i < have.size() && up(have[i]) == up(name[i])) ++i;
    if (i == have.size()) return f.get();
  }
  return nullptr;
}

TField* TDataSet::FieldByName(std::string_view name) const {
  TField* f = FindField(name);
  if (!f)
    throw EDatabaseError((Name().empty() ? std::string() : Name() + ": ") + "Field '" +
                         std::string(name) + "' not found");
  return f;
}

std::vector<std::string> TDataSet::GetFieldNames() const {
  std::vector<std::string> names;
  for (const auto& f : fields_) names.push_back(f->FieldName());
  return names;
}

TField* TDataSet::AddCalculatedField(const std::string& name, TFieldType type, int size) {
  if (Active()) throw EDatabaseError("Cannot perform this operation on an open dataset");
  fields_.push_back(CreateField(this, name, type, size));
  TField* f = fields_.back().get();
  f->kind_ = TFieldKind::fkCalculated;
  f->index_ = FieldCount() - 1;
  f->slot_ = calcFieldCount_++;
  return f;
}

void TDataSet::SetFieldType(const std::string& name, TFieldType type, int size) {
  for (auto& o : overrides_)
    if (SameText(o.Name, name)) {
      o.Type = type;
      o.Size = size;
      return;
    }
  overrides_.push_back({name, type, size});
}

bool TDataSet::FieldTypeOverride(const std::string& name, TFieldType* type, int* size) const {
  for (const auto& o : overrides_)
    if (SameText(o.Name, name)) {
      *type = o.Type;
      *size = o.Size;
      return true;
    }
  return false;
}

void TDataSet::BeginFields() { pending_.clear(); }

TField* TDataSet::DefineField(const std::string& name, TFieldType type, int size) {
  std::unique_ptr<TField> field;
  auto reusable = [&](const std::unique_ptr<TField>& f) {
    return f && f->kind_ == TFieldKind::fkData && f->DataType() == type && f->FieldName() == name;
  };
  // A reopen defines the same columns in the same order: the field in this
  // slot is almost always the one.
  const size_t slot = pending_.size();
  if (slot < fields_.size() && reusable(fields_[slot])) {
    field = std::move(fields_[slot]);
    field->size_ = size;
  }
  for (size_t i = 0; !field && i < fields_.size(); ++i) {
    if (reusable(fields_[i])) {
      field = std::move(fields_[i]);
      field->size_ = size;
    }
  }
  if (!field) field = CreateField(this, name, type, size);
  field->slot_ = static_cast<int>(pending_.size());
  pending_.push_back(std::move(field));
  return pending_.back().get();
}

void TDataSet::EndFields() {
  std::vector<std::unique_ptr<TField>> fields = std::move(pending_);
  pending_.clear();
  dataFieldCount_ = static_cast<int>(fields.size());
  calcFieldCount_ = 0;
  for (auto& f : fields_)
    if (f && f->kind_ == TFieldKind::fkCalculated) {
      f->slot_ = calcFieldCount_++;
      fields.push_back(std::move(f));
    }
  fields_ = std::move(fields);
  for (int i = 0; i < FieldCount(); ++i) fields_[i]->index_ = i;
}

const Variant& TDataSet::AnyFieldValue(const TField& f) const {
  if (f.kind_ == TFieldKind::fkCalculated)
    return f.slot_ < static_cast<int>(calc_.size()) ? calc_[f.slot_] : kNull;
  if (filterRow_) return filterRow_[f.slot_];
  if (state_ == dsEdit || state_ == dsInsert) return buffer_[f.slot_];
  int r = CurrentRowIndex();
  if (r < 0) return kNull;
  return RowValues(rows_[r])[f.slot_];
}

Variant TDataSet::FieldOldValue(const TField& f) const {
  if (f.kind_ == TFieldKind::fkCalculated || state_ == dsInsert) return Variant();
  int r = CurrentRowIndex();
  if (r < 0) return Variant();
  const Row& row = rows_[r];
  return row.Old ? row.Old[f.slot_] : RowValues(row)[f.slot_];
}

void TDataSet::WriteField(TField& f, const Variant& value) {
  if (f.kind_ == TFieldKind::fkCalculated) {
    if (state_ != dsCalcFields)
      throw EDatabaseError("Field '" + f.FieldName() + "' cannot be modified");
    calc_[f.slot_] = f.Normalize(value);
    return;
  }
  if (state_ != dsEdit && state_ != dsInsert)
    throw EDatabaseError((Name().empty() ? std::string() : Name() + ": ") +
                         "Dataset not in edit or insert mode");
  if (f.ReadOnly) throw EDatabaseError("Field '" + f.FieldName() + "' cannot be modified");
  buffer_[f.slot_] = f.Normalize(value);
  f.modified_ = true;
  modified_ = true;
  NotifySources(TDataSource::Event::Record, &f);
}

void TDataSet::FetchUntil(size_t count, TFetchPace pace) const {
  // Reading rows adds to the rows held, as the first read did; nothing the
  // person sees changes but that more of them are there.
  auto* self = const_cast<TDataSet*>(this);
  while (rowsPending_ && rows_.size() < count) self->rowsPending_ = self->FetchMoreRows(pace);
}

bool TDataSet::HasRow(int recNo) const {
  if (!Active() || recNo < 1) return false;
  // A filtered view holds every row already.
  FetchUntil(static_cast<size_t>(recNo), TFetchPace::Searching);
  return recNo <= VisibleCount();
}

bool TDataSet::IsEmpty() const {
  if (!Active()) return RecordCount() == 0;  // raises
  FetchUntil(1);
  return VisibleCount() == 0 && state_ != dsInsert;
}

const Variant& TDataSet::RowValue(int recNo, int fieldIndex) const {
  if (recNo > 0) FetchUntil(static_cast<size_t>(recNo));
  const TField* f = Fields(fieldIndex);
  if (recNo < 1 || recNo > VisibleCount()) return kNull;
  if (f->kind_ == TFieldKind::fkCalculated)
    return recNo - 1 == pos_ ? FieldValue(*f) : OtherRowCalcValue(recNo - 1, *f);
  if (recNo - 1 == pos_ && state_ == dsEdit) return buffer_[f->slot_];
  return RowValues(rows_[RowIndexAt(recNo - 1)])[f->slot_];
}

// ---- view and cursor

int TDataSet::VisibleCount() const {
  return filtered_ && filter_ ? static_cast<int>(view_.size()) : static_cast<int>(rows_.size());
}

int TDataSet::RowIndexAt(int pos) const { return filtered_ && filter_ ? view_[pos] : pos; }

int TDataSet::CurrentRowIndex() const {
  return pos_ >= 0 && pos_ < VisibleCount() ? RowIndexAt(pos_) : -1;
}

bool TDataSet::Accepts(int rowIndex) {
  filterRow_ = RowValues(rows_[rowIndex]);
  bool accepted;
  try {
    accepted = filter_(*this);
  } catch (...) {
    filterRow_ = nullptr;
    throw;
  }
  filterRow_ = nullptr;
  return accepted;
}

void TDataSet::RebuildView() {
  view_.clear();
  if (!(filtered_ && filter_)) return;
  FetchAll();
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
    if (Accepts(i)) view_.push_back(i);
}

void TDataSet::CalcFields() {
  if (calcFieldCount_ == 0) return;
  calc_.assign(calcFieldCount_, Variant());
  if (!OnCalcFields || CurrentRowIndex() < 0) return;
  TDataSetState saved = state_;
  state_ = dsCalcFields;
  try {
    OnCalcFields(*this);
  } catch (...) {
    state_ = saved;
    throw;
  }
  state_ = saved;
}

// A grid shows the calculated fields of every row it paints, not only the
// current one: the handler computes them with that row as the current one,
// no scroll told and the cursor put back. A row being inserted or filtered
// has no stored row to compute them from.
const Variant& TDataSet::OtherRowCalcValue(int pos, const TField& field) const {
  if (!OnCalcFields || state_ == dsInsert || state_ == dsCalcFields || filterRow_) return kNull;
  auto* self = const_cast<TDataSet*>(this);
  {
    std::vector<Variant> current = std::move(self->calc_);
    const int currentPos = pos_;
    ScopeExit back([&] {
      self->rowCalc_ = std::move(self->calc_);
      self->calc_ = std::move(current);
      self->pos_ = currentPos;
    });
    self->pos_ = pos;
    self->CalcFields();
  }
  return field.slot_ < static_cast<int>(rowCalc_.size()) ? rowCalc_[field.slot_] : kNull;
}

void TDataSet::Resync() {
  if (state_ != dsBrowse) return;
  CalcFields();
  NotifySources(TDataSource::Event::Changed);
}

void TDataSet::Scrolled() {
  CalcFields();
  NotifySources(TDataSource::Event::Scrolled);
}

int TDataSet::RecNo() const {
  if (!Active() || pos_ < 0) return 0;
  return pos_ + 1;
}

int TDataSet::RecordCount() const {
  CheckActive();
  FetchAll();
  return VisibleCount();
}

void TDataSet::First() {
  CheckActive();
  LeaveRowForScroll();
  fire(BeforeScroll, *this);
  int old = pos_;
  pos_ = VisibleCount() > 0 ? 0 : -1;
  bof_ = true;
  eof_ = VisibleCount() == 0;
  if (old != pos_) Scrolled();
  fire(AfterScroll, *this);
}

void TDataSet::Last() {
  CheckActive();
  LeaveRowForScroll();
  FetchAll();
  fire(BeforeScroll, *this);
  int old = pos_;
  pos_ = VisibleCount() - 1;
  eof_ = true;
  bof_ = VisibleCount() == 0;
  if (old != pos_) Scrolled();
  fire(AfterScroll, *this);
}

int TDataSet::MoveBy(int distance) {
  CheckActive();
  LeaveRowForScroll();
  if (distance > 0) FetchUntil(static_cast<size_t>(pos_ + 1 + distance));
  fire(BeforeScroll, *this);
  int count = VisibleCount();
  int old = pos_;
  if (count == 0) {
    bof_ = eof_ = true;
  } else {
    int target = pos_ + distance;
    bof_ = eof_ = false;
    if (target >= count) {
      target = count - 1;
      eof_ = true;
    } else if (target < 0) {
      target = 0;
      bof_ = true;
    }
    pos_ = target;
  }
  if (old != pos_) Scrolled();
  fire(AfterScroll, *this);
  return pos_ - old;
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

void TDataSet::SetRecNo(int recNo) {
  CheckActive();
  LeaveRowForScroll();
  if (recNo > 0) FetchUntil(static_cast<size_t>(recNo));
  int count = VisibleCount();
  if (count == 0) return;
  fire(BeforeScroll, *this);
  int old = pos_;
  pos_ = std::clamp(recNo, 1, count) - 1;
  bof_ = eof_ = false;
  if (old != pos_) Scrolled();
  fire(AfterScroll, *this);
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const {
  if (Active() && bookmark >= 1) FetchUntil(static_cast<size_t>(bookmark));
  return Active() && bookmark >= 1 && bookmark <= VisibleCount();
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
  if (!BookmarkValid(bookmark)) throw EDatabaseError("Record not found");
  SetRecNo(bookmark);
}

bool TDataSet::Matches(const TField& field, const Variant& value, const Variant& wanted,
                       TLocateOptions options) {
  if (wanted.IsNull() ||
      (wanted.Type() == VarType::String && wanted.AsString().empty() && !(options & loPartialKey)))
    return value.IsNull();
  if (isText(field.DataType())) {
    if (value.IsNull()) return false;
    std::string a = value.AsString(), b = wanted.AsString();
    if (options & loCaseInsensitive) {
      a = AnsiUpperCase(a);
      b = AnsiUpperCase(b);
    }
    return (options & loPartialKey) ? a.rfind(b, 0) == 0 : a == b;
  }
  if (value.IsNull()) return false;
  try {
    switch (field.DataType()) {
      case ftDate:
      case ftTime:
      case ftDateTime:
        return value.AsDateTime().Value == wanted.AsDateTime().Value;
      case ftBlob:
      case ftGraphic:
      case ftOraBlob:
        return value.AsBytes() == wanted.AsBytes();
      default:
        return value.AsFloat() == wanted.AsFloat();
    }
  } catch (const EConvertError&) {
    return false;  // a value of another kind matches no row
  }
}

bool TDataSet::Locate(std::string_view keyFields, const std::vector<Variant>& keyValues,
                      TLocateOptions options) {
  CheckActive();
  LeaveRowForScroll();
  std::vector<TField*> fields;
  for (const auto& key : splitKeys(keyFields)) fields.push_back(FieldByName(key));
  if (fields.empty() || fields.size() != keyValues.size())
    throw EDatabaseError("Locate: the key values do not match the key fields");
  // The rows are searched as they are read: what lies past the match is
  // left to read.
  for (int pos = 0;; ++pos) {
    if (pos >= VisibleCount()) FetchUntil(static_cast<size_t>(pos) + 1, TFetchPace::Searching);
    if (pos >= VisibleCount()) break;
    const Row& row = rows_[RowIndexAt(pos)];
    bool all = true;
    for (size_t k = 0; k < fields.size() && all; ++k) {
      const TField& f = *fields[k];
      // A compact row is searched without turning it into Variants.
      Variant cell;
      if (f.kind_ == TFieldKind::fkData && !row.Values) cell = CellValue(row.Cells[f.slot_]);
      const Variant& v = f.kind_ == TFieldKind::fkCalculated ? kNull
                         : row.Values                        ? row.Values[f.slot_]
                                                             : cell;
      all = Matches(f, v, keyValues[k], options);
    }
    if (!all) continue;
    fire(BeforeScroll, *this);
    int old = pos_;
    pos_ = pos;
    bof_ = eof_ = false;
    if (old != pos_) Scrolled();
    fire(AfterScroll, *this);
    return true;
  }
  return false;
}

// ---- filter

void TDataSet::SetFilter(std::function<bool(TDataSet&)> filter) {
  filter_ = std::move(filter);
  if (Active() && filtered_) {
    CheckBrowseMode();
    pos_ = 0;
    DataChanged();
    bof_ = true;
  }
}

void TDataSet::SetFiltered(bool filtered) {
  if (filtered_ == filtered) return;
  if (Active()) CheckBrowseMode();
  filtered_ = filtered;
  if (Active()) {
    pos_ = 0;
    DataChanged();
    bof_ = true;
  }
}

// ---- editing

void TDataSet::CheckBrowseMode() {
  if (state_ == dsEdit || state_ == dsInsert) {
    NotifySources(TDataSource::Event::Update);
    if (modified_)
      Post();
    else
      Cancel();
  }
}

// A scroll leaves the row it is on in browse mode. The row's after-post may
// put the dataset back in edit (a screen that applies its items, reads them
// again and edits the posted row once more): that edit is the row left
// behind, and moving the cursor under it would carry its buffer onto the row
// moved to, where the next post would store it. It is settled as well,
// posted when the handler changed something, else given up, so the move
// starts from browse; an after-scroll that wants the new row in edit puts it
// there.
void TDataSet::LeaveRowForScroll() {
  CheckBrowseMode();
  if ((state_ == dsEdit || state_ == dsInsert) && modified_) Post();
  if (state_ == dsEdit || state_ == dsInsert) Cancel();
}

void TDataSet::Edit() {
  if (state_ == dsEdit || state_ == dsInsert) return;
  CheckActive();
  RequireEditable();
  // Editing the current row needs no row past those read; an empty dataset
  // gets a new one.
  FetchUntil(1);
  if (VisibleCount() == 0) {
    Insert();
    return;
  }
  fire(BeforeEdit, *this);
  const Variant* values = RowValues(rows_[CurrentRowIndex()]);
  buffer_.assign(values, values + dataFieldCount_);
  for (auto& f : fields_) f->modified_ = false;
  modified_ = false;
  SetState(dsEdit);
  fire(AfterEdit, *this);
}

void TDataSet::Insert() { StartInsert(false); }
void TDataSet::Append() { StartInsert(true); }

void TDataSet::StartInsert(bool append) {
  CheckActive();
  RequireEditable();
  CheckBrowseMode();
  FetchAll();
  fire(BeforeInsert, *this);
  // The new row takes the cursor like any move: screens that show what the
  // current row is (a caption, an edit fed from the row) learn of it from
  // the scroll events, and must not keep showing the row left.
  fire(BeforeScroll, *this);
  posBeforeInsert_ = pos_;
  insertPos_ = append ? VisibleCount() : std::max(pos_, 0);
  buffer_.assign(dataFieldCount_, Variant());
  for (auto& f : fields_) f->modified_ = false;
  calc_.assign(calcFieldCount_, Variant());
  SetState(dsInsert);
  modified_ = false;
  // The controls show the empty row before its defaults arrive field by
  // field; else they go on showing the row that was current.
  NotifySources(TDataSource::Event::Changed);
  try {
    fire(OnNewRecord, *this);
  } catch (...) {
    // A row whose defaults could not all be given is no row: back to the
    // row that was current, so that nothing half-filled is stored later.
    buffer_.clear();
    modified_ = false;
    pos_ = std::min(posBeforeInsert_, VisibleCount() - 1);
    SetState(dsBrowse);
    CalcFields();
    NotifySources(TDataSource::Event::Changed);
    throw;
  }
  // A new row's defaults are not the clerk's work: a row holding only them
  // is given up when left, not stored. What comes after (after-insert
  // handlers, typing) makes it a row to store.
  modified_ = false;
  fire(AfterInsert, *this);
  fire(AfterScroll, *this);
}

void TDataSet::CheckRequired() const {
  for (const auto& f : fields_)
    if (f->kind_ == TFieldKind::fkData && f->Required && !f->ReadOnly && buffer_[f->slot_].IsNull())
      throw EDatabaseError("Field '" + f->DisplayName() + "' must have a value");
}

void TDataSet::LogChange(long long id) {
  if (std::find(changeLog_.begin(), changeLog_.end(), id) == changeLog_.end())
    changeLog_.push_back(id);
}

void TDataSet::RemoveFromLog(long long id) { std::erase(changeLog_, id); }

void TDataSet::Post() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  NotifySources(TDataSource::Event::Update);
  fire(BeforePost, *this);
  CheckRequired();
  bool inserting = state_ == dsInsert;
  if (inserting) {
    if (AppliesAtOnce()) ApplyChange(TUpdateKind::ukInsert, buffer_, {});
    Row row;
    row.Values = values_.Allocate(dataFieldCount_);
    std::move(buffer_.begin(), buffer_.end(), row.Values);
    row.Id = nextRowId_++;
    if (CachedUpdates) {
      row.Inserted = true;
      LogChange(row.Id);
    }
    int at = insertPos_ < VisibleCount() ? RowIndexAt(insertPos_) : static_cast<int>(rows_.size());
    rows_.insert(rows_.begin() + at, std::move(row));
    RebuildView();
    if (filtered_ && filter_) {
      auto it = std::find(view_.begin(), view_.end(), at);
      pos_ = it == view_.end() ? std::min(insertPos_, VisibleCount() - 1)
                               : static_cast<int>(it - view_.begin());
    } else {
      pos_ = at;
    }
  } else {
    const int index = CurrentRowIndex();
    RowValues(rows_[index]);
    if (modified_) {
      if (AppliesAtOnce()) {
        const Row& before = rows_[index];
        ApplyChange(TUpdateKind::ukModify, buffer_,
                    valuesOf(before.Old ? before.Old : before.Values, dataFieldCount_));
      }
      // The write may have read the rest of this very query (the rows are
      // held in a list that grows): the row is found again.
      Row& row = rows_[index];
      if (CachedUpdates) {
        if (!row.Inserted && !row.Old) {
          row.Old = values_.Allocate(dataFieldCount_);
          std::copy(row.Values, row.Values + dataFieldCount_, row.Old);
        }
        row.Modified = true;
        LogChange(row.Id);
      }
      std::move(buffer_.begin(), buffer_.end(), row.Values);
    }
    if (filtered_ && filter_) {
      RebuildView();
      pos_ = std::min(pos_, VisibleCount() - 1);
    }
  }
  buffer_.clear();
  modified_ = false;
  bof_ = eof_ = false;
  SetState(dsBrowse);
  CalcFields();
  NotifySources(TDataSource::Event::Changed);
  fire(AfterPost, *this);
}

void TDataSet::Cancel() {
  if (state_ != dsEdit && state_ != dsInsert) return;
  fire(BeforeCancel, *this);
  bool inserting = state_ == dsInsert;
  // Giving up a new row moves the cursor back to the row that was current.
  if (inserting) fire(BeforeScroll, *this);
  buffer_.clear();
  modified_ = false;
  if (inserting) pos_ = std::min(posBeforeInsert_, VisibleCount() - 1);
  SetState(dsBrowse);
  CalcFields();
  NotifySources(TDataSource::Event::Changed);
  fire(AfterCancel, *this);
  if (inserting) fire(AfterScroll, *this);
}

void TDataSet::Delete() {
  CheckActive();
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  FetchAll();
  if (VisibleCount() == 0)
    throw EDatabaseError("Cannot perform this operation on an empty dataset");
  RequireEditable();
  if (state_ == dsEdit) {
    buffer_.clear();
    modified_ = false;
    SetState(dsBrowse);
  }
  fire(BeforeDelete, *this);
  fire(BeforeScroll, *this);
  int at = CurrentRowIndex();
  Row& row = rows_[at];
  RowValues(row);
  if (AppliesAtOnce())
    ApplyChange(TUpdateKind::ukDelete, valuesOf(row.Values, dataFieldCount_),
                valuesOf(row.Old ? row.Old : row.Values, dataFieldCount_));
  if (CachedUpdates && !row.Inserted) {
    LogChange(row.Id);
    deleted_.push_back({at, row});
  } else {
    if (row.Inserted) RemoveFromLog(row.Id);
    values_.Release(row.Values, dataFieldCount_);
    values_.Release(row.Old, dataFieldCount_);
  }
  rows_.erase(rows_.begin() + at);
  RebuildView();
  int count = VisibleCount();
  if (pos_ >= count) pos_ = count - 1;
  bof_ = eof_ = count == 0;
  CalcFields();
  NotifySources(TDataSource::Event::Changed);
  fire(AfterDelete, *this);
  fire(AfterScroll, *this);
}

void TDataSet::CopyFieldsByPosition(const TDataSet& source) {
  int n = std::min(dataFieldCount_, source.dataFieldCount_);
  for (int i = 0; i < n; ++i) Fields(i)->SetValue(source.Fields(i)->Value());
}

void TDataSet::RefreshCurrentRow(const TDataSet& source) {
  CheckActive();
  CheckBrowseMode();
  const int index = CurrentRowIndex();
  if (index < 0) return;
  Row& row = rows_[static_cast<size_t>(index)];
  Variant* values = RowValues(row);
  const int n = std::min(dataFieldCount_, source.dataFieldCount_);
  for (int i = 0; i < n; ++i) values[i] = source.Fields(i)->Value();
  // The row now is what the database holds: nothing about it is pending.
  values_.Release(row.Old, dataFieldCount_);
  row.Old = nullptr;
  row.Inserted = row.Modified = false;
  std::erase(changeLog_, row.Id);
  DataChanged();
}

void TDataSet::TakeStoredValue(TField& field, const Variant& value) {
  CheckActive();
  if (field.kind_ != TFieldKind::fkData || field.DataSet() != this)
    throw EDatabaseError("Field '" + field.FieldName() + "' is not a stored field of " + Name());
  if (state_ == dsInsert) return;
  const int index = CurrentRowIndex();
  if (index < 0) return;
  Row& row = rows_[static_cast<size_t>(index)];
  const Variant stored = field.Normalize(value);
  RowValues(row)[field.slot_] = stored;
  if (row.Old) row.Old[field.slot_] = stored;
  if (state_ == dsEdit) buffer_[field.slot_] = stored;
  NotifySources(TDataSource::Event::Record, &field);
}

// ---- cached updates

TDataSet::Row* TDataSet::FindRow(long long id, int* index) {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].Id == id) {
      *index = static_cast<int>(i);
      return &rows_[i];
    }
  for (auto& d : deleted_)
    if (d.Data.Id == id) {
      *index = -1;
      return &d.Data;
    }
  return nullptr;
}

void TDataSet::ApplyUpdates() {
  CheckActive();
  // Applying stores the row being typed as it stands, even a new row that
  // holds only its defaults (leaving such a row gives it up instead).
  if (state_ == dsEdit || state_ == dsInsert) Post();
  FetchAll();
  for (long long id : changeLog_) {
    int index = 0;
    Row* row = FindRow(id, &index);
    if (!row) continue;
    RowValues(*row);
    std::vector<Variant> values = valuesOf(row->Values, dataFieldCount_);
    if (index < 0)
      ApplyChange(TUpdateKind::ukDelete, values,
                  valuesOf(row->Old ? row->Old : row->Values, dataFieldCount_));
    else if (row->Inserted)
      ApplyChange(TUpdateKind::ukInsert, values, {});
    else if (row->Modified)
      ApplyChange(TUpdateKind::ukModify, values,
                  valuesOf(row->Old ? row->Old : row->Values, dataFieldCount_));
  }
}

void TDataSet::CommitUpdates() {
  for (Row& row : rows_) {
    values_.Release(row.Old, dataFieldCount_);
    row.Old = nullptr;
    row.Inserted = row.Modified = false;
  }
  for (DeletedRow& d : deleted_) {
    values_.Release(d.Data.Values, dataFieldCount_);
    values_.Release(d.Data.Old, dataFieldCount_);
  }
  changeLog_.clear();
  deleted_.clear();
}

void TDataSet::CancelUpdates() {
  if (!Active()) return;
  Cancel();
  // Back to the values as fetched; the edited ones are given up.
  auto restore = [this](Row& row) {
    if (row.Old) {
      values_.Release(row.Values, dataFieldCount_);
      row.Values = row.Old;
      row.Old = nullptr;
    }
    row.Modified = false;
  };
  std::erase_if(rows_, [this](const Row& r) {
    if (r.Inserted) values_.Release(r.Values, dataFieldCount_);
    return r.Inserted;
  });
  for (Row& row : rows_) restore(row);
  for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
    Row& row = it->Data;
    restore(row);
    int at = std::min(it->Position, static_cast<int>(rows_.size()));
    rows_.insert(rows_.begin() + at, row);
  }
  deleted_.clear();
  changeLog_.clear();
  DataChanged();
}

}  // namespace vorta
