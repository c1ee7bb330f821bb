#include "database/packages/PackageHelpers.h"

#include <cctype>
#include <utility>

namespace vorta {

namespace {

// The casts matter: toupper is undefined for a negative char, which a byte of an accented letter
// can be.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

void RegisterStandIns(PackageRegistry& registry, std::initializer_list<StandIn> table) {
  for (const StandIn& s : table) {
    PackageRoutine routine{s.Name, s.IsProcedure, s.ResultType, s.Body};
    routine.Columns = s.Columns;
    routine.ArgCount = s.ArgCount;
    routine.Rows = s.Rows;
    registry.Register(std::move(routine));
  }
}

// The reference points into the shared result, so it stays valid only while some Record or Records
// holds that result. If two columns share a name, the first wins.
const Variant& Record::operator[](std::string_view column) const {
  const std::vector<std::string>& columns = result_->Columns;
  for (size_t i = 0; i < columns.size(); ++i)
    if (SameName(columns[i], column)) return result_->Rows[row_][i];
  throw Exception("The statement gives no column " + std::string(column));
}

Records::Records(StatementResult result)
    : result_(std::make_shared<const StatementResult>(std::move(result))) {}

Records Rows(Connection& c, std::string_view sql, BindValues binds) {
  return Records(c.Run(sql, binds));
}

// A missing row and a null column both come back as Null, so callers cannot tell them apart.
Variant One(Connection& c, std::string_view sql, BindValues binds) {
  StatementResult result = c.Run(sql, binds);
  return result.Rows.empty() || result.Rows[0].empty() ? Variant() : result.Rows[0][0];
}

long long Exec(Connection& c, std::string_view sql, BindValues binds) {
  return c.Run(sql, binds).RowsAffected;
}

// An identifier cannot be a bind value, so the name becomes part of the statement text;
// NovoSequencialPedido checks a configured name before passing it here.
double Sequence(Connection& c, std::string_view name) {
  return One(c, "SELECT " + std::string(name) + ".NEXTVAL FROM DUAL").AsFloat();
}

// Columns A and B give "(A, B) VALUES (:A, :B)", each bind named after its column. An entry of
// `trocas` that matches no column of `origem` has no effect.
void InsereCopia(Connection& c, const char* tabela, const StatementResult& origem, size_t linha,
                 const BindValues& trocas) {
  std::string colunas, valores;
  BindValues binds;
  for (size_t i = 0; i < origem.Columns.size(); ++i) {
    const std::string& coluna = origem.Columns[i];
    if (!colunas.empty()) {
      colunas += ", ";
      valores += ", ";
    }
    colunas += coluna;
    valores += ":" + coluna;
    auto troca = trocas.find(coluna);
    binds[coluna] = troca != trocas.end() ? troca->second : origem.Rows[linha][i];
  }
  Exec(c, "INSERT INTO " + std::string(tabela) + " (" + colunas + ") VALUES (" + valores + ")",
       binds);
}

double NovoSequencialPedido(Connection& c, const Variant& empresa) {
  const Variant sequencia =
      One(c, "SELECT SQ_PEDIDO FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
          {{"EMPRESA", empresa}});
  std::string nome = sequencia.IsNull() ? std::string() : sequencia.AsString();
  nome.erase(0, nome.find_first_not_of(' '));
  // For an all-blank name the search returns npos, and npos + 1 wraps to 0, so the name ends up
  // empty and the default applies.
  nome.erase(nome.find_last_not_of(' ') + 1);
  // The company names its own sequence; a name that is not one is not run.
  if (nome.empty()) nome = "VORTA_VEN.SQ_PEDIDO";
  for (char ch : nome)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '.')
      throw Exception("Sequence " + nome + " não existe!");
  return Sequence(c, nome);
}

}  // namespace vorta
