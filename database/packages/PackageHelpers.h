#pragma once
// What the stand-in files share: their registration table, the server's
// complaint about a call with the wrong number of arguments or an
// application error, and the few ways a stand-in runs its statements -
// rows read by column name, one value, a DML count, a sequence.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Packages.h"

namespace vorta {

using Args = std::vector<PackageArg>;

// One line of a registration table: a procedure, or a function with the
// type its result takes in SQL.
struct StandIn {
  const char* Name;
  bool IsProcedure;
  TFieldType ResultType;
  PackageBody Body;
  // A pipelined function: its columns, arguments and rows (see Packages.h).
  std::vector<PipelinedColumn> Columns{};
  int ArgCount = 0;
  TableBody Rows{};
};

inline StandIn Procedure(const char* name, void (*body)(Connection&, Args&)) {
  return {name, true, ftUnknown, [body](Connection& c, Args& args) {
            body(c, args);
            return Variant();
          }};
}

inline StandIn Function(const char* name, TFieldType type, Variant (*body)(Connection&, Args&)) {
  return {name, false, type, body};
}

// A pipelined function read as FROM TABLE(name(...)).
inline StandIn Pipelined(const char* name, std::vector<PipelinedColumn> columns, int argCount,
                         TableRows (*rows)(Connection&, Args&)) {
  return {name, false, ftUnknown, nullptr, std::move(columns), argCount, rows};
}

void RegisterStandIns(PackageRegistry& registry, std::initializer_list<StandIn> table);

// Raises ORA-06553 (PLS-306) unless the call has from `min` to `max` arguments.
inline void CheckArity(const std::vector<PackageArg>& args, size_t min, size_t max,
                       std::string_view routine) {
  if (args.size() < min || args.size() > max)
    throw EDatabaseError(6553,
                         "ORA-06553: PLS-306: wrong number or types of arguments in call to '" +
                             std::string(routine) + "'");
}

// The application error a package raises: "ORA-20001: <text>".
[[noreturn]] inline void AppError(const std::string& text) {
  throw EDatabaseError(20001, "ORA-20001: " + text);
}

// One row of a SELECT, read by the names the statement gives its columns
// (an expression needs an alias). A name the statement does not give
// raises, so a stand-in never reads a column it did not ask for.
class Record {
 public:
  const Variant& operator[](std::string_view column) const;

 private:
  friend class Records;
  Record(std::shared_ptr<const StatementResult> result, size_t row)
      : result_(std::move(result)), row_(row) {}
  std::shared_ptr<const StatementResult> result_;
  size_t row_;
};

// The rows of a SELECT, first to last.
class Records {
 public:
  explicit Records(StatementResult result);

  bool empty() const { return result_->Rows.empty(); }
  size_t size() const { return result_->Rows.size(); }
  Record operator[](size_t row) const { return Record(result_, row); }
  Record front() const { return (*this)[0]; }

  class iterator {
   public:
    Record operator*() const { return (*records_)[row_]; }
    iterator& operator++() {
      ++row_;
      return *this;
    }
    bool operator!=(const iterator& other) const { return row_ != other.row_; }

   private:
    friend class Records;
    iterator(const Records* records, size_t row) : records_(records), row_(row) {}
    const Records* records_;
    size_t row_;
  };
  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, size()); }

 private:
  std::shared_ptr<const StatementResult> result_;
};

Records Rows(Connection& c, std::string_view sql, BindValues binds = {});
// The only column of the first row; Null when there is no row.
Variant One(Connection& c, std::string_view sql, BindValues binds = {});
// Rows affected.
long long Exec(Connection& c, std::string_view sql, BindValues binds = {});
// The next value of a sequence the stand-in names.
double Sequence(Connection& c, std::string_view name);
// The key (and number) of a new order of the company, from the sequence the
// company names, VORTA_VEN.SQ_PEDIDO when it names none.
double NovoSequencialPedido(Connection& c, const Variant& empresa);
// Writes a copy of row `linha` of `origem` into `tabela`, the columns named in
// `trocas` replaced; the column names come from the table itself.
void InsereCopia(Connection& c, const char* tabela, const StatementResult& origem, size_t linha,
                 const BindValues& trocas);

}  // namespace vorta
