// The goods-return wizard enters the return's payable title inside the
// transaction it holds: the title, its modality and the cost rows of a
// distribution table are written into that transaction and nothing of the
// payables commits it, so a return the wizard abandons leaves nothing.
#include <gtest/gtest.h>

#include "finance/tests/FinanceTest.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

class Devolucao : public FinanceTest {
 protected:
  Devolucao() {
    // Distribution tables are offered under the unified chart of accounts.
    db.exec("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1");
    db.exec("INSERT INTO VORTA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (5, 'ADM')");
    db.exec(
        "INSERT INTO VORTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, "
        "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (1, 5, 4100, 10, 60)");
    db.exec(
        "INSERT INTO VORTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, "
        "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (2, 5, 4200, 10, 40)");
  }
  TDatabase& Base() { return *DataModule_Library->Database1; }

  // The wizard's title of 180 for customer 50, entered with a modality and
  // the distribution table, inside the wizard's transaction.
  Variant TituloDaDevolucao() {
    ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
      EXPECT_EQ(d.Titulo()->FieldByName("CODIGO_FORNECEDOR")->AsInteger(), 50);
      EXPECT_DOUBLE_EQ(d.Titulo()->FieldByName("VALOR")->AsFloat(), 180);
      d.DBEdit4->typeAndLeave("DEV-77");
      d.DBEdit_Vencimento->typeAndLeave("15/04/2024");

      d.PageControl1->userSelect(d.TabSheet2);
      d.edtTabelaRateio->typeAndLeave("5");
      ui.expectDlg(mtConfirmation,
                   "Deseja incluir a Distribuição Financeira com base na Tabela ADM?")
          .reply(mrYes);
      d.b_AplicaTabelaRateio->userClick();
      EXPECT_EQ(d.Q_Custo_Titulo_Pagar->RecordCount(), 2);

      ui.onModal<Modalidade>([&](Modalidade& m) {
        m.DBEdit2->typeAndLeave("341");
        dynamic_cast<TComboBox*>(m.EscolhaModalidade())
            ->userSelect("CRÉDITO EM CONTA CORRENTE NO ITAÚ");
        m.Controle<TDBEdit>("dbeValorItau")->typeAndLeave("180");
        m.B_Grava->userClick();
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
      EXPECT_EQ(d.Q_Titulo_Modalidade->RecordCount(), 1);
      d.B_Grava->userClick();
    });
    TAberturaTituloPagar abertura;
    return abertura.NovoTituloDevolucao(1, 50, 180);
  }
};

TEST_F(Devolucao, AnAbandonedReturnLeavesNoTitle) {
  Base().StartTransaction();
  const Variant chave = TituloDaDevolucao();
  ASSERT_FALSE(chave.IsNull());
  // Written, and the wizard's transaction still open: nothing committed it.
  EXPECT_TRUE(Base().InTransaction());
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR", "NUMERO_TITULO = 'DEV-77'"), 1);
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR_MODALIDADE"), 1);
  EXPECT_EQ(Quantos("VORTA_FIN.CUSTO_TITULO_PAGAR"), 2);
  Base().Rollback();
  for (const char* tabela : {"VORTA_FIN.TITULO_PAGAR", "VORTA_FIN.TITULO_PAGAR_MODALIDADE",
                             "VORTA_FIN.CUSTO_TITULO_PAGAR"})
    EXPECT_EQ(Quantos(tabela), 0) << tabela;
}

TEST_F(Devolucao, AFinishedReturnKeepsItsTitle) {
  Base().StartTransaction();
  const Variant chave = TituloDaDevolucao();
  Base().Commit();
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR = " + chave.AsString()), 1);
  EXPECT_EQ(db.value("SELECT SUM(VALOR) FROM VORTA_FIN.CUSTO_TITULO_PAGAR").AsFloat(), 180);
}

}  // namespace
