#pragma once
// "Detalhes do Acerto - Notas Fiscais - Espécie Complementadas": one species
// a complement or own note of the settlement covers: quantity, unit value
// and total (the total typed when the note's category is a complement's).
#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento : public TF_DetailGrid5 {
 public:
  explicit TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(TComponent* owner);

  TDataSource* DS_Especie{};
  TDBEdit *DBEditEspecie{}, *DBEditDescricao{}, *DBEditQuantidade{}, *DBEditUnitario{},
      *DBEditTotal{};
  TLabel* LabelUnitario{};
  TSpeedButton* SpeedButtonEspecie{};
  int vCategoriaNFComplemento = 0;

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void CalculaValorTotalEspecie(TDataSet& DataSet);
  virtual void PesquisaEspecie();
  // The species' description beside its code (empty for none, or one the
  // settlement's search does not offer).
  virtual void DBEditEspecieExit(TObject* Sender);
  bool ValidaQuantidadeEspecie();
};

}  // namespace vorta
