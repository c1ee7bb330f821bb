#pragma once
// What the order detail's prints keep while the screen lives: the text
// printer and the two banded romaneios with the pipelines they read. The
// screen owns it as a component; its members are the screen's RDprint1,
// ppLayout_M and rbRelatorioRomaneioAbate.
#include <memory>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/RDprint.h"

namespace vorta {

class TOrdemCompraDetalheImpressoes : public TComponent {
 public:
  explicit TOrdemCompraDetalheImpressoes(TComponent* owner) : TComponent(owner) {}

  TRDprint RDprint1;
  TBandedReport ppLayout_M;
  TBandedReport rbRelatorioRomaneioAbate;

  // A pipeline over the dataset, kept as long as the reports.
  ReportPipeline* Pipeline(TDataSet& dados) {
    pipelines_.push_back(std::make_unique<TDataSetPipeline>(dados));
    return pipelines_.back().get();
  }

 private:
  std::vector<std::unique_ptr<ReportPipeline>> pipelines_;
};

}  // namespace vorta
