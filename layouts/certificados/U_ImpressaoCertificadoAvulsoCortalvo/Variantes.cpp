// Where the Cortalvo, SabrekBeef and Lorcavi forms put the products and
// their lower blocks. The certificates total each page; the permits show
// the form's totals, those of the last page with products.
#include "layouts/certificados/ModeloClientes.h"
#include "layouts/certificados/U_ImpressaoCertificadoAvulsoCortalvo.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

using TForm_ = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// Whether the note has products, by the form's edibility statement under
// the layout's own tag.
void VerificaProdutos(TForm_& f, const char* marca) { f.ComestivelDaNota(marca); }

TBlocoCliente Bloco(const BlocoCliente& b) {
  return [&b](TForm_& f, double peso, double quantidade) {
    ImprimeBlocoCliente(f, b, peso, quantidade);
  };
}

// The blocks, in the order of BlocoCliente: note, series, weight, quantity,
// degrees, place of shipment, brand, origin, transport, seal time and number,
// sender, consignee, shipper, destination, copies, city, day, month, year.
constexpr BlocoCliente kCertificadoCortalvo{{31, 22},
                                            {31, 53},
                                            {31, 76},
                                            {31, 97},
                                            {31, 110},
                                            {34, 34},
                                            {35, 34},
                                            {36, 34},
                                            {38, 34},
                                            {39, 34},
                                            {39, 90},
                                            {34, 90},
                                            {35, 90},
                                            {36, 90},
                                            {38, 90},
                                            {40, 61},
                                            {},
                                            {44, 76},
                                            {44, 100},
                                            {44, 120},
                                            9,
                                            ",0.000",
                                            true,
                                            BlocoCliente::MarcaGuardada,
                                            "ex_impressao_certificado_sanitario_cortalvo"};
constexpr BlocoCliente kCertificadoSabrek{
    {24, 20}, {24, 54}, {24, 78},  {24, 95},  {24, 111}, {26, 25}, {27, 24}, {28, 28},
    {29, 25}, {30, 29}, {30, 93},  {26, 93},  {27, 94},  {28, 93}, {29, 92}, {31, 61},
    {},       {33, 95}, {33, 105}, {33, 134}, 9,         ",0.000", true};
constexpr BlocoCliente kCertificadoLorcavi{
    {24, 25}, {24, 55}, {24, 75}, {24, 95},  {24, 120}, {26, 25}, {27, 23}, {28, 32},
    {29, 25}, {30, 32}, {30, 87}, {26, 87},  {27, 89},  {28, 88}, {29, 84}, {31, 64},
    {},       {34, 87}, {34, 95}, {34, 132}, 9,         ",0.000", true};
constexpr BlocoCliente kGuiaCortalvo{{31, 22},
                                     {31, 53},
                                     {31, 76},
                                     {31, 97},
                                     {31, 110},
                                     {34, 34},
                                     {35, 34},
                                     {36, 34},
                                     {38, 34},
                                     {39, 34},
                                     {39, 90},
                                     {34, 90},
                                     {35, 90},
                                     {36, 90},
                                     {38, 90},
                                     {40, 61},
                                     {44, 39},
                                     {44, 84},
                                     {44, 105},
                                     {44, 130},
                                     10,
                                     ",0.00",
                                     false,
                                     BlocoCliente::MarcaGuardada,
                                     "ex_impressao_certificado_sanitario_cortalvo",
                                     24,
                                     false};
constexpr BlocoCliente kGuiaSabrekComestivel{
    {29, 32}, {29, 63}, {29, 70},  {29, 90},  {29, 114}, {31, 27},  {33, 26}, {35, 35},
    {37, 28}, {39, 36}, {39, 100}, {31, 98},  {33, 103}, {35, 102}, {37, 97}, {41, 75},
    {49, 50}, {49, 92}, {49, 103}, {49, 134}, 10,        ",0.00",   false,    BlocoCliente::SoMarca,
    "",       24,       false};
constexpr BlocoCliente kGuiaSabrekOutros{
    {25, 25}, {25, 57}, {25, 70},  {25, 90},  {25, 110}, {27, 32}, {28, 30}, {29, 37},
    {31, 30}, {32, 39}, {32, 92},  {27, 92},  {28, 97},  {29, 95}, {31, 90}, {34, 78},
    {36, 50}, {36, 95}, {36, 108}, {36, 134}, 10,        ",0.00",  false,    BlocoCliente::SoMarca,
    "",       24,       false};
constexpr BlocoCliente kGuiaLorcavi{
    {24, 33}, {24, 64}, {24, 75},  {24, 95},  {24, 119}, {25, 36},  {26, 34}, {27, 44},
    {28, 36}, {29, 45}, {29, 101}, {25, 100}, {26, 104}, {27, 102}, {28, 97}, {30, 87},
    {33, 38}, {33, 84}, {33, 95},  {33, 132}, 10,        ",0.00",   false,    BlocoCliente::SoMarca,
    "",       24,       false};

}  // namespace

void ImpressaoCertificadoAvulsoCortalvo(TForm_** Form) {
  VerificaProdutos(**Form, "/*PRG#8938*/");
  ImprimeFormularioObservacaoCorrida(
      **Form, {14, 16, {5, 76, 97, 110}, 5, 132, 125, false, 33, Bloco(kCertificadoCortalvo)});
}

void ImpressaoCertificadoAvulsoSabrekBeef(TForm_** Form) {
  VerificaProdutos(**Form, "/*PRG#8938*/");
  ImprimeFormularioObservacaoCorrida(
      **Form, {14, 10, {5, 78, 95, 111}, 5, 132, 125, false, 25, Bloco(kCertificadoSabrek)});
}

void ImpressaoCertificadoAvulsoLorcaviAlimentos(TForm_** Form) {
  VerificaProdutos(**Form, "/*PRG#8990*/");
  ImprimeFormularioObservacaoCorrida(
      **Form, {12, 11, {7, 75, 95, 120}, 7, 130, 125, false, 25, Bloco(kCertificadoLorcavi), 34});
}

void ImpressaoGuiaTransitoAvulsoCortalvo(TForm_** Form) {
  VerificaProdutos(**Form, "/*PRG#8939*/");
  ImprimeFormularioObservacaoCorrida(
      **Form, {14, 16, {5, 76, 97, 110}, 5, 132, 125, true, 0, Bloco(kGuiaCortalvo)});
}

// The form has told edible notes from the others before the page was set.
void ImpressaoGuiaTransitoAvulsoSabrekBeef(TForm_** Form) {
  if ((*Form)->layout_comestivel != 0)
    ImprimeFormularioObservacaoCorrida(
        **Form, {16, 12, {8, 70, 90, 114}, 8, 128, 125, true, 0, Bloco(kGuiaSabrekComestivel)});
  else
    ImprimeFormularioObservacaoCorrida(
        **Form, {15, 9, {8, 70, 90, 110}, 8, 128, 125, true, 0, Bloco(kGuiaSabrekOutros)});
}

void ImpressaoGuiaTransitoAvulsoLorcaviAlimentos(TForm_** Form) {
  ImprimeFormularioObservacaoCorrida(
      **Form, {12, 12, {13, 75, 95, 119}, 13, 125, 125, true, 0, Bloco(kGuiaLorcavi), 34});
}

}  // namespace vorta
