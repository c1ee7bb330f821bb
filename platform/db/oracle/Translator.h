#pragma once
// The Oracle dialect adapter: rewrites one Oracle statement, as the screens
// carry it, into what the embedded engine runs. Pure text work: it opens no
// connection. Anything it cannot translate raises EDatabaseError naming the
// construct (never the bound values), never passes through silently.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/FieldType.h"

namespace vorta::oracle {

enum class StatementKind { Select, Insert, Update, Delete, Merge, Block, SetRole, Ddl, Other };

// What the adapter needs to know about the database: which dotted names are
// stored-package functions, and the declared type of table columns (for the
// type of expression columns).
class Catalog {
 public:
  virtual ~Catalog() = default;
  // Whether the upper-case dotted name is a registered function; its result type.
  virtual bool IsFunction(std::string_view dottedName, TFieldType* resultType) const = 0;
  // Declared type of TABLE.COLUMN ("VORTA_VEN.ROMANEIO", "SITUACAO"); ftUnknown when unknown.
  virtual TFieldType ColumnType(std::string_view table, std::string_view column) const = 0;
};

struct Translation {
  StatementKind Kind = StatementKind::Other;
  // The engine's SQL. Parameters become ?N where N indexes ParamNames from 1.
  // Empty for blocks (run by the block interpreter) and SET ROLE (a no-op).
  std::string Sql;
  // Distinct parameter names, upper case, in first-occurrence order; a name
  // repeated in the text is one parameter.
  std::vector<std::string> ParamNames;
  // Per top-level select-list item: the type the adapter knows for it
  // (registered function results, literals, SYSDATE, date arithmetic, NVL of a
  // typed column...), ftUnknown to let the declared column type decide.
  std::vector<TFieldType> ColumnTypes;
};

// Parameter names of an Oracle statement as the query object lists them:
// ":name" (letters, digits, "_", "$", "#"; digits alone allowed), case kept as
// first written, duplicates (case-insensitive) dropped, "::" and text inside
// string literals, quoted identifiers and comments skipped.
std::vector<std::string> ParseParamNames(std::string_view sql);

// Translates without caching.
Translation Translate(std::string_view oracleSql, const Catalog& catalog);

// Translations cached by statement text; one per connection.
class TranslationCache {
 public:
  explicit TranslationCache(const Catalog& catalog);
  ~TranslationCache();
  const Translation& Get(std::string_view oracleSql);
  void Clear();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorta::oracle
