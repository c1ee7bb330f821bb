// The weight-divergence release mailing the superiors through a real SMTP
// exchange with a server on 127.0.0.1, as the libraries send it.
#include <string>

#include "frame/tests/FrameTest.h"
#include "invoicing/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "platform/net/Mail.h"
#include "platform/net/Smtp.h"
#include "platform/net/tests/LocalSmtpServer.h"

namespace vorta {
namespace {

// Servidor() expects this password by default and Conta() stores it in the company's row, so the
// login succeeds unless a test gives the server another one. The failure test also searches the
// error texts for it.
const char kSenha[] = "senha-da-conta-fat";

// The server the company's account meets: STARTTLS, then a login.
LocalSmtpServer::Options Servidor(const std::string& senha = kSenha, const std::string& recusa = "",
                                  const std::string& caiEm = "") {
  // With the defaults the exchange runs to its end. `recusa` names a recipient to be refused and
  // `caiEm` the point where the connection drops: "." is the line that ends the message data, so
  // the drop comes before the server accepts the mail.
  LocalSmtpServer::Options o;
  o.Tls = LocalSmtpServer::StartTls;
  o.Auth = "PLAIN LOGIN";
  o.Usuario = "fat@frig";
  o.Senha = senha;
  o.Recusa = recusa;
  o.CaiEm = caiEm;
  return o;
}

// The supervisor SUPER, whose superior CHEFE reads chefe@frig, releases
// weighing 7 of romaneios 101 and 102; the SMTP sender is installed as the
// libraries install it.
class LiberacaoPesoSmtpTest : public FrameTest {
 protected:
  LiberacaoPesoSmtpTest() {
    // The recorded mails and the sender are shared beyond this fixture, so both are reset here and
    // again in the destructor.
    ClearRecordedMails();
    SmtpOptions smtp;
    smtp.CaFile = LocalSmtpServer::CaFile();
    smtp.ConnectTimeoutSeconds = smtp.StallTimeoutSeconds = 5;
    SetMailSender(SmtpSender(smtp));

    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, USERNAME) "
        "VALUES (1, 10, 'SUPER')");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, USERNAME) "
        "VALUES (2, 20, 'CHEFE')");
    db.exec("INSERT INTO VORTA_RH.FUNCIONARIO_SUBORDINADO VALUES (1, 2)");
    // The address hangs on the entity, not on the employee code: SUPER is employee 1, his superior
    // is employee 2, whose entity 20 has chefe@frig.
    db.exec("INSERT INTO VORTA_VEN.ENTIDADE_EMAIL VALUES (1, 20, 'PE', 'chefe@frig')");
    for (int r : {101, 102})
      db.exec(
          "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_PESAGEM, "
          "DIFERENCA_PESO) VALUES (:R, 1, 7, 350)",
          {{"R", r}});

    form = make<TF_PesagemJustificativaDivergenciaCarregamento>(&Application(), "F_Just");
    TDadosJustificativa& d = form->dadosJustificativa;
    d.codigoEmpresa = 1;
    d.idPesagem = 7;
    d.pesagem1 = 15350;
    // 15350 - 15000.5 gives the 349.5 below.
    d.pesagem2 = 15000.5;
    d.diferenca = 349.5;
    d.romaneio = "101, 102";
    d.usuario = "SUPER";
  }
  ~LiberacaoPesoSmtpTest() override {
    SetMailSender(nullptr);
    ClearRecordedMails();
  }

  // The company's account: 127.0.0.1 on `porta`, secure connection, login.
  void Conta(int porta) {
    // The row is replaced because Conta() runs once for each server, and each server has its own
    // port.
    db.exec("DELETE FROM VORTA_FIS.EMPRESA");
    db.exec(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, SMTP, POP3, PORTA, "
        "MAIL_FATURAMENTO_SAIDA, SENHA_FATURAMENTO, POSSUI_CONEXAO_SEGURA_SSL, "
        "UTILIZA_AUTENTICACAO_SERVIDOR) VALUES (1, '127.0.0.1', 110, :PORTA, 'fat@frig', "
        ":SENHA, 1, 1)",
        {{"PORTA", porta}, {"SENHA", kSenha}});
  }

  // Justifies and stores: the dialog closes with mrOk and both romaneios
  // are released whatever the mail did.
  void Libera() {
    // Clears the mark of an earlier pass, so that the count below proves this release and not the
    // previous one.
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET USUARIO_LIBERACAO_PESO = NULL");
    // The handler is registered first because ShowModal() returns only after the dialog has
    // closed.
    ui.onModal<TF_PesagemJustificativaDivergenciaCarregamento>([&](auto& f) {
      f.mmoJustificativa->typeText("Balança com defeito");
      f.B_Gravar->userClick();
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO",
                       "USUARIO_LIBERACAO_PESO = 'SUPER' AND DATA_LIBERACAO_PESO IS NOT NULL"),
              2);
  }

  // Created with Application() as owner and not freed by the fixture; the same instance is shown
  // again for each failure case.
  TF_PesagemJustificativaDivergenciaCarregamento* form{};
};

TEST_F(LiberacaoPesoSmtpTest, ReleaseIsMailedToTheSuperiorOverTheSecureLogin) {
  // The server has to exist before Conta(), which stores its port.
  LocalSmtpServer srv(Servidor());
  Conta(srv.Port());
  Libera();
  const LocalSmtpServer::Received& r = srv.Wait();
  // Stops here if nothing was delivered, as the checks below read the received message.
  ASSERT_TRUE(r.Entregue);
  EXPECT_TRUE(r.Tls);
  EXPECT_EQ(r.Login, "fat@frig");
  EXPECT_EQ(r.MailFrom, "fat@frig");
  EXPECT_EQ(r.RcptTo, std::vector<std::string>{"chefe@frig"});
  ParsedMail mail = ParseMail(r.Data);
  // The subject has accented letters, which travel encoded in the header, so it is compared
  // decoded.
  EXPECT_EQ(mail.Decoded("Subject"), "Liberação Romaneio 101, 102 com divergência de peso");
  EXPECT_EQ(mail.Header("From"), "fat@frig");
  EXPECT_EQ(mail.Header("To"), "chefe@frig");
  EXPECT_EQ(mail.Header("X-Priority"), "1 (Highest)");
  EXPECT_EQ(mail.Header("Disposition-Notification-To"), "");
  EXPECT_EQ(mail.Value("Content-Type"), "text/plain");
  EXPECT_NE(mail.Body.find("o usuário SUPER, liberou para faturamento o romaneio 101, 102"),
            std::string::npos)
      << mail.Body;
  EXPECT_NE(mail.Body.find("\r\n\r\nJustificativa da liberação: Balança com defeito\r\n"),
            std::string::npos)
      << mail.Body;
  // The mail went through the SMTP sender, so the recorder holds nothing.
  EXPECT_TRUE(RecordedMails().empty());
}

// The exchange breaks at three different stages: at the recipient, at the login, where the server
// expects a password other than the stored one, and at the end of the data.
TEST_F(LiberacaoPesoSmtpTest, FailedMailKeepsTheReleaseAndTellsTheClerkWithoutThePassword) {
  struct Caso {
    const char* nome;
    LocalSmtpServer::Options servidor;
    const char* mostrado;  // the server's answer, when it gave one
  } casos[] = {
      {"destinatário recusado", Servidor(kSenha, "chefe@frig"),
       "550 5.1.1 <chefe@frig>: Recipient address rejected"},
      {"senha recusada", Servidor("outra"), "535 5.7.8 Error: authentication failed"},
      {"conexão cai antes do aceite", Servidor(kSenha, "", "."), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    LocalSmtpServer srv(c.servidor);
    Conta(srv.Port());
    Libera();
    EXPECT_FALSE(srv.Wait().Entregue);
    std::vector<ShownError> erros = takeErrors();
    // Exactly one error per case; this also guards the reads of erros[0].
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].Shown.find("Falha no envio do e-mail por 127.0.0.1"), std::string::npos)
        << erros[0].Shown;
    EXPECT_NE(erros[0].Shown.find(c.mostrado), std::string::npos) << erros[0].Shown;
    // The raw error is checked as well as the text shown, since either could carry the password.
    for (const std::string& texto : {erros[0].Shown, erros[0].Raw})
      EXPECT_EQ(texto.find(kSenha), std::string::npos) << texto;
    EXPECT_TRUE(RecordedMails().empty());
  }
}

}  // namespace
}  // namespace vorta
