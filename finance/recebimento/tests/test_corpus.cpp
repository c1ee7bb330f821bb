// Every statement of the settlement screens translates and prepares on the
// schema, and a settlement seeks its rows on a plant's years of titles.
#include <gmock/gmock.h>

#include <filesystem>

#include "finance/recebimento/U_RRelatorioNotaPromissoria.h"
#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/recebimento/U_Recebimento_Titulo_Cheque.h"
#include "finance/recebimento/U_Recebimento_Titulo_Conversao.h"
#include "frame/tests/FrameTest.h"
#include "frame/tests/PlanCheck.h"
#include "frame/tests/ScreenCorpus.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

// The dialogs bind to the settlement screen, so they are built on one.
template <class T>
CorpusScreen Satelite(const char* unit) {
  return {unit, [] {
            auto* tela = make<TF_Recebimento_Titulo>(&Application(), "CorpusTela");
            make<T>(tela, "Corpus");
            return static_cast<TComponent*>(tela);
          }};
}

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Recebimento_Titulo>("U_Recebimento_Titulo"),
      Satelite<TF_Recebimento_Titulo_Banco>("U_Recebimento_Titulo_Banco"),
      Satelite<TF_Recebimento_Titulo_Banco_Detalhe>("U_Recebimento_Titulo_Banco_Detalhe"),
      Satelite<TF_Recebimento_Titulo_Conversao>("U_Recebimento_Titulo_Conversao"),
      Satelite<TF_Recebimento_Titulo_Cheque>("U_Recebimento_Titulo_Cheque"),
      CorpusScreenOf<TF_RRelatorioNotaPromissoria>("U_RRelatorioNotaPromissoria"),
  };
  return telas;
}

const std::filesystem::path kArea =
    std::filesystem::path(VORTA_SOURCE_DIR) / "finance" / "recebimento";

using RecebimentoCorpus = FrameTest;

TEST_F(RecebimentoCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST_F(RecebimentoCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
  EXPECT_THAT(ConstantFailures(db.connection(), (kArea / "U_Recebimento_Titulo").string()),
              IsEmpty());
}

TEST(RecebimentoCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  // The titles' write-off and the account check hold only named
  // statements; the new title's and the cheque's details are built by their
  // dialogs, with them.
  EXPECT_THAT(
      UnitsLeftOut(kArea, Telas(),
                   {"SituacaoTitulos", "ContaBaixa", "U_Recebimento_Titulo_Conversao_Detalhe",
                    "U_Recebimento_Titulo_Cheque_Detalhe"}),
      IsEmpty());
}

}  // namespace
}  // namespace vorta
