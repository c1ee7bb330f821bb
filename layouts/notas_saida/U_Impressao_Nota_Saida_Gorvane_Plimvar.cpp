/*
 * Sets out a continuous form whose instalments stand in two side-by-side groups and prints it
 * through ImprimeNotasContinuo. DespachaPorEmpresa runs first, so a list standing on a note of
 * company 4 or 5 gets its plant's form and the silent abort instead of this one. The positions are
 * fixed and shared by later calls.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Plimvar.h"

#include <string>

#include "layouts/notas_saida/ImpressaoNotaSaidaContinuo.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane.h"

namespace vorta {

namespace {

TFormularioContinuo FormularioPlimvar() {
  TFormularioContinuo c;
  TFormularioNotaSaida& f = c.nota;
  Pagina(f);
  c.classificacoes.tag = "/*PRG#7780*/";
  c.classificacoes.limite = 0;
  f.serie = {3, 104};
  f.numero = {1, 147};
  c.numeroCanhoto = {81, 147};
  f.natureza = {9, 2};
  f.estiloNatureza = {comp20};
  f.cfop = {9, 48};
  f.cliente = {13, 3};
  f.documento = {13, 104};
  f.emissao = {13, 150};
  f.endereco = {16, 3};
  f.bairro = {16, 90};
  f.cep = {16, 119};
  f.saida = {16, 150};
  f.cidade = {19, 3};
  f.fone = {19, 66};
  f.uf = {19, 95};
  f.inscricao = {19, 103};
  c.hora = {19, 150};
  c.linhaFaturas = 22;
  c.ultimaFatura = 26;
  c.duasColunas = true;
  c.faturas = {22, 34, 50};
  c.faturas2 = {60, 75, 85};
  f.linhaItens = 27;
  f.limitePagina = 24;
  Colunas(c, {1, 10, 53, 64, 70, 75, 79, 88, 110, 132});
  c.colObservacao = 10;
  c.frete = TFormularioContinuo::semFrete;
  // The first column differs between the two rows, 18 and 19, and the Anulados call below repeats
  // both values.
  Totais(f, 53, {18, 45, 80, 110, 145}, 56, {19, 45, 80, 110, 145});
  f.transportadora = {60, 3};
  f.tipoFrete = {60, 92};
  f.placa = {60, 98};
  f.cgcTransportadora = {60, 133};
  f.enderecoTransp = {62, 3};
  f.cidadeTransp = {62, 80};
  f.ufTransp = {62, 119};
  f.inscricaoTransp = {62, 133};
  f.volumes = {65, 11};
  f.especie = {65, 23};
  f.marca = {65, 55};
  f.pesoBruto = {65, 117};
  f.pesoLiquido = {65, 145};
  f.pedido = {67, 23};
  c.linhaProdutor = 68;
  c.nome = "ex_impressao_nota_saida_plimvar";
  c.suframa = {69, 3};
  c.resumo.cabecalho = {70, 0};
  c.resumo.colNatureza = 3;
  c.resumo.colBase = 10;
  c.resumo.colObservacao = 26;
  c.resumo.colIcms = 44;
  c.resumo.colAliquota = 60;
  UmaClassificacaoPorLinha(c, 72);
  c.motorista = {76, 2};
  c.canhotoCliente = {84, 2};
  c.canhotoValor = {84, 68};
  c.anulados = Anulados(53, {18, 45, 80, 110, 145}, 56, {19, 45, 80, 110, 145}, 60,
                        {2, 92, 98, 133}, 62, {3, 80, 119, 133}, 65, {5, 23, 117, 145});
  return c;
}

}  // namespace

void Impressao_Nota_Saida_Gorvane_Plimvar(TF_Nota_Faturada** Form) {
  // Nothing may be printed before this call, since it decides whether this form is used at all.
  DespachaPorEmpresa(Form);
  const std::string uf;
  static const TFormularioContinuo formulario = FormularioPlimvar();
  ImprimeNotasContinuo(Form, formulario, uf);
}

}  // namespace vorta
