// The purchase side of a note on the detail screen: the purchase commission
// closing of the supplier's entity it settles, and the financial rule of a
// return, shown and stored as its letter.
#include <gtest/gtest.h>

#include <set>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"

using namespace vorta;

namespace {

class RegraFinanceiraDevolucaoTest : public IncomingTest {
 protected:
  RegraFinanceiraDevolucaoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1 WHERE "
             "SEQUENCIAL_CATEGORIA_ENTRADA = 2",
             "UPDATE VORTA.CONFIG_VORTA SET INICIO_NOVA_DEV_FINANCEIRA = DATE '2024-01-01'",
         })
      db.exec(sql);
    InsereNota(
        {1, 101, "A", kHoje, kAcougue, 1, kDevolucao, {{"REGRA_FINANCEIRA_DEVOLUCAO", "'R'"}}});
  }
};

TEST_F(RegraFinanceiraDevolucaoTest, TheRuleIsStoredAsItsLetter) {
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.GRB_RegraFinanceira->Visible());
    EXPECT_EQ(d.cxDB_RegraFinanceira->ItemIndex(), 0);  // "Reembolso"
    d.cxDB_RegraFinanceira->userSelect("Compensação");
    d.DBDateEdit1->userClick();
    EXPECT_EQ(d.Nota()->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->AsString(), "C");
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  ui.verifyAllConsumed();
}

class FechamentoCompraTest : public IncomingTest {
 protected:
  FechamentoCompraTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDA_COMISSAO_COMPRA = 1 WHERE "
             "SEQUENCIAL_CATEGORIA_ENTRADA = 1",
             "UPDATE VORTA.CONFIG_VORTA SET INI_FECHAMENTO_COMISSAO_COMPRA = DATE '2024-01-01'",
             "INSERT INTO VORTA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, GERAR_TITULO) VALUES "
             "(1, 0)",
             // 800 of the supplier's entity, 801 of the other supplier's, 802 a freight closing.
             "INSERT INTO VORTA_VEN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, "
             "ID_ENTIDADE, TIPO, VALOR, ID_ESPECIE_COMISSAO, DATA_CRIACAO, "
             "ID_HISTORICO_COMISSAO_ENTIDADE) VALUES (800, 150, 'CG', 120, 1, 45323, 1), "
             "(801, 151, 'CG', 80, 1, 45323, 1), (802, 150, 'FG', 40, 1, 45323, 1)",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }
};

// The search offers the supplier's entity's closings of the category's
// kind; another entity's typed by hand is refused and emptied.
TEST_F(FechamentoCompraTest, AClosingIsTheSupplierEntitysOfTheCategorysKind) {
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    TField* fechamento = d.Nota()->FieldByName("ID_CONTA_CORRENTE_ENTIDADE");
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      EXPECT_EQ(p.Query->RecordCount(), 1);
      p.B_OK->userClick();
    });
    d.b_comissaoentidade->userClick();
    EXPECT_EQ(fechamento->AsInteger(), 800);
    ui.expectDlg(mtWarning,
                 "Fornecedor informado na nota diferente da entidade informada no fechamento da "
                 "comissão!");
    d.DBE_ComissaoEntidade->typeAndLeave("801");
    EXPECT_TRUE(fechamento->IsNull());
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  ui.verifyAllConsumed();
}

}  // namespace
