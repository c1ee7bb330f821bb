// Pathfind: the load confirmation with the route's points of interest, the
// release request, the release query and the reversal of a release.
#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

using JsonPathfind = nlohmann::ordered_json;

// The address with every ":idRoute" replaced by the route, percent-encoded.
std::string ComRota(const std::string& endereco, const std::string& rota) {
  return StringReplace(endereco, ":idRoute", CodificaURL(rota), true, false);
}

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(double AIdAPI,
                                                              const std::string& ARecurso) {
  exibirLog("Enviando Carregamento dos Pedidos", clBlack);
  if (!Registro(AIdAPI, ARecurso, "confirmarCarregamento")) Abort();
  JsonPathfind carga = JsonPathfind::object();
  carga["idRoute"] = Campo(Q_ValidaRotaMonitoramentoPOI, "ROTA_MONITORAMENTO_ID");
  JsonPathfind pois = JsonPathfind::array();
  // The current row and every row after it; the check left it on the first.
  TQuery& q = *Q_ValidaRotaMonitoramentoPOI;
  if (q.Active())
    for (; !q.Eof(); q.Next()) pois.push_back(q.FieldByName("ROTA_MONITORAMENTO_POI")->AsString());
  carga["pois"] = pois;
  const std::string corpo = JsonPathfind::array({carga}).dump();
  Prepara(Recurso(), rmPOST, corpo);
  try {
    Executa();
    if (restResponse->StatusCode != 200) throw Exception(restResponse->Content);
    vStatusCode = restResponse->StatusCode;
    AtualizaStatus(1);
    GravaLogIntegracao(ARecurso, 0, "Confirmação de Careregamento Concluído", restResponse->Content,
                       corpo, Romaneio(), vStatusCode, AIdAPI);
    exibirLog("Carregamento de Pedidos confirmado", clGreen);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Falha(restResponse->StatusCode, "confirmarCarregamento", corpo,
          "Confirmação de Careregamento Pendente",
          "Atenção! Falha na Confirmação do Carregamento de Pedidos - " + restResponse->Content +
              ", verique no console de integração");
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Enviando Liberação de Viagem", clBlack);
  if (!Registro(AIdAPI, ARecurso, "confirmarCarregamento")) Abort();
  const std::string endereco = ComRota(Recurso(), Campo(Q_Romaneio, "ROTA_MONITORAMENTO_ID"));
  Prepara(endereco, rmPOST, "{}");
  try {
    Executa();
    if (restResponse->StatusCode != 202) throw Exception(restResponse->Content);
    vStatusCode = restResponse->StatusCode;
    AtualizaStatus(2);
    exibirLog(
        "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de monitoramento",
        clHighlight);
    GravaLogIntegracao(ARecurso, 0, "Liberação de Viagem Concluído", restResponse->Content,
                       endereco, Romaneio(), vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Falha(restResponse->StatusCode, "confirmarCarregamento", "Apenas url: " + endereco,
          "Liberação de Viagem Pendente",
          "Atenção! Falha na Liberação da Viagem - " + restResponse->Content);
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(double AIdAPI,
                                                                 const std::string& ARecurso) {
  exibirLog("Consultando Liberação de Viagem", clBlack);
  if (!Registro(AIdAPI, ARecurso, "confirmarCarregamento")) Abort();
  const std::string endereco = ComRota(Recurso(), Campo(Q_Romaneio, "ROTA_MONITORAMENTO_ID"));
  Prepara(endereco, rmGET, "{}");
  try {
    Executa();
    const JsonPathfind resposta = JsonPathfind::parse(restResponse->Content);
    if (!resposta.is_object() || !resposta.contains("status") || !resposta["status"].is_string())
      throw Exception(restResponse->Content);
    if (resposta["status"].get<std::string>() != "DONE") {
      exibirLog("Processo de Liberação Viagem pendente no Pathfind", clHighlight);
      return true;
    }
    vStatusCode = restResponse->StatusCode;
    AtualizaStatus(3);
    exibirLog("Processo de Liberação de Viagem Concluído", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Processo de Liberação de Viagem Concluído",
                       restResponse->Content, endereco, Romaneio(), vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Falha(restResponse->StatusCode, "confirmarCarregamento", "Apenas url: " + endereco,
          "Processo de Liberação de Viagem Pendente",
          "Atenção! Falha na Liberação da Viagem - " + restResponse->Content);
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(double AIdAPI,
                                                                const std::string& ARecurso) {
  exibirLog("Cancelando Liberação de Viagem", clBlack);
  if (!Registro(AIdAPI, ARecurso, "ReverterLiberacaoViagem")) Abort();
  const std::string endereco = ComRota(Recurso(), Campo(Q_Romaneio, "ROTA_MONITORAMENTO_ID"));
  Prepara(endereco, rmPOST, "{}");
  try {
    Executa();
    const JsonPathfind resposta = JsonPathfind::parse(restResponse->Content);
    if (!resposta.is_object() || !resposta.contains("status") || !resposta["status"].is_string())
      throw Exception(restResponse->Content);
    if (resposta["status"].get<std::string>() != "REVERTED") {
      exibirLog("statuscode: " + std::to_string(restResponse->StatusCode) +
                    " error: " + restResponse->Content,
                clRed);
      return true;
    }
    vStatusCode = restResponse->StatusCode;
    AtualizaStatus(0);
    exibirLog("Liberação de Viagem Cancelada", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Processo de Cancelamento da Liberação de Viagem Concluído",
                       restResponse->Content, endereco, Romaneio(), vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    exibirLog("Atenção! Falha no Cancelamento da Liberação da Viagem - " + restResponse->Content,
              clRed);
    return false;
  }
}

}  // namespace vorta
