// Every statement of the receivable title screens translates and prepares
// on the schema, and the list's searches stay on indexes on a plant's
// history.
#include <gmock/gmock.h>

#include <filesystem>

#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Duplicata.h"
#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "frame/tests/PlanCheck.h"
#include "frame/tests/ScreenCorpus.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Titulo_Receber_Novo>("U_Titulo_Receber_Novo"),
      CorpusScreenOf<TF_Titulo_Receber_Novo_Detalhe>("U_Titulo_Receber_Novo_Detalhe"),
      CorpusScreenOf<TF_GerarParcelasContasReceber>("U_GerarParcelasContasReceber"),
      CorpusScreenOf<TF_Titulo_Receber_Inconsistencias>("U_Titulo_Receber_Inconsistencias"),
      CorpusScreenOf<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(
          "U_Titulo_Receber_Novo_Detalhe_Instrucao"),
      CorpusScreenOf<TF_Acompanhamento_Titulo_Receber>("U_Acompanhamento_Titulo_Receber"),
      CorpusScreenOf<TF_Instrucao_Titulo>("U_Instrucao_Titulo"),
      CorpusScreenOf<TF_Titulo_Receber_Novo_Observacao_Instrucao>(
          "U_Titulo_Receber_Novo_Observacao_Instrucao"),
      CorpusScreenOf<TDuplicata>("U_Duplicata"),
  };
  return telas;
}

const std::filesystem::path kArea =
    std::filesystem::path(VORTA_SOURCE_DIR) / "finance" / "receivables";

class ReceberCorpus : public FrameTest {};

TEST_F(ReceberCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

TEST_F(ReceberCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST(ReceberCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  // The opener of the list holds no statement of its own.
  EXPECT_THAT(UnitsLeftOut(kArea, Telas(), {"AberturaTituloReceber"}), IsEmpty());
}

class PlanoReceber : public ReceberTest {
 protected:
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(PlanoReceber, OpeningOneTitleAndSearchingByNumberUseIndexes) {
  InsereTitulo(1, 100, "A-1");
  SemVarreduras(db.connection(), grandes, {}, [&] {
    TListaTituloReceber l;
    l.Abre(Variant(1), Variant(1), "S", "S", "S");
    TF_Titulo_Receber_Novo& f = l.Lista();
    f.ComboBox1->userSelect("Numero Titulo");
    f.ComboBox2->userSelect("=");
    f.Word_Search->typeAndLeave("A-1");
    f.B_Pesquisa->userClick();
  });
}

// A month of titles in every state, searched from the day it began: the
// issue date's range, not years of titles.
TEST_F(PlanoReceber, TitlesAreFoundByTheirIssueDate) {
  InsereTitulo(1, 100, "A-1");
  SemVarreduras(db.connection(), grandes, {}, [&] {
    TListaTituloReceber l;
    l.Abre(Variant(1), Variant(-1), "N", "N", "N");
    TF_Titulo_Receber_Novo& f = l.Lista();
    for (TCheckBox* c : {f.CheckBox1, f.CheckBox2, f.CheckBox3})
      if (!c->Checked()) c->userClick();
    f.ComboBox1->userSelect("Data Emissao");
    f.ComboBox2->userSelect(">=");
    f.Word_Search->typeAndLeave("01/02/2024");
    f.B_Pesquisa->userClick();
  });
}

}  // namespace
}  // namespace vorta
