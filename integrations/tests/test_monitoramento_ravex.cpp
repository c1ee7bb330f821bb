// The trip-monitoring screen against the Ravex stand-in: an invoiced
// shipment sent as a trip with one delivery per order, its notes and their
// items; a second send skips what the platform already holds; the
// cancellation takes every id back so the trip can go again.
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <set>

#include "frame/tests/PlanCheck.h"
#include "integrations/tests/MonitoramentoTest.h"

namespace vorta {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Json = nlohmann::ordered_json;

class MonitoramentoRavex : public MonitoramentoTest {
 protected:
  MonitoramentoRavex() {
    const pares::Conta& c = pares.Ravex().Acesso;
    RegistraApi(8, "Ravex", "/ravex", c.Usuario, c.Senha);
    int id = 80;
    // The parts that start with a colon are placeholders filled in per request: for client 502 the
    // delivery lookup ends in "/P502". The vector's type is spelled out because nested braces
    // alone give the loop nothing to deduce. The eight resources take ids 80 to 87.
    for (auto [nome, caminho] : std::vector<std::pair<const char*, const char*>>{
             {"Authenticate", "/token"},
             {"localizarViagemFaturadaIdentificador", "/viagens/identificador/"},
             {"enviarViagemFaturada", "/viagens"},
             {"localizarEntrega",
              "/viagens/:id_viagem_monitoramento/entregas/ponto/:id_integracao_ravex_pedido"},
             {"enviarEntregas", "/viagens/:id_viagem_monitoramento/entregas"},
             {"enviarNotasFiscais",
              "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas"},
             {"enviarItensNotasFiscais",
              "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/"
              ":id_integracao_monitoramento_nota/itens"},
             {"cancelarViagemFaturada", "/viagens/:id_viagem_monitoramento/cancelar"}})
      RegistraRecurso(id++, 8, nome, caminho);
    // Shipment 800 has two branches. Order 8001 goes to client 501 with note 71 and items 711 and
    // 712; order 8002 goes to client 502 with note 72 and item 721. They differ on
    // purpose-relevant points: 8002 is loaded last, only its note is tied to the CT-e, and item
    // 712 is counted in boxes while the others are in KG. The expected sequences, weights and CT-e
    // fields all derive from these rows.
    for (
        const char* sql : {
            "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO, ID_API_RAVEX, "
            "ID_EMPRESA_RAVEX, ID_EMBARCADOR_RAVEX) VALUES (1, 'X', 8, 'U1', 'E9')",
            "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO')",
            "INSERT INTO VORTA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, "
            "ID_INTEGRACAO_RAVEX) VALUES (5, 'TRANSPORTES RAPIDO', 'T55')",
            "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, "
            "CODIGO_PROPRIETARIO, ID_INTEGRACAO_RAVEX) VALUES (40, 'ABC1D23', 5, 'V40')",
            "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, CODIGO_VEICULO, "
            "DATA_SAIDA, KM_FINAL) VALUES (800, 1, 40, 46000, 412.5)",
            "INSERT INTO VORTA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO) VALUES "
            "(3, 'VAREJO')",
            "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_INTEGRACAO_RAVEX, "
            "SEQUENCIAL_TIPO_CLIENTE, LATITUDE, LONGITUDE, CIDADE, UF, BAIRRO) VALUES "
            "(501, 'P501', 3, '-23.55', '-46.63', 'SAO PAULO', 'SP', 'CENTRO')",
            "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_INTEGRACAO_RAVEX, "
            "SEQUENCIAL_TIPO_CLIENTE, LATITUDE, LONGITUDE, CIDADE, UF, BAIRRO) VALUES "
            "(502, 'P502', 3, '-15.60', '-56.09', 'CUIABA', 'MT', 'PORTO')",
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
            "CODIGO_CLIENTE, ORDEM_CARREGAMENTO) VALUES (8001, 1, 800, 501, 1)",
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
            "CODIGO_CLIENTE, ORDEM_CARREGAMENTO) VALUES (8002, 1, 800, 502, 2)",
            "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
            "SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, PESO_BRUTO, PESO_LIQUIDO, VALOR_TOTAL, "
            "QUANTIDADE_VOLUMES, ID_NOTA_FISCAL) VALUES (9101, 1, 800, 8001, 1200.5, 1150.25, "
            "5000.75, 40, 71)",
            "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, "
            "SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, PESO_BRUTO, PESO_LIQUIDO, VALOR_TOTAL, "
            "QUANTIDADE_VOLUMES, ID_NOTA_FISCAL) VALUES (9102, 1, 800, 8002, 300, 290, 900, 10, 72)",
            "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
            "NUMERO_DOCUMENTO, SERIE) VALUES (71, 1, 'A', 1501, '1')",
            "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
            "NUMERO_DOCUMENTO, SERIE) VALUES (72, 1, 'A', 1502, '1')",
            "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
            "PESO_BRUTO, ID_INTEGRACAO_RAVEX) VALUES (1, 10, 'PICANHA', 1.2, 'PR10')",
            "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, "
            "QUANTIDADE, UNIDADE_MEDIDA, VALOR_UNITARIO, QUANTIDADE_VOLUMES) VALUES "
            "(711, 71, 10, 600.25, 'KG', 8.33, 20)",
            "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, "
            "QUANTIDADE, UNIDADE_MEDIDA, VALOR_UNITARIO, QUANTIDADE_VOLUMES) VALUES "
            "(712, 71, 10, 5, 'CX', 40.5, 5)",
            "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, "
            "QUANTIDADE, UNIDADE_MEDIDA, VALOR_UNITARIO, QUANTIDADE_VOLUMES) VALUES "
            "(721, 72, 10, 300, 'KG', 3, 10)",
            "INSERT INTO VORTA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, "
            "DATA_EMISSAO, VALOR_TOTAL_CARGA) VALUES (61, 1, 'A', 330, 46000.5, 5100.5)",
            "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_ROMANEIO) VALUES "
            "(62, 61, 800)",
            "INSERT INTO VORTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_PEDIDO, "
            "SEQUENCIAL_NOTA_SAIDA) VALUES (62, 8002, 9102)",
        })
      db.exec(sql);
  }
  TF_IntegracaoMonitoramentoViagens& Abre() { return AbreTela(800); }
  // The platform ids the plant holds: trip, deliveries, notes, items.
  std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    // The position tells what an id belongs to: 0 is the trip, 1 and 2 the deliveries, 3 and 4 the
    // notes, 5 to 7 the items. The ORDER BY clauses keep that stable, so two results can be
    // compared whole. An id not set yet reads as an empty string and still takes its place.
    for (const char* sql :
         {"SELECT ID_VIAGEM_MONITORAMENTO FROM VORTA_VEN.ROMANEIO",
          "SELECT ID_ENTREGA_MONITORAMENTO FROM VORTA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO",
          "SELECT ID_INTEGRACAO_MONITORAMENTO FROM VORTA_NFE.NOTA_FISCAL ORDER BY ID_NOTA_FISCAL",
          "SELECT ID_INTEGRACAO_MONITORAMENTO FROM VORTA_NFE.ITEM_NOTA ORDER BY ID_ITEM_NOTA"})
      for (const auto& l : db.exec(sql).Rows) ids.push_back(l[0].AsString());
    return ids;
  }
  // Counts the POST requests apart from the login, by adding each comparison as 0 or 1. The
  // cancellation is a PUT and is not counted.
  size_t Envios() {
    size_t n = 0;
    for (const pares::Requisicao& r : pares.Servidor().Recebidas())
      n += r.Metodo == "POST" && r.Caminho != "/ravex/token";
    return n;
  }
};

// One trip goes through four steps that depend on each other: sent, sent again with nothing new,
// cancelled, and sent once more as a new trip.
TEST_F(MonitoramentoRavex, AnInvoicedTripGoesWithItsDeliveriesNotesAndItemsOnceAndIsCancelled) {
  Abre().btn_Envia->userClick();
  EXPECT_THAT(Linhas(), Contains("Notas Fiscal Concluída"));
  const std::string viagem = Ids()[0];
  ASSERT_FALSE(viagem.empty());
  EXPECT_EQ(pares.Ravex().SituacaoViagem(viagem), "ativa");
  for (const std::string& id : Ids()) EXPECT_FALSE(id.empty());

  // The order loaded last is delivered first; the measures go with a point.
  const std::vector<std::string> entregas = pares.Ravex().Entregas();
  ASSERT_EQ(entregas.size(), 2u);
  const Json primeira = Json::parse(entregas[0]);
  // Order 8002 has loading position 2 of 2, so it becomes delivery 1 and its client's point P502
  // comes first.
  EXPECT_EQ(primeira["sequencia"], "1");
  EXPECT_EQ(primeira["pontoReferenciaId"], "P502");
  EXPECT_EQ(primeira["cidade"], "CUIABA/MT");
  EXPECT_EQ(primeira["tipoCliente"], "VAREJO");
  // Each note under its own order's delivery; only the one a CT-e covers
  // carries the CT-e.
  const std::vector<std::string> notas = pares.Ravex().Notas();
  // The notes do not follow the delivery order: note 71 belongs to the order delivered second, yet
  // it arrives first.
  ASSERT_EQ(notas.size(), 2u);
  const Json n71 = Json::parse(notas[0]), n72 = Json::parse(notas[1]);
  EXPECT_EQ(n71["pesoBruto"], "1200.5");
  EXPECT_EQ(n71["valor"], "5000.75");
  // Asked with contains because operator[] on a const JSON object needs the key to be there.
  EXPECT_FALSE(n71.contains("numeroCte"));
  EXPECT_EQ(n72["numeroCte"], "330");
  EXPECT_EQ(n72["valorCte"], "5100.5");
  EXPECT_EQ(n72["dataEmissaoCte"].get<std::string>().back(), 'Z');
  const std::vector<std::string> itens = pares.Ravex().Itens();
  ASSERT_EQ(itens.size(), 3u);
  EXPECT_EQ(Json::parse(itens[0])["pesoBruto"], "600.25");  // KG: the quantity
  EXPECT_EQ(Json::parse(itens[1])["pesoBruto"], "6");       // 5 boxes of 1.2
  EXPECT_EQ(Json::parse(itens[1])["valorUnitario"], "40.5");
  // The login's password and token reach no log row.
  EXPECT_THAT(db.rowsHolding(pares.Ravex().Acesso.Senha, {"VORTA_MAT.INTEGRACAO_API"}), IsEmpty());
  EXPECT_THAT(db.rowsHolding(pares.Ravex().UltimoToken(), {"VORTA_MAT.INTEGRACAO_API"}), IsEmpty());

  // Sent again: only the lookups go; everything says it is there already.
  const std::vector<std::string> antes = Ids();
  const size_t envios = Envios();
  Abre().btn_Envia->userClick();
  EXPECT_EQ(Envios(), envios);
  EXPECT_EQ(Ids(), antes);
  EXPECT_THAT(Linhas(), Contains("Viagem já está integrado com Ravex"));
  EXPECT_THAT(Linhas(), Contains("Entrega do pedido: 8002 já está integrado com Ravex"));
  EXPECT_THAT(Linhas(),
              Contains("Nota Fiscal Documento: 1502 Série: 1 já está integrado com Ravex"));
  EXPECT_THAT(Linhas(), Contains("Item Nota Fiscal: 721 já está integrado com Ravex"));

  Cancela();
  EXPECT_EQ(pares.Ravex().SituacaoViagem(viagem), "cancelada");
  for (const std::string& id : Ids()) EXPECT_EQ(id, "");
  EXPECT_THAT(Linhas(), Contains("Viagem Faturada cancelada com sucesso"));

  // Cancelled, the trip goes again as a new one.
  Abre().btn_Envia->userClick();
  EXPECT_NE(Ids()[0], viagem);
  EXPECT_EQ(pares.Ravex().Notas().size(), 4u);
  // One login served both full sends, the repeated send and the cancellation, although the screen
  // was opened anew: the token outlives the screen and is used again.
  EXPECT_EQ(pares.Ravex().TokensEmitidos(), 1);
}

// Ravex holds no trip in between: "Resolve" validates and logs in, and
// neither sends nor writes anything else; with no API it stops at the check.
TEST_F(MonitoramentoRavex, ResolveOnlyValidatesAndLogsIn) {
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  f.btnCorrige->userClick();
  std::vector<std::string> pedidos;
  for (const pares::Requisicao& r : pares.Servidor().Recebidas())
    pedidos.push_back(r.Metodo + " " + r.Caminho);
  EXPECT_THAT(pedidos, ElementsAre("POST /ravex/token"));
  // Covers all eight positions, so an id written for just one item would fail here too.
  EXPECT_THAT(Ids(), Each(std::string()));
  EXPECT_THAT(LinhasLog(), ElementsAre(HasSubstr("Atualização Token")));
  EXPECT_FALSE(f.vErro);

  db.exec("UPDATE VORTA_VEN.PARAMETROS SET ID_API_RAVEX = NULL");
  Abre().btnCorrige->userClick();
  EXPECT_THAT(Linhas(), Contains(HasSubstr("API para comunicação com sistema de monitoramento")));
  // The one request is still the login of the first click; the second click added none.
  EXPECT_EQ(pares.Servidor().Recebidas().size(), 1u);
}

// A client the platform holds no point for is not looked up by an empty
// point: its delivery goes as a new one.
TEST_F(MonitoramentoRavex, AClientWithoutAPointIsNotLookedUpByAnEmptyOne) {
  db.exec("UPDATE VORTA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = NULL WHERE CODIGO_CLIENTE = 501");
  Abre().btn_Envia->userClick();
  EXPECT_THAT(Linhas(), Contains("Notas Fiscal Concluída"));
  EXPECT_EQ(pares.Ravex().Entregas().size(), 2u);
  std::vector<std::string> pontos;
  for (const pares::Requisicao& r : pares.Servidor().Recebidas())
    if (r.Caminho.find("/entregas/ponto/") != std::string::npos)
      pontos.push_back(r.Caminho.substr(r.Caminho.rfind('/')));
  // Each entry is the end of a lookup's address from its last slash on. A lookup made with an
  // empty point would appear here as "/" beside "/P502".
  EXPECT_THAT(pontos, ElementsAre("/P502"));
}

// What the platform refuses is shown and never logged as done, and stops
// the send where the step says.
TEST_F(MonitoramentoRavex, ARefusalStopsTheSendAndIsNotLoggedAsDone) {
  // One way for the platform to fail. The request pattern gets the programmed answer, "linha" is
  // the exact line expected on the screen (empty means it is not checked), "semLog" is the text
  // that must not share a log row with "Concluída", and "notas" is how many notes the platform may
  // hold afterwards.
  struct Caso {
    const char* nome;
    const char* caminho;
    pares::Comportamento resposta;
    const char* linha;
    const char* semLog;
    size_t notas;
  };
  // Sent with status 200, so the screen has to read "success" in the body and cannot go by the
  // status alone.
  const char* recusa = R"({"success":false,"message":"Veículo inválido"})";
  // The order of the cases matters. The first three leave no trip behind, while the last needs its
  // trip accepted, so that the dropped connection hits the delivery's request, the first one to
  // match the pattern with the wildcard.
  for (const Caso& c : {
           Caso{"viagem recusada", "POST /ravex/viagens", pares::Comportamento::Erro(200, recusa),
                recusa, "Viagem Faturada", 0},
           Caso{"viagem com erro", "POST /ravex/viagens", pares::Comportamento::Erro(500, "falha"),
                "falha", "Viagem Faturada", 0},
           Caso{"viagem corpo quebrado", "POST /ravex/viagens", pares::Comportamento::Quebrado(),
                "", "Viagem Faturada", 0},
           Caso{"nota sem resposta", "POST /ravex/viagens/*", pares::Comportamento::Queda(),
                "Atenção! Falha no Envio de Entrega - , verique no console de integração",
                "Entrega", 0},
       }) {
    SCOPED_TRACE(c.nome);
    // The cases share one database, so without this a log row from an earlier case could decide
    // the check of a later one.
    db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
    pares.Servidor().Programa(c.caminho, c.resposta);
    TF_IntegracaoMonitoramentoViagens& f = Abre();
    f.btn_Envia->userClick();
    if (*c.linha) {
      EXPECT_THAT(Linhas(), Contains(c.linha));
    }
    EXPECT_THAT(Linhas(), Not(Contains("Notas Fiscal Concluída")));
    EXPECT_TRUE(f.vErro);
    // Both texts must be in the same row to fail the check; a row that logs the step as pending is
    // allowed.
    EXPECT_THAT(LinhasLog(), Not(Contains(AllOf(HasSubstr(c.semLog), HasSubstr("Concluída")))));
    EXPECT_EQ(pares.Ravex().Notas().size(), c.notas);
  }
}

// A refused cancellation keeps every id; the trip stays at the platform.
TEST_F(MonitoramentoRavex, ARefusedCancellationKeepsTheIds) {
  Abre().btn_Envia->userClick();
  const std::vector<std::string> ids = Ids();
  pares.Servidor().Programa(
      "PUT /ravex/viagens/*",
      pares::Comportamento::Erro(200, R"({"success":false,"message":"Em rota"})"));
  Cancela();
  EXPECT_THAT(Linhas(), Contains(R"({"success":false,"message":"Em rota"})"));
  EXPECT_EQ(Ids(), ids);
  EXPECT_EQ(pares.Ravex().SituacaoViagem(ids[0]), "ativa");
  // Stricter than in the send: a refused cancellation leaves no log row of its own, not even a
  // pending one.
  EXPECT_THAT(LinhasLog(), Not(Contains(HasSubstr("Cancelamento"))));
}

// Over years of shipments, notes and orders, the trip, its deliveries,
// notes and items are reached through the shipment.
TEST_F(MonitoramentoRavex, TheTripIsSoughtThroughItsShipment) {
  // Comes before the clicks because it yields the set of tables that SemVarreduras is given to
  // watch.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] {
    Abre().btn_Envia->userClick();
    Cancela();
  });
  // Shows that the send and the cancellation ran to the end; had they stopped early, the later
  // statements would never have been put to the plan check.
  EXPECT_THAT(Linhas(), Contains("Viagem Faturada cancelada com sucesso"));
}

// A time marked "Z" is in UTC: the plant's 10:00 at -03:00 goes as 13:00Z.
TEST_F(MonitoramentoRavex, TheTripsEstimateIsSentInUtc) {
  const char* antes = std::getenv("TZ");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string fuso = antes ? antes : "";
  setenv("TZ", "America/Sao_Paulo", 1);
  tzset();
  Abre().btn_Envia->userClick();
  // The zone belongs to the whole process, so it is put back before the checks. A variable that
  // was not set is removed rather than left empty, and tzset makes the C library read the change.
  if (antes)
    setenv("TZ", fuso.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  const std::string corpo = pares.Servidor().Recebidas("/ravex/viagens").at(0).Corpo;
  EXPECT_THAT(corpo, HasSubstr(R"("estimativaInicio":"2024-03-15T13:00:00.000Z")"));
}

// Under a database that fails at each statement, the cancellation forgets
// every id the platform gave, with its log, together or not at all.
TEST_F(MonitoramentoRavex, TheCancellationForgetsTheIdsWholeOrNotAtAll) {
  Abre().btn_Envia->userClick();
  // Without a stored trip id the cancellation would have nothing to forget, and the check below
  // would prove nothing.
  ASSERT_FALSE(Ids()[0].empty());
  FaultedSave cancela;
  cancela.Name = "an invoiced trip cancelled on the trip-monitoring platform";
  cancela.Reset = pares.Ravex().Lembra();
  cancela.Ignored = {"VORTA_MAT.INTEGRACAO_LOG"};
  cancela.IgnoredColumns = {"VORTA_MAT.INTEGRACAO_API.TOKEN"};
  // A callback rather than a copy, because the lines have to be read after the cancellation has
  // run.
  cancela.Told = [&] { return Linhas(); };
  cancela.Success = "Viagem Faturada cancelada com sucesso";
  cancela.Save = [&] { Cancela(); };
  ExpectWholeOrNothing(cancela);
  cancela.Reset();
}

}  // namespace
}  // namespace vorta
