// No password, token or authorization header reaches a log row or an error
// text: the monitoring service's and the webhooks API's flows run against
// their loopback stand-ins, some answers echoing what they were sent, and
// then every table and every error shown is searched for the secrets used.
// (The checkout's and the reclassification webhook's refusals are searched
// in their own tests, which hold their flows' fixtures.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/RotinasCodificacao.h"
#include "frame/U_Datamodule_Library.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "livestock/purchasing/U_NicePlanetAPI.h"
#include "livestock/purchasing/tests/NicePlanetTest.h"
#include "platform/core/Exceptions.h"
#include "platform/net/tests/LocalHttpServer.h"

namespace vorta {
namespace {

constexpr const char* kSenhaWebhooks = "segredo-webhooks";

class Segredos : public NicePlanetTest {
 protected:
  // The webhooks API the connectors post to, at `url`, with its resource
  // of cattle orders logged.
  void Webhooks(const std::string& url) {
    SessaoParaConexoesProprias();
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
        "VALUES (30, 'CorvellaWebhooks', :U, 'erp', :S)",
        {{"U", Variant(url)}, {"S", Variant(kSenhaWebhooks)}});
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO, STORED_PROCEDURE) VALUES (31, 30, 'OrdemCompraAnimais', "
        "'OrdemCompraAnimais')");
  }
  // Where a secret is found: rows of any table but the registry that holds
  // it, and the errors the clerk was shown.
  std::vector<std::string> Onde(const std::string& segredo, const std::vector<std::string>& erros) {
    std::vector<std::string> achados = db.rowsHolding(segredo, {"VORTA_MAT.INTEGRACAO_API"});
    for (const std::string& e : erros)
      if (e.find(segredo) != std::string::npos) achados.push_back("error: " + e);
    return achados;
  }
};

TEST_F(Segredos, NoIntegrationLogsOrShowsWhatItAuthenticatesWith) {
  std::vector<std::string> erros;
  auto anota = [&erros](const std::exception& e) { erros.push_back(e.what()); };

  // The monitoring service: a login and a request, then a login whose
  // answer repeats the password and a request refused with the token.
  ui.expectDlg(mtInformation, "Operação realizada com sucesso!");
  {
    tNicePlanetAPI api(DataModule_Library->Database1);
    api.obterMonitoramento(kCar, "UN-UBERABA", "101", "", true, "1", "Urgente", "10");
  }
  servico.Programa("autenticacao", 200,
                   std::string(R"({"X-Token":"tk-eco","message":"senha )") + kSenha + "\"}");
  servico.Programa("solicitacao", 400, R"({"error":true,"message":"token tk-eco vencido"})");
  try {
    tNicePlanetAPI api(DataModule_Library->Database1);
    api.obterMonitoramento(kCar, "UN-UBERABA", "101", "", true, "1", "Urgente", "10");
  } catch (const std::exception& e) {
    anota(e);
  }

  // The webhooks API: an accepted post and a refusal that echoes the basic
  // credentials and the password it read.
  const std::string basica = CodificaBase64(std::string("erp:") + kSenhaWebhooks);
  LocalHttpServer webhooks(std::vector<std::string>{
      LocalHttpServer::Answer(200, R"({"status":"OK","message":"recebido"})"),
      LocalHttpServer::Answer(500, "{\"status\":\"Erro\",\"message\":\"Basic " + basica + " (" +
                                       kSenhaWebhooks + ") recusado\"}")});
  Webhooks(webhooks.Url(""));
  for (int i = 0; i < 2; ++i) {
    try {
      TConexao conexao;
      int status = 0;
      const std::string r =
          conexao.RequestJson("CorvellaWebhooks", "I", "OrdemCompraAnimais", "101",
                              R"({"documento":"OrdemCompraAnimais"})", status, "I", "N");
      erros.push_back(r);
    } catch (const std::exception& e) {
      anota(e);
    }
  }

  for (const ShownError& e : takeErrors()) {
    erros.push_back(e.Shown);
    erros.push_back(e.Raw);
  }
  ASSERT_GT(db.count("VORTA_MAT.INTEGRACAO_RECURSO_LOG"), 2);
  ASSERT_GT(db.count("VORTA_MAT.INTEGRACAO_LOG"), 1);
  for (const std::string& segredo : {std::string(kSenha), std::string("tk-1"),
                                     std::string("tk-eco"), std::string(kSenhaWebhooks), basica}) {
    SCOPED_TRACE(segredo);
    EXPECT_EQ(Onde(segredo, erros), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vorta
