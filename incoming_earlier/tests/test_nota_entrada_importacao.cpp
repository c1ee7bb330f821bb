// An item of an import note on the earlier screens is stored only with its
// import declaration.
#include <gtest/gtest.h>

#include <string>

#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Checks that the item form refuses to store an item of an import note while part of its
// declaration is absent. The fixture turns every category into an import one and adds note 101
// with its material, warehouse and stock. Each case rebuilds item 900 with one column spoiled,
// changes its freight through the form and saves. The freight read back from the table then tells
// whether the save went through.
class NotaEntradaImportacaoTest : public EarlierTest {
 protected:
  NotaEntradaImportacaoTest() {
    InsereNota({1, 101});
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1, ESTOQUE = '1'",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "UTILIZA_LOTE_VALIDADE) VALUES (10, 'SAL GROSSO', 'KG', 'N')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
         })
      db.exec(sql);
  }
  // The item with its declaration complete but for `coluna`, set to
  // `valor` (as SQL).
  void Item(const std::string& coluna, const std::string& valor) {
    // Leaves item 900 as the table's one row, so the UPDATE below and the test's final SELECT need
    // no WHERE.
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, TIPO_DI, NUMERO_DI, "
        "DATA_REGISTRO_DI, ID_ENTIDADE_EXPORTADOR, UF_DESEMBARACO, LOCAL_DESEMBARACO, "
        "DATA_DESEMBARACO, BASE_CALCULO_IMPORTACAO, DESPESAS_ADUANEIRAS, IOF) VALUES (900, 1, "
        "10, 1, 2, 2, 5, 10, 10, 0, 'DI-1', DATE '2024-03-01', 150, 'SP', 'SANTOS', "
        "DATE '2024-03-05', 10, 0, 0)");
    // An empty `coluna` keeps the declaration complete, which is the accepted case.
    if (!coluna.empty()) db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET " + coluna + " = " + valor);
  }
};

TEST_F(NotaEntradaImportacaoTest, AnItemIsStoredOnlyWithItsImportDeclaration) {
  struct Caso {
    std::string coluna, valor, mensagem;
  };
  // Each refused case spoils a single column, so the expected warning can come only from that
  // check.
  const Caso casos[] = {
      {"NUMERO_DI", "NULL", "Para nota de importação é necessário informar o Número DI!"},
      {"ID_ENTIDADE_EXPORTADOR", "NULL", "Código do exportador incorreto ou não informado!"},
      // A base of 0 is missing; customs expenses and IOF of 0 are not.
      {"BASE_CALCULO_IMPORTACAO", "0",
       "Para nota de importação é necessário informar a base de Cálculo do Imposto de "
       "Importação!"},
      {"IOF", "NULL",
       "Para nota de importação é necessário informar o imposto sobre operações financeiras "
       "(IOF)!"},
      {"", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.coluna);
    Item(c.coluna, c.valor);
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<TF_Nota_Entrada_Detalhe_Item>([&](TF_Nota_Entrada_Detalhe_Item& i) {
        // The freight is a change unrelated to the declaration: it gives the save something to
        // store and leaves a trace to look for afterwards.
        i.DBEdit46->typeAndLeave("3,00");
        if (!c.mensagem.empty()) {
          // The warning must be expected before the click that raises it. A refused save leaves
          // the form open, so this branch has to leave it without storing; an accepted one needs
          // no such step.
          ui.expectDlg(mtWarning, c.mensagem);
          i.B_Grava->userClick();
          SaiSemGravar(i, i.MainTable);
        } else {
          i.B_Grava->userClick();
        }
      });
      d.b_modifica_item->userClick();
    });
    ui.verifyAllConsumed();
    // The INSERT gives no freight, so a refused save must still read 0, while the complete
    // declaration stores the 3,00 typed.
    EXPECT_EQ(db.value("SELECT VALOR_FRETE FROM VORTA_MAT.ITEM_ENTRADA").AsFloat(),
              c.mensagem.empty() ? 3 : 0);
  }
}

}  // namespace
