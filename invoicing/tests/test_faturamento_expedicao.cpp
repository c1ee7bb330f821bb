// The invoicing screen's expedition tab: an order is looked up, its shipped
// units and kilograms corrected item by item, and its expedition concluded.
#include <gtest/gtest.h>

#include "frame/U_Datamodule_Library.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/tests/InvoicingTest.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"

using namespace vorta;

namespace {

class AbaExpedicao : public InvoicingTest {
 protected:
  AbaExpedicao() {
    Parametro("EXPEDICAO_MANUAL_SIMPLIFICADA", "1");
    ProdutoCarne();
    db.exec("UPDATE VORTA_VEN.PRODUTO SET PESO_LIQUIDO = 2 WHERE SEQUENCIAL_PRODUTO = 9");
  }

  // Order 700 (sequence 70) with a weighed item of 100 kg sold by the
  // kilogram and an item loaded by the reader.
  void Pedido(const char* situacao = "A", int expedido = 0, int itensExpedidos = 0) {
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, EXPEDIDO, DATA_EMISSAO) VALUES (70, 700, 1, 10, :S, :E, :D)",
        {{"S", Variant(situacao)}, {"E", Variant(expedido)}, {"D", Variant(TDateTime(kHoje))}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, EXPEDIDO) VALUES "
        "(71, 70, 9, 100, 'K', 'B', :X)",
        {{"X", Variant(itensExpedidos)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, EXPEDIDO) VALUES "
        "(72, 70, 9, 3, 'U', 'L', :X)",
        {{"X", Variant(itensExpedidos)}});
  }

  TF_Faturamento& Localiza(const std::string& numero) {
    TF_Faturamento& f = *F_Faturamento;
    f.edtPedidoExpedicao->typeText(numero);
    f.btnLocalizaPedidos->userClick();
    return f;
  }

  // A cell of the item grid changed by the clerk: posted at once.
  void Digita(const char* campo, const Variant& valor) {
    Application().Dispatch([&] {
      TQuery* itens = F_Faturamento->Q_Item_Pedido;
      itens->Edit();
      itens->FieldByName(campo)->SetValue(valor);
      itens->Post();
    });
  }

  double Item(const char* coluna, int item = 71) {
    return db
        .value("SELECT " + std::string(coluna) +
               " FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = " + std::to_string(item))
        .AsFloat();
  }
};

TEST_F(AbaExpedicao, CorrectedQuantitiesAreWrittenAtOnceAndConclusionShipsEveryItem) {
  Pedido();
  TF_Faturamento& f = Abre();
  ASSERT_EQ(f.pgcPrincipal->ActivePage(), f.tbsExpedicao);
  Localiza("700");
  // Only the weighed item; nothing shipped yet, so the sold amounts are proposed.
  ASSERT_EQ(f.Q_Item_Pedido->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(f.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->AsFloat(), 100);
  EXPECT_DOUBLE_EQ(f.Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat(), 50);
  EXPECT_EQ(f.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->DisplayText(), "100,000");
  // The clerk starts on the units shipped.
  EXPECT_EQ(f.ActiveControl(), f.grdPedidoExpedicao);
  EXPECT_EQ(f.viewPedidoExpedicao->FocusedColumn(), f.viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);

  Digita("QUANTIDADE_PESO", Variant(98.5));
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO"), 98.5);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_EXPEDIDO"), 50);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_FATURAR"), 50);
  EXPECT_DOUBLE_EQ(Item("EXPEDIDO"), 0);
  // Zero is a quantity; only negative or empty ones are refused.
  Digita("QUANTIDADE_EXPEDIDO", Variant(0));
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_EXPEDIDO"), 0);
  // A refused amount brings the clerk back to its own column.
  ui.expectDlg(mtWarning, "O \"peso\" não pode ser menor zero!");
  Digita("QUANTIDADE_PESO", Variant(-1));
  EXPECT_EQ(f.viewPedidoExpedicao->FocusedColumn(), f.viewPedidoExpedicaoQUANTIDADE_PESO);
  ui.expectDlg(mtWarning, "A \"quantidade\" não pode ser menor que zero!");
  Application().Dispatch([&] { f.Q_Item_Pedido->Cancel(); });
  Digita("QUANTIDADE_EXPEDIDO", Variant());
  EXPECT_EQ(f.viewPedidoExpedicao->FocusedColumn(), f.viewPedidoExpedicaoQUANTIDADE_EXPEDIDO);
  EXPECT_EQ(f.ActiveControl(), f.grdPedidoExpedicao);
  Application().Dispatch([&] { f.Q_Item_Pedido->Cancel(); });
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO"), 98.5);

  // "No" keeps the order open; F5 asks again from the keyboard.
  ui.expectDlg(mtConfirmation, "Deseja concluir a expedição do pedido?").reply(mrNo);
  f.btnConcluirExpedicao->userClick();
  EXPECT_TRUE(f.Q_Pedido->Active());
  ui.expectDlg(mtConfirmation, "Deseja concluir a expedição do pedido?").reply(mrYes);
  f.pressKey(VK_F5);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 70 AND EXPEDIDO = 1"), 2);
  EXPECT_FALSE(f.Q_Pedido->Active());
  EXPECT_FALSE(f.Q_Item_Pedido->Active());
  EXPECT_EQ(f.edtPedidoExpedicao->Text(), "");
  ui.verifyAllConsumed();

  // The order is shipped with its items, so the romaneio tab offers it.
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 70 AND EXPEDIDO = 1"), 1);
  f.pgcPrincipal->userSelect(f.tbsRomaneio);
  ASSERT_TRUE(f.Q_PedidosExpedidos->Active());
  EXPECT_TRUE(f.Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", Variant(70)));
}

// An item the clerk leaves untouched ships the amounts the grid proposes:
// what was shown is what is stored.
TEST_F(AbaExpedicao, AnUntouchedItemShipsWhatTheGridShows) {
  Pedido();
  TF_Faturamento& f = Abre();
  Localiza("700");
  ASSERT_EQ(f.Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->DisplayText(), "100,000");
  ui.expectDlg(mtConfirmation, "Deseja concluir a expedição do pedido?").reply(mrYes);
  f.btnConcluirExpedicao->userClick();
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO"), 100);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_EXPEDIDO"), 50);
  EXPECT_DOUBLE_EQ(Item("EXPEDIDO"), 1);
  // The item loaded by the reader is not the grid's and keeps what it had.
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO", 72), 0);
}

// Inside a transaction its caller opened, a corrected item and the
// conclusion join it and leave the commit to the caller.
TEST_F(AbaExpedicao, InsideACallersTransactionTheExpeditionStaysTheCallersToCommit) {
  Pedido();
  TF_Faturamento& f = Abre();
  Localiza("700");
  TDatabase& banco = *DataModule_Library->Database1;
  banco.StartTransaction();
  Digita("QUANTIDADE_PESO", Variant(98.5));
  ui.expectDlg(mtConfirmation, "Deseja concluir a expedição do pedido?").reply(mrYes);
  f.btnConcluirExpedicao->userClick();
  EXPECT_TRUE(banco.InTransaction());
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 70 AND EXPEDIDO = 1"), 2);
  banco.Rollback();
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 70 AND EXPEDIDO = 1"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 70 AND EXPEDIDO = 1"), 0);
  EXPECT_DOUBLE_EQ(Item("QUANTIDADE_PESO"), 0);
}

TEST_F(AbaExpedicao, LookupRefusesWhatCannotBeShippedAndLeavesTheTabEmpty) {
  const struct {
    const char* numero;
    const char* situacao;
    int expedido;
    int itensExpedidos;
    const char* mensagem;
  } casos[] = {
      {"  ", "A", 0, 0, "Informe o número do pedido!"},
      {"701", "A", 0, 0, "Pedido não encontrado!"},
      {"700", "F", 1, 1, "Pedido já faturado. Nenhuma alteração será permitida."},
      {"700", "E", 1, 0, "Pedido deve estar com situação \"Aprovado\"."},
      {"700", "E", 0, 0, "Pedido deve estar com situação \"Aprovado\"."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    db.exec("DELETE FROM VORTA_VEN.ITEM_PEDIDO");
    db.exec("DELETE FROM VORTA_VEN.PEDIDO");
    Pedido(c.situacao, c.expedido, c.itensExpedidos);
    TF_Faturamento& f = F_Faturamento ? *F_Faturamento : Abre();
    Localiza("700");  // an order left open before the refusal
    f.edtPedidoExpedicao->SetText("");
    ui.expectDlg(mtWarning, c.mensagem);
    Localiza(c.numero);
    EXPECT_FALSE(f.Q_Pedido->Active());
    EXPECT_FALSE(f.Q_Item_Pedido->Active());
    ui.verifyAllConsumed();
    takeErrors();
  }
}

TEST_F(AbaExpedicao, AShippedOrderReopensForCorrectionOnlyWhenTheClerkAsks) {
  Pedido("A", 1, 1);
  TF_Faturamento& f = Abre();
  ui.expectDlg(mtConfirmation, "Pedido já foi expedido. Deseja alterar os dados de expedição?")
      .reply(mrNo);
  Localiza("700");
  EXPECT_FALSE(f.Q_Pedido->Active());
  ui.expectDlg(mtConfirmation, "Pedido já foi expedido. Deseja alterar os dados de expedição?")
      .reply(mrYes);
  f.btnLocalizaPedidos->userClick();
  ASSERT_TRUE(f.Q_Item_Pedido->Active());
  Digita("QUANTIDADE_PESO", Variant(90.0));
  EXPECT_DOUBLE_EQ(Item("EXPEDIDO"), 0);  // shipped again only when concluded
  EXPECT_DOUBLE_EQ(Item("EXPEDIDO", 72), 1);

  // An order the user may not see in the order list is not edited.
  ui.expectDlg(mtWarning, "Pedido não encontrado!");
  f.btnEditarPedido->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO"), 1);

  // The order detail edits the order as a shipment's; the tab then looks
  // the order up again.
  db.exec(
      "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_PEDIDOS) VALUES (1, 'VORTA', 1)");
  bool editou = false;
  ui.onModal<TF_DigitacaoPedidoDetalhe>([&](TF_DigitacaoPedidoDetalhe& d) {
    editou = true;
    EXPECT_TRUE(d.FEdicaoDoRomaneio);
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    EXPECT_EQ(d.MainTable->RecordCount(), 1);
    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), 70);
    d.MainTable->Cancel();
    d.Close();
  });
  f.btnEditarPedido->userClick();
  EXPECT_TRUE(editou);
  EXPECT_TRUE(f.Q_Item_Pedido->Active());
  EXPECT_EQ(F_DigitacaoPedido, nullptr);
  EXPECT_EQ(F_DigitacaoPedidoDetalhe, nullptr);
}

// What the clerk reads of the order: its codes beside their names, and the
// sold amounts apart from the shipped ones.
TEST_F(AbaExpedicao, TheOrderShowsItsCodesAndTheGridTellsSoldFromShipped) {
  Pedido();
  db.exec(
      "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (4, "
      "'AGENTE QUATRO')");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 4, SEQUENCIAL_CATEGORIA_PEDIDO = 1");
  TF_Faturamento& f = Abre();
  Localiza("700");
  EXPECT_EQ(f.DBEdit_CodigoCliente->Text(), "10");
  EXPECT_EQ(f.DBEdit_CodigoCategoria->Text(), "1");
  EXPECT_EQ(f.DBEdit_CodigoRepresentante->Text(), "4");
  EXPECT_EQ(f.DBEdit_Representante->Text(), "AGENTE QUATRO");

  TcxGridDBBandedTableView* v = f.viewPedidoExpedicao;
  auto banda = [v](const char* campo) {
    return v->Bands.at(v->GetColumnByFieldName(campo)->Position.BandIndex).Caption;
  };
  EXPECT_EQ(banda("QUANTIDADE_PESO_PEDIDO"), "Vendido");
  EXPECT_EQ(banda("QUANTIDADE_UND_PEDIDO"), "Vendido");
  EXPECT_EQ(banda("QUANTIDADE_EXPEDIDO"), "Expedido");
  EXPECT_EQ(banda("QUANTIDADE_PESO"), "Expedido");
}

// Enter in the romaneio box of the romaneio tab looks the typed order up too.
TEST_F(AbaExpedicao, EnterInTheRomaneioBoxLooksTheOrderUp) {
  Pedido();
  TF_Faturamento& f = Abre();
  f.edtPedidoExpedicao->typeText("700");
  f.pgcPrincipal->userSelect(f.tbsRomaneio);
  f.edtRomaneio->SetFocus();
  f.pressKey(VK_RETURN);
  ASSERT_TRUE(f.Q_Item_Pedido->Active());
  EXPECT_EQ(f.Q_Item_Pedido->RecordCount(), 1);
}

}  // namespace
