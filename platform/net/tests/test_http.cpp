// The HTTP client against a one-shot server on 127.0.0.1.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/Exceptions.h"
#include "platform/net/Http.h"
#include "platform/net/tests/LocalHttpServer.h"

using namespace vorta;

namespace {

TEST(Http, SendsMethodPathHeadersAndBodyAndReadsTheAnswer) {
  struct Caso {
    const char* metodo;
    std::string corpo;
  };
  const std::string binario("a\0b\r\n\xc3\xa7", 7);
  for (const Caso& c : {Caso{"POST", "{\"x\":1}"}, Caso{"PUT", binario}, Caso{"DELETE", "{}"},
                        Caso{"PATCH", ""}, Caso{"GET", ""}}) {
    SCOPED_TRACE(c.metodo);
    LocalHttpServer srv(
        LocalHttpServer::Answer(201, "criado", "X-Resposta: um\r\nContent-Type: text/plain\r\n"));
    HttpResponse r = HttpSend({c.metodo,
                               srv.Url("/api/v1/recurso?a=1&b=%C3%A7"),
                               {{"Content-Type", "application/json"}, {"X-Token", "abc def"}},
                               c.corpo,
                               5});
    const LocalHttpServer::Received& req = srv.Wait();
    EXPECT_EQ(req.Method, c.metodo);
    EXPECT_EQ(req.Target, "/api/v1/recurso?a=1&b=%C3%A7");
    EXPECT_EQ(req.Header("content-type"), "application/json");
    EXPECT_EQ(req.Header("X-Token"), "abc def");
    EXPECT_EQ(req.Header("Expect"), "");
    EXPECT_EQ(req.Body, c.corpo);
    EXPECT_EQ(r.Status, 201);
    EXPECT_EQ(r.Body, "criado");
    EXPECT_EQ(r.Header("x-resposta"), "um");
    EXPECT_EQ(r.Header("Ausente"), "");
  }
}

TEST(Http, ErrorStatusesAreAnswersNotExceptions) {
  for (int status : {204, 301, 404, 500}) {
    SCOPED_TRACE(status);
    const std::string corpo = status == 204 ? "" : "erro " + std::to_string(status);
    LocalHttpServer srv(LocalHttpServer::Answer(status, corpo, "Location: /outro\r\n"));
    HttpResponse r = HttpSend({"POST", srv.Url("/x"), {}, "{}", 5});
    EXPECT_EQ(r.Status, status);
    EXPECT_EQ(r.Body, corpo);
    EXPECT_EQ(srv.Wait().Method, "POST");
  }
}

// A peer that answers without end is cut off at the request's limit, with
// an error instead of an answer that is silently short.
TEST(Http, AnAnswerOverTheSizeLimitRaises) {
  struct Caso {
    const char* nome;
    std::string resposta;
    bool cabe;
  } casos[] = {
      {"corpo no limite", LocalHttpServer::Answer(200, std::string(3000, 'a')), true},
      {"corpo acima do limite", LocalHttpServer::Answer(200, std::string(9000, 'a')), false},
      {"cabeçalhos acima do limite",
       LocalHttpServer::Answer(200, "ok", "X-Longo: " + std::string(9000, 'h') + "\r\n"), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    LocalHttpServer srv(c.resposta);
    HttpRequest pedido{"GET", srv.Url("/x"), {}, "", 5};
    pedido.MaxResponseBytes = 4000;
    try {
      HttpResponse r = HttpSend(pedido);
      EXPECT_TRUE(c.cabe);
      EXPECT_EQ(r.Body.size(), 3000u);
    } catch (const Exception& e) {
      EXPECT_FALSE(c.cabe) << e.Message();
      EXPECT_NE(e.Message().find("resposta maior que o limite de 4000 bytes"), std::string::npos)
          << e.Message();
    }
    srv.Wait();
  }
}

// A port that was just free and is no longer listened on.
int PortaFechada() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return ntohs(a.sin_port);
}

TEST(Http, AFailedExchangeRaisesWithoutCredentials) {
  const std::string url =
      "http://usuario:senha123@127.0.0.1:" + std::to_string(PortaFechada()) + "/hook?token=segredo";
  try {
    HttpSend({"POST", url, {{"Authorization", "Bearer segredo"}}, "{}", 5});
    FAIL() << "no exception";
  } catch (const Exception& e) {
    const std::string m = e.Message();
    EXPECT_NE(m.find("POST http://127.0.0.1:"), std::string::npos) << m;
    EXPECT_NE(m.find("/hook:"), std::string::npos) << m;
    for (const char* segredo : {"segredo", "senha123", "usuario", "Bearer", "Authorization"})
      EXPECT_EQ(m.find(segredo), std::string::npos) << m;
  }
}

TEST(Http, RefusesWhatItWouldNotSendSafely) {
  const HttpRequest pedidos[] = {
      {"GET", "file:///etc/passwd", {}, "", 5},
      {"GET", "ftp://127.0.0.1/x", {}, "", 5},
      {"POST", "http://127.0.0.1:1/", {{"X-A", "1\r\nX-Injetado: 2"}}, "", 5},
      {"POST", "http://127.0.0.1:1/", {{"X:A", "1"}}, "", 5},
      {"GET /x HTTP/1.1\r\nX:", "http://127.0.0.1:1/", {}, "", 5},
  };
  for (const HttpRequest& p : pedidos) {
    SCOPED_TRACE(p.Url);
    EXPECT_THROW(HttpSendReal(p), Exception);
  }
}

TEST(Http, AnInstalledTransportReceivesEveryRequestUntilRemoved) {
  std::vector<HttpRequest> gravados;
  SetHttpTransport([&](const HttpRequest& r) {
    gravados.push_back(r);
    return HttpResponse{202, {}, "gravado"};
  });
  HttpResponse r = HttpSend({"POST", "https://exemplo.invalid/x", {}, "corpo", 5});
  EXPECT_EQ(r.Status, 202);
  ASSERT_EQ(gravados.size(), 1u);
  EXPECT_EQ(gravados[0].Body, "corpo");
  SetHttpTransport(nullptr);
  LocalHttpServer srv(LocalHttpServer::Answer(200, "real"));
  EXPECT_EQ(HttpSend({"GET", srv.Url(), {}, "", 5}).Body, "real");
  EXPECT_EQ(gravados.size(), 1u);
}

TEST(Http, UrlForMessagesDropsCredentialsQueryAndFragment) {
  const std::pair<const char*, const char*> casos[] = {
      {"https://u:p@host:8443/a/b?t=1#f", "https://host:8443/a/b"},
      {"http://host/a@b", "http://host/a@b"},
      {"http://host", "http://host"},
  };
  for (const auto& [url, esperado] : casos) EXPECT_EQ(HttpUrlForMessages(url), esperado) << url;
}

}  // namespace
