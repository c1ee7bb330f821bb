// Export order items tied to the lot-formation note they leave from.
#include <gtest/gtest.h>

#include "invoicing/U_Faturamento.h"
#include "invoicing/U_FaturamentoRemessaFormacaoLote.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/db/Database.h"

namespace vorta {
namespace {

using Detalhe = TF_Faturamento_Detalhe_Romaneio;
using Dialogo = TF_FaturamentoRemessaFormacaoLote;

// Fixture for one export order of romaneio 4 and one lot note with goods to cover it. The tests
// rely on its figures: the order item asks for 5, the note holds 8 of material 90, and the
// outgoing note tied to it is 610.
class RemessaFormacaoLote : public InvoicingTest {
 protected:
  RemessaFormacaoLote() {
    ProdutoCarne();
    Romaneio(4, Estado::Pendente);
    // The updates from here on carry no WHERE, so they depend on Romaneio having already inserted
    // the carrier, the order and its item.
    db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0");
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, "
        "VENDA_EXPORTACAO_LOTE) VALUES (3, 1)");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3");
    // The 5 ordered is kept below the 8 on the note, so a test can tell the quantity proposed from
    // the balance available.
    db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9, QUANTIDADE = 5");
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, "
        "REMESSA_FORMACAO_LOTE) VALUES ('5504', 1)");
    db.exec(
        "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, NUMERO_DOCUMENTO, SERIE, "
        "NOME_DEST) VALUES (600, 'A', 6001, '1', 'TRADING')");
    // CFOP 5504 is the same code as the operation flagged REMESSA_FORMACAO_LOTE above; change one
    // and the other must follow.
    db.exec(
        "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL, "
        "QUANTIDADE, CFOP) VALUES (1, 600, 90, 8, 5504)");
    // The link rows store this key, 610, and not the 600 of the fiscal note, which is why the
    // tests compare with 610.
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL) VALUES (610, "
        "600)");
  }

  // The detail screen of romaneio 4 with the dialog handled by `dialogo`.
  void Inclui(const std::function<void(Dialogo&)>& dialogo) {
    TF_Faturamento& f = Abre();
    Marca(f.grdRomaneioDBTableView1, 4);
    // The modals nest: the detail handler is set before b_fechamento opens that screen, and the
    // dialog handler inside it, just before the button that opens the dialog. Each handler must
    // close its own screen for the click that opened it to return.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      EXPECT_TRUE(d.tbsRemessaFormacaoLote->TabVisible);
      d.PageControl1->SetActivePage(d.tbsRemessaFormacaoLote);
      ui.onModal<Dialogo>(dialogo);
      d.btnIncluiRemessaFormacaoLote->userClick();
      // The remittance is written by its dialog; the romaneio is unchanged.
      d.B_Sair->userClick();
    });
    f.b_fechamento->userClick();
  }
};

TEST_F(RemessaFormacaoLote, ConfirmingWritesTheLinkOnceAndRefusesAboveTheBalance) {
  // Two full passes over the same order, differing only in the RE number, so the row left at the
  // end shows which confirmation won.
  for (const char* re : {"RE-1", "RE-2"}) {
    Inclui([&](Dialogo& d) {
      EXPECT_EQ(d.edtPedido->Text(), "40");  // the only export order comes filled in
      d.edtNFeLote->typeAndLeave("6001");
      EXPECT_EQ(d.lblDestinatario->Caption, "TRADING");
      ASSERT_EQ(d.Q_Itens->RecordCount(), 1);
      // Still 8 on the second pass, although the first one linked 5: the order's own link does not
      // reduce its balance, which would otherwise read 3.
      EXPECT_DOUBLE_EQ(d.Q_Itens->FieldByName("SALDO_REMESSA")->AsFloat(), 8);
      d.edtNumeroRE->typeAndLeave(re);
      d.Q_Itens->Edit();
      // 9 is above the balance of 8, so the post is refused and the field goes back to 5, the
      // quantity of the order item.
      d.Q_Itens->FieldByName("QTDE_EXPORTADA")->SetAsFloat(9);
      ui.expectDlg(mtError,
                   "Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor "
                   "verifique! ");
      Application().Dispatch([&] { d.Q_Itens->Post(); });
      EXPECT_DOUBLE_EQ(d.Q_Itens->FieldByName("QTDE_EXPORTADA")->AsFloat(), 5);
      d.B_Ok->userClick();
    });
    EXPECT_TRUE(takeErrors().empty());
    // Inclui opens the main form again on the next pass, so the one from this pass is freed first.
    F_Faturamento->Free();
  }
  auto links = db.exec(
      "SELECT SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE, "
      "SEQUENCIAL_NOTA_SAIDA FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO");
  // An ASSERT, because the lines below index Rows[0] and would read past an empty result.
  ASSERT_EQ(links.Rows.size(), 1u);  // the second confirmation replaced the first
  EXPECT_EQ(links.Rows[0][0].AsInteger(), 40);
  EXPECT_EQ(links.Rows[0][1].AsInteger(), 90);
  EXPECT_DOUBLE_EQ(links.Rows[0][2].AsFloat(), 5);
  EXPECT_EQ(links.Rows[0][3].AsString(), "RE-2");
  EXPECT_EQ(links.Rows[0][4].AsInteger(), 610);
}

// A transaction the caller holds is joined: the link stays in it,
// uncommitted, for the caller to end.
TEST_F(RemessaFormacaoLote, ConfirmingJoinsACallersTransactionAndLeavesItOpen) {
  Owned<Dialogo> dialogo = Create<Dialogo>();
  // Set by hand before ShowModal, as no detail screen opens the dialog here.
  dialogo->FSequencialRomaneio = 4;
  TDatabase& banco = *Session().FindDatabase("Data_Base");
  banco.StartTransaction();
  ui.onModal<Dialogo>([](Dialogo& d) {
    d.edtNFeLote->typeAndLeave("6001");
    d.edtNumeroRE->typeAndLeave("RE-1");
    d.B_Ok->userClick();
  });
  dialogo->ShowModal();
  ASSERT_TRUE(banco.InTransaction());
  // The row is visible inside the open transaction; that the rollback then removes it proves the
  // dialog did not commit.
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_EXPORTACAO"), 1);
  banco.Rollback();
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_EXPORTACAO"), 0);
}

TEST_F(RemessaFormacaoLote, ANoteUsedUpByOtherOrdersIsNotFound) {
  // Another order's item takes all 8 of material 90 from note 610, leaving a balance of 0.
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, "
      "SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, SEQUENCIAL_NOTA_SAIDA) "
      "VALUES (1, 999, 90, 8, 610)");
  db.exec("INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SITUACAO) VALUES (998, 'A')");
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES "
      "(999, 998)");
  Inclui([&](Dialogo& d) {
    ui.expectDlg(mtError,
                 "Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por "
                 "favor verifique! ");
    d.edtNFeLote->typeAndLeave("6001");
    // The RE field stays disabled when no note is found, so cancelling is the way out the test
    // takes.
    EXPECT_FALSE(d.edtNumeroRE->Enabled());
    d.B_Cancelar->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
  // The one row is the link seeded above; the dialog added nothing.
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_EXPORTACAO"), 1);
}

}  // namespace
}  // namespace vorta
