// Every named statement of the integrations, and every statement the
// trip-monitoring screen holds once built, translates and prepares on the
// schema.
#include <gmock/gmock.h>

#include <filesystem>

#include "database/TestDatabase.h"
#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

namespace vorta {
namespace {

TEST(IntegrationsCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  TestDatabase db;
  EXPECT_THAT(ConstantFailures(db.connection(),
                               (std::filesystem::path(VORTA_SOURCE_DIR) / "integrations").string()),
              ::testing::IsEmpty());
}

class IntegrationsScreens : public FrameTest {};

TEST_F(IntegrationsScreens, EveryStatementOfTheMonitoringScreenPreparesOnTheSchema) {
  const std::vector<CorpusScreen> kTelas = {
      CorpusScreenOf<TF_IntegracaoMonitoramentoViagens>("U_IntegracaoMonitoramentoViagens")};
  EXPECT_THAT(ScreensFailures(db.connection(), kTelas), ::testing::IsEmpty());
}

}  // namespace
}  // namespace vorta
