#include "platform/db/Query.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/Plsql.h"
#include "platform/db/oracle/Translator.h"

namespace vorta {

namespace {

// True when the statement holds nothing but comments and blanks: such
// statements stand in update objects only to allow a kind of change.
bool commentOnly(std::string_view sql) { return oracle::SkipBlanksAndComments(sql) == sql.size(); }

}  // namespace

// ---------------------------------------------------------------- TDBDataSet

TDBDataSet::~TDBDataSet() {
  if (registeredWith_) registeredWith_->UnregisterDataSet(this);
}

TDatabase* TDBDataSet::Database() const {
  if (database_) return database_;
  return Session().FindDatabase(DatabaseName);
}

Connection& TDBDataSet::GetConnection() {
  TDatabase* db = Database();
  if (!db) throw EDatabaseError("Database '" + DatabaseName + "' not found");
  if (!db->Connected()) db->Open();
  return *db->Handle();
}

void TDBDataSet::Attach() {
  TDatabase* db = Database();
  if (db && db != registeredWith_) {
    if (registeredWith_) registeredWith_->UnregisterDataSet(this);
    db->RegisterDataSet(this);
    registeredWith_ = db;
  }
}

void TDBDataSet::InternalClose() {
  if (registeredWith_) registeredWith_->UnregisterDataSet(this);
  registeredWith_ = nullptr;
}

// ---------------------------------------------------------------- TUpdateSQL

TDbStrings& TUpdateSQL::SQL(TUpdateKind kind) {
  switch (kind) {
    case TUpdateKind::ukInsert:
      return InsertSQL;
    case TUpdateKind::ukDelete:
      return DeleteSQL;
    case TUpdateKind::ukModify:
      break;
  }
  return ModifySQL;
}

// ---------------------------------------------------------------- TQuery

class TQuery::MasterLink : public TDataLink {
 public:
  explicit MasterLink(TQuery& query) : query_(query) {}
  void ActiveChanged() override { query_.MasterChanged(); }
  void DataSetChanged() override { query_.MasterChanged(); }
  void DataSetScrolled() override { query_.MasterChanged(); }

 private:
  TQuery& query_;
};

// How the rows of a query open for reading are read: the cursor and the
// field type each column is read as.
struct TQuery::Fetch {
  Connection* connection = nullptr;
  std::unique_ptr<Cursor> cursor;
  std::vector<TFieldType> types;
  std::vector<int> sizes;
  std::vector<bool> measure;  // text of unknown size: the longest value read decides
  std::vector<TField*> fields;
  std::vector<CursorValue> values;
  bool hasRow = false;  // the cursor stands on a row not read yet
  size_t batch = 0;     // how many rows the next read takes
};

namespace {

// The rows a query reads when it opens (a grid's screenful, with room to scroll),
// and the most a later read takes at once: each takes twice the one before.
constexpr size_t kFirstRows = 40;
constexpr size_t kMostRows = 4096;
// A search reads an eighth of the rows it holds at a time, no fewer than
// this: past the row it finds it reads at most that much, and a long search
// still reads in few steps.
constexpr size_t kSearchRows = 16;

}  // namespace

TQuery::TQuery(TComponent* owner) : TDBDataSet(owner) {
  SQL.OnChange = [this] { SqlChanged(); };
}

TQuery::~TQuery() { DiscardPendingRows(); }

namespace {

// The parameter names of the texts queries were given, by the text's hash:
// each time a screen is made its queries are given the same statements, and
// reading a long one's names costs far more than its hash. Bounded: texts
// written with values in them would otherwise pile up.
std::vector<std::string> QueryParamNames(const std::string& text, size_t hash) {
  static std::mutex lock;
  static std::unordered_map<size_t, std::pair<std::string, std::vector<std::string>>> known;
  {
    std::lock_guard<std::mutex> guard(lock);
    auto it = known.find(hash);
    if (it != known.end() && it->second.first == text) return it->second.second;
  }
  std::vector<std::string> names = oracle::ParseParamNames(text);
  constexpr size_t kMostTexts = 4096;
  std::lock_guard<std::mutex> guard(lock);
  if (known.size() >= kMostTexts) known.clear();
  known[hash] = {text, names};
  return names;
}

}  // namespace

void TQuery::SqlChanged() {
  Close();
  prepared_ = false;
  sqlText_ = SQL.Text();
  sqlHash_ = std::hash<std::string_view>{}(sqlText_);
  Params.Rebuild(QueryParamNames(sqlText_, sqlHash_));
}

void TQuery::SetDataSource(TDataSource* source) {
  if (source == masterSource_) return;
  masterSource_ = source;
  if (!source) {
    masterLink_.reset();
    return;
  }
  if (!masterLink_) masterLink_ = std::make_unique<MasterLink>(*this);
  masterLink_->SetDataSource(source);
}

bool TQuery::TakeMasterValues() {
  TDataSet* master = masterSource_ ? masterSource_->DataSet() : nullptr;
  if (!master || !master->Active()) return false;
  bool changed = false;
  for (int i = 0; i < Params.Count(); ++i) {
    TParam& p = Params[i];
    TField* f = master->FindField(p.Name());
    if (!f) continue;
    const Variant& v = f->Value();
    if (!p.Bound() || !(p.Value() == v) || p.IsNull() != v.IsNull()) {
      if (p.DataType() == ftUnknown) p.SetDataType(f->DataType());
      p.SetValue(v);
      changed = true;
    }
  }
  return changed;
}

void TQuery::MasterChanged() {
  if (!Active() || State() != dsBrowse) return;
  TDataSet* master = masterSource_ ? masterSource_->DataSet() : nullptr;
  if (!master || !master->Active() || master->State() == dsInsert) return;
  if (!TakeMasterValues()) return;
  Close();
  Open();
}

BindValues TQuery::MakeBinds() const {
  BindValues binds;
  for (int i = 0; i < Params.Count(); ++i)
    binds[UpperCase(Params[i].Name())] = Params[i].BindValue();
  return binds;
}

void TQuery::InternalOpen() {
  Connection& connection = GetConnection();
  DiscardPendingRows();
  TakeMasterValues();
  auto fetch = std::make_unique<Fetch>();
  fetch->connection = &connection;
  fetch->cursor = connection.OpenCursor(SqlText(sqlText_, sqlHash_), MakeBinds());
  Cursor& cursor = *fetch->cursor;
  const std::vector<ColumnInfo>& columns = cursor.Columns();
  const int n = static_cast<int>(columns.size());
  fetch->hasRow = cursor.Step();

  // Field types: an override, else the declared column type, else what the
  // adapter knows of the expression, else the first value's storage class.
  fetch->types.resize(n);
  fetch->sizes.resize(n);
  fetch->measure.assign(n, false);
  for (int c = 0; c < n; ++c) {
    TFieldType t = ftUnknown;
    int size = 0;
    if (!FieldTypeOverride(columns[c].Name, &t, &size)) {
      t = columns[c].DeclaredFieldType;
      size = columns[c].DeclaredSize;
      if (t == ftUnknown) {
        t = columns[c].AdapterType;
        size = columns[c].AdapterSize;
      }
      if (t == ftUnknown && fetch->hasRow) {
        int kind = cursor.ColumnKind(c);
        t = kind == 1 || kind == 2 ? ftFloat : kind == 4 ? ftBlob : ftString;
      }
      if (t == ftUnknown) t = ftString;
      if ((t == ftString || t == ftFixedChar) && size == 0) fetch->measure[c] = true;
    }
    fetch->types[c] = t;
    fetch->sizes[c] = size;
  }
  BeginFields();
  fetch->fields.resize(n);
  for (int c = 0; c < n; ++c) {
    fetch->fields[c] = DefineField(columns[c].Name, fetch->types[c], fetch->sizes[c]);
    fetch->fields[c]->SizeMeasured = fetch->measure[c];
  }
  EndFields();
  fetch->values.resize(n);

  ReserveRows(std::min(cursor.ExpectedRows(), kFirstRows));
  fetch_ = std::move(fetch);
  fetch_->batch = kFirstRows;
  bool more;
  try {
    more = ReadRows(kFirstRows);
  } catch (...) {
    fetch_.reset();
    throw;
  }
  Attach();
  if (!more) {
    fetch_.reset();
    return;
  }
  // The query stays open for the rest: read as it is needed, or before the
  // next write when its cursor reads on the connection itself.
  fetch_->cursor->Pause();
  SetRowsPending(true);
  connection.AddPendingRead(
      this, [this] { FetchAll(); }, fetch_->cursor->HoldsSnapshot());
}

bool TQuery::ReadRows(size_t count) {
  Fetch& f = *fetch_;
  Cursor& cursor = *f.cursor;
  const int n = static_cast<int>(f.types.size());
  for (size_t read = 0; read < count && f.hasRow; ++read, f.hasRow = cursor.Step()) {
    cursor.ReadRow(f.values.data());
    Cell* row = AddFetchedRow();
    for (int c = 0; c < n; ++c) {
      const CursorValue& value = f.values[c];
      const int kind = value.Kind();
      if (kind == 5) continue;  // NULL
      Cell& cell = row[c];
      switch (f.types[c]) {
        case ftFloat:
        case ftCurrency:
        case ftBCD:
          // A fraction as the decimal it stands for, as Oracle's NUMBER holds it.
          cell.Type = Cell::Float;
          cell.Number = kind == 2   ? Decimal15(value.Double())
                        : kind == 3 ? Decimal15(StrToFloatDef(std::string(value.Text()), 0))
                                    : value.Double();
          break;
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftLargeint:
          cell.Type = Cell::Int;
          cell.Integer = value.Int();
          break;
        case ftDate:
        case ftTime:
        case ftDateTime:
          cell.Type = Cell::Date;
          cell.Number = value.Double();
          break;
        case ftBlob:
        case ftGraphic:
        case ftOraBlob: {
          Bytes bytes = value.Blob();
          cell.Type = Cell::Blob;
          cell.Data = StoreBytes(bytes.data(), bytes.size());
          cell.Size = static_cast<unsigned>(bytes.size());
          break;
        }
        default: {
          // A number where text is expected reads as Oracle's conversion would.
          std::string converted;
          std::string_view text;
          if (kind == 3 || kind == 4)
            text = value.Text();
          else
            text = converted =
                kind == 1 ? Variant(value.Int()).AsString() : FloatToStr(value.Double());
          if (text.empty()) break;  // Oracle's empty text is Null
          cell.Type = Cell::Text;
          cell.Data = StoreBytes(text.data(), text.size());
          cell.Size = static_cast<unsigned>(text.size());
          if (f.measure[c]) f.sizes[c] = std::max(f.sizes[c], Length(std::string(text)));
        }
      }
    }
  }
  for (int c = 0; c < n; ++c)
    if (f.measure[c]) SetFieldSize(f.fields[c], std::max(f.sizes[c], 1));
  return f.hasRow;
}

bool TQuery::FetchMoreRows(TFetchPace pace) {
  if (!fetch_) return false;
  Connection& connection = *fetch_->connection;
  // Off the connection's list while it reads: what its own select list runs
  // must not send it reading again.
  connection.RemovePendingRead(this);
  // A search leaves the batches of the rows shown as they were.
  size_t count;
  if (pace == TFetchPace::Searching)
    count = std::clamp(RowsHeld() / 8, kSearchRows, kMostRows);
  else
    count = fetch_->batch = std::min(fetch_->batch * 2, kMostRows);
  bool more;
  try {
    more = ReadRows(count);
  } catch (...) {
    fetch_.reset();
    throw;
  }
  if (!more) {
    fetch_.reset();
    return false;
  }
  fetch_->cursor->Pause();
  connection.AddPendingRead(
      this, [this] { FetchAll(); }, fetch_->cursor->HoldsSnapshot());
  return true;
}

void TQuery::DiscardPendingRows() {
  if (!fetch_) return;
  fetch_->connection->RemovePendingRead(this);
  fetch_.reset();
}

void TQuery::InternalClose() {
  DiscardPendingRows();
  TDBDataSet::InternalClose();
}

void TQuery::ExecSQL() {
  Connection& connection = GetConnection();
  TakeMasterValues();
  BindValues binds = MakeBinds();
  std::string text = SQL.Text();
  StatementResult result = connection.Run(text, binds);
  rowsAffected_ = result.RowsAffected;
  if (oracle::IsBlock(text)) {
    for (int i = 0; i < Params.Count(); ++i) {
      auto it = binds.find(UpperCase(Params[i].Name()));
      if (it != binds.end()) Params[i].SetValue(it->second);
    }
  }
}

void TQuery::ApplyChange(TUpdateKind kind, const std::vector<Variant>& values,
                         const std::vector<Variant>& old) {
  if (!UpdateObject) throw EDatabaseError("No update object available for " + Name());
  std::string sql = UpdateObject->SQL(kind).Text();
  if (Trim(sql).empty()) throw EDatabaseError("No SQL statement available");
  if (commentOnly(sql)) return;
  BindValues binds;
  for (const std::string& name : oracle::ParseParamNames(sql)) {
    std::string key = UpperCase(name);
    Variant value;
    TField* f = nullptr;
    if (key.rfind("OLD_", 0) == 0 && (f = FindField(key.substr(4))) &&
        f->FieldKind() == TFieldKind::fkData) {
      if (f->Index() < static_cast<int>(old.size())) value = old[f->Index()];
    } else if ((f = FindField(key)) && f->FieldKind() == TFieldKind::fkData) {
      value = values[f->Index()];
    }
    binds[key] = value;
  }
  StatementResult result = GetConnection().Run(sql, binds);
  // A row another session changed or deleted since it was read matches no
  // row: reporting the save as done would lose the clerk's change unseen.
  if (!oracle::IsBlock(sql) && result.RowsAffected == 0) throw EDatabaseError("Update failed");
}

// ---------------------------------------------------------------- TStoredProc

void TStoredProc::Prepare() {
  Connection& connection = GetConnection();
  if (!connection.Packages().Find(StoredProcName))
    throw EDatabaseError(6550, "ORA-06550: PLS-00201: identifier '" + UpperCase(StoredProcName) +
                                   "' must be declared");
  prepared_ = true;
}

void TStoredProc::ExecProc() {
  if (!prepared_) Prepare();
  std::vector<PackageArg> args;
  std::vector<TParam*> passed;
  TParam* result = nullptr;
  for (int i = 0; i < Params.Count(); ++i) {
    TParam& p = Params[i];
    if (p.ParamType() == ptResult) {
      result = &p;
      continue;
    }
    args.push_back({"", p.ParamType() == ptOutput ? Variant() : p.BindValue()});
    passed.push_back(&p);
  }
  Variant value = GetConnection().CallRoutine(StoredProcName, args);
  for (size_t i = 0; i < passed.size(); ++i)
    if (passed[i]->ParamType() == ptOutput || passed[i]->ParamType() == ptInputOutput)
      passed[i]->SetValue(args[i].Value);
  if (result) result->SetValue(value);
}

void TStoredProc::InternalOpen() {
  throw EDatabaseError(StoredProcName + ": the stored procedure returns no result set");
}

// ---------------------------------------------------------------- TMemTable

void TMemTable::InternalOpen() {
  BeginFields();
  for (int i = 0; i < FieldDefs.Count(); ++i) {
    const TFieldDef& def = FieldDefs[i];
    DefineField(def.Name, def.DataType, def.Size)->Required = def.Required;
  }
  EndFields();
}

void TMemTable::CopyRowsFrom(TDataSet& source) {
  int recNo = source.RecNo();
  source.DisableControls();
  try {
    for (source.First(); !source.Eof(); source.Next()) {
      Append();
      CopyFieldsByPosition(source);
      Post();
    }
  } catch (...) {
    source.EnableControls();
    throw;
  }
  if (recNo > 0) source.SetRecNo(recNo);
  source.EnableControls();
}

}  // namespace vorta
