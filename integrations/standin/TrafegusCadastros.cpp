// The Trafegus platform's records and trips: the lookups, the
// registrations and the trip document, each checked member by member.
#include <regex>

#include "integrations/standin/Comum.h"
#include "integrations/standin/ParesIntegracao.h"

namespace vorta::pares {

namespace {

// What each kind of record is sent with, and the member its code comes in.
struct Cadastro {
  // Used three ways: the last part of the path, the member that holds the registration's list, and
  // the start of the key in cadastros_.
  const char* tipo;
  std::vector<Membro> membros;
  // The member whose value identifies the record. A plate AAA0000 is kept as "veiculo/AAA0000".
  const char* chave;
  // The member of the registration's answer that carries the new code. It is not always named
  // after the type: the helper's is codigo_embarcador.
  const char* codigo;
};

// Built at the first call and not changed after it, so the pointers CadastroDe gives into it stay
// valid.
const std::vector<Cadastro>& Cadastros() {
  static const std::vector<Cadastro> c = {
      {"veiculo",
       {{"placa", TipoMembro::Texto}, {"tipo_veiculo", TipoMembro::Texto}},
       "placa",
       "codigo_veiculo"},
      {"motorista",
       {{"cpf_motorista", TipoMembro::Texto}, {"nome", TipoMembro::Texto}},
       "cpf_motorista",
       "codigo_motorista"},
      {"ajudante",
       {{"cpf_ajudante", TipoMembro::Texto}, {"nome", TipoMembro::Texto}},
       "cpf_ajudante",
       "codigo_embarcador"},
      {"transportador",
       {{"documento_transportador", TipoMembro::Texto},
        {"tipo_pessoa", TipoMembro::Texto},
        {"nome", TipoMembro::Texto},
        {"razao_social", TipoMembro::Texto}},
       "documento_transportador",
       "codigo_transportador"},
  };
  return c;
}

// Null for a type outside the table. Cadastra and Altera use the result without a test, so a type
// added to the routes of Atende needs its row in the table first.
const Cadastro* CadastroDe(const std::string& tipo) {
  for (const Cadastro& c : Cadastros())
    if (tipo == c.tipo) return &c;
  return nullptr;
}

// An ISO 8601 date-time with milliseconds and the zone ("Z" or +hh:mm).
bool DataComFuso(const Json& v) {
  static const std::regex formato(
      R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}(Z|[+-]\d{2}:\d{2}))");
  // The kind is tested first, because get<std::string>() throws on a value that is no string.
  // "2024-05-01T10:00:00.000-03:00" passes; without the milliseconds or without the zone it does
  // not.
  return v.is_string() && std::regex_match(v.get<std::string>(), formato);
}

// What origin, stops and destination have in common. The coordinates and the number of the address
// go as texts.
const std::vector<Membro> kLocal = {{"vloc_descricao", TipoMembro::Texto},
                                    {"logradouro", TipoMembro::Texto},
                                    {"complemento", TipoMembro::Texto},
                                    {"cep", TipoMembro::Texto},
                                    {"numero", TipoMembro::Texto},
                                    {"bairro", TipoMembro::Texto},
                                    {"cida_descricao_ibge", TipoMembro::Texto},
                                    {"sigla_estado", TipoMembro::Texto},
                                    {"pais", TipoMembro::Texto},
                                    {"refe_latitude", TipoMembro::Texto},
                                    {"refe_longitude", TipoMembro::Texto}};

bool ConfereLocal(ServidorPares& s, const std::string& onde, const Json& local) {
  // A copy, so that conhecimentos is asked to be a list when the place has it, and is not missed
  // when it has not.
  std::vector<Membro> membros = kLocal;
  if (local.is_object() && local.contains("conhecimentos"))
    membros.push_back({"conhecimentos", TipoMembro::Lista});
  // Leaves before the loops below, which count on an object whose conhecimentos, if there, is a
  // list.
  if (!Confere(s, onde, local, membros)) return false;
  bool certo = true;
  if (local.contains("conhecimentos"))
    for (const Json& c : local["conhecimentos"]) {
      // The check stands before "&& certo" on purpose: the other way round, the first failure
      // would skip the checks after it and their problems would go unrecorded.
      certo = Confere(s, onde + " conhecimento", c,
                      {{"vlco_numero", TipoMembro::Texto},
                       {"vlco_valor", TipoMembro::NumeroTexto},
                       {"notas_fiscais", TipoMembro::Lista}}) &&
              certo;
      // The entry may have just failed its check, so its invoices are looked at only when they
      // really are a list.
      if (c.is_object() && c.contains("notas_fiscais") && c["notas_fiscais"].is_array())
        for (const Json& n : c["notas_fiscais"])
          certo = Confere(s, onde + " nota", n,
                          {{"vnfi_numero", TipoMembro::Texto},
                           {"vnfi_pedido", TipoMembro::Texto},
                           {"vnfi_valor", TipoMembro::NumeroTexto}}) &&
                  certo;
    }
  return certo;
}

}  // namespace

// Puts a record in place with a code chosen by the caller, without moving the counter the other
// codes come from. A record with the same type and key gets the new code.
void ParTrafegus::Conhece(const std::string& tipo, const std::string& chave,
                          const std::string& codigo) {
  std::lock_guard<std::mutex> l(m_);
  cadastros_[tipo + "/" + chave] = codigo;
}

std::string ParTrafegus::Codigo(const std::string& tipo, const std::string& chave) const {
  std::lock_guard<std::mutex> l(m_);
  auto it = cadastros_.find(tipo + "/" + chave);
  return it == cadastros_.end() ? "" : it->second;
}

// The trip documents that passed the checks of form, as they were sent. Those refused for an
// unregistered vehicle or driver are among them.
std::vector<std::string> ParTrafegus::Documentos() const {
  std::lock_guard<std::mutex> l(m_);
  return documentos_;
}

// Registers one record and answers its code. Refusals answer 200 with an "error" member, so a
// caller has to read the body.
Resposta ParTrafegus::Cadastra(const Requisicao& r, const std::string& tipo) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  const Cadastro& c = *CadastroDe(tipo);
  if (r.Cabecalho("Content-Type").find("application/json") == std::string::npos)
    s.Problema(onde + ": sem o tipo application/json");
  const Json corpo = LeJson(s, r);
  // The size is read only after the check has found the list. An empty list or one with two
  // records is refused whole.
  if (!Confere(s, onde, corpo, {{tipo, TipoMembro::Lista}}) || corpo[tipo].size() != 1) {
    s.Problema(onde + ": o registro deveria vir numa lista de um em \"" + tipo + "\"");
    return RespostaJson(200, Json{{"error", Json::array({"Registro inválido"})}});
  }
  const Json& registro = corpo[tipo][0];
  if (!Confere(s, onde + " " + tipo, registro, c.membros))
    return RespostaJson(200, Json{{"error", Json::array({"Registro inválido"})}});
  const std::string chave = Texto(registro, c.chave);
  if (chave.empty())
    return RespostaJson(200, Json{{"error", Json::array({std::string(c.chave) + " obrigatório"})}});
  std::lock_guard<std::mutex> l(m_);
  // Vehicles, people, carriers and trips share one counter, so codes do not repeat between them:
  // after "7" for a vehicle, the next trip gets "8". Registering the same key again replaces its
  // code with a new one.
  const std::string codigo = std::to_string(++proximo_);
  cadastros_[tipo + "/" + chave] = codigo;
  return RespostaJson(200, Json{{tipo, Json::array({Json{{c.codigo, codigo}}})}});
}

// Copies the records, trips, documents, changes and the counter together, as they refer to each
// other's codes. The function returned puts them back under the lock and must not outlive this
// object.
std::function<void()> ParTrafegus::Lembra() {
  std::lock_guard<std::mutex> l(m_);
  return [this, alteracoes = alteracoes_, viagens = viagens_, cadastros = cadastros_,
          documentos = documentos_, proximo = proximo_] {
    std::lock_guard<std::mutex> l(m_);
    alteracoes_ = alteracoes;
    viagens_ = viagens;
    cadastros_ = cadastros;
    documentos_ = documentos;
    proximo_ = proximo;
  };
}

std::vector<std::string> ParTrafegus::Alteracoes() const {
  std::lock_guard<std::mutex> l(m_);
  return alteracoes_;
}

// Changes a record while keeping its code. Only the key and the code are held as the record; the
// rest of what was sent stays in the text added to alteracoes_.
Resposta ParTrafegus::Altera(const Requisicao& r, const std::string& tipo,
                             const std::string& endereco) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  const Cadastro& c = *CadastroDe(tipo);
  if (r.Cabecalho("Content-Type").find("application/json") == std::string::npos)
    s.Problema(onde + ": sem o tipo application/json");
  // A change goes as the record itself, not in the registration's list.
  const Json registro = LeJson(s, r);
  if (!Confere(s, onde, registro, c.membros))
    return RespostaJson(400, Json{{"error", Json::array({"Registro inválido"})}});
  std::lock_guard<std::mutex> l(m_);
  // The driver is addressed by his platform code, the others by the key
  // they were registered with.
  auto it = cadastros_.end();
  if (tipo == "motorista") {
    // Records are filed by key, so a code can be found only by going through them. The prefix test
    // keeps out a record of another type that has the same code.
    for (auto i = cadastros_.begin(); i != cadastros_.end(); ++i)
      if (i->first.rfind("motorista/", 0) == 0 && i->second == endereco) it = i;
  } else {
    it = cadastros_.find(tipo + "/" + endereco);
  }
  if (it == cadastros_.end())
    return RespostaJson(404, Json{{"error", Json::array({"Registro não encontrado"})}});
  // Copied before the erase, which leaves the iterator unusable.
  const std::string codigo = it->second;
  cadastros_.erase(it);
  // The key may be what changed: "motorista/111" with code 5 becomes "motorista/222", still with
  // code 5. With the key unchanged, the entry just erased is put back.
  cadastros_[tipo + "/" + Texto(registro, c.chave)] = codigo;
  // One line for each accepted change: the type, the address used in the path, and the body as
  // sent.
  alteracoes_.push_back(tipo + " " + endereco + " " + r.Corpo);
  return RespostaJson(
      200, Json{{c.codigo == std::string("codigo_embarcador") ? "codigo_embarcador" : "codigo",
                 codigo}});
}

// Works in two steps: the form of the whole document, then whether its vehicles and drivers are
// registered. A trip is created only when both pass.
Resposta ParTrafegus::InsereViagem(const Requisicao& r) {
  ServidorPares& s = pares_.Servidor();
  const std::string onde = r.Metodo + " " + r.Caminho;
  const Json corpo = LeJson(s, r);
  if (!Confere(s, onde, corpo, {{"viagem", TipoMembro::Lista}}) || corpo["viagem"].size() != 1) {
    s.Problema(onde + ": a viagem deveria vir numa lista de uma em \"viagem\"");
    return RespostaJson(200, Json{{"error", Json::array({"Documento inválido"})}});
  }
  const Json& v = corpo["viagem"][0];
  bool certo = Confere(s, onde, v,
                       {{"viag_codigo_externo", TipoMembro::Texto},
                        {"viag_ttra_codigo", TipoMembro::Texto},
                        {"viag_pgpg_codigo", TipoMembro::Texto},
                        {"documento_transportador", TipoMembro::Texto},
                        {"viag_valor_carga", TipoMembro::NumeroTexto},
                        {"veiculos", TipoMembro::Lista},
                        {"motoristas", TipoMembro::Lista},
                        {"viag_previsao_inicio", TipoMembro::Texto},
                        {"viag_previsao_fim", TipoMembro::Texto},
                        {"coordenadas", TipoMembro::Texto},
                        {"origem", TipoMembro::Objeto},
                        {"locais", TipoMembro::Lista},
                        {"destino", TipoMembro::Objeto}});
  // Leaves at once, since the checks below read these members and need them to be there with the
  // right kind. From here on, failures add up in certo and are answered together.
  if (!certo) return RespostaJson(200, Json{{"error", Json::array({"Documento inválido"})}});
  for (const char* data : {"viag_previsao_inicio", "viag_previsao_fim"})
    if (!DataComFuso(v[data])) {
      s.Problema(onde + ": " + data + " deveria ser uma data ISO 8601 com o fuso, veio " +
                 v[data].dump());
      certo = false;
    }
  for (const Json& p : v["veiculos"])
    certo = Confere(s, onde + " veiculo", p, {{"placa", TipoMembro::Texto}}) && certo;
  for (const Json& p : v["motoristas"])
    certo = Confere(s, onde + " motorista", p, {{"cpf_moto", TipoMembro::Texto}}) && certo;
  // The origin is held to the plain list, while stops and destination go through ConfereLocal,
  // which also takes their conhecimentos.
  certo = Confere(s, onde + " origem", v["origem"], kLocal) && certo;
  for (const Json& l : v["locais"]) certo = ConfereLocal(s, onde + " local", l) && certo;
  certo = ConfereLocal(s, onde + " destino", v["destino"]) && certo;
  if (!certo) return RespostaJson(200, Json{{"error", Json::array({"Documento inválido"})}});

  std::lock_guard<std::mutex> l(m_);
  // Kept before the registrations are looked at, so a test can read a document that is then
  // refused.
  documentos_.push_back(r.Corpo);
  // Collects every missing record: one unknown vehicle and one unknown driver give two messages in
  // one answer. No code is used up by a refusal.
  Json erros = Json::array();
  for (const Json& p : v["veiculos"])
    if (!cadastros_.count("veiculo/" + Texto(p, "placa")))
      erros.push_back("Veículo " + Texto(p, "placa") + " não cadastrado");
  for (const Json& p : v["motoristas"])
    if (!cadastros_.count("motorista/" + Texto(p, "cpf_moto")))
      erros.push_back("Motorista " + Texto(p, "cpf_moto") + " não cadastrado");
  if (!erros.empty()) return RespostaJson(200, Json{{"error", erros}});
  const std::string codigo = std::to_string(++proximo_);
  // From here the status route finds the trip by this code, and EstadoViagem gives 0 until a
  // change arrives.
  viagens_[codigo] = 0;
  return RespostaJson(200, Json{{"cod_viagem", codigo}});
}

}  // namespace vorta::pares
