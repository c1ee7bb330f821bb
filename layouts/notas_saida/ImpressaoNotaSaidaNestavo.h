#pragma once
// The two plants' forms of the Nestavo firm: one job for the whole run, one
// page per note, the items one line each with no limit, the header, tax
// observations and receipt stub at the form's own places; every note is
// numbered and marked, a note printed before again with the current number.
#include "layouts/notas_saida/ImpressaoNotaSaida.h"

namespace vorta {

struct TFormularioNestavo {
  TFormularioNotaSaida totais;  // page size and the tax and totals boxes
  bool usaRDprint4 = true;
  // Nestavo asks the printer dialog and may be cancelled quietly; the other
  // asks the component's setup and aborts when it is cancelled.
  bool dialogoImpressora = true;
  // A sequence number ending in six zeros is skipped, and only the last six
  // digits of a longer number are printed.
  bool seisDigitos = true;
  TFontes estilo, estiloItens, estiloOrigem, estiloCanhoto;

  TPosicao serie, numero, natureza, cfop;
  bool naturezaComCodigo = true;  // "code-description(25)", else the description(28)
  TPosicao cliente, documento, emissao, endereco, bairro, cep, saida, hora;
  TPosicao cidade, fone, uf, inscricao, selo;

  int linhaItens = 19;
  const char* mascaraCodigo = "####";
  int colCodigo = 1, colDescricao = 7, colSituacao = 51, colUnidade = 55, larguraUnidade = 2,
      colQuantidade = 57, colPeso = 65, colUnitario = 72, colTotal = 83, colIcms = 94;
  int linhaObservacoesCorpo = 35;  // one and two lines lower for 11-12 and more items
  TPosicao observacoes;

  TPosicao transportadora, tipoFrete, placa, cgcTransportadora;
  bool mascaraCgcTransportadora = true;
  TPosicao enderecoTransp, cidadeTransp, ufTransp, inscricaoTransp;
  size_t larguraCidadeTransp = 18;  // 0: whole
  TPosicao volumes, especie, pesoBruto, pesoLiquido;

  int primeiraObservacao = 53, ultimaObservacao = 56;
  int linhaOrigem = 57;
  const char* origemEmpresa1 = "GADO ABATIDO NO FRIGOIFICO ";

  TPosicao rg, numeroCanhoto, clienteCanhoto, valorCanhoto;
  // The due dates of an order charged by boleto, on the line above the
  // origin lines, or on the first of them when there are none.
  bool vencimentos = false;
};

void ImprimeNotasNestavo(TF_Nota_Faturada** Form, const TFormularioNestavo& formulario);

}  // namespace vorta
