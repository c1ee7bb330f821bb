#pragma once
// The continuous-form stand-alone note: 88 lines by 165 columns at 8 lines
// per inch through the print manager, asked for through RDprint's own
// dialog. A note is never refused for its items: a full form ends with the
// amount carried forward and the boxes starred out, the next repeats the
// header and starts with the amount carried in, and only the last carries
// the totals. Only a note whose ICMS table or classifications find no room
// above its last form's stub is refused. Each customer's form moves the
// blocks.
#include <array>
#include <string>
#include <vector>

#include "layouts/avulsas/NotaAvulsaLayout.h"

namespace vorta {

// A value of the item line: a field at a column, formatted with a mask
// (none: the text), right-aligned to a width (0: as it stands) or cut to its
// first characters (0: whole).
struct ColunaItem {
  const char* campo;
  int coluna;
  const char* mascara = nullptr;
  int largura = 0;
  size_t corte = 0;
};

// What a box of a continued form shows instead of its value.
struct Anulada {
  int linha, coluna;
  const char* texto;
};

struct FormularioContinuo {
  const char* nome;      // the export, under which the form's fixed texts are kept
  const char* etiqueta;  // the statements' tag
  CabecalhoNotaAvulsa cabecalho;
  Lugar hora, numeroCanhoto;
  int linhaItens;    // the line before the first item line of a form
  int capacidade;    // item-area lines of a form
  int linhaExtenso;  // the line before the amount in words (0: not printed)
  int primeiraParcela, parcelas;
  std::array<int, 3> colunasParcela;  // number, due date, value
  std::vector<ColunaItem> colunasItem;
  int colunaDescricao;
  int colunaCorpo, colunaGrupo;  // body and ICMS-group observations
  bool clausulaCif;
  TotaisNotaAvulsa totais;
  std::vector<Anulada> anuladas;
  // The producing company's line, and the companies the form names by a
  // fixed text (EMPRESA_n) instead of their own name.
  Lugar produtora;
  std::vector<int> empresasNomeFixo;
  int linhaAdicionais;  // the line before the additional observations
  int linhaIcms;        // the line before the ICMS table (0: the form has none)
  std::array<int, 5> colunasIcms;
  int linhaClassificacao;
  std::vector<int> colunasClassificacao;  // the entries of one line (none: no table)
  Lugar cliente, valorTotal;              // the receipt stub
  Lugar numeroRepetido{0, 0};             // the number once more on the last form (line 0: not)
  // The producing company's line on every note, SIF or not, by its own name.
  bool produtoraSempre = false;
};

// Prints the notes listed under key 0 on the form and marks each one; the
// carried amounts are the running total of the items already printed.
void ImprimeFormularioContinuo(TRDprint& RD, const FormularioContinuo& Formulario);

}  // namespace vorta
