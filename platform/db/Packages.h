#pragma once
// Stored-package stand-ins: C++ routines registered under their full dotted
// Oracle name ("VORTA.PKG_ERRO.MENSAGEM_ERRO"). SQL reaches a function from a
// SELECT list; a PL/SQL block reaches a procedure (or a function whose result
// it drops). A stand-in raises EDatabaseError("ORA-20001: ...") as the real
// package raises an application error.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/FieldType.h"

namespace vorta {

class Connection;

enum class ParamDirection { In, Out, InOut };

// One argument of a call. Out and in-out arguments are written back to the
// caller's bind variable by the block interpreter.
struct PackageArg {
  std::string Name;  // set for named notation (p_empresa => :empresa), else empty
  Variant Value;
};

using PackageBody = std::function<Variant(Connection& connection, std::vector<PackageArg>& args)>;

// A pipelined function, read as a table: SELECT ... FROM TABLE(pkg.fn(:a, :b)).
// Its columns are declared in Oracle types ("NUMBER", "VARCHAR2(100)",
// "DATE"), so the dataset layer types its fields as it types a table's.
struct PipelinedColumn {
  std::string Name;
  std::string DeclaredType;
};
using TableRows = std::vector<std::vector<Variant>>;
using TableBody = std::function<TableRows(Connection& connection, std::vector<PackageArg>& args)>;

struct PackageRoutine {
  std::string Name;          // upper case, dotted: "VORTA.PKG_VORTA.GET_EMPRESA"
  bool IsProcedure = false;  // procedures cannot be called from SQL expressions
  TFieldType ResultType = ftUnknown;
  PackageBody Body;
  // Set for a pipelined function: its columns, how many arguments it takes
  // (missing trailing ones are Null) and the rows it gives. Such a routine is
  // reached only from FROM TABLE(...), never as a scalar.
  std::vector<PipelinedColumn> Columns{};
  int ArgCount = 0;
  TableBody Rows{};
  bool IsTable() const { return static_cast<bool>(Rows); }
};

class PackageRegistry {
 public:
  // The registry every connection uses unless given another.
  static PackageRegistry& Global();

  void Register(PackageRoutine routine);  // replaces a routine of the same name
  const PackageRoutine* Find(std::string_view dottedName) const;  // case-insensitive
  const std::map<std::string, PackageRoutine>& Routines() const { return routines_; }

  // The name under which a function is registered with the embedded engine
  // ("VORTA.PKG_ERRO.MENSAGEM_ERRO" -> "VORTA__PKG_ERRO__MENSAGEM_ERRO").
  static std::string EngineName(std::string_view dottedName);

 private:
  std::map<std::string, PackageRoutine> routines_;
};

}  // namespace vorta
