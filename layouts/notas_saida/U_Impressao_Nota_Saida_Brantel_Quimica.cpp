#include "layouts/notas_saida/U_Impressao_Nota_Saida_Brantel_Quimica.h"

#include "layouts/notas_saida/ImpressaoNotaSaidaBrantel.h"

namespace vorta {

namespace {

TFormularioBrantel FormularioQuimica() {
  TFormularioBrantel b;
  b.tag = "/*PRG#6811*/";
  b.dialogoImpressora = true;
  b.portaPorFaturamento = false;
  b.omiteLacreSemNumero = true;
  TFormularioNotaSaida& f = b.nota;
  f.linhas = 66;
  f.colunas = 166;
  f.spooler = true;
  f.serie = {4, 108};
  f.numero = {4, 144};
  f.natureza = {9, 5};
  f.estiloNatureza = {comp17};
  f.cfop = {9, 50};
  f.cliente = {12, 5};
  f.documento = {12, 105};
  f.emissao = {12, 148};
  f.endereco = {14, 5};
  f.bairro = {14, 90};
  f.cep = {14, 124};
  f.saida = {14, 148};
  f.cidade = {16, 5};
  f.fone = {16, 66};
  f.uf = {16, 96};
  f.inscricao = {16, 106};
  f.linhaItens = 19;
  f.colCodigo = 6;
  f.colDescricao = 22;
  f.colClassificacao = 63;
  f.colSituacao = 67;
  f.colUnidade = 75;
  f.colQuantidade = 82;
  f.colUnitario = 97;
  f.colTotal = 112;
  f.colIcms = 135;
  f.colLinhas = 3;
  b.mascaraIcmsItem = "#0";
  b.colAliquotaIpi = 142;
  b.colValorIpi = 150;
  b.colPesoItem = 0;
  b.fatias = {{0, 150, 3}, {150, 145, 3}, {295, 150, 6}};
  f.baseIcms = {39, 12};
  f.valorIcms = {39, 44};
  f.baseSubstituicao = {39, 80};
  f.valorSubstituicao = {39, 110};
  f.totalProdutos = {39, 138};
  f.frete = {41, 12};
  f.seguro = {41, 44};
  f.despesas = {41, 80};
  f.ipi = {41, 110};
  f.totalNota = {41, 138};
  f.transportadora = {44, 4};
  f.tipoFrete = {44, 100};
  f.placa = {44, 104};
  f.cgcTransportadora = {44, 128};
  f.enderecoTransp = {46, 4};
  f.cidadeTransp = {46, 84};
  f.ufTransp = {46, 122};
  f.inscricaoTransp = {46, 128};
  f.volumes = {48, 12};
  f.especie = {48, 22};
  f.marca = {48, 52};
  f.pesoBruto = {48, 118};
  f.pesoLiquido = {48, 144};
  f.pedido = {50, 30};
  b.linhasPrimeira = 15;
  b.estrelasTransp1[0] = 4;
  b.estrelasTransp1[1] = 100;
  b.estrelasTransp1[2] = 104;
  b.estrelasTransp2[0] = 4;
  b.estrelasTransp2[1] = 84;
  b.estrelasTransp2[2] = 122;
  b.estrelasVolumes[1] = 22;
  b.estrelasVolumes[2] = 118;
  b.estrelasVolumes[3] = 144;
  b.autorizacaoContinua = {0, 0};
  b.autorizacaoNaUltima = false;
  b.folhaContinua = {56, 3};
  b.rodapeCliente = {61, 31};
  b.rodapeTotal = {61, 96};
  b.rodapeLocal = {62, 31};
  b.rodapeNumero = {62, 142};
  b.linhaObservacoes = 36;
  b.observacoesSempre = true;
  b.observacoesProprias = true;
  b.linhaObservacaoCorpo = 37;
  b.larguraObservacaoCorpo = 140;
  b.linhaResumo = 51;
  b.colResumo = 3;
  b.linhaPauta = 52;
  b.ultimaPauta = 56;
  b.linhaVencimentos = 56;
  b.linhaFimBrasil = 56;
  b.linhaExportacao = 51;
  b.fatiasExportacao = 2;
  b.linhaCotacao = 53;
  b.linhaFimExterior = 56;
  b.folhaFinal = {56, 45};
  b.baseClassificacoes = 56;
  b.colunaClassificacoes = 3;
  return b;
}

}  // namespace

void Impressao_Nota_Saida_Brantel_Quimica(TF_Nota_Faturada** Form) {
  static const TFormularioBrantel formulario = FormularioQuimica();
  ImprimeNotasBrantel(Form, formulario);
}

}  // namespace vorta
