#pragma once
// The code searches of an incoming-note item's tax pages, shared by the
// unified and the earlier item forms: the entry CFOPs the note's states
// allow and the ICMS and IPI tax situations. Each answers the chosen code,
// or Null when the clerk leaves the search.
#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;

// On a freight note every entry CFOP; otherwise those of the kind the two
// states ask for: within the state, from abroad or from another state.
Variant PesquisaCfopEntradaItem(TDataSet* nota);
Variant PesquisaSituacaoICMSItem();
// Only the entry situations of the IPI.
Variant PesquisaSituacaoIPIItem();

}  // namespace vorta
