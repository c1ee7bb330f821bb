/*
 * Fills one table of print positions, {line, column} counted from 1, and hands it with the list
 * form to ImprimeNotasNestavo, which does the printing. The table is built at the first call and
 * kept for later ones. What it leaves unset, such as the first item line, keeps the value
 * TFormularioNestavo gives it.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Nestavo.h"

#include "layouts/notas_saida/ImpressaoNotaSaidaNestavo.h"

namespace vorta {

namespace {

TFormularioNestavo Nestavo() {
  TFormularioNestavo n;
  TFormularioNotaSaida& t = n.totais;
  t.linhas = 66;
  t.colunas = 96;
  t.fonte = S12cpp;
  t.baseIcms = {41, 8};
  t.valorIcms = {41, 24};
  t.baseSubstituicao = {41, 50};
  t.valorSubstituicao = {41, 70};
  t.totalProdutos = {41, 82};
  t.frete = {43, 8};
  t.seguro = {43, 24};
  t.despesas = {43, 50};
  t.ipi = {43, 70};
  t.totalNota = {43, 82};
  n.usaRDprint4 = true;
  n.dialogoImpressora = true;
  // Prints the last six digits of the number: 1000001 shows as 000001. A sequence that would land
  // on 1000000 passes over it, since the box would read six zeros.
  n.seisDigitos = true;
  n.estilo = {normal};
  n.estiloItens = {comp12};
  n.estiloOrigem = {comp12};
  n.estiloCanhoto = {comp12};
  n.serie = {3, 60};
  n.numero = {3, 86};
  n.natureza = {8, 2};
  n.cfop = {8, 30};
  n.cliente = {11, 2};
  n.documento = {11, 62};
  n.emissao = {11, 85};
  n.endereco = {13, 2};
  n.bairro = {13, 53};
  n.cep = {13, 73};
  n.saida = {13, 85};
  n.hora = {14, 86};
  n.cidade = {15, 2};
  n.fone = {15, 38};
  n.uf = {15, 57};
  n.inscricao = {15, 62};
  n.selo = {16, 10};
  n.observacoes = {39, 40};
  n.transportadora = {46, 2};
  n.tipoFrete = {46, 56};
  n.placa = {46, 59};
  n.cgcTransportadora = {46, 75};
  n.enderecoTransp = {48, 2};
  n.cidadeTransp = {48, 48};
  n.ufTransp = {48, 71};
  n.inscricaoTransp = {48, 75};
  n.volumes = {50, 10};
  n.especie = {50, 20};
  n.pesoBruto = {50, 67};
  n.pesoLiquido = {50, 84};
  n.rg = {62, 54};
  n.numeroCanhoto = {62, 86};
  n.clienteCanhoto = {64, 20};
  n.valorCanhoto = {64, 75};
  return n;
}

}  // namespace

void Impressao_Nota_Saida_Nestavo(TF_Nota_Faturada** Form) {
  static const TFormularioNestavo formulario = Nestavo();
  ImprimeNotasNestavo(Form, formulario);
}

}  // namespace vorta
