// The lots of an incoming item: what a lot row must hold, the expiry day,
// and the total that may never pass the item's stock quantity and must meet
// it before the item closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ItemLotesTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

  ItemLotesTest() {
    for (
        const char* sql : {
            "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
            "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
            "('KG', 'QUILOGRAMA'), ('CX', 'CAIXA')",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
            "SITUACAO, "
            "CODIGO_ALMOXARIFADO, UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL) VALUES (12, 'SEMENTE DE "
            "CAPIM', 'KG', 'D', 1, 'S', 'M')",
            "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (1, 1, 'CENTRAL')",
            "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
            "(12, 1, 1)",
            // 1 kg and 5 kg bags
            "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
            "CODIGO_MATERIAL, UNIDADE, QUANTIDADE_CAIXA) VALUES (120, 1200, 'SEMENTE 1KG', 12, "
            "'KG', 1), (121, 1201, 'SEMENTE SACO 5KG', 12, 'CX', 5)",
            // 10 kg received: 4 bags of 1 kg and one of 5 kg so far
            "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
            "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL) VALUES (500, 1, 12, 1, 10, 10, "
            "2, 20, 20)",
            "INSERT INTO VORTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, "
            "SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA) VALUES "
            "(1, 500, 120, 4, 45400, 'L-A'), (2, 500, 121, 1, 45400, 'L-B')",
        })
      db.exec(sql);
    InsereNota({1, 101});
  }

  double Quantidade(int lote) {
    return db
        .value("SELECT QUANTIDADE FROM VORTA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = " +
               std::to_string(lote))
        .AsFloat();
  }

  // Opens item 500 on its lots page and runs `acao`.
  void NoItem(const std::function<void(Item&)>& acao) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>([&](Item& i) {
        ASSERT_TRUE(i.TabLoteValidade->TabVisible);
        i.PageControl1->userSelect(i.TabLoteValidade);
        ASSERT_EQ(i.Q_LoteValidade->RecordCount(), 2);
        acao(i);
      });
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  // Edits lot `lote` through "Modifica" and posts it.
  static void Altera(Item& i, int lote, const char* campo, const Variant& valor) {
    ASSERT_TRUE(i.Q_LoteValidade->Locate("ID_LOTE_VALIDADE", Variant(lote)));
    i.b_ModificaLote->userClick();
    i.Q_LoteValidade->FieldByName(campo)->SetValue(valor);
    i.Q_LoteValidade->Post();
  }
};

TEST_F(ItemLotesTest, ALotRowIsCheckedBeforeItIsStored) {
  struct Caso {
    const char* campo;
    Variant valor;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"QUANTIDADE", Variant(0), "Quantidade do Lote não pode ser zero! "},
      {"DATA_VALIDADE", Variant(), "Data de Validade não pode ser nula! "},
      {"NUMERO_LOTE_FABRICA", Variant(), "Número do Lote não pode ser nulo! "},
      {"DATA_VALIDADE", Variant(TDateTime(kHoje - 1)),
       "Data de Validade tem que ser maior que a Data Atual !"},
      // goods that expire on the day they come in are no good stock
      {"DATA_VALIDADE", Variant(TDateTime(kHoje)),
       "Data de Validade tem que ser maior que a Data Atual !"},
      // 5 + one 5 kg bag pass the 10 kg of the note
      {"QUANTIDADE", Variant(6),
       "Quantidade do Lote não pode ser maior que a Quantidade da Nota !"},
  };
  NoItem([&](Item& i) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.mensagem);
      ui.expectDlg(mtError, c.mensagem);
      EXPECT_THROW(Altera(i, 1, c.campo, c.valor), EAbort);
      i.Q_LoteValidade->Cancel();
      EXPECT_EQ(Quantidade(1), 4);
    }
    // a lot that expires tomorrow is good, and 5 + 5 meet the note
    Altera(i, 1, "DATA_VALIDADE", Variant(TDateTime(kHoje + 1)));
    Altera(i, 1, "QUANTIDADE", Variant(5));
    EXPECT_EQ(i.TotalLotes(), 10);
    // an empty lot the clerk added goes when the saved item closes
    db.exec(
        "INSERT INTO VORTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (3, 500, 120, 0)");
    i.B_Grava->userClick();
  });
  EXPECT_EQ(
      db.value("SELECT COUNT(*) FROM VORTA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = 3").AsFloat(),
      0);
  EXPECT_EQ(Quantidade(1), 5);
  EXPECT_EQ(db.value("SELECT DATA_VALIDADE FROM VORTA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = 1")
                .AsFloat(),
            kHoje + 1);
}

// A note that came from the reception keeps its item as received: only the
// expiry dates of its lots are typed and stored.
TEST_F(ItemLotesTest, ANoteFromTheReceptionOnlyDatesItsLots) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET ORIGEM = 'R'");
  db.exec("UPDATE VORTA_MAT.LOTE_VALIDADE SET QUANTIDADE = 5 WHERE ID_LOTE_VALIDADE = 1");
  NoItem([&](Item& i) {
    EXPECT_FALSE(i.DBEdit13->CanFocus());
    EXPECT_FALSE(i.TabSheet2->Enabled());
    EXPECT_FALSE(i.b_AdicionaLote->Enabled());
    ASSERT_TRUE(i.Q_LoteValidade->Locate("ID_LOTE_VALIDADE", Variant(1)));
    i.b_ModificaLote->userClick();
    i.Q_LoteValidade->FieldByName("DATA_VALIDADE")->SetValue(Variant(TDateTime(kHoje + 30)));
    i.Q_LoteValidade->FieldByName("NUMERO_LOTE_FABRICA")->SetValue(Variant("L-X"));
    i.Q_LoteValidade->Post();
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT DATA_VALIDADE FROM VORTA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = 1")
                .AsFloat(),
            kHoje + 30);
  EXPECT_EQ(db.value("SELECT NUMERO_LOTE_FABRICA FROM VORTA_MAT.LOTE_VALIDADE WHERE "
                     "ID_LOTE_VALIDADE = 1")
                .AsString(),
            "L-A");
}

// A lot is stored as it is posted: dropping the item's changes keeps it.
TEST_F(ItemLotesTest, AnItemWhoseLotsDoNotMeetItsQuantityCannotCloseAndItsLotsStayAsPosted) {
  NoItem([&](Item& i) {
    ui.expectDlg(mtError, "Quantidade da Nota divergente da Quantidade do Lote!");
    i.B_Sair->userClick();
    EXPECT_TRUE(i.Visible());
    Altera(i, 1, "QUANTIDADE", Variant(5));
    // the clerk drops the item's changes: the corrected lot is stored already
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(Quantidade(1), 5);
}

// A changed item is stored only with lots that meet its stock quantity:
// saving, or saving to start the next item, is refused until they do.
TEST_F(ItemLotesTest, AChangedItemIsStoredOnlyWithLotsThatMeetItsQuantity) {
  NoItem([&](Item& i) {
    i.DBEdit3->typeAndLeave("3");
    for (TSpeedButton* b : {i.B_Grava, i.B_Novo}) {
      ui.expectDlg(mtError, "Quantidade da Nota divergente da Quantidade do Lote!");
      b->userClick();
      EXPECT_TRUE(i.Visible());
      EXPECT_EQ(db.value("SELECT VALOR_UNITARIO_ITEM FROM VORTA_MAT.ITEM_ENTRADA").AsFloat(), 2);
    }
    Altera(i, 1, "QUANTIDADE", Variant(5));
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT VALOR_UNITARIO_ITEM FROM VORTA_MAT.ITEM_ENTRADA").AsFloat(), 3);
  EXPECT_EQ(Quantidade(1), 5);
}

// Moving on in the lot grid stores a complete row and drops one without a
// product; the grid's popup keys work its buttons.
TEST_F(ItemLotesTest, TheLotGridStoresACompleteRowAsTheClerkMovesOn) {
  NoItem([&](Item& i) {
    ASSERT_TRUE(i.Q_LoteValidade->Locate("ID_LOTE_VALIDADE", Variant(1)));
    i.b_ModificaLoteClick(i.b_ModificaLote);
    i.Q_LoteValidade->FieldByName("QUANTIDADE")->SetValue(Variant(5));
    i.DBGrid2->SetSelectedIndex(3);
    i.DBGrid2->userSelectColumn(4);  // leaving the unit stores nothing yet
    EXPECT_EQ(i.Q_LoteValidade->State(), dsEdit);
    i.DBGrid2->userSelectColumn(5);
    EXPECT_EQ(i.Q_LoteValidade->State(), dsBrowse);
    EXPECT_EQ(Quantidade(1), 5);

    // a row that lost its product is no lot
    i.b_ModificaLoteClick(i.b_ModificaLote);
    i.Q_LoteValidade->FieldByName("CODIGO_PRODUTO")->Clear();
    i.DBGrid2->SetSelectedIndex(6);
    i.DBGrid2->userSelectColumn(7);
    EXPECT_EQ(i.DBGrid2->SelectedIndex(), 6);
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = 1")
                  .AsFloat(),
              0);

    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrNo);
    i.DBGrid2->SetFocus();
    i.pressKey(VK_DELETE, ssCtrl);
    // the 5 kg bag left is all the clerk now says he received; he drops the
    // item's change, not the lot he deleted
    i.MainTable->FieldByName("QUANTIDADE_UND")->SetValue(Variant(5));
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(
      db.value("SELECT COUNT(*) FROM VORTA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = 1").AsFloat(),
      0);
}

}  // namespace
