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
#include "platform/db/SqlText.h"
#include "platform/db/oracle/BoundFlags.h"

namespace vorta::oracle {

enum class StatementKind { Select, Insert, Update, Delete, Merge, Block, SetRole, Ddl, Other };

// One column of a table or view as declared: VARCHAR2(40) is ftString of
// Size 40, NUMBER(15,2) ftFloat of Precision 15 and Scale 2, NUMBER(3)
// Precision 3 and Scale 0; a NUMBER without them, FLOAT and every other
// type keep Precision and Scale at -1 (nothing to round to).
struct CatalogColumn {
  std::string Name;  // upper case
  TFieldType Type = ftUnknown;
  int Size = 0;
  bool NotNull = false;
  int Precision = -1;
  int Scale = -1;
};

// The declared type as a column of the catalog reads it ("NUMBER(15,2)").
void ReadDeclaredType(std::string_view declared, CatalogColumn& column);

// The engine declares no type for a view's expression column (a MIN of a
// date, an NVL of a text): CREATE VIEW keeps what the adapter knew of each
// column of the query, in order, as a comment in the view's text, which the
// catalog reads back. Names are the engine's.
std::string ViewColumnsComment(const std::vector<CatalogColumn>& columns);
// The columns of a view's text; false when it carries none.
bool ReadViewColumns(std::string_view viewSql, std::vector<CatalogColumn>& columns);

// What the adapter needs to know about the database: which dotted names are
// stored-package functions, and the declared type of table columns (for the
// type of expression columns).
class Catalog {
 public:
  virtual ~Catalog() = default;
  // The columns of TABLE ("VORTA_VEN.ROMANEIO") in their order; nullptr when
  // the table is unknown. The list lives as long as the catalog's knowledge
  // of the schema (until its next change).
  virtual const std::vector<CatalogColumn>* TableColumns(std::string_view /*table*/) const {
    return nullptr;
  }
  // Whether the upper-case dotted name is a registered function; its result type.
  virtual bool IsFunction(std::string_view dottedName, TFieldType* resultType) const = 0;
  // Declared type of TABLE.COLUMN ("VORTA_VEN.ROMANEIO", "SITUACAO"); ftUnknown when unknown.
  virtual TFieldType ColumnType(std::string_view table, std::string_view column) const = 0;
  // Whether TABLE.COLUMN is declared NOT NULL; false when unknown.
  virtual bool ColumnNotNull(std::string_view /*table*/, std::string_view /*column*/) const {
    return false;
  }
  // Whether a database link of that (upper-case) name leads somewhere.
  virtual bool HasLink(std::string_view /*name*/) const { return false; }
  // The link a name without one reaches: statements run for a routine called
  // through a link read and write the other database. Empty: the local one.
  virtual std::string DefaultLink() const { return {}; }
};

// The engine's schema name of an attached database link ("dblink_MASTER").
std::string LinkSchema(std::string_view link);

// A text column keeps within its declared width: CREATE TABLE and ALTER TABLE
// ADD give it a check of this name, in characters (the plant's data is a
// single-byte character set, where VARCHAR2(n)'s n bytes are n characters).
std::string WidthCheckName(std::string_view table, std::string_view column, std::string_view width);
// What the engine's failed check means to a caller: "ORA-12899: value too
// large for column ..." for a width check; empty for any other check.
std::string WidthCheckMessage(std::string_view checkName);

struct Translation {
  StatementKind Kind = StatementKind::Other;
  // The engine's SQL. Parameters become ?N where N indexes ParamNames from 1.
  // Empty for blocks (run by the block interpreter) and SET ROLE (a no-op).
  std::string Sql;
  // The hash of Sql, for the connection's idle statements (set by the cache).
  size_t SqlHash = 0;
  // Distinct parameter names, upper case, in first-occurrence order; a name
  // repeated in the text is one parameter.
  std::vector<std::string> ParamNames;
  // Per top-level select-list item: the type the adapter knows for it
  // (registered function results, literals, SYSDATE, date arithmetic, NVL of a
  // typed column...), ftUnknown to let the declared column type decide.
  //
  // When a select list holds stars (`*`, `t.*`), a star's own entry is
  // ftUnknown and stands for however many columns it brings: the items
  // before the first star keep their positions from the left, the items
  // after the last star from the right, and the items between two stars are
  // not known. An empty vector means "no knowledge", never "no columns".
  std::vector<TFieldType> ColumnTypes;
  // The declared width of a text item (an NVL of a VARCHAR2(40) column is
  // 40 wide), beside ColumnTypes; 0 when not known.
  std::vector<int> ColumnSizes;
  // The parameter a select-list item is alone ("SELECT :DATA_REF DT"),
  // upper case, beside ColumnTypes; empty for any other item. Such a column
  // takes the type of the value bound to it.
  std::vector<std::string> ColumnParams;
  int FirstStar = -1;  // index in ColumnTypes of the first star item; -1: none
  int LastStar = -1;

  // Statements to run after Sql, in order, with the same parameters (a MERGE
  // becomes an UPDATE followed by an INSERT of the rows not matched). A
  // statement may use only some of the parameters: bind up to each
  // statement's own parameter count.
  std::vector<std::string> MoreSql;

  // CREATE SEQUENCE (Kind Ddl, Sql empty): the sequence the dataset layer
  // records, upper case and dotted as written ("VORTA.SQ_PREFERENCIA_USUARIO").
  std::string SequenceName;
  long long SequenceStart = 1;
  long long SequenceIncrement = 1;

  // CREATE GLOBAL TEMPORARY TABLE: created as a per-connection TEMP table.
  bool Temporary = false;

  // The conditions on bound values alone (BoundFlags.h) of a SELECT, INSERT,
  // UPDATE, DELETE or MERGE: the connection runs the statement written out
  // for their values.
  std::vector<FlagTest> Flags;
  // CREATE DATABASE LINK name USING 'target' (Kind Ddl, Sql empty): the link
  // the connection records and attaches, upper case, and where it leads.
  std::string LinkName;
  std::string LinkTarget;
};

// Parameter names of an Oracle statement as the query object lists them:
// ":name" (letters, digits, "_", "$", "#"; digits alone allowed), case kept as
// first written, duplicates (case-insensitive) dropped, "::" and text inside
// string literals, quoted identifiers and comments skipped.
std::vector<std::string> ParseParamNames(std::string_view sql);

// Translates without caching. A statement made of comments only translates
// to Kind Other with an empty Sql: a no-op the caller skips. SET ROLE and
// ALTER SESSION also come back with an empty Sql. Blocks come back as Kind
// Block with their ParamNames and an empty Sql (the block interpreter runs
// them).
Translation Translate(std::string_view oracleSql, const Catalog& catalog);

// Translations cached by statement text; one per connection.
class TranslationCache {
 public:
  explicit TranslationCache(const Catalog& catalog);
  ~TranslationCache();
  const Translation& Get(SqlText oracleSql);
  // The same, a miss taking a copy of `warm`'s translation where it has the
  // text (a cache of another connection to a database of the same schema)
  // instead of translating; what it translates itself it lists in
  // Translated().
  const Translation& Get(SqlText oracleSql, const TranslationCache& warm);
  const std::vector<std::string>& Translated() const;
  void Clear();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorta::oracle
