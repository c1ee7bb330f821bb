#pragma once
// "Detalhes Documentos Relacionados" as a satellite of the earlier
// incoming-note detail: the related-document dialog, created with the
// detail and kept for every add or change of its related documents.
#include "incoming_earlier/U_Nota_entrada_Detalhe_Documento_Referenciados.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Documentos : public TF_Nota_entrada_Detalhe_Documento_Referenciados {
 public:
  explicit TF_Nota_Entrada_Detalhe_Documentos(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Documentos() override;
};

extern TF_Nota_Entrada_Detalhe_Documentos* F_Nota_Entrada_Detalhe_Documentos;

}  // namespace vorta
