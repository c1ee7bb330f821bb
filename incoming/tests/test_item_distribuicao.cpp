// The cost distribution of an incoming item: rows through the cost-row
// form, the balance a row may take, a rate table's rows, and all of it kept
// or dropped with the item.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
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
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
            "SITUACAO, "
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

// Rows of 1 234,43 and 0,13 distribute an item of 1 234,56 to the cent:
// the second row is proposed with 0,13 and nothing is left after it, so
// no third row is proposed or stored.
TEST_F(ItemDistribuicaoTest, RowsThatMakeTheItemToTheCentLeaveNothing) {
  db.exec(
      "UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO_ITEM = 123.456, VALOR_MERCADORIA = "
      "1234.56, VALOR_TOTAL = 1234.56, VALOR_FRETE = 0 WHERE SEQUENCIAL_ITEM_ENTRADA = 500");
  NaDistribuicao([&](Item& i) {
    ui.onModal<Linha>([&](Linha& l) {
      EXPECT_EQ(l.MainTable->FieldByName("VALOR")->AsFloat(), 1234.56);
      l.edtValor->typeAndLeave("1234,43");
      l.edtEmpenho->typeAndLeave("300");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    ui.onModal<Linha>([&](Linha& l) {
      EXPECT_EQ(l.MainTable->FieldByName("VALOR")->AsFloat(), 0.13);
      l.edtValor->typeAndLeave("0,13");
      l.edtEmpenho->typeAndLeave("301");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    ui.expectDlg(mtWarning, "Não há mais Saldo a ser Distribuído!!!");
    i.b_add_obj_custo_empenho->userClick();
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Linhas(), 2);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE VALOR = 0.13")
                .AsFloat(),
            1);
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

// An item of no value still saves with rows on it; the clerk is told they
// do not add up to the note.
TEST_F(ItemDistribuicaoTest, RowsOnAnItemOfNoValueArePointedOutAndTheItemSaves) {
  db.exec(
      "UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO_ITEM = 0, VALOR_MERCADORIA = 0, "
      "VALOR_TOTAL = 0, VALOR_FRETE = 0");
  db.exec(
      "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) "
      "VALUES (1, 1, 10, 1, 300, 100)");
  NaDistribuicao([&](Item& i) {
    EXPECT_EQ(i.Q_Objeto_Custo_Empenho->RecordCount(), 1);
    i.MainTable->Edit();
    ui.expectDlg(
        mtWarning,
        "O total do rateio custo ( 100,00 ) não confere com o \r\nvalor da nota ( 0,00 ) !");
    i.B_Grava->userClick();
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
      "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, SITUACAO, "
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

namespace {

// What a row may charge: a direct application its material group's
// commitments, the unified chart its financial leaf accounts, otherwise the
// commitments of the clerk's cost objects; a note that relates other
// incoming notes only the accounts their distribution charges.
TEST_F(ItemDistribuicaoTest, TheAccountARowChargesFollowsTheItemAndTheNotesReferences) {
  for (const char* sql : {
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
           "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (302, 'FRETES', 1, 1, 1)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO, POSSUI_CENTRO_CUSTO) VALUES (100, 1, 300, 'MANUTENCAO', 0), (101, 1, 301, "
           "'LIMPEZA', 0)",
           "UPDATE VORTA_MAT.MATERIAL SET CODIGO_FAMILIA = 4, CODIGO_GRUPO = 2",
           "INSERT INTO VORTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO) VALUES (4, 2, "
           "'LUBRIFICANTES')",
       })
    db.exec(sql);
  InsereNota({2, 102});
  const char* kGrupo =
      "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no "
      "grupo famila deste material! Verifique o cadastro de Conta Contábil!";
  const char* kPlano =
      "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
      "como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!";
  const char* kUsuario =
      "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
      "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!";
  struct Caso {
    const char* nome;
    int unificado;
    int aplicacaoDireta;
    const char* grupo;     // the material group's commitment columns
    int contaRelacionada;  // the account note 102's distribution charges; 0: not related
    const char* empenho;
    const char* recusa;  // nullptr: accepted
  };
  const Caso casos[] = {
      {"unified, no references", 1, 0, "", 0, "301", nullptr},
      {"unified, related note charging the account", 1, 0, "", 101, "301", nullptr},
      {"unified, related note charging another account", 1, 0, "", 100, "301", kPlano},
      {"direct, the group's own commitment", 0, 1, "CODIGO_EMPENHO = 300", 0, "300", nullptr},
      {"direct, not the group's own commitment", 0, 1, "CODIGO_EMPENHO = 300", 0, "301", kGrupo},
      {"direct, listed for a group without its own", 0, 1, "CODIGO_EMPENHO = NULL", 0, "301",
       nullptr},
      {"direct, every consumption account", 0, 1, "PERMITE_TODAS_CONTAS_CONSUMO = 1", 0, "302",
       nullptr},
      {"direct, every account but a related note charging another", 0, 1,
       "PERMITE_TODAS_CONTAS_CONSUMO = 1", 100, "301", kGrupo},
      {"commitment of the clerk's cost object", 0, 0, "", 0, "301", nullptr},
      {"commitment of no cost object of the clerk", 0, 0, "", 0, "302", kUsuario},
  };
  db.exec(
      "INSERT INTO VORTA_MAT.GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO) "
      "VALUES (4, 2, 301)");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = :U",
            {{"U", Variant(c.unificado)}});
    db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET APLICACAO_DIRETA = :A",
            {{"A", Variant(c.aplicacaoDireta)}});
    db.exec("UPDATE VORTA_MAT.GRUPO SET CODIGO_EMPENHO = NULL, PERMITE_TODAS_CONTAS_CONSUMO = 0");
    if (*c.grupo) db.exec(std::string("UPDATE VORTA_MAT.GRUPO SET ") + c.grupo);
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA_CUSTO");
    if (c.contaRelacionada) {
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
          "SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA) VALUES (1, 1, 2)");
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, "
          "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM) VALUES "
          "(90, 2, 300, :C, 10, 'M')",
          {{"C", Variant(c.contaRelacionada)}});
    }
    NaDistribuicao([&](Item& i) {
      ui.onModal<Linha>([&](Linha& l) {
        if (c.recusa) ui.expectDlg(mtWarning, c.recusa);
        l.edtEmpenho->typeAndLeave(c.empenho);
        EXPECT_EQ(l.MainTable->FieldByName("DESCRICAO_EMPENHO")->IsNull(), c.recusa != nullptr);
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        l.B_Sair->userClick();
      });
      i.b_add_obj_custo_empenho->userClick();
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      i.B_Sair->userClick();
    });
    FechaLista();
  }
}

// A category that asks for the equipment charges a vehicle in use or an
// industrial object of the company's group, not written off, and not through
// a cost object of a written-off asset.
TEST_F(ItemDistribuicaoTest, ARowChargesAnAssetInUse) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
           "(8, 'GRAXARIA', 1)",
           "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, "
           "CODIGO_OBJETO_CUSTO, DATA_BAIXA) VALUES (950, 12, 1, 'CAMINHAO BAU', 7, NULL), (951, "
           "13, 1, 'TRATOR VELHO', 7, NULL), (952, 14, 1, 'CALDEIRA', 7, DATE '2024-01-02'), "
           "(953, 15, 1, 'MOENDA', 8, DATE '2024-01-02'), (954, 16, 9, 'EMPILHADEIRA', 7, NULL)",
           "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, ATIVO_INATIVO, "
           "ID_BEM) VALUES (1, 'CAMINHAO BAU', 'A', 950), (2, 'TRATOR VELHO', 'I', 951), (3, "
           "'EMPILHADEIRA', 'A', 954)",
           "INSERT INTO VORTA_MAN.OBJETO_INDUSTRIA (ID_OBJETO_INDUSTRIA, ID_BEM, DESCRICAO) "
           "VALUES (1, 952, 'CALDEIRA'), (2, 953, 'MOENDA')",
       })
    db.exec(sql);
  NaDistribuicao([&](Item& i) {
    ui.onModal<Linha>([&](Linha& l) {
      ASSERT_TRUE(l.edtBem->Visible());
      l.edtEmpenho->typeAndLeave("300");
      ui.expectDlg(mtWarning, "É obrigatório a escolha um patrimônio.!");
      l.B_Grava->userClick();
      const struct {
        const char* codigo;
        const char* mensagem;
      } recusados[] = {
          {"99", "ATENÇÃO: O Bem não foi localizado !"},
          {"16", "ATENÇÃO: O Bem não foi localizado !"},  // another company's
          {"13", "ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"},
      };
      for (const auto& r : recusados) {
        ui.expectDlg(mtError, r.mensagem);
        l.edtBem->typeAndLeave(r.codigo);
      }
      // the boiler is an industrial object, always active, but written off
      l.edtBem->typeAndLeave("14");
      EXPECT_EQ(l.MainTable->FieldByName("DESCRICAO_BEM")->AsString(), "CALDEIRA");
      EXPECT_EQ(l.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 7);
      ui.expectDlg(mtError,
                   "OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique.");
      l.B_Grava->userClick();
      l.edtBem->typeAndLeave("12");
      l.edtObjetoCusto->typeAndLeave("8");
      ui.expectDlg(mtError,
                   "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem "
                   "que já foi baixado. Por favor verifique.");
      l.B_Grava->userClick();
      l.edtObjetoCusto->typeAndLeave("7");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    EXPECT_EQ(i.Q_Objeto_Custo_Empenho->FieldByName("CODIGO_BEM")->AsInteger(), 12);
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT ID_BEM FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE "
                     "CODIGO_OBJETO_CUSTO = 7")
                .AsInteger(),
            950);
}

// A maintenance category wants the order the purchase was made for, and how
// much of it the row executes; it proposes both on a new row.
TEST_F(ItemDistribuicaoTest, AMaintenanceRowChargesTheOrderThePurchaseWasFor) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_OS_MNT_APLICACAO_DIRETA = 1, "
           "TIPO_OS_APLICACAO_DIRETA = 'M'",
           "INSERT INTO VORTA_MAN.ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO, DESCRICAO, "
           "DATA_ABERTURA) VALUES (40, 'TROCA DE ROLAMENTOS', DATE '2024-02-01'), (41, 'REVISAO "
           "DA CALDEIRA', DATE '2024-02-03')",
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "NUMERO_PROCESSO, ANO_PROCESSO) VALUES (1, 2024, 5, 2024)",
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
           "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (1, 1, 2024)",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, NUMERO_PROCESSO, "
           "ANO_PROCESSO, SEQUENCIAL_ORDEM_SERVICO) VALUES (1, 5, 2024, 41)",
       })
    db.exec(sql);
  NaDistribuicao([&](Item& i) {
    ui.onModal<Linha>([&](Linha& l) {
      ASSERT_TRUE(l.gbManutencao->Visible());
      EXPECT_FALSE(l.gbOsFrotas->Visible());
      TQuery* linha = l.MainTable;
      EXPECT_EQ(linha->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")->AsInteger(), 41);
      EXPECT_EQ(linha->FieldByName("QUANTIDADE_OS_MANUTENCAO")->AsFloat(), 10);
      EXPECT_EQ(linha->FieldByName("DESC_ORDEM_SERVICO")->AsString(), "REVISAO DA CALDEIRA");
      l.edtEmpenho->typeAndLeave("300");
      // an order that does not exist goes without a word
      l.edtOsManutencao->typeAndLeave("77");
      EXPECT_TRUE(linha->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")->IsNull());
      ui.expectDlg(mtWarning,
                   "Atenção! A categoria exige que seja informada a ordem de serviço na "
                   "distribuição financeira do item!");
      l.B_Grava->userClick();
      l.edtOsManutencao->typeAndLeave("40");
      ui.expectDlg(mtWarning,
                   "Atenção! A categoria exige que seja informada a ordem de serviço na "
                   "distribuição financeira do item que esteja relacionado com as Orden(s) de "
                   "Compra(s) informado(s) na Nota de Entrada!");
      l.B_Grava->userClick();
      l.edtOsManutencao->typeAndLeave("41");
      l.edtQtdeOsManutencao->typeAndLeave("0");
      ui.expectDlg(mtWarning,
                   "Atenção! A categoria exige que seja informada a quantidade executada da "
                   "ordem de serviço na distribuição financeira do item!");
      l.B_Grava->userClick();
      l.edtQtdeOsManutencao->typeAndLeave("10");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    EXPECT_EQ(i.Q_Objeto_Custo_Empenho->FieldByName("NUM_OS_SERVICO")->AsInteger(), 41);
    EXPECT_EQ(i.Q_Objeto_Custo_Empenho->FieldByName("DESC_ORDEM_SERVICO")->AsString(),
              "REVISAO DA CALDEIRA");
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT QUANTIDADE_OS_MANUTENCAO FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA "
                     "WHERE NUM_OS_MANUTENCAO_INDUSTRIAL = 41")
                .AsInteger(),
            10);
}

// A fleet category charges an open order of the row's vehicle.
TEST_F(ItemDistribuicaoTest, AFleetRowChargesAnOpenOrderOfItsVehicle) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_OS_MNT_APLICACAO_DIRETA = 1, "
           "TIPO_OS_APLICACAO_DIRETA = 'F', INFORMAR_EQUIPAMENTO_ITEM = 1",
           "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, "
           "CODIGO_OBJETO_CUSTO) VALUES (950, 12, 1, 'CAMINHAO BAU', 7), (951, 13, 1, 'CAVALO "
           "MECANICO', 7)",
           "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, ATIVO_INATIVO, "
           "ID_BEM) VALUES (1, 'CAMINHAO BAU', 'A', 950), (2, 'CAVALO MECANICO', 'A', 951)",
           "INSERT INTO VORTA_FRO.ORDEM_SERVICO (NUMERO_ORDEM_SERVICO, CODIGO_EQUIPAMENTO, "
           "DATA_ABERTURA, DATA_ENCERRAMENTO) VALUES (500, 1, DATE '2024-03-05', NULL), (501, 1, "
           "DATE '2024-01-10', DATE '2024-01-20'), (502, 2, DATE '2024-03-01', NULL)",
       })
    db.exec(sql);
  NaDistribuicao([&](Item& i) {
    ui.onModal<Linha>([&](Linha& l) {
      ASSERT_TRUE(l.gbOsFrotas->Visible());
      EXPECT_FALSE(l.gbManutencao->Visible());
      l.edtEmpenho->typeAndLeave("300");
      ui.expectDlg(mtWarning, "É Necessário Infromar o Bem!");
      l.btnOsFrotas->userClick();
      l.edtBem->typeAndLeave("12");
      ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
        ASSERT_EQ(p.Query->RecordCount(), 1);
        p.B_OK->userClick();
      });
      l.btnOsFrotas->userClick();
      EXPECT_EQ(l.MainTable->FieldByName("NUM_OS_FROTAS")->AsInteger(), 500);
      EXPECT_EQ(l.MainTable->FieldByName("DESC_ORDEM_SERVICO")->AsString(), "05/03/2024");
      // closed, or another vehicle's
      for (const char* numero : {"501", "502"}) {
        ui.expectDlg(mtWarning, "ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.");
        l.edtOsFrotas->typeAndLeave(numero);
        EXPECT_TRUE(l.MainTable->FieldByName("NUM_OS_FROTAS")->IsNull()) << numero;
      }
      l.edtOsFrotas->typeAndLeave("500");
      l.edtQtdeOsFrotas->typeAndLeave("10");
      l.B_Grava->userClick();
    });
    i.b_add_obj_custo_empenho->userClick();
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT NUM_OS_FROTAS FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_BEM "
                     "= 950")
                .AsInteger(),
            500);
}

}  // namespace
