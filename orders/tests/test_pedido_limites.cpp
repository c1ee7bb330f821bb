#include <sqlite3.h>

#include <string>

#include "finance/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "orders/tests/PedidoItemFixture.h"
#include "platform/core/Format.h"

namespace {

using namespace vorta;

// The company reads its clients' credit as replicated from the head office;
// client 10 has a credit of 5,000.00 and the order one item of 270.00.
class LimiteReplicadoTest : public PedidoItemTest {
 protected:
  LimiteReplicadoTest() {
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1");
    db.exec("UPDATE VORTA_FIN.CLIENTE SET LIMITE_CREDITO = 5000");
    Item(1, 1, 10, 27, "P");
  }
  int Historicos() { return db.count("VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL"); }
};

// Opening brings the history up to date once; the update button asks before
// running the head office's refresh again, and "No" only reads the figures.
TEST_F(LimiteReplicadoTest, TheHeadOfficesFiguresAreBroughtOnceAndAgainOnlyWhenAsked) {
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(Historicos(), 1);
    TQuery* c = d.Q_Credito_Cliente;
    EXPECT_EQ(c->FieldByName("VALOR_CREDITO_TOTAL")->AsFloat(), 5000);
    // The history counts this order among the pending ones.
    EXPECT_EQ(c->FieldByName("VALOR_DEBITO_TOTAL")->AsFloat(), 0);
    EXPECT_EQ(c->FieldByName("VALOR_DISPONIVEL")->AsFloat(), 4730);
    EXPECT_EQ(c->FieldByName("OBSERVACAO_ATUALIZACAO")->AsString(), "LIMITE ATUALIZADO");
    EXPECT_EQ(d.corObsAtualizacao, clBlack);
    EXPECT_TRUE(d.btnAtualizaLimiteCredito->Visible());

    const char* sincroniza =
        "Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?";
    const char* denovo =
        "O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os "
        "dados novamente?";
    ui.expectBox(sincroniza).reply(IDYES);
    ui.expectBox(denovo).reply(IDNO);
    d.btnAtualizaLimiteCredito->userClick();
    EXPECT_EQ(Historicos(), 1);
    ui.expectBox(sincroniza).reply(IDYES);
    ui.expectBox(denovo).reply(IDYES);
    d.btnAtualizaLimiteCredito->userClick();
    EXPECT_EQ(Historicos(), 2);

    // Within a transaction of the screen the refresh joins it and leaves
    // its end to the screen.
    TDatabase& banco = *d.MainTable->Database();
    banco.StartTransaction();
    d.vExecutouAtualizacaoLimiteCredCliente = false;
    d.AtualizaSituacaoCredito();
    EXPECT_TRUE(banco.InTransaction());
    banco.Rollback();
    EXPECT_EQ(Historicos(), 2);
  });
}

// A head office out of reach is tried three times, a second apart, and the
// figures are then those of no history: nothing to spend, shown as stale.
TEST_F(LimiteReplicadoTest, AnUnreachableHeadOfficeLeavesTheFiguresMarkedStale) {
  ASSERT_EQ(sqlite3_exec(db.connection().Native(),
                         "CREATE TRIGGER MATRIZ_FORA BEFORE INSERT ON "
                         "\"vorta_ven.historico_limite_credito_rpl\" BEGIN "
                         "SELECT RAISE(ABORT, 'matriz fora do ar'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  const double antes = Now();
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    TQuery* c = d.Q_Credito_Cliente;
    EXPECT_EQ(c->FieldByName("VALOR_CREDITO_TOTAL")->AsFloat(), 0);
    EXPECT_EQ(c->FieldByName("VALOR_DISPONIVEL")->AsFloat(), 0);
    EXPECT_EQ(c->FieldByName("OBSERVACAO_ATUALIZACAO")->AsString(), "LIMITE DESATUALIZADO!!!");
    EXPECT_EQ(d.corObsAtualizacao, clRed);
    EXPECT_EQ(d.corSaldo, clRed);
    EXPECT_TRUE(takeErrors().empty());
  });
  EXPECT_NEAR((Now() - antes) * 86400, 3, 0.01);
}

}  // namespace

namespace {

using namespace vorta;

// Below the figures, the due dates the order's condition gives from its
// delivery day, local or replicated alike; "Solicitar &Crédito" shows where
// the company controls credit analysis and works for a user who may ask.
TEST_F(PedidoItemTest, TheCreditBoxShowsTheDueDatesAndTheCreditRequestByItsRights) {
  db.exec(
      "INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) "
      "VALUES (3, 2, 60)");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET DATA_ENTREGA = :D", {{"D", Variant(TDateTime(45366))}});
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    for (int replicado : {0, 1}) {
      SCOPED_TRACE(replicado);
      d.vUtilizaLimiteCreditoRpl = replicado;
      d.AtualizaSituacaoCredito();
      EXPECT_EQ(d.dbVencimentos->Text(), "14/04/2024 - 14/05/2024");
    }
    struct Caso {
      const char* nome;
      const char* preparo;
      bool visivel, habilitado;
    };
    const Caso casos[] = {
        {"no control of credit analysis", nullptr, false, false},
        {"control, but the user has no permission row",
         "UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1", false, false},
        {"a user who may not ask",
         "INSERT INTO VORTA_VEN.PERMISSAO_ANALISE_CREDITO (USUARIO, SOLICITAR_CREDITO) "
         "VALUES ('VORTA', 0)",
         true, false},
        {"a user who may ask",
         "UPDATE VORTA_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = 1", true, true},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      if (c.preparo) db.exec(c.preparo);
      d.AtualizaSituacaoCredito();
      EXPECT_EQ(d.B_SolicitaCredito->Visible(), c.visivel);
      EXPECT_EQ(d.B_SolicitaCredito->Enabled(), c.habilitado);
      EXPECT_EQ(d.B_SolicitaCredito->Hint,
                c.habilitado ? "Criar Solicitação de Crédito"
                             : "Você não possui permissão para Solicitar Crédito!");
    }
    // The request opens on the order's client, fixed, and is made by the
    // order entry; asked for again, it shows the client again.
    const double cliente = d.MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat();
    for (const char* valor : {"25000", "30000"}) {
      SCOPED_TRACE(valor);
      ui.onModal<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(
          [&](TF_Solicita_Alteracao_Limite_Credito_Detalhe& s) {
            EXPECT_FALSE(s.DBE_Codigo->Enabled());
            EXPECT_FALSE(s.B_Novo->Enabled());
            EXPECT_EQ(s.MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat(), cliente);
            EXPECT_EQ(s.DBE_Codigo->Text(), FormatFloat("0", cliente));
            s.DBE_LimiteSolicitado->typeAndLeave(valor);
            s.DBM_Motivo->typeAndLeave("Compras de fim de ano");
            s.B_Grava->userClick();
          });
      d.B_SolicitaCredito->userClick();
    }
  });
  for (const char* valor : {"25000", "30000"})
    EXPECT_EQ(db.count("VORTA_FIN.LIMITE_SOLICITACAO",
                       std::string("ORIGEM = 'PD' AND SITUACAO = 'P' AND VALOR_SOLICITADO = ") +
                           valor + " AND USUARIO = USER AND MOTIVO = 'Compras de fim de ano'"),
              1)
        << valor;
}

}  // namespace

namespace {

using namespace vorta;

// An item of 270.00 (10 kg of PICANHA at 27.00) against the client's
// credit, its limit per order and its limit per day, each reached exactly
// and passed by a cent. The credit left is 512.05 less a title of 242.05.
// The day's other orders count what they shipped: 10 units of ALCATRA
// weighed 30 kg at 20.00 are 600.00, not the 500.00 their units would be;
// a day they already take past the limit leaves no room for more.
TEST_F(PedidoItemTest, AnItemIsJudgedAgainstTheClientsCreditOrderAndDayLimits) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, VALOR) "
      "VALUES (1, 10, 242.05)");
  // Invoiced by the branch, so that the list here shows order 507 alone.
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO) VALUES (8, 508, 2, 10, 'F', 45366)");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, EXPEDIDO, "
      "QUANTIDADE_PESO) VALUES (80, 8, 2, 10, 20, 'U', 1, 30)");
  struct Caso {
    const char* nome;
    int bloqueio;
    double credito;
    const char* tipoLimite;
    double limite;
    const char* recusa;  // nullptr: the item is stored
  } casos[] = {
      {"credit to the cent", 1, 512.05, "P", 0, nullptr},
      {"a cent short of credit", 1, 512.04, "P", 0,
       "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"},
      {"a client not blocked by its limit", 0, 512.04, "P", 0, nullptr},
      {"the limit per order", 0, 0, "P", 269.99,
       "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"},
      {"the limit per order reached", 0, 0, "P", 270, nullptr},
      {"the day's limit, with what the day shipped", 0, 0, "D", 869.99,
       "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"},
      {"the day's limit reached", 0, 0, "D", 870, nullptr},
      {"a day already past its limit", 0, 0, "D", 500,
       "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7");
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET BLOQUEIO_LIMITE = :B, LIMITE_CREDITO = :C, "
        "TIPO_LIMITE_PEDIDO = :T, LIMITE_PEDIDO = :L",
        {{"B", Variant(c.bloqueio)},
         {"C", Variant(c.credito)},
         {"T", Variant(c.tipoLimite)},
         {"L", Variant(c.limite)}});
    NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
      f.edtProduto->typeAndLeave("100");
      f.edtQuantidade->typeAndLeave("10");
      if (c.recusa) ui.expectBox(c.recusa).withCaption(".:: Advertência ::.");
      f.B_Grava->userClick();
      EXPECT_EQ(f.Modal(), c.recusa != nullptr);
    });
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 7"), c.recusa ? 0 : 1);
  }
}

}  // namespace
