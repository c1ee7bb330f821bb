// What the earlier detail screen answers other screens (the note a related
// document stands for) and the fiscal stamp of a company abroad.
#include <gtest/gtest.h>

#include <string>

#include "frame/RotinasBD.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Two lookups of the detail screen run here against real rows: a related document's number and
// series resolved to one note's sequential, and a typed stamp number resolved to a stamp record.
// The constructor seeds numbers that are unique, cancelled or shared by two notes, so each lookup
// branch has a row to meet. Both tests open note 101 and work on the live form inside the
// callback. An expected dialog is queued before the action that raises it, and verifyAllConsumed
// then proves it appeared.
class NotaEntradaConsultasTest : public EarlierTest {
 protected:
  NotaEntradaConsultasTest() {
    InsereNota({1, 101});
    InsereNota({2, 202, "C"});
    InsereNota({3, 303});
    // Notes 3 and 4 share the number 303, so the series has to tell them apart: 303 with series
    // "2" gives 3, and 303 with the series left blank is ambiguous.
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SERIE = '2' WHERE SEQUENCIAL_NOTA_ENTRADA = 3");
    InsereNota({4, 303});
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, ESPECIE, "
        "SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (70, 500, '1', 'NFE', 'I', 9), "
        "(71, 500, '2', 'NFE', 'I', 9), (72, 600, '1', 'NFE', 'C', 9)");
  }
};

TEST_F(NotaEntradaConsultasTest, ARelatedDocumentStandsForOneValidNote) {
  struct Caso {
    TF_Nota_Entrada_Detalhe::TTipo_Nota tipo;
    int numero;
    std::string serie, mensagem;
    double esperado;
  };
  using D = TF_Nota_Entrada_Detalhe;
  // A found document returns its sequential, as 500/2 returns 71; a refusal returns -1 along with
  // its message. The note 101 being edited is itself a case, because it may not be related to
  // itself.
  const Caso casos[] = {
      {D::tn_Saida, 500, "2", "", 71},
      {D::tn_Saida, 500, "",
       "Existe mais de uma nota de saída cadastrada com os parametros informados. \rPor favor, "
       "localize a nota desejada pelo botão de pesquisa!",
       -1},
      {D::tn_Saida, 600, "1", "Operação não permitida! Nota Fiscal Cancelada ou Denegada!", -1},
      {D::tn_Saida, 700, "1",
       "A nota de saída informada não foi localizada. Por favor, verifique os dados!", -1},
      {D::tn_Entrada, 101, "1",
       "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a "
       "ela mesma!",
       -1},
      {D::tn_Entrada, 202, "1", "Operação não permitida! Nota Fiscal Cancelada ou Denegada!", -1},
      {D::tn_Entrada, 303, "2", "", 3},
      {D::tn_Entrada, 303, "",
       "Existe mais de uma nota de entrada cadastrada com os parametros informados. \rPor favor, "
       "localize a nota desejada pelo botão de pesquisa!",
       -1},
  };
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(c.numero) + "/" + c.serie);
      auto linha = AbreQuery(
          "SELECT :NUMERO NUMERO_DOCUMENTO, :SERIE SERIE, '' ESPECIE, '' SEQUENCIAL_ROMANEIO, "
          "'' CODIGO_FORNECEDOR FROM DUAL",
          {{"NUMERO", Variant(c.numero)}, {"SERIE", Variant(c.serie)}});
      if (!c.mensagem.empty()) ui.expectDlg(mtInformation, c.mensagem);
      EXPECT_EQ(d.sequencial_nota(c.tipo, *linha), c.esperado);
      // Verified within the loop, so a dialog that did not come is reported under the case that
      // expected it.
      ui.verifyAllConsumed();
    }
  });
}

// A company abroad checks the supplier's stamp: the earliest registration
// of the number is taken; an unknown number keeps the clerk on it.
TEST_F(NotaEntradaConsultasTest, TheFiscalStampIsTheSuppliersEarliest) {
  // Stamp 123 is registered twice for supplier 50, and the earlier validity has the higher id. A
  // lookup that went by id would give 1 instead of 2. Stamp 999 exists but belongs to supplier 51,
  // so it counts as unknown for this note.
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860",
           "INSERT INTO VORTA_FIS.CONTROLE_TIMBRADO (ID_CONTROLE_TIMBRADO, NUMERO_TIMBRADO, "
           "CODIGO_FORNECEDOR, DATA_VALIDADE) VALUES (1, '123', 50, DATE '2025-12-31'), "
           "(2, '123', 50, DATE '2024-12-31'), (3, '999', 51, DATE '2024-12-31')",
       })
    db.exec(sql);
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.PnlControleTimbrado->Visible());
    d.DBETimbrado->typeAndLeave("123");
    EXPECT_EQ(d.MainTable->FieldByName("ID_CONTROLE_TIMBRADO")->AsInteger(), 2);
    ui.expectDlg(mtError, "Número Timbrado inválido ou não cadastrado! Por favor, verifique!");
    d.DBETimbrado->typeAndLeave("999");
    EXPECT_TRUE(d.DBETimbrado->Focused());
    // Blanking the number is accepted without a dialog and must also clear the id found for 123.
    d.DBETimbrado->typeAndLeave("");
    EXPECT_TRUE(d.MainTable->FieldByName("ID_CONTROLE_TIMBRADO")->IsNull());
  });
  ui.verifyAllConsumed();
}

}  // namespace
