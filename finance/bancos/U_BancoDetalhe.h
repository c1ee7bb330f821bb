#pragma once
// "Banco Detalhe": one bank of the livestock library's register (the list
// U_Banco.h opens it there) with its default current account; its boleto
// field configuration ("Pagamento Eletrônico": where a payable title's
// columns sit in the bank's bar code or digitable line), each row edited in
// U_BancoConfigBoleto.h and copied to another bank by
// U_BancoCopiaConfigBoleto.h; and its print models ("Modelos"): the cheque
// form's field positions (U_BancoDetalheCheque.h) and the export that
// prints its boletos (U_BancoNomeProcedureBoleto.h).
//
// "Grava" and "C&heque" do one thing: the cheque layout, then the bank
// saved with what was typed there, and the detail closed.
#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_BancoConfigBoleto;

class TCF_BancoDetalhe : public TF_DetailGrid5 {
 public:
  explicit TCF_BancoDetalhe(TComponent* owner);

  TDataSource* DS_Banco{};
  TDBEdit* DBEdit1{};            // "Banco"
  TDBEdit* DBEdit2{};            // "Nome"
  TDBEdit* DBEdit3{};            // "Página Web"
  TDBEdit* DBEdit4{};            // "Conta Corrente Default"
  TSpeedButton* SpeedButton1{};  // "Pesquisa Número das Contas"
  TDBEdit* DBText1{};            // the account's name
  TPageControl* PageControl1{};
  TTabSheet* TabSheet1{};  // "Pagamento Eletrônico"
  TDBGrid* DBGrid1{};
  TSpeedButton* SpeedButton2{};  // adds a field
  TSpeedButton* SpeedButton3{};  // changes the field
  TSpeedButton* SpeedButton4{};  // deletes the field
  TSpeedButton* B_Copia{};       // "Cópia"
  TTabSheet* TabSheet2{};        // "Modelos"
  TSpeedButton* B_Cheque{};      // "C&heque"
  TSpeedButton* B_Boleto{};      // "&Boleto"
  TQuery* Q_Config_Boleto{};
  TUpdateSQL* Upd_Config_Boleto{};
  TDataSource* DS_Config_Boleto{};
};

class TF_BancoDetalhe : public TCF_BancoDetalhe {
 public:
  explicit TF_BancoDetalhe(TComponent* owner);

  TF_BancoConfigBoleto* F_BancoConfigBoleto{};

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void DBEdit4Exit(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void B_CopiaClick(TObject* Sender);
  virtual void B_ChequeClick(TObject* Sender);
  virtual void B_BoletoClick(TObject* Sender);
  // The bank's configuration rows, again from the database.
  void AbreConfiguracao();

 private:
  // A bank being typed is saved before its configuration is touched, so
  // the rows have a bank to belong to; it stays open for changes.
  void GravaBanco();
};

}  // namespace vorta
