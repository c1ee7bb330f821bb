// Notes generated from a romaneio's weighed lots, item by item.
#include <gtest/gtest.h>

#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Gera_Nota_Saida.h"
#include "invoicing/U_Gera_Nota_Saida_Produto.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {
namespace {

class GeraNotaSaida : public InvoicingTest {
 protected:
  // Romaneio 70, invoiced, with order 700 for client 10 (category 8): 5
  // pieces of product 9 at 10,00 per kg, weighed in 8 lots of 20 kg gross
  // and 1 kg of packaging each.
  GeraNotaSaida() {
    ProdutoCarne();
    Romaneio(70, Estado::Apto);
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F', SEQUENCIAL_CATEGORIA_PEDIDO = 8");
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9, QUANTIDADE_EXPEDIDO = 5, "
        "VALOR_UNITARIO = 10, QUANTIDADE_PESO = 160");
    db.exec("UPDATE VORTA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG', SEQUENCIAL_GRUPO_ICMS = 3");
    for (int lote = 1; lote <= 8; ++lote)
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
          "SEQUENCIAL_PRODUTO, PESO, PESO_EMBALAGEM) VALUES (:L, 700, 9, 20, 1)",
          {{"L", Variant(lote)}});
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) "
        "VALUES (8, 'VENDA')");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, FANTASIA) "
        "VALUES (10, 10, 'DEZ')");
    db.exec("UPDATE VORTA_FIN.CLIENTE SET UF = 'MS', ID_ENTIDADE = 10");
    db.exec("INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MS', 'CO')");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, "
        "CODIGO_NATUREZA_OPERACAO) VALUES (1, 3, 8, 'CO', '000', '5101')");
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 1");
  }

  // The invoicing screen on romaneio 70, and the note screen shown over it;
  // `acoes` runs while it is open, then the clerk leaves it.
  // The invoicing screen listing every state, on romaneio 70.
  void AbreNoRomaneio() {
    TF_Faturamento& f = Abre();
    for (TCheckBox* c : {f.cbPendentes, f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados})
      if (!c->Checked()) c->userClick();
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(70)));
  }

  void Gera(const std::function<void(TF_Gera_Nota_Saida&)>& acoes) {
    if (!F_Faturamento) AbreNoRomaneio();
    ui.onModal<TF_Gera_Nota_Saida>([&](TF_Gera_Nota_Saida& g) {
      acoes(g);
      ui.expectBox("Deseja Sair?").reply(IDYES);
      g.B_Sair->userClick();
    });
    Application().Dispatch([] {
      Owned<TF_Gera_Nota_Saida> gera = Create<TF_Gera_Nota_Saida>();
      F_Gera_Nota_Saida = gera.get();
      gera->ShowModal();
    });
  }

  // The item detail as the clerk fills it: the product code, then save.
  void ItemDoProduto(const std::string& codigo) {
    ui.onModal<TF_Gera_Nota_Saida_Produto>([codigo](TF_Gera_Nota_Saida_Produto& d) {
      d.DBEdit_Produto->typeAndLeave(codigo);
      d.B_Grava->userClick();
    });
  }

  Variant Valor(const std::string& sql) {
    auto r = db.exec(sql);
    return r.Rows.empty() ? Variant() : r.Rows[0][0];
  }
};

TEST_F(GeraNotaSaida, NoteTakesTheItemsLotsWithTheirWeightsAndTotals) {
  Gera([&](TF_Gera_Nota_Saida& g) {
    EXPECT_EQ(g.edtCliente->Text(), "10");
    EXPECT_EQ(g.lblCliente->Caption, "DEZ");
    ItemDoProduto("9");
    g.b_GerarNota->userClick();
    EXPECT_FALSE(g.b_GerarNota->Enabled());
    EXPECT_TRUE(g.b_NovaNota->Enabled());
    // Nothing of the product is pending any more.
    EXPECT_TRUE(g.Q_Item_Pedido->IsEmpty());
    EXPECT_EQ(g.lblPesoDistribuido->Caption, "95,00");
  });
  // Forms controlled, no NF-e: "NF", series "-", 200 above the highest NF.
  auto nota = db.exec(
      "SELECT ESPECIE, SERIE, NOTA_SAIDA, CODIGO_CLIENTE, SITUACAO, PESO_BRUTO, PESO_LIQUIDO, "
      "TOTAL_PRODUTOS, VALOR_TOTAL, SEQUENCIAL_CATEGORIA_PEDIDO FROM VORTA_MAT.NOTA_SAIDA");
  ASSERT_EQ(nota.Rows.size(), 1u);
  const auto& n = nota.Rows[0];
  EXPECT_EQ(n[0].AsString(), "NF");
  EXPECT_EQ(n[1].AsString(), "-");
  EXPECT_EQ(n[2].AsFloat(), 200);
  EXPECT_EQ(n[3].AsFloat(), 10);
  EXPECT_EQ(n[4].AsString(), "G");
  EXPECT_EQ(n[5].AsFloat(), 100);  // 5 lots of 20 kg
  EXPECT_EQ(n[6].AsFloat(), 95);   // less 5 kg of packaging
  EXPECT_EQ(n[7].AsFloat(), 950);  // 95 kg at 10,00
  EXPECT_EQ(n[8].AsFloat(), 950);
  EXPECT_EQ(n[9].AsFloat(), 8);

  auto item = db.exec(
      "SELECT ID_ITEM_SAIDA_PRODUTO, QUANTIDADE, PESO, TIPO_UNIDADE_MEDIDA, "
      "CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO FROM VORTA_VEN.ITEM_SAIDA_PRODUTO");
  ASSERT_EQ(item.Rows.size(), 1u);
  EXPECT_EQ(item.Rows[0][1].AsFloat(), 5);
  EXPECT_EQ(item.Rows[0][2].AsFloat(), 95);
  EXPECT_EQ(item.Rows[0][3].AsString(), "P");
  EXPECT_EQ(item.Rows[0][4].AsString(), "000");
  EXPECT_EQ(item.Rows[0][5].AsString(), "5101");
  const double id = item.Rows[0][0].AsFloat();
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE",
                     "DISTRIBUIDO = 1 AND ID_ITEM_SAIDA_PRODUTO = " + std::to_string(int(id))),
            5);
  EXPECT_EQ(
      db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "DISTRIBUIDO = 0 AND ID_ITEM_SAIDA_PRODUTO IS NULL"),
      3);
  // Taxation gave the note its nature of operation.
  EXPECT_EQ(Valor("SELECT CODIGO_NATUREZA_OPERACAO FROM VORTA_MAT.NOTA_SAIDA").AsString(), "5101");
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_VEN.PEDIDO").AsString(), "F");
}

TEST_F(GeraNotaSaida, RemovingAnItemFreesExactlyItsLots) {
  Gera([&](TF_Gera_Nota_Saida& g) {
    ItemDoProduto("9");
    g.b_GerarNota->userClick();
    // Another item already holds lot 8.
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 1, ID_ITEM_SAIDA_PRODUTO = 999 "
        "WHERE ID_ITEM_PEDIDO_LOTE = 8");
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    g.b_RemoveClick(nullptr);
    EXPECT_TRUE(g.Q_Item_Saida->IsEmpty());
  });
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_SAIDA_PRODUTO"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "DISTRIBUIDO = 0"), 7);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "ID_ITEM_SAIDA_PRODUTO = 999"), 1);
  // The note left without items is dropped and the romaneio's invoicing undone.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_VEN.PEDIDO").AsString(), "A");
}

TEST_F(GeraNotaSaida, RefusedGenerationsWriteNothing) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::string cliente;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"no customer", [] {}, "", "É necessário digitar os parâmetros corretamente! "},
      {"blocked by the latest row of the latest date",
       [this] {
         db.exec(
             "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) VALUES (1, 10, 45000, 'B')");
         db.exec(
             "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) VALUES (2, 10, 45300, 'D')");
         db.exec(
             "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) VALUES (3, 10, 45300, 'B')");
       },
       "10", "Não é possível realizar esta operação com um Cliente Bloqueado!"},
      {"registry consulted for another place of the text",
       [this] {
         Parametro("CONSULTA_SINTEGRA_VAZODAZO", "1");
         db.exec("INSERT INTO VORTA_FIN.ANEXO_CLIENTE VALUES (1, 10, 'CONSULTA 700')");
       },
       "10", "Cliente sem consulta no Sintegra para este Pedido!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.prepara();
    Gera([&](TF_Gera_Nota_Saida& g) {
      g.edtCliente->SetText(c.cliente);
      ui.expectDlg(mtError, c.mensagem);
      g.b_GerarNota->userClick();
      EXPECT_TRUE(g.b_GerarNota->Enabled());
    });
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);
    db.exec("DELETE FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F'");
  }
  // The order number from character 39 of the observation lets it through.
  db.exec("UPDATE VORTA_FIN.ANEXO_CLIENTE SET OBSERVACAO = RPAD('CONSULTA', 38, '.') || '700'");
  Gera([&](TF_Gera_Nota_Saida& g) {
    ItemDoProduto("9");
    g.b_GerarNota->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 1);
}

// An issue date the calendar does not have is refused by the label the
// clerk reads, by the button and by its key, and no note is made.
TEST_F(GeraNotaSaida, AnImpossibleIssueDateMakesNoNote) {
  Gera([&](TF_Gera_Nota_Saida& g) {
    g.edtCliente->SetText("10");
    for (const auto& gera : std::vector<std::function<void()>>{
             [&] { g.b_GerarNota->userClick(); }, [&] { g.pressKey(VK_F9); }}) {
      g.dtEmissao->typeText("31/02/2026");
      gera();
      const std::vector<ShownError> erros = takeErrors();
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_EQ(erros[0].Raw, "'31/02/2026' não é uma data válida para o campo Emissão");
      EXPECT_TRUE(g.dtEmissao->Focused());
    }
    g.dtEmissao->typeText("28/02/2026");
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);
}

TEST_F(GeraNotaSaida, ItemRefusalsRollTheItemBack) {
  Gera([&](TF_Gera_Nota_Saida& g) {
    // A product outside the romaneio, then one without taxation for the category.
    ui.onModal<TF_Gera_Nota_Saida_Produto>([this](TF_Gera_Nota_Saida_Produto& d) {
      ui.expectDlg(mtError, "Este produto não pertence a este pedido! ");
      d.DBEdit_Produto->typeAndLeave("77");
      db.exec("DELETE FROM VORTA_VEN.ITEM_GRUPO_ICMS");
      d.DBEdit_Produto->typeAndLeave("9");
      ui.expectDlg(mtError,
                   "Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! ");
      d.B_Grava->userClick();
      EXPECT_EQ(d.MainTable->State(), dsInsert);
      d.MainTable->Cancel();
      d.B_Sair->userClick();
    });
    g.b_GerarNota->userClick();
    EXPECT_TRUE(g.Q_Item_Saida->IsEmpty());
    // A note whose first item could not be made is not kept: the screen is
    // back before the generation while it is still open.
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);
    EXPECT_TRUE(g.b_GerarNota->Enabled());
    EXPECT_FALSE(g.b_Adiciona->Enabled());
    EXPECT_FALSE(g.b_NovaNota->Enabled());
    EXPECT_EQ(g.edtNumero->Text(), "");
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_SAIDA_PRODUTO"), 0);
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "DISTRIBUIDO = 1"), 0);
    // The clerk fixes the taxation and generates the note again.
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
        "SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
        "CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO) VALUES (2, 3, 8, 'CO', '000', "
        "'5101')");
    ItemDoProduto("9");
    g.b_GerarNota->userClick();
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 1);
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_SAIDA_PRODUTO"), 1);
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "DISTRIBUIDO = 1"), 5);
}

// A save the quantity limit refused weighs nothing: the note carries only
// the weight of the lots its items took.
TEST_F(GeraNotaSaida, ARefusedItemAddsNoWeightToTheNote) {
  Gera([&](TF_Gera_Nota_Saida& g) {
    ui.onModal<TF_Gera_Nota_Saida_Produto>([this](TF_Gera_Nota_Saida_Produto& d) {
      d.DBEdit_Produto->typeAndLeave("9");
      d.DBEdit_Quantidade->typeAndLeave("6");
      ui.expectDlg(mtInformation,
                   "Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é 5");
      d.B_Grava->userClick();
      d.DBEdit_Quantidade->typeAndLeave("5");
      d.B_Grava->userClick();
    });
    g.b_GerarNota->userClick();
  });
  auto nota = db.exec("SELECT PESO_BRUTO, PESO_LIQUIDO FROM VORTA_MAT.NOTA_SAIDA");
  ASSERT_EQ(nota.Rows.size(), 1u);
  EXPECT_EQ(nota.Rows[0][0].AsFloat(), 100);
  EXPECT_EQ(nota.Rows[0][1].AsFloat(), 95);
}

// A removed item takes its value and its lots' weights off the note.
TEST_F(GeraNotaSaida, ARemovedItemLeavesTheNoteWithTheOthersTotals) {
  Gera([&](TF_Gera_Nota_Saida& g) {
    ui.onModal<TF_Gera_Nota_Saida_Produto>([](TF_Gera_Nota_Saida_Produto& d) {
      d.DBEdit_Produto->typeAndLeave("9");
      d.DBEdit_Quantidade->typeAndLeave("3");
      d.B_Grava->userClick();
    });
    g.b_GerarNota->userClick();
    ItemDoProduto("9");  // the 2 pieces still pending
    g.b_Adiciona->userClick();
    ASSERT_EQ(g.Q_Item_Saida->RecordCount(), 2);
    g.Q_Item_Saida->Locate("QUANTIDADE", Variant(2));
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    g.b_Remove->userClick();
    EXPECT_EQ(g.lblTotalQuilos->Caption, "57,00");
  });
  auto nota = db.exec(
      "SELECT PESO_BRUTO, PESO_LIQUIDO, TOTAL_PRODUTOS, VALOR_TOTAL FROM VORTA_MAT.NOTA_SAIDA");
  ASSERT_EQ(nota.Rows.size(), 1u);
  EXPECT_EQ(nota.Rows[0][0].AsFloat(), 60);  // 3 lots of 20 kg
  EXPECT_EQ(nota.Rows[0][1].AsFloat(), 57);
  EXPECT_EQ(nota.Rows[0][2].AsFloat(), 570);  // 57 kg at 10,00
  EXPECT_EQ(nota.Rows[0][3].AsFloat(), 570);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "DISTRIBUIDO = 1"), 3);
}

// A kit weighs by its components' lots, and every lot it weighed is marked
// as its own, so no other note can take it again.
TEST_F(GeraNotaSaida, AKitTakesTheLotsOfEachOfItsComponents) {
  db.exec("UPDATE VORTA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = 9");
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (9, 11, 1)");
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (9, 12, 1)");
  db.exec(
      "UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_PRODUTO = 11 WHERE ID_ITEM_PEDIDO_LOTE <= 4");
  db.exec(
      "UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_PRODUTO = 12 WHERE ID_ITEM_PEDIDO_LOTE > 4");
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_FATURAR = 3, QUANTIDADE_EXPEDIDO = 3");
  Gera([&](TF_Gera_Nota_Saida& g) {
    ItemDoProduto("9");
    g.b_GerarNota->userClick();
  });
  auto item =
      db.exec("SELECT ID_ITEM_SAIDA_PRODUTO, QUANTIDADE, PESO FROM VORTA_VEN.ITEM_SAIDA_PRODUTO");
  ASSERT_EQ(item.Rows.size(), 1u);
  EXPECT_EQ(item.Rows[0][1].AsFloat(), 3);
  EXPECT_EQ(item.Rows[0][2].AsFloat(), 114);  // 3 lots of each component, 19 kg net
  const std::string id = std::to_string(int(item.Rows[0][0].AsFloat()));
  for (const char* lotes : {"ID_ITEM_PEDIDO_LOTE <= 4", "ID_ITEM_PEDIDO_LOTE > 4"}) {
    SCOPED_TRACE(lotes);
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", std::string(lotes) +
                                                         " AND DISTRIBUIDO = 1 AND "
                                                         "ID_ITEM_SAIDA_PRODUTO = " +
                                                         id),
              3);
  }
  auto nota = db.exec("SELECT PESO_BRUTO, PESO_LIQUIDO FROM VORTA_MAT.NOTA_SAIDA");
  ASSERT_EQ(nota.Rows.size(), 1u);
  EXPECT_EQ(nota.Rows[0][0].AsFloat(), 120);
  EXPECT_EQ(nota.Rows[0][1].AsFloat(), 114);
}

TEST_F(GeraNotaSaida, LeavingWithFewerNotesThanOrdersIsRefused) {
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (701, 701, 1, 10, 'F', 70)");
  AbreNoRomaneio();
  ui.onModal<TF_Gera_Nota_Saida>([&](TF_Gera_Nota_Saida& g) {
    ItemDoProduto("9");
    g.b_GerarNota->userClick();
    ui.expectBox("Deseja Sair?").reply(IDYES);
    ui.expectDlg(mtError, "Quantidade de Notas inferior à Quantidade de Pedidos! ");
    g.B_Sair->userClick();
    EXPECT_EQ(g.ModalResult(), mrNone);
    // "No" keeps the screen too; the clerk then removes the note's item.
    ui.expectBox("Deseja Sair?").reply(IDNO);
    g.B_Sair->userClick();
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    g.b_RemoveClick(nullptr);
    ui.expectBox("Deseja Sair?").reply(IDYES);
    g.B_Sair->userClick();
  });
  Application().Dispatch([] {
    Owned<TF_Gera_Nota_Saida> gera = Create<TF_Gera_Nota_Saida>();
    F_Gera_Nota_Saida = gera.get();
    gera->ShowModal();
  });
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SITUACAO = 'A'"), 2);
}

}  // namespace
}  // namespace vorta
