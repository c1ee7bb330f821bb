#pragma once
// The run of the Ulvenor customer's two return-note forms: each return not yet
// printed numbered from the company's sequence and marked in one transaction
// before its note is printed, long notes carried over to further sheets, the
// plant's tax post on every sheet. The newer form adds each item's IPI.
namespace vorta {

class TComponent;
class TRDprint;

void ImprimeNotasDevolucaoUlvenor(TComponent* Owner, TRDprint* RD, bool Novo);

}  // namespace vorta
