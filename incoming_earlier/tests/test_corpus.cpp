// Every named statement of the earlier incoming-note screens translates and
// prepares on the schema.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "incoming_earlier";

using IncomingEarlierCorpus = FrameTest;

TEST_F(IncomingEarlierCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

}  // namespace
}  // namespace vorta
