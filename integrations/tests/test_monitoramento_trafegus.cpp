// The trip-monitoring screen against the Trafegus stand-in: a scheduled
// trip made effective by "Resolve" and cancelled, with the basic login and
// the application code on every request, and what a refusal or a lost
// connection leaves.
#include "frame/Rotinas.h"
#include "integrations/tests/IntegracoesTest.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

namespace vorta {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class MonitoramentoTrafegus : public IntegracoesTest {
 protected:
  MonitoramentoTrafegus() {
    const pares::Conta& c = pares.Trafegus().Acesso;
    RegistraApi(6, "Trafegus", "/trafegus", c.Usuario, c.Senha);
    int id = 60;
    for (auto [nome, caminho] : std::vector<std::pair<const char*, const char*>>{
             {"Authenticate", "/login"},
             {"AtualizarViagem", "/viagem/:id_viagem/status"},
             {"cancelarViagem", "/viagem/:id_viagem/status"}})
      RegistraRecurso(id++, 6, nome, caminho);
    for (const char* sql : {
             "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO, "
             "ID_API_CARGA_TRAFEGUS, CODIGO_PGR_PADRAO) VALUES (1, 'T', 6, 77)",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CPF_CNPJ) VALUES (300, '12345678901')",
             "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME) VALUES "
             "(30, 300, 'JOAO MOTORISTA')",
             "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, TIPO_RODADO) "
             "VALUES (40, 'ABC1D23', '03')",
             "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, "
             "CODIGO_VEICULO, CODIGO_MOTORISTA, STATUS_MONITORAMENTO, ID_VIAGEM_TRAFEGUS) VALUES "
             "(800, 1, 'ABC1D23', 40, 30, '1', 9001)",
             "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
             "SEQUENCIAL_ROMANEIO) VALUES (8001, 1, 800)",
         })
      db.exec(sql);
    pares.Trafegus().Viagem("9001");
  }
  void TearDown() override {
    if (tela) tela->Free();
    IntegracoesTest::TearDown();
  }
  TF_IntegracaoMonitoramentoViagens& Abre() {
    if (tela) tela->Free();
    tela = make<TF_IntegracaoMonitoramentoViagens>(&Application());
    tela->vCodigoEmpresa = 1;
    tela->vSequencialRomaneio = 800;
    tela->Show();
    return *tela;
  }
  void Cancela() {
    ui.expectDlg(mtConfirmation, "Atenção! Confirma o cancelamento?!").reply(mrYes);
    tela->btnCancela->userClick();
  }
  std::string Status() {
    return db.value("SELECT STATUS_MONITORAMENTO FROM VORTA_VEN.ROMANEIO").AsString();
  }
  void PoeStatus(const char* status) {
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :S", {{"S", Variant(status)}});
  }
  std::vector<std::string> Linhas() {
    std::vector<std::string> linhas;
    for (int i = 0; i < tela->memoRetorno->Lines.Count(); ++i)
      if (std::string l = tela->memoRetorno->Lines[i]; !l.empty()) linhas.push_back(l);
    return linhas;
  }
  TF_IntegracaoMonitoramentoViagens* tela = nullptr;
};

TEST_F(MonitoramentoTrafegus, AScheduledTripIsMadeEffectiveAndThenCancelled) {
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  f.btnCorrige->userClick();
  EXPECT_EQ(Status(), "2");
  EXPECT_EQ(pares.Trafegus().EstadoViagem("9001"), 1);
  EXPECT_THAT(Linhas(), Contains("Viagem Efetivada com sucesso!"));

  Cancela();
  EXPECT_EQ(Status(), "3");
  EXPECT_EQ(pares.Trafegus().EstadoViagem("9001"), 2);
  EXPECT_THAT(Linhas(), Contains("Viagem Cancelada com sucesso!"));

  // A cancelled trip is cancelled only once.
  Cancela();
  EXPECT_THAT(Linhas(), Contains("Atenção, Viagem Cancelada"));
  EXPECT_EQ(pares.Servidor().Recebidas().size(), 2u);

  // No token is asked of Trafegus; the log keeps the sent state of the
  // effective trip and none of the cancellation's.
  EXPECT_THAT(LinhasLog(),
              ElementsAre("Efetivando viagem INCLUSÃO | 800 | Integração Concluida | 0",
                          "Cancelamento viagem INCLUSÃO | 800 | Integração Concluida | 0"));
  EXPECT_THAT(db.rowsHolding(pares.Trafegus().Acesso.Senha, {"VORTA_MAT.INTEGRACAO_API"}),
              IsEmpty());
}

// What the platform answers other than 201 changes nothing here: the
// answer is shown, the status stays; a lost connection says so.
TEST_F(MonitoramentoTrafegus, ARefusedOrLostAnswerLeavesTheStatus) {
  struct Caso {
    const char* nome;
    bool cancela;
    pares::Comportamento resposta;
    const char* linha;
  };
  for (const Caso& c : {
           Caso{"efetiva 200", false,
                pares::Comportamento::Erro(200, R"({"error":["ja efetiva"]})"),
                R"({"error":["ja efetiva"]})"},
           Caso{"cancela 400", true, pares::Comportamento::Erro(400, R"({"error":["negado"]})"),
                R"({"error":["negado"]})"},
           Caso{"cancela sem resposta", true, pares::Comportamento::Queda(),
                "Atenção! Falha no cancelamento da viagem - , verique no console de integração"},
           Caso{"cancela corpo quebrado", true, pares::Comportamento::Quebrado(),
                "verique no console de integração"},
       }) {
    SCOPED_TRACE(c.nome);
    PoeStatus("1");
    pares.Servidor().Programa("PUT /trafegus/viagem/9001/status", c.resposta);
    TF_IntegracaoMonitoramentoViagens& f = Abre();
    if (c.cancela)
      Cancela();
    else
      f.btnCorrige->userClick();
    EXPECT_THAT(Linhas(), Contains(HasSubstr(c.linha)));
    EXPECT_EQ(Status(), "1");
  }
  // A 200 is not the platform's 201: the effective trip is logged pending.
  EXPECT_THAT(LinhasLog(),
              ElementsAre("Efetivando viagem INCLUSÃO | 800 | Integração Pendente (Falha) | 1"));
}

TEST_F(MonitoramentoTrafegus, TheStatusDecidesWhatIsSent) {
  struct Caso {
    const char* status;
    bool cancela;
    const char* linha;
  };
  for (const Caso c : {
           Caso{"0", false, "Atenção, viagem não enviada, utilize o botão Envia"},
           Caso{"3", false, "Atenção Viagem Cancelada"},
           Caso{"0", true, ""},
       }) {
    SCOPED_TRACE(std::string(c.status) + (c.cancela ? " cancela" : " resolve"));
    PoeStatus(c.status);
    TF_IntegracaoMonitoramentoViagens& f = Abre();
    if (c.cancela)
      Cancela();
    else
      f.btnCorrige->userClick();
    if (*c.linha) {
      EXPECT_THAT(Linhas(), Contains(c.linha));
    }
    EXPECT_EQ(Status(), c.status);
  }
  EXPECT_THAT(pares.Servidor().Recebidas(), IsEmpty());
}

}  // namespace
}  // namespace vorta
