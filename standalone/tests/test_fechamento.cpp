// Closing a stand-alone note for emission: a sound note is closed (issued at
// once when its category's NF-e goes out elsewhere, its NF-e then marked
// authorised), a divergent one stays open on its divergences, and a closed
// note can be reopened.
#include <gtest/gtest.h>

#include <string>

#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

class Fechamento : public StandaloneTest {
 protected:
  // Note 8 of 100,00 of company 1, number 88, series 1; with `itens` one
  // item that adds up to it.
  Fechamento() {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, ESPECIE, SERIE, ORIGEM, DATA_EMISSAO, DATA_SAIDA, CODIGO_INDICE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, TOTAL_PRODUTOS, VALOR_TOTAL, FINALIDADE_EMISSAO) "
        "VALUES (8, 88, 1, 10, 'NFE', '1', 'M', 45366, 45366, 1, 30, 100, 100, '1')");
  }
  void Item() {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, "
        "SEQUENCIAL_NOTA_SAIDA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (1, 8, 10, 10, 100)");
  }
  std::string Situacao() {
    return db.value("SELECT NVL(SITUACAO, '-') FROM VORTA_MAT.NOTA_SAIDA").AsString();
  }
};

TEST_F(Fechamento, ASoundNoteClosesAndReopens) {
  Item();
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_EQ(d.b_conferir_nota->Caption, "Fec&har");
    d.b_conferir_nota->userClick();
  });
  Lista().B_Altera->userClick();
  EXPECT_EQ(Situacao(), "G");
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    ASSERT_EQ(d.b_conferir_nota->Caption, "&Reabrir");
    EXPECT_FALSE(d.DBEdit6->Enabled() && !d.DBEdit6->ReadOnly);  // closed: nothing typed
    d.b_conferir_nota->userClick();
    EXPECT_EQ(d.b_conferir_nota->Caption, "Fec&har");
    EXPECT_EQ(d.Fechar1->Caption, "Fecha&r");
    d.B_Sair->userClick();
  });
  Lista().B_Altera->userClick();
  EXPECT_EQ(Situacao(), "-");
  EXPECT_EQ(Lista().Q_Nota_Saida->FieldByName("SITUACAO_NOTA")->AsString(), "P");
}

TEST_F(Fechamento, ADivergentNoteStaysOpenOnItsDivergences) {
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.b_conferir_nota->userClick();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.PageControl1->ActivePage(), d.tsDivergencias);
    EXPECT_EQ(d.Q_Divergencias->FieldByName("DESCRICAO")->AsString(), "Nota sem itens.");
    EXPECT_EQ(d.b_conferir_nota->Caption, "Fec&har");
    d.B_Sair->userClick();
  });
  Lista().B_Altera->userClick();
  EXPECT_EQ(Situacao(), "-");
  EXPECT_EQ(Lista().Q_Nota_Saida->FieldByName("SITUACAO_NOTA")->AsString(), "D");
}

TEST_F(Fechamento, ANoteOfACategoryTransmittedElsewhereIsIssuedAtOnce) {
  Item();
  Parametro("UTILIZA_NFE", "0");
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NFE_TRANSMITIDA_FORA_SISTEMA = 1");
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, SERIE, CODIGO_EMPRESA, "
      "NUMERO_DOCUMENTO, TIPO_DOCUMENTO, SITUACAO) VALUES (700, 8, '1', 1, 88, 1, 'D'), "
      "(701, 8, '1', 1, 88, 2, 'D')");
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.b_conferir_nota->userClick();
  });
  Lista().B_Altera->userClick();
  EXPECT_EQ(Situacao(), "I");
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 700")
                .AsString(),
            "A");
  // Only the outgoing document of the note is authorised.
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 701")
                .AsString(),
            "D");
}

}  // namespace
}  // namespace vorta
