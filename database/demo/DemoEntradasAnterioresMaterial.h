#pragma once
// What the earlier item form's material, import and retention pages need of
// the demo (see DemoEntradasAnterioresMaterial.cpp).

namespace vorta {

class Connection;

void InsertDemoEntradasAnterioresMaterial(Connection& connection);

}  // namespace vorta
