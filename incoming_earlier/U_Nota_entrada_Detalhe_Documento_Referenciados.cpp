/*
 * Builds the related-documents dialog on the shared one and keeps its global pointer from
 * outliving it; the constructor leaves setting that pointer to others.
 */
#include "incoming_earlier/U_Nota_entrada_Detalhe_Documento_Referenciados.h"

namespace vorta {

TF_Nota_entrada_Detalhe_Documento_Referenciados* F_Nota_entrada_Detalhe_Documento_Referenciados =
    nullptr;

TF_Nota_entrada_Detalhe_Documento_Referenciados::TF_Nota_entrada_Detalhe_Documento_Referenciados(
    TComponent* owner)
    : TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(owner) {}

TF_Nota_entrada_Detalhe_Documento_Referenciados::
    ~TF_Nota_entrada_Detalhe_Documento_Referenciados() {
  // A newer dialog's pointer survives when an older one is destroyed.
  if (F_Nota_entrada_Detalhe_Documento_Referenciados == this)
    F_Nota_entrada_Detalhe_Documento_Referenciados = nullptr;
}

}  // namespace vorta
