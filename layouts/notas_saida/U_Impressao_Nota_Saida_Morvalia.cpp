/*
 * Prints the Morvalia note, whose item body may run over several forms with a carried total.
 * ExecutaPorNota calls ImprimeNota for each note; that method first lays the body out on a scratch
 * job to learn the number of forms, then prints it for real, and fills totals, carrier and
 * additional data on the last form only. Both passes run the same code, because every method
 * prints through Impressora(), which ensaio_ redirects. The body methods share linha_ and the
 * counters, which ImprimeItensMorvalia resets at the start of each pass.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Morvalia.h"

#include <string>

#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kTag = "/*PRG#7592*/";
const char* const kMascaraValorMorvalia = "###,###,##0.00";
const char* const kAutorizacaoMorvalia = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";
const char* const kCabecalhoResumoMorvalia =
    "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota";
constexpr int kLinhasForm = 17;

// Holds only the page and the blocks that the base class prints, from the totals down to the
// order. The header, the items and the footer have their positions written in the methods below.
TFormularioNotaSaida FormularioMorvalia() {
  TFormularioNotaSaida f;
  f.linhas = 66;
  f.colunas = 160;
  f.lpp = Seis;
  f.fonte = S20cpp;
  f.spooler = true;
  f.larguraFatia = 152;
  f.colFatia = 1;
  f.baseIcms = {42, 12};
  f.valorIcms = {42, 44};
  f.baseSubstituicao = {42, 80};
  f.valorSubstituicao = {42, 110};
  f.totalProdutos = {42, 138};
  f.frete = {44, 12};
  f.seguro = {44, 44};
  f.despesas = {44, 80};
  f.ipi = {44, 110};
  f.totalNota = {44, 138};
  f.transportadora = {47, 1};
  f.tipoFrete = {47, 94};
  f.placa = {47, 102};
  f.estiloPlaca = {comp12};
  f.cgcTransportadora = {47, 128};
  f.formataDocumentoTransp = true;
  f.enderecoTransp = {49, 1};
  f.cidadeTransp = {49, 82};
  f.ufTransp = {49, 120};
  f.inscricaoTransp = {49, 128};
  f.volumes = {51, 5};
  f.especie = {51, 20};
  f.marca = {51, 54};
  f.pesoBruto = {51, 116};
  f.pesoLiquido = {51, 142};
  f.pedido = {52, 30};
  return f;
}

class TImpressaoMorvalia : public TImpressaoNotaSaida {
 public:
  using TImpressaoNotaSaida::TImpressaoNotaSaida;

  // Cancelling the print dialog ends the run before any note is touched.
  void ExecutaMorvalia() {
    if (!Form().PrintDialog1->Execute()) return;
    ExecutaPorNota([this] { ImprimeNota(); });
  }

 private:
  // While the forms are counted the layout runs on a scratch job.
  TRDprint& Impressora() const override { return ensaio_ ? *ensaio_ : *Form().RDprint; }

  // Used for the first form and for each continuation. A continuation shifts the issue date from
  // column 146 to 148 and leaves out the fiscal seal line.
  void ImprimeCabecalho(bool primeira) {
    TRDprint& rd = Impressora();
    rd.ImpF(3, 103, "XX", {comp12});
    rd.ImpF(3, 144, FormatFloat("000000", Form().numero_nota_inicial), {expandido});
    rd.ImpF(8, 1, Texto("DESCRICAO_NATUREZA_OPERACAO").substr(0, 40), {comp17});
    const std::string cfop = Trim(Texto("CODIGO_NATUREZA_OPERACAO"));
    // Puts a point after the first digit, so 5102 becomes 5.102. The test for empty is needed
    // because substr(1) on an empty string throws.
    rd.Imp(8, 56, cfop.empty() ? "" : cfop.substr(0, 1) + "." + cfop.substr(1, 15));
    // A client's name, address, district or town as long as the register
    // keeps them ends a blank before the next field of its line.
    ImpCamposLinha(
        rd, {{{11, 1}, Texto("NOME_CLIENTE")},
             {{11, 104}, FormataDocumentoCliente()},
             {{11, primeira ? 146 : 148}, Texto("DATA_EMISSAO")},
             {{13, 1}, Texto("ENDERECO_CLIENTE")},
             {{13, 80}, Texto("BAIRRO_CLIENTE")},
             {{13, 124}, Texto("CEP_CLIENTE")},
             {{13, 146}, Texto("DATA_SAIDA")},
             {{15, 1}, Texto("CIDADE_CLIENTE")},
             {{15, 66}, Texto("FONE_CLIENTE")},
             {{15, 97}, Texto("UF_CLIENTE")},
             {{15, 106},
              Texto("TIPO_PESSOA") == "E" ? "ISENTO" : Texto("INSCRICAO_ESTADUAL_CLIENTE")}});
    TQuery* parametros = Form().Q_Parametros;
    if (primeira && parametros->Active() && !parametros->IsEmpty() &&
        parametros->FieldByName("utiliza_selo_fiscal")->AsFloat() == 1)
      rd.Imp(16, 10, "ESTA NF ACOMPANHA SELO FISCAL N. " + Texto("SELO_FISCAL"));
  }

  void ImprimeRodape() {
    TRDprint& rd = Impressora();
    rd.Imp(63, 40, ("Cliente: " + Texto("NOME_CLIENTE")).substr(0, 60));
    rd.Imp(63, 105, "Valor Total: " + FormatFloat(kMascaraValorMorvalia, Numero("VALOR_TOTAL")));
    rd.ImpF(63, 144, FormatFloat("000000", Form().numero_nota_inicial), {expandido});
  }

  // Fills the totals and the carrier's fields with asterisks on a form that continues on another.
  // The positions follow those in FormularioMorvalia and have to move with them.
  void AnulaTotais() override {
    TRDprint& rd = Impressora();
    rd.Imp(39, 12, kAutorizacaoMorvalia);
    for (int c : {12, 44, 80, 110, 138}) {
      rd.Imp(42, c, "******");
      rd.Imp(44, c, "******");
    }
    struct TEstrelas {
      int linha, coluna, quantidade;
    };
    for (const TEstrelas& e : {TEstrelas{47, 2, 16},
                               {47, 94, 2},
                               {47, 102, 8},
                               {47, 128, 8},
                               {49, 2, 16},
                               {49, 82, 16},
                               {49, 120, 3},
                               {49, 128, 9},
                               {51, 5, 3},
                               {51, 20, 5},
                               {51, 116, 7},
                               {51, 142, 7}})
      rd.Imp(e.linha, e.coluna, ReplicaCaracter(u'*', e.quantidade));
  }

  // Before every row and every line a body text ends: a full form carries
  // its total to the next one, whose first line then takes the carried
  // total as soon as there is one.
  void QuebraPaginaMorvalia() {
    TRDprint& rd = Impressora();
    if (naPagina_ >= kLinhasForm - carregado_ && k_ > kLinhasForm) {
      carrega_ = true;
      ++linha_;
      rd.Imp(linha_, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalPagina_));
      // Counts the form being closed, so the first of two reads 01 / 02. P_ must already hold the
      // number of forms when the real pass gets here.
      ++pagina_;
      AnulaTotais();
      rd.Imp(
          59, 2,
          "Folha " + FormatFloat("00", pagina_) + " / " + FormatFloat("00", P_) + " - Continua...");
      // The footer belongs to the form being left and the header to the new one, so they stand on
      // either side of Novapagina.
      ImprimeRodape();
      rd.Novapagina();
      ImprimeCabecalho(false);
      linha_ = 18;
      naPagina_ = 0;
    }
    ++linha_;
    if (carrega_ && totalPagina_ > 0) {
      // totalPagina_ is not reset at a break, so the amount carried is the sum of all rows so far,
      // not of the last form alone.
      rd.Imp(linha_, 10,
             "DE TRANSPORTE .....  " + FormatFloat(kMascaraValorMorvalia, totalPagina_));
      carregado_ = 1;
      carrega_ = false;
      ++linha_;
    }
  }

  // One line of the body per carriage return; the row's own line is the
  // first of them.
  void ImprimeLinhasTextoMorvalia(const std::string& texto) {
    --linha_;
    std::string pendente;
    for (char c : texto) {
      if (c == '\r') {
        QuebraPaginaMorvalia();
        ++naPagina_;
        ++k_;
        // An empty line prints nothing but has already been counted and keeps its place.
        if (!pendente.empty()) Impressora().Imp(linha_, 1, pendente);
        pendente.clear();
      } else if (c != '\n') {
        // Line feeds are skipped, so a return followed by a line feed ends one line and not two.
        pendente += c;
      }
    }
    if (!pendente.empty()) {
      ++naPagina_;
      ++linha_;
      Impressora().Imp(linha_, 1, pendente);
    }
  }

  // For an item sold by KG the quantity goes after the description and the net weight takes the
  // quantity column. For other units that column shows the quantity and stays blank when it is
  // zero.
  void ImprimeProdutoMorvalia(TQuery& item) {
    TRDprint& rd = Impressora();
    auto numero = [&](const char* c) { return item.FieldByName(c)->AsFloat(); };
    auto texto = [&](const char* c) { return item.FieldByName(c)->AsString(); };
    const bool kg = texto("CODIGO_UNIDADE_MEDIDA") == "KG";
    rd.Imp(linha_, 2, RetRec(FormatFloat("#######", numero("CODIGO_PRODUTO")), 7));
    rd.Imp(linha_, 14,
           texto("DESCRICAO").substr(0, 40) +
               (kg ? " - " + FormatFloat("00#.###", numero("QUANTIDADE")) : ""));
    rd.Imp(linha_, 70, texto("CODIGO_CLASSIFICACAO").substr(0, 4));
    rd.Imp(linha_, 77, texto("CODIGO_SITUACAO_TRIBUTARIA"));
    rd.Imp(linha_, 85, texto("CODIGO_UNIDADE_MEDIDA").substr(0, 3));
    if (kg)
      rd.Imp(linha_, 91, RetRec(FormatFloat("#,###,###.000", numero("PESO_LIQUIDO")), 12));
    else if (numero("QUANTIDADE") != 0)
      rd.Imp(linha_, 94, RetRec(FormatFloat("00#.###", numero("QUANTIDADE")), 7));
    rd.Imp(linha_, 106, RetRec(FormatFloat("###,###,##0.0000", numero("VALOR_UNITARIO")), 10));
    rd.Imp(linha_, 126, RetRec(FormatFloat(kMascaraValorMorvalia, numero("TOTAL_ITEM")), 10));
    rd.Imp(linha_, 140, FormatFloat("#0.0", numero("ALIQUOTA_ICMS")));
  }

  void ImprimeItensMorvalia() {
    TQuery& item = AbreItens();
    k_ = 0;
    // k_ starts as the number of rows and grows by one for each line a body text ends, so it
    // covers text longer than its single row. This pass leaves the query at its end, hence the
    // second First.
    for (item.First(); !item.Eof(); item.Next()) ++k_;
    item.First();
    linha_ = 18;
    carrega_ = false;
    naPagina_ = 0;
    totalPagina_ = 0;
    carregado_ = 0;
    pagina_ = 0;
    for (; !item.Eof(); item.Next()) {
      QuebraPaginaMorvalia();
      // A row with neither product nor body text prints its description, and its total only when
      // above zero. A row with body text alone prints that text, and any row with a product code
      // is printed as a product.
      if (item.FieldByName("CODIGO_PRODUTO")->IsNull() &&
          item.FieldByName("OBSERVACAO_CORPO")->IsNull()) {
        ++naPagina_;
        Impressora().Imp(linha_, 14, item.FieldByName("DESCRICAO")->AsString().substr(0, 40));
        const double total = item.FieldByName("TOTAL_ITEM")->AsFloat();
        if (total > 0)
          Impressora().Imp(linha_, 126, RetRec(FormatFloat(kMascaraValorMorvalia, total), 10));
      } else if (item.FieldByName("CODIGO_PRODUTO")->IsNull()) {
        ImprimeLinhasTextoMorvalia(item.FieldByName("OBSERVACAO_CORPO")->AsString());
      } else {
        ++naPagina_;
        ImprimeProdutoMorvalia(item);
      }
      // Added after the row is printed, so a break before the next row carries exactly the rows
      // already on paper.
      totalPagina_ += item.FieldByName("TOTAL_ITEM")->AsFloat();
    }
  }

  // The forms the body takes, counted by laying it out on a scratch job:
  // the carried total and the lines of body texts make the later forms hold
  // fewer rows than the first, so the rows alone do not tell.
  int ContaFormularios() {
    // The scratch job is local, so ensaio_ has to be cleared on both ways out; left set, it would
    // point to a destroyed object and later printing would go there.
    TRDprint ensaio;
    ensaio.Abrir();
    ensaio_ = &ensaio;
    P_ = 0;
    try {
      ImprimeItensMorvalia();
    } catch (...) {
      ensaio_ = nullptr;
      throw;
    }
    ensaio_ = nullptr;
    ensaio.Descartar();
    // pagina_ counts the breaks, and the last form has none: 20 product rows give one break and
    // two forms.
    return pagina_ + 1;
  }

  void ImprimeDadosAdicionais() override {
    TRDprint& rd = Impressora();
    // A client without a state gets the contract number and the order's observation in place of
    // the ICMS summary. linha_ is then left on 58, which ImprimeNota uses for the sheet number and
    // as the base of the classifications.
    if (Texto("UF_CLIENTE").empty()) {
      linha_ = 54;
      rd.Imp(52, 60, NumeroContrato(kTag));
      const std::string texto = TextoEmUmaLinha(TiraCaracteresEspeciais(ObservacaoPedido(kTag)));
      // Five lines of the box; the rest of a longer text is left out.
      for (size_t de = 0, l = 54; de < texto.size() && l <= 58; de += 79, ++l)
        rd.Imp(static_cast<int>(l), 1, texto.substr(de, 79));
      linha_ = 58;
      return;
    }
    TQuery* parametros = Form().Q_Parametros;
    if (!parametros->IsEmpty() && parametros->FieldByName("PERCENTUAL_BASE")->AsFloat() != 0)
      return;
    rd.Imp(54, 1, kCabecalhoResumoMorvalia);
    TResumoIcms r;
    r.cabecalho = {54, 0};
    r.colNatureza = 1;
    r.colBase = 10;
    r.colObservacao = 23;
    r.colIcms = 48;
    r.colAliquota = 65;
    ImprimeResumoIcms(r);
  }

  // Every note goes through, printed before or not.
  void MarcaNotaMorvalia() {
    const TSerieEmpresa empresa = SerieDaEmpresa(kTag);
    // A company that does not control its numbering has its notes marked under series 1.
    MarcaImpressaComSerie(kTag, empresa.controlaNumeracao ? empresa.serie : "1");
  }

  void ImprimeNota() {
    Impressora().Abrir();
    // Set before the header, because header and footer both print the number from the form and not
    // from the query.
    Form().numero_nota_inicial = Numero("NOTA_SAIDA");
    ImprimeCabecalho(true);
    // Has to precede the real pass, which prints this count on each form it closes.
    P_ = ContaFormularios();
    ImprimeItensMorvalia();
    linha_ = 37;
    TQuery& obs = AbreObservacoes(false);
    // The observations are printed only when the total of the products differs from the ICMS base.
    if (Numero("TOTAL_PRODUTOS") != Numero("BASE_ICMS"))
      for (obs.First(); !obs.Eof(); obs.Next())
        ImprimeTextoFatiado(obs.FieldByName("OBSERVACAO")->AsString(), linha_);
    // AnulaTotais prints this line on the forms that continue; the last form of a long note gets
    // it here.
    if (P_ > 1) Impressora().Imp(39, 12, kAutorizacaoMorvalia);
    ImprimeCalculoImposto();
    ImprimeTransportador();
    ImprimeDadosAdicionais();
    if (P_ > 1)
      Impressora().Imp(linha_, 2, "Folha " + FormatFloat("00", P_) + " / " + FormatFloat("00", P_));
    TClassificacoesFiscais c;
    c.tag = kTag;
    // Read after ImprimeDadosAdicionais, which may have moved linha_.
    c.base = linha_;
    c.colunas[0] = 1;
    c.colunas[1] = 18;
    c.colunas[2] = 34;
    c.colunas[3] = 50;
    ImprimeClassificacoesFiscais(c);
    ImprimeRodape();
    // The note is marked only once all its forms are laid out, so an exception on the way leaves
    // it unmarked.
    MarcaNotaMorvalia();
    FechaTrabalhoNota();
  }

  // Null except while ContaFormularios runs; null means the real print job.
  TRDprint* ensaio_ = nullptr;
  int k_ = 0, naPagina_ = 0, carregado_ = 0, pagina_ = 0, P_ = 0;
  bool carrega_ = false;
};

}  // namespace

void Impressao_Nota_Saida_Morvalia(TF_Nota_Faturada** Form) {
  static const TFormularioNotaSaida formulario = FormularioMorvalia();
  TImpressaoMorvalia(Form, formulario).ExecutaMorvalia();
}

}  // namespace vorta
