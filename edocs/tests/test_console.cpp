// The console's frame: opening on a note or a romaneio, the manager
// connection and the certificate, the refusals without control, the
// selection of notes and the billing-date control.
#include <cstdlib>

#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocObservacao.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/RotinasClausulaIn.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/net/tests/LocalSmtpServer.h"
#include "platform/net/tests/LocalTlsRelay.h"
#include "platform/office/PdfMerge.h"
#include "platform/os/Shell.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

class Console : public EdocsTest {};

TEST_F(Console, ANoteThatDoesNotExistIsNotManaged) {
  ui.expectDlg(mtWarning, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  TNFe nota;
  // A marker value: finding it unchanged afterwards shows that the record was not written to for a
  // missing note.
  nota.situacao = "x";
  F_eDoc->gerenciarNFe(999, nota);
  EXPECT_EQ(nota.situacao, "x");
  EXPECT_FALSE(F_eDoc->Visible());
  EXPECT_TRUE(manager.Requisicoes().empty());
}

TEST_F(Console, OpensOnANoteWithItsFieldsAndTheManagersState) {
  std::vector<int> notas = Fatura(1);
  // A date this far off keeps the expiry warning away, so lblInfoCertificado can be expected empty
  // below.
  manager.VencimentoCertificado("31/12/2099");
  Nota(notas[0], [&](TF_eDoc& f) {
    EXPECT_EQ(f.Caption, "Gerenciador e-Doc");
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetNFe);
    // A console opened on one note hides the romaneio page; the block further down opens it the
    // other way.
    EXPECT_FALSE(f.TabSheetRomaneio->TabVisible);
    EXPECT_EQ(f.CamposNFe["TIPO"]->Text(), "Saída");
    EXPECT_EQ(f.CamposNFe["SITUACAO_NOTA"]->Text(), "Digitação");
    EXPECT_EQ(f.CamposNFe["NOME_DEST"]->Text(), "ACOUGUE BOI BOM LTDA");
    EXPECT_FALSE(f.GroupCancelamento->Visible());
    EXPECT_FALSE(f.FSemControle);
    EXPECT_EQ(f.lblAmbiente->Caption, "Homologação");
    EXPECT_EQ(f.lblSefaz->Caption, "Serviço em Operação");
    EXPECT_EQ(f.lblInfoDataCertificado->Caption, "31/12/2099");
    EXPECT_EQ(f.lblInfoCertificado->Caption, "");
    EXPECT_EQ(f.ComboBoxMotivoContingencia->Items.Lines(),
              (std::vector<std::string>{"SEFAZ fora do ar", "Falha de comunicação"}));
  });
  // The romaneio page's print group.
  Romaneio(1, [&](TF_eDoc& f) {
    f.configurarBotoesAba();
    EXPECT_EQ(f.LblDanfeDacte->Caption, "DAMDFE");
    EXPECT_EQ(f.LblDanfeDacte->Left, 273);
    EXPECT_EQ(f.btnImprime->Left, 274);
    EXPECT_TRUE(f.btnTermoCompromisso->Visible());
    EXPECT_FALSE(f.btnCertificados->Visible());
  });
}

// Moving to a shipment of another company shows "Monitoramento" as that
// company's trips call for it.
TEST_F(Console, TheShipmentsCompanyDecidesWhetherItsTripIsMonitored) {
  Fatura(1);
  std::vector<int> outra = Fatura(2);
  ParametroVendas("UTILIZA_MONITORAMENTO_VIAGEM", "1");
  // The value is passed as an SQL literal, so text carries its own quotes while numbers and NULL
  // are written bare.
  ParametroVendas("LAYOUT_INTEGRACAO", "'R'");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE ID_NOTA_FISCAL = :N",
          {{"N", Variant(outra[0])}});
  // The form is built by hand here because the test lists two shipments at once. Any earlier
  // instance is freed before the global is replaced.
  if (F_eDoc) F_eDoc->Free();
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  // Only registers the steps; they run when gerenciarRomaneio opens the form at the end of the
  // test.
  ui.onModal<TF_eDoc>([&](TF_eDoc& f) {
    ASSERT_EQ(f.Q_Romaneio->RecordCount(), 2);
    EXPECT_TRUE(f.btnMonitoramento->Visible());
    // Locate is used just to learn the row of shipment 2. First then goes back to shipment 1, so
    // the click on that row is a real change of record and has to refresh the button.
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(2)));
    const int linha = f.DBTVRomaneio->FocusedRowIndex();
    f.Q_Romaneio->First();
    f.DBTVRomaneio->userClickRow(linha);
    EXPECT_FALSE(f.btnMonitoramento->Visible());
    f.Close();
  });
  // List 14 is how gerenciarRomaneio learns which shipments to show. It is cleared first so that
  // values left from before cannot add to the two expected.
  LimpaClausulaIn(14);
  InsereClausulaIn(14, Variant(1));
  InsereClausulaIn(14, Variant(2));
  F_eDoc->gerenciarRomaneio();
}

TEST_F(Console, TheCertificatesExpiryIsWarnedWithinTheNoticeDays) {
  std::vector<int> notas = Fatura(1);
  // The first two cases stand on either side of the limit: 50 days ahead is silent and 49 warns.
  // Counted from kInicio, 15/03/2024, those are 04/05/2024 and 03/05/2024. Day 0 still counts as
  // the last valid day, and -1 as expired.
  struct Caso {
    double dias;
    std::string aviso;
  } casos[] = {{50, ""},
               {49, "Faltam 49 Dia(s) para vencer o Certificado Digital!"},
               {0, "O Certificado Digital Vence Hoje!"},
               {-1, "O Certificado Digital expirou!"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.dias);
    manager.VencimentoCertificado(FormatDateTime("dd/mm/yyyy", kInicio + caso.dias));
    Nota(notas[0], [&](TF_eDoc& f) {
      EXPECT_EQ(f.lblInfoCertificado->Caption, caso.aviso);
      EXPECT_EQ(f.lblInfoDataCertificado->Color, caso.aviso.empty() ? clBlack : clRed);
    });
  }
  // A manager that gives no date is a case of its own, with its own text, and is not treated as an
  // expired certificate.
  manager.VencimentoCertificado("");
  Nota(notas[0], [&](TF_eDoc& f) {
    EXPECT_EQ(f.lblInfoCertificado->Caption, "Data de Validade do Certificado não encontrada!");
  });
}

TEST_F(Console, MissingParametersAreShownAndNothingIsSent) {
  std::vector<int> notas = Fatura(1);
  // One missing parameter is enough: the console shows the error, opens without control, and does
  // not contact the manager at all, as the empty request list confirms.
  ParametroNFe("EDOC_DELIMITADOR", "NULL");
  ui.expectBox(
        "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r"
        "Atenção! Delimitador não configurado!")
      .withCaption("Gerenciador e-Doc");
  ui.expectDlg(mtError, "Não foi possível localizar o certificado digital").containing();
  Nota(notas[0], [&](TF_eDoc& f) {
    EXPECT_TRUE(f.FSemControle);
    EXPECT_TRUE(f.pnlStatusComunicacaoManager->Visible());
  });
  EXPECT_TRUE(manager.Requisicoes().empty());
}

TEST_F(Console, WithoutTheManagerSendResolveAndCancelAreRefused) {
  std::vector<int> notas = Fatura(1);
  ParametroNFe("EDOC_PORTA", std::to_string(manager.Porta() + 1));
  ui.expectDlg(mtError, "Não foi possível localizar o certificado digital").containing();
  // Pointers to members let one loop click three different buttons of a form that does not exist
  // yet when the table is built.
  struct Botao {
    TSpeedButton* TF_eDoc::*botao;
    const char* aviso;
  } botoes[] = {
      {&TF_eDoc::btnEnvia,
       "Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."},
      {&TF_eDoc::btnResolve,
       "Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."},
      {&TF_eDoc::btnCancela,
       "Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem "
       "Controle."}};
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_TRUE(f.FSemControle);
    EXPECT_EQ(f.MemoMensagemFalhaComunicacao->Text(),
              "\r\n\r\nAtenção! Falha de comunicação com o Manager eDoc! Verifique se ele está "
              "ativo.");
    EXPECT_FALSE(f.GroupGerenciador->Visible());
    // The manager comes back; the console stays without control.
    ParametroNFe("EDOC_PORTA", std::to_string(manager.Porta()));
    // Connects again with the right port while the form stays open. The three refusals that follow
    // show that control is not regained this way.
    f.configurarConexaoManager();
    for (const Botao& b : botoes) {
      ui.expectDlg(mtWarning, b.aviso);
      (f.*b.botao)->userClick();
    }
    // What needs no manager still works, and the log stays in sight.
    EXPECT_TRUE(f.GroupProgresso->Visible());
    ui.onModal<TF_eDocObservacao>([](TF_eDocObservacao& d) { d.Close(); });
    f.btnObservacoesRomaneio->userClick();
  });
  // The note is still in entry and no send was recorded, although the manager could be reached
  // when the buttons were clicked.
  EXPECT_EQ(Situacao(notas[0]), "D");
  EXPECT_TRUE(manager.Requisicoes("nfe", "envia").empty());
}

// A manager configured for https is reached over TLS with the certificate
// verified: an untrusted one leaves the console without control, a trusted
// one carries the whole send, the printed PDF fetched over the same scheme.
TEST_F(Console, AnHttpsManagerIsReachedOnlyWithATrustedCertificate) {
  std::vector<int> notas = Fatura(1);
  LocalTlsRelay tls(manager.Porta());
  manager.EnderecoPublico("https://127.0.0.1:" + std::to_string(tls.Port()));
  ParametroNFe("EDOC_PROTOCOLO", "'https'");
  ParametroNFe("EDOC_PORTA", std::to_string(tls.Port()));
  ui.expectDlg(mtError, "Não foi possível localizar o certificado digital").containing();
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_TRUE(f.FSemControle);
    EXPECT_EQ(f.ServerURL(), "https://127.0.0.1:" + std::to_string(tls.Port()));
  });
  EXPECT_GT(tls.HandshakesRecusados(), 0);
  EXPECT_TRUE(manager.Requisicoes().empty());

  // Set before the console is opened again, so that the new connection finds the relay's authority
  // among the trusted ones.
  setenv("VORTA_HTTP_CA_FILE", LocalSmtpServer::CaFile().c_str(), 1);
  ShellRecorder shell;
  Shell::SetRunner(&shell);
  ParametroVendas("IMPRIME_DOCUMENTO_PDF", "1");
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_FALSE(f.FSemControle);
    f.btnEnvia->userClick();
    f.btnSelecionarTodos->userClick();
    f.btnImprime->userClick();
  });
  // The variable and the runner are global, and the runner points at a local object. Both are
  // reset before the checks, as a failing ASSERT would leave the test at once.
  unsetenv("VORTA_HTTP_CA_FILE");
  Shell::SetRunner(nullptr);
  EXPECT_EQ(Situacao(notas[0]), "A");
  // Calls for boletos are filtered out, leaving the one that printed the note. Its last argument
  // is the PDF, and opening that file shows that it arrived whole over https.
  shell.Calls = SemBoletos(shell.Calls);
  ASSERT_EQ(shell.Calls.size(), 1u);
  EXPECT_EQ(PdfPageCount(shell.Calls[0].back()), 1);
}

TEST_F(Console, ACompanyPrintingOnFormsGetsThePrintedNotePanel) {
  std::vector<int> notas = Fatura(1);
  // With UTILIZA_NFE off, the console has no control by configuration and not by failure: no error
  // is expected, and the manager is not asked.
  ParametroVendas("UTILIZA_NFE", "0");
  Nota(notas[0], [&](TF_eDoc& f) {
    EXPECT_TRUE(f.Pnl_Impressao->Visible());
    EXPECT_FALSE(f.Panel_ToolBar->Visible());
    EXPECT_FALSE(f.BtnCancelaFormulario->Enabled());
    EXPECT_TRUE(f.FSemControle);
  });
  EXPECT_TRUE(manager.Requisicoes().empty());
}

TEST_F(Console, SelectingAllOfMoreThanFiftyNotesMayStopAtFifty) {
  // 51 is the smallest number of notes that brings up the question.
  std::vector<int> notas = Fatura(1, 51);
  for (int resposta : {IDYES, IDNO}) {
    SCOPED_TRACE(resposta);
    ui.expectBox("Deseja selecionar apenas as 50 primeiras NFe´s ?")
        .withCaption("Atenção")
        .reply(resposta);
    Romaneio(1, [&](TF_eDoc& f) {
      f.btnDesmarcarTodos->userClick();
      f.btnSelecionarTodos->userClick();
      TQuery* selecao = f.selecionarNFe();
      EXPECT_EQ(selecao->RecordCount(), resposta == IDYES ? 50 : 51);
      // Inverting checks the selection from the other side: after Yes one note was left out and
      // becomes the only one selected, after No nothing remains.
      f.btnInverterSelecao->userClick();
      EXPECT_EQ(f.selecionarNFe()->RecordCount(), resposta == IDYES ? 1 : 0);
    });
  }
}

TEST_F(Console, ObservationsAreForNotesInEntry) {
  std::vector<int> notas = Fatura(1, 3);
  // The third note stays in entry but is not selected, so the refusal depends on the selected
  // notes and not on those of the whole romaneio.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (:A, :B)",
          {{"A", Variant(notas[0])}, {"B", Variant(notas[1])}});
  Romaneio(1, [&](TF_eDoc& f) {
    // Only the authorised notes selected: refused.
    f.btnDesmarcarTodos->userClick();
    // A click on column 0 ticks a single row; rows 0 and 1 are the two notes authorised above.
    f.DBTVRomaneio->userToggleCell(0, f.DBTVRomaneio->Columns(0));
    f.DBTVRomaneio->userToggleCell(1, f.DBTVRomaneio->Columns(0));
    ui.expectDlg(mtWarning,
                 "Somente é permitido alterar observações de notas fiscais em digitaçao!");
    f.btnObservacoesRomaneio->userClick();
    // With a cancelled one among them the observation dialog opens.
    db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = :A",
            {{"A", Variant(notas[0])}});
    ui.onModal<TF_eDocObservacao>([](TF_eDocObservacao& d) { d.Close(); });
    f.btnObservacoesRomaneio->userClick();
  });
}

TEST_F(Console, TheBillingDateControlRefusesNotesOfAnotherDay) {
  std::vector<int> notas = Fatura(1);
  // Dates are stored as day numbers: 45366 is 15/03/2024, open (A); 45365 is the 14th, closed (F);
  // 45364 is the 13th, not yet opened (P).
  db.exec(
      "INSERT INTO VORTA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, "
      "CODIGO_EMPRESA, DATA_FATURAMENTO, SITUACAO) VALUES (1, 1, 45366, 'A')");
  db.exec(
      "INSERT INTO VORTA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, "
      "CODIGO_EMPRESA, DATA_FATURAMENTO, SITUACAO) VALUES (2, 1, 45365, 'F')");
  db.exec(
      "INSERT INTO VORTA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, "
      "CODIGO_EMPRESA, DATA_FATURAMENTO, SITUACAO) VALUES (3, 1, 45364, 'P')");
  // On the open day, an equal date passes, a later note gets one message and an earlier note
  // another. The other cases use matching dates, so only the state of the day can refuse them.
  // 01/03/2024 has no row and is answered like a day in state P.
  struct Caso {
    std::string faturamento, nota, erro;
  } casos[] = {
      {"15/03/2024", "15/03/2024", ""},
      {"15/03/2024", "16/03/2024",
       "A Data Movimento 16/03/2024 maior que a Data do Faturamento "
       "15/03/2024"},
      {"15/03/2024", "14/03/2024",
       "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
       "escolhida na tela principal! (Data Saída Nota: 14/03/2024 Data de Faturamento: "
       "15/03/2024)"},
      {"14/03/2024", "14/03/2024",
       "Operação não permitida! A Data de Faturamento escolhida está "
       "Fechada! "},
      {"13/03/2024", "13/03/2024",
       "Operação não permitida! A Data de Faturamento escolhida não "
       "foi aberta! "},
      {"01/03/2024", "01/03/2024",
       "Operação não permitida! A Data de Faturamento escolhida não "
       "foi aberta! "},
  };
  Romaneio(1, [&](TF_eDoc& f) {
    for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.faturamento + " " + caso.nota);
      if (caso.erro.empty()) {
        EXPECT_NO_THROW(f.verificarDataFaturamentoNota(caso.faturamento, caso.nota, 1));
        continue;
      }
      ui.expectDlg(mtError, caso.erro);
      // The message comes first and EAbort follows, which stops whatever the caller was about to
      // do with the note.
      EXPECT_THROW(f.verificarDataFaturamentoNota(caso.faturamento, caso.nota, 1), EAbort);
    }
    // The send runs the control over the romaneio's notes of normal emission.
    f.vParametroDataFaturamento = 1;
    f.vCodigoEmpresa = 1;
    // The billing day is now the closed one, and the fields are set directly as the form reads
    // them when sending. The click shows the message and the abort does not escape it.
    f.vDataFaturamento = "14/03/2024";
    ui.expectDlg(mtError, "Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
    f.btnEnvia->userClick();
  });
  // Still in entry, so the control ran before the send changed anything on the note.
  EXPECT_EQ(Situacao(notas[0]), "D");
}

}  // namespace

}  // namespace vorta
