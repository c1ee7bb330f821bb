// Every statement of the cattle purchase-order screens translates and
// prepares on the schema.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "livestock/purchasing/U_ConsultaCarcacas.h"
#include "livestock/purchasing/U_DMCorvellaAPI.h"
#include "livestock/purchasing/U_GeraPesagemCarcaca.h"
#include "livestock/purchasing/U_JustificativaOrdemCompraGado.h"
#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/purchasing/U_LoteAbateQuantidadeMortos.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraAlteraEscalaAbate.h"
#include "livestock/purchasing/U_OrdemCompraContaFavorecido.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "livestock/purchasing/U_OrdemCompraDetalheJustificativa.h"
#include "livestock/purchasing/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRomaneioAbate.h"
#include "livestock/purchasing/U_OrdemCompraFecharPrevisaoEscala.h"
#include "livestock/purchasing/U_OrdemCompraItens.h"
#include "livestock/purchasing/U_OrdemCompraJustificativaPreco.h"
#include "livestock/purchasing/U_OrdemCompraPesquisa.h"
#include "livestock/purchasing/U_OrdemCompraReprogramar.h"
#include "livestock/purchasing/U_ReclassificacaoPesagens.h"
#include "livestock/purchasing/U_TabelaDescontoDetalhe.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

// Checks the SQL of the purchasing area against the test database in two passes: the named
// statement constants found from the source directory, then the statements held by the screens,
// each built through a factory. The helpers return lists of failures, so an empty list means
// success and a failing test prints the offending entries. A last check compares the area's units
// with the screen list, so that a unit is either built here or excluded by name. The path comes
// from the build's source directory, so the sources must be there when the tests run.
const std::filesystem::path kArea =
    std::filesystem::path(VORTA_SOURCE_DIR) / "livestock" / "purchasing";

using PurchasingCorpus = FrameTest;

// Covers the statements that belong to no screen object, which the pass over the screens cannot
// reach; the exclusions at the end of the next test rely on it.
TEST_F(PurchasingCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

// The batches' dialogs stand on the detail of the list's row.
template <class T>
CorpusScreen DialogoDoDetalhe(const char* unit) {
  // The factory runs after this function has returned, so it captures the pointer by value; a
  // reference to the parameter would dangle. The callers pass string literals, which outlive it.
  return {unit, [unit] {
            // The unit name keeps the lists apart under their common owner: "U_GeraPesagemCarcaca"
            // gives "Lista_U_GeraPesagemCarcaca".
            auto* lista = make<TF_OrdemCompra>(&Application(), std::string("Lista_") + unit);
            // The same name can serve for each dialog's detail because each one has its own list
            // as owner.
            auto* detalhe = make<TF_OrdemCompraDetalhe>(lista, "F_OrdemCompraDetalhe");
            // Only the dialog is handed back for checking; the list and the detail are there as
            // its chain of owners.
            return make<T>(detalhe, "Corpus");
          }};
}

TEST_F(PurchasingCorpus, EveryStatementOfTheScreensPreparesOnTheSchema) {
  // An entry pairs a unit's name with the way to build its screen. CorpusScreenOf is given just
  // the type and the unit, so a screen that needs a particular owner or further constructor
  // arguments, as TF_OrdemCompraReprogramar does, brings its own lambda. A new screen of the area
  // needs an entry here.
  const std::vector<CorpusScreen> kTelas = {
      CorpusScreenOf<TF_OrdemCompra>("U_OrdemCompra"),
      CorpusScreenOf<TF_OrdemCompraDetalheRelAdiantamento>("U_OrdemCompraDetalheRelAdiantamento"),
      CorpusScreenOf<TF_OrdemCompraDetalheRomaneioAbate>("U_OrdemCompraDetalheRomaneioAbate"),
      CorpusScreenOf<TDMCorvellaAPI>("U_DMCorvellaAPI"),
      CorpusScreenOf<TF_OrdemCompraDetalhePrioridadeMonitoramento>(
          "U_OrdemCompraDetalhePrioridadeMonitoramento"),
      CorpusScreenOf<TF_OrdemCompraFecharPrevisaoEscala>("U_OrdemCompraFecharPrevisaoEscala"),
      CorpusScreenOf<TF_OrdemCompraPesquisa>("U_OrdemCompraPesquisa"),
      CorpusScreenOf<TF_ConsultaCarcacas>("U_ConsultaCarcacas"),
      {"U_OrdemCompraReprogramar",
       [] { return make<TF_OrdemCompraReprogramar>(&Application(), "Corpus", nullptr, 1.0); }},
      // The detail stands on the list's row.
      {"U_OrdemCompraDetalhe",
       [] {
         // The list comes first because the detail is constructed with it as owner.
         auto* lista = make<TF_OrdemCompra>(&Application(), "F_OrdemCompra");
         return make<TF_OrdemCompraDetalhe>(lista, "Corpus");
       }},
      // The detail's dialogs stand on its advances and payee accounts.
      {"U_OrdemCompraAdiantamento",
       [] {
         // This list, like those of the two entries below, has a name of its own, since the lists
         // all hang on Application.
         auto* lista = make<TF_OrdemCompra>(&Application(), "ListaAdiantamento");
         auto* detalhe = make<TF_OrdemCompraDetalhe>(lista, "Detalhe");
         // The dialog is returned, not the detail, which has its own entry above.
         return make<TF_OrdemCompraAdiantamento>(detalhe, "Corpus");
       }},
      {"U_OrdemCompraContaFavorecido",
       [] {
         auto* lista = make<TF_OrdemCompra>(&Application(), "ListaContaFavorecido");
         auto* detalhe = make<TF_OrdemCompraDetalhe>(lista, "Detalhe");
         return make<TF_OrdemCompraContaFavorecido>(detalhe, "Corpus");
       }},
      // The detail's satellites stand on the detail.
      {"U_OrdemCompraItens",
       [] {
         auto* lista = make<TF_OrdemCompra>(&Application(), "ListaItens");
         // The detail is built inside the call, as nothing but the items screen needs it.
         return make<TF_OrdemCompraItens>(make<TF_OrdemCompraDetalhe>(lista, "Detalhe"), "Corpus");
       }},
      CorpusScreenOf<TF_OrdemCompraDetalheInsereTabelaDesconto>(
          "U_OrdemCompraDetalheInsereTabelaDesconto"),
      CorpusScreenOf<TF_TabelaDescontoDetalhe>("U_TabelaDescontoDetalhe"),
      DialogoDoDetalhe<TF_OrdemCompraAlteraEscalaAbate>("U_OrdemCompraAlteraEscalaAbate"),
      DialogoDoDetalhe<TF_GeraPesagemCarcaca>("U_GeraPesagemCarcaca"),
      DialogoDoDetalhe<TF_ReclassificacaoPesagens>("U_ReclassificacaoPesagens"),
      CorpusScreenOf<TF_LoteAbateQuantidadeMortos>("U_LoteAbateQuantidadeMortos"),
      CorpusScreenOf<TF_LoginOrdemCompra>("U_LoginOrdemCompra"),
      CorpusScreenOf<TF_JustificativaOrdemCompraGado>("U_JustificativaOrdemCompraGado"),
      CorpusScreenOf<TF_OrdemCompraJustificativaPreco>("U_OrdemCompraJustificativaPreco"),
      CorpusScreenOf<TF_OrdemCompraDetalheJustificativa>("U_OrdemCompraDetalheJustificativa"),
  };
  // The same list serves both checks: here its screens are built and their statements prepared,
  // below its unit names are set against the area's. Removing an entry therefore drops its
  // statements from this check and should make the next one report the unit. A name belongs among
  // the exclusions only if the unit's statements are named constants, or it has none, because
  // nothing else here would check them.
  EXPECT_THAT(ScreensFailures(db.connection(), kTelas), IsEmpty());
  // The monitoring client holds no query of its own until it runs: its
  // statements are named constants, checked above. The traceability field
  // lists hold no statement. The webhook documents, the romaneio's layouts
  // and the statements printed for the detail are routines: their
  // statements are the named ones.
  EXPECT_THAT(UnitsLeftOut(kArea, kTelas,
                           {"U_NicePlanetAPI", "UDeDadosParaJSON", "UMetodosECOTRACE",
                            "Webhooks.API.OrdemCompraAnimais", "Webhooks.API.AcertoPecuarista",
                            "RomaneioAbateDados", "RelatorioRomaneioAbate", "MailBridge",
                            "RotinasImpressaoRomaneio", "ItensRelatorio", "U_ImprimeRomaneioPadrao",
                            "U_ImprimeRomaneioLayoutL", "U_ImprimeRomaneioLayoutIJ",
                            "U_ImprimeRelatorioPesagens"}),
              IsEmpty());
}

}  // namespace
}  // namespace vorta
