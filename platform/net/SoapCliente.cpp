/*
 * Carries a call from an interface's operation to its decoded answer. A factory binds the client
 * to a registered interface and gives it an address; the invokable checks the operation's name and
 * argument count and passes the call on; the client builds the envelope, finds the address, posts
 * and parses, and leaves decoding to TSoapEnvelope. Binding must come before an invokable is built
 * or a call is made, or EIntfCastError is raised. The address is either fixed or read from a WSDL
 * document and then remembered.
 */
#include "platform/net/SoapCliente.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/net/Http.h"

namespace vorta {

namespace {

std::string Minusculas(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for a negative char, which a
  // byte above 127 may be.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The address of the port the client names in a WSDL document.
std::string EnderecoDoWsdl(const std::string& wsdl, const std::string& servico,
                           const std::string& porta) {
  HttpRequest pedido;
  pedido.Url = wsdl;
  HttpResponse r = HttpSend(pedido);
  if (r.Status != 200)
    throw ESOAPHTTPException("WSDL indisponível (HTTP " + std::to_string(r.Status) +
                                 ") - URL:" + HttpUrlForMessages(wsdl),
                             r.Status);
  XmlDocument doc = XmlDocument::Parse(r.Body);
  // Looks only at services directly below the root. A matching port with an empty location does
  // not end the search; if nothing better follows, the exception below is raised.
  for (const XmlNode& s : doc.Root().Children("service")) {
    if (s.Attribute("name") != servico) continue;
    for (const XmlNode& p : s.Children("port"))
      if (p.Attribute("name") == porta) {
        const std::string local = p.Child("address").Attribute("location");
        if (!local.empty()) return local;
      }
  }
  throw ESOAPHTTPException("O WSDL não tem o serviço " + servico + " com a porta " + porta +
                           " - URL:" + HttpUrlForMessages(wsdl));
}

}  // namespace

THTTPRIO::THTTPRIO() = default;
THTTPRIO::~THTTPRIO() = default;

// A fixed URL and a WSDL location exclude each other: each setter clears the other and drops the
// address remembered from an earlier WSDL.
void THTTPRIO::SetURL(std::string url) {
  url_ = std::move(url);
  wsdl_.clear();
  enderecoWsdl_.clear();
}

void THTTPRIO::SetWSDLLocation(std::string wsdl) {
  wsdl_ = std::move(wsdl);
  url_.clear();
  // Service and Port belong to the previous document, so callers must set them after this call,
  // not before.
  Service.clear();
  Port.clear();
  enderecoWsdl_.clear();
}

void THTTPRIO::SendHeader(std::unique_ptr<TSOAPHeader> cabecalho) {
  // A null header is ignored. Troca reads the list without emptying it, so a header goes out again
  // with later calls.
  if (cabecalho) cabecalhos_.push_back(std::move(cabecalho));
}

const TInterfaceInfo& THTTPRIO::Vincula(std::string_view interface) {
  const TInterfaceInfo* info = InvRegistry().Interface(interface);
  // A client serves one interface: binding the same one again is fine, while a different or
  // unregistered one raises.
  if (!info || (interface_ && interface_ != info)) throw EIntfCastError();
  interface_ = info;
  const unsigned io = info->Opcoes;
  unsigned& o = Converter.Options;
  // Each option bit is set or cleared to match the registration, and the other bits of
  // Converter.Options stay as the caller left them.
  o = (io & ioDocument) ? o | soDocument : o & ~soDocument;
  o = (io & ioLiteral) ? o | soLiteralParams : o & ~soLiteralParams;
  o = (io & ioSOAP12) ? o | soSOAP12 : o & ~soSOAP12;
  HTTPWebNode.InvokeOptions = (io & ioSOAP12) ? HTTPWebNode.InvokeOptions | wnoSOAP12
                                              : HTTPWebNode.InvokeOptions & ~wnoSOAP12;
  return *info;
}

std::string THTTPRIO::Endereco() {
  if (wsdl_.empty()) return url_;
  // The document is fetched on the first call only. A failed lookup leaves the remembered address
  // empty, so the next call tries again.
  if (enderecoWsdl_.empty()) enderecoWsdl_ = EnderecoDoWsdl(wsdl_, Service, Port);
  return enderecoWsdl_;
}

std::unique_ptr<TRemotable> THTTPRIO::Invoca(const TMethodInfo& op,
                                             const std::vector<TSoapValor>& argumentos) {
  // Checked before Troca, so a wrong choice of method raises without anything being sent. An
  // operation without a result passes.
  if (op.Resultado && op.Resultado->categoria != TSoapTipo::Categoria::Contrato)
    throw std::logic_error(op.Nome + " answers no contract: call it with InvocaValor");
  return TSoapEnvelope::Resposta(op, Troca(op, argumentos));
}

TSoapValor THTTPRIO::InvocaValor(const TMethodInfo& op, const std::vector<TSoapValor>& argumentos) {
  return TSoapEnvelope::RespostaValor(op, Troca(op, argumentos));
}

XmlDocument THTTPRIO::Troca(const TMethodInfo& op, const std::vector<TSoapValor>& argumentos) {
  if (!interface_) throw EIntfCastError();
  const bool soap12 = (Converter.Options & soSOAP12) != 0;
  std::vector<const TSOAPHeader*> cabecalhos;
  for (const auto& c : cabecalhos_) cabecalhos.push_back(c.get());
  std::string requisicao =
      TSoapEnvelope::Requisicao(*interface_, op, argumentos, cabecalhos, soap12);
  if (OnBeforeExecute) OnBeforeExecute(op.Nome, requisicao);

  const std::string acao = interface_->Acao(op);
  HttpRequest pedido;
  pedido.Method = "POST";
  pedido.Body = requisicao;
  // Milliseconds are rounded up to whole seconds, with at least one: 1500 gives 2499 / 1000 = 2,
  // and 0 is raised to 1.
  pedido.TimeoutSeconds = std::max(1, (HTTPWebNode.ReceiveTimeout + 999) / 1000);
  // SOAP 1.2 carries the action as a parameter of Content-Type, SOAP 1.1 in a header of its own.
  if (soap12)
    pedido.Headers = {
        {"Content-Type", "application/soap+xml; charset=utf-8; action=\"" + acao + "\""}};
  else
    pedido.Headers = {{"Content-Type", "text/xml; charset=utf-8"},
                      {"SOAPAction", "\"" + acao + "\""}};
  // Declared outside the try because falha reads it by reference. It is still empty in the message
  // when finding the address is what failed.
  std::string url;
  HttpResponse resposta;
  auto falha = [&](const std::string& texto, int status) {
    return ESOAPHTTPException(texto + " - URL:" + HttpUrlForMessages(url) + " - SOAPAction:" + acao,
                              status);
  };
  try {
    url = Endereco();
    pedido.Url = url;
    resposta = HttpSend(pedido);
  } catch (const ESOAPHTTPException&) {
    // A failure from the WSDL lookup already has its text and HTTP status; the handler below would
    // replace that status with 0.
    throw;
  } catch (const Exception& e) {
    throw falha(e.Message(), 0);
  }
  if (OnAfterExecute) OnAfterExecute(op.Nome, resposta.Body);

  // Compared as a lower-case prefix, so "Text/HTML; charset=utf-8" is caught too. Such an answer
  // is refused whatever its status.
  const std::string tipo = Minusculas(resposta.Header("Content-Type"));
  if (tipo.rfind("text/plain", 0) == 0 || tipo.rfind("text/html", 0) == 0)
    throw falha("Resposta do tipo " + resposta.Header("Content-Type") + " (HTTP " +
                    std::to_string(resposta.Status) + ")",
                resposta.Status);
  XmlDocument doc;
  try {
    doc = XmlDocument::Parse(resposta.Body);
    // An envelope that comes with an error status, such as a fault with 500, is returned for
    // decoding. Any other root with such a status raises here only to reach the handler below,
    // which reports the HTTP status.
    if (doc.Root().Name() != "Envelope" && resposta.Status / 100 != 2)
      throw Exception("not an envelope");
  } catch (const Exception& e) {
    // An HTTP error that carries no SOAP answer is the exchange's failure.
    if (resposta.Status / 100 != 2)
      throw falha("HTTP " + std::to_string(resposta.Status), resposta.Status);
    // With a 2xx status the parser's own error is the useful one and goes on unchanged.
    throw;
  }
  return doc;
}

// ---- interfaces and factories -----------------------------------------------------------

IInvokable::IInvokable(THTTPRIO& rio, std::unique_ptr<THTTPRIO> dono)
    : rio_(&rio), dono_(std::move(dono)), info_(rio.Interface()) {
  // The client must already be bound. Without dono, rio_ is only borrowed, and the caller must
  // keep the client alive as long as this object.
  if (!info_) throw EIntfCastError();
}

IInvokable::~IInvokable() = default;

// Checks the name and the number of arguments, not their types.
const TMethodInfo& IInvokable::Confere(std::string_view operacao,
                                       const std::vector<TSoapValor>& argumentos) const {
  const TMethodInfo* op = info_->Operacao(operacao);
  if (!op) throw Exception(info_->Nome + " não tem a operação " + std::string(operacao));
  if (argumentos.size() != op->Parametros.size())
    throw Exception(op->Nome + " recebe " + std::to_string(op->Parametros.size()) +
                    " parâmetros, não " + std::to_string(argumentos.size()));
  return *op;
}

std::unique_ptr<TRemotable> IInvokable::Chama(std::string_view operacao,
                                              const std::vector<TSoapValor>& argumentos) {
  return rio_->Invoca(Confere(operacao, argumentos), argumentos);
}

TSoapValor IInvokable::ChamaValor(std::string_view operacao,
                                  const std::vector<TSoapValor>& argumentos) {
  return rio_->InvocaValor(Confere(operacao, argumentos), argumentos);
}

std::vector<TSoapValor> IInvokable::ChamaLista(std::string_view operacao,
                                               const std::vector<TSoapValor>& argumentos) {
  const TMethodInfo& op = Confere(operacao, argumentos);
  // Tested before the exchange, so a wrong call sends nothing.
  if (!op.Resultado || op.Resultado->categoria != TSoapTipo::Categoria::Lista)
    throw std::logic_error(op.Nome + " does not answer a list");
  TSoapValor v = rio_->InvocaValor(op, argumentos);
  return std::move(v.Itens());
}

const TMethodInfo& IInvokable::Slot(int n) const {
  // Operations start at slot 3: Slot(3) gives Operacoes[0], while Slot(2) gives -1 and raises.
  const int i = n - 3;
  if (i < 0 || static_cast<size_t>(i) >= info_->Operacoes.size())
    throw std::out_of_range("no operation in slot " + std::to_string(n));
  return info_->Operacoes[static_cast<size_t>(i)];
}

TSoapValor IInvokable::Enumeracao(std::string_view operacao, std::string_view parametro,
                                  std::string_view nome) const {
  const TMethodInfo* op = info_->Operacao(operacao);
  if (op)
    for (const TParamInfo& p : op->Parametros)
      if (p.Nome == parametro && p.Tipo->categoria == TSoapTipo::Categoria::Enumeracao) {
        const int i = p.Tipo->IndiceValor(nome);
        if (i < 0)
          throw Exception("A enumeração " + p.Tipo->Nome + " não tem o valor " + std::string(nome));
        return TSoapValor::Enumeracao(i, std::string(nome));
      }
  throw Exception(std::string(operacao) + " não tem o parâmetro " + std::string(parametro));
}

void TFabricaSoap::Prepara(THTTPRIO& rio, bool UseWSDL, std::string Addr) const {
  rio.Vincula(Interface);
  // An empty Addr takes a default. With UseWSDL that is WsdlPadrao or, when that is empty too,
  // EnderecoPadrao with "?wsdl" appended.
  if (Addr.empty())
    Addr = !UseWSDL ? EnderecoPadrao : WsdlPadrao.empty() ? EnderecoPadrao + "?wsdl" : WsdlPadrao;
  if (UseWSDL) {
    rio.SetWSDLLocation(Addr);
    // Set after SetWSDLLocation, which clears both names.
    rio.Service = Servico;
    rio.Port = Porta;
  } else {
    rio.SetURL(Addr);
  }
}

}  // namespace vorta
