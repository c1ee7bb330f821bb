// The settlement's checks as the clerk meets them on the detail: leaving it
// with a seller firm's settlement whose notes do not add up to its gross
// value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "livestock/settlement/tests/SettlementTest.h"

namespace vorta {
namespace {

using Verificacoes = SettlementTest;

// The firm's settlement of 11 378,10 carries two authorised NF-e of the
// firm. A cent off, the detail warns and opens the settlement on its item
// screen; notes that add up to it let the clerk leave, however the two
// amounts add up as floats.
TEST_F(Verificacoes, LeavingWithAFirmsNotesThatAddUpToTheGrossValue) {
  struct Caso {
    double primeira, segunda;
    bool avisa;
  } casos[] = {{0.05, 11378.04, true}, {0.05, 11378.05, false}};
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    AcertoPessoaJuridica(d);
    const double acerto = db.value("SELECT ID_ACERTO FROM VORTA_PEC.ACERTO").AsFloat();
    db.exec("UPDATE VORTA_PEC.ACERTO SET VALOR_BRUTO = 11378.1");
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.segunda);
      db.exec("DELETE FROM VORTA_PEC.ACERTO_NOTA_FISCAL");
      int n = 0;
      for (double valor : {c.primeira, c.segunda}) {
        ++n;
        const std::string k = std::to_string(800 + n);
        db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " + k);
        db.exec("DELETE FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = " + k);
        db.exec(
            "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) "
            "VALUES (" +
            k + ", 1, 'A')");
        db.exec(
            "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
            "NOTA_ENTRADA, ID_NOTA_FISCAL, ORIGEM) VALUES (" +
            k + ", 1, " + k + ", " + k + ", 'T')");
        db.exec(
            "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, "
            "SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA, VALOR) VALUES (:1, :2, :3, 'T', :4)",
            {{"1", Variant(800.0 + n)},
             {"2", Variant(acerto)},
             {"3", Variant(800.0 + n)},
             {"4", Variant(valor)}});
      }
      d.AtivaQueryAcerto();
      bool abriu = false;
      if (c.avisa) {
        ui.expectBox(
            "Atenção! O Valor Bruto do Acerto está diferente da somatória do Valor das Notas de "
            "PJ/NFe lançadas no Acerto!");
        ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
          abriu = true;
          i.B_Sair->userClick();
          if (i.Visible()) i.B_Sair->userClick();
        });
      }
      d.B_Sair->userClick();
      EXPECT_EQ(abriu, c.avisa);
      EXPECT_EQ(d.Visible(), c.avisa);
      ui.verifyAllConsumed();
    }
  });
}

}  // namespace
}  // namespace vorta
