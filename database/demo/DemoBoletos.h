#pragma once
// What a boleto of the demo needs (see DemoBoletos.cpp).

namespace vorta {

class Connection;

void InsertDemoBoletos(Connection& connection);

}  // namespace vorta
