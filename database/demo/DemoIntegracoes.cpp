/*
 * Registers in the demo database the outside services the head office can call, through one SQL
 * script run on the caller's connection. The script works from the service outwards: a row per
 * API, the named resources under it, then the settings and the charge kind that point to the API
 * by its number. Two services have no API row, and their address and account sit directly in
 * company 1's parameters. The last statements adjust towns and orders that must already be there,
 * so the demo's base rows have to be inserted first.
 */
#include "database/demo/DemoIntegracoes.h"

#include "database/Schema.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// The head office's trip-monitoring platforms (Pathfind, Trafegus, Ravex,
// with the resources their sends and cancellations use), its route and
// delivery service and its traceability service, each at the address of its
// stand-in on this machine (vorta-integration-peers; the host points the
// port at the program it starts for a demo run). The accounts are known demo
// values. Which platform takes the trips stays the company's choice
// (LAYOUT_INTEGRACAO "P", "T", "X" or "R" with UTILIZA_MONITORAMENTO_VIAGEM
// 1, and INTEGRA_SAFE_TRACE 1): left off, the demo's invoicing and e-Doc
// flows are those of a plant without them. The card checkout takes the
// payment links of the orders charged by card (charge kind 3).
constexpr const char* kIntegrationRows = R"sql(
INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, DOMINIO)
  VALUES (11, 'Pathfind', 'http://127.0.0.1:0/pathfind', 'vorta', 'demo-uuid-pathfind',
  'frigorifico');
INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)
  VALUES (12, 'Trafegus', 'http://127.0.0.1:0/trafegus', 'vorta', 'demo-trafegus');
INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)
  VALUES (13, 'Ravex', 'http://127.0.0.1:0/ravex', 'vorta', 'demo-ravex');
INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)
  VALUES (14, 'Checkout', 'http://127.0.0.1:0/checkout', 'loja-1', 'demo-checkout');
INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,
  STORED_PROCEDURE)
  SELECT 1400 + ROWNUM, 14, NOME, CAMINHO FROM (
  SELECT 'Token' NOME, 'token' CAMINHO FROM DUAL UNION ALL
  SELECT 'CriarLinkPagamento', 'links' FROM DUAL UNION ALL
  SELECT 'AtualizarLinkPagamento', 'links' FROM DUAL UNION ALL
  SELECT 'ConsultarLinkPagamento', 'links' FROM DUAL UNION ALL
  SELECT 'ExcluirLinkPagamento', 'links' FROM DUAL UNION ALL
  SELECT 'ConsultarPagamentoIDLink', 'links' FROM DUAL UNION ALL
  SELECT 'ConsultarPagamentoCheckoutOrderNumber', 'orders' FROM DUAL UNION ALL
  SELECT 'CapturarTransacao', 'orders' FROM DUAL UNION ALL
  SELECT 'CancelarTransacao', 'orders' FROM DUAL);
INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,
  TIPO_INTEGRACAO_API, ID_INTEGRACAO_API, PREC_ACRESC_PRE_AUTORIZADO)
  VALUES (3, 'Cartão de Crédito', 'CT', 1, 14, 10);
INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,
  PEDIDO_MINIMO) VALUES (1, 3, 0);
INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,
  STORED_PROCEDURE)
  SELECT 1100 + ROWNUM, 11, NOME, CAMINHO FROM (
  SELECT 'Authenticate' NOME, '/login' CAMINHO FROM DUAL UNION ALL
  SELECT 'confirmarCarregamento', '/carregamento' FROM DUAL UNION ALL
  SELECT 'consultarliberacaoViagem', '/rotas/:idRoute/liberacao' FROM DUAL UNION ALL
  SELECT 'liberarViagem', '/rotas/:idRoute/liberacao' FROM DUAL UNION ALL
  SELECT 'consultaliberacaoViagem', '/rotas/:idRoute/liberacao' FROM DUAL UNION ALL
  SELECT 'reverterliberacaoViagem', '/rotas/:idRoute/reversao' FROM DUAL);
INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,
  STORED_PROCEDURE)
  SELECT 1200 + ROWNUM, 12, NOME, CAMINHO FROM (
  SELECT 'Authenticate' NOME, '/login' CAMINHO FROM DUAL UNION ALL
  SELECT 'AtualizarViagem', '/viagem/:id_viagem/status' FROM DUAL UNION ALL
  SELECT 'BuscarVeiculo', '/veiculo/' FROM DUAL UNION ALL
  SELECT 'BuscarMotorista', '/motorista/' FROM DUAL UNION ALL
  SELECT 'BuscarAjudante', '/ajudante/' FROM DUAL UNION ALL
  SELECT 'BuscarTransportador', '/transportador/' FROM DUAL UNION ALL
  SELECT 'EnviarVeiculo', '/veiculo' FROM DUAL UNION ALL
  SELECT 'EnviarMotorista', '/motorista' FROM DUAL UNION ALL
  SELECT 'EnviarAjudante', '/ajudante' FROM DUAL UNION ALL
  SELECT 'EnviarTransportador', '/transportador' FROM DUAL UNION ALL
  SELECT 'InserirViagem', '/viagem' FROM DUAL UNION ALL
  SELECT 'cancelarViagem', '/viagem/:id_viagem/status' FROM DUAL UNION ALL
  SELECT 'AtualizarMotorista', '/motorista/' FROM DUAL UNION ALL
  SELECT 'AtualizarAjudante', '/ajudante/' FROM DUAL UNION ALL
  SELECT 'AtualizarVeiculo', '/veiculo/' FROM DUAL);
INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,
  STORED_PROCEDURE)
  SELECT 1300 + ROWNUM, 13, NOME, CAMINHO FROM (
  SELECT 'Authenticate' NOME, '/token' CAMINHO FROM DUAL UNION ALL
  SELECT 'localizarViagemFaturadaIdentificador', '/viagens/identificador/' FROM DUAL UNION ALL
  SELECT 'enviarViagemFaturada', '/viagens' FROM DUAL UNION ALL
  SELECT 'localizarEntrega',
    '/viagens/:id_viagem_monitoramento/entregas/ponto/:id_integracao_ravex_pedido' FROM DUAL
  UNION ALL
  SELECT 'enviarEntregas', '/viagens/:id_viagem_monitoramento/entregas' FROM DUAL UNION ALL
  SELECT 'enviarNotasFiscais',
    '/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas' FROM DUAL
  UNION ALL
  SELECT 'enviarItensNotasFiscais',
    '/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/'
    || ':id_integracao_monitoramento_nota/itens' FROM DUAL UNION ALL
  SELECT 'cancelarViagemFaturada', '/viagens/:id_viagem_monitoramento/cancelar' FROM DUAL
  UNION ALL
  SELECT 'obterRotas', '/roteirizacoes?' FROM DUAL UNION ALL
  SELECT 'obterItensRota', '/roteirizacoes/:id_rota/itens' FROM DUAL UNION ALL
  SELECT 'cancelarRota', '/roteiros/:roteiro_integracao_ravex/cancelar' FROM DUAL UNION ALL
  SELECT 'cancelarPedido', '/roteiros/:roteiro_integracao_ravex/pedidos/cancelar' FROM DUAL
  UNION ALL
  SELECT 'enviarTipoVeiculo', '/tiposveiculo' FROM DUAL UNION ALL
  SELECT 'localizarTransportadora', '/transportadoras/' FROM DUAL UNION ALL
  SELECT 'enviarVeiculo', '/veiculos' FROM DUAL UNION ALL
  SELECT 'alterarVeiculo', '/veiculos/' FROM DUAL UNION ALL
  SELECT 'obterEstado', '/estados/:sigla/:pais' FROM DUAL UNION ALL
  SELECT 'obterCidade', '/cidades/:estadoId/:nome' FROM DUAL UNION ALL
  SELECT 'enviarGrupoReferencia', '/gruposreferencia' FROM DUAL UNION ALL
  SELECT 'enviarPontoReferencia', '/pontosreferencia' FROM DUAL UNION ALL
  SELECT 'alterarPontoReferencia', '/pontosreferencia/' FROM DUAL UNION ALL
  SELECT 'enviarProdutos', '/produtos' FROM DUAL UNION ALL
  SELECT 'enviarPedido', '/pedidos' FROM DUAL UNION ALL
  SELECT 'enviarItensPedido', '/pedidos/:id_pedido/itens' FROM DUAL);
UPDATE VORTA_VEN.PARAMETROS SET ID_API_CARGA_PATHFIND = 11, ID_API_CARGA_TRAFEGUS = 12,
  ID_API_RAVEX = 13, CODIGO_PGR_PADRAO = 77,
  WEB_SERVICE_URL = 'http://127.0.0.1:0/sivirafull/Service.asmx', WEB_SERVICE_USUARIO = 'vorta',
  WEB_SERVICE_SENHA = 'demo-rotas', URL_SAFE_TRACE = 'http://127.0.0.1:0/safetrace',
  USUARIO_SAFE_TRACE = '4471', SENHA_SAFE_TRACE = 'demo-safetrace'
  WHERE CODIGO_EMPRESA = 1;
-- The route and delivery service knows the trip's origin by the plant's
-- postcode and town, and keeps the goods between its temperatures.
INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('38000-000', 3170107);
UPDATE VORTA_FIN.CIDADE SET CODIGO = ID_CIDADE, CODIGO_MUNICIPIO_IBGE = ID_CIDADE
  WHERE ID_CIDADE = 3170107;
UPDATE VORTA_VEN.PARAMETROS SET TEMPERATURA_MINIMA = 0, TEMPERATURA_MAXIMA = 7
  WHERE CODIGO_EMPRESA = 1;
-- Romaneio 2's orders were sold through the demo's representative, whom the
-- route service names on each of their notes.
UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 1 WHERE SEQUENCIAL_ROMANEIO = 2;
-- The route Pathfind's planner gave romaneio 6's order, with its stop.
UPDATE VORTA_VEN.PEDIDO SET ROTA_MONITORAMENTO_ID = 4601,
  ROTA_MONITORAMENTO_POI = 'POI-UBERABA-CENTRO' WHERE SEQUENCIAL_PEDIDO = 7;
)sql";

}  // namespace

// Resource numbers are a base per API plus ROWNUM: Pathfind's six run from 1101 to 1106,
// Trafegus's fifteen from 1201 to 1215, Ravex's from 1301 to 1324 and the checkout's from 1401 to
// 1409. A line put in the middle of a list renumbers those after it, and a list of more than a
// hundred would run into the next block. The STORED_PROCEDURE column holds a URL path here, with
// placeholders such as :id_viagem. The checkout's paths have no leading slash while the others
// start with one.
void InsertDemoIntegrations(Connection& connection) {
  // Needs the parameters of company 1, city 3170107, the orders of romaneio 2 and order 7 to
  // exist: an UPDATE that finds no row changes nothing and raises no error, so a wrong order of
  // inserts would show only later as missing settings. The numbers are fixed, so a second run on
  // the same database would insert the same ones again. APIs 11, 12 and 13 are reached through the
  // company's parameters, but 14 through charge kind 3, which is why that API goes in before the
  // charge kind and the charge kind before its link to representative 1.
  RunScript(connection, kIntegrationRows, "demo integration register rows");
}

}  // namespace vorta
