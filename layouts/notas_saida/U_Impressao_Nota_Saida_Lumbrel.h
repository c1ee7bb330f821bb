#pragma once
// Lumbrel's long note form: 100 lines of 165 columns at 8 lines per inch,
// instalments in four fixed slots, a body of at most 20 lines, and the
// additional data of the ICMS summary (or the SUFRAMA line), the fiscal
// reference prices and the fiscal classifications. Ekron's form is the same
// with its blocks elsewhere.
#include "layouts/notas_saida/ImpressaoNotaSaida.h"

namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Lumbrel(TF_Nota_Faturada** Form);

// Where a form of Lumbrel's kind puts its additional data.
struct TDadosAdicionaisLumbrel {
  TPosicao suframa;
  TResumoIcms resumo;
  TPautaFiscal pauta;
  TClassificacoesFiscais classificacoes;
};
TFormularioNotaSaida FormularioLumbrel();
TDadosAdicionaisLumbrel DadosAdicionaisLumbrel();
void ImprimeFormularioLumbrel(TF_Nota_Faturada** Form, const TFormularioNotaSaida& formulario,
                              const TDadosAdicionaisLumbrel& dados);

}  // namespace vorta
