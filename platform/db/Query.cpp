#include "platform/db/Query.h"

#include <memory>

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
bool commentOnly(std::string_view sql) {
  return oracle::SkipBlanksAndComments(sql) == sql.size();
}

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

TQuery::TQuery(TComponent* owner) : TDBDataSet(owner) {
  SQL.OnChange = [this] { SqlChanged(); };
}

TQuery::~TQuery() = default;

void TQuery::SqlChanged() {
  Close();
  prepared_ = false;
  Params.Rebuild(oracle::ParseParamNames(SQL.Text()));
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
  TakeMasterValues();
  std::unique_ptr<Cursor> cursor = connection.OpenCursor(SQL.Text(), MakeBinds());
  const std::vector<ColumnInfo>& columns = cursor->Columns();
  const int n = static_cast<int>(columns.size());
  bool hasRow = cursor->Step();

  // Field types: an override, else the declared column type, else what the
  // adapter knows of the expression, else the first value's storage class.
  std::vector<TFieldType> types(n);
  std::vector<int> sizes(n);
  std::vector<bool> measure(n, false);  // text of unknown size: the longest value decides
  for (int c = 0; c < n; ++c) {
    TFieldType t = ftUnknown;
    int size = 0;
    if (!FieldTypeOverride(columns[c].Name, &t, &size)) {
      t = Connection::MapDeclaredType(columns[c].DeclaredType, &size);
      if (t == ftUnknown) t = columns[c].AdapterType;
      if (t == ftUnknown && hasRow) {
        int kind = cursor->ColumnKind(c);
        t = kind == 1 || kind == 2 ? ftFloat : kind == 4 ? ftBlob : ftString;
      }
      if (t == ftUnknown) t = ftString;
      if ((t == ftString || t == ftFixedChar) && size == 0) measure[c] = true;
    }
    types[c] = t;
    sizes[c] = size;
  }
  BeginFields();
  std::vector<TField*> fields(n);
  for (int c = 0; c < n; ++c) fields[c] = DefineField(columns[c].Name, types[c], sizes[c]);
  EndFields();

  ReserveRows(cursor->ExpectedRows());
  std::vector<CursorValue> values(n);
  for (; hasRow; hasRow = cursor->Step()) {
    cursor->ReadRow(values.data());
    Cell* row = AddFetchedRow();
    for (int c = 0; c < n; ++c) {
      const CursorValue& value = values[c];
      const int kind = value.Kind();
      if (kind == 5) continue;  // NULL
      Cell& cell = row[c];
      switch (types[c]) {
        case ftFloat:
        case ftCurrency:
        case ftBCD:
          cell.Type = Cell::Float;
          cell.Number = kind == 3 ? StrToFloatDef(std::string(value.Text()), 0) : value.Double();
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
          if (measure[c]) sizes[c] = std::max(sizes[c], Length(std::string(text)));
        }
      }
    }
  }
  for (int c = 0; c < n; ++c)
    if (measure[c]) SetFieldSize(fields[c], std::max(sizes[c], 1));
  Attach();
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
  GetConnection().Run(sql, binds);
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
