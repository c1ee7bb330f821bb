#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Belquino.h"

#include "layouts/notas_saida/ImpressaoNotaSaidaGorvane.h"

namespace vorta {

namespace {

TFormularioGorvane Belquino() {
  TFormularioGorvane g;
  TFormularioNotaSaida& f = g.nota;
  f.linhas = 96;
  f.colunas = 150;
  f.lpp = Oito;
  f.fonte = S20cpp;
  f.spooler = true;
  f.tagNumeracao = "/*PRG#7926*/";
  f.serie = {2, 85};
  f.numero = {2, 120};
  f.natureza = {7, 5};
  f.cfop = {7, 47};
  f.cliente = {10, 5};
  f.documento = {11, 88};
  f.emissao = {11, 123};
  f.endereco = {12, 5};
  f.bairro = {13, 81};
  f.cep = {13, 103};
  f.saida = {13, 123};
  f.cidade = {14, 5};
  f.fone = {15, 61};
  f.uf = {15, 81};
  f.inscricao = {15, 92};
  g.hora = {15, 123};
  g.faturas = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}};
  f.linhaItens = 20;
  f.colCodigo = 6;
  f.colDescricao = 16;
  g.colQuantidade = 72;
  g.colSituacao = 83;
  g.colUnidade = 87;
  g.colPeso = 91;
  g.colUnitario = 100;
  g.colTotal = 118;
  g.colIcms = 133;
  f.colTextoTotal = 122;
  f.larguraTextoDescricao = 50;
  f.larguraFatia = 122;
  f.colFatia = 16;
  f.colLinhas = 16;
  f.limiarEspaco = 19;
  f.colClausula = 16;
  // The body runs from line 21 and the totals start on line 39: a 19th
  // line would be printed over them.
  f.limiteCorpo = 18;
  f.baseIcms = {39, 21};
  f.valorIcms = {39, 46};
  f.baseSubstituicao = {39, 75};
  f.valorSubstituicao = {39, 101};
  f.totalProdutos = {39, 126};
  f.frete = {41, 21};
  f.seguro = {41, 46};
  f.despesas = {41, 75};
  f.ipi = {41, 101};
  f.totalNota = {41, 126};
  f.transportadora = {45, 5};
  f.tipoFrete = {45, 89};
  f.placa = {45, 92};
  f.estiloPlaca = {};
  f.cgcTransportadora = {45, 120};
  f.enderecoTransp = {46, 5};
  f.cidadeTransp = {47, 74};
  f.ufTransp = {47, 102};
  f.inscricaoTransp = {47, 120};
  f.volumes = {48, 11};
  f.especie = {48, 32};
  f.marca = {48, 52};
  f.pesoBruto = {49, 100};
  f.pesoLiquido = {49, 120};
  f.pedido = {50, 30};
  g.linhaProdutor = 51;
  g.suframa = {55, 5};
  g.resumo.cabecalho = {50, 0};
  g.resumo.colNatureza = 54;
  g.resumo.colBase = 63;
  g.resumo.colObservacao = 76;
  g.resumo.colIcms = 95;
  g.resumo.colAliquota = 111;
  g.resumo.larguraObservacao = 18;
  // One entry under each heading on line 61; the classifications take the
  // columns from 54 on, so two columns of prices fit left of them.
  g.pauta.tag = "/*PRG#7926*/";
  g.pauta.primeira = 60;
  g.pauta.ultima = 61;
  g.pauta.colCodigo = 5;
  g.pauta.colPreco = 14;
  g.pauta.quebra = 61;
  g.pauta.reinicio = 60;
  g.pauta.deslocamento = 27;
  g.pauta.maximo = 2;
  g.classificacoes.tag = "/*PRG#7926*/";
  g.classificacoes.base = 58;
  g.classificacoes.colunas[0] = 54;
  g.classificacoes.colunas[1] = 70;
  g.classificacoes.colunas[2] = 86;
  g.classificacoes.colunas[3] = 102;
  g.motorista = {61, 5};
  g.motoristaAposPauta = true;
  g.tag = "/*PRG#7926*/";
  g.linhaCanhoto = 64;
  g.linhaCanhoto2 = 0;
  return g;
}

}  // namespace

void Impressao_Nota_Saida_Gorvane_Belquino(TF_Nota_Faturada** Form) {
  static const TFormularioGorvane formulario = Belquino();
  ImprimeNotasGorvane(Form, formulario);
}

}  // namespace vorta
