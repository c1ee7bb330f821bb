#pragma once
// The items tab's quick search of both incoming-note details: the clerk
// picks "Código" or "Descrição" and each keystroke moves the grid to the
// first item that starts with what was typed.
#include "platform/core/Variant.h"

namespace vorta {

class TQuery;
class TEdit;

// Moves `Itens` (the items of note `Nota`) to the first item whose code
// (`PorCodigo`) or name starts with the text of `Pesquisa`. A code that is
// not a number empties the search box instead.
void LocalizaItemNotaEntrada(TQuery& Itens, TEdit& Pesquisa, bool PorCodigo, const Variant& Nota);

}  // namespace vorta
