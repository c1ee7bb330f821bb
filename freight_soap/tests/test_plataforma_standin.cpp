// What the freight platform's stand-in refuses before an operation runs, as
// the platform's WCF services do: a client that the stand-in let through
// where the platform would not is tested against the wrong peer.
#include <gtest/gtest.h>

#include <fstream>

#include "freight_soap/standin/PlataformaFretesStandIn.h"
#include "platform/net/Http.h"

using namespace vorta;

namespace {

// Sets the token alone; the other options keep the defaults of Opcoes.
PlataformaFretesStandIn::Opcoes ComToken(const char* token) {
  PlataformaFretesStandIn::Opcoes o;
  o.Token = token;
  return o;
}

// A file that can't be opened gives an empty string, not an error, so callers have to check the
// result. Binary mode keeps the bytes as they are stored.
std::string Envelope(const std::string& nome) {
  std::ifstream f(std::string(VORTA_SOURCE_DIR) + "/freight_soap/tests/envelopes/" + nome,
                  std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

// Replaces the first match only, and returns the text unchanged when there is none. The text is
// taken by value, so the caller's envelope stays intact for the other cases.
std::string Troca(std::string texto, const std::string& de, const std::string& para) {
  const size_t p = texto.find(de);
  if (p != std::string::npos) texto.replace(p, de.size(), para);
  return texto;
}

TEST(PlataformaStandIn, RefusesWhatIsNoWellFormedCallOfTheService) {
  // The token holds & and <, which XML text can carry only in escaped form.
  PlataformaFretesStandIn plataforma(ComToken("segr&do<token>"));
  const std::string pedido = Envelope("BuscarSituacaoCarga.pedido.xml");
  // Stops here if the envelope was not read; otherwise the cases below would post empty bodies.
  ASSERT_FALSE(pedido.empty());
  // The inner quotes are part of the SOAPAction header's value.
  const std::string acao = "\"http://tempuri.org/ICargas/BuscarSituacaoCarga\"";
  struct Caso {
    const char* nome;
    std::string metodo, caminho, tipo, soapAction, corpo;
    int status;
    std::string resposta;  // a text the answer holds
  };
  // The first row is the accepted call, and the others depart from it. The unknown operation needs
  // two replacements, opening and closing tag, so that the body stays well-formed and is refused
  // for its name, not its syntax.
  const Caso casos[] = {
      {"a call as the client sends it", "POST", "/VEZ.WebService/Cargas.svc",
       "text/xml; charset=utf-8", acao, pedido, 200, "<a:CodigoMensagem>"},
      {"another service", "POST", "/VEZ.WebService/Pedidos.svc", "text/xml; charset=utf-8", acao,
       pedido, 404, "Not Found"},
      {"not a POST", "GET", "/VEZ.WebService/Cargas.svc", "text/xml; charset=utf-8", acao, "", 405,
       "Method Not Allowed"},
      {"another content type", "POST", "/VEZ.WebService/Cargas.svc", "application/soap+xml", acao,
       pedido, 415, "was not the expected type 'text/xml; charset=utf-8'"},
      {"a body that is no XML", "POST", "/VEZ.WebService/Cargas.svc", "text/xml; charset=utf-8",
       acao, "<s:Envelope><s:Body>", 500, "a:DeserializationFailed"},
      {"an operation the service lacks", "POST", "/VEZ.WebService/Cargas.svc",
       "text/xml; charset=utf-8", acao,
       Troca(Troca(pedido, "<BuscarSituacaoCarga ", "<BuscarTudo "), "</BuscarSituacaoCarga>",
             "</BuscarTudo>"),
       500, "a:DeserializationFailed"},
      {"another operation's action", "POST", "/VEZ.WebService/Cargas.svc",
       "text/xml; charset=utf-8", "\"http://tempuri.org/ICargas/AdicionarCarga\"", pedido, 500,
       "a:ActionNotSupported"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    HttpRequest r{c.metodo,
                  "http://127.0.0.1:" + std::to_string(plataforma.Porta()) + c.caminho,
                  {{"Content-Type", c.tipo}, {"SOAPAction", c.soapAction}},
                  c.corpo};
    const HttpResponse h = HttpSendReal(r);
    EXPECT_EQ(h.Status, c.status);
    EXPECT_NE(h.Body.find(c.resposta), std::string::npos) << h.Body;
    // The 500 answers must also carry a SOAP fault; the 404, 405 and 415 rows are checked by
    // status and text only.
    if (c.status == 500) {
      EXPECT_NE(h.Body.find("<s:Fault>"), std::string::npos) << h.Body;
    }
  }
  // Checked once after all the rows: even the one whose action names AdicionarCarga must leave no
  // load behind.
  EXPECT_TRUE(plataforma.Cargas().empty());
}

// A call without the account's token is answered, as the platform does, with
// code 401 in its envelope and nothing done.
TEST(PlataformaStandIn, ACallWithoutTheAccountsTokenGets401) {
  PlataformaFretesStandIn plataforma(ComToken("outro"));
  HttpRequest r{"POST",
                plataforma.Url() + "/Cargas.svc",
                {{"Content-Type", "text/xml; charset=utf-8"},
                 {"SOAPAction", "\"http://tempuri.org/ICargas/BuscarSituacaoCarga\""}},
                Envelope("BuscarSituacaoCarga.pedido.xml")};
  const HttpResponse h = HttpSendReal(r);
  // The refusal travels inside a normal answer: HTTP says 200 while the envelope says 401, so the
  // HTTP status alone can't reveal it.
  EXPECT_EQ(h.Status, 200);
  EXPECT_NE(h.Body.find("<a:CodigoMensagem>401</a:CodigoMensagem>"), std::string::npos) << h.Body;
  EXPECT_NE(h.Body.find("<a:Status>false</a:Status>"), std::string::npos) << h.Body;
}

}  // namespace
