// The trip-monitoring screen against the Trafegus stand-in: a scheduled
// trip made effective by "Resolve" and cancelled, with the basic login and
// the application code on every request, and what a refusal or a lost
// connection leaves.
#include <nlohmann/json.hpp>
#include <set>

#include "frame/tests/PlanCheck.h"
#include "integrations/tests/MonitoramentoTest.h"

namespace vorta {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

class MonitoramentoTrafegus : public MonitoramentoTest {
 protected:
  MonitoramentoTrafegus() {
    const pares::Conta& c = pares.Trafegus().Acesso;
    RegistraApi(6, "Trafegus", "/trafegus", c.Usuario, c.Senha);
    int id = 60;
    for (auto [nome, caminho] : std::vector<std::pair<const char*, const char*>>{
             {"Authenticate", "/login"},
             {"AtualizarViagem", "/viagem/:id_viagem/status"},
             {"BuscarVeiculo", "/veiculo/"},
             {"BuscarMotorista", "/motorista/"},
             {"BuscarAjudante", "/ajudante/"},
             {"BuscarTransportador", "/transportador/"},
             {"EnviarVeiculo", "/veiculo"},
             {"EnviarMotorista", "/motorista"},
             {"EnviarAjudante", "/ajudante"},
             {"EnviarTransportador", "/transportador"},
             {"InserirViagem", "/viagem"},
             {"cancelarViagem", "/viagem/:id_viagem/status"},
             {"AtualizarMotorista", "/motorista/"},
             {"AtualizarAjudante", "/ajudante/"},
             {"AtualizarVeiculo", "/veiculo/"}})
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
  TF_IntegracaoMonitoramentoViagens& Abre() { return AbreTela(800); }
  std::string Status() {
    return db.value("SELECT STATUS_MONITORAMENTO FROM VORTA_VEN.ROMANEIO").AsString();
  }
  void PoeStatus(const char* status) {
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :S", {{"S", Variant(status)}});
  }
  // An invoiced shipment never sent: three orders (one abroad), two notes
  // of which one crosses a state border, a CT-e over the first loaded
  // order's note, a carrier and a delivery assistant.
  void Faturado(bool ajudanteConhecido = true) {
    for (
        const char* sql : {
            "UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '0', ID_VIAGEM_TRAFEGUS = NULL, "
            "SEQUENCIAL_TRANSPORTADORA = 20, CODIGO_ENTREGADOR = 31, "
            "POLYLINE_ROTEIRIZADOR = 'xo~pA|k@'",
            "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, CGC, RAZAO_SOCIAL) "
            "VALUES (20, '99888777000166', 'TRANSPORTES RAPIDO')",
            "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CPF_CNPJ) VALUES (301, '98765432100')",
            "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME) VALUES "
            "(31, 301, 'PEDRO AJUDANTE')",
            "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, NOME_FANTASIA, ENDERECO, CEP, NUMERO, "
            "BAIRRO, CIDADE, UF, CGC) VALUES (1, 'FRIGORIFICO', 'RODOVIA BR 163', '78000000', 'KM 5', "
            "'DISTRITO', 'CUIABA', 'MT', '11222333000144')",
            "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, CGC, LATITUDE, LONGITUDE) VALUES "
            "(500, '11222333000144', '-15.6010', '-56.0974')",
            "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES "
            "(7, 'SAO PAULO', 'SP', 3550308)",
            "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, NOME_FANTAZIA, CGC, ENDERECO, NUMERO, "
            "BAIRRO, CIDADE, UF, CEP, LATITUDE, LONGITUDE, CODIGO_CIDADE) VALUES (501, "
            "'AÇOUGUE SÃO JOÃO', '12.345.678/0001-90', "
            "'AVENIDA DOS TRABALHADORES DA INDUSTRIA FRIGORIFICA', '1234', 'CENTRO', 'SAO PAULO', "
            "'SP', '01310-100', '-23.5505199', '-46.6333094', 7)",
            "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, NOME_FANTAZIA, UF) VALUES "
            "(502, 'IMPORTADORA', 'EX')",
            "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, NOME_FANTAZIA, CGC, ENDERECO, UF) VALUES "
            "(503, 'MERCADO CENTRAL', '22333444000155', 'RUA SEDE', 'MT')",
            "INSERT INTO VORTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, "
            "ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, CODIGO_CIDADE) VALUES (90, 503, "
            "'RUA DA ENTREGA', '12', 'PORTO', 'CUIABA', 'MT', '78005-000', NULL)",
            "UPDATE VORTA_VEN.PEDIDO SET CODIGO_CLIENTE = 501, ORDEM_CARREGAMENTO = 2",
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
            "CODIGO_CLIENTE, ORDEM_CARREGAMENTO) VALUES (8002, 1, 800, 502, 3)",
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
            "CODIGO_CLIENTE, SEQUENCIAL_LOCAL_ENTREGA, ORDEM_CARREGAMENTO) VALUES "
            "(8003, 1, 800, 503, 90, 1)",
            "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
            "SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, VALOR_TOTAL, UF, UF_DEST, ID_NOTA_FISCAL) "
            "VALUES (9101, 1, 800, 8001, 1000.5, 'MT', 'SP', 71)",
            "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
            "SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, VALOR_TOTAL, UF, UF_DEST, ID_NOTA_FISCAL) "
            "VALUES (9103, 1, 800, 8003, 234.06, 'MT', 'MT', 73)",
            "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
            "NUMERO_DOCUMENTO, VALOR_TOTAL) VALUES (71, 1, 'A', 1501, 1000.5)",
            "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
            "NUMERO_DOCUMENTO, VALOR_TOTAL) VALUES (73, 1, 'A', 1503, 234.06)",
            "INSERT INTO VORTA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, "
            "VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (61, 1, 'A', 330, 150.75)",
            "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_ROMANEIO) VALUES "
            "(62, 61, 800)",
            "INSERT INTO VORTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO, "
            "SEQUENCIAL_NOTA_SAIDA) VALUES (62, 8003, 9103)",
        })
      db.exec(sql);
    if (ajudanteConhecido) pares.Trafegus().Conhece("ajudante", "98765432100", "7700");
  }
  // The last trip document the platform received.
  nlohmann::ordered_json Documento() {
    const std::vector<std::string> d = pares.Trafegus().Documentos();
    return d.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(d.back());
  }
  std::string Coluna(const char* sql) { return db.value(sql).AsString(); }
};

// The platform knows the assistant only: the vehicle, the driver and the
// carrier are registered, the trip goes with its document and is made
// effective; the codes stay on the plant's rows.
TEST_F(MonitoramentoTrafegus, AnInvoicedShipmentIsSentWithItsPeopleAndMadeEffective) {
  Faturado();
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  f.btn_Envia->userClick();

  EXPECT_TRUE(f.vViagemFaturada);
  const std::string viagem = Coluna("SELECT ID_VIAGEM_TRAFEGUS FROM VORTA_VEN.ROMANEIO");
  ASSERT_FALSE(viagem.empty());
  EXPECT_EQ(Status(), "2");
  EXPECT_EQ(pares.Trafegus().EstadoViagem(viagem), 1);
  EXPECT_EQ(Coluna("SELECT ID_INTEGRACAO_TRAFEGUS FROM VORTA_FRO.EQUIPAMENTO"),
            pares.Trafegus().Codigo("veiculo", "ABC1D23"));
  EXPECT_EQ(
      Coluna("SELECT ID_MOTORISTA_TRAFEGUS FROM VORTA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 300"),
      pares.Trafegus().Codigo("motorista", "12345678901"));
  EXPECT_EQ(
      Coluna("SELECT ID_MOTORISTA_TRAFEGUS FROM VORTA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 301"),
      "7700");
  EXPECT_FALSE(pares.Trafegus().Codigo("transportador", "99888777000166").empty());
  EXPECT_THAT(Linhas(), Contains("Viagem enviado com sucesso!"));

  const auto v = Documento()["viagem"][0];
  EXPECT_EQ(v["viag_codigo_externo"], "800");
  EXPECT_EQ(v["viag_ttra_codigo"], "2");  // a note crosses into SP
  EXPECT_EQ(v["viag_pgpg_codigo"], "77");
  EXPECT_EQ(v["viag_valor_carga"], "1234.56");
  EXPECT_EQ(v["coordenadas"], "xo~pA|k@");
  EXPECT_EQ(v["origem"]["refe_latitude"], "-15.6010");
  EXPECT_EQ(v["origem"]["cida_descricao_ibge"], "CUIABA");
  // The stops in loading order, none abroad; the place's address when the
  // order has one; the address and its number cut to 50 characters.
  ASSERT_EQ(v["locais"].size(), 2u);
  EXPECT_EQ(v["locais"][0]["logradouro"], "RUA DA ENTREGA,12");
  EXPECT_EQ(v["locais"][0]["conhecimentos"][0]["vlco_numero"], "330");
  EXPECT_EQ(v["locais"][0]["conhecimentos"][0]["vlco_valor"], "150.75");
  EXPECT_EQ(v["locais"][0]["conhecimentos"][0]["notas_fiscais"][0]["vnfi_numero"], "1503");
  EXPECT_EQ(v["locais"][0]["conhecimentos"][0]["notas_fiscais"][0]["vnfi_valor"], "234.06");
  const std::string endereco = v["locais"][1]["logradouro"];
  EXPECT_EQ(endereco.size(), 50u);
  EXPECT_EQ(endereco.substr(endereco.size() - 5), ",1234");
  EXPECT_EQ(v["locais"][1]["vloc_descricao"], "ACOUGUE SAO JOAO");
  EXPECT_EQ(v["locais"][1]["cida_descricao_ibge"], "3550308");
  EXPECT_EQ(v["locais"][1]["refe_latitude"], "-23.550519");
  EXPECT_FALSE(v["locais"][1].contains("conhecimentos"));
  EXPECT_EQ(v["destino"]["logradouro"], "RUA DA ENTREGA,12");
  EXPECT_EQ(v["destino"]["conhecimentos"][0]["vlco_numero"], "330");

  EXPECT_THAT(LinhasLog(),
              ElementsAre("BuscarVeiculo Placa: ABC1D23 CONSULTA | 800 | Integração Concluida | 0",
                          "EnviarVeiculo Placa: ABC1D23 INCLUSÃO | 800 | Integração Concluida | 0",
                          "BuscarMotorista Romaneio: 800 CONSULTA | 300 | Integração Concluida | 0",
                          "EnviarMotorista Romaneio: 800 INCLUSÃO | 300 | Integração Concluida | 0",
                          "BuscarAjudante Romaneio:800 CONSULTA | 301 | Integração Concluida | 0",
                          "BuscarTransportador Romaneio: 800 CONSULTA | 99888777000166 | "
                          "Integração Concluida | 0",
                          "EnviarTransportador Romaneio: 800 INCLUSÃO | 99888777000166 | "
                          "Integração Concluida | 0",
                          "InserirViagem Romaneio: 800 INCLUSÃO | 800 | Integração Concluida | 0",
                          "Efetivando viagem INCLUSÃO | 800 | Integração Concluida | 0"));

  // Sent again, the trip is scheduled: the check refuses before any request.
  const size_t pedidos = pares.Servidor().Recebidas().size();
  PoeStatus("1");
  Abre().btn_Envia->userClick();
  EXPECT_THAT(Linhas(), Contains("Atenção Viagem Agendada, utilize a opção resolve!"));
  EXPECT_EQ(pares.Servidor().Recebidas().size(), pedidos);
}

// A registration the platform answers without its code shows the
// platform's errors and is logged pending, never done; the vehicle's and
// the driver's stop the send before the trip, the assistant's does not.
TEST_F(MonitoramentoTrafegus, ARegistrationWithoutItsCodeIsLoggedPending) {
  Faturado(false);
  struct Caso {
    const char* caminho;
    const char* log;
    bool viagemEnviada;
  };
  // In this order the platform knows, at each case, what the one before
  // registered.
  for (const Caso& c : {
           Caso{"POST /trafegus/veiculo",
                "EnviarVeiculo Placa: ABC1D23 INCLUSÃO | Romaneio: 800 | Integração Pendente "
                "(Falha) | 1",
                false},
           Caso{"POST /trafegus/motorista",
                "EnviarMotorista Romaneio: 800 INCLUSÃO | 300 | Integração Pendente (Falha) | 1",
                false},
           Caso{"POST /trafegus/ajudante",
                "EnviarAjudante Romaneio: 800 INCLUSÃO | 301 | Integração Pendente (Falha) | 1",
                true},
       }) {
    SCOPED_TRACE(c.caminho);
    db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
    pares.Servidor().Programa(c.caminho,
                              pares::Comportamento::Erro(200, R"({"error":["CPF inválido"]})"));
    TF_IntegracaoMonitoramentoViagens& f = Abre();
    f.btn_Envia->userClick();
    EXPECT_THAT(Linhas(), Contains(R"(Falha! ["CPF inválido"])"));
    EXPECT_THAT(LinhasLog(), Contains(c.log));
    const std::string registro = std::string(c.log).substr(0, std::string(c.log).find(" INCLUS"));
    EXPECT_THAT(LinhasLog(), Not(Contains(AllOf(StartsWith(registro), HasSubstr("Concluida")))))
        << "logged as done as well";
    EXPECT_EQ(f.vViagemFaturada, c.viagemEnviada);
  }
  EXPECT_EQ(
      Coluna("SELECT ID_MOTORISTA_TRAFEGUS FROM VORTA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 301"), "");
}

// A lookup's key is the last segment of its address: a shipment without the
// plate, the driver or the assistant, or a person without a CPF, is named
// and stops the send before the lookup goes out.
TEST_F(MonitoramentoTrafegus, AMissingPlateOrCPFIsNamedAndNothingIsAskedWithoutIt) {
  Faturado();
  struct Caso {
    const char* estraga;
    const char* conserta;
    const char* linha;
  };
  for (const Caso& c : {
           Caso{"UPDATE VORTA_VEN.ROMANEIO SET PLACA_VEICULO = ' '",
                "UPDATE VORTA_VEN.ROMANEIO SET PLACA_VEICULO = 'ABC1D23'",
                "Atenção! O veículo 40 do romaneio 800 não tem placa informada, verifique o "
                "romaneio."},
           Caso{"UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = NULL",
                "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 40",
                "Atenção! O romaneio 800 não tem veículo informado, verifique o romaneio."},
           Caso{"UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = NULL",
                "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 30",
                "Atenção! O romaneio 800 não tem motorista informado, verifique o romaneio."},
           Caso{"UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = NULL WHERE ID_ENTIDADE = 300",
                "UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '12345678901' WHERE ID_ENTIDADE = 300",
                "Atenção! O motorista 30 - JOAO MOTORISTA do romaneio 800 não tem CPF cadastrado, "
                "verifique o seu cadastro."},
           Caso{"UPDATE VORTA_VEN.ROMANEIO SET CODIGO_ENTREGADOR = NULL, CODIGO_ENTREGADOR2 = 31",
                "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_ENTREGADOR = 31, CODIGO_ENTREGADOR2 = NULL",
                "Atenção! O romaneio 800 não tem ajudante informado, verifique o romaneio."},
       }) {
    SCOPED_TRACE(c.estraga);
    db.exec(c.estraga);
    TF_IntegracaoMonitoramentoViagens& f = Abre();
    f.btn_Envia->userClick();
    EXPECT_THAT(Linhas(), Contains(c.linha));
    EXPECT_THAT(Linhas(), Not(Contains(HasSubstr("Falha de Comunicação"))));
    EXPECT_FALSE(f.vViagemFaturada);
    for (const pares::Requisicao& r : pares.Servidor().Recebidas())
      EXPECT_NE(r.Caminho.back(), '/') << r.Metodo << " " << r.Caminho;
    EXPECT_EQ(Status(), "0");
    db.exec(c.conserta);
  }
}

// The platform refusing the trip, or refusing the login on it, leaves the
// shipment unsent; neither is logged as done.
TEST_F(MonitoramentoTrafegus, ARefusedTripLeavesTheShipmentUnsent) {
  Faturado();
  struct Caso {
    const char* nome;
    pares::Comportamento resposta;
    const char* linha;
    const char* log;
  };
  for (
      const Caso& c : {
          Caso{"recusada", pares::Comportamento::Erro(200, R"({"error":["PGR inexistente"]})"),
               R"(["PGR inexistente"])",
               "InserirViagem Romaneio: 800 INCLUSÃO | 800 | Integração Pendente (Falha) | 1"},
          Caso{"401", pares::Comportamento::Erro(401, R"({"error":["Acesso negado"]})"),
               "Acesso não Autorizado, verifique as Credenciais no Cadastro de API", nullptr},
          Caso{
              "sem codigo nem erro", pares::Comportamento::Erro(200, R"({"ok":true})"),
              R"(Atenção! Falha no Envio de Viagem - {"ok":true}, verique no console de integração)",
              nullptr},
      }) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
    pares.Servidor().Programa("POST /trafegus/viagem", c.resposta);
    TF_IntegracaoMonitoramentoViagens& f = Abre();
    f.btn_Envia->userClick();
    EXPECT_THAT(Linhas(), Contains(c.linha));
    EXPECT_FALSE(f.vViagemFaturada);
    EXPECT_EQ(Status(), "0");
    EXPECT_EQ(Coluna("SELECT ID_VIAGEM_TRAFEGUS FROM VORTA_VEN.ROMANEIO"), "");
    // A failure is logged under its own name, which the register does not
    // hold: no row at all rather than one that reads as done.
    if (c.log)
      EXPECT_THAT(LinhasLog(), Contains(c.log));
    else
      EXPECT_THAT(LinhasLog(), Not(Contains(HasSubstr("InserirViagem"))));
    for (const pares::Requisicao& r : pares.Servidor().Recebidas())
      EXPECT_NE(r.Metodo, "PUT") << "made effective: " << r.Caminho;
  }
}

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

// Over years of shipments, notes, CT-e and customers, the trip document's
// parts are reached through the shipment.
TEST_F(MonitoramentoTrafegus, TheTripDocumentIsSoughtThroughItsShipment) {
  Faturado();
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] { Abre().btn_Envia->userClick(); });
  EXPECT_TRUE(tela->vViagemFaturada);
}

// The changes of a driver, an assistant and a vehicle the platform knows go
// unwrapped to the record's own address, and the code of a 200 is kept; an
// answer that is not the platform's 200 changes nothing and is logged
// pending; a broken answer stops with its red line.
TEST_F(MonitoramentoTrafegus, ChangesGoToTheRecordsAddressAndOnlyATwoHundredKeepsTheCode) {
  Faturado();
  db.exec(
      "UPDATE VORTA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = '5101', NOME = 'JOAO NOVO' "
      "WHERE ID_ENTIDADE = 300");
  pares.Trafegus().Conhece("motorista", "12345678901", "5101");
  pares.Trafegus().Conhece("veiculo", "ABC1D23", "4400");
  using Op = bool (TF_IntegracaoMonitoramentoViagens::*)(double, const std::string&);
  struct Caso {
    Op operacao;
    const char* recurso;
    const char* alteracao;  // what the platform received
    const char* coluna;     // the code kept on the plant's row
    const char* codigo;
    const char* log;
  };
  for (const Caso& c : {
           Caso{&TF_IntegracaoMonitoramentoViagens::AtualizarMotorista, "AtualizarMotorista",
                R"(motorista 5101 {"cpf_motorista":"12345678901","nome":"JOAO NOVO"})",
                "SELECT ID_MOTORISTA_TRAFEGUS FROM VORTA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 300",
                "5101", "800 ALTERAÇÃO | 300 | Integração Concluida | 0"},
           Caso{&TF_IntegracaoMonitoramentoViagens::AtualizarAjudante, "AtualizarAjudante",
                R"(ajudante 98765432100 {"cpf_ajudante":"98765432100","nome":"PEDRO AJUDANTE"})",
                "SELECT ID_MOTORISTA_TRAFEGUS FROM VORTA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 301",
                "7700", "800 ALTERAÇÃO | 301 | Integração Concluida | 0"},
           Caso{&TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo, "AtualizarVeiculo",
                R"(veiculo ABC1D23 {"placa":"ABC1D23","tipo_veiculo":"2"})",
                "SELECT ID_INTEGRACAO_TRAFEGUS FROM VORTA_FRO.EQUIPAMENTO WHERE "
                "CODIGO_EQUIPAMENTO = 40",
                "4400", "ABC1D23 ALTERAÇÃO | 800 | Integração Concluida | 0"},
       }) {
    SCOPED_TRACE(c.recurso);
    db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
    TF_IntegracaoMonitoramentoViagens& f = Abre();
    ASSERT_TRUE(f.Autenticacao(6, "Authenticate"));
    EXPECT_TRUE((f.*c.operacao)(6, c.recurso));
    EXPECT_THAT(pares.Trafegus().Alteracoes(), Contains(c.alteracao));
    EXPECT_EQ(Coluna(c.coluna), c.codigo);
    EXPECT_THAT(LinhasLog(), ElementsAre(c.log));
  }

  // The platform no longer knows the driver: nothing kept, logged pending.
  db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = '5999' WHERE ID_ENTIDADE = 300");
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  ASSERT_TRUE(f.Autenticacao(6, "Authenticate"));
  EXPECT_TRUE(f.AtualizarMotorista(6, "AtualizarMotorista"));
  EXPECT_EQ(
      Coluna("SELECT ID_MOTORISTA_TRAFEGUS FROM VORTA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 300"),
      "5999");
  EXPECT_THAT(LinhasLog(), ElementsAre("800 ALTERAÇÃO | 300 | Integração Pendente (Cliente) | 1"));

  pares.Servidor().Programa("PUT /trafegus/veiculo/ABC1D23", pares::Comportamento::Quebrado());
  EXPECT_THROW(f.AtualizarVeiculo(6, "AtualizarVeiculo"), EAbort);
  EXPECT_THAT(Linhas(), Contains(StartsWith("Atenção! Falha na Busca de Veículo - ")));
  EXPECT_EQ(f.vRecurso, "AtualizarVeiculo");
}

// Under a database that fails at each statement, the send stops at the end
// of an exchange (each code stored after its answer), and making a trip
// effective and cancelling it keep the status whole with its log.
FaultedSave NaPlataforma(pares::ParTrafegus& plataforma, const char* nome, bool passos,
                         const std::function<std::vector<std::string>()>& linhas) {
  FaultedSave save;
  save.Name = nome;
  save.Steps = passos;
  save.Reset = plataforma.Lembra();
  save.Ignored = {"VORTA_MAT.INTEGRACAO_LOG"};
  // The log of a failed exchange moves its resource's pointer on purpose.
  save.IgnoredColumns = {"VORTA_MAT.INTEGRACAO_RECURSO.PONTEIRO_INTEGRACAO"};
  save.Told = linhas;
  return save;
}

TEST_F(MonitoramentoTrafegus, TheSendStopsAtTheEndOfAnExchange) {
  Faturado();
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  FaultedSave save = NaPlataforma(pares.Trafegus(), "an invoiced shipment sent to the trip platform",
                                  true, [&] { return Linhas(); });
  save.Save = [&] { f.btn_Envia->userClick(); };
  ExpectWholeOrNothing(save);
  save.Reset();
}

TEST_F(MonitoramentoTrafegus, MakingATripEffectiveAndCancellingItAreWhole) {
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  FaultedSave efetiva = NaPlataforma(pares.Trafegus(),
                                     "a scheduled trip made effective on the trip platform", false,
                                     [&] { return Linhas(); });
  efetiva.Save = [&] { f.btnCorrige->userClick(); };
  ExpectWholeOrNothing(efetiva);
  efetiva.Reset();
  f.btnCorrige->userClick();
  FaultedSave cancela = NaPlataforma(pares.Trafegus(), "a trip cancelled on the trip platform",
                                     false, [&] { return Linhas(); });
  cancela.Save = [&] { Cancela(); };
  ExpectWholeOrNothing(cancela);
  cancela.Reset();
}

}  // namespace
}  // namespace vorta
