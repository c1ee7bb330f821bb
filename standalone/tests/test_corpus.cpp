// Every statement of the stand-alone note and goods-return screens translates
// and prepares on the schema: what each screen holds once built, and the
// named statements of the area's sources.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "standalone/note/U_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "standalone/note/U_Nota_Avulsa.h"
#include "standalone/note/U_Nota_Avulsa_Cancela.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Container.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Tributacao.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_item_exportacao.h"
#include "standalone/returns/U_AprovacaoTituloPagarDetalhe.h"
#include "standalone/returns/U_DevolucaoDigitacaoPedido.h"
#include "standalone/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos.h"
#include "standalone/returns/U_MotivoDevolucao.h"
#include "standalone/returns/U_MotivoDevolucaoDetalhe.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

// One list feeds two tests: the one that prepares the screens' statements and the one that looks
// for units left out. A new screen of the area needs its header included above and an entry here,
// its type paired with its unit name.
const std::vector<CorpusScreen>& Telas() {
  // Built on the first call and shared by reference from then on, so nothing is constructed before
  // the tests run.
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Nota_Avulsa>("U_Nota_Avulsa"),
      CorpusScreenOf<TF_Nota_Avulsa_Cancela>("U_Nota_Avulsa_Cancela"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe>("U_Nota_Avulsa_Detalhe"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe_Container>("U_Nota_Avulsa_Detalhe_Container"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(
          "U_Nota_Avulsa_Detalhe_Documentos_Referenciados"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe_Item>("U_Nota_Avulsa_Detalhe_Item"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe_Tributacao>("U_Nota_Avulsa_Detalhe_Tributacao"),
      CorpusScreenOf<TF_Nota_Avulsa_Detalhe_item_exportacao>(
          "U_Nota_Avulsa_Detalhe_item_exportacao"),
      CorpusScreenOf<TF_NotaAvulsaDetalheItemExportacaoRemessa>(
          "U_NotaAvulsaDetalheItemExportacaoRemessa"),
      CorpusScreenOf<TF_AprovacaoTituloPagarDetalhe>("U_AprovacaoTituloPagarDetalhe"),
      CorpusScreenOf<TF_DevolucaoDigitacaoPedido>("U_DevolucaoDigitacaoPedido"),
      CorpusScreenOf<TF_DevolucaoExportacaoProdutosManual>("U_DevolucaoExportacaoProdutosManual"),
      CorpusScreenOf<TF_DevolucaoMercadoria>("U_DevolucaoMercadoria"),
      CorpusScreenOf<TF_DevolucaoMercadoriaAssistente>("U_DevolucaoMercadoriaAssistente"),
      CorpusScreenOf<TF_ExportacaoProdutosExpedidos>("U_ExportacaoProdutosExpedidos"),
      CorpusScreenOf<TF_MotivoDevolucao>("U_MotivoDevolucao"),
      CorpusScreenOf<TF_MotivoDevolucaoDetalhe>("U_MotivoDevolucaoDetalhe"),
  };
  return telas;
}

// The named statements, the sequence names and the unit list are all drawn from this folder while
// the tests run, so the source tree has to be present then.
const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "standalone";

// The box transfer and the cancellation read another plant's database
// through the link MASTER: here a second database with the same schema.
class StandaloneCorpus : public FrameTest {
 protected:
  // The link has to exist before a test body prepares a statement that names it. As a member,
  // master is already constructed when this body runs, so its uri can be taken here.
  StandaloneCorpus() { db.connection().AttachLink("MASTER", master.uri()); }
  TestDatabase master;
};

TEST_F(StandaloneCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  // Matching the returned list against IsEmpty, rather than testing a flag, prints its contents
  // when the test fails.
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

// Complements the screen check: it starts from the source folder instead of from built screens.
TEST_F(StandaloneCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

// A sequence is looked up only when a row is keyed from it: every one the
// area's sources name exists on the schema.
TEST_F(StandaloneCorpus, EverySequenceTheAreaDrawsFromExists) {
  // Group 1 takes an owner-qualified name before .NEXTVAL, so A.B.NEXTVAL gives A.B; group 2 takes
  // the literal passed to ProximoSequencial. The raw string needs its re delimiter because the
  // pattern itself contains a parenthesis followed by a quote.
  const std::regex nome(
      R"re(([A-Za-z_0-9]+\.[A-Za-z_0-9]+)\.NEXTVAL|ProximoSequencial\("([^"]+)")re",
      std::regex::icase);
  // A set, so a sequence named in several sources is tried once.
  std::set<std::string> sequencias;
  for (const auto& e : std::filesystem::recursive_directory_iterator(kArea)) {
    if (!e.is_regular_file() || e.path().parent_path().filename() == "tests") continue;
    std::ifstream f(e.path());
    for (std::string linha; std::getline(f, linha);) {
      // A plain substring search spares the slower regex on lines that name no sequence.
      if (linha.find("NEXTVAL") == std::string::npos &&
          linha.find("nextval") == std::string::npos &&
          linha.find("ProximoSequencial(\"") == std::string::npos)
        continue;
      // A line may name several sequences, hence the iteration; each match fills just one of the
      // two groups.
      for (std::sregex_iterator m(linha.begin(), linha.end(), nome), fim; m != fim; ++m)
        sequencias.insert((*m)[1].matched ? (*m)[1].str() : (*m)[2].str());
    }
  }
  // With no names collected, the loop below would check nothing and the test would still pass.
  ASSERT_FALSE(sequencias.empty());
  std::vector<std::string> faltam;
  for (const std::string& s : sequencias) {
    // Catching per sequence lets the loop go on, so one run reports all the missing names
    // together.
    try {
      db.value("SELECT " + s + ".NEXTVAL FROM DUAL");
    } catch (const Exception&) {
      faltam.push_back(s);
    }
  }
  EXPECT_THAT(faltam, IsEmpty());
}

// Keeps Telas() complete: the names in braces are the units excused from having an entry there.
TEST(StandaloneCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  // The note's arithmetic and the openers of the finance screens hold no
  // statement of their own.
  EXPECT_THAT(UnitsLeftOut(kArea, Telas(), {"CalculoNotaAvulsa", "TelasFinanceiras"}), IsEmpty());
}

}  // namespace
}  // namespace vorta
