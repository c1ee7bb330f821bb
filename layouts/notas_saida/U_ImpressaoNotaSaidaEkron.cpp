#include "layouts/notas_saida/U_ImpressaoNotaSaidaEkron.h"

#include "layouts/notas_saida/U_Impressao_Nota_Saida_Lumbrel.h"

namespace vorta {

namespace {

TFormularioNotaSaida Ekron() {
  TFormularioNotaSaida f = FormularioLumbrel();
  f.serie = {};
  f.numero = {1, 127};
  f.natureza = {11, 12};
  f.cfop = {11, 58};
  f.cliente = {15, 12};
  f.documento = {15, 110};
  f.emissao = {15, 149};
  f.endereco = {18, 12};
  f.bairro = {18, 86};
  f.cep = {18, 120};
  f.saida = {18, 149};
  f.cidade = {20, 12};
  f.fone = {20, 66};
  f.uf = {20, 97};
  f.inscricao = {20, 104};
  f.linhaSlotNumero = 23;
  f.linhaSlotData = 24;
  f.linhaSlotValor = 26;
  f.linhaItens = 31;
  for (TPosicao* p :
       {&f.baseIcms, &f.valorIcms, &f.baseSubstituicao, &f.valorSubstituicao, &f.totalProdutos})
    p->linha = 58;
  for (TPosicao* p : {&f.frete, &f.seguro, &f.despesas, &f.ipi, &f.totalNota}) p->linha = 61;
  f.transportadora = {65, 12};
  f.tipoFrete = {65, 102};
  f.placa = {65, 107};
  f.cgcTransportadora = {65, 133};
  f.enderecoTransp = {67, 12};
  f.cidadeTransp = {67, 87};
  f.ufTransp = {67, 127};
  f.inscricaoTransp = {67, 133};
  for (TPosicao* p : {&f.volumes, &f.especie, &f.marca, &f.pesoBruto, &f.pesoLiquido})
    p->linha = 70;
  f.pedido = {71, 43};
  return f;
}

TDadosAdicionaisLumbrel DadosEkron() {
  TDadosAdicionaisLumbrel d = DadosAdicionaisLumbrel();
  d.suframa = {76, 12};
  d.resumo.cabecalho.linha = 75;
  d.pauta.primeira = 76;
  d.pauta.ultima = 82;
  d.pauta.quebra = 76;
  d.pauta.reinicio = 77;
  d.classificacoes.base = 81;
  return d;
}

}  // namespace

void ImpressaoNotaSaidaEkron(TF_Nota_Faturada** Form) {
  static const TFormularioNotaSaida formulario = Ekron();
  static const TDadosAdicionaisLumbrel dados = DadosEkron();
  ImprimeFormularioLumbrel(Form, formulario, dados);
}

}  // namespace vorta
