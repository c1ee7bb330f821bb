// Releasing a closed settlement with the plant's audit on: the audit line
// tells of a release that happened, and a release whose line cannot be
// written does not happen.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/purchasing/Webhooks.API.AcertoPecuarista.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/db/Connection.h"
#include "platform/net/tests/LocalHttpServer.h"

namespace vorta {
namespace {

// JOAO, the clerk, may release settlements; the plant audits its users.
class Liberacao : public SettlementTest {
 protected:
  Liberacao() : SettlementTest("JOAO") {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET ATIVA_LOG_AUDITORIA = 0");
    db.exec(
        "UPDATE VORTA_RH.FUNCIONARIO SET USERNAME = 'JOAO', LIBERAR_ACERTO = 1 WHERE USERNAME = "
        "'VORTA'");
    db.addUser("JOAO", "segredo", 9);
  }

  // The purchasing login, passed, and the answer to the release's question.
  void LiberaRespondendo(TF_FaturamentoDetalhe& d, TModalResult resposta) {
    ui.onModal<TF_LoginOrdemCompra>([](TF_LoginOrdemCompra& l) {
      l.Edit2->typeText("segredo");
      l.B_OK->userClick();
    });
    ui.expectDlg(mtConfirmation, "Deseja liberar o Acerto selecionado? ").reply(resposta);
    if (resposta == mrYes && !auditoriaPresa) ui.expectDlg(mtInformation, "Acerto Liberado! ");
    d.B_Encerrar->userClick();
  }

  void PrendeAuditoria(bool presa) {
    auditoriaPresa = presa;
    const char* sql = presa
                          ? R"sql(CREATE TRIGGER AUDITORIA_PRESA BEFORE INSERT ON "vorta.log_vorta"
                                   BEGIN SELECT RAISE(ABORT, 'auditoria presa'); END)sql"
                          : "DROP TRIGGER AUDITORIA_PRESA";
    ASSERT_EQ(sqlite3_exec(db.connection().Native(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
  }

  double Encerrado() { return db.value("SELECT ENCERRADO FROM VORTA_PEC.ACERTO").AsFloat(); }
  long long Liberacoes() { return db.count("VORTA.LOG_VORTA", "ACTION = 'LIBERAR'"); }

  bool auditoriaPresa = false;
};

TEST_F(Liberacao, TheAuditLineIsWrittenWithTheReleaseAndItsFailureStopsIt) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
    d.B_Encerrar->userClick();
    ASSERT_EQ(Encerrado(), 1);

    // "No" to the question: no release, and no line saying there was one.
    LiberaRespondendo(d, mrNo);
    EXPECT_EQ(Encerrado(), 1);
    EXPECT_EQ(Liberacoes(), 0);

    // The audit cannot write: the release fails with it, told to the clerk.
    PrendeAuditoria(true);
    LiberaRespondendo(d, mrYes);
    const std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].Raw.find("auditoria presa"), std::string::npos) << erros[0].Raw;
    EXPECT_EQ(Encerrado(), 1);
    EXPECT_EQ(d.B_Encerrar->Caption, "&Liberar");

    PrendeAuditoria(false);
    LiberaRespondendo(d, mrYes);
    EXPECT_EQ(Encerrado(), 0);
  });
  const double acerto = db.value("SELECT ID_ACERTO FROM VORTA_PEC.ACERTO").AsFloat();
  EXPECT_EQ(db.count("VORTA.LOG_VORTA",
                     "ACTION = 'LIBERAR' AND USUARIO = 'JOAO' AND OBSERVACAO = "
                     "'Liberação do acerto " +
                         std::to_string(static_cast<int>(acerto)) + " por JOAO'"),
            1);
  EXPECT_EQ(Liberacoes(), 1);
}

// The webhook service is told of each closing in the closing's transaction:
// refused there, the settlement stays open, with the service's reason.
class EncerramentoWebhook : public SettlementTest {
 protected:
  void Webhook(const std::string& url) {
    SessaoParaConexoesProprias("segredo");
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
        "VALUES (1, 'CorvellaWebhooks', :U, 'erp', 'segredo')",
        {{"U", Variant(url)}});
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO) VALUES (1, 1, 'AcertoPecuarista')");
  }
  double Encerrado() { return db.value("SELECT ENCERRADO FROM VORTA_PEC.ACERTO").AsFloat(); }
};

TEST_F(EncerramentoWebhook, ARefusedNoticeKeepsTheSettlementOpen) {
  LocalHttpServer srv(
      LocalHttpServer::Answer(200, R"({"status":"Erro","message":"acerto bloqueado"})"));
  Webhook(srv.Url("/hooks"));
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
    // The settlement's note as the webhook document lists it.
    db.exec(
        "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
        "NUMERO_DOCUMENTO, ESPECIE, SERIE) VALUES (900, 1, 'D', 1, 'NFE', '1')");
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = 900");
    d.B_Encerrar->userClick();
    const std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Shown, "Erro ao comunicar com o WebHooks \r\nacerto bloqueado");
    EXPECT_EQ(Encerrado(), 0);
    EXPECT_EQ(d.B_Encerrar->Caption, "&Encerrar");
  });
  EXPECT_EQ(AcertoPecuarista, nullptr);
  const auto& posts = srv.WaitAll();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(posts[0].Body)["operacao"], "insert");
}

}  // namespace
}  // namespace vorta
