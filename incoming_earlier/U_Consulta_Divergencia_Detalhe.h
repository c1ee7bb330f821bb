#pragma once
// "Detalhes Divergências" of the earlier incoming-note screen: the note's
// divergences closing found, as the current screen's list shows them. The
// detail screen creates it once and shows it after a closing that left the
// note with divergences or warnings.
#include "incoming/U_Consulta_Divergencia_Detalhe_Novo.h"

namespace vorta {

class TF_Consulta_Divergencia_Detalhe : public TF_Consulta_Divergencia_Detalhe_Novo {
 public:
  using TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo;
};

}  // namespace vorta
