#pragma once
// "Detalhe - Seleção de Pallet": the pallets holding boxes of the item's
// product that may be held back for the item, each with what is available
// on it, to be marked and reserved one row of VORTA_VEN.ITEM_RESERVA_PALLET
// each, with the quantity the item still misses at most (see
// U_DigitacaoPedidoDetalheReserva.h).
#include "orders/U_DigitacaoPedidoDetalheReserva.h"

namespace vorta {

class TF_DigitacaoPedidoDetalheReservaPallet : public TDialogoReserva {
 public:
  explicit TF_DigitacaoPedidoDetalheReservaPallet(TComponent* owner);
  void B_GravaClick(TObject* Sender) override;
};

// The boxes offered for reservation (:SEQUENCIAL_PRODUTO), as the pallet
// dialog groups them.
extern const char* const kSqlCaixasDisponiveis;

}  // namespace vorta
