// Every statement of the earlier XML import prepares on the schema: what its
// screens hold once built and the named statements of its sources; and one
// import's lookups keep to the indexes at a plant's scale.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/PlanCheck.h"
#include "frame/tests/ScreenCorpus.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "incoming_earlier/xml/tests/ImportacaoXMLAnteriorTest.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path kArea =
    std::filesystem::path(VORTA_SOURCE_DIR) / "incoming_earlier" / "xml";

using ImportacaoXMLAnteriorCorpus = ImportacaoXMLAnteriorTest;

TEST_F(ImportacaoXMLAnteriorCorpus, EveryStatementPreparesOnTheSchema) {
  const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Dados_XML>("U_Dados_XML"),
      CorpusScreenOf<TF_Nota_Entrada_DE_PARA_Produtos_V2>("U_Nota_Entrada_DE_PARA_Produtos_V2"),
      {"U_Nota_Entrada_DE_PARA_Produtos_V3",
       [this] { return make<TF_Nota_Entrada_DE_PARA_Produtos_V3>(dialogo, "Corpus"); }},
  };
  EXPECT_THAT(ScreensFailures(db.connection(), telas), IsEmpty());
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
  // The unit that only opens another form holds no statement; the earlier
  // forms' shared writing is prepared by its constants.
  EXPECT_THAT(UnitsLeftOut(kArea, telas, {"AbreImportacaoV2", "GravacaoNotaXMLAnterior"}),
              IsEmpty());
}

// With the planner seeing a plant's notes and registers, an NF-e's checks
// and a CT-e's first show (its referenced notes, its carrier's rules) seek
// their rows.
TEST_F(ImportacaoXMLAnteriorCorpus, AnImportsLookupsSeekTheirRows) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  manager.XmlFornecedor(kChave400, Amostra("nfe_400.xml"));
  ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3>(
      [](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) { f.Close(); });
  ui.onModal<TF_Dados_XML>([](TF_Dados_XML& d) {
    d.edt_ChaveAcesso->SetText(kChave400);
    d.B_Importa->userClick();
    d.Close();
  });
  const std::string cte = Escreve("cte.xml", Amostra("cte_300.xml"));
  ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3>(
      [](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) { f.Close(); });
  ui.onModal<TF_Dados_XML>([&](TF_Dados_XML& d) {
    d.RGPTIPO->SetItemIndex(1);
    d.RGPTIPO->Click();
    d.edt_ChaveAcesso->SetText(cte);
    d.B_Importa->userClick();
    d.Close();
  });
  SemVarreduras(db.connection(), grandes, {}, [&] {
    dialogo->ImportaXML(nullptr, Variant(1.0));
    dialogo->ImportaXML(nullptr, Variant(1.0));
  });
  ui.verifyAllConsumed();
}

}  // namespace
}  // namespace vorta
