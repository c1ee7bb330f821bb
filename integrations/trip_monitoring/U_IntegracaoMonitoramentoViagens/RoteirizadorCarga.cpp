// The route-planner link's vehicle send: the vehicle's type, its owner (the
// carrier) and the vehicle itself, each registered once at Ravex and its
// id kept on the plant's row.
#include <functional>
#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasRoteirizador.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/EnvioRavex.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

using JsonCarga = nlohmann::ordered_json;

constexpr const char* kSufixoCarga = ", verifique no console de integração";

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

bool TF_IntegracaoMonitoramentoViagens::EnviaRavex(const EnvioRavex& e, double AIdAPI,
                                                   const std::string& ARecurso) {
  if (!e.inicio.empty()) exibirLog(e.inicio, clBlack);
  if (!Registro(AIdAPI, ARecurso, e.nomeFalha)) Abort();
  Prepara(Recurso() + e.complemento, e.metodo, e.corpo);
  try {
    Executa();
    if (!SucessoRavex()) throw Exception(restResponse->Content);
    vStatusCode = 200;
    const std::string id = getCamposJsonString(restResponse->Content, e.membroId);
    e.grava(id);
    if (!e.sucesso.empty()) exibirLog(e.sucesso, clGreen);
    auto texto = [&](const std::string& t) { return t == "{id}" ? id : t; };
    GravaLogIntegracao(ARecurso, 0, texto(e.identificador), restResponse->Content, e.corpo,
                       texto(e.chave), vStatusCode, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, e.nomeFalha, e.corpo, e.identificadorFalha,
          e.mensagemFalha + restResponse->Content + e.sufixo);
    if (e.aborta) Abort();
    return false;
  }
}

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double AIdAPI,
                                                          const std::string& ARecurso) {
  TQuery* t = Q_TipoVeiculo;
  // The capacity in kilograms is the weight, the one in cubic metres the
  // volume.
  EnvioRavex e{"Enviando Tipo Veículo...",
               "enviarTipoVeiculo",
               "",
               JsonCarga{{"nome", Campo(t, "NOME")},
                         {"peso", CampoPonto(t, "PESO")},
                         {"cubagem", CampoPonto(t, "CUBAGEM")},
                         {"tara", CampoPonto(t, "TARA")},
                         {"descricao", ""},
                         {"ehCavalo", false}}
                   .dump(),
               {},
               "Tipo Veículo enviado com sucesso...",
               "Envio de Tipo Veículo Concluído",
               Campo(t, "CODIGO_TIPO"),
               "Envio de Tipo Veículo Pendente",
               "Atenção! Falha no Envio do Tipo Veículo - "};
  e.grava = [&](const std::string& id) {
    ExecutaSQL(kSqlTipoFrotaRavex, {{"id_integracao_ravex", Variant(id)},
                                    {"codigo_tipo", t->FieldByName("CODIGO_TIPO")->Value()}});
  };
  return EnviaRavex(e, AIdAPI, ARecurso);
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
          "Atenção! Falha na Consulta da Transportadora - " + restResponse->Content + kSufixoCarga);
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double AIdAPI,
                                                           const std::string& ARecurso) {
  TQuery* v = Q_Veiculo;
  EnvioRavex e{"Enviando Veículo",
               "enviarVeiculo",
               "",
               JsonCarga{{"transportadoraId", Campo(v, "TRANSPORTADORID")},
                         {"tipoVeiculoId", Campo(v, "TIPOVEICULOID")},
                         {"frota", Campo(v, "FROTA")},
                         {"placa", Campo(v, "PLACA")},
                         {"peso", CampoPonto(v, "PESO")},
                         {"cubagem", CampoPonto(v, "CUBAGEM")},
                         {"tara", CampoPonto(v, "TARA")},
                         {"eixos", Campo(v, "TIPO_RODADO")},
                         {"spot", false},
                         {"estrangeiro", false}}
                   .dump(),
               {},
               "Veículo enviado com sucesso...",
               "{id}",
               Campo(v, "CODIGO_EQUIPAMENTO"),
               "Envio de Veículo Pendente",
               "Atenção! Falha no Envio do Veículo - "};
  e.grava = [&](const std::string& id) {
    ExecutaSQL(kSqlEquipamentoRavex, {{"id_integracao_ravex", Variant(id)},
                                      {"codigo_equipamento", Variant(vVeiculoRoteirizacao)}});
  };
  return EnviaRavex(e, AIdAPI, ARecurso);
}

}  // namespace vorta
