// An advance the "Titulo Adiantamento" dialog lists can be taken by another
// note while the clerk chooses (another workstation attaches it first): the
// attach then takes none of the chosen titles, says which one is gone and
// lists what is still free.
#include <gtest/gtest.h>

#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class AdiantamentoTomadoTest : public IncomingTest {
 protected:
  AdiantamentoTomadoTest() {
    const std::string usuario = db.value("SELECT USER FROM DUAL").AsString();
    db.exec(
        "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0, SEQUENCIAL_ESPECIE_TITULO = 3 "
        "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO) VALUES (3, '" +
        usuario + "')");
    db.exec(
        "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_DEFAULT) "
        "VALUES (1, 9)");
    // Notes 101 and 102 of the same supplier, 100,00 each.
    InsereNota({1, 101});
    InsereNota({2, 102});
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100, TOTAL_PRODUTOS = 100");
    // Two paid advances of the supplier, free when the dialog reads them.
    for (const char* titulo : {"11, '11/1', 30", "12, '12/1', 40"})
      db.exec(std::string("INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, "
                          "NUMERO_TITULO, VALOR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, ORIGEM, "
                          "DATA_VENCIMENTO, DATA_BAIXA) VALUES (") +
              titulo + ", 1, 50, 'A', 45360, 45360)");
  }
  Variant NotaDoTitulo(int titulo) {
    return db.value(
        "SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_FIN.TITULO_PAGAR WHERE "
        "SEQUENCIAL_TITULO_PAGAR = " +
        std::to_string(titulo));
  }
};

TEST_F(AdiantamentoTomadoTest, AnAdvanceTakenMeanwhileIsRefusedAndNothingIsAttached) {
  using Dialogo = TF_Nota_Entrada_Detalhe_Titulo_Adiantamento;
  ui.onModal<Dialogo>([&](Dialogo& f) {
    TcxGridDBTableView* v = f.view_Titulo_Adiantamento;
    ASSERT_EQ(v->RowCount(), 2);
    v->userClickRow(0);
    v->userClickRow(1, ssCtrl);
    // Note 102's clerk attaches 12/1 while this one chooses.
    db.exec(
        "UPDATE VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 2 WHERE "
        "SEQUENCIAL_TITULO_PAGAR = 12");
    ui.expectDlg(mtWarning,
                 "O título (12/1) já está vinculado a outra Nota de Entrada! Nenhum título foi "
                 "adicionado nos Vencimentos desta Nota.");
    f.SpeedButton1->userClick();
    // Neither title moved; the list now offers the free one only.
    EXPECT_TRUE(NotaDoTitulo(11).IsNull());
    EXPECT_EQ(NotaDoTitulo(12).AsInteger(), 2);
    ASSERT_EQ(v->RowCount(), 1);
    EXPECT_EQ(f.Q_Titulo_Adiantamento->FieldByName("NUMERO_TITULO")->AsString(), "11/1");
    // Chosen again, the free one is attached.
    v->userClickRow(0);
    f.SpeedButton1->userClick();
    EXPECT_EQ(NotaDoTitulo(11).AsInteger(), 1);
    f.B_Sair->userClick();
  });
  ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
    // What the note's own advance leaves: 70,00.
    EXPECT_EQ(t.Titulo()->FieldByName("VALOR")->AsFloat(), 70);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    t.B_Sair->userClick();
  });
  NaNota(101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    d.PageControl1Change(d.PageControl1);
    d.b_add_vencimento->userClick();
  });
  EXPECT_EQ(NotaDoTitulo(12).AsInteger(), 2);
}

}  // namespace
