// The order the detail was closed on, read again on its own: with the list's
// criteria and only its slaughter day, so that its joined figures, its texts
// and its position among the day's orders come out as a new reading of the
// whole list would give them, without reading the other days of the window.
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "platform/db/Query.h"

namespace vorta {

void TF_OrdemCompra::ReleOrdemAtual(const Variant& DiaLido) {
  TQuery* m = MainTable;
  // What the detail left in the row unsaved goes, as a new reading drops it.
  if (m->Editing()) m->Cancel();
  const bool comLinha = m->Active() && !m->IsEmpty();
  const Variant chave = comLinha ? m->FieldByName("Número Ordem Compra")->Value() : Variant();
  const Variant dia = comLinha ? m->FieldByName("Data Abate")->Value() : Variant();
  // An order moved to another day moves the positions of both days' orders:
  // only a new reading of the list places them all.
  if (!chave.IsNull() && !dia.IsNull() && !DiaLido.IsNull() && dia.AsFloat() == DiaLido.AsFloat()) {
    auto q = NovaQuery({AtivaCriterioTexto(m->SQL.Text(), {"DIA"}, true)});
    for (int i = 0; i < m->Params.Count(); ++i)
      q->ParamByName(m->Params[i].Name()).SetValue(m->Params[i].Value());
    q->ParamByName("DIA_ABATE").SetValue(dia);
    q->Open();
    // Not found: the order left the list's line, company or criteria.
    if (q->Locate("Número Ordem Compra", chave)) {
      m->RefreshCurrentRow(*q);
      MainTableAfterScroll(*m);
      return;
    }
  }
  const TBookmark marca = m->GetBookmark();
  m->Close();
  m->Open();
  if (!chave.IsNull() && m->Locate("Número Ordem Compra", chave)) return;
  if (m->BookmarkValid(marca)) m->GotoBookmark(marca);
}

}  // namespace vorta
