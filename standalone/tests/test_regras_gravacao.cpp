// What a stand-alone note must pass each time it is saved: a sale to a
// client whose latest block record blocks is refused, one whose block was
// lifted afterwards goes through; an order number names an order of the
// company or is refused.
#include <gtest/gtest.h>

#include <string>

#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

class RegrasGravacao : public StandaloneTest {
 protected:
  // A new note the clerk types and saves; `recusa` is the box the save
  // shows, after which the clerk leaves without saving.
  void NovaRecusada(const std::function<void(TF_Nota_Avulsa_Detalhe&)>& mais,
                    const std::function<void()>& recusa) {
    ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
      d.DBEdit17->typeAndLeave("30");
      d.DBEdit1->typeAndLeave("10");
      d.DBEdit6->typeAndLeave("100");
      if (mais) mais(d);
      recusa();
      d.B_Grava->userClick();
      ui.verifyAllConsumed();
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      d.B_Sair->userClick();
    });
    Lista().B_Novo->userClick();
  }
  long long Notas() { return db.count("VORTA_MAT.NOTA_SAIDA"); }
};

TEST_F(RegrasGravacao, TheClientsLatestBlockRecordDecides) {
  // Two records of the latest day: the later one, a block, decides.
  db.exec(
      "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
      "DATA, TIPO) VALUES (1, 10, 45300, 'B'), (2, 10, 45366, 'L'), (3, 10, 45366, 'B')");
  NovaRecusada({}, [&] {
    ui.expectBox("Não é possível realizar esta operação com um cliente bloqueado.")
        .withCaption("Cliente bloqueado");
  });
  EXPECT_EQ(Notas(), 0);
  // Lifted afterwards: the sale goes through.
  db.exec(
      "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
      "DATA, TIPO) VALUES (4, 10, 45366.5, 'L')");
  NovaNota();
  ui.verifyAllConsumed();
  EXPECT_EQ(Notas(), 1);
}

// The header's weighing brings its weights and plate; a cancelled one is
// refused and clears the plate, an unknown one is refused; no page opens
// before the client is typed.
TEST_F(RegrasGravacao, TheWeighingAndThePagesFollowWhatTheClerkTyped) {
  db.exec(
      "INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, UF_PLACA, PESO_BRUTO, "
      "PESO_LIQUIDO, CANCELADO) VALUES (61, 1, 'HTX1A23', 'MS', 15800, 9300, 0), "
      "(62, 1, 'QWE4R56', 'MT', 14000, 8000, 1)");
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.DBEdit17->typeAndLeave("30");
    ui.expectDlg(mtInformation,
                 "Cliente não informado, não é permitido mudar de aba antes de informar o "
                 "cliente!");
    d.PageControl1->userSelect(d.tsTitulos);
    ui.verifyAllConsumed();
    EXPECT_EQ(d.PageControl1->ActivePage(), d.tsCorpo);
    d.DBEdit1->typeAndLeave("10");
    d.DBEdit6->typeAndLeave("100");
    TQuery* n = d.Nota();
    d.PageControl1->userSelect(d.tsTransportador);
    d.edtPesagem->typeAndLeave("61");
    EXPECT_EQ(n->FieldByName("PESO_BRUTO")->AsFloat(), 15800);
    EXPECT_EQ(n->FieldByName("PESO_LIQUIDO")->AsFloat(), 9300);
    EXPECT_EQ(n->FieldByName("PLACA_VEICULO")->AsString(), "HTX1A23");
    ui.expectDlg(mtError, "ATENÇÃO! Pesagem Balanção informada foi Cancelada.");
    d.edtPesagem->typeAndLeave("62");
    ui.verifyAllConsumed();
    EXPECT_TRUE(n->FieldByName("ID_PESAGEM")->IsNull());
    EXPECT_TRUE(n->FieldByName("PLACA_VEICULO")->IsNull());
    ui.expectDlg(mtError, "Pesagem inválida ou não cadastrada no sistema!");
    d.edtPesagem->typeAndLeave("63");
    ui.verifyAllConsumed();
    // The clerk puts a weighing of the plant back before saving.
    d.edtPesagem->typeAndLeave("61");
    d.B_Grava->userClick();
  });
  Lista().B_Novo->userClick();
  EXPECT_EQ(db.value("SELECT PESO_BRUTO FROM VORTA_MAT.NOTA_SAIDA").AsFloat(), 15800);
}

// A complementary note names the note it complements: it is not saved
// without one, a number the company has no note of is told, and the note
// found is kept by its document, as a complement.
TEST_F(RegrasGravacao, AComplementaryNoteNamesTheNoteItComplements) {
  db.exec(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NOTA_COMPLEMENTO = 1 "
      "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 30");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, ESPECIE, SERIE, ORIGEM, DATA_EMISSAO, DATA_SAIDA, CODIGO_INDICE, "
      "SEQUENCIAL_CATEGORIA_PEDIDO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO, ID_NOTA_FISCAL) "
      "VALUES (90, 4401, 1, 10, 'NFE', '1', 'M', 45360, 45360, 1, 30, 500, 500, 'I', 601)");
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.DBEdit17->typeAndLeave("30");
    EXPECT_TRUE(d.pnlNotaReferencia->Visible());
    d.DBEdit1->typeAndLeave("10");
    d.DBEdit6->typeAndLeave("100");
    ui.expectDlg(mtInformation, "Nota Referencia deve ser informada.");
    d.B_Grava->userClick();
    ui.verifyAllConsumed();
    ASSERT_TRUE(d.Visible());
    ui.expectDlg(mtInformation, "Nota de Referência não encontrada!");
    d.DBEdtNotaRef->typeAndLeave("4402");
    ui.verifyAllConsumed();
    d.DBEdtNotaRef->typeAndLeave("4401");
    d.B_Grava->userClick();
  });
  Lista().B_Novo->userClick();
  EXPECT_EQ(db.value("SELECT ID_NOTA_FISCAL_REFERENCIA || '|' || FINALIDADE_EMISSAO FROM "
                     "VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA <> 90")
                .AsString(),
            "601|2");
}

// A weighing the plant does not know keeps the clerk in its edit: each save,
// by the button or by the question on leaving, says why it is refused and
// writes nothing; an emptied weighing lets the note be saved.
TEST_F(RegrasGravacao, AnUnknownWeighingRefusesTheSaveAndSaysWhy) {
  const char* const desconhecida = "Pesagem inválida ou não cadastrada no sistema!";
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.DBEdit17->typeAndLeave("30");
    d.DBEdit1->typeAndLeave("10");
    d.DBEdit6->typeAndLeave("100");
    d.PageControl1->userSelect(d.tsTransportador);
    ui.expectDlg(mtError, desconhecida);
    d.edtPesagem->typeAndLeave("63");
    ui.verifyAllConsumed();
    ui.expectDlg(mtError, desconhecida);
    d.B_Grava->userClick();
    ui.verifyAllConsumed();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.ActiveControl(), d.edtPesagem);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrYes);
    ui.expectDlg(mtError, desconhecida);
    d.B_Sair->userClick();
    ui.verifyAllConsumed();
    EXPECT_TRUE(d.Visible());
    // The note the page change saved does not take the weighing.
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "ID_PESAGEM IS NOT NULL"), 0);
    d.edtPesagem->typeAndLeave("");
    d.B_Grava->userClick();
  });
  Lista().B_Novo->userClick();
  ui.verifyAllConsumed();
  EXPECT_EQ(Notas(), 1);
  EXPECT_TRUE(db.value("SELECT ID_PESAGEM FROM VORTA_MAT.NOTA_SAIDA").IsNull());
}

}  // namespace
}  // namespace vorta
