// The note's "Títulos" page: the titles are made once from the payment
// condition, checked against the note's total in cents, and a category
// that forbids titles gets none by any road; the client is held while the
// note has titles; leaving a note billed by a condition without titles
// offers to make them.
#include <gtest/gtest.h>

#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

class TitulosNota : public StandaloneTest {
 protected:
  TitulosNota() {
    db.exec(
        "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
        "CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (3, '28', '28 DIAS')");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (2, "
        "'BOLETO')");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, ESPECIE, SERIE, ORIGEM, DATA_EMISSAO, DATA_SAIDA, CODIGO_INDICE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, TOTAL_PRODUTOS, VALOR_TOTAL, FINALIDADE_EMISSAO, "
        "SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA) "
        "VALUES (8, 88, 1, 10, 'NFE', '1', 'M', 45366, 45366, 1, 30, 1000, 1000.004, '1', 3, 2)");
  }
  void Titulo(int sequencial, double valor) {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR) VALUES (:S, 8, 1, 10, :V)",
        {{"S", Variant(sequencial)}, {"V", Variant(valor)}});
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (:S, 8)",
        {{"S", Variant(sequencial)}});
  }
  // The clerk opens note 8 from the list and works it; leaving asks what
  // `sair` answers.
  void Abre(const std::function<void(TF_Nota_Avulsa_Detalhe&)>& clerk) {
    ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
      clerk(d);
      if (d.Visible()) d.B_Sair->userClick();
    });
    Lista().B_Altera->userClick();
  }
  long long Titulos() { return db.count("VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER"); }
  static constexpr const char* kGerar =
      "Não existe título gerado para esta nota! Deseja gerar um título neste momento?";
};

// The page makes the titles of a note that has none, once; a total that
// differs from them below the cent raises nothing, a cent does.
TEST_F(TitulosNota, ThePageMakesTheTitlesOnceAndChecksThemInCents) {
  Abre([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsTitulos);
    ui.verifyAllConsumed();
    EXPECT_EQ(d.Q_Titulo_Receber->RecordCount(), 1);
    d.PageControl1->userSelect(d.tsCorpo);
    d.PageControl1->userSelect(d.tsTitulos);
    EXPECT_EQ(d.Q_Titulo_Receber->RecordCount(), 1);
  });
  EXPECT_EQ(Titulos(), 1);
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET VALOR = 1000");
  Abre([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsTitulos);
    ui.verifyAllConsumed();
  });
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 1000.01");
  Lista().B_Localiza->userClick();
  Abre([&](TF_Nota_Avulsa_Detalhe& d) {
    ui.expectDlg(mtInformation,
                 "AVISO: O valor total das duplicatas ( 1.000,00 ) não confere com o total da "
                 "nota ( 1.000,01 ) !");
    d.PageControl1->userSelect(d.tsTitulos);
    ui.verifyAllConsumed();
  });
}

// The client is held while the note has titles; deleting the last one
// frees it again, and leaving a condition-billed note without titles
// offers to make them.
TEST_F(TitulosNota, TheClientIsHeldWhileTheNoteHasTitles) {
  Titulo(81, 1000);
  Abre([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsTitulos);
    EXPECT_FALSE(d.DBEdit1->Enabled());
    EXPECT_TRUE(d.b_exclui_titulo->Enabled());
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    ui.expectDlg(mtInformation,
                 "AVISO: O valor total das duplicatas ( 0,00 ) não confere com o total da nota "
                 "( 1.000,00 ) !");
    d.b_exclui_titulo->userClick();
    EXPECT_TRUE(d.DBEdit1->Enabled());
    EXPECT_FALSE(d.b_exclui_titulo->Enabled());
    ui.expectDlg(mtConfirmation, kGerar).reply(mrYes);
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER = 81"), 0);
  EXPECT_EQ(Titulos(), 1);
}

// A category that forbids titles refuses one by hand, makes none on the
// page, asks nothing on leaving and checks no total.
TEST_F(TitulosNota, ACategoryWithoutTitlesGetsNoneByAnyRoad) {
  db.exec(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET OBRIGATORIO_TITULO_RECEBER = 2 "
      "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 30");
  Abre([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsTitulos);
    EXPECT_EQ(d.Q_Titulo_Receber->RecordCount(), 0);
    ui.expectDlg(mtWarning,
                 "Atenção! Para esta Categoria de Saída está configurado que não é permitido "
                 "lançamento de Título a Receber! Verifique!");
    d.b_add_titulo->userClick();
    ui.verifyAllConsumed();
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(Titulos(), 0);
}

// A title typed by hand on the page is stored once and related to the
// note: the list writes it at once for the relation, and the detail's save
// must not write it again.
TEST_F(TitulosNota, ATitleTypedByHandIsStoredOnceWithItsNote) {
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
        "DESCRICAO) VALUES (1, 'DUP', 'DUPLICATA')",
        "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, "
        "'RECEITAS', 'R')",
        "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO, "
        "TIPO_EMPENHO_FINANCEIRO) VALUES (3100, 'VENDA DE CARNES', 1, 1, 1)"})
    db.exec(sql);
  Abre([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsTitulos);
    ui.verifyAllConsumed();
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& t) {
      t.DBEdit_Numero->typeAndLeave("88/2");
      t.DBEdit_Empenho->typeAndLeave("3100");
      t.DBEdit_VencimentoOriginal->typeAndLeave("15/05/2024");
      t.DBEdit_Valor->typeAndLeave("250,00");
      t.B_Grava->userClick();
      ui.verifyAllConsumed();
      if (t.Visible()) t.B_Sair->userClick();
    });
    d.b_add_titulo->userClick();
    ui.verifyAllConsumed();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "NUMERO_TITULO = '88/2' AND VALOR = 250"), 1);
  EXPECT_EQ(Titulos(), 2);
}

// A title made from the note carries its client's name, so the check of
// an inactivated client runs on it: a client inactivated while the title
// is typed is refused when it is saved, and nothing is stored.
TEST_F(TitulosNota, ATitleOfTheNoteNamesItsClientAndRefusesAnInactivatedOne) {
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
        "DESCRICAO) VALUES (1, 'DUP', 'DUPLICATA')",
        "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, "
        "'RECEITAS', 'R')",
        "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO, "
        "TIPO_EMPENHO_FINANCEIRO) VALUES (3100, 'VENDA DE CARNES', 1, 1, 1)"})
    db.exec(sql);
  Abre([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsTitulos);
    ui.verifyAllConsumed();
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& t) {
      EXPECT_EQ(t.MainTable->FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString(), "CLIENTE DEZ");
      db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 100");
      t.DBEdit_Numero->typeAndLeave("88/2");
      t.DBEdit_Empenho->typeAndLeave("3100");
      t.DBEdit_VencimentoOriginal->typeAndLeave("15/05/2024");
      t.DBEdit_Valor->typeAndLeave("250,00");
      ui.expectDlg(mtError,
                   "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o "
                   "Cadastro de Entidades! ");
      t.B_Grava->userClick();
      ui.verifyAllConsumed();
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      if (t.Visible()) t.B_Sair->userClick();
    });
    d.b_add_titulo->userClick();
    ui.verifyAllConsumed();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "NUMERO_TITULO = '88/2'"), 0);
}

}  // namespace
}  // namespace vorta
