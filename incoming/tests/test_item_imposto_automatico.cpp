// Automatic incoming tax on the item form: leaving the material applies the
// category's ICMS, IPI and PIS/COFINS rules and locks what they fill; a
// missing rule clears the item's taxes and says which rules are missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_MsgRegraNaoLocalizada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ItemImpostoAutomaticoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

  ItemImpostoAutomaticoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
             "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
             // automatic tax from 10/03/2024
             "UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = 45361",
             "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) "
             "VALUES (7, '2501.00.20')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
             "CODIGO_ALMOXARIFADO, TIPO_MATERIAL, ID_CLASSIFICACAO_FISCAL) VALUES (10, 'SAL "
             "GROSSO', 'KG', 'D', 1, 'M', 7)",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
             "TIPO_NATUREZA) VALUES ('2102', 'COMPRA FORA DO ESTADO', 'E', 'FE')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_CFOP (CODIGO_BASE_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (1, '2102')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_CFOP (CODIGO_TIPO_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (101, '2102')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
             "(1, 'AQUISICAO DE BENS PARA REVENDA')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
             "(101, 'ALIQUOTA BASICA')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA', 1)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('50', 'CREDITO', 'E', 1)",
             // the purchase category's ICMS and PIS/COFINS rules for SP to MG; no IPI rule yet
             "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, "
             "SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, CODIGO_NATUREZA_OPERACAO, "
             "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, CREDITA_ICMS) VALUES (31, 1, 'SP', 'MG', 2102, "
             "'000', 12, 1)",
             "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, "
             "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO, "
             "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (33, 1, 1, 101, "
             "'50', 1.65, 7.6)",
         })
      db.exec(sql);
  }

  void NovoItem(int numero, const std::function<void(Item&)>& acao) {
    if (!lista) AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>([&](Item& i) {
        acao(i);
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      });
      d.b_add_item->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
};

TEST_F(ItemImpostoAutomaticoTest, AMissingRuleClearsTheTaxesAndSaysWhichIsMissing) {
  InsereNota({1, 101});
  NovoItem(101, [&](Item& i) {
    ui.onModal<TF_MsgRegraNaoLocalizada>([&](TF_MsgRegraNaoLocalizada& m) {
      EXPECT_FALSE(m.gbICMS->Visible());
      EXPECT_TRUE(m.gbIPI->Visible());
      EXPECT_FALSE(m.gbPISCOFINS->Visible());
      EXPECT_EQ(m.edtNCMIPI->Text(), "2501.00.20");
      m.btnOK->userClick();
    });
    i.DBEdit1->typeAndLeave("10");
    // the ICMS rule's figures went with the rest
    EXPECT_TRUE(i.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull());
    EXPECT_TRUE(i.MainTable->FieldByName("ICMS")->IsNull());
    EXPECT_FALSE(i.DBEdit4->Enabled());
    EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
  });
}

TEST_F(ItemImpostoAutomaticoTest, TheRulesFillAndLockTheTaxesFromTheirStartDateOn) {
  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (32, 1, "
      "NULL, 0)");
  InsereNota({1, 101});
  InsereNota({2, 102, "A", 45360.0});  // entered the day before automatic tax
  InsereNota({3, 103, "A", kHoje, 60, 1, kDevolucao});  // a customer's return
  NovoItem(101, [&](Item& i) {
    i.DBEdit1->typeAndLeave("10");
    TQuery& q = *i.MainTable;
    EXPECT_EQ(q.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 2102);
    EXPECT_EQ(q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "000");
    EXPECT_DOUBLE_EQ(q.FieldByName("ICMS")->AsFloat(), 12);
    EXPECT_DOUBLE_EQ(q.FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->AsFloat(), 7.6);
    EXPECT_EQ(q.FieldByName("ID_PARAMETRO_IMP_ENT_ICMS")->AsInteger(), 31);
    EXPECT_EQ(q.FieldByName("ID_PARAMETRO_IMP_ENT_IPI")->AsInteger(), 32);
    EXPECT_EQ(q.FieldByName("ID_PARAMETRO_IMP_ENT_PISCOFINS")->AsInteger(), 33);
    EXPECT_FALSE(i.DBEdit18->Enabled());
    EXPECT_FALSE(i.b_cfop->Enabled());  // nor chosen by search
    EXPECT_FALSE(i.b_base_credito->Enabled());
    EXPECT_FALSE(i.cbIcms->Enabled());
    // the IPI rule leaves its situation to the clerk
    EXPECT_TRUE(i.DBEdit38->Enabled());
    EXPECT_TRUE(i.btnVisualizaRegrasImpostos->Visible());
  });
  // Neither before the start date nor on a return does a rule apply: no
  // rule is missing, the taxes stay the clerk's.
  for (int nota : {102, 103}) {
    SCOPED_TRACE(nota);
    NovoItem(nota, [&](Item& i) {
      i.DBEdit1->typeAndLeave("10");
      EXPECT_TRUE(i.MainTable->FieldByName("ID_PARAMETRO_IMP_ENT_ICMS")->IsNull());
      EXPECT_TRUE(i.DBEdit18->Enabled());
      EXPECT_FALSE(i.btnVisualizaRegrasImpostos->Visible());
    });
  }
}

// A rule's figures are applied as the clerk would type them: each one's
// exit recomputes the taxes, so a reduction or a PIS/COFINS rate the rule
// gives after the ICMS rate still reaches the item's values.
TEST_F(ItemImpostoAutomaticoTest, TheRulesFiguresReachTheItemsValues) {
  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (32, 1, "
      "NULL, 0)");
  db.exec("UPDATE VORTA_FIS.PARAMETRO_IMP_ENT_ICMS SET ALIQUOTA_REDUCAO = 10");
  InsereNota({1, 101});
  NovoItem(101, [&](Item& i) {
    i.DBEdit13->typeAndLeave("1");
    i.DBEdit3->typeAndLeave("100");
    i.DBEdit1->typeAndLeave("10");
    TQuery& q = *i.MainTable;
    EXPECT_DOUBLE_EQ(q.FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 90);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ICMS_NFE")->AsFloat(), 10.8);
    EXPECT_GT(q.FieldByName("VALOR_COFINS_NFE")->AsFloat(), 0);
  });
}

}  // namespace
