// Emission modes and contingency: the manager's status on the console, the
// mode change, the mode stamped on the notes sent, FS-DA refused by the
// company and the EPEC alert.
#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/core/Clock.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

class Modos : public EdocsTest {};

TEST_F(Modos, TheStatusShowsTheManagersModeEnvironmentAndServices) {
  std::vector<int> notas = Fatura(1);
  // posicao is the index in comboModo. FS and FSDA share position 1, so the box alone does not
  // tell them apart.
  struct Caso {
    std::string modo;
    int posicao;
  } casos[] = {{"Normal", 0}, {"FS", 1}, {"FSDA", 1}, {"SVCRS", 2}, {"EPEC", 3}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.modo);
    // Set before the console opens, because opening it reads the status.
    manager.Modo("nfe", caso.modo);
    Romaneio(1, [&](TF_eDoc& f) {
      EXPECT_EQ(f.comboModo->ItemIndex(), caso.posicao);
      // A reason is asked for only outside the normal mode, which is index 0.
      EXPECT_EQ(f.GroupMotivoContingencia->Visible(), caso.posicao != 0);
      EXPECT_EQ(f.lblAmbiente->Caption, "Homologação");
      EXPECT_EQ(f.lblScan->Caption, "Serviço SCAN em Operação");
      EXPECT_EQ(f.lblSefaz->Caption, "Serviço em Operação");
      // The company's state is served by SVC-AN whatever the manager says.
      EXPECT_EQ(f.comboModo->Items[2], "SVC-AN");
      // In EPEC the status timer is off; in the other four cases it runs.
      EXPECT_EQ(f.TimerAtualizaStatus->Enabled(), caso.modo != "EPEC");
    });
  }
}

TEST_F(Modos, TheStatusIsReadAtMostOnceEveryThreeMinutes) {
  Fatura(1);
  Romaneio(1, [&](TF_eDoc& f) {
    // Opening the console has already made one request, so the wait starts there.
    EXPECT_EQ(manager.Requisicoes("nfe", "status").size(), 1u);
    EXPECT_FALSE(f.btnAtualiza->Enabled());
    // 179 seconds is one short of the three minutes, and the 2 added below make 181. Moving the
    // clock alone changes nothing on screen: ProcessMessages lets the timers that are due run.
    clock.AdvanceSeconds(179);
    Application().ProcessMessages();
    EXPECT_FALSE(f.btnAtualiza->Enabled());
    clock.AdvanceSeconds(2);
    Application().ProcessMessages();
    ASSERT_TRUE(f.btnAtualiza->Enabled());
    f.btnAtualiza->userClick();
    EXPECT_EQ(manager.Requisicoes("nfe", "status").size(), 2u);
    // The click reads the status a second time and starts the wait over.
    EXPECT_FALSE(f.btnAtualiza->Enabled());
  });
}

// The expiry is told in the failure panel over the manager group; the rest
// of the console stays as it is.
TEST_F(Modos, AnExpiredCertificateIsToldOverTheManagerGroup) {
  Fatura(1);
  manager.CertificadoVencido("10/03/2024 23:59:59");
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_TRUE(f.pnlStatusComunicacaoManager->Visible());
    EXPECT_EQ(f.MemoMensagemFalhaComunicacao->Text(),
              "\r\n\r\nAtenção! CERTIFICADO VENCIDO EM 10/03/2024 23:59:59");
    // The panel takes the place of the manager group, while progress and documents stay usable.
    EXPECT_FALSE(f.GroupGerenciador->Visible());
    EXPECT_TRUE(f.GroupProgresso->Visible());
    EXPECT_TRUE(f.btnDocumentos->Enabled());
  });
}

TEST_F(Modos, AContingencyModeIsStampedOnTheNotesSentWithItsReason) {
  std::vector<int> notas = Fatura(1);
  Romaneio(1, [&](TF_eDoc& f) {
    // Both dialogs are lined up in the order they appear, before the selection that raises them:
    // the question first, the notice only after the yes.
    ui.expectDlg(mtConfirmation, "Deseja realmente mudar o Modo de Transmissão?").reply(mrYes);
    ui.expectDlg(mtInformation,
                 "Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo "
                 "da Contingência.");
    f.comboModo->userSelect("SVC-AN");
    // The box says SVC-AN, but the manager's name for the mode has no hyphen.
    EXPECT_EQ(manager.Modo("nfe"), "SVCAN");
    EXPECT_TRUE(f.GroupMotivoContingencia->Visible());
    EXPECT_EQ(Log(f), (std::vector<std::string>{"Solicitando alteração de modo ...",
                                                "recuperando retorno ...",
                                                "Modo de emissão alterado para SVCAN"}));
    // No reason chosen: nothing is sent.
    ui.expectDlg(mtWarning, "Atenção! Informe o motivo da Contingência para prosseguir! ");
    f.btnEnvia->userClick();
    EXPECT_TRUE(manager.Requisicoes("nfe", "envia").empty());
    f.ComboBoxMotivoContingencia->userSelect("SEFAZ fora do ar");
    f.btnEnvia->userClick();
  });
  EXPECT_EQ(Situacao(notas[0]), "A");
  // 6 is the NF-e emission type for SVC-AN. It has to agree in three places: the column, the 35th
  // digit of the access key (index 34) and tpEmis in the file sent.
  EXPECT_EQ(Coluna(notas[0], "FORMA_EMISSAO").AsInteger(), 6);
  EXPECT_EQ(Chave(notas[0]).substr(34, 1), "6");
  EXPECT_EQ(Coluna(notas[0], "JUSTIFICATIVA_CONTINGENCIA").AsString(), "SEFAZ fora do ar");
  const std::string tx2 = Coluna(notas[0], "ARQUIVO_TX2").AsString();
  // The line breaks on both sides pin the whole line, so a value such as 60 would not pass for 6.
  EXPECT_NE(tx2.find("\r\ntpEmis_B22=6\r\n"), std::string::npos);
  EXPECT_NE(tx2.find("\r\nxJust_B29=SEFAZ fora do ar\r\n"), std::string::npos);
  EXPECT_NE(tx2.find("\r\ndhCont_B28=2024-03-15T10:00:00-03:00\r\n"), std::string::npos);
}

TEST_F(Modos, AModeChangeTheClerkDeclinesLeavesTheConsoleInTheManagersMode) {
  std::vector<int> notas = Fatura(1);
  Romaneio(1, [&](TF_eDoc& f) {
    ui.expectDlg(mtConfirmation, "Deseja realmente mudar o Modo de Transmissão?").reply(mrNo);
    f.comboModo->userSelect("EPEC");
    // After a no the box returns to the manager's mode, and the send below goes through without a
    // reason.
    EXPECT_EQ(f.comboModo->ItemIndex(), 0);
    EXPECT_FALSE(f.GroupMotivoContingencia->Visible());
    f.btnEnvia->userClick();
  });
  EXPECT_EQ(manager.Modo("nfe"), "Normal");
  EXPECT_EQ(Situacao(notas[0]), "A");
  // Emission type 1 is the normal one, again repeated in the key's 35th digit.
  EXPECT_EQ(Coluna(notas[0], "FORMA_EMISSAO").AsInteger(), 1);
  EXPECT_EQ(Chave(notas[0]).substr(34, 1), "1");
}

TEST_F(Modos, AFailedModeChangeIsShownAndTheStatusReadAgain) {
  Fatura(1);
  Romaneio(1, [&](TF_eDoc& f) {
    // Opening the console has just read the status, so the button would be off for three minutes.
    // Turning it on by hand lets the failed change read the status again.
    f.btnAtualiza->SetEnabled(true);
    // The manager is set to answer the mode change with a refusal, so its own mode stays Normal.
    manager.Programa("nfe", "modo", Manager::Recusar("Modo não permitido", "EspdManModoException"));
    ui.expectDlg(mtConfirmation, "Deseja realmente mudar o Modo de Transmissão?").reply(mrYes);
    ui.expectDlg(mtError,
                 "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                 "Progresso!\rEspdManModoException Modo não permitido");
    f.comboModo->userSelect("EPEC");
    EXPECT_EQ(manager.Modo("nfe"), "Normal");
    EXPECT_EQ(f.comboModo->ItemIndex(), 0);
    // One request from the opening and one after the failure; the second reading is what this test
    // adds to the reset of the box.
    EXPECT_EQ(manager.Requisicoes("nfe", "status").size(), 2u);
  });
}

// With FS-DA refused by the company, and the status not read again for
// three minutes, a change the manager refuses still puts the box back.
TEST_F(Modos, ARefusedModeChangeGoesBackWhereTheStatusIsNotReadAgain) {
  Fatura(1);
  ParametroVendas("PERMITE_CONTIGENCIA_FSDA", "0");
  Romaneio(1, [&](TF_eDoc& f) {
    // States the condition the test rests on: the button is off, so the box cannot count on a new
    // status reading to be put right.
    EXPECT_FALSE(f.btnAtualiza->Enabled());
    manager.Programa("nfe", "modo", Manager::Recusar("Modo não permitido", "EspdManModoException"));
    ui.expectDlg(mtConfirmation, "Deseja realmente mudar o Modo de Transmissão?").reply(mrYes);
    ui.expectDlg(mtError,
                 "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                 "Progresso!\rEspdManModoException Modo não permitido");
    f.comboModo->userSelect("EPEC");
    EXPECT_EQ(f.comboModo->ItemIndex(), 0);
  });
  EXPECT_EQ(manager.Modo("nfe"), "Normal");
}

TEST_F(Modos, FsdaRefusedByTheCompanyCannotBeChosen) {
  Fatura(1);
  ParametroVendas("PERMITE_CONTIGENCIA_FSDA", "0");
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_FALSE(f.vPermiteContigenciaFSDA);
    // The entry stays in the list with a changed text, so the positions of the other modes do not
    // move.
    EXPECT_EQ(f.comboModo->Items[1], "FS-DA (Desabilitado)");
    ui.expectDlg(mtWarning, "O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
    // Chosen by position, as its text is no longer plain FS-DA. A warning comes instead of the
    // confirmation question, and the box goes back to 0.
    f.comboModo->userSelect(1);
    EXPECT_EQ(f.comboModo->ItemIndex(), 0);
  });
  EXPECT_EQ(manager.Modo("nfe"), "Normal");
  EXPECT_TRUE(manager.Requisicoes("nfe", "modo").size() == 2u);  // the show's mode and expiry
}

TEST_F(Modos, TheEpecAlertCountsTheCompanysNotesWaitingForAuthorisation) {
  std::vector<int> notas = Fatura(1, 4);
  ParametroNFe("ATIVA_CONTROLE_EPEC", "1");
  // The interval is given in minutes and reaches the timer in milliseconds: 5 × 60 × 1000 =
  // 300000.
  ParametroNFe("CONTROLE_EPEC_INTERVALO", "5");
  // Only the first three notes are put in emission type 4, EPEC; the update below sets just those
  // to 'P', which gives the 3 in the alert.
  for (int i = 0; i < 3; ++i)
    db.exec("BEGIN VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:ID, 4, 'x'); END;",
            {{"ID", Variant(notas[i])}});
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE FORMA_EMISSAO = 4");
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_TRUE(f.pnlAlerta->Visible());
    EXPECT_EQ(f.lblTextoDocumentosPendentes->Caption,
              "Documentos em Contingência não Autorizados: 3 (Transmitir)");
    EXPECT_TRUE(f.TimerStandBy->Enabled());
    EXPECT_EQ(f.TimerStandBy->Interval(), 300000);
    // The next tick finds them authorised.
    db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
    // 300 seconds is exactly one interval, enough for a single tick once messages are processed.
    clock.AdvanceSeconds(300);
    Application().ProcessMessages();
    EXPECT_FALSE(f.pnlAlerta->Visible());
  });
  // The interval is read when the console opens, so the new value needs a second Romaneio. With 0
  // the clerk is warned and the timer stays off.
  ParametroNFe("CONTROLE_EPEC_INTERVALO", "0");
  ui.expectDlg(mtWarning,
               "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da "
               "NFe. Por favor Verique!");
  Romaneio(1, [&](TF_eDoc& f) { EXPECT_FALSE(f.TimerStandBy->Enabled()); });
}

}  // namespace

}  // namespace vorta
