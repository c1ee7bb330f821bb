// The mapping of the document's items onto the plant's material, CFOP and
// tax situations: from what earlier saves learned for the supplier and the
// category, or from the automatic incoming-tax rules.
#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml/ImpostosDocumentoXML.h"
#include "incoming/xml/U_RegraImpostoEntrada.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The supplier is the one the note is written for, not any register entry
// that shares the issuer's CNPJ.
constexpr const char* kSqlMaterialFornecedor = R"sql(
SELECT MF.CODIGO_MATERIAL, MF.CODIGO_FORNECEDOR, M.DESCRICAO NOME, M.ID_CLASSIFICACAO_FISCAL
  FROM VORTA_MAT.MATERIAL_FORNECEDOR MF, VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
 ORDER BY MF.SEQUENCIAL_MATERIAL_FORNECEDOR
)sql";

constexpr const char* kSqlDeParaCfop = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO_PARA
  FROM VORTA_MAT.DEPARA_NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO_DE = :DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
 ORDER BY ID_DEPARA_NATUREZA_OPERACAO
)sql";

constexpr const char* kSqlDeParaIcms = R"sql(
SELECT CODIGO_ST_PARA
  FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA
 WHERE CODIGO_ST_DE = :DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
 ORDER BY ID_DEPARA_ST
)sql";

constexpr const char* kSqlDeParaIpi = R"sql(
SELECT CODIGO_SITUACAO_IPI_PARA
  FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI_DE = :DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
 ORDER BY ID_DEPARA_ST_IPI
)sql";

constexpr const char* kSqlDeParaPisCofins = R"sql(
SELECT D.CODIGO_ST_PIS_COFINS_PARA,
       DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_PIS_NAO_CUMULATIVO, S.ALIQ_PIS_CUMULATIVO) ALIQ_PIS_DEFAULT,
       DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_COFINS_NAO_CUMULATIVO, S.ALIQ_COFINS_CUMULATIVO) ALIQ_COFINS_DEFAULT
  FROM VORTA_MAT.DEPARA_ST_PIS_COFINS D, VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, VORTA_FIS.EMPRESA E
 WHERE S.CODIGO_SITUACAO_PIS_COFINS (+) = D.CODIGO_ST_PIS_COFINS_PARA
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND D.CODIGO_ST_PIS_COFINS_DE = :DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
 ORDER BY D.ID_DEPARA_ST_PIS_COFINS
)sql";

constexpr const char* kSqlUltimoLancamento = R"sql(
SELECT I.SITUACAO_TRIBUTARIA_IPI
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND I.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
 ORDER BY N.DATA_ENTRADA DESC
)sql";

constexpr const char* kSqlParametroCte = R"sql(
SELECT P.CODIGO_MATERIAL, P.UNIDADE_MEDIDA, P.CST_ICMS, P.ALIQUOTA_ICMS, P.CST_IPI,
       P.ALIQUOTA_IPI, P.CST_PIS_COFINS, P.ALIQUOTA_PIS, P.ALIQUOTA_COFINS,
       P.MATERIAL_DESCRICAO_DE, M.ID_CLASSIFICACAO_FISCAL
  FROM VORTA_MAT.PARAMETRO_IMPORT_XML_CTE P, VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL (+) = P.CODIGO_MATERIAL
   AND P.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:MATERIAL_DESCRICAO_DE)
 ORDER BY P.ID_PARAMETRO_IMPORT_XML_CTE
)sql";

constexpr const char* kSqlMaterial = R"sql(
SELECT M.DESCRICAO NOME, M.UNIDADE CODIGO_UNIDADE_MEDIDA, NVL(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA,
       (SELECT MIN(U.CODIGO_UNIDADE_MEDIDA)
          FROM VORTA_MAT.UNIDADE_MEDIDA U, VORTA_MAT.CONVERSAO_UNIDADE C
         WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL
           AND U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO
           AND U.CODIGO_UNIDADE_MEDIDA = UPPER(:UNIDADE)) UNIDADE_CONVERSAO,
       NVL((SELECT MAX(A.CODIGO_ALMOXARIFADO) FROM VORTA_MAT.V_ALMOXARIFADO A
             WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
               AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA),
           NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO)
                  FROM VORTA_MAT.ESTOQUE E, VORTA_MAT.V_ALMOXARIFADO A
                 WHERE A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
                   AND E.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                   AND (A.CODIGO_EMPRESA = :CODIGO_EMPRESA OR A.CODIGO_EMPRESA IS NULL)),
               M.CODIGO_ALMOXARIFADO)) CODIGO_ALMOXARIFADO
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.SITUACAO = 'D'
)sql";

constexpr const char* kSqlFatorConversao = R"sql(
SELECT FATOR
  FROM VORTA_MAT.CONVERSAO_UNIDADE
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND UNIDADE_MEDIDA_CONVERSAO = UPPER(:UNIDADE)
)sql";

std::string SemMenosUm(const std::string& cst) { return StringReplace(cst, "-1", "", true, false); }

// The first row's first column as text; empty without a row.
std::string Primeiro(TQuery& q) { return q.IsEmpty() ? std::string() : q.Fields(0)->AsString(); }

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeImpostosItemNFe(const TItemNFeXML& item) {
  const TImpostoLidoXML icms = LeImpostoICMSNFe(item.ICMS);
  CstICMS = icms.Situacao;
  AliquotaICMS = icms.Aliquota;
  BaseICMS = icms.Base;
  ValorICMS = icms.Valor;
  AliquotaICMSST = icms.AliquotaST;
  BaseICMSST = icms.BaseST;
  ValorICMSST = icms.ValorST;
  AliquotaICMSReducao = icms.Reducao;
  AliquotaICMSReducaoST = icms.ReducaoST;
  const TImpostoLidoXML ipi = LeImpostoIPI(item.IPI);
  CstIPI = ipi.Situacao;
  AliquotaIPI = ipi.Aliquota;
  BaseIPI = ipi.Base;
  ValorIPI = ipi.Valor;
  const TImpostoLidoXML pis = LeImpostoPIS(item.PIS);
  CstPIS = pis.Situacao;
  AliquotaPIS = pis.Aliquota;
  BasePIS = pis.Base;
  ValorPIS = pis.Valor;
  const TImpostoLidoXML cofins = LeImpostoCOFINS(item.COFINS);
  CstCOFINS = cofins.Situacao;
  AliquotaCOFINS = cofins.Aliquota;
  BaseCOFINS = cofins.Base;
  ValorCOFINS = cofins.Valor;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeImpostoCTe() {
  const TImpostoLidoXML icms = LeImpostoICMSCTe(DocXMLCTe.ICMS);
  CstICMS = icms.Situacao;
  AliquotaICMS = icms.Aliquota;
  BaseICMS = icms.Base;
  ValorICMS = icms.Valor;
  AliquotaICMSST = icms.AliquotaST;
  BaseICMSST = icms.BaseST;
  ValorICMSST = icms.ValorST;
  AliquotaICMSReducao.clear();
  AliquotaICMSReducaoST.clear();
  CstIPI.clear();
  AliquotaIPI = BaseIPI = ValorIPI = "";
  CstPIS = AliquotaPIS = BasePIS = ValorPIS = "";
  CstCOFINS = AliquotaCOFINS = BaseCOFINS = ValorCOFINS = "";
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Enquadramento(std::string* descricao) const {
  const bool devolucao = Devolucao();
  if (descricao)
    *descricao = devolucao ? EnquadramentoClienteDescricao : EnquadramentoFornecedorDescricao;
  return IntToStr(devolucao ? EnquadramentoCliente : EnquadramentoFornecedor);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::buscaDeParaCategoria() {
  const double categoria = CategoriaDigitada();
  if (categoria <= 0) return;
  old_Categoria = categoria;
  if (vTipoDocumento == "NFe") {
    for (const TItemNFeXML& item : DocXML.det) MapeiaItemNFe(item);
  } else {
    MapeiaCTe();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AplicaRegrasAutomaticas(bool copiaStRetido) {
  TMemTable* r = RxMemoryData;
  const int categoria = static_cast<int>(old_Categoria);
  TDateTime entrada{};
  TryStrToDate(edt_Data->Text(), entrada);
  std::string enquadramentoDescricao;
  const int enquadramento = StrToInt(Enquadramento(&enquadramentoDescricao));
  const std::string produto = r->FieldByName("ProdutoPara")->AsString() + " - " +
                              r->FieldByName("ProdutoDescricao")->AsString();
  const std::string cat = FloatToStr(old_Categoria) + " - " + DescricaoCategoria();
  // Every failure inside a rule step, a missing rule or a database error,
  // stops the mapping under the step's own heading.
  auto passo = [](const std::string& prefixo, const std::function<void()>& corpo) {
    try {
      corpo();
    } catch (const Exception& e) {
      throw Exception(prefixo + "\r" + e.Message());
    }
  };
  passo("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: ", [&] {
    const TRetornaRegra regra = BuscaRegraImpostoEntradaICMS(
        categoria, UF, UfEmpresa, NaturezaEstabelecimento, enquadramento,
        static_cast<int>(IdClassificacaoFiscal), entrada);
    if (ValorOuZero(regra[0]) <= 0)
      throw Exception(
          "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r Produto: " +
          produto + "\r Categoria: " + cat + "\r UF Origem: " + UF + "\r UF Destino: " + UfEmpresa +
          "\r Natureza: " + IntToStr(NaturezaEstabelecimento) +
          "\r Enquadramento: " + enquadramentoDescricao + "\r Data Entrada: " + edt_Data->Text());
    r->FieldByName("id_parametro_imp_ent_ICMS")->SetValue(regra[0]);
    r->FieldByName("CfopPara")->SetAsString(regra[8].AsString());
    r->FieldByName("IcmsPara")->SetAsString(regra[9].AsString());
    r->FieldByName("AliquotaIcms")->SetValue(Variant(ValorOuZero(regra[10])));
    r->FieldByName("ReducaoIcms")->SetValue(Variant(ValorOuZero(regra[11])));
    r->FieldByName("FORMATO_ICMS_ST_RETIDO")->SetValue(regra[25]);
    if (!copiaStRetido) return;
    double v = 0;
    for (auto [campo, texto] : {std::pair{"ALIQUOTA_ICMS_ST_RETIDO", &AliquotaICMSST},
                                {"BASE_CALCULO_ICMS_ST_RETIDO", &BaseICMSST},
                                {"ALIQUOTA_RED_ICMS_ST_RETIDO", &AliquotaICMSReducaoST},
                                {"VALOR_ICMS_ST_RETIDO", &ValorICMSST}})
      if (!texto->empty()) {
        v = ValorTextoXML(*texto);
        r->FieldByName(campo)->SetValue(Variant(v));
      }
  });
  passo("Ocorreu um erro ao buscar as Regras de Impostos de IPI: ", [&] {
    const TRetornaRegra regra = BuscaRegraImpostoEntradaIPI(
        categoria, static_cast<int>(IdClassificacaoFiscal), static_cast<int>(IdEntidade), entrada);
    if (ValorOuZero(regra[0]) <= 0)
      throw Exception(
          "Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: \r Produto: " +
          produto + "\r Categoria: " + cat + "\r Fornecedor: " + FloatToStr(IdEntidade) + " - " +
          L_Remetente->Caption + "\r Data Entrada: " + edt_Data->Text() +
          "\rClassificação Fiscal: " + FloatToStr(IdClassificacaoFiscal));
    r->FieldByName("id_parametro_imp_ent_IPI")->SetValue(regra[0]);
    r->FieldByName("IpiPara")->SetAsString(regra[5].AsString());
    r->FieldByName("AliquotaIPI")->SetValue(Variant(ValorOuZero(regra[6])));
  });
  passo("Ocorreu um erro ao buscar as Regras de Impostos de PISCOFINS: ", [&] {
    const TRetornaRegra regra =
        BuscaRegraImpostoEntradaPISCOFINS(categoria, static_cast<int>(IdClassificacaoFiscal),
                                          enquadramento, static_cast<int>(IdEntidade), entrada);
    if (ValorOuZero(regra[0]) <= 0)
      throw Exception(
          "Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse "
          "produto: \r Produto: " +
          produto + "\r Categoria: " + cat + "\r UF Origem: " + UF + "\r UF Destino: " + UfEmpresa +
          "\r Natureza: " + IntToStr(NaturezaEstabelecimento) +
          "\r Enquadramento: " + enquadramentoDescricao);
    r->FieldByName("id_parametro_imp_ent_PISCOFINS")->SetValue(regra[0]);
    r->FieldByName("CofinsPara")->SetAsString(regra[8].AsString());
    r->FieldByName("AliquotaPis")->SetValue(Variant(ValorOuZero(regra[9])));
    r->FieldByName("AliquotaCofins")->SetValue(Variant(ValorOuZero(regra[10])));
  });
  btnVisualizaRegrasImpostos->Show();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MapeiaItemNFe(const TItemNFeXML& item) {
  TMemTable* r = RxMemoryData;
  auto numero = [&](const char* campo) { return r->FieldByName(campo)->AsFloat(); };
  auto poe = [&](const char* campo, double v) { r->FieldByName(campo)->SetValue(Variant(v)); };
  auto poeTexto = [&](const char* campo, const std::string& v) {
    double atual = numero(campo);
    AtribuiValorXML(atual, v);
    if (!Trim(v).empty()) poe(campo, atual);
  };
  const Variant categoria(old_Categoria);
  r->Append();
  const TProdutoNFeXML& p = item.prod;
  r->FieldByName("ProdutoDe")->SetAsString(p.cProd);
  r->FieldByName("ProdutoDescricao")->SetAsString(p.xProd);
  r->FieldByName("id_item")->SetValue(Variant(StrToIntDef(item.nItem, 0)));
  poe("ProdutoQtde", ValorTextoXML(p.qCom));
  r->FieldByName("UnidadeMedida")->SetAsString(p.uCom);
  poe("ProdutoUnitario", ValorTextoXML(p.vUnCom));
  poe("ProdutoValor", ValorTextoXML(p.vProd));
  poeTexto("ValorFrete", p.vFrete);
  poeTexto("DescontoItem", p.vDesc);
  poeTexto("DespesasAcessorias", p.vOutro);
  double liquido = numero("ProdutoValor");
  if (numero("DescontoItem") > 0) liquido -= numero("DescontoItem");
  if (numero("DespesasAcessorias") > 0) liquido += numero("DespesasAcessorias");
  poe("ProdutoValorLiquido", liquido);
  r->FieldByName("CfopDe")->SetAsString(p.CFOP);
  if (!Trim(p.xPed).empty()) {
    RxMemoryOrdemCompra->Append();
    RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(Trim(p.xPed));
    RxMemoryOrdemCompra->Post();
  }

  auto material =
      AbreQuery(kSqlMaterialFornecedor, {{"CODIGO_FORNECEDOR", Variant(codFornec)},
                                         {"CODIGO_MATERIAL_FORNECEDOR", Variant(p.cProd)}});
  if (!material->IsEmpty()) {
    IdClassificacaoFiscal = ValorOuZero(material->FieldByName("ID_CLASSIFICACAO_FISCAL")->Value());
    r->FieldByName("ProdutoPara")
        ->SetAsString(material->FieldByName("CODIGO_MATERIAL")->AsString());
    rxmDataProdutoChange();
    r->Edit();
  } else {
    IdClassificacaoFiscal = 0;
    for (const char* c :
         {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
      r->FieldByName(c)->Clear();
  }
  auto cfop = AbreQuery(kSqlDeParaCfop,
                        {{"DE", Variant(p.CFOP)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});

  LeImpostosItemNFe(item);
  CstICMS = SemMenosUm(CstICMS);
  r->FieldByName("IcmsDe")->SetAsString(CstICMS);
  auto icms = AbreQuery(kSqlDeParaIcms,
                        {{"DE", Variant(CstICMS)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  CstIPI = SemMenosUm(CstIPI);
  r->FieldByName("IpiDe")->SetAsString(CstIPI);
  auto ipi =
      AbreQuery(kSqlDeParaIpi,
                {{"DE", Variant(SituacaoTresDigitos(StringReplace(CstIPI, ".", "", true, false)))},
                 {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  CstCOFINS = SemMenosUm(CstCOFINS);
  CstPIS = SemMenosUm(CstPIS);
  // The column shows the situation the translation below is looked up
  // with: the clerk corrects what the save will learn.
  r->FieldByName("CofinsDe")->SetAsString(CstCOFINS);

  if (vImpostoEntradaAutomatico) {
    AplicaRegrasAutomaticas(true);
    return r->Post();
  }
  r->FieldByName("CfopPara")->SetAsString(Primeiro(*cfop));
  r->FieldByName("IcmsPara")->SetAsString(Primeiro(*icms));
  r->FieldByName("IpiPara")->SetAsString(Primeiro(*ipi));
  if (CstIPI.empty() && !material->IsEmpty()) {
    // An item without an IPI group takes the situation of the supplier's
    // last entry of the material under the same CFOP.
    auto ultimo =
        AbreQuery(kSqlUltimoLancamento,
                  {{"CODIGO_MATERIAL", material->FieldByName("CODIGO_MATERIAL")->Value()},
                   {"CODIGO_NATUREZA_OPERACAO",
                    Variant(cfop->IsEmpty() ? std::string("0") : Primeiro(*cfop))},
                   {"CODIGO_FORNECEDOR", material->FieldByName("CODIGO_FORNECEDOR")->Value()}});
    if (!ultimo->IsEmpty()) r->FieldByName("IpiPara")->SetAsString(Primeiro(*ultimo));
  }
  poeTexto("AliquotaCofins", AliquotaCOFINS);
  poeTexto("BaseCalculoCofins", BaseCOFINS);
  poeTexto("ValorCofins", ValorCOFINS);
  poeTexto("AliquotaPis", AliquotaPIS);
  poeTexto("BaseCalculoPIS", BasePIS);
  poeTexto("ValorPIS", ValorPIS);
  auto pisCofins = AbreQuery(kSqlDeParaPisCofins, {{"DE", Variant(CstCOFINS)},
                                                   {"CODIGO_EMPRESA", Variant(CodigoEmpresa)},
                                                   {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  if (!pisCofins->IsEmpty()) {
    for (auto [padrao, aliquota, base, valor] :
         {std::tuple{"ALIQ_PIS_DEFAULT", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"},
          {"ALIQ_COFINS_DEFAULT", "AliquotaCofins", "BaseCalculoCofins", "ValorCofins"}}) {
      const double d = ValorOuZero(pisCofins->FieldByName(padrao)->Value());
      if (d <= 0) continue;
      poe(aliquota, d);
      if (numero(base) == 0) poe(base, numero("ProdutoValorLiquido"));
      poe(valor, Arredonda(2, numero(base) * d / 100));
      permiteAlterarAliqPISCOFINS = true;
    }
    r->FieldByName("CofinsPara")->SetAsString(Primeiro(*pisCofins));
  } else {
    r->FieldByName("CofinsPara")->Clear();
  }
  poeTexto("AliquotaIcms", AliquotaICMS);
  poeTexto("AliquotaIcmsST", AliquotaICMSST);
  poeTexto("AliquotaIPI", AliquotaIPI);
  poeTexto("ReducaoIcms", AliquotaICMSReducao);
  poeTexto("BaseCalculoIcms", BaseICMS);
  poeTexto("BaseCalculoIcmsST", BaseICMSST);
  poeTexto("BaseCalculoIPI", BaseIPI);
  poeTexto("ValorIcms", ValorICMS);
  poeTexto("ValorIcmsST", ValorICMSST);
  poeTexto("VALOR_ICMS_ST_RETIDO", ValorICMSST);
  poeTexto("ALIQUOTA_ICMS_ST_RETIDO", AliquotaICMSST);
  poeTexto("ALIQUOTA_RED_ICMS_ST_RETIDO", AliquotaICMSReducaoST);
  poeTexto("BASE_CALCULO_ICMS_ST_RETIDO", BaseICMSST);
  if (!ValorICMSST.empty() && ValorICMSST != "0")
    poe("FORMATO_ICMS_ST_RETIDO", 1);
  else
    r->FieldByName("FORMATO_ICMS_ST_RETIDO")->Clear();
  if (!ValorIPI.empty()) {
    const double vipi = ValorTextoXML(ValorIPI);
    poe("ValorIPI", vipi);
    poe("ProdutoValorLiquido", numero("ProdutoValorLiquido") + vipi);
    if (numero("BaseCalculoPIS") != 0) poe("BaseCalculoPIS", numero("BaseCalculoPIS") + vipi);
  }
  btnVisualizaRegrasImpostos->Hide();
  r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MapeiaCTe() {
  // One line per component of the freight; a CT-e without components is
  // one "FRETE" line of the whole service value.
  const std::vector<TComponenteXML>& componentes = DocXMLCTe.Comp;
  if (componentes.empty()) {
    MapeiaComponenteCTe(0, "FRETE", ValorTextoXML(DocXMLCTe.vTPrest));
    return;
  }
  for (std::size_t i = 0; i < componentes.size(); ++i)
    MapeiaComponenteCTe(static_cast<int>(i), componentes[i].xNome,
                        ValorTextoXML(componentes[i].vComp));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MapeiaComponenteCTe(int Item,
                                                                   const std::string& Descricao,
                                                                   double Valor) {
  TMemTable* r = RxMemoryData;
  auto poe = [&](const char* campo, double v) { r->FieldByName(campo)->SetValue(Variant(v)); };
  const Variant categoria(old_Categoria);
  r->Append();
  r->FieldByName("ProdutoDe")->Clear();
  r->FieldByName("id_item")->SetValue(Variant(Item));
  r->FieldByName("ProdutoDescricao")->SetAsString(Descricao);
  poe("ProdutoUnitario", Valor);
  poe("ProdutoValor", Valor);
  poe("ProdutoValorLiquido", Valor);
  poe("ProdutoQtde", 1);
  auto parametro = AbreQuery(kSqlParametroCte, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                                {"MATERIAL_DESCRICAO_DE", Variant(Descricao)}});
  const bool temParametro = !parametro->IsEmpty();
  if (temParametro) {
    IdClassificacaoFiscal = ValorOuZero(parametro->FieldByName("ID_CLASSIFICACAO_FISCAL")->Value());
    r->FieldByName("UnidadeMedida")
        ->SetAsString(parametro->FieldByName("UNIDADE_MEDIDA")->AsString());
    r->FieldByName("ProdutoPara")
        ->SetAsString(parametro->FieldByName("CODIGO_MATERIAL")->AsString());
    rxmDataProdutoChange();
    r->Edit();
    r->FieldByName("DescricaoProdutoPara")
        ->SetAsString(parametro->FieldByName("MATERIAL_DESCRICAO_DE")->AsString());
  } else {
    IdClassificacaoFiscal = 0;
    for (const char* c :
         {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"})
      r->FieldByName(c)->Clear();
  }
  r->FieldByName("CfopDe")->SetAsString(DocXMLCTe.ide.CFOP);
  auto cfop = AbreQuery(kSqlDeParaCfop, {{"DE", Variant(DocXMLCTe.ide.CFOP)},
                                         {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  // The IPI situation a component without parameter takes is the one the
  // components before it left ("053" once one was mapped by hand).
  const std::string ipiAnterior = CstIPI;
  LeImpostoCTe();
  CstIPI = ipiAnterior;
  CstICMS = SemMenosUm(CstICMS);
  r->FieldByName("IcmsDe")->SetAsString(CstICMS);
  auto icms = AbreQuery(kSqlDeParaIcms,
                        {{"DE", Variant(CstICMS)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  if (!temParametro) r->FieldByName("IpiDe")->SetAsString(CstIPI);
  if (vImpostoEntradaAutomatico) {
    AplicaRegrasAutomaticas(false);
    if (!temParametro) {
      for (const char* c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"})
        poe(c, 0);
      CstPIS.clear();
    }
  } else if (temParametro) {
    auto texto = [&](const char* c) { return parametro->FieldByName(c)->AsString(); };
    r->FieldByName("IcmsPara")
        ->SetAsString(Primeiro(*icms).empty() ? texto("CST_ICMS") : Primeiro(*icms));
    r->FieldByName("IpiPara")->SetAsString(texto("CST_IPI"));
    r->FieldByName("CofinsPara")->SetAsString(texto("CST_PIS_COFINS"));
    poe("AliquotaIPI", ValorOuZero(parametro->FieldByName("ALIQUOTA_IPI")->Value()));
    poe("AliquotaPis", ValorOuZero(parametro->FieldByName("ALIQUOTA_PIS")->Value()));
    poe("AliquotaCofins", ValorOuZero(parametro->FieldByName("ALIQUOTA_COFINS")->Value()));
    poe("AliquotaIcms", ValorOuZero(parametro->FieldByName("ALIQUOTA_ICMS")->Value()));
    r->FieldByName("CfopPara")->SetAsString(Primeiro(*cfop));
    btnVisualizaRegrasImpostos->Hide();
  } else {
    r->FieldByName("CfopPara")->SetAsString(Primeiro(*cfop));
    r->FieldByName("IcmsPara")->SetAsString(Primeiro(*icms));
    auto ipi = AbreQuery(kSqlDeParaIpi, {{"DE", Variant(SituacaoTresDigitos(CstIPI))},
                                         {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    if (!ipi->IsEmpty()) r->FieldByName("IpiPara")->SetAsString(Primeiro(*ipi));
    AliquotaIPI = BaseIPI = ValorIPI = "0";
    CstIPI = "053";
    CstCOFINS.clear();
    CstPIS.clear();
    r->FieldByName("CofinsDe")->Clear();
    r->FieldByName("CofinsPara")->Clear();
    for (const char* c :
         {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS",
          "ValorPIS", "AliquotaIPI", "BaseCalculoIPI", "ValorIPI"})
      poe(c, 0);
    for (auto [campo, texto] : {std::pair{"AliquotaIcms", &AliquotaICMS},
                                {"AliquotaIcmsST", &AliquotaICMSST},
                                {"BaseCalculoIcms", &BaseICMS},
                                {"BaseCalculoIcmsST", &BaseICMSST},
                                {"ValorIcms", &ValorICMS},
                                {"ValorIcmsST", &ValorICMSST}})
      if (!texto->empty()) poe(campo, ValorTextoXML(*texto));
    btnVisualizaRegrasImpostos->Hide();
  }
  for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) poe(c, 0);
  r->FieldByName("UnidadeMedida")->Clear();
  r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::rxmDataProdutoChange() {
  TMemTable* r = RxMemoryData;
  const std::string codigo = Trim(r->FieldByName("ProdutoPara")->AsString());
  if (codigo.empty()) return;
  const std::string unidade = r->FieldByName("UnidadeMedida")->AsString();
  auto m = AbreQuery(kSqlMaterial, {{"CODIGO_MATERIAL", Variant(StrToFloatDef(codigo, -1))},
                                    {"UNIDADE", Variant(unidade)},
                                    {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
  if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
  if (m->IsEmpty()) {
    r->FieldByName("ProdutoPara")->Clear();
    r->FieldByName("DescricaoProdutoPara")->Clear();
    throw Exception("Material não existe ou está bloqueado!");
  }
  const std::string principal = m->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString();
  const std::string conversao = m->FieldByName("UNIDADE_CONVERSAO")->AsString();
  r->FieldByName("DescricaoProdutoPara")->SetAsString(m->FieldByName("NOME")->AsString());
  r->FieldByName("UnidadeEstoque")->SetAsString(principal);
  r->FieldByName("UnidadeMaterial")->SetAsString(conversao.empty() ? principal : conversao);
  r->FieldByName("CodigoAlmoxarifado")
      ->SetValue(Variant(ValorOuZero(m->FieldByName("CODIGO_ALMOXARIFADO")->Value())));
  r->FieldByName("AplicacaoDireta")
      ->SetValue(Variant(m->FieldByName("APLICACAO_DIRETA")->AsInteger()));
  // The quantity in stock follows the factor of the document's unit; a
  // material without that conversion counts the document's unit as its own.
  auto fator = AbreQuery(
      kSqlFatorConversao,
      {{"CODIGO_MATERIAL", Variant(StrToFloatDef(codigo, -1))}, {"UNIDADE", Variant(unidade)}});
  double f =
      r->FieldByName("FatorConversao")->IsNull() ? 1 : r->FieldByName("FatorConversao")->AsFloat();
  if (!fator->IsEmpty() && !fator->Fields(0)->IsNull()) f = fator->Fields(0)->AsFloat();
  const double qtde = r->FieldByName("ProdutoQtde")->AsFloat();
  r->FieldByName("FatorConversao")->SetValue(Variant(f));
  r->FieldByName("QuantidadeCompra")->SetValue(Variant(qtde));
  r->FieldByName("QuantidadeConvertida")->SetValue(Variant(ArredondaBanco(3, f * qtde)));
  r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::OrdenaItens() {
  // The grid lists the rows by the plant's material.
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty()) return;
  std::vector<std::vector<Variant>> linhas;
  for (r->First(); !r->Eof(); r->Next()) {
    std::vector<Variant> v;
    for (int i = 0; i < r->FieldCount(); ++i) v.push_back(r->Fields(i)->Value());
    linhas.push_back(std::move(v));
  }
  const int para = r->FieldByName("ProdutoPara")->Index();
  std::stable_sort(linhas.begin(), linhas.end(), [para](const auto& a, const auto& b) {
    return a[para].AsString() < b[para].AsString();
  });
  r->EmptyTable();
  for (const auto& v : linhas) {
    r->Append();
    for (int i = 0; i < r->FieldCount(); ++i) r->Fields(i)->SetValue(v[i]);
    r->Post();
  }
  r->First();
}

}  // namespace vorta
