// The header's save is one piece of work: changing a saved note's total sets
// its generated receivable titles aside inside the save, so a save a later
// rule refuses keeps them, and a settled title refuses the change before any
// title is touched.
#include <gtest/gtest.h>

#include <string>

#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

class Gravacao : public StandaloneTest {
 protected:
  Gravacao() {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, ESPECIE, SERIE, ORIGEM, DATA_EMISSAO, DATA_SAIDA, CODIGO_INDICE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, TOTAL_PRODUTOS, VALOR_TOTAL, FINALIDADE_EMISSAO) "
        "VALUES (8, 88, 1, 10, 'NFE', '1', 'M', 45366, 45366, 1, 30, 100, 100, '1')");
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_EMPRESA, VALOR) VALUES (81, 8, 1, 100)");
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (81, 8)");
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, ORIGEM) VALUES (81, "
        "'A')");
  }

  // The clerk opens note 8, types a new total and saves; `recusa`, when
  // given, is the error the save shows, after which the clerk leaves
  // without saving.
  void AlteraTotal(const std::string& total, const std::string& recusa = {}) {
    ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
      d.DBEdit7->typeAndLeave(total);
      if (recusa.empty()) {
        d.B_Grava->userClick();
        return;
      }
      ui.expectDlg(mtError, recusa);
      d.B_Grava->userClick();
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      d.B_Sair->userClick();
    });
    Lista().B_Altera->userClick();
  }

  double Total() {
    return db.value("SELECT VALOR_TOTAL FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 8")
        .AsFloat();
  }
};

TEST_F(Gravacao, ANewTotalTakesTheGeneratedTitlesWithIt) {
  AlteraTotal("150");
  EXPECT_EQ(Total(), 150);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.INSTRUCAO_TITULO"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER"), 0);
}

TEST_F(Gravacao, ASaveALaterRuleRefusesKeepsTheTitles) {
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 100");
  AlteraTotal("150",
              "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
              "Entidades! ");
  EXPECT_EQ(Total(), 100);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.INSTRUCAO_TITULO"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER"), 1);
}

TEST_F(Gravacao, ASettledTitleRefusesTheNewTotal) {
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET DATA_BAIXA = 45300");
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.DBEdit7->typeAndLeave("150");
    d.B_Grava->userClick();
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  Lista().B_Altera->userClick();
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Raw,
            "A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados "
            "para esta Nota");
  EXPECT_EQ(Total(), 100);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 1);
}

// A note printed by hand is issued by its own save: the row the save writes
// carries the status, so no later statement (nor a commit of its own) is
// needed to set it.
TEST_F(Gravacao, ANotePrintedByHandIsStoredIssued) {
  // Notes are printed by hand where the invoicing computes by method A.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_A'");
  NovaNota([](TF_Nota_Avulsa_Detalhe& d) { d.DBCheckBox1->userClick(); });
  EXPECT_EQ(db.value("SELECT SITUACAO || '/' || NOTA_MANUAL FROM VORTA_MAT.NOTA_SAIDA "
                     "WHERE SEQUENCIAL_NOTA_SAIDA <> 8")
                .AsString(),
            "I/1");
}

}  // namespace
}  // namespace vorta
