#include <functional>
#include <string>

#include "frame/tests/FrameTest.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// One closed order of client 10 (entity 110) and agent 20 (entity 120),
// with one item, opened through the order list.
class PedidoDetalheTest : public FrameTest {
 protected:
  PedidoDetalheTest() {
    db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO')");
    db.exec(
        "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, FILTRO_DIGITACAO_PEDIDO) VALUES (1, 'N')");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, ATIVA) VALUES (1, 110, 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, ATIVA) VALUES (2, 120, 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, NOME_FANTAZIA) VALUES (10, 1, 'ACOUGUE')");
    db.exec(
        "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (20, 2)");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_PEDIDOS) VALUES (1, 'VORTA', 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) VALUES (1, 100, 'PICANHA', 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SITUACAO, FECHADO, DATA_EMISSAO) "
        "VALUES (7, 507, 1, 10, 20, 'E', 1, :D)",
        {{"D", Variant(TDateTime(kInicio))}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (1, 7, 1, 10, 2, 'P')");
    lista = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
    lista->Show();
    lista->B_Localiza->userClick();
  }
  TF_DigitacaoPedido* lista{};
};

TEST_F(PedidoDetalheTest, ClosedOrderOpensLockedAndReopensOnlyWithTheRight) {
  ui.onModal<TF_DigitacaoPedidoDetalhe>([this](TF_DigitacaoPedidoDetalhe& f) {
    EXPECT_EQ(f.B_FecharPedido->Caption, "&Reabrir");
    EXPECT_FALSE(f.DBEdit4->Enabled());
    ui.expectDlg(mtWarning, "Atenção! Usuário sem permissão para Reabrir pedido. Verifique!")
        .reply(mrOk);
    f.B_FecharPedido->userClick();
    EXPECT_EQ(
        db.value("SELECT FECHADO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 7").AsFloat(), 1);
    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 1");
    f.B_FecharPedido->userClick();
    EXPECT_EQ(f.B_FecharPedido->Caption, "&Fechar");
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    f.B_Sair->userClick();
  });
  lista->B_Altera->userClick();
  // Open and marked for a new validation, both in the one reopening write.
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                     "SEQUENCIAL_PEDIDO = 7 AND FECHADO = 0 AND REVALIDAR_PEDIDO = 1"),
            1);
}

}  // namespace

#include <sqlite3.h>

#include "frame/U_Login_Confirmacao.h"
#include "orders/U_MotivoSintegra.h"
#include "orders/tests/PedidoItemFixture.h"

namespace {

using DetalheTest = vorta::PedidoItemTest;

// Closing an open order with its button closes the window once the close
// went through.
TEST_F(DetalheTest, ClosingAnOpenOrderByItsButtonClosesTheWindow) {
  Item(1, 1, 10, 27, "P");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_EQ(d.B_FecharPedido->Caption, "&Fechar");
    d.B_FecharPedido->userClick();
    EXPECT_FALSE(d.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                     "SEQUENCIAL_PEDIDO = 7 AND FECHADO = 1 AND "
                     "REVALIDAR_PEDIDO = 0"),
            1);
}

// The situation reads in its own colour.
TEST_F(DetalheTest, TheSituationIsShownInItsColour) {
  Item(1, 1, 10, 27, "P");
  struct Caso {
    const char* situacao;
    const char* palavra;
    TColor cor;
  };
  for (Caso c :
       {Caso{"E", "Incompleto", TColor(0x0000FF)}, Caso{"C", "Cancelado", TColor(0x8C008C)},
        Caso{"R", "Reprovado", TColor(0x286FFF)}}) {
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = :S", {{"S", Variant(c.situacao)}});
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      EXPECT_EQ(d.txtSituacaoPedido->Text(), c.palavra);
      EXPECT_EQ(d.txtSituacaoPedido->Font.Color, c.cor) << c.palavra;
    });
  }
}

// The same with the clerk still in a field he typed in, and for an order on
// a shipment, which leaving closes by itself.
TEST_F(DetalheTest, ClosingFromAFieldOrByLeavingAShippedOrderClosesTheWindow) {
  Item(1, 1, 10, 27, "P");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabEntrega);
    d.DBEdit12->typeText("PC-2");
    d.B_FecharPedido->userClick();
    EXPECT_FALSE(d.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "FECHADO = 1 AND PEDIDO_CLIENTE = 'PC-2'"), 1);

  db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = 0, SEQUENCIAL_ROMANEIO = 5");
  db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (5, 1)");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.B_Sair->userClick();
    EXPECT_FALSE(d.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "FECHADO = 1"), 1);
}

// A save refused for a missing purchase-order number does not keep the
// window open once the clerk has typed it and closed the order.
TEST_F(DetalheTest, AnEarlierRefusalDoesNotKeepAClosedOrdersWindowOpen) {
  db.exec("UPDATE VORTA_FIN.CLIENTE SET EXIGE_INF_PEDIDO_COMPRA_XML = 1");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET PEDIDO_CLIENTE = NULL");
  Item(1, 1, 10, 27, "P");
  db.exec(
      "UPDATE VORTA_VEN.ITEM_PEDIDO SET CODIGO_ITEM_PEDIDO_CLIENTE = 1, "
      "CODIGO_PRODUTO_CLIENTE = 'X1'");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ui.expectDlg(mtError,
                 "Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor "
                 "verifique!");
    d.B_Grava->userClick();
    EXPECT_TRUE(d.Modal());
    d.PageControl1->userSelect(d.tabEntrega);
    d.DBEdit12->typeText("PC-9");
    d.B_FecharPedido->userClick();
    EXPECT_FALSE(d.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "FECHADO = 1 AND PEDIDO_CLIENTE = 'PC-9'"), 1);
}

// Leaving an order below its charge kind's minimum: "OK" keeps the clerk
// typing; "Cancel" leaves, and the order keeps no items.
TEST_F(DetalheTest, LeavingBelowTheMinimumEmptiesTheOrder) {
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) "
      "VALUES (4, 'BOLETO', 'CO')");
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, "
      "ID_ESPECIE_COBRANCA, PEDIDO_MINIMO) VALUES (20, 4, 1000)");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 4");
  Item(1, 1, 10, 27, "P");
  const std::string abaixo =
      "O Valor do pedido está abaixo do valor mínimo ( 1.000,00 ) para a Espécie Pagamento ( 4 "
      ")!\nDeseja continuar digitando o pedido?";
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ui.expectDlg(mtError, abaixo).reply(mrOk);
    d.B_Sair->userClick();
    EXPECT_TRUE(d.Modal());
    ui.expectDlg(mtError, abaixo).reply(mrCancel);
    d.B_Sair->userClick();
    EXPECT_FALSE(d.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7"), 0);
}

// An item of a client whose credit cannot be read is refused, the reason
// shown: a limit never read is no limit granted.
TEST_F(DetalheTest, AnUnreadableCreditLimitRefusesTheItem) {
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    // Lost once the order itself was saved, which asks for the client's
    // entity.
    db.exec("UPDATE VORTA_FIN.CLIENTE SET ID_ENTIDADE = NULL");
    f.edtProduto->typeAndLeave("100");
    f.edtQuantidade->typeAndLeave("10");
    f.B_Grava->userClick();
    EXPECT_TRUE(f.Modal());
    auto erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Raw, "Não foi possível ler o limite de crédito do cliente.");
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO"), 0);
}

// Reopening marks the order for a new validation in the same write that
// opens it: when the mark cannot be written the order stays closed.
TEST_F(DetalheTest, ReopeningOpensAndMarksTheOrderInOneWrite) {
  Item(1, 1, 10, 27, "P");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1");
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 1");
  ASSERT_EQ(sqlite3_exec(db.connection().Native(),
                         "CREATE TRIGGER REVALIDAR_FALHA BEFORE UPDATE OF REVALIDAR_PEDIDO ON "
                         "\"vorta_ven.pedido\" WHEN NEW.REVALIDAR_PEDIDO = 1 BEGIN "
                         "SELECT RAISE(ABORT, 'revalidar falhou'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.B_FecharPedido->userClick();
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(d.B_FecharPedido->Caption, "&Reabrir");
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "FECHADO = 1 AND REVALIDAR_PEDIDO IS NULL"), 1);
}

// "&Habilitar Pedido": the user who confirms with his password must hold
// the right and is the one recorded; a reason not confirmed saves nothing.
TEST_F(DetalheTest, EnablingAnOrderWithoutRegistryTakesTheConfirmingUsersRight) {
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO_SINTEGRA = 'N'");
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 1");
  db.addUser("JOAO", "semdireito");
  db.addUser("ANA", "comdireito");
  db.exec("INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME) VALUES (2, 'JOAO')");
  db.exec(
      "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
      "LIBERA_PEDIDO_SEM_SINTEGRA) VALUES (3, 'ANA', 1)");
  auto login = [this](const char* usuario, const char* senha) {
    ui.onModal<TF_Login_Confirmacao>([=](TF_Login_Confirmacao& f) {
      f.Usuario->typeAndLeave(usuario);
      f.Senha->typeText(senha);
      f.B_OK->userClick();
    });
  };
  auto motivo = [this](const char* texto, bool confirma) {
    ui.onModal<TF_MotivoSintegra>([=](TF_MotivoSintegra& m) {
      m.Memo1->typeText(texto);
      (confirma ? m.B_Ok : m.B_Cancelar)->userClick();
    });
  };
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    login("JOAO", "semdireito");
    ui.expectDlg(mtWarning, "Usuário sem permissão para Habilitar o Pedido");
    d.btnHabilitaPedido->userClick();
    // Without a confirmed reason nothing is saved, the clerk's typing neither.
    d.PageControl1->userSelect(d.tabEntrega);
    d.DBEdit12->typeAndLeave("PC-2");
    login("ANA", "comdireito");
    motivo("cliente conhecido", false);
    d.btnHabilitaPedido->userClick();
    EXPECT_EQ(
        db.value("SELECT SITUACAO_SINTEGRA || PEDIDO_CLIENTE FROM VORTA_VEN.PEDIDO").AsString(),
        "NPC-1");
    // "&Ok" without a reason keeps the dialog open until one is typed.
    login("ANA", "comdireito");
    ui.onModal<TF_MotivoSintegra>([&](TF_MotivoSintegra& m) {
      m.Memo1->typeText("   ");
      ui.expectDlg(mtWarning, "Informe um Motivo!");
      m.B_Ok->userClick();
      ASSERT_TRUE(m.Visible());
      EXPECT_FALSE(m.ok);
      m.Memo1->typeText("cliente conhecido");
      m.B_Ok->userClick();
      EXPECT_FALSE(m.Visible());
    });
    d.btnHabilitaPedido->userClick();
    EXPECT_FALSE(d.btnHabilitaPedido->Enabled());
  });
  EXPECT_EQ(db.value("SELECT SITUACAO_SINTEGRA FROM VORTA_VEN.PEDIDO").AsString(), "F");
  EXPECT_EQ(db.count("VORTA_FIN.OCORRENCIA_CLIENTE",
                     "CODIGO_CLIENTE = 10 AND USUARIO = 'ANA' AND HISTORICO = 'cliente conhecido'"),
            1);
}

}  // namespace

namespace {

// The discounts tab by the representative, the client's free-trade zone
// and the discount conditions, as an existing order opens.
TEST_F(DetalheTest, DiscountsFollowTheRepresentativeTheFreeTradeZoneAndTheConditions) {
  db.exec("INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('AM', 'N')");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
      "SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, DESCONTO_SUFRAMA) "
      "VALUES (1, 1, 5, 'N', 7)");
  struct Caso {
    const char* nome;
    const char* cliente;
    const char* representante;
    const char* condicao;
    bool aba;
    double promocional, especial;
    bool promocionalLivre;
  } casos[] = {
      {"nothing to give", "UF = 'AM'", "DESCONTO_PROMOCIONAL = 0", "", false, 0, 0, false},
      {"free-trade zone valid on the day",
       "UF = 'AM', SUFRAMA = 'S1', DATA_VALIDADE_SUFRAMA = 45366", "DESCONTO_PROMOCIONAL = 1", "",
       true, 7, 0, false},
      {"free-trade zone expired the day before",
       "UF = 'AM', SUFRAMA = 'S1', DATA_VALIDADE_SUFRAMA = 45365", "DESCONTO_PROMOCIONAL = 1", "",
       true, 9, 0, true},
      {"the condition wins over the zone",
       "UF = 'AM', SUFRAMA = 'S1', DATA_VALIDADE_SUFRAMA = 45366", "DESCONTO_PROMOCIONAL = 0",
       "INSERT INTO VORTA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_REPRESENTANTE, "
       "DESCONTO_PROMOCIONAL) VALUES (1, 20, 3)",
       true, 3, 0, false},
      {"special for a client that takes none", "UF = 'AM', PERMITIR_DESCONTO_ESPECIAL = 0",
       "DESCONTO_ESPECIAL = 1", "", false, 0, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_VEN.CONDICAO_DESCONTO");
    db.exec("UPDATE VORTA_FIN.CLIENTE SET SUFRAMA = NULL, DATA_VALIDADE_SUFRAMA = NULL");
    db.exec(std::string("UPDATE VORTA_FIN.CLIENTE SET ") + c.cliente);
    db.exec(
        "UPDATE VORTA_FIN.REPRESENTANTE SET DESCONTO_PROMOCIONAL = 0, DESCONTO_ESPECIAL = 0, "
        "DESCONTO_CONCEDIDO = 0");
    db.exec(std::string("UPDATE VORTA_FIN.REPRESENTANTE SET ") + c.representante);
    db.exec("UPDATE VORTA_VEN.PEDIDO SET DESCONTO_PROMOCIONAL = 9, DESCONTO_ESPECIAL = 9");
    if (*c.condicao) db.exec(c.condicao);
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      EXPECT_EQ(d.tabDescontos->TabVisible, c.aba);
      if (!c.aba) return;
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("DESCONTO_PROMOCIONAL")->AsFloat(), c.promocional);
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("DESCONTO_ESPECIAL")->AsFloat(), c.especial);
      EXPECT_EQ(d.DBEdit2->Enabled(), c.promocionalLivre);
    });
  }
}

// The payment condition typed on the header must be one of the client's
// class with instalments and one the price table takes; the charge kind must
// go with the condition and be the agent's. What each accepted value brings
// to the order, and what a refused one leaves.
TEST_F(DetalheTest, TheConditionAndTheChargeKindAreHeldToTheClientTheTableAndTheAgent) {
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
           "CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (4, 40, '60 DIAS'), (5, 50, '90 DIAS')",
           "INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, "
           "QUANTIDADE_DIAS) VALUES (4, 1, 60), (5, 1, 90)",
           // 40 is for another class of clients; 50 is the client's, not the table's.
           "INSERT INTO VORTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
           "SEQUENCIAL_SITUACAO_CLIENTE) VALUES (4, 2), (5, 1)",
           "UPDATE VORTA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CA'",
           "INSERT INTO VORTA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, "
           "SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (7, 3)",
           // The condition takes the slip, the card and the cheque; the agent
           // has no cheque and the cash the condition does not take.
           "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
           "VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA) VALUES (4, 'CARTAO', 'CT', '0', 0), "
           "(5, 'DINHEIRO', 'AV', '0', 0), (6, 'CHEQUE', 'CH', '1', 1500.5)",
           "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, "
           "ID_ESPECIE_COBRANCA) VALUES (20, 4), (20, 5)",
           "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
           "ID_ESPECIE_COBRANCA) VALUES (3, 3), (3, 4), (3, 6)",
       })
    db.exec(sql);
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    TQuery* p = d.MainTable;
    auto texto = [p](const char* campo) { return p->FieldByName(campo)->AsString(); };
    ASSERT_FALSE(d.DBEdit6->ReadOnly);
    ui.expectDlg(mtError, "Esta Condição de Pagamento não é autorizada para este Cliente!");
    d.DBEdit6->typeAndLeave("40");
    EXPECT_FALSE(d.CondicaoPagamento_OK);
    ui.expectDlg(mtWarning,
                 "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !");
    d.DBEdit6->typeAndLeave("50");
    EXPECT_FALSE(d.CondicaoPagamento_OK);
    // A "0" that names no condition passes without a check.
    d.DBEdit6->typeAndLeave("0");
    EXPECT_FALSE(d.CondicaoPagamento_OK);
    d.DBEdit6->typeAndLeave("30");
    EXPECT_TRUE(d.CondicaoPagamento_OK);
    EXPECT_EQ(texto("DESCRICAO_CONDICAO_PAGAMENTO"), "30 DIAS");
    EXPECT_DOUBLE_EQ(p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat(), 3);

    ui.expectDlg(mtWarning,
                 "Essa Espécie Cobrança não localizada ou não permitida para a Condição de "
                 "Pagamento!");
    d.DBEdit11->typeAndLeave("5");
    EXPECT_EQ(texto("DESCRICAO_ESPECIE_COBRANCA"), "");
    ui.expectDlg(mtWarning, "Essa Espécie Cobrança não é deste Representante!");
    d.DBEdit11->typeAndLeave("6");
    EXPECT_EQ(texto("DESCR_VALOR_MIN_PARCELA"), "1.500,50");
    d.DBEdit11->typeAndLeave("4");
    EXPECT_TRUE(d.EspeciePagamento_OK);
    EXPECT_EQ(texto("DESCRICAO_ESPECIE_COBRANCA"), "CARTAO");
    EXPECT_EQ(texto("TIPO_ESPECIE_COBRANCA"), "CT");
    EXPECT_EQ(texto("DESCR_VALOR_MIN_PARCELA"), "Não há");
    EXPECT_TRUE(d.pnlSituacaoPagamento->Visible());
    EXPECT_EQ(texto("DESCRICAO_CARTAO_SITUACAO"), "Aguardando geração do link.");
  });
}

// The client typed on a new order must be the agent's, with a sales region
// and an address the registers know; an accepted client brings its name,
// region, payment condition and charge kind, and an inactive one is refused
// once it is filled in.
TEST_F(DetalheTest, ANewOrdersClientIsCheckedAgainstTheAgentAndTheRegisters) {
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CEP) VALUES "
           "(3, 130, 'OUTRO', 1, '79000000'), (4, 140, 'SEM REGIAO', 1, '79000000'), "
           "(5, 150, 'SEM CEP', 1, NULL), (6, 160, 'INATIVO', 0, '79000000')",
           "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE, "
           "SEQUENCIAL_REGIAO_VENDA, CEP, UF) VALUES (11, 3, 1, 3, '79000000', 'MS'), "
           "(12, 4, 1, NULL, '79000000', 'MS'), (13, 5, 1, 3, '79000000', 'MS'), "
           "(14, 6, 1, 3, '79000000', 'MS')",
           "INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) "
           "VALUES (12, 20), (13, 20), (14, 20)",
           "UPDATE VORTA_VEN.ENTIDADE SET NOME = 'ACOUGUE BOI' WHERE ID_ENTIDADE = 1",
           // No category to propose: the order stays in its header.
           "DELETE FROM VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE",
           // A client with two kinds of its own, neither its default.
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CEP) VALUES "
           "(7, 170, 'DUAS ESPECIES', 1, '79000000')",
           "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE, "
           "SEQUENCIAL_REGIAO_VENDA, CEP, UF) VALUES (15, 7, 1, 3, '79000000', 'MS')",
           "INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) "
           "VALUES (15, 20)",
           "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES "
           "(4, 'CARTEIRA', 'CA'), (5, 'CHEQUE', 'CH')",
           "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) "
           "VALUES (15, 4), (15, 5)",
       })
    db.exec(sql);
  struct Caso {
    const char* cliente;
    TMsgDlgType tipo;
    const char* mensagem;
  } casos[] = {
      {"130", mtWarning, "Este Cliente não é deste Representante!"},
      {"140", mtInformation,
       " Este cliente não tem uma região de venda cadastrada.\n Cadastre uma região para o "
       "cliente ou informe uma região \n na tela de seleção de pedidos."},
      {"150", mtWarning, "Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!"},
      {"160", mtError,
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
  };
  auto novo = [&](const std::function<void(TF_DigitacaoPedidoDetalhe&, TQuery*)>& passo) {
    Owned<TF_DigitacaoPedido> lista(make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido"));
    lista->Show();
    bool mostrou = false;
    ui.onModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
      mostrou = true;
      ASSERT_EQ(d.MainTable->State(), dsInsert);
      passo(d, d.MainTable);
      d.MainTable->Cancel();
      d.Close();
    });
    lista->B_Novo->userClick();
    EXPECT_TRUE(mostrou);
  };
  novo([&](TF_DigitacaoPedidoDetalhe& d, TQuery* p) {
    d.DBEdit1->typeAndLeave("120");
    EXPECT_TRUE(d.Agente_OK);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.cliente);
      ui.expectDlg(c.tipo, c.mensagem);
      d.DBEdit4->typeAndLeave(c.cliente);
    }
    d.DBEdit4->typeAndLeave("110");
    EXPECT_TRUE(d.Cliente_OK);
    EXPECT_EQ(p->FieldByName("CODIGO_CLIENTE")->AsInteger(), 10);
    EXPECT_EQ(p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsInteger(), 3);
    // The only condition of the client's class, and the agent's only kind.
    EXPECT_EQ(p->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString(), "30");
    EXPECT_TRUE(d.CondicaoPagamento_OK);
    EXPECT_EQ(p->FieldByName("ID_ESPECIE_COBRANCA")->AsInteger(), 3);
    EXPECT_EQ(p->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->AsString(), "BOLETO");
    EXPECT_TRUE(d.EspeciePagamento_OK);
    // Two kinds of the client's and no default: the agent's single kind is
    // proposed and the clerk may choose another.
    d.DBEdit4->typeAndLeave("170");
    EXPECT_EQ(p->FieldByName("CODIGO_CLIENTE")->AsInteger(), 15);
    EXPECT_EQ(p->FieldByName("ID_ESPECIE_COBRANCA")->AsInteger(), 3);
    EXPECT_TRUE(d.DBEdit11->Enabled());
  });

  // Where the kind is found automatically, a client without kinds of its own
  // takes the company's default, and the field stays locked.
  db.exec(
      "UPDATE VORTA_VEN.PARAMETROS SET BUSCA_ESPECIE_COBRANCA_VENDA = 1, "
      "ID_ESPECIE_COBRANCA_PADRAO = 5");
  novo([&](TF_DigitacaoPedidoDetalhe& d, TQuery* p) {
    d.DBEdit1->typeAndLeave("120");
    d.DBEdit4->typeAndLeave("110");
    EXPECT_EQ(p->FieldByName("ID_ESPECIE_COBRANCA")->AsInteger(), 5);
    EXPECT_EQ(p->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->AsString(), "CHEQUE");
    EXPECT_FALSE(d.DBEdit11->Enabled());
  });
}

// A new order whose header is complete once its client is left (the agent's
// only category, table, condition and charge kind) is saved and opens its
// item form, once.
TEST_F(DetalheTest, ANewOrderCompleteOnceItsClientIsLeftGoesOnToItsItems) {
  Owned<TF_DigitacaoPedido> lista(make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido"));
  lista->Show();
  int formularios = 0;
  ui.onModal<TF_DigitacaoPedidoDetalheProduto>([&](TF_DigitacaoPedidoDetalheProduto& f) {
    ++formularios;
    f.B_Sair->userClick();
  });
  ui.onModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
    d.DBEdit1->typeAndLeave("120");
    d.DBEdit4->typeAndLeave("110");
    EXPECT_EQ(formularios, 1);
    d.MainTable->Cancel();
    d.Close();
  });
  lista->B_Novo->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                     "SEQUENCIAL_PEDIDO <> 7 AND CODIGO_CLIENTE = 10 AND ID_ESPECIE_COBRANCA = 3 "
                     "AND SEQUENCIAL_CONDICAO_PAGAMENTO = 3"),
            1);
}

// The category typed must be one of the agent's or the client's and
// active; the price table typed must be the agent's (the client has none of
// its own) and not blocked.
TEST_F(DetalheTest, TheCategoryAndThePriceTableTypedAreTheAgentsAndInForce) {
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) "
           "VALUES (6, 'BONIFICACAO', 1), (8, 'ANTIGA', 0)",
           "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, "
           "CODIGO_REPRESENTANTE) VALUES (8, 20)",
           "INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, "
           "TIPO_PRECO, ID_TIPO_TABELA, CODIGO_EMPRESA) VALUES (8, 'OUTRA', 80, 'UN', 1, 1), "
           "(9, 'BLOQUEADA', 90, 'UN', 1, 1), (10, 'ATACADO', 100, 'CA', 1, 1)",
           "INSERT INTO VORTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, "
           "CODIGO_REPRESENTANTE) VALUES (9, 20), (10, 20)",
           "INSERT INTO VORTA_VEN.OCORRENCIA_TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) "
           "VALUES (9, 45366, 'B')",
       })
    db.exec(sql);
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    TQuery* p = d.MainTable;
    const char* naoLocalizada =
        "Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou "
        "Representante, ou se está ativa!";
    for (const char* categoria : {"6", "8"}) {
      SCOPED_TRACE(categoria);
      ui.expectDlg(mtWarning, naoLocalizada);
      d.DBEdit3->typeAndLeave(categoria);
      EXPECT_FALSE(d.Categoria_OK);
    }
    d.DBEdit3->typeAndLeave("5");
    EXPECT_TRUE(d.Categoria_OK);
    EXPECT_EQ(p->FieldByName("DESCRICAO_CATEGORIA")->AsString(), "VENDA");

    ui.expectDlg(mtWarning, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
    d.DBEdit5->typeAndLeave("80");
    ui.expectDlg(mtWarning, "Não é possível realizar esta operação com uma Tabela Bloqueada!");
    d.DBEdit5->typeAndLeave("90");
    d.DBEdit5->typeAndLeave("100");
    EXPECT_TRUE(d.TabelaPreco_OK);
    EXPECT_EQ(p->FieldByName("DESCRICAO_TABELA_PRECO")->AsString(), "ATACADO");
    EXPECT_EQ(p->FieldByName("TIPO_PRECO")->AsString(), "CA");
    EXPECT_DOUBLE_EQ(p->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat(), 10);
  });
}

// An invoiced order shows its discounts as stored.
TEST_F(DetalheTest, AnInvoicedOrderKeepsItsDiscounts) {
  db.exec("INSERT INTO VORTA_MAT.ESTADO (UF) VALUES ('SP')");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET UF = 'SP'");
  db.exec("UPDATE VORTA_FIN.REPRESENTANTE SET DESCONTO_PROMOCIONAL = 0, DESCONTO_CONCEDIDO = 1");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F', DESCONTO_PROMOCIONAL = 4");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_TRUE(d.tabDescontos->TabVisible);
    EXPECT_FALSE(d.DBEdit2->Visible());
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("DESCONTO_PROMOCIONAL")->AsFloat(), 4);
  });
}

// The items grid as it is painted: a cancelled item in red, one cut
// entirely in green, the focused row white on blue; to the clerk who may
// release prices, an item below its minimum in red with the note under the
// grid, which no one else is shown.
TEST_F(DetalheTest, TheItemsGridPaintsCancelledCutAndBelowMinimumItems) {
  Item(1, 1, 10, 30, "P");
  Item(2, 1, 10, 25, "P");
  Item(3, 1, 10, 30, "P");
  Item(4, 1, 10, 30, "P");
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET ROTULO = 'CANCELADO' WHERE SEQUENCIAL_ITEM_PEDIDO = 3");
  db.exec(
      "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 0, QUANTIDADE_CORTE = 10 "
      "WHERE SEQUENCIAL_ITEM_PEDIDO = 4");
  for (bool libera : {true, false}) {
    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_LIBERAR_PRECO_VENDA = :L",
            {{"L", Variant(libera ? 1 : 0)}});
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      TcxGridDBTableView* v = d.cxGridItensDBTV;
      ASSERT_EQ(v->RowCount(), 4);
      // The note is there before any painting.
      EXPECT_EQ(d.pnlMensagemGrid->Visible(), libera);
      TcxGridDBColumn* minimo = v->GetColumnByFieldName("PRECO_MINIMO");
      for (int linha = 0; linha < 4; ++linha)
        EXPECT_EQ(v->CellText(linha, minimo), "27,0000") << linha;
      auto cor = [&](int linha) {
        TcxCellStyle estilo;
        for (int c = 0; c < v->ColumnCount(); ++c) estilo = v->CellStyle(linha, v->Columns(c));
        return estilo;
      };
      const TcxCellStyle focada = cor(0);
      EXPECT_EQ(focada.Color, TColor(6956042));
      EXPECT_EQ(focada.TextColor, clWhite);
      EXPECT_EQ(cor(1).TextColor, libera ? clRed : clBlack) << libera;
      EXPECT_EQ(cor(2).TextColor, clRed);
      EXPECT_EQ(cor(3).TextColor, clGreen);
      EXPECT_EQ(d.pnlMensagemGrid->Visible(), libera);
      EXPECT_EQ(d.pnlMensagemGrid->Caption,
                "* Preço unitário venda menor que o preço mínimo permitido");
    });
  }
}

}  // namespace
