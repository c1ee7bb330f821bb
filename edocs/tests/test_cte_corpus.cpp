// The CT-e's named statements translate and prepare on the schema; the
// e-Doc area's corpus can take this folder's list over when it arrives.
#include <gmock/gmock.h>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"

namespace vorta {
namespace {

class CTeCorpusTest : public FrameTest {};

TEST_F(CTeCorpusTest, CadaInstrucaoNomeadaDoCTePreparaNoEsquema) {
  EXPECT_THAT(ConstantFailures(db.connection(), std::string(VORTA_SOURCE_DIR) + "/edocs/cte"),
              ::testing::IsEmpty());
}

}  // namespace
}  // namespace vorta
