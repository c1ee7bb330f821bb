/*
 * Describes a continuous form as a table of positions and prints it through ImprimeNotasContinuo,
 * once DespachaPorEmpresa has let the company pass. Companies 4 and 5 never get beyond that call,
 * which prints their plant's form and aborts silently. The table is built on the first call that
 * reaches it and reused afterwards, so it must not hold anything that belongs to one note.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Hostrava.h"

#include <string>

#include "layouts/notas_saida/ImpressaoNotaSaidaContinuo.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane.h"

namespace vorta {

namespace {

TFormularioContinuo FormularioHostrava() {
  TFormularioContinuo c;
  TFormularioNotaSaida& f = c.nota;
  Pagina(f);
  c.classificacoes.tag = "/*PRG#7780*/";
  c.classificacoes.limite = 0;
  f.serie = {2, 102};
  f.numero = {3, 145};
  c.numeroCanhoto = {83, 145};
  c.numeroAvulso = {69, 108};
  f.natureza = {9, 3};
  f.estiloNatureza = {comp17};
  f.cfop = {9, 55};
  f.cliente = {12, 3};
  f.documento = {12, 104};
  f.emissao = {12, 150};
  f.endereco = {14, 3};
  f.bairro = {14, 90};
  f.cep = {14, 119};
  f.saida = {14, 150};
  f.cidade = {16, 3};
  f.fone = {16, 64};
  f.uf = {16, 93};
  f.inscricao = {16, 103};
  c.hora = {16, 150};
  c.extenso = {18, 17};
  c.linhaFaturas = 18;
  c.ultimaFatura = 23;
  c.faturas = {107, 130, 149};
  f.linhaItens = 26;
  // 26 + 25 = 51, the line right above the first row of totals on 52, so neither this limit nor
  // linhaItens can grow alone.
  f.limitePagina = 25;
  Colunas(c, {2, 14, 61, 71, 79, 89, 100, 120, 140, 153});
  c.colObservacao = 14;
  c.linhaAntesObservacoes = true;
  c.frete = TFormularioContinuo::clausula;
  Totais(f, 52, {19, 50, 85, 115, 145}, 54, {19, 50, 85, 115, 145});
  f.transportadora = {58, 3};
  f.tipoFrete = {58, 99};
  f.placa = {58, 107};
  f.cgcTransportadora = {58, 133};
  f.enderecoTransp = {60, 3};
  f.cidadeTransp = {60, 96};
  f.ufTransp = {60, 126};
  f.inscricaoTransp = {60, 133};
  f.volumes = {62, 11};
  f.especie = {62, 23};
  f.marca = {62, 55};
  f.pesoBruto = {62, 125};
  f.pesoLiquido = {62, 149};
  f.pedido = {65, 3};
  c.linhaProdutor = 66;
  c.nome = "ex_impressao_nota_saida_gorvane_hostrava";
  c.empresasNomeFixo = {2, 6, 9};
  c.suframa = {67, 3};
  c.resumo.cabecalho = {68, 0};
  c.resumo.colNatureza = 3;
  c.resumo.colBase = 12;
  c.resumo.colObservacao = 26;
  c.resumo.colIcms = 46;
  c.resumo.colAliquota = 65;
  UmaClassificacaoPorLinha(c, 69);
  c.motorista = {75, 2};
  c.canhotoCliente = {84, 40};
  c.canhotoValor = {84, 108};
  // Uses the same lines as the totals (52 and 54) and the carrier's block (58, 60 and 62) above;
  // keep the two in step.
  c.anulados = Anulados(52, {19, 50, 85, 115, 145}, 54, {19, 50, 85, 115, 145}, 58,
                        {2, 99, 107, 133}, 60, {3, 96, 126, 133}, 62, {5, 23, 125, 149});
  return c;
}

}  // namespace

void Impressao_Nota_Saida_Gorvane_Hostrava(TF_Nota_Faturada** Form) {
  // The state is not asked for, as the freight setting of this form is the plain clause.
  DespachaPorEmpresa(Form);
  const std::string uf;
  static const TFormularioContinuo formulario = FormularioHostrava();
  ImprimeNotasContinuo(Form, formulario, uf);
}

}  // namespace vorta
