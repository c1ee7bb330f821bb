#include "database/packages/ReceivablesSettlementPackages.h"

#include <cmath>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlTituloReceivablesSettlementPackages = R"sql(
SELECT VALOR - NVL(VALOR_RECEBIDO, 0) ABERTO, DATA_VENCIMENTO, NVL(MULTA, 0) MULTA,
       NVL(MORA_DIARIA, 0) MORA_DIARIA
  FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

constexpr const char* kSqlUsuarios = R"sql(
SELECT COUNT(*) TOTAL, SUM(CASE WHEN USUARIO = USER THEN 1 ELSE 0 END) DO_USUARIO
  FROM VORTA_FIN.TIPO_BAIXA_USUARIO
 WHERE CODIGO_TIPO_BAIXA = :TIPO
)sql";

constexpr const char* kSqlContas = R"sql(
SELECT COUNT(*) TOTAL,
       SUM(CASE WHEN SEQUENCIAL_CONTA_CORRENTE = :CONTA THEN 1 ELSE 0 END) DA_CONTA
  FROM VORTA_FIN.TIPO_BAIXA_CONTA_CORRENTE
 WHERE CODIGO_TIPO_BAIXA = :TIPO
)sql";

constexpr const char* kSqlExcluiLinks = R"sql(
DELETE FROM VORTA_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = :CHEQUE
)sql";

constexpr const char* kSqlExcluiSemCheque = R"sql(
DELETE FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE
 WHERE NOT EXISTS (SELECT 1 FROM VORTA_FIN.LINK_RECEBIMENTO_CHEQUE L
                    WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = RECEBIMENTO_TITULO_CHEQUE.ID_RECEBIMENTO_TITULO_CHEQUE)
)sql";

constexpr const char* kSqlExcluiCheque = R"sql(
DELETE FROM VORTA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :CHEQUE
)sql";

double Centavos(double v) { return std::round(v * 100.0) / 100.0; }

double NumeroReceivablesSettlementPackages(const Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

struct Titulo {
  bool existe = false;
  double aberto = 0, multa = 0, mora = 0;
  double diasAtraso = 0;
};

Titulo LeTitulo(Connection& c, const Variant& chave, const Variant& data) {
  Titulo t;
  Records r = Rows(c, kSqlTituloReceivablesSettlementPackages, {{"TITULO", chave}});
  if (r.size() == 0) return t;
  t.existe = true;
  t.aberto = NumeroReceivablesSettlementPackages(r[0]["ABERTO"]);
  const Variant vencimento = r[0]["DATA_VENCIMENTO"];
  if (!data.IsNull() && !vencimento.IsNull())
    t.diasAtraso = std::floor(data.AsFloat()) - std::floor(vencimento.AsFloat());
  if (t.diasAtraso > 0 && t.aberto > 0) {
    t.multa = Centavos(t.aberto * NumeroReceivablesSettlementPackages(r[0]["MULTA"]) / 100.0);
    t.mora = Centavos(t.aberto * NumeroReceivablesSettlementPackages(r[0]["MORA_DIARIA"]) / 100.0 *
                      t.diasAtraso);
  }
  return t;
}

Variant ValorMulta(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "VALOR_MULTA");
  return Variant(LeTitulo(c, args[0].Value, args[1].Value).multa);
}

constexpr const char* kSqlAbertoSemData = R"sql(
SELECT VALOR, ABATIMENTO, VALOR_RECEBIDO, DATA_BAIXA
  FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

Variant ValorAbertoSemData(Connection& c, const Variant& chave) {
  Records t = Rows(c, kSqlAbertoSemData, {{"TITULO", chave}});
  if (t.empty() || !t.front()["DATA_BAIXA"].IsNull()) return Variant(0);
  const double aberto =
      NumeroReceivablesSettlementPackages(t.front()["VALOR"]) -
      std::max(0.0, NumeroReceivablesSettlementPackages(t.front()["ABATIMENTO"])) -
      NumeroReceivablesSettlementPackages(t.front()["VALOR_RECEBIDO"]);
  return Variant(std::max(0.0, std::round(aberto * 100) / 100));
}

Variant ValorMora(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "VALOR_MORA");
  return Variant(LeTitulo(c, args[0].Value, args[1].Value).mora);
}

// What the title is worth today: on a date, its open value with the fine
// and the interest due by then; without one, the open value net of the
// abatement of a title not yet settled (the lists' column).
Variant ValorAtualizadoReceivablesSettlementPackages(Connection& c, Args& args) {
  CheckArity(args, 1, 2, "VALOR_ATUALIZADO");
  if (args.size() == 1) return ValorAbertoSemData(c, args[0].Value);
  Titulo t = LeTitulo(c, args[0].Value, args[1].Value);
  if (!t.existe) return Variant();
  return Variant(Centavos(t.aberto + t.multa + t.mora));
}

Variant PermissaoUsuarioReceivablesSettlementPackages(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "PERMISSAO_USUARIO");
  Records r = Rows(c, kSqlUsuarios, {{"TIPO", args[0].Value}});
  if (NumeroReceivablesSettlementPackages(r[0]["TOTAL"]) == 0) return Variant(1.0);
  return Variant(NumeroReceivablesSettlementPackages(r[0]["DO_USUARIO"]) > 0 ? 1.0 : 0.0);
}

Variant PermissaoContaCorrente(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "PERMISSAO_CONTA_CORRENTE");
  Records r = Rows(c, kSqlContas, {{"TIPO", args[0].Value}, {"CONTA", args[1].Value}});
  if (NumeroReceivablesSettlementPackages(r[0]["TOTAL"]) == 0) return Variant(1.0);
  return Variant(NumeroReceivablesSettlementPackages(r[0]["DA_CONTA"]) > 0 ? 1.0 : 0.0);
}

void ExcluirCheque(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "EXCLUIR");
  Exec(c, kSqlExcluiLinks, {{"CHEQUE", args[0].Value}});
  Exec(c, kSqlExcluiSemCheque);
  Exec(c, kSqlExcluiCheque, {{"CHEQUE", args[0].Value}});
}

}  // namespace

void RegisterReceivablesSettlementPackages(PackageRegistry& registry) {
  RegisterStandIns(registry,
                   {
                       Function("VORTA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA", ftFloat, ValorMulta),
                       Function("VORTA_FIN.PKG_TITULO_RECEBER.VALOR_MORA", ftFloat, ValorMora),
                       Function("VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO", ftFloat,
                                ValorAtualizadoReceivablesSettlementPackages),
                       Function("VORTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO", ftFloat,
                                PermissaoUsuarioReceivablesSettlementPackages),
                       Function("VORTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE", ftFloat,
                                PermissaoContaCorrente),
                       Procedure("VORTA_FIN.PKG_CHEQUE_PRE.EXCLUIR", ExcluirCheque),
                   });
}

}  // namespace vorta
