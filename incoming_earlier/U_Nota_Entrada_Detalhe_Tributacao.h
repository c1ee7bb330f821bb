#pragma once
// "Nota Entrada Tributação Detalhe " of the earlier incoming-note screen: one
// line of the note's ICMS/IPI group on the earlier detail screen, with the
// same rules as the current screen's dialog.
#include "incoming/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe;

class TF_Nota_Entrada_Detalhe_Tributacao : public TF_Nota_Entrada_Detalhe_Tributacao_Novo {
 public:
  TF_Nota_Entrada_Detalhe_Tributacao(TComponent* owner, TF_Nota_Entrada_Detalhe* detalhe);
};

}  // namespace vorta
