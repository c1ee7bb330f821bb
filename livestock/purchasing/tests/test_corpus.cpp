// Every statement of the cattle purchase-order screens translates and
// prepares on the schema.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "livestock/purchasing/U_GeraPesagemCarcaca.h"
#include "livestock/purchasing/U_LoteAbateQuantidadeMortos.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraAlteraEscalaAbate.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_ReclassificacaoPesagens.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path kArea =
    std::filesystem::path(VORTA_SOURCE_DIR) / "livestock" / "purchasing";

using PurchasingCorpus = FrameTest;

TEST_F(PurchasingCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

// The batches' dialogs stand on the detail of the list's row.
template <class T>
CorpusScreen DialogoDoDetalhe(const char* unit) {
  return {unit, [unit] {
            auto* lista = make<TF_OrdemCompra>(&Application(), std::string("Lista_") + unit);
            auto* detalhe = make<TF_OrdemCompraDetalhe>(lista, "F_OrdemCompraDetalhe");
            return make<T>(detalhe, "Corpus");
          }};
}

TEST_F(PurchasingCorpus, EveryStatementOfTheScreensPreparesOnTheSchema) {
  const std::vector<CorpusScreen> kTelas = {
      CorpusScreenOf<TF_OrdemCompra>("U_OrdemCompra"),
      // The detail stands on the list's row.
      {"U_OrdemCompraDetalhe",
       [] {
         auto* lista = make<TF_OrdemCompra>(&Application(), "F_OrdemCompra");
         return make<TF_OrdemCompraDetalhe>(lista, "Corpus");
       }},
      DialogoDoDetalhe<TF_OrdemCompraAlteraEscalaAbate>("U_OrdemCompraAlteraEscalaAbate"),
      DialogoDoDetalhe<TF_GeraPesagemCarcaca>("U_GeraPesagemCarcaca"),
      DialogoDoDetalhe<TF_ReclassificacaoPesagens>("U_ReclassificacaoPesagens"),
      CorpusScreenOf<TF_LoteAbateQuantidadeMortos>("U_LoteAbateQuantidadeMortos"),
  };
  EXPECT_THAT(ScreensFailures(db.connection(), kTelas), IsEmpty());
  EXPECT_THAT(UnitsLeftOut(kArea, kTelas, {}), IsEmpty());
}

}  // namespace
}  // namespace vorta
