#pragma once
// What an incoming note's header ties to on the sales side, the same on
// every incoming-note detail screen: the representative's commission
// closing a commission note answers for, and the return bulletins a
// customer's return note is made of.
//
// A bulletin is linked to a note as it is chosen, outside the note's save:
// a category that does not print the return note also marks the bulletin
// as used, so that it is offered no more.
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;

// The note's bulletins (Q_BO), one row per bulletin with its outgoing note.
extern const char* const kSqlBoletinsNota;

// The closings of the note supplier's representative that no other note
// carries: the chosen closing's id, Null on cancel.
Variant PesquisaFechamentoComissao(TDataSet& Nota);
// What is wrong with the note's ID_CONTA_CORRENTE_AGENTE: empty when the
// closing is the supplier's, calculated, not older than the configured
// start and not used by another note.
std::string ConfereFechamentoComissao(TDataSet& Nota);

// The customer's free bulletins in the note's company (by its code or its
// head office's CNPJ): the chosen bulletin, Null on cancel.
Variant PesquisaBoletimDevolucao(TDataSet& Nota);
// The bulletin has items to return.
bool BoletimPossuiItens(const Variant& Boletim);
struct TValorBoletim {
  double TotalProdutos = 0;
  Variant CodigoCliente;
};
// What the bulletin's goods are worth (weight for kilos, quantity
// otherwise, at their unit prices, rounded per product) and its customer.
TValorBoletim ValorBoletim(const Variant& Boletim);
// Points the bulletin at the note (and marks it used when `MarcaUsado`).
void VinculaBoletim(const Variant& Boletim, const Variant& Nota, bool MarcaUsado);
// Frees the bulletin again.
void DesvinculaBoletim(const Variant& Boletim, bool MarcaUsado);

}  // namespace vorta
