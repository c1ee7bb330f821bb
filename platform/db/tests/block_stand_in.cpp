// Temporary: a minimal block runner for these tests until the interpreter
// lands. Statements split at ";", BEGIN/END dropped, COMMIT/ROLLBACK passed on.
#include <cctype>
#include <string>

#include "platform/core/Format.h"
#include "platform/db/oracle/Plsql.h"

namespace vorta::oracle {

// Keeps a block as plain text: parsing only copies it into a shared object, and each run splits
// that text again and hands the statements to the host in order, all with the same binds.
class Block {
 public:
  std::string Text;
};

bool IsBlock(std::string_view sql) {
  std::string head = UpperCase(Trim(std::string(sql.substr(0, 10))));
  return head.rfind("BEGIN", 0) == 0 || head.rfind("DECLARE", 0) == 0;
}

std::shared_ptr<const Block> ParseBlock(std::string_view blockSql) {
  auto b = std::make_shared<Block>();
  b->Text = blockSql;
  return b;
}

void RunBlock(const Block& block, BlockHost& host, BindValues& binds) {
  size_t start = 0;
  while (start < block.Text.size()) {
    size_t end = block.Text.find(';', start);
    if (end == std::string::npos) end = block.Text.size();
    std::string stmt = Trim(block.Text.substr(start, end - start));
    start = end + 1;
    std::string up = UpperCase(stmt);
    // No ";" follows BEGIN, so it arrives in one piece with the first statement: "BEGIN COMMIT"
    // becomes "COMMIT". The upper-case copy is made again because the comparisons below must see
    // the shortened text.
    if (up.rfind("BEGIN", 0) == 0) stmt = Trim(stmt.substr(5)), up = UpperCase(stmt);
    if (stmt.empty() || up == "END") continue;
    if (up == "COMMIT")
      host.Commit();
    else if (up == "ROLLBACK")
      host.Rollback();
    else
      host.Execute(stmt, binds);
  }
}

}  // namespace vorta::oracle
