// "Imprimir Acerto": the settlement statement of the batches the clerk
// chose, each with every batch settled together with it.
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// The batches of the settlements, not cancelled, that hold a batch.
const char* const kSqlAcertoLote = R"sql(
SELECT /*PRG# 3362*/ L.NUMERO_LOTE, L.ID_LOTE_ABATE
  FROM VORTA_PEC.LOTE_ABATE L
 WHERE L.ID_LOTE_ABATE IN (SELECT AL2.ID_LOTE_ABATE
                             FROM VORTA_PEC.ACERTO_LOTE AL, VORTA_PEC.ACERTO A,
                                  VORTA_PEC.ACERTO_LOTE AL2
                            WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE
                              AND A.ID_ACERTO = AL.ID_ACERTO
                              AND NVL(A.CANCELADO, 0) = 0
                              AND AL2.ID_ACERTO = A.ID_ACERTO)
 ORDER BY L.NUMERO_LOTE
)sql";

}  // namespace

// Saves the pending batch and price edits, gathers the batch ids in clause list 1 and shows the
// report modally. The list has to be complete before ShowModal.
void TF_OrdemCompraDetalhe::SpeedButton5Click(TObject*) {
  if (!Q_AcertoLote) Q_AcertoLote = QueryDaTela(this, "Q_AcertoLote", kSqlAcertoLote);
  // Post comes first because ApplyUpdates sends only what is already in the cache; the row still
  // being edited would otherwise be left out.
  if (Q_LoteAbate->Editing()) Q_LoteAbate->Post();
  if (Q_LoteAbate->UpdatesPending()) Q_LoteAbate->ApplyUpdates();
  if (auto* precos = FindComponent<TQuery>("Q_LoteAbatePreco")) {
    if (precos->Active() && precos->Editing()) precos->Post();
    if (precos->UpdatesPending()) precos->ApplyUpdates();
  }

  auto* relatorio = make<TF_OrdemCompraDetalheRelAdiantamento>(this);
  // Frees the report on every way out, including an exception while the batches are gathered.
  ScopeExit libera([relatorio] { relatorio->Free(); });
  relatorio->vORDEM_COMPRA = MainTable->FieldByName("Número Ordem Compra")->AsFloat();
  relatorio->vFILTRA_LOTE_ABATE = 1;
  const bool unico = cbxReciboUnico->Checked();
  relatorio->vIMPRIME_RECIBO_UNICO = unico ? 1 : 0;

  // Empties the list first, or batches from an earlier print would remain in it.
  LimpaClausulaIn(1);
  // A batch without a settlement is listed alone. Two chosen batches of one settlement each bring
  // in the whole group, so an id can be inserted twice.
  auto listaLote = [this](const Variant& lote) {
    Q_AcertoLote->Close();
    Q_AcertoLote->ParamByName("ID_LOTE_ABATE").SetValue(lote);
    Q_AcertoLote->Open();
    if (Q_AcertoLote->IsEmpty()) return InsereClausulaIn(1, lote);
    for (Q_AcertoLote->First(); !Q_AcertoLote->Eof(); Q_AcertoLote->Next())
      InsereClausulaIn(1, Q_AcertoLote->FieldByName("ID_LOTE_ABATE")->AsVariant());
  };
  TcxGridDBTableView* grade = cxGrid2DBTableView1;
  const int selecionados = grade->SelectedRowCount();
  {
    // However the choice ends, the batches' controls follow the dataset again.
    Q_LoteAbate->DisableControls();
    ScopeExit reativa([this] { Q_LoteAbate->EnableControls(); });
    // A single receipt with fewer than two rows selected covers all the order's batches.
    if (unico && selecionados < 2) {
      for (Q_LoteAbate->First(); !Q_LoteAbate->Eof(); Q_LoteAbate->Next())
        listaLote(Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsVariant());
    } else if (unico) {
      // Reads the selected rows by record number, without moving the dataset's cursor.
      const int campo = Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->Index();
      std::vector<int> linhas;
      for (int i = 0; i < selecionados; ++i) linhas.push_back(grade->SelectedRows(i).Index);
      // Puts the batches in grid order, whatever order they were clicked in.
      std::sort(linhas.begin(), linhas.end());
      for (int linha : linhas) listaLote(Q_LoteAbate->RowValue(grade->Rows(linha).RecNo, campo));
    } else {
      // Without the single receipt only the current batch counts, even if several are selected.
      listaLote(Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsVariant());
    }
  }
  // The loop over all batches leaves the cursor at the end, so the batch in id_lote_abate is made
  // current again.
  if (unico && selecionados >= 1) Q_LoteAbate->Locate("ID_LOTE_ABATE", Variant(id_lote_abate));
  relatorio->ShowModal();
}

}  // namespace vorta
