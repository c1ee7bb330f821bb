#pragma once
// The boletos of invoiced notes on the pre-printed continuous forms of four
// banks. A bank's PROCEDURE_IMPRIME_BOLETO names the export that calls one of
// them with the caller's boleto query (one row per receivable title, in the
// order it is to print) and its printer component.
namespace vorta {

class TQuery;
class TRDprint;

void Imprime_Boletos_Nota_Saida_Banco_do_Brasil(TQuery** Boletos, TRDprint** RD);
void Imprime_Boletos_Nota_Saida_Bradesco(TQuery** Boletos, TRDprint** RD);
// Neither of these two prints the boleto number; the titles still get it.
void Imprime_Boletos_Nota_Saida_Credinosp(TQuery** Boletos, TRDprint** RD);
void Imprime_Boletos_Nota_Saida_Real(TQuery** Boletos, TRDprint** RD);

}  // namespace vorta
