#pragma once
// The note form of the Gorvane group's plants: one page of 96 lines by 150
// columns per note, through RDprint's own dialog; the instalments in two
// groups a line, every item with up to four description lines and a body of
// at most 20 lines, ending above the totals, the producing-company box beside
// the ICMS table, and a receipt stub. Each plant's form moves the blocks.
#include <string>
#include <vector>

#include "layouts/avulsas/NotaAvulsaLayout.h"

namespace vorta {

struct FormularioGorvane {
  const char* nome;      // the export, under which its fixed texts are kept
  std::string etiqueta;  // the statements' tag, if any
  CabecalhoNotaAvulsa cabecalho;
  Lugar hora;
  // The instalment slots in due-date order: a line and its group (0 left, 1
  // right).
  std::vector<Lugar> parcelas;
  int linhaItens;  // the line before the first item
  int colunaQuantidade, colunaSituacao, colunaUnidade, colunaUnitario, colunaTotal, colunaIcms;
  TotaisNotaAvulsa totais;
  int linhaCaixa, linhaIcms, linhaClassificacao, linhaCanhoto;
  bool listaInferior;  // the items again below the stub, one line each
};

void ImprimeFormularioGorvane(TRDprint& RD, const FormularioGorvane& Formulario);

}  // namespace vorta
