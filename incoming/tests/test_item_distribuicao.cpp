// The cost distribution of an incoming item: rows through the cost-row
// form, the balance a row may take, a rate table's rows, and all of it kept
// or dropped with the item.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ItemDistribuicaoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;
  using Linha = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

  ItemDistribuicaoTest() {
    for (
        const char* sql : {
            "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', "
            "OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, UNIDADE, SITUACAO, "
            "CODIGO_ALMOXARIFADO, TIPO_MATERIAL) VALUES (10, 'OLEO LUBRIFICANTE', 'UN', 'D', 1, "
            "'M')",
            "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (1, 1, 'CENTRAL')",
            "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
            "(10, 1, 1)",
            "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
            "(1, 'DESPESAS', 'D')",
            "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
            "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (300, 'MANUTENCAO', 1, 1, 1), "
            "(301, 'LIMPEZA', 1, 1, 1)",
            // the clerk charges cost object 7, to which the company links both
            "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (1, "
            "'COMPRADOR', 'VORTA')",
            "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
            "(7, 'OFICINA', 1)",
            "INSERT INTO VORTA_GER.OBJETO_CUSTO_FUNCIONARIO VALUES (7, 1)",
            "INSERT INTO VORTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, "
            "CODIGO_OBJETO_CUSTO) VALUES (300, 1, 7), (301, 1, 7)",
            "INSERT INTO VORTA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (1, "
            "'OFICINA E LIMPEZA')",
            "INSERT INTO VORTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, "
            "CODIGO_EMPENHO, PERCENTUAL) VALUES (1, 1, 300, 60), (2, 1, 301, 40)",
            "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
            "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_FRETE) VALUES (500, 1, 10, "
            "1, 10, 10, 100, 1000, 1000, 50)",
        })
      db.exec(sql);
    InsereNota({1, 101});
  }

  int Linhas() {
    return static_cast<int>(
        db.value("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA").AsFloat());
  }

  // Opens item 500 on its distribution page and runs `acao`.
  void NaDistribuicao(const std::function<void(Item&)>& acao) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>([&](Item& i) {
        ASSERT_TRUE(i.TabSheet2->TabVisible);
        i.PageControl1->userSelect(i.TabSheet2);
        acao(i);
      });
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
};

TEST_F(ItemDistribuicaoTest, ARowTakesTheBalanceAndGoesWithTheItemWhenItIsDropped) {
  NaDistribuicao([&](Item& i) {
    ui.onModal<Linha>([&](Linha& l) {
      EXPECT_DOUBLE_EQ(l.MainTable->FieldByName("VALOR")->AsFloat(), 1050);  // goods and freight
      ui.expectDlg(mtWarning, "Valor maior que saldo a ser Distribuído!!!");
      l.edtValor->typeAndLeave("1050,01");
      l.B_Grava->userClick();
      l.edtValor->typeAndLeave("1050");
      l.edtEmpenho->typeAndLeave("300");
      EXPECT_EQ(l.MainTable->FieldByName("DESCRICAO_EMPENHO")->AsString(), "MANUTENCAO");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    EXPECT_EQ(Linhas(), 1);
    ui.expectDlg(mtWarning, "Não há mais Saldo a ser Distribuído!!!");
    i.b_add_obj_custo_empenho->userClick();
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(Linhas(), 0);
}

TEST_F(ItemDistribuicaoTest, ARateTableSpreadsTheItemAndIsSavedWithIt) {
  // rate tables belong to the unified chart of accounts
  db.exec("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1");
  NaDistribuicao([&](Item& i) {
    i.Edit2->typeAndLeave("1");
    EXPECT_EQ(i.lbTabelaRateio->Caption, "OFICINA E LIMPEZA");
    ui.expectDlg(mtConfirmation,
                 "Deseja incluir a Distribuição Financeira com base na Tabela OFICINA E LIMPEZA?")
        .reply(mrYes);
    i.SpeedButton2->userClick();
    EXPECT_EQ(i.Q_Objeto_Custo_Empenho->RecordCount(), 2);
    i.B_Grava->userClick();
  });
  EXPECT_DOUBLE_EQ(db.value("SELECT VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE "
                            "CODIGO_EMPENHO = 300")
                       .AsFloat(),
                   630);
  EXPECT_DOUBLE_EQ(db.value("SELECT VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE "
                            "CODIGO_EMPENHO = 301")
                       .AsFloat(),
                   420);
}

TEST_F(ItemDistribuicaoTest, ADeletedRowComesBackWhenTheItemIsDropped) {
  db.exec(
      "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) "
      "VALUES (1, 1, 10, 1, 300, 1050)");
  NaDistribuicao([&](Item& i) {
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    i.b_exc_obj_custo_empenho->userClick();
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(i.DBEdit1->Enabled());
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(Linhas(), 1);
}

// The item's rows brought to its value by the database: the last row takes
// what they lack, inside the item's save.
TEST_F(ItemDistribuicaoTest, TheDatabaseBringsTheRowsToTheItemsValueWithTheItem) {
  db.exec(
      "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) "
      "VALUES (1, 1, 10, 1, 300, 600), (2, 1, 10, 1, 301, 400)");
  auto ultima = [&] {
    return db
        .value(
            "SELECT VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE "
            "ID_OBJETO_CUSTO_ITEM_ENTRADA = 2")
        .AsFloat();
  };
  NaDistribuicao([&](Item& i) {
    i.AtualizarDistribuicaoFinanceira();
    EXPECT_EQ(ultima(), 450);  // goods and freight: 1050
    EXPECT_EQ(i.Q_Objeto_Custo_Empenho->RecordCount(), 2);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
  EXPECT_EQ(ultima(), 400);
}

// Fuel of the company's fuel family, on a category that asks for the
// vehicle, is booked with litres and odometer; other materials are not.
TEST_F(ItemDistribuicaoTest, FuelShowsItsLitresAndOdometerColumns) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1");
  db.exec(
      "INSERT INTO VORTA_FRO.PARAMETRO_EMPRESA (CODIGO_EMPRESA, CODIGO_GRUPO_COMBUSTIVEL, "
      "CODIGO_FAMILIA_COMBUSTIVEL) VALUES (1, 4, 40)");
  const struct {
    int familia;
    bool colunas;
  } casos[] = {{40, true}, {41, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.familia);
    db.exec("UPDATE VORTA_MAT.MATERIAL SET CODIGO_GRUPO = 4, CODIGO_FAMILIA = :F",
            {{"F", Variant(c.familia)}});
    NaDistribuicao([&](Item& i) {
      EXPECT_EQ(i.colQuantidadeCombustivel->Visible, c.colunas);
      EXPECT_EQ(i.colKmAtual->Visible, c.colunas);
      EXPECT_FALSE(i.colNumOsServico->Visible);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    FechaLista();
  }
}

// A fuel row needs its litres and odometer before it is stored.
TEST_F(ItemDistribuicaoTest, AFuelRowIsStoredWithItsLitresAndOdometer) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1");
  db.exec("UPDATE VORTA_MAT.MATERIAL SET CODIGO_GRUPO = 4, CODIGO_FAMILIA = 40");
  db.exec(
      "INSERT INTO VORTA_FRO.PARAMETRO_EMPRESA (CODIGO_EMPRESA, CODIGO_GRUPO_COMBUSTIVEL, "
      "CODIGO_FAMILIA_COMBUSTIVEL) VALUES (1, 4, 40)");
  // the truck that took the fuel, in the workshop's cost object
  db.exec(
      "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, "
      "CODIGO_OBJETO_CUSTO) VALUES (950, 12, 1, 'CAMINHAO BAU', 7)");
  db.exec(
      "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, ATIVO_INATIVO, ID_BEM) "
      "VALUES (1, 'CAMINHAO BAU', 'A', 950)");
  NaDistribuicao([&](Item& i) {
    ui.onModal<Linha>([&](Linha& l) {
      ASSERT_TRUE(l.gbFrotas->Visible());
      l.edtEmpenho->typeAndLeave("300");
      l.edtBem->typeAndLeave("12");
      ui.expectDlg(mtWarning,
                   "O Material pertence a um Grupo da Família combustível.\r\nOs campos "
                   "Quantidade e KM Atual são obrigatórios!");
      l.B_Grava->userClick();
      l.edtQuantidadeCombustivel->typeAndLeave("420");
      l.edtKmAtual->typeAndLeave("158300");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE "
                     "QUANTIDADE_COMBUSTIVEL = 420 AND KM_ATUAL = 158300 AND ID_BEM = 950 AND "
                     "CODIGO_OBJETO_CUSTO = 7")
                .AsInteger(),
            1);
}

// Under the unified chart the account decides the cost object: its only one
// filled and locked, or none when the account has no cost centre.
TEST_F(ItemDistribuicaoTest, UnderTheUnifiedChartTheAccountDecidesTheCostObject) {
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1",
           "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, TIPO) VALUES (9, 'D')",
           "UPDATE VORTA_GER.EMPENHO SET CODIGO_GRUPO_EMPENHO = 9",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
           "(70, 'OFICINA', 1)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO, POSSUI_CENTRO_CUSTO) VALUES (100, 1, 300, 'MANUTENCAO', 1), (101, 1, 301, "
           "'LIMPEZA', 0)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, "
           "CODIGO_OBJETO_CUSTO) VALUES (100, 70)",
       })
    db.exec(sql);
  NaDistribuicao([&](Item& i) {
    ui.onModal<Linha>([&](Linha& l) {
      l.edtEmpenho->typeAndLeave("300");
      EXPECT_EQ(l.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 70);
      EXPECT_EQ(l.MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->AsString(), "OFICINA");
      EXPECT_TRUE(l.edtObjetoCusto->ReadOnly);
      l.edtEmpenho->typeAndLeave("301");
      EXPECT_TRUE(l.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull());
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE "
                     "CODIGO_EMPENHO = 301 AND CODIGO_OBJETO_CUSTO IS NULL")
                .AsInteger(),
            1);
}

}  // namespace

namespace {

// A physical reception that took the material into one warehouse keeps the
// note's items of that material from being distributed out of another.
TEST_F(ItemDistribuicaoTest, ACostRowIsRefusedOnAWarehouseOtherThanTheReceptions) {
  db.exec(
      "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) VALUES (2, "
      "1, 'DESOSSA')");
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, UNIDADE, SITUACAO, "
      "CODIGO_ALMOXARIFADO, TIPO_MATERIAL) VALUES (11, 'GRAXA', 'UN', 'D', 2, 'M')");
  const struct {
    const char* nome;
    const char* preparo;
    bool recusa;
  } casos[] = {
      {"no reception", "DELETE FROM VORTA_VEN.ITEM_RECEPCAO_PRODUTO", false},
      {"the same material received in another warehouse",
       "INSERT INTO VORTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
       "ID_RECEPCAO_PRODUTO, CODIGO_ALMOXARIFADO) VALUES (1, 1, 2)",
       true},
      {"another material received there",
       "UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_MATERIAL = 11 WHERE SEQUENCIAL_ITEM_ENTRADA = "
       "501",
       false},
  };
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
      "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL) VALUES (501, 1, 10, 2, 1, 1, 5, 5, 5)");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(c.preparo);
    NaDistribuicao([&](Item& i) {
      bool abriu = false;
      if (!c.recusa)
        ui.onModal<Linha>([&](Linha& l) {
          abriu = true;
          ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
          l.B_Sair->userClick();
        });
      else
        ui.expectDlg(mtError,
                     "O Almoxarifado: 1 - CENTRAL está Divergente do Almoxarifado 2 - DESOSSA "
                     "Informado nos Itens da Nota: 101 Série: ")
            .containing();
      i.b_add_obj_custo_empenho->userClick();
      EXPECT_EQ(abriu, !c.recusa);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    FechaLista();
  }
}

}  // namespace
