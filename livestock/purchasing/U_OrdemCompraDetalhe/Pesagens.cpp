// The batches' weighings and schedule from the order detail: the weighing
// generation (behind the hidden shortcut), the reclassification, the
// slaughter schedule of the day and the check that lets it add the
// order's first batch; the save and the leave, which end pending batch and
// price edits.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/TelaIndisponivel.h"
#include "livestock/purchasing/U_GeraPesagemCarcaca.h"
#include "livestock/purchasing/U_OrdemCompraAlteraEscalaAbate.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_ReclassificacaoPesagens.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

const char* const kSqlItensRecebidos = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM vorta_pec.item_recebimento_gado I, vorta_pec.recebimento_gado R
 WHERE I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
   AND R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlLotesDaOrdem = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM vorta_pec.lote_abate
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

}  // namespace

void TF_OrdemCompraDetalhe::SpeedButton2Click(TObject*) {
  GravaLotesPendentes();
  {
    Owned<TF_GeraPesagemCarcaca> gera(make<TF_GeraPesagemCarcaca>(this, "F_GeraPesagemCarcaca"));
    F_GeraPesagemCarcaca = gera.get();
    ScopeExit esquece([] { F_GeraPesagemCarcaca = nullptr; });
    gera->ShowModal();
  }
  AbrePrecosLote();
  AtivaBotoesLote();
}

void TF_OrdemCompraDetalhe::SpeedButton4Click(TObject*) {
  GravaLotesPendentes();
  {
    Owned<TF_ReclassificacaoPesagens> reclassifica(
        make<TF_ReclassificacaoPesagens>(this, "F_ReclassificacaoPesagens"));
    reclassifica->ShowModal();
  }
  Q_LoteAbatePreco->Close();
  Q_LoteAbatePreco->Open();
}

// The shortcut shows or hides the weighing generation once a settlement
// supervisor (a user with the settlement release right) confirms.
void TF_OrdemCompraDetalhe::Visualizar1Click(TObject*) {
  if (ConfirmaSupervisorAcerto(this, "LIBERAR_ACERTO", "Visualizar Tudo da Ordem de Compra"))
    SpeedButton2->SetVisible(!SpeedButton2->Visible());
}

void TF_OrdemCompraDetalhe::SpeedButton39Click(TObject*) {
  if (!SpeedButton39->Enabled()) return;
  if (MainTable->Editing()) {
    Grava();
    MainTable->Edit();
  }
  // The batches and their prices are read again however the schedule ended.
  ScopeExit rele([this] {
    Q_LoteAbate->Close();
    if (!Q_LoteAbate->Prepared()) Q_LoteAbate->Prepare();
    Q_LoteAbate->ParamByName("ID_ORDEM_COMPRA").SetValue(NumeroOrdem());
    Q_LoteAbate->Open();
    AbrePrecosLote();
  });
  Owned<TF_OrdemCompraAlteraEscalaAbate> escala(
      make<TF_OrdemCompraAlteraEscalaAbate>(this, "F_OrdemCompraAlteraEscalaAbate"));
  escala->ShowModal();
}

bool TF_OrdemCompraDetalhe::LancarLoteAbatePreco(const Variant& OrdemCompra) {
  auto recebidos = AbreQuery(kSqlItensRecebidos, {{"ID_ORDEM_COMPRA_GADO", OrdemCompra}});
  if (ValorOuZero(recebidos->FieldByName("QUANTIDADE")->Value()) > 0) {
    Application().MessageBox(
        "Esta Ordem de Compra já foi recebida.\rCaso deseje incluir um novo lote, faça através do "
        "programa \"Altera Escala do Abate\"",
        "Atenção", MB_ICONWARNING);
    return false;
  }
  auto lotes = AbreQuery(kSqlLotesDaOrdem, {{"ID_ORDEM_COMPRA_GADO", OrdemCompra}});
  if (ValorOuZero(lotes->FieldByName("QUANTIDADE")->Value()) > 0) {
    Application().MessageBox(
        "Já existe um Lote Abate lançado para esta Ordem de Compra\rCaso deseje incluir um novo "
        "lote, somente será possível após o Recebimento do Gado, através do programa \"Altera "
        "Escala do Abate\"",
        "Atenção", MB_ICONWARNING);
    return false;
  }
  return true;
}

void TF_OrdemCompraDetalhe::B_GravaClick(TObject* Sender) {
  TF_DetailGrid5::B_GravaClick(Sender);
  GravaLotesPendentes();
}

void TF_OrdemCompraDetalhe::B_SairClick(TObject* Sender) {
  if (PageControl2->ActivePage() == TabSheet12 && cxGrid2->CanFocus()) cxGrid2->SetFocus();
  TF_DetailGrid5::B_SairClick(Sender);
}

}  // namespace vorta
