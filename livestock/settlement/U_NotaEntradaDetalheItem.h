#pragma once
// "Detalhe dos Itens  da Nota de Entrada": one free-text item of a
// settlement's service note. The form has no dataset of its own: its
// controls are bound to the note detail's items (U_NotaEntradaDetalhe.h),
// whose rules post and write the row. It adds the lookups of the item's
// codes, the item's arithmetic and which tax fields may be typed.
#include "frame/C_DetailGrid5.h"

namespace vorta {

class TDBEdit;
class TDBMemo;
class TPageControl;
class TTabSheet;

// What both item forms share: the tax tabs in the group "Tributação".
class TCF_NotaEntradaDetalheItem : public TF_DetailGrid5 {
 public:
  explicit TCF_NotaEntradaDetalheItem(TComponent* owner);

  TGroupBox* GroupBoxTributacao{};
  TPageControl* PageControl1{};
  TTabSheet *TabSheetICMS{}, *TabSheetIPI{}, *TabSheetPisCofins{};
  void ConsultaRegistro(TQuery* Query) override { AlteraRegistro(Query); }
};

class TF_NotaEntradaDetalheItem : public TCF_NotaEntradaDetalheItem {
 public:
  explicit TF_NotaEntradaDetalheItem(TComponent* owner);
  ~TF_NotaEntradaDetalheItem() override;

  TDBMemo* DBMemo1{};  // "Produto"
  TDBEdit *DBEdit5{}, *DBEdit2{}, *DBEdit6{}, *DBEdit3{}, *DBText1{}, *DBEdit11{}, *DBEdit9{},
      *DBEdit12{}, *DBEdit7{}, *DBEdit10{}, *DBEdit8{}, *DBEdit49{}, *DBEdit50{}, *DBEdit51{},
      *DBEdit52{}, *DBEdit53{}, *DBEdit56{}, *DBEdit54{}, *DBEdit57{}, *DBEdit55{}, *DBEdit4{};
  TSpeedButton *SpeedButton1{}, *b_classificacao_fiscal{}, *SpeedButton2{}, *SpeedButton3{},
      *b_base_credito{}, *b_tipo_credito{}, *b_sit_pis_cofins{};

  void FormShow(TObject* Sender) override;
  // The IPI situation must be registered; the rate follows its kind.
  virtual void DBEdit10Exit(TObject* Sender);
  void HabilitaPisCofins();

 private:
  TQuery* Item() const;
  void Total();
};

extern TF_NotaEntradaDetalheItem* F_NotaEntradaDetalheItem;

}  // namespace vorta
