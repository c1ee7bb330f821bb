#pragma once
// A small PL/SQL interpreter for the anonymous blocks the screens send:
// statement lists, nested BEGIN/END, DECLARE with simple variables, IF/ELSIF/
// ELSE, SQL%NOTFOUND / SQL%FOUND / SQL%ROWCOUNT, EXCEPTION WHEN OTHERS (and
// named exceptions NO_DATA_FOUND, DUP_VAL_ON_INDEX), COMMIT, ROLLBACK, NULL;,
// RAISE_APPLICATION_ERROR, SELECT ... INTO, FOR r IN (SELECT ...) LOOP,
// procedure calls with positional or named (=>) arguments, assignments to
// package variables. Unsupported constructs raise EDatabaseError naming them.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/Packages.h"

namespace vorta::oracle {

// Bind variables of the block by upper-case name; out arguments of called
// procedures are written back here.
using BindValues = std::map<std::string, Variant>;

struct StatementResult {
  long long RowsAffected = 0;                 // for DML
  std::vector<std::string> Columns;           // for SELECT
  std::vector<std::vector<Variant>> Rows;     // for SELECT
};

// The connection side the interpreter runs on.
class BlockHost {
 public:
  virtual ~BlockHost() = default;
  // One Oracle SQL statement (not a block), binds by name.
  virtual StatementResult Execute(std::string_view oracleSql, const BindValues& binds) = 0;
  // A stored procedure or function (result dropped) by dotted name.
  virtual void Call(std::string_view dottedName, std::vector<PackageArg>& args) = 0;
  // COMMIT / ROLLBACK written in the block.
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  // PKG.VARIAVEL := valor: a package variable of the session, by dotted name.
  virtual void SetPackageVariable(std::string_view dottedName, const Variant& value);
};

class Block;

// Parses once; the parsed block is kept and reused for the same text.
std::shared_ptr<const Block> ParseBlock(std::string_view blockSql);
// Parses without keeping the result (the fuzz driver reads millions of texts).
std::shared_ptr<const Block> ParseBlockUncached(std::string_view blockSql);

// Runs a parsed block. Binds the block reads or writes are in `binds`.
void RunBlock(const Block& block, BlockHost& host, BindValues& binds);

// True when the statement is an anonymous block (BEGIN ... / DECLARE ...).
bool IsBlock(std::string_view sql);

}  // namespace vorta::oracle
