/*
 * Runs a save again and again, failing or killing it at a chosen SQL statement, and checks what
 * the database holds afterwards. Perform forks a child for each run; the child installs a
 * statement probe, runs the save and sends its outcome through a pipe with Writer, and the parent
 * rebuilds it as a Run with Reader. Both public checks start with a faultless run, which gives the
 * number of statements to strike and the finished state. They then compare the state after each
 * fault with the states before and after the save.
 */
#include "frame/tests/FaultInjection.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// ---- the database's contents ------------------------------------------------------

// Every row of every table, as text, each table's rows sorted: two states are
// equal when every table holds the same rows.
using Tables = std::map<std::string, std::vector<std::string>>;

// Contents compares lower-case names against its two lists without converting them, so the lists a
// caller supplies pass through here first.
std::vector<std::string> Lower(const std::vector<std::string>& names) {
  std::vector<std::string> lower;
  for (const std::string& n : names) lower.push_back(LowerCase(n));
  return lower;
}

// Table names compare in lower case. The sequences are drawn outside any
// transaction on purpose and the temporary tables' list is the schema's:
// neither is data a save writes.
bool Compared(const std::string& table, const std::vector<std::string>& ignored) {
  if (table == "vorta.sequences" || table == "vorta.temporary_tables") return false;
  return std::find(ignored.begin(), ignored.end(), table) == ignored.end();
}

// Text is quoted and NULL has its own sign, so the text '12' differs from the integer 12, and an
// empty text from NULL.
std::string Cell(sqlite3_stmt* stmt, int col) {
  switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
      return "∅";
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_column_int64(stmt, col));
    case SQLITE_FLOAT: {
      char text[40];
      // Seventeen significant digits tell any two different doubles apart, so a tiny change still
      // shows.
      std::snprintf(text, sizeof text, "%.17g", sqlite3_column_double(stmt, col));
      return text;
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, col));
      std::string hex = "x'";
      static const char digits[] = "0123456789abcdef";
      for (int i = 0; i < sqlite3_column_bytes(stmt, col); ++i) {
        // High half first: the byte 0xA7 becomes a7.
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 15];
      }
      return hex + "'";
    }
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
      // The length comes from SQLite and not from a terminator, so a text with a zero byte inside
      // is kept whole.
      return "'" + std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) + "'";
    }
  }
}

// Takes the snapshot that the checks compare. Both lists must be in lower case, and a column is
// named as table.column. Keys keep the schema's own spelling, because Difference uses them to look
// up column names.
Tables Contents(sqlite3* db, const std::vector<std::string>& ignored,
                const std::vector<std::string>& ignoredColumns = {}) {
  std::vector<std::string> names;
  sqlite3_stmt* list = nullptr;
  // The underscore is a wildcard in LIKE, so it is escaped to leave out just the names that begin
  // with sqlite_, which SQLite keeps for itself.
  sqlite3_prepare_v2(db,
                     "SELECT name FROM main.sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                     "'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                     -1, &list, nullptr);
  while (sqlite3_step(list) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  sqlite3_finalize(list);
  Tables tables;
  for (const std::string& name : names) {
    const std::string lower = LowerCase(name);
    if (!Compared(lower, ignored)) continue;
    std::string sql = "SELECT * FROM main.\"" + name + "\"";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt);
      continue;  // a view over a table this schema leaves out
    }
    std::vector<std::string> rows;
    const int cols = sqlite3_column_count(stmt);
    // Worked out once per table. An ignored column still fills its place with "…", so cell
    // positions keep matching the column names in Difference.
    std::vector<bool> skip(static_cast<size_t>(cols), false);
    for (int c = 0; c < cols; ++c)
      skip[static_cast<size_t>(c)] =
          std::find(ignoredColumns.begin(), ignoredColumns.end(),
                    lower + "." + LowerCase(sqlite3_column_name(stmt, c))) != ignoredColumns.end();
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < cols; ++c) {
        if (c) row += " | ";
        row += skip[static_cast<size_t>(c)] ? "…" : Cell(stmt, c);
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    // An empty table is left out of the map, so a table that is empty in both states never counts
    // as a difference.
    if (rows.empty()) continue;
    // SELECT without ORDER BY promises no order; sorting makes equal contents compare equal and is
    // what set_difference needs later.
    std::sort(rows.begin(), rows.end());
    tables[name] = std::move(rows);
  }
  return tables;
}

// Undoes the joining in Contents: "7 | 'a' | ∅" gives three cells. The result has at least one
// cell even for an empty row, so taking element 0 is valid.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  size_t from = 0;
  for (size_t at; (at = row.find(" | ", from)) != std::string::npos; from = at + 3)
    cells.push_back(row.substr(from, at - from));
  cells.push_back(row.substr(from));
  return cells;
}

std::vector<std::string> ColumnNames(sqlite3* db, const std::string& table) {
  std::vector<std::string> names;
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = "SELECT name FROM pragma_table_info('" + table + "')";
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  return names;
}

// The tables where two states part: a row changed in place (same first
// column) by the columns that changed, others whole.
std::string Difference(sqlite3* db, const Tables& got, const Tables& want, const char* wantName) {
  // Names come from both states, since a table that is empty in one of them is missing from its
  // map.
  std::set<std::string> names;
  for (const auto& [name, rows] : got) names.insert(name);
  for (const auto& [name, rows] : want) names.insert(name);
  std::ostringstream out;
  static const std::vector<std::string> none;
  for (const std::string& name : names) {
    auto g = got.find(name);
    auto w = want.find(name);
    const std::vector<std::string>& gr = g == got.end() ? none : g->second;
    const std::vector<std::string>& wr = w == want.end() ? none : w->second;
    if (gr == wr) continue;
    std::vector<std::string> extra, missing;
    // Works on the sorted rows and counts duplicates: a row held twice here and once there leaves
    // one copy in extra.
    std::set_difference(gr.begin(), gr.end(), wr.begin(), wr.end(), std::back_inserter(extra));
    std::set_difference(wr.begin(), wr.end(), gr.begin(), gr.end(), std::back_inserter(missing));
    out << "    " << UpperCase(name) << " (" << gr.size() << " rows, " << wantName << " "
        << wr.size() << ")\n";
    const std::vector<std::string> columns = ColumnNames(db, name);
    // Falls back to the cell's number when there is no column name for it.
    auto column = [&](size_t i) { return i < columns.size() ? columns[i] : std::to_string(i); };
    int shown = 0;
    // Pairs an extra row with a missing one that has the same first cell. With got "7 | 'a' | 2"
    // and want "7 | 'a' | 1", the line names the third column and shows 1 -> 2, wanted value
    // first. After three pairs the rest stay in the lists and are printed as whole rows below.
    for (auto e = extra.begin(); e != extra.end() && shown < 3;) {
      const std::vector<std::string> ec = Cells(*e);
      auto m = std::find_if(missing.begin(), missing.end(),
                            [&](const std::string& row) { return Cells(row)[0] == ec[0]; });
      if (m == missing.end()) {
        ++e;
        continue;
      }
      const std::vector<std::string> mc = Cells(*m);
      out << "      " << column(0) << " " << ec[0] << ":";
      for (size_t i = 1; i < ec.size() && i < mc.size(); ++i)
        if (ec[i] != mc[i]) out << " " << column(i) << " " << mc[i] << " -> " << ec[i];
      out << "\n";
      // The pair leaves both lists, so the loops below do not print it a second time.
      missing.erase(m);
      e = extra.erase(e);
      ++shown;
    }
    for (size_t i = 0; i < extra.size() && i < 2; ++i)
      out << "      + " << extra[i].substr(0, 200) << "\n";
    for (size_t i = 0; i < missing.size() && i < 2; ++i)
      out << "      - " << missing[i].substr(0, 200) << "\n";
  }
  return out.str();
}

// ---- what a run reports back --------------------------------------------------------

class Writer {
 public:
  // Each string is preceded by its length in eight bytes, so it may hold any byte: "ok" takes ten.
  // Native byte order will do, because the reader is the process this one was forked from.
  void Put(const std::string& s) {
    const uint64_t n = s.size();
    out_.append(reinterpret_cast<const char*>(&n), sizeof n);
    out_ += s;
  }
  void Put(long long v) { Put(std::to_string(v)); }
  void Put(const std::vector<std::string>& list) {
    Put(static_cast<long long>(list.size()));
    for (const std::string& s : list) Put(s);
  }
  // Reader::Contents reads in this same order: the number of tables, then each name followed by
  // its rows.
  void Put(const Tables& t) {
    Put(static_cast<long long>(t.size()));
    for (const auto& [name, rows] : t) {
      Put(name);
      Put(rows);
    }
  }
  const std::string& Text() const { return out_; }

 private:
  std::string out_;
};

// Unpacks what Writer packed. A read past the end gives an empty string and clears ok_, which is
// never set again, so a caller can read everything and ask Ok once at the end.
class Reader {
 public:
  explicit Reader(std::string in) : in_(std::move(in)) {}
  bool Ok() const { return ok_; }
  std::string Text() {
    uint64_t n = 0;
    if (at_ + sizeof n > in_.size()) return Fail();
    in_.copy(reinterpret_cast<char*>(&n), sizeof n, at_);
    at_ += sizeof n;
    if (at_ + n > in_.size()) return Fail();
    std::string s = in_.substr(at_, n);
    at_ += n;
    return s;
  }
  // A failed read gives an empty text and so 0, which makes the lists and loops that depend on it
  // empty.
  long long Number() { return std::atoll(Text().c_str()); }
  std::vector<std::string> List() {
    std::vector<std::string> list(static_cast<size_t>(std::max(0LL, Number())));
    for (std::string& s : list) s = Text();
    return list;
  }
  Tables Contents() {
    Tables t;
    for (long long n = Number(); n > 0 && ok_; --n) {
      std::string name = Text();
      t[name] = List();
    }
    return t;
  }

 private:
  std::string Fail() {
    ok_ = false;
    return {};
  }
  std::string in_;
  size_t at_ = 0;
  bool ok_ = true;
};

// One run as the parent sees it. Ended is set last, after the whole report was read; when it is
// false, the fields other than Signal say nothing reliable about the save.
struct Run {
  bool Ended = false;   // the process reported back
  std::string Signal;   // how it ended when it did not
  long long Count = 0;  // statements the save ran (up to the fault)
  std::string Faulted;  // the statement that failed
  std::string Escaped;  // an exception that got past the screen
  bool Open = false;    // a transaction left open
  ShownToClerk Shown;
  Tables After;
  std::vector<Tables> Durable;      // states the faultless run committed on the way
  std::vector<std::string> Broken;  // what the invariants found, where
};

// Puts a statement on one line for a message and cuts it to 160 bytes.
std::string Statement(const std::string& sql) {
  std::string s = Trim(sql);
  for (char& c : s)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return s.substr(0, 160);
}

// Also true for ROLLBACK TO a savepoint, as only the first eight letters are compared, in either
// case.
bool IsRollback(std::string_view sql) {
  const std::string s = Trim(std::string(sql));
  return s.size() >= 8 && LowerCase(s.substr(0, 8)) == "rollback";
}

// What the probe does at statement k of the run.
enum class AtFault { None, Fail, Kill };

// Every row the save's invariants give, named by where it was found.
void CheckInvariants(const FaultHarness& h, const FaultedSave& save, const std::string& where,
                     std::vector<std::string>& broken) {
  if (!h.Rows) return;
  for (const std::string& sql : save.Invariants) {
    std::vector<std::string> rows;
    try {
      rows = h.Rows(sql);
    } catch (const std::exception& e) {
      // A query that cannot run is reported like a broken invariant, so a mistake in the query
      // does not pass as a clean result.
      rows.push_back(std::string("the query failed: ") + e.what());
    }
    for (const std::string& row : rows)
      broken.push_back(where + ": " + row + "  [" + Statement(sql) + "]");
  }
}

// Statements count from 1, so k = 0 never matches and gives a faultless run. Reset runs in the
// parent, before the fork; the save runs in the child, so what it does to the program's memory is
// gone when the child ends.
Run Perform(const FaultHarness& h, const FaultedSave& save, long long k, AtFault action,
            bool recordDurable) {
  if (save.Reset) save.Reset();
  // Text still buffered at the fork would exist in both processes and could be printed twice.
  std::fflush(nullptr);
  std::cout.flush();
  std::cerr.flush();
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    Run r;
    r.Signal = "pipe failed";
    return r;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    long long count = 0;
    std::string faulted;
    std::vector<Tables> durable;
    std::vector<std::string> broken;
    // The baseline for noticing commits: this counter grows with each row written through the
    // connection.
    sqlite3_int64 changes = sqlite3_total_changes64(h.Database);
    // Off while the probe takes its own readings and once the save is over, so statements of the
    // check are neither counted nor struck.
    bool armed = true;
    const bool trace = k == 0 && std::getenv("VORTA_FAULT_TRACE");
    Connection::SetStatementProbe([&](std::string_view sql) -> int {
      if (!armed) return 0;
      // Outside a transaction with the counter moved, the writes since the last look are settled.
      // For BEGIN, INSERT, COMMIT, SELECT the snapshot is taken when the SELECT arrives. A commit
      // with no statement after it is not recorded here; the final contents show it.
      if (recordDurable && sqlite3_get_autocommit(h.Database) &&
          sqlite3_total_changes64(h.Database) != changes) {
        armed = false;
        // No table is ignored here; CheckWholeOrNothing takes the ignored ones out through
        // WithoutIgnored.
        durable.push_back(Contents(h.Database, {}, Lower(save.IgnoredColumns)));
        CheckInvariants(h, save, "after the commit before statement " + std::to_string(count + 1),
                        broken);
        changes = sqlite3_total_changes64(h.Database);
        armed = true;
      }
      if (trace)
        std::cerr << "  " << count + 1 << (sqlite3_get_autocommit(h.Database) ? "   " : " T ")
                  << Statement(std::string(sql)) << "\n";
      ++count;
      // A lasting fault keeps failing what follows. With k = 5, statements 5, 6 and 7 fail, but a
      // rollback sent as number 8 passes, so the save can still undo its work.
      if (save.Lasting && k > 0 && count > k) {
        if (IsRollback(sql)) return 0;
        return SQLITE_FULL;
      }
      if (count != k) return 0;
      faulted = std::string(sql.substr(0, 400));
      // SIGKILL cannot be caught, so no destructor, handler or rollback runs and the file stays as
      // it was at that moment.
      if (action == AtFault::Kill) kill(getpid(), SIGKILL);
      if (h.Struck) h.Struck();
      return SQLITE_FULL;
    });
    Writer w;
    std::string escaped;
    if (h.Arm) h.Arm();
    // Keeps the first exception and lets none out: one that escaped would carry the child on into
    // the parent's test code.
    auto attempt = [&escaped](const std::function<void()>& step) {
      try {
        step();
      } catch (const std::exception& e) {
        if (escaped.empty()) escaped = e.what();
      } catch (...) {
        if (escaped.empty()) escaped = "an exception of no standard kind";
      }
    };
    attempt(save.Save);
    // Leaving the screen happens only in a faulted run that threw nothing. The probe is still
    // armed, so a lasting fault strikes these statements too.
    if (k > 0 && h.Leave && escaped.empty()) attempt(h.Leave);
    armed = false;
    Connection::SetStatementProbe(nullptr);
    // Asked before the rollback below, which would hide a transaction the save forgot.
    const bool open = h.TransactionOpen && h.TransactionOpen();
    // Drops uncommitted writes, so the contents reported are those that would last.
    if (!sqlite3_get_autocommit(h.Database))
      sqlite3_exec(h.Database, "ROLLBACK", nullptr, nullptr, nullptr);
    ShownToClerk shown = h.Shown ? h.Shown() : ShownToClerk{};
    if (save.Told)
      for (std::string& t : save.Told()) shown.Dialogs.push_back(std::move(t));
    CheckInvariants(h, save, "at the end", broken);
    // The parent reads these values back by position; a change in the order here needs the same
    // change there.
    w.Put(count);
    w.Put(faulted);
    w.Put(escaped);
    w.Put(open ? 1 : 0);
    w.Put(shown.Errors);
    w.Put(shown.Dialogs);
    w.Put(shown.ScriptFailures);
    const std::vector<std::string> ignored = Lower(save.Ignored);
    w.Put(Contents(h.Database, ignored, Lower(save.IgnoredColumns)));
    w.Put(static_cast<long long>(durable.size()));
    for (const Tables& t : durable) w.Put(t);
    w.Put(broken);
    const std::string& text = w.Text();
    // A pipe may take less than was offered, hence the loop. If writing fails, the cut report
    // makes Reader fail and the run counts as not ended.
    for (size_t done = 0; done < text.size();) {
      ssize_t n = write(pipeFds[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    close(pipeFds[1]);
    // Leaves without running the exit handlers and static destructors inherited from the parent.
    _exit(0);
  }
  // The parent must give up its copy of the write end, or the read loop below would never see the
  // end of the data.
  close(pipeFds[1]);
  std::string text;
  char buffer[1 << 16];
  // Reads to the end before waiting. A report larger than the pipe's buffer blocks the child until
  // somebody reads, so waiting first could hang both.
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Run r;
  if (WIFSIGNALED(status)) r.Signal = strsignal(WTERMSIG(status));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return r;
  Reader in(std::move(text));
  r.Count = in.Number();
  r.Faulted = in.Text();
  r.Escaped = in.Text();
  r.Open = in.Number() != 0;
  r.Shown.Errors = in.List();
  r.Shown.Dialogs = in.List();
  r.Shown.ScriptFailures = in.List();
  r.After = in.Contents();
  for (long long n = in.Number(); n > 0 && in.Ok(); --n) r.Durable.push_back(in.Contents());
  r.Broken = in.List();
  r.Ended = in.Ok();
  return r;
}

// Needed for the snapshots taken on the way, which hold every compared table, before they can be
// matched with the before and after states.
Tables WithoutIgnored(Tables t, const FaultedSave& save) {
  for (const std::string& ignored : Lower(save.Ignored))
    std::erase_if(t, [&](const auto& table) { return LowerCase(table.first) == ignored; });
  return t;
}

// The durable states a save may be left in by a failure: before, the end of
// each step (when it commits in steps), the whole save.
struct Allowed {
  Tables Before, Whole;
  std::vector<Tables> Steps;
  // 0 before, 1..n the steps, n+1 whole, -1 none of them.
  int Which(const Tables& t) const {
    if (t == Before) return 0;
    if (t == Whole) return static_cast<int>(Steps.size()) + 1;
    // With two steps the answers are 1 and 2 for the steps and 3 for the whole save.
    for (size_t i = 0; i < Steps.size(); ++i)
      if (t == Steps[i]) return static_cast<int>(i) + 1;
    return -1;
  }
};

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// Looks for the success text inside each dialog. A save that declares none never counts as having
// announced success.
bool SaidSuccess(const ShownToClerk& shown, const std::string& success) {
  if (success.empty()) return false;
  for (const std::string& d : shown.Dialogs)
    if (d.find(success) != std::string::npos) return true;
  return false;
}

// A faultless run, with what it must have done.
bool Faultless(const FaultHarness& h, const FaultedSave& save, const Tables& before, Run& clean,
               bool recordDurable) {
  clean = Perform(h, save, 0, AtFault::None, recordDurable);
  if (!clean.Ended) {
    ADD_FAILURE() << save.Name << ": the faultless run did not end (" << clean.Signal << ")";
    return false;
  }
  bool ok = true;
  // Records a failure and goes on, so one run reports everything that is wrong with it.
  auto fail = [&](const std::string& why) {
    ADD_FAILURE() << save.Name << ": the faultless run " << why;
    ok = false;
  };
  if (!clean.Escaped.empty()) fail("let an exception past the screen: " + clean.Escaped);
  if (clean.Open) fail("left a transaction open");
  for (const std::string& e : clean.Shown.Errors) fail("showed an error: " + e);
  for (const std::string& e : clean.Shown.ScriptFailures) fail("broke the script: " + e);
  // A save that changes nothing would match the state before it at each fault and prove nothing.
  if (clean.After == before) fail("wrote nothing: the case does not reach the save");
  for (const std::string& b : clean.Broken) fail("left a state its invariants refuse: " + b);
  if (!save.Success.empty() && !SaidSuccess(clean.Shown, save.Success))
    fail("did not show \"" + save.Success + "\"");
  return ok;
}

}  // namespace

// Strikes the save at one statement after another and accepts only the state before, the whole
// save or, where Steps allows it, the end of a step. If the faultless run is not in order, no
// fault is tried, since there is nothing sound to compare with.
FaultCoverage CheckWholeOrNothing(const FaultHarness& h, const FaultedSave& save) {
  FaultCoverage coverage;
  const Tables before = Contents(h.Database, Lower(save.Ignored), Lower(save.IgnoredColumns));
  Run clean;
  if (!Faultless(h, save, before, clean, true)) return coverage;
  Allowed allowed;
  allowed.Before = before;
  allowed.Whole = clean.After;
  std::vector<Tables> steps;
  for (const Tables& t : clean.Durable) {
    Tables s = WithoutIgnored(t, save);
    // Keeps real intermediate states only: the snapshots before, A, A, whole leave just A.
    if (s != before && s != clean.After && (steps.empty() || steps.back() != s)) steps.push_back(s);
  }
  coverage.Statements = static_cast<int>(clean.Count);
  coverage.Commits = static_cast<int>(steps.size());
  // When steps are not allowed, the list still serves below to say that a wrong state is the end
  // of a step.
  if (save.Steps) allowed.Steps = steps;

  int failures = 0;
  const int shown = std::getenv("VORTA_FAULT_TRACE") ? 1 << 30 : 8;
  // Shares the statements among test processes. With Shards = 4 and Shard = 1 this one takes 2, 6,
  // 10 and so on; shards 0 to 3 together cover each statement once. Shards must be at least 1 for
  // the loop to advance.
  for (long long k = 1 + save.Shard; k <= clean.Count; k += save.Shards) {
    Run r = Perform(h, save, k, AtFault::Fail, false);
    std::ostringstream why;
    const std::string at =
        save.Name + ", statement " + std::to_string(k) + " of " + std::to_string(clean.Count);
    if (!r.Ended) {
      why << "the run ended with " << (r.Signal.empty() ? "no report" : r.Signal);
    } else {
      const int which = allowed.Which(r.After);
      // A fault can strike after the last commit, or at a statement the save can do without. The
      // data is then complete and no message to the clerk is required.
      const bool whole = which == static_cast<int>(allowed.Steps.size()) + 1;
      // The run stopped before statement k, so the fault never struck.
      if (r.Count < k) why << "  the save ran only " << r.Count << " statements\n";
      if (!r.Escaped.empty()) why << "  an exception got past the screen: " << r.Escaped << "\n";
      if (r.Open) why << "  a transaction was left open\n";
      for (const std::string& e : r.Shown.ScriptFailures)
        why << "  the script broke: " << e << "\n";
      if (which < 0) {
        why << "  the database holds part of the save:\n"
            << Difference(h.Database, r.After, before, "before") << "   against the whole save:\n"
            << Difference(h.Database, r.After, allowed.Whole, "whole");
        for (size_t i = 0; i < steps.size(); ++i)
          if (r.After == steps[i])
            why << "   (it is the end of a step: the save commits " << steps.size() + 1
                << " times)\n";
      } else if (!whole) {
        // An error counts as telling, and so does a dialog the faultless run did not show. A
        // question that appears in both runs says nothing about the failure.
        bool told = !r.Shown.Errors.empty();
        for (const std::string& d : r.Shown.Dialogs)
          if (!Contains(clean.Shown.Dialogs, d)) told = true;
        if (!told) why << "  nothing told the clerk that the save failed\n";
        if (SaidSuccess(r.Shown, save.Success))
          why << "  the screen said \"" << save.Success << "\" of a save that failed\n";
      }
    }
    if (!why.str().empty()) {
      // Each failure is counted, even when it is no longer printed, so the total below is right.
      if (++failures <= shown)
        ADD_FAILURE() << at << " failed [" << Statement(r.Faulted) << "]:\n" << why.str();
    }
  }
  if (failures > shown)
    ADD_FAILURE() << save.Name << ": " << failures << " statements failed in all";
  std::cout << "[ whole or nothing ] " << save.Name << ": " << coverage.Statements
            << " statement positions, " << coverage.Commits << " commits on the way\n";
  return coverage;
}

// Kills the process at a number of points and reads the file as a new start would. Only the state
// before and the whole save pass; an intermediate commit does not, whatever Steps says, and no
// table is ignored.
FaultCoverage CheckCrashConsistent(const FaultHarness& h, const FaultedSave& save, int points) {
  FaultCoverage coverage;
  const char* file = sqlite3_db_filename(h.Database, "main");
  // SQLite gives an in-memory or temporary database an empty name, and such a database leaves
  // nothing to reopen after the kill.
  if (!file || !*file) {
    ADD_FAILURE() << save.Name << ": the crash check needs a database file";
    return coverage;
  }
  const std::string path = file;
  const std::vector<std::string> none;
  const Tables before = Contents(h.Database, none);
  // The file as it was, to put back before each run.
  sqlite3* copy = nullptr;
  sqlite3_open(":memory:", &copy);
  auto transfer = [](sqlite3* to, sqlite3* from) {
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    // With -1 all pages are copied in one step; a busy or locked database gives another code and
    // counts as failure.
    int rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
    if (b) sqlite3_backup_finish(b);
    return rc == SQLITE_DONE;
  };
  if (!transfer(copy, h.Database)) {
    ADD_FAILURE() << save.Name << ": cannot copy the database";
    sqlite3_close(copy);
    return coverage;
  }
  // What the next start finds in the file.
  auto reopen = [&](std::string& integrity) {
    // A fresh connection makes SQLite recover from the journal a killed process left behind, which
    // may write to the file, hence read-write. The integrity check answers with the single row
    // "ok" when it finds nothing.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    integrity.clear();
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
      integrity += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    Tables t = Contents(db, none);
    sqlite3_close(db);
    return t;
  };

  Run clean;
  if (!Faultless(h, save, before, clean, false)) {
    sqlite3_close(copy);
    return coverage;
  }
  std::string integrity;
  // Read from the file and not taken from clean.After, which leaves out the ignored tables and so
  // could not be compared with the later readings.
  const Tables whole = reopen(integrity);
  if (integrity != "ok") ADD_FAILURE() << save.Name << ": after the faultless run: " << integrity;
  coverage.Statements = static_cast<int>(clean.Count);

  // The first and the last statement and others spread evenly between.
  std::set<long long> at;
  const long long n = clean.Count;
  // With 101 statements and 5 points this gives 1, 26, 51, 76 and 101. With more points than
  // statements the division repeats numbers, and the set drops them.
  for (int i = 0; i < points && n > 0; ++i)
    at.insert(1 + (points > 1 ? (n - 1) * i / (points - 1) : 0));
  for (long long k : at) {
    // The faultless run and earlier kills may have committed to the file, so each run starts from
    // the copy.
    if (!transfer(h.Database, copy)) {
      ADD_FAILURE() << save.Name << ": cannot put the database back";
      break;
    }
    Run r = Perform(h, save, k, AtFault::Kill, false);
    const std::string where =
        save.Name + ", killed before statement " + std::to_string(k) + " of " + std::to_string(n);
    // Here a report is the failure: the child was meant to die before it could send one.
    if (r.Ended || r.Signal.empty()) {
      ADD_FAILURE() << where << ": the process was not killed";
      continue;
    }
    const Tables after = reopen(integrity);
    if (integrity != "ok") ADD_FAILURE() << where << ": integrity check: " << integrity;
    if (after != before && after != whole)
      ADD_FAILURE() << where << ": the file holds part of the save:\n"
                    << Difference(h.Database, after, before, "before")
                    << "   against the whole save:\n"
                    << Difference(h.Database, after, whole, "whole");
  }
  // Leaves the database as it was found for whatever the test does next.
  transfer(h.Database, copy);
  sqlite3_close(copy);
  std::cout << "[ crash ] " << save.Name << ": killed at " << at.size() << " of " << n
            << " statements\n";
  return coverage;
}

}  // namespace vorta
