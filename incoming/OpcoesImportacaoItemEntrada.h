#pragma once
// The choices of an import item's intermediary type and transport route, as
// the unified and the earlier item forms offer them: each stored as its code
// of the NF-e import group (1 for the first choice, 2 for the next, ...).

namespace vorta {

class TDBRadioGroup;

void OpcoesTipoIntermediador(TDBRadioGroup* grupo);
void OpcoesViaTransporteIntermediador(TDBRadioGroup* grupo);

}  // namespace vorta
