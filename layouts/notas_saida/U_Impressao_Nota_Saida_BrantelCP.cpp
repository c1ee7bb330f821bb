#include "layouts/notas_saida/U_Impressao_Nota_Saida_BrantelCP.h"

#include "layouts/notas_saida/ImpressaoNotaSaidaBrantel.h"

namespace vorta {

namespace {

TFormularioBrantel FormularioBrantelCP() {
  TFormularioBrantel b;
  b.tag = "/*PRG#6721*/";
  b.setup = true;
  TFormularioNotaSaida& f = b.nota;
  f.linhas = 66;
  f.colunas = 96;
  f.spooler = true;
  f.numero = {4, 144};
  f.serie = {8, 102};
  f.natureza = {14, 2};
  f.estiloNatureza = {comp17};
  f.cfop = {14, 49};
  f.cliente = {17, 2};
  f.documento = {17, 104};
  f.emissao = {17, 148};
  f.endereco = {19, 4};
  f.bairro = {19, 79};
  f.cep = {19, 124};
  f.saida = {19, 148};
  f.cidade = {21, 4};
  f.fone = {21, 66};
  f.uf = {21, 95};
  f.inscricao = {21, 106};
  b.selo = {22, 10};
  f.linhaItens = 24;
  f.colCodigo = 2;
  f.colDescricao = 12;
  f.colClassificacao = 83;
  f.colSituacao = 88;
  f.colUnidade = 94;
  f.colQuantidade = 99;
  f.colUnitario = 119;
  f.colTotal = 145;
  f.colIcms = 156;
  f.colLinhas = 3;
  f.larguraFatia = 143;
  f.colFatia = 3;
  f.baseIcms = {42, 12};
  f.valorIcms = {42, 44};
  f.baseSubstituicao = {42, 80};
  f.valorSubstituicao = {42, 110};
  f.totalProdutos = {42, 138};
  f.frete = {44, 12};
  f.seguro = {44, 44};
  f.despesas = {44, 80};
  f.ipi = {44, 110};
  f.totalNota = {44, 138};
  f.transportadora = {47, 2};
  f.tipoFrete = {47, 99};
  f.placa = {47, 102};
  f.cgcTransportadora = {47, 128};
  f.enderecoTransp = {49, 2};
  f.cidadeTransp = {49, 82};
  f.ufTransp = {49, 120};
  f.inscricaoTransp = {49, 128};
  f.volumes = {51, 12};
  f.especie = {51, 20};
  f.marca = {51, 50};
  f.pesoBruto = {51, 116};
  f.pesoLiquido = {51, 142};
  f.pedido = {52, 30};
  b.linhasPrimeira = 13;
  b.colPesoItem = 72;
  b.linhaBase1 = 42;
  b.linhaBase2 = 44;
  b.linhaTransp1 = 47;
  b.linhaTransp2 = 49;
  b.linhaVolumes = 51;
  b.autorizacaoContinua = {39, 12};
  b.autorizacao = {39, 88};
  b.folhaContinua = {52, 2};
  b.rodapeCliente = {63, 63};
  b.larguraRodapeCliente = 50;
  b.rodapeTotal = {63, 115};
  b.totalCurtoNaUltima = true;
  b.rodapeNumero = {63, 144};
  b.rodapeLocal = {64, 30};
  b.linhaObservacoes = 37;
  b.linhaObservacaoCorpo = 39;
  b.observacoesSempre = true;
  b.linhaResumo = 53;
  b.linhaPauta = 55;
  b.ultimaPauta = 60;
  b.linhaFimBrasil = 60;
  b.linhaExportacao = 53;
  b.fatiasExportacao = 7;
  b.linhaCotacao = 55;
  b.linhaFimExterior = 60;
  b.folhaFinal = {52, 2};
  b.baseClassificacoes = 59;
  return b;
}

}  // namespace

void Impressao_Nota_Saida_BrantelCP(TF_Nota_Faturada** Form) {
  static const TFormularioBrantel formulario = FormularioBrantelCP();
  ImprimeNotasBrantel(Form, formulario);
}

}  // namespace vorta
