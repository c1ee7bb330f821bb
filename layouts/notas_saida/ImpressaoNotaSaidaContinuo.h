#pragma once
// The Gorvane group's continuous note forms: one job per note of as many
// pages as its item area needs, the header on every page, the running total
// carried from page to page with the boxes of every page but the last struck
// out, and below the carrier the producer and SIF, the ICMS summary (or the
// SUFRAMA line), the reference prices, the classifications, the driver and
// the stub.
#include <string>
#include <vector>

#include "layouts/notas_saida/ImpressaoNotaSaida.h"

namespace vorta {

class TF_Nota_Faturada;

struct TTextoFixo {
  int linha = 0, coluna = 0;
  const char* texto = "";
};

struct TColunasFatura {
  int numero = 0, data = 0, valor = 0;
};

struct TFormularioContinuo {
  TFormularioNotaSaida nota;
  TPosicao hora, numeroCanhoto;
  TPosicao numeroAvulso;  // a further plain print of the form number; line 0: none
  TPosicao extenso;       // the line above the amount in words; line 0: none
  // Instalments one a line below `linhaFaturas` up to `ultimaFatura`; with a
  // second column, from `linhaFaturas` itself, four in the first column and
  // the rest in the second.
  int linhaFaturas = 0, ultimaFatura = 0;
  TColunasFatura faturas, faturas2;
  bool duasColunas = false;
  int colQuantidade = 0, colFaturado = 0;
  int colObservacao = 0;
  bool linhaAntesObservacoes = false;
  // The freight line: none, the CIF clause, or for a company of state "MS"
  // the freight's base, ICMS and rate instead.
  enum { semFrete, clausula, clausulaOuIcms } frete = clausula;
  int linhaProdutor = 0;
  // The layout's name, under which the installation keeps the legal names
  // the producing-company line gives the companies named here.
  std::string nome;
  std::vector<int> empresasNomeFixo = {2, 6};
  TPosicao suframa;
  TResumoIcms resumo;
  bool pauta = false;
  TPautaFiscal pautaFiscal;
  TClassificacoesFiscais classificacoes;
  TPosicao motorista;
  TPosicao canhotoCliente, canhotoValor;
  std::vector<TTextoFixo> anulados;  // the struck-out boxes of a continued page
};

// What the three forms set the same way: the page (88 lines of 165 columns
// at 8 lines an inch), the columns of a product row (code, description,
// quantity, classification, tax situation, unit, billed quantity, unit
// price, total, ICMS rate, the text rows' amounts and body texts at the
// fixed columns), the two rows of totals, the codes one a line at column 3
// from the line below `base`, and the struck-out boxes: the two totals rows
// and the carrier, address and volumes rows, the freight type's box taking
// one asterisk and the carrier's state two.
void Pagina(TFormularioNotaSaida& f);
void Colunas(TFormularioContinuo& c, const std::vector<int>& colunas);
void Totais(TFormularioNotaSaida& f, int linha1, const std::vector<int>& colunas1, int linha2,
            const std::vector<int>& colunas2);
void UmaClassificacaoPorLinha(TFormularioContinuo& c, int base);
std::vector<TTextoFixo> Anulados(int totais1, const std::vector<int>& colunas1, int totais2,
                                 const std::vector<int>& colunas2, int transportador,
                                 const std::vector<int>& colunasTransp, int endereco,
                                 const std::vector<int>& colunasEndereco, int volumes,
                                 const std::vector<int>& colunasVolumes);

// `ufEmpresa`: the state of the company of the list's current note.
void ImprimeNotasContinuo(TF_Nota_Faturada** Form, const TFormularioContinuo& formulario,
                          const std::string& ufEmpresa);

}  // namespace vorta
