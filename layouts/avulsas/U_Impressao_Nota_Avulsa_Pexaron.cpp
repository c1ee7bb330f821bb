#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Pexaron.h"

#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kValor = "###,###,##0.00";
const char* const kQuantidade = "00#.###";
const CabecalhoNotaAvulsa kCabecalho{
    {7, 102}, {5, 100},  {12, 12},  {12, 58}, {15, 12}, {15, 110}, {15, 144}, {17, 12},
    {17, 86}, {17, 120}, {17, 144}, {19, 12}, {19, 80}, {19, 97},  {19, 104}, {expandido}};

const TotaisNotaAvulsa kTotais{{66, 23}, {66, 52},  {66, 83},  {66, 111}, {66, 141}, {68, 23},
                               {68, 52}, {68, 83},  {68, 111}, {68, 141}, {71, 12},  {71, 93},
                               {71, 98}, {71, 130}, {73, 12},  {73, 87},  {73, 114}, {73, 133},
                               {75, 15}, {75, 30},  {75, 116}, {75, 141}, {}};

class Pexaron {
 public:
  Pexaron(TComponent* owner, TRDprint& rd) : owner_(owner), rd_(rd) {}

  void Imprime() {
    TPrintDialog* dialogo = DialogoImpressaoNotaAvulsa(owner_);
    Owned<TQuery> cabecalho = AbreNotasAvulsasListadas();
    n_ = cabecalho.get();
    if (!dialogo->Execute()) return;
    rd_.TamanhoQteLinhas = 100;
    rd_.TamanhoQteColunas = 165;
    rd_.TamanhoQteLPP = Oito;
    rd_.FonteTamanhoPadrao = S20cpp;
    rd_.OpcoesPreview.Preview = true;
    rd_.Abrir();
    while (!n_->Eof()) {
      Nota();
      MarcaNotaImpressa(*n_);
      n_->Next();
      if (!n_->Eof()) rd_.Novapagina();
    }
    n_->Close();
    rd_.Fechar();
  }

 private:
  std::string S(const char* campo) const { return n_->FieldByName(campo)->AsString(); }
  double F(const char* campo) const { return n_->FieldByName(campo)->AsFloat(); }
  static std::string Um(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
  static double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }
  static std::string Descricao(TQuery& q) {
    return TextoEmUmaLinha(TiraCaracteresEspeciais(Um(q, "DESCRICAO")));
  }

  void Nota() {
    numero_ = F("NOTA_SAIDA");
    const Variant seq = n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant();
    produtos_ = AbreQuery(kSqlProdutosNotaAvulsa, {{"SEQ_NOTA", seq}});
    servicos_ = AbreQuery(kSqlServicosNotaAvulsa, {{"SEQ_NOTA", seq}});
    ContaLinhas();
    totalProdutos_ = totalServicos_ = retido_ = 0;
    quebra_ = 'N';
    temServicos_ = !servicos_->Eof();

    Cabecalho(false);
    Parcelas(seq);
    AreaItens();
    Observacoes();
    if (temServicos_) TotaisServico(seq);
    ImprimeTotaisNota(rd_, *n_, kTotais);
    DadosAdicionais(seq);
  }

  // What decides whether the last product waits for the services: every
  // product line and every service description line beyond the first.
  void ContaLinhas() {
    restantes_ = 0;
    servicosRestantes_ = 0;
    for (produtos_->First(); !produtos_->Eof(); produtos_->Next()) {
      ++restantes_;
      const size_t t = TamanhoTexto(Descricao(*produtos_));
      if (t > 45) restantes_ += std::min<int>(static_cast<int>((t + 44) / 45), 4);
    }
    for (servicos_->First(); !servicos_->Eof(); servicos_->Next()) {
      ++servicosRestantes_;
      const size_t t = TamanhoTexto(Descricao(*servicos_));
      if (t > 45) restantes_ += static_cast<int>((t + 44) / 45);
    }
    produtos_->First();
    servicos_->First();
  }

  void Cabecalho(bool continuacao) {
    ImprimeCabecalhoNota(rd_, *n_, kCabecalho);
    if (continuacao) rd_.Imp(19, 114, FormatDateTime("hh:nn:ss", DataHoraServidor()));
  }

  void Parcelas(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(kSqlParcelasNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    const int colunas[] = {59, 85, 113, 139};
    for (int col : colunas) {
      if (t->Eof()) break;
      rd_.Imp(26, col, AlinhaDireita(Um(*t, "NUMERO_TITULO"), 20));
      rd_.Imp(28, col, AlinhaDireita(Um(*t, "DATA_VENCIMENTO"), 20));
      rd_.Imp(29, col, AlinhaDireita(FormatFloat(kValor, Num(*t, "VALOR")), 20));
      t->Next();
    }
  }

  void AreaItens() {
    linha_ = 30;
    linhaServico_ = 52;
    produtosPagina_ = servicosPagina_ = 0;
    pendente_.clear();
    while (!produtos_->Eof() || !servicos_->Eof()) {
      segura_ = false;
      if (!produtos_->Eof()) {
        if (restantes_ > 1 || (restantes_ == 1 && servicosRestantes_ <= 12))
          Produto();
        else
          segura_ = true;
      }
      VerificaQuebraPagina();
    }
    ++linha_;
  }

  void Produto() {
    TQuery& p = *produtos_;
    totalProdutos_ += Num(p, "VALOR_TOTAL");
    if (!p.FieldByName("CODIGO_PRODUTO")->IsNull())
      rd_.Imp(linha_, 7, RetRec(FormatFloat("#####", Num(p, "CODIGO_PRODUTO")), 7));
    rd_.Imp(linha_, 64, RetRec(FormatFloat(kQuantidade, Num(p, "QUANTIDADE")), 7));
    rd_.Imp(linha_, 73, Fatia(Um(p, "CODIGO_CLASSIFICACAO"), 0, 4));
    rd_.Imp(linha_, 78, Um(p, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd_.Imp(linha_, 84, Fatia(Um(p, "CODIGO_UNIDADE_MEDIDA"), 0, 3));
    rd_.Imp(linha_, 91, RetRec(FormatFloat("#####.00", Num(p, "PESO")), 6));
    rd_.Imp(linha_, 104, RetRec(FormatFloat(kValor, Num(p, "VALOR_UNITARIO")), 9));
    rd_.Imp(linha_, 125, RetRec(FormatFloat(kValor, Num(p, "VALOR_TOTAL")), 10));
    rd_.Imp(linha_, 139, FormatFloat("#0", Num(p, "ICMS")));
    rd_.Imp(linha_, 144, FormatFloat("#0.0", Num(p, "IPI")));
    ++produtosPagina_;
    const std::string descricao = Descricao(p);
    rd_.Imp(linha_, 16, Fatia(descricao, 0, 45));
    for (size_t inicio = 45; inicio < 180 && TamanhoTexto(descricao) > inicio; inicio += 45) {
      ++linha_;
      ++produtosPagina_;
      VerificaQuebraPagina();
      rd_.Imp(linha_, 16, Fatia(descricao, inicio, 45));
    }
    p.Next();
    ++linha_;
    --restantes_;
  }

  void VerificaQuebraPagina() {
    // A product held back for the services lets the service box run, or
    // neither would ever move on.
    if (produtos_->Eof() || produtosPagina_ >= 10 || segura_) {
      if (!Servicos()) {
        Pagina();
        return;
      }
      quebra_ = produtos_->Eof() && servicos_->Eof() && pendente_.empty() ? 'N' : 'S';
    }
    Pagina();
  }

  // False when a description ran out of room in the box.
  bool Servicos() {
    servicosPagina_ = 0;
    TQuery& s = *servicos_;
    while (!s.Eof() && servicosPagina_ <= 4) {
      if (!produtos_->Eof() && servicosRestantes_ == 1) break;
      ++servicosPagina_;
      if (pendente_.empty()) {
        totalServicos_ += Num(s, "VALOR_TOTAL");
        rd_.Imp(linhaServico_, 8, RetRec(FormatFloat(kQuantidade, Num(s, "QUANTIDADE")), 7));
        rd_.Imp(linhaServico_, 108, RetRec(FormatFloat(kValor, Num(s, "VALOR_UNITARIO")), 9));
        rd_.Imp(linhaServico_, 125, RetRec(FormatFloat(kValor, Num(s, "VALOR_TOTAL")), 10));
        pendente_ = Descricao(s);
      }
      rd_.Imp(linhaServico_, 20, Fatia(pendente_, 0, 80));
      pendente_ = Fatia(pendente_, 80, std::string::npos);
      if (TamanhoTexto(pendente_) >= 2) {
        if (servicosPagina_ == 5) {
          ++linhaServico_;
          quebra_ = 'S';
          return false;
        }
        ++linhaServico_;
        ++servicosPagina_;
        rd_.Imp(linhaServico_, 20, TiraAcentos(Fatia(pendente_, 0, 80)));
        pendente_ = Fatia(pendente_, 80, std::string::npos);
      }
      if (Num(s, "IRRF") > 0) {
        ++linhaServico_;
        retido_ += Num(s, "IRRF") / 100 * Num(s, "VALOR_TOTAL");
        rd_.ImpF(linhaServico_, 8,
                 "Imposto de Renda Retido na Fonte " + FormatFloat("#0", Num(s, "IRRF")) +
                     "% : " + FormatFloat(kValor, retido_),
                 {comp12});
      }
      if (pendente_.empty()) s.Next();
      ++linhaServico_;
      --servicosRestantes_;
    }
    return true;
  }

  void Pagina() {
    if (quebra_ != 'S') return;
    if (totalProdutos_ > 0)
      rd_.Imp(linha_, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalProdutos_));
    if (totalServicos_ > 0)
      rd_.Imp(linhaServico_, 28,
              "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalServicos_));
    AnulaTotais(rd_, kTotais);
    if (temServicos_)
      for (int l : {56, 59, 62}) rd_.Imp(l, 144, ReplicaCaracter(u'*', 10));
    rd_.ImpF(69, 71, FormatFloat("000000", numero_), {expandido});
    rd_.Novapagina();
    Cabecalho(true);
    linha_ = 26;
    linhaServico_ = 52;
    quebra_ = 'N';
    // A continued page counts its own lines, whatever the carried total.
    produtosPagina_ = 0;
    if (totalProdutos_ > 0) {
      rd_.Imp(26, 8, "DE TRANSPORTE ..... " + FormatFloat(kValor, totalProdutos_));
      produtosPagina_ = 1;
      linha_ = 27;
    }
    if (totalServicos_ > 0) {
      rd_.Imp(52, 2, "DE TRANSPORTE ..... " + FormatFloat(kValor, totalServicos_));
      servicosPagina_ = 1;
      linhaServico_ = 53;
    }
  }

  void Observacoes() {
    if (ImprimeObservacoesCorpo(rd_, *n_, linha_, 16, 133, 133) > 20) RecusaNotaLonga();
  }

  void TotaisServico(const Variant& seq) {
    Owned<TQuery> t = AbreQuery(kSqlTotaisServicoNotaAvulsa, {{"Sequencial", seq}});
    rd_.Imp(56, 144, RetRec(FormatFloat("#0.0", Num(*t, "ALIQUOTA_ISS")), 10));
    rd_.Imp(62, 144, RetRec(FormatFloat(kValor, Num(*t, "VALOR_TOTAL_SERVICO")), 10));
    Owned<TQuery> iss = AbreQuery(kSqlValorIssNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    rd_.Imp(59, 144, RetRec(FormatFloat(kValor, Num(*iss, "VALOR_ISS")), 10));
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
    Owned<TQuery> icms = AbreQuery(kSqlTabelaIcmsNotaAvulsa, {{"SEQUENCIAL_NOTA_SAIDA", seq}});
    // The heading stands above the rows.
    if (!icms->Eof())
      rd_.Imp(78, 92, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    ImprimeTabelaIcms(rd_, seq, 78, {93, 97, 111, 129, 146});
    ImprimeClassificacoes(rd_, seq, 85, {91, 107, 123, 139});
  }

  TComponent* owner_;
  TRDprint& rd_;
  TQuery* n_ = nullptr;
  Owned<TQuery> produtos_, servicos_;
  double numero_ = 0;
  int linha_ = 0, linhaServico_ = 0, produtosPagina_ = 0, servicosPagina_ = 0;
  int restantes_ = 0, servicosRestantes_ = 0;
  double totalProdutos_ = 0, totalServicos_ = 0, retido_ = 0;
  std::string pendente_;
  char quebra_ = 'N';
  bool temServicos_ = false, segura_ = false;
};

}  // namespace

void Impressao_Nota_Avulsa_Pexaron(TComponent* Owner, TRDprint* RD) {
  Pexaron(Owner, *RD).Imprime();
}

}  // namespace vorta
