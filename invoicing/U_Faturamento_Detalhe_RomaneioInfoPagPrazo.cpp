/*
 * Builds the two-field dialog for one instalment and binds it to the owner's instalment source.
 */
#include "invoicing/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"

#include "invoicing/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

namespace vorta {

TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Informações do Pagamento a Prazo";
  auto* pagamento = dynamic_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete*>(owner);
  make<TLabel>(this, "lblVencimento", this)->Caption = "Vencimento";
  DBEdit_Vencimento = make<TcxDBDateEdit>(this, "DBEdit_Vencimento", this);
  make<TLabel>(this, "lblValorParcela", this)->Caption = "Valor Parcela";
  DBEdit_ValorParcela = make<TDBEdit>(this, "DBEdit_ValorParcela", this);
  // Binding needs a payment dialog as owner; with another owner the cast gives null and both
  // fields are created but stay unbound.
  if (pagamento) {
    DBEdit_Vencimento->bind(pagamento->DS_Parcelas, "DATA_VENCIMENTO");
    DBEdit_ValorParcela->bind(pagamento->DS_Parcelas, "VALOR_PARCELA");
  }
  FirstTabField = DBEdit_Vencimento;
}

}  // namespace vorta
