// The order's delivery address, between the client's main address and one
// of its delivery addresses, and the client of a remittance note.
#include <string>

#include "orders/tests/PedidoItemFixture.h"

namespace {

using namespace vorta;

// Client 10 lives on RUA A and takes goods also at two other addresses;
// client 11 is no client of representative 20.
class EntregaTest : public PedidoItemTest {
 protected:
  EntregaTest() {
    for (const char* sql : {
             "UPDATE VORTA_FIN.CLIENTE SET ENDERECO = 'RUA A', NUMERO = '1', BAIRRO = 'CENTRO', "
             "CIDADE = 'CAMPO GRANDE' WHERE CODIGO_CLIENTE = 10",
             "INSERT INTO VORTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, "
             "ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF) VALUES (501, 10, 'RUA B', '20', 'VILA', "
             "'DOURADOS', '79800000', 'MS'), (502, 10, 'RUA C', '30', 'JARDIM', 'CORUMBA', "
             "'79300000', 'MS')",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
             "(3, 130, 'MERCADO OUTRO', 1)",
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (11, 3)",
             "UPDATE VORTA_VEN.ENTIDADE SET NOME = 'ACOUGUE BOI' WHERE ID_ENTIDADE = 1",
         })
      db.exec(sql);
  }

  static std::string Rotulos(TF_DigitacaoPedidoDetalhe& d) {
    return d.lblBairroEntrega->Caption + "|" + d.lblCidadeEntrega->Caption + "|" +
           d.lblCepEntrega->Caption + "|" + d.lblUfEntrega->Caption;
  }

  void Grava(TF_DigitacaoPedidoDetalhe& d) {
    ui.expectDlg(mtConfirmation, "Fechar o pedido?").reply(mrNo);
    d.B_Grava->userClick();
  }
};

// The box follows the order's address; choosing another address shows it
// and stores it; going back to the main address takes it away again.
TEST_F(EntregaTest, TheOrderGoesToTheAddressTheBoxShows) {
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabEntrega);
    EXPECT_TRUE(d.check_enderecoprincipal->Checked());
    EXPECT_FALSE(d.check_outro->Checked());
    EXPECT_FALSE(d.DBLookupComboBox2->Enabled());
    EXPECT_EQ(d.lblEnderecoCliente->Caption, "Endereço: RUA A, 1");
    EXPECT_EQ(d.lblCidadeCliente->Caption, "Cidade: CAMPO GRANDE");
    EXPECT_EQ(Rotulos(d), "|||");
    d.check_enderecoprincipal->userClick();
    EXPECT_TRUE(d.check_outro->Checked());
    EXPECT_FALSE(d.check_enderecoprincipal->Checked());
    ASSERT_TRUE(d.DBLookupComboBox2->Enabled());
    EXPECT_EQ(d.DBLookupComboBox2->ListTexts(),
              (std::vector<std::string>{"Endereço: RUA B, 20", "Endereço: RUA C, 30"}));
    d.DBLookupComboBox2->userSelect("Endereço: RUA C, 30");
    EXPECT_EQ(Rotulos(d), "Bairro: JARDIM|Cidade: CORUMBA|Cep: 79300000|UF: MS");
    Grava(d);
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_LOCAL_ENTREGA = 502"), 1);

  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabEntrega);
    EXPECT_TRUE(d.check_outro->Checked());
    EXPECT_EQ(Rotulos(d), "Bairro: JARDIM|Cidade: CORUMBA|Cep: 79300000|UF: MS");
    d.check_outro->userClick();
    EXPECT_TRUE(d.check_enderecoprincipal->Checked());
    EXPECT_FALSE(d.DBLookupComboBox2->Enabled());
    EXPECT_EQ(Rotulos(d), "|||");
    Grava(d);
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_LOCAL_ENTREGA IS NULL"), 1);
}

// The remittance client must be a live client of the order's representative:
// its name is shown, another code is refused and cleared.
TEST_F(EntregaTest, TheRemittanceClientIsALiveClientOfTheRepresentative) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_TRUE(d.tabRemessa->TabVisible);
    d.PageControl1->userSelect(d.tabRemessa);
    d.DBEdit15->typeAndLeave("10");
    EXPECT_EQ(d.DBEditRazaoClienteRemessa->Text(), "ACOUGUE BOI");
    ui.expectDlg(mtError, "Cliente não Encontrado").reply(mrOk);
    d.DBEdit15->typeAndLeave("11");
    EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_CLIENTE_REMESSA")->IsNull());
    EXPECT_TRUE(d.MainTable->FieldByName("RAZAO_CLIENTE_REMESSA")->IsNull());
  });
}

}  // namespace
