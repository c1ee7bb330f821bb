#include "database/StatementCheck.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/Plsql.h"
#include "platform/db/oracle/Translator.h"

namespace vorta {

namespace {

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
  const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
  if (sql && recorder->seen_.insert(sql).second) recorder->statements_.push_back(sql);
  return 0;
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
  std::set<std::string> large;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream row(line);
    for (std::string f; std::getline(row, f, '\t');) fields.push_back(f);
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
  Exec(db, "ANALYZE sqlite_schema");  // the planner reads the rows again
  return large;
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

}  // namespace

std::vector<std::string> FullScans(Connection& connection, const std::string& engineSql,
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
  {
    StatementRecorder recorder(connection);
    work();
    statements = recorder.Statements();
  }
  std::vector<std::string> found;
  for (const std::string& sql : statements) {
    // A table lock is a statement that matches nothing: the engine stops
    // before the first row it would read.
    static constexpr std::string_view kNada = " WHERE 0";
    if (sql.size() >= kNada.size() && sql.compare(sql.size() - kNada.size(), kNada.size(), kNada) == 0)
      continue;
    std::vector<std::string> scans = FullScans(connection, sql, largeTables);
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
