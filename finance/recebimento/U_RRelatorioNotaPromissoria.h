#pragma once
// The promissory note: one note per receivable title listed under
// VORTA.CLAUSULA_IN key 0, on a sheet of 210.1 x 137.6 mm, with its due
// date and amount written out in words and, under it, the titles the note
// stands for (Q_Titulos). The conversion dialog prints the new title it
// shows; the settled titles' tab prints the new titles of a conversion.
#include <memory>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

class TF_RRelatorioNotaPromissoria : public TComponent {
 public:
  explicit TF_RRelatorioNotaPromissoria(TComponent* owner);
  ~TF_RRelatorioNotaPromissoria() override;

  TQuery* Q_Relatorio{};
  TQuery* Q_Titulos{};
  std::unique_ptr<TBandedReport> ppReport;

  void Preview();

 private:
  std::unique_ptr<TDataSetPipeline> relatorio_, titulos_;
  bool primeiraLinha_ = true;
  void CriaNota();
  void CriaTitulos();
  void ppDetailBand1BeforePrint();
};

extern TF_RRelatorioNotaPromissoria* F_RRelatorioNotaPromissoria;

// Lists `titulos` under key 0 and previews their promissory notes.
void ImprimeNotaPromissoria(const std::vector<Variant>& titulos);

}  // namespace vorta
