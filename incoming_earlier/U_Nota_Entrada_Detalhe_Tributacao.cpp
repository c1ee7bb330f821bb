/*
 * Hands the owner and the detail screen to the shared dialog's constructor and adds nothing of its
 * own.
 */
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Tributacao.h"

#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Tributacao::TF_Nota_Entrada_Detalhe_Tributacao(
    TComponent* owner, TF_Nota_Entrada_Detalhe* detalhe)
    : TF_Nota_Entrada_Detalhe_Tributacao_Novo(owner, detalhe) {}

}  // namespace vorta
