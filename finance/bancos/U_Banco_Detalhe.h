#pragma once
// "Detalhes do Banco": one bank of the receivables register (the list
// U_Banco.h opens it in the sales and incoming-note libraries): its cheque
// form ("Cheque", the field positions typed into the bank row through the
// dialogs of U_Detalhe_Banco_Cheque.h and saved with it), its
// electronic-payment file settings ("Pagamento Eletrônico"), its bar-code
// types ("Tipos de Códigos de Barra", edited in U_TipoCodBar.h and copied
// to another bank by U_Copia_Config_Boleto.h), the statement texts of its
// reconciliation ("Extrato Bancário") and its financial products. A bank
// whose boletos are homologated keeps its code and name.
#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_TipoCodBar;
class TF_Banco_Detalhe_Extrato_Bancario;

class TCF_Banco_Detalhe : public TF_DetailGrid5 {
 public:
  explicit TCF_Banco_Detalhe(TComponent* owner);

  TDataSource* DS_Banco{};
  TDBEdit* DBEdit1{};  // "Banco"
  TDBEdit* DBEdit2{};  // "Nome"
  TDBEdit* DBEdit3{};  // "Página Web"
  TPageControl* PageControl1{};
  TTabSheet* TabCheque{};  // "Cheque": the form drawn, a button where each field prints
  TDBEdit* DBEdit_QuantidadeLinhas{};
  TDBEdit* DBEdit_Largura{};
  TDBEdit* DBEdit_DigitoImpressora{};
  TDBEdit* DBEdit_QuantidadeCheques{};
  TButton* B_Valor{};       // "&R$ 1.234,78"
  TButton* B_Extenso1{};    // "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "
  TButton* B_Extenso2{};    // "&Oito Centavos)***..."
  TButton* B_Nominal{};     // "No&me da Empresa"
  TButton* B_Data{};        // "C&idade, Dia de Mês "
  TButton* B_Ano{};         // "&Ano"
  TButton* B_Vencimento{};  // "&Vencimento"
  TTabSheet* TabSheet1{};   // "Pagamento Eletrônico"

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
