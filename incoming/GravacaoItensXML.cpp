// The note's items, merged from the mapping rows of one material, and what
// the save learns from the rows for the next document, the same for the
// NF-e 3.10 / CT-e 2.00 and the NF-e 4.00 / CT-e 3.00 forms.
#include "incoming/GravacaoItensXML.h"

#include <algorithm>

#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

constexpr const char* kSqlBuscaMaterialFornecedor = R"sql(
SELECT MF.CODIGO_MATERIAL_FORNECEDOR
  FROM VORTA_MAT.MATERIAL_FORNECEDOR MF
 WHERE MF.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlAtualizaMaterialFornecedor = R"sql(
UPDATE VORTA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlInsereMaterialFornecedor = R"sql(
INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO,
   CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR)
SELECT VORTA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, :CODIGO_FORNECEDOR, M.CODIGO_MATERIAL, :DESCRICAO, M.CODIGO_UNIDADE_MEDIDA UNIDADE,
       :CODIGO_MATERIAL_FORNECEDOR
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

// The earlier forms learn a supplier's code as the document gives it: the
// import finds it again by that exact text, and one code's row is never
// another code's.
constexpr const char* kSqlMaterialFornecedorCodigo = R"sql(
SELECT SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_MATERIAL
  FROM VORTA_MAT.MATERIAL_FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
 ORDER BY SEQUENCIAL_MATERIAL_FORNECEDOR
)sql";

constexpr const char* kSqlAtualizaMaterialDoCodigo = R"sql(
UPDATE VORTA_MAT.MATERIAL_FORNECEDOR
   SET CODIGO_MATERIAL = :CODIGO_MATERIAL
 WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :SEQUENCIAL_MATERIAL_FORNECEDOR
)sql";

constexpr const char* kSqlInsereMaterialFornecedorCodigo = R"sql(
INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO,
   CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR)
SELECT :SEQUENCIAL_MATERIAL_FORNECEDOR, :CODIGO_FORNECEDOR, M.CODIGO_MATERIAL, :DESCRICAO,
       M.CODIGO_UNIDADE_MEDIDA, :CODIGO_MATERIAL_FORNECEDOR
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlBuscaConversao = R"sql(
SELECT 1 FROM VORTA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :CODIGO_UNIDADE_MEDIDA
)sql";

constexpr const char* kSqlInsereConversao = R"sql(
INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO,
                                         UNIDADE_DEFAULT)
VALUES (:CODIGO_MATERIAL, :UNIDADE, :FATOR, 0)
)sql";

constexpr const char* kSqlAtualizaConversao = R"sql(
UPDATE VORTA_MAT.CONVERSAO_UNIDADE SET FATOR_CONVERSAO = :FATOR
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE
)sql";

// One translation table of the category: its key, its value and the
// sequence of its rows.
struct DePara {
  const char* atualiza;
  const char* insere;
};

const DePara kDeParaCfop = {R"sql(
UPDATE VORTA_MAT.DEPARA_NATUREZA_OPERACAO SET CODIGO_NATUREZA_OPERACAO_PARA = :PARA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND CODIGO_NATUREZA_OPERACAO_DE = :DE
)sql",
                            R"sql(
INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO
  (ID_DEPARA_NATUREZA_OPERACAO, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_NATUREZA_OPERACAO_DE,
   CODIGO_NATUREZA_OPERACAO_PARA)
VALUES (VORTA_MAT.SQ_DEPARA_NATUREZA_OPERACAO.NEXTVAL, :CATEGORIA, :DE, :PARA)
)sql"};

const DePara kDeParaIcms = {R"sql(
UPDATE VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA SET CODIGO_ST_PARA = :PARA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND CODIGO_ST_DE = :DE
)sql",
                            R"sql(
INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA
  (ID_DEPARA_ST, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_ST_DE, CODIGO_ST_PARA)
VALUES (VORTA_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA.NEXTVAL, :CATEGORIA, :DE, :PARA)
)sql"};

const DePara kDeParaIpi = {R"sql(
UPDATE VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI SET CODIGO_SITUACAO_IPI_PARA = :PARA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND CODIGO_SITUACAO_IPI_DE = :DE
)sql",
                           R"sql(
INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI
  (ID_DEPARA_ST_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_IPI_DE, CODIGO_SITUACAO_IPI_PARA)
VALUES (VORTA_MAT.SQ_DEPARA_ST_IPI.NEXTVAL, :CATEGORIA, :DE, :PARA)
)sql"};

const DePara kDeParaPisCofins = {R"sql(
UPDATE VORTA_MAT.DEPARA_ST_PIS_COFINS SET CODIGO_ST_PIS_COFINS_PARA = :PARA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND CODIGO_ST_PIS_COFINS_DE = :DE
)sql",
                                 R"sql(
INSERT INTO VORTA_MAT.DEPARA_ST_PIS_COFINS
  (ID_DEPARA_ST_PIS_COFINS, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_ST_PIS_COFINS_DE,
   CODIGO_ST_PIS_COFINS_PARA)
VALUES (VORTA_MAT.SQ_DEPARA_ST_PIS_COFINS.NEXTVAL, :CATEGORIA, :DE, :PARA)
)sql"};

constexpr const char* kSqlUnidadeMedida = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.UNIDADE_MEDIDA WHERE UPPER(CODIGO_UNIDADE_MEDIDA) = UPPER(:UNIDADE)
)sql";

constexpr const char* kSqlTipoIpi = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO
)sql";

constexpr const char* kSqlTipoIcms = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

constexpr const char* kSqlTipoPisCofins = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO
)sql";

constexpr const char* kSqlInsereItem = R"sql(
INSERT INTO VORTA_MAT.ITEM_ENTRADA
  (SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_NOTA_SAIDA, CODIGO_ALMOXARIFADO,
   APLICACAO_DIRETA, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,
   VALOR_MERCADORIA, VALOR_TOTAL, QUANTIDADE, QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO,
   VALOR_UNITARIO_ITEM, VALOR_IPI, CREDITA_IPI, ALIQUOTA_IPI_NFE, BASE_CALCULO_IPI, IPI,
   VALOR_IPI_NFE, ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, CREDITA_ICMS, CREDITA_ICMS_ST,
   BASE_CALCULO_ICMS, QUANTIDADE_CAIXA, REDUCAO_ICMS, ALIQUOTA_REDUCAO_ICMS_ST,
   CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS,
   BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST,
   VALOR_ICMS_ST, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS,
   BASE_CALCULO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO,
   VALOR_ICMS_ST_RETIDO, FORMATO_ICMS_ST_RETIDO, ALIQUOTA_PIS, ALIQUOTA_PERCENTUAL_PIS,
   ALIQUOTA_COFINS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE, CREDITA_PIS,
   CREDITA_COFINS, BASE_CALCULO_PIS, BASE_CALCULO_COFINS, DESCONTO_NOTA, VALOR_DESCONTO_ITEM,
   DESPESAS_ACESSORIAS, VALOR_FRETE, IMPOSTO_AUTOMATICO, ID_PARAMETRO_IMP_ENT_ICMS,
   ID_PARAMETRO_IMP_ENT_IPI, ID_PARAMETRO_IMP_ENT_PISCOFINS, LIBERADO_VALOR_ICMS_NFE,
   LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS,
   CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO, DESTACA_IPI_BASE_CALCULO_ICMS, PERCENTUAL_DESCONTO,
   PERCENTUAL_ACRESCIMO, VALOR_DESCONTO, VALOR_ACRESCIMO, PERCENTUAL_DESCONTO_ITEM, ACRESCIMO_NOTA,
   CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS, ALIQUOTA_ISS, VALOR_ISS,
   TRIBUTACAO_ALTERADA_MANUAL, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM,
   DESPESAS_ADUANEIRAS, BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF)
SELECT :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_MATERIAL, DECODE(:SEQUENCIAL_NOTA_SAIDA, 0, NULL, :SEQUENCIAL_NOTA_SAIDA),
       :CODIGO_ALMOXARIFADO, :APLICACAO_DIRETA, :CODIGO_UNIDADE_MEDIDA, :UNIDADE_ENTRADA,
       :SEQUENCIAL_NOTA_ENTRADA, :VALOR_MERCADORIA,
       CASE WHEN :IPI_NO_TOTAL = 1 AND :VALOR_IPI > 0 AND :VALOR_TOTAL = :VALOR_MERCADORIA
            THEN :VALOR_TOTAL + :VALOR_IPI ELSE :VALOR_TOTAL END,
       :QUANTIDADE, :QUANTIDADE_CONVERSAO, :QUANTIDADE_UND, :VALOR_UNITARIO, :VALOR_UNITARIO_ITEM,
       :VALOR_IPI, :CREDITA_IPI, :ALIQUOTA_IPI_NFE, :BASE_CALCULO_IPI, :IPI, :VALOR_IPI_NFE, :ICMS,
       :ICMS, :VALOR_ICMS_NFE, :CREDITA_ICMS, :CREDITA_ICMS_ST, :BASE_CALCULO_ICMS,
       :QUANTIDADE_CAIXA, :REDUCAO_ICMS, :REDUCAO_ICMS, :CODIGO_NATUREZA_OPERACAO,
       :CODIGO_SITUACAO_TRIBUTARIA, :SITUACAO_TRIBUTARIA_ICMS, :BASE_CALCULO_ICMS_ST,
       :ALIQUOTA_ICMS_ST, :VALOR_ICMS_ST,
       :SITUACAO_TRIBUTARIA_IPI, :SITUACAO_TRIBUTARIA_PIS_COFINS, :SITUACAO_TRIBUTARIA_PIS_COFINS,
       :BASE_CALCULO_ICMS_ST_RETIDO, :ALIQUOTA_ICMS_ST_RETIDO, :ALIQUOTA_RED_ICMS_ST_RETIDO,
       :VALOR_ICMS_ST_RETIDO, :FORMATO_ICMS_ST_RETIDO, :ALIQUOTA_PIS, :ALIQUOTA_PIS,
       :ALIQUOTA_COFINS, :ALIQUOTA_COFINS, :VALOR_PIS_NFE, :VALOR_COFINS_NFE, :CREDITA_PIS_COFINS,
       :CREDITA_PIS_COFINS, :BASE_CALCULO_PIS, :BASE_CALCULO_COFINS, 0, :VALOR_DESCONTO_ITEM,
       :DESPESAS_ACESSORIAS, :VALOR_FRETE, :IMPOSTO_AUTOMATICO, :ID_PARAMETRO_IMP_ENT_ICMS,
       :ID_PARAMETRO_IMP_ENT_IPI, :ID_PARAMETRO_IMP_ENT_PISCOFINS, :IMPOSTO_AUTOMATICO,
       :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO, :IMPOSTO_AUTOMATICO,
       (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM VORTA_FIS.TIPO_CREDITO_CFOP T
         WHERE T.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO),
       (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM VORTA_FIS.BASE_CREDITO_CFOP B
         WHERE B.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO),
       M.DESTACA_IPI_BASE_CALCULO_ICMS, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlBuscaParametroCte = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.PARAMETRO_IMPORT_XML_CTE
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
   AND UPPER(MATERIAL_DESCRICAO_DE) = UPPER(:DESCRICAO)
)sql";

constexpr const char* kSqlInsereParametroCte = R"sql(
INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE
  (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE,
   CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS,
   ALIQUOTA_PIS, ALIQUOTA_COFINS)
SELECT VORTA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE.NEXTVAL, :CATEGORIA, UPPER(:DESCRICAO),
       I.CODIGO_MATERIAL, I.CODIGO_UNIDADE_MEDIDA, I.CODIGO_SITUACAO_TRIBUTARIA,
       I.ALIQUOTA_ICMS_NFE, I.SITUACAO_TRIBUTARIA_IPI, I.ALIQUOTA_IPI_NFE, I.SITUACAO_TRIBUTARIA_PIS,
       I.ALIQUOTA_PIS, I.ALIQUOTA_COFINS
  FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

constexpr const char* kSqlEstoque = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.ESTOQUE
 WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlUltimoItem = R"sql(
SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

const char* const kSomas[] = {"BaseCalculoIcmsST",
                              "ValorIcmsST",
                              "BaseCalculoIPI",
                              "ValorIPI",
                              "BaseCalculoPIS",
                              "BaseCalculoCofins",
                              "ValorPIS",
                              "ValorCofins",
                              "BaseCalculoIcms",
                              "ValorIcms",
                              "DescontoItem",
                              "DespesasAcessorias",
                              "ValorFrete",
                              "BASE_CALCULO_ICMS_ST_RETIDO",
                              "VALOR_ICMS_ST_RETIDO"};

const char* const kAliquotas[] = {"AliquotaIPI",
                                  "AliquotaPis",
                                  "AliquotaCofins",
                                  "AliquotaIcms",
                                  "AliquotaIcmsST",
                                  "ALIQUOTA_ICMS_ST_RETIDO",
                                  "ALIQUOTA_RED_ICMS_ST_RETIDO"};

double MaterialGravacaoItensXML(const std::string& para) {
  return StrToFloatDef(SomenteNumeros(para), 0);
}

}  // namespace

bool ConverteUnidadeXML(const Variant& MaterialGravacaoItensXML, const std::string& Unidade) {
  auto q = AbreQuery(kSqlBuscaConversao, {{"CODIGO_MATERIAL", MaterialGravacaoItensXML},
                                          {"CODIGO_UNIDADE_MEDIDA", Variant(Unidade)}});
  return !q->IsEmpty();
}

void GuardaConversaoXML(const Variant& MaterialGravacaoItensXML, const std::string& Unidade,
                        const Variant& Fator, bool Existe) {
  ExecutaSQL(Existe ? kSqlAtualizaConversao : kSqlInsereConversao,
             {{"FATOR", Fator},
              {"CODIGO_MATERIAL", MaterialGravacaoItensXML},
              {"UNIDADE", Variant(Unidade)}});
}

std::string AlmoxarifadoNaoPermitidoXML(double Almoxarifado, double MaterialGravacaoItensXML) {
  auto q = AbreQuery(kSqlEstoque, {{"CODIGO_ALMOXARIFADO", Variant(Almoxarifado)},
                                   {"CODIGO_MATERIAL", Variant(MaterialGravacaoItensXML)}});
  if (q->Fields(0)->AsInteger() > 0) return {};
  return "ATENÇÃO: O almoxarifado " + FloatToStr(Almoxarifado) +
         " não está permitido para o material/produto " + FloatToStr(MaterialGravacaoItensXML) +
         "!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.";
}

void AprendeDeParaXML(TabelaDeParaXML Tabela, const Variant& Categoria, const std::string& De,
                      const std::string& Para) {
  const DePara& tabela = Tabela == TabelaDeParaXML::Cfop   ? kDeParaCfop
                         : Tabela == TabelaDeParaXML::Icms ? kDeParaIcms
                         : Tabela == TabelaDeParaXML::Ipi  ? kDeParaIpi
                                                           : kDeParaPisCofins;
  // The IPI situations are kept in three digits on both sides, the form in
  // which every import looks them up, whichever form the clerk typed.
  const bool ipi = Tabela == TabelaDeParaXML::Ipi;
  const std::vector<std::pair<std::string, Variant>> p = {
      {"CATEGORIA", Categoria},
      {"DE", Variant(ipi ? SituacaoTresDigitos(De) : De)},
      {"PARA", Variant(ipi ? SituacaoTresDigitos(Para) : Para)}};
  auto q = NovaQuery(tabela.atualiza);
  for (const auto& [nome, valor] : p) q->ParamByName(nome).SetValue(valor);
  q->ExecSQL();
  if (q->RowsAffected() == 0) ExecutaSQL(tabela.insere, p);
}

std::vector<LinhaMapeamentoXML> LinhasOrdenadasXML(TMemTable& r) {
  std::vector<LinhaMapeamentoXML> linhas;
  for (r.First(); !r.Eof(); r.Next()) {
    LinhaMapeamentoXML l;
    for (int i = 0; i < r.FieldCount(); ++i)
      l.Campos[r.Fields(i)->FieldName()] = r.Fields(i)->Value();
    linhas.push_back(std::move(l));
  }
  // Within one material the rows that bring their codes come first.
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const LinhaMapeamentoXML& a, const LinhaMapeamentoXML& b) {
                     if (MaterialGravacaoItensXML(a.S("ProdutoPara")) !=
                         MaterialGravacaoItensXML(b.S("ProdutoPara")))
                       return MaterialGravacaoItensXML(a.S("ProdutoPara")) <
                              MaterialGravacaoItensXML(b.S("ProdutoPara"));
                     return !a.Agrupar() && b.Agrupar();
                   });
  return linhas;
}

void AprendeCodigosFornecedorXML(const std::vector<LinhaMapeamentoXML>& linhas, double Fornecedor) {
  for (const LinhaMapeamentoXML& l : linhas) {
    const std::string de = l.S("ProdutoDe");
    if (de.empty()) continue;
    const double material = StrToFloatDef(l.S("ProdutoPara"), -1);
    auto mf = AbreQuery(kSqlMaterialFornecedorCodigo, {{"CODIGO_FORNECEDOR", Variant(Fornecedor)},
                                                       {"CODIGO_MATERIAL_FORNECEDOR", Variant(de)}});
    if (!mf->IsEmpty()) {
      // The clerk gave the code another material: the code's own row
      // follows him, and no other code's row is touched.
      if (mf->FieldByName("CODIGO_MATERIAL")->AsFloat() != material)
        ExecutaSQL(kSqlAtualizaMaterialDoCodigo,
                   {{"CODIGO_MATERIAL", Variant(material)},
                    {"SEQUENCIAL_MATERIAL_FORNECEDOR",
                     mf->FieldByName("SEQUENCIAL_MATERIAL_FORNECEDOR")->Value()}});
      continue;
    }
    ExecutaSQL(kSqlInsereMaterialFornecedorCodigo,
               {{"SEQUENCIAL_MATERIAL_FORNECEDOR",
                 Variant(ProximoSequencial("VORTA_MAT.SQ_MATERIAL_FORNECEDOR"))},
                {"CODIGO_FORNECEDOR", Variant(Fornecedor)},
                {"DESCRICAO", Variant(l.S("DescricaoProdutoPara"))},
                {"CODIGO_MATERIAL_FORNECEDOR", Variant(de)},
                {"CODIGO_MATERIAL", Variant(material)}});
  }
}

template <class Form>
std::vector<LinhaMapeamentoXML> GravacaoItensXML<Form>::LeLinhas(Form& f) {
  return LinhasOrdenadasXML(*f.RxMemoryData);
}

template <class Form>
void GravacaoItensXML<Form>::AprendeMateriaisFornecedor(Form& f, const std::vector<Linha>& linhas) {
  // The supplier's code is kept as the document writes it, so that the
  // next document of the supplier finds it again.
  for (const Linha& l : linhas) {
    const std::string de = Trim(l.S("ProdutoDe"));
    if (de.empty()) continue;
    const Variant material(MaterialGravacaoItensXML(l.S("ProdutoPara")));
    auto q = AbreQuery(kSqlBuscaMaterialFornecedor, {{"CODIGO_MATERIAL", material},
                                                     {"CODIGO_FORNECEDOR", Variant(f.codFornec)}});
    if (!q->IsEmpty()) {
      if (q->Fields(0)->AsString() != de)
        ExecutaSQL(kSqlAtualizaMaterialFornecedor, {{"CODIGO_MATERIAL_FORNECEDOR", Variant(de)},
                                                    {"CODIGO_MATERIAL", material},
                                                    {"CODIGO_FORNECEDOR", Variant(f.codFornec)}});
      continue;
    }
    ExecutaSQL(kSqlInsereMaterialFornecedor, {{"CODIGO_FORNECEDOR", Variant(f.codFornec)},
                                              {"CODIGO_MATERIAL", material},
                                              {"DESCRICAO", Variant(l.S("DescricaoProdutoPara"))},
                                              {"CODIGO_MATERIAL_FORNECEDOR", Variant(de)}});
  }
}

void AprendeConversoesEDeParaXML(const std::vector<LinhaMapeamentoXML>& linhas,
                                 const Variant& categoria,
                                 const std::function<void(const std::string&)>& UnidadeNova) {
  for (const LinhaMapeamentoXML& l : linhas) {
    const std::string unidade = UpperCase(Trim(l.S("UnidadeMedida")));
    if (!unidade.empty()) {
      const Variant material(MaterialGravacaoItensXML(l.S("ProdutoPara")));
      const bool existe = ConverteUnidadeXML(material, unidade);
      if (!existe && UnidadeNova)
        UnidadeNova(
            "Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de "
            "unidade " +
            unidade + " ou informar manualmente um tipo de unidade já cadastrado.");
      GuardaConversaoXML(material, unidade, Variant(l.D("FatorConversao")), existe);
    }
    if (l.Agrupar()) continue;
    AprendeDeParaXML(TabelaDeParaXML::Cfop, categoria, l.S("CfopDe"), l.S("CfopPara"));
    AprendeDeParaXML(TabelaDeParaXML::Icms, categoria,
                     l.S("IcmsDe").empty() ? "000" : l.S("IcmsDe"), l.S("IcmsPara"));
    AprendeDeParaXML(TabelaDeParaXML::Ipi, categoria, l.S("IpiDe").empty() ? "049" : l.S("IpiDe"),
                     l.S("IpiPara"));
    if (!l.S("CofinsDe").empty())
      AprendeDeParaXML(TabelaDeParaXML::PisCofins, categoria, l.S("CofinsDe"), l.S("CofinsPara"));
  }
}

template <class Form>
void GravacaoItensXML<Form>::AprendeDePara(Form& f, const std::vector<Linha>& linhas,
                                           bool CriaConversao) {
  std::function<void(const std::string&)> recusa;
  if (!CriaConversao) recusa = [&f](const std::string& m) { f.Recusa(m); };
  AprendeConversoesEDeParaXML(linhas, Variant(f.CategoriaDigitada()), recusa);
}

template <class Form>
std::vector<ItemAgrupadoMapeamentoXML> GravacaoItensXML<Form>::AgrupaItens(
    Form& f, const std::vector<Linha>& linhas, bool cte, bool remessaECaixas, bool apontaRemessa,
    bool quantidadeNaDevolucao, const std::string& prefixo) {
  const bool exigeQuantidade =
      f.q_CategoriaEntrada->Active() && !f.q_CategoriaEntrada->IsEmpty() &&
      (quantidadeNaDevolucao || f.q_CategoriaEntrada->FieldByName("DEVOLUCAO")->AsInteger() == 0) &&
      f.q_CategoriaEntrada->FieldByName("NOTA_COMPLEMENTO")->AsInteger() == 0;
  std::vector<ItemAgrupado> itens;
  for (std::size_t i = 0; i < linhas.size();) {
    const Linha& primeira = linhas[i];
    std::size_t fim = i;
    while (fim < linhas.size() &&
           MaterialGravacaoItensXML(linhas[fim].S("ProdutoPara")) ==
               MaterialGravacaoItensXML(primeira.S("ProdutoPara")) &&
           (!remessaECaixas ||
            linhas[fim].S("SequencialNotaSaida") == primeira.S("SequencialNotaSaida")))
      ++fim;
    if (exigeQuantidade && primeira.D("QuantidadeConvertida") == 0 && !primeira.Agrupar())
      f.Recusa(
          prefixo +
              "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja preenchida! Por Favor Verifique os itens!",
          nullptr, kRecusaInformacao);
    ItemAgrupado item;
    item.Primeira = primeira;
    item.Ultima = linhas[fim - 1];
    auto& c = item.Campos;
    for (const char* k : {"id_item", "ProdutoPara", "DescricaoProdutoPara", "FatorConversao",
                          "QuantidadeCompra", "AplicacaoDireta"})
      c[k] = primeira.V(k);
    if (remessaECaixas) c["QtdeCxPc"] = primeira.V("QtdeCxPc");
    // The rules are the first row's, as the material's other fields; the
    // retained-ST format follows the rates, the last row's.
    if (f.vImpostoEntradaAutomatico) {
      for (const char* k : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI",
                            "id_parametro_imp_ent_PISCOFINS"})
        c[k] = primeira.V(k);
      c["FORMATO_ICMS_ST_RETIDO"] = item.Ultima.V("FORMATO_ICMS_ST_RETIDO");
    }
    if (remessaECaixas)
      c["SequencialNotaSaida"] = apontaRemessa ? primeira.V("SequencialNotaSaida") : Variant(0);
    // The rates are one row's, never a sum: a CT-e's from its first row,
    // an NF-e's from the run's last.
    const Linha& taxas = cte ? primeira : item.Ultima;
    for (const char* k : kAliquotas) c[k] = Variant(taxas.D(k));
    c["ReducaoIcms"] = Variant(item.Ultima.D("ReducaoIcms"));
    double quantidade = 0, convertida = 0;
    for (std::size_t j = i; j < fim; ++j) {
      const Linha& l = linhas[j];
      item.Soma("ProdutoValor", l.D("ProdutoValor"));
      if (l.Agrupar()) {
        quantidade = l.D("ProdutoQtde");
        convertida = l.D("QuantidadeConvertida");
        if (l.D("CodigoAlmoxarifado") > 0) c["CodigoAlmoxarifado"] = l.V("CodigoAlmoxarifado");
        for (const char* k : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
          if (!l.S(k).empty()) c[k] = l.V(k);
      } else {
        quantidade += l.D("ProdutoQtde");
        convertida += l.D("QuantidadeConvertida");
        for (const char* k : {"CodigoAlmoxarifado", "UnidadeMedida", "UnidadeMaterial",
                              "UnidadeEstoque", "CfopPara", "IcmsPara", "CofinsPara", "IpiPara"})
          c[k] = l.V(k);
      }
      for (const char* k : kSomas) item.Soma(k, l.D(k));
    }
    f.codigoAlmoxarifadoPadrao_ = item.D("CodigoAlmoxarifado");
    c["ProdutoQtde"] = Variant(quantidade);
    c["QuantidadeConvertida"] = Variant(convertida);
    if (!f.vImpostoEntradaAutomatico)
      c["FORMATO_ICMS_ST_RETIDO"] = item.D("ValorIcmsST") > 0 ? Variant(1) : Variant();
    if (item.D("ValorPIS") == 0 && item.D("AliquotaPis") > 0)
      c["ValorPIS"] = Variant(item.D("AliquotaPis") * item.D("BaseCalculoPIS") / 100);
    if (item.D("ValorCofins") == 0 && item.D("AliquotaCofins") > 0)
      c["ValorCofins"] = Variant(item.D("AliquotaCofins") * item.D("BaseCalculoCofins") / 100);
    c["ProdutoUnitario"] = Variant(quantidade > 0 ? item.D("ProdutoValor") / quantidade : 0.0);
    itens.push_back(std::move(item));
    i = fim;
  }
  return itens;
}

template <class Form>
void GravacaoItensXML<Form>::GravaItem(
    Form& f, ItemAgrupadoMapeamentoXML& item, bool cte, bool remessaECaixas, bool gravaSituacaoIcms,
    bool ipiNoTotal, const std::function<void(double, double)>& confereAlmoxarifado,
    const std::string& prefixo, bool compraSemConversao) {
  confereAlmoxarifado(item.D("CodigoAlmoxarifado"),
                      MaterialGravacaoItensXML(item.S("ProdutoPara")));
  const double sequencial = ProximoSequencial("VORTA_MAT.SQ_ITEM_ENTRADA");
  item.Campos["SEQUENCIAL_ITEM_ENTRADA"] = Variant(sequencial);
  const std::string unidade = item.S("UnidadeMaterial");
  if (!unidade.empty()) {
    auto q = AbreQuery(kSqlUnidadeMedida, {{"UNIDADE", Variant(unidade)}});
    if (q->Fields(0)->AsInteger() == 0)
      f.Recusa(prefixo + "Unidade de Medida informada não existe! Por Favor verifique!", nullptr,
               {"Nota Entrada"});
  }
  const double valor = item.D("ProdutoValor");
  const double desconto = item.D("DescontoItem");
  const double mercadoria = valor - desconto;
  const double convertida = item.D("QuantidadeConvertida");
  const double notaTotal = ValorTextoXML(f.ValorTotal);
  // The base of an item the document left without one: its value net of
  // discount, with its expenses and freight, each part in cents.
  auto base = [&](const char* campo) {
    if (cte) {
      if (std::string(campo) == "BaseCalculoIPI" || std::string(campo) == "BaseCalculoIcms")
        return notaTotal;
      return item.D(campo);
    }
    if (item.D(campo) != 0) return item.D(campo);
    return Arredonda(2, valor) - Arredonda(2, desconto) +
           Arredonda(2, item.D("DespesasAcessorias")) + Arredonda(2, item.D("ValorFrete"));
  };

  // IPI
  auto ipi = AbreQuery(kSqlTipoIpi, {{"CODIGO", Variant(SituacaoTresDigitos(item.S("IpiPara")))}});
  const bool creditaIpi = ipi->IsEmpty() || ipi->Fields(0)->AsInteger() == 1;
  const double aliquotaIpi = item.D("AliquotaIPI");
  const double aliquotaIpiNfe = creditaIpi ? aliquotaIpi : 0;
  const double baseIpi = creditaIpi ? base("BaseCalculoIPI") : 0;
  const double valorIpi = item.D("ValorIPI");
  double valorIpiNfe = valorIpi;
  // Recomputed values are stored as the money columns keep them: in cents.
  if (aliquotaIpiNfe > 0) valorIpiNfe = Centavos(baseIpi * aliquotaIpiNfe / 100) / 100.0;
  if (creditaIpi) f.geraCustoMedio = true;

  // ICMS: with the automatic rules the item's base and value are computed
  // here and kept on the item itself.
  auto icms =
      AbreQuery(kSqlTipoIcms, {{"CODIGO", Variant(SituacaoTresDigitos(item.S("IcmsPara")))}});
  const bool creditaIcms = icms->IsEmpty() || icms->Fields(0)->AsInteger() == 1;
  const bool creditaSt = !icms->IsEmpty() && icms->Fields(1)->AsInteger() == 1;
  double baseIcms = base("BaseCalculoIcms");
  double valorIcms = item.D("ValorIcms");
  if (f.vImpostoEntradaAutomatico && creditaIcms) {
    double aliquota = item.D("AliquotaIcms"), reducao = item.D("ReducaoIcms"), rateioAc = 0,
           rateioDesc = 0;
    baseIcms = 0;
    CalculaICMSItemEntrada(aliquota, reducao, baseIcms, 0, 0, 0, sequencial, f.sequencialNota_, 1,
                           1, valorIcms, rateioAc, rateioDesc, 0, 1, 0, item.D("ValorFrete"),
                           item.D("DespesasAcessorias"), 0, mercadoria, 0);
  }
  if (creditaIcms || creditaSt) f.geraCustoMedio = true;

  // PIS and COFINS
  auto pis = AbreQuery(kSqlTipoPisCofins, {{"CODIGO", Variant(item.S("CofinsPara"))}});
  const bool creditaPis =
      pis->IsEmpty() || (pis->Fields(0)->AsInteger() == 1 && pis->Fields(1)->AsInteger() != 1);
  const double basePis = base("BaseCalculoPIS"), baseCofins = base("BaseCalculoCofins");
  double aliquotaPis = 0, aliquotaCofins = 0, valorPis = 0, valorCofins = 0;
  if (creditaPis) {
    aliquotaPis = item.D("AliquotaPis");
    aliquotaCofins = item.D("AliquotaCofins");
    valorPis = aliquotaPis > 0 ? Centavos(basePis * aliquotaPis / 100) / 100.0 : item.D("ValorPIS");
    valorCofins = aliquotaCofins > 0 ? Centavos(baseCofins * aliquotaCofins / 100) / 100.0
                                     : item.D("ValorCofins");
    f.geraCustoMedio = true;
  }

  const int automatico = f.vImpostoEntradaAutomatico ? 0 : 1;
  auto id = [&](const char* k) {
    return f.vImpostoEntradaAutomatico ? Variant(item.D(k)) : Variant();
  };
  const Variant formato = item.Campos["FORMATO_ICMS_ST_RETIDO"];
  // The stock quantity is the converted one, unless the form counts it by
  // its category's rule (retornaQtd).
  double quantidadeUnd = convertida > 0 ? convertida : 0.0;
  if constexpr (requires { f.retornaQtd(unidade, 0.0, 0.0, 0.0); })
    quantidadeUnd = f.retornaQtd(unidade, convertida, item.D("ProdutoQtde"),
                                 MaterialGravacaoItensXML(item.S("ProdutoPara")));
  const Variant situacaoIcms = gravaSituacaoIcms ? Variant(item.S("IcmsPara")) : Variant();
  ExecutaSQL(kSqlInsereItem,
             {{"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)},
              {"CODIGO_MATERIAL", Variant(MaterialGravacaoItensXML(item.S("ProdutoPara")))},
              {"SEQUENCIAL_NOTA_SAIDA",
               remessaECaixas ? Variant(item.D("SequencialNotaSaida")) : Variant()},
              {"CODIGO_ALMOXARIFADO", Variant(item.D("CodigoAlmoxarifado"))},
              {"APLICACAO_DIRETA", Variant(item.D("AplicacaoDireta"))},
              {"CODIGO_UNIDADE_MEDIDA", Variant(unidade)},
              {"UNIDADE_ENTRADA", Variant(item.S("UnidadeEstoque"))},
              {"SEQUENCIAL_NOTA_ENTRADA", Variant(f.sequencialNota_)},
              {"VALOR_MERCADORIA", Variant(mercadoria)},
              {"VALOR_TOTAL", Variant(mercadoria)},
              {"IPI_NO_TOTAL", Variant(ipiNoTotal ? 1 : 0)},
              {"QUANTIDADE", Variant(convertida > 0 ? convertida : 0.0)},
              {"QUANTIDADE_CONVERSAO",
               Variant(convertida > 0 || compraSemConversao ? item.D("ProdutoQtde") : 0.0)},
              {"QUANTIDADE_UND", Variant(quantidadeUnd)},
              {"VALOR_UNITARIO", Variant(convertida > 0 ? valor / convertida : valor)},
              {"VALOR_UNITARIO_ITEM", Variant(item.D("ProdutoUnitario"))},
              {"VALOR_IPI", Variant(valorIpi)},
              {"CREDITA_IPI", Variant(creditaIpi ? 1 : 0)},
              {"ALIQUOTA_IPI_NFE", Variant(aliquotaIpiNfe)},
              {"BASE_CALCULO_IPI", Variant(baseIpi)},
              {"IPI", Variant(aliquotaIpi)},
              {"VALOR_IPI_NFE", Variant(valorIpiNfe)},
              {"ICMS", Variant(creditaIcms ? item.D("AliquotaIcms") : 0.0)},
              {"VALOR_ICMS_NFE", Variant(creditaIcms ? valorIcms : 0.0)},
              {"CREDITA_ICMS", Variant(creditaIcms ? 1 : 0)},
              {"CREDITA_ICMS_ST", Variant(creditaSt ? 1 : 0)},
              {"BASE_CALCULO_ICMS", Variant(baseIcms)},
              {"QUANTIDADE_CAIXA", remessaECaixas ? Variant(item.D("QtdeCxPc")) : Variant()},
              {"REDUCAO_ICMS", Variant(item.D("ReducaoIcms"))},
              {"CODIGO_NATUREZA_OPERACAO", Variant(item.S("CfopPara"))},
              {"CODIGO_SITUACAO_TRIBUTARIA", Variant(item.S("IcmsPara"))},
              {"SITUACAO_TRIBUTARIA_ICMS", situacaoIcms},
              {"BASE_CALCULO_ICMS_ST", Variant(item.D("BaseCalculoIcmsST"))},
              {"ALIQUOTA_ICMS_ST", Variant(item.D("AliquotaIcmsST"))},
              {"VALOR_ICMS_ST", Variant(item.D("ValorIcmsST"))},
              {"SITUACAO_TRIBUTARIA_IPI", Variant(item.S("IpiPara"))},
              {"SITUACAO_TRIBUTARIA_PIS_COFINS", Variant(item.S("CofinsPara"))},
              {"BASE_CALCULO_ICMS_ST_RETIDO", Variant(item.D("BASE_CALCULO_ICMS_ST_RETIDO"))},
              {"ALIQUOTA_ICMS_ST_RETIDO", Variant(item.D("ALIQUOTA_ICMS_ST_RETIDO"))},
              {"ALIQUOTA_RED_ICMS_ST_RETIDO", Variant(item.D("ALIQUOTA_RED_ICMS_ST_RETIDO"))},
              {"VALOR_ICMS_ST_RETIDO", Variant(item.D("VALOR_ICMS_ST_RETIDO"))},
              {"FORMATO_ICMS_ST_RETIDO", formato},
              {"ALIQUOTA_PIS", Variant(aliquotaPis)},
              {"ALIQUOTA_COFINS", Variant(aliquotaCofins)},
              {"VALOR_PIS_NFE", Variant(valorPis)},
              {"VALOR_COFINS_NFE", Variant(valorCofins)},
              {"CREDITA_PIS_COFINS", Variant(creditaPis ? 1 : 0)},
              {"BASE_CALCULO_PIS", Variant(basePis)},
              {"BASE_CALCULO_COFINS", Variant(baseCofins)},
              {"VALOR_DESCONTO_ITEM", Variant(desconto)},
              {"DESPESAS_ACESSORIAS", Variant(item.D("DespesasAcessorias"))},
              {"VALOR_FRETE", Variant(item.D("ValorFrete"))},
              {"IMPOSTO_AUTOMATICO", Variant(automatico)},
              {"ID_PARAMETRO_IMP_ENT_ICMS", id("id_parametro_imp_ent_ICMS")},
              {"ID_PARAMETRO_IMP_ENT_IPI", id("id_parametro_imp_ent_IPI")},
              {"ID_PARAMETRO_IMP_ENT_PISCOFINS", id("id_parametro_imp_ent_PISCOFINS")}});
}

template <class Form>
void GravacaoItensXML<Form>::GravaParametrosCte(Form& f, const Linha& linha) {
  // Every CT-e teaches its category's freight parameter when it has none.
  const Variant categoria(f.CategoriaDigitada());
  const std::string descricao = UpperCase(linha.S("ProdutoDescricao"));
  auto q = AbreQuery(kSqlBuscaParametroCte,
                     {{"CATEGORIA", categoria}, {"DESCRICAO", Variant(descricao)}});
  if (q->Fields(0)->AsInteger() > 0) return;
  auto item = AbreQuery(kSqlUltimoItem, {{"NOTA", Variant(f.sequencialNota_)}});
  ExecutaSQL(kSqlInsereParametroCte, {{"CATEGORIA", categoria},
                                      {"DESCRICAO", Variant(descricao)},
                                      {"SEQUENCIAL_ITEM_ENTRADA", item->Fields(0)->Value()}});
}

template struct GravacaoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
template struct GravacaoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;

}  // namespace vorta
