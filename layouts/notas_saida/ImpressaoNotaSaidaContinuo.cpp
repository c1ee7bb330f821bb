/*
 * Prints outgoing invoices on a layout described by a TFormularioContinuo, by overriding steps of
 * TImpressaoNotaSaida, whose Executa drives the run. Item rows, observation slices and the freight
 * clause ask for their line through ProximaLinha, which advances linha_ and corpo_ and lets the
 * base class turn the page. The header step puts both counters back for a new page. The free
 * functions at the end fill in parts of a layout, and ImprimeNotasContinuo starts the printing.
 */
#include "layouts/notas_saida/ImpressaoNotaSaidaContinuo.h"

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

const char* const kMascaraValorSaidaContinuo = "###,###,##0.00";
const char* const kClausulaCifSaidaContinuo =
    "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";

class TImpressaoContinuo : public TImpressaoNotaSaida {
 public:
  TImpressaoContinuo(TF_Nota_Faturada** Form, const TFormularioContinuo& c, std::string uf)
      : TImpressaoNotaSaida(Form, c.nota), c_(c), uf_(std::move(uf)) {}

 protected:
  // The number step is emptied and the standard header step redirected, so that
  // ImprimeCabecalhoNota prints number and header together. It calls the base versions by
  // qualified name: an unqualified call to ImprimeCabecalhoPadrao would come back here without
  // end.
  void ImprimeNumeroNota() override {}
  void ImprimeCabecalhoPadrao() override { ImprimeCabecalhoNota(); }

  void ImprimeCabecalhoNota() override {
    TImpressaoNotaSaida::ImprimeNumeroNota();
    TImpressaoNotaSaida::ImprimeCabecalhoPadrao();
    TRDprint& rd = Impressora();
    rd.Imp(c_.hora.linha, c_.hora.coluna, Texto("HORA_SAIDA"));
    rd.ImpF(c_.numeroCanhoto.linha, c_.numeroCanhoto.coluna,
            FormatFloat("000000", Form().numero_nota_inicial), {expandido});
    linha_ = f_.linhaItens;
    corpo_ = 0;
  }

  // A form whose carry-over line is a totals line keeps the carry-over
  // whole: the boxes it covers are not struck out.
  void AnulaTotais() override {
    // First column after the carry-over text. With colTransporte at 10 and a total of 8 characters
    // it is 46: on the current line, struck-out boxes that start before column 46 are skipped and
    // those from 46 on are printed.
    const int fim =
        f_.colTransporte + 28 + static_cast<int>(FormatFloat("##,###,##0.00", totalPagina_).size());
    for (const TTextoFixo& t : c_.anulados)
      if (t.linha != linha_ || t.coluna >= fim) Impressora().Imp(t.linha, t.coluna, t.texto);
  }

  void RenumeraTitulos() override {
    TImpressaoNotaSaida::RenumeraTitulos();
    if (c_.extenso.linha > 0) ImprimeExtenso();
  }

  void ImprimeFaturas() override {
    TQuery* q = Form().Q_Fatura;
    q->Close();
    q->ParamByName("Sequencial_Nota_Saida")
        .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q->Open();
    q->First();
    auto imprime = [&](int linha, const TColunasFatura& col) {
      TRDprint& rd = Impressora();
      rd.Imp(linha, col.numero, q->FieldByName("numero_titulo")->AsString());
      rd.Imp(linha, col.data, q->FieldByName("data_vencimento")->AsString());
      rd.Imp(linha, col.valor,
             AlinhaDireita(
                 FormatFloat(kMascaraValorSaidaContinuo, q->FieldByName("valor")->AsFloat()), 10));
    };
    int linha = c_.linhaFaturas;
    // In two columns titles 1 to 4 go from linhaFaturas down and the fifth starts again at the top
    // in faturas2. The loop tests linha before that reset, so ultimaFatura must be at least
    // linhaFaturas + 4 for the second column to be reached.
    if (c_.duasColunas) {
      for (int n = 0; !q->Eof() && linha <= c_.ultimaFatura; q->Next(), ++n, ++linha) {
        if (n == 4) linha = c_.linhaFaturas;
        imprime(linha, n < 4 ? c_.faturas : c_.faturas2);
      }
    } else {
      for (; !q->Eof() && linha <= c_.ultimaFatura; q->Next()) imprime(++linha, c_.faturas);
    }
    q->Close();
  }

  void ImprimeProduto(TQuery& item) override {
    TRDprint& rd = Impressora();
    auto valor = [&](const char* c) { return item.FieldByName(c)->AsFloat(); };
    auto texto = [&](const char* c) { return item.FieldByName(c)->AsString(); };
    const int l = linha_;
    rd.Imp(l, f_.colCodigo, RetRec(FormatFloat("#######", valor("CODIGO_PRODUTO")), 7));
    rd.Imp(l, f_.colDescricao, Copy(texto("DESCRICAO"), 1, 40));
    const std::string quantidade = AlinhaDireita(FormatFloat("00#.###", valor("QUANTIDADE")), 8);
    if (valor("QUANTIDADE") != 0) rd.Imp(l, c_.colQuantidade, quantidade);
    rd.Imp(l, f_.colClassificacao, texto("CODIGO_CLASSIFICACAO").substr(0, 5));
    rd.Imp(l, f_.colSituacao, texto("CODIGO_SITUACAO_TRIBUTARIA"));
    rd.Imp(l, f_.colUnidade, texto("CODIGO_UNIDADE_MEDIDA").substr(0, 3));
    // A form whose unit-value box starts within the weight's 10 columns
    // would have the unit value's leading blanks erase the weight's last
    // decimal: the weight then ends where the unit value begins.
    const int larguraFaturado = std::min(10, f_.colUnitario - c_.colFaturado);
    // Without a billing unit this box shows the net weight, otherwise the quantity again. With
    // colFaturado 90 and colUnitario 98 the weight gets 8 columns instead of 10.
    rd.Imp(l, c_.colFaturado,
           item.FieldByName("CODIGO_UNIDADE_MEDIDA_FATURAM")->IsNull()
               ? AlinhaDireita(FormatFloat("#####.00", valor("PESO_LIQUIDO")), larguraFaturado)
               : quantidade);
    rd.Imp(l, f_.colUnitario,
           AlinhaDireita(FormatFloat(kMascaraValorSaidaContinuo, valor("VALOR_UNITARIO")), 10));
    rd.Imp(l, f_.colTotal,
           AlinhaDireita(FormatFloat(kMascaraValorSaidaContinuo, valor("TOTAL_ITEM")), 10));
    if (!suframa_) rd.Imp(l, f_.colIcms, FormatFloat("#0.0", valor("ALIQUOTA_ICMS")));
  }

  // Every line of the item area, a body text's continuation lines too, can
  // start a new page.
  void ImprimeItens() override {
    // The counters and the page total start afresh for each note. Product and description rows add
    // to totalPagina_; a body text adds nothing, not even its DESCONTO_SUFRAMA.
    TQuery* q = &AbreItens();
    linha_ = f_.linhaItens;
    corpo_ = 0;
    totalPagina_ = 0;
    TRDprint& rd = Impressora();
    auto valor = [&](const char* c) { return q->FieldByName(c)->AsFloat(); };
    auto montante = [&](double v) {
      return AlinhaDireita(FormatFloat(kMascaraValorSaidaContinuo, v), 10);
    };
    for (q->First(); !q->Eof(); q->Next()) {
      ProximaLinha();
      if (!q->FieldByName("CODIGO_PRODUTO")->IsNull()) {
        ImprimeProduto(*q);
        totalPagina_ += valor("TOTAL_ITEM");
        continue;
      }
      const std::string corpo = q->FieldByName("OBSERVACAO_CORPO")->AsString();
      if (corpo.empty()) {
        rd.Imp(linha_, f_.colDescricao, Copy(q->FieldByName("DESCRICAO")->AsString(), 1, 50));
        if (valor("TOTAL_ITEM") > 0)
          rd.Imp(linha_, f_.colTextoTotal, montante(valor("TOTAL_ITEM")));
        totalPagina_ += valor("TOTAL_ITEM");
        continue;
      }
      const std::vector<std::string> linhas = LinhasDoTexto(corpo);
      for (size_t i = 0; i < linhas.size(); ++i) {
        // The first line of the text uses the line already taken at the top of the loop.
        if (i > 0) ProximaLinha();
        rd.Imp(linha_, f_.colLinhas, linhas[i]);
      }
      if (valor("DESCONTO_SUFRAMA") != 0)
        rd.Imp(linha_, f_.colTextoTotal, montante(valor("DESCONTO_SUFRAMA")));
    }
  }

  // Slices of the joined observation, as many as it takes.
  void ImprimeObservacoes() override {
    TQuery& q = AbreObservacoes();
    if (c_.linhaAntesObservacoes) ++linha_;
    // The slice width must be above 0, since it is the loop's step. At 143, a text of 300
    // characters prints 143, 143 and 14; an empty text takes no line.
    const size_t w = static_cast<size_t>(f_.larguraFatia);
    for (q.First(); !q.Eof(); q.Next()) {
      const std::string uma = TextoEmUmaLinha(q.FieldByName("OBSERVACAO")->AsString());
      for (size_t de = 0; de < static_cast<size_t>(Length(uma)); de += w) {
        ProximaLinha();
        Impressora().Imp(linha_, c_.colObservacao,
                         Copy(uma, static_cast<int>(de) + 1, static_cast<int>(w)));
      }
    }
  }

  void ImprimeClausulaCif() override {
    const double frete = Numero("FRETE");
    if (c_.frete == TFormularioContinuo::semFrete || frete <= 0) return;
    // The city's rate is asked for only under clausulaOuIcms. That option prints the ICMS details
    // for a company in MS, where a freight of 200.00 at 12 gives 24.00, and the plain clause for
    // other states.
    const double aliquota =
        c_.frete == TFormularioContinuo::clausulaOuIcms ? FreteDaCidade().aliquota : 0;
    ProximaLinha();
    TRDprint& rd = Impressora();
    if (c_.frete == TFormularioContinuo::clausula || uf_ != "MS") {
      rd.Imp(linha_, f_.colClausula,
             kClausulaCifSaidaContinuo + FormatFloat("#,###,##0.00", frete));
      return;
    }
    rd.Imp(linha_, 11, "Base Cálculo FRETE:");
    rd.Imp(linha_, 30, AlinhaDireita(FormatFloat("#,###,##0.00", frete), 9));
    rd.Imp(linha_, 42, "Valor ICMS Frete:");
    // The value's box starts on the caption's colon: a blank in front of it
    // would erase the colon.
    const std::string icms = AlinhaDireita(FormatFloat("##,##0.00", frete * aliquota / 100), 9);
    if (icms[0] == ' ')
      rd.Imp(linha_, 59, icms.substr(1));
    else
      rd.Imp(linha_, 58, icms);
    rd.Imp(linha_, 67, " Aliq:");
    rd.Imp(linha_, 74, FormatFloat("##0.00", aliquota));
  }

  // Left empty: here the page is checked line by line through ProximaLinha.
  void VerificaLimiteItens() override {}

  void ImprimeDadosAdicionais() override {
    TRDprint& rd = Impressora();
    ImprimeProdutorSif();
    // Three cases: a SUFRAMA note shows the registration, another client with a state gets the
    // ICMS summary and the reference prices, and a client without a state gets neither.
    if (suframa_) {
      if (!Nota().FieldByName("SUFRAMA")->IsNull())
        rd.Imp(c_.suframa.linha, c_.suframa.coluna, "CADASTRO SUFRAMA Nº " + Texto("SUFRAMA"));
    } else if (!Texto("UF_CLIENTE").empty()) {
      TQuery* parametros = Form().Q_Parametros;
      if (parametros->IsEmpty() || parametros->FieldByName("PERCENTUAL_BASE")->AsFloat() == 0)
        ImprimeResumoIcms(c_.resumo);
      if (c_.pauta) ImprimePautaFiscal(c_.pautaFiscal);
    }
    ImprimeClassificacoesFiscais(c_.classificacoes);
    ImprimeMotorista();
    rd.Imp(c_.canhotoCliente.linha, c_.canhotoCliente.coluna,
           Copy("Cliente: " + Texto("NOME_CLIENTE"), 1, 60));
    rd.Imp(c_.canhotoValor.linha, c_.canhotoValor.coluna,
           "Valor Total: " + FormatFloat(kMascaraValorSaidaContinuo, Numero("VALOR_TOTAL")));
    if (c_.numeroAvulso.linha > 0)
      rd.Imp(c_.numeroAvulso.linha, c_.numeroAvulso.coluna,
             FormatFloat("000000", Form().numero_nota_inicial));
  }

 private:
  // Both counters move before the check, which may turn the page and reset them, so callers read
  // linha_ after this call.
  void ProximaLinha() {
    ++linha_;
    ++corpo_;
    VerificaQuebraPagina();
  }

  // A carriage return ends a line and line feeds are dropped: "A\r\nB\r\n" gives "A" and "B".
  // Blank lines inside the text are kept, and an empty text gives one empty line, so the result is
  // never empty.
  static std::vector<std::string> LinhasDoTexto(const std::string& texto) {
    std::vector<std::string> linhas(1);
    for (char ch : SubstituiTexto(TiraCaracteresEspeciais(texto), "\n", "")) {
      if (ch == '\r')
        linhas.emplace_back();
      else
        linhas.back() += ch;
    }
    // A break that ends the text opens no further line.
    if (linhas.size() > 1 && linhas.back().empty()) linhas.pop_back();
    return linhas;
  }

  // Only the letters a to z are raised: the form's font has no upper-case
  // accented letters.
  void ImprimeExtenso() {
    // Cuts the total in words into lines of 80, the first one below extenso.linha: 200 characters
    // print as 80, 80 and 40. The loop uses up form.extenso, which ends blank.
    TF_Nota_Faturada& form = Form();
    form.Extenso1->Value = Numero("VALOR_TOTAL");
    form.extenso = UpperCase(form.Extenso1->Text());
    int linha = c_.extenso.linha;
    while (!Trim(form.extenso).empty()) {
      Impressora().Imp(++linha, c_.extenso.coluna,
                       TiraCaracteresEspeciais(form.extenso.substr(0, 80)));
      form.extenso.erase(0, 80);
    }
  }

  // The producing firm is the company of the list's current note, the
  // group's companies under the legal names kept for the form.
  void ImprimeProdutorSif() {
    TQuery* lista = Form().Q_Nota_Fiscal;
    // A current note without a SIF value prints no producer line.
    if (lista->IsEmpty() || lista->FieldByName("SIF")->IsNull()) return;
    Impressora().Imp(c_.linhaProdutor, 3,
                     ProdutoraNotaAvulsa(*lista, c_.nome, c_.empresasNomeFixo));
  }

  void ImprimeMotorista() {
    const std::string nome = NomeMotorista("/*PRG#7780*/");
    if (nome.empty()) return;
    Impressora().Imp(c_.motorista.linha, c_.motorista.coluna, Copy("Motorista: " + nome, 1, 80));
  }

  // Held by reference, so the layout must live until Executa returns.
  const TFormularioContinuo& c_;
  std::string uf_;
};

}  // namespace

// Sets the page values shared by these layouts and leaves the other fields alone. colTransporte
// and larguraFatia also feed the arithmetic in AnulaTotais and ImprimeObservacoes.
void Pagina(TFormularioNotaSaida& f) {
  f.linhas = 88;
  f.colunas = 165;
  f.lpp = Oito;
  f.fonte = S20cpp;
  f.spooler = true;
  f.substituicaoDaNota = true;
  f.colTextoTotal = 140;
  f.colLinhas = 11;
  f.colClausula = 11;
  f.colTransporte = 10;
  f.larguraFatia = 143;
  f.larguraPesos = 10;
}

// k must hold ten columns in this order, as the index is not checked. The third and seventh go to
// c itself, the others to c.nota.
void Colunas(TFormularioContinuo& c, const std::vector<int>& k) {
  TFormularioNotaSaida& f = c.nota;
  f.colCodigo = k[0];
  f.colDescricao = k[1];
  c.colQuantidade = k[2];
  f.colClassificacao = k[3];
  f.colSituacao = k[4];
  f.colUnidade = k[5];
  c.colFaturado = k[6];
  f.colUnitario = k[7];
  f.colTotal = k[8];
  f.colIcms = k[9];
}

// k1 and k2 need five columns each, for the boxes on lines l1 and l2.
void Totais(TFormularioNotaSaida& f, int l1, const std::vector<int>& k1, int l2,
            const std::vector<int>& k2) {
  f.baseIcms = {l1, k1[0]};
  f.valorIcms = {l1, k1[1]};
  f.baseSubstituicao = {l1, k1[2]};
  f.valorSubstituicao = {l1, k1[3]};
  f.totalProdutos = {l1, k1[4]};
  f.frete = {l2, k2[0]};
  f.seguro = {l2, k2[1]};
  f.despesas = {l2, k2[2]};
  f.ipi = {l2, k2[3]};
  f.totalNota = {l2, k2[4]};
}

void UmaClassificacaoPorLinha(TFormularioContinuo& c, int base) {
  c.classificacoes.base = base;
  c.classificacoes.colunas[0] = 3;
  c.classificacoes.porLinha = 1;
}

std::vector<TTextoFixo> Anulados(int t1, const std::vector<int>& k1, int t2,
                                 const std::vector<int>& k2, int tr, const std::vector<int>& ktr,
                                 int en, const std::vector<int>& ken, int vo,
                                 const std::vector<int>& kvo) {
  // The boxes get eight asterisks, except the second of ktr with one and the third of ken with
  // two: ktr {2, 98, 102} gives "********", "*", "********". The order of the columns therefore
  // matters.
  const char* const oito = "********";
  std::vector<TTextoFixo> a;
  for (int k : k1) a.push_back({t1, k, oito});
  for (int k : k2) a.push_back({t2, k, oito});
  for (size_t i = 0; i < ktr.size(); ++i) a.push_back({tr, ktr[i], i == 1 ? "*" : oito});
  for (size_t i = 0; i < ken.size(); ++i) a.push_back({en, ken[i], i == 2 ? "**" : oito});
  for (int k : kvo) a.push_back({vo, k, oito});
  return a;
}

void ImprimeNotasContinuo(TF_Nota_Faturada** Form, const TFormularioContinuo& formulario,
                          const std::string& ufEmpresa) {
  TImpressaoContinuo(Form, formulario, ufEmpresa).Executa();
}

}  // namespace vorta
