// The tax pages of the earlier item form as the clerk types them: what the
// ICMS, IPI and ST situations open and clear, the CFOP a note's states
// allow, the "liberado" switches that keep a typed tax value, and the
// recomputations a changed value, rate or base brings about.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/RotinasDataSet.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class TributosItemAntigoTest : public EarlierTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe;
  using Item = TF_Nota_Entrada_Detalhe_Item;

  TributosItemAntigoTest() {
    for (const char* sql : {
             // Brazil: the form shows its tax group.
             "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', CREDITA_ICMS = 1, "
             "CREDITA_IPI = 0",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('KG', 'QUILOGRAMA')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL) VALUES (10, 'SAL GROSSO', 'KG', 'N', 'M')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (10, 'KG', 1)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES "
             "('000', 'TRIBUTADA INTEGRALMENTE', 1, 0, 0), ('020', 'COM REDUCAO', 1, 1, 0), "
             "('010', 'COM ST', 1, 0, 1), ('040', 'ISENTA', 2, 0, 0), "
             "('060', 'ST COBRADO ANTERIORMENTE', 2, 0, 0)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, "
             "OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('00', 'ENTRADA COM RECUPERACAO', 'E', 1), "
             "('03', 'ENTRADA NAO TRIBUTADA', 'E', 2)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, PERMITE_PESSOA_FISICA) VALUES "
             "('50', 'COM CREDITO', 'E', 1, 1), ('70', 'SEM CREDITO', 'E', 2, 1)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, "
             "TIPO_NATUREZA, OPERACAO) VALUES ('1102', 'COMPRA NO ESTADO', 'DE', 'E'), "
             "('2101', 'COMPRA INDUSTRIALIZACAO', 'FE', 'E'), ('2102', 'COMPRA FORA DO ESTADO', "
             "'FE', 'E'), ('2949', 'OUTRA ENTRADA', 'FE', 'E'), ('3102', 'COMPRA EXTERIOR', "
             "'EI', 'E')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
             "(1, 'AQUISICAO DE BENS'), (2, 'AQUISICAO DE SERVICOS')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
             "(101, 'ALIQUOTA BASICA')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_CFOP (CODIGO_BASE_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (1, '1102'), (1, '2101'), (1, '2102'), (1, '3102')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_CFOP (CODIGO_TIPO_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (101, '1102'), (101, '2101'), (101, '2102'), "
             "(101, '3102')",
         })
      db.exec(sql);
    // From a supplier in another state (SP; the company is in MG).
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TOTAL_PRODUTOS", "100"}}});
  }

  // Item 900 of note 1: 10 kg worth 100, CFOP 2102, ICMS 12% on CST 000,
  // IPI CST 00 at 10%, PIS/COFINS CST 50 at 1.65% and 7.6%; `extra` sets
  // further columns as SQL.
  void Item_(const std::string& extra = "") {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, "
        "CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO, "
        "CODIGO_SITUACAO_TRIBUTARIA, ICMS, REDUCAO_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE, "
        "SITUACAO_TRIBUTARIA_IPI, IPI, BASE_CALCULO_IPI, VALOR_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, "
        "ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, BASE_CALCULO_PIS, "
        "BASE_CALCULO_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE, VALOR_DESCONTO_ITEM, "
        "PERCENTUAL_DESCONTO_ITEM) VALUES (900, 1, 10, 1, 10, 10, 'KG', 10, 100, 100, 2102, 1, "
        "101, '000', 12, 0, 100, 12, '00', 10, 100, 10, '50', 1.65, 7.6, 100, 100, 1.65, 7.6, 0, "
        "0)");
    if (!extra.empty())
      db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET " + extra +
              " WHERE SEQUENCIAL_ITEM_ENTRADA = 900");
  }

  // Opens item 900 of note 101 through "Modifica", runs `acao` and leaves
  // discarding what was typed.
  void NoItem(const std::function<void(Item&)>& acao, int numero = 101) {
    if (!antiga) AbreAntiga();
    antiga->Q_Nota_Entrada->Close();
    antiga->Q_Nota_Entrada->Open();
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(900)));
      ui.onModal<Item>([&](Item& i) {
        acao(i);
        if (!i.Visible()) return;
        // Only a note still open asks before what was typed is dropped.
        if (RegistroAlterado(i.MainTable) && i.B_Grava->Enabled())
          ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      });
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  }

  static double V(Item& i, const char* campo) { return i.MainTable->FieldByName(campo)->AsFloat(); }
  static std::string S(Item& i, const char* campo) {
    return i.MainTable->FieldByName(campo)->AsString();
  }
};

// The ICMS situation decides which ICMS edits are open and clears what it
// makes meaningless: an untaxed code takes the rate, a code without
// reduction the reduction.
TEST_F(TributosItemAntigoTest, TheIcmsSituationOpensTheRateAndReductionItAllows) {
  struct Caso {
    const char* cst;
    bool reducaoAberta, aliquotaAberta;
    double icms, reducao;
  } casos[] = {
      {"020", true, true, 12, 5},
      {"000", false, true, 12, 0},
      {"040", false, false, 0, 0},
  };
  Item_("CODIGO_SITUACAO_TRIBUTARIA = '020', REDUCAO_ICMS = 5");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cst);
    NoItem([&](Item& i) {
      i.PageControl4->userSelect(i.tsICMS);
      i.DBEdit20->typeAndLeave(c.cst);
      EXPECT_EQ(i.DBEdit16->Enabled(), c.reducaoAberta);
      EXPECT_EQ(i.DBEdit4->Enabled(), c.aliquotaAberta);
      EXPECT_DOUBLE_EQ(V(i, "ICMS"), c.icms);
      EXPECT_DOUBLE_EQ(V(i, "REDUCAO_ICMS"), c.reducao);
      if (c.icms == 0) {
        EXPECT_DOUBLE_EQ(V(i, "VALOR_ICMS_NFE"), 0);
      }
      EXPECT_FALSE(S(i, "DESCRICAO_SITUACAO_TRIBUTARIA").empty());
    });
  }
}

// A typed ICMS value stays while its switch is checked and other inputs are
// left; a changed rate hands it back to the computation.
TEST_F(TributosItemAntigoTest, TheIcmsSwitchKeepsATypedValueUntilTheRateChanges) {
  Item_();
  NoItem([&](Item& i) {
    i.PageControl4->userSelect(i.tsICMS);
    i.DBEdit4->typeAndLeave("18");
    EXPECT_NEAR(V(i, "VALOR_ICMS_NFE"), 18, 1e-9);
    EXPECT_TRUE(i.DBEdit44->ReadOnly);
    // A taxed situation highlights the ICMS the item carries.
    EXPECT_NEAR(V(i, "VALOR_ICMS_DESTACADO_NFE"), 18, 1e-9);

    i.chkLiberadoICMS->userClick();
    EXPECT_FALSE(i.DBEdit44->ReadOnly);
    EXPECT_EQ(V(i, "LIBERADO_VALOR_ICMS_NFE1"), 1);
    i.DBEdit44->typeAndLeave("20");
    i.DBEdit4->typeAndLeave("18");
    EXPECT_TRUE(i.chkLiberadoICMS->Checked());
    EXPECT_NEAR(V(i, "VALOR_ICMS_NFE"), 20, 1e-9);

    i.DBEdit4->typeAndLeave("12");
    EXPECT_FALSE(i.chkLiberadoICMS->Checked());
    EXPECT_TRUE(i.DBEdit44->ReadOnly);
    EXPECT_NEAR(V(i, "VALOR_ICMS_NFE"), 12, 1e-9);
  });
}

// A switch whose tax has nothing to compute from cannot stay checked, and
// its value stays locked.
TEST_F(TributosItemAntigoTest, ASwitchWithoutItsTaxStaysOffAndLocked) {
  struct Caso {
    const char* nome;
    const char* extra;
    std::function<TDBCheckBox*(Item&)> chave;
    std::function<TDBEdit*(Item&)> valor;
  } casos[] = {
      {"ICMS without a situation", "CODIGO_SITUACAO_TRIBUTARIA = NULL",
       [](Item& i) { return i.chkLiberadoICMS; }, [](Item& i) { return i.DBEdit44; }},
      {"IPI without a situation", "SITUACAO_TRIBUTARIA_IPI = NULL",
       [](Item& i) { return i.chkLiberadoIPI; }, [](Item& i) { return i.DBEdit48; }},
      {"ISS without a base", "BASE_CALCULO_ISS = 0, ALIQUOTA_ISS = 5",
       [](Item& i) { return i.chkLiberadoISS; }, [](Item& i) { return i.DBEdit60; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    Item_(c.extra);
    NoItem([&](Item& i) {
      TDBCheckBox* chave = c.chave(i);
      for (TTabSheet* p : {i.tsICMS, i.tsIPI, i.tsISS})
        if (chave->Parent() == p) i.PageControl4->userSelect(p);
      if (chave->Enabled()) chave->userClick();
      EXPECT_FALSE(chave->Checked());
      EXPECT_TRUE(c.valor(i)->ReadOnly);
    });
  }
}

// Unchecking the base switch by hand recomputes the base, the ICMS value and
// the PIS/COFINS bases and values, and gives back the typed ICMS value too.
TEST_F(TributosItemAntigoTest, UncheckingTheBaseSwitchRecomputesTheBaseAndWhatHangsOnIt) {
  Item_(
      "TRIBUTACAO_ALTERADA_MANUAL = 1, LIBERADO_VALOR_ICMS_NFE = 1, BASE_CALCULO_ICMS = 50, "
      "VALOR_ICMS_NFE = 6, BASE_CALCULO_PIS = 40, VALOR_PIS_NFE = 0.66");
  NoItem([&](Item& i) {
    i.PageControl4->userSelect(i.tsICMS);
    EXPECT_FALSE(i.DBEdit43->ReadOnly);
    EXPECT_NEAR(V(i, "VALOR_ICMS_NFE"), 6, 1e-9);
    i.chkLiberadaBaseICMS->userClick();
    EXPECT_TRUE(i.DBEdit43->ReadOnly);
    EXPECT_FALSE(i.chkLiberadoICMS->Checked());
    EXPECT_NEAR(V(i, "BASE_CALCULO_ICMS"), 100, 1e-9);
    EXPECT_NEAR(V(i, "VALOR_ICMS_NFE"), 12, 1e-9);
    EXPECT_NEAR(V(i, "BASE_CALCULO_PIS"), 100, 1e-9);
    EXPECT_NEAR(V(i, "VALOR_PIS_NFE"), 1.65, 1e-9);
    EXPECT_NEAR(V(i, "VALOR_COFINS_NFE"), 7.6, 1e-9);
  });
}

// The PIS switch unlocks the PIS value alone, and clicking it writes the
// COFINS switch's state too.
TEST_F(TributosItemAntigoTest, ThePisSwitchUnlocksThePisValueAlone) {
  Item_();
  NoItem([&](Item& i) {
    i.PageControl4->userSelect(i.tsPISCOFINS);
    auto valor = [&](const char* campo) {
      return i.DBEdit56->DataField() == campo ? i.DBEdit56 : i.DBEdit57;
    };
    i.chkLiberadoPIS->userClick();
    EXPECT_EQ(V(i, "LIBERADO_VALOR_PIS_NFE1"), 1);
    EXPECT_EQ(V(i, "LIBERADO_VALOR_COFINS_NFE1"), 0);
    EXPECT_FALSE(valor("VALOR_PIS_NFE")->ReadOnly);
    EXPECT_TRUE(valor("VALOR_COFINS_NFE")->ReadOnly);
  });
}

// The CFOP must be an entry code of the kind the note's states ask for and
// must bring its PIS/COFINS credit base and type.
TEST_F(TributosItemAntigoTest, TheCfopIsCheckedAgainstTheStatesAndItsCredits) {
  struct Caso {
    const char* nome;
    const char* cfop;
    const char* mensagem;  // nullptr: accepted
    int fornecedor;
  } casos[] = {
      {"a CFOP within the state from another state", "1102",
       "Não pode utilizar este CFOP, pois não é Fora do Estado!", kBoiGordo},
      {"a CFOP from abroad from another state", "3102",
       "Não pode utilizar este CFOP, pois não é Fora do Estado!", kBoiGordo},
      {"a CFOP from another state within the state", "2102",
       "Não pode utilizar este CFOP, pois não é de Dentro do Estado!", kEmbalagens},
      {"a CFOP without its credits", "2949",
       "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza "
       "de Operação, para o CFOP 2949! Por favor, verifique!",
       kBoiGordo},
      {"a CFOP of the note's kind", "2101", nullptr, kBoiGordo},
  };
  Item_("CODIGO_BASE_CREDITO = 2");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = :F",
            {{"F", Variant(c.fornecedor)}});
    NoItem([&](Item& i) {
      if (c.mensagem) ui.expectDlg(mtError, c.mensagem);
      i.DBEdit18->typeAndLeave(c.cfop);
      if (std::string(c.cfop) == "2949") {
        EXPECT_TRUE(i.MainTable->FieldByName("CODIGO_BASE_CREDITO")->IsNull());
        EXPECT_TRUE(i.MainTable->FieldByName("DESCRICAO_TIPO_CREDITO")->IsNull());
      }
      if (c.mensagem) {
        EXPECT_TRUE(i.DBEdit18->Focused());
        // The clerk types a CFOP the note takes before leaving.
        i.DBEdit18->typeAndLeave(c.fornecedor == kBoiGordo ? "2102" : "1102");
      } else {
        EXPECT_EQ(S(i, "DESCRICAO_NATUREZA_OPERACAO"), "COMPRA INDUSTRIALIZACAO");
        // A new CFOP brings its own credit base over the one the item had.
        EXPECT_EQ(V(i, "CODIGO_BASE_CREDITO"), 1);
      }
    });
    ui.verifyAllConsumed();
  }
}

// Leaving the CFOP unchanged keeps a credit base the clerk chose; a freight
// note takes a CFOP of any kind.
TEST_F(TributosItemAntigoTest, TheSameCfopKeepsTheCreditBaseAndAFreightNoteTakesAnyKind) {
  Item_("CODIGO_BASE_CREDITO = 2");
  NoItem([&](Item& i) {
    i.DBEdit18->typeAndLeave("2102");
    EXPECT_EQ(V(i, "CODIGO_BASE_CREDITO"), 2);
  });
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1");
  NoItem([&](Item& i) {
    i.DBEdit18->typeAndLeave("1102");
    EXPECT_EQ(S(i, "CODIGO_NATUREZA_OPERACAO"), "1102");
    EXPECT_FALSE(i.DBEdit18->Focused());
  });
}

// The IPI situation: a changed code recomputes the base, an empty one
// clears the description and recomputes nothing; an untaxed code takes the
// rate and value.
TEST_F(TributosItemAntigoTest, TheIpiSituationRecomputesTheIpiAsItChanges) {
  Item_("BASE_CALCULO_IPI = 80, VALOR_IPI_NFE = 8");
  NoItem([&](Item& i) {
    i.PageControl4->userSelect(i.tsIPI);
    i.DBEdit38->typeAndLeave("00");
    EXPECT_NEAR(V(i, "BASE_CALCULO_IPI"), 80, 1e-9);
    EXPECT_NEAR(V(i, "VALOR_IPI_NFE"), 8, 1e-9);
    EXPECT_EQ(S(i, "DESCRICAO_SITUACAO_IPI"), "ENTRADA COM RECUPERACAO");
    i.DBEdit47->typeAndLeave("50");
    EXPECT_NEAR(V(i, "VALOR_IPI_NFE"), 5, 1e-9);
    i.DBEdit38->typeAndLeave("03");
    EXPECT_NEAR(V(i, "IPI"), 0, 1e-9);
    EXPECT_NEAR(V(i, "BASE_CALCULO_IPI"), 100, 1e-9);
    EXPECT_NEAR(V(i, "VALOR_IPI_NFE"), 0, 1e-9);
    i.DBEdit38->typeAndLeave("");
    EXPECT_TRUE(i.MainTable->FieldByName("DESCRICAO_SITUACAO_IPI")->IsNull());
  });
}

// A code with substitution opens the credited ST and clears the withheld
// one; otherwise a withheld format of 1 or 2 makes its value the item's ST.
TEST_F(TributosItemAntigoTest, TheStGroupsFollowTheSituationAndTheWithheldFormat) {
  Item_(
      "FORMATO_ICMS_ST_RETIDO = 1, BASE_CALCULO_ICMS_ST_RETIDO = 100, "
      "ALIQUOTA_ICMS_ST_RETIDO = 18, VALOR_ICMS_ST_RETIDO = 0, VALOR_ICMS_ST = 3");
  NoItem([&](Item& i) {
    i.PageControl4->userSelect(i.tsICMS);
    i.DBEdit20->typeAndLeave("060");
    EXPECT_FALSE(i.gbAproveitamentoCredito->Enabled());
    EXPECT_TRUE(i.DbEdtBaseCalculoSAproveitamentoICMSST->Enabled());
    // No withheld value yet: no ST either.
    EXPECT_NEAR(V(i, "VALOR_ICMS_ST"), 0, 1e-9);
    i.PageControl4->userSelect(i.TSICMSST);
    i.DbEdtValorSAproveitamentoICMSST->typeAndLeave("4,5");
    EXPECT_NEAR(V(i, "VALOR_ICMS_ST"), 4.5, 1e-9);

    i.PageControl4->userSelect(i.tsICMS);
    i.DBEdit20->typeAndLeave("010");
    EXPECT_TRUE(i.gbAproveitamentoCredito->Enabled());
    EXPECT_FALSE(i.DbEdtValorSAproveitamentoICMSST->Enabled());
    EXPECT_TRUE(i.MainTable->FieldByName("FORMATO_ICMS_ST_RETIDO")->IsNull());
    EXPECT_NEAR(V(i, "BASE_CALCULO_ICMS_ST_RETIDO"), 0, 1e-9);
  });
}

// A changed item value hands every typed tax value back to the
// computation: the freight raises the ICMS a clerk had typed.
TEST_F(TributosItemAntigoTest, AChangedValueRecomputesTheTaxesTypedByHand) {
  Item_(
      "LIBERADO_VALOR_ICMS_NFE = 1, VALOR_ICMS_NFE = 20, LIBERADO_VALOR_ISS = 1, "
      "BASE_CALCULO_ISS = 100, ALIQUOTA_ISS = 2, VALOR_ISS = 9");
  NoItem([&](Item& i) {
    i.DBEdit46->typeAndLeave("10,00");
    EXPECT_FALSE(i.chkLiberadoICMS->Checked());
    EXPECT_FALSE(i.chkLiberadoISS->Checked());
    EXPECT_NEAR(V(i, "BASE_CALCULO_ICMS"), 110, 1e-9);
    EXPECT_NEAR(V(i, "VALOR_ICMS_NFE"), 13.2, 1e-9);
    EXPECT_NEAR(V(i, "BASE_CALCULO_IPI"), 110, 1e-9);
    EXPECT_NEAR(V(i, "VALOR_IPI_NFE"), 11, 1e-9);
    EXPECT_NEAR(V(i, "BASE_CALCULO_PIS"), 110, 1e-9);
    EXPECT_NEAR(V(i, "VALOR_ISS"), 2, 1e-9);
  });
}

// The note's discount leaves the PIS/COFINS bases always, the IPI and ISS
// bases only while "Não Considerar Desconto nos Impostos" is unchecked.
TEST_F(TributosItemAntigoTest, LeavingTheDiscountOutSparesOnlyTheIpiAndIssBases) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET DESCONTOS = 10");
  Item_("BASE_CALCULO_ISS = 100, ALIQUOTA_ISS = 2");
  NoItem([&](Item& i) {
    i.DBEdit46->typeAndLeave("1,00");
    i.DBEdit46->typeAndLeave("0,00");
    EXPECT_NEAR(V(i, "DESCONTO_NOTA"), 10, 1e-9);
    EXPECT_NEAR(V(i, "BASE_CALCULO_IPI"), 90, 1e-9);
    EXPECT_NEAR(V(i, "BASE_CALCULO_ISS"), 90, 1e-9);
    EXPECT_NEAR(V(i, "BASE_CALCULO_PIS"), 90, 1e-9);
    i.cbNaoConsideraDesconto->userClick();
    EXPECT_NEAR(V(i, "BASE_CALCULO_IPI"), 100, 1e-9);
    EXPECT_NEAR(V(i, "BASE_CALCULO_ISS"), 100, 1e-9);
    EXPECT_NEAR(V(i, "BASE_CALCULO_PIS"), 90, 1e-9);
  });
}

// A closed note only shows its item: opening changes none of its taxes and
// leaves no rate or value to type, whatever its switches say.
TEST_F(TributosItemAntigoTest, AClosedNotesItemKeepsItsTaxesLocked) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F'");
  Item_(
      "REDUCAO_ICMS = 5, VALOR_ICMS_NFE = 7, LIBERADO_VALOR_ICMS_NFE = 1, "
      "LIBERADO_VALOR_IPI_NFE = 1");
  NoItem([&](Item& i) {
    EXPECT_NEAR(V(i, "REDUCAO_ICMS"), 5, 1e-9);
    EXPECT_NEAR(V(i, "VALOR_ICMS_NFE"), 7, 1e-9);
    for (TDBEdit* e : {i.DBEdit4, i.DBEdit44, i.DBEdit5, i.DBEdit48})
      EXPECT_TRUE(e->ReadOnly || !e->Enabled()) << e->Name();
    EXPECT_FALSE(i.Edt_ValorIcmsDestacadoNfe->Enabled());
  });
}

}  // namespace
