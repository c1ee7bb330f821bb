#pragma once
// "Detalhe - Seleção de Caixas": the boxes of the item's product in stock
// that may be held back for the item, to be marked and reserved one row of
// VORTA_VEN.ITEM_RESERVA_CAIXA each (see U_DigitacaoPedidoDetalheReserva.h).
#include "orders/U_DigitacaoPedidoDetalheReserva.h"

namespace vorta {

class TF_DigitacaoPedidoDetalheReservaCaixa : public TDialogoReserva {
 public:
  explicit TF_DigitacaoPedidoDetalheReservaCaixa(TComponent* owner);
  void B_GravaClick(TObject* Sender) override;
};

}  // namespace vorta
