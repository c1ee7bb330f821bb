// Trafegus: the shipment's driver, assistant and vehicle changed at the
// platform (PUT to the record's own address, the record unwrapped), the
// code the platform answers kept on the plant's row.
#include <functional>
#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasTrafegus.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

using JsonTrafegusAtualizacao = nlohmann::ordered_json;

// A top-level member of the answer as text; empty when the answer has none.
std::string MembroTopo(const JsonTrafegusAtualizacao& j, const char* nome) {
  // The contains test must come first: indexing a const JSON object by a missing key is undefined
  // in nlohmann. Strings are taken with get because dump would keep their quotes, so both "15" and
  // 15 come back as 15.
  if (!j.contains(nome) || j[nome].is_null()) return "";
  return j[nome].is_string() ? j[nome].get<std::string>() : j[nome].dump();
}

}  // namespace

// Describes one change to a platform record. The three Atualizar methods fill it and Atualiza runs
// it, so the request, answer check and logging exist once. The const char* members are not copied
// and must point to text that outlives the call, as the literals used here do.
struct TF_IntegracaoMonitoramentoViagens::AtualizacaoTrafegus {
  const char* inicio;
  bool repeteInicio;  // the line shown again once the platform took the change
  // Serves twice: it is handed to Registro when the resource is looked up and to Falha when the
  // request fails.
  const char* nomeFalha;
  // Held unencoded; Atualiza encodes it when it appends it to the resource address.
  std::string chaveEndereco;
  JsonTrafegusAtualizacao registro;
  // The code the answer carries; empty when it has none.
  std::function<std::string(const std::string& resposta, const JsonTrafegusAtualizacao& j)> codigo;
  // Called only after a 200 and only with a non-empty code, so implementations need not test for
  // either.
  std::function<void(const std::string& codigo)> grava;
  // Used only in the log entry for an answer that was a JSON object. The failure path identifies
  // the entry by Romaneio() instead.
  std::string identificador, chave;
  const char* mensagemFalha;
};

// Returns true for any answer that is a JSON object, whatever its status, and otherwise leaves by
// an exception; it never returns false. A 404 with an object body thus returns true, is logged as
// 404 and changes no row.
bool TF_IntegracaoMonitoramentoViagens::Atualiza(const AtualizacaoTrafegus& a, double AIdAPI,
                                                 const std::string& ARecurso) {
  exibirLog(a.inicio, clBlack);
  if (!Registro(AIdAPI, ARecurso, a.nomeFalha)) Abort();
  const std::string corpo = a.registro.dump();
  Prepara(Recurso() + CodificaURL(a.chaveEndereco), rmPUT, corpo);
  CabecalhoTrafegus();
  try {
    Executa();
    const std::string resposta = restResponse->Content;
    // The false argument makes a bad body come back as a discarded value instead of a parse
    // exception. An HTML error page or a bare array then fails the next test and takes the Falha
    // path with the raw answer.
    JsonTrafegusAtualizacao j =
        JsonTrafegusAtualizacao::parse(TextoRecebido(resposta), nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw Exception(resposta);
    const int status = restResponse->StatusCode;
    // Only the platform's 200 changes the plant's row; any other answer
    // leaves it and goes to the log as what it was.
    if (status == 200) {
      vStatusCode = status;
      if (a.repeteInicio) exibirLog(a.inicio, clBlack);
      const std::string codigo = a.codigo(resposta, j);
      // An answer without a code leaves the code already stored on the row, rather than
      // overwriting it with an empty one.
      if (!codigo.empty()) a.grava(codigo);
    }
    GravaLogIntegracao(ARecurso, 1, a.identificador, resposta, corpo, a.chave, status, AIdAPI);
    return true;
  } catch (const EAbort&) {
    // Must stand before the Exception handler, which would otherwise report an abort as a
    // communication failure as well.
    throw;
  } catch (const Exception&) {
    Falha(restResponse->StatusCode, a.nomeFalha, corpo, Romaneio(),
          a.mensagemFalha + restResponse->Content);
    // Falha has already reported the error, so the abort only stops the sequence that called this
    // method.
    Abort();
  }
}

// The driver's existing platform code forms the address, and the CPF and name form the body. The
// code that comes back is written to the row of the same entity.
bool TF_IntegracaoMonitoramentoViagens::AtualizarMotorista(double AIdAPI,
                                                           const std::string& ARecurso) {
  AtualizacaoTrafegus a{
      "Atualizando motorista",
      true,
      "AtualizarMotorista",
      Campo(Q_Romaneio, "ID_MOTORISTA_TRAFEGUS"),
      JsonTrafegusAtualizacao{{"cpf_motorista", Campo(Q_Romaneio, "CPF_CNPJ_MOTORISTA")},
                              {"nome", Campo(Q_Romaneio, "NOME")}},
      {},
      {},
      Romaneio(),
      Campo(Q_Romaneio, "ID_ENTIDADE_MOTORISTA"),
      "Atenção! Falha na Atualização do Motorista - "};
  a.codigo = [](const std::string&, const JsonTrafegusAtualizacao& j) {
    return MembroTopo(j, "codigo");
  };
  // Captures by reference, which holds because Atualiza calls it before this method returns. The
  // entity id is read from Q_Romaneio at that moment, so the query must still be on the same row.
  a.grava = [&](const std::string& codigo) {
    ExecutaSQL(kSqlAtualizaMotoristaTrafegus,
               {{"id_motorista_trafegus", Variant(codigo)},
                {"id_entidade", Q_Romaneio->FieldByName("ID_ENTIDADE_MOTORISTA")->Value()}});
  };
  return Atualiza(a, AIdAPI, ARecurso);
}

// Differs from the driver in that the CPF is both address key and body member, and the code comes
// from "codigo_embarcador". It is stored with the driver's SQL, keyed by the assistant's entity.
bool TF_IntegracaoMonitoramentoViagens::AtualizarAjudante(double AIdAPI,
                                                          const std::string& ARecurso) {
  const std::string cpf = Campo(Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR");
  AtualizacaoTrafegus a{
      "Atualizando judante",
      false,
      "AtualizarAjudante",
      cpf,
      JsonTrafegusAtualizacao{{"cpf_ajudante", cpf},
                              {"nome", Campo(Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME")}},
      {},
      {},
      Romaneio(),
      Campo(Q_BuscaAjudanteRomaneio, "ID_ENTIDADE_ENTREGADOR"),
      "Atenção! Falha na Atualização do Ajudante - "};
  a.codigo = [](const std::string&, const JsonTrafegusAtualizacao& j) {
    return MembroTopo(j, "codigo_embarcador");
  };
  a.grava = [&](const std::string& codigo) {
    ExecutaSQL(
        kSqlAtualizaMotoristaTrafegus,
        {{"id_motorista_trafegus", Variant(codigo)},
         {"id_entidade", Q_BuscaAjudanteRomaneio->FieldByName("ID_ENTIDADE_ENTREGADOR")->Value()}});
  };
  return Atualiza(a, AIdAPI, ARecurso);
}

// The plate is the address key and also the log identifier, with the shipment as the log key; the
// two people records pass the shipment as identifier and the entity as key.
bool TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo(double AIdAPI,
                                                         const std::string& ARecurso) {
  const std::string placa = Campo(Q_Romaneio, "PLACA_VEICULO");
  AtualizacaoTrafegus a{
      "Atualizando veículo",
      true,
      "AtualizarVeiculo",
      placa,
      JsonTrafegusAtualizacao{{"placa", placa}, {"tipo_veiculo", Campo(Q_Romaneio, "TIPO_RODADO")}},
      {},
      {},
      placa,
      Romaneio(),
      "Atenção! Falha na Busca de Veículo - "};
  // Works on the raw answer text through getCamposJsonString, not on the parsed object as the
  // other two do.
  a.codigo = [](const std::string& resposta, const JsonTrafegusAtualizacao&) {
    return getCamposJsonString(resposta, "codigo");
  };
  a.grava = [&](const std::string& codigo) {
    ExecutaSQL(kSqlAtualizaVeiculoTrafegus,
               {{"id_integracao_trafegus", Variant(codigo)},
                {"codigo_equipamento", Q_Romaneio->FieldByName("CODIGO_VEICULO")->Value()}});
  };
  return Atualiza(a, AIdAPI, ARecurso);
}

}  // namespace vorta
