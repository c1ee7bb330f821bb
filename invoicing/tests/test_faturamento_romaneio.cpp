// The invoicing screen's romaneio tab: expedited orders are put on a new or
// an open romaneio, ordered for loading and released for invoicing.
#include <gtest/gtest.h>

#include <functional>

#include "edocs/lookups/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "edocs/standin/ManagerEdocStandIn.h"
#include "frame/RotinasBD.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Login_Confirmacao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/tests/InvoicingTest.h"

using namespace vorta;

namespace {

using Estado = InvoicingTest::Estado;

// Fixture that drives the tab through its own controls: orders are ticked in the expedited grid,
// moved to the romaneio grid and then released. Pedidos tells what a grid shows and NoRomaneio
// what the database holds, so a test can tell a change kept on the screen from one already
// written. Adiciona and Libera act on the global F_Faturamento, so a screen must be open before
// they are called.
class AbaRomaneio : public InvoicingTest {
 protected:
  // Both freight modes exist for every test: Expedido defaults to 1, and the mixed-freight refusal
  // switches one order to 0.
  AbaRomaneio() {
    Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA", "1");
    db.exec(
        "INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES "
        "(0, 'EMITENTE')");
    db.exec(
        "INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES "
        "(1, 'DESTINATARIO')");
  }

  // An approved order whose expedition is concluded: number = sequence x 10,
  // one shipped item of 10 kg at 2.50.
  void Expedido(int pedido, int modalidade = 1, int cliente = 10) {
    // No SEQUENCIAL_ROMANEIO is given, so the order starts out on no romaneio and can be offered
    // for one.
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, EXPEDIDO, CODIGO_MODALIDADE_FRETE, DATA_EMISSAO) VALUES (:P, "
        ":P * 10, 1, :C, 'A', 1, :M, :D)",
        {{"P", Variant(pedido)},
         {"C", Variant(cliente)},
         {"M", Variant(modalidade)},
         {"D", Variant(TDateTime(kHoje))}});
    // The item reuses the order's number as its own key, so each order has exactly one item. Its
    // EXPEDIDO flag matters apart from the order's: clearing it alone takes the order off the
    // expedited list.
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "QUANTIDADE, QUANTIDADE_PESO, TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO, EXPEDIDO) VALUES (:P, "
        ":P, 10, 10, 'K', 2.5, 1)",
        {{"P", Variant(pedido)}});
  }

  // The tests insert the orders they want listed before calling this.
  TF_Faturamento& AbreAba() {
    TF_Faturamento& f = Abre();
    f.pgcPrincipal->userSelect(f.tbsRomaneio);
    return f;
  }

  // Goes through the view's record numbers, so the result follows the order of the grid's rows and
  // the dataset is not stepped through. A closed dataset gives an empty list instead of an error,
  // which is its state in the romaneio grid after a release.
  static std::vector<int> Pedidos(TcxGridDBTableView* view) {
    std::vector<int> pedidos;
    TDataSet* ds = view->DataController.DataSet();
    if (!ds->Active()) return pedidos;
    const int i = ds->FieldByName("SEQUENCIAL_PEDIDO")->Index();
    for (int recNo : view->DataRecNos()) pedidos.push_back(ds->RowValue(recNo, i).AsInteger());
    return pedidos;
  }

  // Position i in Pedidos is also the row of the view, and column 0 holds the tick. The cell is
  // toggled, not set: marking an order that is already ticked unticks it. An unlisted order is
  // reported as a failure, but the test runs on.
  static void MarcaPedido(TcxGridDBTableView* view, int pedido) {
    const std::vector<int> pedidos = Pedidos(view);
    for (size_t i = 0; i < pedidos.size(); ++i)
      if (pedidos[i] == pedido) return view->userToggleCell(static_cast<int>(i), view->Columns(0));
    ADD_FAILURE() << "order " << pedido << " is not listed";
  }

  // The order of the arguments does not decide the loading order. The grid lists the higher number
  // first and the orders are added that way, so Adiciona({97, 98}) puts 98 before 97.
  void Adiciona(std::initializer_list<int> pedidos) {
    for (int p : pedidos) MarcaPedido(F_Faturamento->grdPedidosExpedidosDBTableView1, p);
    F_Faturamento->btnAdicionar->userClick();
  }

  // The clerk confirms the release; `depois` scripts what follows the question.
  void Libera(const std::function<void()>& depois = {}) {
    // The answers have to be queued before the click, because the dialogs come up while the click
    // is being handled. `depois` queues its own after the release question, in the order in which
    // they will appear.
    ui.expectDlg(mtConfirmation, "Deseja liberar o Romaneio para o Faturamento?").reply(mrYes);
    if (depois) depois();
    F_Faturamento->btnGravaRomaneio->userClick();
  }

  // Orders of the romaneio by loading position.
  std::vector<int> NoRomaneio(double romaneio) {
    // Reads the table and not the grid, so a new romaneio yields nothing here until it is
    // released.
    std::vector<int> pedidos;
    auto q = AbreQuery(
        "SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R "
        "ORDER BY ORDEM_CARREGAMENTO",
        {{"R", Variant(romaneio)}});
    for (; !q->Eof(); q->Next())
      pedidos.push_back(q->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
    return pedidos;
  }
};

TEST_F(AbaRomaneio, NewRomaneioIsBuiltInMemoryAndWrittenWholeOnRelease) {
  Expedido(81);
  Expedido(82);
  Expedido(83);
  // The order itself stays marked as expedited; only its item is not. That is enough to keep 82
  // out of the list checked below.
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 82");
  TF_Faturamento& f = AbreAba();
  ASSERT_EQ(Pedidos(f.grdPedidosExpedidosDBTableView1), (std::vector<int>{83, 81}));
  // 10 kg at 2.50 make 25.
  EXPECT_DOUBLE_EQ(f.Q_PedidosExpedidos->FieldByName("VALOR_TOTAL")->AsFloat(), 25);
  EXPECT_FALSE(f.btnGravaRomaneio->Enabled());

  Adiciona({83, 81});
  // The number is kept now because the release resets the screen, while the checks on the database
  // still need it.
  const double numero = f.Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  EXPECT_EQ(f.lblNumeroRomaneio->Caption,
            "&Romaneio  - " + std::to_string(static_cast<int>(numero)));
  EXPECT_EQ(Pedidos(f.grdPedidoRomaneioDBTableView1), (std::vector<int>{83, 81}));
  EXPECT_TRUE(Pedidos(f.grdPedidosExpedidosDBTableView1).empty());
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);  // nothing written before the release
  EXPECT_EQ(f.grdPedidoRomaneioDBTableView1->DataController.FooterSummaryValue(2).AsInteger(), 2);

  // The second order loads first; moving the first one up does nothing.
  f.btnOrdemDown->userClick();
  // From {83, 81}, moving 83 down gives {81, 83}. The cursor stays on the moved order, so the next
  // click acts on 83 again; it is now last and nothing changes.
  EXPECT_EQ(Pedidos(f.grdPedidoRomaneioDBTableView1), (std::vector<int>{81, 83}));
  EXPECT_EQ(f.Q_Pedido_RomaneioTMP->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 83);
  f.btnOrdemDown->userClick();
  EXPECT_EQ(Pedidos(f.grdPedidoRomaneioDBTableView1), (std::vector<int>{81, 83}));

  f.pgcRomaneio->userSelect(f.tbsRomaneioDados);
  f.DBEdit_Lacre->typeAndLeave("L-77");
  Libera();
  // One row must meet all the conditions together: the seal typed on the data tab, the company,
  // and the freight mode that both orders share.
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO",
                     "EXPEDIDO = 1 AND NUMERO_LACRE = 'L-77' AND "
                     "CODIGO_EMPRESA = 1 AND CODIGO_MODALIDADE_FRETE = 1"),
            1);
  // The positions written are those after the move, not those in which the orders were added.
  EXPECT_EQ(NoRomaneio(numero), (std::vector<int>{81, 83}));
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "USUARIO_INCLUSAO_ROMANEIO IS NOT NULL"), 2);
  // A successful release leaves the screen ready for the next romaneio: no number chosen, the
  // order list closed and nothing to release.
  EXPECT_EQ(f.edtRomaneio->Text(), "Novo");
  EXPECT_FALSE(f.Q_Pedido_RomaneioTMP->Active());
  EXPECT_FALSE(f.btnGravaRomaneio->Enabled());
}

// Both order grids name their client column as the plant names its clients.
TEST_F(AbaRomaneio, TheClientColumnsAreNamedByTheSalesParameters) {
  // The values bring their own SQL quotes, unlike the numeric parameters elsewhere.
  for (auto [tipo, titulo] :
       {std::pair{"'R'", "Razão Social"}, std::pair{"'F'", "Nome Fantasia"}}) {
    SCOPED_TRACE(titulo);
    Parametro("TIPO_NOME_CLIENTE", tipo);
    // The parameter is set before the screen opens, and the screen is freed at the end of the
    // pass, so each title is checked on a newly opened one.
    TF_Faturamento& f = AbreAba();
    for (TcxGridDBTableView* v :
         {f.grdPedidosExpedidosDBTableView1, f.grdPedidoRomaneioDBTableView1})
      EXPECT_EQ(v->GetColumnByFieldName("NOME_CLIENTE")->Caption, titulo);
    f.Free();
  }
}

// Both order grids' selection buttons tick, untick and invert what the grid
// shows and leave the clerk on the order he stood on.
TEST_F(AbaRomaneio, SelectionButtonsOfBothOrderGridsTickWhatTheGridShows) {
  Expedido(81);
  Expedido(82);
  Expedido(83);
  TF_Faturamento& f = AbreAba();
  // Like Pedidos, but keeps only the rows whose SELECIONA is 1, in the order the grid shows them.
  auto marcados = [](TcxGridDBTableView* view) {
    std::vector<int> pedidos;
    TDataSet* ds = view->DataController.DataSet();
    const int iPedido = ds->FieldByName("SEQUENCIAL_PEDIDO")->Index();
    const int iMarca = ds->FieldByName("SELECIONA")->Index();
    for (int recNo : view->DataRecNos())
      if (ds->RowValue(recNo, iMarca).AsInteger() == 1)
        pedidos.push_back(ds->RowValue(recNo, iPedido).AsInteger());
    return pedidos;
  };
  struct Grade {
    TcxGridDBTableView* view;
    TSpeedButton *todos, *nenhum, *inverte;
  };
  // The button names do not tell what they do or which grid they serve; the fields of Grade give
  // each one its role: tick all, untick all, invert.
  const Grade expedidos{f.grdPedidosExpedidosDBTableView1, f.SpeedButton4, f.SpeedButton5,
                        f.SpeedButton6};
  const Grade romaneio{f.grdPedidoRomaneioDBTableView1, f.SpeedButton3, f.SpeedButton7,
                       f.SpeedButton8};

  for (const Grade& g : {expedidos, romaneio}) {
    SCOPED_TRACE(g.view->Name());
    // The second pass needs the orders in the romaneio grid. Adiciona toggles ticks, so it relies
    // on the first pass having ended with every order unticked. The orders arrive in the other
    // grid unticked as well.
    if (g.view == romaneio.view) Adiciona({81, 82, 83});
    ASSERT_EQ(Pedidos(g.view), (std::vector<int>{83, 82, 81}));
    MarcaPedido(g.view, 83);
    // The rows are 83, 82, 81, so row 1 is order 82. It becomes the current record, which must
    // still be so after all the buttons have been used.
    g.view->userClickRow(1);  // order 82
    g.inverte->userClick();
    // Only 83 was ticked, so inverting leaves 82 and 81.
    EXPECT_EQ(marcados(g.view), (std::vector<int>{82, 81}));
    g.todos->userClick();
    EXPECT_EQ(marcados(g.view), (std::vector<int>{83, 82, 81}));
    // Inverting a fully ticked grid must clear it; the untick button is tried on a full grid of
    // its own just after.
    g.inverte->userClick();
    EXPECT_TRUE(marcados(g.view).empty());
    g.todos->userClick();
    g.nenhum->userClick();
    EXPECT_TRUE(marcados(g.view).empty());
    EXPECT_EQ(g.view->DataController.DataSet()->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 82);
  }
}

TEST_F(AbaRomaneio, ReleaseRefusalsWriteNothing) {
  // The way a refusal reaches the clerk, which decides what has to be queued or collected for it.
  enum Aviso { Dialogo, Caixa, Erro };
  const struct {
    const char* caso;
    std::vector<std::string> preparo;
    Aviso aviso;
    const char* mensagem;
  } casos[] = {
      {"mixed freight",
       {"UPDATE VORTA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1",
        "UPDATE VORTA_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = 0 WHERE SEQUENCIAL_PEDIDO = 92"},
       Caixa,
       "Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete "
       "diferentes. Verifique!"},
      {"no delivery order setting",
       {"DELETE FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"},
       Dialogo,
       "É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de "
       "vendas. "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Expedido(91);
    Expedido(92);
    TF_Faturamento& f = AbreAba();
    Adiciona({91, 92});
    // The case is set up only after the orders are on the romaneio. Both carried mode 1 when they
    // were added, so the release has to notice what the tables hold at that moment, such as 92 now
    // having mode 0.
    for (const std::string& sql : c.preparo) db.exec(sql);
    Libera([&] {
      if (c.aviso == Caixa) ui.expectBox(c.mensagem);
      if (c.aviso == Dialogo) ui.expectDlg(mtWarning, c.mensagem);
    });
    if (c.aviso == Erro) {
      auto erros = takeErrors();
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_EQ(erros[0].Raw, c.mensagem);
    }
    // The order rows are checked besides the romaneio itself, since a release writes to both.
    EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
    EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 0);
    EXPECT_TRUE(f.btnGravaRomaneio->Enabled());  // the clerk can mend and try again
    // Checked within the pass, so that a message that never came up is reported under its own case
    // and does not carry over to the next.
    ui.verifyAllConsumed();
    Application().Dispatch([&] { f.Free(); });
    // The global must not go on pointing at the freed form.
    F_Faturamento = nullptr;
    // The next case inserts orders 91 and 92 again, so the old ones have to go, items before their
    // orders. The parameters are rebuilt from nothing because one case deletes the company's row
    // and another changes it.
    db.exec("DELETE FROM VORTA_VEN.ITEM_PEDIDO");
    db.exec("DELETE FROM VORTA_VEN.PEDIDO");
    db.exec("DELETE FROM VORTA_VEN.CATEGORIA_PEDIDO");
    db.exec("DELETE FROM VORTA_VEN.PARAMETROS");
    db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA", "1");
  }
}

// A client with an overdue title goes on the romaneio only when the clerk
// goes on and a user with the right confirms it, under that user's name.
TEST_F(AbaRomaneio, OverdueClientNeedsTheClerksYesAndAConfirmedUserWithTheRight) {
  Parametro("VALIDA_CLIENTE_DEV_ROMANEIO", "1");
  db.exec("INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO) VALUES (1, 'CO')");
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (11, 'CLIENTE ONZE')");
  // Due five days before the test's day and belonging to client 11 alone, so only the second order
  // of each pass raises the question.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, "
      "CODIGO_EMPRESA_LOCAL, ID_ESPECIE_COBRANCA, DATA_VENCIMENTO) VALUES (1, 11, 1, 1, :D)",
      {{"D", Variant(TDateTime(kHoje - 5))}});
  // Both users exist and share a password, so the login succeeds for either and only the right
  // tells the cases apart.
  db.addUser("MARIA", "segredo");
  db.addUser("JOAO", "segredo");
  db.exec(
      "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
      "PERMITE_CLIENTE_DEV_ROMANEIO) VALUES (98, 'MARIA', 1), (99, 'JOAO', 0)");
  const struct {
    int resposta;         // to the overdue title
    const char* usuario;  // who confirms, none when the clerk says no
    const char* recusa;   // the refusal of the confirmed user
    bool incluido;        // the overdue client's order is on the romaneio
  } casos[] = {
      {IDNO, nullptr, nullptr, false},
      {IDYES, "JOAO",
       "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem "
       "de Romaneio!",
       false},
      {IDYES, "MARIA", nullptr, true},
  };
  // Orders of earlier passes stay in the database, so each pass takes a new pair: 95 and 96, then
  // 97 and 98, then 99 and 100. The second of each pair belongs to the overdue client.
  int pedido = 95;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.usuario ? c.usuario : "não");
    Expedido(pedido);
    Expedido(pedido + 1, 1, 11);
    TF_Faturamento& f = AbreAba();
    Adiciona({pedido, pedido + 1});
    const double numero = f.Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
    // Queued in the order the release asks: the overdue title, the login only if the answer was
    // yes, and the refusal only if that user lacks the right.
    Libera([&] {
      ui.expectBox("O cliente \"11 - ").containing().reply(c.resposta);
      if (c.usuario)
        ui.onModal<TF_Login_Confirmacao>([&](TF_Login_Confirmacao& login) {
          login.Usuario->typeAndLeave(c.usuario);
          login.Senha->typeText("segredo");
          login.pressKey(VK_RETURN);
        });
      if (c.recusa) ui.expectBox(c.recusa);
    });
    // The grid lists the higher order first and loads in its order.
    EXPECT_EQ(NoRomaneio(numero),
              c.incluido ? (std::vector<int>{pedido + 1, pedido}) : (std::vector<int>{pedido}));
    // The order carries the name of the user who confirmed it. Otherwise the refused order is back
    // on the expedited list, at the top because it has the highest number; the one refused in an
    // earlier pass is still listed below it.
    if (c.incluido)
      EXPECT_EQ(db.value("SELECT USUARIO_INCLUSAO_ROMANEIO FROM VORTA_VEN.PEDIDO WHERE "
                         "SEQUENCIAL_PEDIDO = :P",
                         {{"P", Variant(pedido + 1)}})
                    .AsString(),
                "MARIA");
    else
      EXPECT_EQ(Pedidos(f.grdPedidosExpedidosDBTableView1).front(), pedido + 1);
    f.Free();
    F_Faturamento = nullptr;
    pedido += 2;
  }
}

// When the clerk refuses every order, nothing is released: no romaneio
// without orders is written, and the clerk can take the order off or retry.
TEST_F(AbaRomaneio, ReleaseWhoseOrdersAreAllRefusedWritesNothing) {
  Parametro("VALIDA_CLIENTE_DEV_ROMANEIO", "1");
  db.exec("INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO) VALUES (1, 'CO')");
  // The title belongs to client 10, Expedido's default, so the only order on the romaneio is the
  // one in question.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, "
      "CODIGO_EMPRESA_LOCAL, ID_ESPECIE_COBRANCA, DATA_VENCIMENTO) VALUES (1, 10, 1, 1, :D)",
      {{"D", Variant(TDateTime(kHoje - 5))}});
  Expedido(97);
  TF_Faturamento& f = AbreAba();
  Adiciona({97});
  Libera([&] {
    ui.expectBox("O cliente \"10 - ").containing().reply(IDNO);
    ui.expectDlg(mtWarning, "Nenhum pedido foi incluído no Romaneio. O Romaneio não foi liberado.");
  });
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 0);
  // The refused order stays on the romaneio grid here, whereas it goes back to the expedited list
  // when another order of the same release is accepted.
  EXPECT_EQ(Pedidos(f.grdPedidoRomaneioDBTableView1), (std::vector<int>{97}));
  EXPECT_TRUE(f.btnGravaRomaneio->Enabled());
  // Giving up must also end the transaction, or later work on the same connection would join it.
  EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
}

// Inside a transaction its caller opened, the release joins it and leaves the
// commit to the caller.
TEST_F(AbaRomaneio, ReleaseInsideACallersTransactionStaysTheCallersToCommit) {
  Expedido(94);
  TF_Faturamento& f = AbreAba();
  Adiciona({94});
  TDatabase& banco = *DataModule_Library->Database1;
  // Opened before the release, so the release finds it already active.
  banco.StartTransaction();
  Libera();
  EXPECT_TRUE(banco.InTransaction());
  // The row is visible inside the transaction, which shows that the release did write; the
  // rollback below then shows that it did not commit.
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "EXPEDIDO = 1"), 1);
  banco.Rollback();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 0);
  // The screen was reset by the release and knows nothing of the caller's rollback.
  EXPECT_EQ(f.edtRomaneio->Text(), "Novo");
}

TEST_F(AbaRomaneio, TheChooserShowsEachRomaneiosDateOrdersAndObservation) {
  Romaneio(500, Estado::Pendente);
  Romaneio(501, Estado::Pendente, kHoje + 1);
  // Each romaneio comes with one order numbered ten times its own: 5000 and 5010. Moving 5000 over
  // leaves 500 with none and 501 with two, the counts expected below.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 501 WHERE SEQUENCIAL_PEDIDO = 5000");
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET OBSERVACOES = 'CARGA FRIA' WHERE SEQUENCIAL_ROMANEIO = 501");
  TF_Faturamento& f = AbreAba();
  EXPECT_EQ(f.ComboRomaneio->ListColumns(),
            (std::vector<std::string>{"Número", "Data", "Qtde. Pedidos", "Observação"}));
  // "Novo" comes first and then the higher number. The time is shown only when the date has one:
  // 501 is dated at midnight and shows the day alone. A romaneio without orders is still offered,
  // with a count of 0.
  EXPECT_EQ(f.ComboRomaneio->ListRows(),
            (std::vector<std::vector<std::string>>{{"Novo", "", "", ""},
                                                   {"501", "16/03/2024", "2", "CARGA FRIA"},
                                                   {"500", "15/03/2024 10:00:00", "0", ""}}));
  // The edit shows the number, and the number picks the romaneio.
  f.ComboRomaneio->userSelect("501");
  EXPECT_EQ(f.ComboRomaneio->Text(), "501");
  EXPECT_EQ(Pedidos(f.grdPedidoRomaneioDBTableView1), (std::vector<int>{5000, 5010}));
}

TEST_F(AbaRomaneio, OpenRomaneioChangesAtOnceAndCancellingKeepsThem) {
  Romaneio(500, Estado::Pendente);  // order 5000 on it
  // Gives the existing order a position, so that the added ones have something to follow.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO = 5000");
  Parametro("UTILIZA_ORDEM_ENTREGA", "1");
  Expedido(97);
  Expedido(98);
  TF_Faturamento& f = AbreAba();
  f.ComboRomaneio->userSelect("500");
  EXPECT_EQ(f.edtRomaneio->Text(), "500");
  EXPECT_EQ(Pedidos(f.grdPedidoRomaneioDBTableView1), (std::vector<int>{5000}));

  // A romaneio that already exists is changed in the database by the add button itself, with no
  // release: 98 and 97 go after 5000. Removing 98 is written at once in the same way and puts it
  // back on the expedited list.
  Adiciona({97, 98});
  EXPECT_EQ(NoRomaneio(500), (std::vector<int>{5000, 98, 97}));
  MarcaPedido(f.grdPedidoRomaneioDBTableView1, 98);
  f.btnRemover->userClick();
  EXPECT_EQ(NoRomaneio(500), (std::vector<int>{5000, 97}));
  EXPECT_EQ(Pedidos(f.grdPedidosExpedidosDBTableView1), (std::vector<int>{98}));

  ui.expectDlg(mtConfirmation, "Deseja cancelar a liberação do Romaneio?").reply(mrYes);
  f.btnCancelaRomaneio->userClick();
  EXPECT_EQ(f.edtRomaneio->Text(), "Novo");
  // Cancelling only lets go of the romaneio on the screen; the additions and removals made before
  // it stay.
  EXPECT_EQ(NoRomaneio(500), (std::vector<int>{5000, 97}));

  // Released with the delivery order: the last loaded is delivered first.
  f.ComboRomaneio->userSelect("500");
  Libera();
  // With UTILIZA_ORDEM_ENTREGA on, the release turns the positions round: {5000, 97} becomes {97,
  // 5000}.
  EXPECT_EQ(NoRomaneio(500), (std::vector<int>{97, 5000}));
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO = 500 AND EXPEDIDO = 1"), 1);
}

TEST_F(AbaRomaneio, NothingTickedIsRefusedAndCancelledNumbersAreNotReused) {
  Expedido(99);
  TF_Faturamento& f = AbreAba();
  ui.expectDlg(mtWarning, "Não foi selecionado nenhum pedido para adicionar o Romaneio.");
  f.btnAdicionar->userClick();
  Adiciona({99});
  const double primeiro = f.Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  // Order 99 is on the romaneio but arrived there unticked, so there is nothing to remove.
  ui.expectDlg(mtWarning, "Não foi selecionado um pedido para remover do Romaneio.");
  f.btnRemover->userClick();
  ui.expectDlg(mtConfirmation, "Deseja cancelar a liberação do Romaneio?").reply(mrYes);
  f.btnCancelaRomaneio->userClick();
  // Nothing of the new romaneio was in the database, so cancelling simply offers its order again.
  EXPECT_EQ(Pedidos(f.grdPedidosExpedidosDBTableView1), (std::vector<int>{99}));
  Adiciona({99});
  // The number is taken when the first order is added, and cancelling does not give it back. The
  // test asks only for a greater number, not for the next one.
  EXPECT_GT(f.Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat(), primeiro);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
}

}  // namespace

namespace {

// The clients of the orders going on a romaneio are asked at the taxpayer
// registry (the document manager's stand-in) before the release writes
// anything: the orders are not on the romaneio yet, and no transaction is
// open while the registry answers.
class AbaRomaneioSefaz : public AbaRomaneio {
 protected:
  AbaRomaneioSefaz() {
    manager.AceitaConta({"11111111000111", "1", "edoc", "segredo"});
    db.exec(
        "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
        "EDOC_USUARIO, EDOC_SENHA) VALUES (1, '127.0.0.1', :PORTA, '1', 'edoc', 'segredo')",
        {{"PORTA", Variant(manager.Porta())}});
    // The consultation is switched on by the order's category; the update that ends this
    // constructor puts both orders in it.
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, "
        "CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (1, 1)");
    // Client 10 is there already and only gets the tax data the consultation needs; client 11 is
    // created with them.
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET CGC = '33.444.555/0001-81', UF = 'SP', TIPO_PESSOA = 'J', "
        "NOME_FANTAZIA = 'BOI BOM' WHERE CODIGO_CLIENTE = 10");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, UF, "
        "TIPO_PESSOA) VALUES (11, 'ATACADO', 'ATACADO', '44.555.666/0001-00', 'SP', 'J')");
    // Client 11 is enabled in every test. Each test registers the answer for client 10, which
    // alone decides the outcome.
    manager.Contribuinte("44.555.666/0001-00", "SP", Cadastro("1"));
    Expedido(91, 1, 10);
    Expedido(92, 1, 11);
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 1");
  }
  // Builds a registry answer with one registration found. Only cSit varies: "1" is an enabled
  // taxpayer and "0" one that gets the client blocked.
  static std::string Cadastro(const std::string& csit) {
    return "<retConsCad versao=\"2.00\"><infCons><cStat>111</cStat><xMotivo>Consulta cadastro "
           "com uma ocorrencia</xMotivo><infCad><IE>1</IE><cSit>" +
           csit + "</cSit><xNome>X</xNome><UF>SP</UF></infCad></infCons></retConsCad>";
  }
  // Releases the romaneio of both orders; answers whether a transaction was
  // open while the registry was asked.
  bool LiberaComConsulta(const std::function<void()>& depois = {}) {
    TF_Faturamento& f = AbreAba();
    Adiciona({91, 92});
    // Stored in the member before Libera runs `depois`, because a test's callback builds the
    // expected message from it.
    numero = f.Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
    bool emTransacao = true;
    // The handler has to close the form itself, since the release waits for the modal to end.
    ui.onModal<TF_ExpedicaoNovoConsultaClienteSefaz>([&](TF_ExpedicaoNovoConsultaClienteSefaz& c) {
      emTransacao = DataModule_Library->Database1->InTransaction();
      c.Close();
    });
    Libera(depois);
    return emTransacao;
  }
  // An order that has no mark reads as an empty string.
  std::string SituacaoSefaz(int pedido) {
    return db
        .value(
            "SELECT SITUACAO_SEFAZ_EXPEDICAO FROM VORTA_VEN.PEDIDO WHERE "
            "SEQUENCIAL_PEDIDO = :P",
            {{"P", Variant(pedido)}})
        .AsString();
  }

  // Built before the constructor's body runs, which needs its port for the settings row.
  edoc::ManagerEdocStandIn manager;
  double numero = 0;
};

TEST_F(AbaRomaneioSefaz, ABlockedClientRefusesTheReleaseAndNothingOfItIsWritten) {
  manager.Contribuinte("33.444.555/0001-81", "SP", Cadastro("0"));
  bool emTransacao = LiberaComConsulta([&] {
    // The message names the romaneio by the number it had on the screen, though no such row will
    // exist, and ends with the code of the blocked client, 10.
    ui.expectDlg(mtError, "OPERAÇÃO NÃO PERMITIDA! O Romaneio (" +
                              std::to_string(static_cast<int>(numero)) +
                              ") possui Cliente(s) Bloqueado(s). \r10");
  });
  EXPECT_TRUE(emTransacao);
  // One request for each client: the blocked one does not keep the other from being asked.
  EXPECT_EQ(manager.Requisicoes("nfe", "conscad").size(), 2u);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 0);
  // The check's marks and the client's block go back with the refused release.
  EXPECT_EQ(SituacaoSefaz(91), "");
  EXPECT_EQ(SituacaoSefaz(92), "");
  EXPECT_EQ(db.count("VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.OCORRENCIA_CLIENTE"), 0);
  // The orders are still on the screen's romaneio, so the clerk can try again.
  EXPECT_TRUE(F_Faturamento->btnGravaRomaneio->Enabled());
}

TEST_F(AbaRomaneioSefaz, EnabledClientsLetTheReleaseGoOn) {
  manager.Contribuinte("33.444.555/0001-81", "SP", Cadastro("1"));
  EXPECT_TRUE(LiberaComConsulta());
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 2);
  // With the release committed, the mark of the check stays on the order.
  EXPECT_EQ(SituacaoSefaz(91), "H");
}

}  // namespace
