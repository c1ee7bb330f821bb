// A payable title's attachments: the chosen file is stored whole with its
// description; one without a file or without a description is refused; a
// new description keeps the stored file, which opens from a copy in the
// temporary folder. The notes behind the title warn when they have no
// attachments, and the payment history prints only with settlements.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/tests/FinanceTest.h"
#include "frame/U_Preview.h"
#include "platform/db/Fields.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/report/Preview.h"
#include "platform/ui/DBGrids.h"

using namespace vorta;

namespace {

namespace fs = std::filesystem;
using Anexo = TF_Titulo_Pagar_Detalhe_Anexos;

// Each test starts from one stored title, number 10 worth 300, and a scratch folder of its own for
// the files it attaches.
class Anexos : public FinanceTest {
 protected:
  // The process id in the folder name keeps test processes running side by side out of each
  // other's files.
  Anexos() : pasta_(fs::temp_directory_path() / ("anexos_pagar_" + std::to_string(::getpid()))) {
    fs::create_directories(pasta_);
    InsereTitulo(10, 300);
  }
  // A recorder given to Shell is a local of a test's body, so the pointer is cleared here before
  // the next test could use it.
  ~Anexos() override {
    Shell::SetRunner(nullptr);
    fs::remove_all(pasta_);
  }

  // The stream is a temporary that closes at the end of its statement, so the content is on disk
  // before the path is returned. Binary mode keeps the bytes as given.
  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    const fs::path p = pasta_ / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p.string();
  }
  // Opens title 10 and brings the attachments tab to the front before `acao` runs, as a clerk must
  // before reaching its buttons.
  void NaAba(const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      d.PageControl1->userSelect(d.tabAnexos);
      acao(d);
    });
  }

  fs::path pasta_;
  // The explicit length carries the string past its embedded zero; built from the literal alone it
  // would end after "PDF". The 11 counts ten written characters and the literal's closing zero.
  const std::string binario_{"PDF\0\x01\xff fim", 11};
};

TEST_F(Anexos, TheChosenFileIsStoredWholeWithItsDescription) {
  const std::string caminho = Arquivo("boleto.pdf", binario_);
  NaAba([&](TF_Titulo_Pagar_Detalhe& d) {
    // The handler is set before the click on B_AdicionaAnexo because the form runs modally inside
    // that click.
    ui.onModal<Anexo>([&](Anexo& a) {
      ui.expectFileDialog("TOpenDialog").file(caminho);
      a.B_Arquivo->userClick();
      a.edtDescricao->typeAndLeave("Boleto do fornecedor");
      a.B_Grava->userClick();
      if (a.Visible()) a.B_Sair->userClick();
    });
    d.B_AdicionaAnexo->userClick();
    EXPECT_EQ(d.Q_TituloPagarAnexos->RecordCount(), 1);
  });
  EXPECT_EQ(db.value("SELECT NOME_ARQUIVO || ' ' || DESCRICAO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS")
                .AsString(),
            "boleto.pdf Boleto do fornecedor");
  // Compared over the full length, so a file cut at its zero byte would fail here.
  EXPECT_EQ(db.value("SELECT ARQUIVO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS").AsString(), binario_);
}

// Both refusals come from one form: first a description without a file, then a file with the
// description emptied. The form stays open after each, so it has to be left without saving.
TEST_F(Anexos, AnAttachmentNeedsAFileAndADescription) {
  const std::string caminho = Arquivo("nota.xml", "<nota/>");
  NaAba([&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Anexo>([&](Anexo& a) {
      a.edtDescricao->typeAndLeave("Sem arquivo");
      ui.expectDlg(mtError,
                   "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
      a.B_Grava->userClick();
      ui.expectFileDialog("TOpenDialog").file(caminho);
      a.B_Arquivo->userClick();
      a.edtDescricao->typeAndLeave("");
      ui.expectDlg(
          mtError,
          "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
      a.B_Grava->userClick();
      SaiSemGravar(a);
    });
    d.B_AdicionaAnexo->userClick();
  });
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR_ANEXOS"), 0);
}

TEST_F(Anexos, ANewDescriptionKeepsTheFileWhichOpensFromATemporaryCopy) {
  ShellRecorder shell;
  Shell::SetRunner(&shell);
  // The file exists only in this row, with no source on disk, so the copy opened later can come
  // only from the stored bytes.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, "
      "DESCRICAO, NOME_ARQUIVO, ARQUIVO) VALUES (4, 10, 'Boleto', 'boleto_pagar.pdf', :A)",
      {{"A", Variant(Bytes(binario_.begin(), binario_.end()))}});
  NaAba([&](TF_Titulo_Pagar_Detalhe& d) {
    ASSERT_TRUE(d.B_ModificaAnexo->Enabled());
    ui.onModal<Anexo>([&](Anexo& a) {
      a.edtDescricao->typeAndLeave("Boleto de março");
      a.B_Grava->userClick();
    });
    d.B_ModificaAnexo->userClick();
    TcxGridDBTableView* v = d.cxGridAnexosDBTableView1;
    v->userClickCellButton(0, v->GetColumnByFieldName("NOME_ARQUIVO"));
  });
  EXPECT_EQ(db.value("SELECT DESCRICAO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS").AsString(),
            "Boleto de março");
  EXPECT_EQ(db.value("SELECT ARQUIVO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS").AsString(), binario_);
  // An assertion that stops the test, since the next check reads the first call.
  ASSERT_EQ(shell.Calls.size(), 1u);
  const fs::path copia = fs::path(Folders::TempFolder()) / "boleto_pagar.pdf";
  EXPECT_EQ(shell.Calls[0].back(), copia.string());
  std::ifstream f(copia, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), binario_);
  // The copy lies outside `pasta_`, so the fixture's cleanup would not remove it.
  fs::remove(copia);
}

TEST_F(Anexos, ANoteWithoutAttachmentsSaysSo) {
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
      "CODIGO_FORNECEDOR, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (7, 501, 50, 1, 300)");
  // No WHERE is needed: title 10 is the only one stored.
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 7");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet6);
    ASSERT_EQ(d.Q_NotaEntrada->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(d.Q_NotaEntrada->FieldByName("VALOR_PAGO")->AsFloat(), 300);
    ui.expectDlg(mtWarning, "ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
    d.B_AnexosNota->userClick();
  });
}

TEST_F(Anexos, ThePaymentHistoryPrintsTheSettlements) {
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet3);
    // Without settlements the print only says so.
    ASSERT_TRUE(d.B_Imprime->Enabled());
    ui.expectDlg(mtInformation, "Não há Dados para Imprimir! ");
    d.B_Imprime->userClick();
  });
  db.exec(
      "INSERT INTO VORTA_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_LIQUIDO, "
      "VALOR_BRUTO, MOEDA_PAGAMENTO, USUARIO, CODIGO_TIPO_BAIXA) VALUES (10, DATE '2024-03-08', 120, 120, 1, "
      "'CAIXA', 1)");
  // Set inside the handler and checked at the end; without it the test would pass even if the
  // preview never opened.
  bool visto = false;
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    visto = true;
    std::vector<std::string> textos;
    for (const Page& pagina : p.ppViewer1->Report()->Generate().Pages) {
      // Collected per page, so texts at the same place on different pages do not count as
      // overlapping.
      std::vector<const TextItem*> itens;
      for (const PageItem& item : pagina.Items)
        if (const auto* t = std::get_if<TextItem>(&item)) {
          textos.push_back(t->Text);
          // Empty texts are kept in `textos` but left out of the layout checks.
          if (t->Text.empty()) continue;
          // Every text whole in its box, and no box over another.
          EXPECT_LE(TextWidth(t->Font, t->Text), t->Width) << t->Text;
          // Two boxes overlap only when they cross on both axes. The comparisons are strict, so a
          // box from 0 to 50 and another starting at 50 may touch.
          for (const TextItem* outro : itens)
            EXPECT_FALSE(t->X < outro->X + outro->Width && outro->X < t->X + t->Width &&
                         t->Y < outro->Y + outro->Height && outro->Y < t->Y + t->Height)
                << t->Text << " over " << outro->Text;
          itens.push_back(t);
        }
    }
    // The settlement of 120,00 against the title's 300,00 leaves the 180,00 expected as open.
    for (const char* texto : {"Histórico Pagamento", "NF100-1/3", "120,00", "CAIXA", "Em Aberto",
                              "180,00", "300,00", "VORTA - Sistemas Corporativos"})
      EXPECT_NE(std::find(textos.begin(), textos.end(), texto), textos.end()) << texto;
    p.B_Sair->userClick();
  });
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet3);
    d.B_Imprime->userClick();
  });
  EXPECT_TRUE(visto);
}

}  // namespace
