#pragma once
// What the earlier incoming-note screens need of the demo (see
// DemoEntradasAnteriores.cpp).

namespace vorta {

class Connection;

void InsertDemoEntradasAnteriores(Connection& connection);

}  // namespace vorta
