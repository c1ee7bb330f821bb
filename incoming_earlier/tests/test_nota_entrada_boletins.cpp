// The sales side a note of the earlier detail screen ties to: a customer's
// return bulletins, linked and unlinked with the products value they bring,
// and a representative's commission closing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaBoletinsTest : public EarlierTest {
 protected:
  NotaEntradaBoletinsTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1 WHERE "
             "SEQUENCIAL_CATEGORIA_ENTRADA = 2",
             "UPDATE VORTA.CONFIG_VORTA SET INICIO_NOVA_DEV_FINANCEIRA = DATE '2024-01-01'",
             // 70 of an order paid by card, 71 of an order paid otherwise, 74 without items.
             "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO) VALUES (1, 'CT'), "
             "(2, 'CO')",
             "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, ID_ESPECIE_COBRANCA) VALUES (1, 1), "
             "(2, 2)",
             "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
             "SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, OPERACAO, DATA) "
             "VALUES (70, 1, 60, 1, 0, 'I', 45360), (71, 2, 60, 1, 0, 'P', 45361), "
             "(74, 5, 60, 1, 0, 'I', 45364)",
             "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
             "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, PESO, "
             "QUANTIDADE, VALOR_UNITARIO) VALUES (1, 70, 700, 'KG', 10, 3, 12.5), "
             "(3, 71, 700, NULL, 4, 1, 12.5)",
         })
      db.exec(sql);
  }

  // The search offers `oferecidos` bulletins; `bo` is chosen.
  void Escolhe(int oferecidos, int bo) {
    ui.onModal<TF_PesquisaGlobal5>([=](TF_PesquisaGlobal5& p) {
      EXPECT_EQ(p.Query->RecordCount(), oferecidos);
      ASSERT_TRUE(p.Query->Locate("Número", Variant(bo)));
      p.B_OK->userClick();
    });
  }
  static double Campo(TF_Nota_Entrada_Detalhe& d, const char* campo) {
    return d.MainTable->FieldByName(campo)->AsFloat();
  }
};

// A return note takes its customer and products value from the bulletins
// linked to it; a card-paid order fixes the refund; unlinking gives the
// value back and frees the bulletin.
TEST_F(NotaEntradaBoletinsTest, BulletinsBringTheirValueAndCardOrdersAreRefunded) {
  InsereNota({1, 101, "A", kHoje, kAcougue, 1, kDevolucao, {{"DATA_EMISSAO", "NULL"}}});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.gbBoletimOcorrencia->Visible());
    ASSERT_TRUE(d.GRB_RegraFinanceira->Visible());
    Escolhe(3, 71);
    d.SpeedButton8->userClick();
    // 4 kg at 12.50; the first bulletin gives the issue date and saves the note.
    EXPECT_DOUBLE_EQ(Campo(d, "TOTAL_PRODUTOS"), 50);
    EXPECT_DOUBLE_EQ(Campo(d, "VALOR_TOTAL"), 50);
    EXPECT_FALSE(d.MainTable->FieldByName("DATA_EMISSAO")->IsNull());
    EXPECT_TRUE(d.cxDB_RegraFinanceira->Enabled());
    Escolhe(2, 70);
    d.SpeedButton8->userClick();
    EXPECT_DOUBLE_EQ(Campo(d, "TOTAL_PRODUTOS"), 175);
    EXPECT_EQ(d.MainTable->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->AsString(), "R");
    EXPECT_FALSE(d.cxDB_RegraFinanceira->Enabled());

    // The products value is not typed while bulletins make it.
    ui.expectDlg(mtWarning,
                 "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia "
                 "vinculado na Nota de Entrada ");
    d.DBEdit7->userClick();

    ASSERT_TRUE(d.Q_BO->Locate("ID_BOLETIM_OCORRENCIA_DEV", Variant(70)));
    ui.expectDlg(mtConfirmation, "Deseja excluir o registro selecionado?").reply(mrYes);
    d.SpeedButton9->userClick();
    EXPECT_DOUBLE_EQ(Campo(d, "TOTAL_PRODUTOS"), 50);
    EXPECT_EQ(d.Q_BO->RecordCount(), 1);
    EXPECT_TRUE(d.cxDB_RegraFinanceira->Enabled());

    Escolhe(2, 74);
    ui.expectDlg(mtWarning,
                 "Não foram encontrados itens para este B.O. selecionado ! Favor verificar este "
                 "B.O. ");
    d.SpeedButton8->userClick();
    EXPECT_EQ(d.Q_BO->RecordCount(), 1);
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_OCORRENCIA_DEV",
                     "ID_BOLETIM_OCORRENCIA_DEV = 71 AND SEQUENCIAL_NOTA_ENTRADA = 1 AND "
                     "NOTA_ENTRADA = 1"),
            1);
  EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_OCORRENCIA_DEV",
                     "ID_BOLETIM_OCORRENCIA_DEV = 70 AND SEQUENCIAL_NOTA_ENTRADA IS NULL AND "
                     "NOTA_ENTRADA = 0"),
            1);
}

// An imported note keeps the values its XML gave: the bulletin is linked
// without touching them.
TEST_F(NotaEntradaBoletinsTest, AnImportedNoteLinksBulletinsWithoutChangingItsValues) {
  InsereNota({1,
              101,
              "A",
              kHoje,
              kAcougue,
              1,
              kDevolucao,
              {{"IMPORTADA", "1"}, {"TOTAL_PRODUTOS", "80"}, {"VALOR_TOTAL", "80"}}});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    Escolhe(3, 71);
    d.SpeedButton8->userClick();
    EXPECT_DOUBLE_EQ(Campo(d, "TOTAL_PRODUTOS"), 80);
    EXPECT_EQ(d.Q_BO->RecordCount(), 1);
  });
}

// The closing must be the supplier's representative's and free: another
// representative's is refused and emptied; with no supplier the search is
// not offered.
TEST_F(NotaEntradaBoletinsTest, ACommissionClosingMustBeTheSuppliersRepresentatives) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDA_COMISSAO = 1 WHERE "
           "SEQUENCIAL_CATEGORIA_ENTRADA = 1",
           "UPDATE VORTA.CONFIG_VORTA SET INICIO_FECHAMENTO_COMISSAO = DATE '2024-01-01'",
           "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, NOME_FANTASIA) "
           "VALUES (7, 150, 'BOI GORDO REPRESENTACOES'), (8, 151, 'EMBALAGENS REPRESENTACOES')",
           "INSERT INTO VORTA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, "
           "CODIGO_REPRESENTANTE, VALOR, DATA_CRIACAO, ID_HISTORICO_CALCULO_COMISSAO) VALUES "
           "(900, 7, 120, DATE '2024-02-01', 1), (901, 8, 80, DATE '2024-02-01', 1), "
           "(902, 7, 60, DATE '2024-02-01', NULL)",
       })
    db.exec(sql);
  InsereNota({1, 101});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.GrbComissao->Visible());
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      // Only the calculated closing of the supplier's representative.
      EXPECT_EQ(p.Query->RecordCount(), 1);
      p.B_OK->userClick();
    });
    d.SbtContaCorrente->userClick();
    EXPECT_EQ(d.MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE")->AsInteger(), 900);
    ui.expectDlg(mtWarning,
                 "Fornecedor informado na nota diferente do representante informado no fechamento "
                 "da comissão!");
    d.DBContaCorrente->typeAndLeave("901");
    EXPECT_TRUE(d.MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE")->IsNull());
    ui.expectDlg(mtWarning, "Comissão de Fechamento inválida ou não foi fechada a comissão!");
    d.DBContaCorrente->typeAndLeave("902");
    EXPECT_TRUE(d.MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE")->IsNull());

    // Typing another supplier drops the closing taken for the last one.
    d.DBContaCorrente->typeAndLeave("900");
    d.DBEdit1->typeAndLeave("51");
    EXPECT_TRUE(d.MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE")->IsNull());
    d.DBEdit1->typeAndLeave("");
    ui.expectDlg(mtWarning, "Informe o Fornecedor!");
    d.SbtContaCorrente->userClick();
  });
  ui.verifyAllConsumed();
}

}  // namespace
