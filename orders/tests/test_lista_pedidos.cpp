/*
 * Drives the order list form as a user would and checks what it shows against a database that each
 * test fills for itself. A typical test inserts orders with Pedido, opens the form with Abre, sets
 * the search controls and clicks B_Localiza, because the list holds no rows before that click.
 * Dialogs and modal forms are registered on ui ahead of the click that raises them. Situation
 * words, colours, buttons and footer are then read from the form, while Numeros reduces the rows
 * to order numbers in list order, highest number first.
 */
#include <string>
#include <vector>

#include "frame/tests/FrameTest.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoParametroRelatorio.h"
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
  // Rights that are not named for VORTA, such as ALTERAR_PEDIDOS and ALTERA_PEDIDO_APROVADO, start
  // out unset. The tests on refused changes count on that and grant the right later with an
  // UPDATE.
  ListaPedidosTest() {
    db.exec(
        R"sql(INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO'))sql");
    db.exec(R"sql(
      INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, NOME_FANTAZIA, CGC)
      VALUES (10, 'ACOUGUE', '12345678000199')
    )sql");
    db.exec(R"sql(
      INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_PEDIDOS,
                                        CANCELAR_PEDIDO)
      VALUES (1, 'VORTA', 1, 1)
    )sql");
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO,
                                     CODIGO_UNIDADE_MEDIDA)
      VALUES (1, 100, 'PICANHA', 1.5, 'KG')
    )sql");
  }
  // An order of company 1 and client 10 with one item of 10 kg at 2.345.
  void Pedido(int seq, int numero, const char* situacao, int dias, int fechado = 1,
              const char* extra = "") {
    // dias counts back from the fixture's today: 3 gives 12/03/2024 and 20 gives 24/02/2024, which
    // already lies in the previous month.
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,
                                    CODIGO_CLIENTE, SITUACAO, FECHADO, DATA_EMISSAO)
      VALUES (:S, :N, 1, 10, :SIT, :F, :D)
    )sql",
            {{"S", Variant(seq)},
             {"N", Variant(numero)},
             {"SIT", Variant(situacao)},
             {"F", Variant(fechado)},
             {"D", Variant(TDateTime(kInicio - dias))}});
    // The item reuses the order's key, so seq has to be unique across both tables. The list
    // reports the weight as 10, the quantity itself, and not 10 x 1.5 = 15 from the product's net
    // weight.
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,
                                         SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,
                                         TIPO_UNIDADE_MEDIDA)
      VALUES (:S, :S, 1, 10, 2.345, 'P')
    )sql",
            {{"S", Variant(seq)}});
    // Runs after both inserts so that an UPDATE in extra finds the order. Without a WHERE it
    // changes every order inserted so far, which makes the sequence of Pedido calls matter.
    if (*extra) db.exec(extra);
  }
  // Shows the form without searching, so that a test can still choose filters or look at the empty
  // list before the first click on B_Localiza.
  TF_DigitacaoPedido* Abre() {
    auto* f = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
    f->Show();
    return f;
  }
  // Walks the whole table and so moves the current row. A test that next reads fields or clicks a
  // row button has to position the table again with First or Locate, unless a single row is left.
  static std::vector<int> Numeros(TF_DigitacaoPedido* f) {
    std::vector<int> out;
    for (f->MainTable->First(); !f->MainTable->Eof(); f->MainTable->Next())
      out.push_back(f->MainTable->FieldByName("NUMERO_PEDIDO")->AsInteger());
    return out;
  }
};

// The search runs with the filters the form opens with. Order 502, three days old, stays out
// because the starting period covers today alone.
TEST_F(ListaPedidosTest, ListIsEmptyUntilSearchedThenShowsTodaysOrdersWithTheirValue) {
  Pedido(1, 501, "E", 0);
  Pedido(2, 502, "A", 3);
  TF_DigitacaoPedido* f = Abre();
  EXPECT_TRUE(f->MainTable->IsEmpty());
  // The footer: its caption, the orders counted (nothing for none), weight,
  // discount and value.
  const auto rodape = [f] {
    // Reads the texts afresh on each call, so the same lambda serves for the footer before and
    // after the search.
    std::vector<std::string> out;
    auto& dados = f->cxGridDBBandedTableView1->DataController;
    for (size_t i = 0; i < dados.FooterSummaryItems.size(); ++i)
      out.push_back(dados.FooterSummaryText(int(i)));
    return out;
  };
  // With no rows the count is blank while the sums still print as zero, weight with three decimals
  // and money with two.
  EXPECT_EQ(rodape(), (std::vector<std::string>{"Quantidade->", "", "0,000", "0,00", "0,00"}));
  f->B_Localiza->userClick();
  ASSERT_EQ(Numeros(f), (std::vector<int>{501}));
  f->MainTable->First();
  EXPECT_EQ(f->MainTable->FieldByName("SITUACAO_PED")->AsString(), "Pendente");
  // 10 x 2.345 = 23.45. The footer repeats the same figure because this is the only order found.
  EXPECT_DOUBLE_EQ(f->MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 23.45);
  EXPECT_DOUBLE_EQ(f->MainTable->FieldByName("PESO")->AsFloat(), 10);
  // The item query follows the current order, hence the First above: Numeros had run to the end of
  // the table.
  EXPECT_EQ(f->Q_ItemPedido->RecordCount(), 1);
  EXPECT_EQ(rodape(),
            (std::vector<std::string>{"Quantidade->", "1 Pedidos", "10,000", "0,00", "23,45"}));
}

// The orders are spread so that each filter drops a different one: 501 is from today, 1502 from
// 12/03, 503 is cancelled and from 24/02, and 504 is from today but not closed, which makes it
// incomplete.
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
  // Field 0 is the order number, 3 the client code and 4 the start of the client's CGC. Period 5
  // is last month, so it finds 503 alone; period 2 is the week from Monday 11/03, so it finds
  // 1502, 504 and 501. The text with quotes is matched literally, and no order number begins with
  // it. In the month to date, unticking the incomplete box removes 504 and leaves 1502 and 501.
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
    // The form is shared by all cases, so the boxes unticked in the round before must be ticked
    // again. Otherwise the cancelled order 503 could not appear in the case that searches last
    // month.
    f->cbTodasSituacoes->SetChecked(true);
    f->ComboCampo->userSelect(c.campo);
    f->ComboOperador->userSelect(c.operador);
    f->ComboPeriodo->userSelect(c.periodo);
    f->Word_Search->typeText(c.texto);
    // Boxes are found by their exact caption, spaces and ampersand included. A caption that
    // belongs to none of these three boxes matches nothing, so a case that unticks another box
    // needs it added to the list here.
    for (const char* d : c.desmarcar)
      for (TCheckBox* b : {f->cbIncompletos, f->cbCancelados, f->cbTodasSituacoes})
        if (b->Caption == d) b->SetChecked(false);
    f->B_Localiza->userClick();
    EXPECT_EQ(Numeros(f), c.numeros) << c.campo << " " << c.operador << " " << c.texto;
  }
}

// The form opens on the order number field with all boxes ticked. A number typed there switches
// the other filters off, and emptying the box brings them back.
TEST_F(ListaPedidosTest, OrderNumberDisablesPeriodAndSituationsAndSituationBoxesFollowTheAllBox) {
  TF_DigitacaoPedido* f = Abre();
  f->Word_Search->typeText("12");
  EXPECT_FALSE(f->ComboPeriodo->Enabled());
  EXPECT_FALSE(f->cbPendentes->Enabled());
  f->Word_Search->typeText("");
  EXPECT_TRUE(f->ComboPeriodo->Enabled());

  // Unticking one situation takes the tick from the all box but leaves the others alone, and
  // ticking it again completes the set. Clicking the all box itself carries its new state to the
  // single boxes.
  f->cbPendentes->userClick();
  EXPECT_FALSE(f->cbTodasSituacoes->Checked());
  EXPECT_TRUE(f->cbFaturados->Checked());
  f->cbPendentes->userClick();
  EXPECT_TRUE(f->cbTodasSituacoes->Checked());
  f->cbTodasSituacoes->userClick();
  for (TCheckBox* b : {f->cbIncompletos, f->cbPendentes, f->cbExpedidos})
    EXPECT_FALSE(b->Checked());
}

// Tests the period calculation without opening the form, since the result depends on the date
// passed in as today.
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
    // The last two arguments are passed blank because the periods tested here follow from today's
    // date alone.
    PeriodoPedido p = PeriodoDaLista(c.periodo, TDateTime(c.hoje), TDateTime(), TDateTime());
    EXPECT_EQ(p.Inicio, c.inicio) << c.hoje << " " << c.periodo;
    EXPECT_EQ(p.Fim, c.fim) << c.hoje << " " << c.periodo;
  }
}

// Each order stands for one reason that limits the buttons: 501 is cancelled, 502 hangs on a
// contract and 503 on a shipment that has not left yet.
TEST_F(ListaPedidosTest, RowButtonsFollowTheOrderAndTheRights) {
  Pedido(1, 501, "C", 0);
  Pedido(2, 502, "E", 0, 1,
         R"sql(UPDATE VORTA_VEN.PEDIDO SET ID_CONTRATO = 7 WHERE SEQUENCIAL_PEDIDO = 2)sql");
  Pedido(
      3, 503, "A", 0, 1,
      R"sql(UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 9 WHERE SEQUENCIAL_PEDIDO = 3)sql");
  db.exec(R"sql(INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, EXPEDIDO) VALUES (9, 0))sql");
  TF_DigitacaoPedido* f = Abre();
  f->B_Localiza->userClick();
  ASSERT_EQ(Numeros(f), (std::vector<int>{503, 502, 501}));

  // Locate makes the order current, and the buttons are updated for the new row without a further
  // search.
  f->MainTable->Locate("NUMERO_PEDIDO", Variant(501));
  EXPECT_FALSE(f->B_Cancela->Enabled());
  EXPECT_FALSE(f->B_GerarRomaneio->Enabled());
  // A contract blocks changing the order but not cancelling it.
  f->MainTable->Locate("NUMERO_PEDIDO", Variant(502));
  EXPECT_TRUE(f->B_Cancela->Enabled());
  EXPECT_FALSE(f->B_Altera->Enabled());

  // An order on a shipment needs the right to change shipped orders.
  f->MainTable->Locate("NUMERO_PEDIDO", Variant(503));
  ASSERT_TRUE(f->B_Altera->Enabled());
  ui.expectDlg(
      mtWarning,
      "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!");
  // The button is enabled for this row and the right is checked at the click. The refusal then
  // disables the button and leaves the list on the same order.
  f->B_Altera->userClick();
  EXPECT_FALSE(f->B_Altera->Enabled());
  EXPECT_EQ(f->MainTable->FieldByName("NUMERO_PEDIDO")->AsInteger(), 503);

  db.exec(R"sql(UPDATE VORTA_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1)sql");
  // The refusal left the button disabled, so it has to be enabled by hand for a second click on
  // the same row. The new right counts without reopening the list.
  f->B_Altera->SetEnabled(true);
  // With the right the order opens in the detail screen.
  ui.onModal<TF_DigitacaoPedidoDetalhe>([](TF_DigitacaoPedidoDetalhe& d) { d.Close(); });
  f->B_Altera->userClick();
  EXPECT_NE(f->Log.find("(Alteração): Pedido: 503 - Usuário: VORTA"), std::string::npos) << f->Log;
}

// With numbers in descending order, row 0 is the approved 504, row 1 the cancelled 503, row 2 the
// incomplete 502 and row 3 the pending 501.
TEST_F(ListaPedidosTest, RowsTakeTheirSituationsColourAndAnApprovedOrderNeedsItsRight) {
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,
                                            NECESSITA_APROVACAO)
    VALUES (4, 'COM APROVACAO', 1)
  )sql");
  Pedido(1, 501, "E", 0);
  Pedido(2, 502, "E", 0, 0);
  Pedido(3, 503, "C", 0);
  Pedido(
      4, 504, "A", 0, 1,
      R"sql(UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 4 WHERE SEQUENCIAL_PEDIDO = 4)sql");
  TF_DigitacaoPedido* f = Abre();
  f->B_Localiza->userClick();
  ASSERT_EQ(Numeros(f), (std::vector<int>{504, 503, 502, 501}));
  TcxGridDBBandedTableView* v = f->cxGridDBBandedTableView1;
  // Focus goes to row 0 first, because the focused row has colours of its own that would hide
  // those of its situation. Rows 1 to 3 can then be checked unfocused.
  v->userClickRow(0);
  TcxGridDBColumn* nome = v->GetColumnByFieldName("NOME_CLIENTE");
  const struct {
    int linha;
    const char* situacao;
    TColor cor;
  } casos[] = {{1, "Cancelado", TColor(9175180)},
               {2, "Incompleto", clRed},
               {3, "Pendente", TColor(16748574)}};
  // The word is compared before the colour, so that a failure tells a wrong row or situation from
  // a wrong colour.
  for (const auto& c : casos) {
    EXPECT_EQ(v->CellValue(c.linha, v->GetColumnByFieldName("SITUACAO_PED")).AsString(),
              c.situacao);
    EXPECT_EQ(v->CellStyle(c.linha, nome).TextColor, c.cor) << c.situacao;
  }
  EXPECT_EQ(v->CellStyle(1, nome).Color, TColor(16053492));
  // The focused row, an approved order, is white on blue.
  EXPECT_EQ(v->CellValue(0, v->GetColumnByFieldName("SITUACAO_PED")).AsString(), "Aprovado");
  EXPECT_EQ(v->CellStyle(0, nome).TextColor, clWhite);
  EXPECT_EQ(v->CellStyle(0, nome).Color, TColor(6956042));

  // Its category wants approval: changing it takes the right to change
  // approved orders.
  ui.expectDlg(
      mtWarning,
      "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!");
  f->B_Altera->userClick();
  EXPECT_FALSE(f->B_Altera->Enabled());
  db.exec(R"sql(UPDATE VORTA_RH.FUNCIONARIO SET ALTERA_PEDIDO_APROVADO = 1)sql");
  f->B_Altera->SetEnabled(true);
  // Set by the handler alone, so it proves that the detail screen really opened. Closing the
  // screen inside the handler lets the click return.
  bool aberto = false;
  ui.onModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
    aberto = true;
    d.Close();
  });
  f->B_Altera->userClick();
  EXPECT_TRUE(aberto);
}

TEST_F(ListaPedidosTest, PrintTakesTheMarkedOrdersOrElseTheCurrentOne) {
  Pedido(1, 501, "E", 0);
  Pedido(2, 502, "E", 0);
  Pedido(3, 503, "E", 0);
  TF_DigitacaoPedido* f = Abre();
  f->B_Localiza->userClick();
  // Reads back which of the keys 1 to 3 the print button stored under CHAVE 2 in the shared table
  // VORTA.CLAUSULA_IN.
  auto chave2 = [this] {
    std::vector<int> out;
    for (int p = 1; p <= 3; ++p)
      if (db.count("VORTA.CLAUSULA_IN", "CHAVE = 2 AND NUMERO = " + std::to_string(p)) > 0)
        out.push_back(p);
    return out;
  };
  // The print form lists the orders it was handed.
  std::vector<int> impressos;
  // The handler must be registered before each print, as the form opens and closes within the
  // click. The list is cleared on entry so that a second print does not add to the first.
  auto imprime = [&] {
    ui.onModal<TF_DigitacaoPedidoParametroRelatorio>(
        [&impressos](TF_DigitacaoPedidoParametroRelatorio& r) {
          impressos.clear();
          r.Q_Pedidos->Open();
          for (r.Q_Pedidos->First(); !r.Q_Pedidos->Eof(); r.Q_Pedidos->Next())
            impressos.push_back(r.Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
          r.Close();
        });
    f->B_Print->userClick();
  };
  // Nothing is marked yet, so the current order, 502 with key 2, is the one printed.
  f->MainTable->Locate("NUMERO_PEDIDO", Variant(502));
  imprime();
  EXPECT_EQ(chave2(), (std::vector<int>{2}));
  EXPECT_EQ(impressos, (std::vector<int>{2}));

  // All marked, all unmarked, then inverted: every order marked.
  f->SelecionarTodos1->userClick();
  EXPECT_EQ(f->quantidadePedidosSelecionados(), 3);
  f->DesmarcarTodos1->userClick();
  EXPECT_EQ(f->quantidadePedidosSelecionados(), 0);
  f->InverterSelecao1->userClick();
  // Row 1 is order 502, so toggling it after all three were marked leaves 503 and 501, keys 3 and
  // 1.
  f->cxGridDBBandedTableView1->userToggleCell(1, f->colSeleciona);
  EXPECT_EQ(f->quantidadePedidosSelecionados(), 2);
  imprime();
  // Key 2 from the first print is gone: each print replaces the stored keys instead of adding to
  // them.
  EXPECT_EQ(chave2(), (std::vector<int>{1, 3}));
  EXPECT_EQ(impressos, (std::vector<int>{1, 3}));
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO"), 3);
}

// One order goes through every case, and the word shown is worked out by the search from several
// tables. The stored SITUACAO alone does not decide it.
TEST_F(ListaPedidosTest, SituationWordWeighsMinimumOrderCutRegistryAndShipping) {
  // Agent 20 sells charge kind 3 from 50.00 on; the order is worth 23.45.
  db.exec(R"sql(
    INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,
                                                   PEDIDO_MINIMO)
    VALUES (20, 3, 50)
  )sql");
  db.exec(R"sql(INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1))sql");
  // The UPDATE needs no WHERE because this is the only order in the test.
  Pedido(1, 501, "E", 0, 1,
         R"sql(UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 20, ID_ESPECIE_COBRANCA = 3)sql");
  struct Caso {
    const char* nome;
    std::vector<const char*> preparo;
    const char* situacao;
    const char* condicao;
  };
  // A client with exactly one charge kind of its own is not held to the
  // agent's minimum.
  const char* umaEspecie =
      R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (10, 3))sql";
  // With 23.45 against a minimum of 50 the order counts as incomplete even when approved, unless
  // the company cuts automatically or the client has its one charge kind. The registry status 'N'
  // holds an approved order back, while 'H' does not, nor does NULL, which the shipping cases
  // keep. An invoiced platform order changes CONDICAO_PEDIDO and keeps its situation word.
  const Caso casos[] = {
      {"closed but below the agent's minimum", {}, "Incompleto", "ABERTO"},
      {"approved but below the agent's minimum",
       {R"sql(UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A')sql"},
       "Incompleto",
       "ABERTO"},
      {"the company cuts automatically",
       {R"sql(UPDATE VORTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1)sql"},
       "Pendente",
       "ABERTO"},
      {"approved, registry not consulted",
       {umaEspecie, R"sql(UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A', SITUACAO_SINTEGRA = 'N')sql"},
       "Incompleto",
       "ABERTO"},
      {"approved, registry answered",
       {umaEspecie, R"sql(UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A', SITUACAO_SINTEGRA = 'H')sql"},
       "Aprovado",
       "ABERTO"},
      {"approved and every item shipped",
       {umaEspecie, R"sql(UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A')sql",
        R"sql(UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1)sql"},
       "Expedido",
       "ABERTO"},
      {"approved, some weight shipped",
       {umaEspecie, R"sql(UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A')sql",
        R"sql(INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,
                                                 SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO,
                                                 VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA)
              VALUES (2, 1, 1, 5, 4.8, 10, 'P'))sql"},
       "Em Expedição",
       "ABERTO"},
      {"a grouped platform order is invoiced",
       {umaEspecie, R"sql(UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A', PEDIDO_PLATAFORMA = 1)sql",
        R"sql(INSERT INTO VORTA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_ITEM_DISTRIBUICAO_PEDIDO,
                                                              SEQUENCIAL_PEDIDO)
              VALUES (1, 1))sql"},
       "Aprovado",
       "FATURADO"},
  };
  TF_DigitacaoPedido* f = Abre();
  for (const Caso& c : casos) {
    // The cases share one database, so every column and row that a preparo may touch is put back
    // first. A new case that changes something else needs its own reset here. Item 2 is the one
    // added by the partly shipped case.
    db.exec(R"sql(
      UPDATE VORTA_VEN.PEDIDO
         SET SITUACAO = 'E', FECHADO = 1, SITUACAO_SINTEGRA = NULL, PEDIDO_PLATAFORMA = 0
    )sql");
    db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 0)sql");
    db.exec(R"sql(UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0)sql");
    db.exec(R"sql(DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 2)sql");
    db.exec(R"sql(DELETE FROM VORTA_VEN.ITEM_DISTRIBUICAO_PEDIDO)sql");
    db.exec(R"sql(DELETE FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE)sql");
    for (const char* sql : c.preparo) db.exec(sql);
    f->B_Localiza->userClick();
    ASSERT_EQ(f->MainTable->RecordCount(), 1) << c.nome;
    EXPECT_EQ(f->MainTable->FieldByName("SITUACAO_PED")->AsString(), c.situacao) << c.nome;
    EXPECT_EQ(f->MainTable->FieldByName("CONDICAO_PEDIDO")->AsString(), c.condicao) << c.nome;
  }
  // The situation boxes select by the same word.
  f->cbIncompletos->SetChecked(false);
  f->B_Localiza->userClick();
  EXPECT_EQ(f->MainTable->RecordCount(), 1);
  db.exec(R"sql(DELETE FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE)sql");
  f->B_Localiza->userClick();
  EXPECT_TRUE(f->MainTable->IsEmpty());
}

// The right to release prices is granted before the form opens, and the panel with the filter is
// then visible.
TEST_F(ListaPedidosTest, AwaitingReleaseKeepsOnlyOrdersPricedBelowTheTableWithoutARelease) {
  db.exec(R"sql(UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_LIBERAR_PRECO_VENDA = 1)sql");
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, TIPO_PRECO)
    VALUES (5, 55, 'UN')
  )sql");
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.TABELA_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO)
    VALUES (5, 1, 3)
  )sql");
  // 501 sells at 2.345 a product of 3.00; 502 too, with a release to 2.30;
  // 503 has no price table.
  const char* naTabela =
      R"sql(UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_TABELA_PRECO = 5, SEQUENCIAL_CONDICAO_PAGAMENTO = 7)sql";
  // naTabela has no WHERE, so 503 must be inserted after both calls that use it; an earlier 503
  // would be given the price table too.
  Pedido(1, 501, "E", 0, 1, naTabela);
  // The release expires on 12/03, the day 502 was issued, and is measured against the order's own
  // date: 2.345 is not below 2.30, so 502 is covered. Order 501 has the same client, table and
  // payment terms but dates from 15/03, after the expiry, and still waits.
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE,
                                           SEQUENCIAL_TABELA_PRECO,
                                           SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO,
                                           PRECO_LIBERADO, DATA_VENCIMENTO)
    VALUES (1, 1, 10, 5, 7, 1, 2.30, :D)
  )sql",
          {{"D", Variant(TDateTime(kInicio - 3))}});
  Pedido(2, 502, "E", 3, 1, naTabela);
  Pedido(3, 503, "E", 0);
  TF_DigitacaoPedido* f = Abre();
  ASSERT_TRUE(f->pnlAguardandoLiberacao->Visible());
  // The month to date is needed because 502 is three days old and would be missing from today's
  // list.
  f->ComboPeriodo->userSelect(4);
  f->B_Localiza->userClick();
  ASSERT_EQ(Numeros(f), (std::vector<int>{503, 502, 501}));
  // The click filters the list at once, without another search.
  f->cb_somente_aguardando_liberacao->userClick();
  EXPECT_EQ(Numeros(f), (std::vector<int>{501}));
  EXPECT_EQ(f->MainTable->FieldByName("QTDE_AGUARDANDO_LIBERACAO")->AsInteger(), 1);
}

}  // namespace
