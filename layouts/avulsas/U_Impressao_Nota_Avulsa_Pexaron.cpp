/*
 * Runs one print job over the open notes query: the dialog, the page settings, then a page group
 * for each note with its mark after it. Nota fixes the order within a note: items are opened, then
 * heading, instalments, item areas, observations, totals and additional data are printed. The
 * shared two-area base supplies AreaItens and the running line linha_, while the overrides here
 * supply what differs on this form: columns, continued heading, withheld-tax text and the page
 * filled with asterisks. n_ and numero_ carry the current note between these methods, so both must
 * be set before any item is printed.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Pexaron.h"

#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/avulsas/DuasAreasNotaAvulsa.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kValorPexaron = "###,###,##0.00";
const char* const kQuantidadePexaron = "00#.###";
// The places are matched to the structure's fields by position, so one inserted or dropped shifts
// those after it. The same table serves the first page and the continued ones.
const CabecalhoNotaAvulsa kCabecalhoPexaron{
    {7, 102}, {5, 100},  {12, 12},  {12, 58}, {15, 12}, {15, 110}, {15, 144}, {17, 12},
    {17, 86}, {17, 120}, {17, 144}, {19, 12}, {19, 80}, {19, 97},  {19, 104}, {expandido}};

// Used twice: for the real totals in Nota and for the asterisks in AnulaPagina, so both hit the
// same boxes.
const TotaisNotaAvulsa kTotaisPexaron{
    {66, 23},  {66, 52},  {66, 83}, {66, 111}, {66, 141}, {68, 23},  {68, 52}, {68, 83},
    {68, 111}, {68, 141}, {71, 12}, {71, 93},  {71, 98},  {71, 130}, {73, 12}, {73, 87},
    {73, 114}, {73, 133}, {75, 15}, {75, 30},  {75, 116}, {75, 141}, {}};

const MedidasDuasAreas kMedidas{30, 26, 52, 45, 45, 180, 80, 16, 20, {}, {}, true};

class Pexaron : public DuasAreasNotaAvulsa {
 public:
  Pexaron(TComponent* owner, TRDprint& rd) : DuasAreasNotaAvulsa(rd, kMedidas), owner_(owner) {}

  void Imprime() {
    TPrintDialog* dialogo = DialogoImpressaoNotaAvulsa(owner_);
    Owned<TQuery> cabecalho = AbreNotasAvulsasListadas();
    // n_ only borrows the query; cabecalho owns it until Imprime returns.
    n_ = cabecalho.get();
    // A cancelled dialog leaves before the job is opened, so nothing is printed or marked.
    if (!dialogo->Execute()) return;
    rd_.TamanhoQteLinhas = 100;
    rd_.TamanhoQteColunas = 165;
    rd_.TamanhoQteLPP = Oito;
    rd_.FonteTamanhoPadrao = S20cpp;
    rd_.OpcoesPreview.Preview = true;
    rd_.Abrir();
    EntregaNaTransacao(rd_, [&] {
      while (!n_->Eof()) {
        Nota();
        // The mark follows the printing, so a note whose printing throws does not reach it.
        MarcaNotaImpressa(*n_);
        n_->Next();
        // The break is asked for after Next and only if a row is left: three notes give two breaks
        // here and no blank sheet at the end.
        if (!n_->Eof()) rd_.Novapagina();
      }
      n_->Close();
    });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  double F(const char* campo) const { return n_->FieldByName(campo)->AsFloat(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }

  void Nota() {
    numero_ = F("NOTA_SAIDA");
    const Variant seq = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    AbreItens(seq, kSqlProdutosNotaAvulsa, kSqlServicosNotaAvulsa);

    ImprimeCabecalhoNota(rd_, *n_, kCabecalhoPexaron);
    Parcelas(seq);
    AreaItens();
    // Steps past the line where the item area stopped, since Observacoes starts printing at
    // linha_.
    ++linha_;
    Observacoes();
    if (temServicos_) TotaisServico(seq);
    ImprimeTotaisNota(rd_, *n_, kTotaisPexaron);
    DadosAdicionais(seq);
  }

  void CabecalhoContinuado() override {
    ImprimeCabecalhoNota(rd_, *n_, kCabecalhoPexaron);
    rd_.Imp(19, 114, FormatDateTime("hh:nn:ss", DataHoraServidor()));
  }

  // Fills the instalment boxes from left to right, four at most. Two rows use columns 59 and 85
  // and leave the others blank; a fifth row is not printed.
  void Parcelas(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(kSqlParcelasNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    const int colunas[] = {59, 85, 113, 139};
    for (int col : colunas) {
      if (t->Eof()) break;
      rd_.Imp(26, col, AlinhaDireita(Um(*t, "NUMERO_TITULO"), 20));
      rd_.Imp(28, col, AlinhaDireita(Um(*t, "DATA_VENCIMENTO"), 20));
      rd_.Imp(29, col, AlinhaDireita(FormatFloat(kValorPexaron, Num(*t, "VALOR")), 20));
      t->Next();
    }
  }

  void ColunasProduto(TQuery& p, int linha) override {
    // A product without a code leaves its box blank instead of showing a number.
    if (!p.FieldByName("CODIGO_PRODUTO")->IsNull())
      rd_.Imp(linha, 7, RetRec(FormatFloat("#####", Num(p, "CODIGO_PRODUTO")), 7));
    rd_.Imp(linha, 64, RetRec(FormatFloat(kQuantidadePexaron, Num(p, "QUANTIDADE")), 7));
    rd_.Imp(linha, 73, Fatia(Um(p, "CODIGO_CLASSIFICACAO"), 0, 4));
    rd_.Imp(linha, 78, Um(p, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd_.Imp(linha, 84, Fatia(Um(p, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
    rd_.Imp(linha, 91, RetRec(FormatFloat("#####.00", Num(p, "PESO")), 6));
    rd_.Imp(linha, 104, RetRec(FormatFloat(kValorPexaron, Num(p, "VALOR_UNITARIO")), 9));
    rd_.Imp(linha, 125, RetRec(FormatFloat(kValorPexaron, Num(p, "VALOR_TOTAL")), 10));
    rd_.Imp(linha, 139, FormatFloat("#0", Num(p, "ICMS")));
    rd_.Imp(linha, 144, FormatFloat("#0.0", Num(p, "IPI")));
  }

  void ColunasServico(TQuery& s, int linha) override {
    rd_.Imp(linha, 8, RetRec(FormatFloat(kQuantidadePexaron, Num(s, "QUANTIDADE")), 7));
    rd_.Imp(linha, 108, RetRec(FormatFloat(kValorPexaron, Num(s, "VALOR_UNITARIO")), 9));
    rd_.Imp(linha, 125, RetRec(FormatFloat(kValorPexaron, Num(s, "VALOR_TOTAL")), 10));
  }

  // The withheld amount arrives already worked out in retido; only the rate is read from the row,
  // and it is shown without decimals.
  std::string TextoRetencao(TQuery& s, double retido) override {
    return "Imposto de Renda Retido na Fonte " + FormatFloat("#0", Num(s, "IRRF")) +
           "% : " + FormatFloat(kValorPexaron, retido);
  }

  void AnulaPagina() override {
    AnulaTotais(rd_, kTotaisPexaron);
    if (temServicos_)
      for (int l : {56, 59, 62}) rd_.Imp(l, 144, ReplicaCaracter(u'*', 10));
    rd_.ImpF(69, 71, FormatFloat("000000", numero_), {expandido});
  }

  void Observacoes() {
    // A result of 20 is still accepted; 21 calls RecusaNotaLonga.
    if (ImprimeObservacoesCorpo(rd_, *n_, linha_, 16, 133, 133) > 20) RecusaNotaLonga();
  }

  void TotaisServico(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(kSqlTotaisServicoNotaAvulsa, {{"Sequencial", seq}});
    rd_.Imp(56, 144, RetRec(FormatFloat("#0.0", Num(*t, "ALIQUOTA_ISS")), 10));
    rd_.Imp(62, 144, RetRec(FormatFloat(kValorPexaron, Num(*t, "VALOR_TOTAL_SERVICO")), 10));
    Owned<TQuery> iss = AbreQuery(kSqlValorIssNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    rd_.Imp(59, 144, RetRec(FormatFloat(kValorPexaron, Num(*iss, "VALOR_ISS")), 10));
  }

  void DadosAdicionais(const Variant& seq) {
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
      const std::string texto = TextoEmUmaLinha(S("OBSERVACOES_ADICIONAIS"));
      int l = 78;
      for (size_t i = 0; i < 6; ++i) {
        const std::string f = Fatia(texto, i * 70, 70);
        if (!f.empty()) rd_.Imp(l++, 12, f);
      }
    }
    // Opened just to learn whether the heading is needed; ImprimeTabelaIcms is given seq, not this
    // query.
    Owned<TQuery> icms = AbreQuery(kSqlTabelaIcmsNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    // The heading stands above the rows.
    if (!icms->Eof())
      rd_.Imp(78, 92, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    ImprimeTabelaIcms(rd_, seq, 78, {93, 97, 111, 129, 146});
    ImprimeClassificacoes(rd_, seq, 85, {91, 107, 123, 139});
  }

  TComponent* owner_;
  TQuery* n_ = nullptr;
  double numero_ = 0;
};

}  // namespace

void Impressao_Nota_Avulsa_Pexaron(TComponent* Owner, TRDprint* RD) {
  Pexaron(Owner, *RD).Imprime();
}

}  // namespace vorta
