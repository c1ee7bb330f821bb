// Moving between the detail's pages: each page reads again what it shows,
// and leaving for the batches saves the order first.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"

namespace vorta {

void TF_OrdemCompraDetalhe::PageControl1Change(TObject*) {
  // (set up here: the batches' live weight, read again on its page.)
}

void TF_OrdemCompraDetalhe::PageControl2Change(TObject*) {
  // (set up here: a batch-price row being edited is posted and applied.)
  TTabSheet* pagina = PageControl2->ActivePage();
  if (pagina == TabSheet2) {
    AtivaQuery();
  } else if (pagina == TabSheet9) {
    Q_Recebimento->Close();
    Q_Recebimento->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
    Q_Recebimento->Open();
  } else if (pagina == TabSheet5) {
    Ativa_Adiantamento();
  } else if (pagina == TabSheet12) {
    if (!ExisteAcerto() && MainTable->State() == dsEdit) {
      Grava();
      MainTable->Edit();
    }
    Q_LoteAbate->Close();
    Q_LoteAbate->ParamByName("ID_ORDEM_COMPRA").SetValue(NumeroOrdem());
    Q_LoteAbate->Open();
    // (set up here: the age column, the batch prices of the current batch
    // with its settled quantity, the commission value and the price
    // columns' editing.)
    permite_alterar_precos_lote = false;
    login_alteracao_LoteAbatePreco = false;
  }
  HabilitaTipoAbate();
}

void TF_OrdemCompraDetalhe::Q_RecebimentoAfterScroll(TDataSet& DataSet) {
  Q_GadoRecebido->Close();
  Q_GadoRecebido->ParamByName("ID_RECEBIMENTO_GADO")
      .SetValue(DataSet.IsEmpty() ? Variant() : DataSet.FieldByName("Número")->AsVariant());
  Q_GadoRecebido->Open();
}

// The settlements of the order belong to the settlement screens, which this
// version does not carry.
void TF_OrdemCompraDetalhe::btnAcertoClick(TObject*) {
  if (Q_LoteAbate->State() == dsEdit || Q_LoteAbate->State() == dsInsert) Q_LoteAbate->Post();
  if (Q_LoteAbate->UpdatesPending()) Q_LoteAbate->ApplyUpdates();
  // (also the batch prices, when they are carried.)
  TelaIndisponivel("TF_Acerto");
}

}  // namespace vorta
