// The order's settlements opened from the purchase order, and the payment
// forms kept on them.
#include <gtest/gtest.h>

#include "livestock/settlement/U_Acerto.h"
#include "livestock/settlement/U_AcertoDetalhe.h"
#include "livestock/settlement/U_AcertoDetalheItem.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"

namespace vorta {

// The order's fiscal settlement of 1 000,00 net; a second one, not fiscal,
// is not listed.
class AcertoOrdem : public SettlementTest {
 protected:
  AcertoOrdem() {
    for (
        const char* sql : {
            "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
            "SITUACAO_ACERTO, ENCERRADO, CANCELADO, VALOR_LIQUIDO, DATA) VALUES (7, 1, 10, 'C', 1, "
            "0, 1000, TO_DATE('15/03/2024', 'DD/MM/YYYY'))",
            "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
            "SITUACAO_ACERTO, ENCERRADO, CANCELADO, VALOR_LIQUIDO) VALUES (8, 1, 10, 'R', 1, 0, "
            "900)",
            "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
            "DESCRICAO, DIAS, TIPO) VALUES (2, 2, '30 DIAS', 30, 'PR')",
            "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
            "DESCRICAO, DIAS, TIPO) VALUES (99, 99, 'OUTRA DATA', 0, 'PR')",
            "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
            "DESCRICAO) VALUES (1, 'DUP', 'DUPLICATA')",
        })
      db.exec(sql);
  }

  // The list as the order detail opens it; `acao` runs on the settlement's
  // detail.
  void NoAcerto(const std::function<void(TF_AcertoDetalhe&)>& acao) {
    F_Acerto = make<TF_Acerto>(&Application(), "F_Acerto");
    F_Acerto->FIdOrdemCompraGado = kOrdem;
    ui.onModal<TF_Acerto>([&](TF_Acerto& a) {
      EXPECT_EQ(a.MainTable->RecordCount(), 1);
      ui.onModal<TF_AcertoDetalhe>([&](TF_AcertoDetalhe& d) {
        acao(d);
        d.B_Sair->userClick();
      });
      a.B_Altera->userClick();
      a.B_Sair->userClick();
    });
    ScopeExit libera([] {
      F_Acerto->Free();
      F_Acerto = nullptr;
    });
    F_Acerto->ShowModal();
  }
};

// A form of 30 days falls due 30 days from the server's today on the term
// commitment, with the date locked; the percentage gives the value; the new
// row belongs to the settlement, in situation 'C'. A form of code 99 keeps
// the date typed.
TEST_F(AcertoOrdem, APaymentFormTakesItsDueDateCommitmentAndValue) {
  NoAcerto([&](TF_AcertoDetalhe& d) {
    ui.onModal<TF_AcertoDetalheItem>([&](TF_AcertoDetalheItem& i) {
      i.DBEdit1->typeAndLeave("2");
      EXPECT_EQ(i.DBEditData->Text(), "14/04/2024");
      EXPECT_FALSE(i.DBEditData->Enabled());
      EXPECT_EQ(i.DBText2->Text(), "GADO A PRAZO");
      i.DBLookupComboBox1->userSelect("DUP");
      i.DBEdit3->typeAndLeave("50");
      EXPECT_EQ(i.DBEdit4->Text(), "500,00");
      i.B_Grava->userClick();
    });
    d.SpeedButton1->userClick();
    ui.onModal<TF_AcertoDetalheItem>([&](TF_AcertoDetalheItem& i) {
      i.DBEdit1->typeAndLeave("99");
      EXPECT_FALSE(i.DBEditData->ReadOnly);
      i.DBEditData->typeAndLeave("20/04/2024");
      i.DBLookupComboBox1->userSelect("DUP");
      i.DBEdit3->typeAndLeave("50");
      i.B_Grava->userClick();
    });
    d.SpeedButton1->userClick();
    EXPECT_EQ(d.Q_FormaPagamento->RecordCount(), 2);
  });
  auto r = db.exec(
      "SELECT ID_ACERTO, SITUACAO_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, TO_CHAR(DATA, 'DD/MM/YYYY'), "
      "VALOR, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO "
      "ORDER BY DATA");
  ASSERT_EQ(r.Rows.size(), 2u);
  EXPECT_DOUBLE_EQ(r.Rows[0][0].AsFloat(), 7);
  EXPECT_EQ(r.Rows[0][1].AsString(), "C");
  EXPECT_EQ(r.Rows[0][3].AsString(), "14/04/2024");
  EXPECT_DOUBLE_EQ(r.Rows[0][4].AsFloat(), 500);
  EXPECT_DOUBLE_EQ(r.Rows[0][5].AsFloat(), 32);
  EXPECT_DOUBLE_EQ(r.Rows[0][6].AsFloat(), 1);
  EXPECT_EQ(r.Rows[1][3].AsString(), "20/04/2024");
  EXPECT_DOUBLE_EQ(r.Rows[1][5].AsFloat(), 31);
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_FORMA_PAGAMENTO", "ID_ACERTO_FORMA_PAGAMENTO IS NULL"), 0);
}

// Ten days exactly are paid on the cash commitment, eleven on the term
// one; a transfer order takes the company's transfer commitment whatever
// the days.
TEST_F(AcertoOrdem, TheCommitmentFollowsTheDaysUnlessTheOrderIsATransfer) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
           "DESCRICAO, DIAS, TIPO) VALUES (10, 10, '10 DIAS', 10, 'PR')",
           "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
           "DESCRICAO, DIAS, TIPO) VALUES (11, 11, '11 DIAS', 11, 'PR')",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
           "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (33, 'TRANSFERENCIA', 1, 1, 3)",
           "UPDATE VORTA_PEC.PARAMETROS SET EMPENHO_TRANSFERENCIA = 33",
       })
    db.exec(sql);
  struct Caso {
    int transferencia;
    const char* forma;
    const char* empenho;
  } casos[] = {{0, "10", "31"}, {0, "11", "32"}, {1, "10", "33"}, {1, "11", "33"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + (c.transferencia ? " transfer" : ""));
    db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET COMPRA_TRANSFERENCIA = " +
            std::to_string(c.transferencia));
    NoAcerto([&](TF_AcertoDetalhe& d) {
      ui.onModal<TF_AcertoDetalheItem>([&](TF_AcertoDetalheItem& i) {
        i.DBEdit1->typeAndLeave(c.forma);
        EXPECT_EQ(i.DBEdit2->Text(), c.empenho);
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      });
      d.SpeedButton1->userClick();
    });
  }
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_FORMA_PAGAMENTO"), 0);
}

}  // namespace vorta
