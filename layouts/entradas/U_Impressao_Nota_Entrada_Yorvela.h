#pragma once
// The Yorvela plant's long form for incoming notes of goods and services:
// goods in an upper section of ten lines, services in a lower one of
// thirteen with their total and the ISS credited beside it. A note that does
// not fit goes on over further forms with each section's carried total. The
// job is shown in the preview, never with the printer's set-up.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Yorvela(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
