// The distribution of an order over its client's network of stores: the
// grid of quantities per store and the store picker.
#include <string>

#include "orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "orders/tests/PedidoItemFixture.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

constexpr const char* kAcimaDoPedido =
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do "
    "pedido. Por favor verifique.";

// Order 507 distributed, for client 10 (head office CNPJ "M"): items 1
// (10 kg of product 100) and 2 (4 units of product 200).
class DistribuicaoTest : public PedidoItemTest {
 protected:
  DistribuicaoTest() {
    db.exec("UPDATE VORTA_FIN.CLIENTE SET CGC = 'M' WHERE CODIGO_CLIENTE = 10");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1 WHERE SEQUENCIAL_PEDIDO = 7");
    Item(1, 1, 10, 30, "P");
    Item(2, 2, 4, 20, "U");
  }

  void Loja(int codigo, const std::string& nome, bool bloqueada = false) {
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, NOME_FANTAZIA, RAZAO_SOCIAL, "
        "CGC, CGC_MATRIZ) VALUES (:C, 1, :N, :N, :C, 'M')",
        {{"C", Variant(codigo)}, {"N", Variant(nome)}});
    if (bloqueada)
      db.exec(
          "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, "
          "CODIGO_CLIENTE, DATA, TIPO) VALUES (:C, :C, :D, 'B')",
          {{"C", Variant(codigo)}, {"D", Variant(TDateTime(kInicio))}});
  }

  // The distribution row of an item, with a store and a quantity in a slot.
  void Linha(int id, int item, int slot = 0, int loja = 0, double quantidade = 0) {
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, "
        "SEQUENCIAL_ITEM_PEDIDO) VALUES (:I, :S)",
        {{"I", Variant(id)}, {"S", Variant(item)}});
    if (slot == 0) return;
    const std::string n = std::to_string(slot);
    db.exec("UPDATE VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_" + n + " = :L" +
                (quantidade ? ", QUANTIDADE_" + n + " = :Q" : "") +
                " WHERE ID_PEDIDO_DISTRIBUICAO_REDE = :I",
            {{"I", Variant(id)}, {"L", Variant(loja)}, {"Q", Variant(quantidade)}});
  }

  Variant Slot(const char* coluna, int slot, int item) {
    return db.value(
        std::string("SELECT ") + coluna + std::to_string(slot) +
            " FROM VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :S",
        {{"S", Variant(item)}});
  }

  // The view's row whose `campo` shows `valor`.
  // The text of the one error the application showed since the last look.
  std::string Erro() {
    std::vector<ShownError> erros = takeErrors();
    return erros.size() == 1 ? erros[0].Shown : std::to_string(erros.size()) + " errors";
  }

  static int RowOf(TcxGridDBTableView* v, const char* campo, double valor) {
    for (int i = 0; i < v->RowCount(); ++i)
      if (v->CellValue(i, v->GetColumnByFieldName(campo)).AsFloat() == valor) return i;
    ADD_FAILURE() << campo << " " << valor << " not in the grid";
    return 0;
  }

  // The store picker opened from the order's tab, with `passo` inside.
  void NoSeletor(TF_DigitacaoPedidoDetalhe& d,
                 const std::function<void(TF_DigitacaoPedidoDetalhesRedeLojas&)>& passo) {
    ui.onModal<TF_DigitacaoPedidoDetalhesRedeLojas>([&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
      passo(f);
      if (f.Modal() && f.ModalResult() == mrNone) f.B_Sair->userClick();
    });
    d.btnDestinos->userClick();
  }

  static void Marca(TF_DigitacaoPedidoDetalhesRedeLojas& f, int loja) {
    TcxGridDBTableView* v = f.cxGridRedesLojasDBTV;
    v->userToggleCell(RowOf(v, "CODIGO_CLIENTE", loja), f.cxGridRedesLojasDBTVSELECIONADO);
  }
};

TEST_F(DistribuicaoTest, TheGridShowsTheStoresOfTheSlotsAndHoldsEachRowToItsItem) {
  Loja(11, "LOJA CENTRO SUL");
  // Only item 1 has its row, with the store in slot 3 and 4 kg for it.
  Linha(901, 1, 3, 11, 4);
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabDistribuicaoRede);
    // Item 2 got its row, the store in the same slot.
    EXPECT_EQ(Slot("CODIGO_CLIENTE_", 3, 2).AsFloat(), 11);
    TcxGridDBBandedTableView* v = d.cxGridDistribuicaoRedeDBBTV;
    TcxGridDBColumn* loja = v->GetColumnByFieldName("QUANTIDADE_3");
    EXPECT_TRUE(loja->Visible);
    EXPECT_EQ(loja->Caption, "11\rLOJA CENTRO");
    EXPECT_FALSE(v->GetColumnByFieldName("QUANTIDADE_1")->Visible);
    EXPECT_TRUE(v->Bands[1].Visible);
    EXPECT_EQ(v->Bands[1].Width, 80);

    // Units for the item sold by unit, kilograms for the one sold by weight.
    const int picanha = RowOf(v, "CODIGO_PRODUTO", 100);
    const int alcatra = RowOf(v, "CODIGO_PRODUTO", 200);
    EXPECT_EQ(v->CellValue(alcatra, v->GetColumnByFieldName("PESO_ITEM")).AsFloat(), 10);
    EXPECT_EQ(v->CellValue(alcatra, v->GetColumnByFieldName("TIPO_UNIDADE_MEDIDA")).AsString(),
              "UN");

    // The item's whole quantity passes and is written at once; a thousandth
    // more is refused, the stored quantity kept.
    v->userTypeCell(picanha, loja, "10");
    EXPECT_EQ(Slot("QUANTIDADE_", 3, 1).AsFloat(), 10);
    EXPECT_EQ(v->CellValue(picanha, v->GetColumnByFieldName("TOTAL_DISTRIBUIDO")).AsFloat(), 10);
    v->userTypeCell(picanha, loja, "10,001");
    EXPECT_EQ(Erro(), kAcimaDoPedido);
    EXPECT_EQ(Slot("QUANTIDADE_", 3, 1).AsFloat(), 10);
    d.Q_ItemDistribuicaoRede->Cancel();
  });
}

TEST_F(DistribuicaoTest, ARowAboveALoweredQuantityTakesOnlyWhatBringsItDown) {
  Loja(11, "LOJA CENTRO SUL");
  Linha(901, 1, 1, 11, 8);
  Linha(902, 2, 1, 11);
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 5 WHERE SEQUENCIAL_ITEM_PEDIDO = 1");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabDistribuicaoRede);
    TcxGridDBBandedTableView* v = d.cxGridDistribuicaoRedeDBBTV;
    TcxGridDBColumn* loja = v->GetColumnByFieldName("QUANTIDADE_1");
    const int picanha = RowOf(v, "CODIGO_PRODUTO", 100);
    // A decrease that still leaves the row above the item is refused...
    v->userTypeCell(picanha, loja, "7");
    EXPECT_EQ(Erro(), kAcimaDoPedido);
    // ...and the row cannot be left as it is.
    ui.expectDlg(mtError, kAcimaDoPedido).reply(mrOk);
    v->userClickRow(RowOf(v, "CODIGO_PRODUTO", 200));
    EXPECT_EQ(d.Q_ItemDistribuicaoRede->State(), dsEdit);
    EXPECT_EQ(Slot("QUANTIDADE_", 1, 1).AsFloat(), 8);
    v->userTypeCell(picanha, loja, "5");
    EXPECT_EQ(Slot("QUANTIDADE_", 1, 1).AsFloat(), 5);
  });
}

TEST_F(DistribuicaoTest, EachStoreTickedInThePickerTakesAFreeSlotOfItsOwn) {
  Loja(11, "ACOUGUE CENTRO");
  Loja(12, "BOUTIQUE NORTE");
  Loja(13, "CASA BLOQUEADA", true);
  Loja(14, "DEPOSITO LESTE");
  // Store 12 stands in slot 50 with 3 kg of item 1.
  Linha(901, 1, 50, 12, 3);
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabDistribuicaoRede);
    NoSeletor(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
      EXPECT_EQ(f.qtdeAdicionada, 1);
      ui.expectDlg(mtError, "ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.").reply(mrOk);
      Marca(f, 13);
      Marca(f, 11);
      Marca(f, 14);
      f.B_Adicionar->userClick();
      EXPECT_FALSE(f.Modal() && f.ModalResult() == mrNone);
    });
    // Every item's row holds each chosen store in a slot of its own.
    for (int item : {1, 2}) {
      EXPECT_EQ(Slot("CODIGO_CLIENTE_", 1, item).AsFloat(), 11);
      EXPECT_EQ(Slot("CODIGO_CLIENTE_", 2, item).AsFloat(), 14);
      EXPECT_EQ(Slot("CODIGO_CLIENTE_", 50, item).AsFloat(), 12);
    }
    EXPECT_EQ(Slot("QUANTIDADE_", 50, 1).AsFloat(), 3);
    EXPECT_EQ(db.count("VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE",
                       "CODIGO_CLIENTE_3 IS NOT NULL OR CODIGO_CLIENTE_4 IS NOT NULL"),
              0);
    // The grid shows the three stores once the picker has closed.
    TcxGridDBBandedTableView* v = d.cxGridDistribuicaoRedeDBBTV;
    EXPECT_EQ(v->Bands[1].Width, 3 * 80);

    // Unticking every store drops the order's distribution, quantities too
    // (the tab gives the items empty rows again).
    NoSeletor(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
      EXPECT_EQ(f.qtdeAdicionada, 3);
      for (int loja : {11, 12, 14}) Marca(f, loja);
      f.B_Adicionar->userClick();
    });
    EXPECT_EQ(
        db.count("VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE",
                 "ID_PEDIDO_DISTRIBUICAO_REDE = 901 OR QUANTIDADE_50 IS NOT NULL OR "
                 "COALESCE(CODIGO_CLIENTE_1, CODIGO_CLIENTE_2, CODIGO_CLIENTE_50) IS NOT NULL"),
        0);
  });
}

TEST_F(DistribuicaoTest, ThePickerListsTheNetworkBySlotWithEachStoresLatestBlockingEntry) {
  Loja(11, "ZETA");
  Loja(12, "ALFA");
  Loja(13, "BETA");
  Loja(14, "GAMA", true);
  // A client of another head office is no store of this network.
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, CGC_MATRIZ) "
      "VALUES (15, 1, 'AAA OUTRA REDE', '15', 'X')");
  // 12 was blocked, then released on a later day under a smaller id; 13 was
  // released and blocked on the same day, the block entered last.
  db.exec(
      "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, "
      "DATA, TIPO) VALUES (90, 12, :D1, 'B'), (80, 12, :D2, 'D'), (70, 13, :D1, 'D'), "
      "(71, 13, :D1, 'B')",
      {{"D1", Variant(TDateTime(kInicio - 2))}, {"D2", Variant(TDateTime(kInicio - 1))}});
  Linha(901, 1, 2, 11);
  db.exec("UPDATE VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_1 = 14");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabDistribuicaoRede);
    NoSeletor(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
      TcxGridDBTableView* v = f.cxGridRedesLojasDBTV;
      struct Linha {
        int loja;
        int marcada;
        const char* situacao;
      };
      // By slot, then the stores without one by name.
      const Linha esperadas[] = {{14, 1, "Bloqueado"},
                                 {11, 1, "Desbloqueado"},
                                 {12, 0, "Desbloqueado"},
                                 {13, 0, "Bloqueado"}};
      ASSERT_EQ(v->RowCount(), 4);
      for (int i = 0; i < 4; ++i) {
        const Linha& e = esperadas[i];
        EXPECT_EQ(v->CellValue(i, v->GetColumnByFieldName("CODIGO_CLIENTE")).AsFloat(), e.loja);
        EXPECT_EQ(v->CellValue(i, f.cxGridRedesLojasDBTVSELECIONADO).AsFloat(), e.marcada)
            << e.loja;
        EXPECT_EQ(v->CellValue(i, v->GetColumnByFieldName("DESCRICAO_SIT_CLIENTE")).AsString(),
                  e.situacao)
            << e.loja;
      }
      EXPECT_EQ(f.qtdeAdicionada, 2);
      // Blocked stores in red, the others in black, off the selected row.
      v->userClickRow(1);
      TcxGridDBColumn* nome = v->GetColumnByFieldName("RAZAO_SOCIAL");
      EXPECT_EQ(v->CellStyle(0, nome).TextColor, clRed);
      EXPECT_EQ(v->CellStyle(2, nome).TextColor, clBlack);
      EXPECT_EQ(v->CellStyle(3, nome).TextColor, clRed);
      EXPECT_EQ(v->CellStyle(1, nome).TextColor, clWhite);
      // The blocked store in a slot can be let go; the other one cannot be taken.
      Marca(f, 14);
      EXPECT_EQ(f.qtdeAdicionada, 1);
      ui.expectDlg(mtError, "ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.").reply(mrOk);
      Marca(f, 13);
      EXPECT_EQ(f.qtdeAdicionada, 1);
      f.B_Adicionar->userClick();
    });
  });
  EXPECT_TRUE(Slot("CODIGO_CLIENTE_", 1, 1).IsNull());
  EXPECT_EQ(Slot("CODIGO_CLIENTE_", 2, 1).AsFloat(), 11);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE", "CODIGO_CLIENTE_50 IS NOT NULL"), 0);
}

TEST_F(DistribuicaoTest, UntickingAStoreFreesOnlyItsSlotAndLeavingWritesNothing) {
  Loja(11, "ACOUGUE CENTRO");
  Loja(12, "BOUTIQUE NORTE");
  Loja(13, "CASA SUL");
  Linha(901, 1, 1, 11, 4);
  db.exec("UPDATE VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_2 = 12, QUANTIDADE_2 = 6");
  Linha(902, 2, 1, 11);
  db.exec(
      "UPDATE VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_2 = 12 "
      "WHERE ID_PEDIDO_DISTRIBUICAO_REDE = 902");
  // A store ticked and unticked again, and one let go.
  auto escolhe = [&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
    Marca(f, 13);
    Marca(f, 13);
    Marca(f, 11);
    EXPECT_EQ(f.qtdeAdicionada, 1);
  };
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabDistribuicaoRede);
    NoSeletor(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
      escolhe(f);
      f.B_Sair->userClick();
    });
    for (int item : {1, 2}) EXPECT_EQ(Slot("CODIGO_CLIENTE_", 1, item).AsFloat(), 11);
    NoSeletor(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
      escolhe(f);
      f.B_Adicionar->userClick();
    });
  });
  for (int item : {1, 2}) {
    EXPECT_TRUE(Slot("CODIGO_CLIENTE_", 1, item).IsNull());
    EXPECT_EQ(Slot("CODIGO_CLIENTE_", 2, item).AsFloat(), 12);
  }
  // The slot's quantities stay as they were typed.
  EXPECT_EQ(Slot("QUANTIDADE_", 1, 1).AsFloat(), 4);
  EXPECT_EQ(Slot("QUANTIDADE_", 2, 1).AsFloat(), 6);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE",
                     "13 IN (CODIGO_CLIENTE_1, CODIGO_CLIENTE_2, CODIGO_CLIENTE_3)"),
            0);
}

TEST_F(DistribuicaoTest, ThePickerTakesAFiftiethStoreAndRefusesAFiftyFirst) {
  Linha(901, 1);
  for (int n = 1; n <= 49; ++n) {
    Loja(100 + n, "LOJA " + std::to_string(n));
    db.exec("UPDATE VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_" + std::to_string(n) +
            " = " + std::to_string(100 + n));
  }
  Loja(160, "NOVA A");
  Loja(161, "NOVA B");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabDistribuicaoRede);
    NoSeletor(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas& f) {
      Marca(f, 160);
      ui.expectDlg(mtError,
                   "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por "
                   "favor verifique.")
          .reply(mrOk);
      Marca(f, 161);
      EXPECT_EQ(f.Q_RedesLojas->FieldByName("SELECIONADO")->AsFloat(), 0);
      f.B_Adicionar->userClick();
    });
  });
  EXPECT_EQ(Slot("CODIGO_CLIENTE_", 50, 1).AsFloat(), 160);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO_DISTRIBUICAO_REDE", "CODIGO_CLIENTE_50 = 161"), 0);
}

}  // namespace
}  // namespace vorta
