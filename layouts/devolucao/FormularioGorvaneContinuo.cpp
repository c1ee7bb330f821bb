/*
 * Lays out the return note on two continuous forms, each with its own table of positions, and
 * sends companies 4 and 5 to printing routines of their own. The entry point reads the company
 * first, then hands a sheet description to ImprimeNotasDevolucao, with callbacks for the header,
 * the item area and the carrier block. The item area keeps its own counters and running total;
 * when a page is full it stars out the boxes, carries the total over and prints the header again
 * itself. Many positions stand both in the table and in the sheet description, so a moved box has
 * to be changed in both.
 */
#include "layouts/devolucao/FormularioGorvaneContinuo.h"

#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Belquino.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Carvessi.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The sheet's Marca and the company lookup are both given this text, so they have to go on sharing
// the one constant.
constexpr const char* kMarcaFormularioGorvaneContinuo = "/*PRG #7956*/";

// Filled by position, with no field names in the initialisers, so a field added or moved here
// shifts the values after it in both tables below.
struct PosicoesFormularioGorvaneContinuo {
  Posicao xx, numero, numero2;
  int fonteNatureza;  // 20 or 17
  Posicao natureza, codigoNatureza, razao, documento, emissao, entrada, endereco, bairro, cep,
      cidade, fone, uf, inscricao, hora;
  int primeiraLinha;  // the line counter the header leaves
  int limite;         // rows a page
  int colCodigo, colDescricao, colQuantidade, colClassificacao, colSituacao, colUnidade, colPeso,
      colUnitario, colTotal, colAliquota, colObservacoes;
  // A line, then its pairs of column and text, for the boxes to be starred out when the note runs
  // on to another page.
  std::vector<std::pair<int, std::vector<std::pair<int, const char*>>>> asteriscos;
};

// The tables are function statics, built on first use, so the reference handed out stays valid and
// ItensFormularioGorvaneContinuo may keep it.
const PosicoesFormularioGorvaneContinuo& DaFormularioGorvaneContinuo(TFormularioGorvane f) {
  static const PosicoesFormularioGorvaneContinuo plimvar{
      {3, 112},
      {1, 147},
      {81, 147},
      20,
      {9, 2},
      {9, 48},
      {13, 3},
      {13, 104},
      {13, 150},
      {16, 150},
      {16, 3},
      {16, 90},
      {16, 119},
      {19, 3},
      {19, 66},
      {19, 95},
      {19, 103},
      {19, 150},
      27,
      24,
      1,
      10,
      53,
      64,
      70,
      75,
      79,
      88,
      110,
      132,
      10,
      {{53, {{18, ""}, {45, ""}, {80, ""}, {110, ""}, {145, ""}}},
       {56, {{19, ""}, {45, ""}, {80, ""}, {110, ""}, {145, ""}}},
       {60, {{2, ""}, {92, "*"}, {98, ""}, {133, ""}}},
       {62, {{3, ""}, {80, ""}, {119, "**"}, {133, ""}}},
       {65, {{5, ""}, {23, ""}, {117, ""}, {145, ""}}}}};
  static const PosicoesFormularioGorvaneContinuo hostrava{
      {2, 115},
      {3, 147},
      {83, 147},
      17,
      {9, 3},
      {9, 55},
      {12, 3},
      {12, 104},
      {12, 150},
      {14, 150},
      {14, 3},
      {14, 90},
      {14, 119},
      {16, 3},
      {16, 64},
      {16, 93},
      {16, 103},
      {16, 150},
      26,
      25,
      2,
      14,
      61,
      71,
      79,
      89,
      100,
      120,
      140,
      153,
      11,
      {{52, {{19, ""}, {50, ""}, {85, ""}, {115, ""}, {145, ""}}},
       {54, {{19, ""}, {50, ""}, {85, ""}, {115, ""}, {145, ""}}},
       {58, {{3, ""}, {99, "*"}, {107, ""}, {133, ""}}},
       {60, {{3, ""}, {96, ""}, {126, "**"}, {133, ""}}},
       {62, {{11, "*****"}, {23, "*****"}, {125, ""}, {149, ""}}}}};
  // Whatever is not Plimvar gets the Hostrava table, so a further form in the enum would print at
  // Hostrava positions until it has a table here.
  return f == TFormularioGorvane::Plimvar ? plimvar : hostrava;
}

// The header of each page of the note; it leaves the line counter above the
// first item line.
void CabecalhoNotaFormularioGorvaneContinuo(TNotaDevolucao& n,
                                            const PosicoesFormularioGorvaneContinuo& p) {
  TRDprint& rd = n.RD;
  rd.ImpF(p.numero2.Linha, p.numero2.Coluna, n.NumeroImpresso(), {expandido});
  auto P = [](Posicao at) { return LugarCampo{at.Linha, at.Coluna}; };
  ImpCamposLinha(rd,
                 {{P(p.natureza),
                   Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40),
                   {p.fonteNatureza == 20 ? comp20 : comp17}},
                  {P(p.codigoNatureza), n.Texto("CODIGO_NATUREZA_OPERACAO")},
                  {P(p.razao), n.Texto("RAZAO_SOCIAL_CLIENTE")},
                  {P(p.documento), n.DocumentoCliente()},
                  {P(p.emissao), n.Data("DATA_EMISSAO")},
                  {P(p.entrada), n.Data("DATA_ENTRADA")},
                  {P(p.endereco), n.Texto("ENDERECO_CLIENTE")},
                  {P(p.bairro), n.Texto("BAIRRO_CLIENTE")},
                  {P(p.cep), n.Texto("CEP_CLIENTE")},
                  {P(p.cidade), n.Texto("CIDADE_CLIENTE")},
                  {P(p.fone), n.Texto("FONE_CLIENTE")},
                  {P(p.uf), n.Texto("UF_CLIENTE")},
                  {P(p.inscricao), n.Texto("INSCRICAO_ESTADUAL_CLIENTE")},
                  {P(p.hora), n.Texto("HORA_ENTRADA")}},
                 {P(p.numero2)});
}

void AnulaTotais(TRDprint& rd, const PosicoesFormularioGorvaneContinuo& p) {
  for (const auto& [linha, colunas] : p.asteriscos)
    for (const auto& [coluna, texto] : colunas) rd.Imp(linha, coluna, *texto ? texto : "********");
}

// Prints the item area of one note. The counters and the total start at zero with the object, so a
// note needs a new one, as AreaItens makes it. Note, positions, printer and query are held by
// reference and must outlive it.
class ItensFormularioGorvaneContinuo {
 public:
  ItensFormularioGorvaneContinuo(TNotaDevolucao& n, const PosicoesFormularioGorvaneContinuo& p)
      : n_(n), p_(p), rd_(n.RD), q_(n.Itens) {}

  // Counts a row before printing it, so that the page check can still move that row to the next
  // page. The note's observation follows directly below the last row.
  void Imprime() {
    linha_ = p_.primeiraLinha;
    const std::string observacoes = Trim(TextoEmUmaLinha(n_.Texto("OBSERVACOES")));
    // Rounds up to lines of 141 characters: 300 characters give 440 / 141 = 3, and an empty text
    // gives 140 / 141 = 0. The trimming between slices can only lower the number of lines printed,
    // so this is an upper bound.
    linhasObservacao_ = (Length(observacoes) + 140) / 141;
    for (q_.First(); !q_.Eof(); q_.Next()) {
      ++linha_;
      ++linhas_;
      ++naPagina_;
      VerificaQuebraPagina();
      Linha();
    }
    // A note without rows prints no observation either.
    if (linhas_ == 0) return;
    std::string resto = observacoes;
    while (!resto.empty()) {
      ++linha_;
      rd_.Imp(linha_, p_.colObservacoes, Copy(resto, 1, 141));
      // The cut is made by length, not between words; trimming the rest makes the next line start
      // with text instead of a blank.
      resto = Trim(Copy(resto, 142, Length(resto)));
    }
  }

 private:
  std::string T(const char* c) const { return q_.FieldByName(c)->AsString(); }
  double V(const char* c) const { return q_.FieldByName(c)->AsFloat(); }

  // Runs after the counters have taken in the next line and before it is printed, so total_ covers
  // just what is already on paper. With Plimvar's limit of 24, the 25th line of a page breaks it:
  // linha_ is then 27 + 25 = 52, right above the totals at 53. On Hostrava it is 26 + 26 = 52, the
  // totals' own line.
  void VerificaQuebraPagina() {
    const bool ultima = q_.FieldByName("QTD_ITENS")->AsInteger() == linhas_;
    if (!(naPagina_ > p_.limite || (ultima && naPagina_ + linhasObservacao_ > p_.limite))) return;
    // The boxes are starred out first: on the Hostrava form the carried
    // total falls on the totals' line and must stay legible over them.
    AnulaTotais(rd_, p_);
    rd_.Imp(linha_, 10, "A TRANSPORTAR....           " + FormatFloat("##,###,##0.00", total_));
    rd_.Novapagina();
    // The new page starts without the mark and the number, so both are printed again at the
    // sheet's positions before the header.
    rd_.Imp(n_.Folha.Xx.Linha, n_.Folha.Xx.Coluna, "XX");
    rd_.ImpF(n_.Folha.Numero.Linha, n_.Folha.Numero.Coluna, n_.NumeroImpresso(), {expandido});
    CabecalhoNotaFormularioGorvaneContinuo(n_, p_);
    // The brought-forward line takes the first item line, 28 on Plimvar, and the waiting row goes
    // to the one below.
    linha_ = p_.primeiraLinha + 1;
    rd_.Imp(linha_, 10, "DE TRANSPORTE....           " + FormatFloat("##,###,##0.00", total_));
    // Counts the brought-forward line and the row the caller is about to print, so a continuation
    // page holds one row fewer than the first page.
    naPagina_ = 2;
    ++linha_;
  }

  // A row with a product code fills the columns and is the only kind that adds to total_. One with
  // neither code nor observation prints its description and a discount above zero, which leaves
  // the total as it is. The remaining rows print their observation text.
  void Linha() {
    if (!T("CODIGO_PRODUTO").empty()) {
      rd_.Imp(linha_, p_.colCodigo, AlinhaDireita(FormatFloat("#######", V("CODIGO_PRODUTO")), 7));
      rd_.Imp(linha_, p_.colDescricao, Copy(T("DESCRICAO_PRODUTO"), 1, 40));
      rd_.Imp(linha_, p_.colQuantidade, AlinhaDireita(FormatFloat("00#.###", V("QUANTIDADE")), 8));
      rd_.Imp(linha_, p_.colClassificacao, Copy(T("CLASSIFICACAO_FISCAL"), 1, 5));
      rd_.Imp(linha_, p_.colSituacao, T("CODIGO_SITUACAO_TRIBUTARIA"));
      rd_.Imp(linha_, p_.colUnidade, Copy(T("CODIGO_UNIDADE_MEDIDA"), 1, 3));
      rd_.Imp(linha_, p_.colPeso, AlinhaDireita(FormatFloat("#,###,###.000", V("PESO")), 10));
      rd_.Imp(linha_, p_.colUnitario,
              AlinhaDireita(FormatFloat("###,###,##0.00", V("VALOR_UNITARIO")), 10));
      rd_.Imp(linha_, p_.colTotal,
              AlinhaDireita(FormatFloat("###,###,##0.00", V("VALOR_TOTAL_PRODUTO")), 10));
      rd_.Imp(linha_, p_.colAliquota, FormatFloat("#0.0", V("ALIQUOTA_ICMS")));
      total_ += V("VALOR_TOTAL_PRODUTO");
    } else if (T("OBSERVACAO").empty()) {
      rd_.Imp(linha_, p_.colDescricao, Copy(T("DESCRICAO_PRODUTO"), 1, 40));
      if (V("VALOR_DESCONTO") > 0)
        rd_.Imp(linha_, 135, RetRec(FormatFloat("#,0.00;0", V("VALOR_DESCONTO")), 10));
    } else {
      LinhasTexto(T("OBSERVACAO"));
    }
  }

  // The item observation at column 8, a page check before each further line.
  void LinhasTexto(const std::string& texto) {
    // Line feeds are dropped and carriage returns split the text, so a CR LF pair makes one break,
    // not two.
    std::string resto = SubstituiTexto(TiraCaracteresEspeciais(texto), "\n", "");
    bool primeira = true;
    while (!resto.empty()) {
      // Imprime has already counted and checked the first line. A break at a later one resets
      // linha_, and the rest of the text goes on below the brought-forward line.
      if (!primeira) {
        ++linhas_;
        ++naPagina_;
        VerificaQuebraPagina();
      }
      primeira = false;
      const size_t cr = resto.find('\r');
      rd_.Imp(linha_, 8, resto.substr(0, cr));
      // Leaving here keeps linha_ on the line just printed, from which Imprime moves on to the
      // next row.
      if (cr == std::string::npos) break;
      resto = resto.substr(cr + 1);
      ++linha_;
    }
  }

  TNotaDevolucao& n_;
  const PosicoesFormularioGorvaneContinuo& p_;
  TRDprint& rd_;
  TQuery& q_;
  // linha_ is the printer line, linhas_ counts over the whole note, and naPagina_ counts the
  // current page including its brought-forward line.
  int linha_ = 0, linhas_ = 0, naPagina_ = 0, linhasObservacao_ = 0;
  double total_ = 0;
};

// Builds the description that the shared routine prints from. The callbacks capture the form by
// value and look up its table when they run, so the result can outlive this call, as the statics
// that keep it need.
TFolhaDevolucao FolhaFormularioGorvaneContinuo(TFormularioGorvane formulario) {
  const PosicoesFormularioGorvaneContinuo& p = DaFormularioGorvaneContinuo(formulario);
  const bool plimvar = formulario == TFormularioGorvane::Plimvar;
  TFolhaDevolucao f;
  f.Linhas = 88;
  f.Colunas = 165;
  f.Espacamento = Oito;
  f.Fonte = S20cpp;
  f.Marca = kMarcaFormularioGorvaneContinuo;
  // COUNT(1) Over() puts the number of rows on every row, so it is known from the first one
  // without a second query. The sort stands outside because the inner query comes unordered, and
  // the id settles rows with equal descriptions.
  f.SqlItens = "SELECT X.*, COUNT(1) Over() QTD_ITENS FROM (" + ItensDevolucaoSemOrdem() +
               ") X ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA";
  f.Xx = p.xx;
  f.Numero = p.numero;
  f.Cabecalho = [formulario](TNotaDevolucao& n) {
    CabecalhoNotaFormularioGorvaneContinuo(n, DaFormularioGorvaneContinuo(formulario));
  };
  f.AreaItens = [formulario](TNotaDevolucao& n) {
    ItensFormularioGorvaneContinuo(n, DaFormularioGorvaneContinuo(formulario)).Imprime();
  };
  f.LinhaTotais1 = plimvar ? 53 : 52;
  f.LinhaTotais2 = plimvar ? 56 : 54;
  // The same columns as in the first two star lines of each form's table, so that a total and its
  // asterisks fall in the same box.
  const int t1p[5] = {18, 45, 80, 110, 145}, t2p[5] = {19, 45, 80, 110, 145},
            th[5] = {19, 50, 85, 115, 145};
  for (int i = 0; i < 5; ++i) {
    f.ColTotais[i] = plimvar ? t1p[i] : th[i];
    f.ColTotais2[i] = plimvar ? t2p[i] : th[i];
  }
  f.Transporte = [plimvar](TNotaDevolucao& n) {
    TRDprint& rd = n.RD;
    // These equal the last three star lines of the form's table.
    const int l1 = plimvar ? 60 : 58, l2 = plimvar ? 62 : 60, l3 = plimvar ? 65 : 62;
    ImpCamposLinha(rd, {{{l1, 3}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                        {{l1, plimvar ? 92 : 99}, n.Texto("TIPO_FRETE")},
                        {{l1, plimvar ? 98 : 107}, n.Texto("PLACA_VEICULO"), {comp12}},
                        {{l1, 133}, n.Texto("CGC_TRANSPORTADORA")},
                        {{l2, 3}, n.Texto("ENDERECO_TRANSPORTADORA")},
                        {{l2, plimvar ? 80 : 96}, n.Texto("CIDADE_TRANSPORTADORA")},
                        {{l2, plimvar ? 119 : 126}, n.Texto("UF_TRANSPORTADORA")},
                        {{l2, 133}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
    rd.Imp(l3, 11, n.Texto("QUANTIDADE_VOLUMES"));
    rd.Imp(l3, 23, n.Texto("ESPECIE_VOLUMES"));
    rd.Imp(l3, plimvar ? 117 : 125, n.Peso("PESO_BRUTO"));
    rd.Imp(l3, plimvar ? 145 : 149, n.Peso("PESO_LIQUIDO"));
    // Hostrava alone takes the number once more, padded to six digits: 123 prints as 000123.
    if (!plimvar) rd.Imp(69, 108, FormatFloat("000000", n.Numero));
  };
  f.PrimeiraReferencia = f.LinhaTitulo = plimvar ? 68 : 64;
  f.UltimaReferencia = 77;
  f.ColReferencia = 3;
  return f;
}

}  // namespace

// A failed lookup comes back as 0 instead of an exception, so a caller has to allow for a company
// of 0.
double EmpresaGorvaneContinuo(TComponent* Owner) {
  try {
    return EmpresaDaDevolucaoAtual(Owner, kMarcaFormularioGorvaneContinuo);
  } catch (const std::exception&) {
    Application().MessageBox("Nota Fiscal não encontrada para impressão.", ".:: Advertência ::.",
                             MB_ICONWARNING);
    return 0;
  }
}

void ImprimeNotasDevolucaoGorvaneContinuo(TComponent* Owner, TRDprint* RD,
                                          TFormularioGorvane Formulario) {
  const double empresa = EmpresaGorvaneContinuo(Owner);
  // Company 4 goes to the Carvessi routine and 5 to the Belquino one, whichever form was asked
  // for. The 0 of a failed lookup matches neither and goes on to the continuous form.
  if (empresa == 4 || empresa == 5) {
    (empresa == 4 ? Impressao_Nota_Devolucao_Gorvane_Carvessi
                  : Impressao_Nota_Devolucao_Gorvane_Belquino)(Owner, RD);
    // Abort leaves by an exception, as in Delphi, so the continuous form is not printed on top of
    // the company's own, and the caller's next statements are skipped unless it catches it.
    Abort();
  }
  // Both descriptions are built once, on the first call that gets this far, and reused afterwards.
  static const TFolhaDevolucao plimvar =
                                   FolhaFormularioGorvaneContinuo(TFormularioGorvane::Plimvar),
                               hostrava =
                                   FolhaFormularioGorvaneContinuo(TFormularioGorvane::Hostrava);
  ImprimeNotasDevolucao(Owner, RD, Formulario == TFormularioGorvane::Plimvar ? plimvar : hostrava);
}

}  // namespace vorta
