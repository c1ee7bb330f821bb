// The tax pages of the earlier item form read only the rows they name, with
// the planner seeing a plant's notes and items.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"

namespace vorta {
namespace {

// The constructor inserts just the note; the test adds the rest itself. In both cases the rows
// come after the statistics, since the member below is initialised before the constructor body.
class TributosItemAntigoPlan : public EarlierTest {
 protected:
  TributosItemAntigoPlan() { InsereNota({1, 101}); }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

// Types over the codes and rates of one item and leaves without saving. What counts is the lookups
// that leaving each field sets off, so no stored value is compared at the end.
TEST_F(TributosItemAntigoPlan, TheTaxEditsSeekTheirRows) {
  // Every code typed below has its row here: operation 2102 with its credit base and credit type,
  // ICMS situation 000 and IPI situation 00. A code without a row would stop at the first lookup
  // and leave the following ones unchecked. The item is 2 units at 5, worth 10.
  for (const char* sql : {
           "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
           "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
           "UTILIZA_LOTE_VALIDADE) VALUES (10, 'SAL GROSSO', 'KG', 'N')",
           "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES "
           "(1, 1, 'CENTRAL')",
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
           "CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO) VALUES ('000', 'TRIBUTADA', 1, 0)",
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, "
           "OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('00', 'ENTRADA', 'E', 1)",
           "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, "
           "TIPO_NATUREZA, OPERACAO) VALUES ('2102', 'COMPRA FORA DO ESTADO', 'FE', 'E')",
           "INSERT INTO VORTA_FIS.BASE_CREDITO_CFOP (CODIGO_BASE_CREDITO, "
           "CODIGO_NATUREZA_OPERACAO) VALUES (1, '2102')",
           "INSERT INTO VORTA_FIS.TIPO_CREDITO_CFOP (CODIGO_TIPO_CREDITO, "
           "CODIGO_NATUREZA_OPERACAO) VALUES (101, '2102')",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
           "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, "
           "CODIGO_SITUACAO_TRIBUTARIA, ICMS, SITUACAO_TRIBUTARIA_IPI, IPI) VALUES (900, 1, 10, "
           "1, 2, 2, 5, 10, 10, 2102, '000', 12, '00', 10)",
       })
    db.exec(sql);
  SemVarreduras(db.connection(), grandes, {}, [&] {
    AbreAntiga();
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<TF_Nota_Entrada_Detalhe_Item>([&](TF_Nota_Entrada_Detalhe_Item& i) {
        // 2102 and 000 are the codes the item already holds, so these two edits repeat the stored
        // values. The 18 differs from the stored ICMS rate of 12.
        i.DBEdit18->typeAndLeave("2102");
        i.DBEdit20->typeAndLeave("000");
        i.DBEdit4->typeAndLeave("18");
        // The IPI page is brought forward before its fields are typed in, as a user would have to
        // do.
        i.PageControl4->userSelect(i.tsIPI);
        i.DBEdit38->typeAndLeave("00");
        i.DBEdit46->typeAndLeave("1,00");
        // Closing a changed item asks whether to save, so the reply is queued ahead of the click.
        // No leaves item 900 as it was seeded.
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      });
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.MainTable);
    });
    // The list's button sets everything off; the handlers above were just waiting for it.
    antiga->B_Altera->userClick();
  });
}

}  // namespace
}  // namespace vorta
