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
