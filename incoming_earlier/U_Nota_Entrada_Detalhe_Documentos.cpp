/*
 * Gives the related-document dialog its own class and global pointer for this screen, adding only
 * the pointer's cleanup to the inherited behaviour.
 */
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Documentos.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Documentos* F_Nota_Entrada_Detalhe_Documentos = nullptr;

TF_Nota_Entrada_Detalhe_Documentos::TF_Nota_Entrada_Detalhe_Documentos(TComponent* owner)
    : TF_Nota_entrada_Detalhe_Documento_Referenciados(owner) {}

TF_Nota_Entrada_Detalhe_Documentos::~TF_Nota_Entrada_Detalhe_Documentos() {
  if (F_Nota_Entrada_Detalhe_Documentos == this) F_Nota_Entrada_Detalhe_Documentos = nullptr;
}

}  // namespace vorta
