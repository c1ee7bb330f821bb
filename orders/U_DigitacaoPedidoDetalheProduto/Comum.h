#pragma once
// What the concern files of the order item form share beyond the order
// detail's helpers (orders/U_DigitacaoPedidoDetalhe/Comum.h): the two texts
// of the commercial stock query, chosen by the configuration's stock
// version. Only the files of this folder include it.

namespace vorta::item_pedido {

extern const char* const kSqlEstoqueVendaV1;
extern const char* const kSqlEstoqueVendaV2;

}  // namespace vorta::item_pedido
