// Entering the tabs of the earlier detail screen as the clerk clicks them:
// the note saved before the server generates its items and its freight
// cost, what the note's situation and its import leave to be pressed,
// the entry date a new note's titles fix, and what the close and "Novo"
// ask of a note before it goes.
#include <gtest/gtest.h>

#include <string>

#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"

using namespace vorta;

namespace {

class NotaEntradaAbasTest : public EarlierTest {
 protected:
  NotaEntradaAbasTest() { InsereNota({1, 101}); }
  double Numero(const std::string& sql) { return db.value(sql).AsFloat(); }
};

// An empty note of a plant that makes items from orders is stored with what
// the clerk typed, then gets the items of the order it delivers; otherwise
// the grid stays empty and nothing is stored.
TEST_F(NotaEntradaAbasTest, TheItemsTabStoresTheNoteAndMakesItsItems) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
           "(10, 'SAL GROSSO', 'KG')",
           "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
           "VALUES (1, 1, 'CENTRAL')",
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
           "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (1, 7, 2024)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, APROVADO, "
           "CODIGO_ALMOXARIFADO) VALUES (2024, 7, 10, 5, 1, 20, 1, 1)",
       })
    db.exec(sql);
  for (int gerar : {0, 1}) {
    SCOPED_TRACE(gerar);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET GERAR_ITEM_ENTRADA = :G", {{"G", Variant(gerar)}});
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.DBEdit7->typeAndLeave(gerar ? "80,00" : "70,00");
      d.PageControl1->userSelect(d.TabSheetItens);
      EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), gerar);
      EXPECT_EQ(d.cbCampoPesq->Text(), "Código");
    });
    EXPECT_DOUBLE_EQ(Numero("SELECT NVL(TOTAL_PRODUTOS, 0) FROM VORTA_MAT.NOTA_ENTRADA"),
                     gerar ? 80 : 0);
  }
  EXPECT_DOUBLE_EQ(Numero("SELECT QUANTIDADE FROM VORTA_MAT.ITEM_ENTRADA"), 4);
}

// The financial tab stores the note first; from the day the cost system
// started, a freight note's value is spread over the lines of the notes it
// carries, the cent the rounding leaves on the last one.
TEST_F(NotaEntradaAbasTest, TheFinancialTabStoresTheNoteAndSpreadsItsFreight) {
  InsereNota({2, 102});
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, "
           "SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 1, 2)",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, "
           "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR, ORIGEM) VALUES "
           "(901, 2, 500, 200, 'M'), (902, 2, 501, 100, 'M')",
       })
    db.exec(sql);
  struct Caso {
    const char* desde;
    bool distribui;
  };
  for (const Caso& c : {Caso{"DATE '2024-03-15'", true}, Caso{"DATE '2024-03-16'", false}}) {
    SCOPED_TRACE(c.desde);
    db.exec(std::string("UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = ") + c.desde);
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.DBEdit7->typeAndLeave("10,00");
      d.PageControl1->userSelect(d.TabSheetCusto);
      EXPECT_EQ(d.GrCusto->Visible(), c.distribui);
      EXPECT_EQ(d.Q_DistribuicaoCusto->RecordCount(), c.distribui ? 2 : 0);
    });
    EXPECT_DOUBLE_EQ(Numero("SELECT VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA "
                            "WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
                     10);
  }
  // What was spread on the way in: 10,00 over 200 and 100.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = DATE '2024-03-15'");
  NaNotaAntigaSemGravar(
      101, [&](TF_Nota_Entrada_Detalhe& d) { d.PageControl1->userSelect(d.TabSheetCusto); });
  EXPECT_EQ(db.value("SELECT LISTAGG(CODIGO_EMPENHO || ':' || TO_CHAR(VALOR, 'FM0.00') || ':' || "
                     "ORIGEM, ',') WITHIN GROUP (ORDER BY ID_NOTA_ENTRADA_CUSTO) FROM "
                     "VORTA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 1")
                .AsString(),
            "500:6.67:A,501:3.33:A");
}

// Once a new note has a payable title its entry date is the titles': the
// next tab the clerk enters makes it read-only.
TEST_F(NotaEntradaAbasTest, ANewNotesTitlesLockItsEntryDate) {
  AbreAntiga();
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetFrete);
    EXPECT_FALSE(d.DBDateEdit1->ReadOnly);
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, "
        "SEQUENCIAL_NOTA_ENTRADA) VALUES (8, '1/1', :S)",
        {{"S", d.MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
    d.PageControl1->userSelect(d.TabSheetEquipamento);
    EXPECT_TRUE(d.DBDateEdit1->ReadOnly);
    SaiSemGravar(d, d.MainTable);
  });
  antiga->B_Novo->userClick();
}

// What a tab change leaves to be pressed: a closed note's rows can only be
// looked at, an imported note's items are the XML's, a category that does
// not let the clerk type related documents keeps their kind; the tax
// grid's buttons give way to its keys.
TEST_F(NotaEntradaAbasTest, TheSituationAndTheImportDecideWhatATabOffers) {
  struct Caso {
    const char* nome;
    const char* situacao;
    int importada;
    const char* digitacao;
    bool adicionaItem, ipi, tipoRelacionado, adicionaRelacionado;
  };
  const Caso casos[] = {
      {"open", "A", 0, "1", true, true, true, true},
      {"closed", "F", 0, "1", false, false, false, false},
      {"imported", "A", 1, "1", false, true, true, true},
      {"no typed documents", "A", 0, "0", true, true, false, true},
  };
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(
        "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = :S, IMPORTADA = :I, "
        "DATA_BAIXA_DIVERGENCIA = NULL",
        {{"S", Variant(c.situacao)}, {"I", Variant(c.importada)}});
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET PERMITIR_DIGITACAO_MANUAL = :P",
            {{"P", Variant(c.digitacao)}});
    if (antiga) {
      antiga->Q_Nota_Entrada->Close();
      antiga->Q_Nota_Entrada->Open();
    }
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      EXPECT_EQ(d.b_add_item->Enabled(), c.adicionaItem);
      EXPECT_TRUE(d.b_modifica_item->Enabled());
      EXPECT_EQ(!d.DBEdit27->ReadOnly && d.DBEdit27->Enabled(), c.ipi);
      if (!c.adicionaItem) {
        // Nor does the grid's key open the item form.
        d.DBGrid3->userFocus();
        d.pressKey(VK_INSERT);
      }
      d.PageControl1->userSelect(d.tsDocumentosRelacionados);
      EXPECT_EQ(d.dbcomboTipo->Enabled(), c.tipoRelacionado);
      EXPECT_EQ(d.b_addDocumentosRelacionados->Enabled(), c.adicionaRelacionado);
      d.PageControl1->userSelect(d.TabSheetImpostos);
      EXPECT_FALSE(d.PanelBotoesTributacao->Visible());
      if (c.adicionaItem) {
        // Hidden, the grid's add still answers to its key.
        d.DBGrid4->userFocus();
        ui.expectDlg(mtError, "Informe a Natureza de Operação!");
        d.pressKey(VK_INSERT);
      }
    });
    ui.verifyAllConsumed();
  }
}

// Leaving a note whose invoices do not add up to its total asks first;
// invoices that do let it go.
TEST_F(NotaEntradaAbasTest, LeavingWithInvoicesThatDoNotAddUpAsks) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_INVOICE = 1",
           "UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100",
           "INSERT INTO VORTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_EMPRESA) "
           "VALUES (5, 'EXPORTACAO CHILE', 1)",
           "INSERT INTO VORTA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES "
           "(1, 'INV-001', 5), (2, 'INV-002', 5)",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, "
           "SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR) VALUES (1, 1, 1, 60), (2, 1, 2, 40)",
       })
    db.exec(sql);
  const std::string pergunta =
      "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?";
  NaNotaAntigaSemGravar(101,
                        [&](TF_Nota_Entrada_Detalhe& d) { EXPECT_TRUE(d.TabInvoice->TabVisible); });
  ui.verifyAllConsumed();
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA_INVOICE SET VALOR = 39.99 WHERE ID_INVOICE = 2");
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    ui.expectDlg(mtConfirmation, pergunta).reply(mrNo);
    d.B_Sair->userClick();
    EXPECT_TRUE(d.Visible());
    ui.expectDlg(mtConfirmation, pergunta).reply(mrYes);
    SaiSemGravar(d, d.MainTable);
  });
  ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  antiga->B_Altera->userClick();
  ui.verifyAllConsumed();
}

// "Novo" closes the note on the screen first: a note the validation finds
// nothing on is stored closed and a new one starts; one left with
// divergences stays on the screen.
TEST_F(NotaEntradaAbasTest, NovoClosesTheNoteFirst) {
  ItemConferido(1, 100);
  NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.B_Novo->userClick();
    EXPECT_EQ(d.MainTable->State(), dsInsert);
    SaiSemGravar(d, d.MainTable);
  });
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA").AsString(), "F");
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 1);

  InsereNota({2, 102});
  NaNotaAntiga(102, [&](TF_Nota_Entrada_Detalhe& d) {
    d.B_Novo->userClick();
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    EXPECT_EQ(d.MainTable->FieldByName("NOTA_ENTRADA")->AsInteger(), 102);
    AceitaDivergencias();
    SaiSemGravar(d, d.MainTable);
  });
  EXPECT_EQ(
      db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 102").AsString(),
      "D");
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 2);
}

}  // namespace
