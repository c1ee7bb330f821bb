/*
 * Fills a table of print positions for a continuous form and passes it, with the company's state,
 * to ImprimeNotasContinuo. Before that, DespachaPorEmpresa may take the run over for company 4 or
 * 5; that path ends in the silent abort, so the lines after it run only for other companies. The
 * state travels beside the table because the table is built once and shared by later calls, while
 * the state is fetched anew each time.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Continuo.h"

#include <string>

#include "layouts/notas_saida/ImpressaoNotaSaidaContinuo.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane.h"

namespace vorta {

namespace {

TFormularioContinuo Formulario() {
  TFormularioContinuo c;
  TFormularioNotaSaida& f = c.nota;
  Pagina(f);
  c.classificacoes.tag = "/*PRG#7780*/";
  c.classificacoes.limite = 0;
  f.serie = {3, 102};
  f.numero = {4, 147};
  c.numeroCanhoto = {85, 147};
  f.natureza = {10, 3};
  f.estiloNatureza = {comp17};
  f.cfop = {10, 55};
  f.cliente = {13, 3};
  f.documento = {13, 104};
  f.emissao = {13, 150};
  f.endereco = {15, 3};
  f.bairro = {15, 90};
  f.cep = {15, 119};
  f.saida = {15, 150};
  f.cidade = {17, 3};
  f.fone = {17, 64};
  f.uf = {17, 93};
  f.inscricao = {17, 103};
  c.hora = {17, 150};
  c.extenso = {19, 17};
  c.linhaFaturas = 20;
  c.ultimaFatura = 23;
  c.faturas = {107, 130, 149};
  f.linhaItens = 27;
  f.limitePagina = 25;
  Colunas(c, {2, 14, 61, 71, 79, 89, 100, 120, 140, 153});
  c.colObservacao = 14;
  // The freight's ICMS depends on the company's state, so this form, unlike Hostrava's and
  // Plimvar's, needs uf from the dispatch.
  c.frete = TFormularioContinuo::clausulaOuIcms;
  Totais(f, 57, {19, 50, 85, 115, 145}, 59, {19, 50, 85, 115, 145});
  f.transportadora = {63, 3};
  f.tipoFrete = {63, 99};
  f.placa = {63, 107};
  f.cgcTransportadora = {63, 133};
  f.enderecoTransp = {65, 3};
  f.cidadeTransp = {65, 96};
  f.ufTransp = {65, 126};
  f.inscricaoTransp = {65, 133};
  f.volumes = {67, 11};
  f.especie = {67, 23};
  f.marca = {67, 55};
  f.pesoBruto = {67, 125};
  f.pesoLiquido = {67, 149};
  f.pedido = {70, 23};
  c.linhaProdutor = 71;
  c.nome = "ex_impressao_nota_saida_gorvane_continuo";
  c.suframa = {73, 3};
  c.resumo.cabecalho = {71, 0};
  c.resumo.colNatureza = 87;
  c.resumo.colBase = 93;
  c.resumo.colObservacao = 110;
  c.resumo.colIcms = 125;
  c.resumo.colAliquota = 143;
  c.pauta = true;
  c.pautaFiscal.tag = "/*PRG#7780*/";
  c.pautaFiscal.primeira = 73;
  c.pautaFiscal.ultima = 77;
  c.pautaFiscal.colCodigo = 3;
  c.pautaFiscal.colPreco = 11;
  c.pautaFiscal.quebra = 77;
  c.pautaFiscal.reinicio = 73;
  c.pautaFiscal.deslocamento = 24;
  c.classificacoes.base = 75;
  c.classificacoes.colunas[0] = 88;
  c.classificacoes.colunas[1] = 104;
  c.classificacoes.colunas[2] = 120;
  c.classificacoes.colunas[3] = 136;
  c.motorista = {78, 2};
  c.canhotoCliente = {85, 40};
  c.canhotoValor = {85, 108};
  // Repeats the lines of the totals (57 and 59) and of the carrier's block (63, 65 and 67) set
  // above, so a block that moves has to be changed in both places.
  c.anulados = Anulados(57, {19, 50, 85, 115, 145}, 59, {19, 50, 85, 115, 145}, 63,
                        {2, 99, 107, 133}, 65, {2, 96, 126, 133}, 67, {5, 23, 128, 151});
  return c;
}

}  // namespace

void Impressao_Nota_Saida_Gorvane_Continuo(TF_Nota_Faturada** Form) {
  std::string uf;
  // Has to come before the printing: it diverts companies 4 and 5 and fills uf for the others.
  DespachaPorEmpresa(Form, &uf);
  static const TFormularioContinuo formulario = Formulario();
  ImprimeNotasContinuo(Form, formulario, uf);
}

}  // namespace vorta
