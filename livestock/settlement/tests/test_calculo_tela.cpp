// The settlement recalculated on the pauta from the item screen's
// shortcuts: the values, the write-back, the real payment form and its
// promissory note.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "frame/U_Preview.h"
#include "livestock/settlement/U_CalculoDetalheAcertoFormaPagamento.h"
#include "livestock/settlement/U_CalculoFaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"
#include "livestock/settlement/U_LoginFaturamento.h"
#include "livestock/settlement/U_RCalculoFaturamentoEntrada.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/ui/Keys.h"

namespace vorta {

// The state's pauta of 3 200,00 a head for the fixture's species, the
// producer's note at 12 % ICMS, the title species of the real payments and
// ANA, who may release settlements.
class CalculoTela : public SettlementTest {
 protected:
  CalculoTela() {
    for (
        const char* sql : {
            "INSERT INTO VORTA_PEC.PAUTA_COMPRA_GADO (ID_PAUTA_COMPRA_GADO, UF, ID_ESPECIE_GADO, "
            "VALOR) VALUES (1, 'MG', 1, 3200)",
            "UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET ALIQUOTA_ICMS = 12",
            "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
            "DESCRICAO) VALUES (9, 'NP', 'NOTA PROMISSORIA')",
            "UPDATE VORTA_PEC.PARAMETROS SET ESPECIE_NAO_CONTABILIZAR = 9, DESTACA_FUNRURAL_NOTA "
            "= 0, UTILIZA_ALIQUOTA_DESCONTO = 0",
            "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, LIBERAR_ACERTO) "
            "VALUES (6, 'ANA SUPERVISORA', 'ANA', 1)",
        })
      db.exec(sql);
    db.addUser("ANA", "dela", 8);
  }

  // The settlement's shortcuts, confirmed by ANA, from the item screen's
  // key: "&Recalcular Acerto sobre a Pauta" opens the calculation.
  void Recalcula(TF_ItemFaturamentoDetalhe& i) {
    ui.onModal<TF_LoginFaturamento>([](TF_LoginFaturamento& l) {
      l.Edit1->typeAndLeave("ANA");
      l.Edit2->typeText("dela");
      l.B_Ok->userClick();
    });
    bool aberto = false;
    ui.onModal<TF_FaturamentoEntradaAtalhos>([&](TF_FaturamentoEntradaAtalhos& a) {
      aberto = true;
      a.SpeedButton2->userClick();
      a.Close();
    });
    i.pressKey(VK_F12, ssShift | ssCtrl);
    EXPECT_TRUE(aberto);
  }
};

std::vector<std::string> Textos(TF_Preview& p) {
  std::vector<std::string> t;
  for (const Page& pagina : p.ppViewer1->Report()->Pages().Pages)
    for (const PageItem& item : pagina.Items)
      if (const auto* x = std::get_if<TextItem>(&item)) t.push_back(x->Text);
  return t;
}

TEST_F(CalculoTela, TheSettlementIsRecalculatedOnThePautaAndPaysTheRestByPromissoryNote) {
  std::vector<std::string> textos;
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) {
      ui.onModal<TF_CalculoFaturamentoEntrada>([&](TF_CalculoFaturamentoEntrada& c) {
        // 2 heads at the pauta less 12 % ICMS and 2.25 % funrural,
        // against the romaneio of 11 640,00; the rate the same each time.
        EXPECT_EQ(c.DBEdit3->Text(), "2,2500");
        EXPECT_EQ(c.DBGrid1->DataSource()->DataSet()->RecordCount(), 1);
        EXPECT_EQ(c.DBEdit1->Text(), "768,00");
        EXPECT_EQ(c.DBEdit5->Text(), "6.256,00");
        EXPECT_EQ(c.DBEdit6->Text(), "11.496,00");
        c.SpeedButton4->userClick();
        EXPECT_DOUBLE_EQ(db.value("SELECT VALOR_BRUTO FROM VORTA_PEC.ACERTO").AsFloat(), 6256);
        EXPECT_DOUBLE_EQ(db.value("SELECT VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA").AsFloat(),
                         6256);
        EXPECT_DOUBLE_EQ(
            db.value("SELECT VALOR_UNITARIO FROM VORTA_PEC.ITEM_ESPECIE_NOTA").AsFloat(), 2744);
        EXPECT_DOUBLE_EQ(db.value("SELECT VALOR FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO WHERE "
                                  "SITUACAO_PAGAMENTO = 'C'")
                             .AsFloat(),
                         6256);

        // Without a percentage nothing is embedded.
        c.CheckBox1->userClick();
        c.SpeedButton1->userClick();
        std::vector<ShownError> erros = takeErrors();
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Raw, "Digite o Percentual!");
        // 10 % of the difference of 5 240,00 over the 2 heads.
        c.NumEdit1->typeAndLeave("10");
        c.SpeedButton1->userClick();
        EXPECT_EQ(c.DBEdit15->Text(), "4.716,01");
        ui.onModal<TF_CalculoDetalheAcertoFormaPagamento>(
            [](TF_CalculoDetalheAcertoFormaPagamento& f) {
              EXPECT_EQ(f.DBEdit4->Text(), "4.716,01");
              f.DBEdit1->typeAndLeave("1");
              f.DBEdit2->typeAndLeave("31");
              f.B_Grava->userClick();
            });
        c.SpeedButton2->userClick();
        EXPECT_DOUBLE_EQ(db.value("SELECT VALOR_LIQUIDO FROM VORTA_PEC.ACERTO").AsFloat(), 6768.20);
        EXPECT_DOUBLE_EQ(db.value("SELECT VALOR_TOTAL FROM VORTA_PEC.ITEM_ESPECIE_NOTA").AsFloat(),
                         6000.20);

        ui.onModal<TF_RCalculoFaturamentoEntrada>([&](TF_RCalculoFaturamentoEntrada& r) {
          ui.onModal<TF_Preview>([&](TF_Preview& p) {
            textos = Textos(p);
            p.B_Sair->userClick();
          });
          r.B_Visualiza->userClick();
          r.B_Sair->userClick();
        });
        c.SpeedButton8->userClick();
        c.B_Sair->userClick();
      });
      Recalcula(i);
      i.B_Sair->userClick();
    });
  });
  const auto real = Linha(
      "SELECT VALOR, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO FROM "
      "VORTA_PEC.ACERTO_FORMA_PAGAMENTO WHERE SITUACAO_PAGAMENTO = 'R'");
  ASSERT_FALSE(real.empty());
  EXPECT_DOUBLE_EQ(real[0].AsFloat(), 4716.01);
  EXPECT_DOUBLE_EQ(real[1].AsFloat(), 9);
  // One promissory note of two copies for the one real payment.
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "4.716,01"), 2);
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "ANTONIO DA BOA VISTA"), 2);
  // Its due day in Portuguese words and its months in capitals.
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "Quinze dia(s) do mes de MARÇO de 2024"), 2);
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "15 de MARÇO de 2024"), 4);
  EXPECT_NE(std::find(textos.begin(), textos.end(),
                      "(QUATRO MIL, SETECENTOS E DEZESSEIS REAIS E UM CENTAVO)"),
            textos.end());
}

// The calculation has no row of its own to save: the base's menu offers
// neither save nor new, and their shortcuts leave it open as it was.
TEST_F(CalculoTela, TheCalculationOffersNoSaveOfItsOwn) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) {
      ui.onModal<TF_CalculoFaturamentoEntrada>([&](TF_CalculoFaturamentoEntrada& c) {
        EXPECT_FALSE(c.Grava1->Visible);
        EXPECT_FALSE(c.Novo1->Visible);
        c.pressKey('S', ssCtrl);
        c.pressKey(VK_INSERT, ssNone);
        EXPECT_EQ(c.ModalResult(), mrNone);
        EXPECT_TRUE(takeErrors().empty());
        c.B_Sair->userClick();
      });
      Recalcula(i);
      i.B_Sair->userClick();
    });
  });
}

// The write-back is one transaction: a step that fails leaves the
// settlement, its note and its items as they were.
TEST_F(CalculoTela, AFailedWriteBackLeavesTheSettlementAsItWas) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) {
      ui.onModal<TF_CalculoFaturamentoEntrada>([&](TF_CalculoFaturamentoEntrada& c) {
        db.exec("DROP TABLE VORTA_PEC.ITEM_ESPECIE_NOTA");
        c.SpeedButton4->userClick();
        EXPECT_EQ(takeErrors().size(), 1u);
        c.B_Sair->userClick();
      });
      Recalcula(i);
      i.B_Sair->userClick();
    });
  });
  EXPECT_DOUBLE_EQ(db.value("SELECT VALOR_BRUTO FROM VORTA_PEC.ACERTO").AsFloat(), 11378.10);
  EXPECT_DOUBLE_EQ(db.value("SELECT VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA").AsFloat(), 11378.10);
}

}  // namespace vorta
