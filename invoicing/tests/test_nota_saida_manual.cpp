/*
 * Plays a clerk at the outgoing-note screens: the list of notes, the note's detail and the item's
 * detail, each opened by a click in the one before. The fixture fills the database and builds the
 * list, a test scripts the windows and questions it expects, and only then clicks the button that
 * raises them. What the clicks did is then read back from the open datasets and from the tables. A
 * scripted window must be registered before its click, because the click runs the whole window and
 * returns when it closes. Order, item and note keys differ from the numbers a clerk types.
 */
#include <sqlite3.h>

#include <string>
#include <vector>

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/tests/FrameTest.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/db/Database.h"

namespace vorta {
namespace {

// Romaneio 500 of 15/03/2024 of a company that types its notes by hand
// (distribution 'C', nothing distributed yet), on which the invoicing screen
// stands, with order 7000 of client 7 (SP) holding 10 of product 9
// ("CARNE", sold in KG) taxed 12% for the Southeast in category 4, and what
// titles need: species 3, agent 5, condition "30D".
class NotaSaidaManualTest : public FrameTest {
 protected:
  // `usuario`: the clerk at work (the schema's owner leaves no audit lines).
  explicit NotaSaidaManualTest(const std::string& usuario = "VORTA") : FrameTest(usuario) {
    // ATIVA_LOG_AUDITORIA is 1 for the plain tests; the fixture that expects lines in LOG_VORTA
    // changes this same row to 0.
    db.exec(
        "INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA, CONTROLA_FORMULARIO, "
        "FORMA_FATURAMENTO, FATURAMENTO_MANUAL, EXPORTACAO_FRETE) VALUES (1, 1, 'P', 1, 0)");
    db.exec(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) "
        "VALUES (1, 'Distribuidora', 'OUTR')");
    db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE) VALUES (1, '1')");
    db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
    // The username is bound to the constructor's argument, so the derived fixture's "ANA" gets the
    // same two rights as the default "VORTA".
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
        "ALTERAR_NOTA_SAIDA, CANCELAR_PEDIDO) VALUES (1, :U, 1, 1)",
        {{"U", Variant(usuario)}});
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, UF) "
        "VALUES (7, 'Açougue Central Ltda', 'Central', 'SP')");
    // DATA is a day count from 30/12/1899: 45292 is 01/01/2024, and 74 days later 45366 is
    // 15/03/2024.
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DISTRIBUIR) "
        "VALUES (500, 1, 45366, 'C')");
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) "
        "VALUES (4, 'VENDA')");
    // The order has key 70 and number 7000. Tests type 7000 and expect 70 in SEQUENCIAL_PEDIDO, so
    // a mix-up of the two shows at once.
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO) "
        "VALUES (70, 7000, 1, 7, 500, 4, 'F')");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR) VALUES (70, 70, 9, 10, 10)");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE, "
        "SEQUENCIAL_GRUPO_ICMS) VALUES (9, 9, 'CARNE', 'KG', 1)");
    // Product 10 sits in ICMS group 2, which gets no ITEM_GRUPO_ICMS row. It exists so that an
    // item can be refused for lack of a tax group.
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE, "
        "SEQUENCIAL_GRUPO_ICMS) VALUES (10, 10, 'OSSO', 'KG', 2)");
    // This row is found by product group 1, category 4 and destination 'SE'. It supplies the 12%
    // and the operation code 5101 that the tests expect on an item although nobody types them.
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA_ICMS, CODIGO_NATUREZA_OPERACAO) "
        "VALUES (1, 1, 4, 'SE', 12, '5101')");
    // Links the client's state to the tax row's destination: client 7 is in SP, SP belongs to
    // region SE, and SE carries the 12%.
    db.exec("INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 'SE')");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) "
        "VALUES (3, 'CARTEIRA', 'CA')");
    db.exec(
        "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) "
        "VALUES (5, 'Representações Sul')");
    db.exec(
        "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
        "CODIGO_CONDICAO_PAGAMENTO, DESCRICAO, TOTAL_DIAS) VALUES (8, '30D', '30 dias', 30)");

    FaturamentoNoRomaneio(500);
    // A list left in the global by earlier code is freed before a new one takes its place, so a
    // test works on a form created after the rows above.
    if (F_Nota_Faturada) F_Nota_Faturada->Free();
    F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
  }
  // The screen pointer is a global that outlives the test object, so it is cleared here and does
  // not carry over into the next test.
  ~NotaSaidaManualTest() override { F_Faturamento = nullptr; }

  // A generated note 504 (key 14) of order 7000, for the cases that change one.
  void Nota504() {
    // The note starts with no items and a VALOR_TOTAL of 0, so any total or weight found on it
    // later comes from what the test did. It points to the order by key 70, not by number 7000.
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
        "CODIGO_EMPRESA, SERIE, SITUACAO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, VALOR_TOTAL, FRETE, ORIGEM) "
        "VALUES (14, 504, 70, 1, '1', 'G', 500, 7, 4, 0, 0, 'A')");
  }

  // Opens note 504 for change, runs `passos` while the detail is open and then saves. The save is
  // skipped when `passos` has already closed the detail, with Grava or Sair, so a test may choose
  // its own way out. Nota504 must have run first: without key 14 the ASSERT leaves this helper
  // before anything is opened, and `passos` never runs.
  void AlteraNota504(const std::function<void(TF_Faturamento_Nota_Saida&)>& passos) {
    F_Nota_Faturada->Show();
    ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", 14));
    ui.onModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& d) {
      passos(d);
      if (d.Visible()) d.B_Grava->userClick();
    });
    F_Nota_Faturada->b_modifica->userClick();
  }

  // The item detail, as the clerk fills it: product, quantity, price.
  static void DigitaItem(TF_Faturamento_Nota_Saida_Item& i, const char* produto,
                         const char* quantidade, const char* preco) {
    // The texts are typed with a decimal comma, as on the clerk's screen: "12,5" is 12.5.
    i.DBEdit_Produto->typeAndLeave(produto);
    i.DBEdit_Quantidade->typeAndLeave(quantidade);
    i.DBEdit_ValorUnitario->typeAndLeave(preco);
  }

  // Starts a new weighing and fills its weight but does not post it. The row stays pending until a
  // later click, such as the next weighing or the item's Grava, which is why a bad weight is
  // refused there and not here.
  static void Pesagem(TF_Faturamento_Nota_Saida_Item& i, double peso) {
    i.B_AdicionaPesagem->userClick();
    i.Q_Item_Lote->FieldByName("PESO")->SetAsFloat(peso);
  }

  // Reads the note from the table, not from the form's dataset, so it shows what was really saved.
  // `colunas` goes into the SQL as it is and may be an expression, such as several columns joined
  // with '/' to check them in one comparison; the key is bound as a parameter.
  Variant Nota(int chave, const std::string& colunas) {
    return db.value(
        "SELECT " + colunas + " FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :1",
        {{"1", chave}});
  }

  // Turns the errors collected so far into test failures. ADD_FAILURE does not stop the test, so
  // all of them are reported. A test that expects an error must call takeErrors itself instead.
  void SemErros() {
    for (auto& e : takeErrors()) ADD_FAILURE() << e.Raw;
  }
};

// Add, change and delete a note with its item, weighings, discount, taxes
// and title; every figure is read back from the database.
TEST_F(NotaSaidaManualTest, NoteTypedByHandIsAddedChangedAndDeletedWithEverythingItHolds) {
  Nota504();  // hand typing is offered from a note the clerk may change
  F_Nota_Faturada->Show();
  TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
  double chave = 0;
  ui.onModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& d) {
    // The new note already has its key while the detail is open. It is kept outside the handler
    // because the later steps need it to find the note again.
    chave = q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
    d.DBEdit_Nota->typeAndLeave("700");
    d.DBEdit_Pedido->typeAndLeave("7000");
    EXPECT_EQ(q->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsInteger(), 4);
    EXPECT_EQ(q->FieldByName("DESCRICAO_CATEGORIA")->AsString(), "VENDA");
    EXPECT_FALSE(d.DBEdit_Categoria->Enabled());  // the order's category
    d.DBEdit_Cliente->typeAndLeave("7");
    EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL")->AsString(), "Açougue Central Ltda");

    // 10 kg weighed in two boxes at 12,50.
    ui.onModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
      // The total follows from the typed values before anything is saved: 10 x 12.5 = 125.
      DigitaItem(i, "9", "10", "12,5");
      EXPECT_EQ(i.MainTable->FieldByName("DESCRICAO_PRODUTO")->AsString(), "CARNE");
      EXPECT_EQ(i.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 125);
      // The weighings must add up to the item's quantity, 4 + 6 = 10, or the item's Grava keeps
      // the detail open.
      Pesagem(i, 4);
      Pesagem(i, 6);
      i.B_Grava->userClick();
    });
    d.B_Adiciona->userClick();
    SemErros();
    EXPECT_EQ(d.Q_Item_Saida->RecordCount(), 1);
    EXPECT_EQ(d.Q_Item_Saida->FieldByName("VALOR_TOTAL")->AsFloat(), 125);

    // Alt+V brings up the discounts, as Alt+U does the titles further down; it comes before their
    // buttons are used.
    d.pressKey('V', ssAlt);
    d.b_adiciona_desconto->userClick();
    d.Q_Desconto_Nota->FieldByName("VALOR")->SetAsFloat(5);
    d.Q_Desconto_Nota->Post();
    // The label follows the posted discount at once, before the note is saved: 125 - 5 = 120.
    EXPECT_EQ(d.Label_TotalNota->Caption, "120,00");

    d.b_gerar->userClick();
    EXPECT_EQ(d.Q_Tributacao_Saida->RecordCount(), 1);
    // The tax is taken on the products before the discount: 12% of 125 is 15, while 12% of 120
    // would be 14.4.
    EXPECT_EQ(d.Q_Tributacao_Saida->FieldByName("IMPOSTO_DEBITADO")->AsFloat(), 15);

    d.pressKey('U', ssAlt);
    // Edit1 takes the species, Edit2 the agent and Edit3 the payment condition by its code, "30D",
    // not by its key 8.
    d.Edit1->typeAndLeave("3");
    d.Edit2->typeAndLeave("5");
    d.Edit3->typeAndLeave("30D");
    EXPECT_EQ(d.Label_Condicao->Caption, "30 dias");
    d.b_GerarTitulo->userClick();
    SemErros();
    EXPECT_EQ(d.Q_Titulos->RecordCount(), 1);
    EXPECT_FALSE(d.b_GerarTitulo->Enabled());  // one set of titles per note
    d.B_Grava->userClick();
  });
  // This click runs the whole script above: the detail opens, the handler plays the clerk, and the
  // call returns once the detail has closed.
  F_Nota_Faturada->b_Adiciona->userClick();
  SemErros();

  const int nota = static_cast<int>(chave);
  // In order: order key 70, client 7, total 120 after the discount, products 125 before it, 10
  // volumes (the item's quantity, not the two weighings), net weight 4 + 6 = 10, and the operation
  // code taken from the tax row.
  EXPECT_EQ(Nota(nota,
                 "SEQUENCIAL_PEDIDO || '/' || CODIGO_CLIENTE || '/' || VALOR_TOTAL || '/' || "
                 "TOTAL_PRODUTOS || '/' || QUANTIDADE_VOLUMES || '/' || PESO_LIQUIDO || '/' || "
                 "CODIGO_NATUREZA_OPERACAO")
                .AsString(),
            "70/7/120/125/10/10/5101");
  // The clerk typed only product, quantity and price; the rate 12 and the code 5101 were filled in
  // from the tax group. Numbers joined into text come back with a decimal comma, hence "12,5".
  EXPECT_EQ(db.value("SELECT SEQUENCIAL_PRODUTO || '/' || QUANTIDADE || '/' || VALOR_UNITARIO "
                     "|| '/' || TIPO_UNIDADE_MEDIDA || '/' || ALIQUOTA_ICMS || '/' || "
                     "CODIGO_NATUREZA_OPERACAO || '/' || VALOR_UNITARIO_PAUTA "
                     "FROM VORTA_VEN.ITEM_SAIDA_PRODUTO")
                .AsString(),
            "9/10/12,5/P/12/5101/0");
  EXPECT_EQ(db.value("SELECT SUM(PESO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE").AsFloat(), 10);
  EXPECT_EQ(db.value("SELECT TIPO || '/' || VALOR FROM VORTA_MAT.NOTA_SAIDA_DESCONTO").AsString(),
            "PR/5");
  // The single title carries the note's total after the discount, 125 - 5.
  EXPECT_EQ(db.value("SELECT VALOR FROM VORTA_FIN.TITULO_RECEBER").AsFloat(), 120);
  EXPECT_EQ(F_Nota_Faturada->novo_registro, 0);
  EXPECT_FALSE(db.database().InTransaction());

  // Change: a lower price, the discount dropped, then the item deleted.
  ASSERT_TRUE(q->Locate("SEQUENCIAL_NOTA_SAIDA", chave));
  ui.onModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& d) {
    ui.onModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
      // A saved item keeps its product; price, quantity and weighings can still be changed.
      EXPECT_FALSE(i.DBEdit_Produto->Enabled());
      i.DBEdit_ValorUnitario->typeAndLeave("10");
      i.B_Grava->userClick();
    });
    d.B_Modifica->userClick();
    // The new price gives 10 x 10 = 100, less the discount of 5 still in place. Once that is
    // deleted below, the label returns to the full 100.
    EXPECT_EQ(d.Label_TotalNota->Caption, "95,00");
    d.pressKey('V', ssAlt);
    // The answer is lined up before the click, since the question is asked and must be answered
    // while the click is still running.
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.b_exclui_desconto->userClick();
    EXPECT_EQ(d.Label_TotalNota->Caption, "100,00");
    d.B_Grava->userClick();
  });
  F_Nota_Faturada->b_modifica->userClick();
  SemErros();
  EXPECT_EQ(Nota(nota, "VALOR_TOTAL").AsFloat(), 100);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA_DESCONTO"), 0);

  ASSERT_TRUE(q->Locate("SEQUENCIAL_NOTA_SAIDA", chave));
  ui.onModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& d) {
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.B_Exclui->userClick();
    EXPECT_TRUE(d.Q_Item_Saida->IsEmpty());
    d.B_Grava->userClick();
  });
  F_Nota_Faturada->b_modifica->userClick();
  SemErros();
  EXPECT_EQ(Nota(nota, "VALOR_TOTAL || '/' || QUANTIDADE_VOLUMES").AsString(), "0/0");
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_SAIDA_PRODUTO"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE"), 0);  // the weighings go with it

  // Delete: the note's taxes go with it.
  ASSERT_TRUE(q->Locate("SEQUENCIAL_NOTA_SAIDA", chave));
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  F_Nota_Faturada->b_excluir->userClick();
  SemErros();
  // Counted by key because note 504 is still in the table; a count of all notes would not come to
  // 0.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA = " + std::to_string(nota)), 0);
  EXPECT_EQ(db.count("VORTA_FIS.TRIBUTACAO_SAIDA"), 0);
  EXPECT_FALSE(db.database().InTransaction());
}

// The clerk adds a discount, types its value in the grid and saves at once
// with Grava, the cell still being edited: the discount is written and the
// note's total drops by it, with no question on the way out.
TEST_F(NotaSaidaManualTest, ADiscountTypedInTheGridIsSavedWithTheNoteTotal) {
  Nota504();
  // The item is written straight to the table while the note's own total stays 0. The 120/125
  // expected later therefore shows that saving works the totals out from the items, 10 x 12.5 =
  // 125 less 5, and does not just take the discount off the stored figure.
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO) "
      "VALUES (1, 14, 9, 10, 10, 12.5, 'P', 0)");
  AlteraNota504([&](TF_Faturamento_Nota_Saida& d) {
    d.pressKey('V', ssAlt);
    d.b_adiciona_desconto->userClick();
    d.DBGrid_Desconto->userSelectColumn(1);  // "Valor"
    // Nothing posts this cell: the test goes straight to Grava, so the save itself has to take in
    // the pending edit. The first test posts its discount explicitly and does not cover this.
    d.DBGrid_Desconto->typeCell("5");
    d.B_Grava->userClick();
    EXPECT_FALSE(d.Visible());
  });
  SemErros();
  EXPECT_EQ(db.value("SELECT TIPO || '/' || VALOR FROM VORTA_MAT.NOTA_SAIDA_DESCONTO "
                     "WHERE SEQUENCIAL_NOTA_SAIDA = 14")
                .AsString(),
            "PR/5");
  EXPECT_EQ(Nota(14, "VALOR_TOTAL || '/' || TOTAL_PRODUTOS").AsString(), "120/125");

  // Changed in the grid and saved the same way, the total follows again.
  AlteraNota504([&](TF_Faturamento_Nota_Saida& d) {
    d.pressKey('V', ssAlt);
    d.DBGrid_Desconto->userSelectColumn(1);
    d.DBGrid_Desconto->typeCell("7,5");
    d.B_Grava->userClick();
  });
  SemErros();
  // The new value replaces the old one: 125 - 7.5 = 117.5. Had both discounts counted, the total
  // would be 112.5.
  EXPECT_EQ(Nota(14, "VALOR_TOTAL").AsFloat(), 117.5);
  EXPECT_EQ(db.value("SELECT VALOR FROM VORTA_MAT.NOTA_SAIDA_DESCONTO").AsFloat(), 7.5);
}

// A weighing below zero is refused when it is posted: the clerk stays on
// the item to correct it, and only the corrected weight reaches the note.
TEST_F(NotaSaidaManualTest, AWeighingBelowZeroIsRefused) {
  Nota504();
  AlteraNota504([&](TF_Faturamento_Nota_Saida& d) {
    ui.onModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
      DigitaItem(i, "9", "10", "12,5");
      Pesagem(i, -5);
      ui.expectDlg(mtWarning, "O \"peso\" não pode ser menor zero!");
      i.B_Grava->userClick();
      EXPECT_TRUE(i.Visible());
      // The refused row is still pending, so its weight is simply overwritten, with no new
      // weighing added. That is why one row of 10 is expected at the end, which also matches the
      // quantity of 10.
      i.Q_Item_Lote->FieldByName("PESO")->SetAsFloat(10);
      i.B_Grava->userClick();
      EXPECT_FALSE(i.Visible());
    });
    d.B_Adiciona->userClick();
  });
  SemErros();
  EXPECT_EQ(db.value("SELECT COUNT(*) || '/' || SUM(PESO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE")
                .AsString(),
            "1/10");
  EXPECT_EQ(Nota(14, "PESO_LIQUIDO").AsFloat(), 10);
}

// Each refusal shows its message and writes no item.
TEST_F(NotaSaidaManualTest, ItemRefusalsShowTheirMessageAndWriteNothing) {
  Nota504();
  // Each row breaks one rule. Product 99 does not exist, product 10 has no tax group for the
  // region, and the last two go below zero in quantity and in price, the price by a single cent.
  struct Caso {
    const char *produto, *quantidade, *preco;
    TMsgDlgType tipo;
    const char* mensagem;
  } casos[] = {
      {"99", "1", "1", mtWarning, "Produto não cadastrado!"},
      // No group for the Southeast.
      {"10", "1", "1", mtWarning, "Grupo Icms não encontrado para o produto!"},
      {"9", "-1", "1", mtWarning, "A \"quantidade\" não pode ser menor que zero!"},
      {"9", "1", "-0,01", mtWarning, "O \"valor unitário\" não pode ser menor que zero!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    AlteraNota504([&](TF_Faturamento_Nota_Saida& d) {
      ui.onModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
        DigitaItem(i, c.produto, c.quantidade, c.preco);
        ui.expectDlg(c.tipo, c.mensagem);
        i.B_Grava->userClick();
        EXPECT_TRUE(i.Visible());
        // The refused item still holds what was typed, so leaving asks whether to save it; No
        // drops it. The note's detail stays open after that and is saved by AlteraNota504, without
        // an item.
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      });
      d.B_Adiciona->userClick();
      EXPECT_TRUE(d.Q_Item_Saida->IsEmpty());
    });
    SemErros();
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_SAIDA_PRODUTO"), 0);
    EXPECT_FALSE(db.database().InTransaction());
  }
}

// F3 opens the field's search; the row chosen writes its code and runs the
// field's step. A category chosen there goes on to the item entry.
TEST_F(NotaSaidaManualTest, SearchesWriteTheChosenCodeAndRunTheFieldStep) {
  Nota504();
  // Only order 70 exists at this point, so the update without a WHERE touches just that one. With
  // agent 5 on the order, the client search can be narrowed to that agent's clients.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 5");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) "
      "VALUES (5, 'BONIFICACAO')");
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) "
      "VALUES (71, 7100, 1, 7, 500, 5, 5)");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_PRODUTO) VALUES (1, 71, 9)");
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (8, 'Bloqueado SA'), "
      "(9, 'De Outro Representante')");
  db.exec(
      "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
      "DATA, TIPO) VALUES (1, 8, 45300, 'B')");
  // Client 8 belongs to agent 5, so only its block can keep it off the list; client 9 is not
  // blocked, so only the missing link to the agent can. Client 7 alone passes both.
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) "
      "VALUES (7, 5), (8, 5)");
  F_PesquisaGlobal = make<TF_PesquisaGlobal>(&Application(), "F_PesquisaGlobal");
  // Answers the next search: the codes it lists, then the row of `codigo`.
  auto escolhe = [this](int coluna, int codigo, std::vector<int>& listados) {
    ui.onModal<TF_PesquisaGlobal>([=, &listados](TF_PesquisaGlobal& p) {
      TQuery* q = p.Query;
      int linha = 0;
      for (q->First(); !q->Eof(); q->Next()) {
        listados.push_back(q->Fields(coluna - 1)->AsInteger());
        if (listados.back() == codigo) linha = q->RecNo();
      }
      ASSERT_NE(linha, 0) << codigo << " not listed";
      q->SetRecNo(linha);
      p.B_OK->userClick();
    });
  };
  std::vector<int> clientes, pedidos, categorias, produtos;
  TQuery* nota = F_Nota_Faturada->Q_Nota_Fiscal;
  AlteraNota504([&](TF_Faturamento_Nota_Saida& d) {
    // The client is searched while the note still belongs to order 7000, whose agent limits the
    // list.
    escolhe(3, 7, clientes);
    d.DBEdit_Cliente->SetFocus();
    d.pressKey(VK_F3);
    EXPECT_EQ(nota->FieldByName("RAZAO_SOCIAL")->AsString(), "Açougue Central Ltda");

    escolhe(1, 7100, pedidos);
    d.DBEdit_Pedido->SetFocus();
    d.pressKey(VK_F3);
    // The list shows the number 7100 and the note receives the key 71. The order's category comes
    // along with it, and the category search is locked.
    EXPECT_EQ(nota->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 71);
    EXPECT_EQ(nota->FieldByName("DESCRICAO_CATEGORIA")->AsString(), "BONIFICACAO");
    EXPECT_FALSE(d.B_PesquisaCategoria->Enabled());

    d.DBEdit_Pedido->typeAndLeave("");  // no order: the category is the clerk's
    EXPECT_TRUE(d.B_PesquisaCategoria->Enabled());
    // Both windows are scripted before the one F3 below: choosing category 4 closes the search and
    // leads straight into the item entry, without a click on B_Adiciona.
    escolhe(2, 4, categorias);
    ui.onModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
      escolhe(2, 9, produtos);
      i.DBEdit_Produto->SetFocus();
      i.pressKey(VK_F3);
      EXPECT_EQ(i.MainTable->FieldByName("DESCRICAO_PRODUTO")->AsString(), "CARNE");
      i.DBEdit_Quantidade->typeAndLeave("1");
      i.DBEdit_ValorUnitario->typeAndLeave("2");
      i.B_Grava->userClick();
    });
    d.DBEdit_Categoria->SetFocus();
    d.pressKey(VK_F3);
    EXPECT_EQ(d.Q_Item_Saida->RecordCount(), 1);
  });
  SemErros();
  EXPECT_EQ(clientes, (std::vector<int>{7}));  // not blocked, of the order's representative
  EXPECT_EQ(pedidos, (std::vector<int>{7000, 7100}));
  EXPECT_EQ(produtos, (std::vector<int>{9}));  // the order's products
  // Order 7100 had brought category 5; with the order cleared, the category chosen in the search
  // is the one saved.
  EXPECT_EQ(Nota(14, "SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 4);
  EXPECT_EQ(db.value("SELECT SEQUENCIAL_PRODUTO FROM VORTA_VEN.ITEM_SAIDA_PRODUTO").AsInteger(), 9);
  // Clears the global set in this test, because the fixture neither creates nor resets the search
  // form.
  F_PesquisaGlobal = nullptr;
}

// The list drops a note saved without a number: nothing may be hung on it.
// A note whose lots were distributed onto the notes is looked at, not
// touched: everything but the way out is locked, and the way out works by
// its button and by its key.
TEST_F(NotaSaidaManualTest, ANoteOfDistributedLotsIsLeftByItsButtonAndItsKey) {
  Nota504();
  // A lot of order item 70 marked as distributed is all that sets this note apart from the ones
  // other tests change freely.
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, DISTRIBUIDO, ID_ITEM_SAIDA_PRODUTO) "
      "VALUES (1, 70, 9, 10, 1, 1)");
  for (const char* saida : {"B_Sair", "Esc"}) {
    SCOPED_TRACE(saida);
    F_Nota_Faturada->Show();
    ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", 14));
    // The checks sit inside the handler and would be skipped without a sound if the detail never
    // opened; this flag makes that a failure.
    bool aberta = false;
    ui.onModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& d) {
      aberta = true;
      EXPECT_FALSE(d.B_Grava->EnabledChain());
      EXPECT_FALSE(d.B_Novo->EnabledChain());
      EXPECT_TRUE(d.B_Sair->EnabledChain());
      if (std::string(saida) == "B_Sair")
        d.B_Sair->userClick();
      else
        d.pressKey(VK_ESCAPE);
      EXPECT_FALSE(d.Visible());
      // If the way out did not work, the detail is closed here, so that a failed check does not
      // leave the window open and hold up the test.
      if (d.Visible()) d.Close();
    });
    F_Nota_Faturada->b_modifica->userClick();
    EXPECT_TRUE(aberta);
  }
}

// Without a number, B_Adiciona gives a warning and no item detail opens, which is why none is
// scripted. Leaving then asks about the typed client, and No drops the new note: the one note
// counted at the end is 504.
TEST_F(NotaSaidaManualTest, NewNoteNeedsItsNumberBeforeItems) {
  Nota504();
  F_Nota_Faturada->Show();
  ui.onModal<TF_Faturamento_Nota_Saida>([&](TF_Faturamento_Nota_Saida& d) {
    d.DBEdit_Cliente->typeAndLeave("7");
    ui.expectDlg(mtWarning, "Informe o número da Nota Fiscal!");
    d.B_Adiciona->userClick();
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  F_Nota_Faturada->b_Adiciona->userClick();
  SemErros();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_SAIDA_PRODUTO"), 0);
}

// Weighings that do not add up to the item keep the item detail open.
TEST_F(NotaSaidaManualTest, WeighingsMustAddUpToTheItem) {
  Nota504();
  AlteraNota504([&](TF_Faturamento_Nota_Saida& d) {
    ui.onModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
      DigitaItem(i, "9", "10", "1");
      Pesagem(i, 4);
      // The message shows both figures with three decimals and a comma. The 4 already weighed
      // stays in place, so adding 6 reaches 10 and the second Grava goes through.
      ui.expectDlg(mtError,
                   "O total de pesagens ( 4,000 ), não confere com a quantidade do item "
                   "( 10,000 ) !");
      i.B_Grava->userClick();
      EXPECT_TRUE(i.Visible());
      Pesagem(i, 6);
      i.B_Grava->userClick();
      EXPECT_FALSE(i.Visible());
    });
    d.B_Adiciona->userClick();
    EXPECT_EQ(F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("PESO_LIQUIDO")->AsFloat(), 10);

    // A weighing corrected from 6 to 5.5 (and the item with it) moves the
    // net weight by the difference only.
    ui.onModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
      // Last stands on the weighing of 6, the later of the two. With 5.5 in its place the
      // weighings give 4 + 5.5 = 9.5, so the quantity has to become 9,5 too or the item would be
      // refused.
      i.Q_Item_Lote->Last();
      i.B_ModificaPesagem->userClick();
      i.Q_Item_Lote->FieldByName("PESO")->SetAsFloat(5.5);
      i.DBEdit_Quantidade->typeAndLeave("9,5");
      i.B_Grava->userClick();
    });
    d.B_Modifica->userClick();
    // The net weight moves in the note's dataset as soon as the item is saved, before the note's
    // own Grava: 10 - 6 + 5.5 = 9.5.
    EXPECT_EQ(F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("PESO_LIQUIDO")->AsFloat(), 9.5);
    d.B_Grava->userClick();
  });
  SemErros();
  EXPECT_EQ(db.value("SELECT SUM(PESO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE").AsFloat(), 9.5);
  EXPECT_EQ(Nota(14, "PESO_LIQUIDO").AsFloat(), 9.5);
}

// A weighing deleted takes its weight off the note's net weight.
TEST_F(NotaSaidaManualTest, ADeletedWeighingLeavesTheNetWeight) {
  Nota504();
  AlteraNota504([&](TF_Faturamento_Nota_Saida& d) {
    ui.onModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
      // These weights are awkward in binary: in plain doubles 12.3 + 7.1 - 7.1 does not come back
      // to exactly 12.3. The comparisons at the end are exact, so a net weight kept by bare adding
      // and subtracting would fail them.
      DigitaItem(i, "9", "19,4", "1");
      Pesagem(i, 12.3);
      Pesagem(i, 7.1);
      i.B_Grava->userClick();
      EXPECT_FALSE(i.Visible());
    });
    d.B_Adiciona->userClick();
    ui.onModal<TF_Faturamento_Nota_Saida_Item>([&](TF_Faturamento_Nota_Saida_Item& i) {
      i.Q_Item_Lote->Last();
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      i.B_ExcluiPesagem->userClick();
      // With the 7.1 gone only 12.3 is left, and the quantity must be lowered to match before the
      // item can be saved.
      i.DBEdit_Quantidade->typeAndLeave("12,3");
      i.B_Grava->userClick();
      EXPECT_FALSE(i.Visible());
    });
    d.B_Modifica->userClick();
    d.B_Grava->userClick();
  });
  SemErros();
  EXPECT_EQ(db.value("SELECT SUM(PESO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE").AsFloat(), 12.3);
  EXPECT_EQ(Nota(14, "PESO_LIQUIDO").AsFloat(), 12.3);
}

// The same data seen by a clerk named "ANA", since deletes by the schema's owner leave no audit
// lines. The configuration row is inserted by the base constructor, so it can be updated in this
// one.
class NotaSaidaAuditadaTest : public NotaSaidaManualTest {
 protected:
  NotaSaidaAuditadaTest() : NotaSaidaManualTest("ANA") {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET ATIVA_LOG_AUDITORIA = 0");
  }
};

// The audit records a note's delete once the note is gone: a delete the
// clerk declined leaves no line saying it was done.
TEST_F(NotaSaidaAuditadaTest, OnlyADeleteThatWasDoneIsAudited) {
  Nota504();
  F_Nota_Faturada->Show();
  // No comes first because the Yes pass removes the note, and nothing would be left to decline.
  // After No the note count is 1 and the audit count 0; after Yes they are 0 and 1.
  for (TModalResult resposta : {mrNo, mrYes}) {
    SCOPED_TRACE(resposta == mrYes ? "yes" : "no");
    ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", 14));
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(resposta);
    F_Nota_Faturada->b_excluir->userClick();
    SemErros();
    const int feita = resposta == mrYes ? 1 : 0;
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA = 14"), 1 - feita);
    // The audit text names the note by its number 504, not by its key 14.
    EXPECT_EQ(db.count("VORTA.LOG_VORTA",
                       "ACTION = 'delete' AND OBSERVACAO LIKE '(Exclusão) - Nota Saída: 504 - %'"),
              feita);
  }
}

// Each case spoils one of the three fields: "0" counts as not given, and "99X" is a condition that
// does not exist. All cases run in the same open detail, so the three fields are typed again each
// time and no value is left from the case before. After every refusal there must still be no
// title.
TEST_F(NotaSaidaManualTest, TitlesNeedAgentSpeciesAndAKnownCondition) {
  Nota504();
  struct Caso {
    const char *agente, *especie, *condicao, *mensagem;
  } casos[] = {
      {"0", "3", "30D", "Agente de Vendas deve ser informado!"},
      {"5", "0", "30D", "Espécie de cobrança deve ser informada!"},
      {"5", "3", "0", "Condição de Pagamento deve ser informada!"},
      {"5", "3", "99X", "Condição de Pagamento não cadastrada!"},
  };
  AlteraNota504([&](TF_Faturamento_Nota_Saida& d) {
    d.pressKey('U', ssAlt);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.mensagem);
      d.Edit2->typeAndLeave(c.agente);
      d.Edit1->typeAndLeave(c.especie);
      d.Edit3->typeAndLeave(c.condicao);
      ui.expectDlg(mtWarning, c.mensagem);
      d.b_GerarTitulo->userClick();
      EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 0);
    }
  });
  SemErros();
}

// A title added by hand to the note is written once, with its relation to
// the note and its order: the list writes it at once for the relation, and
// the detail's save must not write it again.
TEST_F(NotaSaidaManualTest, ATitleAddedByHandIsWrittenOnceWithTheNote) {
  Nota504();
  // The title's detail needs records the fixture does not hold, among them the code 3100 typed
  // below. Group 1 is inserted before the row that refers to it.
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
        "DESCRICAO) VALUES (1, 'DUP', 'DUPLICATA')",
        "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, "
        "'RECEITAS', 'R')",
        "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO, "
        "TIPO_EMPENHO_FINANCEIRO) VALUES (3100, 'VENDA DE CARNES', 1, 1, 1)"})
    db.exec(sql);
  AlteraNota504([&](TF_Faturamento_Nota_Saida& d) {
    d.pressKey('U', ssAlt);
    // Agent and species are typed but no payment condition: a title added by hand gets its due
    // date typed in its own detail.
    d.Edit2->typeAndLeave("5");
    d.Edit1->typeAndLeave("3");
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& t) {
      t.DBEdit_Numero->typeAndLeave("504-1");
      t.DBEdit_Empenho->typeAndLeave("3100");
      t.DBEdit_VencimentoOriginal->typeAndLeave("15/04/2024");
      t.DBEdit_Valor->typeAndLeave("120,00");
      t.B_Grava->userClick();
      ui.verifyAllConsumed();
      // If the save was refused, the title's detail is left by its button, so the test ends with a
      // failed count and not with an open window.
      if (t.Visible()) t.B_Sair->userClick();
    });
    d.b_adicionartitulo->userClick();
  });
  // Counting by number and value, and expecting exactly 1, is what catches a second write of the
  // same title.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "NUMERO_TITULO = '504-1' AND VALOR = 120"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER",
                     "SEQUENCIAL_NOTA_SAIDA = 14 AND SEQUENCIAL_PEDIDO = 70"),
            1);
  SemErros();
}

// The block is a warning and does not undo the entry: code 8 stays in the field for the clerk to
// correct. In the history, rows 2 and 3 share day 45300 and row 3, a block, decides by its higher
// id although it is inserted before row 2. Leaving with No keeps client 7 in the table.
TEST_F(NotaSaidaManualTest, BlockedClientIsReportedAndKept) {
  Nota504();
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (8, 'Bloqueado SA')");
  // The latest row of the latest day decides: blocked, released, blocked again.
  db.exec(
      "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
      "DATA, TIPO) VALUES (1, 8, 45000, 'L'), (3, 8, 45300, 'B'), (2, 8, 45300, 'L')");
  AlteraNota504([&](TF_Faturamento_Nota_Saida& d) {
    ui.expectDlg(mtWarning, "Não é possível realizar esta operação com um cliente bloqueado !");
    d.DBEdit_Cliente->typeAndLeave("8");
    EXPECT_EQ(F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("CODIGO_CLIENTE")->AsInteger(), 8);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  EXPECT_EQ(Nota(14, "CODIGO_CLIENTE").AsInteger(), 7);
  SemErros();
}

// A note that cannot be deleted keeps every row it holds.
TEST_F(NotaSaidaManualTest, FailedDeleteLeavesTheNoteWhole) {
  Nota504();
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 14, 9, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, "
      "TIPO, VALOR) VALUES (1, 14, 'PR', 1)");
  // Makes SQLite itself refuse to delete the note row, so the delete fails in the database after
  // the clerk has said Yes. The quoted name is a single table name with a dot in it, not a schema
  // and a table. Any item or discount removed before the failure has to come back with the
  // rollback.
  sqlite3_exec(db.connection().Native(),
               "CREATE TRIGGER NOTA_PRESA BEFORE DELETE ON \"vorta_mat.nota_saida\" "
               "BEGIN SELECT RAISE(ABORT, 'nota presa'); END",
               nullptr, nullptr, nullptr);
  F_Nota_Faturada->Show();
  ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", 14));
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  F_Nota_Faturada->b_excluir->userClick();
  // Exactly one error is expected here, so it is taken and counted; SemErros would turn it into a
  // failure.
  EXPECT_EQ(takeErrors().size(), 1u);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA = 14"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_SAIDA_PRODUTO"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA_DESCONTO"), 1);
  // The failed delete must also end its transaction, or later work would run inside it.
  EXPECT_FALSE(db.database().InTransaction());
}

}  // namespace
}  // namespace vorta
