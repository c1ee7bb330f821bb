// The busiest statements of the invoicing screens keep plans that stay fast
// on years of history: with the planner seeing a plant's tables, no large
// table is read whole inside a loop.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "database/StatementCheck.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {
namespace {

const std::filesystem::path kEstatisticas =
    std::filesystem::path(VORTA_SOURCE_DIR) / "database" / "plant_stat1.tsv";

// Full scans in loops the invoicing screens keep, each with its reason.
const std::vector<AcceptedScan> kAceitas = {};

class InvoicingPlan : public InvoicingTest {
 protected:
  InvoicingPlan() : grandes(LoadPlantStatistics(db.connection(), kEstatisticas)) {}

  // Runs `work` and fails with each full scan in a loop its statements plan.
  void SemVarreduras(const std::function<void()>& work) {
    for (const std::string& scan : ScansInLoopsWhile(db.connection(), grandes, kAceitas, work))
      ADD_FAILURE() << scan;
  }

  std::set<std::string> grandes;
};

TEST_F(InvoicingPlan, ListDashboardAndMdfeTabSeekTheirRows) {
  Romaneio(900, Estado::Apto);
  Romaneio(901, Estado::Faturado);
  SemVarreduras([&] {
    TF_Faturamento& f = Abre();
    f.b_executaClick(nullptr);
    f.pgcPrincipal->userSelect(f.tbsMDFe);
  });
}

}  // namespace
}  // namespace vorta
