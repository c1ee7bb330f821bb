// The "Conferência" tab of the earlier detail screen: the note's
// divergences and its comparison with the physical reception, with the
// colours that make a mandatory divergence and a shortfall stand out.
#include <gtest/gtest.h>

#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrids.h"

using namespace vorta;

namespace {

using NotaEntradaConferenciaTest = EarlierTest;

// 1.000 kg of beef invoiced, 997,6 weighed: 2,4 kg short, in bold red;
// 200 kg of hindquarter, 199,6 weighed: less than a kilo, in black.
TEST_F(NotaEntradaConferenciaTest, MandatoryDivergencesAndShortfallsStandOut) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
           "TOLERANCIA_RECEPCAO) VALUES (10, 'CARNE BOVINA', 'KG', 1), (30, 'TRASEIRO', 'KG', 1)",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL, QUANTIDADE) VALUES (1, 1, 10, 1000), (3, 1, 30, 200)",
           "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, "
           "NUMERO_NOTA_ENTRADA, SERIE) VALUES (1, 1, 101, '1')",
           "INSERT INTO VORTA_VEN.ITEM_RECEPCAO_MATERIAL (ID_ITEM_RECEPCAO_MATERIAL, "
           "ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE, PESO) VALUES (1, 1, 10, 40, 997.6), "
           "(2, 1, 30, 8, 199.6)",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, "
           "SEQUENCIAL_NOTA_ENTRADA, TIPO, DESCRICAO) VALUES (1, 1, 'O', 'SEM TITULOS'), "
           "(2, 1, 'A', 'PESO DIVERGENTE'), (3, 1, 'A', 'PRECO DIVERGENTE')",
       })
    db.exec(sql);
  InsereNota({1, 101});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetConferencia);
    TcxGridDBTableView* lista = d.cxGrdConferenciaDBTableView1;
    ASSERT_EQ(lista->RowCount(), 3);
    TcxGridDBColumn* tipo = lista->GetColumnByFieldName("TIPO");
    // Whatever the order, the mandatory divergence is red, the others black
    // but for the focused row.
    lista->SetFocusedRowIndex(0);
    for (int i = 1; i < 3; ++i)
      EXPECT_EQ(lista->CellStyle(i, tipo).TextColor,
                lista->CellText(i, tipo) == "O" ? clRed : clBlack);
    lista->SetFocusedRowIndex(1);
    EXPECT_EQ(lista->CellStyle(0, tipo).TextColor,
              lista->CellText(0, tipo) == "O" ? clRed : clBlack);
    EXPECT_EQ(lista->CellStyle(1, tipo).TextColor, clWhite);

    TcxGridDBBandedTableView* v = d.cxGridDBRecepcaoFisica;
    ASSERT_EQ(v->RowCount(), 2);
    TcxGridDBColumn* dif = v->GetColumnByFieldName("DIFERENCA_PESO");
    v->SetFocusedRowIndex(0);
    EXPECT_FALSE(v->CellStyle(1, dif).Bold);
    EXPECT_EQ(v->CellStyle(1, dif).TextColor, clBlack);
    v->SetFocusedRowIndex(1);
    EXPECT_TRUE(v->CellStyle(0, dif).Bold);
    EXPECT_EQ(v->CellStyle(0, dif).TextColor, clRed);
    d.Q_DivergenciaRecepcaoFisica->First();
    EXPECT_EQ(d.Q_DivergenciaRecepcaoFisica->FieldByName("PESO_NOTA")->DisplayText(), "1.000,0000");
    // No composite item: the comparison does not open into components.
    EXPECT_FALSE(d.cxGridDBRecepcaoFisicaDet->Control()->Visible());
  });
}

}  // namespace
