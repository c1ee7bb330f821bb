// The order's printouts from the list: the order report on screen, the
// approval annex and the future-market acceptance document.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/U_Preview.h"
#include "frame/tests/PdfText.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "livestock/settlement/U_AutenticaSenha.h"
#include "platform/core/ScopeExit.h"
#include "platform/net/Smtp.h"
#include "platform/net/tests/LocalSmtpServer.h"
#include "platform/report/Banded.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Prints, stores or mails order 1 through the order list form and checks the text that comes out.
// The fixture seeds the order before AbreLista opens the list; company parameters may still change
// afterwards, since the list's methods pick them up at the call. Output is read from one of three
// places: the text items of the on-screen report, a PDF column read through PdfText, or the
// message a local SMTP server received. Expected boxes and modal handlers are registered before
// the click that raises them, because the click returns only once they are answered.
class ImpressaoOrdem : public PurchasingTest {
 protected:
  ImpressaoOrdem() {
    // Values in colunas are SQL text, so a string carries its own quotes inside the C++ literal.
    InsereOrdem({.numero = 1,
                 .situacao = "FE",
                 .colunas = {{"JUSTIFICATIVA_ACIMA_TABELA", "'Lote de animais precoces'"}}});
    InsereItem(1, 1, 1, 10, 18, 300);  // 10 heads of 18 @ at 300: 54.000,00
    db.exec(
        "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET TERMO_DE_ACEITE = 'Declaro aceitar "
        "as condicoes desta ordem'");
  }

  // Prints from the list and returns the text of the report on screen, one string per text item in
  // page order. Lines and other drawn items are skipped. The handler runs while the preview is
  // open, inside the B_Print click, so textos is already filled when the click returns; B_Sair
  // must be clicked or the preview would stay open.
  std::vector<std::string> Visualiza() {
    std::vector<std::string> textos;
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      for (const Page& pagina : p.ppViewer1->Report()->Generate().Pages)
        for (const PageItem& item : pagina.Items)
          if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
      p.B_Sair->userClick();
    });
    lista->B_Print->userClick();
    return textos;
  }
};

// The report on screen: the order with its items and, only when the order
// has some, its advances.
TEST_F(ImpressaoOrdem, TheOrderReportShowsItsItemsAndItsAdvances) {
  AbreLista();
  std::vector<std::string> t = Visualiza();
  // Counts whole items equal to s, not substrings. It holds t by reference, so after t is assigned
  // again the same lambda counts in the second printout.
  auto tem = [&](const std::string& s) { return std::count(t.begin(), t.end(), s); };
  EXPECT_EQ(tem("Ordem de Compra 1"), 1);
  EXPECT_EQ(tem("ANTONIO DA BOA VISTA"), 1);
  EXPECT_EQ(tem("Boi Gordo"), 1);
  EXPECT_EQ(tem("54.000,00"), 2);  // the item and the order's total
  EXPECT_EQ(tem("Declaro aceitar as condicoes desta ordem"), 1);
  EXPECT_EQ(tem("Adiantamentos"), 0);

  // The advance is added with the list still open, and the next print must show it: the report
  // reads advances when it is printed, not when the list opens.
  db.exec(
      "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
      "ID_ORDEM_COMPRA_GADO, DATA_PAGAMENTO, TIPO, FAVORECIDO, VALOR, DEDUZ_ACERTO_FINAL) VALUES "
      "(1, 1, DATE '2024-03-10', 'PIX', 'ANTONIO', 1500, 1)");
  t = Visualiza();
  EXPECT_EQ(tem("Adiantamentos"), 1);
  EXPECT_EQ(tem("1.500,00"), 2);  // the advance and the total of advances
}

// The annex exists only for a company that approves its orders, and a
// second one replaces the first; it shows the justification when there is
// one.
TEST_F(ImpressaoOrdem, TheApprovalAnnexReplacesTheEarlierOne) {
  AbreLista();
  lista->gerarAnexoParaAprovacao();
  // The fixture leaves approval off, so the first call must write nothing; the same call writes
  // once the parameter is 1.
  EXPECT_EQ(db.count("VORTA_GER.WORKFLOW_ANEXO"), 0);
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  lista->gerarAnexoParaAprovacao();
  lista->gerarAnexoParaAprovacao();
  // The queries below have no WHERE clause, so they rely on this being the single annex; the
  // assertion stops the case before they read anything else.
  ASSERT_EQ(db.count("VORTA_GER.WORKFLOW_ANEXO", "ID_TABELA_BASE = 8 AND CHAVE = 1"), 1);
  EXPECT_EQ(db.value("SELECT NOME_ANEXO || '/' || USUARIO_CRIACAO FROM VORTA_GER.WORKFLOW_ANEXO")
                .AsString(),
            "OC_MATERIA_PRIMA1/VORTA");
  const std::string texto =
      PdfText(db.value("SELECT ANEXO FROM VORTA_GER.WORKFLOW_ANEXO").AsString());
  for (const char* s : {"Ordem de Compra Nº 1", "Valor Tabela", "Tolerância",
                        "Lote de animais precoces", "VORTA - Sistemas Corporativos"})
    EXPECT_NE(texto.find(s), std::string::npos) << s << "\n" << texto;
  // This label belongs to the acceptance document, where the next case requires it. Its absence
  // here tells the two PDFs apart, as both name the order.
  EXPECT_EQ(texto.find("KM Total:"), std::string::npos);
}

// The PDF goes into a column of the order's own row, not among the workflow annexes. The query
// reads it without a WHERE clause, which works because the fixture holds a single order.
TEST_F(ImpressaoOrdem, TheAcceptanceDocumentIsStoredWithTheOrder) {
  AbreLista();
  lista->gravaPDFOrdemCompra(1);
  const std::string texto =
      PdfText(db.value("SELECT PDF_ACEITE_NEGOCIACAO_M_FUTURO FROM VORTA_PEC.ORDEM_COMPRA_GADO")
                  .AsString());
  EXPECT_NE(texto.find("Ordem de Compra 1"), std::string::npos) << texto;
  EXPECT_NE(texto.find("KM Total:"), std::string::npos) << texto;
}

// "&Enviar": the order report as ORDEM_COMPRA.PDF from the buyer's address
// to the rancher's, through the company's SMTP server; the rancher's stored
// password choice is reset to not remembered.
TEST_F(ImpressaoOrdem, TheOrderIsMailedToTheRancher) {
  // The server starts first because its port is written to the company's record below.
  LocalSmtpServer servidor;
  SetMailSender(SmtpSender());
  // Takes the SMTP sender out again however the case ends, including an ASSERT that returns early,
  // so later cases don't send through it.
  ScopeExit volta([] { SetMailSender({}); });
  db.exec(
      "UPDATE VORTA_FIS.EMPRESA SET SMTP = '127.0.0.1', PORTA = :P, POP3 = 110, "
      "E_MAIL_COMPRADOR = 'compras@frigomodelo.com.br', UTILIZA_AUTENTICACAO_SERVIDOR = 0, "
      "POSSUI_CONEXAO_SEGURA_SSL = 0",
      {{"P", Variant(servidor.Port())}});
  // Both columns start filled, so the final 0/- can only come from the reset made by the sending.
  db.exec(
      "UPDATE VORTA_VEN.ENTIDADE SET E_MAIL = 'antonio@boavista.com.br', "
      "GRAVAR_SENHA_AUTENTICACAO_MAIL = 1, SENHA_AUTENTICACAO_MAIL = 'x' WHERE ID_ENTIDADE = 180");
  const auto pasta = std::filesystem::temp_directory_path() / "vorta-oc-mail";
  std::filesystem::create_directories(pasta);
  const auto antes = std::filesystem::current_path();
  // Files written by relative path during the sending land in this folder, which is removed at the
  // end.
  std::filesystem::current_path(pasta);
  AbreLista();
  ui.expectBox("Deseja enviar a Ordem de Compra 1 por e-mail ao Fornecedor?").reply(IDYES);
  lista->b_enviar->userClick();
  // Restored before the first ASSERT, which could leave the case with the whole process still in
  // the temporary folder.
  std::filesystem::current_path(antes);

  const LocalSmtpServer::Received& r = servidor.Wait();
  ASSERT_TRUE(r.Entregue);
  EXPECT_EQ(r.MailFrom, "compras@frigomodelo.com.br");
  EXPECT_EQ(r.RcptTo, std::vector<std::string>{"antonio@boavista.com.br"});
  ParsedMail mail = ParseMail(r.Data);
  EXPECT_EQ(mail.Decoded("Subject"), "Referente à Ordem de Compra 1");
  // Guards the indexing below: part 0 is the message text, part 1 the attached report.
  ASSERT_EQ(mail.Parts.size(), 2u);
  EXPECT_NE(mail.Parts[0].Body.find("Segue e-mail com o arquivo ORDEM_COMPRA.PDF anexado "
                                    "referente a Ordem de Compra 1"),
            std::string::npos);
  EXPECT_EQ(mail.Parts[1].Param("Content-Disposition", "filename"), "ORDEM_COMPRA.PDF");
  EXPECT_NE(PdfText(mail.Parts[1].Body).find("Ordem de Compra 1"), std::string::npos);
  // NVL turns an empty password into a visible dash, since a null would vanish in the
  // concatenation.
  EXPECT_EQ(db.value("SELECT GRAVAR_SENHA_AUTENTICACAO_MAIL || '/' || "
                     "NVL(SENHA_AUTENTICACAO_MAIL, '-') FROM VORTA_VEN.ENTIDADE WHERE "
                     "ID_ENTIDADE = 180")
                .AsString(),
            "0/-");
  std::filesystem::remove_all(pasta);
}

// The confirmation comes first, then the buyer's address, then the rancher's. With both missing
// only the buyer's is told; once it is filled in, the rancher's is. Answering no ends the sending
// before either check, so the last click raises no error although the rancher's address is still
// missing.
TEST_F(ImpressaoOrdem, MailingRefusesMissingAddresses) {
  AbreLista();
  ui.expectBox("Deseja enviar a Ordem de Compra 1 por e-mail ao Fornecedor?").reply(IDYES);
  ui.expectDlg(mtError, "É necessário configurar o mail do comprador.");
  lista->b_enviar->userClick();
  db.exec("UPDATE VORTA_FIS.EMPRESA SET E_MAIL_COMPRADOR = 'compras@frigomodelo.com.br'");
  ui.expectBox("Deseja enviar a Ordem de Compra 1 por e-mail ao Fornecedor?").reply(IDYES);
  ui.expectDlg(mtError, "É necessário configurar o mail do fornecedor FRIGORIFICO MODELO LTDA.");
  lista->b_enviar->userClick();
  ui.expectBox("Deseja enviar a Ordem de Compra 1 por e-mail ao Fornecedor?").reply(IDNO);
  lista->b_enviar->userClick();
}

// A server that asks for a login gets the buyer's password typed for the
// sending: an empty one is refused, and cancelling sends nothing; the box
// that would remember it is not offered.
TEST_F(ImpressaoOrdem, AServerWithLoginAsksTheBuyersPasswordForTheSending) {
  // The company has a remembered password, yet the form must open with an empty one: the stored
  // password is not offered for this sending.
  db.exec(
      "UPDATE VORTA_FIS.EMPRESA SET E_MAIL_COMPRADOR = 'compras@frigomodelo.com.br', "
      "UTILIZA_AUTENTICACAO_SERVIDOR = 1, GRAVAR_SENHA_AUTENTICACAO = 1, SENHA_AUTENTICACAO = "
      "'guardada'");
  db.exec(
      "UPDATE VORTA_VEN.ENTIDADE SET E_MAIL = 'antonio@boavista.com.br', "
      "GRAVAR_SENHA_AUTENTICACAO_MAIL = 1 WHERE ID_ENTIDADE = 180");
  AbreLista();
  ui.expectBox("Deseja enviar a Ordem de Compra 1 por e-mail ao Fornecedor?").reply(IDYES);
  bool pediu = false;
  ui.onModal<TF_AutenticaSenha>([&](TF_AutenticaSenha& a) {
    pediu = true;
    EXPECT_EQ(a.edtEmail->Text(), "compras@frigomodelo.com.br");
    EXPECT_EQ(a.edtSenha->Text(), "");
    EXPECT_FALSE(a.cbGravaSenha->Visible());
    ui.expectDlg(mtInformation, "Informe a senha e confirme!");
    a.B_Confirma->userClick();
    // Blanks count as no password, so the same refusal is expected again.
    a.edtSenha->typeText("   ");
    ui.expectDlg(mtInformation, "Informe a senha e confirme!");
    a.B_Confirma->userClick();
    a.B_Sair->userClick();
  });
  lista->b_enviar->userClick();
  // The checks inside the handler run only if the form opens; without this flag the case would
  // pass when no password was asked for.
  EXPECT_TRUE(pediu);
  // Cancelling leaves the rancher's choice at 1, whereas a completed sending resets it to 0.
  EXPECT_EQ(db.value("SELECT GRAVAR_SENHA_AUTENTICACAO_MAIL FROM VORTA_VEN.ENTIDADE WHERE "
                     "ID_ENTIDADE = 180")
                .AsFloat(),
            1);
}

// The buyer's password typed for a server that asks for a login opens the
// sending and is then forgotten: the rancher's record keeps no password,
// neither the one typed nor the one it held.
TEST_F(ImpressaoOrdem, ThePasswordTypedForTheSendingIsNotStored) {
  LocalSmtpServer::Options o;
  o.Auth = "PLAIN LOGIN";
  // The server's user is the buyer's address, which the form supplies as the login; the case types
  // only the password, and it must match the one set here.
  o.Usuario = "compras@frigomodelo.com.br";
  o.Senha = "segredo1";
  LocalSmtpServer servidor(o);
  SetMailSender(SmtpSender());
  ScopeExit volta([] { SetMailSender({}); });
  db.exec(
      "UPDATE VORTA_FIS.EMPRESA SET SMTP = '127.0.0.1', PORTA = :P, POP3 = 110, "
      "E_MAIL_COMPRADOR = 'compras@frigomodelo.com.br', UTILIZA_AUTENTICACAO_SERVIDOR = 1, "
      "POSSUI_CONEXAO_SEGURA_SSL = 0",
      {{"P", Variant(servidor.Port())}});
  db.exec(
      "UPDATE VORTA_VEN.ENTIDADE SET E_MAIL = 'antonio@boavista.com.br', "
      "GRAVAR_SENHA_AUTENTICACAO_MAIL = 1, SENHA_AUTENTICACAO_MAIL = 'x' WHERE ID_ENTIDADE = 180");
  // A folder name of its own keeps the removal below from touching the folder of the other mailing
  // case.
  const auto pasta = std::filesystem::temp_directory_path() / "vorta-oc-mail-login";
  std::filesystem::create_directories(pasta);
  const auto antes = std::filesystem::current_path();
  std::filesystem::current_path(pasta);
  AbreLista();
  ui.expectBox("Deseja enviar a Ordem de Compra 1 por e-mail ao Fornecedor?").reply(IDYES);
  ui.onModal<TF_AutenticaSenha>([&](TF_AutenticaSenha& a) {
    a.edtSenha->typeText("segredo1");
    a.B_Confirma->userClick();
  });
  lista->b_enviar->userClick();
  std::filesystem::current_path(antes);
  // Removed only after the working folder is restored, since some platforms refuse to delete the
  // current directory.
  std::filesystem::remove_all(pasta);

  const LocalSmtpServer::Received& r = servidor.Wait();
  ASSERT_TRUE(r.Entregue);
  EXPECT_EQ(r.Login, "compras@frigomodelo.com.br");
  EXPECT_EQ(db.value("SELECT GRAVAR_SENHA_AUTENTICACAO_MAIL || '/' || "
                     "NVL(SENHA_AUTENTICACAO_MAIL, '-') FROM VORTA_VEN.ENTIDADE WHERE "
                     "ID_ENTIDADE = 180")
                .AsString(),
            "0/-");
}

// A send the server refuses is told and stores no password choice.
TEST_F(ImpressaoOrdem, AFailedSendIsToldAndStoresNothing) {
  LocalSmtpServer::Options o;
  // Only the recipient is refused, so the connection and the sender's address are in order and the
  // failure comes from the server's answer.
  o.Recusa = "antonio@boavista.com.br";
  LocalSmtpServer servidor(o);
  SetMailSender(SmtpSender());
  ScopeExit volta([] { SetMailSender({}); });
  db.exec(
      "UPDATE VORTA_FIS.EMPRESA SET SMTP = '127.0.0.1', PORTA = :P, E_MAIL_COMPRADOR = "
      "'compras@frigomodelo.com.br'",
      {{"P", Variant(servidor.Port())}});
  db.exec(
      "UPDATE VORTA_VEN.ENTIDADE SET E_MAIL = 'antonio@boavista.com.br', "
      "GRAVAR_SENHA_AUTENTICACAO_MAIL = 1 WHERE ID_ENTIDADE = 180");
  const auto antes = std::filesystem::current_path();
  // The working folder is the system's temporary folder itself, so it must not be removed at the
  // end as the other mailing cases do with theirs.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  AbreLista();
  ui.expectBox("Deseja enviar a Ordem de Compra 1 por e-mail ao Fornecedor?").reply(IDYES);
  // One failed sending raises two error boxes, and both need an expectation before the click.
  ui.expectDlg(mtError, "Problemas no envio do e-mail...");
  ui.expectDlg(mtError, "Problemas no envio do e-mail do fornecedor ...");
  lista->b_enviar->userClick();
  std::filesystem::current_path(antes);
  // The reset seen after a successful sending must not happen here, so the choice stays at the 1
  // set above.
  EXPECT_EQ(db.value("SELECT GRAVAR_SENHA_AUTENTICACAO_MAIL FROM VORTA_VEN.ENTIDADE WHERE "
                     "ID_ENTIDADE = 180")
                .AsFloat(),
            1);
}

}  // namespace vorta
