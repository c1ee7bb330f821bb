#pragma once
// Rules of an incoming-note item that the unified and the earlier detail
// screens share: what a new item starts from, what is asked before one
// goes, and the walk through the
// chain of notes that complement one another on which an item's average
// unit cost is reckoned (each screen costs one note's item its own way).
#include <functional>

#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TQuery;

// A new item row of note `nota`: its keys, the stock-cost credits of the
// category (ICMS credited and IPI not when the category has none), every
// amount, rate and switch at 0, the CFOP and ICMS situation of the note's
// last stored item (a clerk typing a note's items mostly repeats them) and
// PIS/COFINS situation 70. Fields the row does not carry are left alone.
void PreencheNovoItemEntrada(TDataSet& item, const Variant& nota, const Variant& categoria);

// Before an item goes: printed batch labels and a physical-reception
// adjustment are asked about first; No keeps the item (silent abort).
void ConfirmaExclusaoItemEntrada(TDataSet& item);

// What one note's row for the material brings into stock; `quantidade`
// receives the row's stock quantity.
using CustoItemNotaEntrada = std::function<double(TDataSet* linha, double& quantidade)>;

// The average unit cost of `item` (the row being typed, of the note on
// `nota`): the cost of the material's rows over the whole complement chain,
// the note's own row taking the header's totals first, divided by the
// stock quantity of the chain's first note (1 when it is 0). A chain that
// comes back on itself is walked once.
double CustoMedioCadeiaNotaEntrada(TQuery* nota, TDataSet* item, const Variant& material,
                                   const CustoItemNotaEntrada& custo);

// Whether an item's computed ICMS base is stored: not on a note whose
// category is an import or a complement, whose base came with the document.
bool BuscaBaseICMSNotaEntrada(const Variant& nota);
// The category's ICMS credit (CREDITA_ICMS); 1 when the category is not
// found or cannot be read, as a new item assumes.
int CategoriaCreditaICMSEntrada(const Variant& categoria);

}  // namespace vorta
