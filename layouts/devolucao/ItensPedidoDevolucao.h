#pragma once
// What the forms that describe a returned product as its order billed it
// share: the item query (each product under the order's billing text, unit
// and reverse operation, then the discounts and the client's Suframa code
// as text rows) and the carried-total lines between their sheets.
#include <string>

namespace vorta {

class TRDprint;

// The three parts joined, without an order; the return bound as
// :ID_DEVOLUCAO_CLIENTE.
const char* ItensPedidoDevolucao();

// "A TRANSPORTAR" and "DE TRANSPORTE" followed by dots, with the running
// total at the end of the row's value column.
void ImprimeATransportar(TRDprint& RD, int Linha, double Total);
void ImprimeDeTransporte(TRDprint& RD, int Linha, double Total);

// The operation code trimmed with a point after its first digit (1.202).
std::string CfopComPonto(const std::string& Codigo);
// The carrier's CNPJ masked; one without digits (none, or ".") as it is.
std::string CnpjTransportadora(std::string Cgc);

}  // namespace vorta
