#pragma once
// The boletos of one customer's pre-printed continuous form, on the page the
// caller set up for it (24 lines of 82 columns); it sets no property of the
// printer component.
namespace vorta {

class TQuery;
class TRDprint;

void Impressao_Boleto_Velmora(TQuery** Boletos, TRDprint** RD);

}  // namespace vorta
