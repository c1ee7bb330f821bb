// The login and the lookups: the service's rancher of a CPF or CNPJ, its
// property of a CAR number with the property's rancher, and the same ids as
// the plant keeps them, without asking the service.
#include "frame/RotinasTexto.h"
#include "livestock/purchasing/U_NicePlanetAPI.h"
#include "livestock/purchasing/U_NicePlanetAPI/Json.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

using niceplanet::Json;

constexpr const char* kSucesso = "Operação realizada com sucesso!";

// The seller of the order whose property has the CAR number: the rancher's
// CPF or CNPJ, else the entity's, in its printed form.
const char* const kSqlCpfVendedor = R"sql(
SELECT CASE WHEN LENGTH(NVL(P.CPF_CNPJ, E.CNPJ_CPF)) > 14
            THEN VORTA.FORMATA_CNPJ(VORTA.SO_NUMERO(NVL(P.CPF_CNPJ, E.CNPJ_CPF)))
            ELSE VORTA.FORMATA_CPF(VORTA.SO_NUMERO(NVL(P.CPF_CNPJ, E.CNPJ_CPF))) END CPF_CNPJ
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O, VORTA_VEN.ENTIDADE E, VORTA_PEC.PROPRIEDADE_RURAL R,
       VORTA_PEC.PECUARISTA P
 WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
   AND R.ID_ENTIDADE = E.ID_ENTIDADE
   AND R.NUMERO_CAR = :NUMERO_CAR
   AND P.ID_ENTIDADE = E.ID_ENTIDADE
)sql";

// Used by the offline lookups when the caller names no property.
const char* const kSqlPropriedadeDaOrdem = R"sql(
SELECT ID_PROPRIEDADE_RURAL
  FROM VORTA_PEC.ORDEM_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// The property's id at the service and the id of its link to its rancher.
const char* const kSqlPropriedadeIntegracao = R"sql(
SELECT R.CODIGO_FAZENDA_INTEGRACAO, R.ID_INTEGRACAO_VINCULO
  FROM VORTA_PEC.PROPRIEDADE_RURAL R
 WHERE R.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND R.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL
)sql";

// The service's id of the property's owner.
const char* const kSqlPecuaristaIntegracao = R"sql(
SELECT P.ID_INTEGRACAO
  FROM VORTA_PEC.PROPRIEDADE_RURAL R, VORTA_PEC.PECUARISTA P
 WHERE R.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND P.ID_ENTIDADE = R.ID_ENTIDADE
   AND P.ID_INTEGRACAO IS NOT NULL
)sql";

// Starts a log record with the key it is filed under; the callers fill in the rest as the call
// proceeds.
TResultado Resultado(const std::string& chave) {
  TResultado r;
  r.chave = chave;
  return r;
}

}  // namespace

// Logs in and keeps the token both in the result and in FToken, where gravarLog finds it. A
// refusal by the service is not raised: the token is empty and smessage has the reason, so callers
// must test the token. A failed request or an unreadable answer is logged and raised.
TAutenticacao tNicePlanetAPI::autenticacao(const std::string& chave, const std::string& prefixo) {
  TAutenticacao a;
  TResultado r = Resultado(prefixo + " " + chave);
  const std::string identificador = prefixo + " - " + chave;
  try {
    // This stands outside the inner try, so a resource that is not registered is raised without a
    // log entry.
    buscarRecurso("autenticacao");
    const Json envio{{"email", FUsuario}, {"senha", FSenha}, {"dominio", FDominio}};
    // Two versions of the request exist from here on: envio, with the password, is only sent, and
    // mostrado, with the password blanked, is what the result and the log receive.
    Json mostrado = envio;
    mostrado["senha"] = "";
    a.jsonEnviado = mostrado.dump();
    r.jsonEnvio = a.jsonEnviado;
    std::string resposta;
    try {
      requisicaoJson(FServicoHost, envio.dump(), resposta, tMetodo::POST, "");
      const Json j = niceplanet::Le(resposta);
      a.token = niceplanet::Texto(j, "X-Token");
      // FToken must be set before the next SemSegredos call and before gravarLog, as both use it
      // to find the new token in the answer.
      FToken = a.token;
      // The answer is kept as the request is, without what the service
      // trusts.
      a.jsonRetorno = SemSegredos(resposta, {FSenha, FToken});
      r.jsonRetorno = a.jsonRetorno;
      if (!a.token.empty()) {
        a.status = "Autenticado";
        r.situacaoIntegracao = "Executada";
        r.mensagemRetorno = kSucesso;
      } else {
        a.smessage = niceplanet::Texto(j, "message");
        r.situacaoIntegracao = "Falha na Execução";
        r.mensagemRetorno = a.smessage;
      }
    } catch (const std::exception& e) {
      // The log is written here because the rethrow skips the gravarLog call below; the outer
      // handler then adds the prefix to the message.
      r.situacaoIntegracao = "Falha";
      r.mensagemRetorno = e.what();
      gravarLog(r.chave, identificador, r, FServicoIdRecurso);
      throw;
    }
    gravarLog(r.chave, identificador, r, FServicoIdRecurso);
  } catch (const std::exception& e) {
    throw Exception("Autenticação SMGEO - " + SemSegredos(e.what(), {FSenha, FToken}));
  }
  return a;
}

// Looks a rancher up at the service by CPF or CNPJ. It logs in anew on each call with a number,
// and an empty idPecuarista tells the caller that none was found.
TPecuarista tNicePlanetAPI::listarPecuarista(const std::string& cpf,
                                             const std::string& id_ordem_compra_gado) {
  TPecuarista p;
  // Returns before the login, so an order without a seller's number costs no request and leaves no
  // log entry.
  if (cpf.empty()) {
    p.status = "CPF não Informado";
    return p;
  }
  TResultado r = Resultado("OC " + id_ordem_compra_gado);
  const std::string identificador = "Ordem Compra Gado - " + id_ordem_compra_gado;
  const TAutenticacao a = autenticacao(id_ordem_compra_gado, "OC");
  if (a.token.empty()) {
    p.status = a.smessage;
    r.jsonEnvio = a.jsonEnviado;
    r.jsonRetorno = a.jsonRetorno;
    r.situacaoIntegracao = "Falha na Execução";
    r.mensagemRetorno = a.smessage;
    // FServicoIdRecurso still belongs to the "autenticacao" resource here, so the refusal is filed
    // under the login; the rancher's resource is looked up only afterwards.
    gravarLog(r.chave, identificador, r, FServicoIdRecurso);
    return p;
  }
  buscarRecurso("pecuarista");
  r.jsonEnvio = Json{{"cpf", cpf}}.dump();
  std::string resposta;
  requisicaoJson(FServicoHost, r.jsonEnvio, resposta, tMetodo::POST, a.token);
  r.jsonRetorno = resposta;
  // The service answers a bare FALSE for an unknown number. This is tested before the JSON is read
  // as a list or an object.
  if (niceplanet::Falso(resposta)) {
    r.situacaoIntegracao = "Falha na Execução";
    r.mensagemRetorno = "Pecuarista não localizado!";
  } else {
    const Json j = niceplanet::Le(resposta);
    // A list means the rancher was found, and its first element is used. An object carries the
    // service's message instead. An empty list gives the null value of Primeiro, from which Texto
    // reads empty texts.
    if (j.is_array()) {
      const Json& primeiro = niceplanet::Primeiro(j);
      p.idPecuarista = niceplanet::Texto(primeiro, "id");
      p.status = niceplanet::Texto(primeiro, "status");
      r.situacaoIntegracao = "Executada";
      r.mensagemRetorno = kSucesso;
    } else {
      p.status = "Listar Pecuarista - " + niceplanet::Texto(j, "message") + " - CPF: " + cpf;
      r.situacaoIntegracao = "Falha na Execução";
      r.mensagemRetorno = p.status;
    }
  }
  gravarLog(r.chave, identificador, r, FServicoIdRecurso);
  return p;
}

// Finds the property by its CAR number, then its rancher in two steps: first by the seller's CPF
// or CNPJ, then through the property's links at the service. A property that is not found is
// raised, while a rancher that is not found leaves idPecuarista empty.
TPropriedade tNicePlanetAPI::listarPropriedade(const std::string& car,
                                               const std::string& id_ordem_compra_gado,
                                               const std::string& tokenMonitoramento) {
  TPropriedade p;
  TResultado r = Resultado("OC " + id_ordem_compra_gado);
  const std::string identificador = "Ordem Compra Gado - " + id_ordem_compra_gado;
  std::string token = tokenMonitoramento;
  // A caller that already has a token passes it and saves this login; listarPecuarista below still
  // makes its own.
  if (token.empty()) {
    const TAutenticacao a = autenticacao(id_ordem_compra_gado, "OC");
    token = a.token;
    if (token.empty()) {
      p.status = a.smessage;
      return p;
    }
  }
  buscarRecurso("propriedade");
  r.jsonEnvio = Json{{"car", car}}.dump();
  std::string resposta;
  requisicaoJson(FServicoHost, r.jsonEnvio, resposta, tMetodo::POST, token);
  r.jsonRetorno = resposta;
  if (niceplanet::Falso(resposta)) {
    p.jsonEnvio = r.jsonEnvio;
    p.jsonRetorno = resposta;
    const std::string texto =
        "Propriedade não encontrada para o car " + car + "! Por forvor verifique";
    r.situacaoIntegracao = "Falha na Execução";
    r.mensagemRetorno = texto;
    // No handler in this method would log the failure later, so it is recorded before the
    // exception leaves.
    gravarLog(r.chave, identificador, r, FServicoIdRecurso);
    throw Exception(texto);
  }
  const Json lista = niceplanet::Le(resposta);
  // primeiro is a reference into lista, which therefore has to stay a named variable for as long
  // as primeiro is read.
  const Json& primeiro = niceplanet::Primeiro(lista);
  p.idPropriedade = niceplanet::Texto(primeiro, "id");
  p.status = niceplanet::Texto(primeiro, "status");
  r.situacaoIntegracao = "Executada";
  r.mensagemRetorno = kSucesso;
  gravarLog(r.chave, identificador, r, FServicoIdRecurso);

  // Stays empty when the order, its seller and the CAR number do not match in the database.
  // listarPecuarista then returns without an id, and the search goes on through the links.
  std::string cpf;
  {
    auto q = consulta(kSqlCpfVendedor);
    q->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(StrToFloat(id_ordem_compra_gado));
    q->ParamByName("NUMERO_CAR").SetAsString(car);
    q->Open();
    if (!q->IsEmpty()) cpf = q->FieldByName("CPF_CNPJ")->AsString();
  }
  p.pecuarista = listarPecuarista(cpf, id_ordem_compra_gado);
  if (p.pecuarista.idPecuarista.empty()) {
    // The service may know the property's rancher through its links.
    buscarRecurso("vinculos");
    // The record r was already logged for the property, so the links call gets a record of its own
    // under the same key.
    TResultado v = Resultado("OC " + id_ordem_compra_gado);
    // A GET has no body; the log shows the end of the path, which is all that identifies the
    // request.
    v.jsonEnvio = "/" + p.idPropriedade;
    std::string vinculos;
    requisicaoJson(FServicoHost + "/" + p.idPropriedade, "", vinculos, tMetodo::GET, token);
    v.jsonRetorno = vinculos;
    // Le raises on a blank text, so a blank answer is sorted out first and logged as a failure
    // without stopping the lookup.
    if (!Trim(vinculos).empty()) {
      const Json links = niceplanet::Le(vinculos);
      if (links.is_array())
        for (const Json& vinculo : links)
          if (niceplanet::Texto(vinculo, "propriedade") == p.idPropriedade) {
            // Both ids were read with Texto, so the number 12 and the text "12" match. The first
            // matching link wins; with no match the id stays empty.
            p.pecuarista.idPecuarista = niceplanet::Texto(vinculo, "pecuarista");
            break;
          }
      v.situacaoIntegracao = "Executada";
      v.mensagemRetorno = kSucesso;
    } else {
      v.situacaoIntegracao = "Falha na Execução";
    }
    gravarLog(v.chave, identificador, v, FServicoIdRecurso);
  }
  return p;
}

// The property asked for, or the order's own when none is: a request for the
// order's reception property must not go out under the ids of the order's
// own property.
TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const std::string& id_ordem_compra_gado,
                                                    const std::string& id_propriedade_rural) {
  // Reads the rancher's service id from the plant's own tables; no request is sent and no log is
  // written. The outcome is either idPecuarista or a status with the reason.
  TPecuarista p;
  const double ordem = StrToFloat(id_ordem_compra_gado);
  double propriedade = StrToFloat(id_propriedade_rural);
  if (propriedade == 0) {
    auto q = consulta(kSqlPropriedadeDaOrdem);
    q->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(ordem);
    q->Open();
    // An order that is not found leaves the property at 0, and the query below runs with that
    // value.
    if (!q->IsEmpty()) propriedade = q->FieldByName("ID_PROPRIEDADE_RURAL")->AsFloat();
  }
  // The query accepts only owners whose ID_INTEGRACAO is filled, so an empty result means either
  // no rancher for the property or one without a service id.
  auto q = consulta(kSqlPecuaristaIntegracao);
  q->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(propriedade);
  q->Open();
  if (q->IsEmpty())
    p.status = "Pecuarista não encontrado para este domínio!";
  else
    p.idPecuarista = q->FieldByName("ID_INTEGRACAO")->AsString();
  return p;
}

// The offline counterpart of listarPropriedade, used by obterMonitoramento for a new request. An
// empty idPropriedade, with the reason in status, means that the property has no id at the
// service.
TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const std::string& id_ordem_compra_gado,
                                                      const std::string& id_propriedade_rural) {
  TPropriedade p;
  const double ordem = StrToFloat(id_ordem_compra_gado);
  double propriedade = StrToFloat(id_propriedade_rural);
  if (propriedade == 0) {
    auto q = consulta(kSqlPropriedadeDaOrdem);
    q->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(ordem);
    q->Open();
    if (!q->IsEmpty()) propriedade = q->FieldByName("ID_PROPRIEDADE_RURAL")->AsFloat();
  }
  auto q = consulta(kSqlPropriedadeIntegracao);
  q->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(propriedade);
  q->Open();
  if (q->IsEmpty()) {
    p.status = "Propriedade Rural não encontrado para este domínio!";
  } else {
    // The query guarantees this code is filled, but not the link id, which may come back empty.
    p.idPropriedade = q->FieldByName("CODIGO_FAZENDA_INTEGRACAO")->AsString();
    p.idVinculo = q->FieldByName("ID_INTEGRACAO_VINCULO")->AsString();
  }
  // The caller's original argument is passed on, not the resolved number; the rancher's lookup
  // applies the same fallback to the order and so reaches the same property. It runs even when the
  // property itself had no id.
  p.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
  return p;
}

}  // namespace vorta
