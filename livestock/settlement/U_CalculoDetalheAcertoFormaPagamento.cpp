/*
 * Adapts the shared payment form detail to the settlement calculation by supplying its data source
 * and answering the base class's questions about date, parameters and company.
 * F_CalculoFaturamentoEntrada must exist before construction, and the other two forms by the time
 * their queries are asked for.
 */
#include "frame/RotinasSessao.h"
#include "livestock/settlement/U_CalculoDetalheAcertoFormaPagamento.h"

#include "livestock/settlement/U_CalculoFaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"

namespace vorta {

TF_CalculoDetalheAcertoFormaPagamento* F_CalculoDetalheAcertoFormaPagamento = nullptr;

TF_CalculoDetalheAcertoFormaPagamento::TF_CalculoDetalheAcertoFormaPagamento(TComponent* owner)
    : TCF_DetalheAcertoFormaPagamento(owner, F_CalculoFaturamentoEntrada->DS_AcertoFormaPagamento) {
  Caption = "Detalhes da Forma de Pagamento";
  F_CalculoDetalheAcertoFormaPagamento = this;
}

TF_CalculoDetalheAcertoFormaPagamento::~TF_CalculoDetalheAcertoFormaPagamento() {
  if (F_CalculoDetalheAcertoFormaPagamento == this) F_CalculoDetalheAcertoFormaPagamento = nullptr;
}

// Deliberately empty: it replaces whatever the base class does on leaving this field.
void TF_CalculoDetalheAcertoFormaPagamento::DBEdit3Exit(TObject*) {}

TDateTime TF_CalculoDetalheAcertoFormaPagamento::BaseVencimento() { return DataHoraServidor(); }

bool TF_CalculoDetalheAcertoFormaPagamento::CompraTransferencia() { return false; }

TQuery* TF_CalculoDetalheAcertoFormaPagamento::Parametros() {
  return F_FaturamentoDetalhe->Q_Parametros;
}

// Taken from the current row of the company query on the settlement list.
Variant TF_CalculoDetalheAcertoFormaPagamento::Empresa() {
  return F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant();
}

}  // namespace vorta
