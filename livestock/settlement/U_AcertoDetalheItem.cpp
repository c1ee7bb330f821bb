/*
 * Fits the shared payment form screen to the order settlement by overriding its hooks: due dates
 * count from the server's clock, and the transfer flag, parameters and company come from the list
 * behind F_Acerto. Both the list and the detail must exist before this screen is made, since the
 * base class receives the detail's data source.
 */
#include "frame/RotinasSessao.h"
#include "livestock/settlement/U_AcertoDetalheItem.h"

#include "frame/RotinasDataSet.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_Acerto.h"
#include "livestock/settlement/U_AcertoDetalhe.h"

namespace vorta {

TF_AcertoDetalheItem* F_AcertoDetalheItem = nullptr;

TF_AcertoDetalheItem::TF_AcertoDetalheItem(TComponent* owner)
    : TCF_DetalheAcertoFormaPagamento(owner, F_AcertoDetalhe->DS_FormaPagamento) {
  Caption = "Itens do Acerto Forma de Pagamento";
}

TF_AcertoDetalheItem::~TF_AcertoDetalheItem() {
  if (F_AcertoDetalheItem == this) F_AcertoDetalheItem = nullptr;
}

TDateTime TF_AcertoDetalheItem::BaseVencimento() { return DataHoraServidor(); }

bool TF_AcertoDetalheItem::CompraTransferencia() {
  return NumeroCampo(F_Acerto->MainTable, "COMPRA_TRANSFERENCIA") != 0;
}

TQuery* TF_AcertoDetalheItem::Parametros() { return F_Acerto->Q_Parametros; }

Variant TF_AcertoDetalheItem::Empresa() {
  return F_Acerto->MainTable->FieldByName("Empresa")->AsVariant();
}

void TF_AcertoDetalheItem::DBEdit3Exit(TObject*) {
  TQuery* linha = Linha();
  // A value other than 0 is kept, so changing the percentage afterwards does not recalculate it.
  if (NumeroCampo(linha, "VALOR") != 0) return;
  // A net value of 1000 at 25 percent gives 250.
  linha->FieldByName("VALOR")->SetValue(
      Variant(Redonda(2, NumeroCampo(F_Acerto->MainTable, "VALOR_LIQUIDO") *
                             NumeroCampo(linha, "PERCENTAGEM") / 100)));
}

}  // namespace vorta
