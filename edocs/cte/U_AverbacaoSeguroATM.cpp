/*
 * Sends a CT-e to the insurer's endorsement web service over SOAP and turns the XML reply into a
 * result record. AverbarCTe drives the path: it loads the CT-e and insurer data from the database,
 * builds a client for the configured address, posts the document and parses what comes back.
 * Passwords and the default address come from the key store, the remaining settings from the
 * insurer's row. Transport and parsing problems surface as exceptions, while a refusal by the
 * service comes back as a result code.
 */
#include "edocs/cte/U_AverbacaoSeguroATM.h"

#include <pugixml.hpp>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/os/KeyStore.h"

namespace vorta {

namespace {

constexpr const char* kNamespace = "urn:ATMWebSvr";
constexpr const char* kChaveConfiguracao = "Software\\Corvella\\Vorta\\Averbacao";
constexpr const char* kCaminhoSoap = "/index.soap";

// The CT-e's first insurance row the carrier bears and has not cancelled,
// with its insurer's web-service settings.
const char* const kDadosEnvio = R"sql(
SELECT S.UTILIZA_WEB_SERVICE, S.USUARIO_WEB_SERVICE, S.CODIGO_ATM, S.ID_SEGURADORA,
       C.ARQUIVO_CTE, C.XML_CANCELAMENTO
  FROM VORTA_FIS.CTE C, VORTA_FIS.CTE_SEGURO CS, VORTA_FIS.SEGURADORA S
 WHERE CS.ID_CTE = C.ID_CTE
   AND S.ID_SEGURADORA = CS.ID_SEGURADORA
   AND NVL(C.TIPO_CTE, 0) = 0
   AND CS.RESPONSAVEL_SEGURO = 4
   AND NVL(CS.SITUACAO_AVERBACAO, 'P') <> 'C'
   AND C.ID_CTE = :ID_CTE
 ORDER BY CS.ID_CTE_SEGURO
)sql";

std::string Filho(const pugi::xml_node& no, const char* nome) {
  return no.child(nome).text().as_string();
}

// Elements compared without regard to case: the service writes them in
// capitals, a test service may not.
pugi::xml_node FilhoSemCaixa(const pugi::xml_node& no, const std::string& nome) {
  // Only the element's name is upper-cased, so nome must be passed in capitals. The first match
  // wins.
  for (pugi::xml_node f : no.children())
    if (UpperCase(f.name()) == nome) return f;
  // An empty pugixml node can be queried further without harm, so callers chain lookups and get
  // empty text for a missing element.
  return {};
}

std::string TextoSemCaixa(const pugi::xml_node& no, const std::string& nome) {
  return FilhoSemCaixa(no, nome).text().as_string();
}

class TClienteAverbacao : public ATMWebSvrPortType {
 public:
  explicit TClienteAverbacao(std::string url) : url_(std::move(url)) {}

  // Returns the text inside the first element of the SOAP response, which is itself an XML
  // document for LerRetornoAverbacao to parse.
  std::string averbaCTe20(const std::string& usuario, const std::string& senha,
                          const std::string& codatm, const std::string& xmlCTe) override {
    if (url_.empty()) throw Exception("Endereço do serviço de averbação não configurado");
    const std::string operacao = "averbaCTe20";
    // The service is registered in ISO-8859-1: the envelope goes out in it,
    // and its reply is read by the encoding it declares.
    std::string corpo = EnvelopeSoapRpc(
        kNamespace, operacao,
        {{"usuario", usuario}, {"senha", senha}, {"codatm", codatm}, {"xmlCTe", xmlCTe}});
    // The declared encoding has to agree with the bytes that Utf8ToLatin1Xml produces below;
    // otherwise accented letters would be misread.
    const std::string declaracao = "encoding=\"utf-8\"";
    if (size_t p = corpo.find(declaracao); p != std::string::npos)
      corpo.replace(p, declaracao.size(), "encoding=\"ISO-8859-1\"");
    HttpResponse r = HttpSend(
        HttpRequest{"POST",
                    url_,
                    {{"Content-Type", "text/xml; charset=ISO-8859-1"},
                     {"SOAPAction", std::string("\"") + kNamespace + "#" + operacao + "\""}},
                    Utf8ToLatin1Xml(corpo),
                    30});
    pugi::xml_document doc;
    if (!doc.load_buffer(r.Body.data(), r.Body.size()))
      throw Exception("Resposta inválida do serviço de averbação (HTTP " +
                      std::to_string(r.Status) + ")");
    pugi::xml_node corpoSoap;
    // Matching on part of the name ignores the namespace prefix: "SOAP-ENV:Body" becomes
    // "SOAP-ENV:BODY" and is found. Without a body the node stays empty and the check on resposta
    // below throws.
    for (pugi::xml_node n : doc.document_element().children())
      if (UpperCase(n.name()).find("BODY") != std::string::npos) corpoSoap = n;
    pugi::xml_node resposta = corpoSoap.first_child();
    // Tested before the HTTP status because SOAP faults usually arrive with status 500, and the
    // status check would hide the service's own explanation.
    if (UpperCase(resposta.name()).find("FAULT") != std::string::npos) {
      const std::string falha = Filho(resposta, "faultstring");
      throw Exception(falha.empty() ? "Falha no serviço de averbação" : falha);
    }
    // Integer division accepts the whole 2xx range: 202 / 100 is 2, while 302 / 100 is 3 and
    // throws.
    if (r.Status / 100 != 2 || !resposta)
      throw Exception("Falha no serviço de averbação: HTTP " + std::to_string(r.Status));
    return resposta.first_child().text().as_string();
  }

 private:
  std::string url_;
};

}  // namespace

std::string EnderecoAverbacao() {
  return KeyStore().ReadString(kChaveConfiguracao, "Endereco", "");
}

// Each insurer has its own entry, named by its id: insurer 12 is read from "Senha12". A missing
// entry yields an empty password.
std::string SenhaSeguradora(double idSeguradora) {
  return KeyStore().ReadString(kChaveConfiguracao, "Senha" + FloatToStr(idSeguradora), "");
}

std::unique_ptr<ATMWebSvrPortType> CriarClienteAverbacao(bool UsarWSDL,
                                                         const std::string& Endereco) {
  // An address passed in takes precedence over the configured one.
  std::string url = Endereco.empty() ? EnderecoAverbacao() : Endereco;
  // The description names the same endpoint; this client posts there directly.
  if (UsarWSDL) url = url.substr(0, url.find('?'));
  // The path is added only when absent, so an address already ending in "/index.soap" is left
  // alone. An empty address stays empty, which lets averbaCTe20 report the missing configuration.
  if (!url.empty() && url.find(kCaminhoSoap) == std::string::npos) url += kCaminhoSoap;
  return std::make_unique<TClienteAverbacao>(url);
}

// Only the first row counts. With no row the record goes back with its initial values, and
// AverbarCTe tells that case by a retorno of -1, which is not assigned here.
TEnvioAverbacao BuscarDadosEnvioAverbacao(double IdCte) {
  TEnvioAverbacao envio;
  // In the query, a null endorsement situation counts as 'P' and a null CT-e type as 0, so such
  // rows are still picked up.
  Owned<TQuery> q = AbreQuery(kDadosEnvio, {{"ID_CTE", Variant(IdCte)}});
  if (q->IsEmpty()) return envio;
  envio.utilizaWebService = ValorOuZero(q->FieldByName("UTILIZA_WEB_SERVICE")->Value()) == 1;
  envio.usuario = q->FieldByName("USUARIO_WEB_SERVICE")->AsString();
  envio.senha = SenhaSeguradora(ValorOuZero(q->FieldByName("ID_SEGURADORA")->Value()));
  envio.codAtm = q->FieldByName("CODIGO_ATM")->AsString();
  envio.xmlCte = q->FieldByName("ARQUIVO_CTE")->AsString();
  envio.xmlCteCancel = q->FieldByName("XML_CANCELAMENTO")->AsString();
  envio.retorno = envio.utilizaWebService ? 1 : 0;
  return envio;
}

// Sets tipoRetorno to 0 for an endorsed document, 1 for an error and 2 for a test reply.
// Unreadable text, or text without the expected element, throws.
TXMLAverbacao LerRetornoAverbacao(const std::string& Texto) {
  TXMLAverbacao r;
  const std::string alto = UpperCase(Texto);
  // The kind is decided on the raw text, with <AVERBADO> taking precedence over <TESTE>. Text
  // holding neither is treated as an error reply.
  enum {
    Averbado,
    Teste,
    Erro
  } tipo = alto.find("<AVERBADO>") != std::string::npos ? Averbado
           : alto.find("<TESTE>") != std::string::npos  ? Teste
                                                        : Erro;
  r.XML = Texto;
  pugi::xml_document doc;
  if (!doc.load_string(Texto.c_str()) || !doc.document_element())
    throw Exception("Retorno da averbação ilegível: " + Copy(Texto, 1, 200));
  pugi::xml_node raiz = doc.document_element();
  // The result must be a direct child of the root; a tag found by the text search but nested
  // deeper leaves the node empty and throws below.
  pugi::xml_node no = FilhoSemCaixa(raiz, tipo == Averbado ? "AVERBADO"
                                          : tipo == Teste  ? "TESTE"
                                                           : "ERRO");
  if (!no) throw Exception("Retorno da averbação sem o resultado: " + Copy(Texto, 1, 200));
  r.NumDoc = TextoSemCaixa(no, "NUMDOC");
  r.SerieDoc = TextoSemCaixa(no, "SERIEDOC");
  r.FilialDoc = TextoSemCaixa(no, "FILIALDOC");
  r.CNPJEmissor = TextoSemCaixa(no, "CNPJEMISSOR");
  // Shared by the success path and the already endorsed case, which keep the protocol under
  // different parents.
  auto protocolo = [&r](const pugi::xml_node& p) {
    r.DataAverbacao = TextoSemCaixa(p, "DATA");
    r.HoraAverbacao = TextoSemCaixa(p, "HORA");
    r.ProtocoloAverbacao = TextoSemCaixa(p, "PROTOCOLONUMERO");
  };
  if (tipo != Erro) {
    protocolo(FilhoSemCaixa(no, "PROTOCOLO"));
    r.tipoRetorno = tipo == Averbado ? 0 : 2;
    return r;
  }
  // If the detail element is missing, these fields all stay empty and the reply still counts as
  // error type 1.
  pugi::xml_node detalhe = FilhoSemCaixa(no, "ERRODETALHE");
  r.CodigoErro = TextoSemCaixa(detalhe, "CODIGO");
  r.ValorEnviado = TextoSemCaixa(detalhe, "VALORENVIADO");
  r.ValorEsperado = TextoSemCaixa(detalhe, "VALORESPERADO");
  r.Limite = TextoSemCaixa(detalhe, "LIMITE");
  r.DescCompletaErro = TextoSemCaixa(detalhe, "DESCCOMPLETA");
  r.tipoRetorno = 1;
  // "001": the document was endorsed already; the reply carries its protocol.
  if (r.CodigoErro == "001") {
    protocolo(FilhoSemCaixa(detalhe, "PROTOCOLO"));
    // Counts as success for the caller, although CodigoErro and the error description remain
    // filled in.
    r.tipoRetorno = 0;
  }
  return r;
}

// Adds two codes for cases where nothing is sent: 3 when the insurer does not use the web service,
// 4 when the CT-e has no matching insurance row.
TXMLAverbacao AverbarCTe(bool Cancelar, double IdCte) {
  const TEnvioAverbacao envio = BuscarDadosEnvioAverbacao(IdCte);
  if (!envio.utilizaWebService) {
    TXMLAverbacao r;
    r.tipoRetorno = envio.retorno == -1 ? 4 : 3;
    return r;
  }
  std::unique_ptr<ATMWebSvrPortType> cliente = CriarClienteAverbacao();
  // Endorsement and cancellation use the same operation; only the XML sent differs. Exceptions
  // from the client or the parser pass to the caller.
  return LerRetornoAverbacao(cliente->averbaCTe20(envio.usuario, envio.senha, envio.codAtm,
                                                  Cancelar ? envio.xmlCteCancel : envio.xmlCte));
}

}  // namespace vorta
