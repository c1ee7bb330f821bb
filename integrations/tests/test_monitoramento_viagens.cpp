// The trip-monitoring screen against the Pathfind stand-in: the send, the
// two steps of "Resolve" and the cancellation, the checks before them, the
// token cache, and what the integration log keeps of each exchange.
#include <memory>

#include "frame/RotinasTransacao.h"
#include "integrations/tests/MonitoramentoTest.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class MonitoramentoPathfind : public MonitoramentoTest {
 protected:
  MonitoramentoPathfind() {
    const pares::ParPathfind& p = pares.Pathfind();
    RegistraApi(5, "Pathfind", "/pathfind", p.Usuario, p.Uuid, p.Operador);
    int id = 50;
    for (auto [nome, caminho] : std::vector<std::pair<const char*, const char*>>{
             {"Authenticate", "/login"},
             {"confirmarCarregamento", "/carregamento"},
             {"consultarliberacaoViagem", "/rotas/:idRoute/liberacao"},
             {"liberarViagem", "/rotas/:idRoute/liberacao"},
             {"consultaliberacaoViagem", "/rotas/:idRoute/liberacao"},
             {"reverterliberacaoViagem", "/rotas/:idRoute/reversao"}})
      RegistraRecurso(id++, 5, nome, caminho);
    for (
        const char* sql : {
            "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO, "
            "ID_API_CARGA_PATHFIND, UTILIZA_MONITORAMENTO_VIAGEM) VALUES (1, 'P', 5, 1)",
            "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CPF_CNPJ) VALUES (300, '12345678901')",
            "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME) VALUES "
            "(30, 300, 'JOAO MOTORISTA')",
            "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, TIPO_RODADO) "
            "VALUES (40, 'ABC1D23', '03')",
            "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, "
            "CODIGO_VEICULO, CODIGO_MOTORISTA) VALUES (700, 1, 'ABC 1D23', 40, 30)",
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
            "ROTA_MONITORAMENTO_ID, ROTA_MONITORAMENTO_POI) VALUES (7001, 1, 700, 55, 'POI-A'), "
            "(7002, 1, 700, 55, 'POI-B'), (7003, 1, 700, 55, 'POI-A')",
        })
      db.exec(sql);
  }
  TF_IntegracaoMonitoramentoViagens& Abre() { return AbreTela(700); }
  std::string Status() {
    return db
        .value(
            "SELECT STATUS_MONITORAMENTO FROM VORTA_VEN.ROMANEIO WHERE "
            "SEQUENCIAL_ROMANEIO = 700")
        .AsString();
  }
};

TEST_F(MonitoramentoPathfind, ATripIsSentReleasedInTwoPressesAndItsReleaseReverted) {
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  EXPECT_EQ(f.edtMotorista->Text(), "30");
  EXPECT_EQ(f.edtPlaca->Text(), "ABC1D23");

  f.btn_Envia->userClick();
  EXPECT_EQ(Status(), "2");
  // One load of the route with each point once.
  EXPECT_THAT(pares.Pathfind().Pois("55"), ElementsAre("POI-A", "POI-B"));
  EXPECT_THAT(Linhas(), Contains("Carregamento de Pedidos confirmado"));

  f.btnCorrige->userClick();  // the platform has not released it yet
  EXPECT_EQ(Status(), "2");
  EXPECT_THAT(Linhas(), Contains("Processo de Liberação Viagem pendente no Pathfind"));
  pares.Pathfind().Libera("55");
  f.btnCorrige->userClick();
  EXPECT_EQ(Status(), "3");

  ui.expectDlg(mtConfirmation, "Atenção! Confirma o cancelamento?!").reply(mrYes);
  f.btnCancela->userClick();
  EXPECT_EQ(Status(), "0");
  EXPECT_THAT(Linhas(), Contains("Liberação de Viagem Cancelada"));

  // The token was asked once and reused within its validity.
  EXPECT_EQ(pares.Pathfind().TokensEmitidos(), 1);
  EXPECT_THAT(LinhasLog(),
              ElementsAre("Atualização Token INCLUSÃO | 700 | Integração Concluida | 0",
                          "Confirmação de Careregamento Concluído INCLUSÃO | 700 | Integração "
                          "Concluida | 0",
                          "Liberação de Viagem Concluído INCLUSÃO | 700 | Integração Concluida | 0",
                          "Processo de Liberação de Viagem Concluído INCLUSÃO | 700 | Integração "
                          "Concluida | 0",
                          "Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO | "
                          "700 | Integração Concluida | 0"));
  // Neither the login's uuid nor the token is kept in the log.
  EXPECT_THAT(db.rowsHolding(pares.Pathfind().Uuid, {"VORTA_MAT.INTEGRACAO_API"}), IsEmpty());
  EXPECT_THAT(db.rowsHolding(pares.Pathfind().UltimoToken(), {"VORTA_MAT.INTEGRACAO_API"}),
              IsEmpty());
  EXPECT_EQ(
      db.value("SELECT TOKEN FROM VORTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 5").AsString(),
      pares.Pathfind().UltimoToken());
}

// A stored token lives 120 minutes from the login resource's last exchange.
TEST_F(MonitoramentoPathfind, AStoredTokenServesForTwoHoursAfterTheLastLogin) {
  struct Caso {
    double segundos;
    int tokensNovos;
  };
  for (const Caso c : {Caso{120 * 60, 0}, Caso{120 * 60 + 1, 1}}) {
    SCOPED_TRACE(c.segundos);
    const TDateTime ultimo(Now().Value - c.segundos / 86400.0);
    db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET TOKEN = :T", {{"T", Variant("tk-guardado")}});
    db.exec(
        "UPDATE VORTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :P WHERE "
        "NOME_RECURSO = 'Authenticate'",
        {{"P", Variant(FormatDateTime("dd/mm/yyyy hh:nn:ss", ultimo))}});
    const int antes = pares.Pathfind().TokensEmitidos();
    TF_IntegracaoMonitoramentoViagens& f = Abre();
    f.actionButton = "Envia";
    EXPECT_TRUE(f.Autenticacao(5, "Authenticate"));
    EXPECT_EQ(pares.Pathfind().TokensEmitidos() - antes, c.tokensNovos);
    EXPECT_EQ(f.accessToken, c.tokensNovos ? pares.Pathfind().UltimoToken() : "tk-guardado");
  }
}

TEST_F(MonitoramentoPathfind, TheChecksStopTheSendBeforeAnythingIsSent) {
  struct Caso {
    const char* nome;
    const char* sql;
    const char* desfaz;
    const char* linha;
  };
  for (const Caso c : {
           Caso{"pedido sem rota",
                "UPDATE VORTA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = NULL WHERE "
                "SEQUENCIAL_PEDIDO = 7002",
                "UPDATE VORTA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = 55",
                "Atenção, pedido 7002 não possui id de monitoramento informado "},
           Caso{"liberada", "UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '3'",
                "UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL", "Viagem Liberada"},
           Caso{"sem login", "UPDATE VORTA_MAT.INTEGRACAO_API SET SENHA = NULL",
                "UPDATE VORTA_MAT.INTEGRACAO_API SET SENHA = 'x'",
                "Atenção, recurso login não parametrizado no Console de Integração"},
       }) {
    SCOPED_TRACE(c.nome);
    db.exec(c.sql);
    TF_IntegracaoMonitoramentoViagens& f = Abre();
    f.btn_Envia->userClick();
    EXPECT_THAT(Linhas(), Contains(c.linha));
    EXPECT_TRUE(f.vErro);
    db.exec(c.desfaz);
  }
  EXPECT_THAT(pares.Servidor().Recebidas(), IsEmpty());
}

// A step the platform refuses with 401 tells the person why and leaves a
// pending row; the status stays.
TEST_F(MonitoramentoPathfind, AnUnauthorisedStepIsLoggedAsPendingWithItsReason) {
  pares.Servidor().Programa("POST /pathfind/carregamento",
                            pares::Comportamento::Erro(401, R"({"message":"negado"})"));
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  f.btn_Envia->userClick();
  EXPECT_THAT(Linhas(), Contains("Acesso não Autorizado, verifique as Credenciais no Cadastro de "
                                 "API"));
  EXPECT_THAT(LinhasLog(), Contains("Confirmação de Careregamento Pendente INCLUSÃO | 700 | "
                                    "Integração Pendente (Cliente) | 1"));
  EXPECT_EQ(Status(), "");
}

// No request leaves while the session holds a transaction.
TEST_F(MonitoramentoPathfind, NothingIsSentInsideATransaction) {
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  TDatabase& banco = *Session().FindDatabase("Data_Base");
  banco.StartTransaction();
  f.btn_Envia->userClick();
  banco.Rollback();
  EXPECT_THAT(pares.Servidor().Recebidas(), IsEmpty());
  EXPECT_THAT(Linhas(), Contains(HasSubstr("Erro ao executar")));
}

TEST_F(MonitoramentoPathfind, TheLogTellsEachStatusBySituation) {
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  for (int status : {204, 999, 0, 415, 503})
    f.GravaLogIntegracao("Authenticate", 2, "", "{}", "{}", std::to_string(status), status, 5);
  f.GravaLogIntegracao("naoExiste", 0, "x", "{}", "{}", "nada", 200, 5);
  EXPECT_THAT(LinhasLog(), ElementsAre("CONSULTA | 204 | Integração Concluida | 0",
                                       "CONSULTA | 999 | Integração Pendente (Falha) | 1",
                                       "CONSULTA | 0 | ERRO DESCONHECIDO | 1",
                                       "CONSULTA | 415 | ERRO DESCONHECIDO | 1",
                                       "CONSULTA | 503 | Integração Pendente (Servidor) | 1"));
}

}  // namespace
}  // namespace vorta
