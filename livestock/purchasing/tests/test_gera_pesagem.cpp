// Generated carcass weighings for the order detail's current batch: the two
// half weights and their class, appending and overwriting the batch's
// weighings, the qualities of the lightest carcasses, the planned heads as
// the bound, and undoing a generation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "livestock/purchasing/U_GeraPesagemCarcaca.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Clock.h"

namespace vorta {
namespace {

// Draws written by the case, then 0.
class Sorteio : public RandomSource {
 public:
  std::vector<int> proximos;
  int Next(int range) override {
    if (proximos.empty()) return 0;
    const int n = proximos.front();
    proximos.erase(proximos.begin());
    EXPECT_LT(n, range);
    return n;
  }
};

class GeraPesagem : public PurchasingTest {
 protected:
  GeraPesagem() {
    SetRandom(&sorteio);
    InsereOrdem({101});
    InsereItem(1, 101, 1, 8, 18, 300);
    InsereLote(11, 101, 1);
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) VALUES "
             "(6, 1, 1, '203 a 210', 203, 210, 1)",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) VALUES "
             "(7, 1, 1, '230 a 240', 230, 240, 1)",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) VALUES "
             "(8, 1, 1, 'inativa', 0, 999, 0)",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(24, 'Normal')",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(30, 'Magra')",
         })
      db.exec(sql);
  }
  ~GeraPesagem() override { SetRandom(nullptr); }

  // Weighings of the batch from the sequence numbered 1/2, 3/4, ... with
  // the second half weighing 50 + its place.
  void PesagensExistentes(int n) {
    for (int i = 1; i <= n; ++i)
      db.exec(
          "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, "
          "CARCACA2, PESO1, PESO2, ID_ESPECIE_GADO, ID_QUALIDADE_CARCACA) VALUES "
          "(VORTA_PEC.SQ_CARCACA_PESAGEM.NEXTVAL, 11, :A, :B, 100, :P, 1, 24)",
          {{"A", Variant(2 * i - 1)}, {"B", Variant(2 * i)}, {"P", Variant(50 + i)}});
  }

  // Opens the generation from order 101's batches and runs `acao`.
  void NaGeracao(const std::function<void(TF_GeraPesagemCarcaca&)>& acao) {
    AbreLista();
    NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->userSelect(d.TabSheet12);
      d.SpeedButton2->SetVisible(true);
      bool aberta = false;
      ui.onModal<TF_GeraPesagemCarcaca>([&](TF_GeraPesagemCarcaca& g) {
        aberta = true;
        EXPECT_EQ(g.NumEdit1->Value(), 8);
        acao(g);
        g.SpeedButton1->userClick();
      });
      d.SpeedButton2->userClick();
      EXPECT_TRUE(aberta);
      SaiSemGravar(d);
    });
  }
  void Preenche(TF_GeraPesagemCarcaca& g, const char* cabecas, const char* media) {
    g.NumEdit1->typeAndLeave(cabecas);
    g.NumEdit3->typeAndLeave("1");
    g.NumEdit2->typeAndLeave(media);
    g.cxDataAbate->typeAndLeave("15/03/2024 06:30:00");
  }
  long long Pesagens(const std::string& where = "1 = 1") {
    return db.count("VORTA_PEC.CARCACA_PESAGEM", "ID_LOTE_ABATE = 11 AND " + where);
  }
  static constexpr const char* kGerar = "Deseja Gerar Pesagens para o Lote selecionado?";
  static constexpr const char* kConcluido = "Processamento Concluído com Sucesso! ";

  Sorteio sorteio;
};

TEST(MeioQuilo, HalfWeightsRoundUpToTheHalfKilogram) {
  const std::pair<double, double> kCasos[] = {
      {101.30, 101.5}, {101.70, 102.0}, {101.00, 101.0}, {101.50, 101.5}, {101.51, 102.0}};
  for (auto [bruto, arredondado] : kCasos)
    EXPECT_DOUBLE_EQ(TF_GeraPesagemCarcaca::MeioQuilo(bruto), arredondado) << bruto;
}

// Two heads around 100 kg: each half drawn, rounded up to the half
// kilogram, the second within 1 % of the first, and the class of the total
// (none found is 0); the batch starts at the time typed.
TEST_F(GeraPesagem, EachHeadGetsTwoDrawnHalvesAndTheClassOfTheirTotal) {
  // 80 + 21.3 = 101.3 -> 101.5, then 101.3 + 0.40 -> 102.0; 80 + 21.0 = 101.0
  // stays, then 101.0 + 0.50 = 101.5 stays.
  sorteio.proximos = {213, 40, 210, 50};
  NaGeracao([&](TF_GeraPesagemCarcaca& g) {
    Preenche(g, "2", "100,00");
    EXPECT_EQ(g.Label9->Caption, "Boi Gordo");
    ui.expectDlg(mtConfirmation, kGerar).reply(mrYes);
    ui.expectMessage(kConcluido);
    g.B_Sair->userClick();
    EXPECT_TRUE(g.SpeedButton2->Enabled());
  });
  EXPECT_EQ(Pesagens("CARCACA1 = 1 AND CARCACA2 = 2 AND PESO1 = 101.5 AND PESO2 = 102 AND "
                     "ID_CLASSIFICACAO_PESAGEM = 6 AND ID_QUALIDADE_CARCACA = 24 AND "
                     "ID_TIPIFICACAO_GADO = 54 AND ORIGEM = 'M' AND MODIFICADO = 0 AND "
                     "ID_ESPECIE_GADO = 1"),
            1);
  EXPECT_EQ(Pesagens("CARCACA1 = 3 AND CARCACA2 = 4 AND PESO1 = 101 AND PESO2 = 101.5 AND "
                     "ID_CLASSIFICACAO_PESAGEM = 0"),
            1);
  EXPECT_NEAR(
      db.value("SELECT DATA_INICIO FROM VORTA_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 11").AsFloat(),
      kHoje + 6.5 / 24, 1e-6);
}

// A weight that lands on a whole or half kilogram stays there, whatever
// the binary sum of its steps leaves behind: around 120,50 kg the halves
// 96,4 + 0,9 = 97,3 and 97,3 + 0,20 = 97,5 come out a hair above 97,5.
TEST_F(GeraPesagem, AHalfLandingOnTheHalfKilogramKeepsIt) {
  sorteio.proximos = {9, 20};
  NaGeracao([&](TF_GeraPesagemCarcaca& g) {
    Preenche(g, "2", "120,50");
    ui.expectDlg(mtConfirmation, kGerar).reply(mrYes);
    ui.expectMessage(kConcluido);
    g.B_Sair->userClick();
  });
  EXPECT_EQ(Pesagens("CARCACA1 = 1 AND PESO1 = 97.5 AND PESO2 = 97.5"), 1);
  EXPECT_EQ(Pesagens("CARCACA1 = 3 AND PESO1 = 96.5 AND PESO2 = 96.5"), 1);
}

// One head weighs the average on both halves, without drawing.
TEST_F(GeraPesagem, OneHeadWeighsTheAverageOnBothHalves) {
  sorteio.proximos = {999};  // a draw would fail its range check
  NaGeracao([&](TF_GeraPesagemCarcaca& g) {
    Preenche(g, "1", "117,50");
    ui.expectDlg(mtConfirmation, kGerar).reply(mrYes);
    ui.expectMessage(kConcluido);
    g.B_Sair->userClick();
  });
  EXPECT_EQ(Pesagens("PESO1 = 117.5 AND PESO2 = 117.5 AND ID_CLASSIFICACAO_PESAGEM = 7"), 1);
}

// Appending numbers after the batch's highest carcasses; the lightest 30 %
// of the batch (by second half) take the other qualities; the undo takes
// back as many of the species' newest weighings.
TEST_F(GeraPesagem, AppendedHeadsFollowTheNumberingAndTheUndoTakesThemBack) {
  PesagensExistentes(4);
  NaGeracao([&](TF_GeraPesagemCarcaca& g) {
    Preenche(g, "4", "100,00");
    ui.expectDlg(mtConfirmation, kGerar).reply(mrYes);
    ui.expectDlg(mtConfirmation,
                 "Já existem Pesagens para o Lote selecionado, deseja substituí-las?")
        .reply(mrNo);
    ui.expectMessage(kConcluido);
    g.B_Sair->userClick();
    EXPECT_EQ(Pesagens(), 8);
    for (int n : {9, 11, 13, 15})
      EXPECT_EQ(
          Pesagens("CARCACA1 = " + std::to_string(n) + " AND CARCACA2 = " + std::to_string(n + 1)),
          1);
    // 4 x 30 % = 1.2: one carcass, the one whose second half is lightest.
    EXPECT_EQ(Pesagens("ID_QUALIDADE_CARCACA = 30"), 1);
    EXPECT_EQ(Pesagens("ID_QUALIDADE_CARCACA = 30 AND PESO2 = 51 AND ID_TIPIFICACAO_GADO = 54"), 1);
    ui.expectDlg(mtConfirmation, "Deseja Desfazer o Processo? ").reply(mrYes);
    ui.expectMessage(kConcluido);
    g.SpeedButton2->userClick();
    EXPECT_FALSE(g.SpeedButton2->Enabled());
  });
  EXPECT_EQ(Pesagens(), 4);
  EXPECT_EQ(Pesagens("CARCACA1 > 8"), 0);
}

// Overwriting starts the numbers again at the first weighing's.
TEST_F(GeraPesagem, OverwrittenWeighingsAreNumberedFromTheFirstAgain) {
  PesagensExistentes(4);
  db.exec(
      "UPDATE VORTA_PEC.CARCACA_PESAGEM SET CARCACA1 = CARCACA1 + 40, CARCACA2 = CARCACA2 + "
      "40 WHERE CARCACA1 > 1");
  NaGeracao([&](TF_GeraPesagemCarcaca& g) {
    Preenche(g, "4", "100,00");
    ui.expectDlg(mtConfirmation, kGerar).reply(mrYes);
    ui.expectDlg(mtConfirmation,
                 "Já existem Pesagens para o Lote selecionado, deseja substituí-las?")
        .reply(mrYes);
    ui.expectMessage(kConcluido);
    g.B_Sair->userClick();
  });
  EXPECT_EQ(Pesagens(), 4);
  for (int n : {1, 3, 5, 7})
    EXPECT_EQ(Pesagens("CARCACA1 = " + std::to_string(n) +
                       " AND CARCACA2 = " + std::to_string(n + 1) + " AND ORIGEM IS NULL"),
              1);
}

// The planned heads bound every generation; nothing is written past them.
struct Excesso {
  int existentes;
  const char* cabecas;
  TModalResult substitui;  // mrNone when no weighing exists
};

const Excesso kExcessos[] = {{0, "10", mrNone}, {5, "4", mrNo}, {4, "7", mrYes}};

class ExcessoGeraPesagem : public GeraPesagem, public ::testing::WithParamInterface<Excesso> {};

TEST_P(ExcessoGeraPesagem, MoreHeadsThanPlannedWriteNothing) {
  PesagensExistentes(GetParam().existentes);
  NaGeracao([&](TF_GeraPesagemCarcaca& g) {
    g.NumEdit3->typeAndLeave("1");
    g.NumEdit2->typeAndLeave("100,00");
    g.NumEdit1->SetText(GetParam().cabecas);
    ui.expectDlg(mtConfirmation, kGerar).reply(mrYes);
    if (GetParam().substitui != mrNone)
      ui.expectDlg(mtConfirmation,
                   "Já existem Pesagens para o Lote selecionado, deseja substituí-las?")
          .reply(GetParam().substitui);
    ui.expectDlg(mtError, "Valor ultrapassa a Quantidade de Cabeças existente no Lote!");
    g.B_Sair->userClick();
  });
  EXPECT_EQ(Pesagens(), GetParam().existentes);
  EXPECT_EQ(Pesagens("CARCACA1 > 10"), 0);
}

INSTANTIATE_TEST_SUITE_P(GeraPesagem, ExcessoGeraPesagem, ::testing::ValuesIn(kExcessos));

// Nothing runs without the three values.
TEST_F(GeraPesagem, TheThreeValuesAreRequired) {
  NaGeracao([&](TF_GeraPesagemCarcaca& g) {
    g.NumEdit3->typeAndLeave("1");
    ui.expectDlg(mtError, "É necessário informar os parâmetros!");
    g.B_Sair->userClick();
  });
  EXPECT_EQ(Pesagens(), 0);
  EXPECT_TRUE(
      db.value("SELECT DATA_INICIO FROM VORTA_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 11").IsNull());
}

}  // namespace
}  // namespace vorta
