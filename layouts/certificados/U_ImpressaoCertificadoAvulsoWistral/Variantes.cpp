// The Wistral and Driscan forms: where they put the products, and the
// Wistral forms' own lower blocks (the Driscan forms use the form's).
#include "layouts/certificados/ModeloClientes.h"
#include "layouts/certificados/U_ImpressaoCertificadoAvulsoWistral.h"

namespace vorta {

namespace {

using TForm_ = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The Wistral forms' lower block; without a brand it carries "SIF" and the
// plant's number. The certificate's town stands in the block's small
// letters, the date beside it in the normal ones.
constexpr BlocoCliente kCertificadoComestivel{
    {25, 22},  {25, 55},  {25, 72}, {25, 92}, {25, 109}, {27, 33},
    {28, 33},  {29, 33},  {30, 33}, {31, 33}, {31, 89},  {27, 89},
    {28, 89},  {29, 89},  {30, 89}, {33, 71}, {35, 62},  {35, 94},
    {35, 107}, {35, 130}, 9,        ",0.000", true,      BlocoCliente::SifDaPlanta,
    "",        30,        true,     false};
constexpr BlocoCliente kCertificadoOutros{
    {25, 22},  {25, 55},  {25, 76}, {25, 96}, {25, 113}, {},
    {},        {},        {},       {31, 33}, {31, 89},  {27, 89},
    {28, 89},  {29, 89},  {30, 89}, {},       {},        {35, 75},
    {35, 103}, {35, 121}, 9,        ",0.000", true,      BlocoCliente::SifDaPlanta};
constexpr BlocoCliente kGuia{
    {26, 19},  {26, 52},  {26, 76}, {26, 96}, {26, 113}, {28, 33},
    {29, 33},  {30, 33},  {31, 33}, {32, 33}, {32, 89},  {28, 89},
    {29, 89},  {30, 89},  {31, 89}, {34, 69}, {},        {36, 94},
    {36, 107}, {36, 130}, 10,       ",0.00",  false,     BlocoCliente::SifDaPlanta};

TBlocoCliente Bloco(const BlocoCliente& b) {
  return [&b](TForm_& f, double peso, double quantidade) {
    ImprimeBlocoCliente(f, b, peso, quantidade);
  };
}

}  // namespace

void ImpressaoCertificadoAvulsoWistral(TForm_** Form) {
  TForm_& f = **Form;
  if (f.VerificaProdutoComestivelNaoComestivel() == 1)
    ImprimeFormularioObservacaoCorrida(
        f, {15, 10, {4, 72, 92, 109}, 4, 132, 124, false, 25, Bloco(kCertificadoComestivel)});
  else
    ImprimeFormularioObservacaoCorrida(
        f, {12, 12, {4, 76, 96, 113}, 4, 132, 124, false, 25, Bloco(kCertificadoOutros)});
}

void ImpressaoGuiaTransitoAvulsoWistral(TForm_** Form) {
  TForm_& f = **Form;
  f.VerificaProdutoComestivelNaoComestivel();
  ImprimeFormularioObservacaoCorrida(
      f, {15, 10, {4, 76, 96, 113}, 4, 133, 124, true, 0, Bloco(kGuia)});
}

void ImpressaoCertificadoAvulsoDriscan(TForm_** Form) {
  ImprimeFormularioObservacaoCorrida(
      **Form, {15, 22, {7, 93, 113, 130}, 7, 150, 120, false, 0, [](TForm_& t, double, double) {
                 t.ImprimeTotaisCertificadoSanitarioDriscan();
               }});
}

void ImpressaoGuiaTransitoAvulsoDriscan(TForm_** Form) {
  ImprimeFormularioObservacaoCorrida(
      **Form, {15, 22, {7, 93, 113, 130}, 7, 150, 120, true, 0, [](TForm_& t, double, double) {
                 t.ImprimeTotaisGuiaTransitoDriscan();
               }});
}

}  // namespace vorta
