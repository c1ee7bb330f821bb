// The expense contract of a note and the instalment it pays: which
// instalments a note may take, what the instalment's exit fills in, and the
// instalment's due date against the note's entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Seeds two contracts with open, paid and already taken instalments, then drives the contract
// fields of note 101 in its detail dialog. Tests pass their steps to NaNota, which opens the note
// from the list, runs them inside the modal dialog and leaves without saving. Steps type into the
// edits as a user would, and the results are read back from the note's dataset, so nothing here
// depends on a save.
class ContratoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  ContratoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTRATO_DESPESA = 1 WHERE "
             "SEQUENCIAL_CATEGORIA_ENTRADA = 1",
             "INSERT INTO VORTA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES "
             "(7, ' aluguel do galpao ', 50), (8, 'LIMPEZA', 51)",
             // Instalments of contract 7: 71 open, 72 paid, 73 taken by note 2, 74 by note 1.
             "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, ID_CONTRATO, "
             "NUMERO_TITULO, DATA_VENCIMENTO, VALOR, DATA_BAIXA) VALUES "
             "(71, 7, '7/1', 45370, 1000, NULL), (72, 7, '7/2', 45400, 1000, 45390), "
             "(73, 7, '7/3', 45430, 1000, NULL), (74, 7, '7/4', 45460, 1000, NULL), "
             "(81, 8, '8/1', 45370, 500, NULL)",
         })
      db.exec(sql);
    InsereNota({1,
                101,
                "A",
                kHoje,
                kBoiGordo,
                1,
                kCompra,
                {{"ID_CONTRATO", "7"}, {"SEQUENCIAL_TITULO_PAGAR", "74"}}});
    InsereNota({2, 102, "A", kHoje, kBoiGordo, 1, kCompra, {{"SEQUENCIAL_TITULO_PAGAR", "73"}}});
  }

  // Takes only the steps, and so hides the two-argument NaNota used by the other fixtures. A
  // failed ASSERT_TRUE returns only from the function or lambda it stands in: if the contract
  // group is not visible, the steps are skipped and the test itself goes on.
  void NaNota(const std::function<void(Detalhe&)>& acao) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      ASSERT_TRUE(d.grbContratoDespesas->Visible());
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
  static std::string Campo(Detalhe& d, const char* campo) {
    return d.Nota()->FieldByName(campo)->AsString();
  }
};

TEST_F(ContratoTest, AnInstalmentIsTakenByItsNumberOnlyWhileOpenAndFreeForTheNote) {
  NaNota([](Detalhe& d) {
    struct Caso {
      const char* numero;
      const char* titulo;  // the instalment the note then pays; "" when none was found
    };
    // 7/1 is open and unclaimed and 7/4 is held by this same note, so both are found. 7/2 has a
    // payment date and 7/3 belongs to note 2, so both leave the key empty.
    for (const Caso& c : {Caso{"7/1", "71"}, Caso{"7/4", "74"}, Caso{"7/2", ""}, Caso{"7/3", ""}}) {
      SCOPED_TRACE(c.numero);
      // Both fields are emptied first, so that a value left by the previous number cannot pass for
      // a result of this one.
      d.Nota()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Clear();
      d.Nota()->FieldByName("VALOR_TITULO")->Clear();
      d.edtParcela->typeAndLeave(c.numero);
      EXPECT_EQ(Campo(d, "SEQUENCIAL_TITULO_PAGAR"), c.titulo);
      EXPECT_EQ(Campo(d, "VALOR_TITULO"), *c.titulo ? "1000" : "");
      // A number not found keeps what was typed.
      EXPECT_EQ(Campo(d, "NUMERO_TITULO"), c.numero);
    }
    // 7/4 was the last number found. The two failed searches after it leave its due date, 45460,
    // in place.
    EXPECT_DOUBLE_EQ(d.Nota()->FieldByName("VENCIMENTO_PARCELA")->AsFloat(), 45460);
  });
}

TEST_F(ContratoTest, TheContractExitFindsAnyContractWithSomethingPendingAndClearsWithoutOne) {
  NaNota([&](Detalhe& d) {
    d.edtContrato->typeAndLeave("8");
    EXPECT_EQ(Campo(d, "DESCRICAO_CONTRATO"), "LIMPEZA");
    d.edtContrato->typeAndLeave("7");
    // The description was stored as ' aluguel do galpao ', so the exit trims it and puts it in
    // capitals.
    EXPECT_EQ(Campo(d, "DESCRICAO_CONTRATO"), "ALUGUEL DO GALPAO");
    // No contract 9 is seeded, so the description of contract 7 must disappear instead of staying
    // beside the wrong number.
    d.edtContrato->typeAndLeave("9");
    EXPECT_EQ(Campo(d, "DESCRICAO_CONTRATO"), "");
    d.edtContrato->typeAndLeave("");
    for (const char* campo : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
      EXPECT_EQ(Campo(d, campo), "") << campo;
    ui.expectDlg(mtWarning, "É necessário informar o contrato antes de pesquisar a parcela!");
    d.btnParcela->userClick();
  });
}

TEST_F(ContratoTest, TheInstalmentMayNotFallDueBeforeTheNoteEntered) {
  const std::string mensagem =
      "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela "
      "do título do contrato!";
  NaNota([&](Detalhe& d) {
    // A due date equal to the entry date is accepted without a message; one day less is refused.
    d.edtDataVencimento->typeAndLeave("15/03/2024");
    ui.expectDlg(mtError, mensagem);
    d.edtDataVencimento->typeAndLeave("14/03/2024");
    // An empty due date is refused with the same message as one that is too early.
    ui.expectDlg(mtError, mensagem);
    d.edtDataVencimento->typeAndLeave("");
  });
}

}  // namespace
