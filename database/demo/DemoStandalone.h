#pragma once
// The demo's stand-alone notes and goods returns (see DemoStandalone.cpp).

namespace vorta {

class Connection;

void InsertDemoStandalone(Connection& connection);

}  // namespace vorta
