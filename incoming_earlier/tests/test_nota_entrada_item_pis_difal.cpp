// The PIS/COFINS page, the rate difference and the DIFAL split, the IVA page
// of a company abroad and the stock-credit switches of the earlier item form,
// as the clerk works them on an item of note 101 (supplier in SP, plant in MG).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/RotinasDataSet.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Works the item form through its controls and checks the fields those actions leave in its table.
// The constructor seeds the tax tables and note 101, Item_ stores an item under that note, and
// NoItem opens the note and then the item, running a test's steps while the item form is up. Each
// test ends those steps with Descarta or Sai, so typed values are dropped and the stored item is
// the same at the next opening. What db.exec writes does stay for the rest of a test, so cases
// that carry SQL build on the ones before them and their order matters.
class PisDifalAntigoTest : public EarlierTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe;
  using Item = TF_Nota_Entrada_Detalhe_Item;

  PisDifalAntigoTest() {
    for (const char* sql : {
             "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', CREDITA_ICMS = 1",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('KG', 'QUILOGRAMA')",
             "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) "
             "VALUES (7, '02013000')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL, ID_CLASSIFICACAO_FISCAL) VALUES (10, "
             "'SAL GROSSO', 'KG', 'N', 'M', 7)",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (10, 'KG', 1)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES "
             "('000', 'TRIBUTADA INTEGRALMENTE', 1, 0, 0), ('040', 'ISENTA', 2, 0, 0), "
             "('010', 'COM ST', 1, 0, 1)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
             "TIPO_NATUREZA) VALUES ('1102', 'COMPRA', 'E', 'DE'), ('2102', 'COMPRA FORA DO "
             "ESTADO', 'E', 'FE')",
             // 50 credits and weighs on the average cost; 73 is taxed without
             // weighing on it; 70 is the items' starting situation.
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO, "
             "ALIQ_PIS_NAO_CUMULATIVO, ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO, "
             "ALIQ_COFINS_CUMULATIVO, POSSUI_EXCECAO_BASE_PIS_COFINS, DEDUZ_ICMS_BASE_PIS) VALUES "
             "('50', 'COM DIREITO A CREDITO', 'E', 1, 1, 1.65, 7.6, 0.65, 3, 1, 1), "
             "('70', 'SEM DIREITO A CREDITO', 'E', 3, 0, NULL, NULL, NULL, NULL, 0, 0), "
             "('73', 'TRIBUTADA SEM CUSTO', 'E', 1, 0, 1, 4, 1, 4, 0, 0)",
         })
      db.exec(sql);
    // The first number is the note's key, which Item_ writes into SEQUENCIAL_NOTA_ENTRADA; 101 is
    // the number NoItem looks for. Changing one means changing its counterpart.
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TOTAL_PRODUTOS", "1000"}}});
  }

  // A stored item of note 101 worth 1000 of goods, CFOP 1102 and ICMS 000.
  void Item_(int sequencial, const std::string& extra = "") {
    // Quantity 10 at a unit value of 100 gives the 1000 used for goods, total and ICMS base, so
    // the three agree before a test changes one of them. Situation 70 is untaxed in the seeded
    // table and carries no rates.
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO_ITEM, VALOR_UNITARIO, VALOR_MERCADORIA, VALOR_TOTAL, "
        "BASE_CALCULO_ICMS, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, "
        "SITUACAO_TRIBUTARIA_PIS) VALUES (:S, 1, 10, 1, 10, 10, 'KG', 100, 100, 1000, 1000, 1000, "
        "1102, '000', '70')",
        {{"S", Variant(sequencial)}});
    // `extra` is a raw SET list applied after the insert, so it can override any column given
    // above. Text values need their own SQL quotes, and an empty list must be skipped because SET
    // with nothing after it is not valid SQL.
    if (!extra.empty())
      db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET " + extra +
              " WHERE SEQUENCIAL_ITEM_ENTRADA = " + std::to_string(sequencial));
  }

  // Opens item `sequencial` of note 101 on the item form through "Modifica"
  // and leaves the note unsaved.
  void NoItem(int sequencial, const std::function<void(Item&)>& acao) {
    // The note list is opened on the first call and reused by later calls in the same test, so a
    // setting that must be in place when it opens has to be written before the first NoItem.
    if (!antiga) AbreAntiga();
    // Reopening the query makes it read the rows again, since tests change the database between
    // one call and the next.
    antiga->Q_Nota_Entrada->Close();
    antiga->Q_Nota_Entrada->Open();
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    // Handlers are registered from the outside in, each before the click that brings up its form:
    // B_Altera opens the note, and b_modifica_item inside it opens the item. An ASSERT that fails
    // in a handler returns from that handler alone, not from the test.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)));
      ui.onModal<Item>([&](Item& i) { acao(i); });
      d.b_modifica_item->userClick();
      // The note is left unsaved as well, after the item form has closed, so the next NoItem
      // starts from what the database holds.
      SaiSemGravar(d, d.MainTable);
    });
    // This click sets everything above in motion; `acao` has already run by the time it returns.
    antiga->B_Altera->userClick();
  }

  // Leaves the item form discarding what was typed.
  void Descarta(Item& i) {
    // Use this where the steps have certainly changed the item. The confirmation is expected in
    // advance, so on an unchanged item it would be left unanswered; Sai covers the uncertain case.
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  }

  // Leaves the item form, discarding what changed.
  void Sai(Item& i) {
    // Whether the form asks depends on the record having changed, so the dialog is expected under
    // that same condition.
    if (RegistroAlterado(i.MainTable))
      Descarta(i);
    else
      i.B_Sair->userClick();
  }

  static double Num(Item& i, const char* campo) {
    return i.MainTable->FieldByName(campo)->AsFloat();
  }
  static std::string Txt(Item& i, const char* campo) {
    return i.MainTable->FieldByName(campo)->AsString();
  }
};

// The two ways of entering a situation differ: picking 50 from the list writes it to PIS and
// COFINS, while typing 73 changes the PIS code and leaves COFINS at 50. The test runs once for
// each set of rates the company's incidence can select.
TEST_F(PisDifalAntigoTest, TheListsSituationIsBothTaxesWithTheCompanysRatesAndATypedOneIsPisAlone) {
  Item_(900);
  // The company's incidence picks the rates: non-cumulative when it has none.
  struct Caso {
    // Joined into the UPDATE as SQL text, which is how "NULL" becomes a real null and not a
    // string.
    const char* incidencia;
    double pis, cofins;
  } casos[] = {{"NULL", 1.65, 7.6}, {"2", 0.65, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.incidencia);
    db.exec(std::string("UPDATE VORTA_FIS.EMPRESA SET INCIDENCIA_TRIB_PIS_COFINS = ") +
            c.incidencia);
    NoItem(900, [&](Item& i) {
      i.PageControl4->userSelect(i.tsPISCOFINS);
      EXPECT_EQ(i.ActiveControl(), i.DBEdit51);
      // The search form opens inside the button's click, so its handler has to be in place first.
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        ASSERT_TRUE(p.Query->Locate("Código", Variant("50")));
        p.B_OK->userClick();
      });
      i.b_sit_pis_cofins->userClick();
      EXPECT_EQ(Txt(i, "SITUACAO_TRIBUTARIA_PIS"), "50");
      EXPECT_EQ(Txt(i, "SITUACAO_TRIBUTARIA_COFINS"), "50");
      EXPECT_EQ(Txt(i, "DESCRICAO_SITUACAO_PIS_COFINS"), "COM DIREITO A CREDITO");
      // Situation 50 is seeded with 1.65 and 7.6 as non-cumulative rates and 0.65 and 3 as
      // cumulative ones, so the pair found here shows which columns were read.
      EXPECT_DOUBLE_EQ(Num(i, "ALIQUOTA_PERCENTUAL_PIS"), c.pis);
      EXPECT_DOUBLE_EQ(Num(i, "ALIQUOTA_PERCENTUAL_COFINS"), c.cofins);
      // the situation's own base exclusion goes with it
      EXPECT_EQ(Num(i, "POSSUI_EXCECAO_BASE_PIS_COFINS"), 1);
      EXPECT_EQ(Num(i, "DEDUZ_ICMS_BASE_PIS"), 1);
      // taxed and on the average cost: both leave the stock cost, locked
      EXPECT_TRUE(i.cbPis->Checked() && i.cbCofins->Checked());
      EXPECT_FALSE(i.cbPis->Enabled() || i.cbCofins->Enabled());
      EXPECT_EQ(Num(i, "CREDITA_PIS"), 1);
      EXPECT_EQ(Num(i, "CREDITA_COFINS"), 1);

      // the same situation again keeps a rate the clerk typed
      i.DBEdit53->typeAndLeave("2");
      // Leaving the field with the code it already had must not reload the rates: PIS stays at the
      // typed 2 instead of going back to 1.65 or 0.65.
      i.DBEdit51->typeAndLeave("50");
      EXPECT_DOUBLE_EQ(Num(i, "ALIQUOTA_PERCENTUAL_PIS"), 2);

      // another one, typed, is PIS's alone and brings its own rates
      i.DBEdit51->typeAndLeave("73");
      EXPECT_EQ(Txt(i, "SITUACAO_TRIBUTARIA_PIS"), "73");
      EXPECT_EQ(Txt(i, "SITUACAO_TRIBUTARIA_COFINS"), "50");
      // Both rates come from the typed 73, even though COFINS still carries situation 50. That row
      // has 1 and 4 in its cumulative and non-cumulative columns alike, so the same numbers hold
      // for both incidences.
      EXPECT_DOUBLE_EQ(Num(i, "ALIQUOTA_PERCENTUAL_PIS"), 1);
      EXPECT_DOUBLE_EQ(Num(i, "ALIQUOTA_PERCENTUAL_COFINS"), 4);
      EXPECT_EQ(Num(i, "POSSUI_EXCECAO_BASE_PIS_COFINS"), 0);
      // Situation 73 is taxed like 50 but has INCIDE_CUSTO_MEDIO 0, and that alone is enough to
      // untick both switches.
      EXPECT_FALSE(i.cbPis->Checked() || i.cbCofins->Checked());
      EXPECT_EQ(Num(i, "CREDITA_PIS"), 0);
      Descarta(i);
    });
  }
}

TEST_F(PisDifalAntigoTest, CodesThatAreNotAllowedAreRefusedOnThePage) {
  // The item starts with base 1 and type 101, the pair the rows below link to CFOP 1102.
  Item_(900, "CODIGO_BASE_CREDITO = 1, CODIGO_TIPO_CREDITO = 101");
  // Codes 2 and 102 exist in their own tables but have no row for CFOP 1102. Their refusal
  // therefore comes from the CFOP link and not from the code being unknown.
  for (const char* sql : {
           "INSERT INTO VORTA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
           "(1, 'AQUISICAO DE BENS PARA REVENDA'), (2, 'ENERGIA ELETRICA')",
           "INSERT INTO VORTA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, "
           "CODIGO_BASE_CREDITO) VALUES (1102, 1)",
           "INSERT INTO VORTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
           "(101, 'ALIQUOTA BASICA'), (102, 'ALIQUOTA DIFERENCIADA')",
           "INSERT INTO VORTA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, "
           "CODIGO_TIPO_CREDITO) VALUES (1102, 101)",
       })
    db.exec(sql);
  NoItem(900, [&](Item& i) {
    i.PageControl4->userSelect(i.tsPISCOFINS);
    struct Caso {
      // The edits belong to the open form, so this table has to be built inside the handler.
      TDBEdit* edit;
      const char* recusado;
      const char* mensagem;
      const char* descricao;
    } casos[] = {
        {i.DBEdit49, "2", "Base de Crédito não permitido para o CFOP 1102! ",
         "DESCRICAO_BASE_CREDITO"},
        {i.DBEdit50, "102", "Tipo de Crédito não permitido para o CFOP 1102! ",
         "DESCRICAO_TIPO_CREDITO"},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.mensagem);
      // The expected text must match to the last character, including the space after the
      // exclamation mark.
      ui.expectDlg(mtError, c.mensagem).reply(mrOk);
      c.edit->typeAndLeave(c.recusado);
      // A refused code keeps the clerk in the field, and its description is blank so that the old
      // one does not stand beside the wrong code.
      EXPECT_EQ(i.ActiveControl(), c.edit);
      EXPECT_EQ(Txt(i, c.descricao), "");
      // an emptied code takes its description with it
      c.edit->typeAndLeave("");
      EXPECT_TRUE(i.MainTable->FieldByName(c.descricao)->IsNull());
    }
    // an unknown situation brings the page and the focus back without a stop
    i.PageControl4->userSelect(i.tsICMS);
    // Going to the ICMS page and back starts this step from a fresh entry to the PIS/COFINS page.
    // Code 99 is not among the seeded situations.
    i.PageControl4->userSelect(i.tsPISCOFINS);
    ui.expectDlg(mtError,
                 "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor "
                 "verifique!")
        .reply(mrOk);
    i.DBEdit51->typeAndLeave("99");
    EXPECT_EQ(i.PageControl4->ActivePage(), i.tsPISCOFINS);
    Descarta(i);
  });
}

TEST_F(PisDifalAntigoTest, AnInjunctionTakesTheHighlightedIcmsAndThePovertyFundOutOfTheBases) {
  // An exempt item's supplier highlighted ICMS on the NF-e all the same.
  Item_(900,
        "CODIGO_SITUACAO_TRIBUTARIA = '040', VALOR_ICMS_DESTACADO_NFE = 100, "
        "DIFAL_VALOR_COMBATE_POBREZA = 20");
  // The company excludes a different amount from each tax, ICMS from PIS and the poverty fund from
  // COFINS, so a mix-up between the two would show in the results.
  db.exec("UPDATE VORTA_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1, DEDUZ_FECP_BASE_COFINS = 1");
  // Goods 1000, expenses 15, discount 5 and freight 10: 1020 gross.
  struct Caso {
    const char* nome;
    // These statements add up. The supplier's injunction set by the first case holds until the
    // last one, which still has situation 50 and 2000 of highlighted ICMS and so shows that
    // without the injunction none of the exclusions apply.
    const char* preparo;
    // From 1020 gross, the first case gives 1020 - 100 = 920 for PIS and 1020 - 20 = 1000 for
    // COFINS. In the third, 1020 - 2000 would be negative and the base stops at 0.
    double pis, cofins;
  } casos[] = {
      {"the company's exclusions",
       "UPDATE VORTA_MAT.FORNECEDOR SET LIMINAR_EXCLUIR_ICMS_BASE_PIS = 1", 920, 1000},
      // 50 excludes the highlighted ICMS from PIS alone: the company's
      // exclusion of the poverty fund from COFINS no longer applies
      {"the situation's own exclusions",
       "UPDATE VORTA_MAT.ITEM_ENTRADA SET SITUACAO_TRIBUTARIA_PIS = '50'", 920, 1020},
      {"more excluded than the gross value",
       "UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_ICMS_DESTACADO_NFE = 2000", 0, 1020},
      {"no injunction", "UPDATE VORTA_MAT.FORNECEDOR SET LIMINAR_EXCLUIR_ICMS_BASE_PIS = 0", 300,
       400},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(c.preparo);
    // 300 and 400 match none of the computed results, so finding them afterwards proves that the
    // bases were left alone.
    db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET BASE_CALCULO_PIS = 300, BASE_CALCULO_COFINS = 400");
    NoItem(900, [&](Item& i) {
      // The name is turned into a std::string because comparing two char pointers would compare
      // addresses, not text.
      EXPECT_EQ(i.LiminarExcluirIcmsBasePis(Variant(kBoiGordo)),
                std::string(c.nome) == "no injunction" ? 0 : 1);
      // The arguments are freight, discount, expenses and goods, in that order: 1000 + 15 - 5 + 10
      // = 1020.
      i.AplicaExclusoesBasePisCofins(10, 5, 15, 1000);
      EXPECT_DOUBLE_EQ(Num(i, "BASE_CALCULO_PIS"), c.pis);
      EXPECT_DOUBLE_EQ(Num(i, "BASE_CALCULO_COFINS"), c.cofins);
      Sai(i);
    });
  }
}

// The rate comes back as a fraction: 1.65% is 0.0165, and a presumed credit of 40% leaves 0.0165 x
// 0.40 = 0.0066. The row for company 2 is still there when the row without a company is added, so
// the lookup also has to pass over it.
TEST_F(PisDifalAntigoTest, TheCreditRateIsTheObservationsScaledByThePresumedCredit) {
  Item_(900);
  struct Caso {
    const char* nome;
    const char* preparo;
    double esperado;
  } casos[] = {
      {"nothing stated", "", 0},
      {"a rate for another company only",
       "INSERT INTO VORTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, "
       "CODIGO_TIPO_IMPOSTO, CODIGO_EMPRESA, ALIQUOTA) VALUES (1102, 3, 2, 3)",
       0},
      {"a rate for every company",
       "INSERT INTO VORTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, "
       "CODIGO_TIPO_IMPOSTO, CODIGO_EMPRESA, ALIQUOTA) VALUES (1102, 3, NULL, 1.65)",
       0.0165},
      {"a presumed credit of 40%",
       "UPDATE VORTA_FIS.CLASSIFICACAO_FISCAL SET CREDITO_PRESUMIDO_PIS_COFINS = 40", 0.0066},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (*c.preparo) db.exec(c.preparo);
    NoItem(900, [&](Item& i) {
      // The 3 is the CODIGO_TIPO_IMPOSTO given to the rows above. A tolerance is used because
      // these decimals have no exact binary form.
      EXPECT_NEAR(i.BuscaAliquotaPisCofins(i.MainTable, 3), c.esperado, 1e-12);
      Sai(i);
    });
  }
}

// An item bought from the SP supplier, whose own DIFAL form is the double base.
class DifalAntigoTest : public PisDifalAntigoTest {
 protected:
  DifalAntigoTest() {
    // The base fixture's constructor has already run, so this adds to its data. The letter set
    // here is the one the tests later find copied to the item's FORMA_CALCULO_DIFAL.
    db.exec("UPDATE VORTA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'D'");
    // With this parameter on, the form ticks cbxDifAliquota by itself once a rate difference
    // exists.
    db.exec(
        "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
        "MARCAR_AUTO_NOTA_ENTRADA_DIFAL) VALUES (1, 1)");
  }
};

TEST_F(DifalAntigoTest, TheDifalPageSplitsTheDestinationsIcmsWithThePovertyFund) {
  Item_(900,
        "CODIGO_NATUREZA_OPERACAO = 2102, DIFAL_ALIQUOTA_INTERESTADUAL = 12, "
        "DIFAL_PERCENTUAL_POBREZA = 2");
  NoItem(900, [&](Item& i) {
    // CFOP 2102 is seeded as a purchase from outside the state, which is what brings this page up;
    // 1102 would hide it.
    ASSERT_TRUE(i.tbDifal->TabVisible);
    i.PageControl4->userSelect(i.tbDifal);
    EXPECT_EQ(i.ActiveControl(), i.edtDifaBaseCalcUFTermino);
    i.edtDifaAliquotaUFDestino->typeAndLeave("18");
    i.btnCalculoDifal->userClick();
    // an empty share is the destination's whole
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_PERCENTUAL_PARTILHA"), 100);
    // The interstate ICMS is 12% of 1000, or 120, and the divisor is 1 - 0.18 - 0.02.
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_BASE_ICMS_DESTINO"), 1100);  // (1000 - 120) / 0.80
    // The 20 equals 2% of the goods' 1000; 2% of the grossed-up base would be 22. At 20% the base
    // gives 220, less 120 leaves 100, and taking out this 20 leaves the 80 expected next.
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_VALOR_COMBATE_POBREZA"), 20);
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_VALOR_ICMS_DESTINO"), 80);
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_VALOR_ICMS_INICIO"), 0);
    EXPECT_EQ(Txt(i, "FORMA_CALCULO_DIFAL"), "D");
    i.edtDifaPercentualPartilha->typeAndLeave("60");
    i.btnCalculoDifal->userClick();
    // The share divides the same 80 between the states: 60% is 48 for the destination and the
    // remaining 32 goes to the origin.
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_VALOR_ICMS_DESTINO"), 48);
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_VALOR_ICMS_INICIO"), 32);
    // rates that take the whole destination leave no base to gross up by
    i.edtDifaAliquotaUFDestino->typeAndLeave("100");
    ui.expectDlg(mtError,
                 "A soma da Alíquota UF Término e do % Combate Pobreza deve ser menor que 100%! "
                 "Por favor verifique!")
        .reply(mrOk);
    i.btnCalculoDifal->userClick();
    // 100% plus the fund's 2% would make the divisor negative. The calculation stops before
    // writing, so the base from the previous click is still there.
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_BASE_ICMS_DESTINO"), 1100);
    EXPECT_EQ(i.ActiveControl(), i.edtDifaAliquotaUFDestino);
    i.edtDifaAliquotaUFDestino->typeAndLeave("18");

    // a missing interstate rate zeroes the split; a missing destination rate warns too
    i.edtDifaAliquotaInterEstadual->typeAndLeave("0");
    i.btnCalculoDifal->userClick();
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_VALOR_ICMS_DESTINO"), 0);
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_BASE_ICMS_DESTINO"), 0);
    i.edtDifaAliquotaInterEstadual->typeAndLeave("12");
    i.edtDifaAliquotaUFDestino->typeAndLeave("0");
    // A value is typed first so that the zero checked below has to come from this calculation and
    // cannot be left over from the one before.
    i.edtDifaValorCombatePobreza->typeAndLeave("5");
    ui.expectDlg(mtWarning, "A Alíquota UF Término não foi informada.\rPor Favor Verifique!")
        .reply(mrOk);
    i.btnCalculoDifal->userClick();
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_VALOR_COMBATE_POBREZA"), 0);
    EXPECT_EQ(i.ActiveControl(), i.edtDifaAliquotaUFDestino);
    Descarta(i);
  });
}

// Goods of 0 leave nothing to split, so the button fills in the defaults and the form letter and
// goes no further. The stored base of 7 is there as a marker: still finding it shows that the
// split was not written, not even as zeros.
TEST_F(DifalAntigoTest, WithoutGoodsCalcularOnlyDefaultsThePercentagesAndStoresTheForm) {
  Item_(900,
        "CODIGO_NATUREZA_OPERACAO = 2102, VALOR_MERCADORIA = 0, DIFAL_ALIQUOTA_ICMS_DESTINO = 18, "
        "DIFAL_ALIQUOTA_INTERESTADUAL = 12, DIFAL_BASE_ICMS_DESTINO = 7");
  NoItem(900, [&](Item& i) {
    i.PageControl4->userSelect(i.tbDifal);
    i.btnCalculoDifal->userClick();
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_PERCENTUAL_PARTILHA"), 100);
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_PERCENTUAL_POBREZA"), 0);
    // Checked apart from the number so that a stored zero is told from a field left empty.
    EXPECT_FALSE(i.MainTable->FieldByName("DIFAL_PERCENTUAL_POBREZA")->IsNull());
    EXPECT_EQ(Txt(i, "FORMA_CALCULO_DIFAL"), "D");
    EXPECT_DOUBLE_EQ(Num(i, "DIFAL_BASE_ICMS_DESTINO"), 7);
    Descarta(i);
  });
}

TEST_F(DifalAntigoTest, TheRatesOfTheDifferenceRecomputeItOnlyWhenTheyChange) {
  Item_(900, "CODIGO_NATUREZA_OPERACAO = 2102");
  NoItem(900, [&](Item& i) {
    ASSERT_TRUE(i.DBEdit37->Enabled());
    // empty to 0 is no change
    i.DBEdit37->typeAndLeave("0");
    EXPECT_TRUE(i.MainTable->FieldByName("DIFERENCIAL_ALIQUOTA")->IsNull());
    EXPECT_TRUE(i.MainTable->FieldByName("VALOR_DIFERENCIAL_ALIQUOTA")->IsNull());
    EXPECT_FALSE(i.cbxDifAliquota->Checked());

    // With no origin rate yet, the whole 18 is the difference: 1000 / 0.82 = 1219.51, and 18% of
    // that is 219.51.
    i.DBEdit37->typeAndLeave("18");
    EXPECT_DOUBLE_EQ(Num(i, "DIFERENCIAL_ALIQUOTA"), 18);
    // the company marks the difference into the stock cost
    EXPECT_TRUE(i.cbxDifAliquota->Checked());
    EXPECT_EQ(Num(i, "CREDITA_DIFERENCIAL_ALIQUOTA"), 1);
    EXPECT_DOUBLE_EQ(Num(i, "BASE_DIFERENCIAL_ALIQUOTA"), 1219.51);  // 1000 / 0.82
    EXPECT_DOUBLE_EQ(Num(i, "VALOR_DIFERENCIAL_ALIQUOTA"), 219.51);

    // The origin's 12% is taken off twice over: the difference becomes 18 - 12 = 6, and the base
    // starts from 1000 - 120 = 880. The value is 18% of 1073.17, or 193.17, less the 120 already
    // charged.
    i.Edt_AliquotaEstadoOrigem->typeAndLeave("12");
    EXPECT_DOUBLE_EQ(Num(i, "DIFERENCIAL_ALIQUOTA"), 6);
    EXPECT_DOUBLE_EQ(Num(i, "BASE_DIFERENCIAL_ALIQUOTA"), 1073.17);  // 880 / 0.82
    EXPECT_DOUBLE_EQ(Num(i, "VALOR_DIFERENCIAL_ALIQUOTA"), 73.17);

    // a base released to the clerk goes to the package as typed
    i.CKLIBERABASEDIF->userClick();
    EXPECT_FALSE(i.DBEditBASEDIFERENCIAL->ReadOnly);
    // The value still follows the released base: 18% of 1500 is 270, less 120 gives 150. It is not
    // 6% of the base, which would be 90.
    i.DBEditBASEDIFERENCIAL->typeAndLeave("1500");
    EXPECT_DOUBLE_EQ(Num(i, "BASE_DIFERENCIAL_ALIQUOTA"), 1500);
    EXPECT_DOUBLE_EQ(Num(i, "VALOR_DIFERENCIAL_ALIQUOTA"), 150);
    // taken back, the package computes it again
    i.CKLIBERABASEDIF->userClick();
    EXPECT_TRUE(i.DBEditBASEDIFERENCIAL->ReadOnly);
    // Locking the base again drops the typed 1500 at once, with no rate having to change.
    EXPECT_DOUBLE_EQ(Num(i, "BASE_DIFERENCIAL_ALIQUOTA"), 1073.17);
    EXPECT_DOUBLE_EQ(Num(i, "VALOR_DIFERENCIAL_ALIQUOTA"), 73.17);
    Descarta(i);
  });
}

TEST_F(PisDifalAntigoTest, EachTaxPageGivesItsFirstFieldTheFocusAndDifalIsForOtherStates) {
  // A situation with tax substitution is used because the loop below also visits the ST page.
  Item_(900, "CODIGO_SITUACAO_TRIBUTARIA = '010'");
  NoItem(900, [&](Item& i) {
    // a CFOP of the plant's own state has no DIFAL page
    EXPECT_FALSE(i.tbDifal->TabVisible);
    struct Caso {
      TTabSheet* pagina;
      TWinControl* campo;
    } casos[] = {
        {i.tsPISCOFINS, i.DBEdit51},
        {i.TSICMSST, i.DbEdtAliquotaAproveitamentoICMSST},
        {i.tsIPI, i.DBEdit38},
        {i.tsICMS, i.DBEdit20},
    };
    // ICMS is visited last, after three other pages, so selecting it is a real change of page.
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.pagina->Name());
      i.PageControl4->userSelect(c.pagina);
      EXPECT_EQ(i.ActiveControl(), c.campo);
    }
    Sai(i);
  });
}

// Calls the method directly with the flags a tax situation would give. ICMS needs its own flag and
// the category's permission; PIS and COFINS share one result, which needs both the tax flag and
// the average cost flag, so 1 and 0 leave them off.
TEST_F(PisDifalAntigoTest, TheTaxSituationsSetTheStockCreditsTheCategoryAllows) {
  Item_(900);
  NoItem(900, [&](Item& i) {
    struct Caso {
      const char* nome;
      const char* categoria;  // the category's ICMS credit, SQL
      int icms, st, ipi, pis, incide;
      bool cbIcms, cbSt, cbIpi, cbPisCofins;
    } casos[] = {
        {"everything taxed", "1", 1, 1, 1, 1, 1, true, true, true, true},
        {"PIS/COFINS off the average cost", "1", 1, 0, 0, 1, 0, true, false, false, false},
        {"a category without ICMS credit", "0", 1, 0, 0, 0, 0, false, false, false, false},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      // The category changes while the item form stays open, so the method has to take its present
      // value; the third case fails if an earlier one is kept.
      db.exec(std::string("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITA_ICMS = ") +
              c.categoria);
      // From the second case on, the old situation is already "000" as well, and the switches must
      // still follow the flags. An equal situation is no reason to skip the work.
      i.sit_trib_New = "000";
      i.marcaCreditosEstoque(c.icms, c.st, c.ipi, c.pis, c.incide);
      EXPECT_EQ(i.cbIcms->Checked(), c.cbIcms);
      EXPECT_EQ(i.CBICMSST->Checked(), c.cbSt);
      EXPECT_EQ(i.cbIpi->Checked(), c.cbIpi);
      EXPECT_EQ(i.cbPis->Checked(), c.cbPisCofins);
      EXPECT_EQ(i.cbCofins->Checked(), c.cbPisCofins);
      EXPECT_EQ(Num(i, "CREDITA_ICMS"), c.cbIcms ? 1 : 0);
      EXPECT_EQ(Num(i, "CREDITA_COFINS"), c.cbPisCofins ? 1 : 0);
      EXPECT_EQ(i.sit_trib_Old, "000");
    }
    Descarta(i);
  });
}

TEST_F(PisDifalAntigoTest, AbroadTheIvaPageEditsTheIcmsFieldsAndMarksWhatIsTypedByHand) {
  // Must come before the first NoItem, which opens the forms that then show the IVA page.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860");
  Item_(900);
  struct Caso {
    const char* nome;
    // A pointer to member, because this table is built before any item form exists; it is bound to
    // the open form when the value is typed.
    TDBEdit* Item::*edit;
    const char* campo;
    const char* valor;
  } casos[] = {
      {"a typed amount", &Item::DBEditImpostoIVA, "VALOR_ICMS_NFE", "55"},
      {"a typed base", &Item::DBEditBaseIVA, "BASE_CALCULO_ICMS", "800"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoItem(900, [&](Item& i) {
      ASSERT_EQ(i.PageControl4->ActivePage(), i.tsIVA);
      // Empty at each opening, since the previous case was discarded, so the 1 checked after
      // typing comes from that edit.
      EXPECT_TRUE(i.MainTable->FieldByName("TRIBUTACAO_ALTERADA_MANUAL")->IsNull());
      (i.*c.edit)->typeAndLeave(c.valor);
      EXPECT_EQ(Num(i, "TRIBUTACAO_ALTERADA_MANUAL"), 1);
      EXPECT_EQ(Txt(i, c.campo), c.valor);
      Descarta(i);
    });
  }
  NoItem(900, [&](Item& i) {
    // an emptied rubro keeps the focus and loses its description
    i.DBEditRubro->typeAndLeave("");
    // The item was stored with situation 000, so clearing the edit is a real change, and the clerk
    // is held in the field until a code is given. Typing 040 then brings back a description from
    // the same ICMS situation table used in the other tests.
    EXPECT_EQ(i.ActiveControl(), i.DBEditRubro);
    EXPECT_TRUE(i.MainTable->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->IsNull());
    i.DBEditRubro->typeAndLeave("040");
    EXPECT_EQ(Txt(i, "DESCRICAO_SITUACAO_TRIBUTARIA"), "ISENTA");
    Descarta(i);
  });
}

}  // namespace
