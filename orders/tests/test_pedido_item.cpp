#include <string>
#include <vector>

#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "orders/tests/PedidoItemFixture.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

TEST_F(PedidoItemTest, AnItemIsEnteredWithItsProductDefaultsAndTheTablePrice) {
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    // Nothing typed yet: nothing to save.
    ui.expectDlg(mtWarning, "Informe os dados antes de gravar !");
    f.B_Grava->userClick();
    ASSERT_TRUE(f.Modal());
    f.edtProduto->typeAndLeave("100");
    EXPECT_EQ(f.edtNomeProduto->Text(), "PICANHA");
    EXPECT_EQ(f.MainTable->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString(), "P");
    EXPECT_EQ(f.MainTable->FieldByName("MODO_EMBARQUE")->AsString(), "L");
    // The table's type does not let the clerk type the price: it is fetched,
    // the table's minimum.
    EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("VALOR_UNITARIO")->AsFloat(), 27);
    f.edtQuantidade->typeAndLeave("12,5");
    EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 337.5);
    f.B_Grava->userClick();
    EXPECT_FALSE(f.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     "SEQUENCIAL_PEDIDO = 7 AND SEQUENCIAL_PRODUTO = 1 AND QUANTIDADE = 12.5 AND "
                     "VALOR_UNITARIO = 27 AND TIPO_UNIDADE_MEDIDA = 'P' AND MODO_EMBARQUE = 'L' "
                     "AND VALOR_UNITARIO_TABELA = 27 AND VALOR_UNITARIO_MINIMO = 27"),
            1);
}

}  // namespace

namespace {

// A product in a FIFO campaign of the agent and the order's table, in force
// on the day the order was issued, opens the campaign for the clerk; a
// campaign out of force or unknown is refused, and a product outside every
// campaign leaves none on the item.
TEST_F(PedidoItemTest, AFifoCampaignIsOfferedAndTakenOnlyWhileInForceOnTheOrdersDay) {
  for (const char* sql : {
           "UPDATE VORTA_VEN.PEDIDO SET DATA_EMISSAO = 45366",
           "INSERT INTO VORTA_VEN.CAMPANHA_FIFO (ID_CAMPANHA_FIFO, CODIGO_EMPRESA, DESCRICAO, "
           "DATA_VIGENCIA_INICIAL, DATA_VIGENCIA_FINAL) VALUES (1, 1, 'OFERTA', 45360, 45366), "
           "(2, 1, 'VENCIDA', 45300, 45365)",
           "INSERT INTO VORTA_VEN.CAMPANHA_FIFO_REPRESENTANTE (ID_CAMPANHA_FIFO, "
           "CODIGO_REPRESENTANTE) VALUES (1, 20), (2, 20)",
           "INSERT INTO VORTA_VEN.CAMPANHA_FIFO_TABELA_PRECO (ID_CAMPANHA_FIFO, "
           "SEQUENCIAL_TABELA_PRECO) VALUES (1, 7), (2, 7)",
           "INSERT INTO VORTA_VEN.CAMPANHA_FIFO_ITEM (ID_CAMPANHA_FIFO, SEQUENCIAL_PRODUTO) "
           "VALUES (1, 1), (2, 1)",
       })
    db.exec(sql);
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    TQuery* item = f.MainTable;
    f.edtProduto->typeAndLeave("100");
    ASSERT_TRUE(f.pnlCampanha->Visible());
    ui.expectDlg(mtWarning,
                 "Data de vigência da campanha 2 está fora da data de emissão deste pedido!");
    f.edtCampanha->typeAndLeave("2");
    EXPECT_EQ(item->FieldByName("DESCRICAO_CAMPANHA")->AsString(), "");
    ui.expectDlg(mtWarning, "Não foi localizado Campanha. Por favor verifique.");
    f.edtCampanha->typeAndLeave("9");
    f.edtCampanha->typeAndLeave("1");
    EXPECT_EQ(item->FieldByName("DESCRICAO_CAMPANHA")->AsString(), "OFERTA");
    f.edtProduto->typeAndLeave("200");
    EXPECT_FALSE(f.pnlCampanha->Visible());
    EXPECT_TRUE(item->FieldByName("ID_CAMPANHA_FIFO")->IsNull());
  });
}

// Products the item form refuses, each with what the clerk is told and the
// product edit left empty for him to choose again.
TEST_F(PedidoItemTest, ProductsOutOfTheTableTheAgentsLinesOrBlockedAreRefused) {
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "PESO_LIQUIDO, SEQUENCIAL_LINHA, CODIGO_MATERIAL) VALUES (4, 400, 'COSTELA', 1, 1, 4000)");
  db.exec(
      "INSERT INTO VORTA_MAT.HISTORICO_BLOQUEIO_MATERIAL (CODIGO_MATERIAL, DATA, TIPO) "
      "VALUES (2000, 45000, 'L')");
  db.exec(
      "INSERT INTO VORTA_MAT.HISTORICO_BLOQUEIO_MATERIAL (CODIGO_MATERIAL, DATA, TIPO) "
      "VALUES (2000, 45001, 'B')");
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    ui.expectDlg(mtWarning, "Este produto não pertence à tabela de preço selecionada ! ");
    f.edtProduto->typeAndLeave("400");
    EXPECT_TRUE(f.MainTable->FieldByName("CODIGO_PRODUTO")->IsNull());

    // The agent does not sell line 2: no price is fetched and no error raised.
    ui.expectDlg(mtWarning,
                 "Este produto pertence a uma linha que não está liberada para o agente.\r"
                 "Verifique as preferências do cadastro do agente.");
    f.edtProduto->typeAndLeave("300");
    EXPECT_TRUE(f.MainTable->FieldByName("CODIGO_PRODUTO")->IsNull());
    EXPECT_TRUE(f.MainTable->FieldByName("VALOR_UNITARIO")->IsNull());

    // The material's latest entry blocks it.
    ui.expectBox("Não é possível realizar esta operação com um material bloqueado")
        .withCaption("Material bloqueado");
    f.edtProduto->typeAndLeave("200");
    EXPECT_TRUE(f.MainTable->FieldByName("VALOR_UNITARIO")->IsNull());
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO"), 0);
}

// Fast entry: with product, quantity and price the item is saved on leaving
// the price, and the form goes on with a new item.
TEST_F(PedidoItemTest, LeavingThePriceSavesTheItemAndStartsTheNext) {
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    f.edtProduto->typeAndLeave("200");
    EXPECT_EQ(f.MainTable->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString(), "U");
    EXPECT_EQ(f.MainTable->FieldByName("MODO_EMBARQUE")->AsString(), "B");
    f.edtQuantidade->typeAndLeave("4");
    f.edtValorUnitario->typeAndLeave("19");
    // A unit sold by the kilo: 4 units of 2.5 kg at 19.00.
    EXPECT_TRUE(f.Inserindo());
    EXPECT_TRUE(f.MainTable->FieldByName("CODIGO_PRODUTO")->IsNull());
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     "SEQUENCIAL_PRODUTO = 2 AND QUANTIDADE = 4 AND VALOR_UNITARIO = 19 AND "
                     "TIPO_UNIDADE_MEDIDA = 'U' AND MODO_EMBARQUE = 'B' AND EXPEDIDO = 1"),
            1);
}

// The table's floors: the minimum price (10% below the table's 30.00), a
// price released for the client, and the maximum.
TEST_F(PedidoItemTest, APriceBelowTheMinimumIsRefusedUnlessReleased) {
  db.exec("UPDATE VORTA_VEN.TABELA_PRECO SET PRECO_MAXIMO_PERCENTUAL = 20");
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    f.edtProduto->typeAndLeave("100");
    f.edtQuantidade->typeAndLeave("10");
    f.edtValorUnitario->typeText("26,9999");
    ui.expectDlg(mtWarning, "Valor unitário não pode ser menor que 27,0000 !");
    f.B_Grava->userClick();
    EXPECT_TRUE(f.Modal());
    f.edtValorUnitario->typeText("36,0001");
    ui.expectDlg(mtWarning, "O valor máximo permitido é de R$ 36,0000");
    f.B_Grava->userClick();
    EXPECT_TRUE(f.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO"), 0);

  // A release for the client lets the price down to the released one.
  db.exec(
      "INSERT INTO VORTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_LIBERADO, "
      "DATA_VENCIMENTO) VALUES (1, 1, 10, 7, 1, 25, :D)",
      {{"D", Variant(TDateTime(45366))}});
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    f.edtProduto->typeAndLeave("100");
    EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("VALOR_UNITARIO")->AsFloat(), 25);
    EXPECT_EQ(f.lblPreco->Caption, "(*Preço Liberado*) - Valor Tabela: 25,0000");
    f.edtQuantidade->typeAndLeave("10");
    f.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "VALOR_UNITARIO = 25"), 1);
}

// A company that sells below its tables has no floor, yet a price below zero
// is still no price: the item form refuses it, like a quantity below zero,
// and writes nothing.
TEST_F(PedidoItemTest, ANegativePriceOrQuantityIsRefusedAtTheItemForm) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET ITEM_PEDIDO_ABAIXO_TABELA = 1");
  db.exec("UPDATE VORTA_VEN.TIPO_TABELA SET PERMITIR_ALTERAR_PRECO = 1");
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    f.edtProduto->typeAndLeave("200");
    f.edtQuantidade->typeAndLeave("4");
    f.edtValorUnitario->typeText("-1");
    ui.expectDlg(mtWarning, "Valor inválido para o campo valor unitário.\rValor informado: -1");
    f.B_Grava->userClick();
    EXPECT_TRUE(f.Modal());
  });
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    f.edtProduto->typeAndLeave("200");
    f.edtValorUnitario->typeAndLeave("19");
    f.edtQuantidade->typeText("-4");
    ui.expectDlg(mtWarning, "Valor inválido para o campo quantidade.\rValor informado: -4");
    f.B_Grava->userClick();
    EXPECT_TRUE(f.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO"), 0);
}

// The item total rounds its cents half to the even neighbour.
TEST_F(PedidoItemTest, TheItemTotalRoundsHalfCentsToTheEvenNeighbour) {
  struct Caso {
    const char* preco;
    double total;
  } casos[] = {{"1,0125", 10.12}, {"1,0375", 10.38}, {"1,0126", 10.13}};
  db.exec("UPDATE VORTA_VEN.ITEM_PRECO SET PRECO = 1 WHERE SEQUENCIAL_PRODUTO = 1");
  db.exec("UPDATE VORTA_VEN.TABELA_PRECO SET PRECO_MINIMO_PERCENTUAL = 0");
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    f.edtProduto->typeAndLeave("100");
    f.edtQuantidade->typeAndLeave("10");
    for (const Caso& c : casos) {
      f.MainTable->FieldByName("VALOR_UNITARIO")->SetAsString(c.preco);
      f.Valor_Total();
      EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), c.total) << c.preco;
    }
  });
}

// On a workstation that writes numbers as 1,250.5 the average the item form
// shows is read as it is written: four units of 2.5 kg are priced as 10 kg,
// not as four.
TEST_F(PedidoItemTest, TheAverageIsReadInTheWorkstationsSeparators) {
  FormatSettings& fs = DefaultFormatSettings();
  const FormatSettings antes = fs;
  ScopeExit volta([&] { fs = antes; });
  fs.DecimalSeparator = '.';
  fs.ThousandSeparator = ',';
  // A table negotiated per item prices again when the quantity changes.
  db.exec(
      "UPDATE VORTA_VEN.TABELA_PRECO SET TIPO_QTDE_NEGOCIADA = 'I', VARIACAO_UNIDADE_VENDIDA = 1");
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    f.edtProduto->typeAndLeave("200");
    f.edtQuantidade->typeAndLeave("4");
    EXPECT_EQ(f.lblMedia->Caption, "Peso Médio :");
    EXPECT_EQ(f.lblValorMedia->Caption, "2.500");
    EXPECT_DOUBLE_EQ(
        F_DigitacaoPedidoDetalhe->Q_PPL_TABELA_PRECO->ParamByName("PESO").Value().AsFloat(), 10);
  });
}

// A closed order opens its items with product, quantity and price locked.
TEST_F(PedidoItemTest, AClosedOrderOpensItsItemsLocked) {
  Item(1, 1, 10, 27, "P");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        for (TControl* c : std::initializer_list<TControl*>{f.edtProduto, f.btnProduto,
                                                            f.edtQuantidade, f.edtValorUnitario})
          EXPECT_FALSE(c->Enabled()) << c->Name();
      },
      true);
}

// Lowering an item below what it shipped is refused, the shipped quantity
// written in the message.
TEST_F(PedidoItemTest, AQuantityBelowWhatWasShippedIsRefused) {
  Item(1, 2, 10, 20, "U");
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 1250");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        f.edtQuantidade->typeAndLeave("1000");
        auto erros = takeErrors();
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Raw,
                  "Este Item está Expedido. Somente quantidades maiores do que a expedida "
                  "(1.250,000) serão aceitas.");
      },
      true);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE", 1), 10);
}

}  // namespace

namespace {

// The price the table proposes: a release wins over an agreement; without a
// release the agreement wins over a promotion; each names itself.
TEST_F(PedidoItemTest, TheProposedPriceIsTheReleaseElseTheAgreementElseThePromotion) {
  struct Caso {
    double liberado, promocao, acordo, preco;
    const char* nota;
  } casos[] = {
      {29, 0, 28.5, 29, "(*Preço Liberado*)"},
      {0, 28, 28.5, 28.5, "(*Acordo Comercial sobre Preço Tabela*)"},
      {0, 28, 0, 28, "(*Preço Promocional*)"},
  };
  for (const Caso& c : casos) {
    db.exec("DELETE FROM VORTA_VEN.LIBERACAO_PRECO");
    db.exec("DELETE FROM VORTA_VEN.ACORDO_PRECO");
    if (c.liberado > 0)
      db.exec(
          "INSERT INTO VORTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, "
          "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_LIBERADO, DATA_VENCIMENTO) "
          "VALUES (1, 10, 7, 1, :V, 45366)",
          {{"V", Variant(c.liberado)}});
    if (c.acordo > 0)
      db.exec(
          "INSERT INTO VORTA_VEN.ACORDO_PRECO (ID_ACORDO_PRECO, CODIGO_CLIENTE, "
          "SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 10, 1, :V)",
          {{"V", Variant(c.acordo)}});
    db.exec("UPDATE VORTA_VEN.ITEM_PRECO SET PRECO_PROMOCAO = :V WHERE SEQUENCIAL_PRODUTO = 1",
            {{"V", Variant(c.promocao)}});
    NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
      f.edtProduto->typeAndLeave("100");
      EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("VALOR_UNITARIO")->AsFloat(), c.preco) << c.nota;
      EXPECT_EQ(f.lblPreco->Caption.rfind(c.nota, 0), 0u) << f.lblPreco->Caption;
    });
  }
}

// Who may only raise the commission cannot lower it below what the item
// had; raising it is saved.
TEST_F(PedidoItemTest, ACommissionIsJudgedAgainstWhatTheItemHad) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET ALTERA_COMISSAO_ITEM_PEDIDO = 1");
  db.exec(
      "UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_VISUALIZAR_COMISSAO = 1, "
      "MODO_ALTERACAO_COMISSAO = 0");
  Item(1, 1, 10, 27, "P");
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET COMISSAO = 5");
  NoItem(
      [&](TF_DigitacaoPedidoDetalheProduto& f) {
        ASSERT_TRUE(f.edtComissao->Visible());
        f.edtComissao->typeText("3");
        ui.expectDlg(mtInformation,
                     "Usuário não possui permissão para reduzir o percentual de comissão!");
        f.B_Grava->userClick();
        EXPECT_TRUE(f.Modal());
        EXPECT_DOUBLE_EQ(Item("COMISSAO", 1), 5);
        f.edtComissao->typeText("6");
        f.B_Grava->userClick();
        EXPECT_FALSE(f.Modal());
      },
      true);
  EXPECT_DOUBLE_EQ(Item("COMISSAO", 1), 6);
}

}  // namespace

// An order negotiated at 1,000 kilos whose items come to 998.5: "&Calcular"
// takes the items' total, rounded, as the negotiated quantity and reprices
// every item at its minimum for it.
TEST_F(PedidoItemTest, CalcularRepricesEveryItemAtTheNegotiatedQuantity) {
  db.exec(
      "UPDATE VORTA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1, "
      "TIPO_QTDE_NEGOCIADA = 'P'");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = 1000");
  Item(1, 1, 998.5, 30, "P");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), 2);
    ui.expectDlg(mtConfirmation,
                 "ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a "
                 "quantidade prevista e prosseguir?\r\n(Obs: O Valor Unitário Mínimo será "
                 "calculado com base na nova quantidade prevista).")
        .reply(mrYes);
    d.btnCalcular->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 7 AND QUANTIDADE_PREVISTA = 998"), 1);
  EXPECT_EQ(Item("VALOR_UNITARIO", 1), 27);
  EXPECT_EQ(Item("VALOR_UNITARIO_MINIMO", 1), 27);
}

namespace {

// "Liberar Preço de Venda" on the picanha item: the first click enters a new
// release for the item through the release dialog, prefilled from the order
// and priced from the table; the second opens that same release to change
// its price. An order of a negotiated mix with quantity still to place
// releases nothing.
TEST_F(PedidoItemTest, PriceReleaseOfTheCurrentItemGoesThroughTheReleaseDialog) {
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_LIBERAR_PRECO_VENDA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.TABELA_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, "
      "PRECO, PRECO_CUSTO) VALUES (7, 1, 30, 18)");
  db.exec(
      "INSERT INTO VORTA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, "
      "PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (1, 0, 20, 'P')");
  db.exec(
      "INSERT INTO VORTA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) "
      "VALUES (1, 'VORTA')");
  Item(71, 1, 10, 30, "P");
  auto libera = [this](TF_DigitacaoPedidoDetalhe& d, const char* preco, TDataSetState estado) {
    ui.onModal<TF_LiberacaoPrecoDetalhe>([=](TF_LiberacaoPrecoDetalhe& f) {
      EXPECT_EQ(F_LiberacaoPreco->MainTable->State(), estado);
      // Only the price is the clerk's: the keys come from the order.
      EXPECT_FALSE(f.DBEdit1->Enabled());
      EXPECT_FALSE(f.DBEdit2->Enabled());
      EXPECT_EQ(f.DBEdit_PrecoAnterior->Text(), "30,0000");
      f.DBEdit4->typeAndLeave(preco);
      f.B_Grava->userClick();
    });
    d.btnLiberarPrecoVenda->userClick();
  };
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    libera(d, "27,5", dsInsert);
    libera(d, "26", dsEdit);
    d.MainTable->Edit();
    d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->SetAsFloat(2);
    ui.expectDlg(mtError,
                 "Não é permitido lançar Liberação de Preço enquanto a quantidade restante for "
                 "maior que zero");
    d.btnLiberarPrecoVenda->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.LIBERACAO_PRECO"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.LIBERACAO_PRECO",
                     "CODIGO_CLIENTE = 10 AND CODIGO_REPRESENTANTE = 20 AND CODIGO_EMPRESA = 1 AND "
                     "SEQUENCIAL_TABELA_PRECO = 7 AND SEQUENCIAL_PRODUTO = 1 AND "
                     "SEQUENCIAL_ITEM_PEDIDO = 71 AND DATA_VENCIMENTO = 45366 AND "
                     "PRECO_ANTERIOR = 30 AND PRECO_LIBERADO = 26 AND USUARIO = 'VORTA'"),
            1);
}

}  // namespace

namespace {

// The order's total, which the credit and per-order limits read, grows only
// with an item that is accepted: one refused by a later check leaves it as
// it was, and the accepted one then raises it once.
TEST_F(PedidoItemTest, ARefusedItemLeavesTheOrdersTotalAsItWas) {
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    const double antes = d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat();
    ui.onModal<TF_DigitacaoPedidoDetalheProduto>([&](TF_DigitacaoPedidoDetalheProduto& f) {
      f.edtProduto->typeAndLeave("100");
      f.edtQuantidade->typeAndLeave("10");
      // Invoiced meanwhile from another workstation.
      db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 7");
      ui.expectDlg(mtError, "Alteração não permitida! O Pedido já foi faturado!");
      f.B_Grava->userClick();
      EXPECT_TRUE(f.Modal());
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), antes);
      db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'E' WHERE SEQUENCIAL_PEDIDO = 7");
      f.B_Grava->userClick();
      EXPECT_FALSE(f.Modal());
    });
    d.B_Adiciona->userClick();
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), antes + 270);
  });
}

}  // namespace

namespace {

// The table's other price rules, each on 10 kg of PICANHA (table 30.00,
// minimum 27.00): a company that sells below the table keeps the table's
// minimum with the item; a product missing from the table's base table is
// refused before any price is compared; a price above the maximum, in a
// category that needs approval under billing method O, goes on with the
// warning that the order goes to approval.
TEST_F(PedidoItemTest, TheTablesOtherPriceRulesAcceptReferOrRefuse) {
  struct Caso {
    const char* nome;
    std::vector<const char*> preparo;
    const char* preco;
    const char* aviso;  // nullptr: none
    bool gravado;
  } casos[] = {
      {"above the maximum, sent for approval",
       {"UPDATE VORTA_VEN.TABELA_PRECO SET PRECO_MAXIMO_PERCENTUAL = 20",
        "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = 1",
        "UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_O'"},
       "36,0001",
       "O valor máximo permitido é de R$ 36,0000. O Pedido será enviado para Aprovação!",
       true},
      {"no floor at all",
       {"UPDATE VORTA_VEN.PARAMETROS SET ITEM_PEDIDO_ABAIXO_TABELA = 1"},
       "20",
       nullptr,
       true},
      {"a product missing from the base table",
       {"INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, "
        "TIPO_PRECO, ID_TIPO_TABELA, CODIGO_EMPRESA) VALUES (8, 'BASE', 80, 'UN', 1, 1)",
        "UPDATE VORTA_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_PRECO_BASE = 8 "
        "WHERE SEQUENCIAL_TABELA_PRECO = 7"},
       "30",
       "O Produto 100 não está informado na Tabela Base 80 .Verifique!",
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const char* sql : c.preparo) db.exec(sql);
    NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
      f.edtProduto->typeAndLeave("100");
      f.edtQuantidade->typeAndLeave("10");
      f.edtValorUnitario->typeText(c.preco);
      if (c.aviso) ui.expectDlg(mtWarning, c.aviso);
      f.B_Grava->userClick();
    });
    EXPECT_EQ(
        db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7 AND VALOR_UNITARIO_TABELA = 27"),
        c.gravado ? 1 : 0);
    db.exec("DELETE FROM VORTA_VEN.ITEM_PEDIDO");
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET ITEM_PEDIDO_ABAIXO_TABELA = 0");
    db.exec(
        "UPDATE VORTA_VEN.TABELA_PRECO SET SEQUENCIAL_TABELA_PRECO_BASE = NULL, "
        "PRECO_MAXIMO_PERCENTUAL = NULL");
  }
}

}  // namespace
