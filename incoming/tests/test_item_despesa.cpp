// Trip expenses pulled into an incoming item's cost distribution: the
// supplier's free expenses, ticked and written as rows, each expense marked
// as used - all of them or none.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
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

class ItemDespesaTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;
  using Despesas = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;
  using Linha = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

  ItemDespesaTest() {
    for (
        const char* sql : {
            "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', "
            "OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
            "SITUACAO, "
            "CODIGO_ALMOXARIFADO, TIPO_MATERIAL) VALUES (10, 'FRETE', 'UN', 'D', 1, 'S')",
            "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (1, 1, 'CENTRAL')",
            "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
            "(10, 1, 1)",
            "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
            "DESCRICAO) VALUES (900, 1, 41001, 'COMBUSTIVEIS'), (901, 1, 41002, 'PEDAGIOS'), "
            "(902, 2, 41001, 'COMBUSTIVEIS FILIAL')",
            "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
            "TIPO_EMPENHO_FINANCEIRO, CODIGO_CONTA_CONTABIL) VALUES (41001, 'COMBUSTIVEIS', 1, 1, "
            "900)",
            "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO) VALUES "
            "(70, 7, 1, 'CAMINHAO BAU')",
            // diesel and a toll of supplier 50, one expense of another company, one used
            "INSERT INTO VORTA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, "
            "QUANTIDADE, DESPESA_VALOR, ID_BEM, CODIGO_CONTA_CONTABIL, CODIGO_FORNECEDOR, "
            "ID_OBJETO_CUSTO_ITEM_ENTRADA) VALUES (1, 5, 80, 100, 70, 900, 50, NULL), (2, 5, "
            "NULL, 50, 70, 901, 50, NULL), (3, 6, 10, 30, 70, 902, 50, NULL), (4, 6, NULL, 20, "
            "70, 900, 50, 999)",
            "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
            "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, APLICACAO_DIRETA) VALUES (500, "
            "1, 10, 1, 1, 1, 150, 150, 150, 1)",
        })
      db.exec(sql);
    InsereNota({1, 101});
  }

  double Valor(const std::string& sql) { return db.value(sql).AsFloat(); }

  // Opens the item on its distribution page and runs `acao`.
  void NaDistribuicao(const std::function<void(Item&)>& acao) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>([&](Item& i) {
        i.PageControl1->userSelect(i.TabSheet2);
        acao(i);
      });
      d.b_modifica_item->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  void NasDespesas(const std::function<void(Despesas&)>& acao) {
    NaDistribuicao([&](Item& i) {
      ui.onModal<Despesas>([&](Despesas& f) { acao(f); });
      i.btnDespesa->userClick();
      i.B_Grava->userClick();
    });
  }
};

TEST_F(ItemDespesaTest, TickedExpensesBecomeDistributionRowsAndAreUsedUp) {
  NasDespesas([&](Despesas& f) {
    // only the supplier's free expenses of the company
    EXPECT_EQ(f.Q_ViagemDespesa->RecordCount(), 2);
    f.btnMarcarTodosImportar->userClick();
    EXPECT_EQ(f.lbTotalSelecionado->Caption, "00.000.150,00");
    f.btnGravar->userClick();
  });
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"), 2);
  EXPECT_EQ(Valor("SELECT CODIGO_EMPENHO FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE VALOR = "
                  "100 AND QUANTIDADE_COMBUSTIVEL = 80 AND ID_BEM = 70"),
            41001);
  // an account without a commitment gives a row without one
  EXPECT_TRUE(db.value("SELECT CODIGO_EMPENHO FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE "
                       "VALOR = 50")
                  .IsNull());
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_FIS.CTE_VIAGEM_DESPESA WHERE "
                  "ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL"),
            1);  // the other company's
}

TEST_F(ItemDespesaTest, AFailureHalfwayWritesNoRowAndUsesNoExpense) {
  // the second row's key is taken: its insert fails after the first
  db.exec(
      "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR) VALUES (2, 9, 9, "
      "9, 0)");
  NasDespesas([&](Despesas& f) {
    f.btnMarcarTodosImportar->userClick();
    f.btnGravar->userClick();
    EXPECT_EQ(takeErrors().size(), 1u);
  });
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"), 1);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_FIS.CTE_VIAGEM_DESPESA WHERE "
                  "ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL"),
            3);
}

// The search narrows the list by one column: text ignoring case, numbers as
// numbers, the typed value never part of the statement; a new search drops
// the ticks and "Selecionar Todos" then ticks only what it left.
TEST_F(ItemDespesaTest, TheSearchNarrowsTheListByOneColumn) {
  NaDistribuicao([&](Item& i) {
    ui.onModal<Despesas>([&](Despesas& f) {
      EXPECT_EQ(f.cbCampo->Text(), "Cód. Veiculo");
      struct Caso {
        const char* campo;
        const char* operador;
        const char* valor;
        int linhas;
      };
      const Caso casos[] = {
          {"Descrição Conta", "Contendo", "pedag", 1},
          {"Descrição Conta", "Finalizado", "VEIS", 1},
          {"Valor Despesa", "<", "100", 1},  // 50: as text "50" would not be below "100"
          {"Valor Despesa", ">=", "50", 2},
          {"Descrição Conta", "=", "X' OR '1' = '1", 0},
          {"Descrição Conta", "Contendo", "", 2},  // an empty value lifts the search
      };
      for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.operador + " " + c.valor);
        f.cbCampo->userSelect(std::string(c.campo));
        f.cbOperador->userSelect(std::string(c.operador));
        f.edPesquisa->SetText(c.valor);
        f.btnLocalizar->userClick();
        EXPECT_EQ(f.Q_ViagemDespesa->RecordCount(), c.linhas);
      }

      f.cbCampo->userSelect(std::string("Valor Despesa"));
      ui.expectDlg(mtError, "Valor Inválido!");
      f.edPesquisa->typeAndLeave("12a");
      EXPECT_EQ(f.Q_ViagemDespesa->RecordCount(), 2);
      f.edPesquisa->SetText("");

      f.btnMarcarTodosImportar->userClick();
      f.cbCampo->userSelect(std::string("Descrição Conta"));
      f.cbOperador->userSelect(std::string("Iniciado"));
      f.edPesquisa->typeAndLeave("ped");
      ASSERT_EQ(f.Q_ViagemDespesa->RecordCount(), 1);
      EXPECT_EQ(f.Q_ViagemDespesa->FieldByName("SELECIONADO")->AsInteger(), 0);
      f.btnMarcarTodosImportar->userClick();
      f.btnGravar->userClick();
    });
    i.Despesa1->userClick();  // the distribution grid's popup opens the same list
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"), 1);
  EXPECT_EQ(Valor("SELECT ID_CTE_VIAGEM_DESPESA FROM VORTA_FIS.CTE_VIAGEM_DESPESA WHERE "
                  "ID_OBJETO_CUSTO_ITEM_ENTRADA IS NOT NULL AND ID_OBJETO_CUSTO_ITEM_ENTRADA <> "
                  "999"),
            2);
}

// A row made from a trip expense keeps the expense's destination and amount;
// a row typed by the clerk stays open.
TEST_F(ItemDespesaTest, ARowMadeFromATripExpenseOpensLocked) {
  db.exec(
      "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) "
      "VALUES (998, 1, 10, 1, 41001, 130), (999, 1, 10, 1, 41001, 20)");
  NaDistribuicao([&](Item& i) {
    for (int linha : {999, 998}) {
      SCOPED_TRACE(linha);
      const bool travada = linha == 999;
      ASSERT_TRUE(i.Q_Objeto_Custo_Empenho->Locate("ID_OBJETO_CUSTO_ITEM_ENTRADA", Variant(linha)));
      ui.onModal<Linha>([&](Linha& l) {
        for (TDBEdit* e : {l.edtEmpenho, l.edtObjetoCusto, l.edtValor}) {
          EXPECT_EQ(e->Enabled(), !travada) << e->Name();
          EXPECT_EQ(e->Font.Bold, travada) << e->Name();
        }
        l.SetModalResult(mrCancel);
      });
      i.b_modify_obj_custo_empenho->userClick();
    }
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  });
}

}  // namespace

namespace {

// Deleting a row made from a trip expense frees the expense for another
// note, with the item's save.
TEST_F(ItemDespesaTest, DeletingItsRowFreesTheTripExpense) {
  db.exec(
      "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO, VALOR) "
      "VALUES (999, 1, 10, 1, 41001, 20)");
  NaDistribuicao([&](Item& i) {
    ASSERT_TRUE(i.Q_Objeto_Custo_Empenho->Locate("ID_OBJETO_CUSTO_ITEM_ENTRADA", Variant(999)));
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    i.b_exc_obj_custo_empenho->userClick();
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_FIS.CTE_VIAGEM_DESPESA WHERE "
                     "ID_OBJETO_CUSTO_ITEM_ENTRADA = 999")
                .AsInteger(),
            0);
}

}  // namespace
