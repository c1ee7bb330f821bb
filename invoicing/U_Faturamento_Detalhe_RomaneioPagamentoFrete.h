#pragma once
// One freight payment of a romaneio: who pays, cash or instalments, the
// contract with its components and instalments, and where the money goes (a
// bank account, or a payment institution's CNPJ with a PIX key). It edits
// the romaneio screen's current payment row; components and instalments are
// stored one by one as their own dialogs save, and closing compares their
// stored totals with the contract.
#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Faturamento_Detalhe_RomaneioPagamentoFrete : public TF_DetailGrid5 {
 public:
  explicit TF_Faturamento_Detalhe_RomaneioPagamentoFrete(TComponent* owner);

  TDBEdit* DBEdit_Responsavel{};
  TSpeedButton* B_PesquisaEntidade{};
  TEdit* Edit_NomeResponsavel{};
  TDBLookupComboBox* DBLookup_TipoPagamento{};
  TDBEdit* DBEdit_ValorTotalFrete{};
  TDBEdit* DBEdit_CNPJ{};  // "CNPJ da IPEF"
  TDBEdit* DBEdit_Banco{};
  TSpeedButton* B_PesquisaBanco{};
  TDBEdit* DBEdit_NomeBanco{};
  TDBEdit* DBEdit_Agencia{};
  TDBEdit* DBEdit_DigitoAgencia{};
  TDBEdit* DBEdit_ChavePix{};
  TDBEdit* DBEdit_ValorContrato{};
  TDBEdit* DBEdit_ValorAdiantamento{};
  TcxDBCheckBox* chkAltoDesempenho{};
  TcxDBCheckBox* chkPermiteAnteciparAdiantamento{};
  TDBLookupComboBox* DBLookup_AntecipacaoParcela{};

  TPageControl* pgcPagamento{};
  TTabSheet* tbsComponentes{};
  TTabSheet* tbsPrazo{};
  TcxGrid* cxGridComponentes{};
  TcxGridDBTableView* cxGridComponentesDBTableView1{};
  TSpeedButton* B_AddCompPag{};
  TSpeedButton* B_ModPagFrete{};
  TSpeedButton* B_ExcluiPagFrete{};
  TcxGrid* cxGridPrazo{};
  TcxGridDBTableView* cxGridPrazoDBTableView1{};
  TSpeedButton* B_AddInfoPrazo{};
  TSpeedButton* B_ModPagPrazo{};
  TSpeedButton* B_ExcluiPagPrazo{};

  TQuery* Q_TipoPagamento{};
  TDataSource* DS_TipoPagamento{};
  TQuery* Q_AntecipacaoParcela{};
  TDataSource* DS_AntecipacaoParcela{};
  TQuery* Q_Componentes{};
  TUpdateSQL* UPD_Componentes{};
  TDataSource* DS_Componentes{};
  TQuery* Q_Parcelas{};
  TUpdateSQL* UPD_Parcelas{};
  TDataSource* DS_Parcelas{};
  TQuery* Q_TipoComponente{};
  TDataSource* DS_TipoComponente{};

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void TipoPagamentoChange(TObject* Sender);
  virtual void DBEdit_ResponsavelExit(TObject* Sender);
  virtual void DBEdit_BancoExit(TObject* Sender);
  virtual void DadosBancariosExit(TObject* Sender);  // bank, branch or digit
  virtual void DBEdit_CNPJExit(TObject* Sender);
  virtual void DBEdit_ValorAdiantamentoExit(TObject* Sender);
  virtual void B_PesquisaBancoClick(TObject* Sender);
  virtual void B_PesquisaEntidadeClick(TObject* Sender);
  virtual void B_AddCompPagClick(TObject* Sender);
  virtual void B_ModPagFreteClick(TObject* Sender);
  virtual void B_ExcluiPagFreteClick(TObject* Sender);
  virtual void B_AddInfoPrazoClick(TObject* Sender);
  virtual void B_ModPagPrazoClick(TObject* Sender);
  virtual void B_ExcluiPagPrazoClick(TObject* Sender);

 private:
  double Id() const;
  bool Editando() const;
  void GravaPagamento();
  void AbreListas();
  void HabilitaCNPJ();
  bool HabilitaBanco();
  void HabilitaAntecipacao(bool foca);
  void Q_ComponentesBeforePost(TDataSet& ds);
  void Q_ParcelasBeforePost(TDataSet& ds);
};

}  // namespace vorta
