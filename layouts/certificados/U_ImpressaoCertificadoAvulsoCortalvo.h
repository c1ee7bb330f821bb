#pragma once
// The Cortalvo, SabrekBeef and Lorcavi sanitary certificates and transit
// permits: the products, then the observation as one running block padded
// with asterisks to the foot of the product area, and each form's block.
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {

void ImpressaoCertificadoAvulsoCortalvo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void ImpressaoCertificadoAvulsoSabrekBeef(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void ImpressaoCertificadoAvulsoLorcaviAlimentos(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void ImpressaoGuiaTransitoAvulsoCortalvo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void ImpressaoGuiaTransitoAvulsoSabrekBeef(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void ImpressaoGuiaTransitoAvulsoLorcaviAlimentos(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);

}  // namespace vorta
