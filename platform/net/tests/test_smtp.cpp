// The SMTP sender against a mail server on 127.0.0.1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/net/Mail.h"
#include "platform/net/Smtp.h"
#include "platform/net/tests/LocalSmtpServer.h"

namespace vorta {
namespace {

// The message and the server's options share this value, so a login succeeds unless a case gives
// the server another one. The error texts are searched for it too.
const char kSenha[] = "s3gredo-da-conta";

using Servidor = LocalSmtpServer;

// The last two arguments make the server misbehave: recusa is the recipient it rejects, and caiEm
// the command at which it drops the connection, with "." for the end of the message data.
Servidor::Options Conf(Servidor::Seguranca tls, std::string auth = "", std::string senha = kSenha,
                       std::string recusa = "", std::string caiEm = "") {
  Servidor::Options o;
  o.Tls = tls;
  o.Auth = std::move(auth);
  o.Usuario = "fat@frig.br";
  o.Senha = std::move(senha);
  o.Recusa = std::move(recusa);
  o.CaiEm = std::move(caiEm);
  return o;
}

class SmtpTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearRecordedMails(); }
  void TearDown() override {
    SetMailSender(nullptr);
    ClearRecordedMails();
    // Tests that wrote no attachment never created the folder; remove_all counts a missing path as
    // nothing removed and does not fail.
    std::filesystem::remove_all(pasta_);
  }

  // A plain message that can be delivered as it stands. Each test changes only the fields it is
  // about, so a failure points at those fields.
  static MailMessage Mensagem(int porta) {
    MailMessage m;
    m.Conta = m.Remetente = m.Usuario = "fat@frig.br";
    m.Senha = m.SenhaAutenticacao = kSenha;
    m.HostSmtp = "127.0.0.1";
    m.PortaSmtp = porta;
    m.TipoConteudo = "text/plain";
    m.Assunto = "Aviso";
    m.Corpo = "Olá";
    m.Destinatarios = "chefe@frig.br;";
    return m;
  }

  static SmtpOptions Opcoes() {
    SmtpOptions o;
    // The test server's own authority, without which its certificate would not verify and the TLS
    // cases would fail at the handshake.
    o.CaFile = Servidor::CaFile();
    o.ConnectTimeoutSeconds = 5;
    o.StallTimeoutSeconds = 5;
    return o;
  }

  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    std::filesystem::create_directories(pasta_);
    const std::string caminho = (pasta_ / nome).string();
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is used. Binary mode keeps CR LF pairs and arbitrary bytes as given.
    std::ofstream(caminho, std::ios::binary) << conteudo;
    return caminho;
  }

 private:
  // The process id keeps test processes that run at the same time from deleting each other's
  // attachments.
  std::filesystem::path pasta_ =
      std::filesystem::temp_directory_path() / ("vorta-smtp-" + std::to_string(::getpid()));
};

TEST_F(SmtpTest, DeliversOverEachKindOfConnectionLoggingInOnlyWhenAsked) {
  struct Caso {
    const char* nome;
    Servidor::Seguranca tls;
    const char* mecanismos;
    bool seguro, autentica;
  } casos[] = {
      {"sem TLS, sem login", Servidor::SemTls, "", false, false},
      {"STARTTLS, PLAIN", Servidor::StartTls, "PLAIN", true, true},
      {"STARTTLS, LOGIN", Servidor::StartTls, "LOGIN", true, true},
      {"TLS desde o início", Servidor::TlsDireto, "PLAIN LOGIN", true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A fresh server for each case, on a port of its own, so what it received belongs to this case
    // alone.
    Servidor srv(Conf(c.tls, c.mecanismos));
    MailMessage m = Mensagem(srv.Port());
    m.ConexaoSegura = c.seguro;
    m.Autenticacao = c.autentica;
    m.CopiaOculta = "auditoria@frig.br";
    SmtpOptions o = Opcoes();
    // TLS from the first byte is chosen by port number, so the server's port has to be declared as
    // such a port. In the other secure case the connection starts in clear and is raised by
    // STARTTLS.
    if (c.tls == Servidor::TlsDireto) o.ImplicitTlsPort = srv.Port();

    EXPECT_EQ(SendMailSmtp(m, o), 1);
    // The received data is read only after Wait, once the server has finished with the exchange.
    const Servidor::Received& r = srv.Wait();
    EXPECT_TRUE(r.Entregue);
    EXPECT_EQ(r.Tls, c.seguro);
    EXPECT_EQ(r.Login, c.autentica ? "fat@frig.br" : "");
    EXPECT_EQ(r.MailFrom, "fat@frig.br");
    // Visible recipients come first and the hidden copy last. The semicolon that ends the
    // recipient list adds no empty recipient.
    EXPECT_EQ(r.RcptTo, (std::vector<std::string>{"chefe@frig.br", "auditoria@frig.br"}));
    // The hidden copy is in the envelope only.
    EXPECT_EQ(ParseMail(r.Data).Header("To"), "chefe@frig.br");
    EXPECT_EQ(r.Data.find("auditoria"), std::string::npos);
  }
  // SendMailSmtp was called directly, without going through Enviar, and it leaves the recorder
  // alone.
  EXPECT_TRUE(RecordedMails().empty());
}

TEST_F(SmtpTest, MessageCarriesEncodedHeadersBodyAndAttachmentsAsAReaderShowsThem) {
  std::string binario;
  // 600 bytes run through all 256 values twice and then 88 more, so NUL, CR, LF and bytes above
  // 0x7F all have to survive the encoding.
  for (int i = 0; i < 600; ++i) binario += static_cast<char>(i % 256);
  const std::string nomeLongo =
      "Relação de divergências — balanção X carregamento de março de 2024.txt";
  Servidor srv;
  MailMessage m = Mensagem(srv.Port());
  m.Remetente = "Faturamento Frigorífico <fat@frig.br>";
  // Addresses are separated by semicolons here and by commas in the To header. The comma inside
  // the quoted name must therefore stay part of the name and not start a new address.
  m.Destinatarios = "chefe@frig.br; \"Silva, Ana\" <ana@frig.br>;";
  m.Assunto = "Liberação Romaneio 101, 102 com divergência de peso — atenção, ação já";
  m.TipoConteudo = "text/html";
  m.Prioridade = 1;
  m.Confirmacao = 1;
  // Mixes lone CR, lone LF and CR LF line ends with content that transfer encoding can spoil: a
  // line that starts with a dot, one that starts with "From ", a long run of spaces, a run of
  // equals signs and spaces at the very end.
  m.Corpo =
      "Em 15/03 o usuário SUPER liberou.\r\rPeso: 15.350 kg\r.linha com ponto\nFrom here\r\n" +
      std::string(30, 'x') + std::string(20, ' ') + "ação" + std::string(40, '=') +
      "\rfim com espaço  ";
  // The attachment list is separated by semicolons as well, and its order is the order of the
  // parts.
  m.Anexos = Arquivo("relatorio.pdf", binario) + ";" + Arquivo(nomeLongo, "linha 1\r\nlinha 2");

  ASSERT_EQ(SendMailSmtp(m, Opcoes()), 1);
  const std::string& data = srv.Wait().Data;
  // ParseMail takes the message apart again, so the checks below compare what a reader would see
  // and not one particular encoding.
  ParsedMail mail = ParseMail(data);

  EXPECT_EQ(mail.Decoded("From"), "Faturamento Frigorífico <fat@frig.br>");
  EXPECT_EQ(mail.Decoded("To"), "chefe@frig.br, \"Silva, Ana\" <ana@frig.br>");
  EXPECT_EQ(mail.Decoded("Subject"), m.Assunto);
  EXPECT_EQ(mail.Header("MIME-Version"), "1.0");
  EXPECT_EQ(mail.Header("X-Priority"), "1 (Highest)");
  EXPECT_EQ(mail.Header("Importance"), "high");
  EXPECT_EQ(mail.Header("Disposition-Notification-To"), "fat@frig.br");
  EXPECT_NE(mail.Header("Date"), "");
  // The identifier takes the domain of the sender's address, even when the sender is written with
  // a display name.
  EXPECT_TRUE(mail.Header("Message-ID").ends_with("@frig.br>")) << mail.Header("Message-ID");
  EXPECT_EQ(mail.Value("Content-Type"), "multipart/mixed");

  // The body and two attachments. This is an ASSERT because the lines below index the parts.
  ASSERT_EQ(mail.Parts.size(), 3u);
  EXPECT_EQ(mail.Parts[0].Value("Content-Type"), "text/html");
  EXPECT_EQ(mail.Parts[0].Param("Content-Type", "charset"), "UTF-8");
  // Every line end has become CR LF, so the two CRs in a row give an empty line. No CR LF follows
  // the last line, because the one before a multipart boundary belongs to the boundary.
  EXPECT_EQ(mail.Parts[0].Body,
            "Em 15/03 o usuário SUPER liberou.\r\n\r\nPeso: 15.350 kg\r\n.linha com ponto\r\n"
            "From here\r\n" +
                std::string(30, 'x') + std::string(20, ' ') + "ação" + std::string(40, '=') +
                "\r\nfim com espaço  ");
  EXPECT_EQ(mail.Parts[1].Value("Content-Type"), "application/pdf");
  EXPECT_EQ(mail.Parts[1].Param("Content-Disposition", "filename"), "relatorio.pdf");
  EXPECT_EQ(mail.Parts[1].Body, binario);
  EXPECT_EQ(mail.Parts[2].Value("Content-Type"), "text/plain");
  EXPECT_EQ(mail.Parts[2].Param("Content-Disposition", "filename"), nomeLongo);
  // The name is repeated in Content-Type for readers that ignore Content-Disposition, and both
  // copies must decode to the full accented text.
  EXPECT_EQ(mail.Parts[2].Param("Content-Type", "name"), nomeLongo);
  EXPECT_EQ(mail.Parts[2].Body, "linha 1\r\nlinha 2");

  // Seven-bit text in lines any relay takes, none of them a lone dot.
  size_t inicio = 0;
  // Walks the lines that end in CR LF, with fim at the CR; adding 2 steps over the pair to the
  // next line.
  for (size_t fim; (fim = data.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2) {
    const std::string linha = data.substr(inicio, fim - inicio);
    EXPECT_LE(linha.size(), 78u) << linha;
    EXPECT_NE(linha.front(), '.') << linha;
    // Read as unsigned char, since a signed char would make bytes from 0x80 up negative and let
    // them pass the comparison.
    for (unsigned char ch : linha) ASSERT_LT(ch, 0x80) << linha;
  }
}

TEST_F(SmtpTest, PriorityAndReadConfirmationHeadersFollowTheArguments) {
  // Zero and 9 lie outside the range 1 to 5 and give no priority header at all. Confirmation is a
  // switch, not a count: 7 asks for a receipt just as 1 does.
  struct Caso {
    int prioridade, confirmacao;
    const char* xPriority;
    const char* importance;
    const char* confirmacaoPara;
  } casos[] = {
      {0, 0, "", "", ""},
      {3, 0, "3 (Normal)", "normal", ""},
      {5, 1, "5 (Lowest)", "low", "fat@frig.br"},
      {2, 7, "2 (High)", "high", "fat@frig.br"},
      {9, 0, "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.prioridade) + "/" + std::to_string(c.confirmacao));
    Servidor srv;
    MailMessage m = Mensagem(srv.Port());
    m.TipoConteudo = "";
    m.Prioridade = c.prioridade;
    m.Confirmacao = c.confirmacao;
    SendMailSmtp(m, Opcoes());
    ParsedMail mail = ParseMail(srv.Wait().Data);
    EXPECT_EQ(mail.Header("X-Priority"), c.xPriority);
    EXPECT_EQ(mail.Header("Importance"), c.importance);
    EXPECT_EQ(mail.Header("Disposition-Notification-To"), c.confirmacaoPara);
    // No attachment: one part, text/plain when no type is given.
    EXPECT_TRUE(mail.Parts.empty());
    EXPECT_EQ(mail.Value("Content-Type"), "text/plain");
    // The single part is the end of the message, so it gains the CR LF that closes its last line,
    // unlike a body inside a multipart.
    EXPECT_EQ(mail.Body, "Olá\r\n");
  }
}

TEST_F(SmtpTest, RefusedOrBrokenSendRaisesWithTheServersAnswerAndNoPassword) {
  // The cases follow the exchange: a refusal in the envelope, a failed login, a dropped
  // connection, missing STARTTLS and an unknown certificate. The expected text is either the
  // server's own answer or the fixed start of the sender's message.
  struct Caso {
    const char* nome;
    Servidor::Options servidor;
    bool seguro;
    bool confiaNoCertificado;
    const char* esperado;  // in the message
  } casos[] = {
      {"destinatário recusado", Conf(Servidor::SemTls, "", kSenha, "chefe@frig.br"), false, true,
       "550 5.1.1 <chefe@frig.br>: Recipient address rejected: User unknown"},
      {"senha errada", Conf(Servidor::StartTls, "PLAIN", "outra"), true, true,
       "535 5.7.8 Error: authentication failed: bad credentials"},
      {"senha errada por LOGIN", Conf(Servidor::StartTls, "LOGIN", "outra"), true, true,
       "535 5.7.8"},
      {"conexão cai no envelope", Conf(Servidor::SemTls, "", kSenha, "", "MAIL"), false, true,
       "Falha no envio do e-mail por"},
      {"conexão cai antes do aceite", Conf(Servidor::SemTls, "", kSenha, "", "."), false, true,
       "Falha no envio do e-mail por"},
      // The secure switch never falls back to a clear connection.
      {"servidor sem STARTTLS", Conf(Servidor::SemTls, "PLAIN"), true, true,
       "Falha no envio do e-mail por"},
      {"certificado não confiável", Conf(Servidor::StartTls), true, false, "certificate"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Servidor srv(c.servidor);
    MailMessage m = Mensagem(srv.Port());
    m.ConexaoSegura = c.seguro;
    // Set for all cases, even where the server offers no login mechanism. The refused recipient
    // shows that such a server is still taken as far as the envelope.
    m.Autenticacao = true;
    SmtpOptions o = Opcoes();
    if (!c.confiaNoCertificado) o.CaFile.clear();  // the system's authorities
    std::string erro;
    try {
      SendMailSmtp(m, o);
      // ADD_FAILURE records the failure and goes on, so erro stays empty and the checks below
      // still run.
      ADD_FAILURE() << "reported as sent";
    } catch (const Exception& e) {
      erro = e.what();
    }
    const Servidor::Received& r = srv.Wait();
    EXPECT_NE(erro.find(c.esperado), std::string::npos) << erro;
    // Host and port are part of the message so that whoever reads it can tell which server failed.
    EXPECT_NE(erro.find("127.0.0.1:" + std::to_string(srv.Port())), std::string::npos) << erro;
    EXPECT_EQ(erro.find(kSenha), std::string::npos) << erro;
    EXPECT_FALSE(r.Entregue);
    // Nothing that needs the secure connection went without it.
    if (c.seguro) {
      // EmClaro holds the commands that came before encryption. Calling rfind with position 0
      // matches only at the start, so a result other than 0 means the line is not that command.
      for (const std::string& comando : r.EmClaro)
        EXPECT_TRUE(comando.rfind("AUTH", 0) != 0 && comando.rfind("MAIL", 0) != 0) << comando;
    }
  }
}

TEST_F(SmtpTest, BadMessageIsRefusedBeforeAnyConnection) {
  // Each lambda captures nothing and so converts to a plain function pointer. It spoils a single
  // aspect of an otherwise good message.
  struct Caso {
    const char* nome;
    void (*prepara)(MailMessage&);
    const char* erro;
  } casos[] = {
      {"sem destinatário", [](MailMessage& m) { m.Destinatarios = " ; "; },
       "Nenhum destinatário de e-mail informado."},
      {"sem remetente", [](MailMessage& m) { m.Remetente = m.Conta = ""; },
       "Remetente do e-mail não informado."},
      {"cabeçalho injetado no endereço",
       [](MailMessage& m) { m.Destinatarios = "a@frig.br\r\nBcc: fora@x.com;"; },
       "Endereço de e-mail inválido: \"a@frig.br\r\nBcc: fora@x.com\""},
      {"endereço sem domínio", [](MailMessage& m) { m.CopiaOculta = "chefe@"; },
       "Endereço de e-mail inválido: \"chefe@\""},
      {"anexo que não existe", [](MailMessage& m) { m.Anexos = "/nao/existe/ORDEM_COMPRA.PDF"; },
       "Anexo do e-mail não encontrado: /nao/existe/ORDEM_COMPRA.PDF"},
      {"tipo que não é texto", [](MailMessage& m) { m.TipoConteudo = "application/pdf"; },
       "Tipo de conteúdo do e-mail inválido: \"application/pdf\""},
      {"servidor com usuário", [](MailMessage& m) { m.HostSmtp = "u:p@mail.frig.br"; },
       "Servidor de e-mail (SMTP) inválido: \"u:p@mail.frig.br\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Nobody listens on port 1: a send that got that far would fail otherwise.
    MailMessage m = Mensagem(1);
    c.prepara(m);
    try {
      SendMailSmtp(m, Opcoes());
      ADD_FAILURE() << "reported as sent";
    } catch (const Exception& e) {
      // The whole text is compared, not a fragment, so a connection error in place of the expected
      // refusal fails the case.
      EXPECT_EQ(std::string(e.what()), c.erro);
    }
  }
}

// What a server says reaches the clerk's message as one bounded, readable
// line, however the server writes it and however the bytes arrive.
TEST(SmtpReplies, TheLastRefusalIsKeptReadableAndBounded) {
  // Far beyond what is kept of one line. Of these the reader keeps 512 bytes: the 4 of "550 " and
  // 508 of the text.
  const std::string longa(100000, 'x');
  std::string continuas;
  // 10,000 continuation lines of 106 bytes make more than a million bytes before the closing line,
  // so a reader that merely joined them would grow with the server's output.
  for (int i = 0; i < 10000; ++i) continuas += "550-" + std::string(100, 'y') + "\r\n";
  struct Caso {
    const char* nome;
    // A std::string and not a C string, because one case holds a NUL and gives its length of 17
    // explicitly. There each control byte, and each byte that is not valid UTF-8, becomes one
    // question mark.
    std::string falado;
    // Empty when nothing was refused: success codes, lines without a three-digit code, and a reply
    // whose line end never came all leave it so.
    std::string recusa;  // the whole of it; with `corte`, its start
    bool corte = false;
  } casos[] = {
      {"linhas de continuação unidas",
       "220 ok\r\n550-5.1.1 Recipient\r\n550 5.1.1 rejected\r\n221 bye\r\n",
       "550-5.1.1 Recipient 550 5.1.1 rejected"},
      {"a última recusa vale", "451 tarde\r\n250 ok\r\n554 não\r\n", "554 não"},
      {"aceite não é recusa", "220 ok\r\n250-a\r\n250 b\r\n", ""},
      {"sem código não é recusa", "5xx lixo\r\n4\r\n", ""},
      {"caracteres de controle", std::string("550 a\x1b[2Jb\x07\0c\xff\xc3\r\n", 17),
       "550 a?[2Jb??c??"},
      {"UTF-8 válido fica", "550 Endereço inválido\r\n", "550 Endereço inválido"},
      {"linha sem fim", "550 " + longa + "\r\n", "550 " + longa.substr(0, 508)},
      {"resposta sem fim", continuas + "550 fim\r\n", "550-yyyy", true},
      {"resposta cortada no meio", "550 parte", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The same text is fed whole, byte by byte and in sevens, so codes, CR LF pairs and multi-byte
    // characters get split between calls. The result must not depend on where.
    for (size_t pedaco : {c.falado.size(), size_t{1}, size_t{7}}) {
      // A new reader for each size, as it carries unfinished lines and the last refusal from one
      // Feed to the next.
      SmtpReplyReader leitor;
      for (size_t i = 0; i < c.falado.size(); i += pedaco)
        leitor.Feed(std::string_view(c.falado).substr(i, pedaco));
      if (c.corte) {
        EXPECT_EQ(leitor.Refusal().rfind(c.recusa, 0), 0u);
        // Only the start and the upper bound are checked for a cut reply, which leaves the exact
        // cutting point free.
        EXPECT_LE(leitor.Refusal().size(), SmtpReplyReader::kMaxReply);
      } else {
        EXPECT_EQ(leitor.Refusal(), c.recusa);
      }
    }
  }
}

TEST_F(SmtpTest, InstalledSenderDeliversWhenTheMessageNamesAHostAndRecordsOtherwise) {
  SetMailSender(SmtpSender(Opcoes()));
  // Secure connection and login are both off, so a server with default options is enough. Only the
  // host and port vary.
  auto envia = [](const std::string& host, int porta) {
    return Enviar("pop.frig.br", 110, "fat@frig.br", 1, 0, "text/plain", false, false, u"Corpo", "",
                  "Assunto", "chefe@frig.br;", "", "fat@frig.br", kSenha, "fat@frig.br", porta,
                  host, kSenha);
  };
  // Without a host there is nowhere to deliver: the sender records the message and still reports
  // 1.
  EXPECT_EQ(envia("", 0), 1);
  ASSERT_EQ(RecordedMails().size(), 1u);

  Servidor srv;
  EXPECT_EQ(envia("127.0.0.1", srv.Port()), 1);
  const Servidor::Received& r = srv.Wait();
  EXPECT_TRUE(r.Entregue);
  EXPECT_EQ(r.RcptTo, std::vector<std::string>{"chefe@frig.br"});
  EXPECT_EQ(ParseMail(r.Data).Header("Subject"), "Assunto");
  // Still the one from the first call; the delivered message was not recorded as well.
  EXPECT_EQ(RecordedMails().size(), 1u);
}

}  // namespace
}  // namespace vorta
