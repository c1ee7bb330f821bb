#pragma once
// What the NF-e 3.10 / CT-e 2.00 and the NF-e 4.00 / CT-e 3.00 mapping forms
// do alike when they save: read the mapping rows, learn the supplier's codes
// and the category's translations, merge the rows of one material into the
// note's items, write them, and learn a CT-e's freight parameter. Each form
// calls these with itself and says what its layout generation adds: whether
// its rows carry a remittance note and a box count, whether its items keep
// their ICMS situation twice, and how a warehouse the material is not kept
// in is refused.
#include <functional>
#include <string>
#include <vector>

#include "incoming/LinhaMapeamentoXML.h"
#include "platform/core/Variant.h"
#include "platform/db/MemTable.h"

namespace vorta {

template <class Form>
struct GravacaoItensXML {
  using Linha = LinhaMapeamentoXML;
  using ItemAgrupado = ItemAgrupadoMapeamentoXML;

  // The rows, those of one material together and those that bring their
  // codes first.
  static std::vector<Linha> LeLinhas(Form& f);
  static void AprendeMateriaisFornecedor(Form& f, const std::vector<Linha>& linhas);
  // CriaConversao: a document unit the material does not convert yet is
  // learned with the row's factor instead of refusing the save.
  static void AprendeDePara(Form& f, const std::vector<Linha>& linhas, bool CriaConversao = false);
  // apontaRemessa: the plant records remittance returns, so each row keeps
  // its remittance note on its item. quantidadeNaDevolucao: a customer's
  // return is held to its lines' quantities too (only a complementary note
  // may carry value alone); prefixo opens the refusal.
  static std::vector<ItemAgrupado> AgrupaItens(Form& f, const std::vector<Linha>& linhas, bool cte,
                                               bool remessaECaixas, bool apontaRemessa,
                                               bool quantidadeNaDevolucao = false,
                                               const std::string& prefixo = "");
  // gravaSituacaoIcms: the item's ICMS situation is also written to
  // SITUACAO_TRIBUTARIA_ICMS (left null otherwise). ipiNoTotal: an item
  // with IPI whose total is its goods value totals goods plus IPI;
  // without it the total is the goods value less the item's discount.
  // confereAlmoxarifado(warehouse, material) raises when the item may not
  // enter that warehouse. prefixo opens the unit's refusal.
  // compraSemConversao: an item without a stock quantity keeps the
  // supplier's quantity as its purchase quantity (else 0).
  static void GravaItem(Form& f, ItemAgrupado& item, bool cte, bool remessaECaixas,
                        bool gravaSituacaoIcms, bool ipiNoTotal,
                        const std::function<void(double, double)>& confereAlmoxarifado,
                        const std::string& prefixo = "", bool compraSemConversao = false);
  static void GravaParametrosCte(Form& f, const Linha& linha);
};

// The mapping rows of Linhas, those of one material together (by the
// material's number) and, within it, those that bring their codes first.
std::vector<LinhaMapeamentoXML> LinhasOrdenadasXML(TMemTable& Linhas);

// Each row's document unit (upper-cased) converts its material by the row's
// factor from now on, and each row that brings its codes teaches the
// category its CFOP and situations. A unit the material did not convert yet
// is learned too, unless UnidadeNova is given: it then refuses the save
// with its message and must not return.
void AprendeConversoesEDeParaXML(const std::vector<LinhaMapeamentoXML>& Linhas,
                                 const Variant& Categoria,
                                 const std::function<void(const std::string&)>& UnidadeNova = {});

// The earlier forms' rule for the supplier's product codes: a row whose code
// holds a digit keeps, for its material, the code's digits as the
// supplier's one code of it (an existing one rewritten when it differs).
void AprendeCodigosFornecedorXML(const std::vector<LinhaMapeamentoXML>& Linhas, double Fornecedor);

// The category's translation tables of a supplier's codes.
enum class TabelaDeParaXML { Cfop, Icms, Ipi, PisCofins };
// The category translates De to Para from now on, in place of what it did
// (IPI situations stored in three digits).
void AprendeDeParaXML(TabelaDeParaXML Tabela, const Variant& Categoria, const std::string& De,
                      const std::string& Para);

// Whether the material converts the document unit Unidade already.
bool ConverteUnidadeXML(const Variant& Material, const std::string& Unidade);
// The material converts Unidade by Fator from now on: the factor of a unit
// it converts already (Existe) is replaced, another unit is added.
void GuardaConversaoXML(const Variant& Material, const std::string& Unidade, const Variant& Fator,
                        bool Existe);

// The refusal of a warehouse that keeps no stock of the material; empty when
// it does.
std::string AlmoxarifadoNaoPermitidoXML(double Almoxarifado, double Material);

}  // namespace vorta
