/*
 * Gives the tests one company with the least data a stand-alone note needs, and opens the note
 * list and its detail as a clerk would. Derived fixtures build on these rows, so their keys must
 * stay as they are.
 */
#include "standalone/tests/StandaloneTest.h"

#include "platform/ui/Forms.h"

namespace vorta {

StandaloneTest::StandaloneTest() {
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, CGC, UF) "
      "VALUES (1, 'FRIGORIFICO UM', 'FRIG', '11111111000111', 'MS')");
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, ESPECIE, SERIE, UTILIZA_NFE) "
      "VALUES (1, 'NFE', '1', 1)");
  db.exec("INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'REAL')");
  db.exec("INSERT INTO VORTA.CONFIG_VORTA (MOEDA_NACIONAL, CODIGO_PAIS_EMPRESA) VALUES (1, 1058)");
  db.exec("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (100, 1)");
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE, UF) "
      "VALUES (10, 'CLIENTE DEZ', 100, 'MS')");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO, "
      "PERMITE_NOTA_AVULSA, ATIVA, PERMISSAO_EMPRESA) VALUES (30, 'VENDA AVULSA', 'V', 1, 1, 0)");
  // Makes company 1 the current one in the database package, after its row exists.
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
}

void StandaloneTest::TearDown() {
  // A pointer left over would make Lista() return the previous test's form.
  F_Nota_Avulsa = nullptr;
  FrameTest::TearDown();
}

// The value is pasted into the SQL as written, so a text needs its own quotes: 'R' with them, 1
// without.
void StandaloneTest::Parametro(const std::string& coluna, const std::string& valor) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET " + coluna + " = " + valor +
          " WHERE CODIGO_EMPRESA = 1");
}

TF_Nota_Avulsa& StandaloneTest::Lista() {
  if (!F_Nota_Avulsa) {
    F_Nota_Avulsa = make<TF_Nota_Avulsa>(&Application(), "F_Nota_Avulsa");
    Application().Dispatch([] { F_Nota_Avulsa->Show(); });
    Application().ProcessMessages();
  }
  return *F_Nota_Avulsa;
}

void StandaloneTest::NovaNota(const std::function<void(TF_Nota_Avulsa_Detalhe&)>& mais) {
  // Registered before "Novo" is clicked, because the detail runs inside that click.
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.DBEdit17->typeAndLeave("30");
    d.DBEdit1->typeAndLeave("10");
    d.DBEdit6->typeAndLeave("100");
    // Runs after the header is typed and before the save, so a test can add to or overwrite these
    // values; an empty function is skipped.
    if (mais) mais(d);
    d.B_Grava->userClick();
  });
  Lista().B_Novo->userClick();
}

}  // namespace vorta
