// The monitoring client against the service on loopback: a new request and
// a consultation as the service sees them, what the result and the log keep
// of each, the ways a request fails without raising, https, and the
// registration family.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "frame/U_Datamodule_Library.h"
#include "livestock/purchasing/U_NicePlanetAPI.h"
#include "livestock/purchasing/tests/NicePlanetTest.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/net/tests/LocalSmtpServer.h"
#include "platform/net/tests/LocalTlsRelay.h"

namespace vorta {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using NicePlanet = NicePlanetTest;

TDatabase* Conexao() { return DataModule_Library->Database1; }

TEST_F(NicePlanet, ANewRequestLogsInAndSendsTheLinkedRancherAndProperty) {
  ui.expectDlg(mtInformation, "Operação realizada com sucesso!");
  tNicePlanetAPI api(Conexao());
  const TMonitoramento m =
      api.obterMonitoramento(kCar, "UN-UBERABA", "101", "", true, "1", "Lote urgente", "10");

  const auto login = servico.Requisicoes("autenticacao");
  ASSERT_EQ(login.size(), 1u);
  EXPECT_EQ(login[0].Metodo, "POST");
  EXPECT_EQ(login[0].Caminho, "/api/login");
  EXPECT_EQ(
      login[0].Corpo,
      R"({"email":"compras@frigorifico.com.br","senha":"segredo-smgeo","dominio":"frigorifico"})");
  EXPECT_EQ(login[0].Cabecalhos.count("x-token"), 0u);
  const auto pedido = servico.Requisicoes("solicitacao");
  ASSERT_EQ(pedido.size(), 1u);
  EXPECT_EQ(pedido[0].Metodo, "POST");
  EXPECT_EQ(pedido[0].Corpo,
            R"({"pecuarista":"P-80","propriedade":"F-10","unidade_origem":"UN-UBERABA",)"
            R"("prioridade":"1","observacoes":"Lote urgente"})");
  EXPECT_EQ(pedido[0].Cabecalhos.at("x-token"), "tk-1");
  EXPECT_EQ(pedido[0].Cabecalhos.at("content-type"), "application/json");
  EXPECT_EQ(servico.Requisicoes().size(), 2u);

  EXPECT_EQ(m.idSolicitacao, "1");
  EXPECT_EQ(m.status_solicitacao, "0");
  EXPECT_EQ(m.status_solicitacao_descricao, "Em Aberto");
  EXPECT_EQ(m.status_servico, "Solicitação registrada");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", m.data_solicitacao), "15/03/2024 10:00");
  EXPECT_EQ(m.data_conclusao.Value, 0);
  EXPECT_EQ(m.smessage, "");

  EXPECT_THAT(Log(), ElementsAre("Executada|OC 101|OC - 101",
                                 "Executada|idSolicitacao: 1|Ordem Compra Gado - 101"));
  // The login's password goes to the service and nowhere else.
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_RECURSO_LOG",
                     "JSON_ENVIO LIKE '%segredo%' OR JSON_RETORNO LIKE '%segredo%' OR "
                     "MENSAGEM_RETORNO LIKE '%segredo%'"),
            0);
  EXPECT_EQ(db.value("SELECT JSON_ENVIO FROM VORTA_MAT.INTEGRACAO_RECURSO_LOG "
                     "WHERE CHAVE = 'OC 101'")
                .AsString(),
            R"({"email":"compras@frigorifico.com.br","senha":"","dominio":"frigorifico"})");
}

// A request answered by the service: its state, then its monitoring, every
// member copied as text; a member the answer lacks stays empty and the
// escaped link loses its backslashes.
TEST_F(NicePlanet, AnAnsweredRequestBringsItsMonitoring) {
  servico.Solicitacao("55", "1");
  servico.Responde("55",
                   R"({"id":"MON-9","situacao":"3","biomas":"Cerrado",)"
                   R"("latitude":"-19.7","longitude":"-47.9","coordenadas_alteradas":"N",)"
                   R"("tipo_monitoramento":"Completo","data_monitoramento":"2024-03-14 16:20:00",)"
                   R"("analista":"Ana","status":"Finalizado","latitudeDecimal":-19.75,)"
                   R"("longitudeDecimal":-47.93,"id_smba":77,"nao_teve_comercializacao":"0",)"
                   R"("data_cadastro_partida":"2024-03-10T08:00:00",)"
                   R"("user_alteracao_partida":"joao","blockChainHash":"0xab12",)"
                   R"("analise_cartografica_complemento":"Sem sobreposição",)"
                   R"("analise_cartografica_parecer":"Desmatamento 2023",)"
                   R"("parecer":"Área embargada","PDF":"https:\\/\\/smgeo.example\\/r\\/55.pdf"})");
  ui.expectDlg(mtInformation, "Operação realizada com sucesso!");
  tNicePlanetAPI api(Conexao());
  const TMonitoramento m =
      api.obterMonitoramento(kCar, "UN-UBERABA", "101", "55", true, "0", " ", "10");

  EXPECT_EQ(servico.Requisicoes("solicitacao_consulta").at(0).Caminho,
            "/api/solicitacao/consulta/55");
  EXPECT_EQ(servico.Requisicoes("solicitacao_consulta").at(0).Corpo, "");
  EXPECT_EQ(servico.Requisicoes("monitoramento").at(0).Caminho, "/api/monitoramento/55");
  EXPECT_EQ(m.idSolicitacao, "55");
  EXPECT_EQ(m.status_solicitacao, "2");
  EXPECT_EQ(m.status_solicitacao_descricao, "Respondida");
  EXPECT_EQ(m.status_monitoramento, "3");
  EXPECT_EQ(m.status_monitoramento_descricao, "Bloqueado");
  EXPECT_EQ(m.monitoramento, "MON-9");
  EXPECT_EQ(m.bioma, "Cerrado");
  EXPECT_EQ(m.latitudeDecimal, "-19.75");
  EXPECT_EQ(m.id_smba, "77");
  EXPECT_EQ(m.anotacoes, "");
  EXPECT_EQ(m.parecer, "Área embargada");
  EXPECT_EQ(m.pdf, "https://smgeo.example/r/55.pdf");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", m.data_monitoramento), "14/03/2024 16:20");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", m.data_cadastro_partida), "10/03/2024 08:00");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", m.data_conclusao), "15/03/2024 10:00");
  // The state is logged as it comes, then the whole consultation.
  EXPECT_THAT(Log(), ElementsAre("Executada|OC 101|OC - 101",
                                 "Executada|idSolicitacao: 55|Ordem Compra Gado - 101",
                                 "Executada|idSolicitacao: 55|Ordem Compra Gado - 101"));
}

// Whatever stops a request comes back in the result, shown as a warning,
// and is logged as a failure; nothing is raised.
TEST_F(NicePlanet, ARequestThatCannotBeMadeComesBackWithItsReason) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::string car, solicitacao, propriedade, motivo, situacao;
    size_t enviadas;  // requests the service saw
  } casos[] = {
      {"sem CAR", [] {}, "", "", "10", "Monitoramento Propriedade Rural - CAR não Informado", "3",
       0},
      {"senha errada", [this] { db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET SENHA = 'outra'"); },
       kCar, "", "10", "Usuário ou senha inválidos", "3", 1},
      {"propriedade sem código do serviço",
       [this] {
         db.exec("UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET CODIGO_FAZENDA_INTEGRACAO = NULL");
       },
       kCar, "", "10", "Propriedade Rural não encontrado para este domínio!", "3", 1},
      {"pecuarista sem código do serviço",
       [this] { db.exec("UPDATE VORTA_PEC.PECUARISTA SET ID_INTEGRACAO = NULL"); }, kCar, "", "10",
       std::string("Vínculo não localizado para a propriedade CAR ") + kCar, "3", 1},
      {"recusada pelo serviço",
       [this] {
         servico.Programa("solicitacao", 200, R"({"error":true,"message":"Unidade inativa"})");
       },
       kCar, "", "10", "Unidade inativa", "3", 2},
      {"erro HTTP", [this] { servico.Programa("solicitacao", 503, R"({"message":"Manutenção"})"); },
       kCar, "", "10", "O serviço de monitoramento respondeu HTTP 503: Manutenção", "3", 2},
      {"consulta sem monitoramento, com parecer",
       [this] { servico.Solicitacao("60", "3", "CAR cancelado no SICAR"); }, kCar, "60", "10",
       "CAR cancelado no SICAR", "3", 3},
      {"consulta sem monitoramento", [this] { servico.Solicitacao("61", "1"); }, kCar, "61", "10",
       "Monitoramento não localizado!", "1", 3},
      {"recurso fora do registro",
       [this] {
         db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'solicitacao'");
       },
       kCar, "", "10", "Recurso solicitacao não parametrizado na CorvellaAPI! Por farvor verifique",
       "3", 1},
  };
  for (Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_RECURSO_LOG");
    const size_t antes = servico.Requisicoes().size();
    c.prepara();
    ui.expectDlg(mtWarning, c.motivo);
    tNicePlanetAPI api(Conexao());
    const TMonitoramento m = api.obterMonitoramento(c.car, "UN-UBERABA", "101", c.solicitacao, true,
                                                    "0", "", c.propriedade);
    EXPECT_EQ(m.smessage, c.motivo);
    EXPECT_EQ(m.status_servico, c.motivo);
    EXPECT_EQ(m.status_monitoramento, "0");
    EXPECT_EQ(m.status_solicitacao, c.situacao);
    EXPECT_EQ(m.idSolicitacao, c.solicitacao);
    EXPECT_EQ(servico.Requisicoes().size() - antes, c.enviadas);
    if (c.enviadas > 0) {
      EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_RECURSO_LOG", "SITUACAO = 'Falha'"), 1);
    }
    ui.verifyAllConsumed();
    // Back to the fixture's state for the next case.
    db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET SENHA = :S",
            {{"S", Variant(std::string(kSenha))}});
    db.exec(
        "UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET CODIGO_FAZENDA_INTEGRACAO = 'F-10' "
        "WHERE ID_PROPRIEDADE_RURAL = 10");
    db.exec("UPDATE VORTA_PEC.PECUARISTA SET ID_INTEGRACAO = 'P-80' WHERE ID_ENTIDADE = 180");
  }
}

// A state outside the service's table keeps no description.
TEST_F(NicePlanet, AnUnknownRequestStateHasNoDescription) {
  servico.Solicitacao("70", "7");
  servico.Responde("70", R"({"id":"MON-1","situacao":"9"})");
  servico.Solicitacao("70", "7");
  tNicePlanetAPI api(Conexao());
  const TMonitoramento m = api.obterMonitoramento(kCar, "UN", "101", "70", false, "0", " ", "10");
  EXPECT_EQ(m.status_solicitacao, "7");
  EXPECT_EQ(m.status_solicitacao_descricao, "");
  EXPECT_EQ(m.status_monitoramento, "9");
  EXPECT_EQ(m.status_monitoramento_descricao, "");
}

// A request for the order's reception property goes out with that
// property's and its rancher's ids, not with the order's own property's.
TEST_F(NicePlanet, AReceptionPropertyIsRequestedUnderItsOwnIds) {
  tNicePlanetAPI api(Conexao());
  const TMonitoramento m =
      api.obterMonitoramento(kCarSerra, "UN-UBERABA", "101", "", false, "0", "", "11");
  const auto pedido = servico.Requisicoes("solicitacao");
  ASSERT_EQ(pedido.size(), 1u);
  EXPECT_THAT(pedido[0].Corpo, HasSubstr(R"("pecuarista":"P-81","propriedade":"F-11")"));
  EXPECT_EQ(m.idSolicitacao, "1");
  // Without a property the order's own is the one.
  const TPropriedade propria = api.listarPropriedadeOffline("101", "0");
  EXPECT_EQ(propria.idPropriedade, "F-10");
  EXPECT_EQ(propria.idVinculo, "V-10");
  EXPECT_EQ(propria.pecuarista.idPecuarista, "P-80");
}

// The service reached over https only with its certificate verified.
TEST_F(NicePlanet, AnHttpsServiceIsReachedOnlyWithATrustedCertificate) {
  LocalTlsRelay tls(servico.Porta());
  EnderecoServico("https://127.0.0.1:" + std::to_string(tls.Port()) + "/api");
  {
    ui.expectDlg(mtWarning, "Autenticação SMGEO - ").containing();
    tNicePlanetAPI api(Conexao());
    const TMonitoramento m =
        api.obterMonitoramento(kCar, "UN-UBERABA", "101", "", true, "0", "", "10");
    EXPECT_EQ(m.idSolicitacao, "");
    EXPECT_EQ(m.status_solicitacao, "3");
  }
  // The relay counts the refused handshake on its own thread, maybe after
  // the client has already given up.
  for (int i = 0; i < 300 && tls.HandshakesRecusados() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(tls.HandshakesRecusados(), 0);
  EXPECT_TRUE(servico.Requisicoes().empty());

  setenv("VORTA_HTTP_CA_FILE", LocalSmtpServer::CaFile().c_str(), 1);
  tNicePlanetAPI api(Conexao());
  const TMonitoramento m =
      api.obterMonitoramento(kCar, "UN-UBERABA", "101", "", false, "0", "", "10");
  unsetenv("VORTA_HTTP_CA_FILE");
  EXPECT_EQ(m.idSolicitacao, "1");
  EXPECT_EQ(servico.Requisicoes("solicitacao").size(), 1u);
}

// The property by its CAR: its rancher by the seller's CPF, or, when the
// service does not know that CPF, through the property's links.
TEST_F(NicePlanet, ThePropertyOfACarCarriesItsRancher) {
  tNicePlanetAPI api(Conexao());
  TPropriedade p = api.listarPropriedade(kCar, "101", "");
  EXPECT_EQ(p.idPropriedade, "F-10");
  EXPECT_EQ(p.pecuarista.idPecuarista, "P-80");
  EXPECT_EQ(servico.Requisicoes("pecuarista").at(0).Corpo, R"({"cpf":"987.654.321-00"})");
  EXPECT_TRUE(servico.Requisicoes("vinculos").empty());

  db.exec("UPDATE VORTA_VEN.ENTIDADE SET CNPJ_CPF = '111.222.333-44' WHERE ID_ENTIDADE = 180");
  p = api.listarPropriedade(kCar, "101", "");
  EXPECT_EQ(p.pecuarista.idPecuarista, "P-80");
  EXPECT_EQ(servico.Requisicoes("vinculos").at(0).Caminho, "/api/vinculos/F-10");

  try {
    api.listarPropriedade("MG-0000000-0000", "101", "");
    ADD_FAILURE() << "an unknown CAR passes";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "Propriedade não encontrada para o car MG-0000000-0000! Por forvor verifique");
  }
  const TPecuarista semCpf = api.listarPecuarista("", "101");
  EXPECT_EQ(semCpf.status, "CPF não Informado");
}

// The registration family forwards the caller's JSON: a new record gives its
// key, one the service has gives the existing key, a refusal or an empty
// JSON gives its reason, and a document goes as a form.
TEST_F(NicePlanet, TheRegistrationsForwardTheCallersJson) {
  tNicePlanetAPI api(Conexao());
  std::string retorno;
  TPecuarista novo =
      api.inserirPecuarista("180", R"({"cpf":"987.654.321-00","nome":"ANTONIO"})", retorno);
  EXPECT_EQ(novo.idPecuarista, "1");
  EXPECT_EQ(retorno, R"({"error":false,"insert_id":1})");
  EXPECT_EQ(servico.Requisicoes("pecuarista_novo").at(0).Corpo,
            R"({"cpf":"987.654.321-00","nome":"ANTONIO"})");

  TPecuarista existente = api.inserirPecuarista("181", R"({"cpf":"987.654.321-00"})", retorno);
  EXPECT_EQ(existente.idPecuarista, "1");
  EXPECT_EQ(existente.status, "Ativo");

  servico.Programa("pecuarista_editar", 200, R"({"error":true,"message":"Pecuarista bloqueado"})");
  TPecuarista alterado = api.alterarPecuarista("P-80", R"({"nome":"ANTONIO B."})", retorno);
  EXPECT_EQ(alterado.idPecuarista, "");
  EXPECT_EQ(alterado.status, "Pecuarista bloqueado");
  EXPECT_EQ(retorno, R"({"error":true,"message":"Pecuarista bloqueado"})");
  EXPECT_EQ(servico.Requisicoes("pecuarista_editar").at(0).Metodo, "PUT");

  TPecuarista vazio = api.inserirPecuarista("180", "", retorno);
  EXPECT_EQ(vazio.status, "JSON de Envio está vazio.");
  EXPECT_EQ(retorno, R"({"Erro":"JSON de Envio está vazio."})");

  // A login answered with bytes that are no UTF-8: the reason comes back as
  // JSON, what it cannot carry replaced.
  servico.Programa("autenticacao", 200, "{\"token\": \"\xF6\xBB\xBB\xBB\xE3o\"");
  const std::string chave = api.inserirNFe("5000", R"({"chave":"3123"})", retorno).idNFe;
  EXPECT_EQ(chave, "");
  EXPECT_EQ(retorno.rfind("{\"Erro\":", 0), 0u) << retorno;

  // An answer with text after its last brace is read up to the brace.
  servico.Programa("nfe_nova", 200, R"({"error":false,"insert_id":88}<!-- cache -->)");
  EXPECT_EQ(api.inserirNFe("5001", R"({"chave":"3124"})", retorno).idNFe, "88");

  const std::string pdf = std::string(::testing::TempDir()) + "/cartao_assinatura.pdf";
  std::ofstream(pdf) << "%PDF-1.4 cartao";
  TArquivo arquivo = api.inserirArquivoPecuarista(
      "31", R"({"pecuarista":"P-80","tipo":"cartao","file":")" + pdf + R"("})", retorno);
  EXPECT_EQ(arquivo.url, "https://arquivos.example/2.pdf");
  const std::string form = servico.Requisicoes("pecuarista_files_novo").at(0).Corpo;
  EXPECT_THAT(form, HasSubstr("name=\"pecuarista\"\r\n\r\nP-80\r\n"));
  EXPECT_THAT(form, HasSubstr("name=\"file\"; filename=\"cartao_assinatura.pdf\"\r\n"
                              "Content-Type: application/pdf\r\n\r\n%PDF-1.4 cartao"));
  // A document that cannot be read: the form goes without it.
  api.inserirArquivoPecuarista("32", R"({"pecuarista":"P-80","file":"/nao/existe.pdf"})", retorno);
  EXPECT_THAT(servico.Requisicoes("pecuarista_files_novo").at(1).Corpo,
              Not(HasSubstr("name=\"file\"")));

  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_RECURSO_LOG",
                     "SITUACAO = 'Falha' AND CHAVE = 'PEC P-80' AND "
                     "IDENTIFICADOR = 'Pecuarista - P-80'"),
            1);
}

TEST(NicePlanetRotinas, TextRoutinesOfTheUnit) {
  EXPECT_EQ(formatarDataHora("2024-03-15 10:30:05"), "15/03/2024 10:30:05");
  EXPECT_EQ(formatarDataHora("2024-03-15"), "15/03/2024");
  EXPECT_EQ(formatarDataHora(" "), "");
  EXPECT_EQ(ateUltimaChave(R"({"a":{"b":1}} lixo)"), R"({"a":{"b":1}})");
  EXPECT_EQ(ateUltimaChave("sem chaves"), "");
  EXPECT_EQ(ultimaPosicao('/', "a/b/c"), 4);
  EXPECT_EQ(ultimaPosicao('x', "abc"), 0);
  EXPECT_EQ(jsonErro("Falhou \"x\""), R"({"Erro":"Falhou \"x\""})");
}

}  // namespace
}  // namespace vorta
