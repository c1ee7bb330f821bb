#pragma once
// "Divergências Homologação Boleto": the fields of a homologated account's
// boleto configuration that changed since its homologation, as the last
// check found them (U_ValidacaoHomologacaoBoleto.h), each with its old and
// new value, shown in the preview.
#include <memory>

#include "frame/C_Filter.h"
#include "platform/db/Query.h"

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TReportItem;

class TF_Rel_DivergenciaHomologacao : public TFilter {
 public:
  explicit TF_Rel_DivergenciaHomologacao(TComponent* owner);
  ~TF_Rel_DivergenciaHomologacao() override;

  TQuery* Q_DivergenciaHomologacaoBoleto{};
  std::unique_ptr<TDataSetPipeline> ppDBPipeline1;
  std::unique_ptr<TBandedReport> ppReport1;
  TReportItem* ppImageLogo{};
  TReportItem* ppLabelTitulo{};
  TReportItem* ppLabelUsuario{};

  void Pr_ImprimeDivergenciaHomologacao();
};

}  // namespace vorta
