#pragma once
// PIS/COFINS rules of an incoming-note item that the unified and the earlier
// item screens share: the defaults a PIS/COFINS situation brings for the
// note's company, the ICMS and poverty-fund amounts that a supplier's court
// injunction takes out of the PIS/COFINS bases, and the credit rate of the
// item read from the CFOP's tax observation and the presumed credit.
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;

// What a PIS/COFINS situation brings to an item of a company: the credit
// rates follow the company's incidence (non-cumulative when it has none).
struct PadraoPisCofins {
  int tipoTributacao = 0;
  int incideCustoMedio = 0;
  Variant aliquotaPis, aliquotaCofins;
  Variant possuiExcecaoBase, deduzIcmsPis, deduzIcmsCofins, deduzFecpPis, deduzFecpCofins;
  // Taxed and weighing on the average cost: PIS and COFINS leave the stock cost.
  bool CreditaEstoque() const { return tipoTributacao == 1 && incideCustoMedio == 1; }
};

// False when the situation or the company is not found.
bool LePadraoPisCofins(const std::string& situacao, const Variant& empresa,
                       PadraoPisCofins& padrao);

// The situation's own base exclusions go to the item; the rates only when
// the situation changed, so rates the clerk typed for the same situation stay.
void AplicaPadraoPisCofins(TDataSet& item, const PadraoPisCofins& padrao, bool situacaoMudou);

// A PIS/COFINS situation left on the item: its description (an entry
// situation's), and, when the situation and the company are found, its
// defaults as above. True then, with `creditaEstoque` telling whether PIS
// and COFINS leave the stock cost.
bool AplicaSituacaoPisCofinsItem(TDataSet& item, const Variant& empresa,
                                 const std::string& situacao, bool situacaoMudou,
                                 bool& creditaEstoque);

// 1 when the supplier holds an injunction to keep ICMS out of the
// PIS/COFINS bases; 0 otherwise, also for an unknown supplier.
int LiminarExcluirIcmsBasePis(const Variant& fornecedor);

// For a supplier with the injunction, the PIS and COFINS bases of `item`
// become the gross value less the ICMS highlighted on the supplier's NF-e
// and the poverty-fund amount, as the item's situation (or else the
// company) says, never below 0. Nothing changes for other suppliers.
void AplicaExclusoesBasePisCofins(TDataSet& item, const Variant& empresa, const Variant& fornecedor,
                                  double valor_frete, double desconto_nota,
                                  double despesas_acessorias, double valor_mercadoria);

// The tax's rate stated in the CFOP's tax observation for the company (a
// row without company serves every company); 0 when there is none or it
// cannot be read.
double AliquotaObservacaoImposto(int tipo_imposto, const Variant& natureza_operacao,
                                 const Variant& empresa);

// The credit rate of PIS (tax type 3) or COFINS (4) for the item, as a
// fraction: the observation rate, scaled by the presumed credit of the
// material's fiscal classification when it has one.
double AliquotaPisCofinsItem(TDataSet& item, int imposto);

}  // namespace vorta
