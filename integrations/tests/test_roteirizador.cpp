// The route-planner link against the Ravex stand-in: the planned routes
// imported as new shipments with their orders, the orders a route may not
// take, a plate no vehicle has, and a route cancelled.
#include <algorithm>
#include <set>
#include <tuple>

#include "frame/tests/PlanCheck.h"
#include "integrations/tests/MonitoramentoTest.h"

namespace vorta {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class Roteirizador : public MonitoramentoTest {
 protected:
  Roteirizador() {
    const pares::Conta& c = pares.Ravex().Acesso;
    RegistraApi(8, "Ravex", "/ravex", c.Usuario, c.Senha);
    int id = 80;
    for (auto [nome, caminho] : std::vector<std::pair<const char*, const char*>>{
             {"Authenticate", "/token"},
             {"obterRotas", "/roteirizacoes?"},
             {"obterItensRota", "/roteirizacoes/:id_rota/itens"},
             {"cancelarRota", "/roteiros/:roteiro_integracao_ravex/cancelar"},
             {"cancelarPedido", "/roteiros/:roteiro_integracao_ravex/pedidos/cancelar"},
             {"enviarTipoVeiculo", "/tiposveiculo"},
             {"localizarTransportadora", "/transportadoras/"},
             {"enviarVeiculo", "/veiculos"},
             {"obterEstado", "/estados/:sigla/:pais"},
             {"obterCidade", "/cidades/:estadoId/:nome"},
             {"enviarGrupoReferencia", "/gruposreferencia"},
             {"enviarPontoReferencia", "/pontosreferencia"},
             {"enviarProdutos", "/produtos"},
             {"enviarPedido", "/pedidos"},
             {"enviarItensPedido", "/pedidos/:id_pedido/itens"},
             {"alterarPontoReferencia", "/pontosreferencia/"},
             {"alterarVeiculo", "/veiculos/"}})
      RegistraRecurso(id++, 8, nome, caminho);
    for (
        const char* sql : {
            "UPDATE VORTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '14/03/2024 08:00:00' "
            "WHERE NOME_RECURSO = 'obterRotas'",
            "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, LAYOUT_INTEGRACAO, ID_API_RAVEX) "
            "VALUES (1, 'X', 8)",
            "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO) "
            "VALUES (40, 'ABC 1D23', 'A')",
            "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO) "
            "VALUES (41, 'XYZ9A99', 'I')",
            "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (700, 1)",
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (8001, 1)",
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (8002, 1)",
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (8003, 2)",
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES "
            "(8004, 1, 'C')",
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO) "
            "VALUES (8005, 1, 700)",
        })
      db.exec(sql);
  }
  // The order-routing screen's part: the company's default freight mode,
  // the current vehicle, and the buttons it shows.
  TF_IntegracaoMonitoramentoViagens& Abre() {
    AbreTela(0, [](TF_IntegracaoMonitoramentoViagens& t) {
      t.vFretePadrao = "9";
      t.vVeiculoRoteirizacao = 40;
    });
    tela->btnProcessaRetorno->SetVisible(true);
    tela->btnCancelaRota->SetVisible(true);
    tela->btnEnviaCarga->SetVisible(true);
    tela->btnEnviaPedidos->SetVisible(true);
    return *tela;
  }
  // Imported shipments as "route | km | vehicle | freight | orders".
  std::vector<std::string> Importados() {
    std::vector<std::string> r;
    for (const auto& l :
         db.exec("SELECT R.ID_INTEGRACAO_RAVEX, R.KM_FINAL, R.CODIGO_VEICULO, "
                 "R.CODIGO_MODALIDADE_FRETE, (SELECT GROUP_CONCAT(P.SEQUENCIAL_PEDIDO) FROM "
                 "VORTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) "
                 "FROM VORTA_VEN.ROMANEIO R WHERE R.ID_INTEGRACAO_RAVEX IS NOT NULL "
                 "ORDER BY R.SEQUENCIAL_ROMANEIO")
             .Rows)
      r.push_back(l[0].AsString() + " | " + l[1].AsString() + " | " + l[2].AsString() + " | " +
                  l[3].AsString() + " | " + l[4].AsString());
    return r;
  }
};

TEST_F(Roteirizador, ThePlannedRoutesBecomeShipmentsWithTheirOrders) {
  pares.Ravex().Rota("R1", "ABC-1D23", 12500, {{"8001", 1}, {"8002", std::nullopt}});
  Abre().btnProcessaRetorno->userClick();
  // A hyphen in the plate reads as the blank of the vehicle's.
  EXPECT_THAT(Importados(), ElementsAre("R1 | 12,5 | 40 | 9 | 8001,8002"));
  EXPECT_EQ(db.value("SELECT GROUP_CONCAT(ORDEM_CARREGAMENTO) FROM "
                     "VORTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO")
                .AsString(),
            "1,1");  // a loading order left out keeps the one before
  EXPECT_THAT(Linhas(), Contains("Roteirização id: R1 concluída..."));
  EXPECT_THAT(LinhasLog(), Contains(HasSubstr("Rotas finalizada e Concluído INCLUSÃO | R1 | "
                                              "Integração Concluida")));
  // The next import asks for the day after the last logged exchange.
  Abre().btnProcessaRetorno->userClick();
  const std::vector<std::string> periodos = pares.Ravex().PeriodosPedidos();
  ASSERT_EQ(periodos.size(), 2u);
  EXPECT_NE(periodos[0], periodos[1]);
  // Offered again, the route keeps its one shipment: the orders already on
  // it are passed over, neither refused nor placed twice.
  EXPECT_THAT(Linhas(), Not(Contains("Pedido já está vinculado a um romaneio")));
  EXPECT_THAT(Importados(), ElementsAre("R1 | 12,5 | 40 | 9 | 8001,8002"));
  EXPECT_EQ(db.count("VORTA_VEN.RETORNO_ROTEIRIZADOR"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 2);
  EXPECT_THAT(Linhas(), Contains("Roteirização id: R1 concluída..."));
}

// An order a route may not take is refused and logged pending; the orders
// taken with it stay on the route's shipment, and the import stops after
// that route without logging its end, so the next import asks for the same
// day again. Once the clerk mends the order, that import passes over the
// orders already on the route's shipment, places the mended one there, goes
// on to the routes after it, logs its end and moves on to the next day.
TEST_F(Roteirizador, ARefusedOrderStopsTheImportAfterItsRouteUntilItIsMended) {
  db.exec("INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (8006, 1)");
  pares.Ravex().Rota("R1", "ABC 1D23", 1000, {{"8001", 1}, {"8003", 2}, {"8002", 3}});
  pares.Ravex().Rota("R3", "ABC 1D23", 3000, {{"8006", 1}});
  const auto ponteiro = [&] {
    return db
        .value(
            "SELECT PONTEIRO_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = "
            "'obterRotas'")
        .AsString();
  };
  Abre().btnProcessaRetorno->userClick();
  EXPECT_THAT(Importados(), ElementsAre("R1 | 1 | 40 | 9 | 8001,8002"));
  EXPECT_THAT(Linhas(), Contains("Pedido não é da empresa corrente"));
  EXPECT_THAT(Linhas(), Not(Contains("Roteirização id: R1 concluída...")));
  EXPECT_THAT(LinhasLog(), Contains("Atualização de Ítens Rotas Pendente INCLUSÃO | R1-1 | "
                                    "Integração Pendente (Falha) | 1"));
  EXPECT_THAT(LinhasLog(), Not(Contains(HasSubstr("Rotas finalizada e Concluído"))));
  EXPECT_EQ(ponteiro(), "14/03/2024 08:00:00");

  db.exec("UPDATE VORTA_VEN.PEDIDO SET CODIGO_EMPRESA = 1 WHERE SEQUENCIAL_PEDIDO = 8003");
  Abre().btnProcessaRetorno->userClick();
  const std::vector<std::string> periodos = pares.Ravex().PeriodosPedidos();
  ASSERT_EQ(periodos.size(), 2u);
  EXPECT_EQ(periodos[0], periodos[1]);
  EXPECT_THAT(Linhas(), Not(Contains("Pedido já está vinculado a um romaneio")));
  EXPECT_THAT(Importados(),
              ElementsAre("R1 | 1 | 40 | 9 | 8001,8002,8003", "R3 | 3 | 40 | 9 | 8006"));
  EXPECT_EQ(db.count("VORTA_VEN.RETORNO_ROTEIRIZADOR"), 2);
  // The mended order is on the route's own return, with its loading order.
  EXPECT_EQ(db.value("SELECT RP.ORDEM_CARREGAMENTO FROM VORTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO RP, "
                     "VORTA_VEN.ROMANEIO R WHERE RP.SEQUENCIAL_PEDIDO = 8003 AND "
                     "R.ID_RETORNO_ROTEIRIZADOR = RP.ID_RETORNO_ROTEIRIZADOR AND "
                     "R.ID_INTEGRACAO_RAVEX = 'R1'")
                .AsString(),
            "2");
  EXPECT_EQ(db.count("VORTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 4);
  EXPECT_THAT(Linhas(), Contains("Roteirização id: R1 concluída..."));
  EXPECT_THAT(Linhas(), Contains("Roteirização id: R3 concluída..."));
  EXPECT_THAT(LinhasLog(), Contains(HasSubstr("Rotas finalizada e Concluído")));
  EXPECT_NE(ponteiro(), "14/03/2024 08:00:00");
  // The next import asks for the day after.
  Abre().btnProcessaRetorno->userClick();
  ASSERT_EQ(pares.Ravex().PeriodosPedidos().size(), 3u);
  EXPECT_NE(pares.Ravex().PeriodosPedidos()[2], periodos[1]);
}

// A route none of whose orders may go leaves neither shipment nor
// route-return row; each refusal says why.
TEST_F(Roteirizador, ARouteWithNoOrderItMayTakeLeavesNothing) {
  pares.Ravex().Rota("R2", "ABC 1D23", 2000, {{"8004", 1}, {"8005", 2}});
  Abre().btnProcessaRetorno->userClick();
  EXPECT_THAT(Importados(), IsEmpty());
  EXPECT_EQ(db.count("VORTA_VEN.RETORNO_ROTEIRIZADOR"), 0);
  EXPECT_THAT(Linhas(), Contains("Pedido cancelado"));
  EXPECT_THAT(Linhas(), Contains("Pedido já está vinculado a um romaneio"));
  EXPECT_EQ(db.value("SELECT SEQUENCIAL_ROMANEIO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                     "8005")
                .AsString(),
            "700");
}

// A plate no active vehicle has: the inconsistency is kept, the import
// stops with nothing of the route written.
TEST_F(Roteirizador, APlateWithoutVehicleIsKeptAsInconsistency) {
  pares.Ravex().Rota("R4", "XYZ-9A99", 1000, {{"8001", 1}});
  Abre().btnProcessaRetorno->userClick();
  EXPECT_THAT(Importados(), IsEmpty());
  EXPECT_EQ(db.value("SELECT DESCRICAO_INCONSISTENCIA || ' ' || PLACA FROM "
                     "VORTA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")
                .AsString(),
            "Veículo não cadastrado. XYZ-9A99");
  EXPECT_THAT(Linhas(),
              Contains("Atenção! Veículo não cadastrado, verifique no console de integração"));
  EXPECT_EQ(db.value("SELECT SEQUENCIAL_ROMANEIO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                     "8001")
                .AsString(),
            "");
}

TEST_F(Roteirizador, ARouteIsCancelledWithItsOrders) {
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  f.vidRetornoRoteirizador = 55;
  f.btnCancelaRota->userClick();
  EXPECT_THAT(pares.Ravex().RotasCanceladas(), ElementsAre("55"));
  EXPECT_THAT(Linhas(), Contains("Roteirização Cancelada com sucesso..."));
  EXPECT_THAT(LinhasLog(),
              ElementsAre(HasSubstr("Atualização Token"),
                          "Roteiro 55 cancelado INCLUSÃO | 40 | Integração Concluida | 0",
                          "Roteiro 55 cancelado INCLUSÃO | 40 | Integração Concluida | 0"));
  // Refused by the planner: the red line, and the failure is not logged as
  // done because the press before it succeeded.
  db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
  pares.Servidor().Programa("PUT /ravex/roteiros/*",
                            pares::Comportamento::Erro(200, R"({"success":false,"data":null})"));
  f.btnCancelaRota->userClick();
  EXPECT_THAT(Linhas(), Contains(HasSubstr("Atenção! Falha no Cancelamento da Roteirização - ")));
  EXPECT_THAT(LinhasLog(), Not(Contains(HasSubstr("Concluida"))));
  // The route cancelled but its orders refused: the orders' line, then the
  // route's own, and nothing logged as done.
  db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
  Abre().vidRetornoRoteirizador = 55;
  pares.Servidor().Programa("PUT /ravex/roteiros/55/pedidos/cancelar",
                            pares::Comportamento::Erro(500, R"({"success":false})"));
  tela->btnCancelaRota->userClick();
  const std::vector<std::string> linhas = Linhas();
  const auto pedidos = std::find(linhas.begin(), linhas.end(),
                                 R"(Atenção! Falha na Atualização do Veículo - {"success":false}, )"
                                 "verifique no console de integração");
  ASSERT_NE(pedidos, linhas.end());
  ASSERT_NE(pedidos + 1, linhas.end());
  EXPECT_EQ(*(pedidos + 1),
            R"(Atenção! Falha no Cancelamento da Roteirização - {"success":false}, )"
            "verifique no console de integração");
  EXPECT_THAT(LinhasLog(), Not(Contains(HasSubstr("Concluida"))));
}

// The vehicle goes with its type and carrier: each registered once, its id
// kept; the type's weight and volume each in its own member.
TEST_F(Roteirizador, AVehicleIsSentWithItsTypeAndCarrierOnce) {
  for (const char* sql :
       {"INSERT INTO VORTA_FRO.TIPO_FROTA (ID_TIPO_FROTA, DESCRICAO, CAPACIDADE_KG, "
        "CAPACIDADE_M3) VALUES (7, 'TRUCK', 14000, 48.5)",
        "INSERT INTO VORTA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF) VALUES "
        "(5, 'TRANSPORTES RAPIDO', '99888777000166')",
        "UPDATE VORTA_FRO.EQUIPAMENTO SET ID_TIPO_FROTA = 7, CODIGO_PROPRIETARIO = 5, "
        "TARA = 6500.5, TIPO_RODADO = '05' WHERE CODIGO_EQUIPAMENTO = 40"})
    db.exec(sql);
  pares.Ravex().Transportadora("99888777000166", "T55");
  Abre().btnEnviaCarga->userClick();
  const std::vector<std::string> tipos = pares.Ravex().Frota("tiposveiculo");
  ASSERT_EQ(tipos.size(), 1u);
  EXPECT_THAT(tipos[0], HasSubstr(R"("peso":"14000","cubagem":"48.5","tara":"6500.5")"));
  const std::vector<std::string> veiculos = pares.Ravex().Frota("veiculos");
  ASSERT_EQ(veiculos.size(), 1u);
  EXPECT_THAT(veiculos[0], HasSubstr(R"("transportadoraId":"T55")"));
  EXPECT_THAT(veiculos[0], HasSubstr(R"("eixos":"2")"));
  EXPECT_EQ(db.value("SELECT ID_INTEGRACAO_RAVEX FROM VORTA_FRO.PROPRIETARIO").AsString(), "T55");
  EXPECT_FALSE(db.value("SELECT ID_INTEGRACAO_RAVEX FROM VORTA_FRO.TIPO_FROTA").AsString().empty());
  EXPECT_FALSE(
      db.value(
            "SELECT ID_INTEGRACAO_RAVEX FROM VORTA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 40")
          .AsString()
          .empty());
  // Sent again, only the carrier is looked up.
  Abre().btnEnviaCarga->userClick();
  EXPECT_EQ(pares.Ravex().Frota("tiposveiculo").size(), 1u);
  EXPECT_EQ(pares.Ravex().Frota("veiculos").size(), 1u);
  // A type the planner refuses stops the send with its line.
  db.exec("UPDATE VORTA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = NULL");
  pares.Servidor().Programa("POST /ravex/tiposveiculo",
                            pares::Comportamento::Erro(200, R"({"success":false})"));
  Abre().btnEnviaCarga->userClick();
  EXPECT_THAT(Linhas(), Contains(R"(Atenção! Falha no Envio do Tipo Veículo - {"success":false}, )"
                                 "verifique no console de integração"));
  EXPECT_THAT(LinhasLog(), Contains("Envio de Tipo Veículo Pendente INCLUSÃO | 0 | Integração "
                                    "Pendente (Falha) | 1"));
}

// An order goes with its customer's type, the customer as a reference point
// placed in the planner's state and city, its products and its items; each
// once. The order is marked handed over.
TEST_F(Roteirizador, AnOrderIsSentWithItsCustomerProductsAndItemsOnce) {
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO) VALUES "
        "(3, 'VAREJO')",
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ENDERECO, NUMERO, "
        "CIDADE, UF, SEQUENCIAL_TIPO_CLIENTE, TELEFONE) VALUES (501, 'ACOUGUE', '123', "
        "'RUA A', '10', 'CUIABA', 'MT', 3, '(65) 3333-4444')",
        "UPDATE VORTA_VEN.PEDIDO SET CODIGO_CLIENTE = 501, DATA_EMISSAO = 45366, "
        "DATA_ENTREGA = 45367 WHERE SEQUENCIAL_PEDIDO = 8001",
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE, "
        "PESO_BRUTO, PESO_LIQUIDO) VALUES (1, 10, 'PICANHA', 'KG', 1.25, 1.2)",
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (1, 8001, 1, 100.5, 39.9)",
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (2, 8001, 1, 20, 41)"})
    db.exec(sql);
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  f.vPedidoRoteirizacao = 8001;
  // The planner refuses the order: the send stops there, says so, and
  // neither its items nor its hand-over row go.
  pares.Servidor().Programa("POST /ravex/pedidos",
                            pares::Comportamento::Erro(200, R"({"success":false})"));
  f.btnEnviaPedidos->userClick();
  EXPECT_THAT(Linhas(), Contains(R"(Atenção! Falha no Envio do Pedido - {"success":false}, )"
                                 "verique no console de integração"));
  EXPECT_THAT(Linhas(), Not(Contains("Pedido integrado com sucesso...")));
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO_INTEGRACAO"), 0);
  EXPECT_TRUE(pares.Ravex().Frota("itens").empty());
  EXPECT_THAT(LinhasLog(), Not(Contains(HasSubstr("Pedido"))));
  f.btnEnviaPedidos->userClick();
  EXPECT_THAT(Linhas(), Contains("Pedido integrado com sucesso..."));
  EXPECT_EQ(
      db.value("SELECT ID_UF_RAVEX || ' ' || ID_CIDADE_RAVEX FROM VORTA_FIN.CLIENTE").AsString(),
      "estados-MT-Brasil cidades-estados-MT-Brasil-CUIABA");
  const std::vector<std::string> pontos = pares.Ravex().Frota("pontosreferencia");
  ASSERT_EQ(pontos.size(), 1u);
  EXPECT_THAT(pontos[0], HasSubstr(R"("telefone":"6533334444")"));
  EXPECT_THAT(pontos[0], HasSubstr(R"("endereco":"RUA A, 10")"));
  EXPECT_EQ(pares.Ravex().Frota("produtos").size(), 1u);  // one product for both items
  EXPECT_THAT(pares.Ravex().Frota("produtos")[0], HasSubstr(R"("pesoBruto":"1.25")"));
  const std::vector<std::string> pedidos = pares.Ravex().Frota("pedidos");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_THAT(pedidos[0], HasSubstr(R"("pesoBruto":"120.5")"));  // both items, by weight
  EXPECT_THAT(pedidos[0], HasSubstr(R"("valorPedido":"4829.95")"));
  EXPECT_EQ(pares.Ravex().Frota("itens").size(), 2u);
  EXPECT_EQ(db.value("SELECT SITUACAO_PEDIDO || SITUACAO_INTEGRACAO || NOME_ARQUIVO FROM "
                     "VORTA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = 8001")
                .AsString(),
            "FEAPI");
  // Sent again: nothing the planner holds goes twice.
  f.btnEnviaPedidos->userClick();
  EXPECT_EQ(pares.Ravex().Frota("pedidos").size(), 1u);
  EXPECT_EQ(pares.Ravex().Frota("itens").size(), 2u);
  EXPECT_EQ(pares.Ravex().Frota("gruposreferencia").size(), 1u);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO_INTEGRACAO"), 1);
}

// Over years of orders and shipments, the import and the sends read the
// orders, customers and vehicles by their keys.
TEST_F(Roteirizador, TheLinkReadsByKeys) {
  pares.Ravex().Rota("R1", "ABC-1D23", 12500, {{"8001", 1}});
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] {
    Abre().btnProcessaRetorno->userClick();
    TF_IntegracaoMonitoramentoViagens& f = Abre();
    f.vPedidoRoteirizacao = 8002;
    f.btnEnviaPedidos->userClick();
    Abre().btnEnviaCarga->userClick();
  });
  EXPECT_THAT(Importados(), ElementsAre("R1 | 12,5 | 40 | 9 | 8001"));
}

// A customer's reference point and a vehicle the planner knows are changed
// at their own ids: the point without its city, the vehicle as a spot one
// at the vehicle's id, never the carrier's. A change the planner does not
// take stops with its line and keeps the plant's ids.
TEST_F(Roteirizador, APointAndAVehicleAreChangedAtTheirOwnIds) {
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ENDERECO, NUMERO, "
        "CIDADE, UF, ID_INTEGRACAO_RAVEX) VALUES (501, 'ACOUGUE NOVO', '123', 'RUA B', '7', "
        "'CUIABA', 'MT', 'P77')",
        "UPDATE VORTA_VEN.PEDIDO SET CODIGO_CLIENTE = 501 WHERE SEQUENCIAL_PEDIDO = 8001",
        "INSERT INTO VORTA_FRO.TIPO_FROTA (ID_TIPO_FROTA, DESCRICAO, CAPACIDADE_KG, "
        "CAPACIDADE_M3, ID_INTEGRACAO_RAVEX) VALUES (7, 'TRUCK', 14000, 48.5, 'TV7')",
        "INSERT INTO VORTA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF, "
        "ID_INTEGRACAO_RAVEX) VALUES (5, 'TRANSPORTES RAPIDO', '99888777000166', 'T55')",
        "UPDATE VORTA_FRO.EQUIPAMENTO SET ID_TIPO_FROTA = 7, CODIGO_PROPRIETARIO = 5, "
        "TARA = 6500.5, ID_INTEGRACAO_RAVEX = 'V40' WHERE CODIGO_EQUIPAMENTO = 40"})
    db.exec(sql);
  pares.Ravex().Conhece("pontosreferencia", "P77");
  pares.Ravex().Conhece("veiculos", "V40");
  pares.Ravex().Conhece("veiculos", "T55");  // a vehicle the carrier's id would change
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  ASSERT_TRUE(f.Autenticacao(8, "Authenticate"));
  f.vCodigoCliente = 501;
  for (auto [q, param, valor] : {std::tuple{f.Q_Pedido, "sequencial_pedido", 8001},
                                 std::tuple{f.Q_Veiculo, "CODIGO_EQUIPAMENTO", 40}}) {
    q->Close();
    if (q == f.Q_Pedido) q->ParamByName("codigo_empresa").SetValue(Variant(1));
    q->ParamByName(param).SetValue(Variant(valor));
    q->Open();
  }

  EXPECT_TRUE(f.alterarPontoReferencia(8, "alterarPontoReferencia"));
  const std::vector<std::string> pontos = pares.Ravex().Frota("PUT pontosreferencia/P77");
  ASSERT_EQ(pontos.size(), 1u);
  EXPECT_THAT(pontos[0], HasSubstr(R"("nome":"ACOUGUE NOVO")"));
  EXPECT_THAT(pontos[0], Not(HasSubstr("cidadeId")));
  EXPECT_THAT(Linhas(), Contains("Ponto de Referência alterado com sucesso..."));

  EXPECT_TRUE(f.alterarVeiculoRavex(8, "alterarVeiculo"));
  EXPECT_THAT(pares.Ravex().Frota("PUT veiculos/T55"), IsEmpty());
  const std::vector<std::string> veiculos = pares.Ravex().Frota("PUT veiculos/V40");
  ASSERT_EQ(veiculos.size(), 1u);
  EXPECT_EQ(veiculos[0], R"({"tipoVeiculoId":"TV7","frota":"40","peso":"14000","cubagem":"48.5",)"
                         R"("tara":"6500.5","spot":true})");
  EXPECT_THAT(LinhasLog(), Contains("Update de Ponto de Referência Concluído INCLUSÃO | P77 | "
                                    "Integração Concluida | 0"));
  EXPECT_THAT(LinhasLog(), Contains("V40 INCLUSÃO | 40 | Integração Concluida | 0"));

  // The planner no longer holds the point: the change stops, the id stays.
  pares.Ravex().Conhece("pontosreferencia", "P78");
  db.exec("UPDATE VORTA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = 'P99'");
  f.Q_Pedido->Close();
  f.Q_Pedido->Open();
  EXPECT_THROW(f.alterarPontoReferencia(8, "alterarPontoReferencia"), EAbort);
  EXPECT_THAT(Linhas(), Contains(HasSubstr("Atenção! Falha na Alteração do Ponto de Referência - "
                                           "{\"success\":false")));
  EXPECT_EQ(db.value("SELECT ID_INTEGRACAO_RAVEX FROM VORTA_FIN.CLIENTE").AsString(), "P99");
  EXPECT_EQ(f.vRecurso, "AlterarPontoReferencia");
}

// Under a database that fails at each statement, the planned routes' import
// stops at the end of a route (each route's shipment, orders and return
// rows are one piece of work), and a route's cancellation is whole.
TEST_F(Roteirizador, TheImportStopsAtARouteAndTheCancellationIsWhole) {
  pares.Ravex().Rota("R1", "ABC-1D23", 12500, {{"8001", 1}, {"8002", std::nullopt}});
  TF_IntegracaoMonitoramentoViagens& f = Abre();
  FaultedSave importa;
  importa.Name = "the planned routes imported from the route planner";
  importa.Steps = true;
  importa.Reset = pares.Ravex().Lembra();
  importa.Ignored = {"VORTA_MAT.INTEGRACAO_LOG"};
  // The log of a failed exchange moves its resource's pointer on purpose.
  importa.IgnoredColumns = {"VORTA_MAT.INTEGRACAO_API.TOKEN",
                            "VORTA_MAT.INTEGRACAO_RECURSO.PONTEIRO_INTEGRACAO"};
  importa.Told = [&] { return Linhas(); };
  importa.Save = [&] { f.btnProcessaRetorno->userClick(); };
  ExpectWholeOrNothing(importa);
  importa.Reset();
  f.vidRetornoRoteirizador = 55;
  FaultedSave cancela;
  cancela.Name = "a planned route cancelled on the route planner";
  cancela.Steps = true;  // the token first
  cancela.Reset = pares.Ravex().Lembra();
  cancela.Ignored = {"VORTA_MAT.INTEGRACAO_LOG"};
  cancela.IgnoredColumns = {"VORTA_MAT.INTEGRACAO_API.TOKEN"};
  cancela.Told = [&] { return Linhas(); };
  cancela.Save = [&] { f.btnCancelaRota->userClick(); };
  ExpectWholeOrNothing(cancela);
  cancela.Reset();
}

}  // namespace
}  // namespace vorta
