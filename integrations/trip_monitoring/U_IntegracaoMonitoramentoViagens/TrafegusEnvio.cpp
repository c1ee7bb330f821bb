// Trafegus: the shipment's vehicle, driver, assistant and carrier looked up
// at the platform and registered when it does not know them, and the trip
// inserted with its document. Every request carries the basic login the
// authentication attached and the integration's application code.
#include <functional>
#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasTrafegus.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

using JsonEnvio = nlohmann::ordered_json;

// The answer as a JSON object; anything else fails the step.
JsonEnvio Objeto(const std::string& resposta) {
  JsonEnvio j = JsonEnvio::parse(TextoRecebido(resposta), nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw Exception(resposta);
  return j;
}

// The platform's list of errors as its JSON text; an "error" of another kind
// fails the step.
std::string Erros(const JsonEnvio& resposta) {
  if (!resposta.contains("error")) return "";
  if (!resposta["error"].is_array()) throw Exception(resposta.dump());
  return resposta["error"].dump();
}

}  // namespace

// ---- lookups ---------------------------------------------------------------------------

// The platform knows people by their CPF: a shipment without the person, or
// a person without the CPF, is named so the clerk knows which register to mend.
std::string TF_IntegracaoMonitoramentoViagens::FaltaPessoa(const char* papel,
                                                           const std::string& codigo,
                                                           const std::string& nome) const {
  if (codigo.empty())
    return std::string("Atenção! O romaneio ") + Romaneio() + " não tem " + papel +
           " informado, verifique o romaneio.";
  return std::string("Atenção! O ") + papel + " " + codigo + " - " + nome + " do romaneio " +
         Romaneio() + " não tem CPF cadastrado, verifique o seu cadastro.";
}

// What one lookup says and does; the shape is the same for the vehicle, the
// driver and the assistant.
struct TF_IntegracaoMonitoramentoViagens::BuscaTrafegus {
  const char* inicio;
  const char* nomeFalha;
  std::string chaveEndereco, identificador, chave, corpoFalha;
  const char* encontrado;
  TColor corEncontrado;
  const char* naoEncontrado;
  TColor corNaoEncontrado;
  const char* mensagemFalha;
  bool recursoComoErro;
  // What the shipment lacks for the lookup's key, said when the key is empty.
  std::string faltando;
  // The code found, written back; the registration when not found.
  std::function<void(const std::string& resposta)> grava;
  std::function<bool()> registra;
};

bool TF_IntegracaoMonitoramentoViagens::Busca(const BuscaTrafegus& b, double AIdAPI,
                                              const std::string& ARecurso) {
  exibirLog(b.inicio, clBlack);
  if (!Registro(AIdAPI, ARecurso, b.nomeFalha, !b.recursoComoErro)) {
    if (b.recursoComoErro && vIdentificador == "Recurso Pendente")
      throw Exception("Atenção, recurso " + ARecurso + " não parametrizado na API " +
                      FloatToStr(AIdAPI) + ", verifique no console de Integração.");
    Abort();
  }
  // The key is the last segment of the address: without it the request
  // would ask for the whole list and its failure read as a wrong URL.
  if (Trim(b.chaveEndereco).empty()) {
    Falha(999, b.nomeFalha, b.corpoFalha, b.identificador, b.faltando);
    Abort();
  }
  const std::string endereco = Recurso() + CodificaURL(b.chaveEndereco);
  Prepara(endereco, rmGET, "{}");
  CabecalhoTrafegus();
  try {
    Executa();
    const std::string resposta = restResponse->Content;
    Objeto(resposta);
    ValidaStatusCode(restResponse->StatusCode);
    GravaLogIntegracao(ARecurso, 2, b.identificador, resposta, endereco, b.chave,
                       restResponse->StatusCode, AIdAPI);
    if (!getCamposJsonString(resposta, "codigo").empty()) {
      exibirLog(b.encontrado, b.corEncontrado);
      b.grava(resposta);
      return true;
    }
    exibirLog(b.naoEncontrado, b.corNaoEncontrado);
    return b.registra();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, b.nomeFalha, b.corpoFalha, b.identificador,
          b.mensagemFalha + restResponse->Content);
    throw;
  }
}

bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(double AIdAPI,
                                                              const std::string& ARecurso) {
  const std::string placa = Campo(Q_Romaneio, "PLACA_VEICULO");
  const std::string veiculo = Campo(Q_Romaneio, "CODIGO_VEICULO");
  BuscaTrafegus b{"Buscando veículo",
                  "BuscarVeiculo",
                  placa,
                  "BuscarVeiculo Placa: " + placa,
                  Romaneio(),
                  "",
                  "Veículo encontrado, iniciando atualização do veículo",
                  clGreen,
                  "Veículo não encontrado, iniciando inclusão do veículo",
                  clBlack,
                  "Atenção! Falha na Busca de Veículo - ",
                  false,
                  veiculo.empty() ? "Atenção! O romaneio " + Romaneio() +
                                        " não tem veículo informado, verifique o romaneio."
                                  : "Atenção! O veículo " + veiculo + " do romaneio " + Romaneio() +
                                        " não tem placa informada, verifique o romaneio.",
                  {},
                  {}};
  b.grava = [&](const std::string& resposta) {
    ExecutaSQL(kSqlAtualizaVeiculoTrafegus,
               {{"id_integracao_trafegus", Variant(getCamposJsonString(resposta, "codigo"))},
                {"codigo_equipamento", Q_Romaneio->FieldByName("CODIGO_VEICULO")->Value()}});
  };
  b.registra = [&] { return EnviarVeiculoTrafegus(AIdAPI, "EnviarVeiculo"); };
  return Busca(b, AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(double AIdAPI,
                                                        const std::string& ARecurso) {
  BuscaTrafegus b{
      "Buscando motorista",
      "BuscarMotorista",
      Campo(Q_Romaneio, "CPF_CNPJ_MOTORISTA"),
      "BuscarMotorista Romaneio: " + Romaneio(),
      Campo(Q_Romaneio, "ID_ENTIDADE_MOTORISTA"),
      "",
      "Motorista encontrado, iniciando atualização do motorista",
      clGreen,
      "Motorista não encontrado, iniciando inclusão do motorista",
      clBlack,
      "Atenção! Falha na Busca de Motorista - ",
      true,
      FaltaPessoa("motorista", Campo(Q_Romaneio, "CODIGO_MOTORISTA"), Campo(Q_Romaneio, "NOME")),
      {},
      {}};
  b.grava = [&](const std::string& resposta) {
    ExecutaSQL(kSqlAtualizaMotoristaTrafegus,
               {{"id_motorista_trafegus", Variant(getCamposJsonString(resposta, "codigo"))},
                {"id_entidade", Q_Romaneio->FieldByName("ID_ENTIDADE_MOTORISTA")->Value()}});
  };
  b.registra = [&] {
    EnviarMotorista(AIdAPI, "EnviarMotorista");
    return true;
  };
  return Busca(b, AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(double AIdAPI, const std::string& ARecurso) {
  BuscaTrafegus b{"Buscando Ajudante",
                  "BuscarAjudante",
                  Campo(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR"),
                  "BuscarAjudante Romaneio:" + Romaneio(),
                  Campo(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR"),
                  "{}",
                  "Ajudante encontrado, iniciando atualização do ajudante",
                  clBlack,
                  "Ajudante não encontrado, iniciando inclusão do ajudante",
                  clGreen,
                  "Atenção! Falha na Busca do Ajudante - ",
                  false,
                  FaltaPessoa("ajudante", Campo(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR"),
                              Campo(Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME")),
                  {},
                  {}};
  b.grava = [&](const std::string& resposta) {
    // The assistant's code is the answer's own, not one nested in it.
    const JsonEnvio j = Objeto(resposta);
    const std::string codigo = j.contains("codigo") && j["codigo"].is_string()
                                   ? j["codigo"].get<std::string>()
                               : j.contains("codigo") ? j["codigo"].dump()
                                                      : std::string();
    ExecutaSQL(
        kSqlAtualizaMotoristaTrafegus,
        {{"id_motorista_trafegus", Variant(codigo)},
         {"id_entidade", Q_BuscaAjudanteRomaneio->FieldByName("ID_ENTIDADE_ENTREGADOR")->Value()}});
  };
  b.registra = [&] {
    EnviarAjudante(AIdAPI, "EnviarAjudante");
    return true;
  };
  return Busca(b, AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(double AIdAPI,
                                                            const std::string& ARecurso) {
  exibirLog("Buscando Transportador", clBlack);
  const bool registrado = Registro(AIdAPI, ARecurso, "BuscarTransportador");
  AbreComRomaneio(Q_InserirViagemTrafegus);
  if (!registrado) Abort();
  const std::string documento = Campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
  const std::string identificador = "BuscarTransportador Romaneio: " + Romaneio();
  const std::string endereco = Recurso() + CodificaURL(documento);
  Prepara(endereco, rmGET, "{}");
  CabecalhoTrafegus();
  try {
    Executa();
    const std::string resposta = restResponse->Content;
    Objeto(resposta);
    ValidaStatusCode(restResponse->StatusCode);
    GravaLogIntegracao(ARecurso, 2, identificador, resposta, endereco, documento,
                       restResponse->StatusCode, AIdAPI);
    if (!getCamposJsonString(resposta, "codigo").empty()) {
      exibirLog("Transportador encontrado", clGreen);
    } else {
      exibirLog("Transportador não encontrado, iniciando inclusão do transportador", clGreen);
      // Its own failures show and stop the send through vErro.
      EnviarTransportador(AIdAPI, "EnviarTransportador");
    }
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "BuscarTransportador", "{}", identificador,
          "Atenção! Falha na Busca do Transportador - " + restResponse->Content);
    throw;
  }
  return true;
}

// ---- registrations ---------------------------------------------------------------------

struct TF_IntegracaoMonitoramentoViagens::RegistroTrafegus {
  const char* inicio;
  const char* nomeFalha;
  const char* envelope;  // the member the record goes wrapped in
  JsonEnvio registro;
  const char* membroCodigo;
  std::string identificador, chave, chaveFalhaLog;
  const char* sucesso;
  const char* mensagemFalha;
  bool marcaErro;
  std::function<void(const std::string& codigo)> grava;
};

bool TF_IntegracaoMonitoramentoViagens::Registra(const RegistroTrafegus& r, double AIdAPI,
                                                 const std::string& ARecurso) {
  exibirLog(r.inicio, clBlack);
  if (!Registro(AIdAPI, ARecurso, r.nomeFalha)) Abort();
  const std::string corpo = JsonEnvio{{r.envelope, JsonEnvio::array({r.registro})}}.dump();
  Prepara(Recurso(), rmPOST, corpo);
  CabecalhoTrafegus();
  try {
    Executa();
    const std::string resposta = restResponse->Content;
    const JsonEnvio j = Objeto(resposta);
    const std::string erros = Erros(j);
    const std::string codigo = getCamposJsonString(resposta, r.membroCodigo);
    if (!codigo.empty()) {
      vStatusCode = restResponse->StatusCode;
      if (r.grava) r.grava(codigo);
      exibirLog(r.sucesso, clGreen);
      GravaLogIntegracao(ARecurso, 0, r.identificador, resposta, corpo, r.chave,
                         restResponse->StatusCode, AIdAPI);
    } else {
      // Refused: the platform's errors, and the exchange logged pending.
      exibirLog("Falha! " + erros, clRed);
      if (r.marcaErro) vErro = true;
      GravaLogIntegracao(ARecurso, 0, r.identificador, resposta, corpo, r.chaveFalhaLog, 999,
                         AIdAPI);
    }
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, r.nomeFalha, corpo, r.identificador,
          r.mensagemFalha + restResponse->Content);
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(double AIdAPI,
                                                              const std::string& ARecurso) {
  const std::string placa = Campo(Q_Romaneio, "PLACA_VEICULO");
  RegistroTrafegus r{
      "Enviando veículo",
      "BuscarVeiculo",
      "veiculo",
      JsonEnvio{{"placa", placa}, {"tipo_veiculo", Campo(Q_Romaneio, "TIPO_RODADO")}},
      "codigo_veiculo",
      "EnviarVeiculo Placa: " + placa,
      Romaneio(),
      "Romaneio: " + Romaneio(),
      "Veículo enviado com sucesso!",
      "Atenção! Falha no Envio de Veículo - ",
      true,
      {}};
  r.grava = [&](const std::string& codigo) {
    ExecutaSQL(kSqlAtualizaVeiculoTrafegus,
               {{"id_integracao_trafegus", Variant(codigo)},
                {"codigo_equipamento", Q_Romaneio->FieldByName("CODIGO_VEICULO")->Value()}});
  };
  return Registra(r, AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(double AIdAPI,
                                                        const std::string& ARecurso) {
  const std::string entidade = Campo(Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
  RegistroTrafegus r{"Enviando Motorista",
                     "EnviarMotorista",
                     "motorista",
                     JsonEnvio{{"cpf_motorista", Campo(Q_Romaneio, "CPF_CNPJ_MOTORISTA")},
                               {"nome", Campo(Q_Romaneio, "NOME")}},
                     "codigo_motorista",
                     "EnviarMotorista Romaneio: " + Romaneio(),
                     entidade,
                     entidade,
                     "Motorista enviado com sucesso!",
                     "Atenção! Falha no Envio do Motorista - ",
                     true,
                     {}};
  r.grava = [&](const std::string& codigo) {
    ExecutaSQL(kSqlAtualizaMotoristaTrafegus,
               {{"id_motorista_trafegus", Variant(codigo)},
                {"id_entidade", Q_Romaneio->FieldByName("ID_ENTIDADE_MOTORISTA")->Value()}});
  };
  return Registra(r, AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(double AIdAPI, const std::string& ARecurso) {
  // Only the first assistant of the shipment is registered.
  const std::string entidade = Campo(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR");
  RegistroTrafegus r{
      "Enviando ajudante",
      "EnviarAjudante",
      "ajudante",
      JsonEnvio{{"cpf_ajudante", Campo(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR")},
                {"nome", Campo(Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME")}},
      "codigo_embarcador",
      "EnviarAjudante Romaneio: " + Romaneio(),
      entidade,
      entidade,
      "Ajudante enviado com sucesso!",
      "Atenção! Falha no Envio do Ajudante - ",
      false,
      {}};
  r.grava = [&](const std::string& codigo) {
    ExecutaSQL(
        kSqlAtualizaMotoristaTrafegus,
        {{"id_motorista_trafegus", Variant(codigo)},
         {"id_entidade", Q_BuscaAjudanteRomaneio->FieldByName("ID_ENTIDADE_ENTREGADOR")->Value()}});
  };
  return Registra(r, AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(double AIdAPI,
                                                            const std::string& ARecurso) {
  const std::string documento = Campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
  const std::string razao = Campo(Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
  RegistroTrafegus r{"Enviando Transportador",
                     "EnviarTransportador",
                     "transportador",
                     JsonEnvio{{"documento_transportador", documento},
                               {"tipo_pessoa", "pjur"},
                               {"nome", razao},
                               {"razao_social", razao}},
                     "codigo_transportador",
                     "EnviarTransportador Romaneio: " + Romaneio(),
                     documento,
                     documento,
                     "Transportador enviado com sucesso!",
                     "Atenção! Falha no Envio do Transportador - ",
                     true,
                     {}};
  return Registra(r, AIdAPI, ARecurso);
}

// ---- the trip --------------------------------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::InserirViagem(double AIdAPI, const std::string& ARecurso) {
  exibirLog("Enviando Viagem", clBlack);
  if (!Registro(AIdAPI, ARecurso, "InserirViagem")) Abort();
  for (TQuery* q : {Q_InserirViagemTrafegus, Q_VeiculoTrafegus, Q_MotoristaTrafegus,
                    Q_OrigemEmpresaTrafegus, Q_ClienteUltimaEntregaTrafegus})
    AbreComRomaneio(q);
  const std::string documento = DocumentoViagemTrafegus();
  const std::string identificador = "InserirViagem Romaneio: " + Romaneio();
  Prepara(Recurso(), rmPOST, documento);
  CabecalhoTrafegus();
  try {
    Executa();
    const std::string resposta = restResponse->Content;
    const JsonEnvio j = Objeto(resposta);
    // The insertion's own answer decides: a client error is a failure even
    // when an earlier request of the screen succeeded.
    ValidaStatusCode(restResponse->StatusCode);
    const std::string erros = Erros(j);
    const std::string codigo = getCamposJsonString(resposta, "cod_viagem");
    if (!codigo.empty()) {
      vStatusCode = restResponse->StatusCode;
      ExecutaSQL(kSqlViagemInseridaTrafegus,
                 {{"id_viagem_trafegus", Variant(codigo)},
                  {"sequencial_romaneio", Variant(vSequencialRomaneio)}});
      exibirLog("Viagem enviado com sucesso!", clGreen);
      vViagemFaturada = true;
      GravaLogIntegracao(ARecurso, 0, identificador, resposta, documento, Romaneio(),
                         restResponse->StatusCode, AIdAPI);
      return true;
    }
    if (!j.contains("error")) throw Exception(resposta);
    exibirLog(erros, clRed);
    vErro = true;
    GravaLogIntegracao(ARecurso, 0, identificador, resposta, documento, Romaneio(), 999, AIdAPI);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, "enviarViagem", documento, identificador,
          "Atenção! Falha no Envio de Viagem - " + restResponse->Content +
              ", verique no console de integração");
    throw;
  }
}

}  // namespace vorta
