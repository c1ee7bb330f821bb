// The invoiced-notes list's "&Boleto" opens the boleto dialog over the
// notes of the shipment current on the invoicing screen.
#include <gmock/gmock.h>

#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/tests/InvoicingTest.h"
#include "layouts/boletos/U_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// Romaneio 500 invoiced: note 5000 of order 5000, with one open boleto
// title of bank 237 through its order.
class AberturaBoletos : public InvoicingTest {
 protected:
  // The database is filled first, and the list form is built last. Romaneio(500, ...) has to come
  // before the updates below, since they change rows that it made.
  AberturaBoletos() {
    Romaneio(500, Estado::Faturado);
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
        "CODIGO_BANCO) VALUES (7, 'BOLETO', 'CO', 237)");
    db.exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'BRADESCO')");
    // No WHERE is needed, as the order made above is the one to change. It now has the charge type
    // 7 of the title, the 'BOLETO' one at bank 237.
    db.exec("UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 7");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 10, VALOR_TOTAL = 150");
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, NUMERO_TITULO, VALOR, ID_ESPECIE_COBRANCA, CODIGO_BANCO) VALUES (1, 1, "
        "10, '5000-1', 150, 7, 237)");
    // This row ties title 1 to order 5000 and note 5000. The dialog reaches the title through such
    // a relation, so the note's own columns would not be enough.
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 5000, 5000)");
    // What the list's own joins ask of a note.
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, ALTERAR_NOTA_SAIDA) "
        "VALUES (1, 'VORTA', 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE, "
        "ESPECIE, OPERACAO) VALUES (3, 'VENDA', '1', 'NF', 'V')");
    db.exec("INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (1, 55, 'BRASIL')");
    db.exec("UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 1");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 3");
    FaturamentoNoRomaneio(500);
    // An earlier form may still be held by the global pointer, so it is freed before the pointer
    // is given the new one.
    if (F_Nota_Faturada) F_Nota_Faturada->Free();
    F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
    InstalaBoletosNotaFaturada();
  }
};

TEST_F(AberturaBoletos, TheBoletoButtonListsTheShipmentsNotesWithOpenBoletoTitles) {
  F_Nota_Faturada->Show();
  ASSERT_FALSE(F_Nota_Faturada->Q_Nota_Fiscal->IsEmpty());
  // The checks on the dialog sit inside the modal handler and would be skipped silently if no
  // dialog opened. This flag turns that case into a failure.
  bool aberto = false;
  ui.onModal<TF_Nota_Faturada_Detalhe_Impressao>([&](TF_Nota_Faturada_Detalhe_Impressao& f) {
    aberto = true;
    EXPECT_EQ(f.Empresa, 1);
    ASSERT_EQ(f.Q_Nota->RecordCount(), 1);
    EXPECT_EQ(f.Q_Nota->FieldByName("NOTA_SAIDA")->AsInteger(), 5000);
    EXPECT_EQ(f.Q_Nota->FieldByName("CODIGO_BANCO")->AsInteger(), 237);
    EXPECT_FALSE(f.RuzaviDateTimeEdit1->Enabled());
    // Leaving the dialog ends its modal loop, which lets the click on b_imprime_boleto below
    // return.
    f.b_Sair->userClick();
  });
  F_Nota_Faturada->b_imprime_boleto->userClick();
  EXPECT_TRUE(aberto);
  // Once closed, the dialog must leave no global pointer behind it.
  EXPECT_EQ(F_Nota_Faturada_Detalhe_Impressao, nullptr);
}

}  // namespace
}  // namespace vorta
