#pragma once
// The native connection: one embedded database reached through the Oracle
// dialect adapter. The host opens it and hands it to the libraries as their
// "host handle"; a TDatabase either owns one or attaches to the host's.
//
// Outside an explicit transaction every statement commits by itself. A COMMIT
// or ROLLBACK inside a PL/SQL block acts on the engine's transaction at once,
// and when the client holds an explicit transaction a new one begins, so a
// later Commit/Rollback acts on the remainder. Sequences are drawn outside
// any transaction: a rollback never gives a number back.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/FieldType.h"
#include "platform/db/Packages.h"
#include "platform/db/SqlText.h"
#include "platform/db/oracle/Plsql.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;
struct sqlite3_mutex;

namespace vorta {

namespace oracle {
struct Translation;
struct SqlEnvironment;
class TranslationCache;
}  // namespace oracle

using oracle::BindValues;
using oracle::StatementResult;

struct ConnectionOptions {
  std::string User = "VORTA";  // USER
  long long Uid = 0;           // UID
  // The server clock SYSDATE reads; empty = the real clock.
  std::function<double()> Sysdate;
  // Stand-ins reachable from SQL and blocks; nullptr = PackageRegistry::Global().
  const PackageRegistry* Packages = nullptr;
  // Translations made on another connection to a database of the same
  // schema (and the same Packages), taken instead of translating again
  // until this connection's schema or links change; the other connection
  // outlives this one (a sweep's jobs start from the scheduler's).
  const Connection* Warm = nullptr;
};

// One column of a result, as the dataset layer types it.
struct ColumnInfo {
  std::string Name;
  std::string DeclaredType;            // the table column's declared type, empty for expressions
  TFieldType AdapterType = ftUnknown;  // what the adapter knows of an expression
  int AdapterSize = 0;                 // and of its width, when it is a text
  // DeclaredType as Connection::MapDeclaredType reads it, with its size.
  TFieldType DeclaredFieldType = ftUnknown;
  int DeclaredSize = 0;
};

class Connection;
class SnapshotReader;  // Connection.cpp

// One column of a cursor's current row; valid until the next Step. Reading
// it takes no further engine lock: the cursor holds the connection's lock
// while it stands on a row.
class CursorValue {
 public:
  CursorValue() = default;
  // Storage class: 1 integer, 2 float, 3 text, 4 blob, 5 null.
  int Kind() const { return kind_; }
  long long Int() const;
  double Double() const;
  std::string_view Text() const;
  Bytes Blob() const;

 private:
  friend class Cursor;
  explicit CursorValue(sqlite3_value* value);
  sqlite3_value* value_ = nullptr;
  int kind_ = 5;
};

// A running SELECT, read row by row. Values are valid until the next Step.
class Cursor {
 public:
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  const std::vector<ColumnInfo>& Columns() const { return columns_; }
  bool Step();  // false at the end
  // Rows the previous run of the same statement gave (0 when unknown): what
  // a reader may reserve room for.
  size_t ExpectedRows() const { return expected_; }
  CursorValue At(int col) const;
  // Every column of the current row at once (Columns().size() of them).
  void ReadRow(CursorValue* values) const;
  // Storage class of the current row's column: 1 integer, 2 float, 3 text, 4 blob, 5 null.
  int ColumnKind(int col) const;
  long long ColumnInt(int col) const;
  double ColumnDouble(int col) const;
  std::string_view ColumnText(int col) const;
  Bytes ColumnBytes(int col) const;
  Variant ColumnValue(int col) const;
  // Lets go of the connection between reads of a cursor kept open: the next
  // Step takes it again.
  void Pause();
  // The cursor reads on an engine connection of its own, in the database as
  // it stood when it opened: what its connection writes meanwhile neither
  // waits for the rest of its rows nor shows in them.
  bool HoldsSnapshot() const { return reader_ != nullptr; }

 private:
  friend class Connection;
  Cursor(Connection& connection, SnapshotReader* reader, sqlite3_stmt* stmt, size_t sqlHash,
         std::vector<ColumnInfo> columns, size_t expected);
  Connection& connection_;
  SnapshotReader* reader_;  // nullptr: reads on the connection itself
  sqlite3_stmt* stmt_;
  size_t sqlHash_;  // of the statement's engine SQL, for its return to the idle ones
  std::vector<ColumnInfo> columns_;
  sqlite3_mutex* lock_;  // the connection's, held from the first row on
  bool locked_ = false;
  size_t expected_;
  size_t rows_ = 0;
};

class Connection {
 public:
  // `target` is a file path (opened in WAL mode) or a URI such as
  // "file:NAME?mode=memory&cache=shared": a second Connection to the same
  // name reaches the same data.
  explicit Connection(const std::string& target, ConnectionOptions options = {});
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* Native() const { return db_; }
  const std::string& Target() const { return target_; }
  const std::string& UserName() const;
  // The session user's numeric id, as the server's UID gives it, once the
  // logon has named the user.
  void SetUid(long long uid);
  void SetSysdate(std::function<double()> sysdate);
  const PackageRegistry& Packages() const { return *packages_; }
  // Registers the registry's functions again (after routines were added).
  void RegisterPackageFunctions();
  void RegisterTableFunction(const PackageRoutine& routine);

  // Any statement in Oracle SQL: SELECT gives rows, DML rows affected, a block
  // runs through the interpreter (its out binds written back), SET ROLE does
  // nothing, DDL creates tables, sequences and indexes.
  StatementResult Run(std::string_view oracleSql, BindValues& binds);
  StatementResult Run(std::string_view oracleSql);
  // A SELECT read row by row (the datasets' fetch).
  std::unique_ptr<Cursor> OpenCursor(SqlText oracleSql, const BindValues& binds);
  // A stored procedure or function (result dropped) by dotted name.
  Variant CallRoutine(std::string_view dottedName, std::vector<PackageArg>& args);
  // What the adapter makes of a statement on this connection, without
  // running it (the statement checks of the tests).
  const oracle::Translation& Translate(std::string_view oracleSql);
  // The same for these bound values, as Run and OpenCursor run it: the
  // conditions on bound values alone written out (oracle/BoundFlags.h).
  const oracle::Translation& Translate(SqlText oracleSql, const BindValues& binds);
  // The statements this connection translated itself rather than take from
  // its warm connection (ConnectionOptions::Warm); empty without one.
  std::vector<std::string> TranslatedHere() const;

  // A dataset that reads its rows as they are needed keeps its SELECT open
  // between reads. Other queries run beside it. A cursor that reads on the
  // connection itself (`apart` false) is told to read the rest (`finish`)
  // before anything that may write runs (a statement other than a query, a
  // block, a routine, a transaction's start or end): it then gives the data
  // as it stood when its SELECT began, and nothing writes under it. A cursor
  // that holds its own snapshot (Cursor::HoldsSnapshot) is left to read on;
  // every reader reads the rest before the connection closes. A reader
  // removes itself once it has read all.
  void AddPendingRead(const void* reader, std::function<void()> finish, bool apart = false);
  void RemovePendingRead(const void* reader);

  // A database link: `target` (a file path or URI, as for the connection)
  // attached under the upper-case `name`, so that "table@NAME",
  // "seq.NEXTVAL@NAME" and "pkg.proc@NAME" reach it. Writes through the link
  // belong to the connection's transaction. A name other than letters, digits
  // and "_" raises ORA-02019. CREATE DATABASE LINK name USING 'target' does
  // the same and is remembered: the link is attached again when the file is
  // opened.
  void AttachLink(const std::string& name, const std::string& target);
  // The link a routine called through one runs behind (its statements reach
  // that database); empty for the local one. Package stand-ins that keep
  // state per database key it by this.
  const std::string& CurrentLink() const { return currentLink_; }

  bool InTransaction() const { return inTransaction_; }
  void StartTransaction();
  void Commit();
  void Rollback();
  // A named point inside the open transaction. RollbackToSavepoint undoes
  // what was written after it and leaves the transaction open (the point
  // stays, to roll back to again); ReleaseSavepoint forgets it and keeps
  // the writes. A name is letters, digits and "_"; a COMMIT or ROLLBACK
  // ends every point of the transaction.
  void Savepoint(const std::string& name);
  void RollbackToSavepoint(const std::string& name);
  void ReleaseSavepoint(const std::string& name);

  // Package state of this session (what SET_EMPRESA and its kind keep).
  Variant& SessionValue(const std::string& name) { return session_[name]; }

  // The declared type of a result column as a field type and size.
  static TFieldType MapDeclaredType(std::string_view declared, int* size);

  // Internal: raised inside an engine callback, rethrown when the statement fails.
  void SetPendingError(std::exception_ptr error) { pendingError_ = error; }

  // Fault injection for the tests, as an engine tests itself: the probe is
  // asked before every statement any connection of the process runs (Run,
  // OpenCursor, CallRoutine; StartTransaction as "BEGIN", Commit as
  // "COMMIT"; each statement of a block too), with its text. A non-zero
  // engine result code (SQLITE_FULL, SQLITE_IOERR, ...) fails that statement
  // as the engine would have failed it, before it runs; the probe may also
  // end the process there. Nothing sets one outside the tests.
  using StatementProbe = std::function<int(std::string_view sql)>;
  static void SetStatementProbe(StatementProbe probe);

  // The engine's statement trace (SQLITE_TRACE_STMT) on every engine
  // connection this one runs statements on: its own and its readers'. With
  // `rows`, each row a statement gives is traced too (SQLITE_TRACE_ROW). A
  // null `trace` stops it.
  using StatementTrace = int (*)(unsigned kind, void* context, void* statement, void* text);
  void TraceStatements(StatementTrace trace, void* context, bool rows = false);

 private:
  friend class Cursor;
  class CatalogImpl;
  class BlockHostImpl;

  void BlockCommit();
  void BlockRollback();
  // The readers that read on the connection itself read their rest; with
  // `all`, those that read apart too.
  void FinishPendingReads(bool all = false);

  StatementResult RunBlock(std::string_view oracleSql, BindValues& binds);
  // Runs work as one statement: undone on failure, committed after when no
  // transaction was open.
  void Atomically(const std::function<void()>& work);
  Variant CallInBlock(std::string_view dottedName, std::vector<PackageArg>& args);
  // The translations of statements run behind the current link.
  oracle::TranslationCache& Cache();
  // Cache().Get, from the warm connection's translations while they hold.
  const oracle::Translation& Cached(oracle::TranslationCache& cache, SqlText oracleSql);
  // The sequences table of a sequence name written "NAME" or "NAME@LINK".
  std::string SequencesTableOf(const std::string& name) const;
  void AttachRecordedLinks();
  class LinkCatalogImpl;
  struct LinkCache {
    std::unique_ptr<LinkCatalogImpl> Catalog;
    std::unique_ptr<oracle::TranslationCache> Cache;
  };
  StatementResult RunTranslated(const oracle::Translation& tr, const BindValues& binds);
  void RunDdl(const oracle::Translation& tr);
  void CreateSequence(const std::string& name, long long start, long long increment);
  sqlite3_stmt* Prepare(const std::string& sql);
  // A statement for engine SQL: an idle one kept from an earlier run, else a
  // new one. Recycle resets it and keeps it for the next run of the same SQL.
  // `rows`: how many rows the statement's last run gave, when it is kept.
  // `columns`: the statement's columns as a cursor of its last run read
  // them (names and declared types), when it is kept; else left empty.
  sqlite3_stmt* Acquire(SqlText sql, size_t* rows = nullptr,
                        std::vector<ColumnInfo>* columns = nullptr);
  // `hash`: of the SQL the statement was acquired for.
  void Recycle(sqlite3_stmt* stmt, size_t hash, size_t rows = 0,
               std::vector<ColumnInfo> columns = {});
  void FinalizeIdle();
  void Bind(sqlite3_stmt* stmt, const oracle::Translation& tr, const BindValues& binds);
  void Exec(const char* sql);  // engine SQL without binds
  void Probe(std::string_view sql);
  // `db`: the engine connection that failed (a reader's), else the connection's own.
  [[noreturn]] void Fail(int rc, const oracle::Translation* tr, sqlite3* db = nullptr);
  void CreateTempTables();
  void RestoreSequences();
  // What SQL reaches on this connection, registered on one of its engine
  // connections (its own or a reader's).
  void RegisterFunctions(sqlite3* db);
  void RegisterPackageFunctions(sqlite3* db);
  void RegisterTableFunction(const PackageRoutine& routine, sqlite3* db);

  // Readers: engine connections to the same file on which a lazy cursor
  // reads in a snapshot of its own (Connection.cpp says when).
  friend class SnapshotReader;
  SnapshotReader* FreeReader();  // nullptr: none to be had
  std::unique_ptr<SnapshotReader> OpenReader();
  // The cursor of a query may read apart: no write of the connection is
  // pending and the file keeps a snapshot per reader.
  bool MayReadApart() const;

 public:
  // Used by the engine functions registered on this connection.
  double NextVal(const std::string& name);
  double CurrVal(const std::string& name);

 private:
  std::string target_;
  sqlite3* db_ = nullptr;
  const PackageRegistry* packages_;
  std::unique_ptr<oracle::SqlEnvironment> env_;
  std::unique_ptr<CatalogImpl> catalog_;
  std::unique_ptr<oracle::TranslationCache> cache_;
  const oracle::TranslationCache* warm_ = nullptr;  // nullptr once the schema or links change
  bool warmed_ = false;                             // opened with a warm connection
  struct IdleStatement {
    sqlite3_stmt* Stmt;
    size_t Rows;
    std::vector<ColumnInfo> Columns;
  };
  // By engine SQL, the text the statement itself holds (sqlite3_sql), with
  // the hash its translation carries: a screen reopening its queries finds
  // them without copying or hashing their text.
  struct IdleHash {
    size_t operator()(const SqlText& s) const { return s.Hash; }
  };
  struct IdleEqual {
    bool operator()(const SqlText& a, const SqlText& b) const { return a.Text == b.Text; }
  };
  using IdleMap = std::unordered_map<SqlText, IdleStatement, IdleHash, IdleEqual>;
  IdleMap idle_;
  // An idle statement of `idle` for the SQL, else nullptr; a statement
  // reset and kept there for the next run (or finalized when it is full).
  static sqlite3_stmt* TakeIdle(IdleMap& idle, SqlText sql, size_t* rows,
                                std::vector<ColumnInfo>* columns);
  static void KeepIdle(IdleMap& idle, sqlite3_stmt* stmt, size_t hash, size_t rows,
                       std::vector<ColumnInfo> columns);
  // A statement's translations written out for its flags, by the truth of
  // each flag; they go with the cache.
  std::map<std::pair<const oracle::Translation*, std::string>, const oracle::Translation*>
      specialised_;
  std::unique_ptr<BlockHostImpl> host_;
  bool inTransaction_ = false;
  std::map<std::string, Variant> session_;
  std::map<std::string, double> drawn_;       // last value this session drew per sequence
  std::map<std::string, std::string> links_;  // attached links: name -> engine schema
  std::map<std::string, LinkCache> linkCaches_;
  std::string currentLink_;
  std::exception_ptr pendingError_;
  struct PendingRead {
    const void* Reader;
    std::function<void()> Finish;
    bool Apart;
  };
  std::vector<PendingRead> pendingReads_;
  struct FunctionContext;
  std::vector<std::unique_ptr<FunctionContext>> functions_;
  std::map<std::string, std::string> linkTargets_;  // attached links: name -> target
  bool wal_ = false;                                // the file keeps a write-ahead log
  StatementTrace trace_ = nullptr;
  void* traceContext_ = nullptr;
  unsigned traceKinds_ = 0;
  std::vector<std::unique_ptr<SnapshotReader>> readers_;
  // Bumped by what a reader must take again (functions, links, temporary
  // tables): a free reader of an older one is opened anew.
  int readerGeneration_ = 0;
  // Statements a reader cannot run as the connection does (they read the
  // connection's temporary tables or a link without snapshots), by hash.
  std::unordered_set<size_t> readsOnConnection_;
};

}  // namespace vorta
