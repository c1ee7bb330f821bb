// Every statement of the certificate form and its layouts translates and
// prepares on the schema.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(
          "U_Rel_Nota_Avulsa_Certificado_Inspecao"),
  };
  return telas;
}

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "layouts";

class LayoutsCorpus : public FrameTest {};

TEST_F(LayoutsCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST_F(LayoutsCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST(LayoutsCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  // The certificates print through the form's own queries; their edibility
  // statement is a named constant of the area.
  EXPECT_THAT(UnitsLeftOut(kArea, Telas(), {"U_Impressao_Certificado_Avulso_Gorvane"}), IsEmpty());
}

}  // namespace
}  // namespace vorta
