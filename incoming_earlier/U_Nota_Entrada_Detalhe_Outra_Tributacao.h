#pragma once
// "Detalhes Imposto" of the earlier incoming-note screen: one of the note's
// other taxes on the earlier detail screen, with the same rules as the
// current screen's dialog; its edits keep the earlier screen's names.
#include "incoming/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe;

class TF_Nota_Entrada_Detalhe_Outra_Tributacao
    : public TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo {
 public:
  TF_Nota_Entrada_Detalhe_Outra_Tributacao(TComponent* owner, TF_Nota_Entrada_Detalhe* detalhe);
};

}  // namespace vorta
