#pragma once
// "Detalhes Acréscimo Pauta": one pauta surcharge of the day's list
// (U_AcrescimoPauta.h): the species, with its search, and the value per
// head.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_DetalhesAcrescimoPauta : public TF_DetailGrid5 {
 public:
  using TF_DetailGrid5::TF_DetailGrid5;
};

class TF_AcrescimoPautaDetalhe : public TCF_DetalhesAcrescimoPauta {
 public:
  explicit TF_AcrescimoPautaDetalhe(TComponent* owner);

  TDBEdit* DBEdit1{};  // species
  TSpeedButton* SpeedButton1{};
  TDBEdit* DBText1{};
  TDBEdit* DBEdit2{};  // "Valor Acréscimo"

  virtual void SpeedButton1Click(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
};

}  // namespace vorta
