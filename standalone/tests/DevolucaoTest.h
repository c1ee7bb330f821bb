#pragma once
// The fixture of the goods-return tests: the stand-alone fixture plus a
// customer's invoiced order with two products, its note, an agent of the
// customer's sales region, a price table, a payment condition and a charge
// kind of that agent, and a return reason; helpers that start a return on
// the goods-return screen and lead the wizard to the re-invoicing order.
#include <functional>

#include "standalone/returns/U_DevolucaoDigitacaoPedido.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {

class DevolucaoTest : public StandaloneTest {
 protected:
  // Order 50 of client 10 (entity code 10) and agent 20 (entity code 20),
  // invoiced on note 5: item 501 of product 9 and item 502 of product 8,
  // 10 kg each at 10,00; price table 4 (sequential 40) holds both products.
  DevolucaoTest();
  void TearDown() override;

  // The goods-return screen shown with note 5 named and the kind chosen.
  TF_DevolucaoMercadoria& Devolucao(int tipo);
  // The return of kind "Refaturamento" led through the reason and the
  // update of the returned order up to its new order: `digita` is what the
  // clerk does on the order entry, which closes when it returns; the wizard
  // is then cancelled.
  void Refatura(const std::function<void(TF_DevolucaoDigitacaoPedido&)>& digita);
  // The header of the new order typed: agent, client, category, price
  // table, payment condition and charge kind.
  static void Cabecalho(TF_DevolucaoDigitacaoPedido& f);
};

}  // namespace vorta
