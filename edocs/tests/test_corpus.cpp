// Every statement of the e-Doc screens translates and prepares on the
// schema: what each screen holds once built, and the named statements of the
// area's sources.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_Inutilizacao_CTe.h"
#include "edocs/dialogs/U_Inutilizacao_eDoc.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "edocs/dialogs/U_eDocObservacao.h"
#include "edocs/dialogs/U_eDocValidaNumeroNota.h"
#include "edocs/lookups/U_CEP.h"
#include "edocs/lookups/U_DocumentosInconsistentes.h"
#include "edocs/lookups/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "edocs/lookups/U_FaturamentoConsultaClienteSefaz.h"
#include "edocs/lookups/U_SEFAZ.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/tests/ScreenCorpus.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_eDoc>("U_eDoc"),
      CorpusScreenOf<TF_Inutilizacao_CTe>("U_Inutilizacao_CTe"),
      CorpusScreenOf<TF_Inutilizacao_eDoc>("U_Inutilizacao_eDoc"),
      CorpusScreenOf<TF_eDocCancelamento>("U_eDocCancelamento"),
      CorpusScreenOf<TF_eDocObservacao>("U_eDocObservacao"),
      CorpusScreenOf<TF_eDocValidaNumeroNota>("U_eDocValidaNumeroNota"),
      CorpusScreenOf<TF_CEP>("U_CEP"),
      CorpusScreenOf<TF_DocumentosInconsistentes>("U_DocumentosInconsistentes"),
      CorpusScreenOf<TF_ExpedicaoNovoConsultaClienteSefaz>("U_ExpedicaoNovoConsultaClienteSefaz"),
      CorpusScreenOf<TF_FaturamentoConsultaClienteSefaz>("U_FaturamentoConsultaClienteSefaz"),
      CorpusScreenOf<TF_SEFAZ>("U_SEFAZ"),
  };
  return telas;
}

// Units of the area that hold no screen of their own: the manager's client,
// the document kinds' operations and the bases of the twin screens.
const std::set<std::string> kSemTela = {
    "ManagerEdoc", "OperacoesEdoc", "C_Inutilizacao", "C_ConsultaClienteSefaz",
    "WS_CEP",      "NFeTX2",        "NFeTransmissao"};

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "edocs";

using EdocsCorpus = EdocsTest;

TEST_F(EdocsCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST_F(EdocsCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST(EdocsCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  EXPECT_THAT(UnitsLeftOut(kArea, Telas(), kSemTela), IsEmpty());
}

}  // namespace
}  // namespace vorta
