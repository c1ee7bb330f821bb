// What the earlier item form takes from the note around it: the header's
// discount that excludes item discounts, the books' observation of an IVA
// rubro, the distribution columns of a direct application, the PIS/COFINS
// credit rates stored with the item and the item's use; and the due date
// the detail proposes for a new payable title.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class LacunasItemAntigoTest : public EarlierTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe;
  using Item = TF_Nota_Entrada_Detalhe_Item;

  LacunasItemAntigoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', CREDITA_ICMS = 0, "
             "CREDITA_IPI = 0",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('KG', 'QUILOGRAMA')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL, CODIGO_GRUPO, CODIGO_FAMILIA) VALUES (10, "
             "'OLEO DIESEL', 'KG', 'N', 'M', 4, 40)",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (10, 'KG', 1)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES "
             "('000', 'TRIBUTADA INTEGRALMENTE', 1, 0, 0), ('040', 'ISENTA', 2, 0, 0)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
             "('1102', 'COMPRA PARA COMERCIALIZACAO')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO) VALUES ('50', "
             "'COM CREDITO', 'E', 1, 1), ('70', 'SEM CREDITO', 'E', 3, 0)",
         })
      db.exec(sql);
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TOTAL_PRODUTOS", "100"}}});
  }

  // Item `sequencial` of note 1, 10 kg worth `valor`, exempt of ICMS and
  // without PIS/COFINS credit; `extra` sets further columns as SQL.
  void Item_(int sequencial, double valor, const std::string& extra = "") {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, "
        "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_PIS, "
        "VALOR_DESCONTO_ITEM, PERCENTUAL_DESCONTO_ITEM, TRIBUTACAO_ALTERADA_MANUAL, "
        "DESPESAS_ACESSORIAS, DESCONTO_NOTA) VALUES (:S, 1, 10, 1, 10, 10, 'KG', :U, :V, :V, "
        "1102, '040', '70', 0, 0, 0, 0, 0)",
        {{"S", Variant(sequencial)}, {"U", Variant(valor / 10)}, {"V", Variant(valor)}});
    if (!extra.empty())
      db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET " + extra +
              " WHERE SEQUENCIAL_ITEM_ENTRADA = " + std::to_string(sequencial));
  }

  double Coluna(const std::string& sql) { return db.value(sql).AsFloat(); }

  void NaNota(const std::function<void(Detalhe&)>& acao) { NaNotaComItens(101, acao); }
  // The header's discount typed on the data tab; the items tab shown again.
  void Desconto(Detalhe& d, const char* valor) {
    d.PageControl1->userSelect(d.TabSheetDados);
    d.DBEdit8->typeAndLeave(valor);
    d.PageControl1->userSelect(d.TabSheetItens);
  }
  void NoItem(int sequencial, const std::function<void(Item&)>& acao) {
    NaNota([&](Detalhe& d) { ModificaItem(d, sequencial, acao); });
  }
  // Leaves the item form, dropping what was typed.
  void Descarta(Item& i) {
    if (RegistroAlterado(i.MainTable))
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  }
};

// A note carries its discount either on the header or on its items: while
// the header holds one the item form refuses item discounts, and taking it
// back to 0 gives them back. The form serves every item, so leaving the
// header's discount locks it as it stands.
TEST_F(LacunasItemAntigoTest, AHeaderDiscountLocksTheItemDiscounts) {
  Item_(900, 60);
  Item_(901, 40);
  NaNota([&](Detalhe& d) {
    ASSERT_TRUE(d.DBEdit8->Enabled());
    ASSERT_NE(F_Nota_Entrada_Detalhe_Item, nullptr);
    Item& formulario = *F_Nota_Entrada_Detalhe_Item;
    ModificaItem(d, 900, [&](Item& i) {
      EXPECT_TRUE(i.DBEdit12->Enabled());
      EXPECT_TRUE(i.DBEdit17->Enabled());
      Descarta(i);
    });

    Desconto(d, "5,00");
    EXPECT_FALSE(formulario.DBEdit12->Enabled());
    EXPECT_FALSE(formulario.DBEdit17->Enabled());
    EXPECT_DOUBLE_EQ(Coluna("SELECT DESCONTO_NOTA FROM VORTA_MAT.ITEM_ENTRADA WHERE "
                            "SEQUENCIAL_ITEM_ENTRADA = 900"),
                     3);
    ModificaItem(d, 901, [&](Item& i) {
      EXPECT_FALSE(i.DBEdit12->Enabled());
      EXPECT_FALSE(i.DBEdit17->Enabled());
      Descarta(i);
    });

    Desconto(d, "0");
    EXPECT_TRUE(formulario.DBEdit12->Enabled());
    EXPECT_TRUE(formulario.DBEdit17->Enabled());
    ModificaItem(d, 900, [&](Item& i) {
      EXPECT_TRUE(i.DBEdit12->Enabled());
      EXPECT_TRUE(i.DBEdit17->Enabled());
      Descarta(i);
    });
  });
}

// Direct application shows the distribution page with the columns the item
// needs: a fuel of a category that charges equipment takes quantity and
// odometer, a category that demands service orders takes the order.
TEST_F(LacunasItemAntigoTest, DirectApplicationShowsTheColumnsOfTheItem) {
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1, "
      "OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 0, EXIGE_OS_MNT_APLICACAO_DIRETA = 1");
  db.exec(
      "INSERT INTO VORTA_FRO.PARAMETRO_EMPRESA (CODIGO_EMPRESA, CODIGO_GRUPO_COMBUSTIVEL, "
      "CODIGO_FAMILIA_COMBUSTIVEL) VALUES (1, 4, 40)");
  Item_(900, 100, "APLICACAO_DIRETA = 0");
  NoItem(900, [&](Item& i) {
    ASSERT_FALSE(i.TabSheet2->TabVisible);
    ASSERT_FALSE(i.colQtdeComb->Visible);
    i.cbAplicacaoDireta->userClick();
    EXPECT_TRUE(i.TabSheet2->TabVisible);
    EXPECT_TRUE(i.colQtdeComb->Visible);
    EXPECT_TRUE(i.colKmAtual->Visible);
    EXPECT_TRUE(i.colOS->Visible);
    EXPECT_TRUE(i.colQtdeOS->Visible);
    Descarta(i);
  });
}

// The credit rates stored with the item are the CFOP's observation rates of
// the taxes it credits, not the rates typed for the note's taxes.
TEST_F(LacunasItemAntigoTest, TheStoredCreditRatesAreTheObservationsOfWhatIsCredited) {
  db.exec(
      "INSERT INTO VORTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, "
      "CODIGO_TIPO_IMPOSTO, CODIGO_EMPRESA, ALIQUOTA) VALUES (1102, 3, NULL, 1.65), (1102, 4, "
      "NULL, 7.6)");
  struct Caso {
    const char* nome;
    const char* pis;  // the item's PIS/COFINS situation
    double aliquotaPis, aliquotaCofins;
  } casos[] = {
      {"a situation that credits both", "50", 1.65, 7.6},
      {"a situation that credits neither", "70", 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    Item_(900, 100,
          std::string("SITUACAO_TRIBUTARIA_PIS = '") + c.pis +
              "', ALIQUOTA_PERCENTUAL_PIS = 9, ALIQUOTA_PERCENTUAL_COFINS = 4");
    NoItem(900, [&](Item& i) {
      i.DBEdit3->typeAndLeave("11");
      i.B_Grava->userClick();
    });
    EXPECT_NEAR(Coluna("SELECT ALIQUOTA_PIS FROM VORTA_MAT.ITEM_ENTRADA"), c.aliquotaPis, 1e-9);
    EXPECT_NEAR(Coluna("SELECT ALIQUOTA_COFINS FROM VORTA_MAT.ITEM_ENTRADA"), c.aliquotaCofins,
                1e-9);
    EXPECT_DOUBLE_EQ(Coluna("SELECT ALIQUOTA_PERCENTUAL_PIS FROM VORTA_MAT.ITEM_ENTRADA"), 9);
  }
}

// An item stored without its use is stored as consumption.
TEST_F(LacunasItemAntigoTest, AnItemWithoutItsUseIsStoredAsConsumption) {
  Item_(900, 100, "UTILIZACAO = NULL");
  NoItem(900, [&](Item& i) {
    i.DBEdit3->typeAndLeave("11");
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT UTILIZACAO FROM VORTA_MAT.ITEM_ENTRADA").AsString(), "C");
}

// Abroad the rubro is the ICMS situation: a rubro that taxes while its rate
// is open drops the books' observation the supplier's note gave the item.
class LacunasIvaAntigoTest : public LacunasItemAntigoTest {
 protected:
  LacunasIvaAntigoTest() { db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860"); }
};

TEST_F(LacunasIvaAntigoTest, ARubroThatTaxesDropsTheBooksObservation) {
  Item_(900, 100,
        "IMPRIME_OBS_LIVROS = 1, IMPRIME_OBS_ALIQUOTA_ICMS = 7, IMPRIME_OBS_CST_ICMS_NOTA = "
        "'000', IMPRIME_OBS_VALOR_ICMS = 7");
  NoItem(900, [&](Item& i) {
    ASSERT_EQ(i.PageControl4->ActivePage(), i.tsIVA);
    ASSERT_TRUE(i.DBEditAliquotaIVA->Enabled());
    i.DBEditRubro->typeAndLeave("000");
    EXPECT_EQ(i.MainTable->FieldByName("IMPRIME_OBS_LIVROS")->AsInteger(), 0);
    EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("IMPRIME_OBS_ALIQUOTA_ICMS")->AsFloat(), 0);
    EXPECT_TRUE(i.MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->IsNull());
    // Its rate is typed, so nothing of the supplier's is offered.
    EXPECT_FALSE(i.dbCheckImprimeObsLivros->Enabled());
    Descarta(i);
  });
}

// The due date a new title of the note is proposed with, from the note's
// issue date: by the schedule of the purchase processes its orders came
// from, else by the company's minimum term; a return by the payment
// condition of its bulletins' sales orders.
class LacunasVencimentoAntigoTest : public EarlierTest {
 protected:
  static constexpr double kEmissao = kHoje - 2;

  LacunasVencimentoAntigoTest() {
    TitulosPelasContasPagar();
    db.exec(
        "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_DEFAULT) "
        "VALUES (1, 9)");
    db.exec(
        "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (1, "
        "'ANTECIPADO', -5), (2, '14 DIAS', 14), (3, '28 DIAS', 28)");
    InsereNota({1, 101});
    db.exec(
        "UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100, TOTAL_PRODUTOS = 100, "
        "DATA_EMISSAO = :E",
        {{"E", Variant(kEmissao)}});
  }

  // Order 7/2024 of purchase process 3/2024 delivered by the note.
  void OrdemEntregue() {
    db.exec(
        "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
        "CODIGO_EMPRESA, CODIGO_FORNECEDOR, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (7, 2024, 1, "
        ":F, 2024, 3)",
        {{"F", Variant(kBoiGordo)}});
    db.exec(
        "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
        "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (1, 7, 2024)");
  }

  Variant Proposto() { return VencimentoProposto(101); }
};

TEST_F(LacunasVencimentoAntigoTest, ThePurchaseOrdersScheduleProposesTheDueDate) {
  OrdemEntregue();
  // The schedule falls due in this order; a form before the issue date is
  // passed over.
  db.exec(
      "INSERT INTO VORTA_MAT.PAGAMENTO_COMPRA (ID_PAGAMENTO_COMPRA, CODIGO_FORNECEDOR, "
      "ANO_PROCESSO, NUMERO_PROCESSO, DATA_VENCIMENTO, ID_FORMA_PAGAMENTO) VALUES (1, :F, 2024, "
      "3, 45001, 1), (2, :F, 2024, 3, 45002, 3), (3, :F, 2024, 3, 45003, 2), (4, :F, 2024, 9, "
      "45000, 2)",
      {{"F", Variant(kBoiGordo)}});
  EXPECT_DOUBLE_EQ(Proposto().AsFloat(), kEmissao + 28);
}

TEST_F(LacunasVencimentoAntigoTest, WithoutAScheduleTheCompanysMinimumTermProposes) {
  OrdemEntregue();
  struct Caso {
    const char* nome;
    const char* dias;
    bool proposto;
  } casos[] = {
      {"a minimum term", "20", true},
      {"no minimum term", "0", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_FIN.PARAMETROS");
    db.exec(std::string("INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, "
                        "DIAS_MINIMO_VENCIMENTO) VALUES (1, ") +
            c.dias + ")");
    const Variant v = Proposto();
    // The proposal never comes before the entry's own minimum due date.
    if (c.proposto)
      EXPECT_DOUBLE_EQ(v.AsFloat(), kHoje + 20);
    else
      EXPECT_TRUE(v.IsNull());
  }
}

TEST_F(LacunasVencimentoAntigoTest, AReturnFallsDueByItsBulletinsPaymentCondition) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
      "CODIGO_CONDICAO_PAGAMENTO) VALUES (5, '15/30')");
  db.exec(
      "INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, "
      "QUANTIDADE_DIAS) VALUES (5, 1, 30), (5, 2, 15)");
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES "
      "(800, 5)");
  db.exec(
      "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
      "SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_PEDIDO, OPERACAO) VALUES (60, 1, 800, 'I')");
  // The orders the note also delivered do not count for a return.
  OrdemEntregue();
  EXPECT_DOUBLE_EQ(Proposto().AsFloat(), kEmissao + 15);
}

}  // namespace
