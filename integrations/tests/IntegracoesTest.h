#pragma once
// The fixture of the service integrations' tests: the library as the host
// leaves it (FrameTest), its session able to open the connectors' own
// connections, and the outside services' stand-ins on loopback.
//
//   RegistraApi(1, "CorvellaWebhooks", "/webhooks", "vorta", "segredo-webhooks");
//   RegistraRecurso(10, 1, "Reclassificacao", "Reclassificacao");
//   ... the integration posts to pares.Url("/webhooks") ...
//   EXPECT_THAT(pares.Servidor().Problemas(), ::testing::IsEmpty());
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "frame/tests/FrameTest.h"
#include "integrations/standin/ParesIntegracao.h"

namespace vorta {

class IntegracoesTest : public FrameTest {
 protected:
  IntegracoesTest() { SessaoParaConexoesProprias(); }
  void TearDown() override {
    EXPECT_THAT(pares.Servidor().Problemas(), ::testing::IsEmpty());
    FrameTest::TearDown();
  }

  // An API of the register whose address is the stand-ins' `caminho`.
  void RegistraApi(int id, const std::string& nome, const std::string& caminho,
                   const std::string& usuario, const std::string& senha,
                   const std::string& dominio = "", const std::string& token = "") {
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, "
        "DOMINIO, TOKEN) VALUES (:ID, :NOME, :URL, :USUARIO, :SENHA, :DOMINIO, :TOKEN)",
        {{"ID", Variant(id)},
         {"NOME", Variant(nome)},
         {"URL", Variant(pares.Url(caminho))},
         {"USUARIO", Variant(usuario)},
         {"SENHA", Variant(senha)},
         {"DOMINIO", Variant(dominio)},
         {"TOKEN", Variant(token)}});
  }
  void RegistraRecurso(int id, int api, const std::string& nome, const std::string& caminho) {
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO, STORED_PROCEDURE) VALUES (:ID, :API, :NOME, :CAMINHO)",
        {{"ID", Variant(id)},
         {"API", Variant(api)},
         {"NOME", Variant(nome)},
         {"CAMINHO", Variant(caminho)}});
  }
  // The integration log's rows, oldest first, as "IDENTIFICADOR | CHAVE |
  // SITUACAO | RESOLVE_INTEGRACAO".
  std::vector<std::string> LinhasLog() {
    std::vector<std::string> linhas;
    for (const auto& l : db.exec("SELECT IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO FROM "
                                 "VORTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG")
                             .Rows)
      linhas.push_back(l[0].AsString() + " | " + l[1].AsString() + " | " + l[2].AsString() + " | " +
                       l[3].AsString());
    return linhas;
  }

  pares::ParesIntegracao pares;
};

}  // namespace vorta
