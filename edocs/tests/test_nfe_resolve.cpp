// Resolving NF-e left in processing, and undoing the invoicing of notes in
// entry.
#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

using ResolveNFe = EdocsTest;

// A resolve asks the manager about a note already sent and stores the answer. The outcome is
// changed to authorised after the note was left in P, so the click on btnResolve is what brings
// the authorisation in.
TEST_F(ResolveNFe, ANoteLeftInProcessingIsAuthorisedWithItsXml) {
  std::vector<int> notas = EmProcessamento(1);
  manager.DesfechoSefaz(Chave(notas[0]), Manager::Desfecho::Autorizar);
  std::vector<std::string> log;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnResolve->userClick();
    log = Log(f);
  });
  EXPECT_EQ(Situacao(notas[0]), "A");
  // The consult by key carries no XML: the manager's XML is fetched.
  EXPECT_EQ(manager.Requisicoes("nfe", "xml").size(), 1u);
  // nfeProc wraps the note together with its authorisation protocol, so what is stored is the
  // authorised document and not the bare note.
  EXPECT_NE(Coluna(notas[0], "ARQUIVO_NFE").AsString().find("<nfeProc"), std::string::npos);
  EXPECT_EQ(log, (std::vector<std::string>{"Consultando NFe ...", "Setando parâmetros ...",
                                           "Resolvendo NFe...", "Processando retorno...",
                                           "NFe: 1 : Autorizado o uso da NF-e", ""}));
}

// Situation, protocol and XML are stored together or not at all. When the XML cannot be fetched
// the note stays in P with both columns null, and a later resolve can finish the job.
TEST_F(ResolveNFe, AnAuthorisationWithoutItsXmlIsNotStored) {
  std::vector<int> notas = EmProcessamento(1);
  manager.DesfechoSefaz(Chave(notas[0]), Manager::Desfecho::Autorizar);
  // The refusal covers one request: the second resolve below gets the XML without any new setup.
  manager.Programa("nfe", "xml", Manager::Recusar("XML indisponível"));
  std::vector<std::string> vermelhos;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnResolve->userClick();
    vermelhos = Log(f, clRed);
  });
  // Still to be resolved: no authorisation without its document.
  EXPECT_EQ(Situacao(notas[0]), "P");
  EXPECT_TRUE(Coluna(notas[0], "ARQUIVO_NFE").IsNull());
  EXPECT_TRUE(Coluna(notas[0], "NUMERO_PROTOCOLO").IsNull());
  ASSERT_EQ(vermelhos.size(), 1u);
  EXPECT_EQ(vermelhos[0],
            " Falha ao obter o XML da NFe!\rEXCEPTION|EspdManException|XML indisponível");
  // The next resolve, with the XML there, authorises it.
  Romaneio(1, [&](TF_eDoc& f) { f.btnResolve->userClick(); });
  EXPECT_EQ(Situacao(notas[0]), "A");
}

// A refused resolve sends the note back to D in form 1, but the manager's copy is treated in two
// ways. If the manager does not know the key, nothing is discarded; if it knows the note and
// refuses, the console has it discarded.
TEST_F(ResolveNFe, AResolveTheManagerRefusesLeavesTheNoteInEntry) {
  struct Caso {
    const char* nome;
    bool conhecidaDoManager;
    bool descartada;
  } casos[] = {{"desconhecida do manager", false, false}, {"recusada", true, true}};
  int numero = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::vector<int> notas = EmProcessamento(++numero);
    // The key is kept before the update replaces it, as the manager still files the note under the
    // old one.
    const std::string chave = Chave(notas[0]);
    // Requests add up over the cases, so each case counts from here: 0 new discards for the
    // unknown key, 1 for the refused note.
    const size_t descartes = manager.Requisicoes("nfe", "descarta").size();
    if (caso.conhecidaDoManager)
      manager.Programa("nfe", "resolve", Manager::Recusar("Falha ao consultar a SEFAZ"));
    else
      db.exec(
          "UPDATE VORTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = "
          "'31240311222333000181550010000009991000009991' WHERE ID_NOTA_FISCAL = :ID",
          {{"ID", Variant(notas[0])}});
    std::vector<std::string> vermelhos;
    Romaneio(numero, [&](TF_eDoc& f) {
      f.btnResolve->userClick();
      vermelhos = Log(f, clRed);
    });
    EXPECT_EQ(Situacao(notas[0]), "D");
    EXPECT_EQ(Coluna(notas[0], "FORMA_EMISSAO").AsInteger(), 1);
    EXPECT_EQ(manager.Requisicoes("nfe", "descarta").size() - descartes, caso.descartada ? 1u : 0u);
    EXPECT_EQ(manager.Busca(chave).has_value(), !caso.descartada);
    ASSERT_EQ(vermelhos.size(), 1u);
  }
}

// Each click breaks one rule alone: the first has a note in P but the wrong mode, the second has
// the normal mode but the note in D. Neither may reach the manager.
TEST_F(ResolveNFe, ResolvingIsForTheNormalMode) {
  std::vector<int> notas = EmProcessamento(1);
  Romaneio(1, [&](TF_eDoc& f) {
    f.comboModo->SetItemIndex(1);
    ui.expectDlg(mtWarning, "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    f.btnResolve->userClick();
    f.comboModo->SetItemIndex(0);
    db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'D'");
    ui.expectDlg(mtWarning,
                 "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão "
                 "enviar caso tenha NFe em Digitação.");
    f.btnResolve->userClick();
  });
  EXPECT_TRUE(manager.Requisicoes("nfe", "resolve").empty());
}

class DesfazerFaturamento : public EdocsTest {};

// Undoing deletes the notes and puts their orders back from F to A, still tied to romaneio 1. The
// open console's own dataset must be empty once the click returns.
TEST_F(DesfazerFaturamento, NotesInEntryGoBackToTheirOrders) {
  std::vector<int> notas = Fatura(1, 2);
  Romaneio(1, [&](TF_eDoc& f) {
    ui.expectDlg(mtConfirmation, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")
        .reply(mrYes);
    ui.expectDlg(mtInformation, "Processamento Concluído!");
    f.btnDesfazerFaturamento->userClick();
    EXPECT_TRUE(f.Q_Romaneio->IsEmpty());
  });
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SITUACAO = 'A' AND SEQUENCIAL_ROMANEIO = 1"), 2);
}

// The second question depends on what is left unticked: with one of the two redeliveries ticked it
// is asked, with both ticked it is not.
TEST_F(DesfazerFaturamento, ARedeliveryLeftOutIsAskedAboutAndAllOfThemAreNot) {
  std::vector<int> notas = Fatura(1, 2);
  // Both orders of the romaneio are deliveries of re-delivered orders.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_ROMANEIO = 1");
  // The order number also serves as the row's own id, which gives the two rows different ids.
  db.exec(
      "INSERT INTO VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS, "
      "SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO) "
      "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_PEDIDO, 1, 'F' FROM VORTA_VEN.PEDIDO "
      "WHERE SEQUENCIAL_ROMANEIO = 1");
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnDesmarcarTodos->userClick();
    f.DBTVRomaneio->userToggleCell(0, f.DBTVRomaneio->Columns(0));
    ui.expectDlg(mtConfirmation, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")
        .reply(mrYes);
    ui.expectDlg(mtConfirmation,
                 "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. "
                 "Deseja continuar?")
        .reply(mrNo);
    f.btnDesfazerFaturamento->userClick();
    // No to the second question cancels the whole request, so the ticked note is kept as well.
    EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 2);
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")
        .reply(mrYes);
    ui.expectDlg(mtInformation, "Processamento Concluído!");
    f.btnDesfazerFaturamento->userClick();
  });
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 0);
}

// No to the question leaves everything in place. With one note in A and one in D the request is
// refused as a whole, and the warning comes without the question, so the situations are checked
// first.
TEST_F(DesfazerFaturamento, SentNotesAndUnansweredQuestionsKeepTheInvoicing) {
  std::vector<int> notas = Fatura(1, 2);
  Romaneio(1, [&](TF_eDoc& f) {
    ui.expectDlg(mtConfirmation, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")
        .reply(mrNo);
    f.btnDesfazerFaturamento->userClick();
    db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID",
            {{"ID", Variant(notas[1])}});
    f.btnInverterSelecao->userClick();
    f.btnInverterSelecao->userClick();
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtWarning,
                 "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!");
    f.btnDesfazerFaturamento->userClick();
  });
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 2);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SITUACAO = 'F'"), 2);
}

}  // namespace

}  // namespace vorta
