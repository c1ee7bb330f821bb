#pragma once
// "Romaneio Abate": the banded romaneio of one slaughter batch previewed for
// the order detail (layout "LAYOUT_N"): every slaughter record with its
// carcass, the batch's weights from the farm to the carcass with shrinkage
// and yields, the quality occurrences that discount weight, the slaughter
// summary by class and the negotiation with the seller's deductions. The
// form itself is never shown; visualizarRomaneio shows the report's preview.
#include <memory>
#include <vector>

#include "frame/C_Print_Form5.h"
#include "platform/db/Query.h"

namespace vorta {

class ReportPipeline;

class TF_OrdemCompraDetalheRomaneioAbate : public TF_Print_Form5 {
 public:
  explicit TF_OrdemCompraDetalheRomaneioAbate(TComponent* owner);
  ~TF_OrdemCompraDetalheRomaneioAbate() override;

  TQuery* QRelatorio{};
  TQuery* Q_Ocorrencias{};
  TQuery* Q_ResumoAbate{};
  TQuery* Q_Negociacao{};
  std::unique_ptr<TBandedReport> ppReport;

  void visualizarRomaneio(double id_lote_abate);

 private:
  std::vector<std::unique_ptr<ReportPipeline>> pipelines_;
  ReportPipeline* Pipeline(TDataSet& dados);
};

extern TF_OrdemCompraDetalheRomaneioAbate* F_OrdemCompraDetalheRomaneioAbate;

}  // namespace vorta
