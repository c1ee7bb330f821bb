#pragma once
// Checks the areas' statement tests share: every statement a screen carries
// goes through the adapter and prepares on the schema (the corpus), and the
// statements of the busiest screens keep plans that stay fast on years of
// history (the plan check).
//
// The corpus reads statements from two places: the components of a screen as
// its constructor leaves them (frame/tests/ScreenCorpus.h) and the raw SQL
// literals (R"sql(...)sql") of an area's sources (SqlConstants below). Among
// the literals the convention is:
//   - a literal whose first word is SELECT, WITH, INSERT, UPDATE, DELETE,
//     MERGE, BEGIN or DECLARE is a complete statement and must prepare as it
//     stands;
//   - anything else (a condition, a column, a subquery in parentheses, a
//     clause) is a piece of a statement;
//   - so is a literal, even one starting with a statement word, that the
//     code completes: one joined to other text with "+" (in place, or its
//     constant wherever the area's sources use it) or whose constant is
//     handed to StringReplace to fill in a placeholder.
// Pieces reach the engine only inside the statements the code builds from
// them, which the screens' own components and searches cover.
//
// The plan check reads EXPLAIN QUERY PLAN of an engine statement and reports
// every full scan of a large table: above all one inside a loop (in a
// correlated subquery, run once per row of the outer query, or as an inner
// table of a join), but also the statement's own table read whole when the
// screen wants a day's or a romaneio's rows. What is large comes from the statistics of a
// plant-scale database (plant_stat1.tsv beside this file), loaded into the test database so that
// its planner plans as it would on years of data, without the data.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vorta {

class Connection;

// Translates the Oracle statement on the connection's adapter and prepares
// every engine statement it gives, without running any. A PL/SQL block is
// parsed (its statements are translated when it runs them). Returns the
// engine statements; throws the adapter's or the engine's error, naming the
// engine statement that failed.
std::vector<std::string> PrepareStatement(Connection& connection, std::string_view oracleSql);

// One raw SQL literal (R"sql(...)sql") of a source file.
struct SqlConstant {
  std::string Name;  // the constant it initialises; "<file>:<line>" when it has none
  std::string File;  // relative to the folder searched
  int Line = 0;
  std::string Text;
  bool Statement = false;  // a complete statement, by the convention above
};

// The raw SQL literals of every .cpp and .h under `folder`, tests left out,
// in file and line order.
std::vector<SqlConstant> SqlConstants(const std::filesystem::path& folder);

// Records the engine statements the connection runs while it lives, each
// once, in the order first run.
class StatementRecorder {
 public:
  explicit StatementRecorder(Connection& connection);
  ~StatementRecorder();
  StatementRecorder(const StatementRecorder&) = delete;
  StatementRecorder& operator=(const StatementRecorder&) = delete;

  const std::vector<std::string>& Statements() const { return statements_; }
  // A statement with the values it was first run with written in (a few
  // different runs of it at most; none for a statement without parameters).
  const std::vector<std::string>& BoundForms(const std::string& sql) const;
  // How many times the statements holding `text` ran (a lookup run once per
  // row of another statement counts once per row).
  int Runs(std::string_view text) const;

 private:
  static int Trace(unsigned kind, void* self, void* statement, void* text);
  Connection& connection_;
  std::vector<std::string> statements_;
  std::set<std::string> seen_;
  std::map<std::string, std::vector<std::string>> bound_;
  std::map<std::string, int> runs_;
};

// Loads the statistics of a plant-scale database (tab-separated table,
// index, stat lines and the range lines of WritePlantStatistics; "#" starts a
// comment) into the connection's database so that its planner sees
// plant-scale tables. Returns the large tables (engine names, lower case:
// "vorta_ven.romaneio"): those of 10,000 rows or more.
std::set<std::string> LoadPlantStatistics(Connection& connection,
                                          const std::filesystem::path& file);

// Writes what LoadPlantStatistics reads, from a plant-scale database file:
// its planner statistics, and the lowest and highest number of every column
// of its large tables' indexes (what a search's bounds are measured against).
void WritePlantStatistics(const std::string& path, std::ostream& out);

// The full scans of large tables in the plan of an engine statement, one
// line each, saying where the scan runs: "SCAN NS (vorta_mat.nota_saida) in
// a correlated subquery" (once per row of the outer query), "... as the inner
// table of a join" (once per row of the tables before it), "... as the
// statement's own table" (once: the whole table read for a statement that
// wants a few rows). Empty when there is none. Table aliases are read from
// the statement; an alias used for several tables counts as each of them.
std::vector<std::string> FullScans(Connection& connection, const std::string& engineSql,
                                   const std::set<std::string>& largeTables);

// The searches of the plan of an engine statement that read (nearly) all of
// a large table though they seek through an index: their equal terms pick
// out most of its rows (one company of a one-company plant), or the bounds
// of their range take most of the values the plant's column spans
// ("SEQUENCIAL_NOTA_ENTRADA > 0"); and the ORs in which a bound flag stands
// beside a large table's columns ("N.CODIGO_EMPRESA = ?3 OR ?3 = 0"), which
// keep the engine from its index. Bounds are read from the statement as it
// stands, written into it or computed from what is, or from the forms of it
// with the values it ran with written in (StatementRecorder::BoundForms),
// when given: a search whose equal term met a NULL found nothing. FullScans
// includes these.
std::vector<std::string> WholeRangeReads(Connection& connection, const std::string& engineSql,
                                         const std::set<std::string>& largeTables,
                                         const std::vector<std::string>& boundForms = {});

// The plan as EXPLAIN QUERY PLAN shows it, indented by depth (for messages).
std::string QueryPlanText(Connection& connection, const std::string& engineSql);

// A full scan that a plan check accepts, and why.
struct AcceptedScan {
  std::string Statement;  // a text the engine statement holds
  std::string Table;      // the engine name of the table, lower case
  std::string Reason;
};

// Runs `work`, then checks the plans of every engine statement it ran: one
// entry per full scan of a large table that no accepted scan covers, with the
// statement's head and its plan.
std::vector<std::string> FullScansWhile(Connection& connection,
                                        const std::set<std::string>& largeTables,
                                        const std::vector<AcceptedScan>& accepted,
                                        const std::function<void()>& work);

}  // namespace vorta
