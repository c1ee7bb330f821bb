/*
 * Prints the Lumbrel note by giving the general TImpressaoNotaSaida two tables: one for the blocks
 * of the form and one for the additional data at its foot. The small subclass replaces only the
 * step that prints the additional data, choosing between the SUFRAMA line and the ICMS summary
 * with the reference prices. ImprimeFormularioLumbrel takes both tables as arguments, so a form of
 * the same kind can reuse the logic with other positions.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Lumbrel.h"

#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

class TImpressaoLumbrel : public TImpressaoNotaSaida {
 public:
  TImpressaoLumbrel(TF_Nota_Faturada** Form, const TFormularioNotaSaida& formulario,
                    const TDadosAdicionaisLumbrel& dados)
      : TImpressaoNotaSaida(Form, formulario), dados_(dados) {}

 protected:
  // Three cases come before the classifications, which are printed in all of them. With suframa_
  // set, only the SUFRAMA line can appear, and a null number leaves it out. Otherwise a client
  // with a state gets the summary and the prices, and a client without one gets neither.
  void ImprimeDadosAdicionais() override {
    if (suframa_) {
      if (!Nota().FieldByName("SUFRAMA")->IsNull())
        Impressora().Imp(dados_.suframa.linha, dados_.suframa.coluna,
                         "CADASTRO SUFRAMA Nº " + Texto("SUFRAMA"));
    } else if (!Texto("UF_CLIENTE").empty()) {
      TQuery* parametros = Form().Q_Parametros;
      // The summary is dropped only when a parameter row exists and its PERCENTUAL_BASE is not
      // zero. IsEmpty is tested first, so the field is read only when there is a row.
      if (parametros->IsEmpty() || parametros->FieldByName("PERCENTUAL_BASE")->AsFloat() == 0)
        ImprimeResumoIcms(dados_.resumo);
      // Outside the test above, so the prices are printed even when the summary is not.
      ImprimePautaFiscal(dados_.pauta);
    }
    ImprimeClassificacoesFiscais(dados_.classificacoes);
  }

 private:
  // A reference, not a copy: the table has to outlive the object.
  const TDadosAdicionaisLumbrel& dados_;
};

}  // namespace

TFormularioNotaSaida FormularioLumbrel() {
  TFormularioNotaSaida f;
  f.linhas = 100;
  f.colunas = 165;
  f.lpp = Oito;
  f.fonte = S20cpp;
  f.spooler = true;
  f.numero = {4, 106};
  f.serie = {6, 108};
  f.natureza = {14, 12};
  f.cfop = {14, 58};
  f.cliente = {18, 12};
  f.documento = {18, 110};
  f.emissao = {18, 149};
  f.saida = {20, 149};
  f.endereco = {21, 12};
  f.bairro = {21, 86};
  f.cep = {21, 120};
  f.cidade = {23, 12};
  f.fone = {23, 66};
  f.uf = {23, 97};
  f.inscricao = {23, 104};
  f.faturasEmSlots = true;
  // Each slot spreads one instalment over three lines: number on 26, date on 28 and value on 29.
  // The columns are at least 26 apart, so a slot 20 wide, such as 59 to 78, ends before the next
  // begins at 85.
  f.linhaSlotNumero = 26;
  f.linhaSlotData = 28;
  f.linhaSlotValor = 29;
  f.larguraSlot = 20;
  f.colunasSlots = {59, 85, 113, 139};
  f.linhaItens = 34;
  f.colCodigo = 11;
  f.larguraCodigo = 7;
  f.colDescricao = 20;
  f.larguraDescricao = 45;
  f.colQuantidade = 79;
  f.colSituacao = 91;
  f.colUnidade = 99;
  f.colPeso = 109;
  f.colUnitario = 124;
  f.colTotal = 145;
  f.colIcms = 157;
  f.colTextoTotal = 145;
  f.omiteDescricaoPonto = true;
  f.larguraFatia = 133;
  f.colFatia = 20;
  f.colLinhas = 20;
  f.clausulaCif = false;
  f.limiteCorpo = 20;
  f.baseIcms = {61, 23};
  f.valorIcms = {61, 52};
  f.baseSubstituicao = {61, 83};
  f.valorSubstituicao = {61, 111};
  f.totalProdutos = {61, 141};
  f.frete = {64, 23};
  f.seguro = {64, 52};
  f.despesas = {64, 83};
  f.ipi = {64, 111};
  f.totalNota = {64, 141};
  f.transportadora = {68, 12};
  f.tipoFrete = {68, 99};
  f.placa = {68, 104};
  f.cgcTransportadora = {68, 133};
  f.enderecoTransp = {71, 12};
  f.cidadeTransp = {71, 87};
  f.ufTransp = {71, 127};
  f.inscricaoTransp = {71, 133};
  f.volumes = {73, 15};
  f.especie = {73, 28};
  f.marca = {73, 59};
  f.pesoBruto = {73, 120};
  f.pesoLiquido = {73, 141};
  f.pedido = {75, 23};
  return f;
}

TDadosAdicionaisLumbrel DadosAdicionaisLumbrel() {
  TDadosAdicionaisLumbrel d;
  d.suframa = {79, 12};
  d.resumo.cabecalho = {78, 97};
  d.resumo.colNatureza = 98;
  d.resumo.colBase = 104;
  d.resumo.colObservacao = 117;
  d.resumo.colIcms = 135;
  d.resumo.colAliquota = 152;
  d.resumo.larguraObservacao = 22;
  d.pauta.tag = "/*PRG#7869*/";
  d.pauta.primeira = 79;
  d.pauta.ultima = 85;
  d.pauta.colCodigo = 12;
  d.pauta.colPreco = 21;
  d.pauta.quebra = 78;
  d.pauta.reinicio = 80;
  d.pauta.deslocamento = 24;
  d.classificacoes.tag = "/*PRG#7869*/";
  d.classificacoes.base = 84;
  d.classificacoes.colunas[0] = 97;
  d.classificacoes.colunas[1] = 113;
  d.classificacoes.colunas[2] = 129;
  d.classificacoes.colunas[3] = 145;
  return d;
}

void ImprimeFormularioLumbrel(TF_Nota_Faturada** Form, const TFormularioNotaSaida& formulario,
                              const TDadosAdicionaisLumbrel& dados) {
  // The printing object lives only for this statement, so the references it holds need to stay
  // valid just until Executa returns.
  TImpressaoLumbrel(Form, formulario, dados).Executa();
}

void Impressao_Nota_Saida_Lumbrel(TF_Nota_Faturada** Form) {
  static const TFormularioNotaSaida formulario = FormularioLumbrel();
  static const TDadosAdicionaisLumbrel dados = DadosAdicionaisLumbrel();
  ImprimeFormularioLumbrel(Form, formulario, dados);
}

}  // namespace vorta
