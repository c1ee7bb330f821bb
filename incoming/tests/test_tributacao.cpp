// The note's tax lines: "Processar" makes the automatic lines again and
// keeps the typed ones, the two groups by tax type and freight, the typed
// lines of each group with their checks, and the delete rule.
#include <gtest/gtest.h>

#include <string>

#include "database/TestDatabase.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Fixture for the tax tab of one incoming note. The constructor stores note 101 with one item, and
// the tests add tax lines with Linhas, drive the screen inside NaNota and compare what Gravadas
// reads back from the table with what Tipos reads from the screen's queries.
class TributacaoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Linha = TF_Nota_Entrada_Detalhe_Tributacao_Novo;
  using Outra = TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

  TributacaoTest() {
    // The flags of TIPO_IMPOSTO drive the tests below: 5, 6 and 7 have RETENCAO_FONTE 1 and are
    // the withheld taxes, and INSS alone has BASE_CALCULO_CUMULATIVA 1, which lets its base pass
    // the note's total. IRRF is the one tax tied to a withholding code, 1708 under the id 40.
    for (const char* sql : {
             // Brazil as the tax tables know it.
             "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
             // A purchase in the fiscal book that carries withheld taxes.
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET LIVRO_FISCAL = 1, CONTA_DEBITO = 1",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, "
             "TIPO_NATUREZA, OPERACAO) VALUES ('2102', 'COMPRA FORA DO ESTADO', 'FE', 'E')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 1)",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
             "(10, 'SAL GROSSO', 'KG')",
             "INSERT INTO VORTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, "
             "RETENCAO_FONTE, BASE_CALCULO_CUMULATIVA, INCLUIR_DIRF) VALUES "
             "(3, 'PIS', 1, 0, 0, 0), (4, 'COFINS', 1, 0, 0, 0), (11, 'ISS', 1, 0, 0, 0), "
             "(5, 'IRRF', 1, 1, 0, 1), (6, 'INSS', 1, 1, 1, 0), (7, 'CSLL', 1, 1, 0, 0)",
             "INSERT INTO VORTA_FIS.PAIS_TIPO_IMPOSTO (ID_PAIS, CODIGO_TIPO_IMPOSTO) VALUES "
             "(1, 3), (1, 4), (1, 11), (1, 5), (1, 6), (1, 7)",
             "INSERT INTO VORTA_FIS.TIPO_RETENCAO_IRRF (ID_TIPO_RETENCAO_IRRF, CODIGO_RETENCAO, "
             "DESCRICAO) VALUES (40, 1708, 'SERVICOS PROFISSIONAIS')",
             "INSERT INTO VORTA_FIS.TIPO_IMPOSTO_RET_PERMITIDO (ID_TIPO_RETENCAO_IRRF, "
             "CODIGO_TIPO_IMPOSTO) VALUES (40, 5)",
         })
      db.exec(sql);
    // The screen finds the note by its number, 101, while the SQL of the tests refers to it by its
    // sequence, 1.
    InsereNota({1, 101});
    // One taxed item of 100 at 12% ICMS, with 5% ISS on it.
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, "
        "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS, "
        "VALOR_ICMS_NFE, ALIQUOTA_ISS, BASE_CALCULO_ISS, VALOR_ISS) VALUES (1, 1, 10, 1, 100, "
        "100, 100, 2102, '000', 12, 100, 12, 5, 100, 5)");
  }

  void Linhas(const std::string& valores) {
    db.exec(
        "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
        "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) VALUES " +
        valores);
  }

  // The clerk enters the tab (a note without lines gets them from its
  // items there).
  void AbreAba(Detalhe& d) { d.PageControl1->userSelect(d.TabSheetImpostos); }

  // "tipo/tributação/base/origem" of the note's stored lines, by type and base.
  std::vector<std::string> Gravadas() {
    std::vector<std::string> linhas;
    // There is no filter by note, which works while note 1 is the one with tax lines. The second
    // sort key settles the order within a type, so an ICMS base of 30 comes before one of 100.
    auto q = db.exec(
        "SELECT CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ORIGEM FROM "
        "VORTA_MAT.TRIBUTACAO_ENTRADA ORDER BY CODIGO_TIPO_IMPOSTO, BASE_CALCULO");
    for (const auto& r : q.Rows)
      linhas.push_back(r[0].AsString() + "/" + r[1].AsString() + "/" + r[2].AsString() + "/" +
                       r[3].AsString());
    return linhas;
  }

  // Walks the screen's own dataset and leaves its cursor at the end, so a test that needs a
  // current row must position it again. Repeated types stay in the list, one entry per line.
  std::vector<int> Tipos(TQuery* q) {
    std::vector<int> tipos;
    for (q->First(); !q->Eof(); q->Next())
      tipos.push_back(q->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger());
    return tipos;
  }
};

// Both halves use the same note: the first generation must replace only the 'A' lines, and the
// second, made to fail, must leave the result of the first untouched.
TEST_F(TributacaoTest, ProcessarMakesTheAutomaticLinesAgainAndKeepsTheTypedOnes) {
  // A stale automatic line, a typed exempt amount and a typed withheld tax.
  Linhas(
      "(90, 1, 1, 1, 2102, 999, 12, 119.88, 'A'), (91, 1, 1, 2, 2102, 30, 0, 0, 'M'), "
      "(92, 1, 6, 1, 2102, 40, 11, 4.4, 'M')");
  NaNota(101, [&](Detalhe& d) {
    AbreAba(d);
    ASSERT_TRUE(d.b_gera_tributacao->Enabled());
    d.b_gera_tributacao->userClick();
    // The grid shows the typed and the automatic ICMS line and the ISS. The typed INSS line is
    // stored too, but as a withheld tax it does not belong to this group.
    EXPECT_EQ(Tipos(d.Q_Grid_Tributacao), (std::vector<int>{1, 1, 11}));
    EXPECT_EQ(d.Label32->Caption, "COMPRA FORA DO ESTADO");
  });
  // The stale base of 999 is gone and the item's 100 stands in its place, along with an ISS line
  // from the same item. The typed 30 and 40 come through with their origin 'M'.
  EXPECT_EQ(Gravadas(),
            (std::vector<std::string>{"1/2/30/M", "1/1/100/A", "6/1/40/M", "11/1/100/A"}));
  // The credit is worked out from the item, 12% of 100, and not carried over from the 119.88 of
  // the stale line.
  EXPECT_EQ(db.value("SELECT IMPOSTO_CREDITADO FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE "
                     "CODIGO_TIPO_IMPOSTO = 1 AND ORIGEM = 'A'")
                .AsFloat(),
            12);
  // The generation has to end its own transaction; one left open would hold the new lines
  // uncommitted after the screen is gone.
  EXPECT_FALSE(db.connection().InTransaction());

  // A generation that fails leaves the lines there were.
  PackageRegistry& registro = TestPackages();
  // A copy by value, taken before the registration below puts another body under the same name.
  // The original could not be put back without it.
  const PackageRoutine original =
      *registro.Find("VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM");
  // Starting from a copy keeps the name and the parameters, so the screen's call still finds the
  // routine and only its outcome changes.
  PackageRoutine falha = original;
  falha.Body = [](Connection&, std::vector<PackageArg>&) -> Variant {
    throw EDatabaseError(20001, "ORA-20001: item sem natureza");
  };
  registro.Register(falha);
  // The registry outlives this test. The guard puts the real routine back even when an assertion
  // or an exception leaves the body early, so later tests do not inherit the failure.
  ScopeExit volta([&] { registro.Register(original); });
  NaNota(101, [&](Detalhe& d) {
    AbreAba(d);
    d.b_gera_tributacao->userClick();
  });
  // The failure must reach the user once: no error would mean it was swallowed, and two that it
  // was reported on more than one level.
  EXPECT_EQ(takeErrors().size(), 1u);
  // The same four lines as before the failed run, so whatever the screen had removed before the
  // routine threw was undone.
  EXPECT_EQ(Gravadas(),
            (std::vector<std::string>{"1/2/30/M", "1/1/100/A", "6/1/40/M", "11/1/100/A"}));
}

// ISS belongs to the fiscal book of an ordinary note and to the other taxes
// of a freight note.
TEST_F(TributacaoTest, AFreightNoteShowsItsISSAmongTheOtherTaxes) {
  // The same two stored lines serve both cases; what changes is the category's FRETE flag, so the
  // split is seen to come from the note's category and not from the lines.
  Linhas("(90, 1, 1, 1, 2102, 100, 12, 12, 'A'), (91, 1, 11, 1, 2102, 100, 5, 5, 'A')");
  struct Caso {
    int frete;
    std::vector<int> livro, outros;
  };
  // With FRETE 0 the book holds {1, 11} and the other group is empty; with FRETE 1 the ISS moves
  // over, leaving {1} and {11}. Checking both queries shows that the line is neither lost nor
  // listed twice.
  for (const Caso& c : {Caso{0, {1, 11}, {}}, Caso{1, {1}, {11}}}) {
    SCOPED_TRACE(c.frete);
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = :F", {{"F", Variant(c.frete)}});
    NaNota(101, [&](Detalhe& d) {
      AbreAba(d);
      EXPECT_EQ(Tipos(d.Q_Grid_Tributacao), c.livro);
      EXPECT_EQ(Tipos(d.Q_Outra_Tributacao), c.outros);
    });
    // The list is closed before the next case changes the category of the note it shows.
    FechaLista();
  }
}

TEST_F(TributacaoTest, ANewTypedLineIsAnExemptICMSAmountWithTheRegisteredText) {
  // The text is registered for nature 2102, ICMS and tributação 2, the same three values the new
  // line gets, and this match is what should fill its OBSERVACOES.
  db.exec(
      "INSERT INTO VORTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, "
      "CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, OBSERVACAO) VALUES (2102, 1, 2, "
      "'ISENTO CONF. ART. 7')");
  NaNota(101, [&](Detalhe& d) {
    // No nature, no line.
    d.Edit1->SetText("");
    ui.expectDlg(mtError, "Informe a Natureza de Operação!");
    // The handler is called directly with the nature blanked, and EAbort must come out of it after
    // the message, before any dialog opens.
    EXPECT_THROW(d.b_adiciona_tributacaoClick(nullptr), EAbort);

    // The nature was blanked above, so it has to be filled again before the second add; entering
    // the tab is the step between the two.
    AbreAba(d);
    // The callback is set up before the click that opens the dialog, because the modal call does
    // not return until the dialog closes.
    ui.onModal<Linha>([&](Linha& l) {
      // The dialog edits the row in the document screen's own dataset, so its defaults are read
      // there and not from the dialog.
      TQuery* q = d.Q_Grid_Tributacao;
      EXPECT_EQ(q->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger(), 1);
      EXPECT_EQ(q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 2);
      EXPECT_EQ(q->FieldByName("ORIGEM")->AsString(), "M");
      EXPECT_TRUE(l.edtBaseCalculo->Enabled());
      // An exempt amount has a base but no rate and no credit, hence the two disabled fields here
      // and the zeros checked in the stored row.
      EXPECT_FALSE(l.edtAliquota->Enabled());
      EXPECT_FALSE(l.edtImpostoCreditado->Enabled());
      // Only exempt or other amounts by hand.
      l.cx->userSelect("Tributado");
      // The choice of "Tributado" must not stick: the field still holds 2, the exempt code.
      EXPECT_EQ(q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 2);
      q->FieldByName("BASE_CALCULO")->SetValue(Variant(30));
      l.B_Grava->userClick();
    });
    d.b_adiciona_tributacaoClick(nullptr);
  });
  // Filtered by origin because entering the tab of a note without lines also made the automatic
  // ones from its item.
  auto r = db.exec(
      "SELECT CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, "
      "BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES, ORIGEM FROM "
      "VORTA_MAT.TRIBUTACAO_ENTRADA WHERE ORIGEM = 'M'");
  // An assertion and not an expectation, since the checks below index the first row and would read
  // past an empty result.
  ASSERT_EQ(r.Rows.size(), 1u);
  const auto& q = r.Rows;
  EXPECT_EQ(q[0][0].AsInteger(), 1);
  EXPECT_EQ(q[0][1].AsInteger(), 2);
  EXPECT_EQ(q[0][2].AsInteger(), 2102);
  EXPECT_EQ(q[0][3].AsFloat(), 30);
  EXPECT_EQ(q[0][4].AsFloat(), 0);
  EXPECT_EQ(q[0][5].AsFloat(), 0);
  EXPECT_EQ(q[0][6].AsString(), "ISENTO CONF. ART. 7");
  EXPECT_EQ(q[0][7].AsString(), "M");
}

// With items the automatic lines are theirs and stay; a note without items
// (its items tab hidden) lets every line go.
TEST_F(TributacaoTest, OnlyTypedLinesCanBeDeletedWhileTheNoteHasItems) {
  // One delete attempt: whether the items tab is visible, the origin of the line, and whether the
  // line should go. A typed line on a note without items is not tried.
  struct Caso {
    bool itens;
    const char* origem;
    bool apaga;
  };
  for (const Caso& c : {Caso{true, "A", false}, Caso{true, "M", true}, Caso{false, "A", true}}) {
    SCOPED_TRACE(std::string(c.itens ? "items, " : "no items, ") + c.origem);
    db.exec("DELETE FROM VORTA_MAT.TRIBUTACAO_ENTRADA");
    Linhas(std::string("(90, 1, 1, 2, 2102, 30, 0, 0, '") + c.origem + "')");
    NaNota(101, [&](Detalhe& d) {
      // The item row stays in the database in all three cases. What stands for a note without
      // items is the hidden tab, so the delete rule is exercised through the tab's visibility.
      d.TabSheetItens->TabVisible = c.itens;
      AbreAba(d);
      // The question is expected only where the delete is allowed; in the refused case the line
      // must stay without the user being asked.
      if (c.apaga) ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      // Ctrl+Del on the grid, as the clerk deletes.
      d.PopupTributacao->IsShortCut(TextToShortCut("Ctrl+Del"));
    });
    EXPECT_EQ(db.count("VORTA_MAT.TRIBUTACAO_ENTRADA", "SEQUENCIAL_TRIBUTACAO_ENTRADA = 90"),
              c.apaga ? 0 : 1);
    FechaLista();
  }
  // Nothing left to delete.
  db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
  // The items had to go as well as the lines, because entering the tab of a note without lines
  // would make them again from its items and there would be something to delete.
  db.exec("DELETE FROM VORTA_MAT.TRIBUTACAO_ENTRADA");
  NaNota(101, [&](Detalhe& d) {
    d.TabSheetItens->TabVisible = false;
    AbreAba(d);
    ui.expectBox("Não existe Tributação gerada para ser removida!");
    d.b_exclui_tributacaoClick(nullptr);
  });
}

// A withheld tax typed in the dialog: its withholding code, not shown on
// the document, kept by "Processar", and the automatic lines made once.
TEST_F(TributacaoTest, AWithheldTaxIsStoredWithItsCodeAndSurvivesProcessar) {
  // Generates first, then types the tax, then generates again, so that both the save of the dialog
  // and the button run over automatic lines that already exist.
  NaNota(101, [&](Detalhe& d) {
    AbreAba(d);
    d.b_gera_tributacao->userClick();
    ui.onModal<Outra>([&](Outra& o) {
      TQuery* q = d.Q_Outra_Tributacao;
      q->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(Variant(5));
      // Setting the field through the dataset does not move the focus, so the exit handlers that
      // look up the tax and the code are called by hand, in the order a clerk would leave the
      // fields.
      o.edtCodigoImpostoExit(nullptr);
      EXPECT_TRUE(o.PanelCodigoRetencao->Visible());
      q->FieldByName("CODIGO_RETENCAO")->SetValue(Variant(1708));
      o.edtCodigoRetencaoExit(nullptr);
      EXPECT_EQ(q->FieldByName("DESCRICAO_CODIGO_RETENCAO")->AsString(), "SERVICOS PROFISSIONAIS");
      q->FieldByName("BASE_CALCULO")->SetValue(Variant(100));
      q->FieldByName("ALIQUOTA")->SetValue(Variant(1.5));
      o.edtAliquotaExit(nullptr);
      // 1.5% of the base of 100, worked out when the rate is left.
      EXPECT_DOUBLE_EQ(q->FieldByName("IMPOSTO_CREDITADO")->AsFloat(), 1.5);
      o.B_Grava->userClick();
    });
    d.b_add_tributacaoClick(nullptr);
    // Saving the line made the automatic lines again, once.
    EXPECT_EQ(db.count("VORTA_MAT.TRIBUTACAO_ENTRADA", "ORIGEM = 'A'"), 2);
    d.b_gera_tributacao->userClick();
  });
  // The ICMS and the ISS appear once each after three generations, and the typed IRRF line lies
  // between them by its type, 5.
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"1/1/100/A", "5/1/100/M", "11/1/100/A"}));
  auto r = db.exec(
      "SELECT DESTACADO, ID_TIPO_RETENCAO_IRRF, IMPOSTO_CREDITADO FROM "
      "VORTA_MAT.TRIBUTACAO_ENTRADA WHERE CODIGO_TIPO_IMPOSTO = 5");
  ASSERT_EQ(r.Rows.size(), 1u);
  const auto& q = r.Rows;
  // Zero marks the tax as not shown on the document. The stored code is the id 40 that belongs to
  // the typed 1708, not the typed number itself.
  EXPECT_EQ(q[0][0].AsInteger(), 0);
  EXPECT_EQ(q[0][1].AsInteger(), 40);
  EXPECT_DOUBLE_EQ(q[0][2].AsFloat(), 1.5);
}

// Posts directly on the dataset, without the dialog, so the checks are seen to belong to the
// query's posting.
TEST_F(TributacaoTest, AnOtherTaxLineIsCheckedWhenPosted) {
  struct Caso {
    const char* nome;
    int frete;
    int tipo;
    double base;
    TMsgDlgType dlg;
    std::string mensagem;  // empty: accepted
  };
  // The item's note totals 100. A base of 100.01 is over it, while 100.004 becomes 100.00 once
  // rounded to cents and passes; INSS passes with 250 because its base is cumulative. PIS is
  // refused on a freight note and ISS on an ordinary one.
  const Caso casos[] = {
      {"PIS on a freight note", 1, 3, 10, mtError, "Tipo imposto inválido !"},
      {"ISS on an ordinary note", 0, 11, 10, mtError, "Tipo imposto inválido !"},
      {"CSLL over the note's total", 0, 7, 100.01, mtWarning,
       "ATENÇÃO: a base de cálculo informada (100,01) está maior que o total da nota (100,00)"},
      {"CSLL at the total once rounded", 0, 7, 100.004, mtInformation, ""},
      {"INSS over the total, cumulative", 0, 6, 250, mtInformation, ""},
      {"withholding code missing", 0, 5, 10, mtWarning,
       "Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = :F", {{"F", Variant(c.frete)}});
    NaNota(101, [&](Detalhe& d) {
      AbreAba(d);
      TQuery* q = d.Q_Outra_Tributacao;
      q->Insert();
      q->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(Variant(c.tipo));
      // What leaving the tax code shows for a type that needs the code.
      F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->PanelCodigoRetencao->SetVisible(c.tipo == 5);
      q->FieldByName("BASE_CALCULO")->SetValue(Variant(c.base));
      if (c.mensagem.empty()) {
        q->Post();
        // The two accepted cases are the withheld taxes 6 and 7, and posting must mark both as not
        // shown on the document.
        EXPECT_EQ(q->FieldByName("DESTACADO")->AsInteger(), c.tipo == 7 || c.tipo == 6 ? 0 : 1);
      } else {
        ui.expectDlg(c.dlg, c.mensagem);
        EXPECT_THROW(q->Post(), EAbort);
      }
      // Drops the row, whether it was posted or is still being inserted after a refusal, so that
      // no case leaves a line for the next.
      q->CancelUpdates();
    });
    FechaLista();
  }
}

// The nature of the lines must exist and, outside freight notes, match the
// state relation between the company (MG) and the supplier (SP).
TEST_F(TributacaoTest, TheNatureOfTheLinesMustFitTheNote) {
  // A second nature that does exist but is for purchases inside the state, so the state rule can
  // fail apart from the existence rule.
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, "
      "OPERACAO) VALUES ('1102', 'COMPRA DENTRO DO ESTADO', 'DE', 'E')");
  struct Caso {
    int frete;
    const char* natureza;
    std::string mensagem;  // empty: accepted, its name beside the combo
    const char* nome;
  };
  // 1102 appears twice on purpose: an ordinary note from another state refuses it, and the same
  // nature passes when the note is freight.
  const Caso casos[] = {
      {0, "9999", "CFOP inexistente !", ""},
      {0, "1102", "Não pode utilizar esta CFOP, pois não é Fora do Estado!", ""},
      {0, "2102", "", "COMPRA FORA DO ESTADO"},
      {1, "1102", "", "COMPRA DENTRO DO ESTADO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.natureza);
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = :F", {{"F", Variant(c.frete)}});
    NaNota(101, [&](Detalhe& d) {
      AbreAba(d);
      // Entering the tab may already have set the flag and the name, so both are reset; what is
      // checked below then comes from this exit alone.
      d.encontrouDivergencia = false;
      d.Label32->Caption.clear();
      d.Edit1->SetText(c.natureza);
      if (!c.mensagem.empty()) ui.expectDlg(mtError, c.mensagem);
      // A refusal may end in EAbort, which is let go here because the flag and the expected
      // message decide the case.
      try {
        d.Edit1Exit(nullptr);
      } catch (const EAbort&) {
      }
      EXPECT_EQ(d.encontrouDivergencia, !c.mensagem.empty());
      if (c.mensagem.empty()) {
        EXPECT_EQ(d.Label32->Caption, c.nome);
      }
      // Holds for the refused natures as well: a wrong nature does not lock the button.
      EXPECT_TRUE(d.b_gera_tributacao->Enabled());
    });
    FechaLista();
  }
}

}  // namespace
