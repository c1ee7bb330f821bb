/*
 * Computes what is paid, open and due on payable titles, and answers the smaller lookups on
 * creditors, permissions, accounts and purchase orders. The amounts build on each other: Liquidado
 * sums the settlements, Aberto subtracts them from the title's value, and ValorAtualizado adds
 * charges to what Aberto returns, so a change in Liquidado reaches all of them. The functions only
 * read; the two procedures write cost rows and due dates.
 */
#include "database/packages/PayablesPackages.h"

#include <cmath>
#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// Counts a null amount as 0, so an unfilled column does not disturb the arithmetic.
double NumeroPayablesPackages(const Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

// Each SUM has its own NVL because a sum over no rows is null and would turn the whole expression
// null. TRUNC lets a payment made at any hour of the day :DATA count. A reversal takes its date
// from its header row, ESTORNO_PAGAMENTO, not from the title's line.
constexpr const char* kSqlLiquidado = R"sql(
SELECT NVL((SELECT SUM(P.VALOR_LIQUIDO) FROM VORTA_FIN.PAGAMENTO_TITULO P
             WHERE P.SEQUENCIAL_TITULO_PAGAR = :TITULO AND TRUNC(P.DATA) <= :DATA), 0)
     + NVL((SELECT SUM(F.VALOR_LIQUIDO) FROM VORTA_FIN.PAGAMENTO_FATURA F
             WHERE F.SEQUENCIAL_TITULO_PAGAR = :TITULO AND TRUNC(F.DATA) <= :DATA), 0)
     - NVL((SELECT SUM(E.VALOR_LIQUIDO) FROM VORTA_FIN.ESTORNO_PAGAMENTO_TITULO E,
                   VORTA_FIN.ESTORNO_PAGAMENTO EP
             WHERE E.SEQUENCIAL_TITULO_PAGAR = :TITULO
               AND EP.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO
               AND TRUNC(EP.DATA) <= :DATA), 0) LIQUIDADO
  FROM DUAL
)sql";

// Today comes from the database clock, with the time of day cut off.
constexpr const char* kSqlHoje = "SELECT TRUNC(SYSDATE) HOJE FROM DUAL";

double Liquidado(Connection& c, const Variant& titulo, const Variant& data) {
  return NumeroPayablesPackages(One(c, kSqlLiquidado, {{"TITULO", titulo}, {"DATA", data}}));
}

Variant ValorLiquidado(Connection& c, Args& a) {
  CheckArity(a, 2, 3, "VALOR_LIQUIDADO");
  return Variant(Liquidado(c, a[0].Value, a[1].Value));
}

Variant ValorPago(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "VALOR_PAGO");
  return Variant(Liquidado(c, a[0].Value, One(c, kSqlHoje)));
}

// Shared by Aberto, ValorAtualizado and IncluirCustoTituloPagar, which read the columns by name;
// dropping one here makes the reader raise when it runs.
constexpr const char* kSqlTitulo = R"sql(
SELECT VALOR, ABATIMENTO, DATA_BAIXA, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, MULTA,
       MORA_DIARIA, VALOR_JUROS
  FROM VORTA_FIN.TITULO_PAGAR
 WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO
)sql";

double Aberto(Connection& c, const Variant& titulo, const Variant& data) {
  Records t = Rows(c, kSqlTitulo, {{"TITULO", titulo}});
  if (t.empty() || !t.front()["DATA_BAIXA"].IsNull()) return 0;
  const double aberto = NumeroPayablesPackages(t.front()["VALOR"]) -
                        std::max(0.0, NumeroPayablesPackages(t.front()["ABATIMENTO"])) -
                        Liquidado(c, titulo, data);
  // Rounding to cents removes the tiny remainders of binary subtraction, which could otherwise
  // leave a paid title slightly open.
  return std::max(0.0, std::round(aberto * 100) / 100);
}

// The database is asked for today only when the call leaves the date out.
Variant ValorAberto(Connection& c, Args& a) {
  CheckArity(a, 1, 2, "VALOR_ABERTO");
  return Variant(Aberto(c, a[0].Value, a.size() > 1 ? a[1].Value : One(c, kSqlHoje)));
}

// An unknown title gives Null here, while a settled one gives 0. For 1000.00 open, a fine of
// 20.00, a daily charge of 1.50, five days late and interest of 10.00, the result is 1000 + 20 +
// 7.50 + 10 = 1037.50.
Variant ValorAtualizado(Connection& c, Args& a) {
  CheckArity(a, 2, 2, "VALOR_ATUALIZADO");
  Records t = Rows(c, kSqlTitulo, {{"TITULO", a[0].Value}});
  if (t.empty()) return Variant();
  double valor = Aberto(c, a[0].Value, a[1].Value);
  // With nothing open, no fine, late charge or interest is added.
  if (valor <= 0) return Variant(valor);
  const Record r = t.front();
  // The original due date takes precedence, so postponing DATA_VENCIMENTO does not reduce the days
  // of delay.
  const Variant vencimento =
      r["DATA_VENCIMENTO_ORIGINAL"].IsNull() ? r["DATA_VENCIMENTO"] : r["DATA_VENCIMENTO_ORIGINAL"];
  if (!vencimento.IsNull() && !a[1].Value.IsNull()) {
    // Floor drops the time of day, so the delay is in whole calendar days: due on the 10th at
    // 23:00 and valued on the 11th at 01:00 is one day late.
    const double atraso = std::floor(a[1].Value.AsFloat()) - std::floor(vencimento.AsFloat());
    if (atraso > 0)
      valor += std::max(0.0, NumeroPayablesPackages(r["MULTA"])) +
               atraso * std::max(0.0, NumeroPayablesPackages(r["MORA_DIARIA"]));
  }
  // Interest is added whether or not the title is late, since it stands outside the delay test.
  valor += std::max(0.0, NumeroPayablesPackages(r["VALOR_JUROS"]));
  return Variant(std::round(valor * 100) / 100);
}

// The customer's name is tried first; the supplier's is used only when no customer name is found.
constexpr const char* kSqlDescricao = R"sql(
SELECT NVL((SELECT C.RAZAO_SOCIAL FROM VORTA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE),
           (SELECT F.RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR F
             WHERE F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR)) NOME
  FROM VORTA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO
)sql";

Variant DescricaoTitulo(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "DESCRICAO_TITULO");
  return One(c, kSqlDescricao, {{"TITULO", a[0].Value}});
}

Variant SituacaoFornecedor(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "SITUACAO_FORNECEDOR");
  return One(c, "SELECT SITUACAO FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
             {{"F", a[0].Value}});
}

// A type with no user rows is open to everyone; the first row added for it restricts it to the
// listed users. USER is the database session's user, compared without regard to case.
constexpr const char* kSqlPermissaoOcorrencia = R"sql(
SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM VORTA_FIN.OCORRENCIA_PAGAR_USUARIO U
                              WHERE U.ID_OCORRENCIA_PAGAR = :TIPO)
              OR EXISTS (SELECT 1 FROM VORTA_FIN.OCORRENCIA_PAGAR_USUARIO U
                          WHERE U.ID_OCORRENCIA_PAGAR = :TIPO AND UPPER(U.USUARIO) = UPPER(USER))
            THEN 1 ELSE 0 END PERMITIDO
  FROM DUAL
)sql";

Variant PermissaoUsuario(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "PERMISSAO_USUARIO");
  return One(c, kSqlPermissaoOcorrencia, {{"TIPO", a[0].Value}});
}

// The order decides which line is last, and IncluirCustoTituloPagar gives that line the remainder,
// so a fixed order keeps the split repeatable.
constexpr const char* kSqlItensTabelaPayablesPackages = R"sql(
SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, NVL(PERCENTUAL, 0) PERCENTUAL
  FROM VORTA_GER.TABELA_RATEIO_ITEM
 WHERE ID_TABELA_RATEIO = :TABELA
 ORDER BY ID_TABELA_RATEIO_ITEM
)sql";

constexpr const char* kSqlInsereCustoPayablesPackages = R"sql(
INSERT INTO VORTA_FIN.CUSTO_TITULO_PAGAR
  (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)
VALUES (:ID, :TITULO, :EMPENHO, :OBJETO, :VALOR)
)sql";

// Works in whole cents so that the rows add up exactly to the title's value. For 100.00 over three
// lines of 33.33 percent, the rows get 33.33, 33.33 and 33.34. A table without lines writes
// nothing. Existing cost rows are not removed, so a second call adds another set.
void IncluirCustoTituloPagar(Connection& c, Args& a) {
  CheckArity(a, 2, 2, "INCLUIR_CUSTO_TITULO_PAGAR");
  const Variant titulo = a[1].Value;
  Records t = Rows(c, kSqlTitulo, {{"TITULO", titulo}});
  if (t.empty()) AppError("Título a pagar não encontrado.");
  // llround rather than a cast, because a product can land just below the whole cent and would be
  // truncated to one cent less.
  const long long total = std::llround(NumeroPayablesPackages(t.front()["VALOR"]) * 100);
  Records itens = Rows(c, kSqlItensTabelaPayablesPackages, {{"TABELA", a[0].Value}});
  long long distribuido = 0;
  for (size_t i = 0; i < itens.size(); ++i) {
    // The last line's own percentage is not read: it takes whatever is left, including any
    // shortfall when the percentages do not reach 100.
    const long long centavos =
        i + 1 == itens.size()
            ? total - distribuido
            : std::llround(static_cast<double>(total) * itens[i]["PERCENTUAL"].AsFloat() / 100);
    distribuido += centavos;
    Exec(c, kSqlInsereCustoPayablesPackages,
         {{"ID", Variant(Sequence(c, "VORTA_FIN.SQ_CUSTO_TITULO_PAGAR"))},
          {"TITULO", titulo},
          {"EMPENHO", itens[i]["CODIGO_EMPENHO"]},
          {"OBJETO", itens[i]["CODIGO_OBJETO_CUSTO"]},
          {"VALOR", Variant(static_cast<double>(centavos) / 100)}});
  }
}

// MIN makes each subquery return exactly one row, null when nothing matches, which lets NVL fall
// through to the commitment's own account. It also settles on one account when several match.
constexpr const char* kSqlContaEmpenho = R"sql(
SELECT NVL((SELECT MIN(C.CONTA) FROM VORTA_GER.EMPENHO_CONTA EC, VORTA_FIS.CONTA_CONTABIL C
             WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA
               AND EC.CODIGO_OBJETO_CUSTO = :OBJETO
               AND C.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL),
           (SELECT MIN(C.CONTA) FROM VORTA_GER.EMPENHO E, VORTA_FIS.CONTA_CONTABIL C
             WHERE E.CODIGO_EMPENHO = :EMPENHO
               AND C.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL)) CONTA
  FROM DUAL
)sql";

Variant ProcuraContaEmpenho(Connection& c, Args& a) {
  CheckArity(a, 3, 3, "PROCURA_CONTA_EMPENHO");
  return One(c, kSqlContaEmpenho,
             {{"EMPENHO", a[0].Value}, {"EMPRESA", a[1].Value}, {"OBJETO", a[2].Value}});
}

constexpr const char* kSqlOrdensNota = R"sql(
SELECT NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
 ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA
)sql";

// Orders come by year and then number, for example "15/2023, 3/2024". A note without orders gives
// Null rather than an empty text.
Variant ConcatenaOrdemCompra(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "CONCATENA_ORDEM_COMPRA");
  std::string ordens;
  for (const Record r : Rows(c, kSqlOrdensNota, {{"NOTA", a[0].Value}}))
    ordens += (ordens.empty() ? "" : ", ") +
              FormatFloat("0", NumeroPayablesPackages(r["NUMERO_ORDEM_COMPRA"])) + "/" +
              FormatFloat("0", NumeroPayablesPackages(r["ANO_ORDEM_COMPRA"]));
  return ordens.empty() ? Variant() : Variant(ordens);
}

// A retained-tax title falls due with the first of the note's other open
// titles (the tax is paid when the supplier is).
constexpr const char* kSqlVencimentoImposto = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR
   SET DATA_VENCIMENTO = (SELECT MIN(T.DATA_VENCIMENTO) FROM VORTA_FIN.TITULO_PAGAR T
                           WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                             AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL AND T.DATA_BAIXA IS NULL)
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND SEQUENCIAL_TRIBUTACAO_ENTRADA IS NOT NULL
   AND CODIGO_EMPRESA = :EMPRESA AND DATA_BAIXA IS NULL
   AND EXISTS (SELECT 1 FROM VORTA_FIN.TITULO_PAGAR T
                WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                  AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL AND T.DATA_BAIXA IS NULL)
)sql";

// A single UPDATE does the work. Its EXISTS condition repeats the subquery's filter: without it, a
// note with no other open title would have its tax titles' due date set to null.
void AtualizaImpostoTituloDataPgto(Connection& c, Args& a) {
  CheckArity(a, 3, 3, "ATUALIZAIMPOSTOTITULODATAPGTO");
  Exec(c, kSqlVencimentoImposto, {{"NOTA", a[0].Value}, {"EMPRESA", a[2].Value}});
}

}  // namespace

void RegisterPayablesPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO", ftFloat, ValorLiquidado),
          Function("VORTA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", ftFloat, ValorPago),
          Function("VORTA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", ftFloat, ValorAberto),
          Function("VORTA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", ftFloat, ValorAtualizado),
          Function("VORTA_FIN.DESCRICAO_TITULO", ftString, DescricaoTitulo),
          Function("VORTA_MAT.SITUACAO_FORNECEDOR", ftString, SituacaoFornecedor),
          Function("VORTA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO", ftFloat, PermissaoUsuario),
          Procedure("VORTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR",
                    IncluirCustoTituloPagar),
          Function("VORTA_FIN.PROCURA_CONTA_EMPENHO", ftString, ProcuraContaEmpenho),
          Procedure("VORTA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO",
                    AtualizaImpostoTituloDataPgto),
          Function("VORTA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA", ftString,
                   ConcatenaOrdemCompra),
      });
}

}  // namespace vorta
