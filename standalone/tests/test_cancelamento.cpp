// Cancelling a stand-alone note inside the system: the package's
// cancellation, the reason and status, the assets and the instructed
// receivable titles are one piece of work; a transfer already received by the
// destination plant, read through that plant's database link, refuses it.
#include <gtest/gtest.h>

#include <string>

#include "standalone/note/U_Nota_Avulsa_Cancela.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

class Cancelamento : public StandaloneTest {
 protected:
  Cancelamento() {
    Parametro("UTILIZA_NFE", "0");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, ESPECIE, SERIE, ORIGEM, SITUACAO, DATA_EMISSAO, DATA_SAIDA, CODIGO_INDICE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, TOTAL_PRODUTOS, VALOR_TOTAL) "
        "VALUES (7, 77, 1, 10, 'NFE', '1', 'M', 'I', 45366, 45366, 1, 30, 100, 100)");
    // One instructed title and one without instructions.
    for (int t : {71, 72}) {
      db.exec(
          "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, "
          "CODIGO_EMPRESA, VALOR) VALUES (:T, 7, 1, 50)",
          {{"T", Variant(t)}});
      db.exec(
          "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
          "SEQUENCIAL_NOTA_SAIDA) VALUES (:T, 7)",
          {{"T", Variant(t)}});
    }
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, ORIGEM) VALUES (71, "
        "'A')");
  }

  // The clerk asks for the cancellation of the note on the list, types the
  // reason and confirms; `recusa`: the refusal then shown.
  void Cancela(const std::string& motivo, const std::string& recusa = {}) {
    ui.onModal<TF_Nota_Avulsa_Cancela>([&](TF_Nota_Avulsa_Cancela& f) {
      f.Edit1->typeText(motivo);
      ui.expectDlg(mtInformation, "Confirma o cancelamento da Nota de Saida!").reply(mrYes);
      if (!recusa.empty()) ui.expectDlg(mtError, recusa);
      f.B_OK->userClick();
    });
    TF_Nota_Avulsa& lista = Lista();
    if (!lista.CkbEmitidas->Checked()) {
      lista.CkbEmitidas->userClick();
      lista.B_Localiza->userClick();
    }
    lista.b_cancela->userClick();
    Application().ProcessMessages();  // the released dialog goes
  }

  // A transfer of the note to a warehouse of company 2, whose database the
  // link `link` names.
  void Transferencia(const std::string& link) {
    db.exec(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, DBLINK) VALUES (2, 'FILIAL', "
        ":L)",
        {{"L", Variant(link)}});
    db.exec(
        "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (20, 2)");
    db.exec(
        "INSERT INTO VORTA_MAT.TRANSFERENCIA (SEQUENCIAL_NOTA_SAIDA, CODIGO_ALMOXARIFADO_DESTINO) "
        "VALUES (7, 20)");
    db.exec("INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (5, 100)");
  }

  std::string Nota() {
    return db
        .value(
            "SELECT SITUACAO || '/' || NVL(OBSERVACOES_LIVROS_FISCAIS, '-') || '/' || "
            "DECODE(DATA_CANCELAMENTO, NULL, 'aberta', 'cancelada') FROM VORTA_MAT.NOTA_SAIDA "
            "WHERE SEQUENCIAL_NOTA_SAIDA = 7")
        .AsString();
  }
  long long TitulosBaixados() {
    return db.count("VORTA_FIN.TITULO_RECEBER", "DATA_BAIXA IS NOT NULL");
  }
};

TEST_F(Cancelamento, CancelsTheNoteAndOnlyItsInstructedTitles) {
  Cancela("ERRO DE DIGITACAO");
  EXPECT_EQ(Nota(), "C/ERRO DE DIGITACAO/cancelada");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER",
                     "DATA_BAIXA IS NOT NULL AND SEQUENCIAL_TITULO_RECEBER = 71"),
            1);
  EXPECT_EQ(TitulosBaixados(), 1);
}

TEST_F(Cancelamento, AFailingTitleLeavesTheNoteAsItWas) {
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET DATA_BAIXA = 45300 WHERE SEQUENCIAL_TITULO_RECEBER = 71");
  Cancela("ERRO");
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("O título a receber já está baixado!"), std::string::npos);
  // The package's cancellation went back with the rest.
  EXPECT_EQ(Nota(), "I/-/aberta");
}

TEST_F(Cancelamento, ATransferTheDestinationPlantReceivedRefusesIt) {
  TestDatabase filial;
  db.connection().AttachLink("FILIAL2", filial.uri());
  filial.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
      "CODIGO_FORNECEDOR, DATA_EMISSAO) VALUES (1, 77, 5, 45366)");
  Transferencia("FILIAL2");
  Cancela("ERRO",
          "Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de "
          "mesmo número ligada à ela! ");
  EXPECT_EQ(Nota(), "I/-/aberta");
  EXPECT_EQ(TitulosBaixados(), 0);

  // Not received there yet: the note is cancelled.
  filial.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
  Cancela("ERRO");
  EXPECT_EQ(Nota(), "C/ERRO/cancelada");
}

TEST_F(Cancelamento, ALinkNameThatIsNoPlainNameNeverReachesTheStatement) {
  Transferencia("FILIAL2 NE, VORTA.USUARIO");
  Cancela("ERRO");
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("Nome inválido para o SQL"), std::string::npos);
  EXPECT_EQ(Nota(), "I/-/aberta");
}

}  // namespace
}  // namespace vorta
