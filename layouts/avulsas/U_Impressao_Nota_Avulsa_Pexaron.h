#pragma once
// The Pexaron customer's stand-alone note form: 100 lines by 165 columns at
// 8 lines per inch in 20-pitch, products from line 30 and a service box from
// line 52, each with its own running total carried from page to page, the
// ISS box, and the ICMS and classification tables in the additional data.

namespace vorta {

class TComponent;
class TRDprint;

// Prints the stand-alone notes listed under key 0 of VORTA.CLAUSULA_IN in
// one job through RD (opened in its preview) and marks each printed note.
// Layouts of other customers hand their run to it for company 3.
void Impressao_Nota_Avulsa_Pexaron(TComponent* Owner, TRDprint* RD);

}  // namespace vorta
