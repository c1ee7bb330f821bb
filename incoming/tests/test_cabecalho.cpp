// The note header: a new note typed on the detail screen and saved, and the
// rules that refuse or complete a header when it is posted.
#include <sqlite3.h>

#include <functional>

#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Plays the clerk on the note entry screen through simulated typing and clicks, then reads the
// tables back to see what the save stored or refused. The modal handler is queued before the click
// that opens the screen, and expected dialogs before the action that raises them. NovaNota does
// the common typing, and its callback makes the one change a test is about. The screen, the
// database and the dialog queue are shared by the whole test, so a test that enters several notes
// frees the list and undoes its table changes between them.
class CabecalhoTest : public IncomingTest {
 protected:
  // The user is a parameter so that a derived fixture can run the same helpers under another
  // login, as the audit fixture below does.
  explicit CabecalhoTest(const std::string& usuario = "VORTA") : IncomingTest(usuario) {}
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  // A new note typed by the clerk: category 1 (purchase), supplier 51, number
  // 123, the paper model 01, emitted yesterday, products 100; `antes` runs
  // after the typing, then the note is saved and the screen left (an unsaved
  // note discarded).
  void NovaNota(const std::function<void(Detalhe&)>& antes = {}) {
    AbreLista();
    ui.onModal<Detalhe>([&](Detalhe& d) {
      // The category goes first because it brings defaults, such as the species, that the later
      // fields may replace. Here it brings model 55, and the 01 typed further down overrides it.
      d.DBEdit28->typeAndLeave("1");
      d.DBEdit1->typeAndLeave("51");
      d.DBEdit4->typeAndLeave("123");
      d.DBEdtModeloDocumento->typeAndLeave("01");
      d.dbDataEmissao->typeAndLeave("14/03/2024");
      d.DBEdit_TotalProdutos->typeAndLeave("100");
      // Running last lets the callback overwrite what was typed above. A dialog it queues is then
      // met by the save, or by its own typing, and not by the common fields.
      if (antes) antes(d);
      // The header's own rules: the note is saved without being closed.
      d.b_conferir_nota->SetEnabled(false);
      d.B_Grava->userClick();
      // A note still being edited after the save click was refused, and only then does leaving ask
      // about the changes. Answering no drops the note, so a refusal leaves no row behind.
      if (EmEdicao(d))
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      d.B_Sair->userClick();
    });
    lista->B_Novo->userClick();
  }
  // A save that succeeds posts the record and takes the dataset out of insert or edit, so the
  // state tells a refused note from a stored one without reading the table.
  static bool EmEdicao(Detalhe& d) {
    TDataSetState s = d.Nota()->State();
    return s == dsInsert || s == dsEdit;
  }
  // The argument is pasted into the SELECT as it stands. The result is clear only while a single
  // note 123 exists, so tests that store several of them count rows instead.
  Variant Coluna(const std::string& coluna) {
    return db.value("SELECT " + coluna + " FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 123");
  }
  // Takes the raw SET list, so one call can change several columns. The change lasts until it is
  // set back, which a loop over cases has to do itself.
  void Categoria(int categoria, const std::string& atribuicoes) {
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET " + atribuicoes +
            " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = " + std::to_string(categoria));
  }
};

TEST_F(CabecalhoTest, ATypedNoteIsSavedWithItsDefaults) {
  NovaNota();
  auto r = db.exec(
      "SELECT NOTA_ENTRADA, SERIE, ESPECIE, SITUACAO, ORIGEM, CODIGO_FORNECEDOR, CODIGO_CLIENTE, "
      "VALOR_TOTAL, TIPO_FRETE, CONFERIDA, CODIGO_INDICE, DATA_ENTRADA, SENHA, "
      "ID_MODELO_DOCUMENTO_EFD, CODIGO_EMPRESA FROM VORTA_MAT.NOTA_ENTRADA");
  // An assertion that stops the test, since the next line reads row 0.
  ASSERT_EQ(r.Rows.size(), 1u);
  const auto& n = r.Rows[0];
  EXPECT_EQ(n[0].AsInteger(), 123);
  EXPECT_EQ(n[1].AsString(), "1");
  EXPECT_EQ(n[2].AsString(), "NFe");  // model 55 of the category, when the note was new
  EXPECT_EQ(n[3].AsString(), "A");
  EXPECT_EQ(n[4].AsString(), "M");
  EXPECT_EQ(n[5].AsInteger(), kEmbalagens);
  // A purchase comes from a supplier, so the customer column stays null. The return of category 2,
  // further down, fills CODIGO_CLIENTE instead.
  EXPECT_TRUE(n[6].IsNull());
  EXPECT_DOUBLE_EQ(n[7].AsFloat(), 100);
  EXPECT_EQ(n[8].AsString(), "C");
  EXPECT_EQ(n[9].AsString(), "N");
  EXPECT_EQ(n[10].AsInteger(), 1);
  // The entry date defaults to today, the 15th, and not to the typed emission date of the 14th.
  EXPECT_DOUBLE_EQ(n[11].AsFloat(), kHoje);
  EXPECT_FALSE(n[12].IsNull());
  // The model id follows the paper model typed by the clerk, although the species above keeps the
  // category's default. Model 55 goes with id 1 in the hidden-detail test below.
  EXPECT_EQ(n[13].AsInteger(), 2);
  EXPECT_EQ(n[14].AsInteger(), 1);
}

// Each rule that refuses a new note: its message, and nothing saved.
TEST_F(CabecalhoTest, ARefusedHeaderIsNotSavedAndSaysWhy) {
  // Agrees with the typed note in issuer, series and number, so a case that uses it is refused for
  // its own reason and not for a mismatched key.
  const std::string chave = Chave(31, "2403", "77888999000100", 55, 1, 123);
  // prepara changes the tables before the screen opens, while digita runs inside it after the
  // common typing. Either may be empty, so both are tested before they are called.
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::function<void(Detalhe&)> digita;
    TMsgDlgType tipo;
    std::string mensagem;
  };
  // The last case sits right at the limit: products of 100 less a discount of 100,01 give -0,01,
  // one cent below zero.
  const Caso casos[] = {
      {"sem fornecedor",
       {},
       [](Detalhe& d) { d.DBEdit1->typeAndLeave(""); },
       mtError,
       "Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada"},
      {"fornecedor inativado depois de escolhido",
       {},
       [this](Detalhe&) {
         // Done from inside the screen, after supplier 51 was typed and accepted. This way it is
         // the save that finds the supplier inactive, and not the supplier field.
         db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 151");
       },
       mtError,
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {"fornecedor com cadastro inativo",
       {},
       [this](Detalhe&) {
         db.exec("UPDATE VORTA_MAT.FORNECEDOR SET SITUACAO = 'I' WHERE CODIGO_FORNECEDOR = 51");
       },
       mtError,
       "Fornecedor inexistente ou inativo!"},
      {"sem modelo",
       {},
       [](Detalhe& d) { d.DBEdtModeloDocumento->typeAndLeave(""); },
       mtError,
       "É necessário informar o Modelo do Documento na Aba Dados! "},
      {"categoria inativa",
       [this] { Categoria(kCompra, "ATIVA = 0"); },
       {},
       mtError,
       "Categoria informada não está ativa!"},
      {"categoria de outros usuários",
       [this] { Categoria(kCompra, "UTILIZA_PERMISSAO_USUARIO = 1"); },
       {},
       mtError,
       "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"},
      {"modelo eletrônico sem chave",
       {},
       [](Detalhe& d) { d.DBEdtModeloDocumento->typeAndLeave("55"); },
       mtWarning,
       "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"},
      {"modelo eletrônico com série de letras",
       {},
       [&](Detalhe& d) {
         // The model is set to 55 before the key is typed. Going back to a paper model drops the
         // key, as a later test shows.
         d.DBEdtModeloDocumento->typeAndLeave("55");
         d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
         d.DBEdit3->typeAndLeave("A");
       },
       mtWarning,
       "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"},
      {"estado sem órgão da SEFAZ",
       {},
       [&](Detalhe& d) {
         // The key itself fits the note. The refusal comes from CODIGO_ORGAO_SEFAZ being null for
         // the supplier's state, which leaves nothing to compare the key's state code 31 with.
         d.DBEdtModeloDocumento->typeAndLeave("55");
         d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
       },
       mtWarning,
       "É Necessário informar o Código do Orgão Sefaz para o Estado MG, Esse Código deve ser "
       "informado no Cadastro de estado!"},
      {"chave de outro emitente",
       [this] { db.exec("UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 31"); },
       [](Detalhe& d) {
         d.DBEdtModeloDocumento->typeAndLeave("55");
         // Only the issuer's CNPJ differs from the note's supplier. With the state's code set to
         // 31 beforehand, the comparison is reached and its message lists that one divergence.
         d.DBEdit_ChaveAcessoNFe->typeAndLeave(Chave(31, "2403", "44555666000199", 55, 1, 123));
       },
       mtWarning,
       "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n   CNPJ/CPF "
       "inválido\r\nPor Favor Corrija a Informação e Tente Novamente!"},
      {"total negativo",
       {},
       [](Detalhe& d) { d.DBEdit8->typeAndLeave("100,01"); },
       mtWarning,
       "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor "
       "total dos Produtos ou dos Serviços ou se o valor do desconto não está deixando o total "
       "da nota com valor Negativo!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.prepara) c.prepara();
    // The refusal is queued after the case's typing, so the message is expected from the save. If
    // the rule let the note through, the count below would be 1.
    NovaNota([&](Detalhe& d) {
      if (c.digita) c.digita(d);
      ui.expectDlg(c.tipo, c.mensagem);
    });
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
    lista->Free();
    // The pointers are cleared along with the freed list, so that the next case opens its own
    // screens and nothing reaches a form from this one.
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
    F_Nota_Entrada_Detalhe_Novo = nullptr;
    // These updates have no WHERE and run after each case, whichever table it changed. A case left
    // out of the reset would make the following ones fail with its message.
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1");
    db.exec("UPDATE VORTA_MAT.FORNECEDOR SET SITUACAO = 'A'");
    db.exec("UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = NULL");
    Categoria(kCompra, "ATIVA = 1, UTILIZA_PERMISSAO_USUARIO = 0");
  }
}

// 0,70 of products and 0,10 of IPI less a discount of 0,80 is a total of
// 0,00, which is not negative however the floats fall.
TEST_F(CabecalhoTest, ValuesThatNetToZeroAreSavedAsATotalOfZero) {
  NovaNota([](Detalhe& d) {
    // In binary floating point 0.7 + 0.1 gives 0.7999999999999999, and less 0.8 that is about
    // -1.1e-16. An unrounded check for a negative total would refuse this note.
    d.DBEdit_ValorIPI->typeAndLeave("0,10");
    d.DBEdit_TotalProdutos->typeAndLeave("0,70");
    d.DBEdit8->typeAndLeave("0,80");
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 1);
  // Compared exactly, so a tiny remainder stored in place of zero would fail here.
  EXPECT_EQ(Coluna("VALOR_TOTAL").AsFloat(), 0);
}

TEST_F(CabecalhoTest, AnElectronicModelKeepsAMatchingKeyAndAPaperOneDropsATypedKey) {
  // Without the state's code the save with model 55 would stop at the SEFAZ message tested above,
  // before the key could be kept.
  db.exec("UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 31 WHERE UF = 'MG'");
  const std::string chave = Chave(31, "2403", "77888999000100", 55, 1, 123);
  NovaNota([&](Detalhe& d) {
    d.DBEdtModeloDocumento->typeAndLeave("55");
    d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
  });
  EXPECT_EQ(Coluna("CHAVE_ACESSO_NFE").AsString(), chave);
  // With the first note gone, Coluna finds a single row again and the second save meets no similar
  // note to ask about.
  db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
  lista->Free();
  NovaNota([&](Detalhe& d) {
    d.DBEdtModeloDocumento->typeAndLeave("55");
    d.DBEdit_ChaveAcessoNFe->typeAndLeave(chave);
    // The order matters: the key is accepted under model 55, and the change to the paper model
    // afterwards is what has to clear it.
    d.DBEdtModeloDocumento->typeAndLeave("01");
  });
  EXPECT_TRUE(Coluna("CHAVE_ACESSO_NFE").IsNull());
}

// The imports post the note with the detail hidden: a key that does not
// match the note is shown, and the note is saved all the same.
TEST_F(CabecalhoTest, WithTheDetailHiddenAMismatchedKeyOnlyWarns) {
  db.exec("UPDATE VORTA_MAT.ESTADO SET CODIGO_ORGAO_SEFAZ = 31 WHERE UF = 'MG'");
  AbreLista();
  TQuery* q = lista->Q_Nota_Entrada;
  // The row goes straight into the list's dataset and the detail is not opened, so the fields the
  // screen would fill are set by hand below.
  q->Insert();
  auto campo = [q](const char* nome) { return q->FieldByName(nome); };
  campo("SEQUENCIAL_CATEGORIA_ENTRADA")->SetValue(Variant(kCompra));
  campo("CODIGO_FORNECEDOR")->SetValue(Variant(kEmbalagens));
  // The CNPJ is punctuated here and bare digits in the key. The expected message does not list it,
  // so the comparison has to ignore the punctuation.
  campo("CGC_FORNECEDOR")->SetAsString("77.888.999/0001-00");
  campo("UF_CLIENTE_FORNECEDOR")->SetAsString("MG");
  // The key below was built for number 123, which makes the number the only divergence.
  campo("NOTA_ENTRADA")->SetValue(Variant(124));
  campo("SERIE")->SetAsString("1");
  campo("ESPECIE")->SetAsString("NFe");
  campo("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
  campo("ID_MODELO_DOCUMENTO_EFD")->SetValue(Variant(1));
  campo("DATA_EMISSAO")->SetValue(Variant(TDateTime(kHoje - 1)));
  campo("VALOR_TOTAL")->SetValue(Variant(10));
  campo("CHAVE_ACESSO_NFE")->SetAsString(Chave(31, "2403", "77888999000100", 55, 1, 123));
  ui.expectDlg(mtWarning,
               "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n   Número "
               "inválido\r\nPor Favor Corrija a Informação e Tente Novamente!");
  q->Post();
  // Post leaves the change in the dataset's cache, and ApplyUpdates sends it to the table. The
  // count below depends on both.
  q->ApplyUpdates();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA = 124"), 1);
}

TEST_F(CabecalhoTest, ANoteLikeAnotherAsksBeforeItIsSaved) {
  InsereNota({1001, 123, "A", kHoje, kEmbalagens});
  // The typed note gets species NFe and series 1, so the stored one differs from it only in letter
  // case, which is what the question is about.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET ESPECIE = 'nfe', SERIE = '1'");
  const std::string pergunta =
      "Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres "
      "em maiúsculo ou minúsculo no campo \"Espécie\".\r\nDeseja realmente gravar essa Nota "
      "Fiscal?";
  struct Caso {
    TModalResult resposta;
    int notas;
  };
  // The refusal runs first and leaves the single note in place. The acceptance then adds a second,
  // so the expected counts are 1 and 2.
  for (const Caso& c : {Caso{mrNo, 1}, Caso{mrYes, 2}}) {
    SCOPED_TRACE(c.resposta);
    NovaNota([&](Detalhe&) { ui.expectDlg(mtConfirmation, pergunta).reply(c.resposta); });
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA = 123"), c.notas);
    lista->Free();
  }
  // Another series is another note.
  NovaNota([](Detalhe& d) { d.DBEdit3->typeAndLeave("2"); });
  // The note of series 2 makes three. No question was queued for it, although two notes 123 of
  // series 1 are already stored.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA = 123"), 3);
}

TEST_F(CabecalhoTest, ARuralProducersSeriesLiesFrom920To969) {
  Categoria(kCompra, "NFE_PRODUTOR_RURAL = 1");
  db.exec(
      "UPDATE VORTA_VEN.PARAMETROS SET SERIE_NFE_ENT_PRODUTOR_RURAL = '920', "
      "ESPECIE_NFE_ENT_PRODUTOR_RURAL = 'NFP' WHERE CODIGO_EMPRESA = 1");
  struct Caso {
    const char* serie;
    bool grava;
  };
  // Covers both limits and the value just outside each: 919 and 970 are refused, 920 and 969
  // saved. An empty series is also saved, with 920 configured in the parameters above.
  for (const Caso& c : {Caso{"919", false}, Caso{"920", true}, Caso{"969", true},
                        Caso{"970", false}, Caso{"", true}}) {
    SCOPED_TRACE(c.serie);
    NovaNota([&](Detalhe& d) {
      d.DBEdit3->typeAndLeave(c.serie);
      if (!c.grava)
        ui.expectDlg(mtError,
                     "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por "
                     "favor, verifique configuração nos Parametros Comerciais, aba Faturamento!");
    });
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), c.grava ? 1 : 0);
    // Clears the table so that the next count is 0 or 1 for its own case, and so that a repeated
    // 123 raises no question about a similar note.
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    lista->Free();
  }
}

TEST_F(CabecalhoTest, ANoteWhoseOwnNFeWasCancelledIsSavedCancelled) {
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) VALUES "
      "(9, 1, 'C')");
  // The note starts as situation A and is tied to the cancelled NF-e only by ID_NOTA_FISCAL 9, so
  // the C read at the end can only come from the save.
  InsereNota({1,
              123,
              "A",
              kHoje,
              kEmbalagens,
              1,
              kCompra,
              {{"ID_NOTA_FISCAL", "9"}, {"ID_MODELO_DOCUMENTO_EFD", "2"}}});
  AbreLista();
  ui.onModal<Detalhe>([&](Detalhe& d) {
    // The note already exists, and changing its total gives the save something to post.
    d.DBEdit_TotalProdutos->typeAndLeave("90");
    d.B_Grava->userClick();
    d.B_Sair->userClick();
  });
  lista->B_Altera->userClick();
  EXPECT_EQ(Coluna("SITUACAO").AsString(), "C");
}

// A changed note number is told in the audit by the save that stores it:
// a save that fails leaves no line. The screen opens maximized.
// A clerk's work, which the audit records.
class CabecalhoAuditadoTest : public CabecalhoTest {
 protected:
  CabecalhoAuditadoTest() : CabecalhoTest("JOAO") {}
};

TEST_F(CabecalhoAuditadoTest, ANumberChangeIsAuditedByTheSaveThatStoresIt) {
  // The number change is expected to leave its line in the log even with this setting at 0.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET ATIVA_LOG_AUDITORIA = 0");
  InsereNota({1, 123});
  sqlite3* conexao = db.connection().Native();
  // Makes the database itself reject the change. The trigger fires only for an UPDATE that sets
  // NOTA_ENTRADA, and ABORT undoes that statement. The table is a single quoted name with a dot in
  // it, hence the native connection.
  sqlite3_exec(conexao,
               "CREATE TRIGGER NUMERO_PRESO BEFORE UPDATE OF NOTA_ENTRADA ON "
               "\"vorta_mat.nota_entrada\" BEGIN SELECT RAISE(ABORT, 'nota presa'); END",
               nullptr, nullptr, nullptr);
  AbreLista();
  ui.onModal<Detalhe>([&](Detalhe& d) {
    EXPECT_EQ(d.WindowState, wsMaximized);
    d.b_conferir_nota->SetEnabled(false);
    d.DBEdit4->typeAndLeave("124");
    d.B_Grava->userClick();
    // The failed save must report exactly one error, and the log must still be empty at this
    // point. A line written before the UPDATE would show up in the next check.
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(db.count("VORTA.LOG_VORTA"), 0);
    // Dropped while the screen is still open, so the second click saves the same typed 124 without
    // retyping.
    sqlite3_exec(conexao, "DROP TRIGGER NUMERO_PRESO", nullptr, nullptr, nullptr);
    // Saved without its items, the note is left with divergences.
    ui.expectDlg(mtConfirmation,
                 "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
        .reply(mrYes);
    // This save also leaves the screen, through the question answered yes above, so B_Sair is not
    // clicked.
    d.B_Grava->userClick();
  });
  lista->B_Altera->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA = 124"), 1);
  auto log = db.exec("SELECT FORM, ACTION, OBSERVACAO FROM VORTA.LOG_VORTA");
  // One line for two attempts: the failed save left none and the good one did not write twice.
  ASSERT_EQ(log.Rows.size(), 1u);
  EXPECT_EQ(log.Rows[0][0].AsString(), "F_Nota_Entrada_Detalhe");
  EXPECT_EQ(log.Rows[0][1].AsString(), "update");
  EXPECT_EQ(log.Rows[0][2].AsString(),
            "(Alteração) Numero Antigo da Nota: 123 - Numero Novo da Nota: 124 - Usuário: "
            "JOAO - Data: 15/03/2024");
}

TEST_F(CabecalhoTest, ANoteWithAPurchaseOrderIsNotDeleted) {
  InsereNota({1, 123});
  InsereNota({2, 124});
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
      "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (2, 7, 2024)");
  AbreLista();
  // The list opens on the newest number, so the first deletion falls on note 124, whose sequence 2
  // has the purchase order. The rest of the test depends on this order.
  ASSERT_EQ(NumerosListados(), (std::vector<int>{124, 123}));
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  ui.expectDlg(mtError,
               "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE "
               "COMPRA ANTES DE EXCLUIR A NOTA");
  lista->B_Exclui->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 2);
  // Moves to note 123, which has no order, to show that the same button deletes it after a single
  // question.
  lista->Q_Nota_Entrada->Last();
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  lista->B_Exclui->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 1);
  EXPECT_EQ(NumerosListados(), (std::vector<int>{124}));
}

// An own-issued note is numbered by the database inside the save, after the
// clerk has answered every question: while the reception question is on
// the screen another workstation draws a number, and the note gets the next.
TEST_F(CabecalhoTest, AnOwnIssuedNoteIsNumberedAfterTheQuestionsWithoutHoldingOthersBack) {
  db.exec(
      "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1, "
      "SERIE = '2', SERIE_MATERIA_PRIMA = '2', ESPECIE_MATERIA_PRIMA = 'NFE' WHERE "
      "CODIGO_EMPRESA = 1");
  Categoria(kCompra, "IMPRIME_NOTA_DEVOLUCAO = 1, POSSUI_RECEPCAO_FISICA = 1");
  // Ties entity 151, which the reception below refers to, to the supplier code 51 that the clerk
  // types.
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 51 WHERE ID_ENTIDADE = 151");
  // The reception is recorded for note 1 of series 2, which is the proposed number and not the 3
  // finally stored. Its date, one day before the entry date, is what raises the question.
  db.exec(
      "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, "
      "NUMERO_NOTA_ENTRADA, "
      "SERIE, ID_ENTIDADE, TIPO_DOCUMENTO, DATA_RECEPCAO) VALUES (7, 1, 1, '2', 151, 'N', "
      ":D)",
      {{"D", Variant(TDateTime(kHoje - 1))}});
  AbreLista();
  double outro = 0;
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.DBEdit28->typeAndLeave("1");
    // The number shown is a proposal, and not the clerk's to type.
    EXPECT_EQ(d.Nota()->FieldByName("NOTA_ENTRADA")->AsInteger(), 1);
    EXPECT_FALSE(d.DBEdit4->Enabled());
    d.DBEdit1->typeAndLeave("51");
    d.DBEdtModeloDocumento->typeAndLeave("01");
    d.dbDataEmissao->typeAndLeave("14/03/2024");
    d.DBEdit_TotalProdutos->typeAndLeave("100");
    // Runs the block while the question is on the screen, in the middle of the save. It has to be
    // set up before the click and still exist during it.
    AoPerguntar durante(ui, "Deseja atualizar a Data Entrada da Nota?", [&] {
      // A second session plays the other workstation. If the waiting save held the numbering, this
      // draw could not go through.
      auto outra = db.openSession();
      outro =
          outra->Run("SELECT VORTA_MAT.GERAR_NUMERO_NFE(1, 'NE') N FROM DUAL").Rows[0][0].AsFloat();
    });
    ui.expectDlg(mtInformation,
                 "Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
                 "mercadorias! Recepção Física no. 7 feita na data: 14/03/2024! Deseja atualizar "
                 "a Data Entrada da Nota? (S/N)")
        .reply(mrYes);
    d.b_conferir_nota->SetEnabled(false);  // the header alone
    d.B_Grava->userClick();
    // Proves that the block really ran. Otherwise the numbers checked below would say nothing
    // about what happens during the question.
    EXPECT_TRUE(durante.Executou());
    d.B_Sair->userClick();
  });
  lista->B_Novo->userClick();
  EXPECT_EQ(outro, 2);
  auto r = db.exec("SELECT NOTA_ENTRADA, ORIGEM, DATA_ENTRADA, SERIE FROM VORTA_MAT.NOTA_ENTRADA");
  ASSERT_EQ(r.Rows.size(), 1u);
  // The numbers run 1 for the proposal, 2 for the other workstation and 3 for the saved note.
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 3);
  EXPECT_EQ(r.Rows[0][1].AsString(), "D");
  // Answering yes moved the entry date from today to the day of the reception.
  EXPECT_DOUBLE_EQ(r.Rows[0][2].AsFloat(), kHoje - 1);
  EXPECT_EQ(r.Rows[0][3].AsString(), "2");
}

// Two clerks typing own-numbered returns are shown the same next number;
// the save draws the number, so the second one saved does not repeat it.
TEST_F(CabecalhoTest, AProposedOwnNumberTakenMeanwhileIsNotSavedTwice) {
  db.exec(
      "UPDATE VORTA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1, SERIE = '2', "
      "SERIE_MATERIA_PRIMA = '2', ESPECIE_MATERIA_PRIMA = 'NFE' WHERE CODIGO_EMPRESA = 1");
  Categoria(kDevolucao, "IMPRIME_NOTA_DEVOLUCAO = 1");
  // The last outgoing note of the same species and series is 40, so the screen proposes 41.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "ESPECIE, SERIE) VALUES (1, 40, 1, 'NFE', '2')");
  AbreLista();
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.DBEdit28->typeAndLeave("2");
    EXPECT_EQ(d.Label1->Caption, "Cliente");
    EXPECT_EQ(d.Nota()->FieldByName("NOTA_ENTRADA")->AsInteger(), 41);
    d.DBEdit1->typeAndLeave("60");
    d.DBEdtModeloDocumento->typeAndLeave("01");
    d.dbDataEmissao->typeAndLeave("14/03/2024");
    d.DBEdit_TotalProdutos->typeAndLeave("100");
    // Another clerk's return takes 41 before this one is saved.
    InsereNota({1001,
                41,
                "A",
                kHoje,
                kAcougue,
                1,
                kDevolucao,
                {{"ORIGEM", "'D'"}, {"ESPECIE", "'NFE'"}, {"SERIE", "'2'"}}});
    // The shown number now repeats the other note's: the clerk is asked.
    ui.expectDlg(mtConfirmation,
                 "Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas "
                 "caracteres em maiúsculo ou minúsculo no campo \"Espécie\".\r\nDeseja "
                 "realmente gravar essa Nota Fiscal?")
        .reply(mrYes);
    d.b_conferir_nota->SetEnabled(false);  // the header alone
    d.B_Grava->userClick();
    d.B_Sair->userClick();
  });
  lista->B_Novo->userClick();
  auto r = db.exec(
      "SELECT NOTA_ENTRADA, ORIGEM, CODIGO_CLIENTE FROM VORTA_MAT.NOTA_ENTRADA WHERE "
      "SEQUENCIAL_NOTA_ENTRADA <> 1001");
  ASSERT_EQ(r.Rows.size(), 1u);
  // Checks only that 41 is not repeated, and leaves open which number the save draws. The other
  // clerk's row, sequence 1001, is kept out by the query.
  EXPECT_NE(r.Rows[0][0].AsInteger(), 41);
  EXPECT_EQ(r.Rows[0][1].AsString(), "D");
  EXPECT_EQ(r.Rows[0][2].AsInteger(), kAcougue);
}

}  // namespace
