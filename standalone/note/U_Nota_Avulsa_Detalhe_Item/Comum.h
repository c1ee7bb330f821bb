#pragma once
// What the concern files of the stand-alone note item form share. Only the
// files of this folder include it.
#include <string>

#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"

namespace vorta::item_avulsa {

using detalhe_avulsa::Habilita;
using detalhe_avulsa::Numero;
using detalhe_avulsa::Reabre;
using detalhe_avulsa::Texto;
using detalhe_avulsa::Vazio;

// Enabled with the window colour, or disabled with the inactive-border one.
void Libera(TControl* c, bool ativo);
// A field of the item set to a value.
void Define(TDataSet* ds, const char* campo, const Variant& valor);
inline void Zera(TDataSet* ds, const char* campo) { Define(ds, campo, Variant(0)); }
// A tab sheet shown: its tab visible and, when Atual, the current page.
void MostraPagina(TTabSheet* p, bool mostra, bool atual = false);

}  // namespace vorta::item_avulsa
