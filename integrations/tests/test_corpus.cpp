// Every named statement of the integrations translates and prepares on the
// schema; the area holds routines only, no screen.
#include <gmock/gmock.h>

#include <filesystem>

#include "database/TestDatabase.h"
#include "frame/tests/ScreenCorpus.h"

namespace vorta {
namespace {

TEST(IntegrationsCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  TestDatabase db;
  EXPECT_THAT(ConstantFailures(db.connection(),
                               (std::filesystem::path(VORTA_SOURCE_DIR) / "integrations").string()),
              ::testing::IsEmpty());
}

}  // namespace
}  // namespace vorta
