#include "layouts/avulsas/U_Impressao_Nota_Avulsa_BrantelCP.h"

#include "layouts/avulsas/FormularioBrantelAvulsa.h"

namespace vorta {

namespace {

const char* const kSqlItensBrantelCP = R"sql(
SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END)
         VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,
       NS.CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao Codigo_Classificacao,
       P.Classificacao_Fiscal
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND P.Codigo_Produto (+) = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

FormularioBrantel FormularioCP() {
  FormularioBrantel f{"",
                      166,
                      false,
                      false,
                      kSqlItensBrantelCP,
                      10,
                      24,
                      24,
                      {{8, 102},
                       {4, 144},
                       {14, 2},
                       {14, 49},
                       {17, 2},
                       {17, 104},
                       {17, 148},
                       {19, 4},
                       {19, 79},
                       {19, 124},
                       {19, 148},
                       {21, 4},
                       {21, 66},
                       {21, 95},
                       {21, 106},
                       {comp12},
                       {},
                       {comp12}},
                      2,
                      12,
                      false,
                      5,
                      {{"PESO", 72, "#####.00", 6},
                       {"CODIGO_CLASSIFICACAO", 83, nullptr, 0, 4},
                       {"CODIGO_SITUACAO_TRIBUTARIA", 88},
                       {"CODIGO_UNIDADE_MEDIDA", 94, nullptr, 0, 3},
                       {"QUANTIDADE", 99, "00#.###", 7},
                       {"VALOR_UNITARIO", 119, "###,###,##0.0000", 10},
                       {"VALOR_TOTAL", 145, "###,###,##0.00", 10},
                       {"ICMS", 156, "#0.0"}},
                      35,
                      0,
                      {38, 2},
                      TotaisBrantel(42),
                      AnuladasBrantel(42),
                      {63, 144},
                      53,
                      2,
                      // Right under the table: from its line 59 the observations
                      // would have one line above the classifications.
                      0,
                      2,
                      {0, 0},
                      60,
                      {2, 18, 34, 50},
                      {64, 30},
                      {64, 95}};
  return f;
}
const FormularioBrantel kFormularioCP = FormularioCP();

}  // namespace

void Impressao_Nota_Avulsa_BrantelCP(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioBrantel(Owner, *RD, kFormularioCP);
}

}  // namespace vorta
