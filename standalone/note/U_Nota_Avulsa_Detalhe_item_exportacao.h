#pragma once
// "Detalhes Serviços Exportação" of an indirect export: one incoming note a
// stand-alone note item takes exported goods from, with the export
// registration number and the quantity. It edits the item form's
// Q_ItemExportacao; the item form creates it with itself.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Nota_Avulsa_Detalhe_Item;

class TF_Nota_Avulsa_Detalhe_item_exportacao : public TF_DetailGrid5 {
 public:
  explicit TF_Nota_Avulsa_Detalhe_item_exportacao(TComponent* owner);

  TPanel* Panel1{};
  TDBEdit* DBEditNumeroRe{};
  TDBEdit* DBEditChave{};
  TSpeedButton* b_nota{};
  TDBEdit* DBEditQuantidade{};
  TDBEdit* DBTextNota{};
  TDBEdit* DBTextSerie{};
  TDBEdit* DBTextData{};
  TDBEdit* DBTextFornecedor{};

  virtual void b_notaClick(TObject* Sender);
  virtual void DBEditChaveExit(TObject* Sender);

 private:
  TF_Nota_Avulsa_Detalhe_Item* item_ = nullptr;
};

}  // namespace vorta
