// Distribution of a romaneio's order among wholesalers, by quantity and by
// weight, opened from the invoicing screen.
#include <gtest/gtest.h>

#include <functional>

#include "invoicing/U_DistribuicaoVazodazo.h"
#include "invoicing/U_DistribuicaoVazodazoPeso.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/db/Database.h"

namespace vorta {
namespace {

using Estado = InvoicingTest::Estado;

// Romaneio 70 carries order 700 of agent 3: 10 units of product 9 at 20,00.
// Wholesaler 50 ("ATACADO") buys through agent 3 and may pay by condition
// "30"; wholesaler 51 is blocked; wholesaler 52 belongs to another agent.
class Distribuicao : public InvoicingTest {
 protected:
  // Order matters here: the UPDATEs below change rows that the helper calls must have put in place
  // first, product 9 before its weight is set and romaneio 70 before its order and item are
  // rewritten. An UPDATE that finds no row changes nothing and raises no error.
  Distribuicao() {
    ProdutoCarne();
    // The registered gross weight of 2 kg is what the weight screen multiplies by when the
    // product's own average is chosen, so 3 units suggest 6 kg.
    db.exec(
        "UPDATE VORTA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG', PESO_BRUTO = 2 "
        "WHERE SEQUENCIAL_PRODUTO = 9");
    Romaneio(70, Estado::Pendente);
    db.exec("UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 3 WHERE SEQUENCIAL_PEDIDO = 700");
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9, QUANTIDADE = 10, "
        "QUANTIDADE_FATURAR = 10, VALOR_UNITARIO = 20 WHERE SEQUENCIAL_ITEM_PEDIDO = 700");
    db.exec(
        "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME_FANTASIA) "
        "VALUES (3, 'AGENTE')");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (10, 3)");
    // The three wholesalers get the same name and situation 1, so a refusal can only come from the
    // agent link or the block history. Wholesaler 50 has a block on kHoje and a release one day
    // later; the later entry wins and it may buy.
    for (int c : {50, 51, 52}) {
      db.exec(
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) "
          "VALUES (:C, :C, 'ATACADO LTDA')",
          {{"C", Variant(c)}});
      db.exec(
          "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, "
          "NOME_FANTAZIA, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (:C, :C, 'ATACADO LTDA', "
          "'ATACADO', 1)",
          {{"C", Variant(c)}});
      db.exec(
          "INSERT INTO VORTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (:C, :R)",
          {{"C", Variant(c)}, {"R", Variant(c == 52 ? 4 : 3)}});
    }
    // Blocked on the latest day, after being freed earlier that day.
    db.exec(
        "INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) VALUES (1, 51, :D, 'L'), "
        "(2, 51, :D, 'B'), (3, 50, :D, 'B'), (4, 50, :E, 'L')",
        {{"D", Variant(TDateTime(kHoje))}, {"E", Variant(TDateTime(kHoje + 1))}});
    // Conditions are typed by code but stored by key: "30" ends up as 7 in the header. Both
    // conditions exist, but only 7 is linked to situation 1 just below, so "60" is a known
    // condition that is still refused.
    db.exec(
        "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
        "CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (7, '30', '30 DIAS'), (8, '60', '60 DIAS')");
    db.exec(
        "INSERT INTO VORTA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
        "SEQUENCIAL_SITUACAO_CLIENTE) VALUES (7, 1)");
  }

  // Opens the screen of the mode from the invoicing screen on romaneio 70.
  template <class Tela>
  void Distribui(const char* modo, std::function<void(Tela&)> passos) {
    // The mode comes with its single quotes included, as in "'A'". It is set before the invoicing
    // screen opens. 'A' leads to the quantity screen and 'M' to the weight one, and Tela must
    // match it.
    Parametro("DISTRIBUICAO_VAZODAZO", modo);
    TF_Faturamento& f = Abre();
    // A failed ASSERT returns from this helper only; the checks a test makes after calling
    // Distribui still run.
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(70)));
    // The handler has to be registered before the click, since the screen opens as a modal within
    // it. Steps that already left through B_Sair find Modal() false; otherwise, as when the leave
    // question is answered with No, the screen is closed here so the click can return.
    ui.onModal<Tela>([passos](Tela& t) {
      passos(t);
      if (t.Modal()) t.Close();
    });
    Application().Dispatch([&] { f.b_distribuir->Click(); });
  }

  // Adds an item through the detail: product, quantity, then weight when given.
  void Item(TF_DistribuicaoVazodazo& t, const std::string& produto, const std::string& quantidade,
            std::function<void(TF_DistribuicaoVazodazoDetalhe&)> antesDeGravar = nullptr) {
    // The weight screen drives its own kind of detail.
    ui.onModal(ClassNameOf(typeid(*t.F_DistribuicaoVazodazoDetalhe)), [=](TForm& f) {
      // The cast is to a reference, so a form of another kind throws std::bad_cast instead of
      // going on with a null pointer. The weight detail passes too, because it derives from this
      // class.
      auto& d = dynamic_cast<TF_DistribuicaoVazodazoDetalhe&>(f);
      d.DBEdit_Produto->typeAndLeave(produto);
      d.DBEdit_Quantidade->typeAndLeave(quantidade);
      // Runs after the quantity has been left, so a callback sees the weight suggested for that
      // quantity and can overwrite it before saving.
      if (antesDeGravar) antesDeGravar(d);
      d.B_Grava->userClick();
    });
    t.B_Adiciona->userClick();
  }

  int Distribuicoes() { return db.count("VORTA_VEN.DISTRIBUICAO_VAZODAZO"); }
  // Adds the column over the items of every distribution. NVL makes an empty table give 0, which
  // lets the tests compare after an undo. The column name is pasted into the SQL, so pass only a
  // literal name.
  double Soma(const char* coluna) {
    return db
        .value(std::string("SELECT NVL(SUM(") + coluna +
               "), 0) FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM")
        .AsFloat();
  }
};

TEST_F(Distribuicao, ByQuantityFillsOneDistributionPerWholesalerAndUndoes) {
  Distribui<TF_DistribuicaoVazodazo>("'A'", [this](TF_DistribuicaoVazodazo& t) {
    EXPECT_EQ(t.lblAgente->Caption, "3 - AGENTE");
    EXPECT_EQ(t.Q_Produto->FieldByName("QUANTIDADE")->AsFloat(), 10);
    t.edtCliente->typeAndLeave("50");
    EXPECT_EQ(t.lblCliente->Caption, "ATACADO");
    t.edtCondicao->typeAndLeave("30");
    EXPECT_EQ(t.lblCondicao->Caption, "30 DIAS");
    // The first item also creates the header, numbered 1, and lowers what is left from 10 to 6.
    Item(t, "9", "4");
    EXPECT_EQ(t.Q_Produto->FieldByName("QUANTIDADE")->AsFloat(), 6);
    EXPECT_EQ(t.edtDistribuicao->Text(), "1");

    // More than is left is cut to what is left; the same header takes it.
    ui.expectDlg(mtWarning, "Quantidade Informada maior que disponível ! Qtde a ser inserida: 6");
    Item(t, "9", "8");
    EXPECT_TRUE(t.Q_Produto->IsEmpty());
    EXPECT_FALSE(t.B_Adiciona->Enabled());

    // Modifying the item of 4 with nothing left allows up to its own 4.
    t.Q_ItemDistribuicao->First();
    ui.expectDlg(mtWarning, "Quantidade Informada maior que disponível ! Qtde a ser inserida: 4");
    ui.onModal<TF_DistribuicaoVazodazoDetalhe>([](TF_DistribuicaoVazodazoDetalhe& d) {
      d.DBEdit_Quantidade->typeAndLeave("5");
      d.B_Grava->userClick();
    });
    t.B_Modifica->userClick();
    // Three saves went through one header. The 5 typed in the change was cut back to 4, so the
    // total is still 4 + 6 = 10.
    EXPECT_EQ(Distribuicoes(), 1);
    EXPECT_EQ(Soma("QUANTIDADE"), 10);
    EXPECT_EQ(db.value("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO || '/' || CODIGO_CLIENTE || '/' || "
                       "SEQUENCIAL_PEDIDO FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO")
                  .AsString(),
              "7/50/700");
    // This adds unit prices, not amounts: two items at the order's 20 each give 40.
    EXPECT_EQ(Soma("VALOR_UNITARIO"), 40);

    // Undoing removes the header together with its items. The whole order is then undistributed
    // again, which is why leaving asks for confirmation.
    ui.expectDlg(mtConfirmation, "Deseja desfazer a Distribuição 1 ?").reply(mrYes);
    t.btnDesfazer->userClick();
    EXPECT_EQ(Distribuicoes(), 0);
    EXPECT_EQ(Soma("QUANTIDADE"), 0);
    ui.expectDlg(mtInformation, "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ")
        .reply(mrYes);
    t.B_Sair->userClick();
    EXPECT_FALSE(t.Modal());
  });
}

TEST_F(Distribuicao, KitComponentsAreDistributedByWhatTheKitsHold) {
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
      "VALUES (11, 11, 'KIT'), (12, 12, 'COSTELA')");
  // Each kit 11 holds 2 of product 12.
  db.exec(
      "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (11, 12, 2)");
  // The same kit appears in two items, 3 and 4 units, so the component adds up to 3 x 2 + 4 x 2 =
  // 14. The 99 in QUANTIDADE_FATURAR differs on purpose from QUANTIDADE: a screen reading the
  // wrong column would show 396.
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, VALOR_UNITARIO) "
      "VALUES (701, 700, 11, 3, 99, 50), (702, 700, 11, 4, 99, 55)");
  Distribui<TF_DistribuicaoVazodazo>("'A'", [this](TF_DistribuicaoVazodazo& t) {
    ASSERT_TRUE(t.Q_Produto->Locate("CODIGO_PRODUTO", Variant(12)));
    EXPECT_EQ(t.Q_Produto->FieldByName("QUANTIDADE")->AsFloat(), 14);
    // The kit itself is not offered for distribution, only what it is made of.
    EXPECT_FALSE(t.Q_Produto->Locate("CODIGO_PRODUTO", Variant(11)));
    t.edtCliente->typeAndLeave("50");
    t.edtCondicao->typeAndLeave("30");
    Item(t, "12", "14");
    EXPECT_EQ(Soma("VALOR_UNITARIO"), 55);  // the dearest kit holding it
    // Product 12 is used up, but the 10 units of product 9 remain, so the question still appears.
    // Answering No keeps the screen open, and Distribui closes it afterwards.
    ui.expectDlg(mtInformation, "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ")
        .reply(mrNo);
    t.B_Sair->userClick();
    EXPECT_TRUE(t.Modal());
  });
  EXPECT_EQ(Soma("QUANTIDADE"), 14);
}

// Saving the header joins a transaction the caller holds: the distribution
// stays in it, uncommitted, for the caller to end.
TEST_F(Distribuicao, SavingTheHeaderJoinsACallersTransactionAndLeavesItOpen) {
  Distribui<TF_DistribuicaoVazodazo>("'A'", [this](TF_DistribuicaoVazodazo& t) {
    t.edtCliente->typeAndLeave("50");
    t.edtCondicao->typeAndLeave("30");
    TDatabase& banco = *Session().FindDatabase("Data_Base");
    // Opened before the click, so that the header is saved while a transaction is already running.
    banco.StartTransaction();
    bool aberta = false;
    // The locals are captured by reference, which holds because the detail opens and closes within
    // the click below. The header is already written when the detail appears, before there is any
    // item.
    ui.onModal<TF_DistribuicaoVazodazoDetalhe>([&](TF_DistribuicaoVazodazoDetalhe& d) {
      aberta = banco.InTransaction();
      EXPECT_EQ(Distribuicoes(), 1);
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      ui.expectDlg(mtInformation, "A distribuição de código 1 não possue itens. Verifique.");
      d.B_Sair->userClick();
    });
    t.B_Adiciona->userClick();
    EXPECT_TRUE(aberta);
    // Checked before the rollback: had the screen committed, no transaction would be open here.
    // The rollback then takes the header away, which shows it was never made permanent.
    ASSERT_TRUE(banco.InTransaction());
    banco.Rollback();
    EXPECT_EQ(Distribuicoes(), 0);
  });
}

// One refused attempt. The steps run in the order of the fields and must raise exactly one
// message, so any step before the refused one has to pass silently.
struct Recusa {
  // Becomes the suffix of the test name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* nome;
  const char* cliente;   // typed and left first ("" leaves it untouched)
  const char* condicao;  // then typed and left ("" leaves it)
  bool adiciona;         // then "&Adiciona"
  TMsgDlgType tipo;
  const char* mensagem;
};

class RecusaQuantidade : public Distribuicao, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusaQuantidade, RefusesAndWritesNothing) {
  const Recusa& r = GetParam();
  Distribui<TF_DistribuicaoVazodazo>("'A'", [&](TF_DistribuicaoVazodazo& t) {
    ui.expectDlg(r.tipo, r.mensagem);
    if (*r.cliente) t.edtCliente->typeAndLeave(r.cliente);
    if (*r.condicao) t.edtCondicao->typeAndLeave(r.condicao);
    if (r.adiciona) t.B_Adiciona->userClick();
    // Verified before the client is changed to "0", so the message must have come from the steps
    // above and not from that last entry.
    ui.verifyAllConsumed();
    t.edtCliente->typeAndLeave("0");
  });
  EXPECT_EQ(Distribuicoes(), 0);
}

// "60" exists but is not allowed for the wholesaler's situation, while "99" does not exist at all;
// both get the same message. A missing condition is caught only when an item is added.
const Recusa kRecusasQuantidade[] = {
    {"Blocked", "51", "", false, mtError, "Cliente bloqueado ou não pertence a este Agente!"},
    {"OtherAgent", "52", "", false, mtError, "Cliente bloqueado ou não pertence a este Agente!"},
    {"ConditionWithoutClient", "", "30", false, mtWarning, "Por favor Informe um cliente!"},
    {"ConditionNotAllowed", "50", "60", false, mtWarning,
     "Condição de Pagamento inexistente ou não permitida para este cliente ! "},
    {"UnknownCondition", "50", "99", false, mtWarning,
     "Condição de Pagamento inexistente ou não permitida para este cliente ! "},
    {"AddWithoutCondition", "50", "", true, mtWarning,
     "Condição de Pagamento inexistente ou não permitida para este cliente ! "},
};
INSTANTIATE_TEST_SUITE_P(Casos, RecusaQuantidade, ::testing::ValuesIn(kRecusasQuantidade),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Distribuicao, AnItemlessDistributionIsReportedAndDroppedOnLeaving) {
  Distribui<TF_DistribuicaoVazodazo>("'A'", [this](TF_DistribuicaoVazodazo& t) {
    t.edtCliente->typeAndLeave("50");
    t.edtCondicao->typeAndLeave("30");
    // Refusing to save the item leaves the header behind: it is reported here, still counted after
    // the detail closes, and deleted only when the screen itself is left.
    ui.onModal<TF_DistribuicaoVazodazoDetalhe>([this](TF_DistribuicaoVazodazoDetalhe& d) {
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      ui.expectDlg(mtInformation, "A distribuição de código 1 não possue itens. Verifique.");
      d.B_Sair->userClick();
    });
    t.B_Adiciona->userClick();
    EXPECT_EQ(Distribuicoes(), 1);
    // Two messages follow on leaving, first the question about undistributed items and, once that
    // is accepted, the notice that itemless distributions are deleted.
    ui.expectDlg(mtInformation, "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ")
        .reply(mrYes);
    ui.expectDlg(mtInformation,
                 "Não é permitido distribuição sem itens. As distribuições sem itens serão "
                 "excluídas.");
    t.B_Sair->userClick();
  });
  EXPECT_EQ(Distribuicoes(), 0);
}

// ---- by weight ----------------------------------------------------------------------

// The item of 10 shipped 50 kg in two lots.
class DistribuicaoPeso : public Distribuicao {
 protected:
  // The base constructor has already built item 700. The lots add up to 20 + 30 = 50 kg, which
  // over 10 units gives a shipped average of 5 kg.
  DistribuicaoPeso() {
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_PRODUTO, PESO) VALUES (1, 700, 9, 20), (2, 700, 9, 30)");
  }
};

TEST_F(DistribuicaoPeso, SuggestsTheWeightFromTheChosenAverage) {
  Distribui<TF_DistribuicaoVazodazoPeso>("'M'", [this](TF_DistribuicaoVazodazoPeso& t) {
    TQuery& lista = *t.Q_Produto;
    EXPECT_EQ(lista.FieldByName("PESO_MEDIO_EMBARCADO")->AsFloat(), 5);
    EXPECT_EQ(lista.FieldByName("PESO_A_DISTRIBUIR")->AsFloat(), 50);
    // The distribution number stays hidden until the first item has created a header.
    EXPECT_FALSE(t.edtDistribuicao->Visible());
    t.edtCliente->typeAndLeave("50");
    t.edtCondicao->typeAndLeave("30");
    // Choice 2 is the average still to distribute; 0 is the product's registered average and 1 the
    // shipped one.
    t.rgDistribuicaoPeso->userSelect(2);
    // The first weight of the product is typed.
    Item(t, "9", "4", [](TF_DistribuicaoVazodazoDetalhe& d) {
      auto& p = dynamic_cast<TF_DistribuicaoVazodazoDetalhePeso&>(d);
      EXPECT_EQ(p.MainTable->FieldByName("PESO_VAZODAZO")->AsFloat(), 0);
      p.DBEdit_Peso->typeAndLeave("26");
    });
    EXPECT_TRUE(t.edtDistribuicao->Visible());
    EXPECT_EQ(lista.FieldByName("QUANTIDADE")->AsFloat(), 6);
    // What is left is 50 - 26 = 24 kg over 10 - 4 = 6 units, so 4 kg each. The next item of 3
    // therefore takes 12 kg.
    EXPECT_EQ(lista.FieldByName("PESO_MEDIO_DISTRIBUIR")->AsFloat(), 4);
    // Later ones take the average still to distribute.
    Item(t, "9", "3");
    EXPECT_EQ(Distribuicoes(), 1);
    EXPECT_EQ(Soma("PESO_VAZODAZO"), 26 + 12);
    // Below one unit the whole average is taken.
    Item(t, "9", "0,5");
    // Now 12 kg remain over 3 units, again 4 kg each. Half a unit takes the full 4 kg, not 2.
    EXPECT_DOUBLE_EQ(Soma("PESO_VAZODAZO"), 38 + 12.0 / 3);
    ui.expectDlg(mtInformation, "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ")
        .reply(mrYes);
    t.B_Sair->userClick();
  });
  EXPECT_EQ(Soma("QUANTIDADE"), 7.5);
}

// The product's registered average (2 kg) and the shipped one (50 kg over
// 10) weigh the later items by their quantity.
TEST_F(DistribuicaoPeso, TheProductsAndTheShippedAveragesWeighByQuantity) {
  Distribui<TF_DistribuicaoVazodazoPeso>("'M'", [this](TF_DistribuicaoVazodazoPeso& t) {
    t.edtCliente->typeAndLeave("50");
    t.edtCondicao->typeAndLeave("30");
    Item(t, "9", "4", [](TF_DistribuicaoVazodazoDetalhe& d) {
      dynamic_cast<TF_DistribuicaoVazodazoDetalhePeso&>(d).DBEdit_Peso->typeAndLeave("26");
    });
    struct Caso {
      int escolha;
      const char* quantidade;
      double peso;
    };
    double soma = 26;
    // 3 units at the registered 2 kg give 6, and 2 units at the shipped 5 kg give 10. The average
    // still to distribute would give 12 in both cases, (50 - 26) / 6 x 3 and (50 - 32) / 3 x 2, so
    // a mixed-up choice shows.
    for (const Caso& c : {Caso{0, "3", 6}, Caso{1, "2", 10}}) {
      SCOPED_TRACE(c.escolha);
      t.rgDistribuicaoPeso->userSelect(c.escolha);
      Item(t, "9", c.quantidade);
      soma += c.peso;
      EXPECT_DOUBLE_EQ(Soma("PESO_VAZODAZO"), soma);
    }
    ui.expectDlg(mtInformation, "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ")
        .reply(mrYes);
    t.B_Sair->userClick();
  });
}

// A weight or a price below zero is refused when the item is saved, and the
// item is kept only once both are corrected.
TEST_F(DistribuicaoPeso, AWeightOrAPriceBelowZeroIsRefused) {
  Distribui<TF_DistribuicaoVazodazoPeso>("'M'", [this](TF_DistribuicaoVazodazoPeso& t) {
    t.edtCliente->typeAndLeave("50");
    t.edtCondicao->typeAndLeave("30");
    // Both refused saves happen inside this callback; the save that succeeds is the one Item makes
    // after it returns. The detail must stay open after each refusal for the values to be
    // corrected.
    Item(t, "9", "4", [&](TF_DistribuicaoVazodazoDetalhe& d) {
      auto& p = dynamic_cast<TF_DistribuicaoVazodazoDetalhePeso&>(d);
      p.DBEdit_Peso->typeAndLeave("-3");
      ui.expectDlg(mtWarning, "O \"peso\" não pode ser menor zero!");
      p.B_Grava->userClick();
      EXPECT_TRUE(p.Visible());
      p.DBEdit_Peso->typeAndLeave("26");
      p.DBEdit_ValorUnitario->typeAndLeave("-0,01");
      ui.expectDlg(mtWarning, "O \"valor unitário\" não pode ser menor que zero!");
      p.B_Grava->userClick();
      EXPECT_TRUE(p.Visible());
      // Neither refused save has written an item.
      EXPECT_EQ(Soma("PESO_VAZODAZO"), 0);
      p.DBEdit_ValorUnitario->typeAndLeave("21,50");
    });
    ui.expectDlg(mtInformation, "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ")
        .reply(mrYes);
    t.B_Sair->userClick();
  });
  // The stored price is the one typed, not the order's 20. Joining the number into text drops the
  // trailing zero, so 21,50 reads back as 21,5.
  EXPECT_EQ(db.value("SELECT QUANTIDADE || '/' || PESO_VAZODAZO || '/' || VALOR_UNITARIO "
                     "FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM")
                .AsString(),
            "4/26/21,5");
}

TEST_F(DistribuicaoPeso, SpeciesMustBeConfiguredAndAFailedSaveLeavesNothing) {
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) "
      "VALUES (1, 'BOLETO', 'CO'), (2, 'CARTEIRA', 'CA')");
  Distribui<TF_DistribuicaoVazodazoPeso>("'M'", [this](TF_DistribuicaoVazodazoPeso& t) {
    // This screen refuses the blocked wholesaler with a message of its own, unlike the quantity
    // screen. Typing 50 afterwards replaces the refused client.
    ui.expectMessage("Cliente bloqueado!");
    t.edtCliente->typeAndLeave("51");
    t.edtCliente->typeAndLeave("50");
    t.edtCondicao->typeAndLeave("30");
    // The species is accepted and described when typed; the missing configuration is noticed only
    // when adding, as the header is about to be saved.
    t.edtEspecie->typeAndLeave("1");
    EXPECT_EQ(t.lblEspecie->Caption, "BOLETO");
    ui.expectMessage(
        "Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de "
        "Cobrança! Verifique! ");
    t.B_Adiciona->userClick();
    EXPECT_EQ(Distribuicoes(), 0);
    // Back in browse state, the failed insert is no longer pending, and the same screen can try
    // again with another species.
    EXPECT_EQ(t.Q_Distribuicao->State(), dsBrowse);

    t.edtEspecie->typeAndLeave("2");
    // Takes all 10 units, so no question is expected on leaving.
    Item(t, "9", "10");
    EXPECT_EQ(db.value("SELECT ID_ESPECIE_COBRANCA FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO").AsFloat(),
              2);
    t.B_Sair->userClick();
  });
}

}  // namespace
}  // namespace vorta
