// A payable title's attachments: the chosen file is stored whole with its
// description; one without a file or without a description is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/tests/FinanceTest.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

namespace fs = std::filesystem;
using Anexo = TF_Titulo_Pagar_Detalhe_Anexos;

class Anexos : public FinanceTest {
 protected:
  Anexos() : pasta_(fs::temp_directory_path() / ("anexos_pagar_" + std::to_string(::getpid()))) {
    fs::create_directories(pasta_);
    InsereTitulo(10, 300);
  }
  ~Anexos() override { fs::remove_all(pasta_); }

  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    const fs::path p = pasta_ / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p.string();
  }
  void NaAba(const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      d.PageControl1->userSelect(d.tabAnexos);
      acao(d);
    });
  }

  fs::path pasta_;
  const std::string binario_{"PDF\0\x01\xff fim", 11};
};

TEST_F(Anexos, TheChosenFileIsStoredWholeWithItsDescription) {
  const std::string caminho = Arquivo("boleto.pdf", binario_);
  NaAba([&](TF_Titulo_Pagar_Detalhe& d) {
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
  EXPECT_EQ(db.value("SELECT ARQUIVO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS").AsString(), binario_);
}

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

}  // namespace
