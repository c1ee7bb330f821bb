/*
 * Drives the note entry form of a freight document through clicks and typing, then compares the
 * form, the note list and the stored rows. NoDocumento opens the first listed document and hands
 * it to the test, which in turn opens the note form from inside it. A modal form runs within the
 * click that opens it, so its handler, like an expected dialog, is set up before that click. Notas
 * reads the saved notes back in the order they were made.
 */
#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal2.h"
#include "invoicing/U_Frete_CTRC_Nota.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/tests/test_frete_ctrc_fixture.h"
#include "platform/ui/Interaction.h"

namespace vorta {
namespace {

// Seeds two authorised notes that differ only in whether an outgoing note points at them, so a
// search that ignored that link would find 701 as well as 700.
class FreteNotaTest : public FreteTest {
 protected:
  FreteNotaTest() {
    // Authorised, but no outgoing note refers to it.
    db.exec(
        "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, NUMERO) VALUES (6, 'A', "
        "701)");
    // Note 5 and outgoing note 50 refer to each other: SEQUENCIAL_NOTA is 50 here and
    // ID_NOTA_FISCAL is 5 in the insert below. Both carry the number 700, which the tests type.
    db.exec(
        "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO, "
        "NUMERO, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA) VALUES (5, 1, 'A', '5024KEY', 700, 700, 50)");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "ID_NOTA_FISCAL) VALUES (50, 700, 1, 5)");
  }

  // Works the entry form of the first listed document.
  void NoDocumento(const std::function<void(TF_Fretes_CTRC_Detalhe&)>& acao) {
    // The list form is reached through its global pointer, so Abre has to run before this.
    TF_Fretes_CTRC& f = *F_Fretes_CTRC;
    // The handler holds `acao` by reference, which works because the click below runs it before
    // this method returns.
    ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheet3);
      acao(d);
      // An action may have closed the form itself; the exit button is pressed only when the form
      // is still showing.
      if (d.Visible()) d.B_Sair->userClick();
    });
    f.B_Altera->userClick();
  }

  // Gives each note as model/own/number with a semicolon after it, in id order: an own NF-e
  // numbered 700 reads "55/1/700;". A table without notes gives an empty string, so one comparison
  // checks count, order and content.
  std::string Notas() {
    std::string notas;
    auto r = db.exec(
        "SELECT MODELO_NF || '/' || NOTA_FISCAL_PROPRIA || '/' || NUMERO_DOCUMENTO "
        "FROM VORTA_PEC.FRETE_CTRC_NOTA ORDER BY ID_FRETE_CTRC_NOTA");
    for (const auto& row : r.Rows) notas += row[0].AsString() + ";";
    return notas;
  }
};

TEST_F(FreteNotaTest, OwnNoteShowsItsKeyAndAnotherModelIsRefused) {
  Documento(1, 11);
  Abre();
  NoDocumento([&](TF_Fretes_CTRC_Detalhe& d) {
    ui.onModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& n) {
      EXPECT_TRUE(n.Panel_NFe->Visible());
      EXPECT_TRUE(n.Panel_Propria->Visible());
      EXPECT_FALSE(n.Panel_1A->Visible());
      // Leaving the field is what triggers the lookup: the number 700 alone has to bring up the
      // key of note 5.
      n.DBEdit_NotaSaida->typeAndLeave("700");
      EXPECT_EQ(n.Label_Chave->Caption, "5024KEY");
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        EXPECT_EQ(p.Query->RecordCount(), 1);  // only notes joined to an outgoing note
        p.B_OK->userClick();
      });
      n.SB_NotaSaida->userClick();
      // The sequence 50 identifies the outgoing note, while 700 is only its number; this shows
      // that the link itself reached the record.
      EXPECT_EQ(n.MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 50);
      n.B_Grava->userClick();
      n.B_Sair->userClick();
    });
    d.b_AdicionaNota->userClick();
    EXPECT_EQ(d.Q_FreteCTRCNota->RecordCount(), 1);
    EXPECT_EQ(d.Q_FreteCTRCNota->FieldByName("CHAVE_ACESSO")->AsString(), "5024KEY");

    // A paper note typed as own cannot join a document that carries NF-e.
    ui.onModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& n) {
      n.RG_Modelo->userSelect("NF Modelo 1A");
      EXPECT_TRUE(n.Panel_1A->Visible());
      // Each caption is found through the label's FocusControl, so the check covers which label
      // belongs to which field and not only that the text is somewhere on the panel.
      for (auto [campo, rotulo] : {std::pair{n.DBEdit_BaseICMS, "BC Cálculo ICMS"},
                                   std::pair{n.DBEdit_BaseICMSST, "BC Cálculo ICMS ST"},
                                   std::pair{n.DBEdit_TotalNF, "Total NF"}}) {
        // Stays empty when no label points at the field, which makes the comparison below fail.
        std::string lido;
        for (int i = 0; i < n.Panel_1A->ControlCount(); ++i)
          if (auto* l = dynamic_cast<TLabel*>(n.Panel_1A->Controls(i));
              l && l->FocusControl == campo)
            lido = l->Caption;
        EXPECT_EQ(lido, rotulo);
      }
      EXPECT_EQ(n.Height, 300);
      n.DBEdit_Documento->typeAndLeave("123");
      ui.expectDlg(mtError,
                   "Não é possível inserir a nota com a espécie informada, pois já existe(m) "
                   "nota(s) cadastras com a espécie NFe!\rSomente é possível inserir notas com a "
                   "mesma espécie.")
          .reply(mrOk);
      n.B_Grava->userClick();
      // The refused save leaves the record in insert state, so it is cancelled before the form is
      // left.
      EXPECT_EQ(n.MainTable->State(), dsInsert);
      n.MainTable->Cancel();
      n.B_Sair->userClick();
    });
    d.b_AdicionaNota->userClick();
  });
  // Only the first note was stored; the refused paper note left no row.
  EXPECT_EQ(Notas(), "55/1/700;");
}

// An own note typed by its number is carried as that note, as one picked in
// the search is: a number typed over a picked note replaces the note too.
TEST_F(FreteNotaTest, AnOwnNoteTypedByItsNumberIsThatNote) {
  // A second own note, number 702 with outgoing note 52 and a key of its own, so that the two
  // notes can be told apart by number, sequence and key.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO, "
      "NUMERO, NUMERO_DOCUMENTO, SEQUENCIAL_NOTA) VALUES (7, 1, 'A', '5024KEY2', 702, 702, 52)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "ID_NOTA_FISCAL) VALUES (52, 702, 1, 7)");
  Documento(1, 11);
  Abre();
  NoDocumento([&](TF_Fretes_CTRC_Detalhe& d) {
    ui.onModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& n) {
      n.DBEdit_NotaSaida->typeAndLeave("700");
      n.B_Grava->userClick();
      n.B_Sair->userClick();
    });
    d.b_AdicionaNota->userClick();
    ui.onModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& n) {
      // Note 50 is picked first and 702 typed over it afterwards; the order matters, since the
      // test is about the typed number replacing a pick that is already in the record.
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
        ASSERT_TRUE(p.Query->Locate("Sequencial", Variant(50)));
        p.B_OK->userClick();
      });
      n.SB_NotaSaida->userClick();
      n.DBEdit_NotaSaida->typeAndLeave("702");
      EXPECT_EQ(n.Label_Chave->Caption, "5024KEY2");
      n.B_Grava->userClick();
      n.B_Sair->userClick();
    });
    d.b_AdicionaNota->userClick();
    ASSERT_EQ(d.Q_FreteCTRCNota->RecordCount(), 2);
    d.Q_FreteCTRCNota->First();
    EXPECT_EQ(d.Q_FreteCTRCNota->FieldByName("CHAVE_ACESSO")->AsString(), "5024KEY");
    d.Q_FreteCTRCNota->Next();
    EXPECT_EQ(d.Q_FreteCTRCNota->FieldByName("CHAVE_ACESSO")->AsString(), "5024KEY2");
  });
  // Number and sequence are read together because they must name the same note. A typed number
  // that left the earlier pick in place would store 702 with 50 instead of 702 with 52.
  auto r = db.exec(
      "SELECT NUMERO_DOCUMENTO, SEQUENCIAL_NOTA_SAIDA FROM VORTA_PEC.FRETE_CTRC_NOTA "
      "ORDER BY ID_FRETE_CTRC_NOTA");
  ASSERT_EQ(r.Rows.size(), 2u);
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 700);
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 50);
  EXPECT_EQ(r.Rows[1][0].AsInteger(), 702);
  EXPECT_EQ(r.Rows[1][1].AsInteger(), 52);
}

// Nothing in the test sets the own-note flag: choosing model 1A is enough to store 0 in it, hence
// "1A/0/123;".
TEST_F(FreteNotaTest, PaperNoteIsAnotherIssuersAndCanBeDeleted) {
  Documento(1, 11);
  Abre();
  NoDocumento([&](TF_Fretes_CTRC_Detalhe& d) {
    ui.onModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& n) {
      n.RG_Modelo->userSelect("NF Modelo 1A");
      n.DBEdit_Documento->typeAndLeave("123");
      n.DBEdit_TotalNF->typeAndLeave("1500");
      n.B_Grava->userClick();
      n.B_Sair->userClick();
    });
    d.b_AdicionaNota->userClick();
  });
  EXPECT_EQ(Notas(), "1A/0/123;");

  // Opens the document again, so the deletion acts on a note loaded from the database and not on
  // one just typed.
  NoDocumento([&](TF_Fretes_CTRC_Detalhe& d) {
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.b_ExcluiNota->userClick();
    EXPECT_TRUE(d.Q_FreteCTRCNota->IsEmpty());
  });
  EXPECT_EQ(Notas(), "");
}

// No document is seeded here, so the count of 1 seen while the note form is open can only come
// from the new document being saved by the add button.
TEST_F(FreteNotaTest, AddingANoteToANewDocumentSavesTheDocumentFirst) {
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
    d.DBEdit_Remetente->typeAndLeave("1");
    d.DBEdit_Destinatario->typeAndLeave("2");
    d.PageControl1->userSelect(d.TabSheet2);
    d.DBEdit_LocalColeta->typeAndLeave("1");
    d.DBEdit_LocalEntrega->typeAndLeave("2");
    d.PageControl1->userSelect(d.TabSheet1);
    d.DBEdit_CFOP->typeAndLeave("5353");
    d.PageControl1->userSelect(d.TabSheet3);
    d.DBEdit_NaturezaCarga->typeAndLeave("1");
    ui.onModal<TF_Frete_CTRC_Nota>([&](TF_Frete_CTRC_Nota& n) {
      EXPECT_EQ(db.count("VORTA_PEC.FRETE_CTRC"), 1);
      // Gives up the note alone; the document saved before it has to remain.
      n.MainTable->Cancel();
      n.B_Sair->userClick();
    });
    d.b_AdicionaNota->userClick();
    // After its first save the document is back in edit state, so the Cancel below drops later
    // changes but not the stored row, as the final count of 1 confirms.
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    d.MainTable->Cancel();
    d.B_Sair->userClick();
  });
  f.B_Novo->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.FRETE_CTRC"), 1);
  EXPECT_EQ(Notas(), "");
}

}  // namespace
}  // namespace vorta
