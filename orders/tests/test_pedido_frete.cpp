#include <string>
#include <vector>

#include "orders/tests/PedidoItemFixture.h"

namespace {

using namespace vorta;

// Modalities 0 (seller pays), 1 (buyer pays), 3 and 4 (own transport);
// client 10 pays its freight (1) and the company's default is 0.
class FreteTest : public PedidoItemTest {
 protected:
  FreteTest() {
    for (const char* sql : {
             "INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) "
             "VALUES (0, 'REMETENTE')",
             "INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) "
             "VALUES (1, 'DESTINATARIO')",
             "INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) "
             "VALUES (3, 'PROPRIO REMETENTE')",
             "INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) "
             "VALUES (4, 'PROPRIO DESTINATARIO')",
             "UPDATE VORTA_VEN.PARAMETROS SET FRETE_PADRAO = '0', VERSAO_XML_NFE = '4.00', "
             "UTILIZA_FRETE_PEDIDO = 1",
             "UPDATE VORTA_RH.FUNCIONARIO SET VISUALIZA_FRETE_PEDIDO = 1",
             "UPDATE VORTA_FIN.CLIENTE SET CODIGO_MODALIDADE_FRETE = 1, COBRAR_FRETE_VENDA = 1",
         })
      db.exec(sql);
  }
};

TEST_F(FreteTest, TheClientsModalityAndTheCompanysDefaultComeFirst) {
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(d.dblkModalidadeFrete->ListTexts(),
              (std::vector<std::string>{"0 - REMETENTE", "1 - DESTINATARIO",
                                        "3 - PROPRIO REMETENTE", "4 - PROPRIO DESTINATARIO"}));
  });
  // Before layout 4 there are no modalities 3 and 4, the client's own
  // included.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET VERSAO_XML_NFE = '3.10'");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET CODIGO_MODALIDADE_FRETE = 3");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    EXPECT_EQ(d.dblkModalidadeFrete->ListTexts(),
              (std::vector<std::string>{"0 - REMETENTE", "1 - DESTINATARIO"}));
  });
}

// Client modality 0, charged to the client, and company default 1: both
// are defaults, the lower code first.
TEST_F(FreteTest, ANewOrderTakesTheFirstModalityOffered) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET FRETE_PADRAO = '1'");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET CODIGO_MODALIDADE_FRETE = 0");
  Owned<TF_DigitacaoPedido> lista(make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido"));
  lista->Show();
  lista->B_Localiza->userClick();
  ui.onModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
    // The client chosen, as its exit leaves it.
    d.MainTable->FieldByName("CODIGO_CLIENTE")->SetAsFloat(10);
    d.MainTable->FieldByName("CODIGO_EMPRESA")->SetAsFloat(1);
    d.CarregaModalidadesFrete();
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->AsFloat(), 0);
    EXPECT_EQ(d.MainTable->FieldByName("COBRAR_FRETE_VENDA")->AsFloat(), 1);
    EXPECT_TRUE(d.cxDBCheckBox1->Enabled());
    EXPECT_FALSE(d.DBEditValorFrete->ReadOnly);
    d.MainTable->Cancel();
    d.SetModalResult(mrCancel);
    d.OnClose = nullptr;
  });
  lista->B_Novo->userClick();
}

// The modality a new order takes as its client is typed: the first of the
// two defaults (the client's own and the company's), with the charge to the
// client as that row gives it.
TEST_F(FreteTest, ANewOrderTakesTheModalityOfTheClientTyped) {
  // No category to propose: the order stays in its header.
  db.exec("DELETE FROM VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE");
  struct Caso {
    const char* nome;
    int cliente, padrao;  // the client's modality and the company's default
    int modalidade;
    bool cobra;
  } casos[] = {
      {"the company's default has the lower code", 1, 0, 0, false},
      {"the client's own has the lower code", 0, 1, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_FIN.CLIENTE SET CODIGO_MODALIDADE_FRETE = :M",
            {{"M", Variant(c.cliente)}});
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET FRETE_PADRAO = :P",
            {{"P", Variant(std::to_string(c.padrao))}});
    Owned<TF_DigitacaoPedido> lista(make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido"));
    lista->Show();
    bool mostrou = false;
    ui.onModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
      mostrou = true;
      d.DBEdit1->typeAndLeave("120");
      d.DBEdit4->typeAndLeave("110");
      TQuery* p = d.MainTable;
      EXPECT_EQ(p->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger(), c.modalidade);
      EXPECT_EQ(p->FieldByName("COBRAR_FRETE_VENDA")->AsInteger(), c.cobra ? 1 : 0);
      EXPECT_EQ(d.cxDBCheckBox1->Checked(), c.cobra);
      EXPECT_EQ(d.DBEditValorFrete->ReadOnly, !c.cobra);
      p->Cancel();
      d.Close();
    });
    lista->B_Novo->userClick();
    EXPECT_TRUE(mostrou);
  }
}

// Only a freight the seller pays may be charged to the client; charging
// none leaves the order without a freight value.
TEST_F(FreteTest, OnlyTheSellersModalitiesChargeTheFreight) {
  db.exec(
      "UPDATE VORTA_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = 0, COBRAR_FRETE_VENDA = 1, "
      "VALOR_FRETE = 80");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabFretes);
    ASSERT_TRUE(d.cxDBCheckBox1->Enabled());
    ASSERT_FALSE(d.DBEditValorFrete->ReadOnly);
    d.dblkModalidadeFrete->userSelect("1 - DESTINATARIO");
    EXPECT_FALSE(d.cxDBCheckBox1->Enabled());
    EXPECT_TRUE(d.DBEditValorFrete->ReadOnly);
    EXPECT_EQ(d.MainTable->FieldByName("COBRAR_FRETE_VENDA")->AsFloat(), 0);
    EXPECT_EQ(d.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 0);
    d.dblkModalidadeFrete->userSelect("3 - PROPRIO REMETENTE");
    EXPECT_TRUE(d.cxDBCheckBox1->Enabled());
    d.cxDBCheckBox1->userClick();
    EXPECT_FALSE(d.DBEditValorFrete->ReadOnly);
    d.DBEditValorFrete->typeText("45");
    ui.expectDlg(mtConfirmation, "Fechar o pedido?").reply(mrNo);
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                     "CODIGO_MODALIDADE_FRETE = 3 AND COBRAR_FRETE_VENDA = 1 "
                     "AND VALOR_FRETE = 45"),
            1);
  // A closed order keeps the check box locked whatever its modality.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = 1");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) { EXPECT_FALSE(d.cxDBCheckBox1->Enabled()); });
}

}  // namespace
