/*
 * Turns Oracle SQL into a Translation and keeps the results in a cache keyed by the Oracle text.
 * Translate passes the statement through IndexFriendly and the Rewriter, and TranslationCache
 * calls it only for a text found neither in its own map nor in a warm cache given to it. The other
 * functions come in pairs or stand alone: one packs facts into a check name or an SQL comment, its
 * partner reads them back, and declared column types are parsed into catalog fields.
 */
#include "platform/db/oracle/Translator.h"

#include <cctype>
#include <memory>
#include <unordered_map>

#include "platform/db/oracle/IndexFriendly.h"
#include "platform/db/oracle/translator/Rewriter.h"

namespace vorta::oracle {

std::string LinkSchema(std::string_view link) { return "dblink_" + std::string(link); }

namespace {
constexpr std::string_view kWidthCheck = "WIDTH ";
}

std::string WidthCheckName(std::string_view table, std::string_view column,
                           std::string_view width) {
  return std::string(kWidthCheck) + std::string(table) + "." + std::string(column) + " " +
         std::string(width);
}

// Undoes WidthCheckName and words the result as Oracle's error: "WIDTH T.C 40" gives column
// "T"."C" (maximum: 40). A name without the prefix, or without a blank after it, gives an empty
// string.
std::string WidthCheckMessage(std::string_view checkName) {
  if (checkName.substr(0, kWidthCheck.size()) != kWidthCheck) return {};
  std::string_view rest = checkName.substr(kWidthCheck.size());
  // The width is the last word, so searching from the end keeps a table or column name with blanks
  // whole.
  const size_t blank = rest.rfind(' ');
  if (blank == std::string_view::npos) return {};
  std::string_view dotted = rest.substr(0, blank);
  std::string column;
  for (size_t from = 0;;) {
    size_t dot = dotted.find('.', from);
    // For the last part dot is npos; the huge count that results is cut by substr to what is left.
    column += "\"" + std::string(dotted.substr(from, dot - from)) + "\"";
    if (dot == std::string_view::npos) break;
    column += ".";
    from = dot + 1;
  }
  return "ORA-12899: value too large for column " + column +
         " (maximum: " + std::string(rest.substr(blank + 1)) + ")";
}

// Blanks are dropped and letters raised first, so "long raw" is matched as LONGRAW and VARCHAR2(40
// CHAR) is read as VARCHAR2(40CHAR), where the number ends at the C.
void ReadDeclaredType(std::string_view declared, CatalogColumn& column) {
  std::string d;
  for (char c : declared)
    if (c != ' ') d += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Only the start is compared, so the order of the tests below matters: LONGRAW has to be tried
  // before LONG, which would otherwise claim it as a memo.
  auto starts = [&](const char* p) { return d.rfind(p, 0) == 0; };
  // The numbers inside the parentheses: NUMBER(15,2), VARCHAR2(40 CHAR).
  std::vector<int> args;
  if (size_t open = d.find('('); open != std::string::npos)
    for (size_t k = open + 1; k < d.size();) {
      const bool negative = d[k] == '-';
      if (negative) ++k;
      if (k >= d.size() || !std::isdigit(static_cast<unsigned char>(d[k]))) break;
      int n = 0;
      while (k < d.size() && std::isdigit(static_cast<unsigned char>(d[k])))
        n = n * 10 + (d[k++] - '0');
      args.push_back(negative ? -n : n);
      if (k >= d.size() || d[k] != ',') break;
      ++k;
    }
  column.Size = 0;
  column.Precision = column.Scale = -1;
  if (d.empty()) {
    column.Type = ftUnknown;
  } else if (starts("LONGRAW") || starts("BLOB") || starts("RAW")) {
    column.Type = ftBlob;
  } else if (starts("CLOB") || starts("NCLOB") || starts("LONG")) {
    column.Type = ftMemo;
  } else if (starts("VARCHAR") || starts("NVARCHAR") || starts("TEXT")) {
    column.Type = ftString;
    column.Size = args.empty() ? (starts("TEXT") ? 255 : 1) : args[0];
  } else if (starts("CHAR") || starts("NCHAR")) {
    column.Type = ftFixedChar;
    column.Size = args.empty() ? 1 : args[0];
  } else if (starts("DATE") || starts("TIMESTAMP")) {
    column.Type = ftDateTime;
  } else if (starts("NUMBER") || starts("NUMERIC") || starts("DECIMAL")) {
    column.Type = ftFloat;
    if (!args.empty()) {
      column.Precision = args[0];
      // NUMBER(15) means no decimals, so its scale is 0, while a bare NUMBER leaves precision and
      // scale at -1.
      column.Scale = args.size() > 1 ? args[1] : 0;
    }
  } else if (starts("INTEGER") || starts("INT") || starts("SMALLINT")) {
    // Oracle's INTEGER is a NUMBER of no decimals.
    column.Type = ftFloat;
    column.Precision = 38;
    column.Scale = 0;
  } else if (starts("FLOAT") || starts("REAL") || starts("DOUBLE")) {
    column.Type = ftFloat;
  } else {
    column.Type = ftUnknown;
  }
}

namespace {
constexpr std::string_view kViewColumns = "/*ORA_COLUMNS";
}

// Each column becomes type,size,notnull, so type number 5, size 40, NOT NULL is written as "
// 5,40,1". The type is the enum's number: renumbering TFieldType would change the meaning of
// comments already stored.
std::string ViewColumnsComment(const std::vector<CatalogColumn>& columns) {
  std::string r(kViewColumns);
  for (const CatalogColumn& c : columns)
    r += " " + std::to_string(static_cast<int>(c.Type)) + "," + std::to_string(c.Size) + "," +
         (c.NotNull ? "1" : "0");
  return r + " */";
}

// Columns come back in order but without names, which the comment does not carry. A missing marker
// or a broken entry gives false and an empty list; a marker with no entries gives true.
bool ReadViewColumns(std::string_view viewSql, std::vector<CatalogColumn>& columns) {
  columns.clear();
  const size_t at = viewSql.find(kViewColumns);
  if (at == std::string_view::npos) return false;
  const size_t end = viewSql.find("*/", at);
  if (end == std::string_view::npos) return false;
  std::string_view list = viewSql.substr(at + kViewColumns.size(), end - at - kViewColumns.size());
  for (size_t k = 0; k < list.size();) {
    while (k < list.size() && list[k] == ' ') ++k;
    if (k >= list.size()) break;
    int numbers[3] = {0, 0, 0};
    for (int n = 0; n < 3; ++n) {
      while (k < list.size() && std::isdigit(static_cast<unsigned char>(list[k])))
        numbers[n] = numbers[n] * 10 + (list[k++] - '0');
      if (n < 2) {
        if (k >= list.size() || list[k] != ',') return columns.clear(), false;
        ++k;
      }
    }
    CatalogColumn c;
    c.Type = static_cast<TFieldType>(numbers[0]);
    c.Size = numbers[1];
    c.NotNull = numbers[2] != 0;
    columns.push_back(c);
  }
  return true;
}

Translation Translate(std::string_view oracleSql, const Catalog& catalog) {
  Translation tr = rewrite::Rewriter(IndexFriendly(oracleSql), catalog).Run();
  switch (tr.Kind) {
    case StatementKind::Select:
    case StatementKind::Insert:
    case StatementKind::Update:
    case StatementKind::Delete:
    case StatementKind::Merge:
      // The flags are looked for in the text as the caller wrote it, not in the rewritten one.
      tr.Flags = FindBoundFlags(oracleSql);
      break;
    default:
      break;
  }
  return tr;
}

// ---------------------------------------------------------------------------

struct TranslationCache::Impl {
  // Keys carry their hash: a lookup by an SqlText hashes nothing.
  struct Key {
    std::string text;
    size_t hash;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(const Key& k) const { return k.hash; }
    // Relies on equal texts carrying equal hashes; otherwise a stored text would not be found.
    size_t operator()(const SqlText& s) const { return s.Hash; }
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(const Key& a, const Key& b) const { return a.text == b.text; }
    bool operator()(const SqlText& a, const Key& b) const { return a.Text == b.text; }
    bool operator()(const Key& a, const SqlText& b) const { return a.text == b.Text; }
  };
  explicit Impl(const Catalog& c) : catalog(c) {}
  // Held by reference, so the catalog must outlive the cache.
  const Catalog& catalog;
  // unique_ptr: references handed out stay valid while the map grows.
  std::unordered_map<Key, std::unique_ptr<Translation>, Hash, Equal> map;
  std::vector<std::string> translated;  // by Get with a warm cache
  const Translation& Add(SqlText oracleSql, std::unique_ptr<Translation> t) {
    Key key{std::string(oracleSql.Text), oracleSql.Hash};
    // If the key is already there, emplace keeps the old entry and that one is returned, so
    // earlier references still hold.
    return *map.emplace(std::move(key), std::move(t)).first->second;
  }
};

TranslationCache::TranslationCache(const Catalog& catalog)
    : impl_(std::make_unique<Impl>(catalog)) {}
TranslationCache::~TranslationCache() = default;

const Translation& TranslationCache::Get(SqlText oracleSql) {
  auto it = impl_->map.find(oracleSql);
  if (it != impl_->map.end()) return *it->second;
  auto t = std::make_unique<Translation>(Translate(oracleSql.Text, impl_->catalog));
  // Set before storing, so copies taken from a warm cache carry it too.
  t->SqlHash = std::hash<std::string_view>{}(t->Sql);
  return impl_->Add(oracleSql, std::move(t));
}

// A hit in the warm cache is copied, so the reference returned depends on this cache alone; the
// warm one is only read.
const Translation& TranslationCache::Get(SqlText oracleSql, const TranslationCache& warm) {
  auto it = impl_->map.find(oracleSql);
  if (it != impl_->map.end()) return *it->second;
  auto w = warm.impl_->map.find(oracleSql);
  if (w != warm.impl_->map.end())
    return impl_->Add(oracleSql, std::make_unique<Translation>(*w->second));
  const Translation& t = Get(oracleSql);
  // Reached only when both caches missed and the translation did not throw.
  impl_->translated.emplace_back(oracleSql.Text);
  return t;
}

const std::vector<std::string>& TranslationCache::Translated() const { return impl_->translated; }

// Ends every reference Get has handed out. The list behind Translated is kept, so a text
// translated again later can appear in it twice.
void TranslationCache::Clear() { impl_->map.clear(); }

}  // namespace vorta::oracle
