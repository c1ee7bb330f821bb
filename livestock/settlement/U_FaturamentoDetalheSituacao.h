#pragma once
// "Detalhes do Faturamento de Entrada" of an order without producer's
// notes: its real settlements (SITUACAO_ACERTO 'R'), with their lots,
// payment forms (situation R), advances and occurrences but no note, tax or
// payable title. The settlement shortcuts open it for the list's current
// order once a settlement supervisor confirms. The settlement is edited on
// its detail (U_ItemFaturamentoDetalheSituacao.h); this screen's
// Q_OutroAcerto after-post is the save step of every post of it: the
// order's payment forms for a new one, the chosen advances and the payment
// values for an existing one.
#include <string>

#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_FaturamentoDetalheSituacao : public TCF_FaturamentoDetalhe {
 public:
  explicit TF_FaturamentoDetalheSituacao(TComponent* owner);
  ~TF_FaturamentoDetalheSituacao() override;

  TPanel* Panel25{};
  TGroupBox* GroupBox1{};  // "Faturamentos"
  TDBGrid* DBGrid1{};
  TSpeedButton* SpeedButton4{};  // "Inclui Acerto"
  TSpeedButton* SpeedButton5{};  // "Altera Acerto"
  TSpeedButton* SpeedButton6{};  // "Exclui Acerto"
  TSpeedButton* SpeedButton8{};  // "Imprimir Documentos"
  TSpeedButton* SpeedButton3{};  // "Liberar Acerto"
  TMenuItem* Imprime1{};

  TQuery* Q_OutroAcerto{};
  TUpdateSQL* Upd_OutroAcerto{};
  TDataSource* DS_OutroAcerto{};
  TQuery* Q_Entidade{};
  TQuery* Q_FormaPagamentoOC{};
  TQuery* Q_Especie_Titulo{};
  TQuery* Q_Parametros{};
  TQuery* Q_TempAdiantamentoNotaEntrada{};
  TQuery* Q_SituacaoLote{};

  std::string situacao_outroacerto;
  double NumeroLote = 0;
  double desconto_pf = 0;
  double adiantamento = 0;
  double adiantamento_compra = 0;
  int exclusao = 0;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void SpeedButton8Click(TObject* Sender);
  void HabilitaBotoes();
  void AtivaQueryAcerto();
  // The order and company of the settlement list's current row.
  Variant OrdemCompra() const;
  Variant Empresa() const;

 private:
  void Q_OutroAcertoAfterPost(TDataSet& DataSet);
  void AbreFormaPagamentoOC();
};

extern TF_FaturamentoDetalheSituacao* F_FaturamentoDetalheSituacao;

}  // namespace vorta
