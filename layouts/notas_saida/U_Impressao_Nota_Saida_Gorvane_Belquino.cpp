#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Belquino.h"

#include "layouts/notas_saida/ImpressaoNotaSaidaGorvane.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Carvessi.h"

namespace vorta {

namespace {

// Carvessi's form with its blocks higher and a few columns moved.
TFormularioGorvane Belquino() {
  TFormularioGorvane g = FormularioCarvessi();
  TFormularioNotaSaida& f = g.nota;
  f.tagNumeracao = "/*PRG#7926*/";
  f.serie = {2, 85};
  f.numero = {2, 120};
  f.natureza = {7, 5};
  f.cfop = {7, 47};
  f.cliente = {10, 5};
  f.documento = {11, 88};
  f.endereco = {12, 5};
  f.cep = {13, 103};
  f.cidade = {14, 5};
  f.uf = {15, 81};
  g.faturas.resize(4);
  f.linhaItens = 20;
  g.colQuantidade = 72;
  g.colSituacao = 83;
  g.colUnidade = 87;
  g.colUnitario = 100;
  g.colTotal = 118;
  g.colIcms = 133;
  // The body runs from line 21 and the totals start on line 39: a 19th
  // line would be printed over them.
  f.limiteCorpo = 18;
  for (TPosicao* p :
       {&f.baseIcms, &f.valorIcms, &f.baseSubstituicao, &f.valorSubstituicao, &f.totalProdutos})
    p->linha = 39;
  for (TPosicao* p : {&f.frete, &f.seguro, &f.despesas, &f.ipi, &f.totalNota}) p->linha = 41;
  for (TPosicao* p : {&f.transportadora, &f.tipoFrete, &f.placa, &f.cgcTransportadora})
    p->linha = 45;
  f.enderecoTransp.linha = 46;
  for (TPosicao* p : {&f.cidadeTransp, &f.ufTransp, &f.inscricaoTransp}) p->linha = 47;
  for (TPosicao* p : {&f.volumes, &f.especie, &f.marca}) p->linha = 48;
  for (TPosicao* p : {&f.pesoBruto, &f.pesoLiquido}) p->linha = 49;
  f.pedido.linha = 50;
  g.linhaProdutor = 51;
  g.nome = "ex_impressao_nota_saida_gorvane_belquino";
  g.resumo.cabecalho.linha = 50;
  // One entry under each heading on line 61; the classifications take the
  // columns from 54 on, so two columns of prices fit left of them, and the
  // driver goes right of the prices listed.
  g.pauta.tag = "/*PRG#7926*/";
  g.pauta.primeira = 60;
  g.pauta.reinicio = 60;
  g.pauta.maximo = 2;
  g.classificacoes.tag = "/*PRG#7926*/";
  g.classificacoes.base = 58;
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
