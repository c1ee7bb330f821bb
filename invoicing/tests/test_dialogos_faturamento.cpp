/*
 * Drives the invoicing dialogs as a user would and checks what they leave in the database, in
 * their public fields and in the recorded mails. A fixture seeds the tables its dialog reads and
 * in most cases creates the form; a test then registers a handler with ui.onModal, and ShowModal
 * runs that handler while the window is open. Handlers and expected messages have to be registered
 * before the click or key that opens the window, which is why they stand just above it, nested
 * where one dialog opens another. Results are read after ShowModal returns, from the same form
 * object.
 */
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/tests/FrameTest.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_FaturamentoAntecipadoContainer.h"
#include "invoicing/U_Faturamento_Agrupar_Romaneios.h"
#include "invoicing/U_Faturamento_Consulta_Pedidos.h"
#include "invoicing/U_Faturamento_Impressao_Parametros.h"
#include "invoicing/U_MensagemNossoNumero.h"
#include "invoicing/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "invoicing/U_VerificaPeso.h"
#include "invoicing/U_Verifica_Senha.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/net/Mail.h"

namespace vorta {
namespace {

// Seeds nothing, so a test on this fixture inserts the rows it needs itself.
class DialogosFaturamentoTest : public FrameTest {};

// One form object serves all the cases, so the test also proves that nothing of an earlier print
// survives into the next. An empty or negative number is refused with the same message as zero,
// and equal ends such as 7..7 are a valid range.
TEST_F(DialogosFaturamentoTest, PrintRangeAcceptsOrderedNumbersAndRefusesTheRest) {
  struct Caso {
    std::string inicial, final;
    const char* recusa;  // nullptr: accepted
  } casos[] = {
      {"101", "105", nullptr},
      {"7", "7", nullptr},
      {"0", "5", "Romaneio inicial e/ou final deve ser maior que ZERO !"},
      {"5", "", "Romaneio inicial e/ou final deve ser maior que ZERO !"},
      {"-5", "3", "Romaneio inicial e/ou final deve ser maior que ZERO !"},
      {"9", "3", "Romaneio inicial não pode ser maior que o final !"},
  };
  auto form = make<TF_Faturamento_Impressao_Parametros>(&Application(), "F_Parametros");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicial + ".." + c.final);
    bool recusou = false;
    ui.onModal<TF_Faturamento_Impressao_Parametros>([&](TF_Faturamento_Impressao_Parametros& f) {
      EXPECT_EQ(f.NumEdit1->Text(), "");  // a new print starts empty
      EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
      f.NumEdit1->typeAndLeave(c.inicial);
      f.NumEdit2->typeAndLeave(c.final);
      // The message is announced before the click because B_OK raises it inside userClick.
      if (c.recusa) ui.expectDlg(mtError, c.recusa);
      f.B_OK->userClick();
      if (c.recusa) {
        // Noted in an outer variable so that the check after ShowModal also fails if the handler
        // never ran. A refusal must leave the window open with no modal result; the cancel below
        // is then what lets ShowModal return.
        recusou = f.Visible() && f.ModalResult() == mrNone;
        EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
        f.B_Cancela->userClick();
      }
    });
    TModalResult r = form->ShowModal();
    if (c.recusa) {
      EXPECT_TRUE(recusou);
      EXPECT_EQ(r, mrCancel);
      // The case 0..5 comes right after the accepted 7..7, so a zero here means the earlier 7 was
      // dropped and not merely that nothing was ever stored.
      EXPECT_EQ(form->Romaneio_Inicial, 0);
    } else {
      EXPECT_EQ(r, mrOk);
      EXPECT_EQ(form->Romaneio_Inicial, std::stoi(c.inicial));
      EXPECT_EQ(form->Romaneio_Final, std::stoi(c.final));
    }
  }
}

// Seeds a weight difference waiting for release. Employee 2 (CHEFE) is the superior who gets mail
// about what employee 1 (SUPER) releases, and the form is handed its data through
// dadosJustificativa, as its caller would do it.
class LiberacaoPesoTest : public FrameTest {
 protected:
  // The recorded mails are shared by all tests, so they are emptied before the test as well as
  // after it.
  LiberacaoPesoTest() {
    ClearRecordedMails();
    // Each mail setting has its own value, so a column read into the wrong MailMessage field shows
    // up in the comparison.
    db.exec(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, SMTP, POP3, PORTA, "
        "MAIL_FATURAMENTO_SAIDA, SENHA_FATURAMENTO, POSSUI_CONEXAO_SEGURA_SSL, "
        "UTILIZA_AUTENTICACAO_SERVIDOR) VALUES (1, 'smtp.frig', 110, 587, 'fat@frig', 'segredo', "
        "1, 0)");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, USERNAME, "
        "LIBERA_CARREGAMENTO_DIVERGENTE) VALUES (1, 10, 'SUPER', 1)");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, USERNAME) "
        "VALUES (2, 20, 'CHEFE')");
    db.exec("INSERT INTO VORTA_RH.FUNCIONARIO_SUBORDINADO VALUES (1, 2)");
    db.exec("INSERT INTO VORTA_VEN.ENTIDADE_EMAIL VALUES (1, 20, 'PE', 'chefe@frig')");
    // A second address of the same superior with another type. Only the 'PE' one may receive the
    // release mail.
    db.exec("INSERT INTO VORTA_VEN.ENTIDADE_EMAIL VALUES (2, 20, 'FI', 'financeiro@frig')");
    // The releasing user has a 'PE' address too, which shows that the mail goes to the superiors
    // and not back to the user.
    db.exec("INSERT INTO VORTA_VEN.ENTIDADE_EMAIL VALUES (3, 10, 'PE', 'super@frig')");
    // 101 and 102 share weighing 7, while 103 belongs to weighing 8 and must stay untouched by a
    // release of weighing 7.
    for (int r : {101, 102, 103})
      db.exec(
          "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_PESAGEM, "
          "DIFERENCA_PESO) VALUES (" +
          std::to_string(r) + ", 1, " + (r == 103 ? "8" : "7") + ", 350)");

    form = make<TF_PesagemJustificativaDivergenciaCarregamento>(&Application(), "F_Just");
    TDadosJustificativa& d = form->dadosJustificativa;
    d.codigoEmpresa = 1;
    // Selects the rows a release writes: all romaneios of weighing 7. The romaneio text further
    // down is what the mail shows.
    d.idPesagem = 7;
    d.pesagem1 = 15350;
    // The half kilo makes this caption need decimals, while pesagem1 needs none. The difference
    // below follows from the two: 15350 - 15000.5 = 349.5.
    d.pesagem2 = 15000.5;
    d.diferenca = 349.5;
    d.limiteMaior = 300;
    d.limiteMenor = 200;
    d.romaneio = "101, 102";
    d.usuario = "SUPER";
    d.strMensagem = "\"Diferença de peso maior que o limite permitido\"";
  }
  ~LiberacaoPesoTest() override {
    // The sender is set outside the fixture and would outlive it, so a test that installs a
    // failing one must not pass it on to the next test.
    SetMailSender({});
    ClearRecordedMails();
  }

  // Counts the romaneios released by SUPER. Both the user and the date must be set, so a
  // half-written release does not count.
  long long liberados() {
    return db.count("VORTA_VEN.ROMANEIO",
                    "USUARIO_LIBERACAO_PESO = 'SUPER' AND DATA_LIBERACAO_PESO IS NOT NULL");
  }

  TF_PesagemJustificativaDivergenciaCarregamento* form{};
};

TEST_F(LiberacaoPesoTest, ShortJustificationIsRefusedAndNothingIsWritten) {
  // A width that five columns cannot share evenly: 603 / 5 gives 120 each, four of them take 480,
  // and the last gets the remaining 123.
  form->Width = 603;
  ui.onModal<TF_PesagemJustificativaDivergenciaCarregamento>([&](auto& f) {
    EXPECT_EQ(f.lblValor[0]->Caption, "15.350 Kg");
    EXPECT_EQ(f.lblValor[1]->Caption, "15.000,500 Kg");
    EXPECT_EQ(f.lblTitulo[3]->Width, 120);  // the last column takes the remainder
    EXPECT_EQ(f.lblTitulo[4]->Width, 123);
    EXPECT_EQ(f.lblValor[4]->Left, 480);
    // Fifteen characters as typed but nine once trimmed, one short of the minimum. The length is
    // therefore checked on the trimmed text.
    f.mmoJustificativa->typeText("   123456789   ");
    ui.expectDlg(mtWarning, "A justificativa deverá conter pelo menos 10 (Dez) caracteres!");
    f.B_Gravar->userClick();
    // The refusal puts the cursor back in the memo and leaves the window open, so the handler has
    // to close it itself.
    EXPECT_EQ(f.ActiveControl(), f.mmoJustificativa);
    f.B_Sair->userClick();
  });
  EXPECT_NE(form->ShowModal(), mrOk);
  EXPECT_EQ(liberados(), 0);
  EXPECT_TRUE(RecordedMails().empty());
}

TEST_F(LiberacaoPesoTest, StoredReleaseIsMailedToTheSuperiors) {
  ui.onModal<TF_PesagemJustificativaDivergenciaCarregamento>([&](auto& f) {
    f.mmoJustificativa->typeText("  Balança com defeito  ");
    f.B_Gravar->userClick();
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  // The count is 2 only if 101 and 102 were both written and 103, of weighing 8, was not.
  EXPECT_EQ(liberados(), 2);  // both romaneios of the weighing, not the other one
  // The table keeps the text exactly as typed, spaces included, whereas the form's own field and
  // the mail carry the trimmed text.
  EXPECT_EQ(db.value("SELECT JUSTIFICATIVA_LIBERACAO_PESO FROM VORTA_VEN.ROMANEIO "
                     "WHERE SEQUENCIAL_ROMANEIO = 102")
                .AsString(),
            "  Balança com defeito  ");
  EXPECT_EQ(form->dadosJustificativa.strJustificativa, "Balança com defeito");

  // Fatal on purpose: the next line indexes the first mail and would read past the end of an empty
  // list.
  ASSERT_EQ(RecordedMails().size(), 1u);
  const MailMessage& m = RecordedMails()[0];
  // Each address is followed by a semicolon, the last one too. Neither the 'FI' address nor the
  // user's own one appears.
  EXPECT_EQ(m.Destinatarios, "chefe@frig;");
  EXPECT_EQ(m.Assunto, "Liberação Romaneio 101, 102 com divergência de peso");
  // The POP host comes from the SMTP column as well; the POP3 column holds the port number checked
  // next.
  EXPECT_EQ(m.HostPop, "smtp.frig");
  EXPECT_EQ(m.PortaPop, 110);
  EXPECT_EQ(m.HostSmtp, "smtp.frig");
  EXPECT_EQ(m.PortaSmtp, 587);
  EXPECT_EQ(m.Conta, "fat@frig");
  EXPECT_EQ(m.Remetente, "fat@frig");
  EXPECT_EQ(m.Senha, "segredo");
  // The two flags are seeded with opposite values, 1 and 0, so swapping them would fail here.
  EXPECT_TRUE(m.ConexaoSegura);
  EXPECT_FALSE(m.Autenticacao);
  EXPECT_EQ(m.TipoConteudo, "text/plain");
  // The exact time can be compared because the tests run on a clock standing at 15/03/2024
  // 10:00:00.
  EXPECT_NE(m.Corpo.find("Em 15/03/2024 10:00:00 o usuário SUPER, liberou para faturamento o "
                         "romaneio 101, 102"),
            std::string::npos)
      << m.Corpo;
  // The carriage return directly after the text proves that the two trailing spaces were trimmed
  // for the mail.
  EXPECT_NE(m.Corpo.find("Justificativa da liberação: Balança com defeito\r"), std::string::npos);
  EXPECT_NE(m.Corpo.find("\"Relatório de Divergências Balanção X Carregamento\""),
            std::string::npos);
}

TEST_F(LiberacaoPesoTest, FailedStoreShowsTheErrorAndSendsNothing) {
  // Without the table the release cannot be written, which makes the store fail after the
  // justification has passed its length check.
  db.exec("DROP TABLE VORTA_VEN.ROMANEIO");
  ui.onModal<TF_PesagemJustificativaDivergenciaCarregamento>([&](auto& f) {
    f.mmoJustificativa->typeText("Balança com defeito");
    // Only the start of the message is fixed, since what follows the carriage return depends on
    // the error; hence the partial match.
    ui.expectDlg(mtError, "Operação Cancelada! Erro ao gravar justificativa. \r").containing();
    f.B_Gravar->userClick();
    // After a failed store the dialog stays open with no result, so the typed justification is
    // still there for another try.
    EXPECT_EQ(f.ModalResult(), mrNone);
    f.B_Sair->userClick();
  });
  EXPECT_NE(form->ShowModal(), mrOk);
  EXPECT_TRUE(RecordedMails().empty());
}

TEST_F(LiberacaoPesoTest, RecipientsBeyondTheMailLimitAreLeftOutWhole) {
  // Ten superiors with 32-character addresses: seven fit in 255 characters
  // with their separators, the eighth would be cut.
  db.exec("DELETE FROM VORTA_VEN.ENTIDADE_EMAIL");
  // The expected list is built from the first seven addresses in the order of their numbers, so
  // the order of the recipients is checked along with the cut.
  std::string esperado;
  for (int i = 0; i < 10; ++i) {
    // 16 characters, one digit and 15 more make 32. With the semicolon each takes 33: seven take
    // 231, and eight would need 264, over the limit of 255.
    const std::string email = "supervisor.turno" + std::to_string(i) + "@frigorifico.br";
    // The number 30 + i serves as employee code, entity and mail key at once, which keeps the
    // three rows linked. Codes from 30 up stay clear of the seeded employees 1 and 2.
    db.exec("INSERT INTO VORTA_RH.FUNCIONARIO_SUBORDINADO VALUES (1, :1)", {{"1", 30 + i}});
    db.exec("INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE) VALUES (:1, :1)",
            {{"1", 30 + i}});
    db.exec("INSERT INTO VORTA_VEN.ENTIDADE_EMAIL VALUES (:1, :1, 'PE', :2)",
            {{"1", 30 + i}, {"2", email}});
    if (i < 7) esperado += email + ";";
  }
  ui.onModal<TF_PesagemJustificativaDivergenciaCarregamento>([&](auto& f) {
    f.mmoJustificativa->typeText("Balança com defeito");
    f.B_Gravar->userClick();
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  ASSERT_EQ(RecordedMails().size(), 1u);
  EXPECT_EQ(RecordedMails()[0].Destinatarios, esperado);
}

TEST_F(LiberacaoPesoTest, MailThatFailsLeavesTheReleaseStoredAndThePasswordUnshown) {
  // Replaces the recording sender with one that always fails. The fixture's destructor takes it
  // out again.
  SetMailSender(
      [](const MailMessage&) -> int { throw Exception("Servidor de e-mail recusou a conexão"); });
  ui.onModal<TF_PesagemJustificativaDivergenciaCarregamento>([&](auto& f) {
    f.mmoJustificativa->typeText("Balança com defeito");
    f.B_Gravar->userClick();
  });
  // The release is written before the mail is sent, so a mail failure is reported but neither
  // undoes the release nor keeps the dialog open.
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(liberados(), 2);
  std::vector<ShownError> erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Shown.find("Servidor de e-mail recusou a conexão"), std::string::npos);
  // Both the text shown to the user and the raw text are searched, because the message being sent
  // carries the account's password and neither text may repeat it.
  for (const std::string& texto : {erros[0].Shown, erros[0].Raw})
    EXPECT_EQ(texto.find("segredo"), std::string::npos) << texto;
}

TEST_F(LiberacaoPesoTest, NoAccountOrNoSuperiorMeansNoMailButTheReleaseHolds) {
  struct Caso {
    const char* nome;
    const char* preparo;
  } casos[] = {
      {"sem conta", "DELETE FROM VORTA_FIS.EMPRESA"},
      {"sem superior com e-mail", "DELETE FROM VORTA_VEN.ENTIDADE_EMAIL WHERE TIPO_MAIL = 'PE'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(c.preparo);
    // Takes back the previous pass's release. Without it the count of 2 below could come from rows
    // an earlier case had written.
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET USUARIO_LIBERACAO_PESO = NULL");
    ui.onModal<TF_PesagemJustificativaDivergenciaCarregamento>([&](auto& f) {
      f.mmoJustificativa->typeText("Balança com defeito");
      f.B_Gravar->userClick();
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    // Having nobody to write to, or no account to write from, is not an error: the release is
    // stored and the dialog closes as usual, without a mail.
    EXPECT_EQ(liberados(), 2);
    EXPECT_TRUE(RecordedMails().empty());
  }
}

// Walks one dialog through a wrong password and then the right one, so it also covers what a
// failed attempt leaves behind: still open, not connected, cursor in the password field.
TEST_F(LiberacaoPesoTest, PasswordDialogConnectsOnlyWithTheRightPair) {
  db.addUser("SUPER", "certa");
  auto senha = make<TF_Verifica_Senha>(&Application(), "F_Verifica_Senha");
  ui.onModal<TF_Verifica_Senha>([&](TF_Verifica_Senha& f) {
    EXPECT_EQ(f.Usuario->Text(), "VORTA");
    // Typed in lower case on purpose; the field has to turn it into upper case, the form in which
    // the user was added.
    f.Usuario->typeAndLeave("super");
    EXPECT_EQ(f.Usuario->Text(), "SUPER");
    f.Senha->typeText("errada");
    ui.expectDlg(mtError, "Senha e usuário não combinam !");
    f.B_OK->userClick();
    EXPECT_FALSE(f.Conectou);
    EXPECT_EQ(f.ActiveControl(), f.Senha);
    // The login works with "certa" alone, so nothing of the wrong password may remain in the
    // field. Enter in this field then acts like the OK button.
    f.Senha->typeText("certa");
    pressKey(VK_RETURN);
  });
  EXPECT_EQ(senha->ShowModal(), mrOk);
  EXPECT_TRUE(senha->Conectou);
  EXPECT_TRUE(senha->Database_Senha->Connected());
  // The password is wiped from the connection's parameters once the login is done, while the
  // connection itself stays open.
  EXPECT_EQ(senha->Database_Senha->Params.Value("PASSWORD"), "");
}

TEST_F(LiberacaoPesoTest, PasswordDialogKeys) {
  // Enter in the user field goes on to the password; Esc in either cancels.
  for (bool passaParaSenha : {false, true}) {
    SCOPED_TRACE(passaParaSenha);
    // A new dialog for each pass, so that focus and typed text start from the same state.
    auto senha = Create<TF_Verifica_Senha>();
    ui.onModal<TF_Verifica_Senha>([&](TF_Verifica_Senha& f) {
      f.Usuario->SetFocus();
      if (passaParaSenha) {
        pressKey(VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), f.Senha);
      }
      pressKey(VK_ESCAPE);
    });
    EXPECT_NE(senha->ShowModal(), mrOk);
    EXPECT_FALSE(senha->Conectou);
    EXPECT_FALSE(senha->Database_Senha->Connected());
  }
}

// Covers AcabouFaixaNN, which returns whether the number range is used up and may show a warning
// on the way. The two are independent: a warning can appear while the answer is still false, so
// Consulta returns both.
class FaixaNossoNumeroTest : public FrameTest {
 protected:
  FaixaNossoNumeroTest() {
    db.exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco Sul')");
    db.exec("INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO) VALUES (5, 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
        "SEQUENCIAL_AGENCIA, NUMERO_CONTA, DIGITO, NOME, NOSSO_NUMERO_INI) "
        "VALUES (9, 1, 5, '12345', '6', 'Movimento', 1)");
  }

  // The answer and the warning shown (empty when none).
  std::pair<bool, std::string> Consulta() {
    // The handler writes this only when a warning appears, so an old text would otherwise pass for
    // a new warning.
    mostrada_.clear();
    bool acabou = AcabouFaixaNN(1, 9);
    return {acabou, mostrada_};
  }

 private:
  std::string mostrada_;
  // The initialiser exists for its side effect: it registers the handler before the constructor
  // body runs. The member must stay below mostrada_, which the handler writes. The final argument
  // keeps the handler in place for more than one window, as the table test calls Consulta
  // repeatedly.
  bool registrado_ = [this] {
    ui.onModal<TF_MensagemNossoNumero>(
        [this](TF_MensagemNossoNumero& f) {
          mostrada_ = f.lblMensagem->Caption;
          f.B_Sair->userClick();
        },
        true);
    return true;
  }();
};

TEST_F(FaixaNossoNumeroTest, AnswersAndWarnsByTheRangeLeft) {
  // ultimo is the last number given out, so ultimo + 1 comes next. With 99 of 100 the next is 100,
  // the last of the range: it warns but answers false. With 100 of 100 the next would be 101, so
  // the answer is true. The early warning needs aviso = 1 and at most resta numbers left: 95
  // leaves 5 and warns, 94 leaves 6 and does not. An unknown type counts from zero, so a limit of
  // 1 is reached by the very next number.
  struct Caso {
    const char* nome;
    const char* tipo;
    int ultimo;
    // Text and not a number, because it is pasted into the SQL and one case needs NULL, a range
    // without an end.
    const char* fim;
    int aviso, resta;
    bool acabou;
    std::string primeira;  // first line of the warning; empty: none
  } casos[] = {
      {"sem fim de faixa", "B", 500, "NULL", 1, 10, false, ""},
      {"último número da faixa ainda sai", "B", 99, "100", 0, 0, false,
       "A faixa de nosso-número acabou!"},
      {"faixa esgotada", "B", 100, "100", 0, 0, true, "A faixa de nosso-número acabou!"},
      {"aviso antecipado", "B", 95, "100", 1, 5, false,
       "A faixa de nosso-número atual está acabando!!"},
      {"sem aviso antecipado", "B", 95, "100", 0, 5, false, ""},
      {"fora do aviso antecipado", "B", 94, "100", 1, 5, false, ""},
      {"numeração por conta nomeia a conta", "C", 100, "100", 0, 0, true,
       "A faixa de nosso-número da conta corrente 12345-6(Movimento) acabou!"},
      {"numeração desconhecida", "X", 100, "100", 1, 5, false, ""},
      {"numeração desconhecida conta do zero", "X", 100, "1", 0, 0, false,
       "A faixa de nosso-número da conta corrente 12345-6(Movimento) acabou!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string ultimo = std::to_string(c.ultimo);
    // Type 'B' counts in the bank's row and 'C' in the account's. The counter that should not be
    // read gets 7, far from the limit of 100, so reading the wrong one would lose the expected
    // warning.
    db.exec(std::string("UPDATE VORTA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = '") + c.tipo +
            "', NUMERO_BOLETO = " + (c.tipo[0] == 'B' ? ultimo : "7"));
    db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = " +
            (c.tipo[0] == 'B' ? std::string("7") : ultimo) + ", NOSSO_NUMERO_FIM = " + c.fim +
            ", FLAG_MENSAGEM = " + std::to_string(c.aviso) +
            ", QUANTIDADE_RESTA_MSG = " + std::to_string(c.resta));
    auto [acabou, mostrada] = Consulta();
    EXPECT_EQ(acabou, c.acabou);
    // Compares the first line only. When there is no carriage return the whole text is kept, so an
    // empty string still means no warning.
    EXPECT_EQ(mostrada.substr(0, mostrada.find('\r')), c.primeira);
  }
}

// Checks the full text of the warning. The next number is 1000 + 1 = 1001 against the limit of
// 1000, read from the bank's row although the test sets no numbering type.
TEST_F(FaixaNossoNumeroTest, WarningGivesNextNumberLimitAndBank) {
  db.exec("UPDATE VORTA_FIN.BANCO SET NUMERO_BOLETO = 1000");
  db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE SET NOSSO_NUMERO_FIM = 1000");
  EXPECT_EQ(Consulta().second,
            "A faixa de nosso-número acabou!\rNosso-Número: \r Atual  -> 1001\r Limite -> "
            "1000\r\rEntre em contato com o Banco Banco Sul, para obter uma nova faixa.");
  // The global pointer to the warning window must be cleared once it has closed.
  EXPECT_EQ(F_MensagemNossoNumero, nullptr);
}

TEST_F(FaixaNossoNumeroTest, FailedCheckIsShownAndNeverTakenAsRangeLeft) {
  // Makes the check itself fail, since the range limit is stored in this table.
  db.exec("DROP TABLE VORTA_FIN.CONTA_CORRENTE");
  bool numerou = false;
  // The boleto step as the person starts it: it numbers only on "not used up".
  Application().Dispatch([&] {
    // If a failure were turned into false, this step would go on to number a boleto. The exception
    // has to leave the call, so that the assignment is skipped and Dispatch reports the error.
    if (!AcabouFaixaNN(1, 9)) numerou = true;
  });
  EXPECT_FALSE(numerou);
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("CONTA_CORRENTE"), std::string::npos) << erros[0].Raw;
}

// Romaneios 101, 103 and 105 of one company, each with invoiced orders in
// loading order, and notes on 103 and 105; the caller listed them under
// key 14 and copied them into its memory table.
class AgruparRomaneiosTest : public FrameTest {
 protected:
  // Orders are numbered across the romaneios: 1 and 2 on 101, 3 and 4 on 103, 5 on 105. The
  // loading order restarts at 1 on each romaneio, which is what grouping has to renumber.
  AgruparRomaneiosTest() {
    int pedido = 1;
    for (int r : {101, 103, 105}) {
      db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (:1, 1)",
              {{"1", r}});
      for (int ordem = 1; ordem <= (r == 105 ? 1 : 2); ++ordem, ++pedido)
        db.exec(
            "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO, "
            "SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO) VALUES (:1, 1, 'F', :2, :3)",
            {{"1", pedido}, {"2", r}, {"3", ordem}});
      if (r != 101)
        db.exec(
            "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO) "
            "VALUES (:1, :1)",
            {{"1", r}});
    }
    // Listed out of order on purpose, so that the lowest romaneio is not simply the first one
    // found.
    for (int r : {105, 101, 103})
      db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, :1)", {{"1", r}});

    // The form owns the memory table made next, and the fields have to be defined before
    // CreateDataSet builds the table from them.
    form = make<TF_Faturamento_Agrupar_Romaneios>(&Application(), "F_Agrupar");
    // The fields the invoicing screen copies into its memory table.
    memoria = make<TMemTable>(form, "M_Romaneios");
    for (const char* campo : {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "PEDIDOS", "NOTAS_FISCAIS",
                              "SEQUENCIAL_TRANSPORTADORA"})
      memoria->FieldDefs.Add(campo, ftFloat);
    memoria->FieldDefs.Add("DATA_ROMANEIO", ftDateTime);
    memoria->FieldDefs.Add("PLACA_VEICULO", ftString, 7);
    memoria->FieldDefs.Add("RAZAO_SOCIAL", ftString, 60);
    memoria->CreateDataSet();
    for (int r : {105, 101, 103}) {
      memoria->Append();
      memoria->FieldByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(r);
      memoria->FieldByName("CODIGO_EMPRESA")->SetAsFloat(1);
      memoria->FieldByName("DATA_ROMANEIO")->SetAsDateTime(TDateTime(45366.0));
      memoria->FieldByName("PEDIDOS")->SetAsFloat(r == 105 ? 1 : 2);
      memoria->FieldByName("NOTAS_FISCAIS")->SetAsFloat(r == 101 ? 0 : 1);
      memoria->FieldByName("PLACA_VEICULO")->SetAsString("ABC1234");
      memoria->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(8);
      memoria->FieldByName("RAZAO_SOCIAL")->SetAsString("Transportes Sul");
      memoria->Post();
    }
    // Connected last, when all three rows are already posted.
    form->DS_Romaneios->SetDataSet(memoria);
  }

  // Romaneio, loading order and previous romaneio of each order, by order.
  std::string Pedidos() {
    // One text holds the state of all five orders, so a single comparison shows both a move and
    // its undoing. An order that never moved has a null previous romaneio and ends in a bare
    // slash, as in "101/1/".
    std::string s;
    for (int p = 1; p <= 5; ++p)
      s += db.value(
                 "SELECT SEQUENCIAL_ROMANEIO || '/' || ORDEM_CARREGAMENTO || '/' || "
                 "SEQUENCIAL_ROMANEIO_ANTERIOR FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO "
                 "= :1",
                 {{"1", p}})
               .AsString() +
           " ";
    return s;
  }

  // Clicks "Agrupar" and gives the confirmation this answer.
  void Agrupa(TF_Faturamento_Agrupar_Romaneios& f, int resposta) {
    // The question is asked inside the click, so the answer has to be prepared before it.
    ui.expectDlg(mtConfirmation,
                 "Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.")
        .reply(resposta);
    f.B_Agrupar->userClick();
  }

  TF_Faturamento_Agrupar_Romaneios* form{};
  TMemTable* memoria{};
};

TEST_F(AgruparRomaneiosTest, OrdersAndNotesMoveToTheLowestRomaneioInLoadingOrder) {
  TcxGridDBTableView* v = form->cxGrid1DBTableView1;
  // Record numbers in the order shown. The rows were appended as 105, 101, 103, so sorting by
  // romaneio gives records 2, 3, 1.
  EXPECT_EQ(v->DataRecNos(), (std::vector<int>{2, 3, 1}));  // 101 103 105
  std::string linha;
  for (int c = 0; c < v->ColumnCount(); ++c)
    linha += v->Columns(c)->Caption + "=" + v->CellValue(0, v->Columns(c)).AsString() + ";";
  EXPECT_EQ(linha,
            "Romaneio=101;Data=15/03/2024;Pedidos=2;Notas Fiscais=0;Placa=ABC1234;"
            "Transportadora=8;Razão Social=Transportes Sul;");
  // The footers add up the orders, 2 + 2 + 1 = 5, and the notes, 0 + 1 + 1 = 2.
  EXPECT_EQ(v->DataController.FooterSummaryValue(0).AsFloat(), 5);
  EXPECT_EQ(v->DataController.FooterSummaryValue(1).AsFloat(), 2);
  ui.onModal<TF_Faturamento_Agrupar_Romaneios>([&](auto& f) { Agrupa(f, mrYes); });
  EXPECT_EQ(form->ShowModal(), mrOk);
  // The orders of 103 had loading orders 1 and 2 and continue after those of 101 as 3 and 4; the
  // single order of 105 becomes 5. Only the moved orders record where they came from.
  EXPECT_EQ(Pedidos(), "101/1/ 101/2/ 101/3/103 101/4/103 101/5/105 ");
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_ROMANEIO = 101"), 2);
}

// Two attempts in one window: first the answer No, then a Yes whose second half fails. In both
// cases the window stays open and the orders must read exactly as before.
TEST_F(AgruparRomaneiosTest, NoAnswerOrAFailureLeavesEveryRomaneioAsItWas) {
  const std::string antes = Pedidos();
  ui.onModal<TF_Faturamento_Agrupar_Romaneios>([&](auto& f) {
    Agrupa(f, mrNo);
    // The notes cannot be moved: the orders moved before must come back.
    db.exec("DROP TABLE VORTA_MAT.NOTA_SAIDA");
    Agrupa(f, mrYes);
    EXPECT_EQ(takeErrors().size(), 1u);
    f.B_Cancelar->userClick();
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(Pedidos(), antes);
  // Comparing the rows is not enough: a transaction left open would swallow the work of whatever
  // runs next.
  EXPECT_FALSE(db.database().InTransaction());
}

// Grouping joins a transaction the caller holds: the moves stay in it,
// uncommitted, for the caller to end.
TEST_F(AgruparRomaneiosTest, ACallersTransactionIsJoinedAndLeftOpen) {
  const std::string antes = Pedidos();
  // The same database the form works on, looked up by name, so that the form finds the transaction
  // already open.
  TDatabase& banco = *Session().FindDatabase("Data_Base");
  banco.StartTransaction();
  ui.onModal<TF_Faturamento_Agrupar_Romaneios>([&](auto& f) { Agrupa(f, mrYes); });
  EXPECT_EQ(form->ShowModal(), mrOk);
  ASSERT_TRUE(banco.InTransaction());
  // Read before anything is committed. The moves are visible here only because the reading goes
  // through the same open transaction.
  EXPECT_EQ(Pedidos(), "101/1/ 101/2/ 101/3/103 101/4/103 101/5/105 ");
  // Restores every order, which proves that the grouping committed nothing on its own.
  banco.Rollback();
  EXPECT_EQ(Pedidos(), antes);
}

// Opening romaneio 10 must list its own orders and those of 11, whose master it is, but not those
// of the unrelated 12.
TEST_F(DialogosFaturamentoTest, OrderListShowsTheRomaneioWithItsChildren) {
  db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (10)");
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_MESTRE) "
      "VALUES (11, 10)");
  db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (12)");
  db.exec(
      "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) "
      "VALUES (4, 'Agente Sul')");
  // Inserted so that the order number runs against the insertion order: 300 comes first, yet 100
  // must be listed first. The situation letters have to come out as words.
  struct {
    int pedido, numero, romaneio;
    const char* situacao;
  } pedidos[] = {{1, 300, 10, "A"}, {2, 100, 11, "R"}, {3, 200, 12, "F"}};
  for (auto& p : pedidos)
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, SEQUENCIAL_ROMANEIO, "
        "SITUACAO, CODIGO_REPRESENTANTE) VALUES (:1, :2, :3, :4, 4)",
        {{"1", p.pedido}, {"2", p.numero}, {"3", p.romaneio}, {"4", p.situacao}});
  auto form = make<TF_Faturamento_Consulta_Pedidos>(&Application(), "F_Pedidos");
  form->AbrePedidos(10);
  std::vector<std::string> linhas;
  // Rows are read in the order the grid shows them by moving the query to each record number, so
  // the sort order is tested as well.
  for (int recNo : form->cxGrid1DBTableView1->DataRecNos()) {
    form->Q_Pedidos->SetRecNo(recNo);
    linhas.push_back(form->Q_Pedidos->FieldByName("NUMERO_PEDIDO")->AsString() + " " +
                     form->Q_Pedidos->FieldByName("SITUACAO")->AsString() + " " +
                     form->Q_Pedidos->FieldByName("AGENTE")->AsString());
  }
  EXPECT_EQ(linhas,
            (std::vector<std::string>{"100 Reprovado Agente Sul", "300 Aprovado Agente Sul"}));
}

// Romaneio 900 of 15/03/2024, on which the invoicing screen stands, carries
// an order of client 7 with something to invoice; the notes that could stand
// for its invoice differ in one condition each.
class AntecipadoTest : public FrameTest {
 protected:
  // Two notes are usable, 31 and 32. The others fail for one reason each: situation 'D' with
  // emission form 1, another client, already tied to an invoiced order, or an order that has a
  // container.
  AntecipadoTest() {
    db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'UM')");
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA) VALUES "
        "(900, 1, 45366)");
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO) "
        "VALUES (1, 7, 900)");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "QUANTIDADE, QUANTIDADE_FATURAR) VALUES (1, 1, 10, 10)");
    // A second order of the same client that exists only to own a container; note 36 points to it.
    db.exec("INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (2, 7)");
    db.exec("INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO) VALUES (1, 2)");
    struct {
      int chave, cliente, pedido;
      const char* situacao;
      int forma;
      const char* faturado;
      double data;
    } notas[] = {
        {31, 7, 0, "A", 1, "NULL", kHoje - 5},  // authorised
        {32, 7, 0, "D", 2, "NULL", kHoje - 1},  // typed in contingency
        {33, 7, 0, "D", 1, "NULL", kHoje},      // typed, normal emission
        {34, 8, 0, "A", 1, "NULL", kHoje},      // another client
        {35, 7, 0, "A", 1, "1", kHoje},         // already used by an order
        {36, 7, 2, "A", 1, "NULL", kHoje},      // its order has a container
    };
    // The key serves both tables, and the printed number is the key times 100, so note 31 is typed
    // as 3100 and a found key can be checked by dividing.
    for (auto& n : notas) {
      db.exec(
          "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) "
          "VALUES (:1, :2, :3)",
          {{"1", n.chave}, {"2", n.situacao}, {"3", n.forma}});
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, "
          "CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, DATA_SAIDA, "
          "SEQUENCIAL_PEDIDO_FATURADO) VALUES (:1, :2, :3, :4, :1, :5, " +
              std::string(n.faturado) + ")",
          {{"1", n.chave}, {"2", n.chave * 100}, {"3", n.cliente}, {"4", n.pedido}, {"5", n.data}});
    }
    // Puts the invoicing screen on romaneio 900. The dialog is given no romaneio of its own by
    // these tests.
    FaturamentoNoRomaneio(900);
    form = make<TF_FaturamentoAntecipadoContainer>(&Application(), "F_Antecipado");
  }
  // The global screen pointer must not carry over into the next test.
  ~AntecipadoTest() override { F_Faturamento = nullptr; }

  // Day number of 15/03/2024, the date of romaneio 900.
  static constexpr double kHoje = 45366.0;
  TF_FaturamentoAntecipadoContainer* form{};
};

TEST_F(AntecipadoTest, TypedNoteIsFoundOnlyAmongTheUsableOnes) {
  struct Caso {
    int nota;
    bool achada;
  } casos[] = {{3100, true},  {3200, true},  {3300, false},
               {3400, false}, {3500, false}, {3600, false}};
  ui.onModal<TF_FaturamentoAntecipadoContainer>([&](TF_FaturamentoAntecipadoContainer& f) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nota);
      if (!c.achada)
        ui.expectDlg(mtWarning, "ATENÇÃO! Nota Fiscal não localizada. Por favor verifique.");
      f.edtNotaFiscal->typeAndLeave(std::to_string(c.nota));
      // A note that is not found resets the key to 0 and empties the field. As 3300 follows the
      // accepted 3200, the zero shows that the earlier key was dropped.
      EXPECT_EQ(f.SequencialNotaFiscalAntecipada, c.achada ? c.nota / 100 : 0);
      EXPECT_EQ(f.edtNotaFiscal->Text(), c.achada ? std::to_string(c.nota) : "");
    }
    // The last case left no note chosen, so a valid one is typed again before confirming. Its date
    // is five days before the 15th, hence 10/03/2024 in the caption.
    f.edtNotaFiscal->typeAndLeave("3100");
    EXPECT_EQ(f.lblDescricaoNotaFiscal->Caption, "3100-10/03/2024");
    f.B_Confirmar->userClick();
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->SequencialNotaFiscalAntecipada, 31);
}

TEST_F(AntecipadoTest, SearchNeedsThePeriodUnlessUntickedAndLeavingForgetsTheNote) {
  // Gives the exit a time of day: 0.6 of a day is 14:24. A period that ended at midnight of its
  // last day would miss this note.
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET DATA_SAIDA = DATA_SAIDA + 0.6 "
      "WHERE SEQUENCIAL_NOTA_SAIDA = 32");  // left yesterday at 14:24
  auto pesquisa = make<TF_PesquisaGlobal>(&Application(), "F_PesquisaGlobal");
  // The search opens through this global pointer, so the test has to set it and clear it again at
  // the end.
  F_PesquisaGlobal = pesquisa;
  std::vector<int> listadas;
  ui.onModal<TF_FaturamentoAntecipadoContainer>([&](TF_FaturamentoAntecipadoContainer& f) {
    ui.expectDlg(mtWarning,
                 "ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor "
                 "verifique.");
    f.edtNotaFiscal->SetFocus();
    // F3 in the note field starts the same search as the button. With the period required and
    // empty, it only warns and moves to the first date.
    pressKey(VK_F3);
    EXPECT_EQ(f.ActiveControl(), f.edtDataInicial);

    f.edtDataInicial->typeAndLeave("14/03/2024");
    f.edtDataFinal->typeAndLeave("14/03/2024");
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
      // The period of a single day must include 14:24 of that day and leave out note 31, which
      // went out on the 10th.
      EXPECT_EQ(d.Query->RecordCount(), 1);
      EXPECT_EQ(d.Query->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 32);
      d.B_Cancela->userClick();
    });
    f.btnPesquisaNotaFiscal->userClick();
    // Cancelling the search chooses nothing.
    EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 0);

    // Unticking the period empties the dates and locks them, and the search then runs without any
    // date limit.
    f.chkPeriodo->userClick();
    EXPECT_TRUE(f.edtDataInicial->ReadOnly);
    EXPECT_EQ(f.edtDataFinal->Text(), "");
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
      for (d.Query->First(); !d.Query->Eof(); d.Query->Next())
        listadas.push_back(d.Query->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger());
      d.Query->Locate("SEQUENCIAL_NOTA_SAIDA", 31);
      d.B_OK->userClick();
    });
    f.btnPesquisaNotaFiscal->userClick();
    EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 31);
    EXPECT_EQ(f.edtNotaFiscal->Text(), "3100");
    f.B_Sair->userClick();
  });
  EXPECT_NE(form->ShowModal(), mrOk);
  EXPECT_EQ(listadas, (std::vector<int>{32, 31}));  // newest exit first
  // The handler had 31 chosen when it left through B_Sair. Only confirming keeps the choice;
  // leaving sets the key back to 0.
  EXPECT_EQ(form->SequencialNotaFiscalAntecipada, 0);
  F_PesquisaGlobal = nullptr;
}

TEST_F(AntecipadoTest, PickedNoteStaysWhenAnotherUsableNoteHasItsNumber) {
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) "
      "VALUES (37, 'A', 1)");
  // Note 37 carries the printed number 3100, the same as note 31, and an earlier exit date. Both
  // are usable, so the number alone cannot tell them apart.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_CLIENTE, "
      "SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, DATA_SAIDA) VALUES (37, 3100, 7, 0, 37, 45300)");
  auto pesquisa = make<TF_PesquisaGlobal>(&Application(), "F_PesquisaGlobal");
  F_PesquisaGlobal = pesquisa;
  ui.onModal<TF_FaturamentoAntecipadoContainer>([&](TF_FaturamentoAntecipadoContainer& f) {
    f.chkPeriodo->userClick();
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
      d.Query->Locate("SEQUENCIAL_NOTA_SAIDA", 37);
      d.B_OK->userClick();
    });
    f.btnPesquisaNotaFiscal->userClick();
    // Retyping the number already shown must not start a new lookup that could settle on note 31.
    // The key picked in the search has to survive.
    f.edtNotaFiscal->typeAndLeave("3100");
    EXPECT_EQ(f.SequencialNotaFiscalAntecipada, 37);
    f.B_Confirmar->userClick();
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->SequencialNotaFiscalAntecipada, 37);
  F_PesquisaGlobal = nullptr;
}

// Weighing 7 serves romaneios 101 (with its child 103) and 102: the scale's
// net 15350 kg against 15060 kg shipped.
class VerificaPesoTest : public FrameTest {
 protected:
  // The shipped weight is made of the items, 5000 + 6000 + 4000 = 15000, the 10 hooks at 2 kg and
  // the 2 pallets at 20 kg: 15060 in all. The scale's 15350 then leaves the seeded difference of
  // 290.
  VerificaPesoTest() {
    ClearRecordedMails();
    db.exec(
        "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, PESO_MEDIO_GANCHO, "
        "PESO_MEDIO_PALLET, PESO_MAXIMO_BALANCAO, PESO_MINIMO_BALANCAO) "
        "VALUES (1, 2, 20, 300, 200)");
    db.exec(
        "INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, PLACA, DATA_PESO_BRUTO, PESO_LIQUIDO, TARA, "
        "PESO_BRUTO) VALUES (7, 'ABC1234', :D, 15350, 5000, 20350)",
        {{"D", Variant(TDateTime(kInicio))}});
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_PESAGEM, "
        "DIFERENCA_PESO, QUANTIDADE_GANCHO, QUANTIDADE_PALLET, DATA_SAIDA) "
        "VALUES (101, 1, 7, 290, 10, 2, :D)",
        {{"D", Variant(TDateTime(kInicio))}});
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_PESAGEM, "
        "DIFERENCA_PESO) VALUES (102, 1, 7, 290)");
    // The child has no weighing of its own and is reached only through its master, 101.
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, "
        "SEQUENCIAL_ROMANEIO_MESTRE) VALUES (103, 1, 101)");
    // The loading place separates the two kinds of goods: product 1 goes by place 2, the rail, and
    // product 2 by place 1, the boxes.
    db.exec("INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, LOCAL_EMBARQUE) VALUES (1, 2)");
    db.exec("INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, LOCAL_EMBARQUE) VALUES (2, 1)");
    struct {
      int item, pedido, romaneio, produto, expedido;
      double bruto, liquido, caixas;
    } itens[] = {
        {1, 1, 101, 1, 1, 5000, 4800, 100},
        {2, 1, 101, 2, 0, 999, 999, 9},  // not shipped
        {3, 2, 102, 2, 1, 6000, 5900, 200},
        {4, 3, 103, 2, 1, 4000, 3900, 50},
    };
    for (auto& i : itens) {
      // Items 1 and 2 share order 1, so the order is inserted only if it does not exist yet.
      db.exec(
          "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, EXPEDIDO) "
          "SELECT :1, :2, 1 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO "
          "WHERE SEQUENCIAL_PEDIDO = :1)",
          {{"1", i.pedido}, {"2", i.romaneio}});
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
          "SEQUENCIAL_PRODUTO, EXPEDIDO, QUANTIDADE_PESO_BRUTO, QUANTIDADE_PESO, "
          "QUANTIDADE_EXPEDIDO) VALUES (:1, :2, :3, :4, :5, :6, :7)",
          {{"1", i.item},
           {"2", i.pedido},
           {"3", i.produto},
           {"4", i.expedido},
           {"5", i.bruto},
           {"6", i.liquido},
           {"7", i.caixas}});
    }
    // The right to release starts switched off; the tests that need it turn it on.
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
        "LIBERA_CARREGAMENTO_DIVERGENTE) VALUES (1, 'SUPER', 0)");
    db.addUser("SUPER", "certa");
    form = make<TF_VerificaPeso>(&Application(), "F_VerificaPeso");
    form->AbrePesagem(101);
  }
  ~VerificaPesoTest() override { ClearRecordedMails(); }

  // Fills in the password dialog with the user added in the constructor. It says nothing about the
  // right to release, which is checked after the login.
  void Entra(TF_Verifica_Senha& s) {
    s.Usuario->typeAndLeave("SUPER");
    s.Senha->typeText("certa");
    s.B_OK->userClick();
  }

  TF_VerificaPeso* form{};
};

TEST_F(VerificaPesoTest, ShowsTheWeighingAgainstEveryRomaneioItServes) {
  ui.onModal<TF_VerificaPeso>([&](TF_VerificaPeso& f) {
    EXPECT_EQ(f.lblPesagem->Caption, "7 - ABC1234 - 15/03/2024 10:00");
    EXPECT_EQ(f.lblRomaneio->Caption, "101 - 15/03/2024");
    EXPECT_EQ(f.lblBrutoPesagem->Caption, "15.060,000");  // hooks and pallets included
    EXPECT_EQ(f.lblDiferenca->Caption, "290,000");
    // The items of 101 and 103, 5000 + 4000, plus 60 for hooks and pallets. The unshipped item of
    // 999 is left out, as are its 9 boxes from the 100 + 50 below.
    EXPECT_EQ(f.lblPesoBrutoRomaneio->Caption, "9.060,000");  // 101 with its child 103
    EXPECT_EQ(f.lblCaixasRomaneio->Caption, "150");
    // Only the romaneios tied directly to the weighing are named; the child 103 counts in the
    // weights but is not listed.
    EXPECT_EQ(f.lblRomaneiosPesagem->Caption, "101, 102");
    f.B_Sair->userClick();
  });
  EXPECT_NE(form->ShowModal(), mrOk);
  // Closing the window also closes its query, so AbrePesagem is what fills it again.
  EXPECT_FALSE(form->Q_Pesagem->Active());
}

// A correct password is not enough. The first attempt logs in without the right and must write
// nothing; the second, after the right is granted, goes on to the justification. Both run in the
// same open window, so the right has to be read again on each click.
TEST_F(VerificaPesoTest, OnlyASupervisorWithTheRightReleasesWithAJustification) {
  ui.onModal<TF_VerificaPeso>([&](TF_VerificaPeso& f) {
    ui.onModal<TF_Verifica_Senha>([&](TF_Verifica_Senha& s) { Entra(s); });
    ui.expectDlg(mtWarning, "Usuário sem permissão para Liberar Divergência de Peso!");
    f.btnLiberar->userClick();
    EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "USUARIO_LIBERACAO_PESO IS NOT NULL"), 0);

    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET LIBERA_CARREGAMENTO_DIVERGENTE = 1");
    ui.onModal<TF_Verifica_Senha>([&](TF_Verifica_Senha& s) { Entra(s); });
    ui.onModal<TF_PesagemJustificativaDivergenciaCarregamento>([&](auto& j) {
      // What the window hands to the justification must match what it shows: the net weight on the
      // scale, the shipped weight and their difference, 15350 - 15060 = 290.
      const TDadosJustificativa& d = j.dadosJustificativa;
      EXPECT_EQ(d.pesagem1, 15350);
      EXPECT_EQ(d.pesagem2, 15060);
      EXPECT_EQ(d.diferenca, 290);
      EXPECT_EQ(d.limiteMaior, 300);  // no fleet type: the company's limits
      EXPECT_EQ(d.limiteMenor, 200);
      EXPECT_EQ(d.romaneio, "101, 102");
      EXPECT_EQ(d.usuario, "SUPER");
      EXPECT_EQ(j.lblMensagem->Caption, "\"Diferença de peso maior que o limite permitido\"");
      j.mmoJustificativa->typeText("Balança com defeito");
      j.B_Gravar->userClick();
    });
    f.btnLiberar->userClick();
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  // Both romaneios of the weighing are released. The child 103 has no weighing and is not marked.
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "USUARIO_LIBERACAO_PESO = 'SUPER'"), 2);
}

TEST_F(VerificaPesoTest, WeighingInTwoPlacesShowsTheDifferenceOfEach) {
  db.exec(
      "UPDATE VORTA_PEC.PESAGEM SET PESAGEM_LOCAL_EMBARQUE = 1, PESO_BRUTO_PARCIAL = 12000, "
      "LOCAL_PESAGEM_PARCIAL = 1, LOCAL_PESAGEM_FINAL = 2");
  // The constructor had already loaded the weighing, so it is opened again to pick up the change
  // above.
  form->AbrePesagem(101);
  ui.onModal<TF_VerificaPeso>([&](TF_VerificaPeso& f) {
    EXPECT_FALSE(f.grpDiferenca->Visible());
    // Boxes: 12000 - 5000 on the scale, 10000 of boxes and 40 of pallets shipped.
    EXPECT_EQ(f.lblDiferencaCaixaria->Caption, "Caixaria -3.040,000 Kg");
    // Rail: 20350 - 12000 on the scale, 5000 of carcasses and 20 of hooks shipped.
    EXPECT_EQ(f.lblDiferencaTendal->Caption, "Tendal 3.330,000 Kg");
    // The two places add up to the difference of the single weighing: -3040 + 3330 = 290.
    EXPECT_EQ(f.lblDiferencaTotal->Caption, "Total 290,000 Kg");
    f.B_Sair->userClick();
  });
  form->ShowModal();
  // Shown again, the window still lacks only the one box it hides.
  const int altura = form->Height;
  ui.onModal<TF_VerificaPeso>([&](TF_VerificaPeso& f) { f.B_Sair->userClick(); });
  form->ShowModal();
  EXPECT_EQ(form->Height, altura);
}

TEST_F(VerificaPesoTest, FleetTypeLimitsCountOnlyWhenBothAreAboveZero) {
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET LIBERA_CARREGAMENTO_DIVERGENTE = 1");
  db.exec("INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, ID_TIPO_FROTA) VALUES (4, 9)");
  // Gives every romaneio vehicle 4, which leads through its equipment row to fleet type 9 and that
  // type's limits.
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 4");
  // The limits are taken as a pair. With 500 and 0 the result is the company's 300 and 200, not a
  // mixture such as 500 and 200.
  struct Caso {
    double maximo, minimo;
    double limiteMaior, limiteMenor;  // passed to the justification
  } casos[] = {{500, 400, 500, 400}, {500, 0, 300, 200}, {0, 400, 300, 200}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.maximo) + "/" + std::to_string(c.minimo));
    // Replaces the previous case's limits, so that only one row exists for fleet type 9.
    db.exec("DELETE FROM VORTA_FRO.TIPO_FROTA");
    db.exec(
        "INSERT INTO VORTA_FRO.TIPO_FROTA (ID_TIPO_FROTA, PESO_MAXIMO_FROTA_BALANCAO, "
        "PESO_MINIMO_FROTA_BALANCAO) VALUES (9, :1, :2)",
        {{"1", c.maximo}, {"2", c.minimo}});
    ui.onModal<TF_Verifica_Senha>([&](TF_Verifica_Senha& s) { Entra(s); });
    ui.onModal<TF_PesagemJustificativaDivergenciaCarregamento>([&](auto& j) {
      EXPECT_EQ(j.dadosJustificativa.limiteMaior, c.limiteMaior);
      EXPECT_EQ(j.dadosJustificativa.limiteMenor, c.limiteMenor);
      EXPECT_EQ(j.lblValor[3]->Caption, FormatFloat("###,###,##0", c.limiteMaior) + " Kg");
      j.B_Sair->userClick();
    });
    form->btnLiberar->userClick();
  }
  // Each justification was left through B_Sair, so none of the passes may have released anything.
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "USUARIO_LIBERACAO_PESO IS NOT NULL"), 0);
}

}  // namespace
}  // namespace vorta
