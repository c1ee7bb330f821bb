// An order moves on from the list's status buttons and the detail's: closed
// with its payment forms adding up, reopened unless its transport is
// planned, cancelled with its reason, approved by a confirmed approver
// together with the webhook, and each step undone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "livestock/purchasing/U_JustificativaOrdemCompraGado.h"
#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/net/tests/LocalHttpServer.h"

namespace vorta {
namespace {

class SituacoesOrdem : public PurchasingTest {
 protected:
  // Payment forms of an order by their percentages.
  void Formas(int ordem, const std::vector<double>& percentuais) {
    for (double p : percentuais)
      db.exec(
          "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
          "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (:I, :O, 1, :P)",
          {{"I", Variant(++forma_)}, {"O", Variant(ordem)}, {"P", Variant(p)}});
  }
  std::string Situacao(int ordem) {
    return db
        .value("SELECT SITUACAO FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = " +
               std::to_string(ordem))
        .AsString();
  }
  // The company approves its orders and the program's user, whose password
  // is "segredo", is its approver.
  void Aprovador() {
    db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
    db.exec(
        "INSERT INTO VORTA_PEC.PERMISSAO_APROVACAO (CODIGO_EMPRESA, USUARIO) VALUES (1, 'VORTA')");
    db.addUser("VORTA", "segredo");
  }
  // The login confirmation answered with `senhas` in turn; the last one
  // confirms, or an empty one gives up.
  void Confirma(std::vector<std::string> senhas) {
    ui.onModal<TF_LoginOrdemCompra>([senhas](TF_LoginOrdemCompra& f) {
      EXPECT_EQ(f.Edit1->Text(), "VORTA");
      for (const std::string& s : senhas) {
        if (s.empty()) {
          f.B_Cancela->userClick();
          return;
        }
        f.Edit2->typeText(s);
        f.B_OK->userClick();
      }
    });
    for (size_t i = 0; i + 1 < senhas.size(); ++i)
      ui.expectDlg(mtError, "Senha e usuário não combinam !").reply(mrOk);
  }
  void Webhook(const std::string& url) {
    SessaoParaConexoesProprias("segredo");
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
        "VALUES (1, 'CorvellaWebhooks', :U, 'erp', 'segredo')",
        {{"U", Variant(url)}});
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO) VALUES (1, 1, 'OrdemCompraAnimais')");
  }
  bool Localiza(int ordem) {
    return lista->MainTable->Locate("Número Ordem Compra", Variant(ordem));
  }

 private:
  int forma_ = 0;
};

// The payment forms must add up to 100%, summed as the database keeps them;
// a refused order stays pending.
TEST_F(SituacoesOrdem, ClosingNeedsPaymentFormsAddingUpToAHundred) {
  struct Caso {
    int ordem;
    std::vector<double> percentuais;
    const char* recusa;  // null: the order closes
    bool pergunta;       // the question comes before the refusal
  } casos[] = {
      {101,
       {},
       "Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento "
       "seja igual a 100%! \rPercentual informado na Ordem de Compra: 0%!",
       false},
      {102,
       {60, 39.5},
       "Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento "
       "seja igual a 100%! \rPercentual informado na Ordem de Compra: 99,5%!",
       false},
      {103, {60.5, 40}, "A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! ", true},
      {104, {60.1, 39.9}, nullptr, true},
  };
  for (const Caso& c : casos) {
    InsereOrdem({c.ordem, kHoje, "PE"});
    Formas(c.ordem, c.percentuais);
  }
  AbreLista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ordem);
    ASSERT_TRUE(Localiza(c.ordem));
    if (c.pergunta) ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
    if (c.recusa) ui.expectDlg(mtError, c.recusa).reply(mrOk);
    lista->SpeedButton1->userClick();
    EXPECT_EQ(Situacao(c.ordem), c.recusa ? "PE" : "FE");
  }
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 104 AND DATA_FECHAMENTO = 45366 AND "
                     "USUARIO_FECHAMENTO = 'VORTA'"),
            1);
  EXPECT_EQ(lista->MainTable->FieldByName("Situação")->AsString(), "FE");
  EXPECT_EQ(lista->SpeedButton1->Hint, "Desfazer fechamento");
}

// Automatic approval within tolerance needs the company's approvals: with
// the parameters contradicting each other the closing the package made is
// taken back, on the list and on the detail alike.
TEST_F(SituacoesOrdem, AClosingTheParametersRefuseLeavesTheOrderPending) {
  db.exec(
      "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET APROVACAO_PRECO_ACIMA_WF = 1, "
      "VALIDAR_COTA_OC = 2");
  InsereOrdem({101, kHoje, "PE"});
  Formas(101, {100});
  const char* aviso =
      "Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É "
      "ncessário habilitar \"Utiliza Aprovação de Ordens de Compra\" nos Parâmetros de Compra "
      "de Matéria-Prima";
  AbreLista();
  ASSERT_TRUE(Localiza(101));
  ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
  ui.expectDlg(mtWarning, aviso).reply(mrOk);
  lista->SpeedButton1->userClick();
  EXPECT_EQ(Situacao(101), "PE");
  EXPECT_EQ(lista->MainTable->FieldByName("Situação")->AsString(), "PE");

  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
    ui.expectDlg(mtWarning, aviso).reply(mrOk);
    d.SpeedButton25->userClick();
    EXPECT_EQ(Situacao(101), "PE");
    EXPECT_EQ(d.MainTable->FieldByName("Situação")->AsString(), "PE");
    SaiSemGravar(d);
  });
}

// With the supply-chain monitoring in use an order closes only with its
// monitoring number.
TEST_F(SituacoesOrdem, ClosingUnderMonitoringNeedsTheMonitoringNumber) {
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UTILIZA_INTEGRACAO_NICEPLANET = 1");
  InsereOrdem({101, kHoje, "PE"});
  InsereOrdem({102, kHoje, "PE", kBovinos, {{"NUMERO_MONITORAMENTO_TAC", "'TAC-77'"}}});
  Formas(101, {100});
  Formas(102, {100});
  AbreLista();
  ASSERT_TRUE(Localiza(101));
  ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
  ui.expectDlg(mtWarning, "Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ")
      .reply(mrOk);
  lista->SpeedButton1->userClick();
  EXPECT_EQ(Situacao(101), "PE");
  ASSERT_TRUE(Localiza(102));
  ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
  lista->SpeedButton1->userClick();
  EXPECT_EQ(Situacao(102), "FE");
}

// The settlement's calculation and its undo, as the list runs them.
TEST_F(SituacoesOrdem, TheListCalculatesAReceivedOrderAndUndoesIt) {
  InsereOrdem({101, kHoje, "RE"});
  AbreLista();
  ASSERT_TRUE(Localiza(101));
  ui.expectDlg(mtConfirmation, "Deseja calcular a ordem selecionada?").reply(mrNo);
  lista->SpeedButton3Click(nullptr);
  EXPECT_EQ(Situacao(101), "RE");
  ui.expectDlg(mtConfirmation, "Deseja calcular a ordem selecionada?").reply(mrYes);
  lista->SpeedButton3Click(nullptr);
  EXPECT_EQ(Situacao(101), "AC");
  EXPECT_EQ(lista->MainTable->FieldByName("Descrição Situação")->AsString(), "Calculada");
  EXPECT_EQ(lista->SpeedButton3->Hint, "Desfazer calculo de acerto");
  ui.expectDlg(mtConfirmation, "Deseja desfazer o calculo de acerto?").reply(mrYes);
  lista->SpeedButton3Click(nullptr);
  EXPECT_EQ(Situacao(101), "RE");
  EXPECT_EQ(lista->MainTable->FieldByName("Descrição Situação")->AsString(), "Recebida");
}

// Finished transport planning refuses the reopening before any question;
// without it the order is pending again, its closing forgotten.
TEST_F(SituacoesOrdem, ReopeningWaitsForTheTransportPlanningToBeUndone) {
  InsereOrdem({101,
               kHoje,
               "FE",
               kBovinos,
               {{"DATA_FECHAMENTO", "DATE '2024-03-14'"}, {"USUARIO_FECHAMENTO", "'VORTA'"}}});
  Formas(101, {100});
  db.exec(
      "INSERT INTO VORTA_PEC.TRANSPORTE_ANIMAL (ID_TRANSPORTE_ANIMAL, ID_ORDEM_COMPRA_GADO, "
      "DATA_ENCERRAMENTO) VALUES (1, 101, DATE '2024-03-14')");
  AbreLista();
  ASSERT_TRUE(Localiza(101));
  ui.expectDlg(mtWarning,
               "ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de "
               "transporte finalizado para a mesma.\rPara realizar essa operação será necessário "
               "desfazer a finalização do(s) planejamento(s) de transporte desta ordem de compra!")
      .reply(mrOk);
  lista->SpeedButton1->userClick();
  EXPECT_EQ(Situacao(101), "FE");

  db.exec("UPDATE VORTA_PEC.TRANSPORTE_ANIMAL SET DATA_ENCERRAMENTO = NULL");
  ui.expectDlg(mtConfirmation, "Deseja desfazer o fechamento?").reply(mrYes);
  lista->SpeedButton1->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "SITUACAO = 'PE' AND DATA_FECHAMENTO IS NULL AND USUARIO_FECHAMENTO IS NULL"),
            1);
  EXPECT_EQ(lista->SpeedButton1->Hint, "Fecha Ordem Compra");
}

// A received order cannot be cancelled; another is cancelled with the reason
// typed, and its undo makes it pending again.
TEST_F(SituacoesOrdem, CancellingKeepsItsReasonAndIsUndone) {
  InsereOrdem({101, kHoje, "PE"});
  InsereOrdem({102, kHoje, "PE"});
  db.exec(
      "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) "
      "VALUES (1, 101)");
  AbreLista();
  ASSERT_TRUE(Localiza(101));
  ui.expectDlg(mtInformation,
               "Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta "
               "Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário que o "
               "Recebimento e/ou Notas Fiscais sejam excluídos!")
      .reply(mrOk);
  lista->SpeedButton2->userClick();
  EXPECT_EQ(Situacao(101), "PE");

  ASSERT_TRUE(Localiza(102));
  ui.expectDlg(mtConfirmation, "Deseja cancelar a ordem selecionada?").reply(mrYes);
  ui.onModal<TF_JustificativaOrdemCompraGado>([](TF_JustificativaOrdemCompraGado& j) {
    j.DBMemo1->typeText("PECUARISTA DESISTIU");
    j.B_Sair->userClick();
  });
  lista->SpeedButton2->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 102 AND SITUACAO = 'CA' AND "
                     "JUSTIFICATIVA_CANCELAMENTO = 'PECUARISTA DESISTIU'"),
            1);
  EXPECT_EQ(lista->SpeedButton2->Hint, "Desfazer cancelamento");

  ui.expectDlg(mtConfirmation, "Deseja desfazer o cancelamento?").reply(mrYes);
  lista->SpeedButton2->userClick();
  EXPECT_EQ(Situacao(102), "PE");
  EXPECT_EQ(lista->MainTable->FieldByName("Descrição Situação")->AsString(), "Pendente");
}

// Only the program's user with his password approves; the approval and its
// undo are posted to the webhooks API and written to the history.
TEST_F(SituacoesOrdem, TheApproverConfirmsAndTheWebhookFollowsEachWay) {
  Aprovador();
  InsereOrdem({101, kHoje, "FE"});
  LocalHttpServer srv({LocalHttpServer::Answer(200, R"({"status":"OK","message":"ok"})"),
                       LocalHttpServer::Answer(200, R"({"status":"OK","message":"ok"})")});
  Webhook(srv.Url("/hooks"));
  AbreLista();
  ASSERT_TRUE(Localiza(101));
  ASSERT_TRUE(lista->SpeedButton4->Enabled());

  // A wrong password, then giving up.
  Confirma({"errada", ""});
  ui.expectDlg(mtWarning, "Usuário e Senha não conferem!").reply(mrOk);
  lista->SpeedButton4->userClick();
  EXPECT_EQ(Situacao(101), "FE");

  // Typed in capitals, the password is sent as the lower case it is.
  Confirma({"SEGREDO"});
  ui.expectDlg(mtConfirmation, "Deseja aprovar a ordem selecionada?").reply(mrYes);
  lista->SpeedButton4->userClick();
  EXPECT_EQ(Situacao(101), "AP");
  EXPECT_EQ(lista->SpeedButton4->Hint, "Desfazer aprovação");

  Confirma({"segredo"});
  ui.expectDlg(mtConfirmation, "Deseja desfazer aprovação?").reply(mrYes);
  lista->SpeedButton4->userClick();
  EXPECT_EQ(
      db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
               "SITUACAO = 'FE' AND DATA_FECHAMENTO = 45366 AND USUARIO_FECHAMENTO = 'VORTA'"),
      1);
  EXPECT_EQ(db.count("VORTA_PEC.HISTORICO_APROVACAO_COMPRA", "ID_ORDEM_COMPRA_GADO = 101"), 2);
  EXPECT_EQ(db.count("VORTA_PEC.HISTORICO_APROVACAO_COMPRA", "TIPO = 'CA'"), 1);

  const auto& posts = srv.WaitAll();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(posts[0].Body)["operacao"], "insert");
  EXPECT_EQ(nlohmann::json::parse(posts[1].Body)["operacao"], "delete");
  EXPECT_EQ(posts[1].Method, "POST");
  // An order without payment forms or items still goes, with empty lists.
  EXPECT_EQ(nlohmann::json::parse(posts[0].Body)["dados"]["forma_pagamento"],
            nlohmann::json::array());
  EXPECT_EQ(nlohmann::json::parse(posts[0].Body)["dados"]["itens"], nlohmann::json::array());
}

// The approval is one with its webhook: refused by the API, the approval
// (or its undo) the package made is rolled back, and the order keeps the
// situation, dates and users it had, as the list still shows them; no
// history is written.
TEST_F(SituacoesOrdem, AnApprovalTheWebhookRefusesIsUndone) {
  Aprovador();
  InsereOrdem({101,
               kHoje,
               "FE",
               kBovinos,
               {{"DATA_FECHAMENTO", "45360"}, {"USUARIO_FECHAMENTO", "'ANA'"}}});
  InsereOrdem({102,
               kHoje,
               "AP",
               kBovinos,
               {{"DATA_FECHAMENTO", "45360"},
                {"USUARIO_FECHAMENTO", "'ANA'"},
                {"DATA_APROVACAO", "45361.4375"},
                {"USUARIO_APROVACAO", "'BETO'"}}});
  LocalHttpServer srv(
      {LocalHttpServer::Answer(200, R"({"status":"Erro","message":"pecuarista bloqueado"})"),
       LocalHttpServer::Answer(500, R"({"status":"ERRO","message":"fora do ar"})")});
  Webhook(srv.Url("/hooks"));
  AbreLista();
  struct Caso {
    int ordem;
    const char* pergunta;
    const char* erro;
    const char* aprovacao;  // as the order stood
  } casos[] = {
      {101, "Deseja aprovar a ordem selecionada?",
       "Erro ao comunicar com o WebHooks \r\npecuarista bloqueado",
       "SITUACAO = 'FE' AND DATA_APROVACAO IS NULL AND USUARIO_APROVACAO IS NULL"},
      {102, "Deseja desfazer aprovação?",
       "Erro ao comunicar com o WebHooks \r\n{\"status\":\"ERRO\",\"message\":\"fora do ar\"}",
       "SITUACAO = 'AP' AND DATA_APROVACAO = 45361.4375 AND USUARIO_APROVACAO = 'BETO'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ordem);
    ASSERT_TRUE(Localiza(c.ordem));
    const std::string situacao = lista->MainTable->FieldByName("Situação")->AsString();
    Confirma({"segredo"});
    ui.expectDlg(mtConfirmation, c.pergunta).reply(mrYes);
    lista->SpeedButton4->userClick();
    std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Shown, c.erro);
    EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                       "ID_ORDEM_COMPRA_GADO = " + std::to_string(c.ordem) +
                           " AND DATA_FECHAMENTO = 45360 AND USUARIO_FECHAMENTO = 'ANA' AND " +
                           c.aprovacao),
              1);
    EXPECT_EQ(lista->MainTable->FieldByName("Situação")->AsString(), situacao);
  }
  EXPECT_EQ(db.count("VORTA_PEC.HISTORICO_APROVACAO_COMPRA"), 0);
  EXPECT_EQ(srv.WaitAll().size(), 2u);
}

// The package has the first word: an approval it refuses (another clerk
// cancelled the order meanwhile) is never posted, and the service hears
// only of the approval made once the order is closed again.
TEST_F(SituacoesOrdem, AnApprovalThePackageRefusesIsNeverPosted) {
  Aprovador();
  InsereOrdem({101, kHoje, "FE"});
  LocalHttpServer srv(LocalHttpServer::Answer(200, R"({"status":"OK","message":"ok"})"));
  Webhook(srv.Url("/hooks"));
  AbreLista();
  ASSERT_TRUE(Localiza(101));
  db.exec(
      "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'CA' WHERE ID_ORDEM_COMPRA_GADO = 101");
  Confirma({"segredo"});
  ui.expectDlg(mtConfirmation, "Deseja aprovar a ordem selecionada?").reply(mrYes);
  lista->SpeedButton4->userClick();
  std::vector<ShownError> erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Shown, "APROVAR: a Ordem de Compra 101 está na situação CA!");
  EXPECT_EQ(Situacao(101), "CA");
  EXPECT_EQ(db.count("VORTA_PEC.HISTORICO_APROVACAO_COMPRA"), 0);

  db.exec(
      "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'FE' WHERE ID_ORDEM_COMPRA_GADO = 101");
  Confirma({"segredo"});
  ui.expectDlg(mtConfirmation, "Deseja aprovar a ordem selecionada?").reply(mrYes);
  lista->SpeedButton4->userClick();
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(Situacao(101), "AP");
  const auto& posts = srv.WaitAll();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(posts[0].Body)["operacao"], "insert");
}

// The detail's buttons by situation, for a clerk who may cancel and an
// approver of the company.
TEST_F(SituacoesOrdem, TheDetailsButtonsFollowTheSituationAndTheRights) {
  Aprovador();
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET CANCELAR_ORDEM_COMPRA_GADO = 1");
  struct Caso {
    int ordem;
    const char* situacao;
    bool fechar, cancelar, aprovar;
    int modificar;  // -1: a pending order leaves it as it was
    bool desconto;  // the discount-table buttons, the clerk without that right
    const char *dicaFechar, *dicaCancelar, *dicaAprovar;
  } casos[] = {
      {101, "PE", true, true, false, -1, true, "Fecha Ordem Compra", "Cancela Aprovação",
       "Aprova Ordem Compra"},
      {102, "FE", true, true, true, 0, false, "Desfazer fechamento", "Cancela Aprovação",
       "Aprova Ordem Compra"},
      {103, "CA", false, true, false, 0, true, "Fecha Ordem Compra", "Desfazer cancelamento",
       "Aprova Ordem Compra"},
      {104, "AP", false, true, true, 1, false, "Fecha Ordem Compra", "Cancela Aprovação",
       "Desfazer aprovação"},
      {105, "RE", false, false, false, 1, false, "Fecha Ordem Compra", "Cancela Aprovação",
       "Aprova Ordem Compra"},
  };
  for (const Caso& c : casos) InsereOrdem({c.ordem, kHoje, c.situacao});
  AbreLista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situacao);
    NaOrdem(c.ordem, [&](TF_OrdemCompraDetalhe& d) {
      EXPECT_EQ(d.SpeedButton25->Enabled(), c.fechar);
      EXPECT_EQ(d.SpeedButton28->Enabled(), c.cancelar);
      EXPECT_EQ(d.SpeedButton38->Enabled(), c.aprovar);
      if (c.modificar >= 0) {
        EXPECT_EQ(d.btnModificar->Enabled(), c.modificar == 1);
      }
      EXPECT_EQ(d.btnIncluirTabelaDesconto->Enabled(), c.desconto);
      EXPECT_EQ(d.btnAlterarTabelaDesconto->Enabled(), c.desconto);
      EXPECT_EQ(d.SpeedButton25->Hint, c.dicaFechar);
      EXPECT_EQ(d.SpeedButton28->Hint, c.dicaCancelar);
      EXPECT_EQ(d.SpeedButton38->Hint, c.dicaAprovar);
      SaiSemGravar(d);
    });
  }
}

// With invoicing from the order, a calculated order opens its settlements
// once a batch price is ready for its note and its settlement is closed
// with its note; an order whose prices are not ready keeps them shut.
TEST_F(SituacoesOrdem, ACalculatedOrderOpensItsSettlementsOnceItsPricesAreReady) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET GERA_FATURAMENTO_ORDEM_COMPRA = 1");
  InsereOrdem({101, kHoje, "AC"});
  InsereOrdem({102, kHoje, "AC"});
  InsereLote(11, 101, 1);
  InsereLote(12, 102, 1);
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, "
           "VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA, DESCONTO, PESO_LIQUIDO) VALUES "
           "(1, 11, 300, 1, 1, 0, 500), (2, 12, NULL, 1, 1, 0, 500)",
           "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO, CANCELADO) "
           "VALUES (1, 101, 1, 0), (2, 102, 1, 0)",
           "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
           "(1, 900), (2, 901)",
       })
    db.exec(sql);
  AbreLista();
  for (int ordem : {101, 102}) {
    SCOPED_TRACE(ordem);
    NaOrdem(ordem, [&](TF_OrdemCompraDetalhe& d) {
      EXPECT_EQ(d.btnAcerto->Enabled(), ordem == 101);
      SaiSemGravar(d);
    });
  }
}

// On the detail the order is closed and approved; the screen mirrors each
// step and locks the parties once the order is closed.
TEST_F(SituacoesOrdem, TheDetailClosesAndApprovesTheOrderItShows) {
  Aprovador();
  InsereOrdem({101, kHoje, "PE"});
  Formas(101, {100});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
    d.SpeedButton25->userClick();
    EXPECT_EQ(Situacao(101), "FE");
    EXPECT_EQ(d.MainTable->FieldByName("Situação")->AsString(), "FE");
    EXPECT_FALSE(d.DBEdit1->Enabled());
    EXPECT_TRUE(d.SpeedButton38->Enabled());

    Confirma({"segredo"});
    ui.expectDlg(mtConfirmation, "Deseja aprovar a ordem selecionada?").reply(mrYes);
    d.SpeedButton38->userClick();
    EXPECT_EQ(Situacao(101), "AP");
    EXPECT_EQ(d.MainTable->FieldByName("Descrição Situação")->AsString(), "Aprovada");
    EXPECT_TRUE(d.btnModificar->Enabled());
    EXPECT_FALSE(d.SpeedButton25->Enabled());
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.HISTORICO_APROVACAO_COMPRA", "TIPO = 'AP'"), 1);
}

// The negotiated values of a locked order change only for an order without
// a settlement and for a confirmed user with the right.
TEST_F(SituacoesOrdem, NegotiatedValuesChangeOnlyWithTheConfirmedRight) {
  Aprovador();
  InsereOrdem({101, kHoje, "AP"});
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO) VALUES (1, 101, "
      "0)");
  AbreLista();
  auto valida = [](TF_OrdemCompraDetalhe& d) {
    try {
      return d.ValidaAlteracaoValorNegociado();
    } catch (const EAbort&) {
      return false;
    }
  };
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtWarning,
                 "Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de "
                 "Compra!")
        .reply(mrOk);
    EXPECT_FALSE(valida(d));

    db.exec("UPDATE VORTA_PEC.ACERTO SET CANCELADO = 1");
    Confirma({""});
    EXPECT_FALSE(valida(d));

    Confirma({"segredo"});
    ui.expectDlg(mtWarning,
                 "Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as "
                 "permissões no cadastro de funcionário.")
        .reply(mrOk);
    EXPECT_FALSE(valida(d));

    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET ALTERAR_VALOR_NEGOCIADO = 1");
    Confirma({"segredo"});
    EXPECT_TRUE(valida(d));
    SaiSemGravar(d);
  });
}

// With negotiation locked for approved orders, an approved order keeps its
// two dates open while its terms and payment forms are locked; without the
// lock its terms stay open and its dates are closed.
TEST_F(SituacoesOrdem, AnApprovedOrdersLockFollowsTheNegotiationParameter) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  InsereOrdem({101, kHoje, "AP"});
  AbreLista();
  for (int bloqueia : {1, 0}) {
    SCOPED_TRACE(bloqueia);
    db.exec("UPDATE VORTA_PEC.PARAMETROS SET BLOQ_NEGOCIACAO_OC_APROVADA = " +
            std::to_string(bloqueia));
    NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
      EXPECT_EQ(d.DBDateEmbarque->Enabled(), bloqueia == 1);
      EXPECT_EQ(d.DBDateAbate->Enabled(), bloqueia == 1);
      EXPECT_EQ(d.DBEdit4->Enabled(), bloqueia == 0);
      EXPECT_EQ(d.cxDBRadioGroupNegociacao->Enabled(), bloqueia == 0);
      EXPECT_FALSE(d.SpeedButton15->Enabled());
      EXPECT_TRUE(d.DBGrid14->ReadOnly);
      EXPECT_FALSE(d.DBEdit3->Enabled());
      SaiSemGravar(d);
    });
  }
}

// Whether the order on the list may still be changed, by its situation as
// stored; an order under modification always may.
TEST_F(SituacoesOrdem, TheStoredSituationTellsWhetherTheOrderMayChange) {
  struct Caso {
    int ordem;
    const char* situacao;
    bool recebimento;    // asked with the reception counting
    const char* recusa;  // null: it may change
  } casos[] = {
      {101, "PE", true, nullptr},
      {102, "FE", true, nullptr},
      {103, "AP", false, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!"},
      {104, "CA", false, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!"},
      {105, "AC", false, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!"},
      {106, "RE", true,
       "ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi "
       "recebida!"},
      {107, "RE", false, nullptr},
  };
  for (const Caso& c : casos) InsereOrdem({c.ordem, kHoje, c.situacao});
  InsereOrdem({108, kHoje, "CA", kBovinos, {{"ID_MODIFICA_OC", "3"}}});
  AbreLista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ordem);
    ASSERT_TRUE(Localiza(c.ordem));
    if (c.recusa) ui.expectBox(c.recusa).reply(mrOk);
    EXPECT_EQ(lista->VerificaSituacao(c.recebimento), c.recusa == nullptr);
  }
  ASSERT_TRUE(Localiza(108));
  EXPECT_TRUE(lista->VerificaSituacao(true));
}

}  // namespace
}  // namespace vorta
