// Cutting an order item, and bringing cuts back onto the order or
// discarding them.
#include <string>

#include "orders/U_DigitacaoPedidoCorteProduto.h"
#include "orders/U_DigitacaoPedidoListaCortesProdutos.h"
#include "orders/tests/PedidoItemFixture.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class CorteTest : public PedidoItemTest {
 protected:
  CorteTest() { db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1)sql"); }
  // The cut dialog over the order's item `seq`, with `passo` inside it.
  void NoCorte(int seq, const std::function<void(TF_DigitacaoPedidoCorteProduto&)>& passo) {
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      ASSERT_TRUE(d.Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(seq)));
      ui.onModal<TF_DigitacaoPedidoCorteProduto>([&](TF_DigitacaoPedidoCorteProduto& f) {
        passo(f);
        if (f.Modal() && f.ModalResult() == mrNone) f.Close();
      });
      d.btnCortarProdutoPedido->userClick();
    });
  }
  void NaLista(const std::function<void(TF_DigitacaoPedidoListaCortesProdutos&)>& passo) {
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      ui.onModal<TF_DigitacaoPedidoListaCortesProdutos>(
          [&](TF_DigitacaoPedidoListaCortesProdutos& f) {
            passo(f);
            if (f.Modal() && f.ModalResult() == mrNone) f.Close();
          });
      // From the item grid's pop-up; an order of no bulletin offers no bulletin entries there.
      EXPECT_FALSE(d.IncluirProdutoBoletim1->Visible);
      EXPECT_FALSE(d.IncluirProdutoComposicao1->Visible);
      d.ListaCortesProdutos1->userClick();
    });
  }
  // A cut item of order 8 of the same client.
  void Cortado(int seq, int produto, const char* tipo, double corte, double medio) {
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,
                                         SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL,
                                         VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,
                                         QUANTIDADE_CORTE, PESO_MEDIO_ESTOQUE, DATA_CORTE,
                                         USUARIO_CORTE, EXPEDIDO)
      VALUES (:S, 8, :P, 0, :C, 20, :T, 'B', :C, :M, :D, 'ANA', 1)
    )sql",
            {{"S", Variant(seq)},
             {"P", Variant(produto)},
             {"T", Variant(tipo)},
             {"C", Variant(corte)},
             {"M", Variant(medio)},
             {"D", Variant(TDateTime(kInicio - 1))}});
  }
  void Caixa(int id, int produto, double peso) {
    db.exec(R"sql(
      INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE,
                                          EXPEDIDO, CANCELADO)
      VALUES (:I, :P, :Q, 0, 0)
    )sql",
            {{"I", Variant(id)}, {"P", Variant(produto)}, {"Q", Variant(peso)}});
  }
};

TEST_F(CorteTest, ACutLowersTheItemAndKeepsWhoWhenAndWhy) {
  Item(1, 1, 10, 27, "P");
  db.exec(R"sql(UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_ORIGINAL = 12)sql");
  NoCorte(1, [&](TF_DigitacaoPedidoCorteProduto& f) {
    EXPECT_EQ(f.txtProduto->Caption, "100 - PICANHA");
    struct Caso {
      const char* quantidade;
      const char* justificativa;
      TMsgDlgType tipo;
      const char* mensagem;
    };
    for (
        const Caso& c :
        {Caso{"0", "falta", mtInformation, "A quantidade à cortar deve ser maior que zero!"},
         {"2", "", mtInformation, "A Justificativa deve ser preenchida!"},
         {"12,5", "falta", mtWarning,
          "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!"}}) {
      SCOPED_TRACE(c.mensagem);
      f.nedtQtdeCortar->typeText(c.quantidade);
      f.mmJustificativa->SetText(c.justificativa);
      ui.expectDlg(c.tipo, c.mensagem);
      f.btnCortarProduto->userClick();
      EXPECT_TRUE(f.Modal());
    }
    // More than is left but not more than was first ordered: nothing left.
    f.nedtQtdeCortar->typeText("11");
    f.mmJustificativa->SetText("sem estoque");
    f.btnCortarProduto->userClick();
    EXPECT_FALSE(f.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     R"sql(QUANTIDADE = 0 AND EXPEDIDO = 1 AND QUANTIDADE_CORTE = 11 AND
                         QUANTIDADE_RESGATADA = 0 AND JUSTIFICATIVA_CORTE = 'sem estoque' AND
                         DATA_CORTE IS NOT NULL AND USUARIO_CORTE IS NOT NULL)sql"),
            1);

  // What was rescued of the first cut stays rescued when the item is cut
  // again: only the new cut is pending.
  db.exec(R"sql(UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 5, QUANTIDADE_RESGATADA = 11)sql");
  NoCorte(1, [&](TF_DigitacaoPedidoCorteProduto& f) {
    f.nedtQtdeCortar->typeText("1");
    f.mmJustificativa->SetText("de novo");
    f.btnCortarProduto->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     R"sql(QUANTIDADE = 4 AND EXPEDIDO = 0 AND QUANTIDADE_CORTE = 12 AND
                         QUANTIDADE_RESGATADA = 11)sql"),
            1);
}

// A kilos item is cut to the gram: two cuts that take the whole of 1.1 kg
// leave exactly nothing, the item counts as shipped, and what was cut is
// what the item had.
TEST_F(CorteTest, CutsThatTakeTheWholeItemLeaveItEmptyAndShipped) {
  Item(1, 1, 1.1, 27, "P");
  for (const char* corte : {"0,8", "0,3"}) {
    NoCorte(1, [&](TF_DigitacaoPedidoCorteProduto& f) {
      f.nedtQtdeCortar->typeText(corte);
      f.mmJustificativa->SetText("sem estoque");
      f.btnCortarProduto->userClick();
      EXPECT_FALSE(f.Modal());
    });
  }
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     "SEQUENCIAL_ITEM_PEDIDO = 1 AND QUANTIDADE = 0 AND EXPEDIDO = 1 AND "
                     "QUANTIDADE_CORTE = 1.1"),
            1);
}

// Two cuts of another order of the client: 4 boxes of ALCATRA (2 in stock)
// and 10.5 kg of PICANHA (none in stock), the order holding PICANHA.
TEST_F(CorteTest, RecoveryBringsBackTheWholeCutAndRecordsItAsRescued) {
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,
                                  CODIGO_REPRESENTANTE, SITUACAO, FECHADO, DATA_EMISSAO)
    VALUES (8, 508, 1, 10, 20, 'E', 1, :D)
  )sql",
          {{"D", Variant(TDateTime(kInicio - 3))}});
  Cortado(81, 2, "U", 4, 2.5);
  Cortado(82, 1, "P", 10.5, 4);
  Item(71, 1, 5, 27, "P");
  Caixa(1, 2, 2.5);
  Caixa(2, 2, 2.4);
  NaLista([&](TF_DigitacaoPedidoListaCortesProdutos& f) {
    TQuery* q = f.Q_Pendentes;
    ASSERT_EQ(q->RecordCount(), 2);
    ASSERT_TRUE(q->Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(82)));
    EXPECT_DOUBLE_EQ(q->FieldByName("QTDE_CORTE")->AsFloat(), 3);
    EXPECT_DOUBLE_EQ(q->FieldByName("PESO_CORTE")->AsFloat(), 10.5);
    EXPECT_EQ(q->FieldByName("CODIGO_UNIDADE_MEDIDO")->AsString(), "KG");
    ASSERT_TRUE(q->Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(81)));
    EXPECT_DOUBLE_EQ(q->FieldByName("PESO_CORTE")->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(q->FieldByName("DISPONIVEL_CAIXA")->AsFloat(), 2);
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR_TOTAL_ITEM")->AsFloat(), 200);  // 10 kg at 20

    // "Meu Pedido" lists only the cuts of the order being edited.
    f.rdgTipoFiltro->userSelect(1);
    EXPECT_TRUE(f.Q_Pendentes->IsEmpty());
    EXPECT_FALSE(f.btnRecuperar->Enabled());
    f.rdgTipoFiltro->userSelect(0);

    f.btnSelecionarTodos->userClick();
    f.btnRecuperar->userClick();
    EXPECT_FALSE(f.Modal());
  });
  // The four boxes come back as a new item of the order, in boxes, and are
  // recorded as rescued, though stock holds two. PICANHA had no stock:
  // nothing changes.
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     R"sql(SEQUENCIAL_PEDIDO = 7 AND SEQUENCIAL_PRODUTO = 2 AND QUANTIDADE = 4 AND
                         TIPO_UNIDADE_MEDIDA = 'U' AND VALOR_UNITARIO = 20 AND EXPEDIDO = 0)sql"),
            1);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_RESGATADA", 81), 4);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     "SEQUENCIAL_ITEM_PEDIDO = 82 AND QUANTIDADE_RESGATADA IS NULL"),
            1);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE", 71), 5);

  // What came back is no longer pending: a second recovery has nothing of it
  // to bring back again.
  NaLista([&](TF_DigitacaoPedidoListaCortesProdutos& f) {
    EXPECT_FALSE(f.Q_Pendentes->Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(81)));
    EXPECT_TRUE(f.Q_Pendentes->Locate("SEQUENCIAL_ITEM_PEDIDO", Variant(82)));
  });
}

TEST_F(CorteTest, DiscardedCutsLeaveThePendingListForGood) {
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,
                                  CODIGO_REPRESENTANTE, SITUACAO, FECHADO, DATA_EMISSAO)
    VALUES (8, 508, 1, 10, 20, 'E', 1, :D)
  )sql",
          {{"D", Variant(TDateTime(kInicio - 3))}});
  Cortado(81, 2, "U", 4, 2.5);
  NaLista([&](TF_DigitacaoPedidoListaCortesProdutos& f) {
    ui.expectDlg(mtWarning, "Não há itens selecionados para realizar o descarte!");
    f.btnDescartar->userClick();
    ui.expectDlg(mtWarning, "Não há itens selecionados para recuperar!");
    f.btnRecuperar->userClick();
    f.btnInverterSelecao->userClick();
    ui.expectDlg(
          mtConfirmation,
          "Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma Operação?")
        .reply(mrYes);
    f.btnDescartar->userClick();
    EXPECT_TRUE(f.Q_Pendentes->IsEmpty());
    EXPECT_EQ(f.Q_Descartados->RecordCount(), 1);
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO",
                     R"sql(SEQUENCIAL_ITEM_PEDIDO = 81 AND DATA_DESCARTE IS NOT NULL AND
                         USUARIO_DESCARTE IS NOT NULL)sql"),
            1);
}

}  // namespace
