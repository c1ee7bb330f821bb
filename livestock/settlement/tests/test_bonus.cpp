// The rancher's bonus of order 1, kept from the settlement detail's
// "&Bônus" before the order has a settlement: every header and every change
// of a lot's bonus is justified; a new lot bonus needs none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/settlement/U_Bonus.h"
#include "livestock/settlement/U_BonusDetalhe.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

// The company runs the programme, order 1 takes part in it, the clerk may
// change bonuses; order 2 has a lot of its own.
class Bonus : public SettlementTest {
 protected:
  Bonus() {
    for (const char* sql : {
             "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PARTICIPA_PROGRAMA_BONUS = 1",
             "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET PROGRAMA_BONUS = 1",
             "UPDATE VORTA_RH.FUNCIONARIO SET ALTERAR_PROGRAMA_BONUS = 1 WHERE USERNAME = 'VORTA'",
         })
      db.exec(sql);
    InsereOrdem({.numero = 2, .situacao = "RE"});
    InsereLote(502, 2, 1);
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  }
  ~Bonus() override { F_PesquisaGlobal5 = nullptr; }
};

TEST_F(Bonus, EachHeaderAndEachChangeOfALotBonusIsJustified) {
  std::vector<std::string> lotesPesquisados;
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    ASSERT_TRUE(d.B_Bonus->Enabled());
    ui.onModal<TF_Bonus>([&](TF_Bonus& b) {
      ui.onModal<TF_BonusDetalhe>([&](TF_BonusDetalhe& h) {
        h.DBEdit1->typeAndLeave("150");
        // Adding a lot saves the header first: without its justification
        // it is refused, and no lot row is begun.
        h.SpeedButton1->userClick();
        std::vector<ShownError> erros = takeErrors();
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Shown, "É necessário informar a justificativa! ");
        EXPECT_EQ(db.count("VORTA_PEC.BONUS_PECUARISTA"), 0);
        EXPECT_FALSE(h.Q_BonusLote->Editing());

        h.DBMemo1->typeAndLeave("Fidelidade de dez anos");
        h.SpeedButton1->userClick();
        EXPECT_EQ(db.count("VORTA_PEC.BONUS_PECUARISTA",
                           "ID_ORDEM_COMPRA_GADO = 1 AND BONUS_FIDELIDADE = 150 AND "
                           "JUSTIFICATIVA = 'Fidelidade de dez anos'"),
                  1);
        // The lot's search lists the order's lots only.
        ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
          TDataSet* q = p.DBGrid1->DataSource()->DataSet();
          for (q->First(); !q->Eof(); q->Next())
            lotesPesquisados.push_back(q->FieldByName("Número")->AsString());
          q->First();
          p.B_OK->userClick();
        });
        h.DBGrid1->userFocus();
        h.DBGrid1->userSelectColumn(0);
        h.pressKey(VK_F3);
        h.DBGrid1->userSelectColumn(2);
        h.DBGrid1->typeCell("12");
        h.Q_BonusLote->Post();
        EXPECT_EQ(db.count("VORTA_PEC.BONUS_PECUARISTA_LOTE",
                           "ID_LOTE_ABATE = 501 AND BONUS_PESO = 12 AND JUSTIFICATIVA IS NULL"),
                  1);

        // A change of the lot's bonus asks for its reason.
        h.Q_BonusLote->Edit();
        h.DBGrid1->typeCell("15");
        EXPECT_THROW(h.Q_BonusLote->Post(), Exception);
        EXPECT_EQ(db.count("VORTA_PEC.BONUS_PECUARISTA_LOTE", "BONUS_PESO = 12"), 1);
        h.DBGrid1->userSelectColumn(5);
        h.DBGrid1->typeCell("Peso acima da média");
        h.Q_BonusLote->Post();
        EXPECT_EQ(db.count("VORTA_PEC.BONUS_PECUARISTA_LOTE",
                           "BONUS_PESO = 15 AND JUSTIFICATIVA = 'Peso acima da média'"),
                  1);
        h.B_Sair->userClick();
      });
      b.B_Novo->userClick();
      b.B_Sair->userClick();
    });
    d.B_Bonus->userClick();
  });
  EXPECT_EQ(lotesPesquisados, std::vector<std::string>{"501"});
}

}  // namespace
}  // namespace vorta
