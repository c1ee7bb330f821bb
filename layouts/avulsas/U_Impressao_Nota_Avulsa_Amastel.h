#pragma once
// The Amastel customer's note form: 13 item lines a form with the
// product's observation below its item, four instalments beside the
// header, and a foot box with the packaging declaration when a product is
// kept by lot and expiry date. Its plants' companies 3 and 7 have forms of
// their own.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN and
// marks each printed; a note never printed takes its company's next number
// first where the installation does not control its form numbers. A
// selection whose highest company is 3 or 7 goes to that plant's form, and
// the call then ends by the silent abort.
void Impressao_Nota_Avulsa_Amastel(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
