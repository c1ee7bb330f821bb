// The documents' PDFs shown or printed, and the selection of notes they go
// by.
#include <gtest/gtest.h>

#include <fstream>

#include "freight_soap/tests/MultiCTeTest.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/os/Shell.h"

using namespace vorta;

namespace {

class DocumentosTest : public MultiCTeTest {
 protected:
  DocumentosTest() {
    Shell::SetRunner(&shell);
    Shell::SetPrintCommand({"lp"});
  }
  ~DocumentosTest() override {
    Shell::SetRunner(nullptr);
    Shell::SetPrintCommand({});
  }

  // The romaneio sent and resolved: two CT-e and the MDF-e, with PDFs.
  void Resolve() {
    ui.onModal<TF_Nota_Entrada_Detalhe_Novo>(
        [](TF_Nota_Entrada_Detalhe_Novo& d) { d.B_Sair->userClick(); }, true);
    AbreTela();
    tela->btnEnviarNFe->userClick();
    tela->btnResolveNFe->userClick();
  }
  void Marca(int linha) { tela->cxGrid1DBBandedTableView1->userToggleCell(linha, tela->colSEL); }
  // The file the last command was given, and its pages' count.
  std::string UltimoArquivo() const {
    return shell.Calls.empty() ? std::string() : shell.Calls.back().back();
  }
  static int Paginas(const std::string& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(f)), {});
    int n = 0;
    for (size_t p = pdf.find("/Type /Page"); p != std::string::npos;
         p = pdf.find("/Type /Page", p + 1))
      if (pdf.compare(p, 12, "/Type /Pages") != 0) ++n;
    return n;
  }

  ShellRecorder shell;
};

TEST_F(DocumentosTest, TheTickedCTeAreMergedIntoOneFileToShowOrPrint) {
  Resolve();
  ASSERT_TRUE(tela->btnVisualizaCTe->Enabled());
  tela->btnVisualizaCTe->userClick();
  EXPECT_NE(TextoProgresso().find("Erro ao Visualizar CTe. (\r\nNão foi selecionado nenhum CTe "
                                  "para está operação. Por favor selecione ao menos um CTe\r\n)"),
            std::string::npos)
      << TextoProgresso();
  EXPECT_TRUE(shell.Calls.empty());

  tela->b_SelecionarTodos->userClick();
  EXPECT_EQ(tela->QuantidadeSelecionada(), 2);
  tela->btnVisualizaCTe->userClick();
  ASSERT_EQ(shell.Calls.size(), 1u);
  EXPECT_EQ(shell.Calls[0], Shell::OpenCommand(UltimoArquivo()));
  EXPECT_EQ(Paginas(UltimoArquivo()), 2);

  Marca(0);
  tela->btnImprimeCTe->userClick();
  ASSERT_EQ(shell.Calls.size(), 2u);
  EXPECT_EQ(shell.Calls[1], Shell::PrintCommand(UltimoArquivo()));
  EXPECT_EQ(Paginas(UltimoArquivo()), 1);

  tela->btnImprimeMDFe->userClick();
  ASSERT_EQ(shell.Calls.size(), 3u);
  EXPECT_EQ(shell.Calls[2], Shell::PrintCommand(UltimoArquivo()));
  EXPECT_EQ(Paginas(UltimoArquivo()), 1);
}

TEST_F(DocumentosTest, ATickedNoteWithoutItsCTeGivesNoFile) {
  plataforma.EmiteDocumentos(false);
  AbreTela();
  tela->btnEnviarNFe->userClick();
  tela->btnResolveNFe->userClick();
  // The buttons stay off without documents; a click that reaches them
  // anyway finds nothing to merge.
  EXPECT_FALSE(tela->btnVisualizaCTe->Enabled());
  tela->b_SelecionarTodos->userClick();
  try {
    tela->AbrePDFDocumentos(1, 0);
    ADD_FAILURE() << "opened";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Nenhum arquivo pdf foi gerado.");
  }
  EXPECT_TRUE(shell.Calls.empty());
}

TEST_F(DocumentosTest, SelectingTicksEveryNoteAndInvertingFlipsEach) {
  Nota(1003, 703, "D");  // in typing: comes ticked
  AbreTela();
  EXPECT_EQ(tela->QuantidadeSelecionada(), 1);
  tela->b_InverterSelecao->userClick();
  EXPECT_EQ(tela->QuantidadeSelecionada(), 2);
  tela->Q_NotasFiscais->Last();
  EXPECT_EQ(tela->Q_NotasFiscais->FieldByName("SEL")->AsInteger(), 0);
  tela->b_SelecionarTodos->userClick();
  EXPECT_EQ(tela->QuantidadeSelecionada(), 3);
  tela->b_DesmarcarTodos->userClick();
  EXPECT_EQ(tela->QuantidadeSelecionada(), 0);
}

TEST_F(DocumentosTest, OverFiftyNotesTheClerkMayTickOnlyTheFirstFifty) {
  for (int n = 1003; n <= 1051; ++n) Nota(n, n - 300);
  AbreTela();
  ui.expectBox("Deseja selecionar apenas as 50 primeiras NFe´s ?").reply(IDYES);
  tela->b_SelecionarTodos->userClick();
  EXPECT_EQ(tela->QuantidadeSelecionada(), 50);
  ui.expectBox("Deseja selecionar apenas as 50 primeiras NFe´s ?").reply(IDNO);
  tela->b_SelecionarTodos->userClick();
  EXPECT_EQ(tela->QuantidadeSelecionada(), 51);
}

}  // namespace
