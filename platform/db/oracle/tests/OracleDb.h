/*
 * SQL goes through Translate with the catalog as it stands at that moment, then is prepared,
 * bound, stepped and finalized on a private SQLite database. What the translator must know about
 * tables, functions or links therefore has to be put in the catalog before the statement runs. The
 * catalog only describes: tables and rows have to be created in the engine as well. One path gives
 * back text rows for comparing, the other typed values and Oracle-style errors for code that hosts
 * blocks. Sequence counters and the clock belong to the fixture and last from one statement to the
 * next.
 */
#pragma once
// An in-memory engine with the Oracle functions, a small catalog, stand-ins
// for two package functions and for the sequence functions, and a helper
// that runs Oracle SQL through the translator and returns rows as text.
#include <sqlite3.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "platform/db/oracle/Functions.h"
#include "platform/db/oracle/Plsql.h"
#include "platform/db/oracle/Translator.h"

namespace vorta::oracle::testing {

using Row = std::vector<std::string>;

// Lookups compare names exactly, so entries must be in the upper case the translator asks with.
// Columns answers ColumnType, while Tables answers TableColumns and ColumnNotNull; neither fills
// the other, so a test that needs both kinds of answer sets both.
class FakeCatalog : public Catalog {
 public:
  std::map<std::string, TFieldType> Functions{{"VORTA.PKG_VORTA.GET_EMPRESA", ftFloat},
                                              {"VORTA_MAT.CNPJ", ftString}};
  std::map<std::string, TFieldType> Columns;  // "TABLE.COLUMN"
  std::vector<std::string> Links;             // database links that lead somewhere
  std::string Default;                        // the link names without one reach
  bool HasLink(std::string_view name) const override {
    for (const std::string& l : Links)
      if (l == name) return true;
    return false;
  }
  std::string DefaultLink() const override { return Default; }
  // The result type is written only on a hit, and a caller that wants just the yes or no may pass
  // null.
  bool IsFunction(std::string_view name, TFieldType* type) const override {
    auto it = Functions.find(std::string(name));
    if (it == Functions.end()) return false;
    if (type) *type = it->second;
    return true;
  }
  // The key is table and column joined by a dot: "VORTA_VEN.ROMANEIO" and "SITUACAO" look up
  // "VORTA_VEN.ROMANEIO.SITUACAO".
  TFieldType ColumnType(std::string_view table, std::string_view column) const override {
    auto it = Columns.find(std::string(table) + "." + std::string(column));
    return it == Columns.end() ? ftUnknown : it->second;
  }
  // Tables described whole, by their DDL's column list ("ID NUMBER NOT
  // NULL, VALOR NUMBER(15,2)"): what the engine's catalog gives.
  std::map<std::string, std::vector<CatalogColumn>> Tables;
  // Describing a table again replaces its list, which invalidates the columns a caller reached
  // through an earlier TableColumns pointer.
  void Describe(const std::string& table, const std::string& columns) {
    std::vector<CatalogColumn>& list = Tables[table];
    list.clear();
    size_t from = 0;
    while (from < columns.size()) {
      // Only a comma outside parentheses ends an item. In "ID NUMBER NOT NULL, VALOR NUMBER(15,2)"
      // the first item stops at index 18; the comma in "(15,2)" is met at depth 1 and passed over,
      // so the second item runs to the end of the text.
      size_t comma = from, depth = 0;
      while (comma < columns.size() && (columns[comma] != ',' || depth)) {
        if (columns[comma] == '(') ++depth;
        if (columns[comma] == ')') --depth;
        ++comma;
      }
      std::string item = columns.substr(from, comma - from);
      from = comma + 1;
      while (!item.empty() && item.front() == ' ') item.erase(0, 1);
      const size_t blank = item.find(' ');
      CatalogColumn c;
      c.Name = item.substr(0, blank);
      // An item without a blank is a name alone: substr(0, npos) took all of it, and the declared
      // type stays empty.
      std::string declared = blank == std::string::npos ? "" : item.substr(blank + 1);
      const size_t notNull = declared.find(" NOT NULL");
      c.NotNull = notNull != std::string::npos;
      // The type is cut at the constraint before it is read, so "NUMBER NOT NULL" reaches
      // ReadDeclaredType as "NUMBER"; whatever follows the constraint goes too.
      if (c.NotNull) declared.erase(notNull);
      ReadDeclaredType(declared, c);
      list.push_back(c);
    }
  }
  const std::vector<CatalogColumn>* TableColumns(std::string_view table) const override {
    auto it = Tables.find(std::string(table));
    return it == Tables.end() ? nullptr : &it->second;
  }
  bool ColumnNotNull(std::string_view table, std::string_view column) const override {
    if (const std::vector<CatalogColumn>* columns = TableColumns(table))
      for (const CatalogColumn& c : *columns)
        if (c.Name == column) return c.NotNull;
    return false;
  }
};

// The engine holds pointers to env_ and sequences_, and the clock lambda holds this, so an
// instance must stay where it was built and not be copied.
class OracleDb {
 public:
  OracleDb() {
    sqlite3_open(":memory:", &db_);
    // Read at each call rather than copied, so a test can change sysdate between statements.
    env_.Sysdate = [this] { return sysdate; };
    env_.User = "CLERK";
    env_.Uid = 42;
    RegisterOracleFunctions(db_, &env_);
    // The engine's name is the catalog's dotted key with two underscores for each dot. A function
    // added to the catalog needs a counterpart registered like this before a statement calling it
    // can run.
    sqlite3_create_function(
        db_, "VORTA__PKG_VORTA__GET_EMPRESA", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_int(c, 7); }, nullptr,
        nullptr);
    sqlite3_create_function(
        db_, "VORTA_MAT__CNPJ", 1, SQLITE_UTF8, nullptr,
        [](sqlite3_context* c, int, sqlite3_value** a) {
          sqlite3_result_text(c, sqlite3_value_type(a[0]) == SQLITE_NULL ? "N" : "S", -1,
                              SQLITE_STATIC);
        },
        nullptr, nullptr);
    sqlite3_create_function(db_, "ORA_NEXTVAL", 1, SQLITE_UTF8, &sequences_, NextVal, nullptr,
                            nullptr);
    // The quotes make the dot part of a single table name rather than a schema separator. The one
    // row is what makes a SELECT of an expression from it return exactly one row.
    Exec("CREATE TABLE \"VORTA.DUAL\" (DUMMY VARCHAR2(1))");
    Exec("INSERT INTO \"VORTA.DUAL\" VALUES ('X')");
  }
  // The body runs before the members are destroyed, so the connection is closed while the
  // environment and counters it points to still exist.
  ~OracleDb() { sqlite3_close(db_); }

  // Whole days plus a fraction of a day: the .5 is noon, and adding 1 moves the clock to the same
  // time on the next day.
  double sysdate = 45000.5;  // 15/03/2023 12:00
  FakeCatalog catalog;

  // Runs engine SQL as is.
  void Exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      std::string m = err ? err : "?";
      sqlite3_free(err);
      throw std::runtime_error(m + " in: " + sql);
    }
  }

  // Translates Oracle SQL, runs every statement it gives, returns the rows
  // of the first one; `binds` by parameter name (upper case).
  std::vector<Row> Run(const std::string& oracleSql,
                       const std::map<std::string, Variant>& binds = {},
                       std::vector<std::string>* columns = nullptr) {
    Translation t = Translate(oracleSql, catalog);
    // The main statement keeps index 0 even when its text is empty and skipped, so rows of a
    // follow-up statement are never taken for its own.
    std::vector<std::string> all{t.Sql};
    all.insert(all.end(), t.MoreSql.begin(), t.MoreSql.end());
    std::vector<Row> rows;
    for (size_t s = 0; s < all.size(); ++s) {
      if (all[s].empty()) continue;
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db_, all[s].c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + all[s]);
      // The count is asked of each statement, since a follow-up may use fewer parameters. ?1 is
      // ParamNames[0], hence the i - 1. A missing or null value is left unbound, which SQLite
      // reads as NULL.
      for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
        auto it = binds.find(t.ParamNames.at(i - 1));
        if (it == binds.end() || it->second.IsNull()) continue;
        const Variant& v = it->second;
        if (v.Type() == VarType::String)
          sqlite3_bind_text(st, i, v.AsString().c_str(), -1, SQLITE_TRANSIENT);
        else
          sqlite3_bind_double(st, i, v.AsFloat());
      }
      int rc;
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // Rows of later statements are dropped, but stepping goes on so that the statement runs to
        // completion.
        if (s) continue;
        Row r;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
          const unsigned char* x = sqlite3_column_text(st, c);
          r.push_back(x ? reinterpret_cast<const char*>(x) : "<null>");
        }
        rows.push_back(r);
      }
      // Names come from the prepared statement, not from a row, so they are filled in even when
      // the query returns nothing.
      if (columns && s == 0) {
        columns->clear();
        for (int c = 0; c < sqlite3_column_count(st); ++c)
          columns->push_back(sqlite3_column_name(st, c));
      }
      // The message is copied before finalizing, because later calls on the connection may
      // overwrite it.
      std::string err = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
      sqlite3_finalize(st);
      if (!err.empty()) throw std::runtime_error(err + " in: " + all[s]);
    }
    return rows;
  }

  // The single value of a one-row, one-column query.
  std::string Value(const std::string& oracleSql,
                    const std::map<std::string, Variant>& binds = {}) {
    auto rows = Run(oracleSql, binds);
    if (rows.size() != 1 || rows[0].size() != 1)
      throw std::runtime_error("not one value: " + oracleSql);
    return rows[0][0];
  }

  // Runs one Oracle statement as a block host does: rows as values, the
  // number of rows changed, engine failures as Oracle errors.
  StatementResult Exec(std::string_view oracleSql, const BindValues& binds) {
    Translation t = Translate(oracleSql, catalog);
    StatementResult result;
    sqlite3_stmt* st = nullptr;
    // Every path throws, so code after a call to it relies on success. Finalizing is harmless when
    // preparing failed, as st is then null.
    auto fail = [&] {
      std::string m = sqlite3_errmsg(db_);
      sqlite3_finalize(st);
      if (m.find("UNIQUE") != std::string::npos)
        throw EDatabaseError(1, "ORA-00001: unique constraint violated");
      if (m.find("no such table") != std::string::npos)
        throw EDatabaseError(942, "ORA-00942: table or view does not exist");
      throw EDatabaseError(900, "ORA-00900: " + m);
    };
    if (sqlite3_prepare_v2(db_, t.Sql.c_str(), -1, &st, nullptr) != SQLITE_OK) fail();
    for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
      auto it = binds.find(t.ParamNames.at(i - 1));
      if (it == binds.end() || it->second.IsNull()) continue;
      if (it->second.Type() == VarType::String)
        sqlite3_bind_text(st, i, it->second.AsString().c_str(), -1, SQLITE_TRANSIENT);
      else
        sqlite3_bind_double(st, i, it->second.AsFloat());
    }
    for (int c = 0; c < sqlite3_column_count(st); ++c)
      result.Columns.push_back(sqlite3_column_name(st, c));
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      std::vector<Variant> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        // The type is asked before the value is read, since reading a column as another type may
        // convert it. Integers stay integers here instead of becoming text as in Run.
        switch (sqlite3_column_type(st, c)) {
          case SQLITE_NULL:
            row.emplace_back();
            break;
          case SQLITE_INTEGER:
            row.emplace_back(static_cast<long long>(sqlite3_column_int64(st, c)));
            break;
          case SQLITE_FLOAT:
            row.emplace_back(sqlite3_column_double(st, c));
            break;
          default:
            row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        }
      }
      result.Rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) fail();
    // SQLite keeps the change count of the last modifying statement, so a query would report an
    // older one; anything that returns columns gives 0 instead.
    result.RowsAffected = sqlite3_column_count(st) ? 0 : sqlite3_changes(db_);
    sqlite3_finalize(st);
    return result;
  }

  sqlite3* Handle() const { return db_; }

 private:
  // A name not seen before starts at 0 and is incremented before it is returned, so its first
  // value is 1 and the next 2, each name counting separately.
  static void NextVal(sqlite3_context* c, int, sqlite3_value** a) {
    auto* seq = static_cast<std::map<std::string, long long>*>(sqlite3_user_data(c));
    sqlite3_result_int64(c, ++(*seq)[reinterpret_cast<const char*>(sqlite3_value_text(a[0]))]);
  }
  sqlite3* db_ = nullptr;
  SqlEnvironment env_;
  std::map<std::string, long long> sequences_;
};

}  // namespace vorta::oracle::testing
