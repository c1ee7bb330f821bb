// Every statement of the settlement screens translates and prepares on the
// schema, and the clerk's path through a settlement stays on indexes.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/PlanCheck.h"
#include "frame/tests/ScreenCorpus.h"
#include "livestock/settlement/U_Acerto.h"
#include "livestock/settlement/U_AcrescimoPauta.h"
#include "livestock/settlement/U_AutenticaSenha.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_LoginFaturamento.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_RAdiantamentoRecibo.h"
#include "livestock/settlement/tests/SettlementTest.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path kArea =
    std::filesystem::path(VORTA_SOURCE_DIR) / "livestock" / "settlement";

using SettlementCorpus = SettlementTest;

TEST_F(SettlementCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
  for (const char* pasta : {"U_FaturamentoDetalhe", "U_ItemFaturamentoDetalhe", "U_NotaEntrada",
                            "U_NotaEntradaDetalhe"})
    EXPECT_THAT(ConstantFailures(db.connection(), (kArea / pasta).string()), IsEmpty()) << pasta;
}

TEST_F(SettlementCorpus, EveryStatementOfTheScreensPreparesOnTheSchema) {
  const std::vector<CorpusScreen> kTelas = {
      CorpusScreenOf<TF_FaturamentoEntrada>("U_FaturamentoEntrada"),
      CorpusScreenOf<TF_LoginFaturamento>("U_LoginFaturamento"),
      CorpusScreenOf<TF_AutenticaSenha>("U_AutenticaSenha"),
      CorpusScreenOf<TF_RAdiantamentoRecibo>("U_RAdiantamentoRecibo"),
      CorpusScreenOf<TF_AcrescimoPauta>("U_AcrescimoPauta"),
      CorpusScreenOf<TF_Acerto>("U_Acerto"),
      CorpusScreenOf<TF_NotaEntrada>("U_NotaEntrada"),
  };
  EXPECT_THAT(ScreensFailures(db.connection(), kTelas), IsEmpty());
}

// Full scans the settlement screens keep, each with its reason.
const std::vector<AcceptedScan> kAceitas = {
    {"FROM \"VORTA_PEC.CARCACA_PESAGEM\" CP)", "vorta_pec.carcaca_pesagem",
     "the lots are offered once the plant has weighed any carcass: the test stops at the first "
     "row"},
    {"DELETE FROM \"VORTA_MAT.NOTA_SAIDA\" WHERE 0", "vorta_mat.nota_saida",
     "the lock of the numbering touches no row"},
};

// With a plant's statistics, the list, the order's settlements and a new
// settlement's save read by the order, the lot and the note.
TEST_F(SettlementCorpus, ASettlementReadsByItsOrderLotAndNote) {
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, kAceitas, [&] {
    NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
      NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
    });
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 1);
}

}  // namespace
}  // namespace vorta
