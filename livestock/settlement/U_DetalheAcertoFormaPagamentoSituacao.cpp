/*
 * Edits one payment form of a settlement and keeps its percentage and its value in step with the
 * settlement's net value. Entering the percentage field notes the old share; leaving it checks the
 * sum of the stored shares and may fill the value; leaving a changed value writes the percentage
 * back. The edited row comes from Linha(), while the settlement screens' global pointers supply
 * the net value, the company and whether the row is new, so those screens must exist before this
 * one is built.
 */
#include "livestock/settlement/U_DetalheAcertoFormaPagamentoSituacao.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "livestock/settlement/U_FaturamentoDetalheSituacao.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheSituacao.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_DetalheAcertoFormaPagamentoSituacao* F_DetalheAcertoFormaPagamentoSituacao = nullptr;

namespace {

const char* const kSqlPorcentagem = R"sql(
select /*PRG# 3313*/ sum(percentagem) "Porcentagem" from vorta_pec.acerto_forma_pagamento where id_acerto = :id_acerto
)sql";

}  // namespace

TF_DetalheAcertoFormaPagamentoSituacao::TF_DetalheAcertoFormaPagamentoSituacao(TComponent* owner)
    : TCF_DetalheAcertoFormaPagamento(owner, F_ItemFaturamentoDetalheSituacao->DS_FormaPagamento) {
  Caption = "Detalhes Forma Pagamento";
  F_DetalheAcertoFormaPagamentoSituacao = this;
  DBEdit3->OnEnter = [this](TObject*) { valor_anterior = NumeroCampo(Linha(), "PERCENTAGEM"); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
}

TF_DetalheAcertoFormaPagamentoSituacao::~TF_DetalheAcertoFormaPagamentoSituacao() {
  // Clears the global only when it still points here, so destroying an older form leaves a newer
  // one's pointer alone.
  if (F_DetalheAcertoFormaPagamentoSituacao == this)
    F_DetalheAcertoFormaPagamentoSituacao = nullptr;
}

TDateTime TF_DetalheAcertoFormaPagamentoSituacao::BaseVencimento() { return DataHoraServidor(); }

TQuery* TF_DetalheAcertoFormaPagamentoSituacao::Parametros() {
  return F_FaturamentoDetalheSituacao->Q_Parametros;
}

Variant TF_DetalheAcertoFormaPagamentoSituacao::Empresa() {
  return F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant();
}

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit3Exit(TObject*) {
  TQuery* linha = Linha();
  auto q =
      AbreQuery(kSqlPorcentagem, {{"id_acerto", linha->FieldByName("ID_ACERTO")->AsVariant()}});
  if (q->IsEmpty()) return;
  const double gravadas = NumeroCampo(q.get(), "Porcentagem");
  const double porcentagem = NumeroCampo(linha, "PERCENTAGEM");
  const bool inserindo = F_ItemFaturamentoDetalheSituacao->situacao_pagamento == "N";
  // The stored sum already holds a changed row's old share, so that share comes out first: 100
  // stored, 40 on entry and 30 typed give 90. A new row is simply added.
  const double total = inserindo ? gravadas + porcentagem : gravadas - valor_anterior + porcentagem;
  // Shares of two decimals, compared in hundredths of a percent.
  if (Centavos(total) > 10000) {
    MessageDlg("Porcentagem não deve ultrapassar a 100% !", mtInformation, {mbOK});
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    throw EAbort();
  }
  // A value already present is kept; a null one is filled, so 25 % of a net 2000 gives 500.
  if (linha->FieldByName("VALOR")->IsNull())
    linha->FieldByName("VALOR")->SetValue(
        Variant(porcentagem *
                NumeroCampo(F_FaturamentoDetalheSituacao->Q_OutroAcerto, "VALOR_LIQUIDO") / 100));
}

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit4Exit(TObject*) {
  TQuery* linha = Linha();
  if (!linha->Modified()) return;
  // A settlement of no net value has no share to give a percentage of.
  const double liquido = NumeroCampo(F_FaturamentoDetalheSituacao->Q_OutroAcerto, "VALOR_LIQUIDO");
  if (liquido == 0) return;
  linha->FieldByName("PERCENTAGEM")->SetValue(Variant(NumeroCampo(linha, "VALOR") * 100 / liquido));
}

}  // namespace vorta
