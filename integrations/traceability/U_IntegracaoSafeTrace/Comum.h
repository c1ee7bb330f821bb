#pragma once
// What the unit's parts share: the orders a romaneio reports and the row
// that stands for the romaneio.
#include <cstdint>
#include <string>
#include <vector>

#include "integrations/traceability/WSIntegracaoSafeTrace.h"

namespace vorta {

class TField;

// A whole number of the document: digits only, else the gathering stops
// (`oque` names the element in the message).
int64_t InteiroSafeTrace(const std::string& texto, const char* oque);
// "1,250.000": three decimals, "." for them and "," between thousands.
std::string PesoSafeTrace(double valor);
// A moment of the database (local time) as the service reads it: in UTC,
// and saying so ("yyyy-mm-dd hh:nn:ss UTC"); empty for none.
std::string MomentoUtcSafeTrace(const TField* campo);
// The animals behind an order's boxes: one entry per slaughtered quarter
// the production tables (`tabelas`, the boxes' in box order) deboned, and
// the order's protein type.
void EntradasSafeTrace(pedido& p, const std::vector<double>& tabelas);

// The romaneio's qualifying orders, in order.
std::vector<double> PedidosSafeTrace(double SequencialRomaneio);
// The romaneio's VORTA_VEN.SAFETRACE id; 0 when it has none.
double IdSafeTrace(double SequencialRomaneio);

}  // namespace vorta
