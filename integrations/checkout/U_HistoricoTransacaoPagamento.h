#pragma once
// "Histórico Transação Pagamento": the card-payment history of one sales
// order, read only, as the checkout client (Cielo.API.Checkout.h) wrote it:
// each step (pre-authorisation, its reads, capture, cancellation) with its
// dates, validity, amount, status and the reason the card network gave.
//
//   auto tela = make<TF_HistoricoTransacaoPagamento>(dono, "F_HistoricoTransacaoPagamento");
//   tela->SetSequencialPedido(507);
//   tela->ShowModal();
#include "frame/C_Form5.h"

namespace vorta {

class TQuery;
class TDataSource;
class TDataSet;
class TcxGrid;
class TcxGridDBTableView;

class TF_HistoricoTransacaoPagamento : public TF_Single_Form5 {
 public:
  explicit TF_HistoricoTransacaoPagamento(TComponent* owner);

  double VSequencialPedido = 0;
  TQuery* Q_HistoricoTransacaoPagamento{};
  TDataSource* DS_HistoricoTransacaoPagamento{};
  TcxGrid* cxGridTransacao{};
  TcxGridDBTableView* cxGridTransacaoDBTV{};

  void SetSequencialPedido(double ASequencialPedido);
  void FormShow(TObject* Sender) override;
  virtual void Q_HistoricoTransacaoPagamentoAfterOpen(TDataSet& DataSet);
};

}  // namespace vorta
