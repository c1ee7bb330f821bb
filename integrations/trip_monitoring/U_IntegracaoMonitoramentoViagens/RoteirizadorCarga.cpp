// The route-planner link's vehicle send: the vehicle's type, its owner (the
// carrier) and the vehicle itself, each registered once at Ravex and its
// id kept on the plant's row.
#include <nlohmann/json.hpp>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasRoteirizador.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSufixo = ", verifique no console de integração";

void AbreEquipamento(TQuery* q, int codigo) {
  q->Close();
  q->ParamByName("CODIGO_EQUIPAMENTO").SetValue(Variant(codigo));
  q->Open();
}

}  // namespace

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(double AIdAPI,
                                                           const std::string& AIntegracao) {
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return;
  if (!Autenticacao(AIdAPI, "Authenticate")) return;
  AbreEquipamento(Q_TipoVeiculo, vVeiculoRoteirizacao);
  if (Campo(Q_TipoVeiculo, "ID_INTEGRACAO_RAVEX").empty() &&
      !enviarTipoVeiculo(AIdAPI, "enviarTipoVeiculo"))
    return;
  AbreEquipamento(Q_Veiculo, vVeiculoRoteirizacao);
  vExisteTransportadora = false;
  if (!Campo(Q_TipoVeiculo, "CNPJ_CPF").empty()) {
    if (!localizarTransportadora(AIdAPI, "localizarTransportadora")) return;
    if (!vExisteTransportadora) exibirLog("Transportadora não localizada", clHighlight);
  }
  // Read again: the ids just stored go with the vehicle.
  AbreEquipamento(Q_Veiculo, vVeiculoRoteirizacao);
  if (Campo(Q_Veiculo, "EQUIPAMENTOID").empty()) enviarVeiculoRavex(AIdAPI, "enviarVeiculo");
}

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double AIdAPI,
                                                          const std::string& ARecurso) {
  exibirLog("Enviando Tipo Veículo...", clBlack);
  if (!Registro(AIdAPI, ARecurso, "enviarTipoVeiculo")) Abort();
  TQuery* t = Q_TipoVeiculo;
  // The capacity in kilograms is the weight, the one in cubic metres the
  // volume.
  const std::string corpo = Json{
      {"nome", Campo(t, "NOME")},
      {"peso", CampoPonto(t, "PESO")},
      {"cubagem", CampoPonto(t, "CUBAGEM")},
      {"tara", CampoPonto(t, "TARA")},
      {"descricao", ""},
      {"ehCavalo", false}}.dump();
  Prepara(Recurso(), rmPOST, corpo);
  try {
    Executa();
    if (!SucessoRavex()) throw Exception(restResponse->Content);
    vStatusCode = 200;
    ExecutaSQL(kSqlTipoFrotaRavex, {{"id_integracao_ravex",
                                     Variant(getCamposJsonString(restResponse->Content, "data"))},
                                    {"codigo_tipo", t->FieldByName("CODIGO_TIPO")->Value()}});
    exibirLog("Tipo Veículo enviado com sucesso...", clGreen);
    GravaLogIntegracao(ARecurso, 0, "Envio de Tipo Veículo Concluído", restResponse->Content, corpo,
                       Campo(t, "CODIGO_TIPO"), vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "enviarTipoVeiculo", corpo, "Envio de Tipo Veículo Pendente",
          "Atenção! Falha no Envio do Tipo Veículo - " + restResponse->Content + kSufixo);
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(double AIdAPI,
                                                                const std::string& ARecurso) {
  exibirLog("Localizando Transportadora...", clBlack);
  if (!Registro(AIdAPI, ARecurso, "localizarTransportadora")) Abort();
  Prepara(Recurso() + CodificaURL(Campo(Q_TipoVeiculo, "CNPJ_CPF")), rmGET, "{}");
  try {
    Executa();
    // A carrier the platform does not know is no failure.
    if (!SucessoRavex()) {
      vExisteTransportadora = false;
      return true;
    }
    vStatusCode = 200;
    const std::string id = getCamposJsonString(restResponse->Content, "id");
    ExecutaSQL(kSqlProprietarioRavex,
               {{"id_integracao_ravex", Variant(id)},
                {"codigo_proprietario", Q_Veiculo->FieldByName("CODIGO_PROPRIETARIO")->Value()}});
    vExisteTransportadora = true;
    exibirLog("Atualização Transportadora enviado com sucesso...", clGreen);
    GravaLogIntegracao(ARecurso, 0, id, restResponse->Content, "{}",
                       Campo(Q_Veiculo, "CODIGO_PROPRIETARIO"), vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "localizarTransportadora", "{}",
          "Consulta de Transportadora Pendente",
          "Atenção! Falha na Consulta da Transportadora - " + restResponse->Content + kSufixo);
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double AIdAPI,
                                                           const std::string& ARecurso) {
  exibirLog("Enviando Veículo", clBlack);
  if (!Registro(AIdAPI, ARecurso, "enviarVeiculo")) Abort();
  TQuery* v = Q_Veiculo;
  const std::string corpo = Json{
      {"transportadoraId", Campo(v, "TRANSPORTADORID")},
      {"tipoVeiculoId", Campo(v, "TIPOVEICULOID")},
      {"frota", Campo(v, "FROTA")},
      {"placa", Campo(v, "PLACA")},
      {"peso", CampoPonto(v, "PESO")},
      {"cubagem", CampoPonto(v, "CUBAGEM")},
      {"tara", CampoPonto(v, "TARA")},
      {"eixos", Campo(v, "TIPO_RODADO")},
      {"spot", false},
      {"estrangeiro", false}}.dump();
  Prepara(Recurso(), rmPOST, corpo);
  try {
    Executa();
    if (!SucessoRavex()) throw Exception(restResponse->Content);
    vStatusCode = 200;
    const std::string id = getCamposJsonString(restResponse->Content, "data");
    ExecutaSQL(kSqlEquipamentoRavex, {{"id_integracao_ravex", Variant(id)},
                                      {"codigo_equipamento", Variant(vVeiculoRoteirizacao)}});
    exibirLog("Veículo enviado com sucesso...", clGreen);
    GravaLogIntegracao(ARecurso, 0, id, restResponse->Content, corpo,
                       Campo(v, "CODIGO_EQUIPAMENTO"), vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "enviarVeiculo", corpo, "Envio de Veículo Pendente",
          "Atenção! Falha no Envio do Veículo - " + restResponse->Content + kSufixo);
    Abort();
  }
}

}  // namespace vorta
