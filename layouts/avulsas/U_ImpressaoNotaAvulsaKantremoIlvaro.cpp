#include "layouts/avulsas/U_ImpressaoNotaAvulsaKantremoIlvaro.h"

#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Extenso.h"

namespace vorta {

namespace {

const char* const kEtiqueta = "/*PRG#7962*/";
const char* const kValor = "###,###,##0.00";
constexpr int kLinhasPagina = 32;

const CabecalhoNotaAvulsa kCabecalho{
    {3, 107}, {3, 147},  {9, 1},    {9, 62}, {12, 1},  {12, 112}, {12, 142}, {14, 1},
    {14, 83}, {14, 120}, {14, 142}, {16, 1}, {16, 72}, {16, 101}, {16, 107}, {negrito, comp12}};

const TotaisNotaAvulsa kTotais{
    {59, 17},  {59, 50}, {59, 82},  {59, 115}, {59, 150}, {61, 17}, {61, 50}, {61, 82},  {61, 115},
    {61, 150}, {64, 3},  {64, 101}, {64, 107}, {64, 135}, {66, 3},  {66, 76}, {66, 129}, {66, 135},
    {68, 5},   {68, 27}, {68, 123}, {68, 150}, {comp12},  true,     "###.00", 10};

// What the boxes of a continued form show instead of their values.
struct Anulada {
  int linha, coluna;
  const char* texto;
};
constexpr Anulada kAnuladas[] = {
    {59, 17, "********"},  {59, 50, "********"},  {59, 82, "********"}, {59, 115, "********"},
    {59, 150, "********"}, {61, 17, "********"},  {61, 50, "********"}, {61, 82, "********"},
    {61, 115, "********"}, {61, 150, "********"}, {64, 3, "********"},  {64, 101, "*"},
    {64, 107, "********"}, {64, 135, "********"}, {66, 3, "********"},  {66, 76, "********"},
    {66, 129, "**"},       {66, 135, "********"}, {68, 5, "********"},  {68, 27, "********"},
    {68, 125, "********"}, {68, 150, "********"}};

class KantremoIlvaro {
 public:
  explicit KantremoIlvaro(TRDprint& rd) : rd_(rd) {}

  void Imprime() {
    ImprimeNotasAvulsas(rd_, {88, 165, Oito, S20cpp, true}, kEtiqueta, [this](TQuery& nota) {
      n_ = &nota;
      Nota();
    });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }
  std::string Numero() const {
    return FormatFloat("000000", n_->FieldByName("NOTA_SAIDA")->AsFloat());
  }

  void Nota() {
    const Variant seq = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    Owned<TQuery> itens =
        AbreQuery(ComEtiqueta(kSqlItensUnidadePesoNotaAvulsa, kEtiqueta), {{"SEQ_NOTA", seq}});
    ImprimeCabecalho();
    ImprimeExtenso();
    Parcelas(seq);
    Itens(*itens);
    Observacoes(seq);
    if (S("TIPO_FRETE") == "1" && n_->FieldByName("FRETE")->AsFloat() > 0) {
      ProximaLinha();
      ImprimeClausulaCif(rd_, *n_, linha_, 11);
    }
    ImprimeTotaisNota(rd_, *n_, kTotais);
    rd_.Imp(71, 3, "MERCADORIA PRODUZIDA POR " + S("RAZAO_SOCIAL_EMPRESA") + " SIF " + S("SIF"));
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
      int l = 72;
      ImprimeFatias(rd_, l, 3, S("OBSERVACOES_ADICIONAIS"), 70, 2);
    }
    rd_.Imp(83, 35, Fatia("Cliente: " + S("NOME_CLIENTE"), 0, 60));
    rd_.Imp(83, 100,
            "Valor Total: " + FormatFloat(kValor, n_->FieldByName("VALOR_TOTAL")->AsFloat()));
  }

  // On every form of the note, with its number at the foot.
  void ImprimeCabecalho() {
    ImprimeCabecalhoNota(rd_, *n_, kCabecalho);
    rd_.Imp(16, 142, S("HORA_SAIDA"));
    rd_.ImpF(83, 147, Numero(), {comp12});
    linha_ = 23;
    linhasPagina_ = 0;
  }

  void ImprimeExtenso() {
    linha_ = 18;
    Owned<TExtenso> extenso = Create<TExtenso>();
    extenso->Value = n_->FieldByName("VALOR_TOTAL")->AsFloat();
    std::string resto = UpperCase(extenso->Text());
    while (!Trim(resto).empty()) {
      ++linha_;
      rd_.Imp(linha_, 17, TiraCaracteresEspeciais(Fatia(resto, 0, 80)));
      resto = Fatia(resto, 80, std::string::npos);
    }
  }

  void Parcelas(const Variant& seq) {
    Owned<TQuery> t =
        AbreQuery(ComEtiqueta(kSqlParcelasNotaAvulsa, kEtiqueta), {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    for (linha_ = 17; !t->Eof() && linha_ <= 23; t->Next()) {
      ++linha_;
      rd_.Imp(linha_, 107, Um(*t, "NUMERO_TITULO"));
      rd_.Imp(linha_, 130, Um(*t, "DATA_VENCIMENTO"));
      rd_.Imp(linha_, 149, AlinhaDireita(FormatFloat(kValor, Num(*t, "VALOR")), 10));
    }
  }

  // The next line of the item area, on a continued form when this one is
  // full.
  void ProximaLinha() {
    ++linha_;
    ++linhasPagina_;
    VerificaQuebraPagina();
  }

  void VerificaQuebraPagina() {
    if (linhasPagina_ <= kLinhasPagina) return;
    rd_.Imp(linha_, 10, "A TRANSPORTAR....           " + FormatFloat("##,###,##0.00", total_));
    for (const Anulada& a : kAnuladas) rd_.Imp(a.linha, a.coluna, a.texto);
    rd_.Novapagina();
    ImprimeCabecalho();
    ++linha_;
    rd_.Imp(linha_, 10, "DE TRANSPORTE....           " + FormatFloat("##,###,##0.00", total_));
    linhasPagina_ = 2;
    ++linha_;
  }

  void Itens(TQuery& i) {
    linha_ = 23;
    linhasPagina_ = 0;
    total_ = 0;
    for (; !i.Eof(); i.Next()) {
      ProximaLinha();
      rd_.Imp(linha_, 1, RetRec(Um(i, "CODIGO_PRODUTO"), 8));
      rd_.Imp(linha_, 66, Fatia(Um(i, "CODIGO_CLASSIFICACAO"), 0, 5));
      rd_.Imp(linha_, 73, Um(i, "CODIGO_SITUACAO_TRIBUTARIA"));
      rd_.Imp(linha_, 79, Fatia(Um(i, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
      rd_.Imp(linha_, 85, AlinhaDireita(FormatFloat("000#.###", Num(i, "QUANTIDADE")), 8));
      rd_.Imp(linha_, 104,
              AlinhaDireita(FormatFloat("###,###,##0.0000", Num(i, "VALOR_UNITARIO")), 10));
      rd_.Imp(linha_, 136, AlinhaDireita(FormatFloat(kValor, Num(i, "VALOR_TOTAL")), 10));
      rd_.Imp(linha_, 150, FormatFloat("#0.0", Num(i, "ICMS")));
      rd_.Imp(linha_, 157, FormatFloat("#0.0", Num(i, "IPI")));
      total_ += Num(i, "VALOR_TOTAL");
      std::string resto = TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "DESCRICAO")));
      for (bool primeira = true; !Trim(resto).empty(); primeira = false) {
        if (!primeira) ProximaLinha();
        rd_.Imp(linha_, 10, Fatia(resto, 0, 45));
        resto = Fatia(resto, 45, std::string::npos);
      }
    }
  }

  // Every slice of a text, each on a line of the item area.
  void Fatias(const std::string& texto, size_t largura, int coluna) {
    const std::string t = TextoEmUmaLinha(texto);
    for (size_t inicio = 0; inicio < TamanhoTexto(t); inicio += largura) {
      ProximaLinha();
      rd_.Imp(linha_, coluna, Fatia(t, inicio, largura));
    }
  }

  void Observacoes(const Variant& seq) {
    Fatias(S("OBSERVACOES_CORPO"), 150, 7);
    Owned<TQuery> o = AbreQuery(ComEtiqueta(kSqlObservacaoGrupoIcmsNotaAvulsa, kEtiqueta),
                                {{"sequencial_nota", seq}});
    for (; !o->Eof(); o->Next()) Fatias(Um(*o, "OBSERVACAO"), 145, 11);
  }

  TRDprint& rd_;
  TQuery* n_ = nullptr;
  int linha_ = 0, linhasPagina_ = 0;
  double total_ = 0;
};

}  // namespace

void ImpressaoNotaAvulsaKantremoIlvaro(TComponent*, TRDprint* RD) { KantremoIlvaro(*RD).Imprime(); }

}  // namespace vorta
