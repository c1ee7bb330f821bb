// Every statement of the freight-service screens translates and prepares on
// the schema, and sending and resolving a romaneio keeps to the indexes at a
// plant's scale.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/PlanCheck.h"
#include "frame/tests/ScreenCorpus.h"
#include "freight_soap/U_MultiCTe.h"
#include "freight_soap/U_MultiCTeMotivoCancelamento.h"
#include "freight_soap/tests/MultiCTeTest.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "freight_soap";

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_MultiCTe>("U_MultiCTe"),
      CorpusScreenOf<TF_MultiCTeMotivoCancelamento>("U_MultiCTeMotivoCancelamento"),
  };
  return telas;
}

// Units of the area that hold no screen: the platform's clients.
const std::set<std::string> kSemTela = {"ClientesFretes"};

using FreightCorpus = MultiCTeTest;

TEST_F(FreightCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST_F(FreightCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST(FreightCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  EXPECT_THAT(UnitsLeftOut(kArea, Telas(), kSemTela), IsEmpty());
}

TEST_F(FreightCorpus, SendingAndResolvingARomaneioSeeksItsRows) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>(
      [](TF_Nota_Entrada_Detalhe_Novo& d) { d.B_Sair->userClick(); }, true);
  SemVarreduras(db.connection(), grandes, {}, [&] {
    AbreTela();
    tela->btnEnviarNFe->userClick();
    tela->btnResolveNFe->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 2);
}

}  // namespace
}  // namespace vorta
