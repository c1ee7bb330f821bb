// The settlement note's items, tax rows and payables as the clerk edits
// them on the note detail, and its promissory notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/U_Preview.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "livestock/settlement/U_NotaEntradaDetalheItem.h"
#include "livestock/settlement/U_NotaEntradaDetalheItemEspecie.h"
#include "livestock/settlement/U_NotaEntradaDetalheOutraTributacao.h"
#include "livestock/settlement/U_NotaEntradaDetalheTributacao.h"
#include "livestock/settlement/tests/NotaAcertoTest.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// Drives the note detail's modal forms for service items, species items, ICMS/IPI rows and other
// taxes, then checks the open datasets, the locked fields and the saved rows. The fixture seeds
// the tax codes and units that the forms look up, and each test adds its own note with Nota and
// works on it inside NoDetalhe. A handler given to ui.onModal has to be in place before the click
// that opens its form, and an expected dialog before the action that raises it. Handlers run
// inside that click, so what follows the click sees the detail after the form has closed.
class NotaItens : public NotaAcertoTest {
 protected:
  // GoogleTest builds a new fixture for each test, so this seed runs every time. Order matters:
  // units and ICMS situations are deleted before being inserted under the same codes, and the
  // country exists before the company points to it. P50 and P70 are entry codes, with and without
  // credit, while P01 is an exit code. Codes 999 and P99 are not seeded here, because the refusal
  // test needs them to be unknown.
  NotaItens() {
    for (const char* sql : {
             "UPDATE VORTA.CONFIG_VORTA SET METODO_PIS_COFINS = 'METODO_A'",
             "INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (77, 55, 'BRASIL')",
             "UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 77",
             "DELETE FROM VORTA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA IN ('KG', 'UN')",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE')",
             "DELETE FROM VORTA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA IN "
             "('000', '040')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA', 1), ('040', 'ISENTA', 2)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('T1', 'IPI TRIBUTADO', 1), ('T3', 'IPI ISENTO', 2)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO) VALUES "
             "('P50', 'CREDITO', 'E', 1, 0), ('P73', 'ALIQUOTA ZERO', 'E', 1, 1), "
             "('P70', 'SEM CREDITO', 'E', 2, 0), ('P01', 'SAIDA', 'S', 1, 0)",
         })
      db.exec(sql);
    F_PesquisaGlobal2 = make<TF_PesquisaGlobal2>(&Application(), "F_PesquisaGlobal2");
  }
  // The pointer is a global, so it is cleared here to keep one test's search form from being
  // reached by the next.
  ~NotaItens() override { F_PesquisaGlobal2 = nullptr; }

  // Reads one figure straight from the database, so a check made with it covers what was written,
  // not what the form's dataset holds.
  double Valor(const std::string& sql) { return db.value(sql).AsFloat(); }
};

// The total follows the unit: by weight in KG, by quantity otherwise; the
// item and the note's ICMS row rebuilt from it are written together.
TEST_F(NotaItens, AServiceItemIsValuedByItsUnitAndWrittenWithTheNotesTaxes) {
  // At a price of 4, the KG case gives 12,5 x 4 = 50 and the UN case 3 x 4 = 12. Unit "0" also
  // goes by quantity and gives 12. Weight and quantity differ in every case, so using the wrong
  // one changes the total.
  struct Caso {
    const char* unidade;
    const char* quantidade;
    const char* peso;
    double total;
  } casos[] = {{"KG", "3", "12,5", 50}, {"UN", "3", "12,5", 12}, {"0", "3", "12,5", 12}};
  Nota();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.unidade);
    // The three cases share one note. The previous case's item has to go first, because the
    // VALOR_TOTAL_ITEM check below reads the table without a filter and needs a single row.
    db.exec("DELETE FROM VORTA_PEC.ITEM_DESCRICAO_NOTA");
    NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
      d.PageControl1->userSelect(d.TabSheet2);
      ui.onModal<TF_NotaEntradaDetalheItem>([&](TF_NotaEntradaDetalheItem& f) {
        // A new item starts with credit base 2, type 6 and no PIS/COFINS.
        EXPECT_EQ(d.Q_ItemNota->FieldByName("CODIGO_BASE_CREDITO_PISCOFINS")->AsString(), "2");
        EXPECT_EQ(d.Q_ItemNota->FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS")->AsString(), "6");
        EXPECT_EQ(d.Q_ItemNota->FieldByName("VALOR_PIS_NFE")->AsFloat(), 0);
        f.DBMemo1->typeAndLeave("LENHA DE EUCALIPTO");
        f.DBEdit5->typeAndLeave(c.unidade);
        f.DBEdit2->typeAndLeave(c.quantidade);
        f.DBEdit6->typeAndLeave(c.peso);
        f.DBEdit3->typeAndLeave("4");
        EXPECT_DOUBLE_EQ(d.Q_ItemNota->FieldByName("Valor Total")->AsFloat(), c.total);
        // The PIS base follows the total when the price is left.
        EXPECT_DOUBLE_EQ(d.Q_ItemNota->FieldByName("BASE_CALCULO_PIS")->AsFloat(), c.total);
        // With situation 000 and a rate of 12, exempt IPI and a PIS/COFINS code without credit,
        // the item has all the tax codes the save asks for.
        f.DBEdit9->typeAndLeave("000");
        f.DBEdit12->typeAndLeave("12");
        f.PageControl1->userSelect(f.TabSheetIPI);
        f.DBEdit10->typeAndLeave("T3");
        f.PageControl1->userSelect(f.TabSheetPisCofins);
        f.DBEdit51->typeAndLeave("P70");
        // The fault check runs for one unit only; the ordinary save below still runs for all
        // three. The form must therefore remain open and able to save once the check is done.
        if (std::string(c.unidade) == "KG") {
          FaultedSave save;
          save.Name = "a settlement note's service item";
          // The lambda holds the form by reference, so it may only be run while this handler is
          // active.
          save.Save = [&f] { f.B_Grava->userClick(); };
          // An item never stands without the note's ICMS rows rebuilt from it.
          save.Invariants = {
              "SELECT I.ID_ITEM_DESCRICAO_NOTA FROM VORTA_PEC.ITEM_DESCRICAO_NOTA I WHERE NOT "
              "EXISTS (SELECT 1 FROM VORTA_MAT.TRIBUTACAO_ENTRADA T WHERE "
              "T.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_IMPOSTO = 1)"};
          ExpectWholeOrNothing(save);
        }
        f.B_Grava->userClick();
      });
      d.SpeedButton13->userClick();
      EXPECT_FALSE(d.SpeedButton1->Enabled());  // the category is locked by the item
    });
    // These checks run after the detail has closed and compare three stored figures with the same
    // total: the item's value, the ICMS base and the note's product total. A save that updated
    // only one of them would fail here.
    EXPECT_DOUBLE_EQ(Valor("SELECT VALOR_TOTAL_ITEM FROM VORTA_PEC.ITEM_DESCRICAO_NOTA"), c.total);
    EXPECT_DOUBLE_EQ(Valor("SELECT BASE_CALCULO FROM VORTA_MAT.TRIBUTACAO_ENTRADA "
                           "WHERE CODIGO_TIPO_IMPOSTO = 1"),
                     c.total);
    EXPECT_DOUBLE_EQ(Valor("SELECT TOTAL_PRODUTOS FROM VORTA_MAT.NOTA_ENTRADA"), c.total);
  }
}

// Each refusal keeps the item out of the database.
TEST_F(NotaItens, AServiceItemIsRefusedUntilItsTaxCodesHold) {
  // Each row breaks one thing and keeps the other codes acceptable, so the message can come only
  // from that fault: an unknown ICMS code, a zero ICMS rate, an unknown PIS/COFINS code, an exit
  // code, and a credit code with a zero rate.
  struct Caso {
    const char *icms, *aliquota, *ipi, *pis, *aliquotaPis, *valorPis;
    const char* mensagem;
  } casos[] = {
      {"999", "12", "T3", "P70", "", "",
       "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"},
      {"000", "0", "T3", "P70", "", "",
       "A alíquota de ICMS deve ser maior que zero. Por favor verifique!"},
      {"000", "12", "T3", "P99", "", "",
       "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"},
      {"000", "12", "T3", "P01", "", "",
       "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por "
       "Favor verifique!"},
      {"000", "12", "T3", "P50", "0", "0",
       "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"},
  };
  Nota();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
      d.PageControl1->userSelect(d.TabSheet2);
      ui.onModal<TF_NotaEntradaDetalheItem>([&](TF_NotaEntradaDetalheItem& f) {
        f.DBMemo1->typeAndLeave("LENHA");
        f.DBEdit2->typeAndLeave("1");
        f.DBEdit3->typeAndLeave("10");
        f.DBEdit9->typeAndLeave(c.icms);
        // The rate field can be locked by the situation just typed, as happens with 040 in the
        // next test, so it is typed into only when enabled.
        if (f.DBEdit12->Enabled()) f.DBEdit12->typeAndLeave(c.aliquota);
        f.PageControl1->userSelect(f.TabSheetPisCofins);
        f.DBEdit51->typeAndLeave(c.pis);
        // Only the P50 row carries a rate. For the other rows the PIS/COFINS fields are left
        // untouched, since a code without credit locks them.
        if (*c.aliquotaPis) {
          f.DBEdit53->typeAndLeave(c.aliquotaPis);
          f.DBEdit54->typeAndLeave(c.aliquotaPis);
        }
        f.PageControl1->userSelect(f.TabSheetIPI);
        f.DBEdit10->typeAndLeave(c.ipi);
        // The refusal is expected at the save, after all the fields have been filled in. The
        // refused item is still pending, so leaving the form asks about it, and "No" discards it.
        ui.expectDlg(mtError, c.mensagem);
        f.B_Grava->userClick();
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        f.B_Sair->userClick();
      });
      d.SpeedButton13->userClick();
    });
    EXPECT_EQ(db.count("VORTA_PEC.ITEM_DESCRICAO_NOTA"), 0);
  }
}

// A situation without credit zeroes and locks the PIS and COFINS figures;
// the ICMS rate is free only for a taxed situation.
TEST_F(NotaItens, TheItemsTaxSituationsDecideWhichRatesMayBeTyped) {
  Nota();
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
    d.PageControl1->userSelect(d.TabSheet2);
    ui.onModal<TF_NotaEntradaDetalheItem>([&](TF_NotaEntradaDetalheItem& f) {
      TQuery* item = d.Q_ItemNota;
      f.DBEdit9->typeAndLeave("000");
      f.DBEdit12->typeAndLeave("12");
      // The rate of 12 is typed before the switch to 040, so the zero found below shows that the
      // change of situation cleared it. Going back to 000 then has to unlock the field.
      f.DBEdit9->typeAndLeave("040");
      EXPECT_FALSE(f.DBEdit12->Enabled());
      EXPECT_EQ(item->FieldByName("ALIQUOTA_ICMS")->AsFloat(), 0);
      f.DBEdit9->typeAndLeave("000");
      EXPECT_TRUE(f.DBEdit12->Enabled());
      // The base is 2 x 500 = 1000, and 1,65% of it gives the PIS value of 16,5 checked below.
      f.DBEdit2->typeAndLeave("2");
      f.DBEdit3->typeAndLeave("500");
      f.PageControl1->userSelect(f.TabSheetPisCofins);
      f.DBEdit51->typeAndLeave("P50");
      f.DBEdit53->typeAndLeave("1,65");
      EXPECT_DOUBLE_EQ(item->FieldByName("VALOR_PIS_NFE")->AsFloat(), 16.5);
      // The change is made while a rate and a value are in place, so both zeros prove a reset and
      // not merely an empty start.
      f.DBEdit51->typeAndLeave("P70");
      EXPECT_FALSE(f.DBEdit53->Enabled());
      EXPECT_EQ(item->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), 0);
      EXPECT_EQ(item->FieldByName("VALOR_PIS_NFE")->AsFloat(), 0);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      f.B_Sair->userClick();
    });
    d.SpeedButton13->userClick();
  });
}

// The unit always follows the species; a species without one is refused.
TEST_F(NotaItens, ASpeciesItemTakesTheUnitOfItsSpecies) {
  // Species 1 is given a unit and species 2 loses its own, so the same form can be refused for one
  // and accepted for the other.
  db.exec(
      "UPDATE VORTA_PEC.ESPECIE_GADO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE ID_ESPECIE_GADO = 1");
  db.exec(
      "UPDATE VORTA_PEC.ESPECIE_GADO SET CODIGO_UNIDADE_MEDIDA = NULL WHERE ID_ESPECIE_GADO = 2");
  // The refusal names the species by its description, so the text is read from the database
  // instead of being fixed in the test.
  const std::string semUnidade =
      db.value("SELECT DESCRICAO FROM VORTA_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = 2").AsString();
  Nota(0, true);
  NoDetalhe(
      [&](TF_NotaEntradaDetalhe& d) {
        d.PageControl1->userSelect(d.TabSheet5);
        ui.onModal<TF_NotaEntradaDetalheItemEspecie>([&](TF_NotaEntradaDetalheItemEspecie& f) {
          EXPECT_FALSE(f.DBEdit5->Enabled());
          f.DBEdit1->typeAndLeave("2");
          f.DBEdit2->typeAndLeave("3");
          f.DBEdit3->typeAndLeave("1500");
          // 3 x 1500 = 4500. The total is worked out even for the species without a unit, because
          // the refusal comes only at the save.
          EXPECT_DOUBLE_EQ(d.Q_ItemEspecieNota->FieldByName("VALOR_TOTAL")->AsFloat(), 4500);
          ui.expectDlg(mtError, "É necessário cadastrar a unidade de Medida para a espécie " +
                                    semUnidade + " no Cadastro de Espécie de Gado! ");
          f.B_Grava->userClick();
          // The refused form stays open with its quantity and price. Changing only the species
          // brings in the unit, and the same item can then be saved.
          f.DBEdit1->typeAndLeave("1");
          EXPECT_EQ(d.Q_ItemEspecieNota->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), "UN");
          f.B_Grava->userClick();
        });
        d.SpeedButton6->userClick();
      },
      true);
  // The filter includes quantity, total and unit, so a count of 1 also shows that the values typed
  // before the refusal reached the database.
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_ESPECIE_NOTA",
                     "ID_ESPECIE_GADO = 1 AND QUANTIDADE = 3 AND "
                     "VALOR_TOTAL = 4500 AND CODIGO_UNIDADE_MEDIDA = 'UN'"),
            1);
}

// The ICMS/IPI row form: what each tax and kind lets the clerk type.
TEST_F(NotaItens, TheTaxRowFormOpensAsTaxedIcmsAndLocksWhatTheKindFixes) {
  Nota(1000);
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
    d.PageControl1->userSelect(d.TabSheet3);
    ui.onModal<TF_NotaEntradaDetalheTributacao>([&](TF_NotaEntradaDetalheTributacao& f) {
      TQuery* t = d.Q_Tributacao;
      // Index 0 in both combos is the opening state, ICMS and taxed. In that state the rate can be
      // typed and DBEdit4 is locked.
      EXPECT_EQ(f.cx1->ItemIndex(), 0);
      EXPECT_EQ(f.cx2->ItemIndex(), 0);
      EXPECT_TRUE(f.DBEdit2->Enabled());
      EXPECT_FALSE(f.DBEdit4->Enabled());
      f.DBEdit1->typeAndLeave("1000");
      f.DBEdit2->typeAndLeave("2,5");
      // 1000 x 2,5% = 25. The figure is left in place so that the switch to "Isentas" has
      // something to clear.
      EXPECT_DOUBLE_EQ(t->FieldByName("IMPOSTO_CREDITADO")->AsFloat(), 25);
      f.cx2->userSelect("Isentas");
      EXPECT_FALSE(f.DBEdit2->Enabled());
      EXPECT_FALSE(f.DBEdit3->Enabled());
      EXPECT_TRUE(f.DBEdit4->Enabled());
      EXPECT_EQ(t->FieldByName("ALIQUOTA")->AsFloat(), 0);
      EXPECT_EQ(t->FieldByName("IMPOSTO_CREDITADO")->AsFloat(), 0);
      f.cx2->userSelect("Substituição Tributária");
      EXPECT_TRUE(f.DBEdit3->Enabled());
      // The tax is changed while substitution is selected, so the form itself has to move the kind
      // back to the first entry as well as disable the one that no longer applies.
      f.cx1->userSelect("IPI");
      EXPECT_EQ(f.cx2->ItemIndex(), 0);  // no substitution for IPI
      EXPECT_FALSE(f.cx2->ItemEnabled(4));
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      f.B_Sair->userClick();
    });
    d.SpeedButton16->userClick();
  });
}

// The nature of the ICMS/IPI rows must suit where the supplier is.
TEST_F(NotaItens, TheNatureMustSuitTheSuppliersState) {
  db.exec(
      "DELETE FROM VORTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO IN ('1101', "
      "'2101', '3101')");
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, "
      "OPERACAO) VALUES ('1101', 'COMPRA NO ESTADO', 'DE', 'E'), ('2101', 'COMPRA FORA', 'FE', "
      "'E'), ('3101', 'IMPORTACAO', 'EI', 'E')");
  // The farm's state is reached through its postal code and city. All the cases below count on its
  // being MG, so the assertion stops the test if the seed ever differs.
  const std::string ufFazenda =
      db.value(
            "SELECT CI.UF FROM VORTA_PEC.PROPRIEDADE_RURAL P JOIN VORTA_FIN.CEP CE ON CE.CEP = P.CEP "
            "JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE WHERE P.ID_PROPRIEDADE_RURAL = 10")
          .AsString();
  ASSERT_EQ(ufFazenda, "MG");
  // The farm stays in MG and the company's state varies. With the company in MG the purchase is
  // inside the state, so 1101 passes and 2101 is refused; with it in SP the two results are
  // reversed. Code 9999 is not registered and is refused as nonexistent.
  struct Caso {
    const char* uf;  // of the company
    const char* natureza;
    const char* mensagem;  // empty: accepted
  } casos[] = {
      {"MG", "1101", ""},
      {"MG", "2101",
       "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
      {"SP", "1101", "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
      {"SP", "2101", ""},
      {"MG", "9999", "Natureza de Operação inexistente !"},
  };
  Nota();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.uf) + " " + c.natureza);
    // The company's state is changed before the detail is opened, so each case starts from a newly
    // opened detail.
    db.exec(std::string("UPDATE VORTA_FIS.EMPRESA SET UF = '") + c.uf +
            "' WHERE CODIGO_EMPRESA = 1");
    NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
      d.PageControl1->userSelect(d.TabSheet3);
      if (*c.mensagem) ui.expectDlg(mtError, c.mensagem);
      // Typed into the combo, then the clerk moves on to the rows.
      d.Edit1->SetFocus();
      d.Edit1->SetText(c.natureza);
      // Setting the text does not move the focus. Clearing the active control makes the combo lose
      // it, and the nature is checked at that point.
      Application().Dispatch([&] { d.SetActiveControl(nullptr); }, d.Edit1);
      if (!*c.mensagem) {
        // An accepted nature shows its text in this label, which tells acceptance apart from a
        // check that never ran.
        EXPECT_FALSE(d.Label19->Caption.empty());
      }
    });
  }
}

// The other-tax row: type 7 takes the note's total; an NF-e company types
// no tax the system generates.
TEST_F(NotaItens, AnOtherTaxRowTakesTheNotesTotalOrIsRefusedForAnNFeCompany) {
  db.exec("DELETE FROM VORTA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO IN (3, 7)");
  db.exec(
      "INSERT INTO VORTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA) VALUES (3, "
      "'PIS', 1), (7, 'FUNRURAL', 1)");
  // The link uses whatever country the company has, which the fixture sets to 77. Only type 7 is
  // linked here, not type 3.
  db.exec(
      "INSERT INTO VORTA_FIS.PAIS_TIPO_IMPOSTO (ID_PAIS, CODIGO_TIPO_IMPOSTO) SELECT ID_PAIS, "
      "7 FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  Nota(1000);
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
    d.PageControl1->userSelect(d.TabSheet4);
    ui.onModal<TF_NotaEntradaDetalheOutraTributacao>([&](TF_NotaEntradaDetalheOutraTributacao& f) {
      f.DBEdit4->typeAndLeave("7");
      // The base of 1000 comes from the note's total without being typed, and 2,5% of it gives the
      // tax of 25 checked below.
      EXPECT_DOUBLE_EQ(d.Q_Outra_Tributacao->FieldByName("BASE_CALCULO")->AsFloat(), 1000);
      EXPECT_FALSE(f.DBEdit3->Enabled());
      f.DBEdit2->typeAndLeave("2,5");
      EXPECT_DOUBLE_EQ(d.Q_Outra_Tributacao->FieldByName("IMPOSTO_CREDITADO")->AsFloat(), 25);
      f.B_Grava->userClick();
    });
    d.SpeedButton20->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.TRIBUTACAO_ENTRADA",
                     "CODIGO_TIPO_IMPOSTO = 7 AND BASE_CALCULO = 1000 AND IMPOSTO_CREDITADO = 25 "
                     "AND CODIGO_TIPO_TRIBUTACAO = 1"),
            1);
  // The parameter is switched on only after the type 7 row has been saved, so the first half of
  // the test is not subject to the NF-e rule.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_NFE = 1");
  NoDetalhe([&](TF_NotaEntradaDetalhe& d) {
    d.PageControl1->userSelect(d.TabSheet4);
    ui.onModal<TF_NotaEntradaDetalheOutraTributacao>([&](TF_NotaEntradaDetalheOutraTributacao& f) {
      // This refusal comes as the tax code is left, not at the save, so it has to be expected
      // before the typing.
      ui.expectDlg(mtError,
                   "O imposto selecionado não pode ser incluído manualmente, ele deve ser "
                   "parametrizado no sistema para gerar automaticamente!");
      f.DBEdit4->typeAndLeave("3");
      // Leaving asks about the refused row; "No" drops it.
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      f.B_Sair->userClick();
    });
    d.SpeedButton20->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.TRIBUTACAO_ENTRADA", "CODIGO_TIPO_IMPOSTO = 3"), 0);
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

// For an NF-e company an item already on the note keeps its species,
// quantity and price; only its taxes may change.
TEST_F(NotaItens, AnNFeCompanysSpeciesItemKeepsItsQuantitiesWhenChanged) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 2");
  // Passing true leaves a species item already on the note, and the first form below opens that
  // item for changing.
  Nota(0, true);
  NoDetalhe(
      [&](TF_NotaEntradaDetalhe& d) {
        d.PageControl1->userSelect(d.TabSheet5);
        ui.onModal<TF_NotaEntradaDetalheItemEspecie>([&](TF_NotaEntradaDetalheItemEspecie& f) {
          // The three fields are read-only for the existing item, while the rate field stays open,
          // so its taxes can still be corrected.
          for (TDBEdit* e : {f.DBEdit1, f.DBEdit2, f.DBEdit3}) EXPECT_TRUE(e->ReadOnly);
          EXPECT_FALSE(f.SpeedButton2->Enabled());
          EXPECT_FALSE(f.dbeAliquota->ReadOnly);
          // Nothing was changed, so no question is expected on leaving. The new item further down
          // does bring the question, even with nothing typed.
          f.B_Sair->userClick();
        });
        d.SpeedButton9->userClick();
        ui.onModal<TF_NotaEntradaDetalheItemEspecie>([&](TF_NotaEntradaDetalheItemEspecie& f) {
          // The lock belongs to items already on the note: a new item of the same company still
          // takes a quantity.
          EXPECT_FALSE(f.DBEdit2->ReadOnly);
          ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
          f.B_Sair->userClick();
        });
        d.SpeedButton6->userClick();
      },
      true);
}

}  // namespace
}  // namespace vorta
