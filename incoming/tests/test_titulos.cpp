// The payable titles of a note: the carrier's freight instalments made at
// once (shares in cents that add up to the note less what it retains), the
// checks before a title is proposed, and removing titles.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "database/packages/PackageHelpers.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Drives the note's detail form through its cost tab and checks which payable titles its add,
// change and delete buttons leave behind. The constructor makes the supplier a freight carrier
// with an instalment rule, and the small helpers add the note, the rule's instalments and a
// retained tax. NaNota then opens the note and hands the form to the test's own steps, after which
// the database is read back. Tests that need the ordinary, one-title path switch the category's
// FRETE off before clicking. The rows use fixed keys, so a test that loops over cases has to
// delete them before the next round.
class TitulosTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  // Kind 3 is both the category's title kind and one the database user may use, so a click gets
  // past the permission check unless a test removes that row. Tax type 20 is retained at source
  // but makes no payable of its own, which lets Retido lower what is left to pay without a further
  // title appearing.
  TitulosTest() {
    const std::string usuario = db.value("SELECT USER FROM DUAL").AsString();
    for (const std::string& sql : {
             std::string("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1"),
             std::string("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1, "
                         "SEQUENCIAL_ESPECIE_TITULO = 3 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"),
             std::string("INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, "
                         "USUARIO) VALUES (3, '") +
                 usuario + "')",
             std::string("INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
                         "SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 9)"),
             // The supplier of the notes is a carrier with an instalment rule.
             std::string("INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, "
                         "CODIGO_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, "
                         "ID_TRANSP_PARAMETROS_REGRAS, CRITERIO_APROVACAO_PARCELAS) VALUES (1, 1, "
                         "150, 'FRIGORIFICO BOI GORDO', 7, 'S')"),
             std::string("INSERT INTO VORTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, "
                         "RETENCAO_FONTE, GERA_TITULO_PAGAR) VALUES (20, 'IRRF', 1, 0)"),
         })
      db.exec(sql);
  }

  // Note 101 (key 1) of the carrier, worth `valor`.
  void Nota(double valor) {
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra});
    // The update has no WHERE clause and sets the total of every note in the table, so a test must
    // hold one note at a time.
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = :V, TOTAL_PRODUTOS = :V",
            {{"V", Variant(valor)}});
  }
  // The number also serves as the row's key, so numbers must differ within a case. Rule 7 is the
  // one the constructor gave the carrier; instalments under another rule would not be its own.
  void Parcela(int numero, double percentual, int dias) {
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, "
        "ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (:N, 7, :N, "
        ":P, :D)",
        {{"N", Variant(numero)}, {"P", Variant(percentual)}, {"D", Variant(dias)}});
  }
  // The tax row has the fixed key 30 and hangs on note key 1, so this is meant to be called once
  // per note, after Nota.
  void Retido(double valor) {
    db.exec(
        "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, IMPOSTO_CREDITADO) VALUES (30, 1, 20, :V)",
        {{"V", Variant(valor)}});
  }

  // Opens the list if there is none yet, finds note 101 and runs `acao` inside its detail form. A
  // failed ASSERT here returns from this helper only: the calling test goes on although its steps
  // never ran, so callers also check what the steps should have left.
  void NaNota(const std::function<void(Detalhe&)>& acao) {
    if (!lista) AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    // The handler has to be in place before B_Altera is clicked, because the form is shown and
    // worked within that click.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->SetActivePage(d.TabSheetCusto);
      d.PageControl1Change(d.PageControl1);
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  // Amounts are held as whole cents so that two lists of titles can be compared with ==, without a
  // tolerance. PrintTo is the hook GoogleTest looks for to show a readable title when such a
  // comparison fails.
  struct Titulo {
    std::string numero;
    double vencimento;
    int64_t centavos;
    std::string aprovacao;
    bool operator==(const Titulo&) const = default;
    friend void PrintTo(const Titulo& t, std::ostream* os) {
      *os << t.numero << " due " << t.vencimento << " " << t.centavos << "c " << t.aprovacao;
    }
  };
  // Returns the titles attached to note key 1 by due date, so an expected list must be written in
  // that order. On the way it checks what the instalments have in common: origin 'M', an original
  // due date equal to the due date, and issue on kHoje. An attached advance, of origin 'A', would
  // fail here.
  std::vector<Titulo> Titulos() {
    std::vector<Titulo> r;
    auto q = db.exec(
        "SELECT NUMERO_TITULO, DATA_VENCIMENTO, ROUND(VALOR * 100), SITUACAO_APROVACAO, "
        "ORIGEM, DATA_VENCIMENTO_ORIGINAL, DATA_EMISSAO FROM VORTA_FIN.TITULO_PAGAR "
        "WHERE SEQUENCIAL_NOTA_ENTRADA = 1 ORDER BY DATA_VENCIMENTO");
    for (const auto& l : q.Rows) {
      EXPECT_EQ(l[4].AsString(), "M");
      EXPECT_EQ(l[5].AsFloat(), l[1].AsFloat());
      EXPECT_EQ(l[6].AsFloat(), kHoje);
      // The query has already rounded the cents to a whole number, so the cast cuts nothing off.
      // Without that ROUND, a product held just under 7001 would become 7000.
      r.push_back(
          {l[0].AsString(), l[1].AsFloat(), static_cast<int64_t>(l[2].AsFloat()), l[3].AsString()});
    }
    return r;
  }
};

// What the carrier's rule makes of what is left to pay: the shares of all
// but the last instalment from the rule, the last one the rest, and the
// retained taxes off the last - so the titles add up, in cents, to the note
// less what it retains.
TEST_F(TitulosTest, TheCarriersInstalmentsAddUpToTheNoteLessItsRetainedTaxesInCents) {
  struct Caso {
    const char* nome;
    std::vector<std::tuple<int, double, int>> parcelas;
    double retido;
    std::vector<Titulo> titulos;
  };
  // The shares are taken from the full total, not from the net one: 30% of 100.01 is 30.003, so
  // 3000 cents, with or without a retention. The last title takes the rest, 7001, or 6001 once
  // 10.00 is retained. In thirds, two shares of 3333 leave 3335, and the retained 2 cents bring it
  // to 3333. Without instalments there is a single title for 90.01, due on kHoje itself and with
  // approval "P", although a first instalment gets "A".
  const Caso casos[] = {
      {"30/70 of 100.01",
       {{1, 30, 10}, {2, 70, 40}},
       0,
       {{"101/1", kHoje + 10, 3000, "A"}, {"101/2", kHoje + 40, 7001, "P"}}},
      {"30/70 of 100.01 retaining 10",
       {{1, 30, 10}, {2, 70, 40}},
       10,
       {{"101/1", kHoje + 10, 3000, "A"}, {"101/2", kHoje + 40, 6001, "P"}}},
      {"thirds of 100.01",
       {{1, 33.33, 30}, {2, 33.33, 60}, {3, 33.34, 90}},
       0.02,
       {{"101/1", kHoje + 30, 3333, "A"},
        {"101/2", kHoje + 60, 3333, "P"},
        {"101/3", kHoje + 90, 3333, "P"}}},
      {"a rule without instalments", {}, 10, {{"101/1", kHoje, 9001, "P"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Nota(100.01);
    for (const auto& [numero, percentual, dias] : c.parcelas) Parcela(numero, percentual, dias);
    if (c.retido) Retido(c.retido);
    NaNota([&](Detalhe& d) {
      // One click makes the whole set of instalments, and the form's own title query must already
      // show them.
      d.b_add_vencimento->userClick();
      EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), static_cast<int>(c.titulos.size()));
    });
    EXPECT_EQ(Titulos(), c.titulos);
    // The replication mode must be back at 0 once the click is over, here after success and in the
    // next test after a failure.
    EXPECT_EQ(db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);
    FechaLista();
    // The next case uses the same note key, instalment numbers and tax key again. Rows left over
    // would clash with the new ones or be counted in its shares.
    for (const char* t : {"VORTA_MAT.NOTA_ENTRADA", "VORTA_FIN.TITULO_PAGAR",
                          "VORTA_VEN.TRANSP_PARAMETROS_PARCELAS", "VORTA_MAT.TRIBUTACAO_ENTRADA"})
      db.exec(std::string("DELETE FROM ") + t);
  }
}

// Two instalments of 50% are made in one click, and the cost routine called along the way fails on
// its second call. The first title was then already under way, so finding none proves that the
// instalments stand or fall together.
TEST_F(TitulosTest, AFailureOnALaterInstalmentLeavesNoTitle) {
  Nota(100);
  Parcela(1, 50, 10);
  Parcela(2, 50, 20);
  PackageRegistry& registry = TestPackages();
  // A full copy is kept, because registering the replacement under the same name takes the
  // routine's place in the registry.
  const PackageRoutine original =
      *registry.Find("VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR");
  int chamadas = 0;
  PackageRoutine falha = original;
  // The replacement does no cost work: it counts its calls, returns null on the first and raises a
  // database error on the second.
  falha.Body = [&chamadas](Connection&, std::vector<PackageArg>&) -> Variant {
    if (++chamadas == 2) throw EDatabaseError(20001, "ORA-20001: custo bloqueado");
    return Variant();
  };
  registry.Register(falha);
  // Puts the real routine back however the test ends. It is declared after `chamadas` and so runs
  // before that counter goes away; the registry is never left with a body that refers to a dead
  // local.
  ScopeExit restaura([&] { registry.Register(original); });
  NaNota([&](Detalhe& d) { d.b_add_vencimento->userClick(); });
  // Exactly two calls show that the first instalment got through and that nothing was tried after
  // the failure. The error is reported once, and neither an open transaction nor the replication
  // mode outlives it.
  EXPECT_EQ(chamadas, 2);
  EXPECT_EQ(takeErrors().size(), 1u);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 0);
  EXPECT_EQ(db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);
  EXPECT_FALSE(db.connection().InTransaction());
}

// Each check before a title: its message, and no title.
TEST_F(TitulosTest, EachCheckBeforeATitleStopsWithItsMessage) {
  // `prepara` holds the statements that spoil an otherwise good note, and `espera` registers the
  // message the click must then bring.
  struct Caso {
    const char* nome;
    double valor;
    std::vector<std::string> prepara;
    std::function<void()> espera;
  };
  // The amounts put each case just where its check applies: links of 150 against a note of 100,
  // for instance. The last case expects no message: a retention of 100 on a note of 100 leaves
  // nothing to pay, and the click simply makes no title.
  const Caso casos[] = {
      {"a kind the user may not use",
       100,
       {"DELETE FROM VORTA_FIN.ESPECIE_TITULO_USUARIO"},
       [&] {
         ui.expectDlg(mtWarning,
                      "Espécie de Título não permitida para o usuário! Por favor, verifique!");
       }},
      {"a note worth nothing",
       0,
       {},
       [&] {
         ui.expectDlg(mtWarning,
                      "Atenção! Não é possível adicionar título, pois o valor total da nota é "
                      "igual a zero!");
       }},
      {"links above the note's total",
       100,
       {"INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, ORIGEM) VALUES (8, "
        "150, 'A')",
        "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, "
        "VALOR_PAGO) VALUES (1, 8, 150)"},
       [&] {
         ui.expectDlg(mtWarning,
                      "Atenção! Não é possível adicionar título, pois a somatória dos títulos é "
                      "superior ao valor total da nota!");
       }},
      {"a retained tax without its payable configured",
       100,
       {"UPDATE VORTA_FIS.TIPO_IMPOSTO SET GERA_TITULO_PAGAR = 1",
        "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, IMPOSTO_CREDITADO) VALUES (30, 1, 20, 5)"},
       [&] {
         ui.expectBox(
               "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro "
               "Tipo Imposto!\rTipo Imposto: \r20-IRRF")
             .withCaption("Atenção");
       }},
      {"retained taxes taking all of it", 100, {}, [] {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Nota(c.valor);
    // A single instalment of 100% means that the click would make a title if the check did not
    // stop it.
    Parcela(1, 100, 10);
    // This case is picked out by its name, so the text here and the one in the table must be
    // changed together; otherwise the tax is not inserted and a title appears.
    if (std::string(c.nome) == "retained taxes taking all of it") Retido(100);
    for (const std::string& sql : c.prepara) db.exec(sql);
    NaNota([&](Detalhe& d) {
      // The message is registered with the form already open, right before the click, which ties
      // it to the button and not to the opening of the note.
      c.espera();
      d.b_add_vencimento->userClick();
    });
    // Only titles attached to the note count. The advance with key 8 in the links case is tied to
    // it through VENCIMENTOS_NOTA alone and is rightly left out.
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_NOTA_ENTRADA = 1"), 0);
    FechaLista();
    for (const char* t :
         {"VORTA_MAT.NOTA_ENTRADA", "VORTA_FIN.TITULO_PAGAR", "VORTA_MAT.VENCIMENTOS_NOTA",
          "VORTA_VEN.TRANSP_PARAMETROS_PARCELAS", "VORTA_MAT.TRIBUTACAO_ENTRADA"})
      db.exec(std::string("DELETE FROM ") + t);
    db.exec("UPDATE VORTA_FIS.TIPO_IMPOSTO SET GERA_TITULO_PAGAR = 0");
    // The first case empties the permission table. The row is put back only when the table is
    // empty, so the other cases neither stop at the permission check nor get a second row.
    db.exec(
        std::string("INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, "
                    "USUARIO) SELECT 3, USER FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM "
                    "VORTA_FIN.ESPECIE_TITULO_USUARIO)"));
  }
}

// A total typed on the header (60,10 less 50,20) that an advance of 9,90
// settles leaves nothing to pay and nothing to report.
TEST_F(TitulosTest, AnAdvanceSettlingATotalTypedOnTheHeaderLeavesNoTitleToAdd) {
  Nota(0);
  Parcela(1, 100, 10);
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, ORIGEM) VALUES (8, "
      "9.9, 'A')");
  // The advance is linked for 9.9, exactly what the header will come to. Subtracted as doubles,
  // 60.1 - 50.2 gives 9.899999999999999, just under 9.9, so an unrounded comparison would find the
  // links above the total and show that warning.
  db.exec(
      "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, "
      "VALOR_PAGO) VALUES (1, 8, 9.9)");
  NaNota([&](Detalhe& d) {
    d.DBEdit_TotalProdutos->typeAndLeave("60,10");
    d.DBEdit8->typeAndLeave("50,20");
    d.b_add_vencimento->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_NOTA_ENTRADA = 1"), 0);
  // The note was inserted with a total of 0, so the 9.9 read here comes from the values typed on
  // the form.
  EXPECT_EQ(db.value("SELECT VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA").AsFloat(), 9.9);
}

// A return's title is payable to its customer when the customer's entity is
// also a supplier: related to the entity type whose code is 3, whatever
// key the register gave that type.
TEST_F(TitulosTest, AReturnsTitleGoesToACustomerThatIsAlsoASupplierByItsTypeCode) {
  // With FRETE off the click proposes one title on the payables detail instead of making the
  // carrier's instalments. The update covers every category, so it also reaches the one the return
  // uses.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0, SEQUENCIAL_ESPECIE_TITULO = 3");
  // Key and code are crossed on purpose: key 30 has code 3, while key 3 has code 7. A lookup by
  // key instead of code would get both cases wrong.
  db.exec(
      "INSERT INTO VORTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) "
      "VALUES (30, 3, 'Fornecedor'), (3, 7, 'Funcionário')");
  struct Caso {
    const char* nome;
    int tipo;
    bool aceito;
  };
  for (const Caso& c : {Caso{"related to the supplier type", 30, true},
                        Caso{"related to the type keyed 3, code 7", 3, false}}) {
    SCOPED_TRACE(c.nome);
    InsereNota({1, 101, "A", kHoje, kAcougue, 1, kDevolucao});
    db.exec(
        "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) "
        "VALUES (160, :T)",
        {{"T", Variant(c.tipo)}});
    // Set inside the modal handler, so the test notices when the payables detail never opened;
    // checks placed in a handler that does not run would pass unseen.
    bool proposto = false;
    if (c.aceito)
      ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
        proposto = true;
        EXPECT_EQ(t.Titulo()->FieldByName("CODIGO_FORNECEDOR")->AsInteger(), kAcougue);
        EXPECT_EQ(t.Titulo()->FieldByName("VALOR")->AsFloat(), 100);
        // The proposed title is still unsaved, so leaving asks whether to save it. The answer is
        // no, which is why no title is found afterwards in the accepted case either.
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        t.B_Sair->userClick();
      });
    else
      ui.expectDlg(mtWarning, "Atenção! Este cliente não é um fornecedor!");
    NaNota([&](Detalhe& d) { d.b_add_vencimento->userClick(); });
    EXPECT_EQ(proposto, c.aceito);
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 0);
    FechaLista();
    for (const char* t : {"VORTA_MAT.NOTA_ENTRADA", "VORTA_VEN.RELACIONAMENTO_ENTIDADE"})
      db.exec(std::string("DELETE FROM ") + t);
  }
}

// Deleting a carrier's title takes all the note's titles with it; an advance
// attached to the note is only let go, and stays.
TEST_F(TitulosTest, DeletingTheCarriersTitlesKeepsTheAttachedAdvance) {
  Nota(100);
  Parcela(1, 50, 10);
  Parcela(2, 50, 20);
  // The advance is tied to the note twice, by its own SEQUENCIAL_NOTA_ENTRADA and by a row in
  // VENCIMENTOS_NOTA. Letting it go must undo both: the column becomes null and the link row
  // disappears.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, ORIGEM, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR) VALUES (8, 20, 'A', 1, 50)");
  db.exec(
      "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, "
      "CODIGO_FORNECEDOR, VALOR_PAGO) VALUES (1, 8, 50, 20)");
  NaNota([&](Detalhe& d) {
    d.b_add_vencimento->userClick();
    // Three rows are the advance and the two instalments. The instalments share what the advance
    // of 20 leaves of the note's 100, hence the sum of 80 over origin 'M'.
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 3);
    EXPECT_EQ(
        db.value("SELECT SUM(VALOR) FROM VORTA_FIN.TITULO_PAGAR WHERE ORIGEM = 'M'").AsFloat(), 80);
    d.b_exclui_vencimento->userClick();
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 0);
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 1);
  EXPECT_TRUE(db.value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_FIN.TITULO_PAGAR").IsNull());
  EXPECT_EQ(db.count("VORTA_MAT.VENCIMENTOS_NOTA"), 0);
}

// Title 8 points to a tax row through SEQUENCIAL_TRIBUTACAO_ENTRADA and title 9 does not; that is
// what separates them. The buttons must follow the current row as the query moves, with deletion
// refused on the first and allowed on the second.
TEST_F(TitulosTest, ARetainedTaxTitleCanBeOpenedButNotDeleted) {
  Nota(100);
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, ORIGEM, "
      "SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TRIBUTACAO_ENTRADA, DATA_VENCIMENTO) VALUES (8, 5, "
      "'M', 1, 30, 45380)");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, ORIGEM, "
      "SEQUENCIAL_NOTA_ENTRADA, DATA_VENCIMENTO) VALUES (9, 95, 'M', 1, 45390)");
  NaNota([&](Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    d.PageControl1Change(d.PageControl1);
    TQuery* t = d.Q_Titulo_Pagar;
    ASSERT_EQ(t->RecordCount(), 2);
    // Title 8 falls due on 45380 and title 9 on 45390, and the checks count on the query giving
    // them in that order.
    t->First();
    EXPECT_TRUE(d.b_modifica_vencimento->Enabled());
    EXPECT_FALSE(d.b_exclui_vencimento->Enabled());
    t->Next();
    EXPECT_TRUE(d.b_modifica_vencimento->Enabled());
    EXPECT_TRUE(d.b_exclui_vencimento->Enabled());
  });
}

// Advances of the supplier family, paid and with an open balance, are
// offered before a title; one not paid yet stops the attachment of all.
TEST_F(TitulosTest, OnlyPaidAdvancesOfTheSupplierFamilyAreAttachedAndAllOrNone) {
  using Dialogo = TF_Nota_Entrada_Detalhe_Titulo_Adiantamento;
  Nota(100);
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0");
  db.exec("INSERT INTO VORTA_FIS.FILIAL (CODIGO_EMPRESA_FILIAL, CODIGO_EMPRESA) VALUES (2, 1)");
  // 52 is another branch of the carrier: the same family.
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
      "CGC_MATRIZ) VALUES (52, 150, 'BOI GORDO FILIAL', '44.555.666/0002-70', "
      "'44.555.666/0001-99')");
  // Five candidates, of which two belong in the list: 11 and 12. The unpaid 12 is listed all the
  // same, since payment is checked only when it is attached. Advance 15 is of the right family and
  // paid, but its 10 are fully taken by note 99.
  for (const char* sql : {
           // paid, of the company's branch, by the supplier's branch
           "(11, 2, 52, 'A', 30, '11/1', 45360, 45361)",
           // not paid yet
           "(12, 1, 50, 'A', 20, '12/1', 45362, NULL)",
           // another family
           "(13, 1, 51, 'A', 40, '13/1', 45363, 45363)",
           // a company outside the group
           "(14, 3, 50, 'T', 40, '14/1', 45364, 45364)",
           // used up by another note
           "(15, 1, 50, 'A', 10, '15/1', 45365, 45365)",
       })
    db.exec(std::string("INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, "
                        "CODIGO_EMPRESA, CODIGO_FORNECEDOR, ORIGEM, VALOR, NUMERO_TITULO, "
                        "DATA_VENCIMENTO, DATA_BAIXA) VALUES ") +
            sql);
  db.exec(
      "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, "
      "VALOR_PAGO) VALUES (99, 15, 10)");
  db.exec(
      "UPDATE VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 99 WHERE SEQUENCIAL_TITULO_PAGAR = 15");
  ui.onModal<Dialogo>([&](Dialogo& f) {
    TcxGridDBTableView* v = f.view_Titulo_Adiantamento;
    ASSERT_EQ(v->RowCount(), 2);
    EXPECT_EQ(f.Q_Titulo_Adiantamento->FieldByName("NUMERO_TITULO")->AsString(), "11/1");
    // A title click sorts the list's query by the column, ascending, and so
    // does the next one.
    TcxGridDBColumn* numero = v->GetColumnByFieldName("NUMERO_TITULO");
    TcxGridDBColumn* valor = v->GetColumnByFieldName("VALOR");
    // The second click shows that the order does not flip to descending: 12/1, worth 20, stays
    // ahead of 11/1, worth 30. From here on row 0 is the unpaid advance and row 1 the paid one.
    for (int clique = 0; clique < 2; ++clique) {
      v->userClickColumnHeader(valor);
      EXPECT_EQ(v->CellValue(0, numero).AsString(), "12/1");
      f.Q_Titulo_Adiantamento->First();
      EXPECT_EQ(f.Q_Titulo_Adiantamento->FieldByName("NUMERO_TITULO")->AsString(), "12/1");
    }
    // Both rows are selected together, one unpaid and one paid. The refusal names 12/1, and the
    // count of 0 shows that 11/1 was not attached on its own.
    v->userClickRow(0);
    v->userClickRow(1, ssCtrl);
    ui.expectDlg(mtError,
                 "O adiantamento não está liquidado! Efetue a liquidação deste título (12/1) "
                 "para poder inclui-lo nos Vencimentos desta Nota!");
    f.SpeedButton1->userClick();
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_NOTA_ENTRADA = 1"), 0);
    // A plain click replaces the selection, leaving only the paid advance to attach.
    v->userClickRow(1);
    f.SpeedButton1->userClick();
    f.B_Sair->userClick();
  });
  // The title itself is proposed on the payables screen with the note's
  // values, for what the attached advance of 30,00 leaves; the clerk leaves
  // it there.
  bool proposto = false;
  // Both handlers are registered before the single click that needs them: the advances dialog
  // comes first, and the payables detail follows once it is closed.
  ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
    proposto = true;
    TQuery* titulo = t.Titulo();
    EXPECT_EQ(titulo->State(), dsInsert);
    EXPECT_EQ(titulo->FieldByName("VALOR")->AsFloat(), 70);
    EXPECT_EQ(titulo->FieldByName("CODIGO_FORNECEDOR")->AsInteger(), kBoiGordo);
    EXPECT_EQ(titulo->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 1);
    EXPECT_EQ(titulo->FieldByName("ORIGEM")->AsString(), "M");
    EXPECT_FALSE(t.B_Novo->Visible());
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    t.B_Sair->userClick();
  });
  NaNota([&](Detalhe& d) {
    d.b_add_vencimento->userClick();
    // The one title is the attached advance; the proposal of 70 was left unsaved and adds no row.
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 1);
  });
  EXPECT_TRUE(proposto);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_NOTA_ENTRADA = 1"), 1);
  EXPECT_EQ(db.value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_FIN.TITULO_PAGAR WHERE "
                     "SEQUENCIAL_TITULO_PAGAR = 11")
                .AsInteger(),
            1);
}

// Changing and deleting a title of the note's own go through the payables:
// the change opens the payables detail on the title, the deletion asks there
// and takes the title away.
TEST_F(TitulosTest, ChangingAndDeletingGoThroughThePayables) {
  Nota(100);
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0");
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
      "DESCRICAO) VALUES (3, 'DUP', 'DUPLICATA')");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR, ORIGEM, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, "
      "SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, "
      "DATA_VENCIMENTO_ORIGINAL, USUARIO_CRIACAO, CODIGO_INDICE) VALUES (9, 100, 'M', 1, 1, 1, 50, "
      "3, '101-1', 45366, 45396, 45396, USER, 1)");
  // Starts out null and is filled by the handler, so the later comparison with 9 shows both that
  // the detail opened and that it stood on the right title.
  Variant aberto;
  ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
    aberto = t.Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    EXPECT_FALSE(t.B_Novo->Visible());
    t.B_Sair->userClick();  // looked at only: nothing to ask
  });
  NaNota([&](Detalhe& d) {
    ASSERT_EQ(d.Q_Titulo_Pagar->RecordCount(), 1);
    d.b_modifica_vencimento->userClick();
    // The question is expected only now, after the change has been gone through, so it belongs to
    // the deletion. The title must then be gone from the form's query as well as from the table.
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.b_exclui_vencimento->userClick();
    EXPECT_EQ(d.Q_Titulo_Pagar->RecordCount(), 0);
  });
  EXPECT_EQ(aberto.AsInteger(), 9);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 0);
}

}  // namespace
