/*
 * Checks that a mail handed to Enviar reaches a MailMessage with its arguments in the right
 * fields. With no sender installed, the message lands in the list that RecordedMails returns; once
 * SetMailSender has installed one, that sender decides the return value and nothing is recorded.
 * Both the list and the sender are shared by the whole process, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/net/Mail.h"

namespace vorta {
namespace {

class MailTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearRecordedMails(); }
  void TearDown() override {
    // An installed lambda would otherwise outlive its test and any local it captured by reference.
    SetMailSender(nullptr);
    ClearRecordedMails();
  }

  int Send(const std::string& subject, const char16_t* body) {
    return Enviar("pop.x", 110, "conta@x", 1, 0, "text/plain", true, false, body, "", subject,
                  "a@x;b@y;", "", "conta@x", "s3gredo", "conta@x", 587, "smtp.x", "s3gredo");
  }
};

TEST_F(MailTest, RecorderKeepsEveryArgumentInItsPlace) {
  EXPECT_EQ(Send("Assunto", u"Corpo ç\rlinha"), 1);
  ASSERT_EQ(RecordedMails().size(), 1u);
  const MailMessage& m = RecordedMails()[0];
  EXPECT_EQ(m.HostPop, "pop.x");
  EXPECT_EQ(m.PortaPop, 110);
  EXPECT_EQ(m.Conta, "conta@x");
  EXPECT_EQ(m.Prioridade, 1);
  EXPECT_EQ(m.Confirmacao, 0);
  EXPECT_EQ(m.TipoConteudo, "text/plain");
  EXPECT_TRUE(m.ConexaoSegura);
  EXPECT_FALSE(m.Autenticacao);
  EXPECT_EQ(m.Corpo, "Corpo ç\rlinha");
  EXPECT_EQ(m.Assunto, "Assunto");
  EXPECT_EQ(m.ListaDestinatarios(), (std::vector<std::string>{"a@x", "b@y"}));
  EXPECT_EQ(m.Senha, "s3gredo");
  EXPECT_EQ(m.SenhaAutenticacao, "s3gredo");
  EXPECT_EQ(m.PortaSmtp, 587);
  EXPECT_EQ(m.HostSmtp, "smtp.x");
}

TEST_F(MailTest, ShortTextsAreCutAtTheLimitButTheBodyIsNot) {
  std::string longo(300, 'a');
  // The text is now 300 characters in 301 bytes. Cutting at 255 characters leaves 256 bytes,
  // whereas a cut counted in bytes would leave 255.
  longo.replace(253, 1, "ã");  // a two-byte character inside the limit
  std::u16string body(1000, u'x');
  Send(longo, body.c_str());
  const MailMessage& m = RecordedMails().back();
  EXPECT_EQ(m.Assunto.size(), 256u);  // 255 characters, one of them two bytes
  EXPECT_EQ(m.Assunto.substr(253, 2), "ã");
  EXPECT_EQ(m.Corpo.size(), 1000u);
}

TEST_F(MailTest, DescriptionNeverShowsThePassword) {
  Send("Assunto", u"x");
  std::string d = RecordedMails().back().Describe();
  EXPECT_EQ(d.find("s3gredo"), std::string::npos);
  EXPECT_NE(d.find("a@x;b@y;"), std::string::npos);
}

TEST_F(MailTest, InstalledSenderTakesOverAndItsFailureReachesTheCaller) {
  int calls = 0;
  SetMailSender([&](const MailMessage&) {
    ++calls;
    return 7;
  });
  EXPECT_EQ(Send("a", u"b"), 7);
  SetMailSender([](const MailMessage&) -> int { throw std::runtime_error("smtp fora"); });
  EXPECT_THROW(Send("a", u"b"), std::runtime_error);
  // Still 1 after two sends: the second sender replaced the first and was not chained to it.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(RecordedMails().empty());
}

}  // namespace
}  // namespace vorta
