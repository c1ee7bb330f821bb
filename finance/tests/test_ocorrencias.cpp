// Deleting a payable title's occurrence: only a user allowed to delete
// occurrences, of a type the user may use, and not one a logistics
// occurrence owns; each refusal keeps the row.
#include <gtest/gtest.h>

#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/tests/FinanceTest.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

class Ocorrencias : public FinanceTest {
 protected:
  Ocorrencias() {
    InsereTitulo(10, 300);
    db.exec(
        "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
        "TIPO_COMPLEMENTO) VALUES (3, 'OBSERVACAO', 0, 'N')");
    db.exec(
        "INSERT INTO VORTA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, "
        "ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, DATA_CRIACAO) VALUES (1, 3, "
        "10, DATE '2024-03-15', USER, DATE '2024-03-15')");
  }
  void Exclui() {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheet5);
      d.B_ExcluiOcorrencia->userClick();
    });
  }
};

TEST_F(Ocorrencias, EachRefusalKeepsTheOccurrence) {
  const std::string usuario = db.value("SELECT USER FROM DUAL").AsString();
  const struct {
    const char* caso;
    std::string preparo;
    TMsgDlgType tipo;
    std::string mensagem;
  } casos[] = {
      {"user without the right", "UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 0",
       mtInformation, "Usuário não possui permissão para excluir a Ocorrência !"},
      {"type of other users",
       "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (3, "
       "'FULANO')",
       mtError,
       "Operação não permitida! Usuário: \"" + usuario +
           "\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"},
      {"logistics' occurrence",
       "INSERT INTO VORTA_FIN.OCORRENCIA_LOGISTICA (ID_OCORRENCIA_LOGISTICA, "
       "ID_HISTORICO_OCORRENCIA) VALUES (77, 1)",
       mtInformation,
       "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 1");
    db.exec("DELETE FROM VORTA_FIN.OCORRENCIA_PAGAR_USUARIO");
    db.exec("DELETE FROM VORTA_FIN.OCORRENCIA_LOGISTICA");
    db.exec(c.preparo);
    ui.expectDlg(c.tipo, c.mensagem);
    Exclui();
    EXPECT_EQ(Quantos("VORTA_FIN.HISTORICO_OCORRENCIA"), 1);
  }
}

TEST_F(Ocorrencias, AnAllowedUserDeletesIt) {
  db.exec(
      "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (3, "
      "USER)");
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  Exclui();
  EXPECT_EQ(Quantos("VORTA_FIN.HISTORICO_OCORRENCIA"), 0);
}

}  // namespace
