// The orders view of a romaneio and the return of a shipped order to shipping.
#include <gtest/gtest.h>

#include "invoicing/U_Faturamento_Detalhe.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {
namespace {

class FaturamentoDetalhe : public InvoicingTest {
 protected:
  // Romaneio 60 with an invoiced order (600) and an open shipped one (601),
  // and romaneio 61 grouped under it with an order (610) loaded first.
  FaturamentoDetalhe() {
    Romaneio(60, Estado::Faturado);
    Romaneio(61, Estado::Apto);
    db.exec(
        "UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO_MESTRE = 60 WHERE "
        "SEQUENCIAL_ROMANEIO = 61");
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, EXPEDIDO) "
        "VALUES (601, 601, 1, 10, 'A', 60, 3, 1)");
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 2, EXPEDIDO = 1 WHERE "
        "SEQUENCIAL_PEDIDO = 600");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO = 610");
  }

  TF_Faturamento_Detalhe& Abre(const char* forma) {
    db.exec(std::string("UPDATE VORTA.CONFIG_VORTA SET FORMA_FATURAMENTO = '") + forma + "'");
    auto* f = make<TF_Faturamento_Detalhe>(&Application(), "F_Faturamento_Detalhe");
    f->Q_Pedido->ParamByName("sequencial_romaneio").SetAsFloat(60);
    f->Q_Pedido->Open();
    Application().Dispatch([f] { f->Show(); });
    return *f;
  }

  double Expedido(int pedido) {
    return db
        .exec("SELECT EXPEDIDO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
              {{"P", Variant(pedido)}})
        .Rows[0][0]
        .AsFloat();
  }
};

TEST_F(FaturamentoDetalhe, ListsTheOrdersOfTheRomaneioAndOfThoseGroupedUnderIt) {
  TF_Faturamento_Detalhe& f = Abre("R");
  std::vector<int> pedidos;
  std::vector<std::string> situacoes;
  for (f.Q_Pedido->First(); !f.Q_Pedido->Eof(); f.Q_Pedido->Next()) {
    pedidos.push_back(f.Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
    situacoes.push_back(f.Q_Pedido->FieldByName("SITUACAO_PEDIDO")->AsString());
  }
  EXPECT_EQ(pedidos, (std::vector<int>{610, 600, 601}));
  EXPECT_EQ(situacoes, (std::vector<std::string>{"ABERTO", "FATURADO", "ABERTO"}));
  // Only invoicing by orders sends orders back to shipping.
  EXPECT_FALSE(f.b_VoltarExpedicao->Visible());
}

TEST_F(FaturamentoDetalhe, ReturnsAShippedOrderToShippingButNotAnInvoicedOne) {
  TF_Faturamento_Detalhe& f = Abre("P");
  ASSERT_TRUE(f.b_VoltarExpedicao->Visible());
  // Order 610 was never shipped.
  EXPECT_FALSE(f.b_VoltarExpedicao->Enabled());

  f.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", Variant(600));
  ASSERT_TRUE(f.b_VoltarExpedicao->Enabled());
  ui.expectDlg(mtInformation,
               "ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para "
               "expedição.!");
  f.b_VoltarExpedicao->userClick();
  EXPECT_EQ(Expedido(600), 1);

  f.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", Variant(601));
  f.b_VoltarExpedicao->userClick();
  EXPECT_EQ(Expedido(601), 0);
  EXPECT_EQ(f.Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 601);
  EXPECT_FALSE(f.b_VoltarExpedicao->Enabled());
}

}  // namespace
}  // namespace vorta
