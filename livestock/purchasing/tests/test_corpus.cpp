// Every statement of the cattle purchase-order screens translates and
// prepares on the schema.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRomaneioAbate.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path kArea =
    std::filesystem::path(VORTA_SOURCE_DIR) / "livestock" / "purchasing";

using PurchasingCorpus = FrameTest;

TEST_F(PurchasingCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST_F(PurchasingCorpus, EveryStatementOfTheScreensPreparesOnTheSchema) {
  const std::vector<CorpusScreen> kTelas = {
      CorpusScreenOf<TF_OrdemCompra>("U_OrdemCompra"),
      CorpusScreenOf<TF_OrdemCompraDetalheRelAdiantamento>("U_OrdemCompraDetalheRelAdiantamento"),
      CorpusScreenOf<TF_OrdemCompraDetalheRomaneioAbate>("U_OrdemCompraDetalheRomaneioAbate"),
      // The detail stands on the list's row.
      {"U_OrdemCompraDetalhe",
       [] {
         auto* lista = make<TF_OrdemCompra>(&Application(), "F_OrdemCompra");
         return make<TF_OrdemCompraDetalhe>(lista, "Corpus");
       }},
  };
  EXPECT_THAT(ScreensFailures(db.connection(), kTelas), IsEmpty());
  // The romaneio's layouts and statements print for the detail: routines,
  // their statements named constants.
  EXPECT_THAT(UnitsLeftOut(kArea, kTelas,
                           {"RomaneioAbateDados", "RelatorioRomaneioAbate", "MailBridge",
                            "RotinasImpressaoRomaneio", "ItensRelatorio", "U_ImprimeRomaneioPadrao",
                            "U_ImprimeRomaneioLayoutL", "U_ImprimeRomaneioLayoutIJ",
                            "U_ImprimeRelatorioPesagens"}),
              IsEmpty());
}

}  // namespace
}  // namespace vorta
