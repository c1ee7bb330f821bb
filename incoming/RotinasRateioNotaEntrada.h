#pragma once
// The apportionment of an incoming note's discount and accessory expenses
// over its items: each item's shares in proportion to its goods value (its
// part of the note's products and services, for the discount and the
// expenses alike, so that the shares add up to the note's amounts), its
// ICMS recomputed on them, the rounding remainder given to the largest
// item, that item's cost distribution kept equal to its value, and the
// items' unit cost corrected for the note discount.
//
// The note's amounts are the ones on the screen (the clerk's new totals,
// not yet saved). Everything the apportionment writes is written in one
// transaction (joining the caller's when one is open): a failure on any
// item leaves every item as it was.
namespace vorta {

class TWinControl;
class Variant;

struct TValoresNotaRateio {
  double SequencialNotaEntrada = 0;
  double TotalProdutos = 0;
  double Descontos = 0;
  double DespesasAcessorias = 0;
  double ValorServico = 0;
  // A category of ICMS transfers: its items of situation 090 are taxed as
  // transfers.
  bool TransferenciaICMS = false;
};

// Apportions and adjusts (AjustaDiferencaRateio) the note's items.
void RateiaDescontosDespesasItens(const TValoresNotaRateio& Nota);
// Gives the rounding remainder of the shares to the item with the largest
// total (only when the items add up to the note's products and services),
// evens out that item's cost distribution and corrects the unit costs when
// the note has a discount.
void AjustaDiferencaRateio(const TValoresNotaRateio& Nota);
// True when the items carry other shares of the note's discount or expenses
// than these amounts give them (a change given up, a discount kept from an
// apportionment that did not stand).
bool ItensDivergemDoRateio(const TValoresNotaRateio& Nota);

// The header's products, discount and expenses as the clerk entered and
// left them.
struct TValoresCabecalhoAlterados {
  double ProdutosAntes = 0, Produtos = 0;
  double DescontosAntes = 0, Descontos = 0;
  double DespesasAntes = 0, Despesas = 0;
};
enum class TRecalculoItens {
  Nenhum,      // nothing changed that the items share
  Reprocessa,  // share again and make the tax lines anew
  Desfaz,      // the clerk keeps a manual taxation: the values go back
};
// What a change of the header's values asks of the note's items. Expenses
// without products nor services are refused, the focus on FocoProdutos;
// items whose taxation was changed by hand are shared again only when the
// clerk agrees. Values left as they were ask nothing, unless the items
// disagree with them.
TRecalculoItens DecideRecalculoItens(const TValoresCabecalhoAlterados& Valores, double ValorServico,
                                     const Variant& Nota, TWinControl* FocoProdutos);

}  // namespace vorta
