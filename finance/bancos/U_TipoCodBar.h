#pragma once
// "Tipo de CodBar": one bar-code type of a bank, its description, whether
// it is the bank's default, and its field layout: which characters of a
// boleto's bar code or digitable line go into which column of the payable
// titles' payment modality. Each field is edited in U_Config_Boleto.h.
// The bank detail (U_Banco_Detalhe.h) keeps one for its lifetime.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Config_Boleto;

class TCF_TipoCodBar : public TF_DetailGrid2 {
 public:
  // `fonte`: the bank's types.
  TCF_TipoCodBar(TComponent* owner, TDataSource* fonte);

  TDBEdit* dbCodigo{};         // "Código"
  TDBEdit* dbDescricaoTipo{};  // "Descrição"
  TDBCheckBox* dbPadrao{};     // "Padrão"
  TQuery* Q_CfgBoleto{};
  TUpdateSQL* Upd_CfgBoleto{};
  TDataSource* DS_CfgBoleto{};
  TcxGrid* cxGridCfgBoleto{};
  TcxGridDBTableView* DBTVCfgBoleto{};
  TSpeedButton* bt_Adiciona{};
  TSpeedButton* bt_Modifica{};
  TSpeedButton* bt_Excluir{};
};

class TF_TipoCodBar : public TCF_TipoCodBar {
 public:
  TF_TipoCodBar(TComponent* owner, TDataSource* fonte);

  TF_Config_Boleto* F_Config_Boleto{};

  void FormShow(TObject* Sender) override;
  // "Adiciona", "Modifica" and "Exclui" of the fields.
  virtual void bt_AdicionaClick(TObject* Sender);
  // Whether another type of `banco` than `tipo` is its default.
  bool ExisteTipoCodBarPadrao(const Variant& banco, const Variant& tipo);
  // The type's fields, again from the database.
  void AbreCampos();

 private:
  // The type is stored before its fields are touched, so they have a type
  // to belong to; it stays open for changes.
  void GravaTipo();
};

extern TF_TipoCodBar* F_TipoCodBar;

}  // namespace vorta
