#pragma once
// The Brantel group's note forms: each note under the number it already
// carries, in its own job on the port of its billing type, over as many
// sheets as its rows need with the running total carried between them, then
// marked printed with its company's series and committed, every time it
// goes through.
#include <string>
#include <vector>

#include "layouts/notas_saida/ImpressaoNotaSaida.h"

namespace vorta {

class TF_Nota_Faturada;

// What the forms of the family place differently.
struct TFormularioBrantel {
  TFormularioNotaSaida nota;  // page, header, item columns and carrier boxes
  std::string tag;            // the program tag of the layout's statements
  bool setup = false;         // the printer's set-up after the job opens
  TPosicao selo;              // the fiscal seal line of the first sheet
  int linhasPrimeira = 14;    // item rows of the first sheet; one fewer after
  int colPesoItem = 58;
  // Struck-out boxes of a continued sheet: the tax lines, the carrier
  // lines and the volume line; the authorisation text and the sheet line.
  int linhaBase1 = 39, linhaBase2 = 41, linhaTransp1 = 44, linhaTransp2 = 46, linhaVolumes = 48;
  TPosicao autorizacaoContinua = {36, 12}, autorizacao = {36, 88}, folhaContinua = {56, 2};
  // Footer of every sheet.
  TPosicao rodapeCliente = {61, 30}, rodapeTotal = {61, 95}, rodapeLocal = {62, 30},
           rodapeNumero = {62, 144};
  size_t larguraRodapeCliente = 60;
  bool totalCurtoNaUltima = false;  // "Total: " on the last sheet
  // Observations: their first line, whether they print only when the ICMS
  // base differs from the products, and the order's body observation.
  int linhaObservacoes = 34, linhaObservacaoCorpo = 36;
  bool observacoesSempre = false;
  // Additional data of a client in Brazil: the ICMS summary's heading line
  // and the reference-price block's heading and last lines.
  int linhaResumo = 50, colResumo = 2, linhaPauta = 52, ultimaPauta = 56;
  int linhaFimBrasil = 56;
  // Of a client abroad.
  int linhaExportacao = 50, fatiasExportacao = 3, linhaCotacao = 53, linhaFimExterior = 58;
  // The last sheet's line of a note of several; line 0: at the current line.
  TPosicao folhaFinal = {0, 2};
  int baseClassificacoes = 0;  // 0: the current line
  int colunaClassificacoes = 2;

  // The chemicals company's form: the printer chosen in the dialog rather
  // than a port per billing type, a seal row without a number left out,
  // the IPI of each product, the authorisation text nowhere, its own tax
  // observations always printed, the due dates under the reference prices.
  bool dialogoImpressora = false;
  bool portaPorFaturamento = true;
  bool omiteLacreSemNumero = false;
  const char* mascaraIcmsItem = "#0.0";
  int colAliquotaIpi = 0, colValorIpi = 0;  // 0: not printed
  bool autorizacaoNaUltima = true;
  struct TFatia {
    size_t inicio, tamanho;
    int coluna;
  };
  std::vector<TFatia> fatias;  // empty: three of the form's width
  bool observacoesProprias = false;
  size_t larguraObservacaoCorpo = 85;
  int linhaVencimentos = 0;  // 0: no due-date line
  // Struck-out carrier and volume boxes of a continued sheet.
  int estrelasTransp1[4] = {2, 98, 102, 128}, estrelasTransp2[4] = {2, 82, 120, 128},
      estrelasVolumes[4] = {12, 20, 116, 142};
};

void ImprimeNotasBrantel(TF_Nota_Faturada** Form, const TFormularioBrantel& formulario);

}  // namespace vorta
