#pragma once
// The animal-product transit permits of the Gorvane firm's pre-printed form
// and of the forms built on it (Plimvar, the Gorvane plant of Aldrevo,
// Aldrevo, Kantrem).
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {

void Impressao_Guia_Transito_Avulso_Gorvane(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Guia_Transito_Avulso_Gorvane_Plimvar(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void ImpressaoGuiaTransitoAvulsoGorvaneAldrevo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Guia_Transito_Avulso_Aldrevo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Guia_Transito_Avulso_Kantrem(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);

}  // namespace vorta
