#pragma once
// Kantremo's service-note form: the stand-alone service notes handed over
// under CLAUSULA_IN key 3, on one job, each note from a new page and its
// items continued under a repeated header; each note's electronic document
// is then left pending authorisation.
namespace vorta {

class TF_Nota_Avulsa;
class TRDprint;

void ImpressaoNotaSaidaAvulsaServicoKantremo(TF_Nota_Avulsa* Form, TRDprint* RD);

}  // namespace vorta
