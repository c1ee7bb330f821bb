/*
 * Drives the price release screens through simulated typing and clicks, then checks the rows they
 * leave in VORTA_VEN.LIBERACAO_PRECO. The first fixture seeds one company, client, agent, table,
 * condition and product, and opens the release dialog from the list form's New button. The second
 * reuses that data for the sheet, where releases are typed row by row under a common header.
 * Dialog steps run inside handlers queued with ui.onModal before the click that opens the dialog,
 * and expected messages are likewise queued before the action that raises them. The figures in the
 * tests all depend on the seeded prices and ranges, so changing a seed changes the expected
 * percentages.
 */
#include <string>
#include <vector>

#include "frame/tests/FrameTest.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "orders/U_LiberacaoPrecoProduto.h"

namespace vorta {
namespace {

// Company 1; client entity 10 (client 1, situation 1) served by the
// representative of entity 20 (representative 2); table 50 of type "CA" is
// the client's default and accepts condition "30", the only one of the
// client's situation; product 900 costs 20.00 on it (cost 12.00). The user
// VORTA may release 0-5 % and 5-10 % below the table.
class LiberacaoPrecoTest : public FrameTest {
 protected:
  // Codes typed on screen differ from the keys stored in a release: client 10 is key 1, agent 20
  // is key 2, table 50 is key 5, condition "30" is key 3 and product 900 is key 9. The values
  // differ on purpose in the checks, so a code saved in place of a key makes a count fail.
  LiberacaoPrecoTest() {
    db.exec(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO')");
    db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    db.exec("INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA) VALUES (1)");
    db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (110, 10, 'CLIENTE DEZ LTDA', 'CLIENTE DEZ', 1))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (120, 20, 'AGENTE VINTE LTDA', 'AGENTE VINTE', 1))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (1, 110, 1))sql");
    db.exec(
        "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE) VALUES (2, 120)");
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (1, 2))sql");
    Tabela(5, 50, "CA");
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (1, 5, 1))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (3, '30', 'TRINTA DIAS'))sql");
    // Condition 3 is tied both to the client's situation and, in the next insert, to table 5. A
    // further condition needs the same pair of rows before it competes for the proposal, as the
    // test with condition 4 shows.
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (3, 1))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (5, 3))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (9, 900, 'PICANHA'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PRECO_CUSTO, VENDA_LIBERADA) VALUES (5, 9, 20, 12, 1))sql");
    db.exec("INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME) VALUES (1, 'VORTA')");
    // The two ranges meet at 5 %, so together they cover reductions from 0 to 10 %, which on the
    // price of 20.00 means released prices down to 18.00.
    Faixa(1, 0, 5, "P");
    Faixa(2, 5, 10, "P");
  }

  // The company is fixed at 1, so a table of another company needs its own INSERT. seq is the
  // stored key and numero the number typed on screen; variacao is 1 in the tests whose tables
  // price by quantity bands.
  void Tabela(int seq, int numero, const char* tipo, int variacao = 0) {
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA, CODIGO_EMPRESA) VALUES (:S, :N, 'TABELA', :T, :V, 1))sql",
        {{"S", Variant(seq)},
         {"N", Variant(numero)},
         {"T", Variant(tipo)},
         {"V", Variant(variacao)}});
  }
  // Creates a range and grants it to the user in one go. Type "P" holds percentages of reduction
  // and "V" amounts of money. The grant stores the user name with blanks around it, so the tests
  // that release within a range pass only if the lookup ignores those blanks.
  void Faixa(int id, double minimo, double maximo, const char* tipo) {
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (:I, :MI, :MA, :T))sql",
        {{"I", Variant(id)},
         {"MI", Variant(minimo)},
         {"MA", Variant(maximo)},
         {"T", Variant(tipo)}});
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) VALUES (:I, ' VORTA '))sql",
        {{"I", Variant(id)}});
  }

  // Publishes the form in the global F_LiberacaoPreco before running the search, and returns it
  // with MainTable ready. The dialog edits that same MainTable, which is why the tests read the
  // dialog's values from the list.
  TF_LiberacaoPreco& Lista() {
    auto* lista = make<TF_LiberacaoPreco>(&Application(), "F_LiberacaoPreco");
    F_LiberacaoPreco = lista;
    lista->B_LocalizaClick(lista);
    return *lista;
  }

  // Types a release in the dialog as the clerk does: representative, client
  // (the table and the condition are proposed), product and price.
  static void Digita(TF_LiberacaoPrecoDetalhe& f, const std::string& preco) {
    // The order matters: the client brings the table and condition, the product then brings the
    // table price, and the released price comes last because leaving it compares it with that
    // table price. A caller expecting a warning must queue it before calling this.
    f.DBEdit3->typeAndLeave("20");
    f.DBEdit1->typeAndLeave("10");
    f.DBEdit2->typeAndLeave("900");
    f.DBEdit4->typeAndLeave(preco);
  }

  // Saves; when the save is refused, leaves without saving.
  static void GravaOuDesiste(TF_LiberacaoPrecoDetalhe& f, ScriptedInteraction& ui) {
    // An accepted save closes the dialog, so a form that is still visible means a refusal. Leaving
    // then asks about the unsaved data, and answering No discards it so that the modal call can
    // return.
    f.B_Grava->userClick();
    if (!f.Visible()) return;
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    f.B_Sair->userClick();
  }

  // Clears the global first, so that it does not keep pointing at this test's list once the base
  // class has torn the test down.
  void TearDown() override {
    F_LiberacaoPreco = nullptr;
    FrameTest::TearDown();
  }
};

TEST_F(LiberacaoPrecoTest, NewReleaseIsProposedPricedAndSavedWithinTheRanges) {
  TF_LiberacaoPreco& lista = Lista();
  ui.onModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& f) {
    // 19 against 20 is a reduction of exactly 5 %, the point where the two ranges meet, so no
    // warning is queued.
    Digita(f, "19");
    TQuery* l = lista.MainTable;
    EXPECT_EQ(l->FieldByName("Número Tabela")->AsFloat(), 50);
    EXPECT_EQ(l->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString(), "30");
    EXPECT_EQ(l->FieldByName("Preço Anterior")->AsFloat(), 20);
    EXPECT_EQ(l->FieldByName("PRECO_CUSTO_ANTERIOR")->AsFloat(), 12);
    f.B_Grava->userClick();
  });
  lista.B_Novo->userClick();
  // Looks for the keys rather than the typed codes, and for the table price of 20 beside the
  // released 19. The out-of-range flag stays 0 because the user's ranges cover the reduction.
  EXPECT_EQ(
      db.count(
          "VORTA_VEN.LIBERACAO_PRECO",
          "CODIGO_CLIENTE = 1 AND CODIGO_REPRESENTANTE = 2 AND SEQUENCIAL_TABELA_PRECO = 5 AND SEQUENCIAL_CONDICAO_PAGAMENTO = 3 AND SEQUENCIAL_PRODUTO = 9 AND PRECO_ANTERIOR = 20 AND PRECO_LIBERADO = 19 AND LIBERADO_PRECO_FORA_ALCADA = 0 AND USUARIO = 'VORTA' AND DATA_VENCIMENTO = 45366 AND CODIGO_EMPRESA = 1"),
      1);
  EXPECT_EQ(lista.MainTable->RecordCount(), 1);
}

// The released price against ranges 0-5 % and 5-10 % (or a money range), with
// and without the right to release outside them. The warning shown when the
// price is left is shown again by the save, which decides.
TEST_F(LiberacaoPrecoTest, RangesDecideWhoMayReleaseHowFarBelowTheTable) {
  struct Caso {
    const char* preco;
    bool permissao;
    bool faixaValor;
    const char* aviso;  // "" when the price is within the user's ranges
    int gravada;        // rows saved
    // Rows flagged as released outside the ranges: 1 just for the case that is saved thanks to the
    // permission.
    int foraAlcada;
  };
  // On a price of 20, 17.9992 is 2.0008 less, or 10.004 %, which rounds to the upper limit of 10
  // and passes, so the limit itself is included. 17.998 is 2.002 less, or 10.01 %, and is refused
  // without the permission. In the money case 17.50 is 2.50 less, beyond the range of 0 to 2, and
  // the warning quotes the typed price with four decimals.
  const Caso casos[] = {
      {"19", false, false, "", 1, 0},
      {"17,9992", false, false, "", 1, 0},  // 10.004 % rounds to 10.00
      {"17,998", false, false, "Usuário não tem permissão de liberação de preço de 10,01%", 0, 0},
      {"17,998", true, false, "", 1, 1},
      {"21", false, false, "", 1, 0},  // above the table: no range needed
      {"17,5", false, true, "Usuário não tem permissão de liberação de preço de R$ 17,5000", 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.preco);
    db.exec("DELETE FROM VORTA_VEN.LIBERACAO_PRECO");
    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_PREC_FORA_FX_LIBERACAO = :P",
            {{"P", Variant(c.permissao ? 1 : 0)}});
    // The percentage grants are removed so that the money range alone decides. Nothing restores
    // them for a later turn, so percentage cases must stand before this one in the table.
    if (c.faixaValor) {
      db.exec("DELETE FROM VORTA_VEN.FAIXA_LIBERACAO_PRECO_USER");
      Faixa(3, 0, 2, "V");
    }
    TF_LiberacaoPreco& lista = Lista();
    ui.onModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& f) {
      // Queued twice, once for leaving the price field inside Digita and once more for the save.
      if (*c.aviso) ui.expectDlg(mtWarning, c.aviso);
      Digita(f, c.preco);
      if (*c.aviso) ui.expectDlg(mtWarning, c.aviso);
      GravaOuDesiste(f, ui);
    });
    lista.B_Novo->userClick();
    EXPECT_EQ(db.count("VORTA_VEN.LIBERACAO_PRECO"), c.gravada);
    EXPECT_EQ(db.count("VORTA_VEN.LIBERACAO_PRECO", "LIBERADO_PRECO_FORA_ALCADA = 1"),
              c.foraAlcada);
    // Each turn builds its own list form, so this one is released here; the global is replaced by
    // the next Lista() or cleared by TearDown.
    lista.Free();
  }
}

TEST_F(LiberacaoPrecoTest, UserWithoutRangesNeedsThePermission) {
  // Removes the grants but keeps the ranges themselves. The price of 19 would pass with them, so
  // the refusal comes from having no range at all, and it has a message of its own without a
  // percentage.
  db.exec("DELETE FROM VORTA_VEN.FAIXA_LIBERACAO_PRECO_USER");
  TF_LiberacaoPreco& lista = Lista();
  ui.onModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& f) {
    ui.expectDlg(mtWarning, "Usuário não tem permissão para liberação de preço.");
    Digita(f, "19");
    ui.expectDlg(mtWarning, "Usuário não tem permissão para liberação de preço.");
    GravaOuDesiste(f, ui);
  });
  lista.B_Novo->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.LIBERACAO_PRECO"), 0);
}

TEST_F(LiberacaoPrecoTest, TableOfOnePriceClearsTheConditionAndBandsNeedAQuantity) {
  Tabela(6, 60, "UN", 1);
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PERMITE_DESCONTO, DESCONTO, FAIXA1, FAIXA2, VLR_DESCONTO_FAIXA, VLR_DESCONTO_FAIXA2, VARIACAO_UNIDADE_VENDIDA) VALUES (6, 9, 20, 1, 10, 10, 50, 1, 0.5, 1))sql");
  TF_LiberacaoPreco& lista = Lista();
  ui.onModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& f) {
    // The client first proposes table 50 with condition "30". Typing table 60 over it must lock
    // the condition field and empty the key already proposed, otherwise the release would keep a
    // condition that this table does not use.
    f.DBEdit3->typeAndLeave("20");
    f.DBEdit1->typeAndLeave("10");
    f.DBEdit5->typeAndLeave("60");
    EXPECT_TRUE(f.DBEdit6->ReadOnly);
    EXPECT_TRUE(lista.MainTable->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->IsNull());
    f.DBEdit2->typeAndLeave("900");
    // The table price is 20 less 10 %, that is 18.00. Quantity 20 lies above FAIXA1 (10) and
    // within FAIXA2 (50), so the second band's 0.50 is added.
    f.DBEdit9->typeAndLeave("20");  // band 2: 18.00 + 0.50
    EXPECT_DOUBLE_EQ(lista.MainTable->FieldByName("Preço Anterior")->AsFloat(), 18.5);
    // Above the table no range decides, so the table's own rules are checked.
    f.DBEdit4->typeAndLeave("20");
    // Leaving the quantity at zero raises no message; the error is expected from the save, hence
    // it is queued after this line.
    f.DBEdit9->typeAndLeave("0");
    ui.expectDlg(
        mtError,
        "A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique.");
    GravaOuDesiste(f, ui);
  });
  lista.B_Novo->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.LIBERACAO_PRECO"), 0);
}

TEST_F(LiberacaoPrecoTest, TablePriceFollowsTheBandOfTheQuantityAndTheConditionsAddition) {
  Tabela(7, 70, "CA", 1);
  // The band amounts are added to the price of 10 in spite of their column names: 3, 2 and 1 for
  // quantities up to 10, 20 and 30. The 9 in the sixth band would give 19 if a quantity past the
  // last filled limit fell through to the last band.
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, PRECO_CUSTO, FAIXA1, FAIXA2, FAIXA3, VLR_DESCONTO_FAIXA, VLR_DESCONTO_FAIXA2, VLR_DESCONTO_FAIXA3, VLR_DESCONTO_FAIXA6, VARIACAO_UNIDADE_VENDIDA) VALUES (7, 9, 10, 6, 10, 20, 30, 3, 2, 1, 9, 1))sql");
  // The addition is a percentage of the price after the band: 3.33 % of 13 is 0.4329, rounded to
  // the two decimals of PRECISAO. The cases with condition 0 get no addition.
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, ACRESCIMO, PRECISAO) VALUES (7, 3, 3.33, 2))sql");
  struct {
    double condicao, quantidade, preco;
  } casos[] = {
      {0, 10, 13},    // band 1, no condition
      {0, 25, 11},    // band 3 (FAIXA4 empty)
      {3, 5, 13.43},  // 13 + round(0.4329, 2)
      {0, 100, 11},   // past FAIXA3 with FAIXA4 empty: still band 3
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.quantidade);
    auto preco = PrecoTabelaLiberacao(7, 9, c.condicao, c.quantidade);
    ASSERT_TRUE(preco);
    EXPECT_DOUBLE_EQ(preco->Preco, c.preco);
    // The cost stays at 6 in each case: neither the band nor the condition's addition touches it.
    EXPECT_DOUBLE_EQ(preco->Custo, 6);
  }
  // Product 8 has no row in table 7, so the result is empty rather than a price of zero; callers
  // must test it before reading the price.
  EXPECT_FALSE(PrecoTabelaLiberacao(7, 8, 0, 1));
}

TEST_F(LiberacaoPrecoTest, OrderScreenPrefillsTheReleaseForItsItem) {
  TF_LiberacaoPreco& lista = Lista();
  // Client, agent, table and product are passed as screen codes, while the condition comes as both
  // key and code.
  TLiberacaoTelaPedido e;
  e.CODIGO_CLIENTE = 10;
  e.CODIGO_EMPRESA = 1;
  e.CODIGO_REPRESENTANTE = 20;
  e.NUMERO_TABELA = 50;
  e.CODIGO_PRODUTO = 900;
  e.PRECO_ANTERIOR = 25;  // the order's figure; the table's price wins
  // 19.50 is 2.5 % below the table's 20, inside the ranges. Measured against the order's 25 it
  // would be 22 % below and would raise a warning, so the quiet save also shows which price is
  // compared.
  e.PRECO_LIBERADO = 19.5;
  e.DATA = TDateTime(45366);
  e.VENDA_LIBERADA = 0;
  e.SEQUENCIAL_CONDICAO_PAGAMENTO = 3;
  e.CODIGO_CONDICAO_PAGAMENTO = "30";
  e.SEQUENCIAL_ITEM_PEDIDO = 77;
  // Must be set after Lista() and before New is clicked, since the dialog fills itself from it on
  // opening. The handler below types nothing.
  F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido = {e};
  ui.onModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& f) {
    for (TControl* c : std::vector<TControl*>{f.DBEdit3, f.DBEdit1, f.DBEdit5, f.DBEdit2,
                                              f.SpeedButton1, f.B_Novo})
      EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_TRUE(f.DBEdit4->Enabled());
    EXPECT_EQ(lista.MainTable->FieldByName("Preço Anterior")->AsFloat(), 20);
    f.B_Grava->userClick();
  });
  lista.B_Novo->userClick();
  EXPECT_EQ(
      db.count(
          "VORTA_VEN.LIBERACAO_PRECO",
          "SEQUENCIAL_ITEM_PEDIDO = 77 AND PRECO_ANTERIOR = 20 AND PRECO_LIBERADO = 19.5 AND SEQUENCIAL_CONDICAO_PAGAMENTO = 3"),
      1);
}

// With two conditions allowed the release proposes the situation's principal
// one; without a principal one it leaves the choice to the clerk.
TEST_F(LiberacaoPrecoTest, AmongSeveralConditionsThePrincipalOneIsProposed) {
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (4, '60', 'SESSENTA DIAS'))sql");
  db.exec(
      R"sql(INSERT INTO VORTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE, PRINCIPAL) VALUES (4, 1, 1))sql");
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (5, 4))sql");
  // One list serves both passes, because each pass leaves the dialog without saving.
  TF_LiberacaoPreco& lista = Lista();
  for (const char* esperado : {"60", ""}) {
    SCOPED_TRACE(esperado);
    ui.onModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& f) {
      Digita(f, "19");
      EXPECT_EQ(lista.MainTable->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString(), esperado);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      f.B_Sair->userClick();
    });
    lista.B_Novo->userClick();
    // Takes effect for the second pass, where neither condition is principal any more and the code
    // must stay empty.
    db.exec("UPDATE VORTA_FIN.CONDICAO_SITUACAO SET PRINCIPAL = 0");
  }
}

// The release sheet for the header client 10 / agent 20 / table 50 /
// condition 30 over today.
class PlanilhaLiberacaoTest : public LiberacaoPrecoTest {
 protected:
  // The sheet is shown without being modal, so tests act on it directly instead of through a
  // queued handler.
  TF_LiberacaoPrecoProduto& Planilha() {
    auto* f = make<TF_LiberacaoPrecoProduto>(&Application(), "F_LiberacaoPrecoProduto");
    f->Show();
    return *f;
  }
  static void Cabecalho(TF_LiberacaoPrecoProduto& f) {
    // Once the four fields are left the rows are listed without a search click; the first test
    // reads Q_Produtos straight after this.
    f.NumEdit2->typeAndLeave("10");
    f.NumEdit1->typeAndLeave("20");
    f.NumEdit3->typeAndLeave("50");
    f.NumEdit4->typeAndLeave("30");
  }
  TcxGridDBColumn* Coluna(TF_LiberacaoPrecoProduto& f, const char* campo) {
    return f.DTVProduto->GetColumnByFieldName(campo);
  }
  // Typing in the row being added, which the view does not list until posted.
  static void DigitaNovaLinha(TF_LiberacaoPrecoProduto& f, const char* campo,
                              const std::string& texto) {
    TcxGridDBColumn* coluna = f.DTVProduto->GetColumnByFieldName(campo);
    f.Q_Produtos->FieldByName(campo)->SetAsString(texto);
    // Setting the field from code bypasses the cell editor, so the column's change handler is
    // called by hand, as typing in the cell would do.
    coluna->Properties.OnChange(coluna);
  }
};

// Each row is held to the clerk's ranges joined per kind: with ranges 0-5 %
// and 10-15 % a 7 % reduction lies within 0-15 % and is released, 15,5 % is
// refused. A row posted again updates its release, and a row at price 0
// writes nothing.
TEST_F(PlanilhaLiberacaoTest, EachRowIsHeldToTheRangesJoinedPerKind) {
  // Leaves 0-5 % and, with the next line, 10-15 %. The gap between them is what tells joined
  // ranges from separate ones.
  db.exec("DELETE FROM VORTA_VEN.FAIXA_LIBERACAO_PRECO_USER WHERE ID_FAIXA_LIBERACAO_PRECO = 2");
  Faixa(3, 10, 15, "P");
  // Lists product 9 as a standard product, so its row is there before any release exists and can
  // be priced straight away.
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, SEQUENCIAL_PRODUTO) VALUES (1, 9))sql");
  TF_LiberacaoPrecoProduto& f = Planilha();
  Cabecalho(f);
  ASSERT_EQ(f.Q_Produtos->RecordCount(), 1);
  EXPECT_EQ(f.Q_Produtos->FieldByName("PRECO_ANTERIOR")->AsFloat(), 20);
  EXPECT_FALSE(f.B_Exclui->Enabled());  // a standard product stays listed
  struct Caso {
    const char* preco;
    const char* aviso;
    double gravado;  // the release's price afterwards; 0 when none
  };
  // The cases build on one another over a single release. 18.60 is 7 % below 20 and falls in the
  // gap, 16.90 is 15.5 % below and leaves the stored 18.60 alone, 17.20 is 14 % below and 19 is 5
  // % below. The final 0 leaves the 19 in place.
  const Caso casos[] = {
      {"18,6", "", 18.6},
      {"16,9", "Usuário não tem permissão de liberação de preço de 15,5%", 18.6},
      {"17,2", "", 17.2},
      {"19", "", 19},
      {"0", "", 19},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.preco);
    if (*c.aviso) ui.expectDlg(mtWarning, c.aviso);
    f.DTVProduto->userTypeCell(0, Coluna(f, "PRECO_LIBERADO"), c.preco);
    // A refused row stays in edit state; it is cancelled so that the next case starts from the
    // stored values.
    if (f.Q_Produtos->State() != dsBrowse) f.Q_Produtos->Cancel();
    EXPECT_EQ(db.count("VORTA_VEN.LIBERACAO_PRECO"), c.gravado == 0 ? 0 : 1);
    EXPECT_EQ(
        db.count(
            "VORTA_VEN.LIBERACAO_PRECO",
            "PRECO_LIBERADO = " + std::to_string(c.gravado) +
                " AND PRECO_ANTERIOR = 20 AND CODIGO_EMPRESA = 1 AND SEQUENCIAL_TABELA_PRECO = 5 AND SEQUENCIAL_CONDICAO_PAGAMENTO = 3 AND CODIGO_CLIENTE = 1 AND CODIGO_REPRESENTANTE = 2"),
        c.gravado == 0 ? 0 : 1);
  }
}

// The releases are the company's chosen in the box, not the session's; with
// every company shown nothing can be added.
TEST_F(PlanilhaLiberacaoTest, RowsAreWrittenForTheCompanyShown) {
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'FILIAL')");
  db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (2)");
  // Company 2 gets a table with the same number 50 but key 6 and a price of 30, so the number
  // alone cannot tell which company's table was used.
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_PRECO, CODIGO_EMPRESA) VALUES (6, 50, 'TABELA FILIAL', 'CA', 2))sql");
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (6, 3))sql");
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.TABELA_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (6, 9, 30))sql");
  TF_LiberacaoPrecoProduto& f = Planilha();
  // The company is chosen before the header is typed, so that table number 50 is resolved to
  // company 2's table. The session still belongs to company 1.
  f.dblEmpresa->userSelect("( 02) FILIAL");
  Cabecalho(f);
  ASSERT_TRUE(f.B_Adiciona->Enabled());
  f.B_Adiciona->userClick();
  DigitaNovaLinha(f, "CODIGO_PRODUTO", "900");
  EXPECT_EQ(f.Q_Produtos->FieldByName("PRECO_ANTERIOR")->AsFloat(), 30);
  // 29 against 30 is a reduction of about 3.3 %, within the 0-5 % range, so posting the row raises
  // no warning.
  f.Q_Produtos->FieldByName("PRECO_LIBERADO")->SetAsString("29");
  f.Q_Produtos->Post();
  EXPECT_EQ(
      db.count(
          "VORTA_VEN.LIBERACAO_PRECO",
          "CODIGO_EMPRESA = 2 AND SEQUENCIAL_TABELA_PRECO = 6 AND PRECO_ANTERIOR = 30 AND PRECO_LIBERADO = 29"),
      1);
  EXPECT_EQ(db.count("VORTA_VEN.LIBERACAO_PRECO"), 1);

  // Lists the posted row again from the database. Product 900 is not a standard product here, so
  // its row can be deleted, and deleting it removes the release itself.
  f.b_execute->userClick();
  ASSERT_EQ(f.Q_Produtos->RecordCount(), 1);
  ASSERT_TRUE(f.B_Exclui->Enabled());
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  f.B_Exclui->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.LIBERACAO_PRECO"), 0);

  f.dblEmpresa->userSelect("<Todas>");
  EXPECT_FALSE(f.B_Adiciona->Enabled());
}

}  // namespace
}  // namespace vorta
