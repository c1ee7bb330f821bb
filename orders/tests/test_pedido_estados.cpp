// What the order detail lets the clerk touch, by the order's situation:
// the item buttons under billing method "METODO_C", the locks of a closed,
// cancelled, invoiced or derived order, and the header fields an order with
// items keeps.
#include <string>

#include "orders/tests/PedidoItemFixture.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace {

using namespace vorta;

bool Editavel(TCustomEdit* e) { return e->Enabled() && !e->ReadOnly; }

class EstadosTest : public PedidoItemTest {
 protected:
  EstadosTest() {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_C'");
    Item(1, 1, 10, 30, "P");
    Item(2, 2, 4, 20, "U");
  }
};

// The item buttons as the window opens: the order's shipping decides them
// only while the order is open and its own; a closed or derived order keeps
// only "Alter" to look at its items.
TEST_F(EstadosTest, TheItemButtonsFollowTheOrdersStateAndShipping) {
  struct Caso {
    const char* nome;
    const char* forma;  // FORMA_FATURAMENTO
    const char* sql;    // what makes the order what it is
    bool add, alt, exc;
  } casos[] = {
      {"open", "N", "", true, true, true},
      {"open, its first item shipped", "N",
       "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
       "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 1, 1, 10)",
       true, true, false},
      {"closed", "N", "UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1", false, true, false},
      {"closed, by shipment", "R", "UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1", false, true, false},
      {"derived from a network order", "N",
       "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_PEDIDO_ORIGEM = 99", false, true, false},
      // A sealed shipment takes nothing more unless an item is loaded by hand.
      {"sealed, loaded by pallet", "R", "UPDATE VORTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'P'",
       false, true, false},
      {"sealed, an item loaded by hand", "R", "", true, true, true},
  };
  db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (5, 1)");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET FECHADO = 0, SEQUENCIAL_PEDIDO_ORIGEM = NULL, "
        "SEQUENCIAL_ROMANEIO = NULL");
    db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'B'");
    db.exec("DELETE FROM VORTA_VEN.ITEM_PEDIDO_LOTE");
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = NULL");
    db.exec("UPDATE VORTA.CONFIG_VORTA SET FORMA_FATURAMENTO = :F", {{"F", Variant(c.forma)}});
    if (std::string(c.nome).rfind("sealed", 0) == 0) {
      db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 5");
      db.exec("UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = 'L-1'");
    }
    if (*c.sql) db.exec(c.sql);
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      EXPECT_EQ(d.B_Adiciona->Enabled(), c.add);
      EXPECT_EQ(d.B_Altera->Enabled(), c.alt);
      EXPECT_EQ(d.B_Exclui->Enabled(), c.exc);
    });
  }
}

// A closed order is there to be looked at and reopened; a closed cancelled
// one can be reopened only when it was a network distribution; an invoiced one
// never, but while its NF-e is still being typed the order's observation
// may be corrected and saved.
TEST_F(EstadosTest, AClosedOrderKeepsOnlyWhatItsSituationAllows) {
  struct Caso {
    const char* nome;
    const char* sql;
    bool fechar, grava, observacao;
  } casos[] = {
      {"closed", "UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1", true, false, false},
      {"cancelled", "UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1, SITUACAO = 'C'", false, false, false},
      {"cancelled network distribution",
       "UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1, SITUACAO = 'C', DISTRIBUICAO_REDE = 1", true,
       false, false},
      {"invoiced, its NF-e being typed", "UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1, SITUACAO = 'F'",
       false, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = 0, SITUACAO = 'E', DISTRIBUICAO_REDE = 0");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA");
    db.exec("DELETE FROM VORTA_NFE.NOTA_FISCAL");
    db.exec(c.sql);
    if (c.observacao) {
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
          "CODIGO_EMPRESA, SITUACAO) VALUES (40, 7, 1, 'G')");
      db.exec(
          "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
          "SEQUENCIAL_NOTA) VALUES (41, 1, 'D', 40)");
    }
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      EXPECT_EQ(d.B_FecharPedido->Enabled(), c.fechar);
      EXPECT_EQ(d.B_Grava->Enabled(), c.grava);
      EXPECT_EQ(Editavel(d.memoObsPedido), c.observacao);
      EXPECT_TRUE(d.B_Sair->Enabled());
      EXPECT_FALSE(Editavel(d.DBEdit4));
      EXPECT_FALSE(Editavel(d.DBEdit5));
    });
  }
  // The closed order's items and card history stay within reach.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1, SITUACAO = 'E'");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(d.B_FecharPedido->Caption, "&Reabrir");
    EXPECT_TRUE(d.cxGridItens->Enabled());
    EXPECT_TRUE(d.btnSituacaoPagamento->Enabled());
  });
}

// Items are priced by the table and the condition they were entered
// under: an order with items keeps both; once its last item is gone they
// may be chosen again.
TEST_F(EstadosTest, AnOrderWithItemsKeepsItsPriceTableAndCondition) {
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_FALSE(d.DBEdit5->Enabled());
    EXPECT_FALSE(d.B_TabelaPreco->Enabled());
    EXPECT_FALSE(d.DBEdit6->Enabled());
    EXPECT_FALSE(d.B_CondicaoPagamento->Enabled());
  });
  db.exec("DELETE FROM VORTA_VEN.ITEM_PEDIDO");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_TRUE(d.DBEdit5->Enabled());
    EXPECT_TRUE(d.B_TabelaPreco->Enabled());
    EXPECT_TRUE(d.DBEdit6->Enabled());
    EXPECT_TRUE(d.B_CondicaoPagamento->Enabled());
  });
}

}  // namespace

namespace {

using namespace vorta;

// Items of an order that can no longer change open in an item form that
// cannot save them: on a sealed shipment, derived from another order, or
// cancelled without a distribution behind it.
TEST_F(EstadosTest, TheItemsOfAnOrderThatCanNoLongerChangeCannotBeSaved) {
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, NUMERO_LACRE) "
      "VALUES (5, 1, 'L-1')");
  struct Caso {
    const char* nome;
    const char* sql;
    bool altera;
  } casos[] = {
      {"open", "", true},
      {"on a sealed shipment", "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 5", false},
      {"derived", "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_PEDIDO_ORIGEM = 6", false},
      {"cancelled", "UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'C'", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'E', SEQUENCIAL_ROMANEIO = NULL, "
        "SEQUENCIAL_PEDIDO_ORIGEM = NULL");
    if (*c.sql) db.exec(c.sql);
    bool abriu = false;
    NoItem(
        [&](TF_DigitacaoPedidoDetalheProduto& f) {
          abriu = true;
          EXPECT_EQ(f.B_Grava->Enabled(), c.altera);
          EXPECT_TRUE(f.B_Sair->Enabled());
        },
        true);
    EXPECT_TRUE(abriu);
  }
}

// The quantities of a network distribution are typed while the order is
// open; a closed order's stay as they are.
TEST_F(EstadosTest, AClosedOrdersDistributionIsNotTypedOver) {
  db.exec("UPDATE VORTA_FIN.CLIENTE SET CGC = 'M' WHERE CODIGO_CLIENTE = 10");
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, NOME_FANTAZIA, CGC, "
      "CGC_MATRIZ) VALUES (11, 1, 'LOJA', '11', 'M')");
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, "
      "SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_1, QUANTIDADE_1) VALUES (901, 1, 11, 4), "
      "(902, 2, 11, NULL)");
  for (int fechado : {0, 1}) {
    SCOPED_TRACE(fechado);
    db.exec("UPDATE VORTA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1, FECHADO = :F",
            {{"F", Variant(fechado)}});
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      d.PageControl1->userSelect(d.tabDistribuicaoRede);
      TcxGridDBBandedTableView* v = d.cxGridDistribuicaoRedeDBBTV;
      TcxGridDBColumn* loja = v->GetColumnByFieldName("QUANTIDADE_1");
      ASSERT_TRUE(loja->Visible);
      if (fechado)
        EXPECT_THROW(v->userTypeCell(0, loja, "2"), ScriptFailure);
      else
        v->userTypeCell(0, loja, "3");
    });
    EXPECT_EQ(db.value("SELECT QUANTIDADE_1 FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE "
                       "WHERE ID_PEDIDO_DISTRIBUICAO_REDE = 901")
                  .AsFloat(),
              3);
  }
}

// An order negotiated by quantity shows its negotiated quantity: open to
// change and to calculate while the order is open, fixed once it is closed.
TEST_F(EstadosTest, TheNegotiatedQuantityIsFixedOnceTheOrderIsClosed) {
  db.exec(
      "UPDATE VORTA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 1, "
      "TIPO_QTDE_NEGOCIADA = 'P'");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET QUANTIDADE_PREVISTA = 1000");
  for (bool fechado : {false, true}) {
    SCOPED_TRACE(fechado);
    db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = :F", {{"F", Variant(fechado ? 1 : 0)}});
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      ASSERT_TRUE(d.gbQuantidadePrevista->Visible());
      EXPECT_EQ(Editavel(d.edtQuantidadePrevista), !fechado);
      EXPECT_EQ(d.btnCalcular->Enabled(), !fechado);
      EXPECT_TRUE(d.QuantidadePrevista_OK);
    });
  }
  // A table that does not negotiate by quantity has no such box.
  db.exec("UPDATE VORTA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = 0");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) { EXPECT_FALSE(d.gbQuantidadePrevista->Visible()); });
}

// Only a client of a network (one with a head office) may have its order
// spread over its stores, and not from an order derived from another.
TEST_F(EstadosTest, NetworkDistributionIsOfferedForAClientWithAHeadOffice) {
  struct Caso {
    const char* nome;
    const char* matriz;
    const char* origem;
    bool rede;
  } casos[] = {
      {"a client of its own", "NULL", "NULL", false},
      {"a network's client", "'11.111.111/0001-11'", "NULL", true},
      {"a network's derived order", "'11.111.111/0001-11'", "6", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(std::string("UPDATE VORTA_FIN.CLIENTE SET CGC_MATRIZ = ") + c.matriz);
    db.exec(std::string("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_PEDIDO_ORIGEM = ") + c.origem);
    NoDetalhe(
        [&](TF_DigitacaoPedidoDetalhe& d) { EXPECT_EQ(d.ckbDistribuicaoRede->Enabled(), c.rede); });
  }
}

// An order a transfer order generated is only to be looked at, open as it
// is: the clerk is told so and can do nothing but leave.
TEST_F(EstadosTest, AnOrderOfATransferOrderIsOnlyToBeLookedAt) {
  db.exec(
      "INSERT INTO VORTA_PCP.ORDEM_TRANSFERENCIA (ID_ORDEM_TRANSFERENCIA, "
      "TRANSF_SEQUENCIAL_PEDIDO) VALUES (1, 7)");
  ui.expectDlg(mtInformation,
               "Pedido Gerado Automaticamente através do processo de Ordem de Transferência. "
               "Somente é permitido visualizar os dados");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_TRUE(d.B_Sair->Enabled());
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.B_FecharPedido->Enabled());
    EXPECT_FALSE(d.B_Adiciona->Enabled());
    EXPECT_FALSE(d.B_Exclui->Enabled());
    EXPECT_FALSE(Editavel(d.DBEdit12));
    EXPECT_FALSE(Editavel(d.memoObsPedido));
    // Nor does moving through its items unlock them.
    d.cxGridItensDBTV->userClickRow(1);
    EXPECT_FALSE(d.B_Adiciona->Enabled());
    EXPECT_FALSE(d.B_Exclui->Enabled());
  });
}

}  // namespace
