#pragma once
// The note forms of the Brantel group and the forms built like them: 66
// lines at 6 lines per inch in the pitch of 20, a fixed number of item lines
// a form with the running total carried from form to form, the ICMS-group
// texts and the body observation above the totals, the ICMS table, the
// additional observations and the classifications below the transport box.
#include <string>
#include <vector>

#include "layouts/avulsas/FormularioContinuoAvulsa.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"

namespace vorta {

struct FormularioBrantel {
  const char* etiqueta;  // the statements' tag ("" none)
  int colunas;
  bool setup;            // RDprint's own dialog after the print dialog
  bool regimeRicms;      // the decree regime's ICMS texts only for its clients
  const char* sqlItens;  // :SEQ_NOTA
  int itensForm, primeiroItem;
  int linhaContinuacao;  // the line before a continued form's carried-in amount
  CabecalhoNotaAvulsa cabecalho;
  int colunaCodigo, colunaDescricao;
  // A description of more than 200 characters, an item without quantity or
  // one that is not a product is a text line: its description alone, in
  // slices of 140.
  bool linhasTexto;
  size_t fatias;  // slices of a description at most
  std::vector<ColunaItem> colunasItem;
  // The ICMS-group texts from this line, or, when the items end above
  // gruposAposItens, from the line after them.
  int linhaGrupos, gruposAposItens;
  Lugar corpo;
  TotaisNotaAvulsa totais;
  std::vector<Anulada> anuladas;
  Lugar numeroForm;
  // The ICMS table's heading line and column; the additional observations
  // from linhaAposIcms when the table has rows, or from the line after its
  // last row when that is lower (0: always there).
  int linhaIcms, colunaCabecalhoIcms, linhaAposIcms;
  int colunaAdicionais;
  Lugar vencimentos;  // line 0: the form has none
  int linhaClassificacao;
  std::vector<int> colunasClassificacao;
  Lugar cliente, valorTotal;
};

// The totals, transport and volume boxes of the Brantel group's forms, and
// what a continued form shows over them, from the totals' first line.
TotaisNotaAvulsa TotaisBrantel(int PrimeiraLinha);
std::vector<Anulada> AnuladasBrantel(int PrimeiraLinha);

void ImprimeFormularioBrantel(TComponent* Owner, TRDprint& RD, const FormularioBrantel& Formulario);

}  // namespace vorta
