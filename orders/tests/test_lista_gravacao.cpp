// A new order's defaults and alerts, and the stages of the order's save,
// which are events of the order list's record.
#include <string>
#include <vector>

#include "edocs/standin/ManagerEdocStandIn.h"
#include "frame/tests/FrameTest.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Company 1; the clerk VORTA is entity 120, whose representative 20 sells to
// client 10 (entity 110).
class ListaGravacaoTest : public FrameTest {
 protected:
  // The rows seeded here come back in later checks: FRETE_PADRAO '9' is expected as a new order's
  // freight modality 9, and FILTRO_DIGITACAO_PEDIDO stays 'R' until a test switches it to 'E'.
  // Changing either value changes what those tests must expect.
  ListaGravacaoTest() {
    db.exec(
        R"sql(INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO'))sql");
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, FILTRO_DIGITACAO_PEDIDO, FRETE_PADRAO)
      VALUES (1, 'R', '9')
    )sql");
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, ATIVA, CEP)
      VALUES (1, 110, 1, '79000000')
    )sql");
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, ATIVA) VALUES (2, 120, 1)
    )sql");
    // The client's region 3 is also the region of order 1 in the derived fixture and the one its
    // save falls back to, so the region rows inserted there must keep the same number.
    db.exec(R"sql(
      INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, NOME_FANTAZIA, CEP, TIPO_PESSOA,
                                     SEQUENCIAL_REGIAO_VENDA)
      VALUES (10, 1, 'ACOUGUE', '79000000', 'F', 3)
    )sql");
    // ID_ENTIDADE 2 is the link between clerk and agent: this row and the FUNCIONARIO row for
    // USERNAME 'VORTA' both point to it. An agent on another entity, such as 21 further down, is
    // not the clerk's own.
    db.exec(R"sql(
      INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (20, 2)
    )sql");
    db.exec(R"sql(
      INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, USERNAME,
                                        VISUALIZAR_PEDIDOS)
      VALUES (1, 2, 'VORTA', 1)
    )sql");
  }
  // An order of the clerk's representative, emitted `dias` ago.
  void PedidoAntigo(int seq, int dias, const char* entrega = nullptr) {
    // One bind serves two columns twice over: :S is both the key and the order number, and :D both
    // the emission and the creation date. Without `entrega` an empty Variant is bound, so
    // DATA_ENTREGA is null and a cancellation term can only run from the emission.
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,
                                    CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SITUACAO, FECHADO,
                                    DATA_EMISSAO, DATA_CRIACAO, DATA_ENTREGA)
      VALUES (:S, :S, 1, 10, 20, 'E', 0, :D, :D, :E)
    )sql",
            {{"S", Variant(seq)},
             {"D", Variant(TDateTime(kInicio - dias))},
             {"E", entrega ? Variant(StrToDate(entrega)) : Variant()}});
  }
  // The form reads the database once shown, so a test inserts its rows and parameters before
  // calling this. Parameters changed afterwards are followed by ReabreParametros where the test
  // depends on the filter or the alerts.
  TF_DigitacaoPedido* Lista() {
    auto* f = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
    f->Show();
    return f;
  }
  // "&Novo" on the list; `olha` sees the new record, then the detail is left
  // without saving.
  void Novo(TF_DigitacaoPedido* lista, const std::function<void(TQuery*)>& olha) {
    // The checks in `olha` run inside the modal handler, so a detail that failed to open would
    // skip them silently. This flag turns that into a failure. It is captured by reference, which
    // holds because the click returns only after the modal has closed.
    bool mostrou = false;
    // The handler has to be registered before the click, since the detail opens and closes within
    // userClick.
    ui.onModal<TF_DigitacaoPedidoDetalhe>([lista, olha, &mostrou](TF_DigitacaoPedidoDetalhe& d) {
      mostrou = true;
      olha(lista->MainTable);
      // Cancelling drops the inserted record before the form closes, so no order row is stored.
      // Consecutive calls on the same list therefore each start from a new record.
      d.MainTable->Cancel();
      d.Close();
    });
    lista->B_Novo->userClick();
    EXPECT_TRUE(mostrou);
  }
};

TEST_F(ListaGravacaoTest, ANewOrderTakesTheCompanysNumberAndItsDefaults) {
  // A start at 900 makes the source of the number recognisable: 900 can be told apart from a
  // number of the common sequence, which the second half of the test expects to be lower.
  db.exec(R"sql(CREATE SEQUENCE VORTA_VEN.SQ_PEDIDO_FRIGO START WITH 900 INCREMENT BY 1)sql");
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET SQ_PEDIDO = 'VORTA_VEN.SQ_PEDIDO_FRIGO')sql");
  // The update covers a configuration row that already exists and the insert that follows covers
  // an empty table. Exactly one of the two has an effect, so the flag is 1 either way and no
  // second row appears.
  db.exec(R"sql(UPDATE VORTA.CONFIG_VORTA SET CONTROLA_NUMERACAO_PEDIDO = 1)sql");
  db.exec(R"sql(INSERT INTO VORTA.CONFIG_VORTA (CONTROLA_NUMERACAO_PEDIDO) SELECT 1 FROM DUAL
                WHERE NOT EXISTS (SELECT 1 FROM VORTA.CONFIG_VORTA))sql");
  TF_DigitacaoPedido* lista = Lista();
  // A search of a period starting tomorrow enters the order tomorrow.
  lista->ComboPeriodo->userSelect(6);
  // The clock of the tests stands at 15/03/2024, so this start is one day ahead. The emission date
  // follows it to the 16th while the arrival date, checked below, stays on the 15th.
  lista->Data->SetText("16/03/2024");
  Novo(lista, [](TQuery* p) {
    auto t = [p](const char* c) { return p->FieldByName(c)->AsString(); };
    EXPECT_EQ(p->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 900);
    // The key and the visible number are both 900, so one value drawn from the sequence serves
    // both fields.
    EXPECT_EQ(p->FieldByName("NUMERO_PEDIDO")->AsInteger(), 900);
    EXPECT_EQ(p->FieldByName("CODIGO_EMPRESA")->AsInteger(), 1);
    EXPECT_EQ(t("USUARIO_DIGITACAO"), "VORTA");
    EXPECT_EQ(t("SITUACAO"), "A");
    EXPECT_EQ(t("SITUACAO_PED"), "Incompleto");
    EXPECT_EQ(t("TIPO_FRETE"), "C");
    EXPECT_EQ(t("MERCADO"), "I");
    EXPECT_EQ(p->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger(), 9);
    // Region 0 means that none was chosen. The region 3 of client 10 plays no part yet, because
    // the new order has no client and the list is not searched by region.
    EXPECT_EQ(p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsInteger(), 0);
    EXPECT_EQ(p->FieldByName("DATA_EMISSAO")->AsDateTime(), EncodeDate(2024, 3, 16));
    EXPECT_EQ(p->FieldByName("DATA_CHEGADA")->AsDateTime(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(t("DESCRICAO_CARTAO_SITUACAO"), "Aguardando geração do link.");
  });
  // The occurrence is written at once, even though the order was not saved.
  EXPECT_EQ(db.count("VORTA_VEN.OCORRENCIA_PEDIDO",
                     "SEQUENCIAL_PEDIDO = 900 AND CODIGO_EMPRESA = 1 AND STATUS_PEDIDO = 0"),
            1);
  // Together with the occurrence counted above, this shows that the occurrence does not wait for
  // the order: it remains although the detail was cancelled.
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO"), 0);

  // Without a sequence of its own the company numbers from the common one,
  // and a period in the past enters the order today.
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET SQ_PEDIDO = NULL)sql");
  // The emission date is the later of the period's start and today: 01/03 gives 15/03, just as
  // 16/03 gave 16/03. No ReabreParametros follows the change of SQ_PEDIDO, so the sequence name
  // has to be read afresh for the new order.
  lista->Data->SetText("01/03/2024");
  Novo(lista, [](TQuery* p) {
    // Only an upper bound is checked, because the common sequence's current value is not set by
    // this test.
    EXPECT_LT(p->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 900);
    EXPECT_EQ(p->FieldByName("DATA_EMISSAO")->AsDateTime(), EncodeDate(2024, 3, 15));
  });
}

// The region or sales team the list is searched by goes with the new
// order: a team only where the company files orders by team.
TEST_F(ListaGravacaoTest, ANewOrderTakesTheRegionOrTeamTheListIsSearchedBy) {
  // The team's id 4 and its code 12 differ on purpose of the check: the clerk types the code, and
  // the order must carry both the code and the id found through it.
  db.exec(R"sql(INSERT INTO VORTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO)
                VALUES (4, 12, 'CAPITAL'))sql");
  TF_DigitacaoPedido* lista = Lista();
  lista->ComboCampo->userSelect(6);  // "Região de Venda"
  // The blanks around the 3 must be ignored, since the region is expected as the plain number.
  lista->Word_Search->typeText(" 3 ");
  Novo(lista, [](TQuery* p) {
    EXPECT_EQ(p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsInteger(), 3);
    EXPECT_TRUE(p->FieldByName("ID_EQUIPE_VENDA")->IsNull());
  });
  // Under filter 'R' a team search fills neither field: the team stays null, and the region goes
  // back to 0 instead of keeping the 3 of the previous search.
  lista->ComboCampo->userSelect(5);  // "Equipe de Venda"
  lista->Word_Search->typeText("12");
  Novo(lista, [](TQuery* p) {
    EXPECT_EQ(p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsInteger(), 0);
    EXPECT_TRUE(p->FieldByName("ID_EQUIPE_VENDA")->IsNull());
  });
  // The list is already open with 'R' in effect, so the parameters are reopened before the next
  // order. The search field and the typed 12 are left as they were, which makes the filter the
  // only difference from the case before.
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E')sql");
  lista->ReabreParametros();
  Novo(lista, [](TQuery* p) {
    EXPECT_EQ(p->FieldByName("CODIGO_EQUIPE_VENDA")->AsInteger(), 12);
    EXPECT_EQ(p->FieldByName("ID_EQUIPE_VENDA")->AsInteger(), 4);
  });
}

TEST_F(ListaGravacaoTest, OldPendingOrdersAndFutureDeliveriesAreBothAnnounced) {
  db.exec(R"sql(
    UPDATE VORTA_VEN.PARAMETROS
       SET EMITIR_ALERTA_PEDIDO_PENDENTE = 1, EMITIR_ALERT_PEDIDO_DT_FUTURA = 1,
           CANCELAR_AUT_PEDIDOS = 1, DIAS_CANCELAMENTO_PEDIDO = 10
  )sql");
  // Emitted 4 days ago, to be delivered in 2 days: 10 days from the delivery.
  PedidoAntigo(1, 4, "17/03/2024");
  TF_DigitacaoPedido* lista = Lista();
  // The days left are counted from the delivery date: 17/03 plus 10 days is 27/03, which is 12
  // days after 15/03. Counted from the emission on 11/03 the result would be 6, so the figure
  // shows which date was used.
  ui.expectDlg(
      mtWarning,
      "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações. Não havendo atualizações o pedido será cancelado em 12 dias!");
  ui.expectDlg(
      mtWarning,
      "Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os pedidos para evitar futuros problemas!");
  Novo(lista, [](TQuery*) {});

  // The agent's own term wins over the company's; with no automatic
  // cancellation the alert quotes no days.
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN (CODIGO_EMPRESA, CODIGO_REPRESENTANTE,
                                                        DIAS_CANCELAMENTO)
    VALUES (1, 20, 1)
  )sql");
  // With the future delivery alert off, the same order 1 now raises a single dialog, although its
  // delivery is still two days ahead.
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET EMITIR_ALERT_PEDIDO_DT_FUTURA = 0)sql");
  lista->ReabreParametros();
  // The agent's term of 1 day replaces the company's 10: delivery on 17/03 plus 1 is 18/03, 3 days
  // from today.
  ui.expectDlg(
      mtWarning,
      "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações. Não havendo atualizações o pedido será cancelado em 3 dias!");
  Novo(lista, [](TQuery*) {});
  // The agent's exception row is still there, so this also shows that a term alone is not enough
  // for the alert to quote days.
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET CANCELAR_AUT_PEDIDOS = 0)sql");
  lista->ReabreParametros();
  ui.expectDlg(
      mtWarning,
      "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.");
  Novo(lista, [](TQuery*) {});
}

// An order past its term is about to be cancelled: no days left, never a
// negative count; another agent's old orders are not the clerk's business.
TEST_F(ListaGravacaoTest, APendingOrderPastItsTermHasNoDaysLeft) {
  db.exec(R"sql(
    UPDATE VORTA_VEN.PARAMETROS
       SET EMITIR_ALERTA_PEDIDO_PENDENTE = 1, CANCELAR_AUT_PEDIDOS = 1,
           DIAS_CANCELAMENTO_PEDIDO = 10
  )sql");
  // Agent 21 sits on entity 1, the client's, and so is not the agent of the clerk, who is on
  // entity 2.
  db.exec(R"sql(INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE)
                VALUES (21, 1))sql");
  PedidoAntigo(1, 3);
  // The update has no WHERE and moves every order to agent 21. It must run while order 1 is the
  // only one, before order 2 is inserted for the clerk's own agent.
  db.exec(R"sql(UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 21)sql");
  TF_DigitacaoPedido* lista = Lista();
  Novo(lista, [](TQuery*) {});
  PedidoAntigo(2, 20);
  // Order 2 has no delivery date, so its term runs from the emission: 10 days minus the 20 already
  // gone is -10, which the message shows as 0.
  ui.expectDlg(
      mtWarning,
      "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações. Não havendo atualizações o pedido será cancelado em 0 dias!");
  Novo(lista, [](TQuery*) {});
}

// A valid order 1 of client 10 and agent 20, category 1, table 55,
// condition 70, charge kind 3, region 3: every stage of the save passes.
class GravacaoPedidoTest : public ListaGravacaoTest {
 protected:
  // The base constructor has already inserted the client, agent and parameters, so this one
  // updates and extends those rows. Each refusal case removes or alters one of these
  // registrations, so a new check in the save needs its valid row here too.
  GravacaoPedidoTest() {
    // The date is bound only to statements containing ":D"; the others get no binds. The test is a
    // plain substring search, so a placeholder such as :DATA would match as well and receive a
    // bind under the wrong name.
    for (
        const char* sql :
        {R"sql(INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MS', 'CO'))sql",
         R"sql(INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)
                   VALUES (5, 'CAMPO GRANDE', 'MS', 5002704))sql",
         R"sql(INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('79000000', 5))sql",
         R"sql(UPDATE VORTA_FIN.CLIENTE SET UF = 'MS', SEQUENCIAL_SITUACAO_CLIENTE = 1,
                                                  CGC = '11111111000111')sql",
         R"sql(INSERT INTO VORTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME,
                                                       SEQUENCIAL_SETOR_VENDA)
                   VALUES (3, 'CENTRO', 33))sql",
         R"sql(INSERT INTO VORTA_FIN.REGIAO_REPRESENTANTE (CODIGO_REPRESENTANTE,
                                                               SEQUENCIAL_REGIAO_VENDA)
                   VALUES (20, 3))sql",
         R"sql(INSERT INTO VORTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO)
                   VALUES (3, 'VORTA'))sql",
         R"sql(INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)
                   VALUES (10, 20))sql",
         R"sql(INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA)
                   VALUES (1, 'VENDA', 1))sql",
         R"sql(INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA)
                   VALUES (2, 'BONIFICACAO', 1))sql",
         R"sql(INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,
                                                                          CODIGO_REPRESENTANTE)
                   VALUES (1, 20))sql",
         R"sql(INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO,
                                                                          CODIGO_REPRESENTANTE)
                   VALUES (2, 20))sql",
         R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA,
                                                       TIPO_PRECO)
                   VALUES (5, 55, 'UN'))sql",
         R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO,
                                                                     CODIGO_REPRESENTANTE)
                   VALUES (5, 20))sql",
         R"sql(INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,
                                                             CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)
                   VALUES (7, 70, '30 DIAS'))sql",
         R"sql(INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS)
                   VALUES (7, 1, 30))sql",
         R"sql(INSERT INTO VORTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO,
                                                            SEQUENCIAL_SITUACAO_CLIENTE)
                   VALUES (7, 1))sql",
         R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)
                   VALUES (3, 'BOLETO', 'CO'))sql",
         R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE,
                                                                  ID_ESPECIE_COBRANCA)
                   VALUES (20, 3))sql",
         R"sql(INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,
                                                 CODIGO_CLIENTE, CODIGO_REPRESENTANTE,
                                                 SEQUENCIAL_CATEGORIA_PEDIDO,
                                                 SEQUENCIAL_TABELA_PRECO,
                                                 SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA,
                                                 SEQUENCIAL_REGIAO_VENDA, SITUACAO, FECHADO,
                                                 DATA_EMISSAO, CODIGO_MODALIDADE_FRETE)
                   VALUES (1, 1, 1, 10, 20, 1, 5, 7, 3, 3, 'E', 0, :D, 0))sql"})
      db.exec(sql, std::string(sql).find(":D") != std::string::npos
                       ? BindValues{{"D", Variant(TDateTime(kInicio))}}
                       : BindValues{});
    // The list is created after the rows exist and then searched, which loads order 1 into
    // MainTable. Grava depends on that, since it locates the order in the loaded records.
    lista = Lista();
    lista->B_Localiza->userClick();
  }
  // Edits order 1 and posts it as the order detail's save does: one
  // transaction, rolled back when the post is refused.
  void Grava(const std::function<void(TQuery*)>& muda) {
    // `muda` runs after Edit but before the transaction starts. Work triggered by a field change
    // therefore happens outside it, as the registry tests need, while the checks and writes of
    // Post and ApplyUpdates happen inside.
    TQuery* p = lista->MainTable;
    p->Locate("SEQUENCIAL_PEDIDO", Variant(1));
    p->Edit();
    muda(p);
    TDatabase& banco = *p->Database();
    banco.StartTransaction();
    try {
      // Post runs the record's events and puts the change in the cache, and ApplyUpdates writes it
      // to the database. The cache is cleared by CommitUpdates only after the database commit, so
      // a failed commit still leaves the change there to be cancelled.
      p->Post();
      p->ApplyUpdates();
      banco.Commit();
      p->CommitUpdates();
    } catch (...) {
      banco.Rollback();
      // A refusal in Post leaves the record in edit, so the edit is cancelled first. When Post
      // passed and ApplyUpdates failed, the record is no longer in edit and CancelUpdates alone
      // discards the cached change. The rethrow lets the test see the exception, and the list is
      // ready for another Grava.
      if (p->State() == dsEdit) p->Cancel();
      p->CancelUpdates();
      throw;
    }
  }
  // The value is read from the stored row and not from the list's record, so a field changed only
  // in memory does not satisfy a check. `coluna` is pasted into the SQL text and must be a column
  // name or expression.
  Variant Pedido(const char* coluna) {
    return db.value(std::string("SELECT ") + coluna +
                    " FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
  }
  TF_DigitacaoPedido* lista{};
};

TEST_F(GravacaoPedidoTest, EachStageRefusesWhatDoesNotFitTheOrder) {
  // What each case breaks, and how it mends it again for the next.
  struct Caso {
    const char* nome;
    // These statements run before Grava opens its transaction, so its rollback does not undo them.
    // That is why each case that has them also carries its own `desfaz`.
    std::vector<const char*> preparo;
    std::function<void(TQuery*)> muda;
    // mtCustom is used as a marker: the loop then expects a message box with a caption, and for
    // any other value a dialog of that type.
    TMsgDlgType tipo;
    // The texts contain derived values. In the ICMS case 108 is the group's code, not its key 8,
    // and the 25 characters of the product's description are cut to 20, "PICANHA MATURADA ESP". In
    // the SUFRAMA case :D - 1 gives 14/03/2024.
    const char* mensagem;
    // The repair has to bring back whatever would refuse the next case, not every value. After the
    // SUFRAMA case the client keeps the expired date, which no longer matters once the category's
    // VALIDA_SUFRAMA is 0 again.
    std::vector<const char*> desfaz;
  };
  // With this the order is edited and posted without changing a field, so the stages concerned
  // must run on each save and not only when their own field changes.
  auto nada = [](TQuery*) {};
  // The cases share order 1 and run in sequence, so each must break one registration only. If two
  // were broken, the stage that runs first would answer with its message and the expected one
  // would not appear. Category 2 is registered for the agent for this reason: the ICMS case
  // switches to it and must be refused for the missing group alone.
  const Caso casos[] = {
      {"a new category without the products' ICMS groups",
       {R"sql(INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,
                                             SEQUENCIAL_GRUPO_ICMS)
              VALUES (1, 100, 'PICANHA MATURADA ESPECIAL', 8))sql",
        R"sql(INSERT INTO VORTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS, DESCRICAO)
              VALUES (8, 108, 'CARNES MATURADAS'))sql",
        R"sql(INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,
                                                 SEQUENCIAL_PRODUTO, QUANTIDADE)
              VALUES (1, 1, 1, 1))sql"},
       [](TQuery* p) { p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetValue(Variant(2)); },
       mtCustom,
       "Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria 2 e destino CO\rGrupo ICMS: 108\rProdutos: \r100 PICANHA MATURADA ESP\r",
       {R"sql(DELETE FROM VORTA_VEN.ITEM_PEDIDO)sql", R"sql(DELETE FROM VORTA_VEN.PRODUTO)sql",
        R"sql(DELETE FROM VORTA_VEN.GRUPO_ICMS)sql"}},
      {"a client entity without postcode",
       {R"sql(UPDATE VORTA_VEN.ENTIDADE SET CEP = NULL WHERE ID_ENTIDADE = 1)sql"},
       nada,
       mtWarning,
       "Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!",
       {R"sql(UPDATE VORTA_VEN.ENTIDADE SET CEP = '79000000' WHERE ID_ENTIDADE = 1)sql"}},
      {"a city without IBGE code",
       {R"sql(UPDATE VORTA_FIN.CIDADE SET CODIGO_MUNICIPIO_IBGE = NULL)sql"},
       nada,
       mtWarning,
       "Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: 5 - CAMPO GRANDE",
       {R"sql(UPDATE VORTA_FIN.CIDADE SET CODIGO_MUNICIPIO_IBGE = 5002704)sql"}},
      {"a client without region for an order without one",
       {R"sql(UPDATE VORTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL)sql"},
       [](TQuery* p) { p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(Variant(0)); },
       mtInformation,
       " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região \r na tela de seleção de pedidos.",
       {R"sql(UPDATE VORTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = 3)sql"}},
      {"a blocked client",
       {R"sql(INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO,
                                                                 CODIGO_CLIENTE, DATA, TIPO)
              VALUES (1, 10, :D, 'B'))sql"},
       nada,
       mtError,
       "Não é possível realizar esta operação com um Cliente Bloqueado!",
       {R"sql(DELETE FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE)sql"}},
      {"a client of another agent",
       {R"sql(DELETE FROM VORTA_FIN.CLIENTE_REPRESENTANTE)sql"},
       nada,
       mtError,
       "Esse Cliente não é deste Representante!",
       {R"sql(INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (10, 20))sql"}},
      {"a blocked price table",
       {R"sql(INSERT INTO VORTA_VEN.OCORRENCIA_TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DATA,
                                                              SITUACAO)
              VALUES (5, :D, 'B'))sql"},
       nada,
       mtError,
       "Não é possível realizar esta operação com uma Tabela Bloqueada!",
       {R"sql(DELETE FROM VORTA_VEN.OCORRENCIA_TABELA_PRECO)sql"}},
      {"a condition the client's situation does not allow",
       {R"sql(DELETE FROM VORTA_FIN.CONDICAO_SITUACAO)sql"},
       nada,
       mtError,
       "Esta Condição de Pagamento não é autorizada para este Cliente!",
       {R"sql(INSERT INTO VORTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (7, 1))sql"}},
      {"a condition the table does not list",
       {R"sql(UPDATE VORTA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CA')sql"},
       nada,
       mtWarning,
       "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !",
       {R"sql(UPDATE VORTA_VEN.TABELA_PRECO SET TIPO_PRECO = 'UN')sql"}},
      {"a charge kind the agent does not sell",
       {R"sql(DELETE FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES)sql"},
       nada,
       mtError,
       "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!",
       {R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (20, 3))sql"}},
      {"a charge kind the region does not accept",
       {R"sql(INSERT INTO VORTA_FIN.REGIAO_ESPECIE_COBRANCA (SEQUENCIAL_REGIAO_VENDA,
                                                              ID_ESPECIE_COBRANCA)
              VALUES (3, 9))sql"},
       nada,
       mtError,
       "Espécie de Cobrança não permitida para esta Região de Venda! ",
       {R"sql(DELETE FROM VORTA_FIN.REGIAO_ESPECIE_COBRANCA)sql"}},
      {"an agent outside the region",
       {R"sql(DELETE FROM VORTA_FIN.REGIAO_REPRESENTANTE)sql"},
       nada,
       mtInformation,
       "Este agente não é permitido para a região do cliente!",
       {R"sql(INSERT INTO VORTA_FIN.REGIAO_REPRESENTANTE (CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA) VALUES (20, 3))sql"}},
      {"a category not of the agent",
       {R"sql(DELETE FROM VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE)sql"},
       nada,
       mtInformation,
       "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!",
       {R"sql(INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (1, 20))sql",
        R"sql(INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (2, 20))sql"}},
      {"an expired SUFRAMA",
       {R"sql(UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1)sql",
        R"sql(UPDATE VORTA_FIN.CLIENTE SET SUFRAMA = '123', DATA_VALIDADE_SUFRAMA = :D - 1)sql"},
       nada,
       mtError,
       "A data de validade SUFRAMA deste cliente venceu dia 14/03/2024!\r\nAtualize o cadastro do Cliente ou escolha outra Categoria de Pedido que não valide clientes suframa.",
       {R"sql(UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 0)sql"}},
      {"an inactive client",
       {R"sql(UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 1)sql"},
       nada,
       mtError,
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
       {R"sql(UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1)sql"}},
      {"freight charged on a modality other than 0 or 3",
       {},
       [](TQuery* p) {
         // Both fields are needed for the refusal. The order is stored with modality 0, where
         // charging freight is allowed, so the modality moves to 1 as well.
         p->FieldByName("CODIGO_MODALIDADE_FRETE")->SetValue(Variant(1));
         p->FieldByName("COBRAR_FRETE_VENDA")->SetValue(Variant(1));
       },
       mtError,
       "Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ",
       {}},
  };
  for (const Caso& c : casos) {
    for (const char* sql : c.preparo)
      db.exec(sql, std::string(sql).find(":D") != std::string::npos
                       ? BindValues{{"D", Variant(TDateTime(kInicio))}}
                       : BindValues{});
    // The ICMS refusal comes in a message box with the screen's caption.
    if (c.tipo == mtCustom)
      ui.expectBox(c.mensagem).withCaption("Digitação Pedido Venda");
    else
      ui.expectDlg(c.tipo, c.mensagem);
    // EAbort is the silent exception: the user's explanation is the dialog or box expected just
    // above, and the exception only stops the save. The case name is printed so that a failure in
    // the loop can be traced.
    EXPECT_THROW(Grava(c.muda), EAbort) << c.nome;
    for (const char* sql : c.desfaz) db.exec(sql);
  }
  // With none of them the same order saves.
  Grava(nada);
  // The order was inserted without TIPO_FRETE, so the "C" was filled in by the save from modality
  // 0. Modality 4 gives "F" in the next test.
  EXPECT_EQ(Pedido("TIPO_FRETE").AsString(), "C");
}

TEST_F(GravacaoPedidoTest, TheSaveCompletesTheOrderFromItsRegistrations) {
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_CLIENTE,
                                             DESCONTO_INSTRUCAO, DESCONTO_INSTRUCAO_ACRESCIDO)
    VALUES (1, NULL, 1, 0.5)
  )sql");
  // A rule of the client itself wins over the generic one, and a rule of
  // the head office's network comes only after the client's.
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_CLIENTE,
                                             DESCONTO_FINANCEIRO, DESCONTO_FINANCEIRO_ACRESCIDO)
    VALUES (2, 10, 3, 1)
  )sql");
  // Without this row the change to charge kind 4 below would be refused as a kind the agent does
  // not sell, since the fixture registers only kind 3 for agent 20.
  db.exec(R"sql(
    INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA)
    VALUES (20, 4)
  )sql");
  Grava([](TQuery* p) {
    p->FieldByName("CODIGO_MODALIDADE_FRETE")->SetValue(Variant(4));
    // A region of 0 is completed during the save: the client's registration gives 3, and the row
    // of region 3 gives sector 33.
    p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(Variant(0));
    p->FieldByName("ID_ESPECIE_COBRANCA")->SetValue(Variant(4));
  });
  EXPECT_EQ(Pedido("TIPO_FRETE").AsString(), "F");
  EXPECT_EQ(Pedido("SEQUENCIAL_REGIAO_VENDA").AsInteger(), 3);
  EXPECT_EQ(Pedido("SEQUENCIAL_SETOR_VENDA").AsInteger(), 33);
  // The values 3 and 1 come from the client's own rule. The generic rule would have given 1 and
  // 0.5, so the two checks also tell which rule was chosen.
  EXPECT_EQ(Pedido("CONDICAO_DESCONTO_VALOR").AsFloat(), 3);
  EXPECT_EQ(Pedido("CONDICAO_DESCONTO_ACRESCER").AsFloat(), 1);

  // Changing only the delivery date does not look the agreement up again.
  db.exec(R"sql(DELETE FROM VORTA_VEN.CONDICAO_DESCONTO)sql");
  Grava([](TQuery* p) {
    p->FieldByName("DATA_ENTREGA")->SetValue(Variant(EncodeDate(2024, 3, 20)));
  });
  // The discount rules are deleted by now, so a new lookup would have found nothing. The 3 is the
  // value kept from the earlier save.
  EXPECT_EQ(Pedido("CONDICAO_DESCONTO_VALOR").AsFloat(), 3);
  // A company that does not list by team clears the team.
  Grava([](TQuery* p) { p->FieldByName("ID_EQUIPE_VENDA")->SetValue(Variant(4)); });
  // The fixture's filter is 'R', so the team 4 set in the edit is stored as null.
  EXPECT_TRUE(Pedido("ID_EQUIPE_VENDA").IsNull());
}

TEST_F(GravacaoPedidoTest, AReservedNoteNumberBelongsToOneOrderAndGoesWithARefusedSave) {
  ui.onModal<TF_DigitacaoPedidoDetalhe>([this](TF_DigitacaoPedidoDetalhe& d) {
    // The events of the save belong to the list, while the reservation panel is on the detail. The
    // global pointer is set by hand for the time the modal runs and cleared before Close, so that
    // it does not outlive the form it points to.
    F_DigitacaoPedidoDetalhe = &d;
    d.pnlNumeroReservado->SetVisible(true);
    auto reserva = [this](int numero) {
      Grava([numero](TQuery* p) {
        p->FieldByName("NUMERO_RESERVADO_NOTA")->SetValue(Variant(numero));
        p->FieldByName("SERIE_RESERVADO_NOTA")->SetAsString("1");
      });
    };
    // Any edit the detail opened with is ended here, because Grava starts an edit of its own.
    d.MainTable->Cancel();
    reserva(4711);
    EXPECT_EQ(
        db.count("VORTA_MAT.INUTILIZACAO_NFE",
                 R"sql(SEQUENCIAL_PEDIDO = 1 AND NUMERO_INICIAL = 4711 AND NUMERO_FINAL = 4711 AND
                     MOTIVO = 'Numeração Reservada para o Pedido 1')sql"),
        1);
    // The same order reserving its own number again passes.
    reserva(4711);
    // The count covers the whole table, so a second row for 4711 would be noticed whatever its
    // reason text.
    EXPECT_EQ(db.count("VORTA_MAT.INUTILIZACAO_NFE"), 1);
    // Another order's number is refused.
    db.exec(R"sql(
      INSERT INTO VORTA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL,
                                              NUMERO_FINAL, MOTIVO, SEQUENCIAL_PEDIDO)
      VALUES (90, '1', 5000, 5000, 'Numeração Reservada para o Pedido 2', 2)
    )sql");
    // The message quotes the MOTIVO of the row that holds the number, which is why the inserted
    // row names order 2. Order 2 itself needs no row in PEDIDO.
    ui.expectDlg(
        mtWarning,
        "Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 2! Verifique!");
    EXPECT_THROW(reserva(5000), EAbort);
    // A refusal after the reservation takes the new reservation back with it.
    db.exec(R"sql(UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 2)sql");
    ui.expectDlg(
        mtError,
        "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    EXPECT_THROW(reserva(4800), EAbort);
    // The rollback must restore both sides of the change: the earlier reservation 4711 is still
    // there and 4800 is not. Checking only the second would miss an old reservation lost in a
    // refused save.
    EXPECT_EQ(
        db.count("VORTA_MAT.INUTILIZACAO_NFE", "SEQUENCIAL_PEDIDO = 1 AND NUMERO_INICIAL = 4711"),
        1);
    EXPECT_EQ(db.count("VORTA_MAT.INUTILIZACAO_NFE", "NUMERO_INICIAL = 4800"), 0);
    F_DigitacaoPedidoDetalhe = nullptr;
    d.Close();
  });
  // The whole test body runs inside this click. The handler above is only registered until the
  // detail opens.
  lista->B_Altera->userClick();
}

TEST_F(GravacaoPedidoTest, BusinessDaysSkipTheWeekend) {
  // 3 business days from Friday 15/03/2024 end on Wednesday.
  EXPECT_EQ(lista->somaDiasUteis(EncodeDate(2024, 3, 15), 3), EncodeDate(2024, 3, 20));
  // From Wednesday 13 the two days are Thursday and Friday, so a Friday result is not pushed past
  // the weekend.
  EXPECT_EQ(lista->somaDiasUteis(EncodeDate(2024, 3, 13), 2), EncodeDate(2024, 3, 15));
}

// The order's client at the taxpayer registry, through the document
// manager's stand-in: client 10 is a company the registry reports as not
// enabled.
class RegistroSefazTest : public GravacaoPedidoTest {
 protected:
  RegistroSefazTest() {
    manager.AceitaConta({"11222333000181", "1", "edoc", "senha"});
    db.exec(R"sql(UPDATE VORTA_FIS.EMPRESA SET CGC = '11.222.333/0001-81')sql");
    db.exec(R"sql(
      INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO,
                                        EDOC_USUARIO, EDOC_SENHA)
      VALUES (1, '127.0.0.1', :PORTA, '1', 'edoc', 'senha')
    )sql",
            {{"PORTA", Variant(manager.Porta())}});
    db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
    db.exec(R"sql(
      UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'J', CGC = '33.444.555/0001-81', UF = 'SP'
    )sql");
    manager.Contribuinte(
        "33.444.555/0001-81", "SP",
        "<retConsCad versao=\"2.00\"><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo><infCad><IE>1</IE><cSit>0</cSit><xNome>X</xNome><UF>SP</UF></infCad></infCons></retConsCad>");
  }
  // The count is cumulative over the life of the fixture, so the checks compare totals: an
  // unchanged 1 means that no further query was sent.
  size_t Consultas() const { return manager.Requisicoes("nfe", "conscad").size(); }
  // The category of order 1 changed as the clerk does, then saved;
  // `antesDaGravacao` counts the registry's queries when the save began.
  void MudaCategoria(int categoria) {
    // The count is taken inside `muda`, after the field is set and before Grava starts its
    // transaction. If the query were sent during the save, this value would still be 0 while
    // Consultas() afterwards was 1.
    Grava([&](TQuery* p) {
      p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetValue(Variant(categoria));
      antesDaGravacao = Consultas();
    });
  }
  size_t antesDaGravacao = 0;

  vorta::edoc::ManagerEdocStandIn manager;
};

// The registry is asked when the clerk picks the category, never while the
// save's transaction is open; the save records its answer, and a refused
// save takes the block back with it.
TEST_F(RegistroSefazTest, TheRegistryIsAskedBeforeTheSaveAndItsAnswerSavedWithTheOrder) {
  ui.onModal<TF_DigitacaoPedidoDetalhe>([this](TF_DigitacaoPedidoDetalhe& d) {
    F_DigitacaoPedidoDetalhe = &d;
    d.MainTable->Cancel();
    TQuery* p = lista->MainTable;

    // Changed inside a transaction, nothing is asked: not consulted.
    p->Edit();
    TDatabase& banco = *p->Database();
    // The steps are written out instead of calling Grava because Grava changes the fields before
    // it opens the transaction, and here the change has to happen inside it.
    banco.StartTransaction();
    p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetValue(Variant(2));
    p->Post();
    p->ApplyUpdates();
    banco.Commit();
    p->CommitUpdates();
    EXPECT_EQ(Consultas(), 0u);
    EXPECT_EQ(Pedido("SITUACAO_SINTEGRA").AsString(), "N");
    EXPECT_EQ(d.lblSituacaoSintegra->Caption, "Não foi possível consultar...");
    // An unanswered consultation does not block the sale: the situation is stored as "N" and the
    // button stays enabled, unlike the "B" expected later.
    EXPECT_TRUE(d.btnHabilitaPedido->Enabled());

    // A save refused after the registry's answer leaves no block behind.
    db.exec(R"sql(UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 1)sql");
    ui.expectDlg(
        mtError,
        "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    EXPECT_THROW(MudaCategoria(1), EAbort);
    // Both counts are 1: the single query was sent when the category was set, and the save added
    // none.
    EXPECT_EQ(antesDaGravacao, 1u);
    EXPECT_EQ(Consultas(), 1u);
    // The block and the occurrence are written within the save's transaction, so the refusal
    // removes them along with the order's change. Written earlier, they would remain for an order
    // that was not saved.
    EXPECT_EQ(db.count("VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE"), 0);
    EXPECT_EQ(db.count("VORTA_FIN.OCORRENCIA_CLIENTE"), 0);
    db.exec(R"sql(UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 1)sql");

    // The lookup keeps the registry's answer for the day: not asked again.
    MudaCategoria(1);
    EXPECT_EQ(Consultas(), 1u);
    EXPECT_EQ(Pedido("SITUACAO_SINTEGRA").AsString(), "B");
    EXPECT_EQ(d.lblSituacaoSintegra->Caption, "NÃO HABILITADO - VENDA BLOQUEADA!");
    EXPECT_EQ(db.count("VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE",
                       "CODIGO_CLIENTE = 10 AND TIPO = 'B' AND TIPO_MOTIVO = 7"),
              1);
    // The file name joins the client's number without punctuation and the day of the query:
    // 33444555000181 followed by 15032024.
    EXPECT_EQ(
        db.count(
            "VORTA_FIN.OCORRENCIA_CLIENTE",
            "CODIGO_CLIENTE = 10 AND TIPO_CONSULTA = 'Z' AND NOME_ARQUIVO = '3344455500018115032024.xml'"),
        1);
    F_DigitacaoPedidoDetalhe = nullptr;
    d.Close();
  });
  lista->B_Altera->userClick();
}

}  // namespace
