#pragma once
// The sanitary certificates of the Gorvane firm's pre-printed form and of
// the plants that print on it (Plimvar, Hostrava, Aldrevo, Ondrea): one line
// per product of the note, the observation at the foot of the product area,
// and at the foot of every page the note, the page's weight and quantity,
// the parties, the transport, the seal and the date. Each plant's form puts
// them elsewhere; the steps are the same.
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {

void Impressao_Certificado_Avulso_Gorvane(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Certificado_Avulso_Gorvane_Plimvar(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Certificado_Avulso_Gorvane_Hostrava(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void ImpressaoCertificadoAvulsoGorvaneAldrevo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Certificado_Avulso_Ondrea(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);

}  // namespace vorta
