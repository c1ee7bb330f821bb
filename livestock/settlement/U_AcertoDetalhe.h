#pragma once
// "Detalhe Acerto": one settlement of the order settlement list (U_Acerto.h)
// with its payment forms. The header shows the list's row; the settlement's
// own figures are kept by the settlement screens, so it is read-only here.
// The payment forms are added, changed and deleted through their item
// screen (U_AcertoDetalheItem.h), each in a transaction of its own.
#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_AcertoDetalhe : public TF_DetailGrid5 {
 public:
  explicit TF_AcertoDetalhe(TComponent* owner);
  ~TF_AcertoDetalhe() override;

  TDBEdit *DBEdit1{}, *DBEdit2{}, *DBEdit3{}, *DBEdit4{}, *DBEdit5{};
  TGroupBox* GroupBox1{};  // "Faturamento"
  TDBEdit *DBEdit6{}, *DBEdit7{}, *DBEdit8{}, *DBEdit9{}, *DBEdit10{}, *DBEdit11{}, *DBEdit12{},
      *DBEdit13{};
  TGroupBox* GroupBox2{};  // "Demonstrativo de ICMS"
  TDBEdit *DBEdit14{}, *DBEdit15{}, *DBEdit16{}, *DBEdit17{};
  TDBMemo* DBMemo1{};
  TGroupBox* GroupBox3{};  // "Pagamento"
  TDBGrid* DBGrid1{};
  TSpeedButton* SpeedButton1{};  // "Inclui Forma Pagamento"
  TSpeedButton* SpeedButton5{};  // "Altera Forma Pagamento"
  TSpeedButton* SpeedButton2{};  // "Exclui Forma Pagamento"

  TQuery* Q_FormaPagamento{};
  TUpdateSQL* Upd_FormaPagamento{};
  TDataSource* DS_FormaPagamento{};

  void FormShow(TObject* Sender) override;
  virtual void ComandoFormaPagamento(TObject* Sender);

 private:
  void AbreFormaPagamento();
};

extern TF_AcertoDetalhe* F_AcertoDetalhe;

}  // namespace vorta
