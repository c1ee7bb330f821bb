#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Brantel.h"

#include "layouts/avulsas/FormularioBrantelAvulsa.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Brantel_Quimica.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

const char* const kSqlItensBrantel = R"sql(
SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END)
         VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, NS.TIPO,
       CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND P.Codigo_Produto (+) = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

FormularioBrantel FormularioImpressaoNotaAvulsaBrantel() {
  FormularioBrantel f{"/*PRG#6201*/",
                      166,
                      true,
                      false,
                      kSqlItensBrantel,
                      12,
                      20,
                      20,
                      {{4, 106},
                       {4, 144},
                       {9, 2},
                       {9, 49},
                       {12, 2},
                       {12, 104},
                       {12, 148},
                       {14, 4},
                       {14, 90},
                       {14, 124},
                       {14, 148},
                       {16, 4},
                       {16, 66},
                       {16, 95},
                       {16, 106},
                       {comp12},
                       {},
                       {comp12}},
                      2,
                      12,
                      true,
                      10,
                      {{"PESO", 58, "#####.00", 6},
                       {"CODIGO_CLASSIFICACAO", 70, nullptr, 0, 4},
                       {"CODIGO_SITUACAO_TRIBUTARIA", 75},
                       {"CODIGO_UNIDADE_MEDIDA", 81, nullptr, 0, 3},
                       {"QUANTIDADE", 87, "00#.###", 7},
                       {"VALOR_UNITARIO", 100, "###,###,##0.0000", 10},
                       {"VALOR_TOTAL", 120, "###,###,##0.00", 10},
                       {"ICMS", 136, "#0.0"},
                       {"IPI", 142, "#0.0"},
                       {"IPI_VALOR", 150, "###,###,##0.00", 8}},
                      32,
                      0,
                      {35, 2},
                      TotaisBrantel(39),
                      AnuladasBrantel(39),
                      {62, 142},
                      50,
                      2,
                      53,
                      2,
                      {0, 0},
                      57,
                      {2, 18, 34, 50},
                      {61, 30},
                      {61, 95}};
  return f;
}
const FormularioBrantel kFormularioBrantel = FormularioImpressaoNotaAvulsaBrantel();

}  // namespace

void Impressao_Nota_Avulsa_Brantel(TComponent* Owner, TRDprint* RD) {
  if (EmpresaMaisAltaListada() == 6) {
    Impressao_Nota_Avulsa_Brantel_Quimica(Owner, RD);
    Abort();
  }
  ImprimeFormularioBrantel(Owner, *RD, kFormularioBrantel);
}

}  // namespace vorta
