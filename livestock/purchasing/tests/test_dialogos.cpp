// The small dialogs purchasing asks at decisive steps: the confirmation of
// the program's user, the justification of a price above the table, and the
// procedência that needs the receptions' signature conference.
#include <gtest/gtest.h>

#include <string>

#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheJustificativa.h"
#include "livestock/purchasing/U_OrdemCompraJustificativaPreco.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

using DialogosCompra = PurchasingTest;

// Only the program's own user is confirmed, by his password: another user's
// right pair is refused like a wrong one, and giving up confirms nothing.
TEST_F(DialogosCompra, TheLoginConfirmsOnlyTheProgramsUser) {
  db.addUser("VORTA", "segredo", 7);
  db.addUser("ANA", "dela", 8);
  auto* f = make<TF_LoginOrdemCompra>(&Application(), "F_LoginOrdemCompra");
  ui.onModal<TF_LoginOrdemCompra>([this](TF_LoginOrdemCompra& d) {
    EXPECT_EQ(d.Edit1->Text(), "VORTA");
    d.Edit1->typeAndLeave("ANA");
    d.Edit2->typeText("dela");
    ui.expectDlg(mtError, "Senha e usuário não combinam !").reply(mrOk);
    d.B_OK->userClick();
    EXPECT_FALSE(d.conectou);
    EXPECT_EQ(d.current_user, "");
    d.B_Cancela->userClick();
  });
  f->ShowModal();
  EXPECT_FALSE(f->conectou);

  // Enter confirms, Esc gives up, anywhere in the dialog.
  ui.onModal<TF_LoginOrdemCompra>([](TF_LoginOrdemCompra& d) {
    d.Edit2->typeText("segredo");
    d.pressKey(VK_RETURN);
  });
  f->ShowModal();
  EXPECT_TRUE(f->conectou);
  EXPECT_EQ(f->current_user, "VORTA");
  EXPECT_EQ(f->codigo_user, 7);
  // The password served only that attempt.
  EXPECT_EQ(f->Edit2->Text(), "");
  ui.onModal<TF_LoginOrdemCompra>([](TF_LoginOrdemCompra& d) { d.pressKey(VK_ESCAPE); });
  EXPECT_NE(f->ShowModal(), mrOk);
  f->Free();
}

// The password goes as small letters whatever the keyboard typed, and a
// dialog given up before any try confirms nothing.
TEST_F(DialogosCompra, ThePasswordIsSentInSmallLetters) {
  db.addUser("VORTA", "segredo", 7);
  auto* f = make<TF_LoginOrdemCompra>(&Application(), "F_LoginOrdemCompra");
  ui.onModal<TF_LoginOrdemCompra>([](TF_LoginOrdemCompra& d) { d.B_Cancela->userClick(); });
  f->ShowModal();
  EXPECT_FALSE(f->conectou);
  ui.onModal<TF_LoginOrdemCompra>([](TF_LoginOrdemCompra& d) {
    d.Edit2->typeText("SeGREDO");
    d.B_OK->userClick();
  });
  f->ShowModal();
  EXPECT_TRUE(f->conectou);
  f->Free();
}

// An order priced above the table closes with the buyer's justification,
// whichever button left the dialog; without one it is not closed.
TEST_F(DialogosCompra, APriceAboveTheTableClosesOnlyWithItsJustification) {
  InsereOrdem({101, kHoje, "PE"});
  InsereItem(1, 101, 1, 10, 18, 300);
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET SITUACAO = 'AM'");
  db.exec(
      "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
      "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (1, 101, 1, 100)");
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));

  ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
  ui.onModal<TF_OrdemCompraJustificativaPreco>([this](TF_OrdemCompraJustificativaPreco& j) {
    j.MemoJustificativa->typeText("   ");
    ui.expectDlg(mtWarning,
                 "Atenção Informe a Justificativa da Negociação Acima da Tabela de "
                 "Preços")
        .reply(mrOk);
    j.B_Sair->userClick();
  });
  lista->SpeedButton1->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "JUSTIFICATIVA_ACIMA_TABELA IS NOT NULL"), 0);
  EXPECT_EQ(lista->MainTable->FieldByName("Situação")->AsString(), "PE");
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "SITUACAO = 'PE'"), 1);
}

TEST_F(DialogosCompra, TheJustificationCancelledWithTextStillClosesTheOrder) {
  InsereOrdem({101, kHoje, "PE"});
  InsereItem(1, 101, 1, 10, 18, 300);
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET SITUACAO = 'AM'");
  db.exec(
      "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
      "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (1, 101, 1, 100)");
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
  ui.onModal<TF_OrdemCompraJustificativaPreco>([](TF_OrdemCompraJustificativaPreco& j) {
    j.MemoJustificativa->typeText("MERCADO EM ALTA");
    j.bCancelar->userClick();
  });
  lista->SpeedButton1->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "SITUACAO = 'FE' AND JUSTIFICATIVA_ACIMA_TABELA = 'MERCADO EM ALTA'"),
            1);
}

// A procedência that needs the signature conference is taken once one
// reception of the order has its documentation accepted; none refuses it.
TEST_F(DialogosCompra, AProcedenciaNeedingTheConferenceWaitsForAnAcceptedReception) {
  InsereOrdem({101, kHoje, "PE"});
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, SIGLA, ATIVO, "
           "EXIGE_CONFERENCIA_ASSINATURA) VALUES (5, 'SISBOV EUROPA', 'UE', 1, 1)",
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO_ASSINATURA (ID_RECEBIMENTO_GADO_ASSINATURA, "
           "DOCUMENTACAO_ACEITA) VALUES (1, 1), (2, 0)",
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
           "ID_RECEBIMENTO_GADO_ASSINATURA) VALUES (1, 101, 1), (2, 101, 2)",
       })
    db.exec(sql);
  AbreLista();
  auto grava = [this] {
    TQuery& o = *lista->MainTable;
    EXPECT_TRUE(o.Locate("Número Ordem Compra", Variant(101)));
    o.Edit();
    o.FieldByName("ID_DESTINO_ABATE")->SetAsFloat(5);
    o.FieldByName("SIGLA")->SetAsString("UE");
    try {
      o.Post();
    } catch (const EAbort&) {
      o.Cancel();
      return false;
    }
    o.ApplyUpdates();
    o.CommitUpdates();
    return true;
  };
  EXPECT_TRUE(grava());
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_DESTINO_ABATE = 5"), 1);

  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_DESTINO_ABATE = NULL");
  db.exec("UPDATE VORTA_PEC.RECEBIMENTO_GADO_ASSINATURA SET DOCUMENTACAO_ACEITA = 0");
  lista->Hide();
  lista->Show();
  ui.expectDlg(mtWarning,
               "Atenção! Não é permitido informar a Procedência UE pois a Ordem de Compra 101 "
               "possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.")
      .reply(mrOk);
  EXPECT_FALSE(grava());
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_DESTINO_ABATE IS NULL"), 1);
}

// On the detail: the procedência typed and saved is refused while no
// reception of the order has its documentation accepted, and taken once one
// has.
TEST_F(DialogosCompra, TheDetailSavesAProcedenciaNeedingTheConferenceOnlyAfterAnAcceptance) {
  InsereOrdem({101, kHoje, "PE"});
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, DESCRICAO, SIGLA, ATIVO, "
           "TIPO_DESTINO, EXIGE_CONFERENCIA_ASSINATURA) VALUES (5, 'SISBOV EUROPA', 'UE', 1, "
           "'P', 1)",
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO_ASSINATURA (ID_RECEBIMENTO_GADO_ASSINATURA, "
           "DOCUMENTACAO_ACEITA) VALUES (1, 0), (2, NULL)",
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
           "ID_RECEBIMENTO_GADO_ASSINATURA) VALUES (1, 101, 1), (2, 101, 2)",
       })
    db.exec(sql);
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.DBEdt_Procedencia->typeAndLeave("UE");
    ui.expectDlg(mtWarning,
                 "Atenção! Não é permitido informar a Procedência UE pois a Ordem de Compra 101 "
                 "possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.")
        .reply(mrOk);
    d.B_Grava->userClick();
    EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_DESTINO_ABATE IS NULL"), 1);
    db.exec(
        "UPDATE VORTA_PEC.RECEBIMENTO_GADO_ASSINATURA SET DOCUMENTACAO_ACEITA = 1 WHERE "
        "ID_RECEBIMENTO_GADO_ASSINATURA = 2");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_DESTINO_ABATE = 5"), 1);
}

// The reason of a changed unit price goes on the detail's current
// batch-price row as soon as it is confirmed; none chosen keeps the dialog
// open, and giving up stores nothing.
TEST_F(DialogosCompra, TheUnitPriceReasonGoesOnTheCurrentBatchPriceRow) {
  InsereOrdem({101, kHoje, "PE"});
  InsereLote(11, 101, 1);
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.MOTIVO_RECLASSIFICACAO (ID_MOTIVO_RECLASSIFICACAO, DESCRICAO) "
           "VALUES (1, 'ERRO DE DIGITACAO'), (2, 'RECLASSIFICACAO')",
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE) VALUES (1, "
           "11), (2, 11)",
       })
    db.exec(sql);
  AbreLista();
  F_OrdemCompraDetalhe = make<TF_OrdemCompraDetalhe>(lista, "F_OrdemCompraDetalhe");
  // The batch's price rows, read plainly (none of the page's handlers): the
  // dialog writes on whichever is current.
  TQuery* precos = F_OrdemCompraDetalhe->Q_LoteAbatePreco;
  precos->BeforeOpen = nullptr;
  precos->AfterOpen = nullptr;
  precos->AfterScroll = nullptr;
  precos->SQL.SetText(
      "SELECT ID_LOTE_ABATE_PRECO FROM VORTA_PEC.LOTE_ABATE_PRECO ORDER BY ID_LOTE_ABATE_PRECO");
  precos->Open();
  precos->Last();
  auto* f = make<TF_OrdemCompraDetalheJustificativa>(F_OrdemCompraDetalhe, "Justificativa");

  ui.onModal<TF_OrdemCompraDetalheJustificativa>([this](TF_OrdemCompraDetalheJustificativa& j) {
    ui.expectDlg(mtError, "É necessário informar a Justificativa! ").reply(mrOk);
    j.SpeedButton2->userClick();
    EXPECT_EQ(j.ModalResult(), mrNone);
    j.DBLookupComboBox1->userSelect("RECLASSIFICACAO");
    j.SpeedButton2->userClick();
  });
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE_PRECO",
                     "ID_LOTE_ABATE_PRECO = 2 AND ID_MOTIVO_RECLASSIFICACAO = 2"),
            1);

  precos->First();
  ui.onModal<TF_OrdemCompraDetalheJustificativa>([](TF_OrdemCompraDetalheJustificativa& j) {
    j.DBLookupComboBox1->userSelect("ERRO DE DIGITACAO");
    j.SpeedButton1->userClick();
  });
  EXPECT_EQ(f->ShowModal(), mrCancel);
  EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE_PRECO", "ID_MOTIVO_RECLASSIFICACAO IS NOT NULL"), 1);
}

}  // namespace
}  // namespace vorta
