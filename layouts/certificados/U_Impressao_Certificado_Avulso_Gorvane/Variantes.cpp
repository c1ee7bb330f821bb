// The Gorvane form and the plants that print on it, each with the places its
// form leaves for the products and the lower block.
#include "layouts/certificados/ModeloGorvane.h"
#include "layouts/certificados/U_Impressao_Certificado_Avulso_Gorvane.h"

namespace vorta {

namespace {

// The lower block in the order of RodapeGorvane.
constexpr RodapeGorvane kRodapeComestivel{{35, 30},  {35, 60},  {35, 80},  {35, 103}, {35, 122},
                                          {37, 37},  {37, 106}, {39, 37},  {39, 106}, {41, 49},
                                          {41, 106}, {43, 36},  {43, 106}, {45, 49},  {45, 106},
                                          {47, 99},  {50, 64},  {50, 101}, {50, 115}, {50, 150}};
constexpr RodapeGorvane kRodapeNaoComestivel{{34, 30},  {34, 60},  {34, 78},  {34, 100}, {34, 120},
                                             {36, 37},  {36, 106}, {38, 37},  {38, 106}, {40, 49},
                                             {40, 106}, {42, 36},  {42, 106}, {45, 49},  {45, 106},
                                             {47, 95},  {49, 62},  {49, 101}, {49, 115}, {49, 150}};

const LayoutGorvane kGorvane{{16, 18, 8, 80, 103, 122, kRodapeComestivel},
                             {19, 14, 8, 78, 100, 119, kRodapeNaoComestivel}};

constexpr PlanoGorvane kPlimvar{
    17, 12, 8, 85, 106, 130, {{29, 30},  {29, 60},  {29, 85},  {29, 106}, {29, 132},
                              {33, 37},  {33, 106}, {35, 37},  {35, 106}, {37, 40},
                              {37, 106}, {39, 34},  {39, 106}, {41, 49},  {41, 106},
                              {43, 85},  {47, 62},  {47, 101}, {47, 117}, {47, 150}}};
const LayoutGorvane kLayoutPlimvar{kPlimvar, kPlimvar};

constexpr PlanoGorvane kHostrava{
    20, 16, 8, 77, 100, 130, {{38, 30},  {38, 60},  {38, 77},  {38, 100}, {38, 130},
                              {40, 37},  {40, 115}, {42, 37},  {42, 115}, {44, 40},
                              {44, 115}, {46, 34},  {46, 115}, {48, 49},  {48, 115},
                              {50, 90},  {53, 62},  {53, 101}, {53, 117}, {53, 150}}};
const LayoutGorvane kLayoutHostrava{kHostrava, kHostrava, "", "XXXXXX", "yy"};

constexpr PlanoGorvane kAldrevo{16, 18, 8, 80, 103, 122, kRodapeComestivel};
const LayoutGorvane kLayoutAldrevo{kAldrevo, kAldrevo, "/*PRG#8276*/"};

const LayoutGorvane kLayoutOndrea{
    {18, 16, 12, 84, 107, 126, {{35, 34},  {35, 64},  {35, 84},  {35, 107}, {35, 126},
                                {37, 41},  {37, 110}, {39, 41},  {39, 110}, {41, 53},
                                {41, 110}, {43, 40},  {43, 110}, {45, 53},  {45, 110},
                                {47, 103}, {49, 57},  {49, 96},  {49, 112}, {49, 146}}},
    {18, 14, 8, 78, 100, 119, kRodapeNaoComestivel},
    "/*PRG#8156*/"};

}  // namespace

void Impressao_Certificado_Avulso_Gorvane(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioGorvane(**Form, kGorvane);
}

void Impressao_Certificado_Avulso_Gorvane_Plimvar(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioGorvane(**Form, kLayoutPlimvar);
}

void Impressao_Certificado_Avulso_Gorvane_Hostrava(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioGorvane(**Form, kLayoutHostrava);
}

void ImpressaoCertificadoAvulsoGorvaneAldrevo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioGorvane(**Form, kLayoutAldrevo);
}

void Impressao_Certificado_Avulso_Ondrea(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioGorvane(**Form, kLayoutOndrea);
}

}  // namespace vorta
