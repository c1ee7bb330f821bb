// The searches and checks of the mapping grid's columns and of the titles'
// supplier, wired to the grid's cells.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The searches read the row's material and the company from the hand-over
// list (keys 4 and 3), so no value reaches their text.
constexpr const char* kSqlMateriais = R"sql(
SELECT M.CODIGO_MATERIAL "Código", M.DESCRICAO "Descrição"
  FROM VORTA_MAT.MATERIAL M
 WHERE M.SITUACAO = 'D'
 ORDER BY 1
)sql";

constexpr const char* kSqlMateriaisDasOrdens = R"sql(
SELECT M.CODIGO_MATERIAL "Código", M.DESCRICAO "Descrição",
       SUBSTR(I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA, 1, 15) "Ordem Compra"
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.MATERIAL M
 WHERE C.CHAVE = 0
   AND I.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND I.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND M.SITUACAO = 'D'
UNION ALL
SELECT M.CODIGO_MATERIAL, M.DESCRICAO, NULL
  FROM VORTA_MAT.MATERIAL M
 WHERE M.SITUACAO = 'D'
 ORDER BY 3, 1
)sql";

constexpr const char* kSqlNaturezasDentro = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO "Código", DESCRICAO "Descrição" FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E' AND TIPO_NATUREZA = 'DE'
 ORDER BY 1
)sql";

constexpr const char* kSqlNaturezasFora = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO "Código", DESCRICAO "Descrição" FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E' AND TIPO_NATUREZA = 'FE'
 ORDER BY 1
)sql";

constexpr const char* kSqlSituacoesIcms = R"sql(
SELECT CODIGO_SITUACAO_TRIBUTARIA "Código", DESCRICAO "Descrição" FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 ORDER BY 1
)sql";

constexpr const char* kSqlSituacoesIpi = R"sql(
SELECT CODIGO_SITUACAO_IPI "Código", DESCRICAO "Descrição" FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE NVL(OPERACAO, 'E') = 'E'
 ORDER BY 1
)sql";

constexpr const char* kSqlSituacoesPisCofins = R"sql(
SELECT CODIGO_SITUACAO_PIS_COFINS "Código", DESCRICAO "Descrição"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE NVL(OPERACAO, 'E') = 'E'
 ORDER BY 1
)sql";

constexpr const char* kSqlAlmoxarifados = R"sql(
SELECT A.CODIGO_ALMOXARIFADO "Código", A.DESCRICAO "Descrição"
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ESTOQUE E, VORTA_MAT.V_ALMOXARIFADO A
 WHERE C.CHAVE = 4
   AND E.CODIGO_MATERIAL = C.NUMERO
   AND A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = (SELECT MIN(C3.NUMERO) FROM VORTA.CLAUSULA_IN C3 WHERE C3.CHAVE = 3)
 ORDER BY 1
)sql";

constexpr const char* kSqlFornecedores = R"sql(
SELECT CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social" FROM VORTA_MAT.FORNECEDOR
 ORDER BY 1
)sql";

constexpr const char* kSqlUnidades = R"sql(
SELECT U.CODIGO_UNIDADE_MEDIDA "Código", U.DESCRICAO "Descrição"
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.CONVERSAO_UNIDADE K, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE C.CHAVE = 4
   AND K.CODIGO_MATERIAL = C.NUMERO
   AND U.CODIGO_UNIDADE_MEDIDA = K.UNIDADE_MEDIDA_CONVERSAO
 ORDER BY 1
)sql";

constexpr const char* kSqlIpiPadraoCfop = R"sql(
SELECT CST_PADRAO_IPI FROM VORTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO
)sql";

constexpr const char* kSqlUfFornecedor = R"sql(
SELECT CASE WHEN MAX(E.UF) = :UF THEN 1 ELSE 0 END FROM VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

std::string TF_Nota_Entrada_DE_PARA_Produtos::AbrePesquisa(const std::string& SQL) {
  const Variant escolha = F_PesquisaGlobal5->Open(SQL, 1, "", pgWordSearch, 3, 2);
  return escolha.IsNull() ? std::string() : escolha.AsString();
}

std::string TF_Nota_Entrada_DE_PARA_Produtos::PesquisaValor(int Tipo) {
  const std::string material = RxMemoryData->IsEmpty()
                                   ? std::string()
                                   : RxMemoryData->FieldByName("ProdutoPara")->AsString();
  LimpaClausulaIn(3);
  InsereClausulaIn(3, Variant(CodigoEmpresa));
  LimpaClausulaIn(4);
  InsereClausulaIn(4, Variant(StrToFloatDef(material, -1)));
  switch (Tipo) {
    case 0:
      ListaOrdensCompra();
      return AbrePesquisa(Memo_OrdemCompra->Lines.Count() > 0 ? kSqlMateriaisDasOrdens
                                                              : kSqlMateriais);
    case 1: {
      auto q = AbreQuery(kSqlUfFornecedor,
                         {{"UF", Variant(UF)}, {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
      return AbrePesquisa(q->Fields(0)->AsInteger() == 1 ? kSqlNaturezasDentro : kSqlNaturezasFora);
    }
    case 2:
      return AbrePesquisa(kSqlSituacoesIcms);
    case 3:
      return AbrePesquisa(kSqlSituacoesIpi);
    case 4:
      return AbrePesquisa(kSqlSituacoesPisCofins);
    case 5:
      return AbrePesquisa(kSqlAlmoxarifados);
    case 6:
      return AbrePesquisa(kSqlFornecedores);
    case 7:
      return AbrePesquisa(kSqlUnidades);
  }
  return {};
}

void TF_Nota_Entrada_DE_PARA_Produtos::PesquisaColuna(const std::string& Campo) {
  static const std::pair<const char*, int> kTipos[] = {
      {"ProdutoPara", 0}, {"CfopPara", 1},           {"IcmsPara", 2},       {"IpiPara", 3},
      {"CofinsPara", 4},  {"CodigoAlmoxarifado", 5}, {"UnidadeMaterial", 7}};
  for (auto [campo, tipo] : kTipos) {
    if (Campo != campo || RxMemoryData->IsEmpty()) continue;
    const std::string escolha = PesquisaValor(tipo);
    if (escolha.empty()) return;
    RxMemoryData->Edit();
    RxMemoryData->FieldByName(Campo)->SetAsString(escolha);
    ColunaAlterada(Campo);
    if (RxMemoryData->State() == dsEdit) RxMemoryData->Post();
    return;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos::PesquisaFornecedorTitulo() {
  if (RxMTitulos->IsEmpty()) return;
  const std::string escolha = PesquisaValor(6);
  if (escolha.empty()) return;
  RxMTitulos->Edit();
  RxMTitulos->FieldByName("Fornecedor")->SetAsString(escolha);
  RxMTitulosfornecedorChange();
  RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos::ColunaAlterada(const std::string& Campo) {
  TMemTable* r = RxMemoryData;
  if (Campo == "ProdutoPara") return BuscaDadosMaterial();
  if (Campo == "FatorConversao") return RxMemoryDataFatorConversaoChange();
  if (Campo != "CfopPara" && Campo != "IcmsPara" && Campo != "IpiPara" && Campo != "CofinsPara")
    return;
  const std::string codigo = r->FieldByName(Campo)->AsString();
  try {
    ValidaPara(Campo, codigo);
  } catch (const EAbort&) {
    // A refused code is not kept.
    if (r->State() == dsEdit || r->State() == dsInsert) r->Cancel();
    throw;
  }
  if (Campo != "CfopPara" || Trim(codigo).empty()) return;
  auto q = AbreQuery(kSqlIpiPadraoCfop, {{"CODIGO", Variant(codigo)}});
  if (q->IsEmpty() || q->Fields(0)->IsNull() || q->Fields(0)->AsString().empty()) return;
  r->FieldByName("IpiPara")->SetAsString(q->Fields(0)->AsString());
  ValidaPara("IpiPara", q->Fields(0)->AsString());
}

}  // namespace vorta
