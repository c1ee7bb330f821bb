/*
 * Turns a postcode or address query into a SOAP call over HTTP and the answer's XML into a list of
 * addresses. GetISDMCep settles the endpoint once and hands it to a client object; both queries
 * then go through one private call that builds the envelope, posts it, checks for a fault and then
 * the status, and cuts the items out of the body by text search. The client keeps nothing but the
 * endpoint, so calls do not depend on each other.
 */
#include "edocs/lookups/WS_CEP.h"

#include "frame/RotinasCodificacao.h"
#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "platform/os/Environment.h"
#include "platform/os/KeyStore.h"

namespace vorta {

namespace {

constexpr const char* kChaveConfiguracaoWSCEP = "Software\\Corvella\\Vorta\\CEP";
constexpr const char* kCaminhoSoap = "/WS/ConsultaCepWS.dll/soap/ISDMCep";
constexpr const char* kCaminhoWsdl = "/WS/ConsultaCepWS.dll/wsdl/ISDMCep";
constexpr const char* kNamespace = "urn:U_SDM-ISDMCep";

// The text of the first element named `nome` (any attributes, no prefix)
// from `de`, references decoded; `de` moves past it. Empty when absent.
std::string Elemento(const std::string& xml, const std::string& nome, size_t& de) {
  for (size_t p = xml.find("<" + nome, de); p != std::string::npos;
       p = xml.find("<" + nome, p + 1)) {
    // Looks at the character after the name so that a longer name does not match: a search for
    // "cep" passes over "<cepx>" and goes on. At the end of the text '\0' stands in and is refused
    // too.
    const char seguinte = p + 1 + nome.size() < xml.size() ? xml[p + 1 + nome.size()] : '\0';
    if (seguinte != '>' && seguinte != ' ' && seguinte != '/') continue;
    const size_t abre = xml.find('>', p);
    if (abre == std::string::npos) return {};
    // A self-closed element such as "<bairro/>" has no closing tag; searching for one would run
    // into a later element's.
    if (xml[abre - 1] == '/') {
      de = abre + 1;
      return {};
    }
    const size_t fecha = xml.find("</" + nome + ">", abre);
    if (fecha == std::string::npos) return {};
    // Leaves `de` on the closing tag, whose "</" cannot match the "<" plus name of a further
    // search. When nothing is found `de` stays as it was.
    de = fecha;
    return DecodificaEntidadesHTML(xml.substr(abre + 1, fecha - abre - 1));
  }
  return {};
}

class TClienteCep : public ISDMCep {
 public:
  explicit TClienteCep(std::string url) : url_(std::move(url)) {}

  CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep,
                             const std::string& pInfo) override {
    return Chama("ConsultaCep", {{"pHashAut", pHashAut}, {"cep", cep}, {"pInfo", pInfo}});
  }

  CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                  const std::string& bairro, const std::string& nome_munic,
                                  const std::string& uf, int limit,
                                  const std::string& pInfo) override {
    return Chama("ConsultaEndereco", {{"pHashAut", pHashAut},
                                      {"endereco", endereco},
                                      {"bairro", bairro},
                                      {"nome_munic", nome_munic},
                                      {"uf", uf},
                                      {"limit", std::to_string(limit)},
                                      {"pInfo", pInfo}});
  }

 private:
  CepStructArray Chama(const std::string& operacao,
                       const std::vector<std::pair<std::string, std::string>>& parametros) {
    // The factory accepts an empty address, so a missing setting shows up here, at the first
    // query.
    if (url_.empty()) throw Exception("Endereço do serviço de CEP não configurado");
    std::vector<TParametroSoap> campos;
    // "limit" is the one numeric parameter of the two operations and is declared int; a new
    // numeric one needs its name added here.
    for (const auto& [nome, valor] : parametros)
      campos.push_back({nome, valor, nome == "limit" ? "int" : "string"});
    const std::string corpo = EnvelopeSoapRpc(kNamespace, operacao, campos);
    HttpRequest req{"POST",
                    url_,
                    {{"Content-Type", "text/xml; charset=utf-8"},
                     {"SOAPAction", std::string("\"") + kNamespace + "#" + operacao + "\""}},
                    corpo,
                    30};
    HttpResponse r = HttpSend(req);
    size_t de = 0;
    // Comes before the status test because a SOAP 1.1 fault arrives with HTTP 500, and the
    // service's own text would otherwise give way to the bare number. Leaving out the "<" lets any
    // namespace prefix match.
    if (r.Body.find("Fault>") != std::string::npos) {
      std::string falha = Elemento(r.Body, "faultstring", de);
      throw Exception(falha.empty() ? "Falha no serviço de CEP" : falha);
    }
    // Whole-number division: 204 gives 2 and passes, 302 gives 3 and raises.
    if (r.Status / 100 != 2)
      throw Exception("Falha no serviço de CEP: HTTP " + std::to_string(r.Status));
    CepStructArray lista;
    de = 0;
    for (size_t p = r.Body.find("<item", de); p != std::string::npos;
         p = r.Body.find("<item", de)) {
      const size_t fim = r.Body.find("</item>", p);
      // An item cut off before its closing tag ends the reading; the complete ones before it are
      // still returned.
      if (fim == std::string::npos) break;
      const std::string item = r.Body.substr(p, fim - p);
      // Each field is searched from the start of its item, so the order of the elements does not
      // matter and an absent one becomes an empty string.
      auto campo = [&item](const char* nome) {
        size_t d = 0;
        return Elemento(item, nome, d);
      };
      // The values follow the declaration order of CepStruct; as all are strings, the compiler
      // would not notice two swapped.
      lista.push_back({campo("cod_munic"), campo("cep"), campo("endereco"), campo("uf"),
                       campo("nome_munic"), campo("bairro")});
      // 7 is the length of "</item>".
      de = fim + 7;
    }
    return lista;
  }

  std::string url_;
};

}  // namespace

// A run that brings its own postcode service (the demo's, on loopback)
// names it in VORTA_CEP_URL; otherwise the workstation's setting holds it.
std::string EnderecoServicoCep() {
  const std::string daExecucao = Environment::GetEnv("VORTA_CEP_URL");
  if (!daExecucao.empty()) return daExecucao;
  return KeyStore().ReadString(kChaveConfiguracaoWSCEP, "Endereco", "");
}

std::unique_ptr<ISDMCep> GetISDMCep(bool UseWSDL, const std::string& Addr) {
  std::string base = Addr;
  if (base.empty()) base = EnderecoServicoCep();
  // The description names the same endpoint; this client posts there directly.
  if (UseWSDL && base.size() > std::string(kCaminhoWsdl).size() &&
      base.compare(base.size() - std::string(kCaminhoWsdl).size(), std::string::npos,
                   kCaminhoWsdl) == 0)
    base.erase(base.size() - std::string(kCaminhoWsdl).size());
  // Completes a bare scheme, host and port, including one just stripped of the description path;
  // an address that already holds "/WS/" is kept as given, and an empty one stays empty.
  if (!base.empty() && base.find("/WS/") == std::string::npos) base += kCaminhoSoap;
  return std::make_unique<TClienteCep>(base);
}

}  // namespace vorta
