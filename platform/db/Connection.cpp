#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/oracle/Functions.h"
#include "platform/db/oracle/Translator.h"

namespace vorta {

namespace {

constexpr const char* kSequencesTable = "\"vorta.sequences\"";
constexpr const char* kTempTablesTable = "\"vorta.temporary_tables\"";

std::string upper(std::string_view s) { return UpperCase(std::string(s)); }

// A database kept in memory (or a private one the engine makes per
// connection): a second engine connection cannot read it in a snapshot.
bool isMemoryTarget(const std::string& target) {
  return target.empty() || target == ":memory:" || target.find("mode=memory") != std::string::npos;
}

// "wal", "delete", "memory"...: how the schema's file keeps its changes.
std::string journalMode(sqlite3* db, const std::string& schema) {
  std::string mode;
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = "PRAGMA \"" + schema + "\".journal_mode";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    if (const unsigned char* text = sqlite3_column_text(stmt, 0))
      mode = reinterpret_cast<const char*>(text);
  sqlite3_finalize(stmt);
  return LowerCase(mode);
}

// "UNIQUE constraint failed: vorta.t.a, vorta.t.b" -> "VORTA.T.A, VORTA.T.B"
std::string detailAfterColon(const std::string& msg) {
  size_t colon = msg.find(": ");
  return colon == std::string::npos ? std::string() : upper(msg.substr(colon + 2));
}

// "table t has 3 columns but 2 values were supplied", "2 values for 3
// columns": Oracle's "not enough values" or "too many values".
std::optional<EDatabaseError> valueCountError(const std::string& msg) {
  int values = 0, columns = 0;
  if (std::sscanf(msg.c_str(), "%d values for %d columns", &values, &columns) != 2) {
    size_t has = msg.find(" has ");
    if (has == std::string::npos ||
        std::sscanf(msg.c_str() + has, " has %d columns but %d values were supplied", &columns,
                    &values) != 2)
      return std::nullopt;
  }
  if (values < columns) return EDatabaseError(947, "ORA-00947: not enough values");
  return EDatabaseError(913, "ORA-00913: too many values");
}

// What the engine answers in Oracle's words. A failure of the file names the
// file; a statement the engine cannot run names what stopped it. Nothing
// comes out as ORA-00000, which is Oracle's code for success.
EDatabaseError engineError(int primary, int ext, const std::string& msg, const std::string& file) {
  const std::string quoted = "'" + file + "'";
  auto after = [&](const char* prefix) { return msg.substr(std::strlen(prefix)); };
  auto starts = [&](const char* prefix) { return msg.rfind(prefix, 0) == 0; };
  switch (primary) {
    case SQLITE_NOTADB:
      return EDatabaseError(1122, "ORA-01122: database file " + quoted +
                                      " failed verification check: the file is not a database");
    case SQLITE_CANTOPEN:
      return EDatabaseError(1157, "ORA-01157: cannot identify/lock data file " + quoted +
                                      ": the file cannot be opened");
    case SQLITE_CORRUPT:
      return EDatabaseError(1578, "ORA-01578: ORACLE data block corrupted in file " + quoted);
    case SQLITE_FULL:
      return EDatabaseError(1114, "ORA-01114: IO error writing block to file " + quoted +
                                      ": no space left on the device");
    case SQLITE_IOERR:
      if (ext == SQLITE_IOERR_READ || ext == SQLITE_IOERR_SHORT_READ)
        return EDatabaseError(
            1115, "ORA-01115: IO error reading block from file " + quoted + ": disk I/O error");
      return EDatabaseError(
          1114, "ORA-01114: IO error writing block to file " + quoted + ": disk I/O error");
    case SQLITE_READONLY:
      return EDatabaseError(
          16000, "ORA-16000: database open for read-only access: " + quoted + " cannot be written");
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return EDatabaseError(1031, "ORA-01031: insufficient privileges");
    case SQLITE_NOMEM:
      return EDatabaseError(4030, "ORA-04030: out of process memory");
    case SQLITE_INTERRUPT:
      return EDatabaseError(1013, "ORA-01013: user requested cancel of current operation");
    case SQLITE_TOOBIG:
      return EDatabaseError(1489, "ORA-01489: result of string concatenation is too long");
    case SQLITE_MISMATCH:
      return EDatabaseError(932, "ORA-00932: inconsistent datatypes");
    case SQLITE_RANGE:
      return EDatabaseError(1006, "ORA-01006: bind variable does not exist");
    case SQLITE_CONSTRAINT:
      if (ext == SQLITE_CONSTRAINT_CHECK) {
        if (std::string width = oracle::WidthCheckMessage(detailAfterColon(msg)); !width.empty())
          return EDatabaseError(12899, width);
        return EDatabaseError(
            2290, "ORA-02290: check constraint (" + detailAfterColon(msg) + ") violated");
      }
      break;
    case SQLITE_ERROR: {
      if (starts("no such function: "))
        return EDatabaseError(904, "ORA-00904: \"" + upper(after("no such function: ")) +
                                       "\": invalid identifier: the function is not supported");
      if (starts("wrong number of arguments to function "))
        return EDatabaseError(909, "ORA-00909: invalid number of arguments (" +
                                       upper(after("wrong number of arguments to function ")) +
                                       ")");
      if (starts("misuse of aggregate"))
        return EDatabaseError(
            934, "ORA-00934: group function is not allowed here (" + detailAfterColon(msg) + ")");
      if (starts("ambiguous column name: "))
        return EDatabaseError(918, "ORA-00918: column ambiguously defined (" +
                                       upper(after("ambiguous column name: ")) + ")");
      if (msg.find("already exists") != std::string::npos)
        return EDatabaseError(955, "ORA-00955: name is already used by an existing object");
      if (starts("no such index: "))
        return EDatabaseError(1418, "ORA-01418: specified index does not exist");
      if (msg.find("do not have the same number of result columns") != std::string::npos)
        return EDatabaseError(1789,
                              "ORA-01789: query block has incorrect number of result columns");
      if (msg.find("sub-select returns") != std::string::npos)
        return EDatabaseError(913, "ORA-00913: too many values");
      if (std::optional<EDatabaseError> count = valueCountError(msg)) return *count;
      if (msg == "incomplete input")
        return EDatabaseError(921, "ORA-00921: unexpected end of SQL command");
      // The engine stops at the first word it cannot take: name it.
      if (starts("near \"")) {
        size_t end = msg.find('"', 6);
        std::string word = msg.substr(6, end == std::string::npos ? std::string::npos : end - 6);
        return EDatabaseError(900, "ORA-00900: invalid SQL statement: what stands at \"" + word +
                                       "\" is not supported");
      }
      return EDatabaseError(900, "ORA-00900: invalid SQL statement: " + msg + " (not supported)");
    }
    default:
      break;
  }
  return EDatabaseError(600, "ORA-00600: internal error code, arguments: [" + std::to_string(ext) +
                                 "], [" + msg + "]");
}

void resultVariant(sqlite3_context* ctx, const Variant& v) {
  switch (v.Type()) {
    case VarType::Null:
      sqlite3_result_null(ctx);
      break;
    case VarType::Bool:
      sqlite3_result_int(ctx, v.AsBool() ? 1 : 0);
      break;
    case VarType::Int:
      sqlite3_result_int64(ctx, v.AsInt64());
      break;
    case VarType::Double:
    case VarType::Currency:
      sqlite3_result_double(ctx, Decimal15(v.AsFloat()));
      break;
    case VarType::DateTime:
      sqlite3_result_double(ctx, v.AsFloat());
      break;
    case VarType::String: {
      std::string s = v.AsString();
      if (s.empty())
        sqlite3_result_null(ctx);
      else
        sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      break;
    }
    case VarType::Bytes: {
      Bytes b = v.AsBytes();
      sqlite3_result_blob(ctx, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

Variant valueOf(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return Variant(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
      return Variant(sqlite3_value_double(v));
    case SQLITE_TEXT:
      return Variant(std::string(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                 sqlite3_value_bytes(v)));
    case SQLITE_BLOB: {
      auto p = static_cast<const unsigned char*>(sqlite3_value_blob(v));
      return Variant(Bytes(p, p + sqlite3_value_bytes(v)));
    }
    default:
      return Variant();
  }
}

// The item of the adapter's list for result column `c` of `cols`, by
// position: all of them without a star; with stars, those before the first
// from the left and those after the last from the right; -1 for none.
int adapterItemAt(const oracle::Translation& tr, int c, int cols) {
  const int items = static_cast<int>(tr.ColumnTypes.size());
  const int before = tr.FirstStar < 0 ? (items == cols ? items : 0) : tr.FirstStar;
  const int after = tr.LastStar < 0 ? 0 : items - tr.LastStar - 1;
  if (c < before) return c;
  if (tr.LastStar >= 0 && c >= cols - after && cols - after >= before) return items - (cols - c);
  return -1;
}

TFieldType adapterTypeAt(const oracle::Translation& tr, int c, int cols) {
  const int item = adapterItemAt(tr, c, cols);
  return item < 0 ? ftUnknown : tr.ColumnTypes[item];
}

int adapterSizeAt(const oracle::Translation& tr, int c, int cols) {
  const int item = adapterItemAt(tr, c, cols);
  return item < 0 || item >= static_cast<int>(tr.ColumnSizes.size()) ? 0 : tr.ColumnSizes[item];
}

bool isDateType(TFieldType t) { return t == ftDate || t == ftTime || t == ftDateTime; }

// Which result columns hold dates: declared DATE, or an expression the
// adapter knows to be one. Their day numbers are read as they stand (a time
// of day is no decimal); every other fraction as the decimal it stands for.
std::vector<bool> dateColumns(sqlite3_stmt* stmt, const oracle::Translation& tr, int cols) {
  std::vector<bool> dates(cols, false);
  for (int c = 0; c < cols; ++c) {
    const char* decl = sqlite3_column_decltype(stmt, c);
    dates[c] = decl ? isDateType(Connection::MapDeclaredType(decl, nullptr))
                    : isDateType(adapterTypeAt(tr, c, cols));
  }
  return dates;
}

// A result value: a number with a fraction as the decimal it stands for, a
// date as a date (bound again, it keeps its time of day to the last digit).
Variant resultValue(sqlite3_value* v, bool date) {
  const int type = sqlite3_value_type(v);
  if (date && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
    return Variant(TDateTime(sqlite3_value_double(v)));
  if (type == SQLITE_FLOAT) return Variant(Decimal15(sqlite3_value_double(v)));
  return valueOf(v);
}

// Oracle's code from a text that starts with "ORA-nnnnn", else 0.
int oracleCodeOf(const std::string& text) {
  size_t at = text.find("ORA-");
  if (at == std::string::npos) return 0;
  int code = 0;
  for (size_t i = at + 4; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    code = code * 10 + (text[i] - '0');
  return code;
}

// Runs an engine callback body; an exception becomes the statement's error and
// is kept so the caller rethrows it with its own class and code.
template <typename F>
void guarded(sqlite3_context* ctx, Connection* connection, F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    connection->SetPendingError(std::current_exception());
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

}  // namespace

struct Connection::FunctionContext {
  Connection* Owner;
  const PackageRoutine* Routine;
};

// What the adapter asks of the database: registered functions and the
// declared types of table columns.
class Connection::CatalogImpl : public oracle::Catalog {
 public:
  explicit CatalogImpl(Connection& connection) : connection_(connection) {}

  bool IsFunction(std::string_view dottedName, TFieldType* resultType) const override {
    const PackageRoutine* r = connection_.packages_->Find(dottedName);
    if (!r || r->IsProcedure || r->IsTable()) return false;
    if (resultType) *resultType = r->ResultType;
    return true;
  }

  // A table's columns as declared, read once per schema: a view's from the
  // comment the adapter wrote into it, where it holds one.
  const std::vector<oracle::CatalogColumn>* TableColumns(std::string_view table) const override {
    std::string key = upper(table);
    auto it = tables_.find(key);
    if (it != tables_.end()) return it->second.empty() ? nullptr : &it->second;
    std::vector<oracle::CatalogColumn> columns;
    const std::string engineTable = LowerCase(std::string(table));
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(connection_.db_,
                           "SELECT name, type, \"notnull\" FROM pragma_table_info(?1)", -1, &stmt,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, engineTable.c_str(), -1, SQLITE_TRANSIENT);
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        oracle::CatalogColumn c;
        c.Name = upper(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        const unsigned char* decl = sqlite3_column_text(stmt, 1);
        oracle::ReadDeclaredType(decl ? reinterpret_cast<const char*>(decl) : "", c);
        c.NotNull = sqlite3_column_int(stmt, 2) != 0;
        columns.push_back(std::move(c));
      }
    }
    sqlite3_finalize(stmt);
    stmt = nullptr;
    if (!columns.empty() &&
        sqlite3_prepare_v2(connection_.db_,
                           "SELECT sql FROM sqlite_schema WHERE type = 'view' AND name = ?1 "
                           "COLLATE NOCASE UNION ALL SELECT sql FROM sqlite_temp_schema "
                           "WHERE type = 'view' AND name = ?1 COLLATE NOCASE",
                           -1, &stmt, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, engineTable.c_str(), -1, SQLITE_TRANSIENT);
      std::vector<oracle::CatalogColumn> known;
      if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) &&
          oracle::ReadViewColumns(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                  known) &&
          known.size() == columns.size())
        for (size_t c = 0; c < columns.size(); ++c) {
          known[c].Name = columns[c].Name;
          if (known[c].Type == ftUnknown) known[c].Type = columns[c].Type;
          columns[c] = known[c];
        }
    }
    sqlite3_finalize(stmt);
    return &(tables_[key] = std::move(columns));
  }

  TFieldType ColumnType(std::string_view table, std::string_view column) const override {
    const oracle::CatalogColumn* c = Column(table, column);
    return c ? c->Type : ftUnknown;
  }

  bool ColumnNotNull(std::string_view table, std::string_view column) const override {
    const oracle::CatalogColumn* c = Column(table, column);
    return c && c->NotNull;
  }

  void Clear() { tables_.clear(); }

  bool HasLink(std::string_view name) const override {
    return connection_.links_.count(std::string(name)) != 0;
  }

 private:
  const oracle::CatalogColumn* Column(std::string_view table, std::string_view column) const {
    const std::vector<oracle::CatalogColumn>* columns = TableColumns(table);
    if (!columns) return nullptr;
    const std::string name = upper(column);
    for (const oracle::CatalogColumn& c : *columns)
      if (c.Name == name) return &c;
    return nullptr;
  }

  Connection& connection_;
  mutable std::map<std::string, std::vector<oracle::CatalogColumn>> tables_;
};

// The catalog of statements run behind a link: the same tables (every
// database of the system has the whole schema), names without a link of
// their own reaching the link's database.
class Connection::LinkCatalogImpl : public oracle::Catalog {
 public:
  LinkCatalogImpl(const CatalogImpl& local, std::string link)
      : local_(local), link_(std::move(link)) {}
  bool IsFunction(std::string_view dottedName, TFieldType* resultType) const override {
    return local_.IsFunction(dottedName, resultType);
  }
  TFieldType ColumnType(std::string_view table, std::string_view column) const override {
    return local_.ColumnType(table, column);
  }
  bool ColumnNotNull(std::string_view table, std::string_view column) const override {
    return local_.ColumnNotNull(table, column);
  }
  const std::vector<oracle::CatalogColumn>* TableColumns(std::string_view table) const override {
    return local_.TableColumns(table);
  }
  bool HasLink(std::string_view name) const override { return local_.HasLink(name); }
  std::string DefaultLink() const override { return link_; }

 private:
  const CatalogImpl& local_;
  std::string link_;
};

namespace {

constexpr const char* kLinksTable = "\"vorta.db_links\"";

// Runs behind a link, and back to where it was however it ends.
class LinkScope {
 public:
  LinkScope(std::string& current, std::string link) : current_(current), saved_(current) {
    current_ = std::move(link);
  }
  ~LinkScope() { current_ = saved_; }
  LinkScope(const LinkScope&) = delete;
  LinkScope& operator=(const LinkScope&) = delete;

 private:
  std::string& current_;
  std::string saved_;
};

// "PKG.PROC@LINK" -> ("PKG.PROC", "LINK").
std::pair<std::string_view, std::string> SplitLink(std::string_view name) {
  size_t at = name.find('@');
  if (at == std::string_view::npos) return {name, {}};
  std::string link(name.substr(at + 1));
  for (char& c : link) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return {name.substr(0, at), link};
}

}  // namespace

// The side of the connection the block interpreter runs on.
class Connection::BlockHostImpl : public oracle::BlockHost {
 public:
  explicit BlockHostImpl(Connection& connection) : connection_(connection) {}
  StatementResult Execute(std::string_view oracleSql, const BindValues& binds) override {
    BindValues copy = binds;
    return connection_.Run(oracleSql, copy);
  }
  void Call(std::string_view dottedName, std::vector<PackageArg>& args) override {
    connection_.CallInBlock(dottedName, args);
  }
  void Commit() override { connection_.BlockCommit(); }
  void Rollback() override { connection_.BlockRollback(); }
  // Kept with the session's package state, under its upper-case dotted name.
  void SetPackageVariable(std::string_view dottedName, const Variant& value) override {
    connection_.SessionValue(std::string(dottedName)) = value;
  }

 private:
  Connection& connection_;
};

// ---------------------------------------------------------------- readers
//
// A list opens on its first screenful and reads the rest as the person
// scrolls. Kept open on the connection itself, its SELECT would see what the
// connection writes next, and a write under an open cursor of the same
// connection is not safe: so every write first read the rest of every such
// list, and opening one title from ten years of titles read the ten years.
// A lazy cursor therefore reads, when it can, on a reader: an engine
// connection of its own to the same file, with the functions, temporary
// tables and links the connection has, whose functions run on the
// connection (its session, sequences and package state). In a file with a
// write-ahead log a reader keeps the database as it stood when its cursor
// opened until the cursor has read all or is given up, whatever the
// connection writes and commits meanwhile, as a server's cursors do; the
// connection's writes need not wait for it.
//
// A cursor reads on the connection, and reads its rest before the next
// write as before, when the reader could not show what the connection
// would: the connection has uncommitted writes (only it sees them), the
// database is in memory (no snapshots; a reader would lock writers out),
// the statement reads the connection's temporary tables (each engine
// connection has its own rows) or a link kept in memory or without a log,
// or every reader is taken. A reader is free again once its cursor goes;
// the few kept stay open, since opening one costs a read of the schema.
class SnapshotReader {
 public:
  explicit SnapshotReader(int generation) : Generation(generation) {}
  ~SnapshotReader() {
    for (auto& [sql, idle] : Idle) sqlite3_finalize(idle.Stmt);
    if (Db) sqlite3_close_v2(Db);
  }
  SnapshotReader(const SnapshotReader&) = delete;
  SnapshotReader& operator=(const SnapshotReader&) = delete;

  // The statement prepared to run as the connection would run it, else
  // nullptr.
  sqlite3_stmt* Prepare(const std::string& sql) {
    readsApart_ = false;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(Db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK || readsApart_ || !stmt || !sqlite3_stmt_readonly(stmt)) {
      sqlite3_finalize(stmt);
      return nullptr;
    }
    return stmt;
  }

  void Watch() { sqlite3_set_authorizer(Db, &SnapshotReader::Authorize, this); }

  // A query a function of a reader's statement runs on the connection while
  // that statement steps (a value looked up per row) runs on the same
  // reader, in its snapshot: the row and what is computed for it agree, and
  // each such query does not take and leave a read transaction of the
  // connection's own. nullopt: it runs on the connection.
  static std::optional<StatementResult> RunNested(Connection& c, const oracle::Translation& tr,
                                                  const BindValues& binds);
  // While a reader's cursor steps, the reader its functions' queries use.
  class Stepping {
   public:
    Stepping(const Connection& owner, SnapshotReader* reader) : saved_(current_) {
      current_ = {&owner, reader};
    }
    ~Stepping() { current_ = saved_; }
    Stepping(const Stepping&) = delete;
    Stepping& operator=(const Stepping&) = delete;

   private:
    friend class SnapshotReader;
    struct State {
      const Connection* Owner = nullptr;
      SnapshotReader* Reader = nullptr;
    };
    static thread_local State current_;
    State saved_;
  };

  sqlite3* Db = nullptr;
  const int Generation;
  bool Busy = false;  // a cursor is open on it
  Connection::IdleMap Idle;
  // Schemas whose rows this reader does not share with the connection.
  std::set<std::string> Apart{"temp"};

 private:
  // Asked as a statement is prepared, of each table it reads.
  static int Authorize(void* self, int action, const char*, const char*, const char* schema,
                       const char*) {
    auto* reader = static_cast<SnapshotReader*>(self);
    if (action == SQLITE_READ && schema && reader->Apart.count(schema)) reader->readsApart_ = true;
    return SQLITE_OK;
  }
  bool readsApart_ = false;
};

thread_local SnapshotReader::Stepping::State SnapshotReader::Stepping::current_;

std::optional<StatementResult> SnapshotReader::RunNested(Connection& c,
                                                         const oracle::Translation& tr,
                                                         const BindValues& binds) {
  SnapshotReader* reader = Stepping::current_.Reader;
  if (!reader || Stepping::current_.Owner != &c || !tr.MoreSql.empty() || !c.MayReadApart() ||
      c.readsOnConnection_.count(tr.SqlHash))
    return std::nullopt;
  sqlite3_stmt* stmt =
      Connection::TakeIdle(reader->Idle, SqlText(tr.Sql, tr.SqlHash), nullptr, nullptr);
  if (!stmt && !(stmt = reader->Prepare(tr.Sql))) {
    c.readsOnConnection_.insert(tr.SqlHash);
    return std::nullopt;
  }
  StatementResult result;
  try {
    c.Bind(stmt, tr, binds);
    const int cols = sqlite3_column_count(stmt);
    for (int col = 0; col < cols; ++col)
      result.Columns.emplace_back(sqlite3_column_name(stmt, col));
    const std::vector<bool> dates = dateColumns(stmt, tr, cols);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::vector<Variant> row(cols);
      for (int col = 0; col < cols; ++col)
        row[col] = resultValue(sqlite3_column_value(stmt, col), dates[col]);
      result.Rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) c.Fail(rc, &tr, reader->Db);
  } catch (...) {
    Connection::KeepIdle(reader->Idle, stmt, tr.SqlHash, 0, {});
    throw;
  }
  Connection::KeepIdle(reader->Idle, stmt, tr.SqlHash, 0, {});
  return result;
}

bool Connection::MayReadApart() const {
  return wal_ && currentLink_.empty() && sqlite3_txn_state(db_, nullptr) != SQLITE_TXN_WRITE;
}

SnapshotReader* Connection::FreeReader() {
  // Enough for the lists a few screens keep half read; past that a cursor
  // reads on the connection.
  constexpr size_t kReaders = 6;
  for (size_t i = 0; i < readers_.size(); ++i) {
    if (readers_[i]->Busy) continue;
    if (readers_[i]->Generation != readerGeneration_) {
      readers_[i] = OpenReader();
      if (!readers_[i]) {
        readers_.erase(readers_.begin() + static_cast<std::ptrdiff_t>(i));
        return nullptr;
      }
    }
    readers_[i]->Busy = true;
    return readers_[i].get();
  }
  if (readers_.size() >= kReaders) return nullptr;
  std::unique_ptr<SnapshotReader> reader = OpenReader();
  if (!reader) return nullptr;
  readers_.push_back(std::move(reader));
  readers_.back()->Busy = true;
  return readers_.back().get();
}

std::unique_ptr<SnapshotReader> Connection::OpenReader() {
  auto reader = std::make_unique<SnapshotReader>(readerGeneration_);
  // Read-only: nothing a reader runs can write behind the connection.
  if (sqlite3_open_v2(target_.c_str(), &reader->Db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      nullptr) != SQLITE_OK ||
      journalMode(reader->Db, "main") != "wal") {
    wal_ = false;  // the file cannot be read apart: no more tries
    return nullptr;
  }
  sqlite3* db = reader->Db;
  sqlite3_extended_result_codes(db, 1);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_busy_timeout(db, 2000);
  RegisterFunctions(db);
  RegisterPackageFunctions(db);
  // The same temporary tables, so that names resolve as on the connection;
  // a statement reading them runs there.
  sqlite3_stmt* stmt = Prepare(std::string("SELECT DDL FROM ") + kTempTablesTable);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    sqlite3_exec(db, reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), nullptr, nullptr,
                 nullptr);
  sqlite3_finalize(stmt);
  // Links kept in memory are left out: what names them does not prepare
  // here, and runs on the connection.
  for (const auto& [name, schema] : links_) {
    const std::string& target = linkTargets_[name];
    if (isMemoryTarget(target)) continue;
    sqlite3_stmt* attach = nullptr;
    const std::string sql = "ATTACH DATABASE ?1 AS \"" + schema + "\"";
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &attach, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_bind_text(attach, 1, target.c_str(), -1, SQLITE_TRANSIENT);
      rc = sqlite3_step(attach);
    }
    sqlite3_finalize(attach);
    if (rc != SQLITE_DONE || journalMode(db, schema) != "wal") reader->Apart.insert(schema);
  }
  if (trace_) sqlite3_trace_v2(db, traceKinds_, trace_, traceContext_);
  reader->Watch();
  return reader;
}

void Connection::TraceStatements(StatementTrace trace, void* context, bool rows) {
  trace_ = trace;
  traceContext_ = context;
  traceKinds_ = !trace ? 0 : rows ? SQLITE_TRACE_STMT | SQLITE_TRACE_ROW : SQLITE_TRACE_STMT;
  sqlite3_trace_v2(db_, traceKinds_, trace, context);
  for (const auto& reader : readers_) sqlite3_trace_v2(reader->Db, traceKinds_, trace, context);
}

// ---------------------------------------------------------------- Cursor

Cursor::Cursor(Connection& connection, SnapshotReader* reader, sqlite3_stmt* stmt, size_t sqlHash,
               std::vector<ColumnInfo> columns, size_t expected)
    : connection_(connection),
      reader_(reader),
      stmt_(stmt),
      sqlHash_(sqlHash),
      columns_(std::move(columns)),
      lock_(sqlite3_db_mutex(reader ? reader->Db : connection.db_)),
      expected_(expected) {}

Cursor::~Cursor() {
  if (reader_) {
    // Reset, the statement ends the reader's snapshot: the reader is free.
    Connection::KeepIdle(reader_->Idle, stmt_, sqlHash_, rows_, std::move(columns_));
    reader_->Busy = false;
  } else {
    connection_.Recycle(stmt_, sqlHash_, rows_, std::move(columns_));
  }
  if (locked_) sqlite3_mutex_leave(lock_);
}

// Holding the connection's (recursive) lock while on a row makes every
// column read a cheap re-entry instead of a lock and unlock of its own.
bool Cursor::Step() {
  if (!locked_) {
    sqlite3_mutex_enter(lock_);
    locked_ = true;
  }
  int rc;
  if (reader_) {
    SnapshotReader::Stepping stepping(connection_, reader_);
    rc = sqlite3_step(stmt_);
  } else {
    rc = sqlite3_step(stmt_);
  }
  if (rc == SQLITE_ROW) {
    ++rows_;
    return true;
  }
  if (rc != SQLITE_DONE)
    connection_.Fail(rc, nullptr, reader_ ? reader_->Db : nullptr);  // the destructor lets go
  sqlite3_mutex_leave(lock_);
  locked_ = false;
  return false;
}

CursorValue Cursor::At(int col) const { return CursorValue(sqlite3_column_value(stmt_, col)); }

CursorValue::CursorValue(sqlite3_value* value) : value_(value), kind_(sqlite3_value_type(value)) {}

void Cursor::ReadRow(CursorValue* values) const {
  const int n = static_cast<int>(columns_.size());
  for (int c = 0; c < n; ++c) values[c] = CursorValue(sqlite3_column_value(stmt_, c));
}
long long CursorValue::Int() const { return sqlite3_value_int64(value_); }
double CursorValue::Double() const { return sqlite3_value_double(value_); }

std::string_view CursorValue::Text() const {
  auto p = reinterpret_cast<const char*>(sqlite3_value_text(value_));
  if (!p) return {};
  return std::string_view(p, sqlite3_value_bytes(value_));
}

Bytes CursorValue::Blob() const {
  auto p = static_cast<const unsigned char*>(sqlite3_value_blob(value_));
  if (!p) return {};
  return Bytes(p, p + sqlite3_value_bytes(value_));
}

int Cursor::ColumnKind(int col) const { return sqlite3_column_type(stmt_, col); }
long long Cursor::ColumnInt(int col) const { return sqlite3_column_int64(stmt_, col); }
double Cursor::ColumnDouble(int col) const { return sqlite3_column_double(stmt_, col); }

std::string_view Cursor::ColumnText(int col) const {
  auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
  if (!p) return {};
  return std::string_view(p, sqlite3_column_bytes(stmt_, col));
}

Bytes Cursor::ColumnBytes(int col) const {
  auto p = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, col));
  if (!p) return {};
  return Bytes(p, p + sqlite3_column_bytes(stmt_, col));
}

Variant Cursor::ColumnValue(int col) const { return valueOf(sqlite3_column_value(stmt_, col)); }

void Cursor::Pause() {
  if (!locked_) return;
  sqlite3_mutex_leave(lock_);
  locked_ = false;
}

// ---------------------------------------------------------------- Connection

Connection::Connection(const std::string& target, ConnectionOptions options)
    : target_(target),
      packages_(options.Packages ? options.Packages : &PackageRegistry::Global()),
      env_(std::make_unique<oracle::SqlEnvironment>()) {
  env_->User = upper(options.User);
  env_->Uid = options.Uid;
  SetSysdate(std::move(options.Sysdate));

  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
  int rc = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    int ext = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
    sqlite3_close(db_);
    db_ = nullptr;
    throw engineError(rc & 0xff, ext, msg, target);
  }
  // A constructor that throws gets no destructor: a file the engine opened
  // but cannot use (not a database, locked) is closed here, or the connection
  // and its file would stay open for the life of the process.
  struct CloseUnlessSetUp {
    Connection& self;
    bool setUp = false;
    ~CloseUnlessSetUp() {
      if (setUp) return;
      self.FinalizeIdle();
      sqlite3_close_v2(self.db_);
      self.db_ = nullptr;
    }
  } closeUnlessSetUp{*this};
  sqlite3_extended_result_codes(db_, 1);
  // A double-quoted name that matches no column must fail as in Oracle, not
  // quietly become a text value.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_busy_timeout(db_, 2000);
  if (!isMemoryTarget(target)) {
    Exec("PRAGMA journal_mode=WAL");
    wal_ = journalMode(db_, "main") == "wal";
  }
  Exec("PRAGMA foreign_keys=ON");

  catalog_ = std::make_unique<CatalogImpl>(*this);
  cache_ = std::make_unique<oracle::TranslationCache>(*catalog_);
  host_ = std::make_unique<BlockHostImpl>(*this);
  RegisterFunctions(db_);

  Exec(
      "CREATE TABLE IF NOT EXISTS \"vorta.sequences\" (NAME VARCHAR2(128) PRIMARY KEY, "
      "LAST_VALUE NUMBER NOT NULL, INCREMENT_BY NUMBER NOT NULL)");
  Exec("CREATE TABLE IF NOT EXISTS \"vorta.db_links\" (NAME TEXT PRIMARY KEY, TARGET TEXT)");
  Exec("CREATE TABLE IF NOT EXISTS \"vorta.temporary_tables\" (DDL TEXT PRIMARY KEY)");
  CreateTempTables();
  RegisterPackageFunctions(db_);
  AttachRecordedLinks();
  if (options.Warm) {
    warm_ = options.Warm->cache_.get();
    warmed_ = true;
  }
  closeUnlessSetUp.setUp = true;
}

// Sequences, calls through links and the Oracle functions; each reaches
// this connection, whichever engine connection runs the statement.
void Connection::RegisterFunctions(sqlite3* db) {
  oracle::RegisterOracleFunctions(db, env_.get());
  auto sequence = [this, db](const char* name,
                             void (*body)(sqlite3_context*, int, sqlite3_value**)) {
    sqlite3_create_function_v2(db, name, 1, SQLITE_UTF8, this, body, nullptr, nullptr, nullptr);
  };
  sequence(
      "ORA_NEXTVAL", +[](sqlite3_context* c, int, sqlite3_value** v) {
        auto* self = static_cast<Connection*>(sqlite3_user_data(c));
        guarded(c, self,
                [&] { sqlite3_result_double(c, self->NextVal(valueOf(v[0]).AsString())); });
      });
  sequence(
      "ORA_CURRVAL", +[](sqlite3_context* c, int, sqlite3_value** v) {
        auto* self = static_cast<Connection*>(sqlite3_user_data(c));
        guarded(c, self,
                [&] { sqlite3_result_double(c, self->CurrVal(valueOf(v[0]).AsString())); });
      });

  // A package function called through a link: ORA_VIA_LINK(link, name, args...).
  sqlite3_create_function_v2(
      db, "ORA_VIA_LINK", -1, SQLITE_UTF8, this,
      +[](sqlite3_context* c, int n, sqlite3_value** v) {
        auto* self = static_cast<Connection*>(sqlite3_user_data(c));
        guarded(c, self, [&] {
          if (n < 2) throw EDatabaseError(909, "ORA-00909: invalid number of arguments");
          const std::string link = valueOf(v[0]).AsString();
          const std::string name = valueOf(v[1]).AsString();
          const PackageRoutine* routine = self->packages_->Find(name);
          if (!routine || routine->IsProcedure)
            throw EDatabaseError(904, "ORA-00904: \"" + upper(name) + "\": invalid identifier");
          std::vector<PackageArg> args(n - 2);
          for (int i = 2; i < n; ++i) args[i - 2].Value = valueOf(v[i]);
          LinkScope scope(self->currentLink_, link);
          resultVariant(c, routine->Body(*self, args));
        });
      },
      nullptr, nullptr, nullptr);
}

Connection::~Connection() {
  try {
    FinishPendingReads(true);
  } catch (const std::exception&) {
    // A reader that cannot finish keeps what it read; the connection goes.
  }
  cache_.reset();
  FinalizeIdle();
  readers_.clear();
  if (db_) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }
}

const std::string& Connection::UserName() const { return env_->User; }

void Connection::SetUid(long long uid) { env_->Uid = uid; }

void Connection::SetSysdate(std::function<double()> sysdate) {
  if (!sysdate) sysdate = [] { return SystemClock().Now(); };
  env_->Sysdate = std::move(sysdate);
}

// ---------------------------------------------------------------- pipelined functions
//
// A pipelined function is an eponymous virtual table of the engine: its
// declared columns, then one hidden column per argument, so that
// "FN(a, b)" in a FROM clause binds a and b to the hidden columns as
// equality constraints. The rows are asked of the stand-in when the table
// is scanned, with the arguments the plan hands over.

namespace {

struct TableFunctionVtab : sqlite3_vtab {
  Connection* Owner = nullptr;
  const PackageRoutine* Routine = nullptr;
};

struct TableFunctionCursor : sqlite3_vtab_cursor {
  TableRows Rows;
  size_t At = 0;
};

}  // namespace

void Connection::RegisterTableFunction(const PackageRoutine& routine) {
  RegisterTableFunction(routine, db_);
  ++readerGeneration_;
}

void Connection::RegisterTableFunction(const PackageRoutine& routine, sqlite3* db) {
  static const sqlite3_module module = [] {
    sqlite3_module m{};
    m.xConnect =
        +[](sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char**) -> int {
      auto* fc = static_cast<FunctionContext*>(aux);
      std::string ddl = "CREATE TABLE X(";
      for (const PipelinedColumn& c : fc->Routine->Columns)
        ddl += "\"" + upper(c.Name) + "\" " + c.DeclaredType + ", ";
      for (int i = 1; i <= fc->Routine->ArgCount; ++i)
        ddl += "ARG" + std::to_string(i) + " HIDDEN, ";
      ddl.resize(ddl.size() - 2);
      ddl += ")";
      int rc = sqlite3_declare_vtab(db, ddl.c_str());
      if (rc != SQLITE_OK) return rc;
      auto* vtab = new TableFunctionVtab();
      vtab->Owner = fc->Owner;
      vtab->Routine = fc->Routine;
      *out = vtab;
      return SQLITE_OK;
    };
    m.xDisconnect = +[](sqlite3_vtab* vtab) -> int {
      delete static_cast<TableFunctionVtab*>(vtab);
      return SQLITE_OK;
    };
    m.xDestroy = m.xDisconnect;
    // Every argument given must reach the call: an argument the plan cannot
    // supply yet (a column of a later table) makes this plan unusable.
    m.xBestIndex = +[](sqlite3_vtab* vtab, sqlite3_index_info* info) -> int {
      auto* t = static_cast<TableFunctionVtab*>(vtab);
      int columns = static_cast<int>(t->Routine->Columns.size());
      int slot[32];
      std::fill(std::begin(slot), std::end(slot), -1);
      for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        int arg = c.iColumn - columns;
        if (arg < 0 || arg >= 32) continue;
        if (c.op != SQLITE_INDEX_CONSTRAINT_EQ || !c.usable) return SQLITE_CONSTRAINT;
        slot[arg] = i;
      }
      int mask = 0, next = 1;
      for (int arg = 0; arg < 32; ++arg) {
        if (slot[arg] < 0) continue;
        mask |= 1 << arg;
        info->aConstraintUsage[slot[arg]].argvIndex = next++;
        info->aConstraintUsage[slot[arg]].omit = 1;
      }
      info->idxNum = mask;
      info->estimatedCost = 10;
      info->estimatedRows = 10;
      return SQLITE_OK;
    };
    m.xOpen = +[](sqlite3_vtab*, sqlite3_vtab_cursor** out) -> int {
      *out = new TableFunctionCursor();
      return SQLITE_OK;
    };
    m.xClose = +[](sqlite3_vtab_cursor* cur) -> int {
      delete static_cast<TableFunctionCursor*>(cur);
      return SQLITE_OK;
    };
    m.xFilter = +[](sqlite3_vtab_cursor* cur, int mask, const char*, int argc,
                    sqlite3_value** argv) -> int {
      auto* c = static_cast<TableFunctionCursor*>(cur);
      auto* t = static_cast<TableFunctionVtab*>(cur->pVtab);
      std::vector<PackageArg> args(static_cast<size_t>(t->Routine->ArgCount));
      int k = 0;
      for (int arg = 0; arg < 32 && k < argc; ++arg)
        if (mask & (1 << arg)) {
          if (arg >= static_cast<int>(args.size())) args.resize(static_cast<size_t>(arg) + 1);
          args[static_cast<size_t>(arg)].Value = valueOf(argv[k++]);
        }
      try {
        c->Rows = t->Routine->Rows(*t->Owner, args);
      } catch (const std::exception& e) {
        t->Owner->SetPendingError(std::current_exception());
        sqlite3_free(t->zErrMsg);
        t->zErrMsg = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
      }
      c->At = 0;
      return SQLITE_OK;
    };
    m.xNext = +[](sqlite3_vtab_cursor* cur) -> int {
      ++static_cast<TableFunctionCursor*>(cur)->At;
      return SQLITE_OK;
    };
    m.xEof = +[](sqlite3_vtab_cursor* cur) -> int {
      auto* c = static_cast<TableFunctionCursor*>(cur);
      return c->At >= c->Rows.size() ? 1 : 0;
    };
    m.xColumn = +[](sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int col) -> int {
      auto* c = static_cast<TableFunctionCursor*>(cur);
      const std::vector<Variant>& row = c->Rows[c->At];
      if (col >= 0 && static_cast<size_t>(col) < row.size())
        resultVariant(ctx, row[static_cast<size_t>(col)]);
      else
        sqlite3_result_null(ctx);
      return SQLITE_OK;
    };
    m.xRowid = +[](sqlite3_vtab_cursor* cur, sqlite3_int64* rowid) -> int {
      *rowid = static_cast<sqlite3_int64>(static_cast<TableFunctionCursor*>(cur)->At);
      return SQLITE_OK;
    };
    return m;
  }();
  functions_.push_back(std::make_unique<FunctionContext>(FunctionContext{this, &routine}));
  std::string engineName = PackageRegistry::EngineName(routine.Name);
  sqlite3_create_module_v2(db, engineName.c_str(), &module, functions_.back().get(), nullptr);
}

void Connection::RegisterPackageFunctions() {
  RegisterPackageFunctions(db_);
  ++readerGeneration_;
}

void Connection::RegisterPackageFunctions(sqlite3* db) {
  for (const auto& [name, routine] : packages_->Routines()) {
    if (routine.IsProcedure) continue;
    if (routine.IsTable()) {
      // Not on a reader: closing an engine connection calls into the module
      // of each table it used, and a library that registered one may be
      // unloaded before the host closes the connection. What reads a table
      // function runs on the connection.
      if (db == db_) RegisterTableFunction(routine, db);
      continue;
    }
    functions_.push_back(std::make_unique<FunctionContext>(FunctionContext{this, &routine}));
    std::string engineName = PackageRegistry::EngineName(name);
    sqlite3_create_function_v2(
        db, engineName.c_str(), -1, SQLITE_UTF8, functions_.back().get(),
        +[](sqlite3_context* c, int n, sqlite3_value** v) {
          auto* fc = static_cast<FunctionContext*>(sqlite3_user_data(c));
          guarded(c, fc->Owner, [&] {
            std::vector<PackageArg> args(n);
            for (int i = 0; i < n; ++i) args[i].Value = valueOf(v[i]);
            resultVariant(c, fc->Routine->Body(*fc->Owner, args));
          });
        },
        nullptr, nullptr, nullptr);
  }
}

void Connection::Exec(const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  sqlite3_free(err);
  if (rc != SQLITE_OK) Fail(rc, nullptr);
}

sqlite3_stmt* Connection::TakeIdle(IdleMap& idle, SqlText sql, size_t* rows,
                                   std::vector<ColumnInfo>* columns) {
  if (rows) *rows = 0;
  auto it = idle.find(sql);
  if (it == idle.end()) return nullptr;
  sqlite3_stmt* stmt = it->second.Stmt;
  if (rows) *rows = it->second.Rows;
  if (columns) *columns = std::move(it->second.Columns);
  idle.erase(it);
  return stmt;
}

void Connection::KeepIdle(IdleMap& idle, sqlite3_stmt* stmt, size_t hash, size_t rows,
                          std::vector<ColumnInfo> columns) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  // A few dozen statements cover a screen's queries; past that, keep none
  // rather than track which were used last.
  constexpr size_t kMaxIdle = 64;
  if (idle.size() >= kMaxIdle ||
      !idle.emplace(SqlText(sqlite3_sql(stmt), hash), IdleStatement{stmt, rows, std::move(columns)})
           .second)
    sqlite3_finalize(stmt);
}

sqlite3_stmt* Connection::Acquire(SqlText sql, size_t* rows, std::vector<ColumnInfo>* columns) {
  if (sqlite3_stmt* stmt = TakeIdle(idle_, sql, rows, columns)) return stmt;
  return Prepare(std::string(sql.Text));
}

void Connection::Recycle(sqlite3_stmt* stmt, size_t hash, size_t rows,
                         std::vector<ColumnInfo> columns) {
  KeepIdle(idle_, stmt, hash, rows, std::move(columns));
}

void Connection::FinalizeIdle() {
  for (auto& [sql, idle] : idle_) sqlite3_finalize(idle.Stmt);
  idle_.clear();
}

sqlite3_stmt* Connection::Prepare(const std::string& sql) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) Fail(rc, nullptr);
  return stmt;
}

void Connection::Bind(sqlite3_stmt* stmt, const oracle::Translation& tr, const BindValues& binds) {
  const size_t count =
      std::min(tr.ParamNames.size(), static_cast<size_t>(sqlite3_bind_parameter_count(stmt)));
  for (size_t i = 0; i < count; ++i) {
    int at = static_cast<int>(i + 1);
    auto it = binds.find(upper(tr.ParamNames[i]));
    if (it == binds.end()) {
      sqlite3_bind_null(stmt, at);
      continue;
    }
    const oracle::EngineValue v = oracle::BoundForm(it->second);
    switch (v.Type) {
      case oracle::EngineValue::Kind::Null:
        sqlite3_bind_null(stmt, at);
        break;
      case oracle::EngineValue::Kind::Integer:
        sqlite3_bind_int64(stmt, at, v.Integer);
        break;
      case oracle::EngineValue::Kind::Real:
        sqlite3_bind_double(stmt, at, v.Real);
        break;
      case oracle::EngineValue::Kind::Text:
        sqlite3_bind_text(stmt, at, v.Text.data(), static_cast<int>(v.Text.size()),
                          SQLITE_TRANSIENT);
        break;
      case oracle::EngineValue::Kind::Blob:
        // An empty blob binds as NULL, as the engine takes one without bytes.
        sqlite3_bind_blob(stmt, at, v.Text.empty() ? nullptr : v.Text.data(),
                          static_cast<int>(v.Text.size()), SQLITE_TRANSIENT);
        break;
    }
  }
}

void Connection::Fail(int rc, const oracle::Translation* tr, sqlite3* db) {
  if (pendingError_) {
    std::exception_ptr e = pendingError_;
    pendingError_ = nullptr;
    std::rethrow_exception(e);
  }
  if (!db) db = db_;
  std::string msg = sqlite3_errmsg(db);
  int primary = rc & 0xff;
  int ext = sqlite3_extended_errcode(db);
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    throw EDatabaseError(54,
                         "ORA-00054: resource busy and acquire with NOWAIT specified or timeout "
                         "expired");
  if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
    throw EDatabaseError(1,
                         "ORA-00001: unique constraint (" + detailAfterColon(msg) + ") violated");
  if (ext == SQLITE_CONSTRAINT_NOTNULL)
    throw EDatabaseError(1400,
                         "ORA-01400: cannot insert NULL into (" + detailAfterColon(msg) + ")");
  if (ext == SQLITE_CONSTRAINT_FOREIGNKEY) {
    if (tr && tr->Kind == oracle::StatementKind::Delete)
      throw EDatabaseError(2292, "ORA-02292: integrity constraint violated - child record found");
    throw EDatabaseError(2291, "ORA-02291: integrity constraint violated - parent key not found");
  }
  if (msg.rfind("no such table: ", 0) == 0)
    throw EDatabaseError(942,
                         "ORA-00942: table or view does not exist (" + upper(msg.substr(15)) + ")");
  if (msg.rfind("no such column: ", 0) == 0)
    throw EDatabaseError(904, "ORA-00904: \"" + upper(msg.substr(16)) + "\": invalid identifier");
  if (int code = oracleCodeOf(msg)) throw EDatabaseError(code, msg);
  throw engineError(primary, ext, msg, target_);
}

StatementResult Connection::Run(std::string_view oracleSql) {
  BindValues none;
  return Run(oracleSql, none);
}

namespace {

Connection::StatementProbe& InstalledProbe() {
  static Connection::StatementProbe probe;
  return probe;
}

}  // namespace

void Connection::SetStatementProbe(StatementProbe probe) { InstalledProbe() = std::move(probe); }

void Connection::Probe(std::string_view sql) {
  const StatementProbe& probe = InstalledProbe();
  if (!probe) return;
  if (int rc = probe(sql)) throw engineError(rc & 0xff, rc, "", target_);
}

StatementResult Connection::Run(std::string_view oracleSql, BindValues& binds) {
  Probe(oracleSql);
  if (oracle::IsBlock(oracleSql)) {
    FinishPendingReads();
    return RunBlock(oracleSql, binds);
  }
  const oracle::Translation& tr = Translate(oracleSql, binds);
  // A query reads beside the cursors still open; anything else may write
  // under them.
  if (tr.Kind != oracle::StatementKind::Select) FinishPendingReads();
  switch (tr.Kind) {
    case oracle::StatementKind::Block:
      return RunBlock(oracleSql, binds);
    case oracle::StatementKind::SetRole:
      return {};
    case oracle::StatementKind::Ddl:
      if (!tr.SequenceName.empty()) {
        CreateSequence(tr.SequenceName, tr.SequenceStart, tr.SequenceIncrement);
      } else if (!tr.LinkName.empty()) {
        const std::string name = tr.LinkName, target = tr.LinkTarget;
        AttachLink(name, target);
        sqlite3_stmt* stmt = Prepare(std::string("INSERT OR REPLACE INTO ") + kLinksTable +
                                     " (NAME, TARGET) VALUES (?1, ?2)");
        sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, target.c_str(), -1, SQLITE_TRANSIENT);
        int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) Fail(rc, nullptr);
      } else {
        RunDdl(tr);
      }
      return {};
    default:
      // Comment-only statements (and session settings) translate to nothing.
      if (tr.Sql.empty()) return {};
      // A COMMIT or ROLLBACK sent as a statement acts as one written in a
      // block: the work so far ends and an open transaction goes on anew.
      if (tr.Kind == oracle::StatementKind::Other && tr.Sql == "COMMIT") {
        BlockCommit();
        return {};
      }
      if (tr.Kind == oracle::StatementKind::Other && tr.Sql == "ROLLBACK") {
        BlockRollback();
        return {};
      }
      if (tr.Kind == oracle::StatementKind::Select)
        if (std::optional<StatementResult> nested = SnapshotReader::RunNested(*this, tr, binds))
          return std::move(*nested);
      return RunTranslated(tr, binds);
  }
}

StatementResult Connection::RunTranslated(const oracle::Translation& tr, const BindValues& binds) {
  StatementResult result;
  auto runOne = [&](const std::string& sql, bool first) {
    const size_t hash = &sql == &tr.Sql ? tr.SqlHash : std::hash<std::string_view>{}(sql);
    sqlite3_stmt* stmt = Acquire(SqlText(sql, hash));
    try {
      Bind(stmt, tr, binds);
      int cols = sqlite3_column_count(stmt);
      if (first)
        for (int c = 0; c < cols; ++c) result.Columns.emplace_back(sqlite3_column_name(stmt, c));
      const std::vector<bool> dates = cols ? dateColumns(stmt, tr, cols) : std::vector<bool>();
      int rc;
      while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<Variant> row(cols);
        for (int c = 0; c < cols; ++c)
          row[c] = resultValue(sqlite3_column_value(stmt, c), dates[c]);
        result.Rows.push_back(std::move(row));
      }
      if (rc != SQLITE_DONE) Fail(rc, &tr);
      if (cols == 0) result.RowsAffected += sqlite3_changes64(db_);
    } catch (...) {
      Recycle(stmt, hash);
      throw;
    }
    Recycle(stmt, hash);
  };
  if (tr.MoreSql.empty()) {
    runOne(tr.Sql, true);
  } else {
    // Several engine statements make one Oracle statement: all or none.
    Atomically([&] {
      runOne(tr.Sql, true);
      for (const std::string& more : tr.MoreSql) runOne(more, false);
    });
  }
  return result;
}

const oracle::Translation& Connection::Translate(std::string_view oracleSql) {
  return Cached(Cache(), oracleSql);
}

const oracle::Translation& Connection::Cached(oracle::TranslationCache& cache, SqlText oracleSql) {
  if (warm_ && &cache == cache_.get()) return cache.Get(oracleSql, *warm_);
  return cache.Get(oracleSql);
}

std::vector<std::string> Connection::TranslatedHere() const {
  if (!warmed_) return {};
  return cache_->Translated();
}

oracle::TranslationCache& Connection::Cache() {
  if (currentLink_.empty()) return *cache_;
  LinkCache& lc = linkCaches_[currentLink_];
  if (!lc.Cache) {
    lc.Catalog = std::make_unique<LinkCatalogImpl>(*catalog_, currentLink_);
    lc.Cache = std::make_unique<oracle::TranslationCache>(*lc.Catalog);
  }
  return *lc.Cache;
}

void Connection::AttachLink(const std::string& rawName, const std::string& target) {
  std::string name = upper(rawName);
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
  if (!plain)
    throw EDatabaseError(2019, "ORA-02019: connection description for remote database not found");
  if (links_.count(name)) return;
  const std::string schema = oracle::LinkSchema(name);
  sqlite3_stmt* stmt = Prepare("ATTACH DATABASE ?1 AS \"" + schema + "\"");
  sqlite3_bind_text(stmt, 1, target.c_str(), -1, SQLITE_TRANSIENT);
  int rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) Fail(rc, nullptr);
  links_[name] = schema;
  linkTargets_[name] = target;
  ++readerGeneration_;
  // Translations that named the link before it was there failed; the others
  // stay valid.
  cache_->Clear();
  linkCaches_.clear();
  warm_ = nullptr;
}

void Connection::AttachRecordedLinks() {
  sqlite3_stmt* stmt = Prepare(std::string("SELECT NAME, TARGET FROM ") + kLinksTable);
  std::vector<std::pair<std::string, std::string>> links;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    links.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                       reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
  sqlite3_finalize(stmt);
  for (const auto& [name, target] : links) {
    try {
      AttachLink(name, target);
    } catch (const EDatabaseError&) {
      // A link whose database cannot be reached answers ORA-02019 when used.
    }
  }
}

std::string Connection::SequencesTableOf(const std::string& name) const {
  auto [seq, link] = SplitLink(name);
  if (link.empty()) return kSequencesTable;
  auto it = links_.find(link);
  if (it == links_.end())
    throw EDatabaseError(2019, "ORA-02019: connection description for remote database not found");
  return "\"" + it->second + "\"." + kSequencesTable;
}

const oracle::Translation& Connection::Translate(SqlText oracleSql, const BindValues& binds) {
  oracle::TranslationCache& cache = Cache();
  const oracle::Translation& tr = Cached(cache, oracleSql);
  if (tr.Flags.empty()) return tr;
  auto truth = [&](const oracle::FlagTest& flag) {
    auto it = binds.find(flag.Param);
    return oracle::FlagTruth(flag, it == binds.end() ? Variant() : it->second);
  };
  std::string truths;
  for (const oracle::FlagTest& flag : tr.Flags) truths += static_cast<char>('1' + truth(flag));
  if (truths.find_first_not_of('0') == std::string::npos) return tr;  // no flag told
  auto [it, added] = specialised_.try_emplace({&tr, truths}, nullptr);
  if (added) it->second = &Cached(cache, oracle::SpecialiseBoundFlags(oracleSql.Text, truth));
  return *it->second;
}

std::unique_ptr<Cursor> Connection::OpenCursor(SqlText oracleSql, const BindValues& binds) {
  Probe(oracleSql.Text);
  const oracle::Translation& tr = Translate(oracleSql, binds);
  if (tr.Kind != oracle::StatementKind::Select)
    throw EDatabaseError(0, "ORA-24374: define not done before fetch or execute and fetch");
  size_t expected = 0;
  std::vector<ColumnInfo> columns;
  const SqlText engineSql(tr.Sql, tr.SqlHash);
  SnapshotReader* reader = nullptr;
  sqlite3_stmt* stmt = nullptr;
  if (MayReadApart() && !readsOnConnection_.count(tr.SqlHash) && (reader = FreeReader())) {
    stmt = TakeIdle(reader->Idle, engineSql, &expected, &columns);
    if (!stmt && !(stmt = reader->Prepare(tr.Sql))) {
      readsOnConnection_.insert(tr.SqlHash);
      reader->Busy = false;
      reader = nullptr;
    }
  }
  if (!stmt) stmt = Acquire(engineSql, &expected, &columns);
  try {
    Bind(stmt, tr, binds);
  } catch (...) {
    if (reader) {
      KeepIdle(reader->Idle, stmt, tr.SqlHash, 0, std::move(columns));
      reader->Busy = false;
    } else {
      Recycle(stmt, tr.SqlHash, 0, std::move(columns));
    }
    throw;
  }
  int cols = sqlite3_column_count(stmt);
  // Names and declared types are the prepared statement's own: read once,
  // then kept with it while it is idle.
  if (static_cast<int>(columns.size()) != cols) {
    columns.assign(cols, ColumnInfo());
    for (int c = 0; c < cols; ++c) {
      columns[c].Name = sqlite3_column_name(stmt, c);
      const char* decl = sqlite3_column_decltype(stmt, c);
      if (decl) columns[c].DeclaredType = decl;
      columns[c].DeclaredFieldType =
          MapDeclaredType(columns[c].DeclaredType, &columns[c].DeclaredSize);
    }
  }
  for (int c = 0; c < cols; ++c) {
    columns[c].AdapterType = adapterTypeAt(tr, c, cols);
    columns[c].AdapterSize = adapterSizeAt(tr, c, cols);
    // A parameter selected as it stands is what was bound to it: a date
    // read back as its day number would print as one.
    const int item = adapterItemAt(tr, c, cols);
    if (columns[c].AdapterType == ftUnknown && item >= 0 &&
        item < static_cast<int>(tr.ColumnParams.size()) && !tr.ColumnParams[item].empty()) {
      auto bound = binds.find(tr.ColumnParams[item]);
      if (bound != binds.end() && bound->second.Type() == VarType::DateTime)
        columns[c].AdapterType = ftDateTime;
    }
  }
  return std::unique_ptr<Cursor>(
      new Cursor(*this, reader, stmt, tr.SqlHash, std::move(columns), expected));
}

void Connection::RunDdl(const oracle::Translation& tr) {
  // The translation lives in the cache, which a schema change empties.
  const std::string sql = tr.Sql;
  const std::vector<std::string> more = tr.MoreSql;
  const bool temporary = tr.Temporary;
  auto runOne = [&](const std::string& text) {
    sqlite3_stmt* stmt = Prepare(text);
    int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) Fail(rc, &tr);
  };
  // CREATE OR REPLACE comes as a drop followed by the create: both or neither.
  if (more.empty())
    runOne(sql);
  else
    Atomically([&] {
      runOne(sql);
      for (const std::string& text : more) runOne(text);
    });
  catalog_->Clear();
  specialised_.clear();
  cache_->Clear();
  linkCaches_.clear();
  warm_ = nullptr;
  FinalizeIdle();
  // A statement a reader could not prepare may name what now exists.
  readsOnConnection_.clear();
  if (temporary) {
    ++readerGeneration_;
    // Every connection creates its own copy of a global temporary table.
    sqlite3_stmt* stmt =
        Prepare(std::string("INSERT OR IGNORE INTO ") + kTempTablesTable + " (DDL) VALUES (?1)");
    sqlite3_bind_text(stmt, 1, sql.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) Fail(rc, nullptr);
  }
}

void Connection::CreateTempTables() {
  sqlite3_stmt* stmt = Prepare(std::string("SELECT DDL FROM ") + kTempTablesTable);
  std::vector<std::string> ddl;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    ddl.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  for (const auto& sql : ddl) Exec(sql.c_str());
}

void Connection::CreateSequence(const std::string& name, long long start, long long increment) {
  sqlite3_stmt* stmt = Prepare(std::string("INSERT INTO ") + kSequencesTable +
                               " (NAME, LAST_VALUE, INCREMENT_BY) VALUES (?1, ?2, ?3)");
  sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_double(stmt, 2, static_cast<double>(start - increment));
  sqlite3_bind_double(stmt, 3, static_cast<double>(increment));
  int rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if ((rc & 0xff) == SQLITE_CONSTRAINT)
    throw EDatabaseError(955, "ORA-00955: name is already used by an existing object");
  if (rc != SQLITE_DONE) Fail(rc, nullptr);
}

double Connection::NextVal(const std::string& rawName) {
  std::string name = upper(rawName);
  const std::string table = SequencesTableOf(name);
  const std::string seq(SplitLink(name).first);
  sqlite3_stmt* stmt =
      Prepare(std::string("SELECT LAST_VALUE, INCREMENT_BY FROM ") + table + " WHERE NAME = ?1");
  sqlite3_bind_text(stmt, 1, seq.c_str(), -1, SQLITE_TRANSIENT);
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW) {
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE) throw EDatabaseError(2289, "ORA-02289: sequence does not exist");
    Fail(rc, nullptr);
  }
  double last = sqlite3_column_double(stmt, 0);
  double increment = sqlite3_column_double(stmt, 1);
  sqlite3_finalize(stmt);
  auto drawn = drawn_.find(name);
  if (drawn != drawn_.end()) last = std::max(last, drawn->second);
  double next = last + increment;
  stmt = Prepare(std::string("UPDATE ") + table + " SET LAST_VALUE = ?1 WHERE NAME = ?2");
  sqlite3_bind_double(stmt, 1, next);
  sqlite3_bind_text(stmt, 2, seq.c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) Fail(rc, nullptr);
  drawn_[name] = next;
  return next;
}

double Connection::CurrVal(const std::string& rawName) {
  std::string name = upper(rawName);
  auto drawn = drawn_.find(name);
  if (drawn == drawn_.end())
    throw EDatabaseError(
        8002, "ORA-08002: sequence " + name + ".CURRVAL is not yet defined in this session");
  return drawn->second;
}

// A rollback takes back the sequences table too; write the numbers already
// handed out back, so none is given twice.
void Connection::RestoreSequences() {
  for (const auto& [name, value] : drawn_) {
    const std::string seq(SplitLink(name).first);
    sqlite3_stmt* stmt = Prepare(std::string("UPDATE ") + SequencesTableOf(name) +
                                 " SET LAST_VALUE = ?1 WHERE NAME = ?2 AND LAST_VALUE < ?1");
    sqlite3_bind_double(stmt, 1, value);
    sqlite3_bind_text(stmt, 2, seq.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) Fail(rc, nullptr);
  }
}

void Connection::AddPendingRead(const void* reader, std::function<void()> finish, bool apart) {
  RemovePendingRead(reader);
  pendingReads_.push_back({reader, std::move(finish), apart});
}

void Connection::RemovePendingRead(const void* reader) {
  std::erase_if(pendingReads_, [reader](const PendingRead& r) { return r.Reader == reader; });
}

void Connection::FinishPendingReads(bool all) {
  // A reader reading its rest may run statements of its own (functions of
  // its select list): it is off the list by then.
  for (;;) {
    auto it = std::find_if(pendingReads_.rbegin(), pendingReads_.rend(),
                           [all](const PendingRead& r) { return all || !r.Apart; });
    if (it == pendingReads_.rend()) return;
    std::function<void()> finish = std::move(it->Finish);
    pendingReads_.erase(std::next(it).base());
    finish();
  }
}

void Connection::StartTransaction() {
  FinishPendingReads();
  if (inTransaction_) throw EDatabaseError("Transaction already active");
  Probe("BEGIN");
  if (sqlite3_get_autocommit(db_)) Exec("BEGIN");
  inTransaction_ = true;
}

void Connection::Commit() {
  FinishPendingReads();
  Probe("COMMIT");
  if (!sqlite3_get_autocommit(db_)) Exec("COMMIT");
  inTransaction_ = false;
}

void Connection::Rollback() {
  FinishPendingReads();
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  inTransaction_ = false;
  RestoreSequences();
}

namespace {

std::string NomeDoPonto(const std::string& name) {
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
  if (!plain) throw EDatabaseError("Invalid savepoint name: " + name);
  return name;
}

}  // namespace

void Connection::Savepoint(const std::string& name) {
  const std::string ponto = NomeDoPonto(name);
  if (!inTransaction_) throw EDatabaseError("No transaction active");
  FinishPendingReads();
  Probe("SAVEPOINT");
  Exec(("SAVEPOINT " + ponto).c_str());
}

void Connection::RollbackToSavepoint(const std::string& name) {
  const std::string ponto = NomeDoPonto(name);
  FinishPendingReads();
  Exec(("ROLLBACK TO " + ponto).c_str());
  RestoreSequences();
}

void Connection::ReleaseSavepoint(const std::string& name) {
  const std::string ponto = NomeDoPonto(name);
  FinishPendingReads();
  Exec(("RELEASE " + ponto).c_str());
}

// A block is one statement: on failure its work since its start (or since
// its own last COMMIT) is undone. Outside an explicit transaction it commits
// when it ends.
StatementResult Connection::RunBlock(std::string_view oracleSql, BindValues& binds) {
  std::shared_ptr<const oracle::Block> block = oracle::ParseBlock(oracleSql);
  Atomically([&] { oracle::RunBlock(*block, *host_, binds); });
  return {};
}

void Connection::Atomically(const std::function<void()>& work) {
  bool implicit = sqlite3_get_autocommit(db_) != 0;
  if (implicit) Exec("BEGIN");
  Exec("SAVEPOINT vorta_block");
  try {
    work();
  } catch (...) {
    // Best-effort cleanup; the work's own error is the one the caller sees.
    sqlite3_exec(db_, "ROLLBACK TO vorta_block", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "RELEASE vorta_block", nullptr, nullptr, nullptr);
    if (implicit) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    pendingError_ = nullptr;
    try {
      RestoreSequences();
    } catch (const std::exception&) {
      // keep the work's error
    }
    throw;
  }
  Exec("RELEASE vorta_block");
  if (implicit) Exec("COMMIT");
}

void Connection::BlockCommit() {
  Exec("COMMIT");
  Exec("BEGIN");
  Exec("SAVEPOINT vorta_block");
}

void Connection::BlockRollback() {
  Exec("ROLLBACK");
  RestoreSequences();
  Exec("BEGIN");
  Exec("SAVEPOINT vorta_block");
}

Variant Connection::CallInBlock(std::string_view fullName, std::vector<PackageArg>& args) {
  auto [dottedName, link] = SplitLink(fullName);
  const PackageRoutine* routine = packages_->Find(dottedName);
  if (!routine)
    throw EDatabaseError(
        6550, "ORA-06550: PLS-00201: identifier '" + upper(dottedName) + "' must be declared");
  if (link.empty()) return routine->Body(*this, args);
  if (!links_.count(link))
    throw EDatabaseError(2019, "ORA-02019: connection description for remote database not found");
  // What the routine reads and writes is the other database's.
  LinkScope scope(currentLink_, link);
  return routine->Body(*this, args);
}

// A call is one statement: on failure none of its work stays.
Variant Connection::CallRoutine(std::string_view dottedName, std::vector<PackageArg>& args) {
  FinishPendingReads();
  Probe(dottedName);
  Variant result;
  Atomically([&] { result = CallInBlock(dottedName, args); });
  return result;
}

TFieldType Connection::MapDeclaredType(std::string_view declared, int* size) {
  std::string d = upper(declared);
  auto sizeArg = [&](int fallback) {
    size_t open = d.find('(');
    if (open == std::string::npos) return fallback;
    return StrToIntDef(Trim(d.substr(open + 1, d.find_first_of(",) ", open + 1) - open - 1)),
                       fallback);
  };
  auto starts = [&](const char* p) { return d.rfind(p, 0) == 0; };
  if (size) *size = 0;
  if (d.empty()) return ftUnknown;
  if (starts("LONG RAW") || starts("BLOB") || starts("RAW")) return ftBlob;
  if (starts("CLOB") || starts("NCLOB") || starts("LONG")) return ftMemo;
  if (starts("VARCHAR") || starts("NVARCHAR") || starts("TEXT")) {
    if (size) *size = sizeArg(starts("TEXT") ? 255 : 1);
    return ftString;
  }
  if (starts("CHAR") || starts("NCHAR")) {
    if (size) *size = sizeArg(1);
    return ftFixedChar;
  }
  if (starts("DATE") || starts("TIMESTAMP")) return ftDateTime;
  if (starts("NUMBER") || starts("NUMERIC") || starts("FLOAT") || starts("DECIMAL") ||
      starts("INT") || starts("REAL") || starts("DOUBLE") || starts("SMALLINT"))
    return ftFloat;
  return ftUnknown;
}

}  // namespace vorta
