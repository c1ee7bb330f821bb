// The checks an item row passes before it is posted: each refusal shows its
// message, keeps the row in edit and writes nothing; the row is completed
// (warehouse name, DIEF code, PIS/COFINS) when it passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"

using namespace vorta;

namespace {

// Drives the item checks through the real forms: a test seeds tables, hands an edit of the item
// row to PostaItem, and compares the dialogs, the row and the database with what it expects. The
// fixture sets up one note with one item, so each edit starts from a known row. PostaItem runs the
// edit inside the detail form's modal and reports whether the post was refused, while Coluna reads
// the stored item back afterwards. Expected messages have to be registered before PostaItem is
// called, because the post that shows them happens within it. Successful posts stay in the
// database, so later edits in the same test build on them.
class ChecagensItensTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  ChecagensItensTest() {
    // The rows are chosen so that one edit breaks one rule. Material 11 has a stock row in
    // warehouse 1 but an inactive one; warehouse 2 has an active stock row for material 10 but
    // belongs to company 2, so only its company can be the reason for refusal. Situation 020 has a
    // reduction type where 000 has none, and 5102 is marked 'S' where 1102 is marked 'E'.
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
             "(10, 'SAL GROSSO', 'KG'), (11, 'FITA ADESIVA', 'UN')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL'), (2, 2, 'FILIAL SP')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1), (11, 1, 0), (10, 2, 1)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_REDUCAO) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 0), ('020', "
             "'COM REDUCAO', 1)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) "
             "VALUES ('1102', 'COMPRA PARA COMERCIALIZACAO', 'E'), ('5102', 'VENDA', 'S')",
         })
      db.exec(sql);
    // The first number is the key that the item below refers to, the second the note number that
    // PostaItem looks up.
    InsereNota({1, 101});
    // The base item is consistent: 2 units at 25 make 50 for both goods and total. Tests compare
    // with these values to see that a refused edit left them alone. The COFINS situation is left
    // out, so that a test can see it being filled from PIS.
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, "
        "VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO, CODIGO_NATUREZA_OPERACAO, "
        "CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_PIS, ALIQUOTA_PERCENTUAL_PIS) "
        "VALUES (1, 1, 10, 1, 2, 25, 50, 50, 25, 1102, '000', '70', 1.65)");
  }

  // The flag is a global that outlives the fixture. Resetting it here, which googletest does even
  // after a failed assertion, keeps a test that turned it on from changing the checks in the next
  // one.
  void TearDown() override {
    ImportacaoMultiCTe = false;
    IncomingTest::TearDown();
  }

  using Ajuste = std::function<void(TQuery&)>;
  static void Define(TQuery& q, const char* campo, const Variant& valor) {
    q.FieldByName(campo)->SetValue(valor);
  }

  // Opens note 101, changes its item as `ajuste` says and posts it;
  // `depois` sees the row after the post (posted or refused).
  void PostaItem(const Ajuste& ajuste, const std::function<void(Detalhe&, bool)>& depois) {
    // The list is opened at the first call only, so a test can still change its seed data before
    // that, and later calls reuse the same list.
    if (!lista) AbreLista();
    // A failed ASSERT returns from this helper alone; the calling test carries on with its next
    // statement.
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    // The handler has to be in place before the click at the end, since the click is what opens
    // the modal and runs it.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      TQuery& q = *d.Q_Item_Entrada;
      q.Edit();
      ajuste(q);
      bool recusado = false;
      try {
        // The post has three outcomes: it goes through, it ends in EAbort after a refusal, or it
        // raises another Exception. The last two both count as refused, but only the last fills
        // erro, so a test that cares about the difference looks there. erro is not cleared between
        // calls.
        q.Post();
      } catch (const EAbort&) {
        recusado = true;
      } catch (const Exception& e) {
        recusado = true;
        erro = e.Message();
      }
      depois(d, recusado);
      // A refused row is still in edit here. Cancelling drops its values before the form is left,
      // after depois has had its chance to look at them.
      if (q.State() != dsBrowse) q.Cancel();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  // The exception a post raised instead of a refusal.
  std::string erro;

  // Reads the table instead of the form's dataset, so the result is what was really written. The
  // value comes back as a number, so text columns and tests for null need a query of their own.
  double Coluna(const std::string& coluna) {
    return db
        .value("SELECT " + coluna +
               " FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 1")
        .AsFloat();
  }
};

TEST_F(ChecagensItensTest, EachFailedCheckShowsItsMessageAndKeepsTheRowUnwritten) {
  // One edit with the dialog it must cause; mensagem may be just a part of the dialog's text.
  struct Caso {
    const char* nome;
    Ajuste ajuste;
    TMsgDlgType tipo;
    std::string mensagem;
  };
  const std::vector<Caso> casos = {
      {"clearance abroad", [](TQuery& q) { Define(q, "UF_DESEMBARACO", Variant("EX")); }, mtWarning,
       "UF do desembaraço deve ser diferente de EX!"},
      // the cost is computed again before the check: a credit above the goods
      {"negative unit cost",
       [](TQuery& q) {
         // A PIS credit of 1000 against goods of 50 is what pushes the cost below zero. The test
         // never sets the cost itself.
         Define(q, "CREDITA_PIS", Variant(1));
         Define(q, "VALOR_PIS_NFE", Variant(1000));
       },
       mtWarning, "O Custo Médio Unitário não pode ficar negativo!"},
      {"inactive stock row", [](TQuery& q) { Define(q, "CODIGO_MATERIAL", Variant(11)); }, mtError,
       "Operação não permitida! Almoxarifado 1 desativado para o Material 11! Verifique o "
       "cadastro de Materiais!"},
      {"warehouse of another company",
       [](TQuery& q) { Define(q, "CODIGO_ALMOXARIFADO", Variant(2)); }, mtError,
       "ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material 10! Por "
       "favor, verifique! "},
      {"books observation half filled",
       [](TQuery& q) {
         Define(q, "IMPRIME_OBS_LIVROS", Variant(1));
         Define(q, "IMPRIME_OBS_CST_ICMS_NOTA", Variant("000"));
       },
       mtError, "Após marcar a opção \"Imprime na OBS. dos Livros\""},
      {"reduction without rate",
       [](TQuery& q) { Define(q, "CODIGO_SITUACAO_TRIBUTARIA", Variant("020")); }, mtError,
       "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo"},
      {"unknown ICMS situation",
       [](TQuery& q) { Define(q, "CODIGO_SITUACAO_TRIBUTARIA", Variant("999")); }, mtError,
       "Código Situação Tributária ICMS inválido!"},
      {"intermediary missing",
       [](TQuery& q) { Define(q, "IMPORT_TIPO_INTERMEDIADOR", Variant(2)); }, mtWarning,
       "Campo Intermediador não informado."},
      {"credited ST without base",
       [](TQuery& q) {
         // An ST value of 5 with the format set to null; the value alone is what makes the format
         // mandatory.
         Define(q, "VALOR_ICMS_ST", Variant(5));
         Define(q, "FORMATO_ICMS_ST_RETIDO", Variant());
       },
       mtWarning,
       "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS "
       "ST, é Obrigatório Informar o Formato!"},
  };
  // The cases share one stored row, so each relies on the one before having written nothing.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ui.expectDlg(c.tipo, c.mensagem).containing();
    PostaItem(c.ajuste, [&](Detalhe& d, bool recusado) {
      EXPECT_TRUE(recusado);
      EXPECT_EQ(d.Q_Item_Entrada->State(), dsEdit);
    });
    // These are the columns that the material, warehouse and cost cases would have altered: 11 for
    // 10, 2 for 1, and a negative cost for 25.
    EXPECT_EQ(Coluna("CODIGO_MATERIAL"), 10);
    EXPECT_EQ(Coluna("CODIGO_ALMOXARIFADO"), 1);
    EXPECT_EQ(Coluna("VALOR_UNITARIO"), 25);
  }
}

TEST_F(ChecagensItensTest, BrazilianNotesCheckTheCfopAndTheDeferralWithinZeroAndOneHundred) {
  // Without a WHERE this changes every country row, which puts the note under the Brazilian rules
  // tested here.
  db.exec("UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55");
  // Gives the item a credit base and credit type tied to CFOP 1102, and IPI and PIS/COFINS
  // situations registered for entries. The last post of this test has to pass, so nothing but the
  // deferral or the CFOP may be wrong with the row.
  for (const char* sql : {
           "INSERT INTO VORTA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
           "(1, 'AQUISICAO DE BENS PARA REVENDA')",
           "INSERT INTO VORTA_FIS.BASE_CREDITO_CFOP VALUES (1, '1102')",
           "INSERT INTO VORTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
           "(1, 'ALIQUOTA BASICA')",
           "INSERT INTO VORTA_FIS.TIPO_CREDITO_CFOP VALUES (1, '1102')",
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, "
           "CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'E', 2)",
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
           "OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('70', 'E', 2)",
           "UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_BASE_CREDITO = 1, CODIGO_TIPO_CREDITO = 1, "
           "SITUACAO_TRIBUTARIA_IPI = '03'",
       })
    db.exec(sql);
  // Both values lie one hundredth outside the range, and each side has its own message: 100.01
  // gets the "maior" text, -0.01 the "Menor" one.
  for (double diferido : {100.01, -0.01}) {
    ui.expectBox(diferido > 0 ? "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. "
                                "Por favor verifique!"
                              : "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que "
                                "0(zero)%. Por favor verifique!")
        .withCaption("Atenção");
    PostaItem([&](TQuery& q) { Define(q, "ICMS_DIFERIDO", Variant(diferido)); },
              [](Detalhe&, bool recusado) { EXPECT_TRUE(recusado); });
  }
  // 5102 exists in the table, so this refusal comes from its 'S' operation and not from an unknown
  // code.
  ui.expectDlg(mtError, "O CFOP informado não é de Entrada! Por favor, verifique! ");
  PostaItem([](TQuery& q) { Define(q, "CODIGO_NATUREZA_OPERACAO", Variant(5102)); },
            [](Detalhe&, bool recusado) { EXPECT_TRUE(recusado); });

  // The limits themselves pass; the row is completed and written.
  PostaItem([](TQuery& q) { Define(q, "ICMS_DIFERIDO", Variant(100)); },
            [&](Detalhe& d, bool recusado) {
              EXPECT_FALSE(recusado);
              // The edit touched only the deferral, so the name was looked up from warehouse 1
              // during the post.
              EXPECT_EQ(d.Q_Item_Entrada->FieldByName("NOME_ALMOXARIFADO")->AsString(), "CENTRAL");
            });
  // The detail form has been left through SaiSemGravar by now, so the item's own post is what
  // stored the value.
  EXPECT_EQ(Coluna("ICMS_DIFERIDO"), 100);
  // COFINS follows PIS.
  EXPECT_EQ(db.value("SELECT SITUACAO_TRIBUTARIA_COFINS FROM VORTA_MAT.ITEM_ENTRADA").AsString(),
            "70");
  ui.verifyAllConsumed();
}

TEST_F(ChecagensItensTest, WhileAMultiCteBecomesANoteTheChecksRaiseInsteadOfAsking) {
  // The edit below is the same "EX" that leads to a warning dialog in the table of refusals; only
  // this flag differs.
  ImportacaoMultiCTe = true;
  PostaItem([](TQuery& q) { Define(q, "UF_DESEMBARACO", Variant("EX")); },
            [](Detalhe& d, bool recusado) {
              EXPECT_TRUE(recusado);
              EXPECT_EQ(d.Q_Item_Entrada->State(), dsEdit);
            });
  // erro is filled only by the handler for exceptions other than EAbort, so this also shows that
  // the post did not end as an ordinary refusal.
  EXPECT_EQ(erro, "Multi CTe importado com inconsistências.");
  ui.verifyAllConsumed();
}

TEST_F(ChecagensItensTest, ANewCfopProposesItsDiefCodeUnlessTheClerkTypedOne) {
  // The two CFOPs get different codes, 7 for 1102 and 8 for 1101, so the value stored tells which
  // one was proposed.
  db.exec(
      "UPDATE VORTA_MAT.NATUREZA_OPERACAO SET OPERACAO_ST_DIEF_SEM = 7, TIPO_NATUREZA = 'DE' WHERE "
      "CODIGO_NATUREZA_OPERACAO = 1102");
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
      "TIPO_NATUREZA, OPERACAO_ST_DIEF_SEM) VALUES ('1101', 'COMPRA PARA INDUSTRIALIZACAO', 'E', "
      "'DE', 8)");
  PostaItem([](TQuery& q) { Define(q, "CODIGO_NATUREZA_OPERACAO", Variant(1101)); },
            [](Detalhe&, bool recusado) { EXPECT_FALSE(recusado); });
  EXPECT_EQ(Coluna("OPERACAO_ST_DIEF"), 8);
  // The row now holds 1101, so going back to 1102 is again a change of CFOP and would propose 7.
  // The 3 entered in the same edit wins.
  PostaItem(
      [](TQuery& q) {
        Define(q, "CODIGO_NATUREZA_OPERACAO", Variant(1102));
        Define(q, "OPERACAO_ST_DIEF", Variant(3));
      },
      [](Detalhe&, bool recusado) { EXPECT_FALSE(recusado); });
  EXPECT_EQ(Coluna("OPERACAO_ST_DIEF"), 3);
}

TEST_F(ChecagensItensTest, AnImportItemStopsAtTheFirstMissingDeclarationField) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1");
  // Builds an edit that fills the whole declaration and varies only the calculation base. The base
  // is captured by value because the returned lambda outlives this call.
  auto declaracao = [](double base) {
    return [base](TQuery& q) {
      Define(q, "TIPO_DI", Variant(0));
      Define(q, "NUMERO_DI", Variant("2401234567"));
      Define(q, "DATA_REGISTRO_DI", Variant(TDateTime(kHoje)));
      Define(q, "ID_ENTIDADE_EXPORTADOR", Variant(9));
      Define(q, "UF_DESEMBARACO", Variant("SP"));
      Define(q, "LOCAL_DESEMBARACO", Variant("SANTOS"));
      Define(q, "DATA_DESEMBARACO", Variant(TDateTime(kHoje)));
      Define(q, "BASE_CALCULO_IMPORTACAO", Variant(base));
      Define(q, "DESPESAS_ADUANEIRAS", Variant(0));
      Define(q, "IOF", Variant(0));
    };
  };
  ui.expectDlg(mtWarning,
               "Para nota de importação é necessário informar a base de Cálculo do Imposto de "
               "Importação!");
  // A base of 0 counts as missing, unlike the zeros in TIPO_DI, DESPESAS_ADUANEIRAS and IOF, which
  // the next post accepts.
  PostaItem(declaracao(0), [](Detalhe&, bool recusado) { EXPECT_TRUE(recusado); });
  // Customs expenses and IOF of 0 are values.
  PostaItem(declaracao(50), [](Detalhe&, bool recusado) { EXPECT_FALSE(recusado); });
  EXPECT_EQ(Coluna("BASE_CALCULO_IMPORTACAO"), 50);
  ui.expectDlg(mtWarning, "Para nota de importação é necessário informar o Número DI!");
  // The previous post stored a complete declaration, so clearing the number leaves exactly one
  // field missing.
  PostaItem([](TQuery& q) { Define(q, "NUMERO_DI", Variant()); },
            [](Detalhe&, bool recusado) { EXPECT_TRUE(recusado); });
  ui.verifyAllConsumed();
}

TEST_F(ChecagensItensTest, ATransferredAssetsCiapOriginalValueMustPassTheBaseUnder48Instalments) {
  struct Caso {
    const char* operacao;
    int parcelas;
    double original;
    std::string mensagem;  // empty: posted
    double gravado;        // the original value written
  };
  // With a base of 100 and 47 instalments, a "T" asset needs an original value strictly above the
  // base: 0 is asked for, 100 is refused and 100.01 passes. At 48 instalments 100 is enough. For
  // "A" the 7 entered is replaced by the base, so 100 is stored.
  const Caso casos[] = {
      {"T", 47, 0, "Por Favor Informe o Valor Original do CIAP!", 0},
      {"T", 47, 100, "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap", 0},
      {"T", 47, 100.01, "", 100.01},
      {"T", 48, 100, "", 100},
      // bought: the original value is the base
      {"A", 12, 7, "", 100},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.operacao) + " " + std::to_string(c.parcelas));
    if (!c.mensagem.empty()) ui.expectDlg(mtError, c.mensagem).containing();
    PostaItem(
        [&](TQuery& q) {
          // These two are members of the item form and not fields of the row, so they are set on
          // the form between Edit and Post, again for each case.
          F_Nota_Entrada_Detalhe_Item_Novo->controle_patrimonial = 1;
          F_Nota_Entrada_Detalhe_Item_Novo->vOperacaoControlePatrimonial = c.operacao;
          Define(q, "GERAR_CIAP_BEM", Variant(1));
          Define(q, "VALOR_BASE_CIAP_BEM", Variant(100));
          Define(q, "NUMERO_PARCELA_CIAP_BEM", Variant(c.parcelas));
          Define(q, "VALOR_ORIGINAL_CIAP_BEM", Variant(c.original));
        },
        [&](Detalhe& d, bool recusado) {
          EXPECT_EQ(recusado, !c.mensagem.empty());
          // For a refused case gravado is what the row on screen holds afterwards. The second case
          // enters 100 and reads back 0, so the refusal also resets the field.
          if (recusado) {
            EXPECT_EQ(d.Q_Item_Entrada->FieldByName("VALOR_ORIGINAL_CIAP_BEM")->AsFloat(),
                      c.gravado);
          }
        });
    if (c.mensagem.empty()) {
      EXPECT_DOUBLE_EQ(Coluna("VALOR_ORIGINAL_CIAP_BEM"), c.gravado);
    }
  }
}

TEST_F(ChecagensItensTest, AnAggregatedAssetIsFoundByItsCodeWithinTheNotesCompany) {
  // Code 5 exists in both companies, and the other company's asset comes first. A search by code
  // alone could return 900; the note belongs to company 1, so 901 is the right key.
  db.exec(
      "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO) VALUES "
      "(900, 5, 2, 'CAMARA FRIA SP'), (901, 5, 1, 'CAMARA FRIA')");
  PostaItem([](TQuery& q) { Define(q, "CODIGO_AGREGADO", Variant(5)); },
            [](Detalhe&, bool recusado) { EXPECT_FALSE(recusado); });
  EXPECT_EQ(Coluna("ID_AGREGADO"), 901);
  // Clearing the code must also clear the key 901 stored by the post before.
  PostaItem([](TQuery& q) { Define(q, "CODIGO_AGREGADO", Variant()); },
            [](Detalhe&, bool recusado) { EXPECT_FALSE(recusado); });
  EXPECT_EQ(
      db.value("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE ID_AGREGADO IS NULL").AsInteger(),
      1);
}

TEST_F(ChecagensItensTest, AnAssetsBrandModelAndCategoryGiveTheirKeysAndDepreciation) {
  for (const char* sql : {
           "INSERT INTO VORTA_FIS.MARCA_BEM (ID_MARCA_BEM, CODIGO_MARCA_BEM, DESCRICAO) VALUES "
           "(1, 7, 'FRIGOTEC'), (2, 8, 'ACOFORTE')",
           // the same model code under both brands
           "INSERT INTO VORTA_FIS.MODELO_BEM (ID_MODELO_BEM, CODIGO_MODELO_BEM, ID_MARCA_BEM, "
           "DESCRICAO) VALUES (10, 3, 1, 'CAMARA 20M3'), (11, 3, 2, 'SERRA FITA')",
           "INSERT INTO VORTA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO) "
           "VALUES (5, 'MAQUINAS', 1), (6, 'TERRENOS', 0)",
       })
    db.exec(sql);
  // The first five members are entered in the row or on the form; the last four are what the table
  // must hold after the post.
  struct Caso {
    int patrimonial;
    Variant marca, modelo, categoria;
    int gerarCiap;
    Variant idMarca, idModelo;
    double depreciacao, baseCiap;
  };
  // In the first case brand 8 gives key 2, model 3 under that brand gives 11, category 5 turns
  // depreciation on, and the CIAP base drops from 40 to 0 because no CIAP is generated. The second
  // finds model 10 for the same code 3 under brand 7 and keeps the 40. In the fourth, brand 99 is
  // unknown, so its key stays null without stopping the post.
  const Caso casos[] = {
      {1, 8, 3, 5, 0, 2, 11, 1, 0},
      {1, 7, 3, 6, 1, 1, 10, 0, 40},
      // a model without its brand is no model, and the post goes on
      {1, Variant(), 3, Variant(), 1, Variant(), Variant(), 9, 40},
      {1, 99, Variant(), Variant(), 1, Variant(), 55, 9, 40},
      // not an asset category: the keys still, depreciation and CIAP untouched
      {0, 8, 3, 5, 0, 2, 11, 9, 40},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.marca.AsString() + "/" + c.modelo.AsString() + "/" + c.categoria.AsString());
    PostaItem(
        [&](TQuery& q) {
          F_Nota_Entrada_Detalhe_Item_Novo->controle_patrimonial = c.patrimonial;
          Define(q, "CODIGO_MARCA_BEM", c.marca);
          Define(q, "CODIGO_MODELO_BEM", c.modelo);
          Define(q, "ID_MARCA_BEM", Variant());
          // 55 here, and the 9 and 40 below, are markers that no lookup in this test yields.
          // Reading one back means the post left that column alone, while null or another value
          // means it was set. They are entered anew each time because the previous case's results
          // are stored in the row.
          Define(q, "ID_MODELO_BEM", Variant(55));
          Define(q, "ID_CATEGORIA_BEM", c.categoria);
          Define(q, "CALCULAR_DEPRECIACAO", Variant(9));
          Define(q, "GERAR_CIAP_BEM", Variant(c.gerarCiap));
          Define(q, "VALOR_BASE_CIAP_BEM", Variant(40));
        },
        [](Detalhe&, bool recusado) { EXPECT_FALSE(recusado); });
    auto linha = db.exec(
        "SELECT ID_MARCA_BEM, ID_MODELO_BEM, CALCULAR_DEPRECIACAO, VALOR_BASE_CIAP_BEM FROM "
        "VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 1");
    // Stops the test before Rows[0] is used on an empty result.
    ASSERT_EQ(linha.Rows.size(), 1u);
    // Null equals only null here, so a key that was cleared is not mistaken for 0.
    auto igual = [](const Variant& lido, const Variant& esperado) {
      return lido.IsNull() ? esperado.IsNull()
                           : !esperado.IsNull() && lido.AsInteger() == esperado.AsInteger();
    };
    EXPECT_TRUE(igual(linha.Rows[0][0], c.idMarca)) << linha.Rows[0][0].AsString();
    // a blank model code leaves the key as it was
    EXPECT_TRUE(igual(linha.Rows[0][1], c.idModelo)) << linha.Rows[0][1].AsString();
    EXPECT_EQ(linha.Rows[0][2].AsFloat(), c.depreciacao);
    EXPECT_EQ(linha.Rows[0][3].AsFloat(), c.baseCiap);
  }
}

}  // namespace
