#pragma once
// The Gorvane family's plant forms: one page and one job per note, a body of
// at most the form's counted lines, instalments in fixed slots, and below the
// carrier the producer and SIF, the ICMS summary (or the SUFRAMA line), the
// fiscal reference prices, the classifications, the driver and the receipt
// stub.
#include <string>
#include <vector>

#include "layouts/notas_saida/ImpressaoNotaSaida.h"

namespace vorta {

struct TSlotFatura {
  int linha = 0, colNumero = 0, colData = 0, colValor = 0;
};

struct TFormularioGorvane {
  TFormularioNotaSaida nota;
  TPosicao hora;  // the exit time
  std::vector<TSlotFatura> faturas;
  // Or the amount in words from `extenso` (80 characters a line, at most
  // three) with the instalments one a line from its last line, at the
  // columns of the first slot, at most as many as `faturas` has slots.
  TPosicao extenso;
  int colClassificacao = 0;  // 0: the form has none
  // A product billed in a unit of its own shows that quantity in the
  // quantity column (else in the weight column).
  bool quantidadeFaturadaNaQuantidade = false;
  bool produtorInteiro = false;  // on one line, not cut
  int colProdutor = 5;
  size_t larguraMotorista = 100;
  // A stub of the client and total only, on `linhaCanhoto`.
  bool canhotoSimples = false;
  int colQuantidade = 68, colSituacao = 78, colUnidade = 82, colPeso = 91, colUnitario = 104,
      colTotal = 122, colIcms = 134;
  int linhaProdutor = 55;
  // The layout's name, under which the installation keeps the legal names
  // the producing-company line gives the companies named here.
  std::string nome;
  std::vector<int> empresasNomeFixo = {2, 6};
  TPosicao suframa;
  TResumoIcms resumo;
  TPautaFiscal pauta;
  TClassificacoesFiscais classificacoes;
  TPosicao motorista;
  bool motoristaAposPauta = false;
  std::string tag;  // the driver query's program tag
  // The receipt stub: its first line, and the second with the items below
  // it (0: the form has none).
  int linhaCanhoto = 66, linhaCanhoto2 = 70;
};

void ImprimeNotasGorvane(TF_Nota_Faturada** Form, const TFormularioGorvane& formulario);

}  // namespace vorta
