// Cancelling authorised NF-e from the console: the checks, the manager's
// cancellation event and the database side, saved together or not at all.
#include <atomic>
#include <chrono>
#include <thread>

#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/tests/EdocsTest.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

class CancelamentoNFe : public EdocsTest {
 protected:
  static constexpr const char* kJustificativa = "Erro de digitação & valor=errado; refazer";

  // Invoices and sends the romaneio; its notes are authorised.
  std::vector<int> Autorizadas(int numero, int pedidos = 1) {
    std::vector<int> notas = Fatura(numero, pedidos);
    Romaneio(numero, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
    for (int id : notas) EXPECT_EQ(Situacao(id), "A");
    return notas;
  }
  // The cancellation dialog as the person answers it.
  static void Dialogo(TF_eDoc& f) {
    dynamic_cast<TNFeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::NFe)).DialogoCancelamento =
        [](TF_eDoc& c) {
          c.dadosCancelamento(kJustificativa, "Erro", c.Cancelamento.reimprime, 0, 0, true);
        };
  }
  // Cancels the romaneio's notes; with `erro`, the error dialog of a
  // failed exchange is expected.
  void Cancela(int numero, std::vector<std::string>* log = nullptr, bool erro = false) {
    Romaneio(numero, [&](TF_eDoc& f) {
      Dialogo(f);
      f.btnSelecionarTodos->userClick();
      ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
      if (erro)
        ui.expectDlg(mtError,
                     "Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem "
                     "destacada em vermelho no campo \"Progresso\".");
      f.btnCancela->userClick();
      if (log) *log = Log(f);
    });
  }
};

TEST_F(CancelamentoNFe, TheManagersCancellationAndTheDatabasesAreSavedTogether) {
  std::vector<int> notas = Autorizadas(1);
  std::vector<std::string> log;
  Cancela(1, &log);
  const int id = notas[0];
  EXPECT_EQ(Situacao(id), "C");
  auto doc = manager.Busca(Chave(id));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->Situacao, "CANCELADA");
  EXPECT_EQ(doc->JustificativaCancelamento, kJustificativa);
  EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO_CANCELAMENTO").AsString(), doc->ProtocoloCancelamento);
  EXPECT_EQ(Coluna(id, "DATA_CANCELAMENTO").AsFloat(), kInicio);
  EXPECT_NE(Coluna(id, "XML_CANCELAMENTO").AsString().find("</procCancNFe>"), std::string::npos);
  EXPECT_EQ(Coluna(id, "JUSTIFICATIVA_CANCELAMENTO").AsString(), kJustificativa);
  EXPECT_EQ(Coluna(id, "USUARIO_CANCELAMENTO").AsString(), "VORTA");
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SITUACAO = 'C'"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "SITUACAO = 'C'"), 1);
  // An outgoing note asks for a new note of its order.
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "REIMPRIMIR_NOTA = 1"), 1);
  EXPECT_EQ(db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);
  // The typed justification reached the manager as one field.
  auto pedidos = manager.Requisicoes("nfe", "cancela");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Campos.size(), 4u);
  EXPECT_EQ(pedidos[0].Campos["CNPJ"], "11222333000181");
  EXPECT_EQ(pedidos[0].Campos["Grupo"], "1");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Cancelamento de NF-e homologado");
}

TEST_F(CancelamentoNFe, ARefusalUndoesTheDatabaseSideAndLeavesTheNoteInProcessing) {
  struct Caso {
    const char* nome;
    bool recusaDaAutoridade;
  } casos[] = {{"recusado pela autoridade", true}, {"título baixado", false}};
  int numero = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::vector<int> notas = Autorizadas(++numero);
    const size_t pedidos = manager.Requisicoes("nfe", "cancela").size();
    if (caso.recusaDaAutoridade) {
      manager.RecusaCancelamento(Chave(notas[0]), "501",
                                 "Rejeição: Prazo de Cancelamento Superior ao Previsto");
      Cancela(numero);
    } else {
      db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET DATA_BAIXA = 45366");
      std::vector<std::string> log;
      Cancela(numero, &log, true);
      ASSERT_FALSE(log.empty());
      EXPECT_EQ(log.back(),
                "A nota fiscal possui título a receber baixado e não pode ser cancelada!");
    }
    // 'P' is committed before the manager is asked, as the cancellation is
    // resolved from there; the database's cancellation is undone.
    EXPECT_EQ(Situacao(notas[0]), "P");
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SITUACAO = 'C'"), 0);
    EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL", "JUSTIFICATIVA_CANCELAMENTO IS NOT NULL"), 0);
    EXPECT_EQ(manager.Requisicoes("nfe", "cancela").size() - pedidos,
              caso.recusaDaAutoridade ? 1u : 0u);
    EXPECT_EQ(manager.Busca(Chave(notas[0]))->Situacao, "AUTORIZADA");
  }
}

// While the manager takes its time over the cancellation, another session
// of the plant writes: the console holds no transaction while it waits.
TEST_F(CancelamentoNFe, WhileTheManagerIsAskedOtherSessionsWrite) {
  std::vector<int> notas = Autorizadas(1);
  manager.Programa("nfe", "cancela", Manager::Atrasar(std::chrono::milliseconds(700)));
  auto outra = db.openSession();
  std::string falha = "a outra sessão não escreveu";
  std::atomic<bool> fim{false};
  std::thread plantaEscreve([&] {
    while (!fim && manager.Requisicoes("nfe", "cancela").empty())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (fim) return;
    try {
      outra->Run("UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = 'L-88'");
      falha.clear();
    } catch (const std::exception& e) {
      falha = e.what();
    }
  });
  Cancela(1);
  fim = true;
  plantaEscreve.join();
  EXPECT_EQ(falha, "");
  EXPECT_EQ(Situacao(notas[0]), "C");
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "NUMERO_LACRE = 'L-88'"), 1);
}

TEST_F(CancelamentoNFe, OnlyAuthorisedNotesWithoutAReturnOccurrenceAreCancelled) {
  std::vector<int> notas = Autorizadas(1, 3);
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID",
          {{"ID", Variant(notas[1])}});
  db.exec(
      "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
      "SEQUENCIAL_PEDIDO) VALUES (1, 103)");
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtInformation,
                 "Nota fiscal [00000003] \rcontem Ocorrencia de Devolução não podendo ser "
                 "cancelada!");
    ui.expectDlg(mtWarning,
                 "Não é permitido o cancelamento da(s) nota(s) 2 pois somente é permitido o "
                 "cancelamento de notas fiscais Autorizadas! ");
    f.btnCancela->userClick();
    // The clerk leaves the cancellation dialog: nothing is cancelled.
    f.btnDesmarcarTodos->userClick();
    f.DBTVRomaneio->userToggleCell(0, f.DBTVRomaneio->Columns(0));
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
    ui.onModal<TF_eDocCancelamento>([](TF_eDocCancelamento& d) {
      d.MemoJustificativaCancelamento->typeText(kJustificativa);
      d.SpeedButton3->userClick();
    });
    f.btnCancela->userClick();
    EXPECT_TRUE(Log(f, clRed).empty());
  });
  for (int id : {notas[0], notas[2]}) EXPECT_EQ(Situacao(id), "A");
  EXPECT_TRUE(manager.Requisicoes("nfe", "cancela").empty());
}

// What keeps a note from being cancelled is a manifest that lists it, of
// whichever shipment or trip, and only while the note's latest manifest
// still travels.
TEST_F(CancelamentoNFe, ANoteListedOnAManifestStillTravellingIsNotCancelled) {
  std::vector<int> notas = Autorizadas(1);
  auto manifesto = [&](int id, int romaneio, const char* situacao, bool listaANota) {
    db.exec(
        "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, SEQUENCIAL_ROMANEIO, SITUACAO_MDFE) VALUES (:ID, "
        ":ROMANEIO, :SITUACAO)",
        {{"ID", Variant(id)}, {"ROMANEIO", Variant(romaneio)}, {"SITUACAO", Variant(situacao)}});
    if (listaANota)
      db.exec(
          "INSERT INTO VORTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_NOTA) VALUES "
          "(:ID, :ID, :NOTA)",
          {{"ID", Variant(id)}, {"NOTA", Variant(notas[0])}});
  };
  // A manifest of the note's own shipment that does not list it, and a
  // closed trip manifest of another shipment that does.
  manifesto(900, 1, "A", false);
  manifesto(901, 7, "E", true);
  Romaneio(1, [&](TF_eDoc& f) {
    Dialogo(f);
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
    ui.expectDlg(mtWarning,
                 "Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que "
                 "está com a situação \"Encerrada\"!");
    f.btnCancela->userClick();
  });
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_TRUE(manager.Requisicoes("nfe", "cancela").empty());
  // Listed again on a manifest still being typed, it may be cancelled.
  manifesto(902, 7, "D", true);
  Cancela(1);
  EXPECT_EQ(Situacao(notas[0]), "C");
}

TEST_F(CancelamentoNFe, ANoteCancelledFromItsPageShowsItsCancellation) {
  std::vector<int> notas = Autorizadas(1);
  Nota(notas[0], [&](TF_eDoc& f) {
    Dialogo(f);
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
    f.btnCancela->userClick();
    EXPECT_TRUE(f.GroupCancelamento->Visible());
    EXPECT_EQ(f.CamposNFe["SITUACAO_NOTA"]->Text(), "Cancelada");
  });
  EXPECT_EQ(Situacao(notas[0]), "C");
}

// A note of a cattle settlement whose purchase order has ICMS collection
// guides is refused while the company asks for the guides; without them, or
// with guides only on another order, the cancellation goes on to be asked.
TEST_F(CancelamentoNFe, ASettlementNoteWithTheOrdersIcmsGuidesIsNotCancelled) {
  std::vector<int> notas = Autorizadas(1);
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET ORIGEM = 'FE', SEQUENCIAL_NOTA = 700");
  db.exec("INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (1, 50)");
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
      "(1, 700)");
  db.exec("INSERT INTO VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA) VALUES (1)");
  struct Caso {
    const char* nome;
    int informaGuia, ordemDaGuia;
    bool recusada;
  } casos[] = {{"guia da ordem", 1, 50, true},
               {"guias não pedidas", 0, 50, false},
               {"guia de outra ordem", 1, 51, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = :I",
            {{"I", Variant(c.informaGuia)}});
    db.exec("DELETE FROM VORTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS");
    db.exec(
        "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GUIA_REC_ICMS, "
        "ID_ORDEM_COMPRA_GADO, NUMERO_GUIA) VALUES (1, :O, 'GNRE-77')",
        {{"O", Variant(c.ordemDaGuia)}});
    Nota(notas[0], [&](TF_eDoc& f) {
      if (c.recusada)
        ui.expectDlg(mtWarning,
                     "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto "
                     "selecionada(s) possui(em) Guia(s) de Recolhimento de ICMS vinculada(s). "
                     "Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o "
                     "cancelamento.");
      else
        ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrNo);
      f.btnCancela->userClick();
    });
    ui.verifyAllConsumed();
    EXPECT_EQ(Situacao(notas[0]), "A");
  }
}

}  // namespace

}  // namespace vorta
