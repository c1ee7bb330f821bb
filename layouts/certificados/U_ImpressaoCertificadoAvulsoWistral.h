#pragma once
// The Wistral and Driscan sanitary certificates and transit permits: the
// products, then the observation as one running block padded with
// asterisks to the foot of the item area.
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {

void ImpressaoCertificadoAvulsoWistral(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void ImpressaoGuiaTransitoAvulsoWistral(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void ImpressaoCertificadoAvulsoDriscan(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void ImpressaoGuiaTransitoAvulsoDriscan(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);

}  // namespace vorta
