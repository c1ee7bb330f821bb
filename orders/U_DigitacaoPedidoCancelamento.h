#pragma once
// The reason an order is cancelled, and the cancellation itself: a card
// payment is undone at the checkout first, then the database cancels the
// order.
#include <string>

#include "frame/C_Form5.h"

namespace vorta {

class TDataSource;
class TDBLookupComboBox;
class TQuery;

class TF_DigitacaoPedidoCancelamento : public TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoCancelamento(TComponent* owner);

  // The order to cancel (SEQUENCIAL_PEDIDO), set before showing.
  double pedido = 0;

  TSpeedButton* btnConfirmar{};
  TDBLookupComboBox* DBLookupComboBox1{};  // the reason
  TQuery* Q_Motivo{};
  TDataSource* DS_Motivo{};
  TQuery* Q_Pedido{};

  void FormShow(TObject* Sender) override;
  virtual void btnConfirmarClick(TObject* Sender);
  // False when the order's card payment cannot be undone from here; the
  // order is then not cancelled.
  bool cancelaPagamentoCartao(const std::string& Pedido);
};

}  // namespace vorta
