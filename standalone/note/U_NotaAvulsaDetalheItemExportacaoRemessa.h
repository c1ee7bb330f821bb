#pragma once
// "Detalhes Serviços Exportação" of a lot export: one remittance note that
// formed the lot a stand-alone note item exports, with the registration
// number and the quantity taken from the lot. It edits the item form's
// Q_ItemExportacaoSaida; the item form creates it with itself.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Nota_Avulsa_Detalhe_Item;

class TF_NotaAvulsaDetalheItemExportacaoRemessa : public TF_DetailGrid5 {
 public:
  explicit TF_NotaAvulsaDetalheItemExportacaoRemessa(TComponent* owner);

  TPanel* Panel1{};
  TDBEdit* DBEditNumeroRe{};
  TDBEdit* DBEditChave{};
  TSpeedButton* b_nota{};
  TDBEdit* DBEditQuantidade{};
  TDBEdit* DBTextNota{};
  TDBEdit* DBTextSerie{};
  TDBEdit* DBTextData{};
  TDBEdit* DBTextCliente{};
  // The remittance note of the row when the dialog was shown.
  double vOldSequencialNotaSaida = 0;

  void FormShow(TObject* Sender) override;
  virtual void b_notaClick(TObject* Sender);
  virtual void DBEditChaveExit(TObject* Sender);

 private:
  TF_Nota_Avulsa_Detalhe_Item* item_ = nullptr;
};

}  // namespace vorta
