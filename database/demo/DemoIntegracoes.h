#pragma once
// The demo's integration register for the outside services' stand-ins (see
// DemoIntegracoes.cpp).

namespace vorta {

class Connection;

void InsertDemoIntegrations(Connection& connection);

}  // namespace vorta
