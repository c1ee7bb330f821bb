/*
 * Fills in a preprinted plant form for each outgoing note by overriding print steps of
 * TImpressaoNotaSaida, whose Executa starts the run. Positions, widths and optional parts come
 * from the TFormularioGorvane handed in, while the values come from the current note and the
 * queries of the invoicing form. The steps share linhaExtenso_: RenumeraTitulos prints the amount
 * in words and leaves its last line there, and ImprimeFaturas places the instalments from that
 * line. RenumeraTitulos therefore has to run first on forms that have the amount in words.
 */
#include "layouts/notas_saida/ImpressaoNotaSaidaGorvane.h"

#include <algorithm>
#include <string>

#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Extenso.h"

namespace vorta {

namespace {

const char* const kMascaraValorImpressaoNotaSaidaGorvane = "###,###,##0.00";

class TImpressaoGorvane : public TImpressaoNotaSaida {
 public:
  // Both the base and g_ take their settings from the same `g`, which is kept by reference and
  // must outlive the object.
  TImpressaoGorvane(TF_Nota_Faturada** Form, const TFormularioGorvane& g)
      : TImpressaoNotaSaida(Form, g.nota), g_(g) {}

 protected:
  // The n-th instalment in the n-th slot, its value right-aligned; the
  // ones past the last slot are not printed.
  void ImprimeFaturas() override {
    TQuery* q = Form().Q_Fatura;
    // Closed before the parameter changes, so that the reopened query holds this note's
    // instalments and not those of the note before.
    q->Close();
    q->ParamByName("Sequencial_Nota_Saida")
        .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q->Open();
    size_t n = 0;
    for (q->First(); !q->Eof() && n < g_.faturas.size(); q->Next(), ++n) {
      TSlotFatura s = g_.faturas[g_.extenso.linha > 0 ? 0 : n];
      if (g_.extenso.linha > 0) s.linha = linhaExtenso_ + static_cast<int>(n);
      TRDprint& rd = Impressora();
      rd.Imp(s.linha, s.colNumero, q->FieldByName("numero_titulo")->AsString());
      rd.Imp(s.linha, s.colData, q->FieldByName("data_vencimento")->AsString());
      rd.Imp(s.linha, s.colValor,
             AlinhaDireita(FormatFloat(kMascaraValorImpressaoNotaSaidaGorvane,
                                       q->FieldByName("valor")->AsFloat()),
                           10));
    }
    q->Close();
  }

  // An item billed in a unit of its own shows that quantity in the weight
  // column.
  void ImprimeProduto(TQuery& item) override {
    TRDprint& rd = Impressora();
    auto valor = [&](const char* c) { return item.FieldByName(c)->AsFloat(); };
    const int l = linha_;
    rd.Imp(l, f_.colCodigo, RetRec(FormatFloat("#######", valor("CODIGO_PRODUTO")), 7));
    rd.Imp(l, f_.colDescricao, Copy(item.FieldByName("DESCRICAO")->AsString(), 1, 40));
    const std::string quantidade = RetRec(FormatFloat("00#.###", valor("QUANTIDADE")), 7);
    // A null billing unit marks the ordinary item, whose net weight goes in the weight column; the
    // weight of any other item is not printed in this row.
    const bool faturada = !item.FieldByName("CODIGO_UNIDADE_MEDIDA_FATURAM")->IsNull();
    if (valor("QUANTIDADE") != 0) rd.Imp(l, g_.colQuantidade, quantidade);
    if (g_.colClassificacao > 0)
      rd.Imp(l, g_.colClassificacao,
             item.FieldByName("CODIGO_CLASSIFICACAO")->AsString().substr(0, 5));
    rd.Imp(l, g_.colSituacao, item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
    rd.Imp(l, g_.colUnidade, item.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().substr(0, 3));
    if (!faturada)
      rd.Imp(l, g_.colPeso, RetRec(FormatFloat("#####.00", valor("PESO_LIQUIDO")), 7));
    else if (g_.quantidadeFaturadaNaQuantidade)
      rd.Imp(l, g_.colQuantidade, quantidade);
    else
      rd.Imp(l, g_.colPeso, quantidade);
    rd.Imp(
        l, g_.colUnitario,
        RetRec(FormatFloat(kMascaraValorImpressaoNotaSaidaGorvane, valor("VALOR_UNITARIO")), 10));
    rd.Imp(l, g_.colTotal,
           RetRec(FormatFloat(kMascaraValorImpressaoNotaSaidaGorvane, valor("TOTAL_ITEM")), 10));
    // A SUFRAMA note leaves the rate column blank.
    if (!suframa_) rd.Imp(l, g_.colIcms, FormatFloat("#0.0", valor("ALIQUOTA_ICMS")));
  }

  void RenumeraTitulos() override {
    TImpressaoNotaSaida::RenumeraTitulos();
    // Printed at this step because ImprimeFaturas needs to know on which line the words ended.
    if (g_.extenso.linha > 0) ImprimeExtenso();
  }

  void ImprimeCabecalhoPadrao() override {
    TImpressaoNotaSaida::ImprimeCabecalhoPadrao();
    Impressora().Imp(g_.hora.linha, g_.hora.coluna, Texto("HORA_SAIDA"));
  }

  void ImprimeDadosAdicionais() override {
    // Stays 0 when no reference prices are printed, which keeps the driver at its own column.
    int listados = 0;
    ImprimeProdutorSif();
    // A SUFRAMA note gets neither the ICMS summary nor the reference prices, even when its SUFRAMA
    // field is null and no line is printed. Other notes get them only if the client has a state.
    if (suframa_) {
      if (!Nota().FieldByName("SUFRAMA")->IsNull())
        Impressora().Imp(g_.suframa.linha, g_.suframa.coluna,
                         "CADASTRO SUFRAMA Nº " + Texto("SUFRAMA"));
    } else if (!Texto("UF_CLIENTE").empty()) {
      TQuery* parametros = Form().Q_Parametros;
      // The summary is left out only when a parameter row holds a base percentage other than zero;
      // the reference prices are printed in either case.
      if (parametros->IsEmpty() || parametros->FieldByName("PERCENTUAL_BASE")->AsFloat() == 0)
        ImprimeResumoIcms(g_.resumo);
      listados = ImprimePautaFiscal(g_.pauta);
    }
    ImprimeClassificacoesFiscais(g_.classificacoes);
    ImprimeMotorista(listados);
    ImprimeCanhoto();
  }

 private:
  void ImprimeExtenso() {
    TF_Nota_Faturada& form = Form();
    form.Extenso1->Value = Numero("VALOR_TOTAL");
    form.extenso = AnsiUpperCase(form.Extenso1->Text());
    linhaExtenso_ = g_.extenso.linha;
    // Copy counts from 1, so the pieces start at characters 1, 81 and 161. A text of 170
    // characters takes three lines and leaves linhaExtenso_ two below the start; one of exactly 80
    // takes a single line. Whatever passes 240 is dropped.
    for (int i = 0; i < 3 && i * 80 < Length(form.extenso); ++i) {
      if (i > 0) ++linhaExtenso_;
      Impressora().Imp(linhaExtenso_, g_.extenso.coluna,
                       TiraCaracteresEspeciais(Copy(form.extenso, i * 80 + 1, 80)));
    }
  }

  // The producing firm is the company of the list's current note, the
  // group's companies under the legal names kept for the form.
  void ImprimeProdutorSif() {
    TQuery* lista = Form().Q_Nota_Fiscal;
    if (lista->IsEmpty() || lista->FieldByName("SIF")->IsNull()) return;
    const std::string texto =
        TextoEmUmaLinha(ProdutoraNotaAvulsa(*lista, g_.nome, g_.empresasNomeFixo));
    int linha = g_.linhaProdutor;
    if (g_.produtorInteiro) {
      Impressora().Imp(linha, g_.colProdutor, texto);
      return;
    }
    // Three pieces of 48 from the fixed column 5, so at most 144 characters of the text appear.
    for (int i = 0; i < 3 && i * 48 < Length(texto); ++i)
      Impressora().Imp(linha++, 5, Copy(texto, i * 48 + 1, 48));
  }

  // A form whose driver line shares the line of the reference prices
  // starts it right of the prices listed there.
  void ImprimeMotorista(int listados) {
    const std::string nome = NomeMotorista(g_.tag);
    if (nome.empty()) return;
    // Each price listed pushes the driver right by one step: with colCodigo 5, deslocamento 20 and
    // three prices, the line starts at column 65.
    const int coluna = g_.motoristaAposPauta && listados > 0
                           ? g_.pauta.colCodigo + g_.pauta.deslocamento * listados
                           : g_.motorista.coluna;
    // Columns left counting the starting one: 136 columns from column 60 leave 77. The floor of 0
    // keeps a start beyond the page from turning into a huge unsigned width. The label "Motorista:
    // " counts towards the width.
    const size_t cabe = static_cast<size_t>(std::max(0, f_.colunas - coluna + 1));
    Impressora().Imp(g_.motorista.linha, coluna,
                     Copy("Motorista: " + nome, 1, static_cast<int>(std::min(g_.larguraMotorista, cabe))));
  }

  void ImprimeCanhoto() {
    TRDprint& rd = Impressora();
    const std::string numero = FormatFloat("000000", Form().numero_nota_inicial);
    const int l = g_.linhaCanhoto;
    if (g_.canhotoSimples) {
      rd.Imp(l, 36, Copy("Cliente: " + Texto("NOME_CLIENTE"), 1, 60));
      rd.Imp(l, 104,
             "Valor Total: " +
                 FormatFloat(kMascaraValorImpressaoNotaSaidaGorvane, Numero("VALOR_TOTAL")));
      return;
    }
    rd.Imp(l, 20, Texto("DATA_EMISSAO"));
    rd.Imp(l, 36, Copy("Cliente: " + Texto("NOME_CLIENTE"), 1, 52));
    rd.Imp(l, 90,
           "Valor Total: " +
               FormatFloat(kMascaraValorImpressaoNotaSaidaGorvane, Numero("VALOR_TOTAL")));
    rd.ImpF(l, 118, numero, {expandido});
    if (g_.linhaCanhoto2 == 0) return;
    const int l2 = g_.linhaCanhoto2;
    rd.Imp(l2, 11, Copy(Texto("NOME_CLIENTE"), 1, 52));
    rd.Imp(l2, 75, (Texto("SEQUENCIAL_ROMANEIO") + "/" + numero).substr(0, 52));
    rd.Imp(l2, 114, Texto("DATA_EMISSAO"));
    // The stub's list of products, a text row leaving its line empty.
    TQuery* item = Form().Q_Item_Nota;
    // The loop advances before it prints, so the first item lands two lines below linhaCanhoto2,
    // on 72 when that is 70.
    int linha = l2 + 1;
    for (item->First(); !item->Eof(); item->Next()) {
      ++linha;
      if (item->FieldByName("CODIGO_PRODUTO")->IsNull()) continue;
      auto valor = [&](const char* c) { return item->FieldByName(c)->AsFloat(); };
      rd.Imp(linha, 9, RetRec(FormatFloat("#######", valor("CODIGO_PRODUTO")), 7));
      rd.Imp(linha, 17, Copy(item->FieldByName("DESCRICAO")->AsString(), 1, 70));
      rd.Imp(linha, 101, RetRec(FormatFloat("#####.00", valor("PESO_LIQUIDO")), 7));
      rd.Imp(
          linha, 108,
          RetRec(FormatFloat(kMascaraValorImpressaoNotaSaidaGorvane, valor("VALOR_UNITARIO")), 10));
      rd.Imp(linha, 122,
             RetRec(FormatFloat(kMascaraValorImpressaoNotaSaidaGorvane, valor("TOTAL_ITEM")), 10));
    }
  }

  const TFormularioGorvane& g_;
  // Last line taken by the amount in words of the current note, set by ImprimeExtenso.
  int linhaExtenso_ = 0;
};

}  // namespace

void ImprimeNotasGorvane(TF_Nota_Faturada** Form, const TFormularioGorvane& formulario) {
  TImpressaoGorvane(Form, formulario).Executa();
}

}  // namespace vorta
