/*
 * Builds a complete invoiced sale in the database and drives the goods-return screens over it by
 * simulated typing and clicks. The constructor adds to the rows of StandaloneTest, Devolucao
 * brings up the screen, and Refatura goes on from there through the wizard to the new order, which
 * Cabecalho can fill in. Modal forms run inside the click that opens them, so each handler and
 * expected dialog is registered before that click.
 */
#include "standalone/tests/DevolucaoTest.h"

#include <string>
#include <vector>

#include "platform/ui/Forms.h"

namespace vorta {

// The base constructor has already run, which the UPDATE statements rely on: entity 100, client 10
// and the parameters of company 1 are its rows.
DevolucaoTest::DevolucaoTest() {
  // The figures agree with each other: two items of 10 at 10 make the note's 200. Each item also
  // records a table price of 11, above the price sold, so there is no overprice until a test
  // lowers it; at 9.5 the overprice is 0.5 x 20 = 10. Agent 20 is linked to the client, region,
  // category, price table and charge kind.
  for (
      const char* sql : {
          "UPDATE VORTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 10, FANTASIA = 'CLIENTE DEZ' "
          "WHERE ID_ENTIDADE = 100",
          "UPDATE VORTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = 7, "
          "SEQUENCIAL_SITUACAO_CLIENTE = 1 WHERE CODIGO_CLIENTE = 10",
          "UPDATE VORTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R' WHERE CODIGO_EMPRESA = 1",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, FANTASIA, ATIVA) "
          "VALUES (200, 20, 'AGENTE VINTE', 1)",
          "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, "
          "VENDA_PADRAO) VALUES (20, 200, 'AGENTE VINTE', 'N')",
          "INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) "
          "VALUES (10, 20)",
          "INSERT INTO VORTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (7, 'CENTRO')",
          "INSERT INTO VORTA_FIN.REGIAO_REPRESENTANTE (CODIGO_REPRESENTANTE, "
          "SEQUENCIAL_REGIAO_VENDA) VALUES (20, 7)",
          "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, "
          "VISUALIZAR_PEDIDOS) VALUES (1, 'CONFERENTE', 'VORTA', 1)",
          "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, "
          "CODIGO_REPRESENTANTE) VALUES (30, 20)",
          "INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, "
          "TIPO_PRECO, CODIGO_EMPRESA) VALUES (40, 4, 'TABELA QUATRO', 'N', 1)",
          "INSERT INTO VORTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, "
          "CODIGO_REPRESENTANTE) VALUES (40, 20)",
          "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
          "CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (60, 6, 'A VISTA')",
          "INSERT INTO VORTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
          "SEQUENCIAL_SITUACAO_CLIENTE) VALUES (60, 1)",
          "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) "
          "VALUES (70, 'BOLETO', 'CO')",
          "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, "
          "ID_ESPECIE_COBRANCA) VALUES (20, 70)",
          "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
          "PESO_LIQUIDO, PESO_BRUTO) VALUES (9, 9, 'CARNE', 1, 1)",
          "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
          "PESO_LIQUIDO, PESO_BRUTO) VALUES (8, 8, 'COSTELA', 1, 1)",
          "INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, "
          "SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, PRECO) VALUES (1, 40, 9, 60, 10)",
          "INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, "
          "SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, PRECO) VALUES (2, 40, 8, 60, 10)",
          "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
          "CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SITUACAO, DATA_EMISSAO) "
          "VALUES (50, 50, 1, 10, 20, 'F', 45300)",
          "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
          "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, "
          "UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_TABELA) "
          "VALUES (501, 50, 9, 10, 10, 'P', 'KG', 11)",
          "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
          "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, "
          "UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_TABELA) "
          "VALUES (502, 50, 8, 10, 10, 'P', 'KG', 11)",
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
          "CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SITUACAO, VALOR_TOTAL, DATA_EMISSAO) "
          "VALUES (5, 55, 1, 10, 50, 'I', 200, 45300)",
          "INSERT INTO VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, "
          "DESCRICAO, ATIVO) VALUES (1, 'AVARIA', 1)",
      })
    db.exec(sql);
}

void DevolucaoTest::TearDown() {
  // Left set, the pointer would make the next test's Devolucao skip building a screen and use the
  // old one.
  F_DevolucaoMercadoria = nullptr;
  StandaloneTest::TearDown();
}

TF_DevolucaoMercadoria& DevolucaoTest::Devolucao(int tipo) {
  // The screen is built once per test. Later calls reuse it and only choose the kind and type the
  // note again, so other options set on it are not reset here.
  if (!F_DevolucaoMercadoria) {
    F_DevolucaoMercadoria = make<TF_DevolucaoMercadoria>(&Application(), "F_DevolucaoMercadoria");
    Application().Dispatch([] { F_DevolucaoMercadoria->Show(); });
    Application().ProcessMessages();
  }
  F_DevolucaoMercadoria->rdgTipoDevolucao->userSelect(tipo);
  // 5 is the note's SEQUENCIAL_NOTA_SAIDA; its NOTA_SAIDA is 55.
  F_DevolucaoMercadoria->EditNota->typeAndLeave("5");
  return *F_DevolucaoMercadoria;
}

void DevolucaoTest::Refatura(const std::function<void(TF_DevolucaoDigitacaoPedido&)>& digita) {
  TF_DevolucaoMercadoria& d = Devolucao(1);
  // Only registers the steps; they run when b_assistente is clicked below.
  ui.onModal<TF_DevolucaoMercadoriaAssistente>([&](TF_DevolucaoMercadoriaAssistente& w) {
    w.CurrencyEdit1->typeAndLeave("1");
    w.SpeedButton14->userClick();
    // Both dialogs come up during the click on B_GerarPedido, so their answers are queued first.
    ui.expectDlg(mtConfirmation, "Confirma atualização do pedido? ").reply(mrYes);
    ui.expectDlg(mtInformation, "Processamento Concluído!");
    w.B_GerarPedido->userClick();
    w.SpeedButton2->userClick();
    ui.onModal<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& f) {
      digita(f);
      // The caller's steps may already have closed the order entry, for instance by saving it, so
      // it is left only if still showing.
      if (f.Visible()) f.B_Sair->userClick();
    });
    w.b_Pedido->userClick();
    ui.expectDlg(mtWarning,
                 "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ")
        .reply(mrYes);
    w.SpeedButton27->userClick();
  });
  d.b_assistente->userClick();
  // A refusal the test did not expect would otherwise pass as an OK.
  std::vector<std::string> avisos;
  // Modal forms are skipped because they are not messages; what remains is any dialog that
  // appeared without having been expected.
  for (const DialogRecord& r : ui.log())
    if (!r.scripted && r.kind != DialogKind::ModalForm) avisos.push_back(r.text);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(avisos.empty()) << avisos.front();
}

// The values mix codes and keys: price table "4" and payment condition "6" are the codes of rows
// 40 and 60, while category "30" and charge kind "70" are the row keys themselves. Each one has to
// exist in the constructor's data.
void DevolucaoTest::Cabecalho(TF_DevolucaoDigitacaoPedido& f) {
  f.DBEdit1->typeAndLeave("20");
  f.DBEdit4->typeAndLeave("10");
  f.DBEdit3->typeAndLeave("30");
  f.DBEdit5->typeAndLeave("4");
  f.DBEdit6->typeAndLeave("6");
  f.DBEdit11->typeAndLeave("70");
}

}  // namespace vorta
