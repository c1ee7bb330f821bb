/*
 * Builds the northern table of print positions once and passes it to the printing routine that the
 * Nestavo form also uses. The two forms differ in their data alone, so a position changed here
 * leaves the other form as it is. The text styles are not set and keep their defaults.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_NestavoNorte.h"

#include "layouts/notas_saida/ImpressaoNotaSaidaNestavo.h"

namespace vorta {

namespace {

TFormularioNestavo NestavoNorte() {
  TFormularioNestavo n;
  TFormularioNotaSaida& t = n.totais;
  t.linhas = 66;
  t.colunas = 166;
  t.fonte = S12cpp;
  t.baseIcms = {40, 8};
  t.valorIcms = {40, 24};
  t.baseSubstituicao = {40, 50};
  t.valorSubstituicao = {40, 70};
  t.totalProdutos = {40, 82};
  t.frete = {42, 8};
  t.seguro = {42, 24};
  t.despesas = {42, 50};
  t.ipi = {42, 70};
  t.totalNota = {42, 82};
  n.usaRDprint4 = false;
  n.dialogoImpressora = false;
  // The whole number prints, 1000000 included, where the six-digit form would skip it.
  n.seisDigitos = false;
  n.serie = {2, 60};
  n.numero = {2, 86};
  n.natureza = {7, 2};
  n.naturezaComCodigo = false;
  n.cfop = {7, 30};
  n.cliente = {10, 2};
  n.documento = {10, 62};
  n.emissao = {10, 86};
  n.endereco = {12, 2};
  n.bairro = {12, 52};
  n.cep = {12, 73};
  n.saida = {12, 86};
  n.hora = {14, 86};
  n.cidade = {14, 2};
  n.fone = {14, 37};
  n.uf = {14, 56};
  n.inscricao = {14, 62};
  n.selo = {15, 10};
  n.linhaItens = 23;
  n.mascaraCodigo = "#####";
  n.colSituacao = 50;
  n.colUnidade = 54;
  n.larguraUnidade = 3;
  n.colQuantidade = 56;
  n.colPeso = 64;
  n.linhaObservacoesCorpo = 34;
  n.observacoes = {38, 40};
  n.transportadora = {45, 2};
  n.tipoFrete = {45, 55};
  n.placa = {45, 59};
  n.cgcTransportadora = {45, 75};
  n.mascaraCgcTransportadora = false;
  n.enderecoTransp = {47, 2};
  n.cidadeTransp = {47, 48};
  n.larguraCidadeTransp = 0;
  n.ufTransp = {47, 70};
  n.inscricaoTransp = {47, 75};
  n.volumes = {49, 10};
  n.especie = {49, 20};
  n.pesoBruto = {49, 67};
  n.pesoLiquido = {49, 84};
  n.primeiraObservacao = 52;
  n.ultimaObservacao = 55;
  n.linhaOrigem = 56;
  // The trailing blank parts this text from the plant's name that follows it.
  n.origemEmpresa1 = "GADO ABATIDO NO FRIGORIFICO ";
  n.rg = {61, 54};
  n.numeroCanhoto = {61, 86};
  n.clienteCanhoto = {63, 20};
  n.valorCanhoto = {63, 75};
  n.vencimentos = true;
  return n;
}

}  // namespace

void Impressao_Nota_Saida_NestavoNorte(TF_Nota_Faturada** Form) {
  static const TFormularioNestavo formulario = NestavoNorte();
  ImprimeNotasNestavo(Form, formulario);
}

}  // namespace vorta
