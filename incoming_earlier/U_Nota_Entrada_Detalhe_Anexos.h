#pragma once
// "Detalhes Anexos" of the earlier incoming-note screen: one attachment of
// the note, edited on the earlier detail screen's Q_NotaEntradaAnexos. It is
// the current screen's dialog (the file chosen, its description, the bytes
// stored with the row) bound to the earlier screen's list. The detail screen
// creates it with itself and frees it with itself.
#include "incoming/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe;

class TF_Nota_Entrada_Detalhe_Anexos : public TF_Nota_Entrada_Detalhe_Anexos_Novo {
 public:
  TF_Nota_Entrada_Detalhe_Anexos(TComponent* owner, TF_Nota_Entrada_Detalhe* detalhe);
  ~TF_Nota_Entrada_Detalhe_Anexos() override;
};

extern TF_Nota_Entrada_Detalhe_Anexos* F_Nota_Entrada_Detalhe_Anexos;

}  // namespace vorta
