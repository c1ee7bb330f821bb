#pragma once
// Reading Oracle-dialect scripts statement by statement, as the schema files
// and the SQL shell are written:
// - a statement ends with ";" as the last thing on a line, outside string
//   literals, quoted identifiers and comments; the ";" is dropped;
// - a PL/SQL block (text starting with BEGIN or DECLARE) keeps its inner ";"
//   and ends with a line holding only "/"; a "/" line also ends any other
//   pending statement;
// - comments and blank lines before a statement are dropped.
// At the end of the input whatever is pending is a statement of its own, so
// "-e 'BEGIN ... END;'" needs no "/".
#include <string>
#include <string_view>
#include <vector>

namespace vorta {

struct ScriptStatement {
  std::string Text;
  int Line = 0;  // 1-based line where the statement starts
};

class ScriptReader {
 public:
  // Feeds one line (without its line break); returns the statements it completed.
  std::vector<ScriptStatement> AddLine(std::string_view line);
  // Ends the input; returns the statement left pending, if any.
  std::vector<ScriptStatement> Finish();
  // Whether a statement has begun and not ended (the shell's continuation prompt).
  bool Pending() const { return !buffer_.empty(); }

 private:
  void Emit(std::vector<ScriptStatement>& out);

  std::string buffer_;
  int startLine_ = 0;
  int line_ = 0;
  bool inLiteral_ = false;  // inside '...'
  bool inQuoted_ = false;   // inside "..."
  bool inComment_ = false;  // inside /* ... */
};

std::vector<ScriptStatement> SplitScript(std::string_view script);

}  // namespace vorta
