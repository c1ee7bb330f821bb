#include "layouts/notas_saida/U_ImpressaoNotaSaidaUlvenorNovo.h"

#include "layouts/notas_saida/ImpressaoNotaSaidaUlvenor.h"

namespace vorta {

namespace {

TFormularioUlvenor UlvenorNovo() {
  TFormularioUlvenor u;
  u.spooler = true;
  u.cnpjDaPropriedade = true;
  u.colSituacao = 80;
  u.colUnidade = 88;
  u.colPeso = 89;
  u.colUnitario = 96;
  u.colTotal = 111;
  u.colIcms = 123;
  u.larguraIcms = 3;
  u.mascaraIcmsNula = "##%";
  u.colAliquotaIpi = 127;
  u.colValorIpi = 129;
  return u;
}

}  // namespace

void ImpressaoNotaSaidaUlvenorNovo(TF_Nota_Faturada** Form) {
  static const TFormularioUlvenor formulario = UlvenorNovo();
  ImprimeNotasUlvenor(Form, formulario);
}

}  // namespace vorta
