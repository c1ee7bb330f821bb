#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane.h"

#include <vector>

#include "frame/RotinasNovaQuery.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/notas_saida/ImpressaoNotaSaidaGorvane.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Belquino.h"
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Gorvane_Carvessi.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const std::vector<std::string> kEmpresaDaNotaImpressaoNotaSaidaGorvane = {
    " SELECT /*PRG#6197*/ codigo_empresa", "   FROM vorta_mat.nota_saida",
    "  WHERE sequencial_nota_saida = :nota_saida"};

const std::vector<std::string> kEmpresaEUfDaNota = {
    " SELECT /*PRG#6197*/ ns.codigo_empresa, e.uf", "   FROM vorta_mat.nota_saida ns,",
    "        vorta_fis.empresa e", "  WHERE ns.sequencial_nota_saida = :nota_saida",
    "   and  e.codigo_empresa = ns.codigo_empresa"};

// The company of the list's current note, and its state when `uf` asks for
// it; 0 when the list stands on none.
int EmpresaDaLista(TF_Nota_Faturada& form, std::string* uf) {
  TQuery* lista = form.Q_Nota_Fiscal;
  Owned<TQuery> q = NovaQuery(uf ? kEmpresaEUfDaNota : kEmpresaDaNotaImpressaoNotaSaidaGorvane);
  q->ParamByName("nota_saida")
      .SetValue(lista->IsEmpty() ? Variant()
                                 : lista->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q->Open();
  if (q->IsEmpty()) return 0;
  if (uf) *uf = q->FieldByName("uf")->AsString();
  return q->FieldByName("codigo_empresa")->AsInteger();
}

TFormularioGorvane Gorvane() {
  TFormularioGorvane g;
  TFormularioNotaSaida& f = g.nota;
  f.linhas = 86;
  f.colunas = 160;
  f.lpp = Oito;
  f.fonte = S20cpp;
  f.spooler = true;
  f.serie = {6, 98};
  f.numero = {4, 98};
  f.natureza = {12, 1};
  f.estiloNatureza = {comp17};
  f.cfop = {12, 51};
  f.cliente = {16, 1};
  f.documento = {16, 96};
  f.emissao = {16, 140};
  f.endereco = {19, 1};
  f.bairro = {19, 83};
  f.cep = {19, 112};
  f.saida = {19, 140};
  f.cidade = {21, 1};
  f.fone = {21, 61};
  f.uf = {21, 89};
  f.inscricao = {21, 96};
  g.hora = {21, 140};
  g.extenso = {25, 14};
  g.faturas = std::vector<TSlotFatura>(5, {25, 101, 123, 145});
  f.linhaItens = 32;
  f.colCodigo = 1;
  f.colDescricao = 11;
  g.colQuantidade = 60;
  g.colClassificacao = 69;
  g.colSituacao = 76;
  g.colUnidade = 84;
  g.colPeso = 97;
  g.quantidadeFaturadaNaQuantidade = true;
  g.colUnitario = 113;
  g.colTotal = 135;
  g.colIcms = 149;
  f.colTextoTotal = 135;
  f.larguraTextoDescricao = 50;
  f.larguraFatia = 143;
  f.colFatia = 11;
  f.colLinhas = 11;
  f.limiarEspaco = 19;
  f.colClausula = 11;
  f.limiteCorpo = 20;
  f.baseIcms = {56, 19};
  f.valorIcms = {56, 50};
  f.baseSubstituicao = {56, 85};
  f.valorSubstituicao = {56, 115};
  f.substituicaoDaNota = true;
  f.totalProdutos = {56, 145};
  f.frete = {59, 19};
  f.seguro = {59, 50};
  f.despesas = {59, 85};
  f.ipi = {59, 115};
  f.totalNota = {59, 145};
  f.transportadora = {63, 2};
  f.tipoFrete = {63, 95};
  f.placa = {63, 100};
  f.cgcTransportadora = {63, 126};
  f.enderecoTransp = {65, 2};
  f.cidadeTransp = {65, 90};
  f.ufTransp = {65, 120};
  f.inscricaoTransp = {65, 126};
  f.volumes = {68, 11};
  f.especie = {68, 20};
  f.marca = {68, 51};
  f.pesoBruto = {68, 120};
  f.pesoLiquido = {68, 146};
  f.pedido = {70, 23};
  g.linhaProdutor = 71;
  g.nome = "ex_impressao_nota_saida_gorvane";
  g.produtorInteiro = true;
  g.colProdutor = 2;
  g.suframa = {73, 2};
  g.resumo.cabecalho = {71, 0};
  g.resumo.colNatureza = 81;
  g.resumo.colBase = 90;
  g.resumo.colObservacao = 103;
  g.resumo.colIcms = 128;
  g.resumo.colAliquota = 145;
  g.resumo.larguraObservacao = 22;
  g.pauta.tag = "/*PRG#7780*/";
  g.pauta.primeira = 73;
  g.pauta.ultima = 77;
  g.pauta.colCodigo = 2;
  g.pauta.colPreco = 11;
  g.pauta.quebra = 77;
  g.pauta.reinicio = 73;
  g.pauta.deslocamento = 24;
  g.classificacoes.tag = "/*PRG#7780*/";
  g.classificacoes.base = 76;
  g.classificacoes.colunas[0] = 84;
  g.classificacoes.colunas[1] = 100;
  g.classificacoes.colunas[2] = 116;
  g.classificacoes.colunas[3] = 132;
  g.motorista = {78, 2};
  g.larguraMotorista = 80;
  g.tag = "/*PRG#7780*/";
  g.linhaCanhoto = 86;
  g.canhotoSimples = true;
  return g;
}

}  // namespace

// The list's current note chooses the form for the whole run; after a
// plant's form the run ends as cancelled, so the list takes no further step.
void DespachaPorEmpresa(TF_Nota_Faturada** Form, std::string* uf) {
  switch (EmpresaDaLista(**Form, uf)) {
    case 4:
      Impressao_Nota_Saida_Gorvane_Carvessi(Form);
      Abort();
    case 5:
      Impressao_Nota_Saida_Gorvane_Belquino(Form);
      Abort();
    default:
      break;
  }
}

void Impressao_Nota_Saida_Gorvane(TF_Nota_Faturada** Form) {
  DespachaPorEmpresa(Form);
  static const TFormularioGorvane formulario = Gorvane();
  ImprimeNotasGorvane(Form, formulario);
}

}  // namespace vorta
