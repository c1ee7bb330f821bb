// The cattle purchase-order list: the planner of a line's slaughter days,
// new orders and their defaults, the status buttons, moving an order to
// another day and opening one order the way the settlement does.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "database/StatementCheck.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Planner.h"

namespace vorta {
namespace {

using ListaOrdemCompra = PurchasingTest;

// The window is the 29 days around today: an order 14 days away is in it,
// one 15 days away is not, nor one of the other line; two orders of a day
// stand one under the other in the order of their numbers.
TEST_F(ListaOrdemCompra, ThePlannerShowsTheLinesOrdersOfItsWindowOnTheirDays) {
  InsereOrdem({101, kHoje, "PE"});
  InsereOrdem({102, kHoje - 14, "FE"});
  InsereOrdem({103, kHoje + 14, "CA"});
  InsereOrdem({104, kHoje + 15, "PE"});
  InsereOrdem({105, kHoje - 15, "AP"});
  InsereOrdem({106, kHoje, "AP"});
  InsereOrdem({107, kHoje, "PE", kBubalinos});
  AbreLista();
  EXPECT_EQ(lista->cxDatePeriodo->Text(), "15/03/2024");
  EXPECT_EQ(OrdensListadas(), (std::vector<int>{102, 101, 106, 103}));
  std::vector<TPlannerItem> itens = lista->DBPlanner2->Items();
  EXPECT_EQ(itens[1].ItemPos, 0);
  EXPECT_EQ(itens[2].ItemPos, 1);
  EXPECT_EQ(itens[0].FontColor, clRed);
  EXPECT_EQ(itens[1].FontColor, clBlack);
  EXPECT_EQ(itens[2].FontColor, clBlue);
  EXPECT_EQ(itens[3].FontColor, clFuchsia);
  EXPECT_NE(itens[1].Notes.find("O.C: Nº 101"), std::string::npos);
  EXPECT_NE(itens[1].Notes.find("Pec: ANTONIO DA BOA VISTA"), std::string::npos);
  EXPECT_NE(itens[1].Notes.find("Cabeças: 20"), std::string::npos);
  EXPECT_NE(itens[1].Notes.find("Não Solicitado"), std::string::npos);
  EXPECT_EQ(lista->DBPlanner2->Month, 3);
  EXPECT_EQ(lista->DBPlanner2->Year, 2024);
  EXPECT_EQ(lista->DBPlanner2->TopColumn, 14);

  // Another line: its orders, the base date kept.
  lista->DBLookupComboBox1->userSelect("Abate Bubalinos");
  EXPECT_EQ(OrdensListadas(), std::vector<int>{107});
  EXPECT_EQ(lista->cxDatePeriodo->Text(), "15/03/2024");
}

// The order row carries its parties, place and figures by the screen's names.
TEST_F(ListaOrdemCompra, AnOrdersRowCarriesItsPartiesPlaceAndFigures) {
  InsereOrdem({101, kHoje, "PE", kBovinos, {{"KM_FRETE", "100"}}});
  InsereItem(1, 101, 1, 10, 18, 300.5);
  InsereItem(2, 101, 2, 5, 12.3333, 250);
  db.exec(
      "INSERT INTO VORTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO) VALUES "
      "(1, 101)");
  db.exec(
      "INSERT INTO VORTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO) VALUES "
      "(2, 101)");
  AbreLista();
  auto t = [this](const char* c) { return lista->MainTable->FieldByName(c)->AsString(); };
  EXPECT_EQ(t("Código Assessor"), "70");
  EXPECT_EQ(t("Pecuarista"), "ANTONIO DA BOA VISTA");
  EXPECT_EQ(t("PREVIDENCIA"), "Segurado Especial");
  EXPECT_EQ(t("CPF_CNPJ"), "987.654.321-00");
  EXPECT_EQ(t("Propriedade Rural"), "Fazenda Boa Vista");
  EXPECT_EQ(t("Cidade"), "UBERABA");
  EXPECT_EQ(t("Distância Total"), "52");
  EXPECT_EQ(t("Descrição Situação"), "Pendente");
  EXPECT_EQ(t("Descrição Moeda"), "REAL");
  EXPECT_EQ(t("Viagens"), "2");
  EXPECT_EQ(t("Total Km"), "200");
  EXPECT_EQ(t("Emissão"), "15 de Março de 2024");
  EXPECT_EQ(t("SITUACAO_ESCALA_OC"), "P");
  // 10 x 18 x 300,50 + 5 x 12,3333 x 250 (69.506,625), to the cent.
  EXPECT_DOUBLE_EQ(lista->MainTable->FieldByName("Valor Total")->AsFloat(), 69506.63);
}

// "&Novo" opens the detail on a new order with the list's defaults; saving
// writes it with the next number, today's days and the position after the
// day's orders.
TEST_F(ListaOrdemCompra, ANewOrderTakesItsDefaultsAndIsWrittenBySaving) {
  InsereOrdem({101, kHoje, "PE"});
  InsereOrdem({102, kHoje, "FE"});
  sqlite3_exec(db.connection().Native(),
               "UPDATE \"vorta.sequences\" SET LAST_VALUE = 500 "
               "WHERE UPPER(NAME) = 'VORTA_PEC.SQ_ORDEM_COMPRA_GADO'",
               nullptr, nullptr, nullptr);
  AbreLista();
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    TQuery* o = d.MainTable;
    auto n = [o](const char* c) { return o->FieldByName(c)->AsFloat(); };
    auto t = [o](const char* c) { return o->FieldByName(c)->AsString(); };
    EXPECT_EQ(n("Número Ordem Compra"), 501);
    EXPECT_EQ(n("Empresa"), 1);
    EXPECT_EQ(n("ID_LINHA_PRODUCAO"), kBovinos);
    EXPECT_EQ(t("Situação"), "PE");
    EXPECT_EQ(n("Data Abate"), kHoje);
    EXPECT_EQ(t("Comprador"), "VORTA");
    for (const char* c : {"Peso Morto", "Pesar Balança", "VALOR_ICMS", "Código Moeda"})
      EXPECT_EQ(n(c), 1) << c;
    for (const char* c : {"Funrural", "CABECA", "NEGOCIACAO_MERCADO_FUTURO", "RASTREADO"})
      EXPECT_EQ(n(c), 0) << c;
    EXPECT_EQ(t("Tipo Frete"), "C");
    EXPECT_EQ(t("TIPO_ABATE"), "P");
    EXPECT_EQ(n("CAMPO_RESOURCE"), 2);
    EXPECT_EQ(d.v_id_modifica_oc, 0);
    // The rancher, the property and the buyer, as their searches give them:
    // an order is not stored without them.
    o->FieldByName("Código Funcionário")->SetAsFloat(5);
    o->FieldByName("Código Pecuarista")->SetAsFloat(kPecuarista);
    o->FieldByName("ID_ENTIDADE_PROPRIETARIO")->SetAsFloat(180);
    o->FieldByName("ID_PECUARISTA")->SetAsFloat(180);
    o->FieldByName("ID_PROPRIEDADE_RURAL")->SetAsFloat(kPropriedade);
    d.DBEditQuantidadeCaminhao->typeAndLeave("3");
    d.B_Grava->userClick();
  });
  lista->B_Novo->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 501 AND TIPO_REGISTRO = 'C' AND SITUACAO = 'PE' AND "
                     "ID_LINHA_PRODUCAO = 1 AND DATA_ABATE = 45366 AND QUANTIDADE_CAMINHAO = 3 AND "
                     "VALOR_ICMS = 1 AND TIPO_FRETE = 'C' AND USUARIO = 'VORTA'"),
            1);
  EXPECT_EQ(OrdensListadas(), (std::vector<int>{101, 102, 501}));
}

// "&Exclui" asks and deletes the order the list stands on; after a No the
// list stays on that order, so a Yes then deletes it and no other.
TEST_F(ListaOrdemCompra, DeletingAsksAndRemovesTheOrder) {
  InsereOrdem({101, kHoje, "PE"});
  InsereOrdem({102, kHoje + 1, "PE"});
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(102)));
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrNo);
  lista->B_Exclui->userClick();
  EXPECT_EQ(OrdensListadas(), (std::vector<int>{101, 102}));
  EXPECT_EQ(lista->MainTable->FieldByName("Número Ordem Compra")->AsInteger(), 102);
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  lista->B_Exclui->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO = 101"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO"), 1);
  EXPECT_EQ(OrdensListadas(), std::vector<int>{101});
}

// An order that was received, slaughtered, settled or weighed is not
// deleted: the rows that point at it would be left without it.
TEST_F(ListaOrdemCompra, AnOrderWithWhatHangsOnItIsNotDeleted) {
  struct Caso {
    const char *tabela, *insere;
  } casos[] = {
      {"VORTA_PEC.RECEBIMENTO_GADO",
       "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) "
       "VALUES (1, 102)"},
      {"VORTA_PEC.NOTA_FISCAL_PRODUTOR",
       "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
       "ID_ORDEM_COMPRA_GADO) VALUES (1, 102)"},
      {"VORTA_PEC.LOTE_ABATE",
       "INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO) VALUES (1, 102)"},
      {"VORTA_PEC.ACERTO",
       "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (1, 102)"},
      {"VORTA_PEC.PESAGEM_GADO",
       "INSERT INTO VORTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO) VALUES "
       "(1, 102)"},
  };
  InsereOrdem({101, kHoje, "PE"});
  InsereOrdem({102, kHoje + 1, "AC"});
  db.exec(
      "INSERT INTO VORTA_PEC.MODIFICA_OC (ID_MODIFICA_OC, ID_ORDEM_COMPRA_GADO) VALUES (1, 102)");
  AbreLista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabela);
    db.exec(c.insere);
    ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(102)));
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    ui.expectDlg(mtInformation,
                 "Atenção! Existe Recebimento Gado, Nota Fiscal do Produtor, Lote de Abate, "
                 "Acerto e/ou Pesagem lançados para esta Ordem de Compra, antes de Excluir a "
                 "Ordem de Compra é necessário que sejam excluídos!");
    lista->B_Exclui->userClick();
    ui.verifyAllConsumed();
    EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO = 102"), 1);
    EXPECT_EQ(db.count("VORTA_PEC.MODIFICA_OC", "ID_ORDEM_COMPRA_GADO = 102"), 1);
    EXPECT_EQ(OrdensListadas(), (std::vector<int>{101, 102}));
    EXPECT_EQ(lista->MainTable->FieldByName("Número Ordem Compra")->AsInteger(), 102);
    db.exec(std::string("DELETE FROM ") + c.tabela);
  }
}

// The status buttons follow the situation; approving needs the company's
// approval and the user among its approvers.
TEST_F(ListaOrdemCompra, StatusButtonsFollowTheOrdersSituation) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  db.exec(
      "INSERT INTO VORTA_PEC.PERMISSAO_APROVACAO (CODIGO_EMPRESA, USUARIO) VALUES (1, 'VORTA')");
  struct Caso {
    const char* situacao;
    bool fechar, cancelar, aprovar;
    const char *dicaFechar, *dicaCancelar, *dicaAprovar, *dicaCalcular;
  } casos[] = {
      {"PE", true, true, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra",
       "Calcula Ordem Compra"},
      {"FE", true, false, true, "Desfazer fechamento", "Cancela Aprovação", "Aprova Ordem Compra",
       "Calcula Ordem Compra"},
      {"CA", false, true, false, "Fecha Ordem Compra", "Desfazer cancelamento",
       "Aprova Ordem Compra", "Calcula Ordem Compra"},
      {"AC", false, false, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra",
       "Desfazer calculo de acerto"},
      {"AP", false, false, true, "Fecha Ordem Compra", "Cancela Aprovação", "Desfazer aprovação",
       "Calcula Ordem Compra"},
      {"RE", false, false, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra",
       "Calcula Ordem Compra"},
  };
  int numero = 100;
  for (const Caso& c : casos) InsereOrdem({++numero, kHoje, c.situacao});
  AbreLista();
  numero = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situacao);
    ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(++numero)));
    EXPECT_EQ(lista->SpeedButton1->Enabled(), c.fechar);
    EXPECT_EQ(lista->SpeedButton2->Enabled(), c.cancelar);
    EXPECT_EQ(lista->SpeedButton4->Enabled(), c.aprovar);
    EXPECT_FALSE(lista->SpeedButton3->Enabled());
    EXPECT_EQ(lista->SpeedButton1->Hint, c.dicaFechar);
    EXPECT_EQ(lista->SpeedButton2->Hint, c.dicaCancelar);
    EXPECT_EQ(lista->SpeedButton4->Hint, c.dicaAprovar);
    EXPECT_EQ(lista->SpeedButton3->Hint, c.dicaCalcular);
  }
  // An approver of another company only: approving stays off.
  db.exec("UPDATE VORTA_PEC.PERMISSAO_APROVACAO SET CODIGO_EMPRESA = 2");
  lista->Hide();
  lista->Show();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(102)));
  EXPECT_FALSE(lista->SpeedButton4->Enabled());
}

// Dropped on another day, the order is written with that slaughter day; the
// forecast's state of the day follows the current order.
TEST_F(ListaOrdemCompra, MovingAnOrderWritesItsNewSlaughterDay) {
  InsereOrdem({101, kHoje, "PE"});
  InsereOrdem({102, kHoje + 2, "PE"});
  db.exec(
      "INSERT INTO VORTA_PEC.ESCALA_ORDEM_COMPRA (ID_ESCALA_ORDEM_COMPRA, ID_LINHA_PRODUCAO, "
      "DATA_ABATE, SITUACAO) VALUES (1, 1, 45368, 'F')");
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UTILIZA_FECHAMENTO_PREVISAO = 1");
  AbreLista();
  std::vector<TPlannerItem> itens = lista->DBPlanner2->Items();
  EXPECT_EQ(itens[1].Color, clBtnFace);  // the closed forecast's day
  lista->DBPlanner2->userSelectItem(1);
  EXPECT_EQ(lista->btnFecharPrevisao->Caption, "&Reabrir Previsão Abate");
  lista->DBPlanner2->userMoveItem(0, TDateTime(kHoje + 3.5));
  EXPECT_EQ(
      db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO = 101 AND DATA_ABATE = 45369"),
      1);
  EXPECT_FALSE(lista->MainTable->UpdatesPending());
  EXPECT_EQ(lista->btnFecharPrevisao->Caption, "&Fechar Previsão Abate");
}

// The settlement opens one received order through the list: its filters by
// name, the order alone whatever its day, and the detail in mode "F".
TEST_F(ListaOrdemCompra, OneOrderOpensThroughTheListsParameters) {
  InsereOrdem({101, kHoje - 200, "RE"});
  InsereOrdem({102, kHoje - 200, "RE"});
  auto* oculta = make<TF_OrdemCompra>(&Application(), "F_OrdemCompra");
  oculta->Q_Empresa->Open();
  oculta->Q_Parametro_Compra->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
  oculta->Q_Parametro_Compra->Open();
  oculta->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
  oculta->Q_Parametros->Open();
  TQuery* m = oculta->MainTable;
  m->ParamByName("EMPRESA").SetAsFloat(1);
  m->ParamByName("ID_LINHA_PRODUCAO").SetAsFloat(kBovinos);
  for (const char* p : {"ASSESSOR", "PROPRIETARIO", "PROPRIETARIO_NOTA", "ID_ESPECIE_GADO",
                        "ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"})
    m->ParamByName(p).SetAsFloat(0);
  m->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(102);
  m->ParamByName("DATA_INICIO").SetValue(Variant(TDateTime(kHoje)));
  m->ParamByName("DATA_FIM").SetValue(Variant(TDateTime(kHoje)));
  m->ParamByName("SITUACAO1").SetAsString("RE");
  for (const char* p : {"SITUACAO2", "SITUACAO3", "SITUACAO4", "SITUACAO5", "SITUACAO6"})
    m->ParamByName(p).SetAsString("");
  m->Open();
  ASSERT_EQ(m->RecordCount(), 1);
  EXPECT_EQ(m->FieldByName("Número Ordem Compra")->AsFloat(), 102);
  oculta->form = "F";
  bool lotes = false;
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    lotes = !d.TabSheet5->TabVisible && !d.TabSheet9->TabVisible && !d.DBDateAbate->Enabled();
    SaiSemGravar(d);
  });
  oculta->B_Altera->Click();
  EXPECT_TRUE(lotes);
  // Every criterion again, by the rancher and by the species of the items.
  InsereItem(1, 101, 2, 10, 18, 300);
  m->Close();
  m->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(0);
  m->ParamByName("ID_ESPECIE_GADO").SetAsFloat(2);
  m->ParamByName("PROPRIETARIO").SetAsFloat(180);
  m->Open();
  ASSERT_EQ(m->RecordCount(), 1);
  EXPECT_EQ(m->FieldByName("Número Ordem Compra")->AsFloat(), 101);
}

// The planner's banner tells the monitoring's verdict on the order's
// property: answered, still under analysis, or never asked for.
TEST_F(ListaOrdemCompra, ThePlannerTellsEachOrdersMonitoring) {
  struct Caso {
    int ordem;
    const char* solicitacao;  // the request's state, none when null
    const char* status;       // the verdict once answered
    const char* banner;
  } casos[] = {{101, "2", "1", "color=\"clGreen\"><B>Liberado"},
               {102, "2", "3", "color=\"clRed\"><B>Bloqueado"},
               {103, "1", nullptr, "color=\"clBlue\"><B>Em Análise"},
               {104, nullptr, nullptr, "color=\"clYellow\"><B>Não Solicitado"}};
  for (const Caso& c : casos) {
    InsereOrdem({c.ordem, kHoje});
    if (c.solicitacao)
      db.exec(
          "INSERT INTO VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, "
          "ID_ORDEM_COMPRA_GADO, SITUACAO_SOLICITACAO, SITUACAO_MONITORAMENTO) VALUES (:O, :O, "
          ":S, :V)",
          {{"O", Variant(c.ordem)},
           {"S", Variant(std::string(c.solicitacao))},
           {"V", c.status ? Variant(std::string(c.status)) : Variant()}});
  }
  AbreLista();
  std::vector<TPlannerItem> itens = lista->DBPlanner2->Items();
  ASSERT_EQ(itens.size(), std::size(casos));
  for (size_t i = 0; i < itens.size(); ++i)
    EXPECT_NE(itens[i].Notes.find(casos[i].banner), std::string::npos) << itens[i].Notes;
}

// Each order carries its own looked-up figures (distances, value, weighings,
// situation, forecast and monitoring) in whichever read of the list it
// comes, and those lookups run for the rows read, not for every order of
// the window before the first: a window of more orders than the list's
// first read, each day's orders in their positions. The distances are the
// property's as the distance routine gives them, also for a property whose
// distances were never filled in and for one that is gone.
TEST_F(ListaOrdemCompra, EachOrderCarriesItsOwnFiguresInEveryRead) {
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
      "DISTANCIA_ASFALTO, DISTANCIA_TERRA) VALUES (11, 181, 'Sítio Novo', 7, 3)");
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO) "
      "VALUES (12, 181, 'Sítio Sem Medida')");
  db.exec(
      "INSERT INTO VORTA_PEC.ESCALA_ORDEM_COMPRA (ID_ESCALA_ORDEM_COMPRA, ID_LINHA_PRODUCAO, "
      "DATA_ABATE, SITUACAO) VALUES (1, 1, 45364, 'F')");
  struct Caso {
    const char* situacao;
    const char* descricao;
    const char* propriedade;  // SQL
    double terra, asfalto;
    const char* verdict;  // the monitoring's answer, none when null
    const char* status;
    int pesagens;
    double valor;                    // of one item of 10 heads, 18 arrobas at 300
    const char* solicitacao = "2";   // the latest request's state
    const char* anterior = nullptr;  // an earlier request's answer
  } casos[] = {
      {"PE", "Pendente", "10", 12, 40, "1", "Liberado", 2, 54000},
      {"FE", "Fechada", "11", 3, 7, "3", "Bloqueado", 0, 0},
      {"AP", "Aprovada", "NULL", 0, 0, nullptr, "", 1, 54000},
      {"RE", "Recebida", "10", 12, 40, "2", "Alerta", 3, 0},
      {"CA", "Cancelada", "11", 3, 7, nullptr, "", 0, 54000},
      {"AC", "Calculada", "NULL", 0, 0, "1", "Liberado", 1, 0},
      {"PE", "Pendente", "12", 0, 0, "1", "Em Análise", 0, 0, "1", "3"},
      {"FE", "Fechada", "99", 0, 0, "9", "Em Aberto", 1, 54000, "2", "1"},
  };
  constexpr int kDias = 9;  // 72 orders, 8 a day, from two days before today
  int numero = 100, pesagem = 0;
  for (int dia = 0; dia < kDias; ++dia)
    for (const Caso& c : casos) {
      ++numero;
      InsereOrdem({numero, kHoje - 2 + dia, c.situacao});
      db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_PROPRIEDADE_RURAL = " +
                  std::string(c.propriedade) + " WHERE ID_ORDEM_COMPRA_GADO = :N",
              {{"N", Variant(numero)}});
      if (c.valor > 0) InsereItem(numero, numero, 1, 10, 18, 300);
      for (int p = 0; p < c.pesagens; ++p)
        db.exec(
            "INSERT INTO VORTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO) VALUES "
            "(:P, :N)",
            {{"P", Variant(++pesagem)}, {"N", Variant(numero)}});
      auto pedido = [&](int id, const char* situacao, const char* verdict) {
        db.exec(
            "INSERT INTO VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, "
            "ID_ORDEM_COMPRA_GADO, SITUACAO_SOLICITACAO, SITUACAO_MONITORAMENTO) VALUES (:I, :N, "
            ":S, :V)",
            {{"I", Variant(id)},
             {"N", Variant(numero)},
             {"S", Variant(std::string(situacao))},
             {"V", Variant(std::string(verdict))}});
      };
      if (c.anterior) pedido(numero, "2", c.anterior);
      if (c.verdict) pedido(1000 + numero, c.solicitacao, c.verdict);
    }
  const int ordens = numero - 100;

  StatementRecorder lidas(db.connection());
  AbreLista();
  TQuery* m = lista->MainTable;
  // The monitoring lookup's own statement, once per order read.
  EXPECT_LT(lidas.Runs("SITUACAO_SOLICITACAO"), ordens);
  ASSERT_EQ(m->RecordCount(), ordens);
  EXPECT_EQ(lidas.Runs("SITUACAO_SOLICITACAO"), ordens);

  int linha = 0;
  for (m->First(); !m->Eof(); m->Next(), ++linha) {
    const Caso& c = casos[linha % std::size(casos)];
    const int dia = linha / static_cast<int>(std::size(casos));
    SCOPED_TRACE("row " + std::to_string(linha));
    auto n = [m](const char* f) { return m->FieldByName(f)->AsFloat(); };
    auto t = [m](const char* f) { return m->FieldByName(f)->AsString(); };
    EXPECT_EQ(n("Número Ordem Compra"), 101 + linha);
    EXPECT_EQ(n("Data Abate"), kHoje - 2 + dia);
    EXPECT_EQ(n("CAMPO_RESOURCE"), linha % std::size(casos));
    EXPECT_EQ(t("Descrição Situação"), c.descricao);
    EXPECT_EQ(n("Distância Terra"), c.terra);
    EXPECT_EQ(n("Distância Asfalto"), c.asfalto);
    EXPECT_EQ(n("Distância Total"), c.terra + c.asfalto);
    for (const char* tipo : {"T", "A"}) {
      BindValues chamada{{"P", m->FieldByName("ID_PROPRIEDADE_RURAL")->Value()},
                         {"E", m->FieldByName("Empresa")->Value()},
                         {"T", Variant(std::string(tipo))}};
      StatementResult r = db.connection().Run(
          "SELECT VORTA_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(:P, :E, :T) "
          "D FROM DUAL",
          chamada);
      EXPECT_EQ(n(*tipo == 'T' ? "Distância Terra" : "Distância Asfalto"),
                r.Rows.at(0).at(0).AsFloat());
    }
    EXPECT_EQ(m->FieldByName("Distância Terra")->DataType(), ftFloat);
    EXPECT_EQ(n("Viagens"), c.pesagens);
    EXPECT_EQ(n("Valor Total"), c.valor);
    EXPECT_EQ(t("SITUACAO_ESCALA_OC"), dia == 0 ? "F" : "P");
    EXPECT_EQ(t("STATUS_MONITORAMENTO"), c.status);
    EXPECT_EQ(t("Emissão"), "15 de Março de 2024");
    EXPECT_EQ(t("DESCR_SIT_NEGOCIACAO_M_FUTURO"), "Pendente");
    EXPECT_NE(t("NUMERO_DESCRICAO_OC").find("O.C: Nº " + std::to_string(101 + linha)),
              std::string::npos);
  }
  EXPECT_EQ(linha, ordens);
}

// A row of the approval history per approval ("AP") and undo ("CA").
TEST_F(ListaOrdemCompra, TheApprovalHistoryTakesOneRowPerStep) {
  InsereOrdem({101, kHoje, "FE"});
  AbreLista();
  lista->InsereLog("AP", 101);
  lista->InsereLog("CA", 101);
  EXPECT_EQ(db.count("VORTA_PEC.HISTORICO_APROVACAO_COMPRA", "ID_ORDEM_COMPRA_GADO = 101"), 2);
  EXPECT_EQ(db.count("VORTA_PEC.HISTORICO_APROVACAO_COMPRA", "TIPO = 'CA'"), 1);
}

}  // namespace
}  // namespace vorta
