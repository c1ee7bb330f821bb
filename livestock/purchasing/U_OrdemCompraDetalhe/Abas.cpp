// Moving between the detail's pages: each page reads again what it shows,
// and leaving for the batches saves the order first.
#include "frame/Rotinas.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/settlement/U_Acerto.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

void TF_OrdemCompraDetalhe::PageControl1Change(TObject*) {
  if (PageControl1->ActivePage() != TabPesoVivoLote) return;
  Q_LoteAbateNegociacao->Close();
  Q_LoteAbateNegociacao->ParamByName("ID_ORDEM_COMPRA").SetValue(NumeroOrdem());
  Q_LoteAbateNegociacao->Open();
}

void TF_OrdemCompraDetalhe::PageControl2Change(TObject*) {
  if (Q_LoteAbatePreco->Editing()) {
    Q_LoteAbatePreco->Post();
    GravaLotesPendentes();
  }
  // Price change mode ends with the page it was opened on.
  permite_alterar_precos_lote = false;
  login_alteracao_LoteAbatePreco = false;
  BloqueiaEdicaoPrecos();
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
    ColunaPreco("DESC_IDADE")->Visible = AgruparPorIdade();
    // Reopening the batches read the focused batch's prices and its
    // settled heads.
    DigitaValorComissao();
  }
  HabilitaTipoAbate();
}

void TF_OrdemCompraDetalhe::Q_RecebimentoAfterScroll(TDataSet& DataSet) {
  Q_GadoRecebido->Close();
  Q_GadoRecebido->ParamByName("ID_RECEBIMENTO_GADO")
      .SetValue(DataSet.IsEmpty() ? Variant() : DataSet.FieldByName("Número")->AsVariant());
  Q_GadoRecebido->Open();
}

// The order's settlements and their payment forms.
void TF_OrdemCompraDetalhe::btnAcertoClick(TObject*) {
  if (Q_LoteAbate->Editing()) Q_LoteAbate->Post();
  GravaLotesPendentes();
  F_Acerto = make<TF_Acerto>(&Application(), "F_Acerto");
  ScopeExit libera([] {
    if (F_Acerto) F_Acerto->Free();
  });
  F_Acerto->FIdOrdemCompraGado = ValorOuZero(NumeroOrdem());
  F_Acerto->ShowModal();
}

}  // namespace vorta
