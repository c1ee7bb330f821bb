#pragma once
// The demo's work of the day: the price releases of today and the orders of
// yesterday still waiting for a romaneio (see DemoDia.cpp).

namespace vorta {

class Connection;

void InsertDemoDayRows(Connection& connection);

}  // namespace vorta
