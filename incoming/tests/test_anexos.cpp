// The attachments tab: files stored whole with the note, re-described,
// removed, and opened from a temporary copy.

#include <filesystem>

#include "incoming/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "incoming/tests/PastaAnexos.h"
#include "platform/os/Files.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

// Gives the tests one note, number 101 with key 1, and a folder for the files they attach. NaAba
// drives the window, and the checks after it read the table directly, so they see what was really
// stored.
class AnexosTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Dialogo = TF_Nota_Entrada_Detalhe_Anexos_Novo;

  AnexosTest() : arquivos("anexos_") { InsereNota({1, 101}); }
  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    return arquivos.Arquivo(nome, conteudo);
  }
  static std::string Le(const fs::path& p) { return PastaAnexos::Le(p); }
  // Opens note 101 on its attachments tab and runs `acao`.
  void NaAba(const std::function<void(Detalhe&)>& acao) {
    // The list is opened once, so a test can call NaAba again on the same list.
    if (!lista) AbreLista();
    // Registered before the click, because the click opens the modal window and returns only when
    // it has closed.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.tabAnexos);
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
  // Has no WHERE clause, so it suits only tests that leave a single attachment in the table.
  Variant Coluna(const std::string& coluna) {
    return db.value("SELECT " + coluna + " FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS");
  }

  PastaAnexos arquivos;
  // Refers to the recorder inside arquivos, so arquivos must stay declared before it.
  ShellRecorder& shell = arquivos.shell;
  // The length is explicit because a plain C string would end at the zero byte after "PDF". The 11
  // counts the ten bytes written plus the literal's closing zero, so the value has a zero in the
  // middle and one at the end.
  const std::string binario{"PDF\0\x01\xff fim", 11};
};

TEST_F(AnexosTest, AFileIsStoredWholeAndKeepsItsBytesWhenReDescribed) {
  const std::string caminho = Arquivo("boleto.pdf", binario);
  NaAba([&](Detalhe& d) {
    ui.onModal<Dialogo>([&](Dialogo& a) {
      ui.expectFileDialog("TOpenDialog").file(caminho);
      a.B_Anexo->userClick();
      a.edtDescricao->typeAndLeave("Boleto do frete");
      a.B_Grava->userClick();
      a.B_Sair->userClick();
    });
    d.B_AdicionaAnexos->userClick();
    ASSERT_EQ(d.Q_NotaEntradaAnexos->RecordCount(), 1);
    ui.onModal<Dialogo>([&](Dialogo& a) {
      // No file is chosen while re-describing, so this save must leave the stored bytes alone; the
      // ARQUIVO check at the end proves it.
      EXPECT_TRUE(a.arquivoAnexado.empty());
      a.edtDescricao->typeAndLeave("Boleto pago");
      a.B_Grava->userClick();
      a.B_Sair->userClick();
    });
    d.B_ModificaAnexos->userClick();
  });
  EXPECT_EQ(Coluna("NOME_ARQUIVO").AsString(), "boleto.pdf");
  EXPECT_EQ(Coluna("DESCRICAO").AsString(), "Boleto pago");
  EXPECT_EQ(Coluna("ARQUIVO").AsString(), binario);
  EXPECT_EQ(Coluna("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 1);
}

TEST_F(AnexosTest, AnAttachmentNeedsAFileAndADescriptionAndACancelStoresNothing) {
  const std::string caminho = Arquivo("nota.xml", "<nota/>");
  NaAba([&](Detalhe& d) {
    ui.onModal<Dialogo>([&](Dialogo& a) {
      // Each refused save lacks just one thing: first the file, with a description typed, then the
      // description, with a file chosen. That ties each message to its own cause.
      a.edtDescricao->typeAndLeave("Sem arquivo");
      ui.expectDlg(mtError,
                   "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
      a.B_Grava->userClick();
      ui.expectFileDialog("TOpenDialog").file(caminho);
      a.B_Anexo->userClick();
      a.edtDescricao->typeAndLeave("");
      ui.expectDlg(mtError,
                   "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por "
                   "favor verifique.");
      a.B_Grava->userClick();
      SaiSemGravar(a, d.Q_NotaEntradaAnexos);
    });
    d.B_AdicionaAnexos->userClick();
    // The next showing starts without the file chosen before.
    ui.onModal<Dialogo>([&](Dialogo& a) {
      EXPECT_TRUE(a.arquivoAnexado.empty());
      SaiSemGravar(a, d.Q_NotaEntradaAnexos);
    });
    d.B_AdicionaAnexos->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_ANEXOS"), 0);
}

// The attachment is written at once, so what the clerk typed on the note
// is saved before the dialog opens, even when the dialog is then left.
TEST_F(AnexosTest, AddingAnAttachmentSavesTheNotesTypedChangesFirst) {
  NaAba([&](Detalhe& d) {
    d.DBEdit4->typeAndLeave("555");
    ui.onModal<Dialogo>([&](Dialogo& a) { SaiSemGravar(a, d.Q_NotaEntradaAnexos); });
    d.B_AdicionaAnexos->userClick();
    // The save made before the dialog leaves the note in edit, so the clerk can go on typing.
    EXPECT_EQ(d.Nota()->State(), dsEdit);
  });
  // The note's window was left without saving, so 555 can only have come from the save made by the
  // attachment button.
  EXPECT_EQ(db.value("SELECT NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 555);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_ANEXOS"), 0);
}

// A title's attachment is listed and opens like the note's own, but only
// the note's own can be changed; files open from a copy in the temporary
// folder under their plain name.
TEST_F(AnexosTest, TitleAttachmentsOpenButOnlyTheNotesOwnChange) {
  // Title 9 belongs to note 1, which is what brings its attachment into the note's list.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, "
      "SEQUENCIAL_NOTA_ENTRADA) VALUES (9, '101/1', 1)");
  // The stored name carries a parent-folder prefix, which the temporary copy must lose. The
  // content is bound as a parameter because it holds zero bytes that SQL text could not carry.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, "
      "SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO) VALUES (4, 9, 'Boleto', "
      "'..\\\\boleto.pdf', :A)",
      {{"A", Variant(Bytes(binario.begin(), binario.end()))}});
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, "
      "SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO, ARQUIVO) VALUES (5, 1, 'XML', "
      "'nota.xml', '<nota/>')");
  NaAba([&](Detalhe& d) {
    TQuery* q = d.Q_NotaEntradaAnexos;
    TcxGridDBTableView* v = d.view_Anexos;
    TcxGridDBColumn* arquivo = v->GetColumnByFieldName("NOME_ARQUIVO");
    ASSERT_EQ(q->RecordCount(), 2);
    // TIPO tells the two sources apart: T for a title's attachment, N for the note's own.
    ASSERT_TRUE(q->Locate("TIPO", Variant("T")));
    const int titulo = v->FocusedRowIndex();
    EXPECT_EQ(q->FieldByName("ORIGEM")->AsString(), "Título - 101/1");
    EXPECT_FALSE(d.B_ModificaAnexos->Enabled());
    EXPECT_FALSE(d.B_ExcluiAnexos->Enabled());
    v->userClickCellButton(titulo, arquivo);
    // With two rows, 1 - titulo is the other one: 0 gives 1 and 1 gives 0. The click also moves
    // the focus, which the TIPO check and the enabled button below rely on.
    v->userClickCellButton(1 - titulo, arquivo);
    EXPECT_EQ(q->FieldByName("TIPO")->AsString(), "N");
    EXPECT_TRUE(d.B_ModificaAnexos->Enabled());
  });
  // An ASSERT, because the lines below index both calls.
  ASSERT_EQ(shell.Calls.size(), 2u);
  const fs::path boleto = fs::path(Folders::TempFolder()) / "boleto.pdf";
  // The last argument of the shell call is the path of the copy it was asked to open.
  EXPECT_EQ(shell.Calls[0].back(), boleto.string());
  EXPECT_EQ(Le(boleto), binario);
  EXPECT_EQ(Le(shell.Calls[1].back()), "<nota/>");
  // The copies lie in the temporary folder, not in the fixture's own, so the test removes them
  // once they have been read.
  fs::remove(boleto);
  fs::remove(shell.Calls[1].back());
}

}  // namespace
