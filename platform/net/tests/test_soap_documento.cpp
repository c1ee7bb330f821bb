// Document/literal SOAP: contracts written from their descriptors, answers
// read back, and the client's failures, against a loopback service.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/Text.h"
#include "platform/net/Http.h"
#include "platform/net/SoapCatalogo.h"
#include "platform/net/SoapCliente.h"
#include "platform/net/tests/LocalHttpServer.h"
#include "platform/net/tests/ServidorSoapTeste.h"

using namespace vorta;

namespace {

// One entry per line, with a contract's members indented below it. After the type, opt leaves an
// unset member out, nil allows it to be null, and always writes it even when unset, as happens to
// Sempre. The letter before the equals sign is the unit; Avulso alone belongs to X, which one test
// relies on.
const char* const kCatalogo = R"cat(
# a small service of the same shape as the platform's
contract Teste.Carga:Carga T=Carga2/Carga
  Codigo int opt
  Destino Teste.Pessoas:Pessoa opt nil
  Itens Teste.Carga:ArrayOfItem opt nil
  Nome string opt nil
  Peso decimal opt
  Sempre string always
  Situacao Teste.Enum:Situacao opt
  Tags @arrays:ArrayOfstring opt nil
contract Teste.Pessoas:Pessoa T=Pessoa2/Pessoa
  Nome string opt nil
contract Teste.Carga:Item T=Item2/Item
  Codigo string opt nil
contract VEZ.WebService:RetornoOfCarga T=RetornoOfCarga2/RetornoOfCarga
  CodigoMensagem int opt
  Mensagem string opt nil
  Objeto Teste.Carga:Carga opt nil
  Status boolean opt
contract Teste.Outro:Avulso X=Avulso2/Avulso
  Nome string opt nil
enum Teste.Enum:Situacao T : Nova Poupança Cancelada
array Teste.Carga:ArrayOfItem of Teste.Carga:Item T
array @arrays:ArrayOfstring of string T
array @message:StreamBody of base64 T
)cat";

// The first line of an entry names the operation and its result type, and the indented lines its
// parameters in call order. Only quando is marked nil, so it alone may be passed empty.
const char* const kOperacoes = R"cat(
operation Envia VEZ.WebService:RetornoOfCarga
  carga Teste.Carga:Carga
  arquivo @message:StreamBody
  numero int
  quando dateTime nil
operation Nada VEZ.WebService:RetornoOfCarga
operation Estranho VEZ.WebService:RetornoOfCarga
  avulso Teste.Outro:Avulso
)cat";

// Loaded and registered once, as a library's units are.
const TSoapCatalogo& Catalogo() {
  // Built on the first call and never deleted, because the registries and the TRemotable objects
  // go on using its types. The static also keeps the registration from running twice.
  static TSoapCatalogo* c = [] {
    auto* cat = new TSoapCatalogo;
    cat->Carrega({kCatalogo});
    for (const auto& d : cat->Declaracoes()) {
      // Only contracts have a class, an element and item names to register; enumerations and
      // arrays need just their type information.
      if (d.Tipo->categoria == TSoapTipo::Categoria::Contrato) {
        TSoapCatalogo::RegistraClasse(d);
        TSoapCatalogo::RegistraElemento(d);
        TSoapCatalogo::RegistraNomesItens(d);
      } else {
        TSoapCatalogo::RegistraInfo(d);
      }
    }
    // Comes last because the operations name types that must already be loaded. The placeholder in
    // the action is filled with the operation's name, so Envia gets an action that ends in
    // ITeste/Envia.
    RegistraInterfaceWcf("ITeste", "T", "{00000000-0000-0000-0000-000000000001}",
                         "http://tempuri.org/ITeste/%operationName%", cat->Operacoes(kOperacoes));
    return cat;
  }();
  return *c;
}

// Turns the short namespace of the catalogue into its full URI before the lookup. Calling Catalogo
// here also guarantees the registration, so a test that starts with a type needs no further setup.
const TSoapTipo& Tipo(const std::string& ns, const std::string& nome) {
  const TSoapTipo* t = Catalogo().Tipo(TSoapCatalogo::Uri(ns), nome);
  // A mistyped name stops the test with a clear message where it would otherwise dereference null.
  if (!t) throw std::runtime_error("no type " + nome);
  return *t;
}

// Adds nothing of its own: calls go by operation name through the inherited Chama, and the type
// only tells VinculaCliente what to build.
class ITeste : public IInvokable {
 public:
  using IInvokable::IInvokable;
};

std::unique_ptr<ITeste> Cliente(const std::string& url,
                                std::unique_ptr<THTTPRIO> rio = std::make_unique<THTTPRIO>()) {
  // The interface must be registered before a client can be bound to it.
  Catalogo();
  // The default endpoint uses a reserved name that never resolves, so a test that forgot its own
  // address could not reach a real service.
  TFabricaSoap f{"ITeste", "https://plataforma.invalid/Teste.svc", "Teste",
                 "BasicHttpBinding_ITeste"};
  return VinculaCliente<ITeste>(f, false, url, std::move(rio));
}

// Gives a contract with one example of each writing rule: a zero and an empty text that were set
// on purpose, text that needs escaping, a nested object, a list with an empty item, an enumeration
// and an array of plain strings. Sempre is left unset.
TRemotable Carga() {
  TRemotable c(Tipo("Teste.Carga", "Carga"));
  // Setting a value marks it as specified, so the zero is written although the member is optional.
  c.SetInteiro("Codigo", 0);
  c.SetTexto("Nome", "");
  c.NovoObjeto("Destino").SetTexto("Nome", "R&D <Ltda>");
  c.AdicionaObjeto("Itens").SetTexto("Codigo", "101");
  // An item with nothing set still counts and is written as an empty element.
  c.AdicionaObjeto("Itens");
  c.SetDecimal("Peso", TXSDecimal(1234.5));
  // Positions count from 0, so 1 is Poupança, the second name of the enumeration.
  c.SetEnum("Situacao", 1);
  c.AdicionaItem("Tags", TSoapValor::Texto("a"));
  return c;
}

// Members appear in the order of the catalogue, not in the order Carga sets them: Destino and
// Itens come before Nome. Prefixes a, b and c are handed out as each new namespace is met and
// declared on the element that first needs them. The four bytes 00 01 02 FF become AAEC/w== in
// base64, and the empty date becomes a nil element.
const char* const kRequisicaoEsperada =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
    "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body>"
    "<Envia xmlns=\"http://tempuri.org/\">"
    "<carga xmlns:a=\"http://schemas.datacontract.org/2004/07/Teste.Carga\">"
    "<a:Codigo>0</a:Codigo>"
    "<a:Destino xmlns:b=\"http://schemas.datacontract.org/2004/07/Teste.Pessoas\">"
    "<b:Nome>R&amp;D &lt;Ltda&gt;</b:Nome></a:Destino>"
    "<a:Itens><a:Item><a:Codigo>101</a:Codigo></a:Item><a:Item></a:Item></a:Itens>"
    "<a:Nome/><a:Peso>1234.5</a:Peso><a:Sempre/><a:Situacao>Poupança</a:Situacao>"
    "<a:Tags xmlns:c=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">"
    "<c:string>a</c:string></a:Tags></carga>"
    "<arquivo>AAEC/w==</arquivo><numero>7</numero><quando xsi:nil=\"true\"/>"
    "</Envia></SOAP-ENV:Body></SOAP-ENV:Envelope>";

// What the loopback service answers to operation `op`: the result envelope
// of `objeto`.
std::string Resposta(const TRemotable& objeto, int codigo = 200, const char* op = "Envia") {
  TRemotable r(Tipo("VEZ.WebService", "RetornoOfCarga"));
  r.SetInteiro("CodigoMensagem", codigo);
  // SetObjeto takes ownership, so it is given a copy and the caller's object stays usable for the
  // comparison afterwards.
  r.SetObjeto("Objeto", std::make_unique<TRemotable>(objeto));
  // The interface is certain to exist here, because the call to Tipo above has already registered
  // the catalogue.
  const TInterfaceInfo* i = InvRegistry().Interface("ITeste");
  return TSoapEnvelope::RespostaDe(*i, *i->Operacao(op), r);
}

// Values match the parameters of Envia by position. The length of 4 is needed because the bytes
// start with a NUL, at which a C string would end; the last, empty value goes to the nullable
// date.
std::vector<TSoapValor> Argumentos(const TRemotable& carga) {
  return {TSoapValor::Objeto(carga), TSoapValor::Texto(std::string("\x00\x01\x02\xff", 4)),
          TSoapValor::Inteiro(7), TSoapValor()};
}

TEST(SoapDocumento, WritesTheRequestFromTheDescriptorsAndReadsTheAnswerBack) {
  const TRemotable carga = Carga();
  // The answer carries the same object that is sent, so writing and reading are checked against
  // each other. The lambda refers to carga, which is declared before the server and therefore
  // outlives it.
  ServidorSoapTeste srv([&](const ServidorSoapTeste::Requisicao&) { return Resposta(carga); });
  auto cliente = Cliente(srv.Url() + "/Teste.svc");
  std::unique_ptr<TRemotable> r = cliente->Chama("Envia", Argumentos(carga));

  auto reqs = srv.Requisicoes();
  ASSERT_EQ(reqs.size(), 1u);
  // Compared as exact text, so a change in prefix order, spacing or self-closing tags shows up
  // even where the XML would mean the same.
  EXPECT_EQ(reqs[0].Corpo, kRequisicaoEsperada);
  EXPECT_EQ(reqs[0].Caminho, "/Teste.svc");
  EXPECT_EQ(reqs[0].SoapAction, "\"http://tempuri.org/ITeste/Envia\"");
  EXPECT_EQ(reqs[0].Cabecalho("Content-Type"), "text/xml; charset=utf-8");
  // What was written comes back equal, flags included.
  EXPECT_EQ(r->Inteiro("CodigoMensagem"), 200);
  ASSERT_NE(r->Objeto("Objeto"), nullptr);
  EXPECT_TRUE(*r->Objeto("Objeto") == carga);
  // An absent text reads as an empty string; only the flag tells it from an empty text that was
  // sent.
  EXPECT_FALSE(r->Especificado("Mensagem"));
  EXPECT_EQ(r->Texto("Mensagem"), "");
  EXPECT_EQ(r->Objeto("Objeto")->NomeEnum("Situacao"), "Poupança");
}

TEST(SoapDocumento, ReadsWhatTheAnswerHoldsAndLeavesTheRestEmpty) {
  const TSoapTipo& retorno = Tipo("VEZ.WebService", "RetornoOfCarga");
  // Reading an answer needs just the operation's name and result type, so this one is built by
  // hand without any registered interface.
  TMethodInfo op;
  op.Nome = "Envia";
  op.Resultado = &retorno;
  // The members use an unrelated namespace and come out of catalogue order, one of them is unknown
  // and the number is padded with spaces. All of this is tolerated: members are found by local
  // name, the unknown one is passed over and the spaces are trimmed.
  const std::string resposta =
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
      "<EnviaResponse xmlns=\"http://tempuri.org/\"><EnviaResult "
      "xmlns:x=\"urn:qualquer\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
      "<x:Status>true</x:Status><x:Desconhecido>1</x:Desconhecido>"
      "<x:Objeto><x:Situacao>Extinta</x:Situacao><x:Destino i:nil=\"true\"/>"
      "<x:Itens/></x:Objeto><x:CodigoMensagem> 201 </x:CodigoMensagem>"
      "</EnviaResult></EnviaResponse></s:Body></s:Envelope>";
  auto r = TSoapEnvelope::Resposta(op, resposta);
  EXPECT_EQ(r->Inteiro("CodigoMensagem"), 201);
  EXPECT_TRUE(r->Booleano("Status"));
  const TRemotable* c = r->Objeto("Objeto");
  ASSERT_NE(c, nullptr);
  // A value the enumeration does not know is kept by its name.
  EXPECT_EQ(c->NomeEnum("Situacao"), "Extinta");
  // A name outside the enumeration has no position, which is reported as -1.
  EXPECT_EQ(c->Enum("Situacao"), -1);
  // Nil is information in itself: the member counts as specified although it holds no object.
  EXPECT_TRUE(c->Especificado("Destino"));
  EXPECT_EQ(c->Objeto("Destino"), nullptr);
  EXPECT_TRUE(c->Lista("Itens").empty());
  EXPECT_FALSE(c->Especificado("Nome"));

  // A value of the wrong form is refused, naming where it was.
  struct Caso {
    // Names the member to fill, its raw content and the expected start of the error. The second
    // number is well formed but exceeds the 32-bit maximum of 2147483647. In the nested case the
    // error names the inner contract, Carga.Peso, and not the path from the outside.
    std::string membro, texto, erro;
  };
  const Caso casos[] = {
      {"CodigoMensagem", "dois", "Valor inválido em RetornoOfCarga.CodigoMensagem: \"dois\""},
      {"CodigoMensagem", "99999999999", "Valor inválido em RetornoOfCarga.CodigoMensagem"},
      {"Status", "sim", "Valor inválido em RetornoOfCarga.Status: \"sim\""},
      {"Objeto", "<Peso>1,5</Peso>", "Valor inválido em Carga.Peso: \"1,5\""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.texto);
    const std::string t = "<Envelope><Body><R><EnviaResult><" + k.membro + ">" + k.texto + "</" +
                          k.membro + "></EnviaResult></R></Body></Envelope>";
    try {
      TSoapEnvelope::Resposta(op, t);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(k.erro), std::string::npos) << e.what();
    }
  }
}

TEST(SoapDocumento, AnswersThatAreNoGoodSoapRaiseWithTheAddressAndAction) {
  struct Caso {
    const char* nome;
    ServidorSoapTeste::RespostaHttp resposta;
    std::string erro;  // the start of the message
    // False for the fault even though it comes with status 500: a readable fault takes precedence
    // over the HTTP status. Broken XML and a missing envelope are failures of content and do not
    // count as the exchange's either.
    bool http;         // raised as the exchange's failure
  };
  const Caso casos[] = {
      {"fault",
       {500, "text/xml; charset=utf-8", TSoapEnvelope::Falha("a:DeserializationFailed", "Falhou")},
       "Falhou",
       false},
      {"html",
       {404, "text/html", "<html>nada</html>"},
       "Resposta do tipo text/html (HTTP 404)",
       true},
      {"http sem corpo", {503, "", ""}, "HTTP 503", true},
      {"xml quebrado", {200, "text/xml", "<s:Envelope><s:Body>"}, "XML inválido", false},
      {"sem envelope", {200, "text/xml", "<ok/>"}, "Resposta SOAP inválida", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    ServidorSoapTeste srv([&](const ServidorSoapTeste::Requisicao&) { return k.resposta; });
    // The query is there to be dropped: the message expected below gives the address only up to
    // the path, so a password passed in the query does not show up in it.
    auto cliente = Cliente(srv.Url() + "/Teste.svc?senha=x");
    try {
      cliente->Chama("Nada", {});
      ADD_FAILURE() << "no error";
    } catch (const ERemotableException& e) {
      EXPECT_EQ(e.Message(), k.erro);
      // The service's fault code reaches the caller unchanged, prefix included.
      EXPECT_EQ(e.FaultCode, "a:DeserializationFailed");
    } catch (const ESOAPHTTPException& e) {
      EXPECT_TRUE(k.http);
      EXPECT_EQ(e.Message(), k.erro + " - URL:" + srv.Url() +
                                 "/Teste.svc - SOAPAction:http://tempuri.org/ITeste/Nada");
    } catch (const Exception& e) {
      EXPECT_FALSE(k.http);
      // The parser may add details of its own, so only the start of the message is fixed.
      EXPECT_EQ(std::string(e.what()).rfind(k.erro, 0), 0u) << e.what();
    }
  }
}

TEST(SoapDocumento, ATimeOutOrAClosedPortIsTheExchangesFailure) {
  ServidorSoapTeste lento([](const ServidorSoapTeste::Requisicao&) {
    // Three times the client's limit of 500 ms, so the timeout comes first even on a slow machine.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return ServidorSoapTeste::RespostaHttp{};
  });
  auto cliente = Cliente(lento.Url());
  cliente->RIO().HTTPWebNode.ReceiveTimeout = 500;
  EXPECT_THROW(cliente->Chama("Nada", {}), ESOAPHTTPException);
  int porta;
  {
    // This server exists only to obtain a port number. It is gone when the block ends, so the
    // connection that follows finds nobody listening there.
    ServidorSoapTeste fechado([](const ServidorSoapTeste::Requisicao&) { return std::string(); });
    porta = fechado.Porta();
  }
  auto semServico = Cliente("http://127.0.0.1:" + std::to_string(porta) + "/x");
  EXPECT_THROW(semServico->Chama("Nada", {}), ESOAPHTTPException);
}

TEST(SoapDocumento, TheCastTakesTheInterfacesOptionsAndServesOneInterfacePerClient) {
  ServidorSoapTeste srv([&](const ServidorSoapTeste::Requisicao&) { return Resposta(Carga()); });
  auto rio = std::make_unique<THTTPRIO>();
  // Options that contradict the interface, set on purpose: binding must clear both and turn the
  // document style on.
  rio->Converter.Options |= soSOAP12 | soLiteralParams;
  rio->HTTPWebNode.InvokeOptions = wnoSOAP12;
  // Ownership moves into the client below; the plain pointer allows checking that the very same
  // object is used and not a copy.
  THTTPRIO* dado = rio.get();
  auto cliente = Cliente(srv.Url(), std::move(rio));
  EXPECT_EQ(&cliente->RIO(), dado);
  EXPECT_EQ(dado->Converter.Options & (soSOAP12 | soLiteralParams), 0u);
  EXPECT_TRUE(dado->Converter.Options & soDocument);
  cliente->Chama("Nada", {});
  // A SOAP 1.2 request would carry a different content type, so this shows that the option for it
  // was cleared on the transport as well.
  EXPECT_EQ(srv.Requisicoes().back().Cabecalho("Content-Type"), "text/xml; charset=utf-8");

  // Bound to one interface, a client refuses another; the one given stays
  // the caller's, untouched.
  THTTPRIO proprio;
  Catalogo();
  TFabricaSoap outra{"IOutra", "", "", ""};
  // Here the interface is not yet declared at all. The refusal further down has another cause, a
  // client that already serves ITeste.
  EXPECT_THROW(VinculaCliente<ITeste>(outra, false, "", proprio), EIntfCastError);
  auto dadoPeloDono = std::make_unique<THTTPRIO>();
  dadoPeloDono->Vincula("ITeste");
  auto dadoAntes = dadoPeloDono.get();
  TInterfaceInfo outraInfo;
  // IOutra is now registered, so that the next refusal can only come from the earlier binding. The
  // entry stays in the shared registry for the rest of the process.
  outraInfo.Nome = "IOutra";
  outraInfo.Unidade = "T";
  InvRegistry().DeclareInterface(outraInfo);
  InvRegistry().RegisterInterface("IOutra", kSoapNamespaceServico, "utf-8");
  EXPECT_THROW(VinculaCliente<ITeste>(outra, false, "", std::move(dadoPeloDono)), EIntfCastError);
  // A refused bind must not consume the pointer, even though it was passed with std::move:
  // ownership passes only on success.
  EXPECT_EQ(dadoPeloDono.get(), dadoAntes);
  EXPECT_EQ(dadoPeloDono->URL(), "");
  // An empty address takes the default endpoint, "?wsdl" in WSDL mode.
  TFabricaSoap teste{"ITeste", "https://plataforma.invalid/Teste.svc", "Teste",
                     "BasicHttpBinding_ITeste"};
  auto padrao = VinculaCliente<ITeste>(teste, false, "", std::make_unique<THTTPRIO>());
  EXPECT_EQ(padrao->RIO().URL(), "https://plataforma.invalid/Teste.svc");
  auto wsdl = VinculaCliente<ITeste>(teste, true, "", std::make_unique<THTTPRIO>());
  // In WSDL mode the address is that of the description and not of the service, so the URL stays
  // empty. The service and port names are kept to find the real address later.
  EXPECT_EQ(wsdl->RIO().URL(), "");
  EXPECT_EQ(wsdl->RIO().WSDLLocation(), "https://plataforma.invalid/Teste.svc?wsdl");
  EXPECT_EQ(wsdl->RIO().Service, "Teste");
  EXPECT_EQ(wsdl->RIO().Port, "BasicHttpBinding_ITeste");
}

TEST(SoapDocumento, InWsdlModeTheCallGoesToTheAddressOfThePort) {
  ServidorSoapTeste servico(
      [&](const ServidorSoapTeste::Requisicao&) { return Resposta(Carga(), 200, "Nada"); });
  // The first port listed leads to an address where no answer is expected, so a client that took
  // the first one and did not search by name would fail.
  const std::string wsdl =
      "<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
      "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><wsdl:service name=\"Teste\">"
      "<wsdl:port name=\"Outra\"><soap:address location=\"http://127.0.0.1:1/\"/></wsdl:port>"
      "<wsdl:port name=\"BasicHttpBinding_ITeste\"><soap:address location=\"" +
      servico.Url() + "/Teste.svc\"/></wsdl:port></wsdl:service></wsdl:definitions>";
  LocalHttpServer documento(LocalHttpServer::Answer(200, wsdl));
  TFabricaSoap teste{"ITeste", "", "Teste", "BasicHttpBinding_ITeste"};
  Catalogo();
  // An address given by the caller is used as it stands, which is why it already ends in "?wsdl";
  // the suffix is added only to the default endpoint.
  auto c = VinculaCliente<ITeste>(teste, true, documento.Url("/Teste.svc?wsdl"),
                                  std::make_unique<THTTPRIO>());
  EXPECT_EQ(c->Chama("Nada", {})->Inteiro("CodigoMensagem"), 200);
  // Confirms both steps: the description was fetched from one server, and the call then went to
  // the other.
  EXPECT_EQ(documento.Wait().Target, "/Teste.svc?wsdl");
  EXPECT_EQ(servico.Requisicoes().at(0).Caminho, "/Teste.svc");
}

class Credenciais : public TSOAPHeader {
 public:
  // Text added through AddChild is escaped like any other, so the value leaves as a&lt;b.
  void ObjectToSOAP(TSoapCabecalhoXml& h) const override { h.AddChild("Token", "a<b"); }
};

TEST(SoapDocumento, HeadersAndHooksSeeTheRequestAsItLeavesAndTheAnswerAsItCame) {
  ServidorSoapTeste srv(
      [&](const ServidorSoapTeste::Requisicao&) { return Resposta(Carga(), 7, "Nada"); });
  auto c = Cliente(srv.Url());
  // The client takes ownership of the header and writes it into the envelope of the call below.
  c->RIO().SendHeader(std::make_unique<Credenciais>());
  std::string visto;
  // The request is passed by reference, and whatever the hook leaves in it is what gets sent.
  c->RIO().OnBeforeExecute = [](const std::string& op, std::string& req) {
    EXPECT_EQ(op, "Nada");
    // 16 is the length of the opening tag searched for. Only that tag is replaced, so it no longer
    // matches its closing tag; the server receiving it so shows that the text is sent without
    // being parsed again.
    req.replace(req.find("<SOAP-ENV:Token>"), 16, "<Token xmlns=\"Token\">");
  };
  c->RIO().OnAfterExecute = [&](const std::string&, std::string& resp) { visto = resp; };
  EXPECT_EQ(c->Chama("Nada", {})->Inteiro("CodigoMensagem"), 7);
  const std::string corpo = srv.Requisicoes().at(0).Corpo;
  EXPECT_NE(corpo.find("<SOAP-ENV:Header><Token xmlns=\"Token\">a&lt;b</SOAP-ENV:Token>"
                       "</SOAP-ENV:Header><SOAP-ENV:Body><Nada xmlns=\"http://tempuri.org/\">"
                       "</Nada>"),
            std::string::npos)
      << corpo;
  // The hook saw the raw envelope, byte for byte what the service builds for the same object.
  EXPECT_EQ(visto, Resposta(Carga(), 7, "Nada"));
}

TEST(SoapDocumento, ATypeTheUnitDidNotRegisterIsNeverWritten) {
  ServidorSoapTeste srv([&](const ServidorSoapTeste::Requisicao&) { return Resposta(Carga()); });
  auto c = Cliente(srv.Url());
  // Avulso is declared under unit X while the interface belongs to unit T. Being in the catalogue
  // is not enough: the type must be registered for the unit of the interface.
  TRemotable avulso(Tipo("Teste.Outro", "Avulso"));
  try {
    c->Chama("Estranho", {TSoapValor::Objeto(avulso)});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Remotable Type Avulso not registered");
  }
  // The refusal comes while the envelope is being written, so nothing has gone to the service.
  EXPECT_TRUE(srv.Requisicoes().empty());
  EXPECT_THROW(c->Chama("Envia", {}), Exception);  // four parameters, not none
}

TEST(SoapDocumento, ContractsRefuseValuesOfAnotherKindAndUnknownMembers) {
  TRemotable c(Tipo("Teste.Carga", "Carga"));
  EXPECT_THROW(c.SetTexto("Codigo", "1"), Exception);
  EXPECT_THROW(c.SetTexto("Inexistente", "1"), Exception);
  // The three names occupy positions 0 to 2, which makes 3 the first one out of range.
  EXPECT_THROW(c.SetEnum("Situacao", 3), Exception);
  EXPECT_THROW(c.SetEnum("Situacao", "Aberta"), Exception);
  // An Item is a valid contract but not the one Destino declares, so the exact type is checked and
  // not merely that it is an object.
  EXPECT_THROW(c.SetObjeto("Destino", std::make_unique<TRemotable>(Tipo("Teste.Carga", "Item"))),
               Exception);
  // 2 to the power of 40 does not fit the 32-bit member and must not be cut down silently. The
  // constant is 64 bits wide because shifting a plain int that far is undefined.
  EXPECT_THROW(c.SetInteiro("Codigo", int64_t{1} << 40), Exception);
  // Nothing of the refused values was taken.
  for (const char* m : {"Codigo", "Situacao", "Destino"}) EXPECT_FALSE(c.Especificado(m));
}

TEST(SoapDocumento, DecimalsAndDatesKeepTheirXmlSchemaForms) {
  struct Caso {
    double valor;
    const char* texto;
  };
  // The decimal type of XML Schema has no exponent, so 1e21 is written out in full although it
  // exceeds a 64-bit integer. Negative zero loses its sign, and 0.1 comes out short, without the
  // digits of its binary approximation.
  for (const Caso& k :
       {Caso{1234.5, "1234.5"}, Caso{0.1, "0.1"}, Caso{-3, "-3"},
        Caso{1e21, "1000000000000000000000"}, Caso{-0.0, "0"}, Caso{123456.78, "123456.78"}})
    EXPECT_EQ(TXSDecimal(k.valor).DecimalString(), k.texto);
  // A leading plus sign and a missing digit group on one side of the point are legal in XML
  // Schema; a decimal comma, an exponent and a point without digits are not.
  for (const char* bom : {"1", "-0.50", "+.5", "12."})
    EXPECT_NO_THROW(TXSDecimal::DoTexto(bom)) << bom;
  for (const char* ruim : {"", "1,5", "1e3", ".", "-", "1.2.3"})
    EXPECT_THROW(TXSDecimal::DoTexto(ruim), EConvertError) << ruim;
  // Neither a fraction nor a time zone is written when the milliseconds are zero.
  EXPECT_EQ(TXSDateTime(EncodeDateTime(2024, 3, 15, 21, 5, 9, 0)).NativeToXS(),
            "2024-03-15T21:05:09");
  // The offset is accepted but not applied: the clock time stays 21:05:09, and the fraction .5
  // becomes 500 ms.
  EXPECT_EQ(TXSDateTime::DoTexto("2024-03-15T21:05:09.5-03:00").AsDateTime(),
            EncodeDateTime(2024, 3, 15, 21, 5, 9, 500));
  // Shape alone is not enough: 30 February is refused even in a leap year, as is hour 25. A date
  // without a time and the day-first form fail on their shape.
  for (const char* ruim :
       {"2024-02-30T00:00:00", "2024-03-15", "15/03/2024 10:00", "2024-03-15T25:00:00"})
    EXPECT_THROW(TXSDateTime::DoTexto(ruim), EConvertError) << ruim;
}

TEST(SoapDocumento, TheCatalogueRefusesWhatItCannotResolve) {
  struct Caso {
    const char* texto;
    const char* erro;
  };
  // Each text holds a single mistake, so the message can be tied to it. Indentation is
  // significant: an indented line is a member and needs a contract above it.
  const Caso casos[] = {
      {"contract A:B T=B2/B\n  X A:Nada opt\n", "tipo desconhecido A:Nada"},
      {"contract A:B T=B2\n", "contrato sem classe de elemento"},
      {"  X string opt\n", "membro fora de um contrato"},
      {"enum A:E T :\n", "enumeração sem valores"},
      {"contract A:B T=B2/B\n  X string talvez\n", "uso desconhecido talvez"},
      {"coisa A:B\n", "entrada desconhecida"},
      {"contract A:B T=B2/B\n  X string opt unbounded\n", "só uma lista se repete"},
  };
  for (const Caso& k : casos) {
    // A new catalogue each time, as an earlier refusal may leave part of its text loaded.
    TSoapCatalogo c;
    try {
      c.Carrega({k.texto});
      ADD_FAILURE() << k.texto;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(k.erro), std::string::npos) << e.what();
    }
  }
}

// A service whose schema leaves the element forms unqualified: the argument,
// the answer and every member travel without a namespace, a list member as
// repeated elements of its own name, the answer as an array of items.
const char* const kCatalogoSemNamespace = R"cat(
contract http://frete.teste.invalid/:pedido unqualified F=pedido/pedido
  contexto string opt
  campos http://frete.teste.invalid/:resposta opt nil unbounded
contract http://frete.teste.invalid/:campo unqualified F=campo/campo
  chave string opt
  valor string opt
array http://frete.teste.invalid/:resposta of http://frete.teste.invalid/:campo unqualified F
)cat";

// Must equal the namespace spelled out in the catalogue text, because types are looked up by URI
// and name together.
const char* const kNsFrete = "http://frete.teste.invalid/";

// Like Catalogo, but for unit F and with the interface put together by hand, so that the names and
// the unqualified flags of its parameters can be registered one by one.
const TSoapCatalogo& CatalogoSemNamespace() {
  static TSoapCatalogo* c = [] {
    auto* cat = new TSoapCatalogo;
    cat->Carrega({kCatalogoSemNamespace});
    for (const auto& d : cat->Declaracoes()) {
      if (d.Tipo->categoria == TSoapTipo::Categoria::Contrato) {
        TSoapCatalogo::RegistraClasse(d);
        TSoapCatalogo::RegistraElemento(d);
      } else {
        TSoapCatalogo::RegistraInfo(d);
      }
    }
    RemClassRegistry().RegisterExternalPropName("F", "pedido", *cat->Tipo(kNsFrete, "pedido"),
                                                "campos", "campos");
    TInterfaceInfo i;
    i.Nome = "IFrete";
    // The same unit as the contracts above; with another one they would be refused as not
    // registered when a request is written.
    i.Unidade = "F";
    TMethodInfo op;
    op.Nome = "executa";
    op.Resultado = cat->Tipo(kNsFrete, "resposta");
    TParamInfo arg;
    arg.Nome = "arg0";
    arg.Tipo = cat->Tipo(kNsFrete, "pedido");
    op.Parametros.push_back(arg);
    i.Operacoes.push_back(op);
    TInvokableClassRegistry& r = InvRegistry();
    // The declaration has to come first, since the calls after it refer to the interface by name.
    // The object is moved from here and must not be used again.
    r.DeclareInterface(std::move(i));
    r.RegisterInterface("IFrete", kNsFrete, "");
    r.RegisterInvokeOptions("IFrete", ioDocument);
    // Names the result element "return" in place of the operation's name followed by Result, and
    // marks it as carrying no namespace.
    r.RegisterMethodInfo("IFrete", "executa", "", "return", pfOptional | pfUnqualified);
    r.RegisterParamInfo("IFrete", "executa", "arg0", "", "", "", pfUnqualified);
    r.RegisterParamInfo("IFrete", "executa", "return", "", "", "campos",
                        pfOptional | pfUnqualified);
    return cat;
  }();
  return *c;
}

TRemotable Campo(const char* chave, const char* valor) {
  TRemotable f(*CatalogoSemNamespace().Tipo(kNsFrete, "campo"));
  f.SetTexto("chave", chave);
  // A null value leaves the member unset, so its element is omitted and not written empty.
  if (valor) f.SetTexto("valor", valor);
  return f;
}

TEST(SoapDocumento, UnqualifiedElementsTravelWithoutANamespaceAndRepeatedOnesUnwrapped) {
  // The lambda makes sure the registration has run before the interface is looked up; asked for
  // earlier, the registry would not know it.
  const TInterfaceInfo& i = []() -> const TInterfaceInfo& {
    CatalogoSemNamespace();
    return *InvRegistry().Interface("IFrete");
  }();
  TRemotable pedido(*CatalogoSemNamespace().Tipo(kNsFrete, "pedido"));
  pedido.SetTexto("contexto", "Consulta");
  pedido.AdicionaItem("campos", TSoapValor::Objeto(Campo("viagem.id", "77")));
  pedido.AdicionaItem("campos", TSoapValor::Objeto(Campo("viagem.placa", nullptr)));
  const std::string req =
      TSoapEnvelope::Requisicao(i, *i.Operacao("executa"), {TSoapValor::Objeto(pedido)}, {}, false);
  // The empty xmlns on the argument cancels the default namespace of the operation element, and
  // everything inside inherits that. Each list entry appears directly as a campos element with no
  // list element around them, and the second has no valor because it was never set.
  EXPECT_NE(req.find("<SOAP-ENV:Body><executa xmlns=\"http://frete.teste.invalid/\">"
                     "<arg0 xmlns=\"\"><contexto>Consulta</contexto>"
                     "<campos><chave>viagem.id</chave><valor>77</valor></campos>"
                     "<campos><chave>viagem.placa</chave></campos>"
                     "</arg0></executa></SOAP-ENV:Body>"),
            std::string::npos)
      << req;

  // The service reads the repeated elements back into the list, and the
  // client reads the answer's items.
  ServidorSoapTeste srv([&](const ServidorSoapTeste::Requisicao& r) {
    TSoapEnvelope::Chamada c = TSoapEnvelope::LeRequisicao(i, r.Corpo);
    const TRemotable* lido = c.Argumentos[0].AsObjeto();
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to return
    // one. The null check comes first so that a missing argument fails the test and does not crash
    // it.
    EXPECT_TRUE(lido && *lido == pedido);
    return TSoapEnvelope::RespostaDe(
        i, *c.Operacao,
        TSoapValor::Lista({TSoapValor::Objeto(Campo("mensagem.codigo", "0")),
                           TSoapValor::Objeto(Campo("mensagem.texto", "Operação realizada"))}));
  });
  THTTPRIO rio;
  // Binding by hand, in place of VinculaCliente, tells the client which interface its operation
  // names belong to.
  rio.Vincula("IFrete");
  rio.SetURL(srv.Url());
  IInvokable ws(rio, nullptr);
  // The result is an array type, so it is fetched as a list of values; Chama is for operations
  // that answer with a contract.
  std::vector<TSoapValor> itens = ws.ChamaLista("executa", {TSoapValor::Objeto(pedido)});
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[1].AsObjeto()->Texto("valor"), "Operação realizada");
  // An empty list still writes its return element, so the reader finds a result with no items in
  // it.
  const std::string resposta =
      TSoapEnvelope::RespostaDe(i, *i.Operacao("executa"), TSoapValor::Lista({}));
  EXPECT_NE(resposta.find("<executaResponse xmlns=\"http://frete.teste.invalid/\">"
                          "<return xmlns=\"\"></return></executaResponse>"),
            std::string::npos)
      << resposta;
  // A contract result is read whole; a list result only as a list.
  EXPECT_THROW(ws.Chama("executa", {TSoapValor::Objeto(pedido)}), std::logic_error);
}

}  // namespace
