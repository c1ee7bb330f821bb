// The average unit cost of an incoming item over the chain of notes that
// complement one another, the values derived from what the clerk types, and
// the recomputation of the item's taxes from its situations.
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

class ItemCustoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

  ItemCustoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
             // a Brazilian note: the tax group is shown
             "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('KG', 'QUILOGRAMA')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
             "CODIGO_ALMOXARIFADO, TIPO_MATERIAL) VALUES (10, 'SAL GROSSO', 'KG', 'D', 1, 'M')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA', 1), ('040', 'ISENTA', 2)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO) VALUES ('50', "
             "'CREDITO', 'E', 1, 1), ('70', 'SEM CREDITO', 'E', 2, 0)",
         })
      db.exec(sql);
  }

  // A note of supplier 50 of `total` products, complementing note `complementa`
  // (0: none).
  void Nota(int sequencial, int numero, double total, int complementa = 0) {
    std::vector<std::pair<std::string, std::string>> colunas = {
        {"TOTAL_PRODUTOS", std::to_string(static_cast<int>(total))}};
    if (complementa) {
      colunas.push_back({"NOTA_COMPLEMENTO", std::to_string(complementa)});
      colunas.push_back({"SERIE_COMPLEMENTO", "'1'"});
    }
    InsereNota({sequencial, numero, "A", kHoje, kBoiGordo, 1, kCompra, colunas});
  }

  // Item `sequencial` of material 10: `quantidade` kg worth `valor`, with
  // `extras` "COLUMN = value" pairs.
  void ItemDe(int sequencial, int nota, double quantidade, double valor,
              const std::string& extras = "") {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CREDITA_ICMS, CREDITA_IPI) "
        "VALUES (:S, :N, 10, 1, :Q, :Q, 0, :V, :V, 0, 0)",
        {{"S", Variant(sequencial)},
         {"N", Variant(nota)},
         {"Q", Variant(quantidade)},
         {"V", Variant(valor)}});
    if (!extras.empty())
      db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET " + extras +
              " WHERE SEQUENCIAL_ITEM_ENTRADA = " + std::to_string(sequencial));
  }

  // Opens note `numero`'s first item on the item form and runs `acao`.
  void NoItem(int numero, const std::function<void(Item&)>& acao) {
    if (!lista) AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>([&](Item& i) {
        acao(i);
        // a closed note's item, or one only looked at, is left without a
        // question
        if (i.B_Grava->Enabled() && i.DadosAlterados()) {
          ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        }
        i.B_Sair->userClick();
      });
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  static double Custo(Item& i) {
    i.Valor_Unitario(nullptr);
    return i.MainTable->FieldByName("VALOR_UNITARIO")->AsFloat();
  }
};

TEST_F(ItemCustoTest, TheUnitCostTakesOffTheCreditsAndAddsTheItemsExpenses) {
  Nota(1, 101, 200);
  // 100 of goods, 10 of IPI, 5 of freight, ICMS 12% credited; half the note
  // so half its 20 of expenses
  db.exec(
      "UPDATE VORTA_MAT.NOTA_ENTRADA SET DESPESAS_ACESSORIAS = 20 WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  ItemDe(500, 1, 4, 100,
         "VALOR_IPI = 10, VALOR_FRETE = 5, ICMS = 12, CREDITA_ICMS = 1, "
         "CODIGO_SITUACAO_TRIBUTARIA = '000'");
  NoItem(101, [&](Item& i) { EXPECT_DOUBLE_EQ(Custo(i), (100 + 10 - 12 + 10 + 5) / 4.0); });
}

TEST_F(ItemCustoTest, AComplementIsCostedWithThePurchaseItComplements) {
  Nota(1, 101, 1000);
  Nota(2, 102, 50, 101);  // a price complement of note 101, no quantity
  ItemDe(500, 1, 100, 1000);
  ItemDe(501, 2, 0, 50);
  NoItem(101, [&](Item& i) { EXPECT_DOUBLE_EQ(Custo(i), 10.5); });
  NoItem(102, [&](Item& i) { EXPECT_DOUBLE_EQ(Custo(i), 10.5); });
}

TEST_F(ItemCustoTest, NotesThatComplementEachOtherInACircleAreCostedOnce) {
  Nota(1, 101, 1000, 102);
  Nota(2, 102, 50, 101);
  ItemDe(500, 1, 100, 1000);
  ItemDe(501, 2, 0, 50);
  NoItem(101, [&](Item& i) { EXPECT_DOUBLE_EQ(Custo(i), 10.5); });
}

TEST_F(ItemCustoTest, AComplementWithoutQuantityAnywhereIsCostedWhole) {
  Nota(1, 101, 50, 909);  // complements a note that is not there
  ItemDe(500, 1, 0, 50);
  NoItem(101, [&](Item& i) { EXPECT_DOUBLE_EQ(Custo(i), 50); });
}

TEST_F(ItemCustoTest, TypedValuesGiveTheGoodsValueAndTheUnitPrice) {
  Nota(1, 101, 200);
  ItemDe(500, 1, 2, 0);
  NoItem(101, [&](Item& i) {
    TQuery& q = *i.MainTable;
    i.DBEdit3->typeAndLeave("100");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_MERCADORIA")->AsFloat(), 200);
    // a percentage wins over a value typed before
    i.DBEdit17->typeAndLeave("50");
    i.DBEdit12->typeAndLeave("10");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_MERCADORIA")->AsFloat(), 180);
    ui.expectDlg(mtWarning,
                 "O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.");
    i.DBEdit17->typeAndLeave("500");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_DESCONTO_ITEM")->AsFloat(), 0);
    // without a quantity no unit price can be derived
    q.FieldByName("QUANTIDADE_CONVERSAO")->SetValue(Variant(0));
    q.FieldByName("VALOR_UNITARIO_ITEM")->SetValue(Variant(0));
    q.FieldByName("VALOR_MERCADORIA")->SetValue(Variant(90));
    i.Valor_Unitario_Item(nullptr);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_UNITARIO_ITEM")->AsFloat(), 0);
  });
}

// The items' own discounts make the note's discount: what the other items
// have stored plus what is typed on this one; none at all gives the edit back.
TEST_F(ItemCustoTest, TheNotesDiscountIsTheOtherItemsDiscountsPlusTheOneTyped) {
  Nota(1, 101, 200);
  ItemDe(500, 1, 1, 100, "VALOR_UNITARIO_ITEM = 100, VALOR_DESCONTO_ITEM = 10");
  ItemDe(501, 1, 1, 100, "VALOR_UNITARIO_ITEM = 100, VALOR_DESCONTO_ITEM = 5");
  Nota(2, 102, 100);
  ItemDe(502, 2, 1, 100, "VALOR_UNITARIO_ITEM = 100, VALOR_DESCONTO_ITEM = 10");
  const struct {
    int nota;
    const char* digitado;
    double descontos;
    bool travado;
  } casos[] = {{101, "7", 12, true}, {102, "0", 0, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nota);
    NoItem(c.nota, [&](Item& i) {
      i.DBEdit17->typeAndLeave(c.digitado);
      EXPECT_DOUBLE_EQ(i.Nota()->FieldByName("DESCONTOS")->AsFloat(), c.descontos);
      EXPECT_EQ(i.Detalhe()->DBEdit8->Enabled(), !c.travado);
    });
  }
}

TEST_F(ItemCustoTest, ADiscountTypedOnTheNoteLeavesNoneToItsItems) {
  Nota(1, 101, 100);
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET DESCONTOS = 50");
  ItemDe(500, 1, 1, 100, "VALOR_UNITARIO_ITEM = 100");
  NoItem(101, [&](Item& i) {
    EXPECT_FALSE(i.DBEdit12->Enabled());
    EXPECT_FALSE(i.DBEdit17->Enabled());
  });
}

TEST_F(ItemCustoTest, TheTaxesFollowTheSituationsAndAClosedNoteKeepsThem) {
  Nota(1, 101, 100);
  ItemDe(500, 1, 1, 100,
         "CODIGO_SITUACAO_TRIBUTARIA = '000', ICMS = 12, SITUACAO_TRIBUTARIA_PIS = '50', "
         "ALIQUOTA_PERCENTUAL_PIS = 1.65, ALIQUOTA_PERCENTUAL_COFINS = 7.6");
  NoItem(101, [&](Item& i) {
    TQuery& q = *i.MainTable;
    i.RecalculaImpostos(true);
    EXPECT_DOUBLE_EQ(q.FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 100);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ICMS_NFE")->AsFloat(), 12);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_PIS_NFE")->AsFloat(), 1.65);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_COFINS_NFE")->AsFloat(), 7.6);
    // an exempt ICMS and a PIS/COFINS without credit clear rates and values
    q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(Variant("040"));
    q.FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetValue(Variant("70"));
    i.RecalculaImpostos(true);
    i.RecalculaImpostos(true);
    EXPECT_DOUBLE_EQ(q.FieldByName("ICMS")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ICMS_NFE")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_PIS_NFE")->AsFloat(), 0);
    EXPECT_EQ(q.FieldByName("CREDITA_PIS")->AsInteger(), 0);
  });
}

// A discount typed on the note is shared to its item and leaves the ICMS,
// IPI, ISS and PIS/COFINS bases; "Não Considerar Desconto nos Impostos"
// gives it back to every base but the PIS/COFINS one. A category with a
// CIAP credit leaves the ICMS alone and shares nothing.
TEST_F(ItemCustoTest, TheNotesDiscountLeavesTheBasesAsTheBoxSays) {
  Nota(1, 101, 100);
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET DESCONTOS = 10");
  ItemDe(500, 1, 1, 100,
         "CODIGO_SITUACAO_TRIBUTARIA = '000', SITUACAO_TRIBUTARIA_PIS = '50', "
         "ALIQUOTA_PERCENTUAL_PIS = 1.65, ALIQUOTA_PERCENTUAL_COFINS = 7.6, ALIQUOTA_ISS = 2");
  auto coluna = [](Item& i, const char* c) { return i.MainTable->FieldByName(c)->AsFloat(); };
  NoItem(101, [&](Item& i) {
    i.PageControl4->userSelect(i.tsICMS);
    i.DBEdit4->typeAndLeave("12");
    EXPECT_DOUBLE_EQ(coluna(i, "DESCONTO_NOTA"), 10);
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_ICMS"), 90);
    EXPECT_DOUBLE_EQ(coluna(i, "VALOR_ICMS_NFE"), 10.8);
    i.cbNaoConsideraDesconto->userClick();
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_ICMS"), 100);
    EXPECT_DOUBLE_EQ(coluna(i, "VALOR_ICMS_NFE"), 12);
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_IPI"), 100);
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_ISS"), 100);
    EXPECT_DOUBLE_EQ(coluna(i, "VALOR_ISS"), 2);
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_PIS"), 90);
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_COFINS"), 90);
    EXPECT_EQ(coluna(i, "VALOR_PIS_NFE"), 1.49);  // 1,485 in cents
    EXPECT_EQ(coluna(i, "VALOR_COFINS_NFE"), 6.84);
    i.cbNaoConsideraDesconto->userClick();
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_IPI"), 90);
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_ISS"), 90);
  });
  FechaLista();
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITO_CIAP = 1");
  db.exec(
      "UPDATE VORTA_MAT.ITEM_ENTRADA SET BASE_CALCULO_ICMS = 50, ICMS = 12, VALOR_ICMS_NFE = 6");
  NoItem(101, [&](Item& i) {
    i.cbNaoConsideraDesconto->userClick();
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_ICMS"), 50);
    EXPECT_DOUBLE_EQ(coluna(i, "VALOR_ICMS_NFE"), 6);
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_PIS"), 100);
    EXPECT_DOUBLE_EQ(coluna(i, "BASE_CALCULO_ISS"), 100);
  });
}

// A deferred ICMS is the tax less its deferred part, in cents as the
// item keeps its ICMS value.
TEST_F(ItemCustoTest, ADeferredIcmsIsKeptInCents) {
  db.exec(
      "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
      "CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO) VALUES ('051', 'DIFERIDA', 1, 1)");
  Nota(1, 101, 100);
  ItemDe(500, 1, 1, 100, "CODIGO_SITUACAO_TRIBUTARIA = '051', ICMS = 12");
  NoItem(101, [&](Item& i) {
    i.PageControl4->userSelect(i.tsICMS);
    ASSERT_TRUE(i.edtIcmsDiferido->Enabled());
    i.edtIcmsDiferido->typeAndLeave("33,33");
    EXPECT_EQ(i.MainTable->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 8);  // 12 x 0.6667
    i.edtIcmsDiferido->typeAndLeave("12,5");
    EXPECT_EQ(i.MainTable->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 10.5);
  });
}

// What the form lets the clerk type follows the note: an imported note
// keeps the supplier's figures but its purchase unit, boxes and IPI; a
// category that moves no stock, without order or bulletin, books no
// quantities; a note from abroad shows no Brazilian taxes.
TEST_F(ItemCustoTest, TheFormOpensAsTheNoteAllows) {
  struct Caso {
    const char* nome;
    const char* preparo;
    std::function<void(Item&)> confere;
  };
  const Caso casos[] = {
      {"imported", "UPDATE VORTA_MAT.NOTA_ENTRADA SET IMPORTADA = 1",
       [](Item& i) {
         for (TDBEdit* e : {i.DBEdit13, i.DBEdit14, i.DBEdit3})
           EXPECT_TRUE(e->ReadOnly || !e->CanFocus()) << e->Name();
         EXPECT_TRUE(i.DBLookupComboBox1->CanFocus());
         i.DBEdit15->typeAndLeave("5");
         EXPECT_EQ(i.MainTable->FieldByName("VALOR_IPI")->AsFloat(), 5);
         EXPECT_EQ(i.MainTable->FieldByName("QUANTIDADE_CONVERSAO")->AsFloat(), 2);
       }},
      {"no stock", "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '0'",
       [](Item& i) {
         EXPECT_FALSE(i.DBEdit13->CanFocus());
         EXPECT_FALSE(i.DBEdit3->CanFocus());
         for (const char* c : {"QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM"})
           EXPECT_EQ(i.MainTable->FieldByName(c)->AsFloat(), 0) << c;
         EXPECT_EQ(i.MainTable->FieldByName("VALOR_MERCADORIA")->AsFloat(), 100);
       }},
      {"from abroad", "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 249",
       [](Item& i) {
         EXPECT_FALSE(i.GroupBox1->Visible());
         EXPECT_TRUE(i.DBEdit13->CanFocus());
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Nota(1, 101, 100);
    ItemDe(500, 1, 2, 100, "VALOR_UNITARIO_ITEM = 50");
    db.exec(c.preparo);
    NoItem(101, c.confere);
    FechaLista();
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'");
    db.exec("UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55");
  }
}

// Under a taxed ICMS code the ICMS the supplier's NF-e shows is the item's
// own: it follows every change of the item's ICMS value.
TEST_F(ItemCustoTest, UnderATaxedCodeTheNfesIcmsFollowsTheItems) {
  Nota(1, 101, 100);
  ItemDe(500, 1, 1, 100, "CODIGO_SITUACAO_TRIBUTARIA = '000'");
  NoItem(101, [&](Item& i) {
    TQuery& q = *i.MainTable;
    i.PageControl4->userSelect(i.tsICMS);
    for (const auto& [aliquota, valor] : {std::pair{"12", 12.0}, {"18", 18.0}}) {
      i.DBEdit4->typeAndLeave(aliquota);
      EXPECT_EQ(q.FieldByName("VALOR_ICMS_NFE")->AsFloat(), valor);
      EXPECT_EQ(q.FieldByName("VALOR_ICMS_DESTACADO_NFE")->AsFloat(), valor);
    }
  });
}

TEST_F(ItemCustoTest, AClosedNotesItemIsOnlyShownAndItsTaxesStay) {
  InsereNota({1, 101, "F"});
  ItemDe(500, 1, 1, 100, "CODIGO_SITUACAO_TRIBUTARIA = '000', ICMS = 12");
  AbreLista();
  lista->CkbFechadas->SetChecked(true);
  lista->btnLocaliza->userClick();
  NoItem(101, [&](Item& i) {
    TQuery& q = *i.MainTable;
    EXPECT_FALSE(i.B_Grava->Enabled());
    EXPECT_FALSE(i.B_Novo->Enabled());
    q.FieldByName("ICMS")->SetValue(Variant(18));
    i.RecalculaImpostos(true);
    EXPECT_DOUBLE_EQ(q.FieldByName("ICMS")->AsFloat(), 18);
    EXPECT_TRUE(q.FieldByName("VALOR_ICMS_NFE")->IsNull());
  });
  EXPECT_EQ(db.value("SELECT ICMS FROM VORTA_MAT.ITEM_ENTRADA").AsFloat(), 12);
}

}  // namespace

namespace {

class ItemDesoneracaoTest : public ItemCustoTest {
 protected:
  ItemDesoneracaoTest() {
    for (const char* sql : {
             "UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_E'",
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_REGIME_ESPECIAL = 1",
             "UPDATE VORTA_FIS.EMPRESA SET EXIGE_BENEFICIO_FISCAL_ICMS = 1",
             "INSERT INTO VORTA_FIS.EMPRESA_BENEFICIO_ICMS (CODIGO_EMPRESA, "
             "CODIGO_SITUACAO_TRIBUTARIA, CODIGO_BENEFICIO) VALUES (1, '040', 'MG000001')",
             "INSERT INTO VORTA_MAT.CATEGORIA_AJUSTES_EFD (SEQUENCIAL_CATEGORIA_ENTRADA, UF, "
             "FINALIDADE, CODIGO_AJUSTE) VALUES (1, 'MG', 'ID', 'MG10990001')",
         })
      db.exec(sql);
    Nota(1, 101, 900);
    // exempt by a benefit that rests on a SEFAZ resolution
    ItemDe(500, 1, 1, 900,
           "CODIGO_SITUACAO_TRIBUTARIA = '040', BASE_CALCULO_ICMS = 900, "
           "POSSUI_RESOLUCAO_ICMS_SEFAZ = 1");
  }
  static double Coluna(Item& i, const char* c) { return i.MainTable->FieldByName(c)->AsFloat(); }
};

TEST_F(ItemDesoneracaoTest, TheReliefIsGrossedUpWithItsMotiveAndAdjustmentCode) {
  NoItem(101, [&](Item& i) {
    i.Edt_AliquotaDesoneracao->typeAndLeave("10");
    EXPECT_NEAR(Coluna(i, "VALOR_DESONERACAO"), 100, 1e-9);  // 900 / 0.9 x 0.1
    EXPECT_EQ(Coluna(i, "MOTIVO_DESONERACAO_ICMS"), 9);
    EXPECT_EQ(i.MainTable->FieldByName("COD_AJUSTE_ICMS_DESONERADO")->AsString(), "MG10990001");
  });
}

// The relief of a 10% rate on 900 by the billing method and the
// counterpart: a valid SUFRAMA or a public body relieve the plain share
// under their own motive and leave the adjustment code alone; otherwise
// the benefit grosses the relief up, or takes the plain share when no SEFAZ
// resolution backs it under "METODO_M"; "METODO_O" leaves a SUFRAMA
// counterpart's relief as it was.
TEST_F(ItemDesoneracaoTest, TheReliefFollowsTheBillingMethodAndTheCounterpart) {
  struct Caso {
    const char* metodo;
    const char* suframa;  // validity of the counterpart's SUFRAMA, days from the entry
    int orgaoPublico, resolucao;
    double valor;
    const char* motivo;
    const char* ajuste;
  };
  const Caso casos[] = {
      {"METODO_M", "0", 0, 1, 90, "7", ""},
      {"METODO_H", "", 1, 1, 90, "8", ""},
      {"METODO_M", "-1", 0, 1, 100, "9", "MG10990001"},
      {"METODO_M", "", 0, 0, 90, "9", ""},
      {"METODO_O", "10", 0, 1, 0, "", ""},
  };
  // A customer's return: the counterpart's SUFRAMA is the customer's.
  db.exec(
      "UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = NULL, CODIGO_CLIENTE = 60, "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 2");
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_AJUSTES_EFD (SEQUENCIAL_CATEGORIA_ENTRADA, UF, "
      "FINALIDADE, CODIGO_AJUSTE) VALUES (2, 'MG', 'ID', 'MG10990001')");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.metodo) + " suframa " + c.suframa);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = :M", {{"M", Variant(c.metodo)}});
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET SUFRAMA = :S, DATA_VALIDADE_SUFRAMA = :V, ORGAO_PUBLICO = "
        ":O WHERE CODIGO_CLIENTE = 60",
        {{"S", *c.suframa ? Variant("200123456") : Variant()},
         {"V", *c.suframa ? Variant(TDateTime(kHoje + std::stod(c.suframa))) : Variant()},
         {"O", Variant(c.orgaoPublico)}});
    db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET POSSUI_RESOLUCAO_ICMS_SEFAZ = :R",
            {{"R", Variant(c.resolucao)}});
    NoItem(101, [&](Item& i) {
      i.Edt_AliquotaDesoneracao->typeAndLeave("10");
      EXPECT_NEAR(Coluna(i, "VALOR_DESONERACAO"), c.valor, 1e-9);
      EXPECT_EQ(i.MainTable->FieldByName("MOTIVO_DESONERACAO_ICMS")->AsString(), c.motivo);
      EXPECT_EQ(i.MainTable->FieldByName("COD_AJUSTE_ICMS_DESONERADO")->AsString(), c.ajuste);
    });
    FechaLista();
  }
}

TEST_F(ItemDesoneracaoTest, AReliefOfAHundredPercentIsRefused) {
  NoItem(101, [&](Item& i) {
    ui.expectDlg(mtError,
                 "A alíquota de desoneração deve ser menor que 100%! Por favor verifique!");
    i.Edt_AliquotaDesoneracao->typeAndLeave("100");
    EXPECT_EQ(i.ActiveControl(), i.Edt_AliquotaDesoneracao);
    EXPECT_EQ(Coluna(i, "VALOR_DESONERACAO"), 0);
  });
}

}  // namespace

namespace {

// An item bought in São Paulo by the Minas Gerais plant (CFOP 2102).
class ItemDifalTest : public ItemCustoTest {
 protected:
  ItemDifalTest() {
    db.exec("UPDATE VORTA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'D'");
    // an entry from another state: the rate-difference edits are open
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
        "TIPO_NATUREZA) VALUES ('2102', 'COMPRA FORA DO ESTADO', 'E', 'FE')");
    db.exec(
        "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
        "MARCAR_AUTO_NOTA_ENTRADA_DIFAL) VALUES (1, 1)");
    Nota(1, 101, 1000);
    ItemDe(500, 1, 1, 1000,
           "CODIGO_NATUREZA_OPERACAO = 2102, CODIGO_SITUACAO_TRIBUTARIA = '000', "
           "BASE_CALCULO_ICMS = 1000, DIFAL_ALIQUOTA_INTERESTADUAL = 12, "
           "DIFAL_PERCENTUAL_POBREZA = 2");
  }
  static double Coluna(Item& i, const char* c) { return i.MainTable->FieldByName(c)->AsFloat(); }
};

TEST_F(ItemDifalTest, TheDestinationsIcmsIsSplitWithThePovertyFund) {
  NoItem(101, [&](Item& i) {
    ASSERT_TRUE(i.tbDifal->TabVisible);
    i.PageControl4->userSelect(i.tbDifal);
    i.edtDifaAliquotaUFDestino->typeAndLeave("18");
    i.btnCalculoDifal->userClick();
    EXPECT_DOUBLE_EQ(Coluna(i, "DIFAL_BASE_ICMS_DESTINO"), 1100);  // (1000 - 120) / 0.8
    EXPECT_DOUBLE_EQ(Coluna(i, "DIFAL_VALOR_COMBATE_POBREZA"), 20);
    EXPECT_DOUBLE_EQ(Coluna(i, "DIFAL_VALOR_ICMS_DESTINO"), 80);
    EXPECT_DOUBLE_EQ(Coluna(i, "DIFAL_VALOR_ICMS_INICIO"), 0);
    EXPECT_EQ(i.MainTable->FieldByName("FORMA_CALCULO_DIFAL")->AsString(), "D");
    // a destination that takes it all leaves no base to gross up
    i.edtDifaAliquotaUFDestino->typeAndLeave("100");
    ui.expectDlg(
        mtError,
        "A soma da Alíquota UF Término e do % Combate Pobreza deve ser menor que 100%! Por "
        "favor verifique!");
    i.btnCalculoDifal->userClick();
    EXPECT_DOUBLE_EQ(Coluna(i, "DIFAL_BASE_ICMS_DESTINO"), 1100);
  });
}

TEST_F(ItemDifalTest, TheRateDifferenceTicksTheDifalCreditWhenTheCompanyAsks) {
  NoItem(101, [&](Item& i) {
    i.PageControl4->userSelect(i.tsICMS);
    i.Edt_AliquotaEstadoOrigem->typeAndLeave("12");
    i.DBEdit37->typeAndLeave("18");
    EXPECT_DOUBLE_EQ(Coluna(i, "DIFERENCIAL_ALIQUOTA"), 6);
    EXPECT_EQ(Coluna(i, "CREDITA_DIFERENCIAL_ALIQUOTA"), 1);
  });
}

}  // namespace

namespace {

class ItemIvaTest : public ItemCustoTest {};

TEST_F(ItemIvaTest, TheTaxInsideThePriceLeavesAStableBase) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860, MOEDA_NACIONAL = 2");
  Nota(1, 101, 1100);
  ItemDe(500, 1, 1, 1100, "CODIGO_SITUACAO_TRIBUTARIA = '000'");
  NoItem(101, [&](Item& i) {
    ASSERT_EQ(i.PageControl4->ActivePage(), i.tsIVA);
    EXPECT_FALSE(i.tsICMS->TabVisible);
    i.DBEditAliquotaIVA->typeAndLeave("10");
    EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 100);
    EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 1000);
    // leaving the rubro and the rate unchanged recomputes nothing away
    i.DBEditRubro->typeAndLeave("000");
    i.DBEditAliquotaIVA->typeAndLeave("10");
    EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 1000);
  });
}

// A note in the national currency carries its tax in whole units.
TEST_F(ItemIvaTest, InTheNationalCurrencyTheTaxIsInWholeUnits) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860, MOEDA_NACIONAL = 1");
  Nota(1, 101, 1000);
  ItemDe(500, 1, 1, 1000, "CODIGO_SITUACAO_TRIBUTARIA = '000'");
  NoItem(101, [&](Item& i) {
    i.DBEditAliquotaIVA->typeAndLeave("10");
    EXPECT_EQ(i.MainTable->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 91);  // 90,91
    EXPECT_EQ(i.MainTable->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 909);
  });
}

// In 5860 a material's IVA parameters fill the item's CFOP, rubro, inciso
// and casilla and close them; a material missing one has none.
TEST_F(ItemIvaTest, TheMaterialsIvaParametersFillAndCloseTheItemsIva) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860, MOEDA_NACIONAL = 2");
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
      "TIPO_NATUREZA) VALUES ('1102', 'COMPRA', 'E', 'DE')");
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, SITUACAO, "
      "CODIGO_ALMOXARIFADO, TIPO_MATERIAL, IVA_CODIGO_CFOP, IVA_RUBRO, IVA_INCISO, IVA_CAIXA, "
      "IVA_ALIQUOTA) VALUES (11, 'SAL MARINHO', 'KG', 'D', 1, 'M', '1102', '000', 'A1', 12, 10), "
      "(12, 'SAL REFINADO', 'KG', 'D', 1, 'M', '1102', '000', 'A1', NULL, 10)");
  db.exec(
      "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (11, 1, "
      "1), (12, 1, 1)");
  Nota(1, 101, 1100);
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    ui.onModal<Item>([&](Item& i) {
      i.DBEdit1->typeAndLeave("11");
      TQuery* item = i.MainTable;
      EXPECT_EQ(item->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), "1102");
      // named as in Brazil, though no state rule holds it
      EXPECT_EQ(item->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString(), "COMPRA");
      EXPECT_EQ(item->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "000");
      EXPECT_EQ(item->FieldByName("IVA_INCISO")->AsString(), "A1");
      EXPECT_EQ(item->FieldByName("IVA_CAIXA")->AsInteger(), 12);
      EXPECT_FALSE(i.DBEditRubro->Enabled());
      EXPECT_FALSE(i.DBEditInciso->Enabled());
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    d.b_add_item->userClick();
    ui.onModal<Item>([&](Item& i) {
      ui.expectDlg(mtError,
                   "ATENÇÃO! \rO Produto informado 12 - SAL REFINADO\r não possui Parametros IVA "
                   "cadastrado para o mesmo! Por favor, verifique!");
      i.DBEdit1->typeAndLeave("12");
      EXPECT_TRUE(i.MainTable->FieldByName("IVA_INCISO")->IsNull());
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    d.b_add_item->userClick();
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
}

}  // namespace

namespace {

// The plant in MG buys from a supplier in SP.
class ItemCodigosTest : public ItemCustoTest {
 protected:
  ItemCodigosTest() {
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, "
             "OPERACAO, TIPO_NATUREZA) VALUES ('1102', 'COMPRA NO ESTADO', 'E', 'DE'), "
             "('2102', 'COMPRA FORA DO ESTADO', 'E', 'FE'), ('2101', 'COMPRA INDUSTRIA', 'E', "
             "'FE'), ('5102', 'VENDA', 'S', 'DE')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_CFOP (CODIGO_BASE_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (1, '2102'), (1, '1102')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_CFOP (CODIGO_TIPO_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (101, '2102'), (101, '1102')",
             "UPDATE VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET ALIQ_PIS_NAO_CUMULATIVO = 1.65, "
             "ALIQ_COFINS_NAO_CUMULATIVO = 7.6 WHERE CODIGO_SITUACAO_PIS_COFINS = '50'",
         })
      db.exec(sql);
    Nota(1, 101, 100);
    ItemDe(500, 1, 1, 100, "SITUACAO_TRIBUTARIA_PIS = '70'");
  }
};

TEST_F(ItemCodigosTest, TheCfopMustBeAnEntryOfTheRightKindWithItsCredits) {
  struct Caso {
    const char* cfop;
    const char* mensagem;
  };
  const Caso recusados[] = {
      {"5102", "O CFOP informado não é de Entrada! Por favor, verifique! "},
      {"1102", "Não pode utilizar este CFOP, pois não é Fora do Estado!"},
      {"2101",
       "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de "
       "Operação, para o CFOP 2101! Por favor, verifique!"},
  };
  NoItem(101, [&](Item& i) {
    for (const Caso& c : recusados) {
      SCOPED_TRACE(c.cfop);
      ui.expectDlg(mtError, c.mensagem);
      i.DBEdit18->typeAndLeave(c.cfop);
      EXPECT_EQ(i.ActiveControl(), i.DBEdit18);
    }
    i.DBEdit18->typeAndLeave("2102");
    EXPECT_NE(i.ActiveControl(), i.DBEdit18);
    EXPECT_EQ(i.MainTable->FieldByName("CODIGO_BASE_CREDITO")->AsInteger(), 1);
    EXPECT_EQ(i.MainTable->FieldByName("CODIGO_TIPO_CREDITO")->AsInteger(), 101);
    EXPECT_TRUE(i.tbDifal->TabVisible);
  });
}

// The ICMS on the supplier's NF-e is typed only under an untaxed code; a
// taxed code copies the item's own ICMS into it.
TEST_F(ItemCodigosTest, TheSuppliersIcmsIsTypedOnlyUnderAnUntaxedCodeOfAnOpenNote) {
  NoItem(101, [&](Item& i) {
    TDBEdit* destacado = i.Edt_ValorIcmsDestacadoNfe;
    EXPECT_FALSE(destacado->Enabled());  // no ICMS code yet
    i.PageControl4->userSelect(i.tsICMS);
    for (const auto& [codigo, aberto] : {std::pair{"040", true}, {"000", false}, {"040", true}}) {
      SCOPED_TRACE(codigo);
      i.DBEdit20->typeAndLeave(codigo);
      EXPECT_EQ(destacado->Enabled(), aberto);
      EXPECT_EQ(destacado->ReadOnly, !aberto);
    }
  });
}

TEST_F(ItemCodigosTest, AClosedNoteNeverOpensTheSuppliersIcms) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F'");
  db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = '040'");
  AbreLista();
  lista->CkbFechadas->SetChecked(true);
  lista->btnLocaliza->userClick();
  NoItem(101, [&](Item& i) { EXPECT_FALSE(i.Edt_ValorIcmsDestacadoNfe->Enabled()); });
}

TEST_F(ItemCodigosTest, APisCofinsSituationBringsItsRatesAndCredits) {
  NoItem(101, [&](Item& i) {
    i.PageControl4->userSelect(i.tsPISCOFINS);
    i.DBEdit51->typeAndLeave("50");
    TQuery& q = *i.MainTable;
    EXPECT_EQ(q.FieldByName("SITUACAO_TRIBUTARIA_COFINS")->AsString(), "50");
    EXPECT_DOUBLE_EQ(q.FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), 1.65);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_COFINS_NFE")->AsFloat(), 7.6);
    EXPECT_EQ(q.FieldByName("CREDITA_PIS")->AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("CREDITA_COFINS")->AsInteger(), 1);
    // the credits leave the stock cost
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_UNITARIO")->AsFloat(), 100 - 1.65 - 7.6);
  });
}

}  // namespace

namespace {

class ItemObservacaoTest : public ItemCustoTest {};

// A saved item shows its observation as stored: locked while the box is
// unticked, open with the code's description while it is ticked.
TEST_F(ItemObservacaoTest, ASavedItemShowsItsObservationAsStored) {
  Nota(1, 101, 100);
  ItemDe(500, 1, 1, 100, "CODIGO_SITUACAO_TRIBUTARIA = '000', IMPRIME_OBS_LIVROS = 0");
  Nota(2, 102, 100);
  ItemDe(501, 2, 1, 100,
         "CODIGO_SITUACAO_TRIBUTARIA = '000', IMPRIME_OBS_LIVROS = 1, "
         "IMPRIME_OBS_CST_ICMS_NOTA = '040', IMPRIME_OBS_ALIQUOTA_ICMS = 12");
  NoItem(101, [&](Item& i) {
    i.PageControl4->userSelect(i.tsICMS);
    EXPECT_FALSE(i.dbCheckImprimeObsLivros->Checked());
    for (TDBEdit* e :
         {i.DBEditCSTOBS, i.DBEditObsAliq, i.DBEditObsAliqRed, i.DBEditObsBase, i.DBEditObsValor})
      EXPECT_FALSE(e->Enabled()) << e->Name();
    EXPECT_FALSE(i.b_cst_obsicms->Enabled());
  });
  NoItem(102, [&](Item& i) {
    i.PageControl4->userSelect(i.tsICMS);
    EXPECT_TRUE(i.DBEditObsAliq->Enabled());
    EXPECT_EQ(i.DBText20ObsCst->Text(), "ISENTA");
    i.DBEditCSTOBS->typeAndLeave("000");
    EXPECT_EQ(i.DBText20ObsCst->Text(), "TRIBUTADA");
    // A code that does not exist has no description.
    i.DBEditCSTOBS->typeAndLeave("999");
    EXPECT_EQ(i.DBText20ObsCst->Text(), "");
  });
}

TEST_F(ItemObservacaoTest, UntickingTheBookObservationEmptiesItsFigures) {
  Nota(1, 101, 100);
  ItemDe(500, 1, 1, 100,
         "CODIGO_SITUACAO_TRIBUTARIA = '000', IMPRIME_OBS_LIVROS = 1, "
         "IMPRIME_OBS_CST_ICMS_NOTA = '000', IMPRIME_OBS_ALIQUOTA_ICMS = 12, "
         "IMPRIME_OBS_BASE_CALCULO_ICMS = 100, IMPRIME_OBS_VALOR_ICMS = 12");
  NoItem(101, [&](Item& i) {
    i.PageControl4->userSelect(i.tsICMS);
    ASSERT_TRUE(i.dbCheckImprimeObsLivros->Checked());
    i.dbCheckImprimeObsLivros->userClick();
    TQuery& q = *i.MainTable;
    EXPECT_TRUE(q.FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->IsNull());
    EXPECT_EQ(q.FieldByName("IMPRIME_OBS_VALOR_ICMS")->AsFloat(), 0);
    EXPECT_EQ(q.FieldByName("IMPRIME_OBS_BASE_CALCULO_ICMS")->AsFloat(), 0);
    EXPECT_FALSE(i.DBEditObsValor->Enabled());
  });
}

}  // namespace
