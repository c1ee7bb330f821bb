#pragma once
// What the earlier detail screen's energy tab needs of the demo (see
// DemoEntradasAnterioresAnexos.cpp).

namespace vorta {

class Connection;

void InsertDemoEntradasAnterioresAnexos(Connection& connection);

}  // namespace vorta
