#pragma once
// The standard duplicata of the boleto generator: Q_Duplicata lists, for the
// outgoing notes under VORTA.CLAUSULA_IN key 8, each receivable title of the
// note (or of the note's order) with its company and payer, and
// ppRpDuplicata prints one page per title holding the two copies ("1ª Via",
// "2ª Via"). The e-Doc console fills key 8, opens the query and previews the
// report when it has rows.
#include <memory>

#include "platform/core/Classes.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

class TDuplicata : public TComponent {
 public:
  explicit TDuplicata(TComponent* owner);
  ~TDuplicata() override;

  TQuery* Q_Duplicata{};
  std::unique_ptr<TBandedReport> ppRpDuplicata;

 private:
  std::unique_ptr<TDataSetPipeline> pipeline_;
  void CriaCopia(double topo, const char* sufixo, const char* via);
};

// Previews the duplicatas of the notes under key 8; nothing when none has a
// title.
void VisualizaDuplicatas();

}  // namespace vorta
