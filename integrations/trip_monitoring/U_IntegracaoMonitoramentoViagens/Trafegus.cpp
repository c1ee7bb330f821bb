// Trafegus: the trip made effective and its cancellation. Every request
// goes with the basic login the authentication attached and the
// integration's application code.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/Consultas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The application code Trafegus gave this integration; an installation with
// a code of its own sets VORTA_TRAFEGUS_APLICACAO.
constexpr const char* kAplicacaoTrafegus = "417";

// The new state of a trip, as the platform reads it (the leading blank is
// what it has always been sent).
constexpr const char* kViagemEfetiva = R"( {"status_viagem": {"id_novo_status": 1}})";
constexpr const char* kViagemCancelada = R"( {"status_viagem": {"id_novo_status": 2}})";

}  // namespace

void TF_IntegracaoMonitoramentoViagens::CabecalhoTrafegus() {
  const char* definido = std::getenv("VORTA_TRAFEGUS_APLICACAO");
  restRequest->AddParameter("X-App-Trafegus", definido && *definido ? definido : kAplicacaoTrafegus,
                            pkHTTPHEADER);
}

// The address with every ":id_viagem" replaced by the shipment's trip code.
std::string TF_IntegracaoMonitoramentoViagens::EnderecoViagem() {
  return StringReplace(Recurso(), ":id_viagem",
                       CodificaURL(Campo(Q_Romaneio, "ID_VIAGEM_TRAFEGUS")), true, false);
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(double AIdAPI,
                                                        const std::string& ARecurso) {
  exibirLog("Efetivando Viagem", clBlack);
  if (!Registro(AIdAPI, ARecurso, "AtualizarViagem")) Abort();
  AbreRomaneio();
  const std::string corpo = kViagemEfetiva;
  Prepara(EnderecoViagem(), rmPUT, corpo);
  CabecalhoTrafegus();
  try {
    Executa();
    const int status = restResponse->StatusCode;
    if (status == 201) {
      vStatusCode = status;
      ExecutaSQL(kSqlViagemEfetivada, {{"sequencial_romaneio", Variant(vSequencialRomaneio)}});
      exibirLog("Viagem Efetivada com sucesso!", clGreen);
    } else {
      exibirLog(restResponse->Content, clRed);
    }
    // Only the platform's 201 makes the trip effective: another success
    // status must not read as a finished integration in the log.
    const bool pendente = status != 201 && status >= 200 && status <= 299;
    GravaLogIntegracao(ARecurso, 0, "Efetivando viagem", restResponse->Content, corpo, Romaneio(),
                       pendente ? 999 : status, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Falha(restResponse->StatusCode, "efetivarviagem", corpo, "Efetivando viagem Pendente",
          "Atenção! Falha na efetivação da viagem - " + restResponse->Content +
              ", verique no console de integração");
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(double AIdAPI, const std::string& ARecurso) {
  exibirLog("CancelarViagem", clBlack);
  AbreRomaneio();
  if (!Registro(AIdAPI, ARecurso, "CancelarViagem")) Abort();
  Prepara(EnderecoViagem(), rmPUT, kViagemCancelada);
  CabecalhoTrafegus();
  try {
    Executa();
    const nlohmann::json resposta = nlohmann::json::parse(restResponse->Content);
    if (!resposta.is_object()) throw Exception(restResponse->Content);
    if (restResponse->StatusCode != 201) {
      exibirLog(restResponse->Content, clRed);
      return true;
    }
    vStatusCode = restResponse->StatusCode;
    AtualizaStatus(3);
    exibirLog("Viagem Cancelada com sucesso!", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Cancelamento viagem", restResponse->Content, "{}", Romaneio(),
                       vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    exibirLog("Atenção! Falha no cancelamento da viagem - " + restResponse->Content +
                  ", verique no console de integração",
              clRed);
    return false;
  }
}

}  // namespace vorta
