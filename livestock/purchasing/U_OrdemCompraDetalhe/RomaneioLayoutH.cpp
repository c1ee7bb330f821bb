// The banded romaneio of the current batch ("LAYOUT_H"), shown in the
// report preview by the romaneio print.
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/RelatorioRomaneioAbate.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe/Impressoes.h"

namespace vorta {

// Connects the batch's weighings and its two summaries to the report held by Impressoes, and
// leaves the bands to MontaRelatorioRomaneioAbate. Opening Q_RomaneioAbate drives the rest: its
// AfterOpen closes both summary queries, hands them the ID_LOTE_ABATE it was itself opened with
// and opens them again, so that they follow the batch at each opening. Impressoes must already be
// on the screen, as the report and its pipelines come from it.
void TF_OrdemCompraDetalhe::MontaRomaneioLayoutH() {
  auto* impressoes = FindComponent<TOrdemCompraDetalheImpressoes>("Impressoes");
  Q_RomaneioAbate = QueryDaTela(this, "Q_RomaneioAbate", kSqlRomaneioAbateLote);
  Q_ResumoRomaneioAbate = QueryDaTela(this, "Q_ResumoRomaneioAbate", kSqlResumoRomaneioAbateLote);
  Q_ResumoRomaneioAbate2 =
      QueryDaTela(this, "Q_ResumoRomaneioAbate2", kSqlResumoEspecieRomaneioLote);
  Q_RomaneioAbate->AfterOpen = [this](TDataSet&) {
    for (TQuery* q : {Q_ResumoRomaneioAbate, Q_ResumoRomaneioAbate2}) {
      q->Close();
      q->ParamByName("ID_LOTE_ABATE")
          .SetValue(Q_RomaneioAbate->ParamByName("ID_LOTE_ABATE").Value());
      q->Open();
    }
  };
  rbRelatorioRomaneioAbate = &impressoes->rbRelatorioRomaneioAbate;
  rbRelatorioRomaneioAbate->Name = "rbRelatorioRomaneioAbate";
  MontaRelatorioRomaneioAbate(
      *rbRelatorioRomaneioAbate,
      {"Romaneio de Abate", false, Q_RomaneioAbate, Q_ResumoRomaneioAbate, Q_ResumoRomaneioAbate2,
       [impressoes](TDataSet& d) { return impressoes->Pipeline(d); }});
}

}  // namespace vorta
