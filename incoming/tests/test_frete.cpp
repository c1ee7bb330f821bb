// The transport side of a note: modality, carrier and reception checks, and
// the freight tab where a freight note links the goods notes it carries.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Frete_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

// Gives the transport tests two modalities, of which only the first uses a plate, and one carrier.
// Each test inserts the notes it needs, then works inside the callback of NaNota on the detail
// screen of the note with that number, and reads the screen's fields there or the stored rows
// afterwards.
class FreteTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  // The carrier row 30 has no active flag of its own here: it is inactive through entity 300,
  // inserted with ATIVA 0. Modality keys (1, 2) differ from their codes (10, 20), so a field
  // filled with the code instead of the key would show.
  FreteTest() {
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, "
             "CODIGO_MODALIDADE_TRANSPORTE, "
             "DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA) VALUES (1, 10, 'RODOVIARIO', 1), (2, "
             "20, 'AEREO', 0)",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
             "(300, 300, 'TRANSPORTES RAPIDO', 0)",
             "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
             "RAZAO_SOCIAL, PLACA_VEICULO, UF_PLACA) VALUES (30, 300, 'TRANSPORTES RAPIDO', "
             "'ABC1D23', 'SP')",
         })
      db.exec(sql);
  }
};

TEST_F(FreteTest, TheModalityDecidesThePlateAndAnInactiveCarrierIsRefusedAfterItsPlateIsCopied) {
  InsereNota({1, 101});
  NaNota(101, [&](Detalhe& d) {
    TQuery* n = d.Nota();
    // The plate is hidden first, so finding it visible after the exit proves that modality 10
    // brought it back.
    d.exibePlaca(false);
    n->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->SetValue(Variant(10));
    d.DBEdit17Exit(nullptr);
    EXPECT_EQ(n->FieldByName("ID_MODALIDADE_TRANSPORTE")->AsInteger(), 1);
    EXPECT_TRUE(d.DBEdit_Placa->Visible());
    // An empty code is accepted without a message: UTILIZA_PLACA drops to 0, yet the plate field
    // stays on screen.
    n->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Clear();
    d.DBEdit17Exit(nullptr);
    EXPECT_EQ(n->FieldByName("UTILIZA_PLACA")->AsInteger(), 0);
    EXPECT_TRUE(d.DBEdit_Placa->Visible());
    ui.expectDlg(mtWarning, "Modalidade de Transporte não encontrada!");
    // Code 99 is neither 10 nor 20, and an unknown code, unlike an empty one, warns and aborts the
    // exit.
    n->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->SetValue(Variant(99));
    EXPECT_THROW(d.DBEdit17Exit(nullptr), EAbort);

    // Carrier 0 counts as no carrier, so the name left from before is wiped instead of staying
    // beside an empty key.
    n->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(Variant(0));
    n->FieldByName("RAZAO_SOCIAL")->SetValue(Variant("OUTRA"));
    d.DBEdit13Exit(nullptr);
    EXPECT_TRUE(n->FieldByName("RAZAO_SOCIAL")->IsNull());
    n->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(Variant(30));
    ui.expectDlg(mtError,
                 "Atenção! Essa Transportadora encontra-se inativada no Sistema. "
                 "Verificar o Cadastro de Entidades! ");
    EXPECT_THROW(d.DBEdit13Exit(nullptr), EAbort);
    // The plate is copied before the inactive check aborts, so the refusal does not undo it;
    // moving the check ahead of the copy would break this line.
    EXPECT_EQ(n->FieldByName("PLACA_VEICULO")->AsString(), "ABC1D23");
  });
}

TEST_F(FreteTest, OlderLayoutsOfferOnlyTheirFreightModalitiesAndTheFirstTwoAreStoredAsLetters) {
  // Code 5 is inserted after 9, so the expected lists also prove that the query sorts its rows.
  db.exec(
      "INSERT INTO VORTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES "
      "(0, 'REMETENTE'), (1, 'DESTINATARIO'), (2, 'TERCEIROS'), (3, 'PROPRIO REMETENTE'), "
      "(4, 'PROPRIO DESTINATARIO'), (9, 'SEM FRETE'), (5, 'OUTRA')");
  InsereNota({1, 101});
  // Closes and reopens the query to pick up changed parameters, then joins the codes with a
  // trailing space. The loop ends past the last row, where the dataset still shows that row's
  // fields.
  auto codigos = [](Detalhe& d) {
    std::string lista;
    TQuery& q = *d.Q_ModalidadeFrete;
    q.Close();
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) lista += q.FieldByName("CODIGO")->AsString() + " ";
    return lista;
  };
  NaNota(101, [&](Detalhe& d) {
    // Codes 0 and 1 come out as C and F, the others as their digits, and 5 is held back under the
    // older layout.
    EXPECT_EQ(codigos(d), "C F 2 3 4 9 ");
    // Reads the row the loop above stopped on, which is 9.
    EXPECT_EQ(d.Q_ModalidadeFrete->FieldByName("DESCRICAO")->AsString(), "9 - SEM FRETE");
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET VERSAO_XML_NFE = '4.00'");
    // The screen's parameter query still holds the old version until it is reopened; only then
    // does code 5 join the list.
    d.Q_Parametros->Close();
    d.Q_Parametros->Open();
    EXPECT_EQ(codigos(d), "C F 2 3 4 5 9 ");
  });
}

TEST_F(FreteTest, ANoteKeepsItsOwnReceptionButCannotTakeOneAnotherNoteHolds) {
  // Supplier 50 is tied to entity 500, the one both receptions below carry.
  db.exec("UPDATE VORTA_MAT.FORNECEDOR SET ID_ENTIDADE = 500 WHERE CODIGO_FORNECEDOR = 50");
  db.exec(
      "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, "
      "NUMERO_NOTA_ENTRADA, "
      "SERIE, ID_ENTIDADE) VALUES (70, 1, 9001, '1', 500), (71, 1, 9002, '1', 500)");
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"ID_RECEPCAO_PRODUTO", "70"}}});
  InsereNota({2, 102, "A", kHoje, kBoiGordo, 1, kCompra, {{"ID_RECEPCAO_PRODUTO", "71"}}});
  NaNota(101, [&](Detalhe& d) {
    TQuery* n = d.Nota();
    // Reception 70 is already held, but by this very note, so leaving the field raises nothing.
    d.DBEdit16Exit(nullptr);
    EXPECT_EQ(n->FieldByName("ID_RECEPCAO_PRODUTO")->AsInteger(), 70);
    // Reception 71 exists and matches the supplier, but note 102 holds it. It is refused with the
    // same words as a missing one, and the field is emptied.
    n->FieldByName("ID_RECEPCAO_PRODUTO")->SetValue(Variant(71));
    ui.expectDlg(mtWarning, "Recepção do Produto não informada no Sistema!");
    EXPECT_THROW(d.DBEdit16Exit(nullptr), EAbort);
    EXPECT_TRUE(n->FieldByName("ID_RECEPCAO_PRODUTO")->IsNull());
  });
}

TEST_F(FreteTest, AFreightNoteKeepsItsTabAfterBeingEditedAndLinksTheNoteTheClerkPicks) {
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, FRETE) VALUES (3, "
      "'FRETE SOBRE COMPRAS', 1, 0, 1, 0, 1)");
  // The last argument is category 3, whose FRETE flag is 1; that makes note 101 a freight note.
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, 3});
  // Two goods notes 500 of the same supplier; one entered a day earlier.
  InsereNota({2, 500, "A", kHoje - 1});
  InsereNota({3, 500});
  // The note is opened twice because the tab has to survive the first visit as well as appear in
  // it.
  for (int vez = 0; vez < 2; ++vez)
    NaNota(101, [&](Detalhe& d) { EXPECT_TRUE(d.TabSheetFrete->TabVisible) << vez; });

  NaNota(101, [&](Detalhe& d) {
    ui.onModal<TF_Nota_Entrada_Frete_Novo>([&](TF_Nota_Entrada_Frete_Novo& f) {
      f.DBEdit1->typeAndLeave("50");
      // The dialog writes into the detail screen's own Q_Frete_Nota, so the supplier's name can be
      // read there while the dialog is still open.
      EXPECT_EQ(d.Q_Frete_Nota->FieldByName("RAZAO_SOCIAL")->AsString(), "FRIGORIFICO BOI GORDO");
      f.DBEdit2->typeAndLeave("500");
      // The box, the search and the date question all come up inside the single click on B_Grava,
      // so their answers have to be queued before it.
      ui.expectBox(
            "Existe  mais de uma Nota de Entrada com o Número 500 cadastrada para este "
            "Fornecedor\r\nPor favor clique em OK e selecione a Nota desejada")
          .withCaption("Atenção");
      ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        // Picks key 2, the note entered the day before. Its date differs from the freight note's,
        // which is what brings up the confirmation below; key 3 has the same date as the freight
        // note.
        ASSERT_TRUE(p.Query->Locate("Sequencial", Variant(2)));
        p.B_OK->userClick();
      });
      ui.expectDlg(mtConfirmation,
                   "A nota entrada 500 a qual irá fazer o rateio possui data "
                   "entrada 14/03/2024 diferente da nota do frete")
          .containing()
          .reply(mrYes);
      f.B_Grava->userClick();
    });
    d.B_Adiciona_NotaClick(nullptr);
  });
  // The link must hold the key the clerk picked, 2, and not the shared number 500.
  EXPECT_EQ(db.value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.FRETE_NOTA_ENTRADA WHERE "
                     "SEQUENCIAL_NOTA_FRETE = 1")
                .AsInteger(),
            2);
}

// A goods-note number the supplier has no note of links nothing: the
// clerk is told and no link to no note is stored.
TEST_F(FreteTest, ANumberOfNoNoteOfTheSupplierIsRefusedAndLinksNothing) {
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, FRETE) VALUES (3, "
      "'FRETE SOBRE COMPRAS', 1, 0, 1, 0, 1)");
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, 3});
  // Only one note 500 this time, so the second save needs neither the box nor the search.
  InsereNota({2, 500});
  NaNota(101, [&](Detalhe& d) {
    ui.onModal<TF_Nota_Entrada_Frete_Novo>([&](TF_Nota_Entrada_Frete_Novo& f) {
      f.DBEdit1->typeAndLeave("50");
      f.DBEdit2->typeAndLeave("999");
      ui.expectDlg(mtWarning, "Nota de Entrada 999 não localizada para este Fornecedor!");
      f.B_Grava->userClick();
      // The refusal leaves the dialog open, so the clerk can correct the number and save again in
      // the same dialog.
      EXPECT_TRUE(f.Visible());
      f.DBEdit2->typeAndLeave("500");
      f.B_Grava->userClick();
    });
    d.B_Adiciona_NotaClick(nullptr);
  });
  // Both halves matter: MAX skips nulls, so a stray link without a note would show only in the
  // count, as "2:2" instead of "1:2".
  EXPECT_EQ(db.value("SELECT COUNT(*) || ':' || MAX(SEQUENCIAL_NOTA_ENTRADA) FROM "
                     "VORTA_MAT.FRETE_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_FRETE = 1")
                .AsString(),
            "1:2");
}

TEST_F(FreteTest, ANoteFromAFreightLetterShowsItsCTeAndLetterAndOthersHideTheGroup) {
  db.exec(
      "INSERT INTO VORTA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SERIE, NUMERO_DOCUMENTO, "
      "VALOR_PRESTACAO_SERVICO_TOTAL) VALUES (80, 1, '2', 345, 1234567.5)");
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, "
      "VALOR_SUBCONTRATACAO) VALUES (81, 80, 900)");
  // The note carries only the letter's key; the CTe is reached through it, 81 leading to 80 by
  // ID_CTE.
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"SEQUENCIAL_CARTA_FRETE", "81"}}});
  InsereNota({2, 102});
  NaNota(101, [&](Detalhe& d) {
    ASSERT_TRUE(d.gbCartaFrete->Visible());
    TQuery* c = d.Q_CartaFrete;
    EXPECT_EQ(c->FieldByName("CHAVE_CTE")->AsInteger(), 80);
    EXPECT_EQ(c->FieldByName("NUMERO_CTE")->AsInteger(), 345);
    EXPECT_EQ(c->FieldByName("CHAVE_CARTA_FRETE")->AsInteger(), 81);
    // The text is the CTe's series followed directly by its number: "2" and 345 give "2345".
    EXPECT_EQ(d.DBText_CartaFrete->Text(), "2345");
    EXPECT_EQ(c->FieldByName("VALOR_CTE")->DisplayText(), "1.234.567,50");
    EXPECT_EQ(c->FieldByName("VALOR_CARTA_FRETE")->DisplayText(), "900,00");
    EXPECT_EQ(d.DBText_CartaFreteEmpresa->Text(),
              "1 - " + db.value("SELECT RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE "
                                "CODIGO_EMPRESA = 1")
                           .AsString());
  });
  // Note 102 has no SEQUENCIAL_CARTA_FRETE, so the group stays hidden.
  NaNota(102, [&](Detalhe& d) { EXPECT_FALSE(d.gbCartaFrete->Visible()); });
}

}  // namespace
