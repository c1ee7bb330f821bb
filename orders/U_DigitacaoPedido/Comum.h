#pragma once
// What the concern files of the order list share: the statements its
// construction installs and the small readers of the order record. Only the
// files of this folder include it.
#include <string>

#include "orders/U_DigitacaoPedido.h"

namespace vorta::pedido_lista {

// The order list as designed (MainTableOriginal) and its item level
// (SqlItemPedido), with the markers the search fills.
extern const char* const kSqlMainTable;
extern const char* const kSqlItemPedido;

// The search field's items.
enum { kNumeroPedido, kCategoria, kRomaneio, kCliente, kCnpj, kEquipe, kRegiao };

// A field of a record as a number (0 for null or text) or as text.
double Num(const TDataSet* ds, const char* campo);
std::string Txt(const TDataSet* ds, const char* campo);
// Whether the field's value differs from the one the record was read with
// (an inserted record counts as changed).
bool Mudou(const TDataSet* ds, const char* campo);

// Opens the list, never shown, on one order of a day (none for key 0),
// whatever the list would filter: the hand-over of an order to a screen
// that edits it on its own.
void AbreListaNoPedido(TF_DigitacaoPedido& Lista, double Empresa, double SequencialPedido,
                       TDateTime Emissao);

}  // namespace vorta::pedido_lista
