#pragma once
// "Detalhes do Banco": one bank of U_Banco.h with its default current account;
// its boleto field configuration ("Pagamento Eletrônico"), each row edited
// in U_BancoConfigBoleto.h and copied to another bank by
// U_BancoCopiaConfigBoleto.h; and its print models ("Modelos"): the cheque
// form's field positions (U_BancoDetalheCheque.h), typed into the bank row
// and saved with it, and the export that prints its boletos. Its bar-code
// types ("Tipos de Códigos de Barra") are edited in U_TipoCodBar.h and
// copied to another bank by U_Copia_Config_Boleto.h.
#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_BancoConfigBoleto;
class TF_TipoCodBar;
class TF_Banco_Detalhe_Extrato_Bancario;

class TCF_Banco_Detalhe : public TF_DetailGrid5 {
 public:
  explicit TCF_Banco_Detalhe(TComponent* owner);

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

  TDBCheckBox* DBCheckBox_Correspondente{};  // "Banco Correspondente"
  // The Pag-For payment file, on "Pagamento Eletrônico".
  TDBComboBox* DBComboBox_Leiaute{};
  TDBEdit* DBEdit_ISPB{};
  TDBEdit* DBEdit_Remessa{};  // "Gera Remessa"
  TDBEdit* DBEdit_Retorno{};  // "Processa Retorno"
  TDBEdit* DBEdit_VersaoLeiaute{};
  TDBEdit* DBEdit_Densidade{};
  TDBEdit* DBEdit_NumeroInicial{};
  TTabSheet* TabSheet3{};  // "Extrato Bancário"
  TcxGrid* cxGridExtrato{};
  TcxGridDBTableView* cxGridExtratoDBTableView1{};
  TSpeedButton* b_adiciona_extrato{};
  TSpeedButton* b_modifica_extrato{};
  TSpeedButton* b_exclui_extrato{};
  TQuery* Q_Extrato{};
  TUpdateSQL* Upd_Extrato{};
  TDataSource* DS_Extrato{};
  TTabSheet* TabSheet4{};  // "Produtos Financeiros"
  TcxGrid* cxGridProduto{};
  TcxGridDBTableView* cxGridProdutoDBTableView1{};
  TSpeedButton* b_adiciona_produto{};
  TSpeedButton* b_exclui_produto{};
  TQuery* Q_Produto{};
  TUpdateSQL* Upd_Produto{};
  TDataSource* DS_Produto{};
  TTabSheet* TabSheetTipoCodBar{};  // "Tipos de Códigos de Barra"
  TQuery* Q_TipoCodBar{};
  TUpdateSQL* Upd_TipoCodBar{};
  TDataSource* DS_TipoCodBar{};
  TcxGrid* cxGridTipoCodBar{};
  TcxGridDBTableView* DBTVTipoCodBar{};
  TSpeedButton* bt_AdicionaTpCodBar{};
  TSpeedButton* bt_ModificaTpCodBar{};
  TSpeedButton* bt_ExcluirTpCodBar{};
  TSpeedButton* b_copiaTpCodBar{};
  TLabel* lblTipoCodBarPadrao{};  // the legend of the default's colour
  TPopupMenu* PopupMenuTipoCodBar{};
  TMenuItem* AdicionaTpCodBar1{};
  TMenuItem* ModificaTpCodBar1{};
  TMenuItem* ExcluiTpCodBar1{};
  TMenuItem* CopiaTpCodBar1{};
};

class TF_Banco_Detalhe : public TCF_Banco_Detalhe {
 public:
  explicit TF_Banco_Detalhe(TComponent* owner);

  TF_BancoConfigBoleto* F_BancoConfigBoleto{};
  TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario{};
  TF_TipoCodBar* F_TipoCodBar{};

  // Leaving the code of a new bank brings the name and home page stored
  // for it.
  void DBEdit1Exit(TObject* Sender);
  void AdicionaExtrato();
  void ModificaExtrato();
  void ExcluiExtrato();
  void AdicionaProduto();
  void ExcluiProduto();
  // A bank one of whose accounts (or an account it corresponds for) is
  // homologated for boletos.
  bool BancoPossuiContaHomologada();

  void FormShow(TObject* Sender) override;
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
  virtual void bt_AdicionaTpCodBarClick(TObject* Sender);
  virtual void bt_ModificaTpCodBarClick(TObject* Sender);
  virtual void bt_ExcluirTpCodBarClick(TObject* Sender);
  virtual void b_copiaTpCodBarClick(TObject* Sender);
  // The bank's bar-code types, again from the database.
  void AbreTiposCodBar();

 private:
  // A bank being typed is saved before its configuration is touched, so
  // the rows have a bank to belong to; it stays open for changes.
  void GravaBanco();
};

}  // namespace vorta
