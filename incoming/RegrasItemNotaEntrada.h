#pragma once
// Rules of an incoming-note item that the unified and the earlier detail
// screens share: what a new item starts from, what is asked before one
// goes, and the walk through the
// chain of notes that complement one another on which an item's average
// unit cost is reckoned (each screen costs one note's item its own way).
#include <functional>
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TQuery;
class TWinControl;

// A new item row of note `nota`: its keys, the stock-cost credits of the
// category (ICMS credited and IPI not when the category has none), every
// amount, rate and switch at 0, the CFOP and ICMS situation of the note's
// last stored item (a clerk typing a note's items mostly repeats them) and
// PIS/COFINS situation 70. Fields the row does not carry are left alone.
// A CFOP taken from the last item is then checked and brings its PIS/COFINS
// credit base and type as a typed one does: `SaidaCFOP` (the item screen's
// CFOP exit) runs right after it is copied.
void PreencheNovoItemEntrada(TDataSet& item, const Variant& nota, const Variant& categoria,
                             const std::function<void()>& SaidaCFOP = {});

// Before an item goes: printed batch labels and a physical-reception
// adjustment are asked about first; No keeps the item (silent abort).
void ConfirmaExclusaoItemEntrada(TDataSet& item);

// What goes with an item once both questions are accepted: its additions,
// assets and their locations, and the note's reception adjustment of its
// material. Nothing here commits: the caller's deletion does, or takes it
// all back.
void ExcluiDependentesItemEntrada(TDataSet& item);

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

// Writes a field the row carries unless it already shows the value (on a
// stored item an empty amount shows 0), so that recomputing an unchanged
// item leaves nothing to save; a new item takes its zeros as zeros.
void DefineSeMudou(TDataSet& item, const char* campo, const Variant& valor);

// The PIS/COFINS credit base and type `cfop` brings, as `creditos` (an open
// read of kSqlBaseCreditoCFOPItem) found them: a CFOP without either is
// refused (an error, the focus on `foco`) with the item's four credit
// fields emptied; otherwise the item takes them when the CFOP changed or it
// has none, so a base or type the clerk chose stays with its CFOP.
void AplicaCreditosCFOPItemEntrada(TDataSet& item, TDataSet& creditos, const std::string& cfop,
                                   bool mudou, TWinControl* foco);

// What an item screen gives the ICMS of its item: the note's total and the
// discount it spreads, the transfer (or special-regime) flag, whether the
// discount stays out of the bases, what is rebuilt and the tax type of the
// item's ICMS situation.
struct ParametrosICMSItemEntrada {
  double totalNota = 0;
  double descontoNota = 0;
  int situacaoEspecial = 0;
  int ignoraDesconto = 0;
  bool atualizaBase = false;
  bool atualizaValor = false;
  int tipoTributacao = 0;
};
// The item's ICMS through its shares of the note's discount and expenses:
// the rate, reduction, shares and tax type are stored, the base unless an
// import or complement note brought it (an item without one takes it), the
// value only when asked. `despesas` and `desconto` receive the shares.
void AplicaICMSItemEntrada(TDataSet& item, TDataSet& nota, const ParametrosICMSItemEntrada& p,
                           double& despesas, double& desconto);

}  // namespace vorta
