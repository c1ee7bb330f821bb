// The attachments tab of the earlier detail screen: the note's files stored
// whole with it, re-described and removed; its titles' files listed, opened
// and never changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "incoming/tests/PastaAnexos.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Anexos.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/os/Files.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

class NotaEntradaAnexosTest : public EarlierTest {
 protected:
  using Dialogo = TF_Nota_Entrada_Detalhe_Anexos;

  NotaEntradaAnexosTest() : arquivos("anexos_antiga_") { InsereNota({1, 101}); }
  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    return arquivos.Arquivo(nome, conteudo);
  }
  static std::string Le(const fs::path& p) { return PastaAnexos::Le(p); }
  // Note 101 opened on its attachments tab.
  void NaAba(const std::function<void(TF_Nota_Entrada_Detalhe&)>& acao) {
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetAnexos);
      acao(d);
    });
  }
  Variant Coluna(const std::string& coluna) {
    return db.value("SELECT " + coluna + " FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS");
  }

  PastaAnexos arquivos;
  ShellRecorder& shell = arquivos.shell;
  const std::string binario{"PDF\0\x01\xff fim", 11};
};

TEST_F(NotaEntradaAnexosTest, AFileIsStoredWholeWithTheNoteAndKeepsItsBytesWhenReDescribed) {
  const std::string caminho = Arquivo("boleto.pdf", binario);
  NaAba([&](TF_Nota_Entrada_Detalhe& d) {
    ui.onModal<Dialogo>([&](Dialogo& a) {
      a.edtDescricao->typeAndLeave("Boleto do frete");
      ui.expectDlg(mtError,
                   "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
      a.B_Grava->userClick();
      ui.expectFileDialog("TOpenDialog").file(caminho);
      a.B_Anexo->userClick();
      a.B_Grava->userClick();
      a.B_Sair->userClick();
    });
    d.B_AdicionaAnexos->userClick();
    ASSERT_EQ(d.Q_NotaEntradaAnexos->RecordCount(), 1);
    EXPECT_EQ(d.Q_NotaEntradaAnexos->FieldByName("ORIGEM")->AsString(), "Nota Entrada");
    // A double click changes the row: only its description this time.
    ui.onModal<Dialogo>([&](Dialogo& a) {
      EXPECT_TRUE(a.arquivoAnexado.empty());
      a.edtDescricao->typeAndLeave("");
      ui.expectDlg(mtError,
                   "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por "
                   "favor verifique.");
      a.B_Grava->userClick();
      a.edtDescricao->typeAndLeave("Boleto pago");
      a.B_Grava->userClick();
      a.B_Sair->userClick();
    });
    d.cxGridAnexosDBTV->userDblClickRow(0);
  });
  EXPECT_EQ(Coluna("NOME_ARQUIVO").AsString(), "boleto.pdf");
  EXPECT_EQ(Coluna("DESCRICAO").AsString(), "Boleto pago");
  EXPECT_EQ(Coluna("ARQUIVO").AsString(), binario);
  EXPECT_EQ(Coluna("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 1);

  NaAba([&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_EQ(d.Q_NotaEntradaAnexos->RecordCount(), 1);
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.B_ExcluiAnexos->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_ANEXOS"), 0);
  ui.verifyAllConsumed();
}

// A file gone by the time the row is saved stores neither the row nor its
// file: an attachment is never listed without its content.
TEST_F(NotaEntradaAnexosTest, AFileThatCannotBeReadStoresNothing) {
  const std::string caminho = Arquivo("sumiu.pdf", binario);
  NaAba([&](TF_Nota_Entrada_Detalhe& d) {
    ui.onModal<Dialogo>([&](Dialogo& a) {
      ui.expectFileDialog("TOpenDialog").file(caminho);
      a.B_Anexo->userClick();
      a.edtDescricao->typeAndLeave("Comprovante");
      fs::remove(caminho);
      a.B_Grava->userClick();
      const std::vector<ShownError> erros = takeErrors();
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_NE(erros[0].Shown.find("sumiu.pdf"), std::string::npos);
      SaiSemGravar(a, d.Q_NotaEntradaAnexos);
    });
    d.B_AdicionaAnexos->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_ANEXOS"), 0);
  ui.verifyAllConsumed();
}

// With due dates the note lists the files of the titles tied through them,
// not those of other titles naming the note. A title's file opens (under its
// plain name, a copy overwritten on each opening) but cannot be changed.
TEST_F(NotaEntradaAnexosTest, TitleFilesOfTheDueDatesOpenButNeverChange) {
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, "
           "SEQUENCIAL_NOTA_ENTRADA) VALUES (8, '101/0', 1)",
           "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO) VALUES "
           "(9, '101/1')",
           "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, "
           "SEQUENCIAL_TITULO_PAGAR) VALUES (1, 9)",
           "INSERT INTO VORTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, "
           "SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO) VALUES (3, 8, 'Outro', "
           "'outro.pdf', 'x')",
       })
    db.exec(sql);
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, "
      "SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO) VALUES (4, 9, 'Boleto', "
      "'..\\\\..\\\\boleto_antiga.pdf', :A)",
      {{"A", Variant(Bytes(binario.begin(), binario.end()))}});
  const fs::path copia = fs::path(Folders::TempFolder()) / "boleto_antiga.pdf";
  NaAba([&](TF_Nota_Entrada_Detalhe& d) {
    TQuery* q = d.Q_NotaEntradaAnexos;
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("ORIGEM")->AsString(), "Título - 101/1");
    EXPECT_FALSE(d.B_ModificaAnexos->Enabled());
    EXPECT_FALSE(d.B_ExcluiAnexos->Enabled());
    EXPECT_FALSE(d.ModificaAnexos1->Enabled);
    d.cxGridAnexosDBTV->userDblClickRow(0);  // no dialog
    TcxGridDBColumn* arquivo = d.cxGridAnexosDBTV->GetColumnByFieldName("NOME_ARQUIVO");
    d.cxGridAnexosDBTV->userClickCellButton(0, arquivo);
    std::ofstream(copia, std::ios::binary) << "alterado";
    d.cxGridAnexosDBTV->userClickCellButton(0, arquivo);
  });
  ASSERT_EQ(shell.Calls.size(), 2u);
  EXPECT_EQ(shell.Calls[1].back(), copia.string());
  EXPECT_EQ(Le(copia), binario);
  fs::remove(copia);
  ui.verifyAllConsumed();
}

// A closed note's title rows stay out of reach even where its read-only
// handling leaves the buttons as they were.
TEST_F(NotaEntradaAnexosTest, AClosedNotesTitleFilesCannotBeChangedEither) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F'");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, "
      "SEQUENCIAL_NOTA_ENTRADA) VALUES (8, '101/0', 1)");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, "
      "SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO) VALUES (3, 8, 'Boleto', 'b.pdf')");
  NaAba([&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_EQ(d.Q_NotaEntradaAnexos->RecordCount(), 1);
    EXPECT_FALSE(d.B_ModificaAnexos->Enabled());
    EXPECT_FALSE(d.B_ExcluiAnexos->Enabled());
  });
  EXPECT_EQ(db.value("SELECT DESCRICAO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS").AsString(), "Boleto");
  ui.verifyAllConsumed();
}

}  // namespace
