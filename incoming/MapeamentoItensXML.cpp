// The mapping of a supplier document's items onto the plant's material, CFOP
// and tax situations, the same for the NF-e 3.10 / CT-e 2.00 and the NF-e
// 4.00 / CT-e 3.00 forms: from what earlier saves learned for the supplier
// and the category, or from the automatic incoming-tax rules.
#include "incoming/MapeamentoItensXML.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml/ImpostosDocumentoXML.h"
#include "incoming/xml/U_RegraImpostoEntrada.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The supplier is the one the note is written for, not any register entry
// that shares the issuer's CNPJ.
constexpr const char* kSqlMaterialFornecedor = R"sql(
SELECT MF.CODIGO_MATERIAL, MF.CODIGO_FORNECEDOR, M.NOME, M.ID_CLASSIFICACAO_FISCAL
  FROM VORTA_MAT.MATERIAL_FORNECEDOR MF, VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
 ORDER BY MF.SEQUENCIAL_MATERIAL_FORNECEDOR
)sql";

// Callers read the first row alone, so when a category holds several translations of one code the
// ORDER BY makes the one with the lowest ID win every time.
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

// Unlike the CFOP and ICMS lookups, MapeiaItemNFe does not pass the code as the document shows it:
// dots are removed and it goes through SituacaoTresDigitos first, so :DE must arrive in the form
// the table is keyed by.
constexpr const char* kSqlDeParaIpi = R"sql(
SELECT CODIGO_SITUACAO_IPI_PARA
  FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI_DE = :DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
 ORDER BY ID_DEPARA_ST_IPI
)sql";

// The translated situation must stay the first column, because Primeiro reads column 0. The outer
// join keeps a translation whose situation has no rate row, with null rates. EMPRESA is joined
// only by its own code, so an unknown company returns no row at all, translation included. A null
// incidence counts as 1 and selects the non-cumulative rates.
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

// Newest entry first, since the caller takes only the first row.
constexpr const char* kSqlUltimoLancamento = R"sql(
SELECT I.SITUACAO_TRIBUTARIA_IPI
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND I.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
 ORDER BY N.DATA_ENTRADA DESC
)sql";

// The description is compared without regard to case. The outer join still returns a parameter
// that has no material, so its taxes can be used with a null classification.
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

// MIN and MAX make each subquery yield exactly one value, null when nothing matches, and the NVL
// chain relies on that null to fall through to the next warehouse choice. UNIDADE_CONVERSAO is
// null in the same way when the material has no conversion into the unit.
constexpr const char* kSqlMaterial = R"sql(
SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, NVL(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA,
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
  FROM VORTA_MAT.V_MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.SITUACAO = 'D'
)sql";

constexpr const char* kSqlFatorConversao = R"sql(
SELECT FATOR_CONVERSAO FATOR
  FROM VORTA_MAT.V_CONVERSAO_UNIDADE
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND UNIDADE_MEDIDA_CONVERSAO = UPPER(:UNIDADE)
)sql";

}  // namespace

// Like the other lookups below, it hands the caller an open query positioned on its first row; the
// caller owns it and must test IsEmpty or go through Primeiro.
Owned<TQuery> DeParaCfopXML(const std::string& De, const Variant& Categoria) {
  return AbreQuery(kSqlDeParaCfop,
                   {{"DE", Variant(De)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", Categoria}});
}

Owned<TQuery> DeParaIcmsXML(const std::string& De, const Variant& Categoria) {
  return AbreQuery(kSqlDeParaIcms,
                   {{"DE", Variant(De)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", Categoria}});
}

Owned<TQuery> DeParaIpiXML(const std::string& De, const Variant& Categoria) {
  return AbreQuery(kSqlDeParaIpi,
                   {{"DE", Variant(De)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", Categoria}});
}

Owned<TQuery> ParametroCTeXML(const std::string& Descricao, const Variant& Categoria) {
  return AbreQuery(kSqlParametroCte, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Categoria},
                                      {"MATERIAL_DESCRICAO_DE", Variant(Descricao)}});
}

Owned<TQuery> MaterialFornecedorXML(double Fornecedor, const std::string& Codigo) {
  return AbreQuery(kSqlMaterialFornecedor, {{"CODIGO_FORNECEDOR", Variant(Fornecedor)},
                                            {"CODIGO_MATERIAL_FORNECEDOR", Variant(Codigo)}});
}

// One translation serves both taxes: MapeiaItemNFe passes the COFINS situation as De and takes the
// PIS rate from the same row.
Owned<TQuery> DeParaPisCofinsXML(const std::string& De, const Variant& Categoria, double Empresa) {
  return AbreQuery(kSqlDeParaPisCofins, {{"CODIGO_EMPRESA", Variant(Empresa)},
                                         {"DE", Variant(De)},
                                         {"SEQUENCIAL_CATEGORIA_ENTRADA", Categoria}});
}

Owned<TQuery> UltimaSituacaoIpiXML(double Material, double Cfop, double Fornecedor) {
  return AbreQuery(kSqlUltimoLancamento, {{"CODIGO_MATERIAL", Variant(Material)},
                                          {"CODIGO_NATUREZA_OPERACAO", Variant(Cfop)},
                                          {"CODIGO_FORNECEDOR", Variant(Fornecedor)}});
}

Owned<TQuery> MaterialMapeamentoXML(double Material, const std::string& Unidade, double Empresa) {
  return AbreQuery(kSqlMaterial, {{"CODIGO_MATERIAL", Variant(Material)},
                                  {"UNIDADE", Variant(Unidade)},
                                  {"CODIGO_EMPRESA", Variant(Empresa)}});
}

// Null is kept apart from a number so that PreencheMaterial can tell "no conversion" from a factor
// and fall back to the one already on the row.
Variant FatorConversaoXML(double Material, const std::string& Unidade) {
  auto q = AbreQuery(kSqlFatorConversao,
                     {{"CODIGO_MATERIAL", Variant(Material)}, {"UNIDADE", Variant(Unidade)}});
  return q->IsEmpty() ? Variant() : q->Fields(0)->Value();
}

// The table is sorted by copying every row out, sorting the copies and writing them back, so
// record positions held from before the call no longer point to the same rows.
void OrdenaLinhasMapeamentoXML(TMemTable& r) {
  if (r.IsEmpty()) return;
  std::vector<std::vector<Variant>> linhas;
  for (r.First(); !r.Eof(); r.Next()) {
    std::vector<Variant> v;
    // Calculated columns are copied too, although they are not written back, so that position i in
    // the copy always matches field i of the table.
    for (int i = 0; i < r.FieldCount(); ++i) v.push_back(r.Fields(i)->Value());
    linhas.push_back(std::move(v));
  }
  // The material is compared as text, not as a number: "10" comes before "9", and rows with an
  // empty text come first.
  const int para = r.FieldByName("ProdutoPara")->Index();
  // A stable sort keeps rows with the same material, or with none yet, in the order they had
  // before.
  std::stable_sort(linhas.begin(), linhas.end(), [para](const auto& a, const auto& b) {
    return a[para].AsString() < b[para].AsString();
  });
  // Only empty the table once all rows are in linhas; from here until the loop ends the copies are
  // the only data.
  r.EmptyTable();
  for (const auto& v : linhas) {
    r.Append();
    // A calculated column follows the others.
    for (int i = 0; i < r.FieldCount(); ++i)
      if (r.Fields(i)->FieldKind() == TFieldKind::fkData) r.Fields(i)->SetValue(v[i]);
    r.Post();
  }
  r.First();
}

// The text is removed wherever it occurs, so "-1" becomes empty and "0-1" becomes "0", while "060"
// is unchanged. MapeiaItemNFe relies on the empty result to recognise an item without an IPI
// situation.
std::string SemMenosUm(const std::string& cst) { return StringReplace(cst, "-1", "", true, false); }

// A missing row and a row with an empty code give the same result; callers that must tell them
// apart check IsEmpty themselves.
std::string Primeiro(TQuery& q) { return q.IsEmpty() ? std::string() : q.Fields(0)->AsString(); }

// Copies the item's taxes as text into the form's members, which act as the working area for the
// item being mapped. Every member here is overwritten on each call, so nothing of the previous
// item survives, and conversion to numbers is left to the code that fills the row.
template <class Form>
void MapeamentoItensXML<Form>::LeImpostosItemNFe(Form& f, const TItemNFeXML& item) {
  const TImpostoLidoXML icms = LeImpostoICMSNFe(item.ICMS);
  f.CstICMS = icms.Situacao;
  f.AliquotaICMS = icms.Aliquota;
  f.BaseICMS = icms.Base;
  f.ValorICMS = icms.Valor;
  f.AliquotaICMSST = icms.AliquotaST;
  f.BaseICMSST = icms.BaseST;
  f.ValorICMSST = icms.ValorST;
  f.AliquotaICMSReducao = icms.Reducao;
  f.AliquotaICMSReducaoST = icms.ReducaoST;
  const TImpostoLidoXML ipi = LeImpostoIPI(item.IPI);
  f.CstIPI = ipi.Situacao;
  f.AliquotaIPI = ipi.Aliquota;
  f.BaseIPI = ipi.Base;
  f.ValorIPI = ipi.Valor;
  const TImpostoLidoXML pis = LeImpostoPIS(item.PIS);
  f.CstPIS = pis.Situacao;
  f.AliquotaPIS = pis.Aliquota;
  f.BasePIS = pis.Base;
  f.ValorPIS = pis.Valor;
  const TImpostoLidoXML cofins = LeImpostoCOFINS(item.COFINS);
  f.CstCOFINS = cofins.Situacao;
  f.AliquotaCOFINS = cofins.Aliquota;
  f.BaseCOFINS = cofins.Base;
  f.ValorCOFINS = cofins.Valor;
}

// Fills the same form members as the NF-e reader, but from the single ICMS group of the transport
// document.
template <class Form>
void MapeamentoItensXML<Form>::LeImpostoCTe(Form& f) {
  const TImpostoLidoXML icms = LeImpostoICMSCTe(f.DocXMLCTe.ICMS);
  f.CstICMS = icms.Situacao;
  f.AliquotaICMS = icms.Aliquota;
  f.BaseICMS = icms.Base;
  f.ValorICMS = icms.Valor;
  f.AliquotaICMSST = icms.AliquotaST;
  f.BaseICMSST = icms.BaseST;
  f.ValorICMSST = icms.ValorST;
  // The members outlive a document, so those this reader has no source for are blanked; otherwise
  // the figures of an item read earlier would pass for this document's.
  f.AliquotaICMSReducao.clear();
  f.AliquotaICMSReducaoST.clear();
  f.CstIPI.clear();
  f.AliquotaIPI = f.BaseIPI = f.ValorIPI = "";
  f.CstPIS = f.AliquotaPIS = f.BasePIS = f.ValorPIS = "";
  f.CstCOFINS = f.AliquotaCOFINS = f.BaseCOFINS = f.ValorCOFINS = "";
}

// descricao may be null when only the code is wanted. Code and description are chosen by the same
// devolucao value, so they always belong together.
template <class Form>
std::string MapeamentoItensXML<Form>::Enquadramento(const Form& f, std::string* descricao) {
  const bool devolucao = f.Devolucao();
  if (descricao)
    *descricao = devolucao ? f.EnquadramentoClienteDescricao : f.EnquadramentoFornecedorDescricao;
  return IntToStr(devolucao ? f.EnquadramentoCliente : f.EnquadramentoFornecedor);
}

// Works on the current row, which must already accept writes, and leaves posting to the caller.
// The form's IdClassificacaoFiscal has to be set for this item beforehand, because all three
// searches use it. ICMS, IPI and PIS/COFINS run in that order and the first failure ends the
// method, with the columns of the earlier steps already written.
template <class Form>
void MapeamentoItensXML<Form>::AplicaRegrasAutomaticas(Form& f, bool copiaStRetido) {
  TMemTable* r = f.RxMemoryData;
  const int categoria = static_cast<int>(f.old_Categoria);
  TDateTime entrada{};
  TryStrToDate(f.edt_Data->Text(), entrada);
  std::string enquadramentoDescricao;
  const int enquadramento = StrToInt(Enquadramento(f, &enquadramentoDescricao));
  // Product and category texts are built once here and serve only the messages raised when a rule
  // is missing.
  const std::string produto = r->FieldByName("ProdutoPara")->AsString() + " - " +
                              r->FieldByName("ProdutoDescricao")->AsString();
  const std::string cat = FloatToStr(f.old_Categoria) + " - " + f.DescricaoCategoria();
  // Every failure inside a rule step, a missing rule or a database error,
  // stops the mapping under the step's own heading.
  auto passo = [](const std::string& prefixo, const std::function<void()>& corpo) {
    // A missing rule is thrown inside corpo, so it gets the heading in the same way as a database
    // error. The new exception carries only the message; a caller cannot recognise the original
    // exception type.
    try {
      corpo();
    } catch (const Exception& e) {
      throw Exception(prefixo + "\r" + e.Message());
    }
  };
  passo("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: ", [&] {
    const TRetornaRegra regra = BuscaRegraImpostoEntradaICMS(
        categoria, f.UF, f.UfEmpresa, f.NaturezaEstabelecimento, enquadramento,
        static_cast<int>(f.IdClassificacaoFiscal), entrada);
    // The first element is the rule's id. An absent one counts as zero, so anything not positive
    // means that no rule applies.
    if (ValorOuZero(regra[0]) <= 0)
      throw Exception(
          "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r Produto: " +
          produto + "\r Categoria: " + cat + "\r UF Origem: " + f.UF +
          "\r UF Destino: " + f.UfEmpresa + "\r Natureza: " + IntToStr(f.NaturezaEstabelecimento) +
          "\r Enquadramento: " + enquadramentoDescricao + "\r Data Entrada: " + f.edt_Data->Text());
    // The id stays on the row, so it records which rule produced its values.
    r->FieldByName("id_parametro_imp_ent_ICMS")->SetValue(regra[0]);
    // On the form whose PoePara checks the code, a refusal here is thrown within the step and so
    // carries the ICMS heading.
    PoePara(f, "CfopPara", regra[8].AsString());
    PoePara(f, "IcmsPara", regra[9].AsString());
    // A rate or reduction the rule leaves empty is stored as 0, not as null.
    r->FieldByName("AliquotaIcms")->SetValue(Variant(ValorOuZero(regra[10])));
    r->FieldByName("ReducaoIcms")->SetValue(Variant(ValorOuZero(regra[11])));
    r->FieldByName("FORMATO_ICMS_ST_RETIDO")->SetValue(regra[25]);
    // This return leaves only the ICMS step; the IPI and PIS/COFINS steps still run.
    if (!copiaStRetido) return;
    double v = 0;
    // The withheld ST figures come from the document, not from the rule. Each column is paired
    // with the form member holding its text, and an empty text leaves its column as it was.
    for (auto [campo, texto] : {std::pair{"ALIQUOTA_ICMS_ST_RETIDO", &f.AliquotaICMSST},
                                {"BASE_CALCULO_ICMS_ST_RETIDO", &f.BaseICMSST},
                                {"ALIQUOTA_RED_ICMS_ST_RETIDO", &f.AliquotaICMSReducaoST},
                                {"VALOR_ICMS_ST_RETIDO", &f.ValorICMSST}})
      if (!texto->empty()) {
        v = ValorTextoXML(*texto);
        r->FieldByName(campo)->SetValue(Variant(v));
      }
  });
  // The IPI rule is searched by category, fiscal classification, issuer and date; states and tax
  // framework play no part in it.
  passo("Ocorreu um erro ao buscar as Regras de Impostos de IPI: ", [&] {
    const TRetornaRegra regra =
        BuscaRegraImpostoEntradaIPI(categoria, static_cast<int>(f.IdClassificacaoFiscal),
                                    static_cast<int>(f.IdEntidade), entrada);
    if (ValorOuZero(regra[0]) <= 0)
      throw Exception(
          "Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: \r Produto: " +
          produto + "\r Categoria: " + cat + "\r Fornecedor: " + FloatToStr(f.IdEntidade) + " - " +
          f.L_Remetente->Caption + "\r Data Entrada: " + f.edt_Data->Text() +
          "\rClassificação Fiscal: " + FloatToStr(f.IdClassificacaoFiscal));
    r->FieldByName("id_parametro_imp_ent_IPI")->SetValue(regra[0]);
    PoePara(f, "IpiPara", regra[5].AsString());
    r->FieldByName("AliquotaIPI")->SetValue(Variant(ValorOuZero(regra[6])));
  });
  // One rule covers both taxes: a single situation goes to CofinsPara, while PIS and COFINS each
  // take their own rate.
  passo("Ocorreu um erro ao buscar as Regras de Impostos de PISCOFINS: ", [&] {
    const TRetornaRegra regra =
        BuscaRegraImpostoEntradaPISCOFINS(categoria, static_cast<int>(f.IdClassificacaoFiscal),
                                          enquadramento, static_cast<int>(f.IdEntidade), entrada);
    if (ValorOuZero(regra[0]) <= 0)
      throw Exception(
          "Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse "
          "produto: \r Produto: " +
          produto + "\r Categoria: " + cat + "\r UF Origem: " + f.UF +
          "\r UF Destino: " + f.UfEmpresa + "\r Natureza: " + IntToStr(f.NaturezaEstabelecimento) +
          "\r Enquadramento: " + enquadramentoDescricao);
    r->FieldByName("id_parametro_imp_ent_PISCOFINS")->SetValue(regra[0]);
    PoePara(f, "CofinsPara", regra[8].AsString());
    r->FieldByName("AliquotaPis")->SetValue(Variant(ValorOuZero(regra[9])));
    r->FieldByName("AliquotaCofins")->SetValue(Variant(ValorOuZero(regra[10])));
  });
  // Reached only when all three steps succeeded. MapeiaItemNFe hides the button again for an item
  // mapped without rules.
  f.btnVisualizaRegrasImpostos->Show();
}

// Builds one row in a fixed order: the document's figures, the plant's material, the codes as the
// document gives them, then their translation. That last part comes either from the automatic
// rules or from the learned tables, and each way posts the row itself.
template <class Form>
void MapeamentoItensXML<Form>::MapeiaItemNFe(
    Form& f, const TItemNFeXML& item,
    const std::function<void(const TProdutoNFeXML&)>& aoLerProduto, FigurasItemNFe figuras) {
  TMemTable* r = f.RxMemoryData;
  auto numero = [&](const char* campo) { return r->FieldByName(campo)->AsFloat(); };
  auto poe = [&](const char* campo, double v) { r->FieldByName(campo)->SetValue(Variant(v)); };
  // A blank text writes nothing, so a tag the document omits leaves the column as it stood instead
  // of turning it into 0. AtribuiValorXML starts from the column's current value.
  auto poeTexto = [&](const char* campo, const std::string& v) {
    double atual = numero(campo);
    AtribuiValorXML(atual, v);
    if (!Trim(v).empty()) poe(campo, atual);
  };
  const Variant categoria(f.old_Categoria);
  r->Append();
  const TProdutoNFeXML& p = item.prod;
  r->FieldByName("ProdutoDe")->SetAsString(p.cProd);
  r->FieldByName("ProdutoDescricao")->SetAsString(p.xProd);
  // An item number that is not numeric becomes 0 instead of stopping the import.
  r->FieldByName("id_item")->SetValue(Variant(StrToIntDef(item.nItem, 0)));
  poe("ProdutoQtde", ValorTextoXML(p.qCom));
  r->FieldByName("UnidadeMedida")->SetAsString(p.uCom);
  poe("ProdutoUnitario", ValorTextoXML(p.vUnCom));
  poe("ProdutoValor", ValorTextoXML(p.vProd));
  poeTexto("ValorFrete", p.vFrete);
  poeTexto("DescontoItem", p.vDesc);
  poeTexto("DespesasAcessorias", p.vOutro);
  // The net value is the gross less the discount plus the other expenses: 100.00 with a discount
  // of 10.00 and expenses of 5.00 gives 95.00. Freight is kept in its own column and not added.
  double liquido = numero("ProdutoValor");
  if (numero("DescontoItem") > 0) liquido -= numero("DescontoItem");
  if (numero("DespesasAcessorias") > 0) liquido += numero("DespesasAcessorias");
  poe("ProdutoValorLiquido", liquido);
  r->FieldByName("CfopDe")->SetAsString(p.CFOP);
  // The callback is optional, and calling an empty std::function would throw.
  if (aoLerProduto) aoLerProduto(p);

  auto material =
      AbreQuery(kSqlMaterialFornecedor, {{"CODIGO_FORNECEDOR", Variant(f.codFornec)},
                                         {"CODIGO_MATERIAL_FORNECEDOR", Variant(p.cProd)}});
  if (!material->IsEmpty()) {
    // Kept on the form because the automatic rules read it from there; it must be set before
    // AplicaRegrasAutomaticas runs.
    f.IdClassificacaoFiscal =
        ValorOuZero(material->FieldByName("ID_CLASSIFICACAO_FISCAL")->Value());
    r->FieldByName("ProdutoPara")
        ->SetAsString(material->FieldByName("CODIGO_MATERIAL")->AsString());
    f.rxmDataProdutoChange();
    // Puts the row back in edit state after the form's change handler, since the writes below need
    // it.
    r->Edit();
  } else {
    // Without a known material the classification is reset, or the rules would be searched with
    // the previous item's.
    f.IdClassificacaoFiscal = 0;
    for (const char* c :
         {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
      r->FieldByName(c)->Clear();
  }
  auto cfop = AbreQuery(kSqlDeParaCfop,
                        {{"DE", Variant(p.CFOP)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});

  // Must come before anything that reads f.CstICMS and the other tax members, which until here
  // still hold the previous item's values.
  LeImpostosItemNFe(f, item);
  // The code is cleaned before it is both shown and looked up, so the row displays the very key
  // used for the ICMS translation.
  f.CstICMS = SemMenosUm(f.CstICMS);
  r->FieldByName("IcmsDe")->SetAsString(f.CstICMS);
  auto icms = AbreQuery(kSqlDeParaIcms,
                        {{"DE", Variant(f.CstICMS)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  f.CstIPI = SemMenosUm(f.CstIPI);
  r->FieldByName("IpiDe")->SetAsString(f.CstIPI);
  auto ipi = AbreQuery(
      kSqlDeParaIpi,
      {{"DE", Variant(SituacaoTresDigitos(StringReplace(f.CstIPI, ".", "", true, false)))},
       {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  f.CstCOFINS = SemMenosUm(f.CstCOFINS);
  f.CstPIS = SemMenosUm(f.CstPIS);
  // The column shows the situation the translation below is looked up
  // with: the clerk corrects what the save will learn.
  r->FieldByName("CofinsDe")->SetAsString(f.CstCOFINS);

  // With automatic rules the learned translations are not applied, and of the document's tax
  // figures only the withheld ST ones reach the row. The row is posted here and the rest of the
  // method is skipped.
  if (f.vImpostoEntradaAutomatico) {
    AplicaRegrasAutomaticas(f, true);
    return r->Post();
  }
  // A code without a translation gives an empty text, so the column is left blank for the clerk to
  // fill.
  PoePara(f, "CfopPara", Primeiro(*cfop));
  PoePara(f, "IcmsPara", Primeiro(*icms));
  PoePara(f, "IpiPara", Primeiro(*ipi));
  if (f.CstIPI.empty() && !material->IsEmpty()) {
    // An item without an IPI group takes the situation of the supplier's
    // last entry of the material under the same CFOP.
    auto ultimo =
        AbreQuery(kSqlUltimoLancamento,
                  {{"CODIGO_MATERIAL", material->FieldByName("CODIGO_MATERIAL")->Value()},
                   {"CODIGO_NATUREZA_OPERACAO",
                    Variant(cfop->IsEmpty() ? std::string("0") : Primeiro(*cfop))},
                   {"CODIGO_FORNECEDOR", material->FieldByName("CODIGO_FORNECEDOR")->Value()}});
    // The earlier entry replaces the learned translation only when one exists. If the CFOP had no
    // translation, the search was made with "0".
    if (!ultimo->IsEmpty()) PoePara(f, "IpiPara", Primeiro(*ultimo));
  }
  // The document's PIS and COFINS figures go in first, because the default rates below override
  // them selectively and need to see whether a base was given.
  poeTexto("AliquotaCofins", f.AliquotaCOFINS);
  poeTexto("BaseCalculoCofins", f.BaseCOFINS);
  poeTexto("ValorCofins", f.ValorCOFINS);
  poeTexto("AliquotaPis", f.AliquotaPIS);
  poeTexto("BaseCalculoPIS", f.BasePIS);
  poeTexto("ValorPIS", f.ValorPIS);
  auto pisCofins = AbreQuery(kSqlDeParaPisCofins, {{"DE", Variant(f.CstCOFINS)},
                                                   {"CODIGO_EMPRESA", Variant(f.CodigoEmpresa)},
                                                   {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  // With a net value of 200.00, no base in the document and a default rate of 1.65, the base
  // becomes 200.00 and the value 200 * 1.65 / 100 = 3.30. A base the document does give is kept
  // and only rate and value are recalculated.
  if (!pisCofins->IsEmpty() && figuras.AliquotasDaSituacao) {
    for (auto [padrao, aliquota, base, valor] :
         {std::tuple{"ALIQ_PIS_DEFAULT", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"},
          {"ALIQ_COFINS_DEFAULT", "AliquotaCofins", "BaseCalculoCofins", "ValorCofins"}}) {
      const double d = ValorOuZero(pisCofins->FieldByName(padrao)->Value());
      // A null or zero default leaves the document's own figures for that tax.
      if (d <= 0) continue;
      poe(aliquota, d);
      if (numero(base) == 0) poe(base, numero("ProdutoValorLiquido"));
      poe(valor, Arredonda(2, numero(base) * d / 100));
      f.permiteAlterarAliqPISCOFINS = true;
    }
  }
  PoePara(f, "CofinsPara", pisCofins->IsEmpty() ? std::string() : Primeiro(*pisCofins));
  poeTexto("AliquotaIcms", f.AliquotaICMS);
  poeTexto("AliquotaIcmsST", f.AliquotaICMSST);
  poeTexto("AliquotaIPI", f.AliquotaIPI);
  poeTexto("ReducaoIcms", f.AliquotaICMSReducao);
  poeTexto("BaseCalculoIcms", f.BaseICMS);
  poeTexto("BaseCalculoIcmsST", f.BaseICMSST);
  poeTexto("BaseCalculoIPI", f.BaseIPI);
  poeTexto("ValorIcms", f.ValorICMS);
  poeTexto("ValorIcmsST", f.ValorICMSST);
  // The same ST figures fill a second set of columns, the withheld ones, which the automatic path
  // fills as well.
  poeTexto("VALOR_ICMS_ST_RETIDO", f.ValorICMSST);
  poeTexto("ALIQUOTA_ICMS_ST_RETIDO", f.AliquotaICMSST);
  poeTexto("ALIQUOTA_RED_ICMS_ST_RETIDO", f.AliquotaICMSReducaoST);
  poeTexto("BASE_CALCULO_ICMS_ST_RETIDO", f.BaseICMSST);
  // The test is made on the text: an empty value or exactly "0" clears the format.
  if (!f.ValorICMSST.empty() && f.ValorICMSST != "0")
    poe("FORMATO_ICMS_ST_RETIDO", 1);
  else
    r->FieldByName("FORMATO_ICMS_ST_RETIDO")->Clear();
  if (!f.ValorIPI.empty()) {
    const double vipi = ValorTextoXML(f.ValorIPI);
    poe("ValorIPI", vipi);
    // IPI is added to the net value only now, after the default PIS and COFINS bases were taken
    // from it: a net value of 95.00 with 9.50 of IPI ends as 104.50.
    if (figuras.IpiNoValorLiquido) {
      poe("ProdutoValorLiquido", numero("ProdutoValorLiquido") + vipi);
      if (numero("BaseCalculoPIS") != 0) poe("BaseCalculoPIS", numero("BaseCalculoPIS") + vipi);
    }
  }
  f.btnVisualizaRegrasImpostos->Hide();
  r->Post();
}

// Completes the row from the material code in ProdutoPara and leaves it unposted. A blank code
// returns at once with the row untouched. The form supplies the rounding as a plain function
// pointer, so a lambda passed here cannot capture anything.
template <class Form>
void MapeamentoItensXML<Form>::PreencheMaterial(Form& f, double (*arredonda)(int, double)) {
  TMemTable* r = f.RxMemoryData;
  const std::string codigo = Trim(r->FieldByName("ProdutoPara")->AsString());
  if (codigo.empty()) return;
  const std::string unidade = r->FieldByName("UnidadeMedida")->AsString();
  // A code that is not a number is searched as -1 and so, unless a material has that code, ends in
  // the same refusal as an unknown one.
  auto m = MaterialMapeamentoXML(StrToFloatDef(codigo, -1), unidade, f.CodigoEmpresa);
  if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
  if (m->IsEmpty()) {
    // The code is cleared before the exception is raised, so the refused material does not remain
    // on the row.
    r->FieldByName("ProdutoPara")->Clear();
    r->FieldByName("DescricaoProdutoPara")->Clear();
    throw Exception("Material não existe ou está bloqueado!");
  }
  const std::string principal = m->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString();
  const std::string conversao = m->FieldByName("UNIDADE_CONVERSAO")->AsString();
  r->FieldByName("DescricaoProdutoPara")->SetAsString(m->FieldByName("NOME")->AsString());
  r->FieldByName("UnidadeEstoque")->SetAsString(principal);
  // UnidadeMaterial is the document's unit when the material converts into it, otherwise the stock
  // unit.
  r->FieldByName("UnidadeMaterial")->SetAsString(conversao.empty() ? principal : conversao);
  r->FieldByName("CodigoAlmoxarifado")
      ->SetValue(Variant(ValorOuZero(m->FieldByName("CODIGO_ALMOXARIFADO")->Value())));
  r->FieldByName("AplicacaoDireta")
      ->SetValue(Variant(m->FieldByName("APLICACAO_DIRETA")->AsInteger()));
  // The quantity in stock follows the factor of the document's unit; a
  // material without that conversion counts the document's unit as its own.
  const Variant fator = FatorConversaoXML(StrToFloatDef(codigo, -1), unidade);
  // The factor found for the unit wins, then the one already on the row, then 1. With a factor of
  // 12 and a quantity of 5, QuantidadeCompra is 5 and QuantidadeConvertida 60; with neither factor
  // both are 5, subject to rounding.
  double fc =
      r->FieldByName("FatorConversao")->IsNull() ? 1 : r->FieldByName("FatorConversao")->AsFloat();
  if (!fator.IsNull()) fc = fator.AsFloat();
  const double qtde = r->FieldByName("ProdutoQtde")->AsFloat();
  r->FieldByName("FatorConversao")->SetValue(Variant(fc));
  r->FieldByName("QuantidadeCompra")->SetValue(Variant(qtde));
  r->FieldByName("QuantidadeConvertida")->SetValue(Variant(arredonda(3, fc * qtde)));
}

// The choice is made at compile time: the branch not taken is never instantiated, so only the V2
// form needs an AtribuiPara member.
template <class Form>
void MapeamentoItensXML<Form>::PoePara(Form& f, const char* Campo, const std::string& Codigo) {
  if constexpr (std::is_same_v<Form, TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>)
    f.AtribuiPara(Campo, Codigo);
  else
    f.RxMemoryData->FieldByName(Campo)->SetAsString(Codigo);
}

template <class Form>
void MapeamentoItensXML<Form>::OrdenaItens(Form& f) {
  // The grid lists the rows by the plant's material.
  OrdenaLinhasMapeamentoXML(*f.RxMemoryData);
}

// The method bodies exist only in this source file, so each form type needs its explicit
// instantiation here; using the template with another form would fail at link time.
template struct MapeamentoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
template struct MapeamentoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;

}  // namespace vorta
