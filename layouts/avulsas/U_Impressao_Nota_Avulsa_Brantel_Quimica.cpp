#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Brantel_Quimica.h"

#include "layouts/avulsas/FormularioBrantelAvulsa.h"

namespace vorta {

namespace {

const char* const kSqlItensBrantelQuimica = R"sql(
SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI ALIQUOTA_IPI, NS.IPI_VALOR VALOR_IPI, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao,
       P.Classificacao_Fiscal
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND P.Codigo_Produto (+) = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

FormularioBrantel FormularioQuimica() {
  FormularioBrantel f{
      "",
      166,
      false,
      true,
      kSqlItensBrantelQuimica,
      13,
      20,
      19,
      {{4, 108},
       {4, 144},
       {9, 5},
       {9, 50},
       {12, 5},
       {12, 105},
       {12, 148},
       {14, 5},
       {14, 90},
       {14, 124},
       {14, 148},
       {16, 5},
       {16, 66},
       {16, 96},
       {16, 106},
       {comp12},
       {},
       {comp12}},
      6,
      22,
      false,
      5,
      {{"CODIGO_CLASSIFICACAO", 63, nullptr, 0, 4},
       {"CODIGO_SITUACAO_TRIBUTARIA", 67},
       {"CODIGO_UNIDADE_MEDIDA", 75, nullptr, 0, 3},
       {"QUANTIDADE", 82, "00#.###", 7},
       {"VALOR_UNITARIO", 97, "###,###,##0.0000", 10},
       {"VALOR_TOTAL", 112, "###,###,##0.00", 10},
       {"ICMS", 135, "#0"},
       {"ALIQUOTA_IPI", 142, "#0"},
       {"VALOR_IPI", 150, "###,###,##0.00"}},
      35,
      23,
      {35, 4},
      {{39, 12},  {39, 44},  {39, 80}, {39, 110}, {39, 138}, {41, 12},  {41, 44}, {41, 80},
       {41, 110}, {41, 138}, {44, 4},  {44, 100}, {44, 104}, {44, 128}, {46, 4},  {46, 84},
       {46, 122}, {46, 128}, {48, 12}, {48, 22},  {48, 118}, {48, 144}, {comp12}},
      {{39, 12, "******"},
       {39, 44, "******"},
       {39, 80, "******"},
       {39, 110, "******"},
       {39, 138, "******"},
       {41, 12, "******"},
       {41, 44, "******"},
       {41, 80, "******"},
       {41, 110, "******"},
       {41, 138, "******"},
       {44, 4, "****************"},
       {44, 100, "**"},
       {44, 104, "********"},
       {44, 128, "********"},
       {46, 4, "****************"},
       {46, 84, "****************"},
       {46, 122, "***"},
       {46, 128, "*********"},
       {48, 12, "***"},
       {48, 22, "*****"},
       {48, 118, "*******"},
       {48, 144, "*******"}},
      {62, 142},
      51,
      3,
      54,
      3,
      {56, 5},
      57,
      {3, 18, 34, 50},
      {62, 31},
      {62, 96}};
  f.totais.freteSempre = true;
  return f;
}
const FormularioBrantel kBrantelQuimica = FormularioQuimica();

}  // namespace

void Impressao_Nota_Avulsa_Brantel_Quimica(TComponent* Owner, TRDprint* RD) {
  ImprimeFormularioBrantel(Owner, *RD, kBrantelQuimica);
}

}  // namespace vorta
