// The import page of an item of an import note: the declaration with its
// clearance and exporter, the intermediary and transport route, and the
// declaration's additions, which stand or fall with the item's save.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Drives the item form as a clerk would, by scripted clicks and typing, then checks the form's
// fields while it is open and the stored rows through SQL. The constructor seeds the catalogue and
// one note, NovoItem opens a new item on that note and hands it to the test's own steps, and
// Declaracao and NovaAdicao fill in what those steps build on. Handlers for dialogs and modal
// forms are set up before the click that brings them up. Rows counted after NovoItem returns show
// what outlived both forms.
class ItemImportacaoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;
  using Adicao = TF_NotaEntradaDetalheItemAdicao_Novo;

  // Supplier codes and entity ids differ by 100 (53 and 153), so a query that expects one fails if
  // the other was stored. Entity 154 has no supplier row at all. The first UPDATE has no WHERE, so
  // each category already present is marked as import before the note is inserted.
  ItemImportacaoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', IMPORTACAO = 1",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
             "CODIGO_ALMOXARIFADO, TIPO_MATERIAL) VALUES (10, 'TRIPA NATURAL', 'KG', 'D', 1, 'M')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             "INSERT INTO VORTA_MAT.ESTADO (UF, NOME) VALUES ('EX', 'EXTERIOR')",
             // 52 an inactive supplier, 53 the foreign packer that exports and makes
             // the goods; 154 a trading company.
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES "
             "(152, 152, 'ANTIGO FORNECEDOR'), (153, 153, 'CASINGS DEL SUR SA'), (154, 154, "
             "'TRADING PORTO SECO')",
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, "
             "SITUACAO) VALUES (52, 152, 'ANTIGO FORNECEDOR', 'I'), (53, 153, 'CASINGS DEL SUR "
             "SA', 'A')",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }

  // Expects a query that yields one number, such as a COUNT. The value is read as a float and cut
  // to an int.
  int Conta(const std::string& sql) { return static_cast<int>(db.value(sql).AsFloat()); }

  // A new item of 100 kg at 7.50 on note 101, with its import page shown.
  void NovoItem(const std::function<void(Item&)>& acao) {
    // The ASSERT below ends only NovoItem when it fails. The calling test still goes on to its own
    // counts, which then fail as well or, where they expect 0, say nothing about the form.
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    // The handlers nest in the order the forms open: list, note detail, item. They hold acao and
    // one another's context by reference, so they have to run during the clicks below, before
    // NovoItem returns.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>([&](Item& i) {
        ASSERT_TRUE(i.TS_Importacao->TabVisible);
        // Only material, quantity, price and total are typed, with a decimal comma: 100 at 7,5
        // gives the 750. The declaration stays empty, so an item saved at this point is refused.
        i.DBEdit1->typeAndLeave("10");
        i.DBEdit13->typeAndLeave("100");
        i.DBEdit3->typeAndLeave("7,5");
        i.DBEdit14->typeAndLeave("750");
        // The callback has to end the item form itself, by a save that goes through or by B_Sair,
        // because nothing after it does.
        acao(i);
      });
      d.b_add_item->userClick();
      // Leaves the note without saving it. An item saved on its own form is still found
      // afterwards, so its storage doesn't hang on the note's save.
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  // Fills each field that the gap test below empties in turn, so the item can be saved afterwards.
  // It ends on tsValoresImportacao; a caller that needs another page has to select it.
  static void Declaracao(Item& i) {
    i.PageControl3->userSelect(i.tsDeclaracao);
    i.rgTipoDI->userSelect(0);
    i.edtNumeroDI->typeAndLeave("2400012345");
    i.edtDataRegistroDI->typeAndLeave("10/03/2024");
    // Typed in small letters on purpose, so that the field reading "SP" later shows the
    // conversion.
    i.DBEdit66->typeAndLeave("sp");
    i.edtLocalDesembaraco->typeAndLeave("PORTO DE SANTOS");
    i.edtDataDesembaraco->typeAndLeave("12/03/2024");
    i.DBEdtExportador->typeAndLeave("53");
    i.PageControl3->userSelect(i.tsValoresImportacao);
    i.edtBaseImportacao->typeAndLeave("800");
    i.edtDespesasAduaneiras->typeAndLeave("35");
    i.edtIOF->typeAndLeave("0");
  }

  // Adds one addition through its own form. The button saves the item first, so the declaration
  // must already be complete or the form won't open.
  static void NovaAdicao(Item& i, ScriptedInteraction& ui, const std::string& numero,
                         const std::string& fabricante) {
    // The handler keeps its own copies of both strings and so doesn't depend on the caller's
    // arguments. The discount typed as 12,5 is stored as 12.5.
    ui.onModal<Adicao>([numero, fabricante](Adicao& a) {
      a.DBEdtNumeroAdicao->typeAndLeave(numero);
      a.DBEdtCodFabricante->typeAndLeave(fabricante);
      a.DBEdtDesconto->typeAndLeave("12,5");
      a.B_Grava->userClick();
    });
    i.PageControl3->userSelect(i.tsAdicao);
    i.SpeedButton12->userClick();
  }
};

TEST_F(ItemImportacaoTest, TheDeclarationAndItsAdditionsAreSavedWithTheItem) {
  NovoItem([&](Item& i) {
    Declaracao(i);
    // the state is typed in capitals and named; the exporter is stored as its entity
    EXPECT_EQ(i.MainTable->FieldByName("UF_DESEMBARACO")->AsString(), "SP");
    EXPECT_EQ(i.MainTable->FieldByName("UF_DESEMBARACO_DESCRICAO")->AsString(), "SAO PAULO");
    EXPECT_EQ(i.MainTable->FieldByName("RAZAO_FORNECEDOR_EXPORTADOR")->AsString(),
              "CASINGS DEL SUR SA");
    NovaAdicao(i, ui, "001", "53");
    // The addition shows up in the item's list as soon as its form is saved, before the item's own
    // B_Grava.
    EXPECT_EQ(i.Q_Adicao->RecordCount(), 1);
    EXPECT_EQ(i.Q_Adicao->FieldByName("RAZAO_SOCIAL_FABRICANTE")->AsString(), "CASINGS DEL SUR SA");
    i.B_Grava->userClick();
  });
  // One typed code fills two columns: 53 stays as the supplier code and 153 is stored as its
  // entity. TIPO_DI = 0 is the first choice of the radio group.
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE TIPO_DI = 0 AND NUMERO_DI = "
                  "'2400012345' AND UF_DESEMBARACO = 'SP' AND LOCAL_DESEMBARACO = 'PORTO DE "
                  "SANTOS' AND ID_ENTIDADE_EXPORTADOR = 153 AND CODIGO_FORNECEDOR_EXPORTADOR = 53 "
                  "AND BASE_CALCULO_IMPORTACAO = 800 AND DESPESAS_ADUANEIRAS = 35"),
            1);
  // the manufacturer is its entity, not its supplier code
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_ADICAO A, VORTA_MAT.ITEM_ENTRADA I "
                  "WHERE A.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA AND "
                  "A.NUMERO_ADICAO = '001' AND A.CODIGO_FABRICANTE = 153 AND A.DESCONTO = 12.5"),
            1);
}

// The item was stored for its addition; "No" when leaving takes back the
// item and the addition together.
TEST_F(ItemImportacaoTest, AnItemLeftWithoutSavingLeavesNoAddition) {
  NovoItem([&](Item& i) {
    Declaracao(i);
    // One opening of the form takes three saves: without a number, with manufacturer 52, then with
    // 53. Each refusal leaves the form open with what was typed, so only the failing field is
    // entered again.
    ui.onModal<Adicao>([&](Adicao& a) {
      ui.expectDlg(mtWarning, "O campo número adição deve ser informado!");
      a.B_Grava->userClick();
      a.DBEdtNumeroAdicao->typeAndLeave("001");
      // an inactive supplier is no manufacturer
      a.DBEdtCodFabricante->typeAndLeave("52");
      EXPECT_TRUE(a.MainTable->FieldByName("RAZAO_SOCIAL_FABRICANTE")->IsNull());
      ui.expectDlg(mtWarning, "Código do Fabricante inválido ou não informado!");
      a.B_Grava->userClick();
      a.DBEdtCodFabricante->typeAndLeave("53");
      a.B_Grava->userClick();
    });
    i.PageControl3->userSelect(i.tsAdicao);
    i.SpeedButton12->userClick();
    // Both tables are checked for 0 rows at the end. This count of 1 shows that the addition
    // really was written first, so the later 0 comes from taking it back.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_ADICAO"), 1);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_ADICAO"), 0);
}

TEST_F(ItemImportacaoTest, AnItemTheChecksRefuseOpensNoAddition) {
  NovoItem([&](Item& i) {
    // no declaration yet: the item's save stops before the addition form
    ui.expectDlg(mtWarning, "Para nota de importação é necessário informar o Número DI!");
    i.PageControl3->userSelect(i.tsAdicao);
    i.SpeedButton12->userClick();
    // The refused save writes no row, yet the typed values are still pending, which is why leaving
    // asks for confirmation next.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
}

// Each gap in the declaration stops the save with its message and takes the
// clerk to the page and field that is missing; 0 is a value for customs
// expenses and IOF, not for the import-tax base.
TEST_F(ItemImportacaoTest, AGapInTheDeclarationShowsItsPageAndField) {
  NovoItem([&](Item& i) {
    Declaracao(i);
    // In each row, vazio is the entry that counts as missing and antes the one that mends it.
    // Missing is not always blank: the exporter uses the inactive 52 and the tax base uses 0.
    // Members are named by pointer because the form exists only inside the handler.
    const struct {
      TDBEdit* Item::*campo;
      const char* vazio;
      const char* antes;
      TTabSheet* Item::*pagina;
      const char* mensagem;
    } casos[] = {
        {&Item::edtNumeroDI, "", "2400012345", &Item::tsDeclaracao,
         "Para nota de importação é necessário informar o Número DI!"},
        {&Item::edtDataRegistroDI, "", "10/03/2024", &Item::tsDeclaracao,
         "Para nota de importação é necessário informar a Data Registro DI!"},
        {&Item::DBEdtExportador, "52", "53", &Item::tsDeclaracao,
         "Código do exportador incorreto ou não informado!"},
        {&Item::DBEdit66, "", "SP", &Item::tsDeclaracao,
         "Para nota de importação é necessário informar a UF Desembaraço!"},
        {&Item::edtLocalDesembaraco, "", "PORTO DE SANTOS", &Item::tsDeclaracao,
         "Para nota de importação é necessário informar o Local Desembaraço!"},
        {&Item::edtDataDesembaraco, "", "12/03/2024", &Item::tsDeclaracao,
         "Para nota de importação é necessário informar a Data Desembaraco!"},
        {&Item::edtBaseImportacao, "0", "800", &Item::tsValoresImportacao,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de "
         "Importação!"},
        {&Item::edtDespesasAduaneiras, "", "0", &Item::tsValoresImportacao,
         "Para nota de importação é necessário informar o valor de despesas aduaneiras!"},
        {&Item::edtIOF, "", "0", &Item::tsValoresImportacao,
         "Para nota de importação é necessário informar o imposto sobre operações "
         "financeiras (IOF)!"},
    };
    // Each pass breaks one field and mends it at the end, so the next pass has a single gap and
    // only its own message can come up.
    for (const auto& c : casos) {
      SCOPED_TRACE(c.mensagem);
      TDBEdit* campo = i.*c.campo;
      i.PageControl3->userSelect(i.*c.pagina);
      campo->typeAndLeave(c.vazio);
      // The clerk is elsewhere on the form when saving.
      i.PageControl3->userSelect(i.tsIntermediador);
      // Focus has to be away from the field under test; otherwise the page and focus checks below
      // would hold even if the save moved nothing.
      i.DBEdit13->userClick();
      ui.expectDlg(mtWarning, c.mensagem);
      i.B_Grava->userClick();
      EXPECT_EQ(i.PageControl1->ActivePage(), i.TS_Importacao);
      EXPECT_EQ(i.PageControl3->ActivePage(), i.*c.pagina);
      EXPECT_EQ(i.ActiveControl(), campo);
      EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
      campo->typeAndLeave(c.antes);
    }
    // With all fields mended, the same button saves without a warning. Customs expenses went from
    // 35 to "" and back as 0, so the query below looks for 0, not 35.
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE DESPESAS_ADUANEIRAS = 0 AND "
                  "IOF = 0 AND BASE_CALCULO_IMPORTACAO = 800"),
            1);
}

TEST_F(ItemImportacaoTest, LookupsThatFindNothingClearWhatTheyFilled) {
  NovoItem([&](Item& i) {
    // Exporter 53 is resolved here first, so the nulls after typing 52 show values being cleared,
    // not values that were never filled.
    Declaracao(i);
    TQuery* item = i.MainTable;
    i.PageControl3->userSelect(i.tsDeclaracao);
    i.DBEdtExportador->typeAndLeave("52");
    EXPECT_TRUE(item->FieldByName("RAZAO_FORNECEDOR_EXPORTADOR")->IsNull());
    EXPECT_TRUE(item->FieldByName("ID_ENTIDADE_EXPORTADOR")->IsNull());

    i.PageControl3->userSelect(i.tsIntermediador);
    i.rgTipoIntermediador->userSelect("Importação por conta e ordem");
    EXPECT_TRUE(i.DBIntermediador->Visible());
    // 154 is found although it is no supplier, so the intermediary is looked up among the
    // entities, unlike the exporter.
    i.DBIntermediador->typeAndLeave("154");
    EXPECT_EQ(item->FieldByName("NOME_INTERMEDIADOR")->AsString(), "TRADING PORTO SECO");
    // Changing the import type hides the field and also empties the id and name behind it, so no
    // unseen intermediary stays on the item.
    i.rgTipoIntermediador->userSelect("Importação por conta própria");
    EXPECT_FALSE(i.DBIntermediador->Visible());
    EXPECT_TRUE(item->FieldByName("IMPORT_ID_ENTIDADE_INTER")->IsNull());
    EXPECT_TRUE(item->FieldByName("NOME_INTERMEDIADOR")->IsNull());

    i.rgViaTransporteIntermediador->userSelect("Marítima");
    ASSERT_TRUE(i.DBEValorAdicionalRenovacao->Visible());
    i.DBEValorAdicionalRenovacao->typeAndLeave("180");
    // The 180 typed for sea transport must not survive the change to air, where its field is
    // hidden.
    i.rgViaTransporteIntermediador->userSelect("Aérea");
    EXPECT_FALSE(i.DBEValorAdicionalRenovacao->Visible());
    EXPECT_EQ(item->FieldByName("IMPORT_VALOR_ADICIONAL_RENOV")->AsFloat(), 0);

    // "EX" is no state of clearance: nameless, and the save refuses it
    i.PageControl3->userSelect(i.tsDeclaracao);
    // The seed data does hold a state EX with a name, so the empty description comes from EX being
    // left out, not from a missing row.
    i.DBEdit66->typeAndLeave("ex");
    EXPECT_EQ(item->FieldByName("UF_DESEMBARACO")->AsString(), "EX");
    EXPECT_TRUE(item->FieldByName("UF_DESEMBARACO_DESCRICAO")->IsNull());
    // The exporter is still the inactive 52 at this point, yet the warning expected is the one
    // about EX, so that check has to report before the exporter's.
    ui.expectDlg(mtWarning, "UF do desembaraço deve ser diferente de EX!");
    i.B_Grava->userClick();
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
}

}  // namespace
