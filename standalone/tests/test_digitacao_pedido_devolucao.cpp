// The order that re-invoices returned goods: its lines come from the return's
// items, it is linked to the return once, its item limit holds against
// adding, and saving it puts it on a new released shipment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal2.h"
#include "standalone/tests/DevolucaoTest.h"

namespace vorta {
namespace {

using DigitacaoPedidoDevolucao = DevolucaoTest;

constexpr const char* kLimite = "Quantidade de itens maior que a quantidade permitida.";

double NovoPedido(TestDatabase& db) {
  return db
      .value("SELECT MAX(SEQUENCIAL_PEDIDO) FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO <> 50")
      .AsFloat();
}

TEST_F(DigitacaoPedidoDevolucao, TheReturnedItemsComeInOnceAndTheOrderIsLinkedOnce) {
  Refatura([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    f.b_adiciona->userClick();
    EXPECT_EQ(f.Q_Item_Pedido->RecordCount(), 2);
    EXPECT_FALSE(f.b_adiciona->Enabled());
    // A line taken out and the button pressed again: the product comes back,
    // the other is not doubled and the order is not linked a second time.
    f.DBGrid1->userClickRow(1);
    f.b_exclui->userClick();
    EXPECT_TRUE(f.b_adiciona->Enabled());
    f.b_adiciona->userClick();
    f.B_Grava->userClick();
  });
  const double pedido = NovoPedido(db);
  ASSERT_GT(pedido, 0);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = " + std::to_string(pedido)), 2);
  EXPECT_EQ(db.count("VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO",
                     "SEQUENCIAL_PEDIDO = " + std::to_string(pedido)),
            1);
  // Saved, then closed: one released shipment carries the new order.
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "LIBERADO = 1"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                     "SEQUENCIAL_ROMANEIO IS NOT NULL AND "
                     "ORDEM_CARREGAMENTO = 0 AND SEQUENCIAL_PEDIDO = " +
                         std::to_string(pedido)),
            1);
}

TEST_F(DigitacaoPedidoDevolucao, AnOrderAtItsItemLimitKeepsItsLinesEditable) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET LIMITE_ITENS_PEDIDO = 2");
  Refatura([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    f.b_adiciona->userClick();
    ASSERT_EQ(f.Q_Item_Pedido->RecordCount(), 2);
    f.DBGrid1->userClickRow(1);
    f.DBGrid1->userSelectColumn(5);
    f.DBGrid1->typeCell("12");
    f.DBGrid1->userClickRow(2);
    f.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT VALOR_UNITARIO FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = " +
                     std::to_string(NovoPedido(db)) + " AND SEQUENCIAL_PRODUTO = 9")
                .AsFloat(),
            12);
}

TEST_F(DigitacaoPedidoDevolucao, AddingPastTheItemLimitIsRefusedWithNothingWritten) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET LIMITE_ITENS_PEDIDO = 1");
  Refatura([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    ui.expectDlg(mtWarning, kLimite);
    f.b_adiciona->userClick();
    EXPECT_TRUE(f.Q_Item_Pedido->IsEmpty());
    EXPECT_TRUE(f.b_adiciona->Enabled());
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
  });
  // Left without items: no order, no link to the return, no shipment.
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO <> 50"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
}

TEST_F(DigitacaoPedidoDevolucao, AZeroPricedLineKeepsTheClerkOrAbandonsTheOrderWhole) {
  // The second product came back without a billing unit: it is added at 0.
  db.exec(
      "UPDATE VORTA_VEN.ITEM_PEDIDO SET UNIDADE_MEDIDA_FATURAMENTO = NULL "
      "WHERE SEQUENCIAL_ITEM_PEDIDO = 502");
  constexpr const char* kZerado =
      "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
      "Deseja continuar?";
  Refatura([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    f.b_adiciona->userClick();
    ui.expectDlg(mtConfirmation, kZerado).reply(mrNo);
    f.B_Grava->userClick();
    EXPECT_TRUE(f.Visible());
    ui.expectDlg(mtConfirmation, kZerado).reply(mrYes);
    f.B_Grava->userClick();
  });
  // Asked once, and gone with its lines and its link: nothing to ship.
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO <> 50"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
}

// With the price table in use a line may not go below its minimum (compared
// in cents); a re-invoiced line keeps the table price it came back with.
TEST_F(DigitacaoPedidoDevolucao, ALineBelowTheMinimumIsRefusedAndKeepsItsTablePrice) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_TABELA_PRECO = 1");
  Refatura([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    f.b_adiciona->userClick();
    f.DBGrid1->userClickRow(1);
    f.DBGrid1->userSelectColumn(5);
    f.DBGrid1->typeCell("9,99");
    ui.expectDlg(mtWarning, "Valor unitário não pode ser menor que 10,00 !");
    f.DBGrid1->userClickRow(2);
    EXPECT_EQ(f.Q_Item_Pedido->State(), dsEdit);
    f.DBGrid1->typeCell("10,00");
    f.DBGrid1->userClickRow(2);
    f.B_Grava->userClick();
  });
  const std::string linha =
      "SELECT VALOR_UNITARIO, VALOR_UNITARIO_TABELA FROM VORTA_VEN.ITEM_PEDIDO "
      "WHERE SEQUENCIAL_PRODUTO = 9 AND SEQUENCIAL_PEDIDO = " +
      std::to_string(NovoPedido(db));
  EXPECT_EQ(db.value(linha).AsFloat(), 10);
  EXPECT_EQ(db.value("SELECT VALOR_UNITARIO_TABELA FROM (" + linha + ")").AsFloat(), 11);
}

// A composition replaces its line by its components at quantity and price 0
// (which the closing then asks about), within the order's item limit.
TEST_F(DigitacaoPedidoDevolucao, ACompositionReplacesItsLineByItsComponents) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET LIMITE_ITENS_PEDIDO = 3");
  for (int p : {11, 12, 13})
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (" +
        std::to_string(p) + ", " + std::to_string(p) + ", 'PARTE')");
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
      "QUANTIDADE) VALUES (9, 11, 4)");
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
      "QUANTIDADE) VALUES (9, 12, 6)");
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
      "QUANTIDADE) VALUES (8, 11, 1)");
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
      "QUANTIDADE) VALUES (8, 12, 1)");
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
      "QUANTIDADE) VALUES (8, 13, 1)");
  std::vector<std::string> depois;
  Refatura([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    f.b_adiciona->userClick();
    f.DBGrid1->userClickRow(1);  // product 9: two components, three lines in all
    f.b_Composicao->userClick();
    for (f.Q_Item_Pedido->First(); !f.Q_Item_Pedido->Eof(); f.Q_Item_Pedido->Next())
      depois.push_back(f.Q_Item_Pedido->FieldByName("CODIGO_PRODUTO")->AsString() + " " +
                       f.Q_Item_Pedido->FieldByName("QUANTIDADE")->AsString() + " " +
                       f.Q_Item_Pedido->FieldByName("VALOR_UNITARIO")->AsString());
    // Product 8's three components would make four lines.
    f.Q_Item_Pedido->First();
    f.DBGrid1->userClickRow(1);
    ui.expectDlg(mtWarning, kLimite);
    f.b_Composicao->userClick();
    EXPECT_EQ(f.Q_Item_Pedido->RecordCount(), 3);
    ui.expectDlg(mtConfirmation,
                 "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                 "excluído. Deseja continuar?")
        .reply(mrYes);
  });
  EXPECT_EQ(depois, (std::vector<std::string>{"8 10 10", "11 0 0", "12 0 0"}));
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO <> 50"), 0);
}

// The client typed is refused when his latest blocking is a block or when he
// is not the agent's; accepted, his name and the agent's allowed discounts
// are shown.
TEST_F(DigitacaoPedidoDevolucao, TheClientIsCheckedWhenTyped) {
  db.exec(
      "UPDATE VORTA_FIN.REPRESENTANTE SET DESCONTO_CONCEDIDO = 1 WHERE CODIGO_REPRESENTANTE = 20");
  auto bloqueio = [&](int id, double data, const char* tipo) {
    db.exec(
        "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, "
        "CODIGO_CLIENTE, DATA, TIPO) VALUES (" +
        std::to_string(id) + ", 10, " + std::to_string(data) + ", '" + tipo + "')");
  };
  Refatura([&](TF_DevolucaoDigitacaoPedido& f) {
    f.DBEdit1->typeAndLeave("20");
    bloqueio(1, 45000, "B");
    bloqueio(2, 45100, "D");  // unblocked since
    f.DBEdit4->typeAndLeave("10");
    EXPECT_EQ(f.Pedido()->FieldByName("NOME_FANTASIA_CLIENTE")->AsString(), "CLIENTE DEZ");
    EXPECT_TRUE(f.tsDescontos->TabVisible);
    EXPECT_TRUE(f.DBEditDescontoFinanceiro->Visible());
    EXPECT_FALSE(f.DBEditDescontoPromocional->Visible());
    EXPECT_FALSE(f.DBEditDescontoEspecial->Visible());

    bloqueio(3, 45200, "B");
    ui.expectDlg(mtError, "Não é possível realizar esta operação com um Cliente Bloqueado!");
    f.DBEdit4->typeAndLeave("10");
    db.exec("DELETE FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE");
    db.exec("DELETE FROM VORTA_FIN.CLIENTE_REPRESENTANTE");
    ui.expectDlg(mtError, "Esse Cliente não é desse Representante!");
    f.DBEdit4->typeAndLeave("10");
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
  });
}

// The new order takes its defaults and the client's region, and is written
// only once its record holds: a category of neither agent nor client, or a
// client without a region, leave nothing behind.
TEST_F(DigitacaoPedidoDevolucao, TheNewOrderIsWrittenOnlyWhenItsRecordHolds) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_NUMERACAO_PEDIDO = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
      "OPERACAO, ATIVA, PERMISSAO_EMPRESA) VALUES (31, 'OUTRA', 'V', 1, 0)");
  Refatura([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    db.exec("UPDATE VORTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL");
    ui.expectDlg(mtInformation,
                 " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região "
                 "para o cliente ou informe uma região \r na tela de seleção de pedidos.");
    f.b_adiciona->userClick();
    EXPECT_EQ(db.count("VORTA_VEN.PEDIDO"), 1);

    db.exec("UPDATE VORTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = 7");
    ui.expectDlg(mtWarning, "Essa Categoria não pertence a este Cliente ou Representante!");
    f.DBEdit3->typeAndLeave("31");
    ui.expectDlg(mtInformation,
                 "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa "
                 "do Pedido!");
    f.b_adiciona->userClick();
    EXPECT_EQ(db.count("VORTA_VEN.PEDIDO"), 1);

    f.DBEdit3->typeAndLeave("30");
    f.b_adiciona->userClick();
    f.B_Grava->userClick();
  });
  const std::string pedido = std::to_string(NovoPedido(db));
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                     "SEQUENCIAL_PEDIDO = " + pedido + " AND NUMERO_PEDIDO = '" + pedido +
                         "' AND CODIGO_EMPRESA = 1 AND SITUACAO = 'A' AND MERCADO = 'I' "
                         "AND FORMA_PEDIDO = 'N' AND SEQUENCIAL_REGIAO_VENDA = 7 "
                         "AND SEQUENCIAL_TABELA_PRECO = 40 AND SEQUENCIAL_CONDICAO_PAGAMENTO = 60 "
                         "AND CODIGO_REPRESENTANTE = 20 AND CODIGO_CLIENTE = 10 "
                         "AND DATA_EMISSAO = 45366"),
            1);
  // The numbering's occurrence row was written when the order was begun.
  EXPECT_EQ(db.count("VORTA_VEN.OCORRENCIA_PEDIDO", "SEQUENCIAL_PEDIDO = " + pedido), 1);
}

// Each search lists the codes its header field takes, and the picked row's
// code (not its description) is what the field gets.
TEST_F(DigitacaoPedidoDevolucao, EachSearchWritesThePickedCodeIntoItsField) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 2 WHERE CODIGO_EMPRESA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
      "OPERACAO, ATIVA, PERMISSAO_EMPRESA) VALUES (31, 'DO CLIENTE', 'V', 1, 0)");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, "
      "CODIGO_CLIENTE) VALUES (31, 10)");
  struct Caso {
    const char* busca;
    const char* campo;
    std::vector<std::string> codigos;  // the code column of the rows offered
    const char* escolhido;
  };
  Refatura([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    f.DBEdit7->typeAndLeave("7");
    const Caso casos[] = {
        {"SpeedButton1", "CODIGO_EMPRESA", {"1"}, "1"},
        {"B_Categoria", "SEQUENCIAL_CATEGORIA_PEDIDO", {"30", "31"}, "30"},  // agent's first
        {"B_TabelaPreco", "NUMERO_TABELA", {"4"}, "4"},
        {"B_CondicaoPagamento", "CODIGO_CONDICAO_PAGAMENTO", {"6"}, "6"},
        {"B_EspeciePagamento", "ID_ESPECIE_COBRANCA", {"70"}, "70"},
        {"b_Cliente", "CODIGO_ENTIDADE_CLIENTE", {"10"}, "10"},
        {"b_representante", "CODIGO_ENTIDADE_REPRESENTANTE", {"20"}, "20"},
        {"SpeedButton2", "SEQUENCIAL_REGIAO_VENDA", {"7"}, "7"},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.busca);
      std::vector<std::string> vistos;
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& d) {
        const int coluna = std::string(d.Query->Fields(0)->FieldName()).rfind("Descri", 0) == 0;
        for (d.Query->First(); !d.Query->Eof(); d.Query->Next())
          vistos.push_back(d.Query->Fields(coluna)->AsString());
        d.Query->First();
        d.B_OK->userClick();
      });
      dynamic_cast<TSpeedButton*>(f.FindComponent(c.busca))->userClick();
      EXPECT_EQ(vistos, c.codigos);
      EXPECT_EQ(f.Pedido()->FieldByName(c.campo)->AsString(), c.escolhido);
    }
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
  });
}

}  // namespace
}  // namespace vorta
