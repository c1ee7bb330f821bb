// The mapping of the document's items onto the plant's material, CFOP and
// tax situations: from what earlier saves learned for the supplier and the
// category, or from the automatic incoming-tax rules.
#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/RotinasNumeros.h"
#include "incoming/MapeamentoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/core/Format.h"

namespace vorta {

using Comum = MapeamentoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;

// The mapping steps live in a template shared between forms. It receives this form as *this and
// works on its members, so what it reads from the document is left in fields such as CstICMS and
// CstIPI for the code that follows.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeImpostosItemNFe(const TItemNFeXML& item) {
  Comum::LeImpostosItemNFe(*this, item);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::LeImpostoCTe() { Comum::LeImpostoCTe(*this); }

std::string TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::Enquadramento(std::string* descricao) const {
  return Comum::Enquadramento(*this, descricao);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AplicaRegrasAutomaticas(bool copiaStRetido) {
  Comum::AplicaRegrasAutomaticas(*this, copiaStRetido);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::OrdenaItens() { Comum::OrdenaItens(*this); }

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MapeiaItemNFe(const TItemNFeXML& item) {
  // The order an item names is offered for linking; the item's values and
  // PIS/COFINS rates are the document's.
  Comum::MapeiaItemNFe(
      *this, item,
      [this](const TProdutoNFeXML& p) {
        // An item without an order adds no row. Items naming the same order add it again each
        // time; carregaOrdensCompraXML drops the repeats when it turns these texts into the
        // plant's order numbers.
        if (Trim(p.xPed).empty()) return;
        RxMemoryOrdemCompra->Append();
        RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(Trim(p.xPed));
        RxMemoryOrdemCompra->Post();
      },
      {.IpiNoValorLiquido = false, .AliquotasDaSituacao = false});
}

// The quantity converted to the stock unit keeps the database's rounding.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::rxmDataProdutoChange() {
  Comum::PreencheMaterial(*this, ArredondaBanco);
}

// Without a category above zero nothing is mapped and old_Categoria keeps its value. It has to be
// set before the mapping, because MapeiaComponenteCTe takes the category from it. Nothing here
// empties RxMemoryData, and a CT-e's components are appended, so the lines must be cleared
// beforehand.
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

// Appends one line of quantity 1, whose unit, gross and net values are all the component's. The
// taxes then come from one of three sources: the automatic rules when they are in force, else the
// parameter saved for this description and category, else the learned mappings together with the
// document's own ICMS figures.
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
  auto parametro = ParametroCTeXML(Descricao, categoria);
  const bool temParametro = !parametro->IsEmpty();
  if (temParametro) {
    IdClassificacaoFiscal = ValorOuZero(parametro->FieldByName("ID_CLASSIFICACAO_FISCAL")->Value());
    r->FieldByName("UnidadeMedida")
        ->SetAsString(parametro->FieldByName("UNIDADE_MEDIDA")->AsString());
    r->FieldByName("ProdutoPara")
        ->SetAsString(parametro->FieldByName("CODIGO_MATERIAL")->AsString());
    rxmDataProdutoChange();
    // The row is put back in edit because the material step may have posted it. The description is
    // written after that step, so the parameter's wording is the one that stays.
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
  auto cfop = DeParaCfopXML(DocXMLCTe.ide.CFOP, categoria);
  // The IPI situation a component without parameter takes is the one the
  // components before it left ("053" once one was mapped by hand).
  const std::string ipiAnterior = CstIPI;
  LeImpostoCTe();
  CstIPI = ipiAnterior;
  CstICMS = SemMenosUm(CstICMS);
  r->FieldByName("IcmsDe")->SetAsString(CstICMS);
  auto icms = DeParaIcmsXML(CstICMS, categoria);
  if (!temParametro) r->FieldByName("IpiDe")->SetAsString(CstIPI);
  if (vImpostoEntradaAutomatico) {
    AplicaRegrasAutomaticas(false);
    // The zeros come after the rules so that they have the last word: a component without a
    // parameter carries no PIS or COFINS base or value, whatever the rules wrote.
    if (!temParametro) {
      for (const char* c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"})
        poe(c, 0);
      CstPIS.clear();
    }
  } else if (temParametro) {
    auto texto = [&](const char* c) { return parametro->FieldByName(c)->AsString(); };
    // The mapping learned for the document's ICMS situation wins over the parameter: if it gives
    // "000" and the parameter "090", IcmsPara is "000". The parameter's is used only when the
    // mapping is empty.
    AtribuiPara("IcmsPara", Primeiro(*icms).empty() ? texto("CST_ICMS") : Primeiro(*icms));
    AtribuiPara("IpiPara", texto("CST_IPI"));
    AtribuiPara("CofinsPara", texto("CST_PIS_COFINS"));
    // The rates must follow the situations: on a CT-e, AtribuiPara ends in SituacaoChange, which
    // zeroes the rates of a situation not of type "1". Written earlier, the parameter's rates
    // could be lost.
    poe("AliquotaIPI", ValorOuZero(parametro->FieldByName("ALIQUOTA_IPI")->Value()));
    poe("AliquotaPis", ValorOuZero(parametro->FieldByName("ALIQUOTA_PIS")->Value()));
    poe("AliquotaCofins", ValorOuZero(parametro->FieldByName("ALIQUOTA_COFINS")->Value()));
    poe("AliquotaIcms", ValorOuZero(parametro->FieldByName("ALIQUOTA_ICMS")->Value()));
    AtribuiPara("CfopPara", Primeiro(*cfop));
    btnVisualizaRegrasImpostos->Hide();
  } else {
    AtribuiPara("CfopPara", Primeiro(*cfop));
    AtribuiPara("IcmsPara", Primeiro(*icms));
    // The mapping is looked up with CstIPI as the earlier components left it, so this must precede
    // the "053" set below. When nothing is found, IpiPara is not written at all.
    auto ipi = DeParaIpiXML(SituacaoTresDigitos(CstIPI), categoria);
    if (!ipi->IsEmpty()) AtribuiPara("IpiPara", Primeiro(*ipi));
    AliquotaIPI = BaseIPI = ValorIPI = "0";
    CstIPI = "053";
    CstCOFINS.clear();
    CstPIS.clear();
    r->FieldByName("CofinsDe")->Clear();
    // Going through AtribuiPara instead of a plain Clear also runs SituacaoChange, which settles
    // whether the PIS and COFINS rate columns are locked.
    AtribuiPara("CofinsPara", "");
    for (const char* c :
         {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS",
          "ValorPIS", "AliquotaIPI", "BaseCalculoIPI", "ValorIPI"})
      poe(c, 0);
    // Only figures the document gives are copied; an empty text leaves its field unset instead of
    // 0. This runs after IcmsPara is assigned, so the document's ICMS rate is not wiped by the
    // zeroing there.
    for (auto [campo, texto] : {std::pair{"AliquotaIcms", &AliquotaICMS},
                                {"AliquotaIcmsST", &AliquotaICMSST},
                                {"BaseCalculoIcms", &BaseICMS},
                                {"BaseCalculoIcmsST", &BaseICMSST},
                                {"ValorIcms", &ValorICMS},
                                {"ValorIcmsST", &ValorICMSST}})
      if (!texto->empty()) poe(campo, ValorTextoXML(*texto));
    btnVisualizaRegrasImpostos->Hide();
  }
  // With these at 0, the amount PropoeRateio splits for a freight line is ProdutoValor alone.
  for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) poe(c, 0);
  r->FieldByName("UnidadeMedida")->Clear();
  // A situation or CFOP refused above leaves by exception before this point, with the appended row
  // still unposted.
  r->Post();
}

}  // namespace vorta
