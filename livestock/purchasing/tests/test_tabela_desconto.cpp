// The order's copy of the carcass discount table on its page: entries of
// the company's table copied in by filter, and a copied entry's percentage
// changed for the order alone.
#include <gtest/gtest.h>

#include <string>

#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "livestock/purchasing/U_TabelaDescontoDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

// Runs the order's discount tab against a seeded database. The fixture gives company 1 the entries
// 101, 102 and 201, company 2 the entry 901, and order 101 one copy, 1001, of entry 101; the
// counts both tests expect come from this seed. The tests open the order through the list, queue a
// dialog's handler before the click that opens it, and work the form inside that handler. They
// read the tables back after leaving the order without saving it, so what they count was written
// by the dialogs alone.
class TabelaDescontoOrdem : public PurchasingTest {
 protected:
  TabelaDescontoOrdem() {
    for (const char* sql : {
             "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTROLE_DESCONTO = 1",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES "
             "(11, 1, 1, 'Boi leve', 0, 270)",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES "
             "(12, 1, 1, 'Boi pesado', 270, 999)",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES "
             "(21, 1, 2, 'Vaca', 0, 999)",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO) VALUES "
             "(1, 'Macho')",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(1, 'Boa')",
             "INSERT INTO VORTA_PEC.TABELA_DESCONTO (ID_TABELA_DESCONTO, CODIGO_EMPRESA, "
             "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, "
             "PERCENTUAL_DESCONTO) VALUES (101, 1, 11, 1, 1, 2.5)",
             "INSERT INTO VORTA_PEC.TABELA_DESCONTO (ID_TABELA_DESCONTO, CODIGO_EMPRESA, "
             "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, "
             "PERCENTUAL_DESCONTO) VALUES (102, 1, 12, 1, 1, 1)",
             "INSERT INTO VORTA_PEC.TABELA_DESCONTO (ID_TABELA_DESCONTO, CODIGO_EMPRESA, "
             "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, "
             "PERCENTUAL_DESCONTO) VALUES (201, 1, 21, 1, 1, 3)",
             // Another company's entry of the ox is never offered.
             "INSERT INTO VORTA_PEC.TABELA_DESCONTO (ID_TABELA_DESCONTO, CODIGO_EMPRESA, "
             "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, "
             "PERCENTUAL_DESCONTO) VALUES (901, 2, 11, 1, 1, 8)",
             "INSERT INTO VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO (ID_OC_TABELA_DESCONTO, "
             "ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO) VALUES "
             "(1001, 101, 101, 2.5)",
         })
      db.exec(sql);
    InsereOrdem({101, kHoje, "PE"});
  }

  // The condition is joined to the order's own with AND as plain SQL text, so one that contains OR
  // needs its own parentheses. The default 1 = 1 keeps the clause complete and counts the order's
  // copies whatever they hold.
  long long Copias(const std::string& onde = "1 = 1") {
    return db.count("VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO",
                    "ID_ORDEM_COMPRA_GADO = 101 AND " + onde);
  }
};

// The filters name what they pick ("< Todas > " for 0, nothing for an
// unknown code); a weight class of another species than the species picks
// nothing; all at 0 offer every entry of the company the order does not
// hold, copied with the company's percentage once confirmed, and offered no
// more.
TEST_F(TabelaDescontoOrdem, TheCopyDialogCopiesTheCompanysEntriesTheOrderLacks) {
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ASSERT_TRUE(d.tabTabelaDesconto->TabVisible);
    EXPECT_EQ(d.Q_TabelaDesconto->RecordCount(), 1);
    // 270 is the upper weight of class 11, reached from copy 1001 through entry 101; the field
    // shows it with three decimals and a decimal comma.
    EXPECT_EQ(d.Q_TabelaDesconto->FieldByName("PESO_FINAL")->DisplayText(), "270,000");
    d.PageControl2->userSelect(d.TabSheet2);
    d.pageControlItens->userSelect(d.tabTabelaDesconto);
    ui.onModal<TF_OrdemCompraDetalheInsereTabelaDesconto>(
        [&](TF_OrdemCompraDetalheInsereTabelaDesconto& f) {
          EXPECT_NE(f.txtEmpresa->Caption.find("01 - FRIGORIFICO MODELO LTDA"), std::string::npos);
          f.nedtEspecie->typeAndLeave("9");
          EXPECT_EQ(f.txtEspecie->Caption, "");
          f.nedtEspecie->typeAndLeave("1");
          EXPECT_EQ(f.txtEspecie->Caption, "Boi Gordo");
          // Class 21 belongs to species 2 while the species filter still holds 1. Its name is
          // looked up all the same, but the two filters together match no entry, hence a warning
          // instead of the question.
          f.nedtClassificacao->typeAndLeave("21");
          EXPECT_EQ(f.txtClassificacao->Caption, "Vaca");
          ui.expectDlg(mtWarning, "Não existem registros a serem gerado(s).");
          f.btnConfirma->userClick();

          f.nedtClassificacao->typeAndLeave("0");
          EXPECT_EQ(f.txtClassificacao->Caption, "< Todas > ");
          f.nedtEspecie->typeAndLeave("0");
          // Entries 102 and 201 make the 2: entry 101 is already held through copy 1001, and 901
          // is company 2's.
          ui.expectDlg(mtConfirmation, "Existem 2 registro(s) a ser(em) gerados. Deseja continuar?")
              .reply(mrNo);
          f.btnConfirma->userClick();
          // Answering no writes nothing and leaves the dialog usable, so the same question can be
          // answered yes next.
          EXPECT_EQ(Copias(), 1);
          ui.expectDlg(mtConfirmation, "Existem 2 registro(s) a ser(em) gerados. Deseja continuar?")
              .reply(mrYes);
          f.btnConfirma->userClick();
          EXPECT_EQ(f.barraDeProgresso->Position, 2);
        });
    d.btnIncluirTabelaDesconto->userClick();
    // Copy 1001 plus the two new ones: the order's grid has been read again by the time the click
    // returns.
    EXPECT_EQ(d.Q_TabelaDesconto->RecordCount(), 3);

    ui.onModal<TF_OrdemCompraDetalheInsereTabelaDesconto>(
        [&](TF_OrdemCompraDetalheInsereTabelaDesconto& f) {
          // With the filters left as the dialog opens, the order now holds 101, 102 and 201, so
          // there is nothing to offer.
          ui.expectDlg(mtWarning, "Não existem registros a serem gerado(s).");
          f.btnConfirma->userClick();
          f.B_Sair->userClick();
        });
    d.btnIncluirTabelaDesconto->userClick();
    SaiSemGravar(d);
  });
  // The order was left without saving, yet the copies stay: they are stored when the dialog
  // confirms, not with the order.
  EXPECT_EQ(Copias(), 3);
  EXPECT_EQ(Copias("ID_TABELA_DESCONTO = 201 AND PERCENTUAL_DESCONTO = 3 AND "
                   "USUARIO_CRIACAO = 'VORTA' AND DATA_CRIACAO IS NOT NULL"),
            1);
  EXPECT_EQ(Copias("ID_TABELA_DESCONTO = 901"), 0);
}

// A copied entry's percentage changes for the order alone, with the date
// and user of the change; its keys stay as they are.
TEST_F(TabelaDescontoOrdem, ACopiedEntrysPercentageChangesForTheOrderAlone) {
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet2);
    d.pageControlItens->userSelect(d.tabTabelaDesconto);
    // The copy is edited in the detail form of the discount table; the checks below pin down what
    // that form hides and locks when the order opens it.
    ui.onModal<TF_TabelaDescontoDetalhe>([&](TF_TabelaDescontoDetalhe& f) {
      EXPECT_FALSE(f.B_Novo->Visible());
      EXPECT_FALSE(f.Grava1->Visible);
      EXPECT_TRUE(f.B_Grava->Visible());
      EXPECT_FALSE(f.edtEspecie->Enabled());
      EXPECT_FALSE(f.btnClassificacao->Enabled());
      EXPECT_FALSE(f.edtQualidade->Enabled());
      EXPECT_EQ(f.ActiveControl(), f.edtDesconto);
      // Boi leve is class 11, which shows that the form opened on copy 1001. No row had to be
      // located first, as it is the order's single copy.
      EXPECT_EQ(f.txtClassificacao->Text(), "Boi leve");
      // Typed with a decimal comma; the field and the SQL below read it as 7.5.
      f.edtDesconto->typeAndLeave("7,5");
      f.B_Grava->userClick();
    });
    d.btnAlterarTabelaDesconto->userClick();
    EXPECT_DOUBLE_EQ(d.Q_TabelaDesconto->FieldByName("PERCENTUAL_DESCONTO")->AsFloat(), 7.5);
    SaiSemGravar(d);
  });
  EXPECT_EQ(Copias("PERCENTUAL_DESCONTO = 7.5 AND USUARIO_ALTERACAO = 'VORTA' AND "
                   "DATA_ALTERACAO IS NOT NULL"),
            1);
  // Copy 1001 refers to entry 101, and the change must stop at the copy: the company's own figure
  // is still 2.5.
  EXPECT_EQ(db.count("VORTA_PEC.TABELA_DESCONTO",
                     "ID_TABELA_DESCONTO = 101 AND "
                     "PERCENTUAL_DESCONTO = 2.5"),
            1);
}

}  // namespace
}  // namespace vorta
