// Mailing authorised NF-e again and exporting their XML from the console,
// through the document manager's stand-in.
#include <chrono>
#include <filesystem>

#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

// The tests run on state shared through the base fixture: `db` holds the notes, `ui` the dialogs
// each click must meet, and `manager` the scripted replies and the requests it received. Replies
// and dialogs are set up before the click that uses them.
class EmailXmlNFe : public EdocsTest {
 protected:
  // Romaneio 1 with two authorised notes; the second note's recipient has
  // no invoicing address, the first one's a second address.
  std::vector<int> Autorizadas() {
    std::vector<int> notas = Fatura(1, 2);
    Romaneio(1, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
    // Entity 100 gets a second 'FA' address, stored with blanks around it on purpose: the request
    // is expected to carry it trimmed.
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "VALUES (2, 100, 'FA', ' compras@boibom.com.br ')");
    // Done after the sending, so both notes are authorised with their original recipient and only
    // the later mailing sees entity 101. NOME_DEST is the name the log shows for the missing
    // address.
    db.exec(
        "UPDATE VORTA_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = 101, NOME_DEST = 'SEM EMAIL' WHERE "
        "ID_NOTA_FISCAL = :ID",
        {{"ID", Variant(notas[1])}});
    for (int id : notas) EXPECT_EQ(Situacao(id), "A");
    return notas;
  }
  // An empty folder of the running test's own. It is wiped first because files left by an earlier
  // run could satisfy the check for an exported file or break the check that nothing was written.
  std::string Pasta() {
    std::string pasta = ::testing::TempDir() + "edoc_xml_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    return pasta;
  }
};

// Two notes give two requests: note 1 has two addresses, note 2 none. The refusal of note 1's
// second address doesn't keep the run from reaching note 2, whose missing address is logged after
// it.
TEST_F(EmailXmlNFe, EachInvoicingAddressOfTheRecipientGetsTheNote) {
  std::vector<int> notas = Autorizadas();
  // The first address goes; the second is refused, which ends that note.
  manager.Programa("nfe", "email", Manager::Atrasar(std::chrono::milliseconds(0)));
  manager.Programa("nfe", "email", Manager::Recusar("Servidor de email fora do ar"));
  std::vector<std::string> verdes, vermelhas;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja reenviar o email da nota Fiscal eletrônica?").reply(mrYes);
    f.btnReenviaEmail->userClick();
    // The log is copied out here because the form is handed only to this callback.
    verdes = Log(f, clGreen);
    vermelhas = Log(f, clRed);
    EXPECT_TRUE(f.btnReenviaEmail->Enabled());
  });
  auto pedidos = manager.Requisicoes("nfe", "email");
  ASSERT_EQ(pedidos.size(), 2u);
  // The whole map is compared, so an extra field fails the test as much as a missing one. The
  // empty copy fields are sent too.
  EXPECT_EQ(pedidos[0].Campos,
            (std::map<std::string, std::string>{
                {"EmailDestinatario", "fiscal@boibom.com.br"},
                {"ChaveNota", Chave(notas[0])},
                {"EmailCCo", ""},
                {"EmailCC", ""},
                {"Assunto", "NOTA FISCAL ELETRÔNICA : 1"},
                {"Texto", "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"},
                {"AnexaPDF", "1"}}));
  EXPECT_EQ(pedidos[1].Campos["EmailDestinatario"], "compras@boibom.com.br");
  EXPECT_EQ(vermelhas, (std::vector<std::string>{
                           "EspdManException Servidor de email fora do ar",
                           "Não  existe email cadastrado para destinatário: SEM EMAIL, nota :2"}));
  // Note 1 is reported green for its first address although its second one failed: success is
  // logged by address, not by note.
  EXPECT_EQ(verdes, (std::vector<std::string>{"Email enviado com sucesso! Nota: 1 ! Destinatário "
                                              ":ACOUGUE BOI BOM LTDA"}));
}

// A company that mails boletos with its notes is asked about them too,
// whatever it answered about the notes: each title's stored boleto is
// queued for the client's finance address, the PDF attached. Without an
// address the console says so once.
TEST_F(EmailXmlNFe, TheBoletosAreMailedAgainWhenTheCompanyDoes) {
  Autorizadas();
  ParametroNFe("ENVIAR_EMAIL_BOLETO", "1");
  // These rows form a chain: PARAMETROS points to text 5, which belongs to process 1, whose
  // default sender must end up on the queued mail.
  db.exec("INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, "
          "REMETENTE_DEFAULT) VALUES (1, 'FINANCEIRO', 'cobranca@frigorifico.com.br')");
  // The tag in the subject is replaced by the note's number, so note 1's subject becomes 'Boleto
  // da NF 1'.
  db.exec("INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, "
          "MENSAGEM) VALUES (5, 1, 'Boleto da NF <TITULO_NUMERO_NOTA>', 'Segue o boleto "
          "<LISTA_ANEXO> de <CLIENTE_RAZAO_SOCIAL>.')");
  db.exec("INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO, ID_AUTO_TEXTO) "
          "VALUES (1, 1, 5)");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  // Run twice with the same answers, no to the notes and yes to the boletos, so that the finance
  // address added in between is the only difference.
  auto Reenvia = [&] {
    std::vector<std::string> vermelhas;
    Romaneio(1, [&](TF_eDoc& f) {
      f.btnSelecionarTodos->userClick();
      ui.expectDlg(mtConfirmation, "Deseja reenviar o email da nota Fiscal eletrônica?")
          .reply(mrNo);
      ui.expectDlg(mtConfirmation,
                   "Deseja reenviar o email dos boletos das nota Fiscal eletrônica?")
          .reply(mrYes);
      f.btnReenviaEmail->userClick();
      vermelhas = Log(f, clRed);
      EXPECT_TRUE(f.btnReenviaEmail->Enabled());
    });
    return vermelhas;
  };
  const std::vector<std::string> semEndereco = Reenvia();
  // Two notes are selected, yet a single red line is expected.
  ASSERT_EQ(semEndereco.size(), 1u) << semEndereco[0];
  EXPECT_NE(semEndereco.at(0).find("É necessário informar o email do destinatário(Grupo Financeiro "
                                "dos emails da Entidade) para a NFe "),
            std::string::npos)
      << semEndereco[0];
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 0);

  // The boletos look for type 'FI'; the 'FA' addresses entity 100 already has did not serve in the
  // first run.
  db.exec("INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
          "VALUES (3, 100, 'FI', 'financeiro@boibom.com.br')");
  EXPECT_EQ(Reenvia(), std::vector<std::string>{});
  EXPECT_TRUE(manager.Requisicoes("nfe", "email").empty());
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO",
                     "TABELA = 'VORTA_FIN.TITULO_RECEBER' AND DESTINATARIO = "
                     "'financeiro@boibom.com.br' AND REMETENTE = 'cobranca@frigorifico.com.br' "
                     "AND ASSUNTO = 'Boleto da NF 1'"),
            1);
  // Both titles have their PDF queued, although note 2's NF-e now names recipient 101, which has
  // no finance address.
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO_ANEXO A, VORTA.NOTIFICACAO N",
                     "N.ID_NOTIFICACAO = A.ID_NOTIFICACAO AND A.NOME_ARQUIVO LIKE 'Tit%.pdf' AND "
                     "A.ANEXO IS NOT NULL"),
            2);
}

TEST_F(EmailXmlNFe, TheXmlOfEachNoteIsSavedUnderItsKey) {
  std::vector<int> notas = Autorizadas();
  const std::string pasta = Pasta();
  std::vector<std::string> log;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja realmente Exportar o XML?").reply(mrYes);
    ui.expectFileDialog("TFolderDialog").file(pasta);
    f.btnExportaXML->userClick();
    log = Log(f, clGreen);
  });
  // Each file is named by the note's key and must equal the XML stored in the database, byte for
  // byte.
  for (int id : notas) {
    const std::string arquivo = pasta + "/" + Chave(id) + ".xml";
    ASSERT_TRUE(FileExists(arquivo)) << arquivo;
    EXPECT_EQ(ReadFileText(arquivo), Coluna(id, "ARQUIVO_NFE").AsString());
  }
  // One line for the whole export, naming the folder, not one for each note.
  EXPECT_EQ(log, (std::vector<std::string>{"Xml gerado com Sucesso no caminho: " + pasta}));
}

// The first refusal ends the run: with two notes selected, the manager gets one request and no
// file is left behind.
TEST_F(EmailXmlNFe, AManagerErrorStopsTheExportWithItsMessage) {
  std::vector<int> notas = Autorizadas();
  const std::string pasta = Pasta();
  manager.Programa("nfe", "xml", Manager::Recusar("XML indisponível"));
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja realmente Exportar o XML?").reply(mrYes);
    ui.expectFileDialog("TFolderDialog").file(pasta);
    ui.expectDlg(mtError, "Problemas ao exportar XML!\rEspdManException XML indisponível");
    f.btnExportaXML->userClick();
    // The log line starts with a blank that the dialog's text doesn't have.
    EXPECT_EQ(Log(f, clRed),
              (std::vector<std::string>{" Problemas ao exportar XML!\rEspdManException XML "
                                        "indisponível"}));
    EXPECT_TRUE(f.btnExportaXML->Enabled());
  });
  EXPECT_TRUE(std::filesystem::is_empty(pasta));
  EXPECT_EQ(manager.Requisicoes("nfe", "xml").size(), 1u);
}

// One note in processing blocks the whole selection: note 1 is still authorised, but neither
// mailing nor export goes ahead for it. The warnings name only note 2.
TEST_F(EmailXmlNFe, NotesNeitherAuthorisedNorCancelledAreNamedAndNothingGoes) {
  std::vector<int> notas = Autorizadas();
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :ID",
          {{"ID", Variant(notas[1])}});
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtWarning,
                 "Para a(s) nota(s) 2 selecionada(s) não é permitido envio de email! Somente é "
                 "permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! ");
    f.btnReenviaEmail->userClick();
    ui.expectDlg(mtWarning,
                 "A(s) nota(s) 2 selecionada(s) não podem ser exportadas! Somente é permitido "
                 "exportar XML de notas fiscais Autorizadas ou Canceladas! ");
    f.btnExportaXML->userClick();
    f.btnDesmarcarTodos->userClick();
    ui.expectDlg(mtWarning, "Atenção! Selecione uma nota para prosseguir! ");
    f.btnExportaXML->userClick();
    // Leaving the folder dialog exports nothing.
    f.btnSelecionarTodos->userClick();
    // Inverting a full selection leaves nothing selected, and the toggle then marks the first row
    // alone. That is the authorised note, so the confirmation appears instead of the warning.
    f.btnInverterSelecao->userClick();
    f.DBTVRomaneio->userToggleCell(0, f.DBTVRomaneio->Columns(0));
    ui.expectDlg(mtConfirmation, "Deseja realmente Exportar o XML?").reply(mrYes);
    ui.expectFileDialog("TFolderDialog").cancel();
    f.btnExportaXML->userClick();
    EXPECT_TRUE(f.btnExportaXML->Enabled());
  });
  // Requests are kept by operation, so the sending done in Autorizadas doesn't count here.
  EXPECT_TRUE(manager.Requisicoes("nfe", "email").empty());
  EXPECT_TRUE(manager.Requisicoes("nfe", "xml").empty());
}

}  // namespace

}  // namespace vorta
