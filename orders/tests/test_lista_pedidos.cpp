#include <string>
#include <vector>

#include "frame/tests/FrameTest.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// 15/03/2024, a Friday, is the fixture's today.
class ListaPedidosTest : public FrameTest {
 protected:
  ListaPedidosTest() {
    db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO')");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, NOME_FANTAZIA, CGC) "
        "VALUES (10, 'ACOUGUE', '12345678000199')");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_PEDIDOS, "
        "CANCELAR_PEDIDO) VALUES (1, 'VORTA', 1, 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA) VALUES (1, 100, 'PICANHA', 1.5, 'KG')");
  }
  // An order of company 1 and client 10 with one item of 10 kg at 2.345.
  void Pedido(int seq, int numero, const char* situacao, int dias, int fechado = 1,
              const char* extra = "") {
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, FECHADO, DATA_EMISSAO) VALUES (:S, :N, 1, 10, :SIT, "
        ":F, :D)",
        {{"S", Variant(seq)},
         {"N", Variant(numero)},
         {"SIT", Variant(situacao)},
         {"F", Variant(fechado)},
         {"D", Variant(TDateTime(kInicio - dias))}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) "
        "VALUES (:S, :S, 1, 10, 2.345, 'P')",
        {{"S", Variant(seq)}});
    if (*extra) db.exec(extra);
  }
  TF_DigitacaoPedido* Abre() {
    auto* f = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
    f->Show();
    return f;
  }
  static std::vector<int> Numeros(TF_DigitacaoPedido* f) {
    std::vector<int> out;
    for (f->MainTable->First(); !f->MainTable->Eof(); f->MainTable->Next())
      out.push_back(f->MainTable->FieldByName("NUMERO_PEDIDO")->AsInteger());
    return out;
  }
};

TEST_F(ListaPedidosTest, ListIsEmptyUntilSearchedThenShowsTodaysOrdersWithTheirValue) {
  Pedido(1, 501, "E", 0);
  Pedido(2, 502, "A", 3);
  TF_DigitacaoPedido* f = Abre();
  EXPECT_TRUE(f->MainTable->IsEmpty());
  f->B_Localiza->userClick();
  ASSERT_EQ(Numeros(f), (std::vector<int>{501}));
  f->MainTable->First();
  EXPECT_EQ(f->MainTable->FieldByName("SITUACAO_PED")->AsString(), "Pendente");
  EXPECT_DOUBLE_EQ(f->MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 23.45);
  EXPECT_DOUBLE_EQ(f->MainTable->FieldByName("PESO")->AsFloat(), 10);
  EXPECT_EQ(f->Q_ItemPedido->RecordCount(), 1);
}

TEST_F(ListaPedidosTest, SearchByFieldOperatorPeriodAndSituation) {
  Pedido(1, 501, "E", 0);
  Pedido(2, 1502, "A", 3);
  Pedido(3, 503, "C", 20);
  Pedido(4, 504, "E", 0, 0);
  struct Caso {
    int campo;
    const char* operador;
    const char* texto;
    int periodo;
    std::vector<const char*> desmarcar;
    std::vector<int> numeros;
  };
  const Caso casos[] = {
      // An order number ignores the period and the situations.
      {0, "=", "503", 0, {" Cancelados"}, {503}},
      {0, "Contendo", "50", 0, {}, {1502, 504, 503, 501}},
      {0, "Finalizado", "02", 0, {}, {1502}},
      {0, "Iniciado", "1' OR '1'='1", 0, {}, {}},
      {4, "Iniciado", "1234", 5, {}, {503}},
      {4, "Iniciado", "1234", 2, {}, {1502, 504, 501}},
      {3, "=", "10", 4, {" Incompletos"}, {1502, 501}},
      {3, "<>", "10", 4, {}, {}},
      // Unticking all eight is no condition at all.
      {3, "=", "10", 4, {" &Todas Situações "}, {1502, 504, 501}},
  };
  TF_DigitacaoPedido* f = Abre();
  for (const Caso& c : casos) {
    f->cbTodasSituacoes->SetChecked(true);
    f->ComboCampo->userSelect(c.campo);
    f->ComboOperador->userSelect(c.operador);
    f->ComboPeriodo->userSelect(c.periodo);
    f->Word_Search->typeText(c.texto);
    for (const char* d : c.desmarcar)
      for (TCheckBox* b : {f->cbIncompletos, f->cbCancelados, f->cbTodasSituacoes})
        if (b->Caption == d) b->SetChecked(false);
    f->B_Localiza->userClick();
    EXPECT_EQ(Numeros(f), c.numeros) << c.campo << " " << c.operador << " " << c.texto;
  }
}

TEST_F(ListaPedidosTest, OrderNumberDisablesPeriodAndSituationsAndSituationBoxesFollowTheAllBox) {
  TF_DigitacaoPedido* f = Abre();
  f->Word_Search->typeText("12");
  EXPECT_FALSE(f->ComboPeriodo->Enabled());
  EXPECT_FALSE(f->cbPendentes->Enabled());
  f->Word_Search->typeText("");
  EXPECT_TRUE(f->ComboPeriodo->Enabled());

  f->cbPendentes->userClick();
  EXPECT_FALSE(f->cbTodasSituacoes->Checked());
  EXPECT_TRUE(f->cbFaturados->Checked());
  f->cbPendentes->userClick();
  EXPECT_TRUE(f->cbTodasSituacoes->Checked());
  f->cbTodasSituacoes->userClick();
  for (TCheckBox* b : {f->cbIncompletos, f->cbPendentes, f->cbExpedidos})
    EXPECT_FALSE(b->Checked());
}

TEST_F(ListaPedidosTest, PeriodsStartOnMondayAndCoverWholeMonths) {
  const double segunda = EncodeDate(2024, 3, 11), primeiro = EncodeDate(2024, 3, 1);
  const struct {
    double hoje;
    int periodo;
    TDateTime inicio, fim;
  } casos[] = {
      {segunda, 2, EncodeDate(2024, 3, 11), EncodeDate(2024, 3, 11)},
      {segunda + 0.7, 3, EncodeDate(2024, 3, 4), EncodeDate(2024, 3, 10)},
      {EncodeDate(2024, 3, 17), 3, EncodeDate(2024, 3, 4), EncodeDate(2024, 3, 10)},
      {primeiro, 5, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)},
      {primeiro, 1, EncodeDate(2024, 2, 29), EncodeDate(2024, 2, 29)},
      {kInicio, 4, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 15)},
  };
  for (const auto& c : casos) {
    PeriodoPedido p = PeriodoDaLista(c.periodo, TDateTime(c.hoje), TDateTime(), TDateTime());
    EXPECT_EQ(p.Inicio, c.inicio) << c.hoje << " " << c.periodo;
    EXPECT_EQ(p.Fim, c.fim) << c.hoje << " " << c.periodo;
  }
}

TEST_F(ListaPedidosTest, RowButtonsFollowTheOrderAndTheRights) {
  Pedido(1, 501, "C", 0);
  Pedido(2, 502, "E", 0, 1,
         "UPDATE VORTA_VEN.PEDIDO SET ID_CONTRATO = 7 WHERE SEQUENCIAL_PEDIDO = 2");
  Pedido(3, 503, "A", 0, 1,
         "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 9 WHERE SEQUENCIAL_PEDIDO = 3");
  db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, EXPEDIDO) VALUES (9, 0)");
  TF_DigitacaoPedido* f = Abre();
  f->B_Localiza->userClick();
  ASSERT_EQ(Numeros(f), (std::vector<int>{503, 502, 501}));

  f->MainTable->Locate("NUMERO_PEDIDO", Variant(501));
  EXPECT_FALSE(f->B_Cancela->Enabled());
  EXPECT_FALSE(f->B_GerarRomaneio->Enabled());
  f->MainTable->Locate("NUMERO_PEDIDO", Variant(502));
  EXPECT_TRUE(f->B_Cancela->Enabled());
  EXPECT_FALSE(f->B_Altera->Enabled());

  // An order on a shipment needs the right to change shipped orders.
  f->MainTable->Locate("NUMERO_PEDIDO", Variant(503));
  ASSERT_TRUE(f->B_Altera->Enabled());
  ui.expectDlg(mtWarning,
               "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as "
               "permissões do funcionário!");
  f->B_Altera->userClick();
  EXPECT_FALSE(f->B_Altera->Enabled());
  EXPECT_EQ(f->MainTable->FieldByName("NUMERO_PEDIDO")->AsInteger(), 503);

  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1");
  f->B_Altera->SetEnabled(true);
  // With the right the order opens in the detail screen.
  ui.onModal<TF_DigitacaoPedidoDetalhe>([](TF_DigitacaoPedidoDetalhe& d) { d.Close(); });
  f->B_Altera->userClick();
  EXPECT_NE(f->Log.find("(Alteração): Pedido: 503 - Usuário: VORTA"), std::string::npos) << f->Log;
}

TEST_F(ListaPedidosTest, PrintTakesTheMarkedOrdersOrElseTheCurrentOne) {
  Pedido(1, 501, "E", 0);
  Pedido(2, 502, "E", 0);
  Pedido(3, 503, "E", 0);
  TF_DigitacaoPedido* f = Abre();
  f->B_Localiza->userClick();
  auto chave2 = [this] {
    std::vector<int> out;
    for (int p = 1; p <= 3; ++p)
      if (db.count("VORTA.CLAUSULA_IN", "CHAVE = 2 AND NUMERO = " + std::to_string(p)) > 0)
        out.push_back(p);
    return out;
  };
  f->MainTable->Locate("NUMERO_PEDIDO", Variant(502));
  f->B_Print->userClick();
  EXPECT_EQ(takeErrors().size(), 1u);
  EXPECT_EQ(chave2(), (std::vector<int>{2}));

  f->marcaSelecaoPedidos(true);
  f->inverteSelecaoPedidos();
  f->cxGridDBBandedTableView1->userToggleCell(0, f->colSeleciona);
  f->cxGridDBBandedTableView1->userToggleCell(2, f->colSeleciona);
  EXPECT_EQ(f->quantidadePedidosSelecionados(), 2);
  f->B_Print->userClick();
  EXPECT_EQ(takeErrors().size(), 1u);
  EXPECT_EQ(chave2(), (std::vector<int>{1, 3}));
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO"), 3);
}

}  // namespace
