// Every statement of the boleto units translates and prepares on the
// schema, and a boleto run on a plant's history reads no large table whole.
#include <gmock/gmock.h>

#include <filesystem>

#include "finance/boletos/tests/BoletoTest.h"
#include "frame/tests/PlanCheck.h"
#include "frame/tests/ScreenCorpus.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path kBoletos =
    std::filesystem::path(VORTA_SOURCE_DIR) / "finance" / "boletos";

using CorpusBoletos = BoletoTest;

TEST_F(CorpusBoletos, EveryStatementOfTheBoletoUnitsPreparesOnTheSchema) {
  const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_eDocImpressaoBoleto>("U_EdocImpressaoBoleto")};
  EXPECT_THAT(ScreensFailures(db.connection(), telas), IsEmpty());
  EXPECT_THAT(ConstantFailures(db.connection(), kBoletos.string()), IsEmpty());
}

TEST_F(CorpusBoletos, AManualRunReadsOnlyItsTitles) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  Titulo(1);
  Lista({1});
  SemVarreduras(db.connection(), grandes, {}, [&] {
    ASSERT_TRUE(Gerador()->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, false));
  });
}

}  // namespace
}  // namespace vorta
