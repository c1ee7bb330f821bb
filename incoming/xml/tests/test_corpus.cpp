// Every statement of the supplier-XML import translates and prepares on the
// schema: what each screen holds once built, and the named statements of
// the area's sources; and the lookups a clerk runs per item keep to the
// indexes at a plant's scale.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/FrameTest.h"
#include "frame/tests/PlanCheck.h"
#include "frame/tests/ScreenCorpus.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "incoming/xml/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "incoming/xml/U_RegraImpostoEntrada.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "incoming" / "xml";

using IncomingXmlCorpus = FrameTest;

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Dados_XML_Novo>("U_Dados_XML_Novo"),
      CorpusScreenOf<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
          "U_Nota_Entrada_Detalhe_Item_RegrasImposto"),
  };
  return telas;
}

// Units of the area that hold no screen.
const std::set<std::string> kSemTela = {"DocumentoFiscalXML", "ImpostosDocumentoXML",
                                        "U_RegraImpostoEntrada"};

TEST_F(IncomingXmlCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST(IncomingXmlCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  EXPECT_THAT(UnitsLeftOut(kArea, Telas(), kSemTela), IsEmpty());
}

TEST_F(IncomingXmlCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST_F(IncomingXmlCorpus, RuleLookupsSeekTheCategorysRules) {
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [] {
    BuscaRegraImpostoEntradaICMS(10, "SP", "MS", 2, 1, 55, TDateTime(45366));
    BuscaRegraImpostoEntradaIPI(10, 55, 300, TDateTime(45366));
    BuscaRegraImpostoEntradaPISCOFINS(10, 55, 1, 300, TDateTime(45366));
  });
}

}  // namespace
}  // namespace vorta
