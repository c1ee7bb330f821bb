// The earlier incoming-note detail screen as the clerk drives it from the
// list: a new note saved with its defaults, the header rules refusing what
// the note may not hold, and what the note's situation leaves editable.
#include <functional>

#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using NotaEntradaDetalheTest = EarlierTest;

// The clerk's path from the list to the detail screen and back is replayed here: the list's
// buttons open the form, a modal handler types and saves or leaves, and the table is read once the
// form has closed. Handlers and expected dialogs must be registered before the click, because the
// form runs inside that click. Most scenarios are tables of cases that share one database, so a
// case either cleans up after itself or relies on what the previous one left. What is compared is
// which controls the form leaves editable or visible, which message it raises and what is finally
// stored.
TEST_F(NotaEntradaDetalheTest, ANewNoteIsSavedWithItsDefaultsAndItsTotal) {
  AbreAntiga();
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    // auxT tells the two ways of opening apart: 0 for a note being created here, 1 for a stored
    // one opened with B_Altera.
    EXPECT_EQ(d.auxT, 0);
    EXPECT_TRUE(d.DBEdit28->Enabled());
    d.DBEdit28->typeAndLeave("1");
    d.DBEdit1->typeAndLeave("50");
    d.DBEdit4->typeAndLeave("3310");
    d.DBEdit3->typeAndLeave("1");
    d.DBEditEspecie->typeAndLeave("NF");
    d.DBDateEdit2->typeAndLeave("14/03/2024");
    d.DBEdtModeloDocumento->typeAndLeave("01");
    // A paper note takes no key.
    EXPECT_FALSE(d.DBEdit_ChaveAcessoNFe->Enabled());
    // These three values make the stored total: 425 - 25 + 10 = 410, so DBEdit8 is deducted and
    // the freight is added.
    d.DBEdit7->typeAndLeave("425,00");
    d.DBEdit8->typeAndLeave("25,00");
    d.DBEditFrete->typeAndLeave("10,00");
    // Saving closes the note: without items it stays with divergences.
    AceitaDivergencias();
    d.B_Grava->userClick();
    // Once stored, the company and category are the note's for good.
    EXPECT_FALSE(d.DBEdit28->Enabled());
    EXPECT_FALSE(d.DBEdit5->Enabled());
  });
  antiga->B_Novo->userClick();
  // Reads a column without a WHERE clause, which works because this test stores a single note.
  auto coluna = [this](const std::string& nome) {
    return db.value("SELECT " + nome + " FROM VORTA_MAT.NOTA_ENTRADA");
  };
  EXPECT_EQ(coluna("NOTA_ENTRADA").AsInteger(), 3310);
  EXPECT_EQ(coluna("CODIGO_EMPRESA").AsInteger(), 1);
  EXPECT_EQ(coluna("CODIGO_FORNECEDOR").AsInteger(), kBoiGordo);
  // "D" is the situation of a note saved with divergences, which this one has for lack of items.
  EXPECT_EQ(coluna("SITUACAO").AsString(), "D");
  EXPECT_EQ(coluna("ORIGEM").AsString(), "M");
  EXPECT_EQ(coluna("TIPO_FRETE").AsString(), "C");
  EXPECT_EQ(coluna("CODIGO_INDICE").AsInteger(), 1);
  EXPECT_EQ(coluna("CONFERIDA").AsString(), "N");
  EXPECT_EQ(coluna("TIPO_DOCUMENTOS_RELACIONADOS").AsString(), "NE");
  EXPECT_DOUBLE_EQ(coluna("VALOR_TOTAL").AsFloat(), 410.0);
  EXPECT_DOUBLE_EQ(coluna("DATA_ENTRADA").AsFloat(), kHoje);
  // The clerk typed the model's code "01", while the note stores the id of that model's row, 2.
  EXPECT_EQ(coluna("ID_MODELO_DOCUMENTO_EFD").AsInteger(), 2);
  EXPECT_TRUE(coluna("CHAVE_ACESSO_NFE").IsNull());
  EXPECT_FALSE(coluna("SENHA").IsNull());
  // The list must show the new note on coming back, without a search by the test.
  EXPECT_EQ(Listados(), (std::vector<int>{3310}));
}

// Each refusal leaves the clerk on the open note with what was typed, and
// stores nothing.
TEST_F(NotaEntradaDetalheTest, TheHeaderRulesRefuseAndKeepTheNoteOpen) {
  struct Caso {
    const char* nome;
    std::string modelo;
    std::string complemento;
    TMsgDlgType tipo;
    std::string mensagem;
  };
  // Each case gets past the rule of the one before: the second has a model but no key, and the
  // third uses the paper model 01, which asks for none, so that its complement 3310/1 meets the
  // note's own 3310/1.
  const Caso casos[] = {
      {"no document model", "", "", mtError,
       "É necessário informar o Modelo do Documento na Aba Dados! "},
      {"an NF-e without its key", "55", "", mtWarning,
       "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"},
      {"a note complementing itself", "01", "3310", mtCustom,
       "O N° da NF(3310/1) não pode ser igual ao N° da NF Complementar(3310/1)"},
  };
  AbreAntiga();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      d.DBEdit28->typeAndLeave("1");
      d.DBEdit1->typeAndLeave("50");
      d.DBEdit4->typeAndLeave("3310");
      d.DBEdit3->typeAndLeave("1");
      d.DBDateEdit2->typeAndLeave("14/03/2024");
      d.DBEdtModeloDocumento->typeAndLeave(c.modelo);
      if (!c.complemento.empty()) {
        // Written straight to the dataset rather than typed, so the rule is met at saving and not
        // on leaving a field.
        d.MainTable->FieldByName("NOTA_COMPLEMENTO")->SetAsString(c.complemento);
        d.MainTable->FieldByName("SERIE_COMPLEMENTO")->SetAsString("1");
      }
      // mtCustom in the table marks a message shown as a captioned box instead of a dialog, which
      // the ui double expects through another call.
      if (c.tipo == mtCustom)
        ui.expectBox(c.mensagem).withCaption(".:: Advertência ::.");
      else
        ui.expectDlg(c.tipo, c.mensagem);
      d.B_Grava->userClick();
      EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetDados);
      EXPECT_EQ(d.MainTable->FieldByName("NOTA_ENTRADA")->AsInteger(), 3310);
      // The refused note is still open with its edits, so they have to be abandoned before the
      // handler ends; the count of 0 below then shows that nothing was stored.
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Novo->userClick();
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 0);
  }
}

// The confirmation comes before the check, so the clerk answers yes and is then refused. The note
// must remain both in the table and in the list.
TEST_F(NotaEntradaDetalheTest, ANoteWithDeliveredOrdersIsNotDeleted) {
  InsereNota({1, 101});
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
      "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (1, 7, 2024)");
  AbreAntiga();
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  ui.expectDlg(mtError,
               "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE "
               "COMPRA ANTES DE EXCLUIR A NOTA");
  antiga->B_Exclui->userClick();
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 1);
  EXPECT_EQ(Listados(), (std::vector<int>{101}));
}

// Each note isolates one obstacle: 101 has an item, 102 has a title and 103 has neither. A null
// recusa means that the deletion must succeed, leaving a count of 0.
TEST_F(NotaEntradaDetalheTest, ANoteIsDeletedOnlyWhenNoItemOrTitleWouldBeLeftBehind) {
  InsereNota({1, 101});
  InsereNota({2, 102});
  InsereNota({3, 103});
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND) VALUES (1, 1, 10, 1, 2)");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, "
      "SEQUENCIAL_NOTA_ENTRADA, VALOR) VALUES (9, '102/1', 2, 100)");
  AbreAntiga();
  struct Caso {
    int numero;
    const char* recusa;
  };
  for (const Caso& c :
       {Caso{101, "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ITENS. EXCLUA OS ITENS ANTES DE "
                  "EXCLUIR A NOTA"},
        Caso{102, "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI TÍTULOS A PAGAR. EXCLUA OS "
                  "TÍTULOS ANTES DE EXCLUIR A NOTA"},
        Caso{103, nullptr}}) {
    SCOPED_TRACE(c.numero);
    // B_Exclui acts on the list's current row, so the note is located first.
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(c.numero)));
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    if (c.recusa) ui.expectDlg(mtError, c.recusa);
    antiga->B_Exclui->userClick();
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = " +
                       std::to_string(c.numero))
                  .AsInteger(),
              c.recusa ? 1 : 0);
  }
  // The item and the title must survive as well: a refusal that had already removed them would
  // pass the checks on the notes alone.
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA").AsInteger(), 1);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR").AsInteger(), 1);
}

// Open notes are edited; closed, cancelled and denied ones only shown; an
// imported note keeps its header as the XML gave it but its IPI.
TEST_F(NotaEntradaDetalheTest, TheSituationDecidesWhatCanBeTyped) {
  struct Caso {
    const char* situacao;
    int importada;
    bool numero, ipi;
  };
  // The last two columns say whether the number and the IPI can be typed. Being imported locks the
  // number but not the IPI of an open note, while being closed locks both, imported or not.
  const Caso casos[] = {{"A", 0, true, true},   {"V", 0, true, true},  {"F", 0, false, false},
                        {"C", 0, false, false}, {"A", 1, false, true}, {"F", 1, false, false}};
  // The counter ties a case to its note, 100 + n, so both loops must walk the table in the same
  // order; the imported open case is the fifth and becomes note 105.
  int n = 0;
  for (const Caso& c : casos) {
    ++n;
    InsereNota({n,
                100 + n,
                c.situacao,
                kHoje,
                kBoiGordo,
                1,
                kCompra,
                {{"IMPORTADA", std::to_string(c.importada)}}});
  }
  AbreAntiga();
  n = 0;
  for (const Caso& c : casos) {
    ++n;
    SCOPED_TRACE(std::string(c.situacao) + (c.importada ? " imported" : ""));
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(100 + n)));
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      EXPECT_EQ(d.auxT, 1);
      EXPECT_FALSE(d.DBEdit28->Enabled());  // the category stays the note's
      // A field can be locked either by ReadOnly or by being disabled, so typing is possible only
      // when neither applies.
      EXPECT_EQ(!d.DBEdit4->ReadOnly && d.DBEdit4->Enabled(), c.numero);
      EXPECT_EQ(!d.DBEdit27->ReadOnly && d.DBEdit27->Enabled(), c.ipi);
      // A closed note is one whose situation is among F, C and R. With one-letter situations the
      // search is a membership test: "F" is found at position 0 and "V" is not found.
      EXPECT_EQ(d.NotaFechada(), std::string("FCR").find(c.situacao) != std::string::npos);
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  }
}

// Answering no must keep the screen open, and a second attempt must ask again instead of
// remembering the first answer.
TEST_F(NotaEntradaDetalheTest, LeavingANoteWithDivergencesAsksFirst) {
  InsereNota({1, 101, "D"});
  AbreAntiga();
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    ui.expectDlg(mtConfirmation,
                 "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
        .reply(mrNo);
    d.B_Sair->userClick();
    EXPECT_TRUE(d.Visible());
    ui.expectDlg(mtConfirmation,
                 "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
        .reply(mrYes);
    // The second question is already queued here because leaving raises it.
    SaiSemGravar(d, d.MainTable);
  });
  antiga->B_Altera->userClick();
  ui.verifyAllConsumed();
}

// A note whose NF-e was cancelled is stored cancelled at its next save,
// and opens read-only afterwards.
TEST_F(NotaEntradaDetalheTest, ANoteOfACancelledNFeIsSavedCancelled) {
  // The cancelled situation belongs to the NF-e row 70. The note itself is inserted open, "A", and
  // linked to it by ID_NOTA_FISCAL, so the "C" found later can only come from the save.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) "
      "VALUES (70, 1, 'C')");
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"ID_NOTA_FISCAL", "70"}}});
  AbreAntiga();
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    // Changing a value gives the save something to store.
    d.DBEdit7->typeAndLeave("100,00");
    d.B_Grava->userClick();
    d.B_Sair->userClick();
  });
  antiga->B_Altera->userClick();
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA").AsString(), "C");
  // A second handler is needed for the second opening, which loads the note from its stored
  // situation.
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    EXPECT_TRUE(d.NotaFechada());
    SaiSemGravar(d, d.MainTable);
  });
  antiga->B_Altera->userClick();
}

// The category of a new note gives it its model, series, species, issuer
// and numbering; what it asks is stored with the note.
TEST_F(NotaEntradaDetalheTest, TheCategorySetsUpANewNote) {
  // The two series are deliberately different, so the cases show which pair was taken: "3" for an
  // entry the company issues and "4" for a return it issues.
  db.exec(
      "UPDATE VORTA_VEN.PARAMETROS SET SERIE_MATERIA_PRIMA = '3', ESPECIE_MATERIA_PRIMA = "
      "'NFE', SERIE_DEVOLUCAO_SAIDA = '4', ESPECIE_DEVOLUCAO_SAIDA = 'NFE', "
      "CONTROLA_NUMERACAO_NOTA = 0");
  // Categories refer to the document model by id. As the cases below show, id 1 is code 55 and id
  // 2 is code 01.
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, "
      "CREDITO_ICMS_ATIVO_PERMANENTE) VALUES (3, 'CREDITO ATIVO', 2, 0, 1, 0, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO) VALUES (4, "
      "'ENTRADA PROPRIA', 1, 0, 1, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, NOTA_COMPLEMENTO, "
      "UTILIZA_PERMISSAO_USUARIO) VALUES (5, 'COMPLEMENTO DE PRECO', 2, 0, 1, 0, 1, 0)");
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO) VALUES (6, "
      "'DEVOLUCAO PROPRIA', 1, 1, 1, 1)");
  struct Caso {
    const char* nome;
    int categoria;
    std::string emitente;  // typed into the issuer's code
    bool utilizaNfe;
    const char* rotulo;
    std::string modelo, serie, especie;
    bool chave, valores, numero;
    int numeroGravado;
    const char* origem;
  };
  // The order of the cases matters. The notes the company issues are numbered 1, 2 and 3 in
  // sequence, the return included although its series differs, and their origin is "D". The other
  // cases type 3310 and are stored with origin "M".
  const Caso casos[] = {
      {"purchase on an NF-e", kCompra, "50", false, "Fornecedor", "55", "1", "NFe", true, true,
       true, 3310, "M"},
      {"customer's return", kDevolucao, "60", false, "Cliente", "55", "1", "NFe", true, true, true,
       3310, "M"},
      {"fixed asset's ICMS credit", 3, "50", false, "Fornecedor", "01", "1", "NF", false, false,
       true, 3310, "M"},
      {"complement of a purchase", 5, "50", false, "Fornecedor", "01", "1", "NF", false, true, true,
       3310, "M"},
      {"note the company issues", 4, "50", true, "Fornecedor", "55", "3", "NFe", false, true, false,
       1, "D"},
      {"the next one it issues", 4, "50", true, "Fornecedor", "55", "3", "NFe", false, true, false,
       2, "D"},
      // In production its return notes lock both note tables while saved.
      {"return the company issues", 6, "60", true, "Cliente", "55", "4", "NFe", false, true, false,
       3, "D"},
  };
  AbreAntiga();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Set on the list before the detail screen opens, and set back to 0 for the cases that do not
    // issue an NF-e, because the list is shared by the whole loop.
    antiga->utiliza_nfe = antiga->tipo_ambiente = c.utilizaNfe ? 1 : 0;
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      // The value is typed before the category on purpose: the ICMS credit category must not just
      // disable the field but also bring the 100 already there back to 0.
      d.DBEdit7->typeAndLeave("100,00");
      d.DBEdit28->typeAndLeave(std::to_string(c.categoria));
      EXPECT_EQ(d.Label1->Caption, c.rotulo);
      EXPECT_EQ(d.MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString(), c.modelo);
      EXPECT_EQ(d.MainTable->FieldByName("SERIE")->AsString(), c.serie);
      EXPECT_EQ(d.MainTable->FieldByName("ESPECIE")->AsString(), c.especie);
      EXPECT_EQ(d.DBEdit_ChaveAcessoNFe->Enabled(), c.chave);
      EXPECT_EQ(d.DBEdit7->Enabled(), c.valores);
      EXPECT_EQ(d.DBEdit4->Enabled(), c.numero);
      // The category's complement flag is the category's: the note's
      // complement number stays the clerk's to type.
      EXPECT_TRUE(d.MainTable->FieldByName("NOTA_COMPLEMENTO")->IsNull());
      // Category 5 is the one inserted with NOTA_COMPLEMENTO = 1, and the note carries that flag
      // in a field of its own.
      EXPECT_EQ(d.MainTable->FieldByName("CATEGORIA_NOTA_COMPLEMENTO")->AsInteger(),
                c.categoria == 5 ? 1 : 0);
      if (!c.valores) {
        EXPECT_EQ(d.MainTable->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 0);
      }
      d.DBEdit1->typeAndLeave(c.emitente);
      // Where the company numbers the note the field is disabled, so the number is left for the
      // save to give.
      if (c.numero) d.DBEdit4->typeAndLeave("3310");
      d.DBDateEdit2->typeAndLeave("14/03/2024");
      // Model 55 cannot be saved without an access key. Having checked that the category proposed
      // it, the test switches these notes to the paper model 01 so that they can be stored.
      if (c.chave) d.DBEdtModeloDocumento->typeAndLeave("01");
      AceitaDivergencias();
      d.B_Grava->userClick();
    });
    antiga->B_Novo->userClick();
    const std::string nota = "SEQUENCIAL_CATEGORIA_ENTRADA = " + std::to_string(c.categoria) +
                             " AND NOTA_ENTRADA = " + std::to_string(c.numeroGravado);
    EXPECT_EQ(db.value("SELECT ORIGEM FROM VORTA_MAT.NOTA_ENTRADA WHERE " + nota).AsString(),
              c.origem);
    // The issuer is stored in one of two columns, the supplier's or, for a return, the customer's;
    // NVL reads whichever is filled, giving 50 or 60.
    EXPECT_EQ(db.value("SELECT NVL(CODIGO_FORNECEDOR, CODIGO_CLIENTE) FROM "
                       "VORTA_MAT.NOTA_ENTRADA WHERE " +
                       nota)
                  .AsString(),
              c.emitente);
    // Only the typed number is removed, so that the next case can use 3310 again. The notes
    // numbered by the company stay, because the next number follows from them.
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3310");
  }
}

// A stored note keeps the series and species its issuer printed, even
// when its category's model now proposes others.
TEST_F(NotaEntradaDetalheTest, AStoredNoteKeepsItsSeriesWhenOpened) {
  InsereNota({1, 101});
  // Series "7" differs from the "1" that a purchase proposes for a new note, so a proposal applied
  // on opening would be noticed.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SERIE = '7'");
  AbreAntiga();
  ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
    EXPECT_EQ(d.MainTable->FieldByName("SERIE")->AsString(), "7");
    EXPECT_EQ(d.MainTable->FieldByName("ESPECIE")->AsString(), "NFE");
    // Nothing was changed: leaving asks nothing.
    d.B_Sair->userClick();
  });
  antiga->B_Altera->userClick();
  // Checked in the table too, since opening and leaving must not write a proposed series.
  EXPECT_EQ(db.value("SELECT SERIE FROM VORTA_MAT.NOTA_ENTRADA").AsString(), "7");
}

}  // namespace

namespace {

// A stored CT-e needs its freight towns while it is open; a closed one is
// reopened without them.
TEST_F(NotaEntradaDetalheTest, AnOpenCTeNeedsItsFreightTowns) {
  // A paper CT-e: no key is asked before the towns.
  db.exec("UPDATE VORTA_FIS.MODELO_DOCUMENTO_EFD SET ELETRONICO = 0 WHERE CODIGO = '57'");
  // Model id 3 is code 57. Both notes lack the freight towns and differ in situation, open for 101
  // and closed for 102, which is what decides whether the towns are demanded.
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"ID_MODELO_DOCUMENTO_EFD", "3"}}});
  InsereNota({2, 102, "F", kHoje, kBoiGordo, 1, kCompra, {{"ID_MODELO_DOCUMENTO_EFD", "3"}}});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_EQ(d.MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString(), "57");
    // The remark is the pending change that B_Grava tries to store; it is looked for in the table
    // at the end to prove the save was refused.
    d.DBMemoObservacao->typeAndLeave("CTE DE IDA");
    ui.expectDlg(mtError,
                 "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo "
                 "Município Origem. Por favor, verifique!");
    d.B_Grava->userClick();
    EXPECT_TRUE(d.Visible());
  });
  // No dialog is expected here: the closed note goes from "F" to "A" without being asked for its
  // towns.
  NaNotaAntigaSemGravar(102, [&](TF_Nota_Entrada_Detalhe& d) { d.b_conferir_nota->userClick(); });
  ui.verifyAllConsumed();
  EXPECT_EQ(
      db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 102").AsString(),
      "A");
  EXPECT_TRUE(
      db.value("SELECT OBSERVACOES FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 101").IsNull());
}

// A note of origin "R" keeps its values and orders as they came; its titles
// stay to be looked at. The screen, used next for a typed note, gives them
// back.
TEST_F(NotaEntradaDetalheTest, ANoteOfOriginRKeepsItsValuesAndOrders) {
  InsereNota({1, 101});
  InsereNota({2, 102});
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET ORIGEM = 'R' WHERE NOTA_ENTRADA = 101");
  // Note 101 must come first. Opening 102 afterwards shows that the panels locked for origin "R"
  // are enabled again and not left as the previous note had them.
  for (int numero : {101, 102}) {
    SCOPED_TRACE(numero);
    const bool r = numero == 101;
    NaNotaAntigaSemGravar(numero, [&](TF_Nota_Entrada_Detalhe& d) {
      EXPECT_EQ(d.Panel24->Enabled(), !r);
      EXPECT_EQ(d.GroupOrdemCompra->Enabled(), !r);
      EXPECT_TRUE(d.DBGrid2->Enabled());
    });
  }
}

// What a category switches on for a note: its tabs, groups and fields.
TEST_F(NotaEntradaDetalheTest, TheCategoryShowsTheTabsAndGroupsItAsksFor) {
  // colunas is the SET part of an UPDATE applied to the category, and visivel is the condition the
  // reopened form must then satisfy.
  struct Caso {
    const char* colunas;
    std::function<bool(TF_Nota_Entrada_Detalhe&)> visivel;
  };
  const Caso casos[] = {
      {"LIVRO_FISCAL = 1", [](auto& d) { return d.TabSheetImpostos->TabVisible; }},
      {"LIVRO_FISCAL = 0, CONTA_DEBITO = 0",
       [](auto& d) { return !d.TabSheetImpostos->TabVisible; }},
      {"CONTA_DEBITO = 1",
       [](auto& d) {
         // GroupBox2 is looked up by name, and testing the result first turns a missing component
         // into a failed case instead of a null dereference.
         return d.FindComponent("GroupBox2") &&
                dynamic_cast<TControl*>(d.FindComponent("GroupBox2"))->Visible() &&
                !d.GroupBox1->Visible();
       }},
      {"INFORMAR_EQUIPAMENTO_ITEM = 1", [](auto& d) { return d.TabSheetEquipamento->TabVisible; }},
      {"INFORMAR_EQUIPAMENTO_ITEM = 0", [](auto& d) { return !d.TabSheetEquipamento->TabVisible; }},
      {"UTILIZA_INVOICE = 1", [](auto& d) { return d.TabInvoice->TabVisible; }},
      {"FRETE = 1",
       [](auto& d) { return d.TabSheetFrete->TabVisible && d.DBLookupUFDestino->Visible(); }},
      {"FRETE = 0",
       [](auto& d) { return !d.TabSheetFrete->TabVisible && !d.DBLookupUFDestino->Visible(); }},
      {"SOLICITA_NUMERO_RECEPCAO = 1", [](auto& d) { return d.PnRecepcao->Visible(); }},
      {"SOLICITA_NUMERO_RECEPCAO = 0", [](auto& d) { return !d.PnRecepcao->Visible(); }},
      {"NOTA_COMPLEMENTO = 1",
       [](auto& d) { return d.dbNFOrigem->Visible() && d.b_NF_Origem->Visible(); }},
      {"NOTA_COMPLEMENTO = 0", [](auto& d) { return !d.dbNFOrigem->Visible(); }},
      {"CREDITO_ICMS_ATIVO_PERMANENTE = 1",
       [](auto& d) { return !d.b_add_vencimento->Enabled() && !d.DBEdit7->Enabled(); }},
  };
  // One stored note serves the whole table; it is reopened for each case so that the form reads
  // the category again.
  InsereNota({1, 101});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.colunas);
    db.exec(std::string("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ") + c.colunas +
            " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    // The invoice question is queued at the end of the callback, after the check, because it is
    // raised when the note is left.
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      EXPECT_TRUE(c.visivel(d));
      // A note without invoices asks before it goes.
      if (d.TabInvoice->TabVisible)
        ui.expectDlg(mtConfirmation,
                     "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! "
                     "Deseja continuar?")
            .reply(mrYes);
    });
    // The flags are put back to NULL so that the cases do not add up. If UTILIZA_INVOICE stayed at
    // 1, for instance, the later cases would show the invoice tab and ask its question too.
    db.exec(
        "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET LIVRO_FISCAL = NULL, CONTA_DEBITO = NULL, "
        "INFORMAR_EQUIPAMENTO_ITEM = NULL, UTILIZA_INVOICE = NULL, FRETE = NULL, "
        "SOLICITA_NUMERO_RECEPCAO = NULL, NOTA_COMPLEMENTO = NULL, "
        "CREDITO_ICMS_ATIVO_PERMANENTE = NULL");
  }
}

// Once the note has items or titles its number, issuer, currency, kind,
// series and dates are those they were made for; without any they are
// typed.
TEST_F(NotaEntradaDetalheTest, ItemsOrTitlesFixTheNotesIdentity) {
  // Note 101 gets an item, 102 a title and 103 nothing, so each cause of the lock is seen alone,
  // next to a note that stays free.
  InsereNota({1, 101});
  InsereNota({2, 102});
  ItemConferido(1, 100);
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, "
      "SEQUENCIAL_NOTA_ENTRADA) VALUES (8, '102/1', 2)");
  InsereNota({3, 103});
  for (int numero : {101, 102, 103}) {
    SCOPED_TRACE(numero);
    const bool fixa = numero != 103;
    NaNotaAntigaSemGravar(numero, [&](TF_Nota_Entrada_Detalhe& d) {
      // The casts give the braced list a single element type, which the loop needs since its
      // elements are taken as TWinControl pointers. The control's name is added to the message
      // because the loop shares one expectation.
      for (TWinControl* c :
           {static_cast<TWinControl*>(d.DBEdit4), static_cast<TWinControl*>(d.DBEdit1),
            static_cast<TWinControl*>(d.DBEdtCNPJPessoa), static_cast<TWinControl*>(d.DBEdit3),
            static_cast<TWinControl*>(d.DBEdit31)})
        EXPECT_EQ(c->Enabled(), !fixa) << c->Name();
      // The date is locked through ReadOnly, unlike the controls above, which are disabled, so it
      // needs a check of its own.
      EXPECT_EQ(d.DBDateEdit2->ReadOnly, fixa);
    });
  }
}

}  // namespace
