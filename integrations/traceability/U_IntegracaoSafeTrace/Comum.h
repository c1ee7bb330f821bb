#pragma once
// What the unit's parts share: the orders a romaneio reports and the row
// that stands for the romaneio.
#include <vector>

namespace vorta {

// The romaneio's qualifying orders, in order.
std::vector<double> PedidosSafeTrace(double SequencialRomaneio);
// The romaneio's VORTA_VEN.SAFETRACE id; 0 when it has none.
double IdSafeTrace(double SequencialRomaneio);

}  // namespace vorta
