// The searches behind the button columns of the mapping grid: the plant's
// material, CFOP, tax situations, warehouse and unit, and a title's supplier.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

constexpr const char* kSqlMateriais = R"sql(
SELECT CODIGO_MATERIAL "Código", DESCRICAO "Descrição"
  FROM VORTA_MAT.MATERIAL
 WHERE SITUACAO = 'D'
 ORDER BY CODIGO_MATERIAL
)sql";

// The linked orders' items first, then every active material. The orders
// reach the statement through the scratch list, never as SQL text.
constexpr const char* kSqlMateriaisDasOrdens = R"sql(
SELECT * FROM (
  SELECT M.CODIGO_MATERIAL "Código", M.DESCRICAO "Descrição",
         SUBSTR(I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA, 1, 15) "Ordem Compra"
    FROM VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.MATERIAL M
   WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
     AND M.SITUACAO = 'D'
     AND EXISTS (SELECT 1 FROM VORTA.CLAUSULA_IN C
                  WHERE C.CHAVE = 98
                    AND C.CARACTER = I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA)
  UNION ALL
  SELECT M.CODIGO_MATERIAL, M.DESCRICAO, NULL
    FROM VORTA_MAT.MATERIAL M
   WHERE M.SITUACAO = 'D')
 ORDER BY CASE WHEN "Ordem Compra" IS NULL THEN 1 ELSE 0 END, "Ordem Compra", "Código"
)sql";

constexpr const char* kSqlCfopRestrito = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO "Código", NOME "Descrição"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = '%DIGITO%'
 ORDER BY CODIGO_NATUREZA_OPERACAO
)sql";

constexpr const char* kSqlCfopPorEstado = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO "Código", NOME "Descrição"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND TIPO_NATUREZA = '%TIPO%'
 ORDER BY CODIGO_NATUREZA_OPERACAO
)sql";

constexpr const char* kSqlUFFornecedor = R"sql(
SELECT UF FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlSituacoesICMS = R"sql(
SELECT CODIGO_SITUACAO_TRIBUTARIA "Código", DESCRICAO "Descrição"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 ORDER BY CODIGO_SITUACAO_TRIBUTARIA
)sql";

constexpr const char* kSqlSituacoesIPI = R"sql(
SELECT CODIGO_SITUACAO_IPI "Código", DESCRICAO "Descrição"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE OPERACAO = 'E'
 ORDER BY CODIGO_SITUACAO_IPI
)sql";

constexpr const char* kSqlSituacoesPISCOFINS = R"sql(
SELECT CODIGO_SITUACAO_PIS_COFINS "Código", DESCRICAO "Descrição"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE OPERACAO = 'E'
 ORDER BY CODIGO_SITUACAO_PIS_COFINS
)sql";

constexpr const char* kSqlFornecedores = R"sql(
SELECT CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social"
  FROM VORTA_MAT.FORNECEDOR
 ORDER BY CODIGO_FORNECEDOR
)sql";

}  // namespace

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::abrePesquisa(const std::string& Sql) {
  const Variant escolha = F_PesquisaGlobal5->Open(Sql, 1, "", pgWordSearch, 3, 2);
  return escolha.IsNull() ? std::string() : escolha.AsString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::verificaRegraCFOP() {
  // The supplier's CFOP leaving the state asks for the matching entry one.
  const std::string de = Trim(RxMemoryData->FieldByName("CfopDe")->AsString());
  const char digito = de.empty() ? 0 : de[0];
  ExisteRegraNFE = digito == '5' || digito == '6' || digito == '7';
  SQLRegraCFOPNFE.clear();
  if (ExisteRegraNFE)
    SQLRegraCFOPNFE = StringReplace(kSqlCfopRestrito, "%DIGITO%",
                                    std::string(1, static_cast<char>(digito - 4)), true, false);
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaPesquisa(int Tipo) {
  switch (Tipo) {
    case 0: {
      if (Memo_OrdemCompra->Lines.Items().empty()) return abrePesquisa(kSqlMateriais);
      ListaOrdensNaClausula();
      return abrePesquisa(kSqlMateriaisDasOrdens);
    }
    case 1: {
      verificaRegraCFOP();
      if (ExisteRegraNFE) return abrePesquisa(SQLRegraCFOPNFE);
      auto q = AbreQuery(kSqlUFFornecedor, {{"CODIGO_FORNECEDOR", Variant(codFornec)}});
      const std::string uf = q->IsEmpty() ? std::string() : q->Fields(0)->AsString();
      return abrePesquisa(StringReplace(kSqlCfopPorEstado, "%TIPO%",
                                        uf == UfDestinatario ? "DE" : "FE", true, false));
    }
    case 2:
      return abrePesquisa(kSqlSituacoesICMS);
    case 3:
      return abrePesquisa(kSqlSituacoesIPI);
    case 4:
      return abrePesquisa(kSqlSituacoesPISCOFINS);
    case 6:
      return abrePesquisa(kSqlFornecedores);
    default:
      return {};
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ProdutoParaButtonClick(TObject*) {
  if (RxMemoryData->IsEmpty()) return;
  const std::string codigo = retornaPesquisa(0);
  if (codigo.empty()) return;
  RxMemoryData->Edit();
  RxMemoryData->FieldByName("ProdutoPara")->SetAsString(codigo);
  rxmDataProdutoChange();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::SituacaoButtonClick(const std::string& Coluna) {
  // Under the automatic incoming tax the rules decide these codes.
  if (vImpostoEntradaAutomatico || RxMemoryData->IsEmpty()) return;
  const int tipo = Coluna == "CfopPara"   ? 1
                   : Coluna == "IcmsPara" ? 2
                   : Coluna == "IpiPara"  ? 3
                                          : 4;
  const std::string codigo = retornaPesquisa(tipo);
  if (codigo.empty()) return;
  RxMemoryData->Edit();
  RxMemoryData->FieldByName(Coluna)->SetAsString(codigo);
  RxMemoryData->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FornecedorTituloButtonClick(TObject*) {
  if (RxMTitulos->IsEmpty()) return;
  const std::string codigo = retornaPesquisa(6);
  if (codigo.empty()) return;
  RxMTitulos->Edit();
  RxMTitulos->FieldByName("Fornecedor")->SetAsString(codigo);
  RxMTitulos->Post();
}

}  // namespace vorta
