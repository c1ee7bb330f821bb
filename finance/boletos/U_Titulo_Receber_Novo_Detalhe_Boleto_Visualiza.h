#pragma once
// "Detalhes Título Receber": the title a boleto conversion generated, read
// only, from the conversion dialog's list of generated titles.
#include "frame/C_Consult_Form5.h"
#include "platform/db/Query.h"

namespace vorta {

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5 {
 public:
  TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent* owner, TDataSource* Gerado);
};

}  // namespace vorta
