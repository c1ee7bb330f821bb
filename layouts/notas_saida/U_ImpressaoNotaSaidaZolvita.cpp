#include "layouts/notas_saida/U_ImpressaoNotaSaidaZolvita.h"

#include "layouts/notas_saida/ImpressaoNotaSaida.h"

namespace vorta {

namespace {

TFormularioNotaSaida Zolvita() {
  TFormularioNotaSaida f;
  f.linhas = 66;
  f.colunas = 160;
  f.lpp = Seis;
  f.fonte = S20cpp;
  f.spooler = true;
  f.serie = {4, 96};
  f.numero = {4, 128};
  f.natureza = {9, 1};
  f.estiloNatureza = {comp17};
  f.cfop = {9, 52};
  f.cliente = {12, 1};
  f.documento = {12, 96};
  f.emissao = {12, 138};
  f.endereco = {14, 1};
  f.bairro = {14, 83};
  f.cep = {14, 111};
  f.saida = {14, 138};
  f.cidade = {16, 1};
  f.fone = {16, 68};
  f.uf = {16, 90};
  f.inscricao = {16, 96};
  f.faturas = {18, 1};
  f.limiteFaturas = 146;
  f.linhaItens = 21;
  f.colCodigo = 1;
  f.colDescricao = 9;
  f.colClassificacao = 76;
  f.colSituacao = 84;
  f.colUnidade = 93;
  f.colPeso = 97;
  f.colUnitario = 108;
  f.colTotal = 127;
  f.colIcms = 145;
  f.colTextoTotal = 135;
  f.larguraFatia = 143;
  f.colFatia = 11;
  f.colLinhas = 11;
  f.limiarEspaco = 12;
  f.colClausula = 11;
  f.limiteCorpo = 13;
  f.baseIcms = {41, 19};
  f.valorIcms = {41, 50};
  f.baseSubstituicao = {41, 85};
  f.valorSubstituicao = {41, 115};
  f.totalProdutos = {41, 140};
  f.frete = {43, 19};
  f.seguro = {43, 50};
  f.despesas = {43, 85};
  f.ipi = {43, 115};
  f.totalNota = {43, 140};
  f.transportadora = {46, 2};
  f.tipoFrete = {46, 73};
  f.placa = {46, 79};
  f.cgcTransportadora = {46, 105};
  f.enderecoTransp = {48, 2};
  f.cidadeTransp = {48, 70};
  f.ufTransp = {48, 97};
  f.inscricaoTransp = {48, 105};
  f.volumes = {50, 11};
  f.especie = {50, 20};
  f.marca = {50, 51};
  f.pesoBruto = {50, 105};
  f.pesoLiquido = {50, 138};
  f.pedido = {51, 23};
  return f;
}

}  // namespace

void ImpressaoNotaSaidaZolvita(TF_Nota_Faturada** Form) {
  static const TFormularioNotaSaida formulario = Zolvita();
  TImpressaoNotaSaida(Form, formulario).Executa();
}

}  // namespace vorta
