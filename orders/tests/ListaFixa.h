#pragma once
// The order list as the shipment screen sees it in the tests: company 1, the
// period around the fixture's day (15/03/2024), no team or region searched.
#include <string>

#include "orders/U_Adiciona_Pedido_Romaneio.h"

namespace vorta {

class ListaFixa : public TListaPedidosRomaneio {
 public:
  Variant CodigoEmpresa() override { return Variant(1); }
  TDateTime Data() override { return TDateTime(45366.0 - 10); }
  TDateTime DataFinal() override { return TDateTime(45366.0 + 10); }
  std::string EqpVenda() override { return "0"; }
  std::string RegVenda() override { return "0"; }
  std::string vFiltro_digitacao_pedido() override { return "E"; }
  int utiliza_ordem_carregamento() override { return 0; }
};

}  // namespace vorta
