// Every named statement of the incoming notes translates and prepares on
// the schema.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "incoming";

using IncomingCorpus = FrameTest;

TEST_F(IncomingCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

}  // namespace
}  // namespace vorta
