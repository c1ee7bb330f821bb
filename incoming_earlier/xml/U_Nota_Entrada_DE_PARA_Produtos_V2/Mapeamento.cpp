// The incoming category and the mapping it starts: one line per NF-e item
// or CT-e value component, each proposed from what the category learned,
// and the material fill that runs whenever a line's material changes.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNumeros.h"
#include "incoming/MapeamentoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/xml/ImpostosDocumentoXML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlPesquisaCategoriaV2 = R"sql(
select sequencial_categoria_entrada "Código", descricao "Descrição"
  from vorta_mat.categoria_nota_entrada
 order by descricao
)sql";

constexpr const char* kSqlQtdeAuxCategoriaV2 = R"sql(
SELECT NVL(INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0)
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

// The material of the supplier's product code. The supplier is the issuer's
// as the opening found it by its entity: the register keeps the CGC with
// its punctuation, which the document's digits never equal.
constexpr const char* kSqlMaterialFornecedorV2 = R"sql(
SELECT MF.CODIGO_MATERIAL
  FROM VORTA_MAT.MATERIAL_FORNECEDOR MF, VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR
 ORDER BY MF.SEQUENCIAL_MATERIAL_FORNECEDOR
)sql";

constexpr const char* kSqlDeParaPisCofinsV2 = R"sql(
SELECT CODIGO_ST_PIS_COFINS_PARA
  FROM VORTA_MAT.DEPARA_ST_PIS_COFINS
 WHERE CODIGO_ST_PIS_COFINS_DE = :DE
   AND SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
 ORDER BY ID_DEPARA_ST_PIS_COFINS
)sql";

std::string Texto(TMemTable* r, const char* campo) { return r->FieldByName(campo)->AsString(); }

void PoeNumero(TMemTable* r, const char* campo, const std::string& texto) {
  if (!texto.empty()) r->FieldByName(campo)->SetValue(Variant(ValorTextoXML(texto)));
}

}  // namespace

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2::CategoriaTexto() const {
  return Trim(StringReplace(edt_CategoriaEntrada->Text(), ".", "", true, false));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::edt_CategoriaEntradaExit(TObject*) {
  const double categoria = StrToFloatDef(CategoriaTexto(), 0);
  lblCategoria->Caption = BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                          "SEQUENCIAL_CATEGORIA_ENTRADA", Variant(categoria))
                              .AsString();
  if (categoria <= 0) return;
  // A corrected category is taken whole, as the first: the note, its
  // counterpart, its titles and what it learns follow the category it is
  // saved under. Only the lines stay as the first category mapped them,
  // with whatever the clerk has mended on them since.
  AbreCategoria(categoria);
  if (old_Categoria == 0) {
    old_Categoria = categoria;
    buscaDeParaCategoria();
    carregaOrdensCompra();
  }
  // Leaving the field, changed or not, makes the CT-e's titles anew: the
  // clerk gets the document's back that way.
  ConstroiNaSaida(*edt_CategoriaEntrada, [this] { geraTitulosAutomaticos(); });
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::AbreCategoria(double Categoria) {
  q_CategoriaEntrada->Close();
  q_CategoriaEntrada->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(Variant(Categoria));
  q_CategoriaEntrada->Open();
  if (q_CategoriaEntrada->IsEmpty())
    Para("Categoria de entrada não cadastrada", ".:: Informação ::.", edt_CategoriaEntrada);
  SetSeqCategoriaEntrada(Variant(Categoria));
  if (TipoDocumento == "NFe") {
    auto q =
        AbreQuery(kSqlQtdeAuxCategoriaV2, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(Categoria)}});
    calcula_qtd = q->IsEmpty() ? 0 : ValorOuZero(q->Fields(0)->Value());
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::edt_CategoriaEntradaKeyDown(TObject*, Word& Key,
                                                                      TShiftState) {
  if (Key == 114) b_Pesquisa->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::b_PesquisaClick(TObject* Sender) {
  if (Sender != b_Pesquisa) return;
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaCategoriaV2, 1, "", pgWordSearch, 3, 2);
  if (escolha.IsNull()) return;
  edt_CategoriaEntrada->SetText(escolha.AsString());
  edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::buscaDeParaCategoria() {
  // A proposed code a check refuses stops the mapping at its line: the
  // lines built so far stay, that one without the refused code.
  TMemTable* r = RxMemoryData;
  try {
    MapeiaLinhas();
  } catch (...) {
    if (r->Editing()) r->Post();
    OrdenaLinhasMapeamentoXML(*r);
    throw;
  }
  if (r->Editing()) r->Post();
  OrdenaLinhasMapeamentoXML(*r);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::MapeiaLinhas() {
  if (TipoDocumento == "NFe") {
    for (const TItemNFeXML& item : DocXML.det) MapeiaItemNFe(item);
  } else if (DocXMLCTe.Comp.empty()) {
    MapeiaLinhaCTe(0, "FRETE", DocXMLCTe.vTPrest);
  } else {
    for (std::size_t i = 0; i < DocXMLCTe.Comp.size(); ++i)
      MapeiaLinhaCTe(static_cast<int>(i), DocXMLCTe.Comp[i].xNome, DocXMLCTe.Comp[i].vComp);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::retornaICMSNFe(const TGrupoImpostoXML& ICMS) {
  PoeICMS(LeImpostoICMSNFe(ICMS));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::retornaICMSCTe(const TGrupoImpostoXML& ICMS) {
  PoeICMS(LeImpostoICMSCTe(ICMS));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::PoeICMS(const TImpostoLidoXML& icms) {
  CstICMS = icms.Situacao;
  AliquotaICMS = icms.Aliquota;
  BaseICMS = icms.Base;
  ValorICMS = icms.Valor;
  AliquotaICMSST = icms.AliquotaST;
  BaseICMSST = icms.BaseST;
  ValorICMSST = icms.ValorST;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::retornaIPI(const TGrupoImpostoXML& IPI) {
  const TImpostoLidoXML ipi = LeImpostoIPI(IPI);
  CstIPI = ipi.Situacao;
  AliquotaIPI = ipi.Aliquota;
  BaseIPI = ipi.Base;
  ValorIPI = ipi.Valor;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::retornaCOFINS(const TGrupoImpostoXML& COFINS) {
  const TImpostoLidoXML cofins = LeImpostoCOFINS(COFINS);
  CstCOFINS = cofins.Situacao;
  AliquotaCOFINS = cofins.Aliquota;
  BaseCOFINS = cofins.Base;
  ValorCOFINS = cofins.Valor;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::retornaPIS(const TGrupoImpostoXML& PIS) {
  const TImpostoLidoXML pis = LeImpostoPIS(PIS);
  CstPIS = pis.Situacao;
  AliquotaPIS = pis.Aliquota;
  BasePIS = pis.Base;
  ValorPIS = pis.Valor;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::MapeiaItemNFe(const TItemNFeXML& item) {
  TMemTable* r = RxMemoryData;
  const TProdutoNFeXML& p = item.prod;
  const Variant categoria = FSeqCategoriaEntrada;
  r->Append();
  r->FieldByName("ProdutoDe")->SetAsString(p.cProd);
  r->FieldByName("ProdutoDescricao")->SetAsString(p.xProd);
  r->FieldByName("id_item")->SetValue(Variant(StrToIntDef(item.nItem, 0)));
  PoeNumero(r, "ProdutoQtde", p.qCom.empty() ? "0" : p.qCom);
  r->FieldByName("UnidadeMedida")->SetAsString(p.uCom);
  PoeNumero(r, "ProdutoUnitario", p.vUnCom.empty() ? "0" : p.vUnCom);
  PoeNumero(r, "ProdutoValor", p.vProd.empty() ? "0" : p.vProd);
  PoeNumero(r, "ValorFrete", p.vFrete);
  PoeNumero(r, "DescontoItem", p.vDesc);
  PoeNumero(r, "DespesasAcessorias", p.vOutro);
  double liquido = r->FieldByName("ProdutoValor")->AsFloat();
  const double desconto = r->FieldByName("DescontoItem")->AsFloat();
  const double despesas = r->FieldByName("DespesasAcessorias")->AsFloat();
  if (desconto > 0) liquido -= desconto;
  if (despesas > 0) liquido += despesas;
  r->FieldByName("ProdutoValorLiquido")->SetValue(Variant(liquido));
  if (!Trim(p.xPed).empty()) {
    RxMemoryOrdemCompra->Append();
    RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(Trim(p.xPed));
    RxMemoryOrdemCompra->Post();
  }
  r->FieldByName("CfopDe")->SetAsString(p.CFOP);
  auto material =
      AbreQuery(kSqlMaterialFornecedorV2, {{"CODIGO_FORNECEDOR", Variant(codFornec)},
                                           {"CODIGO_MATERIAL_FORNECEDOR", Variant(p.cProd)}});
  if (!material->IsEmpty()) {
    r->FieldByName("ProdutoPara")->SetAsString(material->Fields(0)->AsString());
    rxmDataProdutoChange();
    if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
  } else {
    for (const char* c :
         {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
      r->FieldByName(c)->Clear();
  }
  PoeCodigoPara("CfopPara", Primeiro(*DeParaCfopXML(p.CFOP, categoria)));
  retornaICMSNFe(item.ICMS);
  r->FieldByName("IcmsDe")->SetAsString(SemMenosUm(CstICMS));
  PoeCodigoPara("IcmsPara", Primeiro(*DeParaIcmsXML(CstICMS, categoria)));
  retornaIPI(item.IPI);
  r->FieldByName("IpiDe")->SetAsString(SemMenosUm(CstIPI));
  // The IPI situation is learned with three digits: 49 is looked up as 049.
  const std::string ipi = SituacaoTresDigitos(StringReplace(CstIPI, ".", "", true, false));
  PoeCodigoPara("IpiPara", Primeiro(*DeParaIpiXML(ipi, categoria)));
  retornaCOFINS(item.COFINS);
  r->FieldByName("CofinsDe")->SetAsString(SemMenosUm(CstCOFINS));
  PoeNumero(r, "AliquotaCofins", AliquotaCOFINS);
  PoeNumero(r, "BaseCalculoCofins", BaseCOFINS);
  PoeNumero(r, "ValorCofins", ValorCOFINS);
  // The column shows the PIS situation; the translation is the COFINS one's.
  retornaPIS(item.PIS);
  r->FieldByName("CofinsDe")->SetAsString(SemMenosUm(CstPIS));
  PoeNumero(r, "AliquotaPis", AliquotaPIS);
  PoeNumero(r, "BaseCalculoPIS", BasePIS);
  PoeNumero(r, "ValorPIS", ValorPIS);
  auto cofins = AbreQuery(kSqlDeParaPisCofinsV2, {{"DE", Variant(CstCOFINS)},
                                                  {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  PoeCodigoPara("CofinsPara", Primeiro(*cofins));
  PoeNumero(r, "AliquotaIcms", AliquotaICMS);
  PoeNumero(r, "AliquotaIcmsST", AliquotaICMSST);
  PoeNumero(r, "AliquotaIPI", AliquotaIPI);
  PoeNumero(r, "BaseCalculoIcms", BaseICMS);
  PoeNumero(r, "BaseCalculoIcmsST", BaseICMSST);
  PoeNumero(r, "BaseCalculoIPI", BaseIPI);
  PoeNumero(r, "ValorIcms", ValorICMS);
  PoeNumero(r, "ValorIcmsST", ValorICMSST);
  PoeNumero(r, "ValorIPI", ValorIPI);
  r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::MapeiaLinhaCTe(int Indice, const std::string& Descricao,
                                                         const std::string& Valor) {
  TMemTable* r = RxMemoryData;
  const Variant categoria = FSeqCategoriaEntrada;
  const double valor = ValorTextoXML(Valor);
  r->Append();
  r->FieldByName("ProdutoDe")->Clear();
  r->FieldByName("id_item")->SetValue(Variant(Indice));
  r->FieldByName("ProdutoDescricao")->SetAsString(Descricao);
  for (const char* c : {"ProdutoUnitario", "ProdutoValor", "ProdutoValorLiquido"})
    r->FieldByName(c)->SetValue(Variant(valor));
  r->FieldByName("ProdutoQtde")->SetValue(Variant(1.0));
  auto parametro = ParametroCTeXML(UpperCase(Descricao), categoria);
  auto icms = [&] {
    r->FieldByName("CfopDe")->SetAsString(DocXMLCTe.ide.CFOP);
    PoeCodigoPara("CfopPara", Primeiro(*DeParaCfopXML(DocXMLCTe.ide.CFOP, categoria)));
    retornaICMSCTe(DocXMLCTe.ICMS);
    r->FieldByName("IcmsDe")->SetAsString(SemMenosUm(CstICMS));
    return Primeiro(*DeParaIcmsXML(CstICMS, categoria));
  };
  if (!parametro->IsEmpty()) {
    auto t = [&](const char* c) { return parametro->FieldByName(c)->AsString(); };
    r->FieldByName("UnidadeMedida")->SetAsString(t("UNIDADE_MEDIDA"));
    r->FieldByName("ProdutoPara")->SetAsString(t("CODIGO_MATERIAL"));
    rxmDataProdutoChange();
    if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
    r->FieldByName("DescricaoProdutoPara")->SetAsString(t("MATERIAL_DESCRICAO_DE"));
    PoeCodigoPara("IcmsPara", t("CST_ICMS"));
    PoeCodigoPara("IpiPara", t("CST_IPI"));
    PoeCodigoPara("CofinsPara", t("CST_PIS_COFINS"));
    for (auto [campo, coluna] : {std::pair{"AliquotaIPI", "ALIQUOTA_IPI"},
                                 {"AliquotaPis", "ALIQUOTA_PIS"},
                                 {"AliquotaCofins", "ALIQUOTA_COFINS"},
                                 {"AliquotaIcms", "ALIQUOTA_ICMS"}})
      r->FieldByName(campo)->SetValue(
          Variant(ValorOuZero(parametro->FieldByName(coluna)->Value())));
    const std::string deParaIcms = icms();
    if (!deParaIcms.empty()) PoeCodigoPara("IcmsPara", deParaIcms);
    // The line stays in edit: the next line or the end of the mapping posts it.
    return;
  }
  for (const char* c : {"ProdutoPara", "UnidadeMedida", "DescricaoProdutoPara", "AplicacaoDireta"})
    r->FieldByName(c)->Clear();
  PoeCodigoPara("IcmsPara", icms());
  AliquotaIPI = BaseIPI = ValorIPI = "0";
  CstIPI = "053";
  r->FieldByName("IpiDe")->SetAsString("053");
  const std::string ipi = Primeiro(*DeParaIpiXML("053", categoria));
  if (!ipi.empty()) PoeCodigoPara("IpiPara", ipi);
  CstCOFINS.clear();
  CstPIS.clear();
  r->FieldByName("CofinsDe")->Clear();
  PoeCodigoPara("CofinsPara", "");
  for (const char* c : {"AliquotaCofins", "AliquotaPis", "BaseCalculoCofins", "ValorCofins",
                        "BaseCalculoPIS", "ValorPIS"})
    r->FieldByName(c)->SetValue(Variant(0.0));
  PoeNumero(r, "AliquotaIcms", AliquotaICMS);
  PoeNumero(r, "AliquotaIcmsST", AliquotaICMSST);
  PoeNumero(r, "AliquotaIPI", AliquotaIPI);
  PoeNumero(r, "BaseCalculoIcms", BaseICMS);
  PoeNumero(r, "BaseCalculoIcmsST", BaseICMSST);
  PoeNumero(r, "BaseCalculoIPI", BaseIPI);
  PoeNumero(r, "ValorIcms", ValorICMS);
  PoeNumero(r, "ValorIcmsST", ValorICMSST);
  PoeNumero(r, "ValorIPI", ValorIPI);
  for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"})
    r->FieldByName(c)->SetValue(Variant(0.0));
  r->FieldByName("UnidadeMedida")->Clear();
  r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::rxmDataProdutoChange() {
  TMemTable* r = RxMemoryData;
  const std::string codigo = Trim(Texto(r, "ProdutoPara"));
  if (codigo.empty()) return;
  const double material = StrToFloatDef(codigo, -1);
  auto m =
      MaterialMapeamentoXML(material, Texto(r, "UnidadeMedida"), ValorOuZero(Origem.codEmpresa));
  if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
  if (m->IsEmpty()) {
    r->FieldByName("ProdutoPara")->Clear();
    r->FieldByName("DescricaoProdutoPara")->Clear();
    r->Post();
    Application().MessageBox("Material não existe ou está bloqueado!", "Material",
                             MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::string principal = m->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString();
  const std::string conversao = m->FieldByName("UNIDADE_CONVERSAO")->AsString();
  r->FieldByName("DescricaoProdutoPara")->SetAsString(m->FieldByName("NOME")->AsString());
  r->FieldByName("UnidadeEstoque")->SetAsString(principal);
  r->FieldByName("UnidadeMaterial")->SetAsString(conversao.empty() ? principal : conversao);
  if (!Texto(r, "UnidadeMaterial").empty())
    AtualizaFatorConversao(codigo, Texto(r, "UnidadeMaterial"));
  verificaOrdemCompraDireta();
  int aplicacao = m->FieldByName("APLICACAO_DIRETA")->AsInteger();
  double almoxarifado = ValorOuZero(m->FieldByName("CODIGO_ALMOXARIFADO")->Value());
  if (TemOrdens()) {
    ListaOrdensCompraXML(Memo_OrdemCompra->Lines.Items());
    const TOrigemMaterialXML o =
        OrigemPelasOrdensXML(material, ValorOuZero(Origem.codEmpresa), ordemCompraDireta == 1);
    aplicacao = o.AplicacaoDireta;
    almoxarifado = o.Almoxarifado;
  }
  if (r->State() != dsEdit && r->State() != dsInsert) r->Edit();
  r->FieldByName("CodigoAlmoxarifado")->SetValue(Variant(almoxarifado));
  r->FieldByName("AplicacaoDireta")->SetValue(Variant(aplicacao));
  r->Post();
  // A conversion into the document's own unit wins over the material's.
  AtualizaFatorConversao(codigo, Texto(r, "UnidadeMedida"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::AtualizaFatorConversao(const std::string& CodigoMaterial,
                                                                 const std::string& UnidadeDANFE) {
  const Variant fator = FatorConversaoXML(StrToFloatDef(CodigoMaterial, -1), UnidadeDANFE);
  if (fator.IsNull()) return;
  TMemTable* r = RxMemoryData;
  const bool editando = r->Editing();
  if (!editando) r->Edit();
  r->FieldByName("FatorConversao")->SetValue(fator);
  RxMemoryDataFatorConversaoChange();
  if (r->Editing()) r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMemoryDataFatorConversaoChange() {
  TMemTable* r = RxMemoryData;
  if (r->FieldByName("FatorConversao")->IsNull()) return;
  const double qtde = r->FieldByName("ProdutoQtde")->AsFloat();
  r->FieldByName("QuantidadeCompra")->SetValue(Variant(qtde));
  r->FieldByName("QuantidadeConvertida")
      ->SetValue(Variant(ArredondaBanco(3, r->FieldByName("FatorConversao")->AsFloat() * qtde)));
}

}  // namespace vorta
