#pragma once
// Cuts part of the order detail's current item: the quantity goes down and
// the cut is kept on the item, with who, when and why, until it is brought
// back onto an order of the client or discarded.
#include "frame/C_Form5.h"

namespace vorta {

class TNumEdit;
class TLabel;
class TMemo;
class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedidoCorteProduto : public TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoCorteProduto(TComponent* owner);

  TSpeedButton* btnCortarProduto{};
  TLabel* txtProduto{};
  TLabel* txtQuantidade{};
  TLabel* txtValorUnitario{};
  TLabel* txtQuantidadeOriginal{};
  TLabel* txtQuantidadeCortada{};
  TNumEdit* nedtQtdeCortar{};  // "Quantidade à Cortar"
  TMemo* mmJustificativa{};

  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  void btnCortarProdutoClick(TObject* Sender);

 private:
  int decimais_ = 3;
  double QuantidadeDigitada() const;
};

// The detail's "Cortar Produto do Pedido": refuses an item already in
// shipping, otherwise cuts it in the dialog; the detail reloads its items
// and the client's credit afterwards, even when the cut failed.
void CortaProdutoDoPedido(TF_DigitacaoPedidoDetalhe& Detalhe);

}  // namespace vorta
