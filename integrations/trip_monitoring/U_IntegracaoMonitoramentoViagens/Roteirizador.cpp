// The route-planner link: the routes the planner built imported as new
// shipments with their orders, and a route cancelled with its orders.
//
// Every request is made before anything is written, and each route's rows
// (its route-return row, its shipment, its accepted orders) are written in
// one transaction: a refused order never takes away a shipment that
// accepted orders point to, and no request waits on an open transaction.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasRoteirizador.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

using JsonRoteirizador = nlohmann::ordered_json;

constexpr const char* kSufixoRoteirizador = ", verifique no console de integração";

// A member's text: a string as it is, any other value as JSON writes it.
std::string TextoDe(const JsonRoteirizador& objeto, const char* nome) {
  if (!objeto.is_object() || !objeto.contains(nome) || objeto[nome].is_null()) return "";
  const JsonRoteirizador& v = objeto[nome];
  return v.is_string() ? v.get<std::string>() : v.dump();
}

// A member that holds a number, as JSON numbers or as text with a point.
bool NumeroDe(const JsonRoteirizador& objeto, const char* nome, double& valor) {
  if (!objeto.is_object() || !objeto.contains(nome)) return false;
  const JsonRoteirizador& v = objeto[nome];
  if (v.is_number()) {
    valor = v.get<double>();
    return true;
  }
  if (!v.is_string()) return false;
  char* fim = nullptr;
  const std::string t = v.get<std::string>();
  valor = std::strtod(t.c_str(), &fim);
  return fim && *fim == '\0' && !t.empty();
}

// "dd/mm/yyyy hh:mm:ss", as the register keeps the time of a resource's
// last exchange.
bool LePonteiro(const std::string& texto, TDateTime& t) {
  int d, m, a, h, n, s;
  if (std::sscanf(texto.c_str(), "%d/%d/%d %d:%d:%d", &d, &m, &a, &h, &n, &s) != 6) return false;
  if (!IsValidDate(a, m, d) || h > 23 || n > 59 || s > 59) return false;
  t = EncodeDateTime(a, m, d, h, n, s, 0);
  return true;
}

// The order number of one of a route's elements; 0 when it has none.
double PedidoDe(const JsonRoteirizador& item) {
  double pedido = 0;
  NumeroDe(item.is_object() && item.contains("pedido") ? item["pedido"] : JsonRoteirizador(),
           "numero", pedido);
  return pedido;
}

// The answer's "data" when the platform says it succeeded; else raises.
JsonRoteirizador Dados(const TRESTResponse& r) {
  JsonRoteirizador j = JsonRoteirizador::parse(TextoRecebido(r.Content), nullptr, false);
  if (r.StatusCode != 200 || j.is_discarded() || !j.is_object() ||
      TF_IntegracaoMonitoramentoViagens::getCamposJsonString(r.Content, "success") != "true")
    throw Exception(r.Content);
  return j.contains("data") ? j["data"] : JsonRoteirizador();
}

}  // namespace

// ---- the order checks ------------------------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::PedidoForaEmpresa(int empresa, double pedido) {
  Owned<TQuery> q = AbreQuery(kSqlPedidoForaEmpresa, {{"sequencial_pedido", Variant(pedido)},
                                                      {"codigo_empresa", Variant(empresa)}});
  if (!q->IsEmpty()) return false;
  exibirLog("Pedido não é da empresa corrente", clRed);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::PedidoVinculadoRomaneio(int empresa, double pedido) {
  Owned<TQuery> q = AbreQuery(kSqlPedidoVinculadoRomaneio, {{"sequencial_pedido", Variant(pedido)},
                                                            {"codigo_empresa", Variant(empresa)}});
  if (q->IsEmpty()) return false;
  exibirLog("Pedido já está vinculado a um romaneio", clRed);
  return true;
}

bool TF_IntegracaoMonitoramentoViagens::PedidoCancelado(int empresa, double pedido) {
  Owned<TQuery> q = AbreQuery(kSqlPedidoCancelado, {{"sequencial_pedido", Variant(pedido)},
                                                    {"codigo_empresa", Variant(empresa)}});
  if (q->IsEmpty()) return false;
  exibirLog("Pedido cancelado", clRed);
  return true;
}

Variant TF_IntegracaoMonitoramentoViagens::BuscaVeiculoPlaca(const std::string& placa, int empresa,
                                                             double romaneio) {
  Owned<TQuery> q = AbreQuery(kSqlBuscaVeiculoPlaca, {{"placa", Variant(placa)}});
  if (!q->IsEmpty()) return q->FieldByName("CODIGO_EQUIPAMENTO")->Value();
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlInsereInconsistencia,
               {{"id_inconsistencia", Variant(Sequence("VORTA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"))},
                {"sequencial_romaneio", Variant(romaneio)},
                {"descricao_inconsistencia", Variant("Veículo não cadastrado.")},
                {"codigo_empresa", Variant(empresa)},
                {"data_importacao", Variant(DataHoraServidor())},
                {"sequencial_pedido", Variant(0)},
                {"placa", Variant(placa)}});
  });
  exibirLog("Atenção! Veículo não cadastrado, verifique no console de integração", clRed);
  Abort();
}

// ---- the import ------------------------------------------------------------------------

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(
    double AIdAPI, const std::string& AIntegracao) {
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return;
  if (!Autenticacao(AIdAPI, "Authenticate")) return;
  obterRotas(AIdAPI, "obterRotas");
}

bool TF_IntegracaoMonitoramentoViagens::obterRotas(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Localizando Rotas", clBlack);
  if (!Registro(AIdAPI, ARecurso, "obterRotas")) Abort();
  // The 24 hours after the resource's last logged exchange.
  TDateTime inicio = DataHoraServidor();
  LePonteiro(Campo(Q_ParametrosIntegracao, "DATAINICIAL"), inicio);
  const std::string endereco =
      Recurso() + "pDataInicial=" + CodificaURL(DataIsoUtc(inicio)) +
      "&pDataFinal=" + CodificaURL(DataIsoUtc(TDateTime(inicio.Value + 1)));
  Prepara(endereco, rmGET, "{}");
  try {
    Executa();
    const std::string resposta = restResponse->Content;
    const JsonRoteirizador rotas = Dados(*restResponse);
    vStatusCode = 200;
    std::string primeiro;
    if (!rotas.is_array() || rotas.empty()) {
      exibirLog("Nenhuma Roteirização Disponível...", clHighlight);
    } else {
      exibirLog("Rotas Localizadas", clBlack);
      primeiro = TextoDe(rotas[0], "id");
      for (const JsonRoteirizador& rota : rotas) {
        exibirLog("Iniciando Roteirização", clBlack);
        vSequencialRomaneio = Sequence("VORTA_VEN.SQ_ROMANEIO");
        const JsonRoteirizador veiculo =
            rota.is_object() && rota.contains("veiculo") ? rota["veiculo"] : JsonRoteirizador();
        const std::string placa = TextoDe(veiculo, "Placa");
        double metros = 0;
        NumeroDe(rota, "distanciaAjustadaemMetros", metros);
        kmRota_ = metros / 1000;
        veiculoRota_ = BuscaVeiculoPlaca(placa, vCodigoEmpresa, vSequencialRomaneio);
        vIdRota = TextoDe(rota, "id");
        const double retorno = Sequence("VORTA_VEN.SQ_RETORNO_ROTEIRIZADOR");
        // A refused order stops the import here, unlogged: the resource's
        // pointer stays, so the next import asks for the same day again, this
        // route keeps its shipment and takes only the orders not yet on it,
        // and the routes after it are offered once more.
        if (!obterItensRota(AIdAPI, "obterItensRota", placa, retorno)) return false;
        exibirLog("Roteirização id: " + vIdRota + " concluída...", clGreen);
      }
    }
    GravaLogIntegracao(ARecurso, 0, "Rotas finalizada e Concluído", resposta, "{}", primeiro,
                       restResponse->StatusCode, AIdAPI);
    return true;
  } catch (const Exception&) {
    exibirLog(
        "Atenção! Falha na Atualização de Rotas - " + restResponse->Content + kSufixoRoteirizador,
        clRed);
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::obterItensRota(double AIdAPI, const std::string& ARecurso,
                                                       const std::string& APlaca,
                                                       double idRetornoRoterizador) {
  exibirLog("Localizando Ítens Rotas...", clBlack);
  if (!Registro(AIdAPI, ARecurso, "obterItensRotas")) Abort();
  Prepara(StringReplace(Recurso(), ":id_rota", CodificaURL(vIdRota), true, false), rmGET, "{}");
  std::vector<std::string> logs;  // identificador of each order, in order
  std::string primeiro;
  try {
    Executa();
    const std::string resposta = restResponse->Content;
    const JsonRoteirizador itens = Dados(*restResponse);
    vStatusCode = 200;
    if (itens.is_array() && !itens.empty()) primeiro = TextoDe(itens[0], "id");
    const JsonRoteirizador& pedidos = itens.is_array() ? itens : JsonRoteirizador::array();

    // A route an earlier import stopped at (or a later day offers again)
    // already has its shipment: the orders on it are passed over, neither
    // refused nor placed twice, and the others are tried on that shipment,
    // so that the route is not refused for ever and the import goes on.
    bool importada = false;
    double retornoRota = idRetornoRoterizador;
    std::set<double> jaNaRota;
    for (const JsonRoteirizador& item : pedidos) {
      const double pedido = PedidoDe(item);
      Owned<TQuery> q = AbreQuery(kSqlRomaneioDaRota, {{"sequencial_pedido", Variant(pedido)},
                                                       {"codigo_empresa", Variant(vCodigoEmpresa)},
                                                       {"id_integracao_ravex", Variant(vIdRota)}});
      if (q->IsEmpty()) continue;
      jaNaRota.insert(pedido);
      if (importada) continue;
      importada = true;
      vSequencialRomaneio = q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
      retornoRota = q->FieldByName("ID_RETORNO_ROTEIRIZADOR")->AsFloat();
    }

    // The route, its shipment and the orders it may take, together.
    bool resultado = true;
    NaTransacao(*DataModule_Library->Database1, [&] {
      const TDateTime agora = DataHoraServidor();
      const std::string usuario = UsuarioAtual();
      if (!importada) {
        ExecutaSQL(kSqlInsereRetornoRoteirizador,
                   {{"id_retorno_roteirizador", Variant(retornoRota)},
                    {"codigo_empresa", Variant(vCodigoEmpresa)},
                    {"data_importacao", Variant(agora)}});
        ExecutaSQL(kSqlInsereRomaneioRota,
                   {{"id_integracao_ravex", Variant(vIdRota)},
                    {"id_retorno_roteirizador", Variant(retornoRota)},
                    {"sequencial_romaneio", Variant(vSequencialRomaneio)},
                    {"codigo_empresa", Variant(vCodigoEmpresa)},
                    {"codigo_modalidade_frete", Variant(vFretePadrao.empty() ? "0" : vFretePadrao)},
                    {"data", Variant(agora)},
                    {"km_final", Variant(kmRota_)},
                    {"usuario_visto", Variant(usuario)},
                    {"codigo_veiculo", veiculoRota_}});
      }
      double ordem = 0;
      int aceitos = 0;
      for (const JsonRoteirizador& item : pedidos) {
        const double pedido = PedidoDe(item);
        double proxima = 0;
        // A loading order left out keeps the one before it.
        if (NumeroDe(item, "ordemCarregamento", proxima)) ordem = proxima;
        if (jaNaRota.count(pedido)) continue;
        if (PedidoForaEmpresa(vCodigoEmpresa, pedido) ||
            PedidoVinculadoRomaneio(vCodigoEmpresa, pedido) ||
            PedidoCancelado(vCodigoEmpresa, pedido)) {
          resultado = false;
          logs.push_back("Atualização de Ítens Rotas Pendente");
          continue;
        }
        ExecutaSQL(kSqlInsereRetornoPedido,
                   {{"id_retorno_roteirizador_pedido",
                     Variant(Sequence("VORTA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"))},
                    {"id_retorno_roteirizador", Variant(retornoRota)},
                    {"codigo_empresa", Variant(vCodigoEmpresa)},
                    {"placa", Variant(APlaca)},
                    {"ordem_carregamento", Variant(ordem)},
                    {"sequencial_pedido", Variant(pedido)}});
        ExecutaSQL(kSqlPedidoNaRota, {{"sequencial_romaneio", Variant(vSequencialRomaneio)},
                                      {"usuario", Variant(usuario)},
                                      {"data", Variant(agora)},
                                      {"sequencial_pedido", Variant(pedido)}});
        ++aceitos;
        logs.push_back("Atualização de Ítens Rotas Concluído");
      }
      // A new route none of whose orders could go leaves no empty shipment.
      if (aceitos == 0 && !logs.empty()) throw EAbort();
    });
    for (const std::string& identificador : logs)
      GravaLogIntegracao(ARecurso, 0, identificador, resposta, "{}", primeiro,
                         identificador.find("Pendente") != std::string::npos ? 999 : vStatusCode,
                         AIdAPI);
    return resultado;
  } catch (const EAbort&) {
    // Every order of the route refused: nothing of the route is kept, each
    // order is logged pending.
    for (const std::string& identificador : logs)
      GravaLogIntegracao(ARecurso, 0, identificador, restResponse->Content, "{}", primeiro, 999,
                         AIdAPI);
    return false;
  } catch (const Exception&) {
    exibirLog("Atenção! Falha na Atualização de Ítens Rotas - " + restResponse->Content +
                  kSufixoRoteirizador,
              clRed);
    Abort();
  }
}

// ---- the cancellation ------------------------------------------------------------------

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(
    double AIdAPI, const std::string& AIntegracao) {
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return;
  if (!Autenticacao(AIdAPI, "Authenticate")) return;
  cancelarRota(AIdAPI, "cancelarRota");
}

bool TF_IntegracaoMonitoramentoViagens::cancelarRota(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Cancelando Rota...", clBlack);
  if (!Registro(AIdAPI, ARecurso, "cancelarRota")) Abort();
  Prepara(StringReplace(Recurso(), ":roteiro_integracao_ravex",
                        CodificaURL(FloatToStr(vidRetornoRoteirizador)), true, false),
          rmPUT, "{}");
  try {
    Executa();
    const std::string resposta = restResponse->Content;
    const int status = restResponse->StatusCode;
    const std::string dado = TextoDe(JsonRoteirizador{{"d", Dados(*restResponse)}}, "d");
    vStatusCode = 200;
    if (cancelarPedido(AIdAPI, "cancelarPedido"))
      GravaLogIntegracao(ARecurso, 0, dado, resposta, "{}", std::to_string(vVeiculoRoteirizacao),
                         status, AIdAPI);
    return true;
  } catch (const Exception&) {
    // The orders' own failure, already told, also fails the route's.
    exibirLog("Atenção! Falha no Cancelamento da Roteirização - " + restResponse->Content +
                  kSufixoRoteirizador,
              clRed);
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Cancelando Pedidos...", clBlack);
  if (!Registro(AIdAPI, ARecurso, "cancelarPedido")) Abort();
  Prepara(StringReplace(Recurso(), ":roteiro_integracao_ravex",
                        CodificaURL(FloatToStr(vidRetornoRoteirizador)), true, false),
          rmPUT, "{}");
  try {
    Executa();
    const std::string dado = TextoDe(JsonRoteirizador{{"d", Dados(*restResponse)}}, "d");
    vStatusCode = 200;
    exibirLog("Roteirização Cancelada com sucesso...", clGreen);
    GravaLogIntegracao(ARecurso, 0, dado, restResponse->Content, "{}",
                       std::to_string(vVeiculoRoteirizacao), restResponse->StatusCode, AIdAPI);
    return true;
  } catch (const Exception&) {
    exibirLog(
        "Atenção! Falha na Atualização do Veículo - " + restResponse->Content + kSufixoRoteirizador,
        clRed);
    Abort();
  }
}

}  // namespace vorta
