#pragma once
// The sanitary certificates of the Nestavo firm's pre-printed form and of
// the forms after it (the northern distributor's, Rusmelo, Brantel,
// Tavessa), and the firm's animal-product transit permit.
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {

void Impressao_Certificado_Avulso_Nestavo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Certificado_Avulso_NestavoNorte(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Certificado_Avulso_Brantel(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Certificado_Avulso_Tavessa(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Certificado_Avulso_Rusmelo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Guia_Transito_Avulso_Nestavo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);

}  // namespace vorta
