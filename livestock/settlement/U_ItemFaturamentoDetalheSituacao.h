#pragma once
// "Detalhes do Acerto" of a real settlement: its seller and farm, the
// slaughtered lots it pays (at their price, with no funrural, ICMS, note or
// title), its payment forms (U_DetalheAcertoFormaPagamentoSituacao.h), the
// advances it deducts (U_FaturamentoDetalheDesconto.h in mode "R"), its
// occurrences and its ICMS statement. It edits the current row of the real
// settlement list's Q_OutroAcerto (U_FaturamentoDetalheSituacao.h), whose
// after-post is the save step; each change posts the row and keeps it in
// edit.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_ItemFaturamentoDetalheSituacao : public TCF_ItemFaturamentoDetalhe {
 public:
  explicit TF_ItemFaturamentoDetalheSituacao(TComponent* owner);
  ~TF_ItemFaturamentoDetalheSituacao() override;

  TDBEdit* DBEditData{};
  TDBEdit* DBEdit1{};  // seller
  TSpeedButton* SpeedButton12{};
  TDBEdit* DBText8{};
  TDBEdit* DBEdit2{};  // farm
  TSpeedButton* SpeedButton9{};
  TDBEdit* DBText9{};
  TGroupBox* GroupBox5{};  // "Demonstrativo de ICMS"

  TPageControl* PageControl1{};
  TTabSheet *TabSheet1{}, *TabSheet2{}, *TabSheet3{};
  TDBGrid* DBGrid2{};  // payment forms
  TSpeedButton *SpeedButton1{}, *SpeedButton5{}, *SpeedButton2{};
  TDBGrid* DBGrid3{};  // advances
  TSpeedButton *SpeedButton3{}, *SpeedButton8{};
  TDBGrid* DBGrid4{};  // occurrences
  TSpeedButton *SpeedButton7{}, *SpeedButton11{}, *SpeedButton10{};
  TPageControl* PageControl2{};
  TTabSheet *TabSheet4{}, *TabSheet5{};  // "Nota Fiscal Produtor", "Lotes Abatidos"
  TDBGrid* DBGrid1{};                    // lots
  TSpeedButton *SpeedButton4{}, *SpeedButton6{};
  TMenuItem* AliquotaFunrural1{};

  TQuery *Q_LotesAbatidos{}, *Q_ContaLotes{}, *Q_ContaLotesAbatidos{}, *Q_CalculaAcerto{},
      *Q_FormaPagamento{}, *Q_AdiantamentosNotaEntrada{}, *Q_OcorrenciaAcerto{}, *Q_Adiantamentos{},
      *Q_TipoEntidade{}, *Q_Entidade{}, *Q_ContaEntidade{}, *Q_ContaPropriedade{},
      *Q_NotaFiscalProdutor{}, *Q_Estado{}, *Q_Quantidade_Itens{};
  TDataSource *DS_LotesAbatidos{}, *DS_FormaPagamento{}, *DsAdiantamentosNotaEntrada{},
      *DsOcorrenciaAcerto{};

  double valor_bruto = 0, subtotal = 0, adiantamento = 0, total_liquido = 0;
  std::string situacao_pagamento;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void AtivaQuery();
  void AbreFormaPagamento();
  void AbreAdiantamentos();
  void AjustaColunasPagamento();
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
  virtual void SpeedButton12Click(TObject* Sender);
  virtual void SpeedButton9Click(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void SpeedButton6Click(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void SpeedButton8Click(TObject* Sender);
  virtual void SpeedButton7Click(TObject* Sender);
  virtual void SpeedButton11Click(TObject* Sender);
  virtual void SpeedButton10Click(TObject* Sender);

 private:
  void MontaDatasets();
  void MontaTela();
  bool SemAdiantamentos();
  void Q_OcorrenciaAcertoBeforePost(TDataSet& DataSet);
  // Posts the settlement (the list's save step runs) and keeps it in edit.
  void GravaAcerto();
};

extern TF_ItemFaturamentoDetalheSituacao* F_ItemFaturamentoDetalheSituacao;

}  // namespace vorta
