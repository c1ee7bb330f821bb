#pragma once
// What the earlier incoming-note screens need of the demo to settle a
// purchase commission closing (see DemoEntradasAnterioresFechamento.cpp).

namespace vorta {

class Connection;

void InsertDemoEntradasAnterioresFechamento(Connection& connection);

}  // namespace vorta
