// The console's client of the document manager: its error replies, consult
// lines, the login cookie and form fields on the wire, and the addresses it
// agrees to fetch.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "edocs/console/ManagerEdoc.h"
#include "edocs/standin/ManagerEdocStandIn.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

// A client configured for the stand-in's account.
TManagerEdoc Cliente(const Manager& m, const std::string& senha = "s3gr&do;x=1") {
  TManagerEdoc c;
  c.Configura({"", m.Host(), std::to_string(m.Porta()), "1", "edoc", senha, "11222333000181",
               m.Delimitador()});
  return c;
}

// Passed to lerRetornoConsulta as the lookup of a situation's description. The letter is part of
// the text, so a test can see which letter the lookup was called with.
std::string Descricao(const std::string& letra) { return "texto de " + letra; }

TEST(ManagerEdoc, ErrorRepliesRaiseTheManagersOwnMessage) {
  TManagerEdoc c;
  // Nothing listens here and nothing is sent: of these settings only the delimiter matters for
  // reading a reply.
  c.Configura({"", "127.0.0.1", "1", "1", "u", "s", "1", "|"});
  // The word "exception" counts in any letter case and anywhere in the reply, and the message is
  // what follows it. The next delimiter becomes a blank and later ones stay, so
  // "EspdManException|Certificado vencido|desde ontem" turns into "EspdManException Certificado
  // vencido|desde ontem". A reply with no delimiter is shown whole.
  struct Caso {
    std::string resposta, mensagem;
  } casos[] = {
      {"EXCEPTION|EspdManNFeHandleNotFoundException|NF-e não encontrada",
       "EspdManNFeHandleNotFoundException NF-e não encontrada"},
      {"Falha: exception|EspdManException|Certificado vencido|desde ontem",
       "EspdManException Certificado vencido|desde ontem"},
      {"Exception sem delimitador", "Exception sem delimitador"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.resposta);
    try {
      c.validaException(caso.resposta);
      // ADD_FAILURE records the failure without throwing, so the catch below cannot swallow it.
      ADD_FAILURE() << "no error raised";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), caso.mensagem);
    }
  }
  EXPECT_NO_THROW(c.validaException("OK|Lote 7 processado"));
}

TEST(ManagerEdoc, ConsultLinesGiveTheNotesSituation) {
  TManagerEdoc c;
  c.Configura({"", "127.0.0.1", "1", "1", "u", "s", "1", "|"});
  // Keys of model 55 in normal (1) and EPEC (4) emission, and of model 65.
  const std::string normal = "31240311222333000181550010000000011000000016";
  // In the 44-digit key the model is digits 21 and 22 and the emission form is digit 35, here a 4.
  const std::string epec = "31240311222333000181550010000000014000000011";
  // Digit 35 is a 4 here too, but the model is 65. The expected `epec` is false, so the digit
  // counts only together with model 55.
  const std::string nfce = "31240311222333000181650010000000014000000011";
  // A plain rejection gives D, back to entry. One that speaks of a duplicate or of a note already
  // authorised gives P instead, as the authority may hold the note, and so does the rejected EPEC
  // note. A situation without a letter of its own, such as REGISTRADA, passes through unchanged.
  struct Caso {
    std::string chave, situacao, motivo, letra;
    bool epec;
  } casos[] = {
      {normal, "AUTORIZADA", "Autorizado o uso da NF-e", "A", false},
      {normal, "CANCELADA", "Evento registrado", "C", false},
      {normal, "DENEGADA", "Uso Denegado", "G", false},
      {normal, "ENCERRADA", "Encerrado", "E", false},
      {normal, "REJEITADA", "Rejeição: Falha no Schema", "D", false},
      {normal, "INUTILIZADA", "Inutilização de número homologado", "D", false},
      {normal, "REJEITADA", "Rejeição: Duplicidade de NF-e", "P", false},
      {normal, "REJEITADA", "Rejeição: NF-e já está autorizado", "P", false},
      {normal, "RECEBIDA", "Lote em processamento", "P", false},
      {normal, "REGISTRADA", "Registrada", "REGISTRADA", false},
      {epec, "RECEBIDA", "Aguardando", "P", true},
      {epec, "REJEITADA", "Rejeição: indicativo de EPEC", "P", true},
      {nfce, "REJEITADA", "Rejeição: Falha", "D", false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.situacao + " " + caso.motivo);
    TRetornoManager r;
    c.lerRetornoConsulta("135240000000001|" + caso.chave + "|100|" + caso.motivo + "|" +
                             caso.situacao + "|S|a@b.com|||1|1|",
                         r, 7, TPaginaRetorno::NFe, Descricao);
    EXPECT_EQ(r.situacao, caso.letra);
    EXPECT_EQ(r.EPEC, caso.epec);
    EXPECT_EQ(r.id_documento, 7);
    EXPECT_EQ(r.descricaoSituacao, "texto de " + caso.letra);
    EXPECT_EQ(r.protocolo, "135240000000001");
    EXPECT_EQ(r.chaveAcesso, caso.chave);
    EXPECT_EQ(r.modeloDocumento, caso.chave.substr(20, 2));
    // These lines end before the field that would carry the recipient's XML, and its absence must
    // leave the member empty.
    EXPECT_TRUE(r.xmlDestinatario.empty());
  }
}

TEST(ManagerEdoc, TheRecipientsXmlIsTheLinesTailAndMdfeLinesCarryTheClosing) {
  TManagerEdoc c;
  // The delimiter is chosen to appear inside the XML as well ("a;b"): splitting the whole line on
  // it would cut the document short.
  c.Configura({"", "127.0.0.1", "1", "1", "u", "s", "1", ";"});
  const std::string xml = "<nfeProc versao=\"4.00\"><NFe>a;b</NFe></nfeProc>";
  const std::string chave = "31240311222333000181550010000000121000000125";
  TRetornoManager r;
  c.lerRetornoConsulta("1;" + chave +
                           ";100;Autorizado;AUTORIZADA;N;;;15/03/2024 10:00:00;12;1;;<![CDATA[" +
                           xml + "]]>",
                       r, 1, TPaginaRetorno::NFe, Descricao);
  // Counting from 0, the XML is field 12. It is taken as everything from there to the end of the
  // line, without the CDATA wrapping.
  EXPECT_EQ(r.xmlDestinatario, xml);
  EXPECT_EQ(r.dataAutorizacao, "15/03/2024 10:00:00");
  EXPECT_EQ(r.numero_documento, "12");

  // For MDF-e the same field 12 holds the closing date and field 13 the closing protocol, so the
  // page argument decides how the tail is read. A fresh result keeps values of the first line from
  // leaking into these checks.
  TRetornoManager m;
  c.lerRetornoConsulta("1;" + chave + ";132;Encerrado;ENCERRADA;N;;;;5;1;;16/03/2024 08:00:00;91",
                       m, 1, TPaginaRetorno::MDFe, Descricao);
  EXPECT_EQ(m.situacao, "E");
  EXPECT_EQ(m.dataEncerramento, "16/03/2024 08:00:00");
  EXPECT_EQ(m.protocoloEncerramento, "91");
}

TEST(ManagerEdoc, TheLoginAndTypedFieldsTravelEncodedValueByValue) {
  Manager m;
  // The account must match what Cliente configures, special characters included, or the request
  // would not count as authenticated.
  m.AceitaConta({"11222333000181", "1", "edoc", "s3gr&do;x=1"});
  TManagerEdoc c = Cliente(m);
  // A justification that looks like more fields stays one field.
  c.Post("/ManagerAPIWeb/nfe/email", {{"ChaveNota", "1"}, {"Texto", "a&Grupo=2;b=c"}});
  auto pedidos = m.Requisicoes("nfe", "email");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0].Autenticada);
  // Only the values are encoded: in the password `&` becomes %26, `;` becomes %3B and `=` becomes
  // %3D, while the marks between the cookie's own fields stay bare.
  EXPECT_EQ(pedidos[0].Cookie,
            "ManagerAPIWeb=cnpj=11222333000181&grupo=1&usuario=edoc&senha=s3gr%26do%3Bx%3D1;");
  // Left unencoded, the text would have ended at "a" and "Grupo=2;b=c" would have arrived as a
  // third field.
  EXPECT_EQ(pedidos[0].Campos.size(), 2u);
  EXPECT_EQ(pedidos[0].Campos["Texto"], "a&Grupo=2;b=c");

  // Another password is refused by the manager; the refusal never repeats it.
  TManagerEdoc errado = Cliente(m, "outra-senha");
  // A refused login comes back as an ordinary reply, so Get returns normally and only
  // validaException turns it into an error.
  std::string resposta = errado.Get("/ManagerAPIWeb/nfe/status");
  try {
    errado.validaException(resposta);
    ADD_FAILURE() << "no error raised";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("EspdManAutenticacaoException"), std::string::npos);
    EXPECT_EQ(e.Message().find("outra-senha"), std::string::npos);
  }
}

TEST(ManagerEdoc, HttpFailuresRaiseWithoutTheLogin) {
  Manager m;
  m.AceitaConta({"11222333000181", "1", "edoc", "s3gr&do;x=1"});
  TManagerEdoc c = Cliente(m);
  m.Programa("nfe", "status", Manager::FalharHttp(503));
  try {
    // Unlike a refusal written in the reply, an HTTP error status is raised by Get itself.
    c.Get("/ManagerAPIWeb/nfe/status");
    ADD_FAILURE() << "no error raised";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("503"), std::string::npos);
    // "s3gr" is the part of the password before its first special character, so it would be found
    // whether the password leaked plain or encoded.
    EXPECT_EQ(e.Message().find("s3gr"), std::string::npos);
  }
  // The manager now never answers, so only the client's time limit can end the call; one second
  // keeps the test short.
  m.Programa("nfe", "status", Manager::Silenciar());
  c.TempoLimiteSegundos = 1;
  EXPECT_THROW(c.Get("/ManagerAPIWeb/nfe/status"), Exception);
}

TEST(ManagerEdoc, FilesAreFetchedOnlyFromTheConfiguredManager) {
  Manager m;
  m.AceitaConta({"11222333000181", "1", "edoc", "s3gr&do;x=1"});
  TManagerEdoc c = Cliente(m);
  const std::string arquivo = ::testing::TempDir() + "edoc_baixa.pdf";
  // Each address differs from the configured manager in one way: another host, another port, a
  // user name before the right host and port, another scheme, or no host at all.
  for (const std::string& alheio :
       {std::string("http://10.1.2.3:8080/ManagerAPIWeb/arquivos/1.pdf"),
        "http://127.0.0.1:" + std::to_string(m.Porta() + 1) + "/x.pdf",
        "http://evil@127.0.0.1:" + std::to_string(m.Porta()) + "/x.pdf",
        std::string("file:///etc/passwd"), std::string("/ManagerAPIWeb/arquivos/1.pdf")}) {
    SCOPED_TRACE(alheio);
    EXPECT_THROW(c.Baixa(alheio, arquivo), Exception);
  }
  // The address with the user name leads to this very server, so the empty list shows that it was
  // refused before any connection.
  EXPECT_TRUE(m.Requisicoes().empty());
  // The configured scheme is the one used: https is not answered by a plain server.
  TManagerEdoc tls;
  tls.Configura({"https", m.Host(), std::to_string(m.Porta()), "1", "edoc", "x", "1", "|"});
  EXPECT_EQ(tls.ServerURL(), "https://127.0.0.1:" + std::to_string(m.Porta()));
  tls.TempoLimiteSegundos = 2;
  // The TLS handshake gets no usable answer from a plain HTTP server, so the request has to fail,
  // within two seconds at most.
  EXPECT_THROW(tls.Get("/ManagerAPIWeb/nfe/modo"), Exception);
}

// A client that keeps its end open once answered (a curl handle kept for
// the next request, as a job's console does): the next client is answered
// at once, and the stand-in stops at once, as every sweep job waits for it.
TEST(ManagerEdoc, AClientKeepingItsEndOpenHoldsNeitherTheNextNorTheStop) {
  using Relogio = std::chrono::steady_clock;
  auto manager = std::make_unique<Manager>();
  const int porta = manager->Porta();
  // Uses a raw socket rather than TManagerEdoc because the test must decide when the client's end
  // closes. It returns the open descriptor, which the caller has to close.
  auto pede = [porta]() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(porta));
    EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    const std::string pedido = "GET /ManagerAPIWeb/nfe/modo HTTP/1.1\r\nHost: x\r\n\r\n";
    // MSG_NOSIGNAL makes a send to a closed connection return an error instead of killing the test
    // process with SIGPIPE.
    EXPECT_EQ(::send(s, pedido.data(), pedido.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(pedido.size()));
    std::string resposta;
    char buf[4096];
    // Reading goes on until recv returns 0, which happens once the server has closed its side. So
    // pede returns only after the whole answer has come, and it would hang if the server waited
    // for the client to close first.
    for (ssize_t n; (n = ::recv(s, buf, sizeof buf, 0)) > 0;)
      resposta.append(buf, static_cast<size_t>(n));
    EXPECT_EQ(resposta.rfind("HTTP/1.1 ", 0), 0u) << resposta;
    return s;  // left open
  };
  const int primeiro = pede();
  // The clock starts after the first answer, with that client's socket still open, so it measures
  // only how long the second client is kept waiting.
  const auto antes = Relogio::now();
  const int segundo = pede();
  EXPECT_LT(std::chrono::duration<double>(Relogio::now() - antes).count(), 0.9);
  const auto parada = Relogio::now();
  manager.reset();
  EXPECT_LT(std::chrono::duration<double>(Relogio::now() - parada).count(), 0.9);
  ::close(primeiro);
  ::close(segundo);
}

}  // namespace

}  // namespace vorta
