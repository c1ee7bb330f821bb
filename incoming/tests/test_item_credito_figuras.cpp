// The codes and tax figures of an item: the PIS/COFINS credit base and type
// a CFOP brings and allows, the PIS/COFINS rate from the CFOP and the
// presumed credit, and a figure whose change takes back the released value
// that depends on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ItemCreditoFigurasTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

  ItemCreditoFigurasTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
             "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
             // 10 under a classification with 50 % of presumed credit, 11 without
             "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, "
             "CREDITO_PRESUMIDO_PIS_COFINS) VALUES (7, '0206.10.00', 50)",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
             "CODIGO_ALMOXARIFADO, TIPO_MATERIAL, ID_CLASSIFICACAO_FISCAL) VALUES (10, 'MIUDOS', "
             "'KG', 'D', 1, 'M', 7), (11, 'DETERGENTE', 'UN', 'D', 1, 'M', NULL)",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1), (11, 1, 1)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
             "TIPO_NATUREZA) VALUES ('2102', 'COMPRA FORA DO ESTADO', 'E', 'FE')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
             "(1, 'AQUISICAO DE BENS PARA REVENDA'), (2, 'AQUISICAO DE BENS COMO INSUMO')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_CFOP (CODIGO_BASE_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (2, '2102')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
             "(101, 'ALIQUOTA BASICA')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_CFOP (CODIGO_TIPO_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (101, '2102')",
             // the CFOP's PIS rate, for every company
             "INSERT INTO VORTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, "
             "CODIGO_TIPO_IMPOSTO, ALIQUOTA) VALUES (2102, 3, 1.65)",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }

  void NaNota(const std::function<void(Detalhe&)>& acao) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  // A new item of material 10 worth 100.00, left without saving after `acao`.
  void NovoItem(const std::function<void(Item&)>& acao) {
    NaNota([&](Detalhe& d) {
      ui.onModal<Item>([&](Item& i) {
        i.DBEdit1->typeAndLeave("10");
        i.DBEdit13->typeAndLeave("10");
        i.DBEdit3->typeAndLeave("10");
        i.DBEdit14->typeAndLeave("100");
        acao(i);
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      });
      d.b_add_item->userClick();
    });
  }
};

TEST_F(ItemCreditoFigurasTest, ThePisRateIsTheCfopsScaledByThePresumedCredit) {
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, "
      "VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO) VALUES (1, 1, 10, 1, 1, 1, 1, 1, "
      "'2102'), (2, 1, 11, 1, 1, 1, 1, 1, '2102')");
  NaNota([&](Detalhe& d) {
    const struct {
      int material;
      int imposto;
      double aliquota;
    } casos[] = {{10, 3, 0.00825}, {11, 3, 0.0165}, {11, 4, 0}};
    for (const auto& c : casos) {
      SCOPED_TRACE(c.material);
      ASSERT_TRUE(d.Q_Item_Entrada->Locate("CODIGO_MATERIAL", Variant(c.material)));
      EXPECT_NEAR(
          F_Nota_Entrada_Detalhe_Item_Novo->BuscaAliquotaPisCofins(d.Q_Item_Entrada, c.imposto),
          c.aliquota, 1e-12);
    }
  });
}

TEST_F(ItemCreditoFigurasTest, TheCfopBringsItsCreditBaseAndTypeAndRefusesOthers) {
  NovoItem([&](Item& i) {
    i.DBEdit18->typeAndLeave("2102");
    TQuery* item = i.MainTable;
    EXPECT_EQ(item->FieldByName("CODIGO_BASE_CREDITO")->AsInteger(), 2);
    EXPECT_EQ(item->FieldByName("DESCRICAO_BASE_CREDITO")->AsString(),
              "AQUISICAO DE BENS COMO INSUMO");
    EXPECT_EQ(item->FieldByName("DESCRICAO_TIPO_CREDITO")->AsString(), "ALIQUOTA BASICA");
    i.PageControl4->userSelect(i.tsPISCOFINS);
    ui.expectDlg(mtError, "Base de Crédito não permitido para o CFOP 2102! ");
    i.DBEdit49->typeAndLeave("1");
    EXPECT_EQ(i.ActiveControl(), i.DBEdit49);
    EXPECT_TRUE(item->FieldByName("DESCRICAO_BASE_CREDITO")->IsNull());
  });
}

// A new base takes back the released ISS value and recomputes it.
TEST_F(ItemCreditoFigurasTest, ChangingAFigureTakesBackTheValueReleasedOverIt) {
  NovoItem([&](Item& i) {
    i.PageControl4->userSelect(i.tsISS);
    i.DBEdit58->typeAndLeave("100");
    i.DBEdit59->typeAndLeave("5");
    EXPECT_EQ(i.MainTable->FieldByName("VALOR_ISS")->AsFloat(), 5);
    i.chkLiberadoISS->userClick();
    i.DBEdit60->typeAndLeave("7");
    // leaving the base unchanged keeps the typed value
    i.DBEdit58->typeAndLeave("100");
    EXPECT_EQ(i.MainTable->FieldByName("VALOR_ISS")->AsFloat(), 7);
    i.DBEdit58->typeAndLeave("200");
    EXPECT_FALSE(i.chkLiberadoISS->Checked());
    EXPECT_EQ(i.MainTable->FieldByName("VALOR_ISS")->AsFloat(), 10);
  });
}

// The ICMS situation opens the substitution group it speaks of; a retained
// substitution of a format that keeps it becomes the item's ICMS-ST.
TEST_F(ItemCreditoFigurasTest, TheIcmsSituationOpensTheSubstitutionItSpeaksOf) {
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
      "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('010', 'COM ST', 1, 1), ('060', "
      "'ST RETIDO', 3, 0)");
  NovoItem([&](Item& i) {
    TQuery* item = i.MainTable;
    i.PageControl4->userSelect(i.tsICMS);
    i.DBEdit20->typeAndLeave("010");
    EXPECT_TRUE(i.DbEdtBaseAproveitamentoICMSST->Enabled());
    EXPECT_FALSE(i.DBLCBFormatoICMSST->Enabled());
    // the page opens on its rate
    i.PageControl4->userSelect(i.tsICMSST);
    EXPECT_EQ(i.ActiveControl(), i.DbEdtAliquotaAproveitamentoICMSST);
    i.PageControl4->userSelect(i.tsICMS);
    i.DBEdit20->typeAndLeave("060");
    EXPECT_FALSE(i.DbEdtBaseAproveitamentoICMSST->Enabled());
    EXPECT_FALSE(i.DbEdtBaseSAproveitamentoICMSST->Enabled());
    i.PageControl4->userSelect(i.tsICMSST);
    i.DBLCBFormatoICMSST->userSelect("ICMS Retido por ST");
    ASSERT_TRUE(i.DbEdtBaseSAproveitamentoICMSST->Enabled());
    i.DbEdtValorSAproveitamentoICMSST->typeAndLeave("35");
    EXPECT_EQ(item->FieldByName("VALOR_ICMS_ST")->AsFloat(), 35);
    // a CFOP from within the state owes no rate difference
    EXPECT_FALSE(i.DBEdit37->Enabled());
  });
}

}  // namespace

// A release box the clerk unticks gives the figure back to the computation
// at once; the base box takes the value box with it; a box with nothing to
// release does not stay ticked.
TEST_F(ItemCreditoFigurasTest, AReleaseBoxUntickedByTheClerkRecomputesItsFigure) {
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
      "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1)");
  NovoItem([&](Item& i) {
    TQuery* item = i.MainTable;
    i.PageControl4->userSelect(i.tsICMS);
    // without an ICMS code there is no value to release
    i.chkLiberadoICMS->userClick();
    EXPECT_FALSE(i.chkLiberadoICMS->Checked());
    EXPECT_TRUE(i.DBEdit44->ReadOnly);

    i.DBEdit20->typeAndLeave("000");
    i.DBEdit4->typeAndLeave("12");
    EXPECT_DOUBLE_EQ(item->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 12);
    i.chkLiberadoICMS->userClick();
    ASSERT_FALSE(i.DBEdit44->ReadOnly);
    EXPECT_EQ(item->FieldByName("LIBERADO_VALOR_ICMS_NFE1")->AsInteger(), 1);
    i.DBEdit44->typeAndLeave("15");
    i.chkLiberadoICMS->userClick();
    EXPECT_EQ(item->FieldByName("LIBERADO_VALOR_ICMS_NFE1")->AsInteger(), 0);
    EXPECT_TRUE(i.DBEdit44->ReadOnly);
    EXPECT_DOUBLE_EQ(item->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 12);

    // the typed base and value both go back when the base box is unticked
    i.chkLiberadoICMS->userClick();
    i.DBEdit44->typeAndLeave("15");
    i.chkLiberadaBaseICMS->userClick();
    EXPECT_FALSE(i.chkLiberadoICMS->Checked());
    i.DBEdit43->typeAndLeave("50");
    EXPECT_DOUBLE_EQ(item->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 6);
    i.chkLiberadaBaseICMS->userClick();
    EXPECT_DOUBLE_EQ(item->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 100);
    EXPECT_DOUBLE_EQ(item->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 12);

    // no ISS base: the ISS box cannot stay ticked
    i.PageControl4->userSelect(i.tsISS);
    i.chkLiberadoISS->userClick();
    EXPECT_FALSE(i.chkLiberadoISS->Checked());
    EXPECT_TRUE(i.DBEdit60->ReadOnly);
  });
}

// Under the supplier's injunction the PIS/COFINS situation may say for
// itself what leaves each base: here the ICMS the supplier's NF-e shows
// leaves the PIS base and the poverty fund the COFINS base, whatever the
// company would deduct.
TEST_F(ItemCreditoFigurasTest, ASituationsOwnDeductionsShapeThePisCofinsBasesOfAnInjunction) {
  db.exec(
      "UPDATE VORTA_MAT.FORNECEDOR SET LIMINAR_EXCLUIR_ICMS_BASE_PIS = 1 WHERE "
      "CODIGO_FORNECEDOR = 50");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1, DEDUZ_ICMS_COFINS = 1");
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
      "CODIGO_TIPO_TRIBUTACAO) VALUES ('040', 'ISENTA', 4)");
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
      "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, POSSUI_EXCECAO_BASE_PIS_COFINS, "
      "DEDUZ_ICMS_BASE_PIS, DEDUZ_ICMS_BASE_COFINS, DEDUZ_FECP_BASE_PIS, "
      "DEDUZ_FECP_BASE_COFINS) VALUES ('50', 'COM CREDITO', 'E', 1, 1, 1, 0, 0, 1)");
  NovoItem([&](Item& i) {
    TQuery* item = i.MainTable;
    item->FieldByName("DIFAL_VALOR_COMBATE_POBREZA")->SetValue(Variant(2));
    i.PageControl4->userSelect(i.tsICMS);
    i.DBEdit20->typeAndLeave("040");
    i.PageControl4->userSelect(i.tsPISCOFINS);
    i.DBEdit51->typeAndLeave("50");
    EXPECT_EQ(item->FieldByName("POSSUI_EXCECAO_BASE_PIS_COFINS")->AsInteger(), 1);
    EXPECT_EQ(item->FieldByName("DEDUZ_FECP_BASE_COFINS")->AsInteger(), 1);
    i.PageControl4->userSelect(i.tsICMS);
    i.Edt_ValorIcmsDestacadoNfe->typeAndLeave("12");
    EXPECT_DOUBLE_EQ(item->FieldByName("BASE_CALCULO_PIS")->AsFloat(), 88);
    EXPECT_DOUBLE_EQ(item->FieldByName("BASE_CALCULO_COFINS")->AsFloat(), 98);
  });
}

// The book observation follows the ICMS code: a code that becomes taxed
// ticks it; one that stops being taxed keeps what the clerk ticked.
TEST_F(ItemCreditoFigurasTest, TheBookObservationFollowsTheIcmsCodesTaxation) {
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
      "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA', 1), ('040', 'ISENTA', 4)");
  NovoItem([&](Item& i) {
    TQuery* item = i.MainTable;
    i.PageControl4->userSelect(i.tsICMS);
    EXPECT_FALSE(i.dbCheckImprimeObsLivros->Enabled());
    i.DBEdit20->typeAndLeave("040");
    EXPECT_TRUE(i.dbCheckImprimeObsLivros->Enabled());
    EXPECT_FALSE(i.dbCheckImprimeObsLivros->Checked());
    i.DBEdit20->typeAndLeave("000");
    EXPECT_TRUE(i.dbCheckImprimeObsLivros->Checked());
    ASSERT_TRUE(i.DBEditObsAliq->Enabled());
    i.DBEditObsAliq->typeAndLeave("7");
    i.DBEdit20->typeAndLeave("040");
    EXPECT_TRUE(i.dbCheckImprimeObsLivros->Checked());
    EXPECT_DOUBLE_EQ(item->FieldByName("IMPRIME_OBS_ALIQUOTA_ICMS")->AsFloat(), 7);
  });
}
