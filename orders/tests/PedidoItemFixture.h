/*
 * Seeds a small sales database for one agent, client and order, and drives the order screens over
 * it the way a clerk would. The constructor inserts the registration data first and the order
 * last, without items; a test adds those it needs with the inserting Item. NoDetalhe goes from the
 * list to the order detail, and NoItem goes through NoDetalhe to the item form, each running the
 * test's step inside the open modal form and closing what the step left open. The reading Item
 * then fetches a column from the database, so it sees what was stored and not what a form still
 * holds.
 */
#pragma once
// An open order (507) of company 1, client 10 (entity 110) and agent 20
// (entity 120), on price table 7 (number 70, one price for every condition,
// its prices fetched and not typed) and condition 3, opened through the
// order list; with the agent's line 1 holding
//   100 PICANHA   sold by the kilo,  30.00 a kilo, minimum 27.00
//   200 ALCATRA   sold by the unit, weighed in KG (2.5 kg a unit), 20.00 a kilo
// and product 300 of line 2, which the agent may not sell.
//
// NoItem runs a scripted step inside the item form opened by the detail's
// add button (or alter, with Alterar).
#include <functional>
#include <string>

#include "frame/tests/FrameTest.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"

namespace vorta {

class PedidoItemTest : public FrameTest {
 protected:
  PedidoItemTest() {
    for (
        const char* sql : {
            "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO')",
            "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, FILTRO_DIGITACAO_PEDIDO) "
            "VALUES (1, 'N')",
            "INSERT INTO VORTA.CONFIG_VORTA (CALCULO_FATURAMENTO, UTILIZA_TABELA_PRECO) "
            "VALUES ('METODO_A', 1)",
            "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, ATIVA) VALUES (1, 110, 1)",
            "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, ATIVA) VALUES (2, 120, 1)",
            "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, NOME_FANTAZIA) "
            "VALUES (10, 1, 'ACOUGUE')",
            "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (20, 2)",
            "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_PEDIDOS, "
            "ALTERAR_PEDIDOS) VALUES (1, 'VORTA', 1, 1)",
            "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) "
            "VALUES (5, 'VENDA', 1)",
            "INSERT INTO VORTA_VEN.TIPO_TABELA (ID_TIPO_TABELA, PERMITIR_ALTERAR_PRECO) VALUES (1, 0)",
            "INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, "
            "TIPO_PRECO, ID_TIPO_TABELA, PRECO_MINIMO_PERCENTUAL, CODIGO_EMPRESA) "
            "VALUES (7, 'TABELA', 70, 'UN', 1, 10, 1)",
            "INSERT INTO VORTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, "
            "CODIGO_REPRESENTANTE) VALUES (7, 20)",
            "INSERT INTO VORTA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA, CODIGO_REPRESENTANTE) "
            "VALUES (1, 20)",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (1000, 'PICANHA')",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (2000, 'ALCATRA')",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (3000, 'FIGADO')",
            "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
            "PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_LINHA, CODIGO_MATERIAL, "
            "TIPO_UNIDADE_EXPEDICAO, FORMA_EXPEDICAO_PADRAO) "
            "VALUES (1, 100, 'PICANHA', 1, 'KG', 1, 1000, 'P', 'L')",
            "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
            "PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_LINHA, CODIGO_MATERIAL, "
            "TIPO_UNIDADE_EXPEDICAO, FORMA_EXPEDICAO_PADRAO) "
            "VALUES (2, 200, 'ALCATRA', 2.5, 'KG', 1, 2000, 'U', 'B')",
            "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
            "PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_LINHA, CODIGO_MATERIAL) "
            "VALUES (3, 300, 'FIGADO', 1, 'KG', 2, 3000)",
            "INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, "
            "SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 7, 1, 30)",
            "INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, "
            "SEQUENCIAL_PRODUTO, PRECO) VALUES (2, 7, 2, 20)",
            "INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, "
            "SEQUENCIAL_PRODUTO, PRECO) VALUES (3, 7, 3, 10)",
        })
      db.exec(sql);
    // What the order's save asks of the client's registration: postcodes in
    // a town known to the IBGE, and a sales region.
    for (
        const char* sql : {
            R"sql(INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)
                   VALUES (5, 'CAMPO GRANDE', 'MS', 5002704))sql",
            R"sql(INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('79000000', 5))sql",
            R"sql(UPDATE VORTA_VEN.ENTIDADE SET CEP = '79000000' WHERE ID_ENTIDADE = 1)sql",
            R"sql(INSERT INTO VORTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME)
                   VALUES (3, 'CENTRO'))sql",
            R"sql(UPDATE VORTA_FIN.CLIENTE SET CEP = '79000000', UF = 'MS',
                                                SEQUENCIAL_REGIAO_VENDA = 3
                    WHERE CODIGO_CLIENTE = 10)sql",
            R"sql(UPDATE VORTA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 1)sql",
            R"sql(INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)
                   VALUES (10, 20))sql",
            R"sql(INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE
                          (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE)
                   VALUES (5, 20))sql",
            R"sql(INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO,
                                                         CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)
                   VALUES (3, 30, '30 DIAS'))sql",
            R"sql(INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS)
                   VALUES (3, 1, 30))sql",
            R"sql(INSERT INTO VORTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO,
                                                        SEQUENCIAL_SITUACAO_CLIENTE)
                   VALUES (3, 1))sql",
            R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)
                   VALUES (3, 'BOLETO', 'CO'))sql",
            R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE,
                                                              ID_ESPECIE_COBRANCA)
                   VALUES (20, 3))sql",
        })
      db.exec(sql);
    // The order goes in once the rows it names are there. Its key is 7 while 507 is the number
    // shown, and the 7 further along its values is the price table's key, which happens to be
    // equal; statements on the order's items use the key. SITUACAO 'E' with FECHADO 0 is the open
    // state the tests start from.
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SITUACAO, FECHADO, DATA_EMISSAO, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
        "PEDIDO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (7, 507, 1, 10, 20, 'E', 0, :D, 5, 7, 3, 'PC-1', 3)",
        {{"D", Variant(TDateTime(kInicio))}});
  }

  // A stored item of the order.
  void Item(int seq, int produto, double quantidade, double preco, const char* tipo,
            const char* modo = "B") {
    // Each item hangs on order key 7. Binding :Q to both quantity columns makes the item start
    // with its original quantity equal to the current one, and EXPEDIDO 0 marks it as not shipped.
    // Insert before calling NoDetalhe or NoItem if the screen is to open with the item already
    // stored.
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_ORIGINAL, VALOR_UNITARIO, "
        "TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, EXPEDIDO) VALUES (:S, 7, :P, :Q, :Q, :V, :T, :M, 0)",
        {{"S", Variant(seq)},
         {"P", Variant(produto)},
         {"Q", Variant(quantidade)},
         {"V", Variant(preco)},
         {"T", Variant(tipo)},
         {"M", Variant(modo)}});
  }

  // Opens the order (or, with `Novo`, a new one) in the detail and runs
  // `passo` there; leaving the detail afterwards is the step's own business.
  void NoDetalhe(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& passo, bool Novo = false) {
    // The list is told of no particular order: the search has to run before the alter button is
    // pressed, and the button then acts on the row the search found. That is order 507 as long as
    // it is the one order seeded; a test that adds another must make sure which row is current.
    Owned<TF_DigitacaoPedido> lista(make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido"));
    lista->Show();
    lista->B_Localiza->userClick();
    // The handler has to be registered before the button is clicked, because the click opens the
    // modal form and comes back when it has closed. Capturing by reference is sound for the same
    // reason: the step runs while this call is still on the stack.
    ui.onModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
      passo(d);
      // A step that closed the detail itself, by saving for instance, has set a modal result and
      // is left alone. Otherwise the form would stay open, so the edit is dropped here and the
      // form dismissed.
      if (d.Modal() && d.ModalResult() == mrNone) {
        // The clerk leaves the order as it is stored.
        d.MainTable->Cancel();
        d.MainTable->CancelUpdates();
        d.SetModalResult(mrCancel);
        // With the form's close handler removed, dismissing the detail does not run the screen's
        // own closing logic on an order the test has already abandoned.
        d.OnClose = nullptr;
      }
    });
    (Novo ? lista->B_Novo : lista->B_Altera)->userClick();
  }

  // The detail's add (or alter) button, with `passo` inside the item form.
  void NoItem(const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& passo,
              bool Alterar = false) {
    // Novo is not passed on, so the item form is reached from the stored order and not from a new
    // one. The two modals nest: the item form opens and closes inside the detail's step, and when
    // that step returns NoDetalhe cancels the order's pending edit.
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      ui.onModal<TF_DigitacaoPedidoDetalheProduto>([&](TF_DigitacaoPedidoDetalheProduto& f) {
        passo(f);
        // The exit button is pressed if the step neither confirmed nor left the form, so a step
        // may simply look at the fields and return.
        if (f.Modal() && f.ModalResult() == mrNone) f.B_Sair->userClick();
      });
      (Alterar ? d.B_Altera : d.B_Adiciona)->userClick();
    });
  }

  // Told apart from the inserting overload by its first argument, a column name in place of a
  // number. The name is joined into the statement because a column cannot be a bound parameter, so
  // pass a literal such as "QUANTIDADE"; the key is bound. The result is a double, which suits
  // numeric columns.
  double Item(const char* coluna, int seq) {
    return db
        .value(std::string("SELECT ") + coluna +
                   " FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :S",
               {{"S", Variant(seq)}})
        .AsFloat();
  }
};

}  // namespace vorta
