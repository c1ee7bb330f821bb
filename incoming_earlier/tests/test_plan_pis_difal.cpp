// The earlier item form's PIS/COFINS, DIFAL and IVA pages keep plans that
// stay fast on years of purchases: a situation chosen, a rate difference
// typed and split, and the credit rate the detail asks for read only the
// rows they name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"

namespace vorta {
namespace {

// Item 900 is built so that each page has something to work out: an ICMS base of 100, a
// destination rate of 18 against an interstate rate of 12, and situation 70, which carries no
// credit. Situation 50, with credit, is there to be chosen in its place.
class PisDifalPlan : public EarlierTest {
 protected:
  PisDifalPlan() {
    InsereNota({1, 101});
    // The note goes in before these rows, because item 900 names it. The category, supplier and
    // country updates have no WHERE and apply to every row present.
    for (
        const char* sql : {
            "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
            "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
            "UPDATE VORTA_MAT.FORNECEDOR SET LIMINAR_EXCLUIR_ICMS_BASE_PIS = 1",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
            "UTILIZA_LOTE_VALIDADE) VALUES (10, 'SAL GROSSO', 'KG', 'N')",
            "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (1, 1, 'CENTRAL')",
            "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
            "(10, 1, 1)",
            "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
            "TIPO_NATUREZA) VALUES ('2102', 'COMPRA FORA DO ESTADO', 'E', 'FE')",
            "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
            "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA', 1)",
            "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
            "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, INCIDE_CUSTO_MEDIO) VALUES ('70', "
            "'SEM CREDITO', 'E', 3, 0), ('50', 'COM CREDITO', 'E', 1, 1)",
            "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
            "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, BASE_CALCULO_ICMS, "
            "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_PIS, "
            "DIFAL_ALIQUOTA_ICMS_DESTINO, DIFAL_ALIQUOTA_INTERESTADUAL) VALUES (900, 1, 10, 1, "
            "2, 2, 50, 100, 100, 100, 2102, '000', '70', 18, 12)",
        })
      db.exec(sql);
  }
  // The statistics are in place before the constructor body inserts the note and its item.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(PisDifalPlan, TheTaxPagesOfAnItemSeekTheirRows) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    AbreAntiga();
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<TF_Nota_Entrada_Detalhe_Item>([&](TF_Nota_Entrada_Detalhe_Item& i) {
        i.PageControl4->userSelect(i.tsPISCOFINS);
        // Moves the item from situation 70 to 50, from tax type 3 to type 1, so the change crosses
        // from no credit to credit.
        i.DBEdit51->typeAndLeave("50");
        // These two methods are called directly rather than through a control, so their queries
        // are checked whether or not the typing above reaches them. The second gets zero for its
        // first three arguments and 100, the item's value, for the last.
        i.BuscaAliquotaPisCofins(i.MainTable, 3);
        i.AplicaExclusoesBasePisCofins(0, 0, 0, 100);
        i.PageControl4->userSelect(i.tsICMS);
        i.DBEdit37->typeAndLeave("18");
        i.PageControl4->userSelect(i.tbDifal);
        // With the seeded rates the difference is 18 - 12 = 6 points, or 6,00 on a base of 100.
        i.btnCalculoDifal->userClick();
        // The edits above leave the item changed, so closing asks whether to save. The answer has
        // to be queued before the click, and No drops the edits; the test is about the reads, and
        // no stored value is checked afterwards.
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      });
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  });
}

}  // namespace
}  // namespace vorta
