/*
 * Builds the table of print positions for a form of 96 lines by 150 columns and hands it to
 * ImprimeNotasGorvane, which does the printing. FormularioCarvessi returns the table by value, so
 * another plant's form can start from its own copy and overwrite only what differs, as Belquino's
 * does. A value changed here therefore also reaches Belquino's form wherever that form does not
 * set its own.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Carvessi.h"

#include "layouts/notas_saida/ImpressaoNotaSaidaGorvane.h"

namespace vorta {

TFormularioGorvane FormularioCarvessi() {
  TFormularioGorvane g;
  TFormularioNotaSaida& f = g.nota;
  f.linhas = 96;
  f.colunas = 150;
  f.lpp = Oito;
  f.fonte = S20cpp;
  f.spooler = true;
  f.serie = {3, 87};
  f.numero = {3, 120};
  f.natureza = {8, 5};
  f.cfop = {8, 48};
  f.cliente = {11, 5};
  f.documento = {11, 92};
  f.emissao = {11, 123};
  f.endereco = {13, 5};
  f.bairro = {13, 81};
  f.cep = {13, 104};
  f.saida = {13, 123};
  f.cidade = {15, 5};
  f.fone = {15, 61};
  f.uf = {15, 83};
  f.inscricao = {15, 92};
  g.hora = {15, 123};
  g.faturas = {{17, 12, 38, 57},
               {17, 79, 104, 123},
               {18, 12, 38, 57},
               {18, 79, 104, 123},
               {19, 79, 104, 123}};
  f.linhaItens = 21;
  f.colCodigo = 6;
  f.colDescricao = 16;
  f.colTextoTotal = 122;
  f.larguraTextoDescricao = 50;
  f.larguraFatia = 122;
  f.colFatia = 16;
  f.colLinhas = 16;
  f.limiarEspaco = 19;
  f.colClausula = 16;
  f.limiteCorpo = 20;
  f.baseIcms = {43, 21};
  f.valorIcms = {43, 46};
  f.baseSubstituicao = {43, 75};
  f.valorSubstituicao = {43, 101};
  f.totalProdutos = {43, 126};
  f.frete = {45, 21};
  f.seguro = {45, 46};
  f.despesas = {45, 75};
  f.ipi = {45, 101};
  f.totalNota = {45, 126};
  f.transportadora = {48, 5};
  f.tipoFrete = {48, 89};
  f.placa = {48, 92};
  f.estiloPlaca = {};
  f.cgcTransportadora = {48, 120};
  f.enderecoTransp = {50, 5};
  f.cidadeTransp = {50, 74};
  f.ufTransp = {50, 102};
  f.inscricaoTransp = {50, 120};
  f.volumes = {52, 11};
  f.especie = {52, 32};
  f.marca = {52, 52};
  f.pesoBruto = {52, 100};
  f.pesoLiquido = {52, 120};
  f.pedido = {54, 30};
  g.linhaProdutor = 55;
  g.nome = "ex_impressao_nota_saida_gorvane_carvessi";
  g.suframa = {55, 5};
  g.resumo.cabecalho = {54, 0};
  g.resumo.colNatureza = 54;
  g.resumo.colBase = 63;
  g.resumo.colObservacao = 76;
  g.resumo.colIcms = 95;
  g.resumo.colAliquota = 111;
  g.resumo.larguraObservacao = 18;
  g.pauta.tag = "/*PRG#7889*/";
  g.pauta.primeira = 57;
  g.pauta.ultima = 61;
  g.pauta.colCodigo = 5;
  g.pauta.colPreco = 14;
  g.pauta.quebra = 61;
  g.pauta.reinicio = 57;
  // A second column of prices stands this far to the right: codes at 5 + 27 = 32 and prices at 14
  // + 27 = 41, still left of the classifications at 54.
  g.pauta.deslocamento = 27;
  g.classificacoes.tag = "/*PRG#7889*/";
  g.classificacoes.base = 61;
  g.classificacoes.colunas[0] = 54;
  g.classificacoes.colunas[1] = 70;
  g.classificacoes.colunas[2] = 86;
  g.classificacoes.colunas[3] = 102;
  g.motorista = {63, 5};
  g.tag = "/*PRG#7889*/";
  g.linhaCanhoto = 66;
  g.linhaCanhoto2 = 70;
  return g;
}

void Impressao_Nota_Saida_Gorvane_Carvessi(TF_Nota_Faturada** Form) {
  static const TFormularioGorvane formulario = FormularioCarvessi();
  ImprimeNotasGorvane(Form, formulario);
}

}  // namespace vorta
