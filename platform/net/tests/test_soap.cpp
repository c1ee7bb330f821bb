// Reading XML by local name and SOAP calls against a one-shot server on
// 127.0.0.1.
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/net/Soap.h"
#include "platform/net/Xml.h"
#include "platform/net/tests/LocalHttpServer.h"

using namespace vorta;

namespace {

TEST(Xml, ReadsElementsByLocalNameWhateverThePrefix) {
  XmlDocument doc = XmlDocument::Parse(
      "<?xml version=\"1.0\"?>"
      "<cte:cteProc xmlns:cte=\"http://x\" versao=\"3.00\">"
      "<cte:CTe><infCte Id=\"CTe123\"><vPrest><vTPrest>150.25</vTPrest></vPrest>"
      "<ide><nCT>7</nCT></ide><ide><nCT>8</nCT></ide></infCte></cte:CTe>"
      "<obs>a &amp; b</obs></cte:cteProc>");
  XmlNode raiz = doc.Root();
  EXPECT_EQ(raiz.Name(), "cteProc");
  EXPECT_EQ(raiz.Attribute("versao"), "3.00");
  // A missing attribute reads as an empty string, so a caller cannot tell it from one that is
  // present and empty.
  EXPECT_EQ(raiz.Attribute("ausente"), "");
  EXPECT_EQ(raiz.Find("vTPrest").Text(), "150.25");
  EXPECT_EQ(raiz.Child("CTe").Child("infCte").Attribute("Id"), "CTe123");
  EXPECT_EQ(raiz.Child("obs").Text(), "a & b");
  // A child is looked for one level down only; Find goes all the way.
  EXPECT_TRUE(raiz.Child("vTPrest").Empty());
  EXPECT_TRUE(raiz.Find("nada").Empty());
  // Children gives the direct children of that name in document order and passes over the rest;
  // index 1 is the second ide, whose number is 8.
  std::vector<XmlNode> ides = raiz.Find("infCte").Children("ide");
  ASSERT_EQ(ides.size(), 2u);
  EXPECT_EQ(ides[1].Child("nCT").Text(), "8");
  // An empty node answers empty without failing.
  EXPECT_EQ(XmlNode().Child("x").Attribute("y"), "");
}

TEST(Xml, MalformedTextRaisesAndEscapingRoundTrips) {
  // No content at all, an element left open, mismatched tags, and text without a root element.
  for (const char* texto : {"", "<a>", "<a></b>", "texto solto"}) {
    SCOPED_TRACE(texto);
    EXPECT_THROW(XmlDocument::Parse(texto), Exception);
  }
  // Holds all five characters that XML predefines entities for. The ampersand must not be escaped
  // after the others, or "&lt;" would turn into "&amp;lt;".
  const std::string bruto = "<R&D \"x\" 'y'>";
  EXPECT_EQ(XmlEscape(bruto), "&lt;R&amp;D &quot;x&quot; &apos;y&apos;&gt;");
  EXPECT_EQ(XmlDocument::Parse("<v>" + XmlEscape(bruto) + "</v>").Root().Text(), bruto);
}

// An encoded answer may keep the value outside the return element: return holds only a reference
// to "#1", and the data sits in a sibling whose id is 1.
const char* const kEnvelopeResposta =
    "<?xml version=\"1.0\"?>"
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<SOAP-ENV:Body><NS1:ConsultaResponse xmlns:NS1=\"urn:X\">"
    "<return href=\"#1\"/></NS1:ConsultaResponse>"
    "<NS2:Nota id=\"1\" xmlns:NS2=\"urn:Y\"><chave>3520</chave></NS2:Nota>"
    "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

TEST(Soap, PostsAnEncodedCallAndFollowsTheReturnReference) {
  LocalHttpServer srv(LocalHttpServer::Answer(200, kEnvelopeResposta));
  // Each argument is given as name, XML Schema type and raw text; escaping is left to the call.
  SoapResposta r = SoapChama(srv.Url("/ws/soap"), "urn:X", "urn:X#Consulta", "Consulta",
                             {{"grupo", "xsd:string", "A&B"}, {"n", "xsd:int", "3"}}, 5);
  const LocalHttpServer::Received& req = srv.Wait();
  EXPECT_EQ(req.Method, "POST");
  EXPECT_EQ(req.Target, "/ws/soap");
  // SOAP 1.1 wants the action inside quotes, so they are part of the header's value.
  EXPECT_EQ(req.Header("SOAPAction"), "\"urn:X#Consulta\"");
  XmlNode chamada = XmlDocument::Parse(req.Body).Root().Child("Body").Child("Consulta");
  ASSERT_FALSE(chamada.Empty());
  // Parsing undoes one level of escaping, so this matches only if the ampersand was escaped
  // exactly once.
  EXPECT_EQ(chamada.Child("grupo").Text(), "A&B");
  EXPECT_EQ(chamada.Child("grupo").Attribute("type"), "xsd:string");
  EXPECT_EQ(chamada.Child("n").Text(), "3");
  // The name Nota shows that the reference was followed; otherwise this would be the bare return
  // element.
  EXPECT_EQ(r.Retorno().Name(), "Nota");
  EXPECT_EQ(r.Retorno().Child("chave").Text(), "3520");
}

TEST(Soap, FaultsAndAnswersThatAreNoEnvelopeRaise) {
  // The content decides the error, not the status alone: a fault sent with 500 yields its
  // faultstring, well-formed XML without an envelope is refused even with 200, and a body that is
  // not XML fails in the parser.
  struct Caso {
    int status;
    std::string corpo, mensagem;
  };
  const std::string falha =
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><e:Fault>"
      "<faultcode>Server</faultcode><faultstring>Grupo desconhecido</faultstring>"
      "</e:Fault></e:Body></e:Envelope>";
  // The braced list lives until the loop ends, so binding each case by reference is sound.
  for (const Caso& c : {Caso{500, falha, "Grupo desconhecido"},
                        Caso{200, "<html>manutencao</html>", "Resposta SOAP inválida"},
                        Caso{502, "gateway", "XML inválido"}}) {
    SCOPED_TRACE(c.corpo);
    LocalHttpServer srv(LocalHttpServer::Answer(c.status, c.corpo));
    try {
      SoapChama(srv.Url("/"), "urn:X", "urn:X#Op", "Op", {}, 5);
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
    }
  }
}

}  // namespace
