/*
 * Shows a memo on the order's JUSTIFICATIVA_CANCELAMENTO field and, when the exit button is
 * clicked, saves the order's pending changes in one transaction.
 */
#include "livestock/purchasing/U_JustificativaOrdemCompraGado.h"

#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_OrdemCompra.h"

namespace vorta {

TF_JustificativaOrdemCompraGado* F_JustificativaOrdemCompraGado = nullptr;

TF_JustificativaOrdemCompraGado::TF_JustificativaOrdemCompraGado(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Justificativa Ordem de Compra Gado";
  B_Sair->Caption = "&Gravar";
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", this);
  DBMemo1->Align = alClient;
  if (F_OrdemCompra) DBMemo1->bind(F_OrdemCompra->DS_MainTable, "JUSTIFICATIVA_CANCELAMENTO");
}

TF_JustificativaOrdemCompraGado::~TF_JustificativaOrdemCompraGado() {
  // Only the form the global points to clears it, so destroying another instance leaves it alone.
  if (F_JustificativaOrdemCompraGado == this) F_JustificativaOrdemCompraGado = nullptr;
}

void TF_JustificativaOrdemCompraGado::B_SairClick(TObject* Sender) {
  TF_Single_Form5::B_SairClick(Sender);
  if (!F_OrdemCompra) return;
  TQuery* ordem = F_OrdemCompra->MainTable;
  NaTransacao(*ordem->Database(), [&] {
    if (ordem->Editing()) ordem->Post();
    ordem->ApplyUpdates();
  });
  // An exception from the transaction skips this step, so the cached changes stay pending and can
  // be applied again.
  ordem->CommitUpdates();
  ordem->Edit();
}

}  // namespace vorta
