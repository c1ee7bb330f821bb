// The busiest statements of the sales-order screens keep plans that stay fast
// on years of history: with the planner seeing a plant's tables, no large
// table is read whole, least of all inside a loop.
#include "frame/tests/FrameTest.h"
#include "frame/tests/PlanCheck.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/tests/ListaFixa.h"

namespace vorta {
namespace {

// Full scans the sales-order screens keep, each with its reason.
const std::vector<AcceptedScan> kAceitas = {
    {"FROM \"VORTA_VEN.LIBERACAO_PRECO\" L", "vorta_ven.liberacao_preco",
     "the price releases list every release of the company, of any day; the list reads them "
     "as the grid shows them, a screenful at a time"},
};

// Company 1 with client 10 and an approved, closed order of today (1) with
// one item.
class OrdersPlan : public FrameTest {
 protected:
  OrdersPlan() {
    db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO')");
    db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO) VALUES (1, '9')");
    db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
    db.exec("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, FANTASIA) VALUES (1, 'ACME', 'A')");
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, NOME_FANTAZIA) VALUES (10,
            1, 'ACME'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_PEDIDOS)
            VALUES (1, 'VORTA', 1))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,
            PESO_LIQUIDO, PESO_BRUTO) VALUES (1, 100, 'PICANHA', 1.5, 2))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,
            CODIGO_CLIENTE, DATA_EMISSAO, SITUACAO, FECHADO, USUARIO_DIGITACAO) VALUES (1, 501, 1,
            10, :D, 'A', 1, 'VORTA'))sql",
        {{"D", Variant(TDateTime(kInicio))}});
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,
            SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (1, 1, 1,
            10, 3, 'U'))sql");
  }
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, kAceitas, work);
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(OrdersPlan, SalesOrderListSearchSeeksItsRows) {
  TF_DigitacaoPedido* f = nullptr;
  SemVarreduras([&] {
    f = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
    f->Show();
    f->B_Localiza->userClick();
  });
  EXPECT_EQ(f->MainTable->RecordCount(), 1);
}

TEST_F(OrdersPlan, OrdersOntoAShipmentListsSeekTheirRows) {
  ListaFixa lista;
  TF_AdicionaPedidoRomaneio* tela = nullptr;
  SemVarreduras([&] {
    tela = make<TF_AdicionaPedidoRomaneio>(&Application(), "F_AdicionaPedidoRomaneio");
    tela->Lista = &lista;
    tela->vFiltro_digitacao_pedido = "E";
    tela->Show();
    tela->DBGrid1->userClickRow(0);
    tela->b_Adiciona->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 1);
}

TEST_F(OrdersPlan, PriceReleasesSearchSeeksItsRows) {
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, FANTASIA) VALUES (2, 'AGENTE', 'AG')");
  db.exec("INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (20, 2)");
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO,
          TIPO_PRECO, CODIGO_EMPRESA) VALUES (5, 50, 'TABELA', 'UN', 1))sql");
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA,
          CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO,
          PRECO_LIBERADO, DATA_VENCIMENTO) VALUES (1, 1, 10, 20, 5, 1, 9.5, :D))sql",
      {{"D", Variant(TDateTime(45366.0))}});
  TF_LiberacaoPreco* lista = nullptr;
  SemVarreduras([&] {
    lista = make<TF_LiberacaoPreco>(&Application(), "F_LiberacaoPreco");
    F_LiberacaoPreco = lista;
    lista->Show();
    lista->B_LocalizaClick(lista);
  });
  EXPECT_EQ(lista->MainTable->RecordCount(), 1);
}

}  // namespace
}  // namespace vorta

#include "orders/U_DigitacaoPedidoListaCortesProdutos.h"
#include "orders/tests/PedidoItemFixture.h"

namespace vorta {
namespace {

class ItemPlan : public PedidoItemTest {
 protected:
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

// Entering an item - the product, its price from the table's function and
// the checks of its save - reads only the rows it names.
TEST_F(ItemPlan, EnteringAnItemSeeksItsRows) {
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    SemVarreduras(db.connection(), grandes, {}, [&] {
      f.edtProduto->typeAndLeave("100");
      f.edtQuantidade->typeAndLeave("10");
      f.B_Grava->userClick();
    });
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7"), 1);
}

// A re-delivered order's history is read by the order, never by reading
// every bulletin or delivery of the plant.
TEST_F(ItemPlan, AReDeliveredOrdersHistoryIsReadByTheOrder) {
  db.exec("UPDATE VORTA_VEN.PEDIDO SET REENTREGA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
      "SEQUENCIAL_PEDIDO, OPERACAO) VALUES (90, 7, 'R')");
  db.exec(
      "INSERT INTO VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS, "
      "SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO_REENTREGA) VALUES (1, 7, 600)");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    SemVarreduras(db.connection(), grandes, {}, [&] { d.MostraHistoricoReentrega(); });
    EXPECT_TRUE(d.tabHistoricoReentrega->TabVisible);
  });
}

// The client's cuts are found through its orders, never by reading every
// item of the plant.
TEST_F(ItemPlan, TheCutListSeeksTheClientsItems) {
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1)sql");
  Item(1, 1, 10, 27, "P");
  db.exec(R"sql(UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_CORTE = 2)sql");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ui.onModal<TF_DigitacaoPedidoListaCortesProdutos>(
        [&](TF_DigitacaoPedidoListaCortesProdutos& f) {
          SemVarreduras(db.connection(), grandes, {}, [&] {
            f.rdgTipoFiltro->userSelect(1);
            f.rdgTipoFiltro->userSelect(0);
          });
          EXPECT_EQ(f.Q_Pendentes->RecordCount(), 1);
          f.Close();
        });
    d.btnListaCortesProdutos->userClick();
  });
}

}  // namespace
}  // namespace vorta
