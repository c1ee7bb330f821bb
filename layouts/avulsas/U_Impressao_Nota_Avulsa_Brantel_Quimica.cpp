#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Brantel_Quimica.h"

#include <algorithm>
#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "layouts/avulsas/QuebraNotaAvulsa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kValor = "###,###,##0.00";
constexpr int kLinhasForm = 13;
constexpr int kLinhaTotais = 39;

// The listed notes with their client's RICMS decree regime.
const char* const kSqlNotasBrantelInicio = R"sql(
SELECT N.*, CLIENTE.REGIME_RICMS_DECRETO_49113
  FROM (
)sql";
const char* const kSqlNotasBrantelFim = R"sql(
) N, VORTA_FIN.CLIENTE
 WHERE CLIENTE.CODIGO_CLIENTE = N.CODIGO_CLIENTE
)sql";

const char* const kSqlItensBrantel = R"sql(
SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO,
       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI ALIQUOTA_IPI, NS.IPI_VALOR VALOR_IPI, NS.ICMS,
       NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao,
       P.Classificacao_Fiscal
  FROM VORTA_MAT.ITEM_NOTA_SERVICO NS, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND P.Codigo_Produto (+) = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal (+) = P.Id_Classificacao_Fiscal
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

// The frame's ICMS-group texts, those of the decree regime only for its
// clients.
const char* const kSqlGruposIcmsBrantel = R"sql(
SELECT DISTINCT IG.OBSERVACAO
  FROM VORTA_VEN.ITEM_GRUPO_ICMS IG, VORTA_VEN.GRUPO_ICMS G, VORTA_VEN.PRODUTO P,
       VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL,
       VORTA_MAT.ESTADO UF
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO
   AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
   AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND UF.UF = CL.UF
   AND IG.DESTINO = UF.CODIGO_REGIAO_UF
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND IG.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
   AND RTRIM(IG.OBSERVACAO) IS NOT NULL
   AND (NVL(IG.REGIME_RICMS_DECRETO_49113, 0) = 0
        OR (IG.REGIME_RICMS_DECRETO_49113 = 1 AND CL.REGIME_RICMS_DECRETO_49113 = 1))
)sql";

// The note's due dates, each once, in date order.
const char* const kSqlVencimentosBrantel = R"sql(
SELECT TR.DATA_VENCIMENTO, COUNT(*) NUM
  FROM VORTA_FIN.TITULO_RECEBER TR, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RTR,
       VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.CODIGO_EMPRESA = :codigo_empresa
   AND NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND RTR.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND TR.SEQUENCIAL_TITULO_RECEBER = RTR.SEQUENCIAL_TITULO_RECEBER
 GROUP BY TR.DATA_VENCIMENTO
 ORDER BY TR.DATA_VENCIMENTO
)sql";

const CabecalhoNotaAvulsa kCabecalho{
    {4, 108},  {4, 144},  {9, 5},  {9, 50},  {12, 5},  {12, 105}, {12, 148}, {14, 5}, {14, 90},
    {14, 124}, {14, 148}, {16, 5}, {16, 66}, {16, 96}, {16, 106}, {comp12},  {},      {comp12}};

TotaisNotaAvulsa Totais() {
  TotaisNotaAvulsa t{{39, 12},  {39, 44},  {39, 80},  {39, 110}, {39, 138}, {41, 12},
                     {41, 44},  {41, 80},  {41, 110}, {41, 138}, {44, 4},   {44, 100},
                     {44, 104}, {44, 128}, {46, 4},   {46, 84},  {46, 122}, {46, 128},
                     {48, 12},  {48, 22},  {48, 118}, {48, 144}, {comp12}};
  t.freteSempre = true;
  return t;
}
const TotaisNotaAvulsa kTotais = Totais();

struct Anulada {
  int linha, coluna, quantos;
};
constexpr Anulada kAnuladas[] = {
    {39, 12, 6},  {39, 44, 6},  {39, 80, 6},  {39, 110, 6}, {39, 138, 6}, {41, 12, 6},
    {41, 44, 6},  {41, 80, 6},  {41, 110, 6}, {41, 138, 6}, {44, 4, 16},  {44, 100, 2},
    {44, 104, 8}, {44, 128, 8}, {46, 4, 16},  {46, 84, 16}, {46, 122, 3}, {46, 128, 9},
    {48, 12, 3},  {48, 22, 5},  {48, 118, 7}, {48, 144, 7}};

class BrantelQuimica {
 public:
  BrantelQuimica(TComponent* owner, TRDprint& rd)
      : owner_(owner), rd_(rd), quebra_(rd, kLinhasForm, [this](int&) { NovaForma(); }) {}

  void Imprime() {
    Owned<TQuery> notas = AbreQuery(std::string(kSqlNotasBrantelInicio) + kSqlCabecalhoNotaAvulsa +
                                    kSqlNotasBrantelFim);
    if (!DialogoImpressaoNotaAvulsa(owner_)->Execute()) return;
    ImprimeNotasAvulsas(rd_, *notas, {66, 166, Seis, S20cpp, false, false}, "",
                        [this](TQuery& nota) {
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
    Owned<TQuery> itens = AbreQuery(kSqlItensBrantel, {{"SEQ_NOTA", seq}});
    quebra_.Inicia(itens->RecordCount());
    ImprimeCabecalhoNota(rd_, *n_, kCabecalho);
    linha_ = 20;
    // The check between items moves to the next item's line; after the last
    // one the line only moves on, so that a last item filling its form
    // opens no form without items.
    for (bool primeiro = true; !itens->Eof(); itens->Next(), primeiro = false) {
      if (!primeiro) quebra_.Verifica(linha_);
      Item(*itens);
    }
    if (!itens->IsEmpty()) ++linha_;
    Observacoes(seq);
    ImprimeTotaisNota(rd_, *n_, kTotais);
    DadosAdicionais(seq);
    rd_.Imp(62, 31, Fatia("Cliente: " + S("NOME_CLIENTE"), 0, 60));
    rd_.Imp(62, 96,
            "Valor Total: " + FormatFloat(kValor, n_->FieldByName("VALOR_TOTAL")->AsFloat()));
    rd_.ImpF(62, 142, Numero(), {expandido});
  }

  void NovaForma() {
    for (const Anulada& a : kAnuladas) rd_.Imp(a.linha, a.coluna, ReplicaCaracter(u'*', a.quantos));
    rd_.ImpF(62, 142, Numero(), {expandido});
    rd_.Novapagina();
    ImprimeCabecalhoNota(rd_, *n_, kCabecalho);
    linha_ = 19;
  }

  void Item(TQuery& i) {
    ++quebra_.linhasPagina;
    rd_.Imp(linha_, 6, RetRec(Um(i, "CODIGO_PRODUTO"), 7));
    rd_.Imp(linha_, 63, Fatia(Um(i, "CODIGO_CLASSIFICACAO"), 0, 4));
    rd_.Imp(linha_, 67, Um(i, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd_.Imp(linha_, 75, Fatia(Um(i, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
    rd_.Imp(linha_, 82, RetRec(FormatFloat("00#.###", Num(i, "QUANTIDADE")), 7));
    rd_.Imp(linha_, 97, RetRec(FormatFloat("###,###,##0.0000", Num(i, "VALOR_UNITARIO")), 10));
    rd_.Imp(linha_, 112, RetRec(FormatFloat(kValor, Num(i, "VALOR_TOTAL")), 10));
    rd_.Imp(linha_, 135, FormatFloat("#0", Num(i, "ICMS")));
    rd_.Imp(linha_, 142, FormatFloat("#0", Num(i, "ALIQUOTA_IPI")));
    rd_.Imp(linha_, 150, FormatFloat(kValor, Num(i, "VALOR_IPI")));
    quebra_.total += Num(i, "VALOR_TOTAL");
    const std::string d = TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "DESCRICAO")));
    rd_.Imp(linha_, 22, Fatia(d, 0, 40));
    for (size_t inicio = 40; inicio < 200 && TamanhoTexto(d) > inicio; inicio += 40) {
      ++quebra_.linhasPagina;
      ++quebra_.linhasNota;
      quebra_.Verifica(linha_);
      rd_.Imp(linha_, 22, Fatia(d, inicio, 40));
    }
  }

  // A short note's ICMS-group texts follow its items, a longer one's start
  // on line 35; they pass over the body observation's lines and stop short
  // of the totals box, so that neither is overwritten.
  void Observacoes(const Variant& seq) {
    const std::string corpo = TextoEmUmaLinha(S("OBSERVACOES_CORPO"));
    const int linhasCorpo = corpo.empty() ? 0 : TamanhoTexto(corpo) > 150 ? 2 : 1;
    int l = linha_ < 23 ? linha_ + 1 : 35;
    Owned<TQuery> o = AbreQuery(kSqlGruposIcmsBrantel, {{"sequencial_nota", seq}});
    for (; !o->Eof(); o->Next()) {
      const std::string t = TextoEmUmaLinha(Um(*o, "OBSERVACAO"));
      for (auto [inicio, tamanho] : {std::pair<size_t, size_t>{0, 139}, {139, 159}, {298, 152}}) {
        const std::string f = Fatia(t, inicio, tamanho);
        if (l >= 35 && l < 35 + linhasCorpo) l = 35 + linhasCorpo;
        if (f.empty() || l >= kLinhaTotais) continue;
        rd_.Imp(l++, 6, f);
      }
    }
    rd_.Imp(35, 4, Fatia(corpo, 0, 150));
    rd_.Imp(36, 4, Fatia(corpo, 150, 150));
  }

  void DadosAdicionais(const Variant& seq) {
    const int ultimaIcms = ImprimeTabelaIcms(rd_, seq, 51, {2, 11, 24, 49, 66});
    int l = 51;
    if (ultimaIcms > 51) {
      rd_.Imp(51, 3, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
      // Below the table's last row when it runs to the observations' line.
      l = std::max(54, ultimaIcms + 1);
    }
    if (!n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
      const std::string t = TextoEmUmaLinha(S("OBSERVACOES_ADICIONAIS"));
      for (size_t k = 0; k < 7; ++k, ++l) {
        const std::string f = Fatia(t, k * 70, 70);
        if (f.empty() || (k >= 4 && l - 1 >= 57)) break;
        rd_.Imp(l, 3, f);
      }
    }
    Vencimentos(seq);
    ImprimeClassificacoes(rd_, seq, 57, {3, 18, 34, 50});
  }

  // One due date alone; several, each after " / ".
  void Vencimentos(const Variant& seq) {
    Owned<TQuery> v = AbreQuery(kSqlVencimentosBrantel,
                                {{"codigo_empresa", n_->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                                 {"sequencial_nota_saida", seq}});
    std::string texto = "Data Vencimento: ";
    if (v->RecordCount() == 1)
      texto += Um(*v, "DATA_VENCIMENTO");
    else
      for (; !v->Eof(); v->Next()) texto += " / " + Um(*v, "DATA_VENCIMENTO");
    rd_.Imp(56, 5, Fatia(texto, 0, 60));
  }

  TComponent* owner_;
  TRDprint& rd_;
  QuebraNotaAvulsa quebra_;
  TQuery* n_ = nullptr;
  int linha_ = 0;
};

}  // namespace

void Impressao_Nota_Avulsa_Brantel_Quimica(TComponent* Owner, TRDprint* RD) {
  BrantelQuimica(Owner, *RD).Imprime();
}

}  // namespace vorta
