/*
 * Follows cargo manifests from a freight document or the manifest list through loading, printing,
 * release and cancelling. The note numbers in the document's NOTAS_MANIFESTO become rows of
 * ITEM_MANIFESTO_CARGA when the detail form's SB_Carrega is clicked, and the printout shows those
 * notes. SITUACAO goes from 'G' to 'I' on printing, back to 'G' on release and to 'C' on
 * cancelling. Handlers for modal forms and dialogs are set before the click that opens them.
 */
#include <string>
#include <vector>

#include "frame/tests/FrameTestPrint.h"
#include "invoicing/U_ManifestoCarga.h"
#include "invoicing/U_ManifestoCargaDetalhe.h"
#include "invoicing/tests/test_frete_ctrc_fixture.h"
#include "platform/core/Exceptions.h"
#include "platform/report/Printer.h"
#include "platform/ui/Interaction.h"

namespace vorta {
namespace {

// Document 11 of company 1 carries notes 700 and 701 of client 10.
class ManifestoTest : public FreteTest {
 protected:
  // The document is on file as already printed, 'I', so the tests click cbImpressos in the freight
  // list before selecting it. NOTAS_MANIFESTO holds the note numbers 700 and 701, while the rows
  // of NOTA_SAIDA have their own keys, 50 and 51.
  ManifestoTest() {
    db.exec("UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'DOURADOS'");
    Documento(1, 11, "I");
    db.exec("UPDATE VORTA_PEC.FRETE_CTRC SET NOTAS_MANIFESTO = '700, 701', PLACA = 'ABC1234'");
    Nota(50, 700, 1000);
    Nota(51, 701, 250.5);
  }

  void Nota(int sequencial, int numero, double valor) {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SERIE, VALOR_TOTAL) VALUES (:S, :N, 1, 10, '1', :V)",
        {{"S", Variant(sequencial)}, {"N", Variant(numero)}, {"V", Variant(valor)}});
  }

  // A manifest of document 11 holding `notas` notes numbered from 1000.
  void Manifesto(int id, int numero, int notas, const char* situacao = "G") {
    db.exec(
        "INSERT INTO VORTA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, "
        "SITUACAO, ID_FRETE_CTRC, CODIGO_EMPRESA, OBSERVACAO) VALUES (:I, :N, :S, 101, 1, "
        "'LACRE 9')",
        {{"I", Variant(id)}, {"N", Variant(numero)}, {"S", Variant(situacao)}});
    // Keys run from id * 1000 and note numbers from 1000: manifest 1 with 34 notes gets 1000 to
    // 1033 for both, worth 10 to 43. The numbers lie clear of 700 and 701, so they can be deleted
    // by range. The item insert names no columns and depends on the table's column order.
    for (int i = 0; i < notas; ++i) {
      const int sequencial = id * 1000 + i;
      Nota(sequencial, 1000 + i, 10 + i);
      db.exec("INSERT INTO VORTA_PEC.ITEM_MANIFESTO_CARGA VALUES (:K, :S, 0, :M)",
              {{"K", Variant(sequencial)}, {"S", Variant(sequencial)}, {"M", Variant(id)}});
    }
  }

  std::vector<std::string> Paginas(const std::string& device) {
    std::vector<std::string> paginas;
    for (const PrintJob& job : RecordedPrintJobs()) {
      if (job.Device != device) continue;
      size_t inicio = 0;
      // A text without a form feed is one page; one that ends in a form feed adds an empty last
      // page. On the last round fim is npos, and substr takes the rest.
      for (;;) {
        size_t fim = job.Text.find('\f', inicio);
        paginas.push_back(job.Text.substr(inicio, fim - inicio));
        if (fim == std::string::npos) break;
        inicio = fim + 1;
      }
    }
    return paginas;
  }

  static int Conta(const std::string& texto, const std::string& trecho) {
    int n = 0;
    // The search resumes one character after a hit, so overlapping hits count too: AA is found
    // twice in AAA.
    for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
    return n;
  }
};

TEST_F(ManifestoTest, ManifestStartedFromTheDocumentLoadsEachNoteOnce) {
  TF_Fretes_CTRC& f = Abre();
  f.cbImpressos->userClick();
  ui.expectDlg(mtInformation, "É necessário selecionar o(s) fretes !").reply(mrOk);
  f.b_manifesto->userClick();

  Seleciona({0});
  // The form shows the document's number, 11, while the manifest saved below points to its key,
  // 101. F8 loads the notes just as SB_Carrega does.
  ui.onModal<TF_ManifestoCargaDetalhe>([&](TF_ManifestoCargaDetalhe& d) {
    EXPECT_EQ(d.DBEdit_Frete->Text(), "11");
    EXPECT_EQ(d.DBEdit_Numero->Text(), "1");  // the very first manifest
    EXPECT_EQ(d.DBEdit_Data->Text(), "15/03/2024");
    d.pressKey(VK_F8);
    EXPECT_EQ(d.Q_ManifestoCargaItem->RecordCount(), 2);
    d.SB_Carrega->userClick();  // loading again adds no note twice
    EXPECT_EQ(d.Q_ManifestoCargaItem->RecordCount(), 2);
    EXPECT_EQ(d.Q_ManifestoCargaItem->FieldByName("RAZAO_SOCIAL")->AsString(), "CLIENTE DEZ");
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.B_ExcluiItem->userClick();
    EXPECT_EQ(d.Q_ManifestoCargaItem->RecordCount(), 1);
    d.SB_Carrega->userClick();  // a note taken off comes back once
    EXPECT_EQ(d.Q_ManifestoCargaItem->RecordCount(), 2);
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.B_ExcluiItem->userClick();
    // Typed in small letters, stored as LACRE 5.
    d.DBMemo_Observacao->SetFocus();
    d.DBMemo_Observacao->typeText("lacre 5");
    d.B_Grava->userClick();
    d.B_Sair->userClick();
  });
  f.b_manifesto->userClick();

  auto m = db.exec(
      "SELECT SITUACAO, CODIGO_EMPRESA, ID_FRETE_CTRC, NUMERO_MANIFESTO FROM "
      "VORTA_PEC.MANIFESTO_CARGA");
  ASSERT_EQ(m.Rows.size(), 1u);
  EXPECT_EQ(m.Rows[0][0].AsString(), "G");
  EXPECT_EQ(m.Rows[0][1].AsInteger(), 1);
  EXPECT_EQ(m.Rows[0][2].AsInteger(), 101);
  EXPECT_EQ(m.Rows[0][3].AsInteger(), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_MANIFESTO_CARGA"), 1);
  EXPECT_EQ(db.value("SELECT OBSERVACAO FROM VORTA_PEC.MANIFESTO_CARGA").AsString(), "LACRE 5");
}

TEST_F(ManifestoTest, ManifestSavedFromTheDocumentWithoutLoadingStillBelongsToIt) {
  TF_Fretes_CTRC& f = Abre();
  f.cbImpressos->userClick();
  Seleciona({0});
  // Neither F8 nor SB_Carrega is used: the link to key 101 must come from starting at the
  // document, not from loading its notes.
  ui.onModal<TF_ManifestoCargaDetalhe>([&](TF_ManifestoCargaDetalhe& d) {
    d.B_Grava->userClick();
    d.B_Sair->userClick();
  });
  f.b_manifesto->userClick();
  EXPECT_EQ(db.value("SELECT ID_FRETE_CTRC FROM VORTA_PEC.MANIFESTO_CARGA").AsInteger(), 101);
}

TEST_F(ManifestoTest, DocumentWithoutNoteNumbersLoadsNothing) {
  db.exec("UPDATE VORTA_PEC.FRETE_CTRC SET NOTAS_MANIFESTO = NULL");
  Manifesto(1, 7, 0);
  F_ManifestoCarga = make<TF_ManifestoCarga>(&Application(), "F_ManifestoCarga");
  Application().Dispatch([] { F_ManifestoCarga->Show(); });
  ui.onModal<TF_ManifestoCargaDetalhe>([&](TF_ManifestoCargaDetalhe& d) {
    // The clerk enters the number 11, not the key. With NOTAS_MANIFESTO null there is no note to
    // look for, so the message comes and no item is written.
    d.DBEdit_Frete->typeAndLeave("11");
    ui.expectDlg(mtInformation, "Nenhuma Nota Fiscal Encontrada para o Frete Informado!")
        .reply(mrOk);
    d.SB_Carrega->userClick();
    d.B_Sair->userClick();
  });
  F_ManifestoCarga->B_Altera->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_MANIFESTO_CARGA"), 0);
}

TEST_F(ManifestoTest, NotesBreakPagesAfterThirtyThree) {
  struct Caso {
    int notas;
    int paginas;
    int itensSegunda;
  };
  // 34 notes split into 33 and 1. Exactly 33 fill the first page and still give a second one,
  // which carries the footer with the remark but neither a note nor the plate.
  for (const Caso& c : {Caso{34, 2, 1}, Caso{33, 2, 0}}) {
    db.exec("DELETE FROM VORTA_PEC.MANIFESTO_CARGA");
    db.exec("DELETE FROM VORTA_PEC.ITEM_MANIFESTO_CARGA");
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA >= 1000");
    // Paginas collects every job of a device, so without a fresh recording the second round would
    // count the first round's pages as well.
    StartPrintRecorder();
    Manifesto(1, 7, c.notas);
    TF_Fretes_CTRC& f = Abre();
    f.cbImpressos->userClick();
    Seleciona({0});
    f.b_imprime_manifesto->userClick();
    auto paginas = Paginas("Preview");
    ASSERT_EQ(static_cast<int>(paginas.size()), c.paginas) << c.notas;
    EXPECT_EQ(Conta(paginas[0], "CLIENTE DEZ"), 33);
    EXPECT_EQ(Conta(paginas[1], "CLIENTE DEZ"), c.itensSegunda);
    EXPECT_EQ(Conta(paginas[1], "PLACA:"), c.itensSegunda);
    for (const auto& p : paginas) EXPECT_EQ(Conta(p, "LACRE 9"), 1) << c.notas;  // the footer
    EXPECT_TRUE(Paginas("Printer").empty());
    // From the freight list the manifest goes to the preview device, and that already marks it
    // printed.
    EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_PEC.MANIFESTO_CARGA").AsString(), "I");
    f.Free();
  }
}

// The next manifest follows the highest number of all.
TEST_F(ManifestoTest, ANewManifestIsNumberedAfterTheHighest) {
  // The cancelled manifest 7 still counts, so its number is not given out again and the new one
  // gets 8.
  Manifesto(1, 7, 0, "C");
  F_ManifestoCarga = make<TF_ManifestoCarga>(&Application(), "F_ManifestoCarga");
  Application().Dispatch([] { F_ManifestoCarga->Show(); });
  ui.onModal<TF_ManifestoCargaDetalhe>([&](TF_ManifestoCargaDetalhe& d) {
    EXPECT_EQ(d.DBEdit_Numero->Text(), "8");
    // Nothing was typed, yet a new manifest counts as changed, so leaving asks whether to save.
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  F_ManifestoCarga->B_Novo->userClick();
}

// A printer that refuses the job.
class ImpressoraRecusa : public PrinterSink {
 public:
  void Submit(PrintJob) override { throw Exception("Impressora fora de linha"); }
};

// A manifest is printed only once its notes reached the printer; one with
// nothing to print, or whose job the printer refused, stays generated.
TEST_F(ManifestoTest, OnlyAManifestThatPrintedIsMarkedPrinted) {
  Manifesto(1, 7, 0);
  F_ManifestoCarga = make<TF_ManifestoCarga>(&Application(), "F_ManifestoCarga");
  TF_ManifestoCarga& m = *F_ManifestoCarga;
  Application().Dispatch([&] { m.Show(); });
  m.B_Print->userClick();  // no note yet
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_PEC.MANIFESTO_CARGA").AsString(), "G");

  db.exec("DELETE FROM VORTA_PEC.MANIFESTO_CARGA");
  // The same key and number again, now with two notes; Atualizar brings the open list up to date
  // before the next print.
  Manifesto(1, 7, 2);
  m.Atualizar();
  ImpressoraRecusa recusa;
  SetPrinterSink(&recusa);
  m.B_Print->userClick();
  // The sink was set to the address of the local recusa, so the recorder takes over again before a
  // failed assertion can leave the test and end that object's life.
  StartPrintRecorder();
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Raw, "Impressora fora de linha");
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_PEC.MANIFESTO_CARGA").AsString(), "G");
}

// A saved manifest's notes come all together or not at all.
TEST_F(ManifestoTest, LoadingTheNotesIsWholeOrNothing) {
  Manifesto(1, 7, 0);
  F_ManifestoCarga = make<TF_ManifestoCarga>(&Application(), "F_ManifestoCarga");
  TF_ManifestoCarga& m = *F_ManifestoCarga;
  Application().Dispatch([&] { m.Show(); });
  ui.onModal<TF_ManifestoCargaDetalhe>([&](TF_ManifestoCargaDetalhe& d) {
    d.B_Grava->userClick();  // the clerk's save: loading saves nothing new
    FaultedSave save;
    save.Name = "loading a manifest's notes";
    save.Save = [&d] { d.SB_Carrega->userClick(); };
    ExpectWholeOrNothing(save);
    // Whether the runs above left no note or both, this load must end with two, since a note
    // already there is not added again.
    d.SB_Carrega->userClick();
    EXPECT_EQ(d.Q_ManifestoCargaItem->RecordCount(), 2);
    d.B_Sair->userClick();
  });
  m.B_Altera->userClick();
  // No B_Grava followed the load, so these rows show that loading writes to the table itself once
  // the manifest is saved.
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_MANIFESTO_CARGA"), 2);
}

TEST_F(ManifestoTest, ManifestListPrintsCancelsAndReleases) {
  Manifesto(1, 7, 2);
  F_ManifestoCarga = make<TF_ManifestoCarga>(&Application(), "F_ManifestoCarga");
  TF_ManifestoCarga& m = *F_ManifestoCarga;
  Application().Dispatch([&] { m.Show(); });
  ASSERT_EQ(m.Q_ManifestoCarga->RecordCount(), 1);
  EXPECT_EQ(m.Q_ManifestoCarga->FieldByName("NUMERO_CTRC")->AsInteger(), 11);
  // Release is for printed manifests; while the list shows generated ones, its button is off.
  EXPECT_FALSE(m.b_liberar->Enabled());

  m.B_Print->userClick();
  auto paginas = Paginas("Printer");
  ASSERT_EQ(paginas.size(), 1u);
  const std::string& p = paginas[0];
  EXPECT_NE(p.find("PLACA:  ABC1234"), std::string::npos);
  EXPECT_NE(p.find("000007"), std::string::npos);
  EXPECT_LT(p.find("1000"), p.find("1001"));
  EXPECT_NE(p.find("LACRE 9"), std::string::npos);
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_PEC.MANIFESTO_CARGA").AsString(), "I");
  EXPECT_TRUE(m.Q_ManifestoCarga->IsEmpty());  // only generated ones are listed

  // This brings the printed manifest back into the list and turns printing off. Release and
  // cancelling each ask first, and cancelling also records the user.
  m.cbImpressos->userClick();
  EXPECT_FALSE(m.B_Print->Enabled());
  ui.expectDlg(mtConfirmation, "Deseja Voltar o MANIFESTO para a Situação Gerada ??").reply(mrYes);
  m.b_liberar->userClick();
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar o MANIFESTO ??").reply(mrYes);
  m.b_cancelar->userClick();
  auto r = db.exec("SELECT SITUACAO, USUARIO_CANCELAMENTO FROM VORTA_PEC.MANIFESTO_CARGA");
  EXPECT_EQ(r.Rows[0][0].AsString(), "C");
  EXPECT_FALSE(r.Rows[0][1].IsNull());
}

}  // namespace
}  // namespace vorta
