// The incoming note's print parameters: the lines each billing method
// offers, the customer check and what OK and Cancel leave on the note.
#include <gmock/gmock.h>

#include <string>

#include "frame/RotinasNovaQuery.h"
#include "frame/tests/FrameTest.h"
#include "layouts/notas_entrada/U_Nota_Entrada_Impressao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

using Dialogo = TF_Nota_Entrada_Impressao;

// Note 700 of client 10 and carrier 4, as the list holds it (cached
// updates through its update statement).
class NotaEntradaImpressao : public FrameTest {
 protected:
  // Two registers each hold one rural property, 9 in VORTA_COOP and 8 in VORTA_PEC. The ids and
  // names differ, so the label the dialog shows tells which register it was read from.
  NotaEntradaImpressao() {
    // Metodo only updates this row. Without the insert its UPDATE would touch nothing and no
    // method would be set.
    db.exec("INSERT INTO VORTA.CONFIG_VORTA (CALCULO_FATURAMENTO) VALUES ('METODO_A')");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC) VALUES "
        "(10, 500, 'ACOUGUE BOA CARNE LTDA', '44.555.666/0001-99')");
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES "
        "(4, 'TRANSPORTES RAPIDO')");
    db.exec(
        "INSERT INTO VORTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, ID_ENTIDADE) "
        "VALUES (9, 'ESTRADA DO GADO KM 3', 500)");
    db.exec(
        "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO) VALUES (8, "
        "'FAZENDA BOA VISTA')");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, ID_PROPRIEDADE_RURAL) VALUES (700, 1234, 1, 10, "
        "4, 9)");
    // The outer join keeps the note in the result when its customer code matches no customer.
    nota = NovaQuery(R"sql(
SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       C.CGC CGC_CLIENTE, '44.555.666/0001-99' CGC_FORNECEDOR, NE.SEQUENCIAL_TRANSPORTADORA,
       NE.ID_PROPRIEDADE_RURAL
  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE (+) = NE.CODIGO_CLIENTE
)sql");
    atualiza = Create<TUpdateSQL>();
    atualiza->ModifySQL.SetText(
        "UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = :CODIGO_CLIENTE, "
        "SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, ID_PROPRIEDADE_RURAL = "
        ":ID_PROPRIEDADE_RURAL WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA");
    // With cached updates a posted edit stays in the dataset until it is applied through the
    // update statement. This lets the tests tell an edited note from a saved one.
    nota->CachedUpdates = true;
    nota->UpdateObject = atualiza.get();
    nota->Open();
    fonte = Create<TDataSource>();
    fonte->SetDataSet(nota.get());
  }

  void Metodo(const char* metodo) {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = :M", {{"M", Variant(metodo)}});
  }

  // The dialog over the note, the clerk's work done on it; its property.
  double NoDialogo(const std::function<void(Dialogo&)>& clerk) {
    Owned<Dialogo> d(
        make<Dialogo>(&Application(), "F_Nota_Entrada_Impressao", nullptr, fonte.get()));
    // The handler is registered before ShowModal, because the call blocks until the clerk's work
    // has closed the dialog.
    ui.onModal<Dialogo>([&](Dialogo& f) { clerk(f); });
    d->ShowModal();
    // The property is read after the dialog closes, while the owning pointer still keeps it alive.
    return d->id_propriedade;
  }

  // Reads the table and not the dataset, so only an update that was really applied shows here.
  Variant Propriedade() {
    return db.value("SELECT ID_PROPRIEDADE_RURAL FROM VORTA_MAT.NOTA_ENTRADA");
  }

  Owned<TQuery> nota;
  Owned<TUpdateSQL> atualiza;
  Owned<TDataSource> fonte;
};

// Each case sets the method before the dialog opens, presses OK and compares three results: the
// lines shown, the property left in the dialog and the value written to the table.
TEST_F(NotaEntradaImpressao, EachBillingMethodOffersItsLinesAndOkSavesTheProperty) {
  struct Caso {
    const char* metodo;
    bool cliente, propriedade;
    const char* rotulo;
    const char* texto;  // what the property edit then holds
    double escolhida;
    Variant gravada;
  };
  // METODO_A keeps property 9 of the note, METODO_C takes 8 from the other register, and METODO_B
  // hides the property line and saves null with 0 as the chosen id.
  for (const Caso& c : {Caso{"METODO_A", true, true, "ESTRADA DO GADO KM 3", "9", 9, Variant(9)},
                        Caso{"METODO_C", false, true, "FAZENDA BOA VISTA", "8", 8, Variant(8)},
                        Caso{"METODO_B", true, false, "-", "", 0, Variant()}}) {
    SCOPED_TRACE(c.metodo);
    Metodo(c.metodo);
    const double escolhida = NoDialogo([&](Dialogo& f) {
      EXPECT_EQ(f.DBEdit1->Visible(), c.cliente);
      EXPECT_EQ(f.Edit_Propriedade->Visible(), c.propriedade);
      EXPECT_EQ(f.Lb_Transportadora->Caption, "TRANSPORTES RAPIDO");
      // The note carries 9, which exists only in the VORTA_COOP register, so this case has to type
      // an id that VORTA_PEC knows.
      if (std::string(c.metodo) == "METODO_C") {
        f.Edit_Propriedade->SetFocus();
        f.Edit_Propriedade->SetText("8");
      }
      f.B_OK->userClick();
      EXPECT_EQ(f.Lb_Propriedade->Caption, c.rotulo);
      EXPECT_EQ(f.Edit_Propriedade->Text(), c.texto);
    });
    EXPECT_EQ(escolhida, c.escolhida);
    // Nullness is compared first, because METODO_B expects no value at all and not a zero.
    EXPECT_EQ(Propriedade().IsNull(), c.gravada.IsNull());
    if (!c.gravada.IsNull()) {
      EXPECT_EQ(Propriedade().AsFloat(), c.gravada.AsFloat());
    }
    // Puts back the 9 that METODO_C and METODO_B replaced. Reopening makes the dataset drop the
    // row it holds, so the next case starts from the same note.
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET ID_PROPRIEDADE_RURAL = 9");
    nota->Close();
    nota->Open();
  }
}

TEST_F(NotaEntradaImpressao, AnUnknownCustomerIsRefusedAndCancelLeavesTheNoteUnsaved) {
  NoDialogo([&](Dialogo& f) {
    f.DBEdit1->SetFocus();
    f.DBEdit1->SetText("77");
    // The expected message is declared before the click, since it comes up while the click is
    // still running.
    ui.expectDlg(mtError, "Cliente não cadastrado !");
    f.B_OK->userClick();
    EXPECT_EQ(nota->FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString(), "");
    f.B_Cancela->userClick();
  });
  // Cancel closes the dialog with the dataset still in edit: the typed 77 was neither applied nor
  // thrown away, and the table still holds customer 10.
  EXPECT_TRUE(nota->Editing());
  EXPECT_EQ(db.value("SELECT CODIGO_CLIENTE FROM VORTA_MAT.NOTA_ENTRADA").AsFloat(), 10);
}

}  // namespace
}  // namespace vorta
