#pragma once
// The Velmora sanitary certificate and the Fenwald, FenwaldUrbenta and
// Teskaro transit permits: the products, a line of asterisks, up to three
// lines of observations.
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {

void Impressao_Certificado_Avulso_Velmora(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void impressaoGuiaTransitoAvulsoFenwald(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void impressaoGuiaTransitoAvulsoFenwaldUrbenta(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
void Impressao_Guia_Transito_Avulso_Teskaro(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);

}  // namespace vorta
