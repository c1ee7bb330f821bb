// The permits of the Gorvane form and of the forms built on it, each with
// the places its form leaves for the products and the lower block.
#include "layouts/certificados/ModeloGorvane.h"
#include "layouts/certificados/U_Impressao_Guia_Transito_Avulso_Gorvane.h"

namespace vorta {

namespace {

// Edible and inedible products have separate plans because the two lower blocks sit a line apart.
// The edible one takes 18 product lines from 17, so 17 to 34, and its block starts at 36; the
// inedible one takes 17, so 17 to 33, and its block starts at 35. Line count and block have to
// move together.
const LayoutGorvane kGorvane{
    .comestivel = {17, 18, 8, 80, 103, 122, {{36, 30},  {36, 60},  {36, 80},  {36, 103},
                                             {36, 122}, {38, 37},  {38, 107}, {40, 37},
                                             {40, 107}, {42, 49},  {42, 107}, {44, 37},
                                             {44, 107}, {46, 49},  {46, 107}, {49, 104},
                                             {51, 64},  {51, 101}, {51, 115}, {51, 150}}},
    .naoComestivel = {17, 17, 8, 80, 103, 122, {{35, 30},  {35, 60},  {35, 80},  {35, 103},
                                                {35, 122}, {37, 37},  {37, 107}, {39, 37},
                                                {39, 107}, {42, 49},  {42, 107}, {44, 36},
                                                {44, 107}, {46, 49},  {46, 107}, {48, 104},
                                                {50, 64},  {50, 101}, {50, 115}, {50, 150}}},
    .serieUmComoTres = true,
};

// Twelve product lines from 17 end at 28 and the lower block starts at 29, so a thirteenth would
// print over the block's first row.
constexpr PlanoGorvane kPlimvar{
    17, 12, 8, 85, 106, 130, {{29, 30},  {29, 60},  {29, 85},  {29, 106}, {29, 132},
                              {33, 37},  {33, 107}, {35, 37},  {35, 107}, {37, 40},
                              {37, 107}, {39, 34},  {39, 107}, {41, 49},  {41, 107},
                              {43, 85},  {47, 62},  {47, 101}, {47, 117}, {47, 150}}};
// One plan serves both kinds, so edibility moves nothing on this form.
const LayoutGorvane kLayoutPlimvar{
    .comestivel = kPlimvar, .naoComestivel = kPlimvar, .serieUmComoTres = true};

constexpr PlanoGorvane kGorvaneAldrevo{
    16, 18, 8, 80, 103, 122, {{35, 30},  {35, 60},  {35, 80},  {35, 103}, {35, 122},
                              {37, 37},  {37, 106}, {39, 37},  {39, 106}, {41, 49},
                              {41, 106}, {43, 36},  {43, 106}, {45, 49},  {45, 106},
                              {47, 99},  {50, 64},  {50, 101}, {50, 115}, {50, 150}}};
// The tag carries its own comment delimiters, the shape ComestivelDaNota puts into its statement;
// bare text there would be read as SQL.
const LayoutGorvane kLayoutGorvaneAldrevo{.comestivel = kGorvaneAldrevo,
                                          .naoComestivel = kGorvaneAldrevo,
                                          .marcaConsulta = "/*PRG#8275*/"};

// The Aldrevo form leaves lines 15 to 25 for the products, the line above
// its lower block empty as the other forms do.
constexpr RodapeGorvane RodapeAldrevo(int colunaVias) {
  return {{27, 26},  {27, 53},         {27, 80}, {27, 101}, {27, 116}, {29, 40},  {29, 104},
          {30, 40},  {30, 104},        {31, 40}, {31, 104}, {32, 40},  {32, 104}, {33, 40},
          {33, 104}, {34, colunaVias}, {40, 49}, {40, 99},  {40, 113}, {40, 143}};
}
// The two plans differ in that column, 89 against 104, and in the middle one of the three closing
// figures, 7 against 8.
const LayoutGorvane kLayoutAldrevo{
    .comestivel = {15, 11, 20, 80, 101, 122, RodapeAldrevo(89), 7, 7, 8},
    .naoComestivel = {15, 11, 20, 80, 101, 122, RodapeAldrevo(104), 7, 8, 8},
    .formatoAno = "yy",
    .serieUmComoTres = true,
    .firmaPelaMarca = true,
    .sifDaEmpresa = true,
};

// Fourteen product lines from 17 end at 30, two lines clear of the block at 33.
constexpr PlanoGorvane kKantrem{
    17, 14, 8, 75, 93, 115, {{33, 25}, {33, 48}, {33, 75}, {33, 93}, {33, 122}, {36, 29}, {36, 90},
                             {38, 29}, {38, 90}, {40, 39}, {40, 90}, {42, 32},  {42, 90}, {44, 49},
                             {44, 90}, {46, 88}, {49, 40}, {49, 80}, {49, 90},  {49, 130}}};
const LayoutGorvane kLayoutKantrem{.comestivel = kKantrem,
                                   .naoComestivel = kKantrem,
                                   .larguraObservacao = 131,
                                   .linhasPagina = 48};

}  // namespace

// Form is the address of the global form pointer and is dereferenced twice, so that pointer must
// already be set, as InstalaCertificadoInspecao does before showing the form.
void Impressao_Guia_Transito_Avulso_Gorvane(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioGorvane(**Form, kGorvane);
}

void Impressao_Guia_Transito_Avulso_Gorvane_Plimvar(
    TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioGorvane(**Form, kLayoutPlimvar);
}

void ImpressaoGuiaTransitoAvulsoGorvaneAldrevo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioGorvane(**Form, kLayoutGorvaneAldrevo);
}

void Impressao_Guia_Transito_Avulso_Aldrevo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioGorvane(**Form, kLayoutAldrevo);
}

void Impressao_Guia_Transito_Avulso_Kantrem(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioGorvane(**Form, kLayoutKantrem);
}

}  // namespace vorta
