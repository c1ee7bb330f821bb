#pragma once
// What the NF-e 3.10 / CT-e 2.00 and the NF-e 4.00 / CT-e 3.00 mapping forms
// do alike with a document's items: read each item's taxes, translate its
// codes through what the entry category learned or through the automatic
// incoming-tax rules, fill the plant's material of a row and order the rows.
// Each form keeps its own members and calls these with itself; where the
// layouts differ (a CT-e's lines, what an NF-e item's order number starts,
// the rounding of a converted quantity) the form decides.
#include <functional>
#include <string>

#include "platform/core/Classes.h"
#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"

namespace vorta {

struct TItemNFeXML;
struct TProdutoNFeXML;

template <class Form>
struct MapeamentoItensXML {
  static void LeImpostosItemNFe(Form& f, const TItemNFeXML& item);
  static void LeImpostoCTe(Form& f);
  // The issuer's tax framework code (the client's on a return), and its name.
  static std::string Enquadramento(const Form& f, std::string* descricao);
  // The current row takes the CFOP, situations and rates of the rules in
  // force; a missing rule or a failed lookup raises under its tax's heading.
  static void AplicaRegrasAutomaticas(Form& f, bool copiaStRetido);
  // What the NF-e 4.00 form's mapping adds to the document's own figures
  // of an item, and the NF-e 3.10 form's leaves as the document gives them.
  struct FigurasItemNFe {
    // The item's IPI is part of its net value and of its PIS base.
    bool IpiNoValorLiquido = true;
    // The translated PIS/COFINS situation brings its own rates.
    bool AliquotasDaSituacao = true;
  };
  // Appends and posts the row of an NF-e item. aoLerProduto runs once the
  // item's figures are on the row, before its material is looked up.
  static void MapeiaItemNFe(Form& f, const TItemNFeXML& item,
                            const std::function<void(const TProdutoNFeXML&)>& aoLerProduto = {},
                            FigurasItemNFe figuras = {});
  // The current row's material: name, units, warehouse, direct application
  // and the quantity converted with the given rounding; an unknown or
  // blocked material is cleared and refused.
  static void PreencheMaterial(Form& f, double (*arredonda)(int, double));
  // The rows by the plant's material.
  static void OrdenaItens(Form& f);
  // A CFOP or tax situation the mapping gives the current row: on the 3.10
  // form through the form's own assignment, which checks it and switches
  // the rate columns as a typed code does (a refusal stops the mapping);
  // the 4.00 form checks its rows as they are posted.
  static void PoePara(Form& f, const char* Campo, const std::string& Codigo);
};

// What the entry category translates a supplier's code to, first row first.
Owned<TQuery> DeParaCfopXML(const std::string& De, const Variant& Categoria);
Owned<TQuery> DeParaIcmsXML(const std::string& De, const Variant& Categoria);
Owned<TQuery> DeParaIpiXML(const std::string& De, const Variant& Categoria);
// The material and taxes the category learned for a CT-e's line.
Owned<TQuery> ParametroCTeXML(const std::string& Descricao, const Variant& Categoria);
// The plant's material learned for the supplier's product code.
Owned<TQuery> MaterialFornecedorXML(double Fornecedor, const std::string& Codigo);
// The PIS/COFINS situation the category translates De to, with the
// situation's default rates for the company's incidence (ALIQ_PIS_DEFAULT,
// ALIQ_COFINS_DEFAULT).
Owned<TQuery> DeParaPisCofinsXML(const std::string& De, const Variant& Categoria, double Empresa);
// The IPI situation of an earlier entry of the material under the CFOP from
// the supplier.
Owned<TQuery> UltimaSituacaoIpiXML(double Material, double Cfop, double Fornecedor);
// The available (situation 'D') material of a mapping row: NOME, its own
// CODIGO_UNIDADE_MEDIDA, UNIDADE_CONVERSAO (Unidade when the material
// converts into it), APLICACAO_DIRETA and CODIGO_ALMOXARIFADO (its own
// warehouse when the company's, else the company's lowest holding its
// stock, else its own); no row for an unknown or blocked material.
Owned<TQuery> MaterialMapeamentoXML(double Material, const std::string& Unidade, double Empresa);
// The factor that converts the material's Unidade into its stock unit; Null
// without a conversion.
Variant FatorConversaoXML(double Material, const std::string& Unidade);
// The rows of a mapping table ordered by the plant's material, the first
// one current.
void OrdenaLinhasMapeamentoXML(TMemTable& Linhas);
// A situation code without the "-1" the binding gives an absent one.
std::string SemMenosUm(const std::string& cst);
// The first row's first column as text; empty without a row.
std::string Primeiro(TQuery& q);

}  // namespace vorta
