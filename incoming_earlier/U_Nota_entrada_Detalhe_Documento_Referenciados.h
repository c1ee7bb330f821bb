#pragma once
// "Detalhes Documentos Relacionados" of the earlier incoming-note detail:
// the same dialog as the unified detail's, on the earlier detail's
// q_DocumentosRelacionados. The related-documents tab creates it for each
// add or change and releases it afterwards.
#include "incoming/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

namespace vorta {

class TF_Nota_entrada_Detalhe_Documento_Referenciados
    : public TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo {
 public:
  explicit TF_Nota_entrada_Detalhe_Documento_Referenciados(TComponent* owner);
  ~TF_Nota_entrada_Detalhe_Documento_Referenciados() override;
};

// The dialog while the tab shows it; empty otherwise.
extern TF_Nota_entrada_Detalhe_Documento_Referenciados*
    F_Nota_entrada_Detalhe_Documento_Referenciados;

}  // namespace vorta
