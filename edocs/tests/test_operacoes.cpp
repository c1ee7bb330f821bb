// The console's print and preview of NF-e through the document manager and
// its conference report, with each document's real outcome.
#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/U_Preview.h"
#include "platform/office/PdfMerge.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/report/Banded.h"
#include "platform/report/Preview.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

// Sends part of a romaneio's notes, then prints or previews them all, so that each document's
// outcome can be told apart in the dialogs, the red log lines and the manager's record. Notas
// prepares the mix and Todas reopens the console with every note selected. Replies programmed at
// the manager are used up in the order of its print requests, which decides which note fails.
// Files that would be opened are caught by the shell recorder, installed for the life of the
// fixture.
class ImpressaoNFe : public EdocsTest {
 protected:
  ImpressaoNFe() { Shell::SetRunner(&shell); }
  ~ImpressaoNFe() override { Shell::SetRunner(nullptr); }

  // Invoices the romaneio and sends all but its last `emDigitacao` notes.
  std::vector<int> Notas(int pedidos, int emDigitacao) {
    std::vector<int> notas = Fatura(1, pedidos);
    Romaneio(1, [&](TF_eDoc& f) {
      // The selection is cleared before the ticks, since a toggle on a row already selected would
      // take it out.
      f.btnDesmarcarTodos->userClick();
      // Ticks rows from the top: with 3 notes and 1 left in typing, rows 0 and 1 are sent and row
      // 2 is not. The tests rely on the grid showing the notes in the order of `notas`.
      for (int i = 0; i < pedidos - emDigitacao; ++i)
        f.DBTVRomaneio->userToggleCell(i, f.DBTVRomaneio->Columns(0));
      f.btnEnvia->userClick();
    });
    return notas;
  }
  // Opens the console and runs `pessoa` with every note selected.
  void Todas(const std::function<void(TF_eDoc&)>& pessoa) {
    Romaneio(1, [&](TF_eDoc& f) {
      f.btnSelecionarTodos->userClick();
      pessoa(f);
    });
  }

  ShellRecorder shell;
};

TEST_F(ImpressaoNFe, TheManagerPrintsAuthorisedNotesOnTheChosenPrinter) {
  std::vector<int> notas = Notas(3, 1);
  Todas([&](TF_eDoc& f) {
    f.CheckUtilizaImpressaoEdoc->userClick();
    f.ComboBoxImpressoras->userSelect("Expedição");
    // Document 3 is the one never sent; the warning names it while the other two are still
    // printed.
    ui.expectDlg(mtWarning,
                 "Os Documentos 3 não serão impressos pois não se encontram Autorizados, "
                 "Cancelados ou Denegados!\rOS outros Documentos Selecionados foram impressos!");
    f.btnImprime->userClick();
    // The button must be usable again after a run that ended in a warning.
    EXPECT_TRUE(f.btnImprime->Enabled());
  });
  auto impressoes = manager.Impressoes();
  ASSERT_EQ(impressoes.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(impressoes[i].Chave, Chave(notas[i]));
    EXPECT_EQ(impressoes[i].Impressora, "Expedição");
    EXPECT_EQ(impressoes[i].Modo, "Impressora");
  }
  // The taxable unit was set before printing.
  EXPECT_EQ(manager.Requisicoes("nfe", "modo").back().Consulta["ImprimirUnidadeTributada"], "0");
  // The first printer of the list stands for the manager's own.
  Todas([&](TF_eDoc& f) {
    // This is a newly opened console, so the tick and the printer were kept from the previous one.
    EXPECT_TRUE(f.CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_EQ(f.ComboBoxImpressoras->Text(), "Expedição");
    f.ComboBoxImpressoras->userSelect("Padrão");
    // An empty name is how the console asks for the manager's own printer; choosing Padrão and
    // removing the tick both lead to it.
    EXPECT_EQ(f.impressoraEdocSelecionada(), "");
    f.CheckUtilizaImpressaoEdoc->userClick();
    EXPECT_EQ(f.impressoraEdocSelecionada(), "");
  });
}

TEST_F(ImpressaoNFe, ADocumentTheManagerFailsToPrintIsNamed) {
  std::vector<int> notas = Notas(2, 0);
  // The refusal meets the first print request, so document 1 fails and document 2 gets the
  // manager's normal answer.
  manager.Programa("nfe", "imprime", Manager::Recusar("Impressora desligada"));
  Todas([&](TF_eDoc& f) {
    ui.expectDlg(mtWarning,
                 "Não foi possível imprimir o(s) Documento(s) 1. Verifique a mensagem em vermelho "
                 "no campo Progresso!");
    f.btnImprime->userClick();
    EXPECT_EQ(Log(f, clRed), (std::vector<std::string>{
                                 "Falha ao imprimir o documento 1: EspdManException Impressora "
                                 "desligada"}));
  });
  // A failure does not stop the run: the one job recorded belongs to the second note.
  ASSERT_EQ(manager.Impressoes().size(), 1u);
  EXPECT_EQ(manager.Impressoes()[0].Chave, Chave(notas[1]));
}

TEST_F(ImpressaoNFe, PdfDocumentsAreDownloadedMergedAndOpened) {
  std::vector<int> notas = Notas(3, 1);
  ParametroVendas("IMPRIME_DOCUMENTO_PDF", "1");
  // The second note's address names another host: it is not fetched.
  manager.Programa("nfe", "imprime",
                   Manager::Responder("http://127.0.0.1:" + std::to_string(manager.Porta()) +
                                      "/ManagerAPIWeb/arquivos/" + Chave(notas[0]) + ".pdf"));
  // The replies are taken in order, so the first note gets an address on the manager's own host
  // and port and the second gets this foreign one.
  manager.Programa("nfe", "imprime", Manager::Responder("http://10.9.9.9/arquivo.pdf"));
  Todas([&](TF_eDoc& f) {
    ui.expectDlg(mtWarning,
                 "Não foi possível imprimir o(s) Documento(s) 2. Verifique a mensagem em vermelho "
                 "no campo Progresso!");
    f.btnImprime->userClick();
    std::vector<std::string> vermelhos = Log(f, clRed);
    ASSERT_EQ(vermelhos.size(), 1u);
    // Only the start of the message is compared; the rest of the line is left open.
    EXPECT_EQ(vermelhos[0].rfind("Falha ao imprimir o documento 2: Endereço de arquivo fora do "
                                 "Manager eDoc configurado",
                                 0),
              0u);
  });
  // The recorded calls go through SemBoletos first, so the count below covers only the calls it
  // leaves.
  shell.Calls = SemBoletos(shell.Calls);
  ASSERT_EQ(shell.Calls.size(), 1u);
  const std::string mesclado = shell.Calls[0].back();
  // The merged file's name carries date and time: 15032024 for 15/03/2024, then 100000 for ten
  // o'clock.
  EXPECT_EQ(ExtractFileName(mesclado), "Danfe15032024100000.pdf");
  // One page, from the first note alone: the second was refused and the third was never sent.
  EXPECT_EQ(PdfPageCount(mesclado), 1);
  EXPECT_TRUE(FileExists(Folders::TempFolder() + Chave(notas[0]) + ".pdf"));
  EXPECT_FALSE(FileExists(Folders::TempFolder() + Chave(notas[1]) + ".pdf"));
}

// A download the manager refuses is named in red; the others are still
// merged and opened.
TEST_F(ImpressaoNFe, APreviewDownloadThatFailsIsNamed) {
  std::vector<int> notas = Notas(2, 0);
  // The one refusal programmed falls on the first note's download; the second note's goes through.
  manager.Programa("nfe", "imprime", Manager::Recusar("Arquivo indisponível"));
  Todas([&](TF_eDoc& f) {
    f.btnPreview->userClick();
    EXPECT_EQ(Log(f, clRed),
              (std::vector<std::string>{"Falha no download da NF-e 1: EspdManException Arquivo "
                                        "indisponível"}));
  });
  shell.Calls = SemBoletos(shell.Calls);
  ASSERT_EQ(shell.Calls.size(), 1u);
  // The merged file has a single page, the second note's.
  EXPECT_EQ(PdfPageCount(shell.Calls[0].back()), 1);
  EXPECT_TRUE(FileExists(Folders::TempFolder() + Chave(notas[1]) + ".pdf"));
}

TEST_F(ImpressaoNFe, NotesTheManagerCannotPrintArePreviewedForConference) {
  // Of three notes only the first is sent, which leaves two for the conference report.
  std::vector<int> notas = Notas(3, 2);
  bool visto = false;
  // Queued before Todas, because the preview opens on top of the running console.
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    visto = true;
    // The labels and the query belong to the console form, so they are read from F_eDoc while the
    // preview shows its report.
    EXPECT_EQ(F_eDoc->ppLabel75->Caption, "Documento");
    EXPECT_EQ(F_eDoc->ppLabel76->Caption, "para");
    EXPECT_EQ(F_eDoc->ppLabel77->Caption, "Conferência");
    EXPECT_EQ(F_eDoc->Q_DanfeConferencia->RecordCount(), 2);
    // Each note comes with its own duplicata and item.
    std::vector<std::string> textos;
    for (const Page& pagina : p.ppViewer1->Report()->Generate().Pages)
      for (const PageItem& item : pagina.Items)
        if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
    auto vezes = [&](const std::string& texto) {
      return std::count(textos.begin(), textos.end(), texto);
    };
    // One item per note gives 2; a detail query not tied to its note would repeat the items of
    // both under each and give 4.
    EXPECT_EQ(vezes("CARNE BOVINA DESOSSADA CONGELADA"), 2);
    EXPECT_EQ(vezes("Duplicata"), 2);
    EXPECT_EQ(vezes("250,00"), 6);  // each note's total, its duplicata and its item
    p.B_Sair->userClick();
  });
  Todas([&](TF_eDoc& f) {
    f.btnPreview->userClick();
    // The whole log is compared, so the two notes shown for conference must add no download lines.
    EXPECT_EQ(Log(f), (std::vector<std::string>{
                          "Buscando documentos eletrônicos...", "Realizando download da NF-e 1 ...",
                          "Donwload realizado com sucesso, abrindo arquivo ..."}));
  });
  // Proves that the handler ran; its checks would otherwise be skipped in silence.
  EXPECT_TRUE(visto);
  shell.Calls = SemBoletos(shell.Calls);
  ASSERT_EQ(shell.Calls.size(), 1u);
  // The opened file holds only the authorised note; the other two appear in the report and not in
  // the PDF.
  EXPECT_EQ(PdfPageCount(shell.Calls[0].back()), 1);
}

}  // namespace

}  // namespace vorta
