// The mapping of the document's items onto the plant's material, CFOP and
// tax situations: from what earlier saves learned for the supplier and the
// category, or from the automatic incoming-tax rules.
#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/RotinasNumeros.h"
#include "incoming/MapeamentoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

using Comum = MapeamentoItensXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeImpostosItemNFe(const TItemNFeXML& item) {
  Comum::LeImpostosItemNFe(*this, item);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeImpostoCTe() { Comum::LeImpostoCTe(*this); }

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Enquadramento(std::string* descricao) const {
  return Comum::Enquadramento(*this, descricao);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaRegrasAutomaticas(bool copiaStRetido) {
  Comum::AplicaRegrasAutomaticas(*this, copiaStRetido);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::OrdenaItens() { Comum::OrdenaItens(*this); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MapeiaItemNFe(const TItemNFeXML& item) {
  Comum::MapeiaItemNFe(*this, item);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PreencheMaterial() {
  Comum::PreencheMaterial(*this, Arredonda);
}

// A blank code returns before anything is filled or posted, so the row stays in the state the
// caller left it. Otherwise the row is posted here, and a caller with more to write must call Edit
// again, as MapeiaCTe does.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::rxmDataProdutoChange() {
  TMemTable* r = RxMemoryData;
  if (Trim(r->FieldByName("ProdutoPara")->AsString()).empty()) return;
  PreencheMaterial();
  materialPreenchido_ = true;
  // materialPreenchido_ is true only while Post runs. The scope exit lowers it even when Post
  // throws, so a refused row does not leave the flag raised for the next one.
  ScopeExit volta([this] { materialPreenchido_ = false; });
  r->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria() {
  const double categoria = CategoriaDigitada();
  if (categoria <= 0) return;
  // Set before the mapping because MapeiaCTe makes its lookups with old_Categoria. A category of
  // zero or less has already returned, which leaves the previous one in force.
  old_Categoria = categoria;
  if (TipoDocumentoXML == "NFe") {
    for (const TItemNFeXML& item : DocXML.det) MapeiaItemNFe(item);
  } else {
    MapeiaCTe();
  }
  // The rate columns follow the Para codes just mapped as they follow the
  // clerk's: an NF-e's rates are the document's; the rates the rows took
  // stay as they are.
  if (RxMemoryData->IsEmpty()) return;
  // With false, a CT-e code whose situation is not taxed only locks its rate columns. With the
  // default call the rates would also be zeroed, losing what the mapping has just written.
  for (const char* campo : {"IcmsPara", "IpiPara", "CofinsPara"}) AjustaAliquotas(campo, false);
}

// Turns the whole CT-e into one freight row. The Para codes come from the automatic rules when
// they are on, else from the category's FRETE parameter, else from the De/Para lookups alone.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MapeiaCTe() {
  TMemTable* r = RxMemoryData;
  auto poe = [&](const char* campo, double v) { r->FieldByName(campo)->SetValue(Variant(v)); };
  const Variant categoria(old_Categoria);
  r->Append();
  r->FieldByName("ProdutoDe")->Clear();
  r->FieldByName("id_item")->SetValue(Variant(0));
  r->FieldByName("ProdutoDescricao")->SetAsString("FRETE");
  // The service total serves as unit, gross and net value because the quantity is 1: a total of
  // 850 gives 1 x 850 = 850.
  const double valor = ValorTextoXML(DocXMLCTe.vTPrest);
  poe("ProdutoUnitario", valor);
  poe("ProdutoValor", valor);
  poe("ProdutoValorLiquido", valor);
  poe("ProdutoQtde", 1);
  auto parametro = ParametroCTeXML("FRETE", categoria);
  const bool temParametro = !parametro->IsEmpty();
  if (temParametro) {
    IdClassificacaoFiscal = ValorOuZero(parametro->FieldByName("ID_CLASSIFICACAO_FISCAL")->Value());
    r->FieldByName("UnidadeMedida")
        ->SetAsString(parametro->FieldByName("UNIDADE_MEDIDA")->AsString());
    r->FieldByName("ProdutoPara")
        ->SetAsString(parametro->FieldByName("CODIGO_MATERIAL")->AsString());
    // Needs ProdutoPara already in the row. It posts the row when the code is not blank, hence the
    // Edit that follows.
    rxmDataProdutoChange();
    r->Edit();
    // Written after the material's fill, so that the parameter's description is the one that
    // stays.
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
  LeImpostoCTe();
  // Done before both uses, so that the row's IcmsDe and the lookup carry the same code.
  CstICMS = SemMenosUm(CstICMS);
  r->FieldByName("IcmsDe")->SetAsString(CstICMS);
  auto icms = DeParaIcmsXML(CstICMS, categoria);
  if (vImpostoEntradaAutomatico) {
    AplicaRegrasAutomaticas(false);
    // Runs after the rules so that these zeros replace whatever bases and values they left; the
    // rates are not touched here.
    if (!temParametro) {
      for (const char* c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"})
        poe(c, 0);
      CstPIS.clear();
    }
  } else if (temParametro) {
    auto texto = [&](const char* c) { return parametro->FieldByName(c)->AsString(); };
    // The code mapped for the document's CST wins and the parameter's is the fallback: a lookup of
    // 000 beats a parameter of 040, which counts only when the lookup is empty. CfopPara has no
    // such fallback.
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
    AliquotaIPI = BaseIPI = ValorIPI = "0";
    CstIPI = "053";
    auto ipi = DeParaIpiXML("000", categoria);
    if (!ipi->IsEmpty()) r->FieldByName("IpiPara")->SetAsString(Primeiro(*ipi));
    CstCOFINS.clear();
    CstPIS.clear();
    r->FieldByName("CofinsDe")->Clear();
    for (const char* c :
         {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS",
          "ValorPIS", "AliquotaIPI", "BaseCalculoIPI", "ValorIPI"})
      poe(c, 0);
    r->FieldByName("CofinsPara")->Clear();
    // An empty text is skipped, so its column keeps what it had instead of turning into zero.
    for (auto [campo, texto] : {std::pair{"AliquotaIcms", &AliquotaICMS},
                                {"AliquotaIcmsST", &AliquotaICMSST},
                                {"BaseCalculoIcms", &BaseICMS},
                                {"BaseCalculoIcmsST", &BaseICMSST},
                                {"ValorIcms", &ValorICMS},
                                {"ValorIcmsST", &ValorICMSST}})
      if (!texto->empty()) poe(campo, ValorTextoXML(*texto));
    btnVisualizaRegrasImpostos->Hide();
  }
  // Applies with or without the automatic rules, so it stands after the three branches.
  if (!temParametro) {
    for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) poe(c, 0);
    r->FieldByName("UnidadeMedida")->Clear();
  }
  // For a row whose material was filled this is the second post, made with materialPreenchido_
  // already false.
  r->Post();
}

}  // namespace vorta
