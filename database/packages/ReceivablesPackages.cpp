#include "database/packages/ReceivablesPackages.h"

#include <algorithm>
#include <cmath>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

double NumeroReceivablesPackages(const Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

constexpr const char* kSqlTituloReceivablesPackages = R"sql(
SELECT VALOR, ABATIMENTO, VALOR_RECEBIDO, DATA_BAIXA, CODIGO_TIPO_BAIXA, VALOR_LUCRO_PERDA
  FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

Variant ValorLiquidadoReceivablesPackages(Connection& c, Args& a) {
  CheckArity(a, 2, 3, "VALOR_LIQUIDADO");
  Records t = Rows(c, kSqlTituloReceivablesPackages, {{"TITULO", a[0].Value}});
  if (t.empty() || t.front()["DATA_BAIXA"].IsNull()) return Variant(0);
  if (!a[1].Value.IsNull() && t.front()["DATA_BAIXA"].AsFloat() > a[1].Value.AsFloat() + 0.99999)
    return Variant(0);
  return Variant(NumeroReceivablesPackages(t.front()["VALOR_RECEBIDO"]));
}

// What a settlement wrote off without receiving it.
constexpr const char* kSqlCancelado = R"sql(
SELECT CASE WHEN T.DATA_BAIXA IS NULL THEN 0
            ELSE GREATEST(NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0), 0) END
  FROM VORTA_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

Variant ValorCancelado(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "VALOR_CANCELADO");
  return Variant(NumeroReceivablesPackages(One(c, kSqlCancelado, {{"TITULO", a[0].Value}})));
}

constexpr const char* kSqlBloqueio = R"sql(
SELECT COUNT(*) FROM VORTA_FIN.INSTRUCAO_COBRANCA_BLOQUEIO
 WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND USUARIO = USER
)sql";

Variant PermissaoInstrucao(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "PERMISSAO_USUARIO");
  return Variant(NumeroReceivablesPackages(One(c, kSqlBloqueio, {{"CODIGO", a[0].Value}})) > 0 ? 0
                                                                                               : 1);
}

Variant ValorLucroPerda(Connection& c, Args& a) {
  CheckArity(a, 1, 2, "VALOR_TITULO_LUCRO_PERDA");
  Records t = Rows(c, kSqlTituloReceivablesPackages, {{"TITULO", a[0].Value}});
  return t.empty() ? Variant(0)
                   : Variant(NumeroReceivablesPackages(t.front()["VALOR_LUCRO_PERDA"]));
}

// A title's current portfolio is the one of its collection species.
constexpr const char* kSqlCarteiraAtual = R"sql(
SELECT EC.CODIGO_CARTEIRA
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.ESPECIE_COBRANCA EC
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO
   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
)sql";

Variant CarteiraAtual(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "CARTEIRA_ATUAL");
  return One(c, kSqlCarteiraAtual, {{"TITULO", a[0].Value}});
}

// What was received of a title's face value: interest and fines paid on top
// of it are not counted.
constexpr const char* kSqlRecebidoNominal = R"sql(
SELECT LEAST(NVL(VALOR_RECEBIDO, 0), NVL(VALOR, 0)) FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

Variant ValorRecebidoNominal(Connection& c, Args& a) {
  CheckArity(a, 1, 2, "VALOR_RECEBIDO_NOMINAL");
  return Variant(NumeroReceivablesPackages(One(c, kSqlRecebidoNominal, {{"TITULO", a[0].Value}})));
}

}  // namespace

void RegisterReceivablesPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO", ftFloat,
                   ValorLiquidadoReceivablesPackages),
          Function("VORTA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO", ftFloat, ValorCancelado),
          Function("VORTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO", ftFloat,
                   PermissaoInstrucao),
          Function("VORTA_FIN.VALOR_TITULO_LUCRO_PERDA", ftFloat, ValorLucroPerda),
          Function("VORTA_FIN.CARTEIRA_ATUAL", ftString, CarteiraAtual),
          Function("VORTA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_NOMINAL", ftFloat,
                   ValorRecebidoNominal),
      });
}

}  // namespace vorta
