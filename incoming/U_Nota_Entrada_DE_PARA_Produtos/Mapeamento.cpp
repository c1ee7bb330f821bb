// The mapping of the document's items onto the plant's material, CFOP and
// tax situations through what earlier saves learned for the category, and
// the grid's checks of what the clerk changes.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "incoming/MapeamentoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/xml/ImpostosDocumentoXML.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The supplier is the one the note is written for, not any register entry
// that shares the issuer's CNPJ.
constexpr const char* kSqlMaterialFornecedor = R"sql(
SELECT MF.CODIGO_MATERIAL, M.NOME
  FROM VORTA_MAT.MATERIAL_FORNECEDOR MF, VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
 ORDER BY MF.SEQUENCIAL_MATERIAL_FORNECEDOR
)sql";

// Several rows can translate the same situation for a category. The ORDER BY puts the lowest ID
// first, so the row taken does not vary from one run to the next.
constexpr const char* kSqlPISCofinsPara = R"sql(
SELECT CODIGO_ST_PIS_COFINS_PARA FROM VORTA_MAT.DEPARA_ST_PIS_COFINS
 WHERE CODIGO_ST_PIS_COFINS_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
 ORDER BY ID_DEPARA_ST_PIS_COFINS
)sql";

constexpr const char* kSqlMaterialAtivo = R"sql(
SELECT NOME, CODIGO_UNIDADE_MEDIDA
  FROM VORTA_MAT.V_MATERIAL
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND SITUACAO = 'D'
)sql";

// Warehouse and direct application of a material no listed order speaks
// for: its own warehouse when it belongs to the company, else the lowest one
// of the company (or of none) holding its stock, else its own.
constexpr const char* kSqlAlmoxarifadoMaterial = R"sql(
SELECT NVL(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA,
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
)sql";

constexpr const char* kSqlFatorConversao = R"sql(
SELECT FATOR_CONVERSAO FATOR FROM VORTA_MAT.V_CONVERSAO_UNIDADE
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE
)sql";

// TIPO_NATUREZA must be 'DE' when the company's UF equals the form's UF and 'FE' otherwise: a
// company in SP with UF "SP" accepts only 'DE' codes, with "MG" only 'FE' codes. MAX makes the
// subquery yield one row even when the company is not found; its UF is then null, the comparison
// fails and 'FE' is required.
constexpr const char* kSqlCfopValido = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO AND OPERACAO = 'E'
   AND TIPO_NATUREZA = (SELECT CASE WHEN MAX(E.UF) = :UF THEN 'DE' ELSE 'FE' END
                          FROM VORTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)
)sql";

constexpr const char* kSqlIcmsValido = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

// A situation with no OPERACAO counts as 'E', so it passes as well as one marked so; any other
// value is refused.
constexpr const char* kSqlIpiValido = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO AND NVL(OPERACAO, 'E') = 'E'
)sql";

constexpr const char* kSqlPisCofinsValido = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO AND NVL(OPERACAO, 'E') = 'E'
)sql";

}  // namespace

// Fills the grid from the parsed document, one row per NF-e item or CT-e price component; whatever
// is not "NFe" takes the CT-e path. Rows are only appended and RxMemoryData is not emptied here,
// so a second run over a filled table adds the same items again.
void TF_Nota_Entrada_DE_PARA_Produtos::buscaDeParaCategoria() {
  if (TipoDocumentoXML == "NFe") {
    for (const TItemNFeXML& item : DocXML.det) MapeiaItemNFe(item);
    return;
  }
  // Each price component is a row of its own, matched to the freight
  // parameter of its name; a CT-e without components is one freight row.
  if (DocXMLCTe.Comp.empty()) return MapeiaComponenteCTe("FRETE", DocXMLCTe.vTPrest);
  for (const TComponenteXML& c : DocXMLCTe.Comp) MapeiaComponenteCTe(c.xNome, c.vComp);
}

// Appends one row, writes the document's own figures, then finds the plant's material, CFOP, ICMS,
// IPI and PIS/COFINS codes. The Cst, Aliquota, Base and Valor members are overwritten on each
// call, so after a whole document they hold the last item's taxes; the row is the lasting record.
void TF_Nota_Entrada_DE_PARA_Produtos::MapeiaItemNFe(const TItemNFeXML& item) {
  TMemTable* r = RxMemoryData;
  const Variant categoria = SeqCategoriaEntrada;
  auto poe = [&](const char* campo, double v) { r->FieldByName(campo)->SetValue(Variant(v)); };
  // An empty figure leaves the column as it is.
  auto poeTexto = [&](const char* campo, const std::string& v) {
    if (!Trim(v).empty()) poe(campo, ValorTextoXML(v));
  };
  const TProdutoNFeXML& p = item.prod;
  r->Append();
  r->FieldByName("ProdutoDe")->SetAsString(p.cProd);
  r->FieldByName("ProdutoDescricao")->SetAsString(p.xProd);
  // Quantity and unit must be in the row before BuscaDadosMaterial runs, because that call goes on
  // to look up the conversion factor by UnidadeMedida and multiplies it by ProdutoQtde.
  poe("ProdutoQtde", ValorTextoXML(p.qCom));
  r->FieldByName("UnidadeMedida")->SetAsString(p.uCom);
  poe("ProdutoUnitario", ValorTextoXML(p.vUnCom));
  poe("ProdutoValor", ValorTextoXML(p.vProd));
  r->FieldByName("CfopDe")->SetAsString(p.CFOP);

  // The supplier's own item code leads to the plant's material. When several materials carry the
  // same code for this supplier, the one with the lowest SEQUENCIAL_MATERIAL_FORNECEDOR is taken;
  // when none does, ProdutoPara is not filled here.
  auto material =
      AbreQuery(kSqlMaterialFornecedor, {{"CODIGO_FORNECEDOR", Variant(codFornec)},
                                         {"CODIGO_MATERIAL_FORNECEDOR", Variant(p.cProd)}});
  if (!material->IsEmpty()) {
    r->FieldByName("ProdutoPara")
        ->SetAsString(material->FieldByName("CODIGO_MATERIAL")->AsString());
    BuscaDadosMaterial();
    // BuscaDadosMaterial posts the row both when it finds the material and when it rejects it. The
    // row must be reopened here, or the writes below would reach a dataset that is only browsing.
    r->Edit();
  }
  auto cfop = DeParaCfopXML(p.CFOP, categoria);
  const std::string cfopPara = Primeiro(*cfop);
  // The check comes before the write: a refused code makes ValidaPara abort, so it does not reach
  // the column. With no translation the check is skipped and the column is written empty.
  if (!cfopPara.empty()) ValidaPara("CfopPara", cfopPara);
  r->FieldByName("CfopPara")->SetAsString(cfopPara);

  TImpostoLidoXML icms = LeImpostoICMSNFe(item.ICMS);
  // The first layouts put the value of an exempt item in vICMS.
  if (item.ICMS.Nome == "ICMS40") icms.Valor = item.ICMS["vICMS"];
  CstICMS = icms.Situacao;
  AliquotaICMS = icms.Aliquota;
  BaseICMS = icms.Base;
  ValorICMS = icms.Valor;
  AliquotaICMSST = icms.AliquotaST;
  BaseICMSST = icms.BaseST;
  ValorICMSST = icms.ValorST;
  r->FieldByName("IcmsDe")->SetAsString(SemMenosUm(CstICMS));
  auto icmsPara = DeParaIcmsXML(CstICMS, categoria);
  const std::string icmsCodigo = Primeiro(*icmsPara);
  if (!icmsCodigo.empty()) ValidaPara("IcmsPara", icmsCodigo);
  r->FieldByName("IcmsPara")->SetAsString(icmsCodigo);

  const TImpostoLidoXML ipi = LeImpostoIPI(item.IPI);
  CstIPI = ipi.Situacao;
  AliquotaIPI = ipi.Aliquota;
  BaseIPI = ipi.Base;
  ValorIPIItem = ipi.Valor;
  r->FieldByName("IpiDe")->SetAsString(SemMenosUm(CstIPI));
  // Only the lookup key is normalised, with its dots removed and brought to the three-digit form.
  // CstIPI itself and the IpiDe column keep the situation as it was read.
  auto ipiPara =
      DeParaIpiXML(SituacaoTresDigitos(StringReplace(CstIPI, ".", "", true, false)), categoria);
  const std::string ipiCodigo = Primeiro(*ipiPara);
  if (!ipiCodigo.empty()) ValidaPara("IpiPara", ipiCodigo);
  r->FieldByName("IpiPara")->SetAsString(ipiCodigo);

  const TImpostoLidoXML cofins = LeImpostoCOFINS(item.COFINS);
  CstCOFINS = cofins.Situacao;
  AliquotaCOFINS = cofins.Aliquota;
  BaseCOFINS = cofins.Base;
  ValorCOFINS = cofins.Valor;
  poeTexto("AliquotaCofins", AliquotaCOFINS);
  poeTexto("BaseCalculoCofins", BaseCOFINS);
  poeTexto("ValorCofins", ValorCOFINS);
  const TImpostoLidoXML pis = LeImpostoPIS(item.PIS);
  CstPIS = pis.Situacao;
  AliquotaPIS = pis.Aliquota;
  BasePIS = pis.Base;
  ValorPIS = pis.Valor;
  poeTexto("AliquotaPis", AliquotaPIS);
  poeTexto("BaseCalculoPIS", BasePIS);
  poeTexto("ValorPIS", ValorPIS);
  // The column shows the situation the translation is looked up with, so
  // the clerk corrects what the save will learn.
  r->FieldByName("CofinsDe")->SetAsString(SemMenosUm(CstCOFINS));
  // One translation serves both contributions, and it is looked up by the COFINS situation. CstPIS
  // is kept in its member but takes no part in choosing CofinsPara.
  auto pisCofins =
      AbreQuery(kSqlPISCofinsPara, {{"DE", Variant(CstCOFINS)}, {"CATEGORIA", categoria}});
  const std::string pisCofinsCodigo = Primeiro(*pisCofins);
  if (!pisCofinsCodigo.empty()) ValidaPara("CofinsPara", pisCofinsCodigo);
  r->FieldByName("CofinsPara")->SetAsString(pisCofinsCodigo);

  poeTexto("AliquotaIcms", AliquotaICMS);
  poeTexto("AliquotaIcmsST", AliquotaICMSST);
  poeTexto("AliquotaIPI", AliquotaIPI);
  poeTexto("BaseCalculoIcms", BaseICMS);
  poeTexto("BaseCalculoIcmsST", BaseICMSST);
  poeTexto("BaseCalculoIPI", BaseIPI);
  poeTexto("ValorIcms", ValorICMS);
  poeTexto("ValorIcmsST", ValorICMSST);
  poeTexto("ValorIPI", ValorIPIItem);
  poeTexto("ValorFrete", p.vFrete);
  poeTexto("DescontoItem", p.vDesc);
  poeTexto("DespesasAcessorias", p.vOutro);
  r->FieldByName("UnidadeMedida")->SetAsString(p.uCom);
  r->Post();
}

// Appends one row for a freight component. A freight parameter of that name supplies material,
// unit, tax codes and rates; without one the row is built from the CT-e's CFOP and ICMS alone, and
// the material is left for the clerk to choose.
void TF_Nota_Entrada_DE_PARA_Produtos::MapeiaComponenteCTe(const std::string& descricao,
                                                           const std::string& valor) {
  TMemTable* r = RxMemoryData;
  const Variant categoria = SeqCategoriaEntrada;
  auto poe = [&](const char* campo, double v) { r->FieldByName(campo)->SetValue(Variant(v)); };
  auto poeTexto = [&](const char* campo, const std::string& v) {
    if (!Trim(v).empty()) poe(campo, ValorTextoXML(v));
  };
  r->Append();
  r->FieldByName("ProdutoDe")->SetAsString("");
  r->FieldByName("ProdutoDescricao")->SetAsString(descricao);
  poe("ProdutoUnitario", ValorTextoXML(valor));
  poe("ProdutoValor", ValorTextoXML(valor));
  // A component has a value but no quantity, so it counts as one unit: 150.00 gives a unit price
  // of 150, a total of 150 and a quantity of 1.
  poe("ProdutoQtde", 1);

  const TImpostoLidoXML icms = LeImpostoICMSCTe(DocXMLCTe.ICMS);
  CstICMS = icms.Situacao;
  AliquotaICMS = icms.Aliquota;
  BaseICMS = icms.Base;
  ValorICMS = icms.Valor;
  AliquotaICMSST = icms.AliquotaST;
  BaseICMSST = icms.BaseST;
  ValorICMSST = icms.ValorST;
  // The CFOP translated is checked as a typed one, and its default IPI
  // situation replaces the row's.
  auto cfop = [&] {
    r->FieldByName("CfopDe")->SetAsString(DocXMLCTe.ide.CFOP);
    auto q = DeParaCfopXML(DocXMLCTe.ide.CFOP, categoria);
    const std::string para = Primeiro(*q);
    if (!para.empty()) ValidaPara("CfopPara", para);
    r->FieldByName("CfopPara")->SetAsString(para);
    IpiPadraoDoCfop(para);
  };
  // The flag decides what happens when the category has no ICMS translation: true empties
  // IcmsPara, false leaves the code already in the row. A translation that is found replaces the
  // code in both cases.
  auto icmsPara = [&](bool limpaSemTraducao) {
    r->FieldByName("IcmsDe")->SetAsString(SemMenosUm(CstICMS));
    auto q = DeParaIcmsXML(CstICMS, categoria);
    if (!q->IsEmpty()) {
      ValidaPara("IcmsPara", Primeiro(*q));
      r->FieldByName("IcmsPara")->SetAsString(Primeiro(*q));
    } else if (limpaSemTraducao) {
      r->FieldByName("IcmsPara")->SetAsString("");
    }
  };

  // The name is matched in upper case, so a component called "Frete Peso" is searched as "FRETE
  // PESO".
  auto parametro = ParametroCTeXML(UpperCase(descricao), categoria);
  if (!parametro->IsEmpty()) {
    r->FieldByName("UnidadeMedida")
        ->SetAsString(parametro->FieldByName("UNIDADE_MEDIDA")->AsString());
    r->FieldByName("ProdutoPara")
        ->SetAsString(parametro->FieldByName("CODIGO_MATERIAL")->AsString());
    // Unit, quantity and material are already in the row, as the conversion lookup inside this
    // call needs them. The call also fills DescricaoProdutoPara with the material's name, so the
    // parameter's description has to be written after it, once the row is reopened.
    BuscaDadosMaterial();
    r->Edit();
    // The line shows the component as the parameter names it.
    r->FieldByName("DescricaoProdutoPara")
        ->SetAsString(parametro->FieldByName("MATERIAL_DESCRICAO_DE")->AsString());
    for (auto [campo, coluna] : {std::pair{"IcmsPara", "CST_ICMS"},
                                 {"IpiPara", "CST_IPI"},
                                 {"CofinsPara", "CST_PIS_COFINS"}}) {
      const std::string codigo = parametro->FieldByName(coluna)->AsString();
      ValidaPara(campo, codigo);
      r->FieldByName(campo)->SetAsString(codigo);
    }
    for (auto [campo, coluna] : {std::pair{"AliquotaIPI", "ALIQUOTA_IPI"},
                                 {"AliquotaPis", "ALIQUOTA_PIS"},
                                 {"AliquotaCofins", "ALIQUOTA_COFINS"},
                                 {"AliquotaIcms", "ALIQUOTA_ICMS"}})
      poe(campo, ValorOuZero(parametro->FieldByName(coluna)->Value()));
    // These two calls must follow the parameter's codes. The default IPI of the CFOP then takes
    // the place of the parameter's CST_IPI, and a learned ICMS translation the place of its
    // CST_ICMS; false keeps the parameter's ICMS code when nothing was learned.
    cfop();
    icmsPara(false);
    r->Post();
    return;
  }
  r->FieldByName("UnidadeMedida")->SetAsString("");
  cfop();
  icmsPara(true);
  // No IPI is read from the CT-e, so the row takes the fixed situation 053. Its translation is
  // looked up after cfop() and so overrides the default IPI of the CFOP; without a translation
  // that default stays.
  CstIPI = "053";
  r->FieldByName("IpiDe")->SetAsString("053");
  auto ipi = DeParaIpiXML("053", categoria);
  if (!ipi->IsEmpty()) {
    ValidaPara("IpiPara", Primeiro(*ipi));
    r->FieldByName("IpiPara")->SetAsString(Primeiro(*ipi));
  }
  // The members are shared between calls, so they are emptied here to keep an earlier document's
  // PIS and COFINS situations from lingering.
  CstCOFINS = CstPIS = "";
  r->FieldByName("CofinsDe")->SetAsString("");
  r->FieldByName("CofinsPara")->SetAsString("");
  for (const char* c : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis",
                        "BaseCalculoPIS", "ValorPIS", "AliquotaIPI", "BaseCalculoIPI", "ValorIPI",
                        "ValorFrete", "DescontoItem", "DespesasAcessorias"})
    poe(c, 0);
  poeTexto("AliquotaIcms", AliquotaICMS);
  poeTexto("AliquotaIcmsST", AliquotaICMSST);
  poeTexto("BaseCalculoIcms", BaseICMS);
  poeTexto("BaseCalculoIcmsST", BaseICMSST);
  poeTexto("ValorIcms", ValorICMS);
  poeTexto("ValorIcmsST", ValorICMSST);
  r->Post();
}

// Completes the current row from the material in ProdutoPara: name, unit, direct application,
// warehouse and conversion factor. An empty code returns with the row untouched. An unknown or
// inactive one is cleared, posted and reported. Past that first test the row gets posted, so a
// caller with more to write must call Edit again.
void TF_Nota_Entrada_DE_PARA_Produtos::BuscaDadosMaterial() {
  TMemTable* r = RxMemoryData;
  const std::string codigo = Trim(r->FieldByName("ProdutoPara")->AsString());
  if (codigo.empty()) return;
  // Text that is not a number is searched as -1 rather than raising a conversion error, so a
  // mistyped code ends in the same message as an unknown material.
  auto m = AbreQuery(kSqlMaterialAtivo, {{"CODIGO_MATERIAL", Variant(StrToFloatDef(codigo, -1))}});
  if (r->State() != dsInsert && r->State() != dsEdit) r->Edit();
  if (m->IsEmpty()) {
    r->FieldByName("ProdutoPara")->SetAsString("");
    r->FieldByName("DescricaoProdutoPara")->SetAsString("");
    r->Post();
    Application().MessageBox("Material não existe ou está bloqueado!", "Material",
                             MB_OK | MB_ICONINFORMATION);
    return;
  }
  r->FieldByName("DescricaoProdutoPara")->SetAsString(m->FieldByName("NOME")->AsString());
  r->FieldByName("UnidadeMaterial")
      ->SetAsString(m->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString());
  // Recomputes ordemCompraDireta from the orders in the memo, 0 when there are none. It has to run
  // before OrigemPelasOrdensXML, which is told through this member whether the order is a direct
  // one.
  verificaOrdemCompraDireta();
  // The listed orders say how the material is applied and where it is
  // received: a direct order by its item, another by the purchase request
  // the item was bought for.
  TOrigemMaterialXML origem;
  if (Memo_OrdemCompra->Lines.Count() > 0) {
    origem = OrigemPelasOrdensXML(StrToFloat(codigo), CodigoEmpresa, ordemCompraDireta == 1);
  } else {
    // The material's own register is consulted only while the memo lists no order. If it returns
    // no row, the values origem was constructed with are written.
    auto a = AbreQuery(kSqlAlmoxarifadoMaterial, {{"CODIGO_MATERIAL", Variant(StrToFloat(codigo))},
                                                  {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
    if (!a->IsEmpty()) {
      origem.AplicacaoDireta = a->FieldByName("APLICACAO_DIRETA")->AsInteger();
      origem.Almoxarifado = ValorOuZero(a->FieldByName("CODIGO_ALMOXARIFADO")->Value());
    }
  }
  r->FieldByName("AplicacaoDireta")->SetValue(Variant(origem.AplicacaoDireta));
  r->FieldByName("CodigoAlmoxarifado")->SetValue(Variant(origem.Almoxarifado));
  r->Post();
  AtualizaFatorConversao(codigo, r->FieldByName("UnidadeMedida")->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaFatorConversao(const std::string& CodigoMaterial,
                                                              const std::string& UnidadeDANFE) {
  auto q = AbreQuery(kSqlFatorConversao,
                     {{"CODIGO_MATERIAL", Variant(StrToFloatDef(CodigoMaterial, -1))},
                      {"UNIDADE", Variant(UnidadeDANFE)}});
  if (q->IsEmpty()) return;
  TMemTable* r = RxMemoryData;
  if (r->State() != dsInsert && r->State() != dsEdit) r->Edit();
  r->FieldByName("FatorConversao")->SetValue(q->Fields(0)->Value());
  // Recomputes QuantidadeConvertida from the factor just stored and posts the row.
  RxMemoryDataFatorConversaoChange();
}

// Converted quantity is factor times document quantity, rounded to three decimals: a factor of
// 0.45359 and a quantity of 7 give 3.17513, stored as 3.175. A null factor returns early and
// leaves the stored quantity alone.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataFatorConversaoChange() {
  TMemTable* r = RxMemoryData;
  if (r->FieldByName("FatorConversao")->IsNull()) return;
  if (r->State() != dsInsert && r->State() != dsEdit) r->Edit();
  const double quantidade =
      r->FieldByName("FatorConversao")->AsFloat() * r->FieldByName("ProdutoQtde")->AsFloat();
  r->FieldByName("QuantidadeConvertida")->SetValue(Variant(Arredonda(3, quantidade)));
  r->Post();
}

// Checks a code by the rule of its column and, if the register does not accept it, shows the
// rule's message and aborts the caller's operation. Nothing is checked while Confere is false, for
// a blank code, or for a column that has no rule.
void TF_Nota_Entrada_DE_PARA_Produtos::ValidaPara(const std::string& Campo,
                                                  const std::string& Codigo) {
  if (!Confere || Trim(Codigo).empty()) return;
  struct Regra {
    const char *campo, *sql, *mensagem, *titulo;
  };
  static const Regra kRegras[] = {
      {"CfopPara", kSqlCfopValido, "CFOP inválido.", "CFOP"},
      {"IcmsPara", kSqlIcmsValido, "ICMS inválido.", "ICMS"},
      {"IpiPara", kSqlIpiValido, "IPI inválido.", "IPI"},
      {"CofinsPara", kSqlPisCofinsValido, "PIS/Cofins inválido.", "PIS/Cofins"},
  };
  for (const Regra& r : kRegras) {
    if (Campo != r.campo) continue;
    // Only the CFOP rule depends on the company and the UF, so only its query gets those binds;
    // the others name just :CODIGO. Each query is a COUNT(*), which returns exactly one row, so
    // the first field can be read without testing for an empty result.
    auto q = Campo == "CfopPara" ? AbreQuery(r.sql, {{"CODIGO", Variant(Codigo)},
                                                     {"UF", Variant(UF)},
                                                     {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}})
                                 : AbreQuery(r.sql, {{"CODIGO", Variant(Codigo)}});
    if (q->Fields(0)->AsInteger() > 0) return;
    Application().MessageBox(r.mensagem, r.titulo, MB_OK | MB_ICONINFORMATION);
    Abort();
  }
}

}  // namespace vorta
