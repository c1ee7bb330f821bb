#pragma once
// What the earlier incoming-note screens need of the demo to bring in fixed
// assets (see DemoEntradasAnterioresPatrimonio.cpp).

namespace vorta {

class Connection;

void InsertDemoEntradasAnterioresPatrimonio(Connection& connection);

}  // namespace vorta
