// The earlier item form's material, warehouse, remittance, import and
// retention statements keep plans that stay fast on years of purchases: a
// new item typed by its material code reads only the rows it names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/U_NotaEntradaDetalheItemAdicao.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"

namespace vorta {
namespace {

// Opens a note, adds an item and walks the item form through its lookups, then leaves both forms
// without saving, all under the plan check. Forms open from inside one another, so the handler for
// each modal is queued before the click that shows it: the detail screen's handler queues the item
// form's, and that one queues the search window's. Expected messages are likewise queued before
// the keystroke that raises them.
class IncomingEarlierMaterialPlan : public EarlierTest {
 protected:
  IncomingEarlierMaterialPlan() {
    InsereNota({1, 101});
    // The category updates carry no WHERE, so they reach the note's category whichever it is.
    for (const char* sql : {
             "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', IMPORTACAO = 1, "
             "REALIZAR_APONTAMENTO_RET_REM = 1, SOLICITAR_BOLETIM_OCORRENCIA = 1",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "TIPO_MATERIAL) VALUES (10, 'SAL GROSSO', 'KG', 'M')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, CODIGO_FORNECEDOR, "
             "CODIGO_MATERIAL_FORNECEDOR) VALUES (10, 50, 'SAL-50')",
         })
      db.exec(sql);
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(IncomingEarlierMaterialPlan, ANewItemByItsMaterialSeeksItsRows) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    AbreAntiga();
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<TF_Nota_Entrada_Detalhe_Item>([&](TF_Nota_Entrada_Detalhe_Item& i) {
        // SAL-50 is supplier 50's own code for material 10, so this goes through
        // MATERIAL_FORNECEDOR, while the next line types the material code directly.
        i.Edit1->typeAndLeave("SAL-50");
        i.DBEdit1->typeAndLeave("10");
        ui.onModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) { p.SetModalResult(mrCancel); });
        i.btnNotaRemessa->userClick();
        ui.expectDlg(mtInformation, "Atenção! Nota Remessa não localizada. Por favor verifique.");
        // The fixture enters only note 101, so 900 is not found; the field is emptied again before
        // the warehouse check, which must then pass.
        i.edtNotaRemessa->typeAndLeave("900");
        i.edtNotaRemessa->typeAndLeave("");
        EXPECT_TRUE(i.ValidaNotaAlmoxarifado());
        i.PageControl4->userSelect(i.tbPrevidencia);
        i.chkPossuiContribuicao->userClick();
        ui.expectDlg(mtWarning,
                     "Código tipo imposto informado não foi encontrado.\r Verifique o cadastro "
                     "de Tipo Imposto!");
        // The fixture adds no tax type 7, so the lookup runs and ends in the warning.
        i.edtTipoImposto->typeAndLeave("7");
        // Answering no discards the half-filled item.
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      });
      d.b_add_item->userClick();
      SaiSemGravar(d, d.MainTable);
    });
    // Starts everything queued above.
    antiga->B_Altera->userClick();
  });
}

}  // namespace
}  // namespace vorta
