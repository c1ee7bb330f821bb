// A new order's defaults and alerts, and the stages of the order's save,
// which are events of the order list's record.
#include <string>
#include <vector>

#include "frame/tests/FrameTest.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Company 1; the clerk VORTA is entity 120, whose representative 20 sells to
// client 10 (entity 110).
class ListaGravacaoTest : public FrameTest {
 protected:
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
    db.exec(R"sql(
      INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, NOME_FANTAZIA, CEP, TIPO_PESSOA,
                                     SEQUENCIAL_REGIAO_VENDA)
      VALUES (10, 1, 'ACOUGUE', '79000000', 'F', 3)
    )sql");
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
  TF_DigitacaoPedido* Lista() {
    auto* f = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
    f->Show();
    return f;
  }
  // "&Novo" on the list; `olha` sees the new record, then the detail is left
  // without saving.
  void Novo(TF_DigitacaoPedido* lista, const std::function<void(TQuery*)>& olha) {
    bool mostrou = false;
    ui.onModal<TF_DigitacaoPedidoDetalhe>([lista, olha, &mostrou](TF_DigitacaoPedidoDetalhe& d) {
      mostrou = true;
      olha(lista->MainTable);
      d.MainTable->Cancel();
      d.Close();
    });
    lista->B_Novo->userClick();
    EXPECT_TRUE(mostrou);
  }
};

TEST_F(ListaGravacaoTest, ANewOrderTakesTheCompanysNumberAndItsDefaults) {
  db.exec(R"sql(CREATE SEQUENCE VORTA_VEN.SQ_PEDIDO_FRIGO START WITH 900 INCREMENT BY 1)sql");
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET SQ_PEDIDO = 'VORTA_VEN.SQ_PEDIDO_FRIGO')sql");
  db.exec(R"sql(UPDATE VORTA.CONFIG_VORTA SET CONTROLA_NUMERACAO_PEDIDO = 1)sql");
  db.exec(R"sql(INSERT INTO VORTA.CONFIG_VORTA (CONTROLA_NUMERACAO_PEDIDO) SELECT 1 FROM DUAL
                WHERE NOT EXISTS (SELECT 1 FROM VORTA.CONFIG_VORTA))sql");
  TF_DigitacaoPedido* lista = Lista();
  // A search of a period starting tomorrow enters the order tomorrow.
  lista->ComboPeriodo->userSelect(6);
  lista->Data->SetText("16/03/2024");
  Novo(lista, [](TQuery* p) {
    auto t = [p](const char* c) { return p->FieldByName(c)->AsString(); };
    EXPECT_EQ(p->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 900);
    EXPECT_EQ(p->FieldByName("NUMERO_PEDIDO")->AsInteger(), 900);
    EXPECT_EQ(p->FieldByName("CODIGO_EMPRESA")->AsInteger(), 1);
    EXPECT_EQ(t("USUARIO_DIGITACAO"), "VORTA");
    EXPECT_EQ(t("SITUACAO"), "A");
    EXPECT_EQ(t("SITUACAO_PED"), "Incompleto");
    EXPECT_EQ(t("TIPO_FRETE"), "C");
    EXPECT_EQ(t("MERCADO"), "I");
    EXPECT_EQ(p->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger(), 9);
    EXPECT_EQ(p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsInteger(), 0);
    EXPECT_EQ(p->FieldByName("DATA_EMISSAO")->AsDateTime(), EncodeDate(2024, 3, 16));
    EXPECT_EQ(p->FieldByName("DATA_CHEGADA")->AsDateTime(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(t("DESCRICAO_CARTAO_SITUACAO"), "Aguardando geração do link.");
  });
  // The occurrence is written at once, even though the order was not saved.
  EXPECT_EQ(db.count("VORTA_VEN.OCORRENCIA_PEDIDO",
                     "SEQUENCIAL_PEDIDO = 900 AND CODIGO_EMPRESA = 1 AND STATUS_PEDIDO = 0"),
            1);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO"), 0);

  // Without a sequence of its own the company numbers from the common one,
  // and a period in the past enters the order today.
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET SQ_PEDIDO = NULL)sql");
  lista->Data->SetText("01/03/2024");
  Novo(lista, [](TQuery* p) {
    EXPECT_LT(p->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 900);
    EXPECT_EQ(p->FieldByName("DATA_EMISSAO")->AsDateTime(), EncodeDate(2024, 3, 15));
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
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET EMITIR_ALERT_PEDIDO_DT_FUTURA = 0)sql");
  lista->ReabreParametros();
  ui.expectDlg(
      mtWarning,
      "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações. Não havendo atualizações o pedido será cancelado em 3 dias!");
  Novo(lista, [](TQuery*) {});
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET CANCELAR_AUT_PEDIDOS = 0)sql");
  lista->ReabreParametros();
  ui.expectDlg(
      mtWarning,
      "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.");
  Novo(lista, [](TQuery*) {});
}

}  // namespace
