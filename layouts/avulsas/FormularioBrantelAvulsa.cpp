#include "layouts/avulsas/FormularioBrantelAvulsa.h"

#include <algorithm>
#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/CamposLinha.h"
#include "layouts/avulsas/QuebraNotaAvulsa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kValorBrantelAvulsa = "###,###,##0.00";

// The listed notes with their client's RICMS decree regime.
const char* const kSqlNotasRegimeInicio = R"sql(
SELECT N.*, CLIENTE.REGIME_RICMS_DECRETO_49113
  FROM (
)sql";
const char* const kSqlNotasRegimeFim = R"sql(
) N, VORTA_FIN.CLIENTE
 WHERE CLIENTE.CODIGO_CLIENTE = N.CODIGO_CLIENTE
)sql";

// Added to the frame's ICMS-group texts: those of the decree regime only
// for its clients.
const char* const kSqlCondicaoRegime = R"sql(
   AND (NVL(IG.REGIME_RICMS_DECRETO_49113, 0) = 0
        OR (IG.REGIME_RICMS_DECRETO_49113 = 1 AND CL.REGIME_RICMS_DECRETO_49113 = 1))
)sql";

// The note's due dates, each once, in date order.
const char* const kSqlVencimentos = R"sql(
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

class Brantel {
 public:
  Brantel(TComponent* owner, TRDprint& rd, const FormularioBrantel& f)
      : owner_(owner), rd_(rd), f_(f), quebra_(rd, f.itensForm, [this](int&) { NovaForma(); }) {}

  void Imprime() {
    const std::string cabecalho = ComEtiqueta(kSqlCabecalhoNotaAvulsa, f_.etiqueta);
    Owned<TQuery> notas = AbreQuery(f_.regimeRicms ? std::string(kSqlNotasRegimeInicio) +
                                                         cabecalho + kSqlNotasRegimeFim
                                                   : cabecalho);
    if (!DialogoImpressaoNotaAvulsa(owner_)->Execute()) return;
    ImprimeNotasAvulsas(rd_, *notas, {66, f_.colunas, Seis, S20cpp, false, f_.setup}, f_.etiqueta,
                        [this](TQuery& nota) {
                          n_ = &nota;
                          Nota();
                        });
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }
  std::string Sql(const char* sql) const { return ComEtiqueta(sql, f_.etiqueta); }
  void Numero() {
    rd_.ImpF(f_.numeroForm.linha, f_.numeroForm.coluna,
             FormatFloat("000000", n_->FieldByName("NOTA_SAIDA")->AsFloat()), {expandido});
  }

  void Nota() {
    const Variant seq = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    Owned<TQuery> itens = AbreQuery(Sql(f_.sqlItens), {{"SEQ_NOTA", seq}});
    quebra_.Inicia(itens->RecordCount());
    ImprimeCabecalhoNota(rd_, *n_, f_.cabecalho);
    linha_ = f_.primeiroItem;
    // The check between items moves to the next item's line; after the last
    // one the line only moves on, so that a last item filling its form
    // opens no form without items.
    for (bool primeiro = true; !itens->Eof(); itens->Next(), primeiro = false) {
      if (!primeiro) quebra_.Verifica(linha_);
      Item(*itens);
    }
    if (!itens->IsEmpty()) ++linha_;
    Observacoes(seq);
    ImprimeTotaisNota(rd_, *n_, f_.totais);
    DadosAdicionais(seq);
    rd_.Imp(f_.cliente.linha, f_.cliente.coluna, Fatia("Cliente: " + S("NOME_CLIENTE"), 0, 60));
    rd_.Imp(f_.valorTotal.linha, f_.valorTotal.coluna,
            "Valor Total: " +
                FormatFloat(kValorBrantelAvulsa, n_->FieldByName("VALOR_TOTAL")->AsFloat()));
    Numero();
  }

  void NovaForma() {
    for (const Anulada& a : f_.anuladas) rd_.Imp(a.linha, a.coluna, a.texto);
    Numero();
    rd_.Novapagina();
    ImprimeCabecalhoNota(rd_, *n_, f_.cabecalho);
    linha_ = f_.linhaContinuacao;
  }

  void Item(TQuery& i) {
    ++quebra_.linhasPagina;
    rd_.Imp(linha_, f_.colunaCodigo, RetRec(Um(i, "CODIGO_PRODUTO"), 7));
    const std::string d = TextoEmUmaLinha(TiraCaracteresEspeciais(Um(i, "DESCRICAO")));
    const bool produto = !f_.linhasTexto || (Num(i, "QUANTIDADE") != 0 && Um(i, "TIPO") == "P" &&
                                             TamanhoTexto(d) <= 200);
    const size_t largura = produto ? 40 : 140;
    if (produto) {
      Colunas(i);
      quebra_.total += Num(i, "VALOR_TOTAL");
    }
    rd_.Imp(linha_, f_.colunaDescricao, Fatia(d, 0, largura));
    for (size_t k = 1; k < f_.fatias && TamanhoTexto(d) > k * largura; ++k) {
      quebra_.Continua(linha_);
      rd_.Imp(linha_, f_.colunaDescricao, Fatia(d, k * largura, largura));
    }
  }

  // Amounts side by side in their boxes are laid out together: a total of
  // a million or more is wider than its box and ends before the rate, the
  // amounts before it making room, rather than run under the next field.
  void Colunas(TQuery& i) {
    const std::vector<ColunaItem>& cs = f_.colunasItem;
    std::vector<ValorLinha> valores;
    for (size_t k = 0; k < cs.size(); ++k) {
      const ColunaItem& c = cs[k];
      std::string v = c.mascara ? FormatFloat(c.mascara, Num(i, c.campo)) : Um(i, c.campo);
      if (c.corte > 0) v = Fatia(v, 0, c.corte);
      if (c.largura <= 0) {
        rd_.Imp(linha_, c.coluna, v);
        continue;
      }
      valores.push_back({c.coluna, c.largura, v});
      if (k + 1 == cs.size() || cs[k + 1].largura <= 0) {
        ImpValoresLinha(rd_, linha_, valores, k + 1 < cs.size() ? cs[k + 1].coluna : 0);
        valores.clear();
      }
    }
  }

  // The ICMS-group texts pass over the body observation's lines and stop
  // short of the totals box, so that neither is overwritten. When they do
  // not all fit from their own line, they start as much higher as they
  // need, though not above the line after the last item: the item area's
  // free lines take them rather than the texts being cut. Texts that still
  // do not fit refuse the note.
  void Observacoes(const Variant& seq) {
    const std::string corpo = TextoEmUmaLinha(S("OBSERVACOES_CORPO"));
    const int linhasCorpo = corpo.empty() ? 0 : TamanhoTexto(corpo) > 150 ? 2 : 1;
    const int c = f_.corpo.linha;
    const auto livre = [&](int l) { return l < c || l >= c + linhasCorpo; };
    Owned<TQuery> o = AbreQuery(
        f_.regimeRicms ? std::string(kSqlObservacaoGrupoIcmsNotaAvulsa) + kSqlCondicaoRegime
                       : Sql(kSqlObservacaoGrupoIcmsNotaAvulsa),
        {{"sequencial_nota", seq}});
    std::vector<std::string> fatias;
    for (; !o->Eof(); o->Next()) {
      const std::string t = TextoEmUmaLinha(Um(*o, "OBSERVACAO"));
      for (auto [inicio, tamanho] : {std::pair<size_t, size_t>{0, 139}, {139, 159}, {298, 152}}) {
        const std::string fatia = Fatia(t, inicio, tamanho);
        if (!fatia.empty()) fatias.push_back(fatia);
      }
    }
    // Never on an item line: a last page full of items reaches their line.
    const int propria =
        f_.gruposAposItens > 0 && linha_ < f_.gruposAposItens ? linha_ + 1 : f_.linhaGrupos;
    int l = LinhaTextosAcima(static_cast<int>(fatias.size()), propria, linha_,
                             f_.totais.base.linha, [&](int k) { return !livre(k); });
    for (const std::string& fatia : fatias) {
      while (!livre(l)) ++l;
      rd_.Imp(l++, 6, fatia);
    }
    rd_.Imp(c, f_.corpo.coluna, Fatia(corpo, 0, 150));
    rd_.Imp(c + 1, f_.corpo.coluna, Fatia(corpo, 150, 150));
  }

  // Below the transport box the blocks follow one another down to the
  // receipt stub: the ICMS table, the additional observations, the due-date
  // line and the classifications. Each keeps its own line unless the block
  // above reaches it, and then starts on the line after that block. The
  // observations print every part their own rule gives them, none cut for
  // the blocks under them, and those need their lines above the stub: a
  // note whose blocks do not all find their lines there is refused.
  void DadosAdicionais(const Variant& seq) {
    const int canhoto = std::min(f_.cliente.linha, f_.numeroForm.linha);
    const int ultimaIcms =
        ImprimeTabelaIcms(rd_, seq, f_.linhaIcms, {2, 11, 24, 49, 66}, f_.etiqueta, canhoto);
    int l = f_.linhaIcms;
    if (ultimaIcms > f_.linhaIcms) {
      rd_.Imp(f_.linhaIcms, f_.colunaCabecalhoIcms,
              "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
      l = std::max(f_.linhaAposIcms, ultimaIcms + 1);
    }
    const std::vector<std::string> classificacoes = ClassificacoesNotaAvulsa(seq, 8, f_.etiqueta);
    const int porLinha = static_cast<int>(f_.colunasClassificacao.size());
    const int linhasClassificacao =
        (static_cast<int>(classificacoes.size()) + porLinha - 1) / porLinha;
    const int vencimento = f_.vencimentos.linha > 0 ? 1 : 0;
    const int fim = canhoto - vencimento - linhasClassificacao;
    // The fifth to seventh parts only while the part before them is above 57.
    const std::vector<std::string> adicionais =
        n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()
            ? std::vector<std::string>()
            : FatiasAdicionais(S("OBSERVACOES_ADICIONAIS"), 70, 4, 7, l, 57);
    CabeNotaAvulsa(static_cast<int>(adicionais.size()), fim - l);
    for (const std::string& fatia : adicionais) rd_.Imp(l++, f_.colunaAdicionais, fatia);
    int abaixo = std::max(l, ultimaIcms + 1);
    if (vencimento > 0) {
      abaixo = std::max(abaixo, f_.vencimentos.linha);
      CabeNotaAvulsa(1, canhoto - abaixo);
      Vencimentos(seq, abaixo++);
    }
    ImprimeClassificacoes(rd_, classificacoes, std::max(f_.linhaClassificacao, abaixo),
                          f_.colunasClassificacao, canhoto);
  }

  // One due date alone; several, each after " / ".
  void Vencimentos(const Variant& seq, int linha) {
    Owned<TQuery> v = AbreQuery(kSqlVencimentos,
                                {{"codigo_empresa", n_->FieldByName("CODIGO_EMPRESA")->AsVariant()},
                                 {"sequencial_nota_saida", seq}});
    std::string texto = "Data Vencimento: ";
    if (v->RecordCount() == 1)
      texto += Um(*v, "DATA_VENCIMENTO");
    else
      for (; !v->Eof(); v->Next()) texto += " / " + Um(*v, "DATA_VENCIMENTO");
    rd_.Imp(linha, f_.vencimentos.coluna, Fatia(texto, 0, 60));
  }

  TComponent* owner_;
  TRDprint& rd_;
  const FormularioBrantel& f_;
  QuebraNotaAvulsa quebra_;
  TQuery* n_ = nullptr;
  int linha_ = 0;
};

}  // namespace

TotaisNotaAvulsa TotaisBrantel(int L) {
  TotaisNotaAvulsa t{{L, 12},      {L, 44},      {L, 80},      {L, 110},     {L, 138},
                     {L + 2, 12},  {L + 2, 44},  {L + 2, 80},  {L + 2, 110}, {L + 2, 138},
                     {L + 5, 2},   {L + 5, 98},  {L + 5, 102}, {L + 5, 128}, {L + 7, 2},
                     {L + 7, 82},  {L + 7, 120}, {L + 7, 128}, {L + 9, 12},  {L + 9, 20},
                     {L + 9, 116}, {L + 9, 142}, {comp12}};
  t.freteSempre = true;
  return t;
}

std::vector<Anulada> AnuladasBrantel(int L) {
  std::vector<Anulada> a;
  for (int l : {L, L + 2})
    for (int c : {12, 44, 80, 110, 138}) a.push_back({l, c, "******"});
  const std::vector<Anulada> transporte{{L + 5, 2, "****************"},
                                        {L + 5, 98, "**"},
                                        {L + 5, 102, "********"},
                                        {L + 5, 128, "********"},
                                        {L + 7, 2, "****************"},
                                        {L + 7, 82, "****************"},
                                        {L + 7, 120, "***"},
                                        {L + 7, 128, "*********"},
                                        {L + 9, 12, "***"},
                                        {L + 9, 20, "*****"},
                                        {L + 9, 116, "*******"},
                                        {L + 9, 142, "*******"}};
  a.insert(a.end(), transporte.begin(), transporte.end());
  return a;
}

void ImprimeFormularioBrantel(TComponent* Owner, TRDprint& RD,
                              const FormularioBrantel& Formulario) {
  Brantel(Owner, RD, Formulario).Imprime();
}

}  // namespace vorta
