/*
 * Writes the cost distribution lines of incoming notes in NOTA_ENTRADA_CUSTO, for two database
 * procedures that the registry maps to the C++ functions here. One splits a note's value by the
 * percentages of an apportionment table, the other spreads a freight note's open value over the
 * lines of the notes it carries. Both work in whole cents and keep a running sum, so the last line
 * can close the total exactly. The two meet in the ORIGEM column, which tells generated lines from
 * the rest.
 */
#include "database/packages/IncomingCostPackages.h"

#include <cmath>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlValorNota = R"sql(
SELECT NVL(VALOR_TOTAL, 0) FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// The order matters beyond display: the last row returned is the one that absorbs the rounding
// difference.
constexpr const char* kSqlItensTabela = R"sql(
SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, NVL(PERCENTUAL, 0) PERCENTUAL
  FROM VORTA_GER.TABELA_RATEIO_ITEM
 WHERE ID_TABELA_RATEIO = :TABELA
 ORDER BY ID_TABELA_RATEIO_ITEM
)sql";

// Origin 'M' keeps these lines out of the delete in GeraCustoNotaFrete, which removes only 'A'
// lines.
constexpr const char* kSqlInsereLinha = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO
  (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM)
VALUES (:ID, :NOTA, :EMPENHO, :OBJETO, :VALOR, 'M')
)sql";

void IncluirNotaEntradaCusto(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "INCLUIR_NOTA_ENTRADA_CUSTO");
  const Variant nota = args[1].Value;
  const long long total = std::llround(One(c, kSqlValorNota, {{"NOTA", nota}}).AsFloat() * 100);
  Records itens = Rows(c, kSqlItensTabela, {{"TABELA", args[0].Value}});
  long long distribuido = 0;
  for (size_t i = 0; i < itens.size(); ++i) {
    // The last line's own percentage is not read. With 100.00 and three items of 33.33, the lines
    // get 3333, 3333 and 3334 cents.
    const long long centavos =
        i + 1 == itens.size()
            ? total - distribuido
            : std::llround(static_cast<double>(total) * itens[i]["PERCENTUAL"].AsFloat() / 100);
    distribuido += centavos;
    Exec(c, kSqlInsereLinha,
         {{"ID", Variant(Sequence(c, "VORTA_MAT.SQ_NOTA_ENTRADA_CUSTO"))},
          {"NOTA", nota},
          {"EMPENHO", itens[i]["CODIGO_EMPENHO"]},
          {"OBJETO", itens[i]["CODIGO_OBJETO_CUSTO"]},
          {"VALOR", Variant(static_cast<double>(centavos) / 100)}});
  }
}

// The freight note's share of the cost of what it carried: its value still
// open (what hand-typed lines leave) over the distribution lines of the
// notes it carries, in proportion to each line, in cents; the last line
// takes what the rounding left. Its earlier generated lines are replaced.
constexpr const char* kSqlApagaGeradas = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ORIGEM = 'A'
)sql";

constexpr const char* kSqlAbertoFrete = R"sql(
SELECT NVL(N.VALOR_TOTAL, 0) - NVL((SELECT SUM(C.VALOR) FROM VORTA_MAT.NOTA_ENTRADA_CUSTO C
                                     WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0)
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// Lines of zero or negative value stay out, so they neither receive a share nor change the
// proportions.
constexpr const char* kSqlLinhasTransportadas = R"sql(
SELECT C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.CODIGO_CONTA_CONTABIL, C.VALOR
  FROM VORTA_MAT.FRETE_NOTA_ENTRADA F, VORTA_MAT.NOTA_ENTRADA_CUSTO C
 WHERE F.SEQUENCIAL_NOTA_FRETE = :NOTA
   AND C.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA
   AND NVL(C.VALOR, 0) > 0
 ORDER BY F.SEQUENCIAL_FRETE_NOTA_ENTRADA, C.ID_NOTA_ENTRADA_CUSTO
)sql";

constexpr const char* kSqlInsereGerada = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO
  (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,
   CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)
VALUES (:ID, :NOTA, :EMPENHO, :OBJETO, :CONTA, :VALOR, 'A')
)sql";

void GeraCustoNotaFrete(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERA_CUSTO_NOTA_FRETE");
  const Variant nota = args[0].Value;
  // Must run before the open value is read: that query subtracts lines of any origin. For a note
  // of 100.00 with 40.00 typed and 60.00 generated earlier, it would otherwise find 0 open instead
  // of 60.00.
  Exec(c, kSqlApagaGeradas, {{"NOTA", nota}});
  const Variant aberto = One(c, kSqlAbertoFrete, {{"NOTA", nota}});
  const long long total = aberto.IsNull() ? 0 : std::llround(aberto.AsFloat() * 100);
  Records linhas = Rows(c, kSqlLinhasTransportadas, {{"NOTA", nota}});
  // The delete has already run, so a note with nothing left to spread ends up without generated
  // lines.
  if (total <= 0 || linhas.empty()) return;
  long long base = 0;
  // Rounds each line to cents exactly as the share below does, so numerators and base agree.
  for (const Record& l : linhas) base += std::llround(l["VALOR"].AsFloat() * 100);
  long long distribuido = 0;
  for (size_t i = 0; i < linhas.size(); ++i) {
    // For 1000 cents over lines of 30.00, 10.00 and 20.00, base is 6000 and the shares are 500,
    // 167 and the remaining 333.
    const long long centavos =
        i + 1 == linhas.size()
            ? total - distribuido
            : std::llround(static_cast<double>(total) *
                           static_cast<double>(std::llround(linhas[i]["VALOR"].AsFloat() * 100)) /
                           static_cast<double>(base));
    distribuido += centavos;
    Exec(c, kSqlInsereGerada,
         {{"ID", Variant(Sequence(c, "VORTA_MAT.SQ_NOTA_ENTRADA_CUSTO"))},
          {"NOTA", nota},
          {"EMPENHO", linhas[i]["CODIGO_EMPENHO"]},
          {"OBJETO", linhas[i]["CODIGO_OBJETO_CUSTO"]},
          {"CONTA", linhas[i]["CODIGO_CONTA_CONTABIL"]},
          {"VALOR", Variant(static_cast<double>(centavos) / 100)}});
  }
}

}  // namespace

void RegisterIncomingCostPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Procedure("VORTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO",
                    IncluirNotaEntradaCusto),
          Procedure("VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE", GeraCustoNotaFrete),
      });
}

}  // namespace vorta
