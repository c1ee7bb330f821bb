#pragma once
// "Detalhes Pagamento Eletrônico" of a bar-code type (U_TipoCodBar.h): one
// field of the type's layout, naming a column of the payable titles'
// payment modality, spelled as the database spells it.
#include "finance/bancos/U_BancoConfigBoleto.h"

namespace vorta {

class TF_Config_Boleto : public TCF_BancoConfigBoleto {
 public:
  // `fonte`: the type's fields.
  TF_Config_Boleto(TComponent* owner, TDataSource* fonte);

  TSpeedButton* B_Campo{};  // "Pesquisa Proprietário"

  virtual void B_CampoClick(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
};

extern TF_Config_Boleto* F_Config_Boleto;

}  // namespace vorta
