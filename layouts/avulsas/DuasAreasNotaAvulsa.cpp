#include "layouts/avulsas/DuasAreasNotaAvulsa.h"

#include <algorithm>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const char* const kValor = "###,###,##0.00";

double NumAreasNotaAvulsa(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }

}  // namespace

std::string DuasAreasNotaAvulsa::Descricao(TQuery& Item) {
  return TextoEmUmaLinha(TiraCaracteresEspeciais(Item.FieldByName("DESCRICAO")->AsString()));
}

void DuasAreasNotaAvulsa::AbreItens(const Variant& Nota, const std::string& SqlProdutos,
                                    const std::string& SqlServicos) {
  produtos_ = AbreQuery(SqlProdutos, {{"SEQ_NOTA", Nota}});
  servicos_ = AbreQuery(SqlServicos, {{"SEQ_NOTA", Nota}});
  totalProdutos_ = totalServicos_ = retido_ = 0;
  quebra_ = 'N';
  temServicos_ = !servicos_->Eof();
  // What decides whether the last product waits for the services: every
  // product line and every service description line beyond the first.
  const size_t parte = m_.primeiraParte;
  restantes_ = servicosRestantes_ = 0;
  for (produtos_->First(); !produtos_->Eof(); produtos_->Next()) {
    ++restantes_;
    const size_t t = TamanhoTexto(Descricao(*produtos_));
    if (t > parte) restantes_ += std::min<int>(static_cast<int>((t + parte - 1) / parte), 4);
  }
  for (servicos_->First(); !servicos_->Eof(); servicos_->Next()) {
    ++servicosRestantes_;
    const size_t t = TamanhoTexto(Descricao(*servicos_));
    if (t > parte) restantes_ += static_cast<int>((t + parte - 1) / parte);
  }
  produtos_->First();
  servicos_->First();
}

void DuasAreasNotaAvulsa::AreaItens() {
  linha_ = m_.primeiraLinhaProduto;
  linhaServico_ = m_.primeiraLinhaServico;
  produtosPagina_ = servicosBloco_ = 0;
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
}

void DuasAreasNotaAvulsa::Produto() {
  TQuery& p = *produtos_;
  totalProdutos_ += NumAreasNotaAvulsa(p, "VALOR_TOTAL");
  if (LinhaDeProduto(p)) {
    ColunasProduto(p, linha_);
    ++produtosPagina_;
    const std::string descricao = Descricao(p);
    rd_.ImpF(linha_, m_.colunaDescricao, ParteDescricao(Fatia(descricao, 0, m_.primeiraParte)),
             m_.fonteProduto);
    for (size_t inicio = m_.primeiraParte;
         inicio < m_.fimDescricao && TamanhoTexto(descricao) > inicio; inicio += m_.demaisPartes) {
      ++linha_;
      ++produtosPagina_;
      VerificaQuebraPagina();
      rd_.ImpF(linha_, m_.colunaDescricao,
               ParteDescricao(Fatia(descricao, inicio, m_.demaisPartes)), m_.fonteProduto);
    }
  } else {
    OutraLinhaProduto(p, linha_);
  }
  p.Next();
  ++linha_;
  --restantes_;
}

void DuasAreasNotaAvulsa::VerificaQuebraPagina() {
  // A product held back for the services lets the service block run, or
  // neither area would ever move on.
  if (produtos_->Eof() || produtosPagina_ >= m_.linhasProduto || segura_) {
    const bool coube = Servicos();
    AposBlocoServicos();
    if (!coube) {
      Pagina();
      return;
    }
    quebra_ = produtos_->Eof() && servicos_->Eof() && pendente_.empty() ? 'N' : 'S';
  }
  Pagina();
}

bool DuasAreasNotaAvulsa::Servicos() {
  servicosBloco_ = 0;
  TQuery& s = *servicos_;
  while (!s.Eof() && servicosBloco_ < m_.linhasServico) {
    if (!produtos_->Eof() && servicosRestantes_ == 1) break;
    ++servicosBloco_;
    if (!LinhaDeServico(s)) {
      OutraLinhaServico(s, linhaServico_);
      s.Next();
      ++linhaServico_;
      --servicosRestantes_;
      continue;
    }
    if (pendente_.empty()) {
      totalServicos_ += NumAreasNotaAvulsa(s, "VALOR_TOTAL");
      ColunasServico(s, linhaServico_);
      pendente_ = Descricao(s);
    }
    rd_.ImpF(linhaServico_, m_.colunaServico, ParteDescricao(Fatia(pendente_, 0, m_.parteServico)),
             m_.fonteServico);
    pendente_ = Fatia(pendente_, m_.parteServico, std::string::npos);
    if (TamanhoTexto(pendente_) >= 2) {
      if (servicosBloco_ == m_.linhasServico) {
        ++linhaServico_;
        quebra_ = 'S';
        return false;
      }
      ++linhaServico_;
      ++servicosBloco_;
      rd_.ImpF(linhaServico_, m_.colunaServico,
               ParteDescricao(TiraAcentos(Fatia(pendente_, 0, m_.parteServico))), m_.fonteServico);
      pendente_ = Fatia(pendente_, m_.parteServico, std::string::npos);
    }
    // Withheld once per service, or the amount would count its tax again
    // for every pass its description takes.
    if (m_.retencao && NumAreasNotaAvulsa(s, "IRRF") > 0 &&
        (m_.retencaoPorPassada || pendente_.empty())) {
      ++linhaServico_;
      retido_ += NumAreasNotaAvulsa(s, "IRRF") / 100 * NumAreasNotaAvulsa(s, "VALOR_TOTAL");
      rd_.ImpF(linhaServico_, 8, TextoRetencao(s, retido_), {comp12});
    }
    if (pendente_.empty()) s.Next();
    ++linhaServico_;
    --servicosRestantes_;
  }
  return true;
}

void DuasAreasNotaAvulsa::Pagina() {
  if (quebra_ != 'S') return;
  if (totalProdutos_ > 0)
    rd_.Imp(linha_, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalProdutos_));
  if (totalServicos_ > 0)
    rd_.Imp(linhaServico_, 28,
            "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalServicos_));
  AnulaPagina();
  rd_.Novapagina();
  CabecalhoContinuado();
  linha_ = m_.linhaProdutoContinuada;
  linhaServico_ = m_.primeiraLinhaServico;
  quebra_ = 'N';
  // A continued page counts its own lines, whatever the carried total.
  produtosPagina_ = 0;
  if (totalProdutos_ > 0) {
    rd_.Imp(linha_, m_.colunaTransporteProduto,
            "DE TRANSPORTE ..... " + FormatFloat(kValor, totalProdutos_));
    produtosPagina_ = 1;
    ++linha_;
  }
  if (totalServicos_ > 0) {
    rd_.Imp(linhaServico_, 2, "DE TRANSPORTE ..... " + FormatFloat(kValor, totalServicos_));
    ++linhaServico_;
  }
}

}  // namespace vorta
