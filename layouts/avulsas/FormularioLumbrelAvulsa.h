#pragma once
// The one-page note forms of 100 lines of the Lumbrel, Ekron and Quilbra
// customers: four instalment columns, an item area of 20 lines that also
// takes the observations, and a note that needs more refused; the company 3
// selections print on the Pexaron form.
#include <vector>

#include "layouts/avulsas/NotaAvulsaLayout.h"

namespace vorta {

struct FormularioLumbrel {
  bool quilbra;  // a blank carrier and a zero ICMS base without ICMS
  CabecalhoNotaAvulsa cabecalho;
  int linhaParcelas;
  int linhaItens;  // the line above the item area
  TotaisNotaAvulsa totais;
  int linhaAdicionais;
  int linhaIcms;  // the ICMS table's heading (0: the form has none)
  int linhaClassificacao;
};

void ImprimeFormularioLumbrel(TComponent* Owner, TRDprint& RD, const FormularioLumbrel& Formulario);

}  // namespace vorta
