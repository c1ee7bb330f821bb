/*
 * Builds the dialog through its base class, then gives five inherited edits the DBEdit component
 * names, the tax code becoming DBEdit4 and the value DBEdit3.
 */
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Outra_Tributacao.h"

#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Outra_Tributacao::TF_Nota_Entrada_Detalhe_Outra_Tributacao(
    TComponent* owner, TF_Nota_Entrada_Detalhe* detalhe)
    : TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(owner, detalhe) {
  edtCodigoImposto->SetName("DBEdit4");
  edtCodigoRetencao->SetName("DBEdit5");
  edtBaseCalculo->SetName("DBEdit1");
  edtAliquota->SetName("DBEdit2");
  edtValor->SetName("DBEdit3");
}

}  // namespace vorta
