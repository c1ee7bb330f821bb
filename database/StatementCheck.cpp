#include "database/StatementCheck.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/BoundFlags.h"
#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/Plsql.h"
#include "platform/db/oracle/Translator.h"

namespace vorta {

namespace {

// The statistics file's line of a column's span: range, table, column,
// lowest and highest number.
constexpr const char* kRangeLine = "range";

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Runs engine SQL without binds; a failure raises with the engine's message.
void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw EDatabaseError(0, message + " in: " + sql);
  }
}

// The first word of SQL text, comments and blanks skipped, upper case.
std::string FirstWord(std::string_view sql) {
  size_t i = oracle::SkipBlanksAndComments(sql);
  size_t b = i;
  while (i < sql.size() && (std::isalpha(static_cast<unsigned char>(sql[i])) || sql[i] == '_')) ++i;
  return Upper(std::string(sql.substr(b, i - b)));
}

bool IsStatementWord(const std::string& w) {
  for (const char* s :
       {"SELECT", "WITH", "INSERT", "UPDATE", "DELETE", "MERGE", "BEGIN", "DECLARE"})
    if (w == s) return true;
  return false;
}

// The identifier a literal starting at `pos` initialises ("kName = R"sql(..."),
// or empty when it is an argument or part of a list.
std::string ConstantName(const std::string& source, size_t pos) {
  size_t i = pos;
  auto skipBlanks = [&] {
    while (i > 0 && std::isspace(static_cast<unsigned char>(source[i - 1]))) --i;
  };
  skipBlanks();
  // std::string(R"sql(...)sql") + ...
  if (i >= 12 && source.compare(i - 12, 12, "std::string(") == 0) {
    i -= 12;
    skipBlanks();
  }
  if (i == 0 || (source[i - 1] != '=' && source[i - 1] != '{')) return {};
  --i;
  skipBlanks();
  while (i > 0 && (source[i - 1] == ']' || source[i - 1] == '[')) {
    --i;
    skipBlanks();
  }
  size_t end = i;
  while (i > 0 && (std::isalnum(static_cast<unsigned char>(source[i - 1])) || source[i - 1] == '_'))
    --i;
  return source.substr(i, end - i);
}

}  // namespace

std::vector<std::string> PrepareStatement(Connection& connection, std::string_view oracleSql) {
  const oracle::Translation& tr = connection.Translate(oracleSql);
  if (tr.Kind == oracle::StatementKind::Block) {
    oracle::ParseBlock(oracleSql);
    return {};
  }
  std::vector<std::string> all;
  if (!tr.Sql.empty()) all.push_back(tr.Sql);
  all.insert(all.end(), tr.MoreSql.begin(), tr.MoreSql.end());
  for (const std::string& sql : all) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(connection.Native(), sql.c_str(), -1, &stmt, nullptr);
    std::string error = rc == SQLITE_OK ? "" : sqlite3_errmsg(connection.Native());
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) throw EDatabaseError(0, error + " in: " + sql);
  }
  return all;
}

namespace {

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the code around [begin, end) of `source` joins it to other text:
// a "+" before it (past blanks and the "std::string(" that may wrap it) or
// after it (past blanks and closing parentheses).
bool Joined(const std::string& source, size_t begin, size_t end) {
  size_t i = begin;
  for (;;) {
    while (i > 0 && std::isspace(static_cast<unsigned char>(source[i - 1]))) --i;
    if (i == 0 || source[i - 1] != '(') break;
    --i;
    size_t word = i;
    while (word > 0 && (IsIdentChar(source[word - 1]) || source[word - 1] == ':')) --word;
    if (source.compare(word, i - word, "std::string") != 0) break;
    i = word;
  }
  if (i > 0 && source[i - 1] == '+') return true;
  size_t j = end;
  while (j < source.size() &&
         (std::isspace(static_cast<unsigned char>(source[j])) || source[j] == ')'))
    ++j;
  return j < source.size() && source[j] == '+';
}

// Whether the code hands the text at `begin` to StringReplace, to fill in
// what the statement leaves as a placeholder.
bool Replaced(const std::string& source, size_t begin) {
  size_t i = begin;
  while (i > 0 && std::isspace(static_cast<unsigned char>(source[i - 1]))) --i;
  if (i == 0 || source[i - 1] != '(') return false;
  static const std::string kCall = "StringReplace";
  return i - 1 >= kCall.size() && source.compare(i - 1 - kCall.size(), kCall.size(), kCall) == 0;
}

// Whether some use of the constant `name` in the sources joins it to other
// text or replaces text in it.
bool UsedAsPiece(const std::vector<std::string>& sources, const std::string& name) {
  for (const std::string& source : sources)
    for (size_t at = source.find(name); at != std::string::npos; at = source.find(name, at + 1)) {
      size_t end = at + name.size();
      if ((at > 0 && IsIdentChar(source[at - 1])) ||
          (end < source.size() && IsIdentChar(source[end])))
        continue;
      if (Joined(source, at, end) || Replaced(source, at)) return true;
    }
  return false;
}

}  // namespace

std::vector<SqlConstant> SqlConstants(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const auto& path = entry.path();
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    std::string relative = std::filesystem::relative(path, folder).generic_string();
    if (relative.rfind("tests/", 0) == 0 || relative.find("/tests/") != std::string::npos) continue;
    files.push_back(path);
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> sources;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    sources.push_back(buffer.str());
  }

  static constexpr std::string_view kOpen = "R\"sql(", kClose = ")sql\"";
  std::vector<SqlConstant> constants;
  for (size_t f = 0; f < files.size(); ++f) {
    const std::string& source = sources[f];
    std::string relative = std::filesystem::relative(files[f], folder).generic_string();
    for (size_t at = source.find(kOpen); at != std::string::npos; at = source.find(kOpen, at)) {
      size_t begin = at + kOpen.size();
      size_t end = source.find(kClose, begin);
      if (end == std::string::npos) break;
      SqlConstant c;
      c.File = relative;
      c.Line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + at, '\n'));
      c.Name = ConstantName(source, at);
      bool named = !c.Name.empty();
      if (!named) c.Name = relative + ":" + std::to_string(c.Line);
      c.Text = source.substr(begin, end - begin);
      c.Statement = IsStatementWord(FirstWord(c.Text)) &&
                    !Joined(source, at, end + kClose.size()) &&
                    !(named && UsedAsPiece(sources, c.Name));
      constants.push_back(std::move(c));
      at = end + kClose.size();
    }
  }
  return constants;
}

StatementRecorder::StatementRecorder(Connection& connection) : db_(connection.Native()) {
  sqlite3_trace_v2(
      db_, SQLITE_TRACE_STMT,
      [](unsigned kind, void* self, void* statement, void* text) {
        return Trace(kind, self, statement, text);
      },
      this);
}

StatementRecorder::~StatementRecorder() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }

int StatementRecorder::Trace(unsigned, void* self, void* statement, void*) {
  auto* recorder = static_cast<StatementRecorder*>(self);
  auto* stmt = static_cast<sqlite3_stmt*>(statement);
  const char* sql = sqlite3_sql(stmt);
  if (!sql) return 0;
  if (recorder->seen_.insert(sql).second) recorder->statements_.push_back(sql);
  ++recorder->runs_[sql];
  // A few of the values each statement ran with are enough to see its
  // bounds; a statement run once per row would otherwise keep them all.
  std::vector<std::string>& forms = recorder->bound_[sql];
  if (forms.size() < 8 && sqlite3_bind_parameter_count(stmt) > 0)
    if (char* expanded = sqlite3_expanded_sql(stmt)) {
      std::string form = expanded;
      sqlite3_free(expanded);
      // The engine writes a statement run inside another one (by a
      // function of the outer one) with "-- " before each line.
      if (form.rfind("-- ", 0) == 0) {
        std::string plain;
        std::stringstream lines(form);
        for (std::string l; std::getline(lines, l);)
          plain += (plain.empty() ? "" : "\n") + (l.rfind("-- ", 0) == 0 ? l.substr(3) : l);
        form = plain;
      }
      if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
  return 0;
}

const std::vector<std::string>& StatementRecorder::BoundForms(const std::string& sql) const {
  static const std::vector<std::string> kNone;
  auto it = bound_.find(sql);
  return it == bound_.end() ? kNone : it->second;
}

int StatementRecorder::Runs(std::string_view text) const {
  int runs = 0;
  for (const auto& [sql, n] : runs_)
    if (sql.find(text) != std::string::npos) runs += n;
  return runs;
}

std::set<std::string> LoadPlantStatistics(Connection& connection,
                                          const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw Exception("cannot read the plant statistics " + file.string());
  sqlite3* db = connection.Native();
  Exec(db, "ANALYZE");  // creates sqlite_stat1
  Exec(db, "DELETE FROM sqlite_stat1");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?1, ?2, ?3)", -1,
                     &insert, nullptr);
  // The values a plant's range-searched columns span: what the bounds of a
  // search are measured against.
  Exec(db,
       "CREATE TEMP TABLE IF NOT EXISTS plant_range (tbl TEXT, col TEXT, lo REAL, hi REAL, "
       "PRIMARY KEY (tbl, col))");
  Exec(db, "DELETE FROM temp.plant_range");
  sqlite3_stmt* range = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO temp.plant_range VALUES (?1, ?2, ?3, ?4)", -1,
                     &range, nullptr);
  std::set<std::string> large;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream row(line);
    for (std::string f; std::getline(row, f, '\t');) fields.push_back(f);
    if (fields.size() == 5 && fields[0] == kRangeLine) {
      sqlite3_bind_text(range, 1, Upper(fields[1]).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(range, 2, Upper(fields[2]).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(range, 3, std::stod(fields[3]));
      sqlite3_bind_double(range, 4, std::stod(fields[4]));
      sqlite3_step(range);
      sqlite3_reset(range);
      continue;
    }
    if (fields.size() != 3) continue;
    sqlite3_bind_text(insert, 1, fields[0].c_str(), -1, SQLITE_TRANSIENT);
    if (fields[1].empty())
      sqlite3_bind_null(insert, 2);
    else
      sqlite3_bind_text(insert, 2, fields[1].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, fields[2].c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    if (std::stoll(fields[2]) >= 10000) large.insert(Lower(fields[0]));
  }
  sqlite3_finalize(insert);
  sqlite3_finalize(range);
  Exec(db, "ANALYZE sqlite_schema");  // the planner reads the rows again
  return large;
}

void WritePlantStatistics(const std::string& path, std::ostream& out) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw Exception("cannot open " + path);
  }
  auto rows = [&](const std::string& sql) {
    std::vector<std::vector<std::string>> result;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      std::string error = sqlite3_errmsg(db);
      sqlite3_finalize(stmt);
      throw Exception(error + " in: " + sql);
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        const unsigned char* text = sqlite3_column_text(stmt, c);
        row.push_back(text ? reinterpret_cast<const char*>(text) : "");
      }
      result.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return result;
  };
  try {
    out << "# The planner statistics (sqlite_stat1) of a plant-scale database, loaded by\n"
           "# the plan checks so that the planner plans the screens' statements as on years\n"
           "# of data (database/StatementCheck.h), and the span of the numbers in each\n"
           "# column of the large tables' indexes, which the bounds of a search are\n"
           "# measured against. Made after the schema's indexes or the plant change:\n"
           "#   build/tools/vorta-sql --demo plant.db --scale 10 </dev/null\n"
           "#   build/tools/vorta-sql --db plant.db --plant-statistics > "
           "database/plant_stat1.tsv\n"
           "# table<TAB>index (empty for the table's own row count)<TAB>stat\n"
           "# range<TAB>table<TAB>column<TAB>lowest<TAB>highest\n";
    std::map<std::string, double> tableRows;
    for (const auto& r : rows("SELECT tbl, idx, stat FROM sqlite_stat1 ORDER BY tbl, idx")) {
      out << r[0] << '\t' << r[1] << '\t' << r[2] << '\n';
      tableRows[r[0]] = std::max(tableRows[r[0]], std::atof(r[2].c_str()));
    }
    for (const auto& [table, count] : tableRows) {
      if (count < 10000) continue;
      std::set<std::string> columns;
      for (const auto& index : rows("SELECT name FROM sqlite_schema WHERE type = 'index' AND "
                                    "tbl_name = '" +
                                    table + "'"))
        for (const auto& info : rows("SELECT name FROM pragma_index_info('" + index[0] + "')"))
          if (!info[0].empty()) columns.insert(info[0]);
      if (columns.empty()) continue;
      std::string sql;
      for (const std::string& c : columns)
        for (const char* f : {"MIN", "MAX"})
          sql += std::string(sql.empty() ? "SELECT " : ", ") + f + "(CASE WHEN typeof(\"" + c +
                 "\") IN ('integer', 'real') THEN \"" + c + "\" END)";
      std::vector<std::string> spans = rows(sql + " FROM \"" + table + "\"").at(0);
      size_t at = 0;
      for (const std::string& c : columns) {
        const std::string &lo = spans[at], &hi = spans[at + 1];
        at += 2;
        if (!lo.empty() && !hi.empty())
          out << kRangeLine << '\t' << table << '\t' << c << '\t' << lo << '\t' << hi << '\n';
      }
    }
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  sqlite3_close(db);
}

namespace {

struct PlanRow {
  int Id = 0, Parent = 0;
  std::string Detail;
};

std::vector<PlanRow> Explain(Connection& connection, const std::string& engineSql) {
  sqlite3* db = connection.Native();
  sqlite3_stmt* stmt = nullptr;
  std::string sql = "EXPLAIN QUERY PLAN " + engineSql;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    std::string error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    throw EDatabaseError(0, error + " in: " + engineSql);
  }
  std::vector<PlanRow> rows;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    rows.push_back({sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1),
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))});
  sqlite3_finalize(stmt);
  return rows;
}

// Table names by alias (upper case) as the statement writes them:
// "VORTA_VEN.ROMANEIO" RO, "VORTA_VEN.ROMANEIO" AS RO, or the bare table.
std::multimap<std::string, std::string> Aliases(const std::string& engineSql) {
  static const std::regex kTable(
      R"re("([A-Za-z0-9_$#]+\.[A-Za-z0-9_$#]+)"(\s+AS)?(\s+([A-Za-z_][A-Za-z0-9_$#]*))?)re");
  static const std::set<std::string> kNotAliases = {
      "WHERE", "ON",      "JOIN", "LEFT",   "RIGHT", "INNER",  "CROSS",
      "FULL",  "NATURAL", "SET",  "GROUP",  "ORDER", "UNION",  "USING",
      "AND",   "OR",      "AS",   "VALUES", "LIMIT", "EXCEPT", "INTERSECT"};
  std::multimap<std::string, std::string> aliases;
  for (auto it = std::sregex_iterator(engineSql.begin(), engineSql.end(), kTable);
       it != std::sregex_iterator(); ++it) {
    std::string table = Lower((*it)[1].str());
    aliases.insert({Upper(table), table});
    std::string alias = Upper((*it)[4].str());
    if (!alias.empty() && !kNotAliases.count(alias)) aliases.insert({alias, table});
  }
  return aliases;
}

// ---- what a search through an index reads

// One search of a plan: "SEARCH N USING [COVERING ]INDEX IX (A=? AND B>? AND B<?)".
struct Search {
  std::string Alias, Index;
  int Equalities = 0;       // the leading A=? terms
  std::string RangeColumn;  // the column after them compared with > or <, if any
};

std::optional<Search> ParseSearch(const std::string& detail) {
  static const std::regex kSearch(R"re(^SEARCH (\S+) USING (?:COVERING )?INDEX (\S+) \((.*)\)$)re");
  std::smatch m;
  if (!std::regex_match(detail, m, kSearch)) return std::nullopt;
  Search s;
  s.Alias = m[1].str();
  s.Index = m[2].str();
  std::string terms = m[3].str();
  for (size_t at = 0; at <= terms.size();) {
    size_t end = terms.find(" AND ", at);
    if (end == std::string::npos) end = terms.size();
    std::string term = terms.substr(at, end - at);
    at = end + 5;
    // A key column that is an expression (UPPER(ESPECIE)) is written
    // "<expr>": its brackets are not a comparison.
    static constexpr std::string_view kExpression = "<expr>";
    size_t op = term.find_first_of("=<>", term.rfind(kExpression, 0) == 0 ? kExpression.size() : 0);
    if (op == std::string::npos) return std::nullopt;  // ANY(...) of a skip-scan
    if (term[op] == '=' && s.RangeColumn.empty()) {
      ++s.Equalities;
    } else if (term[op] != '=') {
      s.RangeColumn = Upper(term.substr(0, op));
      break;
    }
  }
  return s;
}

// The numbers of an index's statistics line: its rows, then the rows each
// value of its first column, its first two... picks out on average.
std::vector<double> IndexStat(sqlite3* db, const std::string& index) {
  std::vector<double> stat;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT stat FROM sqlite_stat1 WHERE idx = ?1", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, index.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    std::stringstream numbers(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    for (double n; numbers >> n;) stat.push_back(n);
  }
  sqlite3_finalize(stmt);
  return stat;
}

// The rows of the table an index is of: the most any of its indexes keeps.
double TableRows(sqlite3* db, const std::string& index) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT MAX(CAST(S.stat AS INTEGER)) FROM sqlite_stat1 S WHERE S.tbl = "
                     "(SELECT tbl FROM sqlite_stat1 WHERE idx = ?1)",
                     -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, index.c_str(), -1, SQLITE_TRANSIENT);
  double rows = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_double(stmt, 0) : 0;
  sqlite3_finalize(stmt);
  return rows;
}

// The values a plant's column spans, when the statistics hold them.
std::optional<std::pair<double, double>> PlantRange(sqlite3* db, const std::string& table,
                                                    const std::string& column) {
  sqlite3_stmt* stmt = nullptr;
  std::optional<std::pair<double, double>> range;
  if (sqlite3_prepare_v2(db, "SELECT lo, hi FROM temp.plant_range WHERE tbl = ?1 AND col = ?2", -1,
                         &stmt, nullptr) != SQLITE_OK)
    return range;  // no statistics loaded
  sqlite3_bind_text(stmt, 1, Upper(table).c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 2, column.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(stmt) == SQLITE_ROW)
    range = std::make_pair(sqlite3_column_double(stmt, 0), sqlite3_column_double(stmt, 1));
  sqlite3_finalize(stmt);
  return range;
}

int RootPage(sqlite3* db, const std::string& name) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  int page = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
  sqlite3_finalize(stmt);
  return page;
}

// The program the engine runs for a statement, read for the bounds its
// searches start and stop at: the registers every write of which is a
// constant (a literal, a value written into the statement, arithmetic of
// them) and the seeks of each cursor.
class Program {
 public:
  Program(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string explain = "EXPLAIN " + sql;
    if (sqlite3_prepare_v2(db, explain.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt);
      return;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const char* p4 = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 5));
      ops_.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                      sqlite3_column_int(stmt, 2), sqlite3_column_int(stmt, 3),
                      sqlite3_column_int(stmt, 4), p4 ? p4 : ""});
    }
    sqlite3_finalize(stmt);
    Constants();
  }

  // The bounds the searches of the cursors on `rootPage` put on the key
  // column after `equalities` equal ones: low and high, each open (nullopt)
  // when some search leaves it so. False when a bound is not known.
  // `nothing`: some search compares an equal term with a NULL written into
  // the statement, and finds no row.
  bool Bounds(int rootPage, int equalities, std::optional<double>* low, std::optional<double>* high,
              bool* nothing) const {
    *nothing = false;
    std::set<int> cursors;
    for (const Op& op : ops_)
      if ((op.Code == "OpenRead" || op.Code == "ReopenIdx" || op.Code == "OpenWrite") &&
          op.P2 == rootPage && op.P3 == 0)
        cursors.insert(op.P1);
    bool any = false, lowOpen = false, highOpen = false;
    double lo = 0, hi = 0;
    bool haveLo = false, haveHi = false;
    for (const Op& op : ops_) {
      if (!cursors.count(op.P1)) continue;
      bool seekUp = op.Code == "SeekGE" || op.Code == "SeekGT";
      bool seekDown = op.Code == "SeekLE" || op.Code == "SeekLT";
      bool endUp = op.Code == "IdxGE" || op.Code == "IdxGT";
      bool endDown = op.Code == "IdxLE" || op.Code == "IdxLT";
      if (!(seekUp || seekDown || endUp || endDown)) continue;
      any = true;
      bool isLow = seekUp || endDown;
      int keys = std::atoi(op.P4.c_str());
      for (int k = 0; k < std::min(keys, equalities); ++k) {
        auto it = values_.find(op.P3 + k);
        if (it != values_.end() && !it->second) *nothing = true;
      }
      std::optional<double> value;
      if (keys == equalities + 1) {
        auto it = values_.find(op.P3 + equalities);
        if (it == values_.end()) return false;  // computed as the statement runs
        value = it->second;                     // nullopt: NULL (IS NOT NULL)
      }
      if (!value) {
        (isLow ? lowOpen : highOpen) = true;
      } else if (isLow) {
        lo = haveLo ? std::min(lo, *value) : *value;
        haveLo = true;
      } else {
        hi = haveHi ? std::max(hi, *value) : *value;
        haveHi = true;
      }
    }
    if (!any) return false;
    *low = lowOpen || !haveLo ? std::nullopt : std::optional<double>(lo);
    *high = highOpen || !haveHi ? std::nullopt : std::optional<double>(hi);
    return true;
  }

  // Whether every search of the cursors on `rootPage` stops at its first
  // row: the highest or lowest value of a column the index holds next
  // (MAX(NOTA_SAIDA) of a company's series), which the engine reads as
  // one key, leaving its loop as soon as the aggregate has it.
  bool StopsAtFirstRow(int rootPage) const {
    std::set<int> cursors;
    for (const Op& op : ops_)
      if ((op.Code == "OpenRead" || op.Code == "ReopenIdx") && op.P2 == rootPage && op.P3 == 0)
        cursors.insert(op.P1);
    bool any = false;
    for (size_t i = 0; i < ops_.size(); ++i) {
      const Op& seek = ops_[i];
      if (!cursors.count(seek.P1) || seek.Code.rfind("Seek", 0) != 0 || seek.Code == "SeekRowid")
        continue;
      any = true;
      // The loop's exit is where the seek goes when there is no row; a
      // min/max step followed at once by a jump there ends the loop.
      bool early = false;
      for (size_t j = i + 1; j + 1 < ops_.size() && static_cast<int>(j) < seek.P2; ++j)
        if (ops_[j].Code == "AggStep" &&
            (ops_[j].P4.rfind("max(", 0) == 0 || ops_[j].P4.rfind("min(", 0) == 0) &&
            ops_[j + 1].Code == "Goto" && ops_[j + 1].P2 == seek.P2)
          early = true;
      if (!early) return false;
    }
    return any;
  }

 private:
  struct Op {
    std::string Code;
    int P1, P2, P3;
    std::string P4;
  };
  std::vector<Op> ops_;
  // Registers known to hold one number (nullopt: NULL) whenever read.
  std::map<int, std::optional<double>> values_;

  // Writes of registers as the engine's program makes them: the constant
  // ones and their arithmetic; any other write makes a register unknown.
  void Constants() {
    std::map<int, std::vector<size_t>> writes;
    auto wrote = [&](int reg, size_t op) { writes[reg].push_back(op); };
    for (size_t i = 0; i < ops_.size(); ++i) {
      const Op& op = ops_[i];
      const std::string& c = op.Code;
      if (c == "Integer" || c == "Int64" || c == "Real" || c == "String8" || c == "String" ||
          c == "Variable" || c == "SCopy" || c == "IntCopy" || c == "Rowid" || c == "IdxRowid" ||
          c == "Count" || c == "Sequence" || c == "NewRowid" || c == "Param" || c == "Blob")
        wrote(op.P2, i);
      else if (c == "Null" || c == "SoftNull")
        for (int r = op.P2; r <= std::max(op.P2, op.P3); ++r) wrote(r, i);
      else if (c == "Copy")
        for (int r = 0; r <= op.P3; ++r) wrote(op.P2 + r, i);
      else if (c == "Column" || c == "Function" || c == "PureFunc" || c == "Add" ||
               c == "Subtract" || c == "Multiply" || c == "Divide" || c == "Remainder" ||
               c == "Concat" || c == "MakeRecord" || c == "BitAnd" || c == "BitOr" ||
               c == "ShiftLeft" || c == "ShiftRight" || c == "AggValue" || c == "Offset")
        wrote(op.P3, i);
      else if (c == "Cast" || c == "AddImm" || c == "AggFinal")
        wrote(op.P1, i);
    }
    // A register's value once its writes are all known and agree.
    bool changed = true;
    while (changed) {
      changed = false;
      for (const auto& [reg, list] : writes) {
        if (values_.count(reg)) continue;
        std::optional<std::optional<double>> agreed;
        bool known = true;
        for (size_t i : list) {
          std::optional<std::optional<double>> v = ValueOf(ops_[i], reg);
          if (!v || (agreed && *agreed != *v)) {
            known = false;
            break;
          }
          agreed = v;
        }
        if (known && agreed) {
          values_[reg] = *agreed;
          changed = true;
        }
      }
    }
  }

  // What `op` writes into `reg` when it is known (an inner nullopt: NULL).
  std::optional<std::optional<double>> ValueOf(const Op& op, int reg) const {
    using Value = std::optional<std::optional<double>>;
    const std::string& c = op.Code;
    auto number = [](const std::string& text) -> Value {
      char* end = nullptr;
      double d = std::strtod(text.c_str(), &end);
      if (end == text.c_str() || *end) return std::nullopt;  // a text
      return std::optional<double>(d);
    };
    auto reg_ = [&](int r) -> Value {
      auto it = values_.find(r);
      return it == values_.end() ? Value() : Value(it->second);
    };
    if (c == "Integer") return std::optional<double>(op.P1);
    if (c == "Int64" || c == "Real") return number(op.P4);
    if (c == "Null") return std::optional<double>();
    if (c == "SCopy" || c == "IntCopy") return reg_(op.P1);
    if (c == "Copy") return reg_(op.P1 + (reg - op.P2));
    if (c == "Add" || c == "Subtract" || c == "Multiply") {
      Value a = reg_(op.P1), b = reg_(op.P2);
      if (!a || !b) return std::nullopt;
      if (!*a || !*b) return std::optional<double>();
      double x = **b, y = **a;
      return std::optional<double>(c == "Add" ? x + y : c == "Subtract" ? x - y : x * y);
    }
    return std::nullopt;
  }
};

// Where a loop of the plan runs, for the messages.
std::string Where(bool inLoop, bool inner, const std::string& where) {
  return inLoop ? where : inner ? "as the inner table of a join" : "as the statement's own table";
}

// How much of a large table a search reads, as a share of its rows, when
// the plant's statistics tell: the rows its equal terms pick out on
// average, narrowed by the share of the plant's values its range bounds
// take. nullopt when the bounds are not known before the statement runs.
std::optional<double> SearchShare(sqlite3* db, const Search& search, const std::string& table,
                                  const Program& program) {
  std::vector<double> stat = IndexStat(db, search.Index);
  if (stat.size() < 2 || stat[0] <= 0) return std::nullopt;
  // Measured against the table's rows: an index of a column the plant
  // leaves empty in most rows keeps only the few that have it.
  double rows = std::max(stat[0], TableRows(db, search.Index));
  double share = search.Equalities == 0
                     ? stat[0] / rows
                     : stat[std::min<size_t>(search.Equalities, stat.size() - 1)] / rows;
  std::optional<double> low, high;
  bool nothing = false;
  const int root = RootPage(db, search.Index);
  bool known = program.Bounds(root, search.Equalities, &low, &high, &nothing);
  if (nothing || program.StopsAtFirstRow(root)) return 0.0;
  if (search.RangeColumn.empty()) return share;
  std::optional<std::pair<double, double>> plant = PlantRange(db, table, search.RangeColumn);
  if (!plant || plant->second <= plant->first || !known) return std::nullopt;
  double lo = std::max(low.value_or(plant->first), plant->first);
  double hi = std::min(high.value_or(plant->second), plant->second);
  return share * std::clamp((hi - lo) / (plant->second - plant->first), 0.0, 1.0);
}

// A search that reads more than this share of a large table reads it whole
// (a column of two values, each half the table on average, is not).
constexpr double kWholeShare = 0.5;

// The flags of a statement in an OR beside the columns of a large table
// the plan reads whole (`wide`, by alias): what the adapter writes out once
// their values are bound, unless a value is NULL or the flag is of a form it
// does not know.
std::vector<std::string> FlagsInOr(const std::string& engineSql,
                                   const std::multimap<std::string, std::string>& aliases,
                                   const std::set<std::string>& largeTables,
                                   const std::set<std::string>& wide) {
  static const std::regex kEngineParam(R"re(\?(\d+))re");
  std::string oracleLike = std::regex_replace(engineSql, kEngineParam, ":P$1");
  std::vector<std::string> found;
  for (const oracle::FlagTest& flag : oracle::FindBoundFlags(oracleLike)) {
    if (!flag.InOr) continue;
    static const std::regex kColumn(R"re(([A-Za-z_][A-Za-z0-9_$#]*)\.)re");
    std::set<std::string> tables;
    for (auto it = std::sregex_iterator(flag.Condition.begin(), flag.Condition.end(), kColumn);
         it != std::sregex_iterator(); ++it) {
      if (!wide.count(Upper((*it)[1].str()))) continue;
      auto [b, e] = aliases.equal_range(Upper((*it)[1].str()));
      for (auto a = b; a != e; ++a)
        if (largeTables.count(a->second)) tables.insert(a->second);
    }
    std::string condition = std::regex_replace(flag.Condition, std::regex(R"re(:P(\d+))re"), "?$1");
    for (const std::string& table : tables)
      found.push_back("OR WITH A BOUND FLAG (" + table + "): the engine cannot seek through \"" +
                      condition.substr(0, 160) + "\"");
  }
  return found;
}

}  // namespace

namespace {

// The searches of one form of a statement that read (nearly) all of a large
// table; `wide` gets the aliases the plan reads whole.
std::vector<std::string> WideSearches(Connection& connection, const std::string& sql,
                                      const std::set<std::string>& largeTables,
                                      std::set<std::string>& wide) {
  std::vector<std::string> findings;
  std::vector<PlanRow> rows;
  try {
    rows = Explain(connection, sql);
  } catch (const EDatabaseError&) {
    return findings;  // a form the engine reads otherwise than it ran
  }
  auto aliases = Aliases(sql);
  Program program(connection.Native(), sql);
  std::map<int, std::vector<const PlanRow*>> children;
  for (const PlanRow& r : rows) children[r.Parent].push_back(&r);
  // `wide`: the aliases read whole, scanned or searched.
  std::function<void(int, bool, const std::string&)> walk = [&](int parent, bool inLoop,
                                                                const std::string& where) {
    int loops = 0;
    for (const PlanRow* r : children[parent]) {
      const std::string& d = r->Detail;
      bool loop = d.rfind("SCAN ", 0) == 0 || d.rfind("SEARCH ", 0) == 0 || d == "MULTI-INDEX OR";
      bool inner = inLoop || (loop && loops > 0);
      if (loop) ++loops;
      if (d.rfind("SCAN ", 0) == 0) {
        std::string alias = d.substr(5);
        wide.insert(Upper(alias.substr(0, alias.find(' '))));
      }
      if (std::optional<Search> search = ParseSearch(d)) {
        auto [b, e] = aliases.equal_range(Upper(search->Alias));
        for (auto it = b; it != e; ++it) {
          if (!largeTables.count(it->second)) continue;
          std::optional<double> share =
              SearchShare(connection.Native(), *search, it->second, program);
          if (!share || *share <= kWholeShare) continue;
          wide.insert(Upper(search->Alias));
          findings.push_back(d + " (" + it->second + ") " + Where(inLoop, inner, where) +
                             ", its bounds taking " + std::to_string(std::lround(*share * 100)) +
                             "% of the table");
        }
      }
      bool correlated = d.rfind("CORRELATED ", 0) == 0;
      walk(r->Id, inner || correlated, correlated ? "in a correlated subquery" : where);
    }
  };
  walk(0, false, "in a loop");
  return findings;
}

}  // namespace

std::vector<std::string> WholeRangeReads(Connection& connection, const std::string& engineSql,
                                         const std::set<std::string>& largeTables,
                                         const std::vector<std::string>& boundForms) {
  std::set<std::string> wide;
  std::vector<std::string> findings;
  if (boundForms.empty()) findings = WideSearches(connection, engineSql, largeTables, wide);
  for (const std::string& form : boundForms)
    for (std::string& f : WideSearches(connection, form, largeTables, wide))
      findings.push_back(std::move(f));
  for (std::string& f : FlagsInOr(engineSql, Aliases(engineSql), largeTables, wide))
    findings.push_back(std::move(f));
  std::sort(findings.begin(), findings.end());
  findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
  return findings;
}

namespace {

// The full scans of large tables in a plan (FullScans without the searches).
std::vector<std::string> TableScans(Connection& connection, const std::string& engineSql,
                                    const std::set<std::string>& largeTables) {
  std::vector<PlanRow> rows = Explain(connection, engineSql);
  auto aliases = Aliases(engineSql);
  std::map<int, std::vector<const PlanRow*>> children;
  for (const PlanRow& r : rows) children[r.Parent].push_back(&r);

  std::vector<std::string> findings;
  // `inLoop`: the node runs once per row of an enclosing loop.
  std::function<void(int, bool, const std::string&)> walk = [&](int parent, bool inLoop,
                                                                const std::string& where) {
    int loops = 0;
    for (const PlanRow* r : children[parent]) {
      const std::string& d = r->Detail;
      bool scan = d.rfind("SCAN ", 0) == 0 && d != "SCAN CONSTANT ROW";
      bool search = d.rfind("SEARCH ", 0) == 0;
      bool multiOr = d == "MULTI-INDEX OR";
      bool loop = scan || search || multiOr;
      bool inner = inLoop || (loop && loops > 0);
      if (loop) ++loops;
      // A scan of an index that keeps only some rows (WHERE in its DDL)
      // reads those rows alone.
      static const std::regex kIndexScan(R"re(^SCAN \S+ USING (?:COVERING )?INDEX (\S+))re");
      std::smatch via;
      if (scan && std::regex_search(d, via, kIndexScan)) {
        std::vector<double> stat = IndexStat(connection.Native(), via[1].str());
        if (!stat.empty() && stat[0] < 10000) scan = false;
      }
      if (scan || (search && d.find("AUTOMATIC") != std::string::npos)) {
        std::string name = d.substr(d.find(' ') + 1);
        name = name.substr(0, name.find(' '));
        auto [b, e] = aliases.equal_range(Upper(name));
        for (auto it = b; it != e; ++it)
          if (largeTables.count(it->second))
            findings.push_back(d + " (" + it->second + ") " +
                               (inLoop  ? where
                                : inner ? "as the inner table of a join"
                                        : "as the statement's own table"));
      }
      bool correlated = d.rfind("CORRELATED ", 0) == 0;
      walk(r->Id, inner || correlated, correlated ? "in a correlated subquery" : where);
    }
  };
  walk(0, false, "in a loop");
  std::sort(findings.begin(), findings.end());
  findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
  return findings;
}

}  // namespace

std::vector<std::string> FullScans(Connection& connection, const std::string& engineSql,
                                   const std::set<std::string>& largeTables) {
  std::vector<std::string> findings = TableScans(connection, engineSql, largeTables);
  for (std::string& f : WholeRangeReads(connection, engineSql, largeTables))
    findings.push_back(std::move(f));
  return findings;
}

std::string QueryPlanText(Connection& connection, const std::string& engineSql) {
  std::vector<PlanRow> rows = Explain(connection, engineSql);
  std::map<int, int> depth;
  std::string text;
  for (const PlanRow& r : rows) {
    depth[r.Id] = r.Parent == 0 ? 0 : depth[r.Parent] + 1;
    text += std::string(2 * depth[r.Id], ' ') + r.Detail + "\n";
  }
  return text;
}

std::vector<std::string> FullScansWhile(Connection& connection,
                                        const std::set<std::string>& largeTables,
                                        const std::vector<AcceptedScan>& accepted,
                                        const std::function<void()>& work) {
  std::vector<std::string> statements;
  std::map<std::string, std::vector<std::string>> bound;
  {
    StatementRecorder recorder(connection);
    work();
    statements = recorder.Statements();
    for (const std::string& sql : statements) bound[sql] = recorder.BoundForms(sql);
  }
  std::vector<std::string> found;
  for (const std::string& sql : statements) {
    // A table lock is a statement that matches nothing: the engine stops
    // before the first row it would read.
    static constexpr std::string_view kNada = " WHERE 0";
    if (sql.size() >= kNada.size() &&
        sql.compare(sql.size() - kNada.size(), kNada.size(), kNada) == 0)
      continue;
    // The values the statement ran with, written into it, tell how much of
    // a table its searches read.
    std::vector<std::string> scans = TableScans(connection, sql, largeTables);
    for (std::string& read : WholeRangeReads(connection, sql, largeTables, bound[sql]))
      scans.push_back(std::move(read));
    if (scans.empty()) continue;
    std::string plan;
    for (const std::string& scan : scans) {
      bool ok = std::any_of(accepted.begin(), accepted.end(), [&](const AcceptedScan& a) {
        return sql.find(a.Statement) != std::string::npos &&
               scan.find("(" + a.Table + ")") != std::string::npos;
      });
      if (ok) continue;
      if (plan.empty()) plan = QueryPlanText(connection, sql);
      found.push_back(scan + "\n  in: " + sql.substr(0, 240) + (sql.size() > 240 ? "..." : "") +
                      "\n" + plan);
    }
  }
  return found;
}

}  // namespace vorta
