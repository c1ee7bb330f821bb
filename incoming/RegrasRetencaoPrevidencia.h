#pragma once
// The social-security retention of an incoming service item, as the unified
// and the earlier item forms both keep it: the retention tax types a note's
// category may use, the supplier that contributes on its gross revenue, the
// service classifications, the database's computation of the principal and
// additional retentions and the tab's switch between editable and locked.
#include <initializer_list>

#include "platform/core/Classes.h"
#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TQuery;
class TWinControl;

// The search over the retention tax types of incoming notes that category
// `categoria` may use, first searching column `coluna` (1-based): the chosen
// code, Null on cancel.
Variant PesquisaTipoImpostoRetencao(const Variant& categoria, int coluna);
// One of those types (DESCRICAO, the REINF_ALIQUOTA_* rates and
// PERMITIR_ALIQUOTAS_DIVERSAS); empty when the code names none of them.
Owned<TQuery> TipoImpostoRetencao(const Variant& codigo, const Variant& categoria);
// The supplier contributes on its gross revenue (CPRB), not on its payroll.
bool ContribuiSobreReceitaBruta(const Variant& fornecedor);

// The item's tax type (CODIGO_TIPO_IMPOSTO) brings its description, its
// rates (the CPRB one as principal rate for a provider on gross revenue)
// and whether other rates may be typed; the empty bases and retentions
// become 0. False, with the description emptied, when the code names no
// type the note's category may use.
bool AplicaTipoImpostoRetencao(TDataSet* item, TDataSet* nota);

// The search over the service classifications, first searching column
// `coluna`: the chosen code, Null on cancel.
Variant PesquisaTipoServicoRetencao(int coluna);
// The classification's description; Null when the code names none.
Variant DescricaoTipoServicoRetencao(const Variant& codigo);

// The retentions the database computes from the item's principal base and
// rate and its 15, 20 and 25-year bases and rates.
struct TRetencaoPrevidencia {
  Variant principal;
  Variant adicional;
};
TRetencaoPrevidencia CalculaRetencaoPrevidencia(TDataSet* item);

// The principal base an item takes when the retention is switched on: its
// goods and accessory expenses, less its share of the note's discount
// unless the item does not consider discounts in its taxes; in cents.
double BaseRetencaoPrevidencia(TDataSet* item, bool naoConsideraDesconto);
// PREV_TOTAL_PRINCIPAL, PREV_TOTAL_ADICIONAL and PREV_TOTAL_GERAL from the
// retentions less subcontractors and processes, in cents so that the totals
// never carry a float's tail.
void TotalizaRetencaoPrevidencia(TDataSet* item);

// The tab follows the retention switch: on the given panels labels and
// buttons are enabled or not, data edits too, and those marked with Tag 1
// become editable (window colour) or read-only (button face).
void HabilitaPaineisPrevidencia(std::initializer_list<TWinControl*> paineis, bool habilitar);

}  // namespace vorta
