// The incoming category and the mapping of the document's items onto the
// plant's material, CFOP and tax situations it learned for the category.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "incoming/MapeamentoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

constexpr const char* kSqlPesquisaCategoria = R"sql(
SELECT SEQUENCIAL_CATEGORIA_ENTRADA "Código", DESCRICAO "Descrição"
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
)sql";

constexpr const char* kSqlAuxiliarEstoque = R"sql(
SELECT INFORMAR_QTDE_AUX_MOV_ESTOQUE
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

// The situation read as a number, as the document's code is ("020" is 20).
constexpr const char* kSqlTipoReducaoIcms = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO TIPO_TRIBUTACAO_ICMS, CODIGO_TIPO_REDUCAO TIPO_REDUCAO_ICMS
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE TO_NUMBER(CODIGO_SITUACAO_TRIBUTARIA) = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

// The entry CFOPs a document allows: those beginning with its digit.
constexpr const char* kSqlRegraCFOP = R"sql(
SELECT CODIGO_NATUREZA_OPERACAO "Código", NOME "Descrição"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = :DIGITO
)sql";

// A number of the document's text, into the field only when the text is
// there.
void PoeValor(TMemTable* r, const char* campo, const std::string& texto) {
  if (!Trim(texto).empty()) r->FieldByName(campo)->SetValue(Variant(ValorTextoXML(texto)));
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3::edt_CategoriaEntradaKeyDown(TObject*, Word& Key,
                                                                      TShiftState) {
  if (Key == VK_F3) b_Pesquisa->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::b_PesquisaClick(TObject* Sender) {
  if (Sender != b_Pesquisa) return;
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaCategoria, 1, "Descrição", pgWordSearch, 3, 2);
  if (escolha.IsNull()) return;
  edt_CategoriaEntrada->SetText(escolha.AsString());
  edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::edt_CategoriaEntradaExit(TObject*) {
  const double v = StrToFloatDef(Trim(edt_CategoriaEntrada->Text()), 0);
  const Variant descricao = BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                            "SEQUENCIAL_CATEGORIA_ENTRADA", Variant(v));
  lblCategoria->Caption = descricao.IsNull() ? std::string() : descricao.AsString();
  if (v <= 0) {
    vRealizaApontamentoRetornoNotaRemessa = 0;
    vCategoriaServico = 0;
  } else {
    // Read again whenever the field holds another category than the row
    // read last (a refused one reads none): a category typed back after
    // another is taken with its own switches, not the other's.
    TQuery* q = q_CategoriaEntrada;
    const bool lida = q->Active() && !q->IsEmpty() && ValorOuZero(q->Fields(0)->Value()) == v;
    if (!lida) {
      permiteAlterarAliqPISCOFINS = false;
      q->Close();
      q->ParamByName("sequencial_categoria_entrada").SetValue(Variant(v));
      q->Open();
      cxGrid1DBBandedTableView1->GetColumnByFieldName("QtdeCxPc")->Visible =
          !q->IsEmpty() && q->FieldByName("UTILIZA_QUANTIDADE_CAIXA")->AsInteger() == 1;
      if (q->IsEmpty()) {
        Application().MessageBox("Categoria de entrada não cadastrada", ".:: Informação ::.",
                                 MB_ICONINFORMATION);
        FocaControle(edt_CategoriaEntrada);
        Abort();
      }
      SeqCategoriaEntrada = Variant(v);
      if (old_Categoria == 0) {
        buscaDeParaCategoria();
        ConsolidaOrdensCompra();
      }
      vRealizaApontamentoRetornoNotaRemessa =
          static_cast<int>(ValorOuZero(q->FieldByName("REALIZAR_APONTAMENTO_RET_REM")->Value()));
      vCategoriaServico = static_cast<int>(ValorOuZero(q->FieldByName("SERVICOS")->Value()));
    }
    // Leaving the field, changed or not, makes the CT-e's titles anew: the
    // clerk gets the document's back that way.
    ConstroiNaSaida(*edt_CategoriaEntrada, [this] { geraTitulosAutomaticos(); });
  }
  ExibeColunaNotaRemessa();

  if (RxMemoryData->IsEmpty()) return;
  auto icms =
      AbreQuery(kSqlTipoReducaoIcms,
                {{"CODIGO_SITUACAO_TRIBUTARIA",
                  Variant(StrToFloatDef(RxMemoryData->FieldByName("IcmsDe")->AsString(), 0))}});
  const bool tributada = !icms->IsEmpty() && icms->Fields(0)->AsInteger() == 1;
  const bool reduz = tributada && icms->Fields(1)->AsInteger() != 0;
  cxGrid1DBBandedTableView1->GetColumnByFieldName("ALIQUOTA_RED_ICMS_ST_RETIDO")->Visible = reduz;
  if (tributada && !reduz && (RxMemoryDataAux->Editing())) {
    RxMemoryDataAux->FieldByName("ReducaoIcms")->SetValue(Variant(0.0));
    if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
    RxMemoryData->FieldByName("ReducaoIcms")->SetValue(Variant(0.0));
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::buscaDeParaCategoria() {
  old_Categoria = StrToFloatDef(Trim(edt_CategoriaEntrada->Text()), 0);
  if (TipoDocumento == "NFe") {
    auto aux =
        AbreQuery(kSqlAuxiliarEstoque, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(old_Categoria)}});
    calcula_qtd = aux->IsEmpty() ? 0 : ValorOuZero(aux->Fields(0)->Value());
    for (const TItemNFeXML& item : DocXML.det) MapeiaItemNFe(item);
    return;
  }
  const std::vector<TComponenteXML>& componentes = DocXMLCTe.Comp;
  if (componentes.empty()) {
    MapeiaLinhaCTe(0, "FRETE", DocXMLCTe.vTPrest);
    if (RxMemoryData->State() != dsBrowse) RxMemoryData->Post();
    return;
  }
  for (std::size_t i = 0; i < componentes.size(); ++i)
    MapeiaLinhaCTe(static_cast<int>(i), componentes[i].xNome, componentes[i].vComp);
  if (RxMemoryData->State() != dsBrowse) RxMemoryData->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::MapeiaItemNFe(const TItemNFeXML& item) {
  TMemTable* r = RxMemoryData;
  const TProdutoNFeXML& p = item.prod;
  auto numero = [r](const char* campo) { return ValorOuZero(r->FieldByName(campo)->Value()); };
  auto poe = [r](const char* campo, double v) { r->FieldByName(campo)->SetValue(Variant(v)); };
  r->Append();
  r->FieldByName("ProdutoDe")->SetAsString(p.cProd);
  r->FieldByName("ProdutoDescricao")->SetAsString(p.xProd);
  r->FieldByName("id_item")->SetValue(Variant(static_cast<int>(StrToFloatDef(item.nItem, 0))));
  poe("ProdutoQtde", ValorTextoXML(p.qCom));
  r->FieldByName("UnidadeMedida")->SetAsString(p.uCom);
  poe("ProdutoUnitario", ValorTextoXML(p.vUnCom));
  poe("ProdutoValor", ValorTextoXML(p.vProd));
  PoeValor(r, "ValorFrete", p.vFrete);
  PoeValor(r, "DescontoItem", p.vDesc);
  PoeValor(r, "DespesasAcessorias", p.vOutro);
  double liquido = numero("ProdutoValor");
  if (numero("DescontoItem") > 0) liquido -= numero("DescontoItem");
  if (numero("DespesasAcessorias") > 0) liquido += numero("DespesasAcessorias");
  poe("ProdutoValorLiquido", liquido);
  if (!Trim(p.xPed).empty()) {
    RxMemoryOrdemCompra->Append();
    RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(p.xPed);
    RxMemoryOrdemCompra->Post();
  }
  r->FieldByName("CfopDe")->SetAsString(p.CFOP);

  const Variant categoria = SeqCategoriaEntrada;
  auto material = MaterialFornecedorXML(codFornec, p.cProd);
  const bool achou = !material->IsEmpty();
  if (achou) {
    EscreveCampo("ProdutoPara", material->FieldByName("CODIGO_MATERIAL")->AsString());
  } else {
    for (const char* c :
         {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
      r->FieldByName(c)->Clear();
  }
  if (r->State() == dsBrowse) r->Edit();

  const std::string cfopPara = Primeiro(*DeParaCfopXML(p.CFOP, categoria));
  EscreveCampo("CfopPara", cfopPara);

  LeICMSNFe(item.ICMS);
  r->FieldByName("IcmsDe")->SetAsString(CstICMS);
  EscreveCampo("IcmsPara", Primeiro(*DeParaIcmsXML(CstICMS, categoria)));

  LeIPINFe(item.IPI);
  r->FieldByName("IpiDe")->SetAsString(CstIPI);
  r->FieldByName("IpiPara")->Clear();
  if (!CstIPI.empty()) {
    EscreveCampo("IpiPara",
                 Primeiro(*DeParaIpiXML(
                     SituacaoTresDigitos(StringReplace(CstIPI, ".", "", true, false)), categoria)));
  } else if (achou) {
    auto anterior = UltimaSituacaoIpiXML(material->FieldByName("CODIGO_MATERIAL")->AsFloat(),
                                         StrToFloatDef(cfopPara, 0), codFornec);
    if (!anterior->IsEmpty()) EscreveCampo("IpiPara", Primeiro(*anterior));
  }

  LeCOFINSNFe(item.COFINS);
  r->FieldByName("CofinsDe")->SetAsString(CstCOFINS);
  PoeValor(r, "AliquotaCofins", AliquotaCOFINS);
  PoeValor(r, "BaseCalculoCofins", BaseCOFINS);
  PoeValor(r, "ValorCofins", ValorCOFINS);
  LePISNFe(item.PIS);
  // The line shows the PIS situation; the mapping follows the COFINS one.
  r->FieldByName("CofinsDe")->SetAsString(CstPIS);
  PoeValor(r, "AliquotaPis", AliquotaPIS);
  PoeValor(r, "BaseCalculoPIS", BasePIS);
  PoeValor(r, "ValorPIS", ValorPIS);

  auto pisCofins = DeParaPisCofinsXML(CstCOFINS, categoria, ValorOuZero(Dados->codEmpresa));
  if (!pisCofins->IsEmpty()) {
    auto padrao = [&](const char* aliquotaPadrao, const char* aliquota, const char* base,
                      const char* valor) {
      const double a = ValorOuZero(pisCofins->FieldByName(aliquotaPadrao)->Value());
      if (a <= 0) return;
      poe(aliquota, a);
      if (numero(base) == 0) poe(base, numero("ProdutoValorLiquido"));
      poe(valor, Arredonda(2, numero(base) * a / 100));
      permiteAlterarAliqPISCOFINS = true;
    };
    padrao("ALIQ_PIS_DEFAULT", "AliquotaPis", "BaseCalculoPIS", "ValorPIS");
    padrao("ALIQ_COFINS_DEFAULT", "AliquotaCofins", "BaseCalculoCofins", "ValorCofins");
    EscreveCampo("CofinsPara", pisCofins->FieldByName("CODIGO_ST_PIS_COFINS_PARA")->AsString());
  } else {
    r->FieldByName("CofinsPara")->Clear();
  }

  PoeValor(r, "AliquotaIcms", AliquotaICMS);
  PoeValor(r, "AliquotaIcmsST", AliquotaICMSST);
  PoeValor(r, "AliquotaIPI", AliquotaIPI);
  PoeValor(r, "ReducaoIcms", AliquotaICMSReducao);
  PoeValor(r, "BaseCalculoIcms", BaseICMS);
  PoeValor(r, "BaseCalculoIcmsST", BaseICMSST);
  PoeValor(r, "BaseCalculoIPI", BaseIPI);
  PoeValor(r, "ValorIcms", ValorICMS);
  PoeValor(r, "ValorIcmsST", ValorICMSST);
  PoeValor(r, "VALOR_ICMS_ST_RETIDO", ValorICMSST);
  PoeValor(r, "ALIQUOTA_ICMS_ST_RETIDO", AliquotaICMSST);
  PoeValor(r, "ALIQUOTA_RED_ICMS_ST_RETIDO", AliquotaICMSReducaoST);
  PoeValor(r, "BASE_CALCULO_ICMS_ST_RETIDO", BaseICMSST);
  if (!Trim(ValorICMSST).empty() && ValorICMSST != "0")
    poe("FORMATO_ICMS_ST_RETIDO", 1);
  else
    r->FieldByName("FORMATO_ICMS_ST_RETIDO")->Clear();
  if (!Trim(ValorIPI).empty()) {
    const double ipi = ValorTextoXML(ValorIPI);
    poe("ValorIPI", ipi);
    poe("ProdutoValorLiquido", numero("ProdutoValorLiquido") + ipi);
    if (numero("BaseCalculoPIS") != 0) poe("BaseCalculoPIS", numero("BaseCalculoPIS") + ipi);
  }
  if (numero("ValorFrete") > 0)
    poe("ProdutoValorLiquido", numero("ProdutoValorLiquido") + numero("ValorFrete"));
  r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::MapeiaLinhaCTe(int Indice, const std::string& Descricao,
                                                         const std::string& Valor) {
  TMemTable* r = RxMemoryData;
  auto poe = [r](const char* campo, double v) { r->FieldByName(campo)->SetValue(Variant(v)); };
  // The line before is posted by this insertion.
  r->Append();
  r->FieldByName("ProdutoDe")->Clear();
  r->FieldByName("id_item")->SetValue(Variant(Indice));
  r->FieldByName("ProdutoDescricao")->SetAsString(Descricao);
  poe("ProdutoUnitario", ValorTextoXML(Valor));
  poe("ProdutoValor", ValorTextoXML(Valor));
  poe("ProdutoValorLiquido", ValorTextoXML(Valor));
  poe("ProdutoQtde", 1);

  const Variant categoria = SeqCategoriaEntrada;
  auto parametro = ParametroCTeXML(Descricao, categoria);
  const bool temParametro = !parametro->IsEmpty();
  auto texto = [&](const char* c) { return parametro->FieldByName(c)->AsString(); };
  if (temParametro) {
    r->FieldByName("UnidadeMedida")->SetAsString(texto("UNIDADE_MEDIDA"));
    EscreveCampo("ProdutoPara", texto("CODIGO_MATERIAL"));
    if (r->State() == dsBrowse) r->Edit();
    // The component's name as the parameter spells it.
    r->FieldByName("DescricaoProdutoPara")->SetAsString(texto("MATERIAL_DESCRICAO_DE"));
    EscreveCampo("IcmsPara", texto("CST_ICMS"));
    EscreveCampo("IpiPara", texto("CST_IPI"));
    EscreveCampo("CofinsPara", texto("CST_PIS_COFINS"));
    for (auto [campo, coluna] : {std::pair{"AliquotaIPI", "ALIQUOTA_IPI"},
                                 {"AliquotaPis", "ALIQUOTA_PIS"},
                                 {"AliquotaCofins", "ALIQUOTA_COFINS"},
                                 {"AliquotaIcms", "ALIQUOTA_ICMS"}})
      r->FieldByName(campo)->SetValue(parametro->FieldByName(coluna)->Value());
  } else {
    for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"})
      r->FieldByName(c)->Clear();
  }
  r->FieldByName("CfopDe")->SetAsString(DocXMLCTe.ide.CFOP);
  EscreveCampo("CfopPara", Primeiro(*DeParaCfopXML(DocXMLCTe.ide.CFOP, categoria)));
  LeICMSCTe(DocXMLCTe.ICMS);
  r->FieldByName("IcmsDe")->SetAsString(CstICMS);
  const std::string icmsPara = Primeiro(*DeParaIcmsXML(CstICMS, categoria));
  if (!icmsPara.empty() || !temParametro) EscreveCampo("IcmsPara", icmsPara);
  if (temParametro) return;  // posted by the next insertion or movement

  r->FieldByName("IpiDe")->SetAsString("053");
  const std::string ipiPara = Primeiro(*DeParaIpiXML("053", categoria));
  if (!ipiPara.empty()) EscreveCampo("IpiPara", ipiPara);
  r->FieldByName("CofinsDe")->Clear();
  r->FieldByName("CofinsPara")->Clear();
  for (const char* c : {"AliquotaPis", "BaseCalculoPIS", "ValorPIS", "AliquotaCofins",
                        "BaseCalculoCofins", "ValorCofins", "AliquotaIPI", "BaseCalculoIPI",
                        "ValorIPI", "ValorFrete", "DescontoItem", "DespesasAcessorias"})
    poe(c, 0);
  PoeValor(r, "AliquotaIcms", AliquotaICMS);
  PoeValor(r, "AliquotaIcmsST", AliquotaICMSST);
  PoeValor(r, "BaseCalculoIcms", BaseICMS);
  PoeValor(r, "BaseCalculoIcmsST", BaseICMSST);
  PoeValor(r, "ValorIcms", ValorICMS);
  PoeValor(r, "ValorIcmsST", ValorICMSST);
  r->FieldByName("UnidadeMedida")->Clear();
  r->Post();
}

// ---- CFOP rule and direction

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3::PrimeiroDigito(const std::string& Cfop) {
  return FloatToStr(StrToFloatDef(Trim(Cfop), 0)).substr(0, 1);
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3::DigitoRegraCFOP() const {
  if (TipoDocumento == "NFe") {
    const std::string d = PrimeiroDigito(RxMemoryData->FieldByName("CfopDe")->AsString());
    return d == "5" ? "1" : d == "6" ? "2" : d == "7" ? "3" : "";
  }
  if (UFIni == UFFim) return "1";
  return UFIni == "EX" ? "3" : "2";
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::DefineRegraCFOP() {
  // The rule's digit (DigitoRegraCFOP) is bound where the text is run.
  const bool regra = !DigitoRegraCFOP().empty();
  if (TipoDocumento == "NFe") {
    ExisteRegraNFE = regra;
    SQLRegraCFOPNFE = regra ? kSqlRegraCFOP : "";
  } else {
    ExisteRegraCTE = regra;
    SQLRegraCFOPCTE = regra ? kSqlRegraCFOP : "";
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::ValidaDirecaoCFOP() {
  const std::string exigido = DigitoRegraCFOP();
  if (exigido.empty()) return;
  const std::string para = RxMemoryData->FieldByName("CfopPara")->AsString();
  if (PrimeiroDigito(para) == exigido) return;
  const char* uso = exigido == "1"   ? "Dentro do Estado"
                    : exigido == "2" ? "Fora do Estado"
                                     : "em Exportação";
  MessageDlg("O CFOP informado " + para +
                 " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada "
                 "para utilização " +
                 uso + "! Por favor, verifique!",
             mtWarning, {mbOK});
  Abort();
}

}  // namespace vorta
