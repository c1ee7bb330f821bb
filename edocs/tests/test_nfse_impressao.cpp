// The clerk cancels, prints and previews service notes from the console's
// NFS-e page: each request names the RPS in the city the manager knows the
// company by, never the NF-e verbs.
#include <gtest/gtest.h>

#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/tests/NFSeTest.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/U_Preview.h"
#include "platform/office/PdfMerge.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/report/Banded.h"
#include "platform/report/Preview.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

using Manager = edoc::ManagerEdocStandIn;

class NFSeImpressao : public NFSeTest {
 protected:
  NFSeImpressao() { Shell::SetRunner(&shell); }
  // The runner is a plain pointer to a member. The destructor's body runs before members are
  // destroyed, so the pointer is cleared while `shell` still exists.
  ~NFSeImpressao() override { Shell::SetRunner(nullptr); }

  // Note 900 authorised by the municipality, as the manager keeps it.
  void Autorizada() {
    // The row and the manager's document have to agree; with only one of them set, the page would
    // work on a note that one side does not know as authorised.
    db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 900");
    Manager::Documento doc;
    doc.Tipo = "nfse";
    doc.Chave = "900";
    doc.Numero = "55";
    doc.Serie = "A1";
    doc.Handle = "77";
    doc.Cnpj = "11222333000181";
    doc.Situacao = "AUTORIZADA";
    manager.Guarda(doc);
  }
  // Opens the console on note 900's page; `pessoa` works it with the note ticked.
  void Console(const std::function<void(TF_eDoc&)>& pessoa) {
    if (F_eDoc) F_eDoc->Free();
    F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    ui.onModal<TF_eDoc>([pessoa](TF_eDoc& f) {
      f.Q_NFSe->Edit();  // the clerk ticks the note
      f.Q_NFSe->FieldByName("SEL")->SetValue(Variant(1));
      f.Q_NFSe->Post();
      pessoa(f);
      if (f.Modal() && f.ModalResult() == mrNone) f.Close();
    });
    LimpaClausulaIn(10);
    InsereClausulaIn(10, Variant(900));
    F_eDoc->gerenciarNFSe(10);
  }
  // With `erro` set, an error dialog is expected after the confirmation, as happens when the
  // manager refuses the request.
  void Cancela(bool erro = false) {
    Console([&](TF_eDoc& f) {
      // The cancellation dialog is replaced on the NF-e operations object, though the note is a
      // service note. It is set on each newly opened console, before the click that uses it. The
      // cast to a reference throws std::bad_cast if the object is of another type.
      dynamic_cast<TNFeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::NFe)).DialogoCancelamento =
          [](TF_eDoc& c) {
            c.dadosCancelamento("Serviço faturado em duplicidade", "Erro", "0", 0, 0, true);
          };
      ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
      if (erro)
        ui.expectDlg(mtError,
                     "Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem "
                     "destacada em vermelho no campo \"Progresso\".");
      f.btnCancela->userClick();
      // The log is copied while the page is open, so the tests can read it after Cancela returns.
      log = Log(f);
    });
  }

  ShellRecorder shell;
  std::vector<std::string> log;
};

TEST_F(NFSeImpressao, ACancelledRpsIsAskedByItsNumberAndSavedCancelled) {
  Autorizada();
  Cancela();
  EXPECT_EQ(Situacao(900), "C");
  EXPECT_FALSE(Coluna(900, "DATA_CANCELAMENTO").IsNull());
  // The cancellation has to reach both tables: the invoice row checked above and the sale row
  // linked to it.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "ID_NOTA_FISCAL = 900 AND SITUACAO = 'C'"), 1);
  EXPECT_EQ(manager.Busca("900")->Situacao, "CANCELADA");
  const auto pedidos = manager.Requisicoes("nfse", "cancela");
  ASSERT_EQ(pedidos.size(), 1u);
  // The whole map is compared, so an extra field fails the test as surely as a missing one.
  // IDIntegracao carries the note's id, 900, while NumRPS carries its number, 55.
  EXPECT_EQ(pedidos[0].Campos, (std::map<std::string, std::string>{{"NomeCidade", "UberabaMG"},
                                                                   {"SerieRPS", "A1"},
                                                                   {"NumRPS", "55"},
                                                                   {"IDIntegracao", "900"},
                                                                   {"CNPJ", "11222333000181"},
                                                                   {"Grupo", "1"}}));
  EXPECT_TRUE(manager.Requisicoes("nfe", "cancela").empty());
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Cancelamento de NFSe feito com sucesso!");
}

// The manager refuses: the database's cancellation is undone and the note
// waits in processing.
TEST_F(NFSeImpressao, ARefusedRpsCancellationLeavesTheNoteInProcessing) {
  Autorizada();
  // The refusal is programmed before the click and answers the cancel request that Cancela
  // triggers.
  manager.Programa("nfse", "cancela", Manager::Recusar("Prazo de cancelamento expirado"));
  Cancela(true);
  // The state is neither the earlier A nor C, although the manager still holds the document as
  // authorised.
  EXPECT_EQ(Situacao(900), "P");
  // The count covers the whole sale table, so no row may keep the cancelled state after the
  // refusal.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SITUACAO = 'C'"), 0);
  EXPECT_EQ(manager.Busca("900")->Situacao, "AUTORIZADA");
  EXPECT_NE(std::find(log.begin(), log.end(), "EspdManException Prazo de cancelamento expirado"),
            log.end());
}

TEST_F(NFSeImpressao, PrintingAsksTheRpsOnThePrinterOrAsItsPdf) {
  Autorizada();
  Console([&](TF_eDoc& f) {
    f.CheckUtilizaImpressaoEdoc->userClick();
    // The printer picked here must reach the manager unchanged, accents included, as the
    // Impressora of the job.
    f.ComboBoxImpressoras->userSelect("Expedição");
    ui.expectDlg(mtInformation, "Documentos impressos na impressora padrão!");
    f.btnImprime->userClick();
  });
  ASSERT_EQ(manager.Impressoes().size(), 1u);
  EXPECT_EQ(manager.Impressoes()[0].Tipo, "nfse");
  EXPECT_EQ(manager.Impressoes()[0].Impressora, "Expedição");
  EXPECT_EQ(manager.Impressoes()[0].Modo, "Impressora");
  const auto pedido = manager.Requisicoes("nfse", "imprime").at(0);
  EXPECT_EQ(pedido.Consulta.at("NomeCidade"), "UberabaMG");
  EXPECT_EQ(pedido.Consulta.at("NumRPS"), "55");
  EXPECT_EQ(pedido.Consulta.at("SerieRPS"), "A1");
  EXPECT_TRUE(manager.Requisicoes("nfe", "imprime").empty());

  // As PDF: the file is named after the RPS number, merged and opened.
  ParametroVendas("IMPRIME_DOCUMENTO_PDF", "1");
  Console([&](TF_eDoc& f) {
    ui.expectDlg(mtInformation, "Documentos impressos na impressora padrão!");
    f.btnImprime->userClick();
  });
  // The recorder has run since the start of the test, so a single call in total also shows that
  // printing on the printer opened no file.
  ASSERT_EQ(shell.Calls.size(), 1u);
  // The last argument of the recorded call is the path of the opened file; one note gives one
  // page.
  EXPECT_EQ(PdfPageCount(shell.Calls[0].back()), 1);
  EXPECT_TRUE(FileExists(Folders::TempFolder() + "55.pdf"));
  EXPECT_EQ(manager.Impressoes().back().Modo, "PDF");
}

// A note the manager cannot give is shown in the NFS-e conference report
// with its services; an authorised one is downloaded.
TEST_F(NFSeImpressao, PreviewDownloadsAuthorisedRpsAndReportsTheOthers) {
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 1 WHERE ID_NOTA_FISCAL = 900");
  bool visto = false;
  // The preview opens while the console is still in its own modal run, so its handler is queued
  // before Console is called.
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    visto = true;
    EXPECT_EQ(p.ppViewer1->Report(), F_eDoc->RelatorioNFSe.get());
    std::vector<std::string> textos;
    // The report is generated again and flattened to its texts; get_if returns null for items of
    // other kinds, which are skipped.
    for (const Page& pagina : p.ppViewer1->Report()->Generate().Pages)
      for (const PageItem& item : pagina.Items)
        if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
    for (const char* texto : {"DESOSSA DE CARCACA", "CONGELAMENTO", "55", "A1"})
      EXPECT_NE(std::find(textos.begin(), textos.end(), texto), textos.end()) << texto;
    // The preview is modal too: it must be left before the click on btnPreview can return.
    p.B_Sair->userClick();
  });
  Console([&](TF_eDoc& f) { f.btnPreview->userClick(); });
  // The checks inside the handler count only if it ran; without this flag a preview that never
  // opened would pass unnoticed.
  EXPECT_TRUE(visto);
  EXPECT_TRUE(manager.Requisicoes("nfse", "imprime").empty());
  EXPECT_TRUE(shell.Calls.empty());

  // From here the manager holds the note, so the same button downloads the file. No preview
  // handler is queued for this second pass.
  Autorizada();
  Console([&](TF_eDoc& f) {
    f.btnPreview->userClick();
    EXPECT_EQ(Log(f),
              (std::vector<std::string>{"Buscando documentos eletrônicos...",
                                        "Realizando download da NFS-e 55 ...",
                                        "Donwload realizado com sucesso, abrindo arquivo ..."}));
  });
  // The first half left the recorder empty, so this one call belongs to the download.
  ASSERT_EQ(shell.Calls.size(), 1u);
  EXPECT_EQ(manager.Requisicoes("nfse", "imprime").at(0).Consulta.at("url"), "1");
  EXPECT_TRUE(manager.Requisicoes("nfe", "imprime").empty());
}

}  // namespace
}  // namespace vorta
