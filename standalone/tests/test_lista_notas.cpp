// The stand-alone note list: which notes its status boxes show (a note
// without status is open, or divergent when it has divergences), what may
// be done to each, and the deletes and the release it refuses or does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

// Tests seed notes straight into the database, then drive the list form by user clicks and compare
// its query or the tables. Dialogs are scripted before the click that raises them.
class ListaNotas : public StandaloneTest {
 protected:
  // Note `chave` of today with status `situacao` (Null when empty).
  void Nota(int chave, const char* situacao, int manual = 0) {
    // The key doubles as note number, and the issue date steps back one day per key: key 1 gives
    // 45365, key 5 gives 45361. The tests expect lower keys first, so among notes 1 to n shown
    // together, note n sits on row n - 1.
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, ESPECIE, SERIE, ORIGEM, SITUACAO, NOTA_MANUAL, DATA_EMISSAO, "
        "DATA_SAIDA, CODIGO_INDICE, SEQUENCIAL_CATEGORIA_PEDIDO, TOTAL_PRODUTOS, VALOR_TOTAL) "
        "VALUES (:C, :C, 1, 10, 'NFE', '1', 'M', :S, :M, 45366 - :C, 45366, 1, 30, 100, 100)",
        {{"C", Variant(chave)},
         {"S", *situacao ? Variant(situacao) : Variant()},
         {"M", Variant(manual)}});
  }
  std::vector<std::string> Mostradas() {
    std::vector<std::string> v;
    // Walks the query behind the grid and joins number and shown status, as in "2D"; the cursor is
    // left past the last row.
    TQuery* q = Lista().Q_Nota_Saida;
    for (q->First(); !q->Eof(); q->Next())
      v.push_back(q->FieldByName("NOTA_SAIDA")->AsString() +
                  q->FieldByName("SITUACAO_NOTA")->AsString());
    return v;
  }
};

TEST_F(ListaNotas, TheStatusBoxesChooseTheNotesShown) {
  Nota(1, "");
  Nota(2, "");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA_DIVERGENCIA (SEQUENCIAL_NOTA_SAIDA, DESCRICAO) "
      "VALUES (2, 'SEM CFOP')");
  Nota(3, "G");
  Nota(4, "I");
  Nota(5, "C");
  // Denied notes have a box of their own, not ticked in this test, so this one must stay out of
  // each result.
  Nota(6, "R");
  // Read before a search is clicked: the open, divergent and G boxes start ticked, the issued and
  // cancelled ones do not.
  EXPECT_EQ(Mostradas(), (std::vector<std::string>{"1P", "2D", "3G"}));
  TF_Nota_Avulsa& l = Lista();
  l.CkbEmitidas->userClick();
  l.CkbCanceladas->userClick();
  l.B_Localiza->userClick();
  EXPECT_EQ(Mostradas(), (std::vector<std::string>{"1P", "2D", "3G", "4I", "5C"}));
  // The five boxes are ticked by now, so one more click clears each; with no box ticked the search
  // must return nothing, not everything.
  for (TCheckBox* c :
       {l.CkbAbertas, l.CkbDivergentes, l.CkbEmEmissao, l.CkbEmitidas, l.CkbCanceladas})
    c->userClick();
  l.B_Localiza->userClick();
  EXPECT_TRUE(Mostradas().empty());
}

// Cancelled and denied notes can be neither changed nor deleted; an issued
// one is deleted only when it was printed by hand.
TEST_F(ListaNotas, WhatEachRowAllows) {
  Nota(1, "C");
  Nota(2, "R");
  Nota(3, "I");
  Nota(4, "I", 1);
  Nota(5, "");
  TF_Nota_Avulsa& l = Lista();
  l.CkbEmitidas->userClick();
  l.CkbCanceladas->userClick();
  l.CkbDenegadas->userClick();
  l.B_Localiza->userClick();
  struct Caso {
    int linha;
    bool altera, exclui;
  };
  // Rows 2 and 3 are both issued and differ in NOTA_MANUAL, 0 against 1, which is what turns
  // deletion on.
  const Caso casos[] = {
      {0, false, false}, {1, false, false}, {2, true, false}, {3, true, true}, {4, true, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha);
    // The buttons follow the focused row, so the click must come before they are read.
    l.DBGrid1DBTableView1->userClickRow(c.linha);
    EXPECT_EQ(l.B_Altera->Enabled(), c.altera);
    EXPECT_EQ(l.B_Exclui->Enabled(), c.exclui);
  }
}

// A note with items or titles is not deleted; one without is, after the
// question.
TEST_F(ListaNotas, DeletingRefusesANoteWithItemsOrTitles) {
  Nota(1, "");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, "
      "SEQUENCIAL_NOTA_SAIDA, QUANTIDADE) VALUES (1, 1, 1)");
  Nota(2, "");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
      "VALOR) VALUES (81, 1, 100)");
  // The title reaches note 2 through this link row; the title row inserted above names no note.
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (81, 2)");
  Nota(3, "");
  TF_Nota_Avulsa& l = Lista();
  l.DBGrid1DBTableView1->userClickRow(0);
  ui.expectDlg(mtInformation,
               "Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois "
               "excluir a nota.");
  l.B_Exclui->userClick();
  l.DBGrid1DBTableView1->userClickRow(1);
  ui.expectDlg(mtInformation,
               "Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro "
               "e depois excluir a nota.");
  l.B_Exclui->userClick();
  l.DBGrid1DBTableView1->userClickRow(2);
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  l.B_Exclui->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 2);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA = 3"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 1);
}

TEST_F(ListaNotas, ANoteIsReleasedForANewPrint) {
  Nota(1, "I");
  TF_Nota_Avulsa& l = Lista();
  l.CkbEmitidas->userClick();
  l.B_Localiza->userClick();
  l.DBGrid1DBTableView1->userClickRow(0);
  ui.expectDlg(mtConfirmation, "Deseja liberar as Notas Selecionadas para uma nova impressão? ")
      .reply(mrYes);
  ui.expectDlg(mtInformation, "Processo concluído com sucesso!");
  l.SpeedButton1->userClick();
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA").AsString(), "G");
  // No new search is clicked after the release: the list must already show the new status.
  EXPECT_EQ(Mostradas(), std::vector<std::string>{"1G"});
}

TEST_F(ListaNotas, ADuplicataLayoutTheLibraryLacksIsReported) {
  Nota(1, "");
  db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_DUPLICATA = 'ex_duplicata_inexistente'");
  ui.expectDlg(mtError, "Não foi possível executar a impressão da(s) duplicata(s)!");
  Lista().b_imprime_duplicata->userClick();
  // The note's key, 1, is expected under CHAVE 0 even though the print failed.
  EXPECT_EQ(db.value("SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0").AsFloat(), 1);
}

}  // namespace
}  // namespace vorta
