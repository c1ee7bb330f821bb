// The purchase orders a note delivers: linking one by its document number,
// the items and totals it brings, and what refuses a link.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Works on note 101 and three orders, and drives the real screens: the list, the note's detail
// dialog and the order dialog it opens.
class OrdensCompraTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Dialogo = TF_Nota_Entrada_Detalhe_Ordem_Novo;

  // In order 1 one of five units has been received, so 4 at 20,00 are open and make its 80,00.
  // Order 3 is of supplier 51 and must never be offered for the note. The parameter row allows one
  // order per note, which the fixture keeps for all the tests.
  OrdensCompraTest() {
    for (const char* sql : {
             "UPDATE VORTA.CONFIG_VORTA SET GERAR_ITEM_ENTRADA = 1",
             "INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, "
             "PERMITE_VARIAS_ORDENS_COMPRA) VALUES (1, 0)",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
             "(10, 'SAL GROSSO', 'KG')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             // Two open orders of the carrier, one issued after the notes.
             "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, "
             "ENVIADA, APROVADO) VALUES (2024, 1, 'OC-100', 1, 50, 45360, 80, 1, 'S'), "
             "(2024, 2, 'OC-200', 1, 50, 45370, 50, 1, 'S'), "
             "(2024, 3, 'OC-300', 1, 51, 45360, 10, 1, 'S')",
             "INSERT INTO VORTA_MAT.ITEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, "
             "APROVADO, CODIGO_ALMOXARIFADO) VALUES (2024, 1, 10, 5, 1, 20, 80, 1, 1), "
             "(2024, 2, 10, 5, 0, 10, 50, 1, 1), (2024, 3, 10, 1, 0, 10, 10, 1, 1)",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }

  // Adds an order on note 101; `noDialogo` types in the order dialog.
  void AdicionaOrdem(const std::function<void(Dialogo&)>& noDialogo) {
    AbreLista();
    // Inside a helper a failed assertion leaves the helper and not the test, so the checks after
    // the call still run.
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      ui.onModal<Dialogo>([&](Dialogo& o) { noDialogo(o); });
      d.b_add_ordem->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
  // Leaves the dialog without keeping the refused row.
  void Sai(Dialogo& o) {
    // A result other than mrNone means the dialog is already on its way out, and then no question
    // about changed data is to be expected.
    if (o.ModalResult() != mrNone) return;
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    o.B_Sair->userClick();
  }
};

// With items generated from the orders, entering the items tab of a note
// that has none saves what the clerk typed and brings the orders' open
// items, once.
TEST_F(OrdensCompraTest, EnteringTheItemsTabOfANoteWithoutItemsBringsTheOrdersItemsOnce) {
  // The link is written straight to the table, so the note starts with an order but none of its
  // items, the state that makes the tab bring them.
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
      "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (1, 1, 2024)");
  NaNota(101, [&](Detalhe& d) {
    // Typed and not saved by hand: finding 555 in the table further down shows that entering the
    // items tab stored the note.
    d.DBEdit4->typeAndLeave("555");
    // Goes to another tab first, so each round really enters the items tab. The second round must
    // find the item already there and not add it again.
    for (int vez = 0; vez < 2; ++vez) {
      d.PageControl1->userSelect(d.tabAnexos);
      d.PageControl1->userSelect(d.TabSheetItens);
    }
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
  });
  EXPECT_EQ(db.value("SELECT NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 555);
  // Row count and quantity in one text: one item with the 4 units still open, 5 ordered less 1
  // received. A second copy would read 2:8.
  EXPECT_EQ(db.value("SELECT COUNT(*) || ':' || SUM(QUANTIDADE_UND) FROM VORTA_MAT.ITEM_ENTRADA")
                .AsString(),
            "1:4");
}

TEST_F(OrdensCompraTest, AnOrderFoundByItsNumberBringsItsOpenItemsAndTotals) {
  AdicionaOrdem([&](Dialogo& o) {
    // The number is typed with blanks on both sides, and the search must find OC-100 all the same.
    o.DBEdit1->typeAndLeave("  OC-100 ");
    // Bought without a purchase process: none shown, not a bare "/".
    EXPECT_EQ(o.lblProcesso->Caption, "");
    EXPECT_EQ(o.lblValor->Caption, "80,00");
    o.B_Grava->userClick();
  });
  // The link is kept by the order's year and number, 2024 and 1; the document number the clerk
  // typed serves only to find them.
  EXPECT_EQ(db.count("VORTA_MAT.ORDEM_COMPRA_ENTREGUE",
                     "SEQUENCIAL_NOTA_ENTRADA = 1 AND ANO_ORDEM_COMPRA = 2024 AND "
                     "NUMERO_ORDEM_COMPRA = 1"),
            1);
  // Four of the five units were still to come.
  EXPECT_EQ(db.value("SELECT QUANTIDADE_UND FROM VORTA_MAT.ITEM_ENTRADA").AsFloat(), 4);
  // The header total follows from the item brought in: 4 units at 20,00.
  EXPECT_EQ(db.value("SELECT TOTAL_PRODUTOS FROM VORTA_MAT.NOTA_ENTRADA").AsFloat(), 80);
}

TEST_F(OrdensCompraTest, WhatRefusesALink) {
  struct Caso {
    const char* nome;
    const char* numero;
    std::string mensagem;
    TMsgDlgType tipo;
  };
  const Caso casos[] = {
      {"no number", "", "Ordem de Compra inválida!", mtInformation},
      {"another supplier's order", "OC-300", "Ordem de Compra não cadastrada ou já baixada!",
       mtWarning},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    AdicionaOrdem([&](Dialogo& o) {
      // Leaving an empty number says nothing, so the first case meets its refusal only on saving.
      // An order of another supplier warns when the field is left and is wiped from it, and saving
      // then answers as if no number had been typed.
      if (*c.numero) {
        ui.expectDlg(c.tipo, c.mensagem);
        o.DBEdit1->typeAndLeave(c.numero);
        EXPECT_EQ(o.DBEdit1->Text(), "");
      }
      ui.expectDlg(mtInformation, "Ordem de Compra inválida!");
      o.B_Grava->userClick();
      // After a refusal the order dialog is still open and has to be left by hand, or the test
      // would never get back to the list.
      Sai(o);
    });
    EXPECT_EQ(db.count("VORTA_MAT.ORDEM_COMPRA_ENTREGUE"), 0);
    // The helper opens the list anew on each call, so it is closed between the cases.
    FechaLista();
  }
  // An order issued after the note, when the category checks it.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDAR_EMISSAO_ORDEM_COMPRA = 1");
  AdicionaOrdem([&](Dialogo& o) {
    // OC-200 is accepted when the field is left, since it is an open order of the right supplier.
    // The dates are compared on saving: serial day 45370 is 19/03/2024, four days after the note's
    // 45366.
    o.DBEdit1->typeAndLeave("OC-200");
    ui.expectDlg(mtError,
                 "A emissão da ordem compra (19/03/2024) não pode ser maior que a emissão da nota "
                 "(15/03/2024) !");
    o.B_Grava->userClick();
    Sai(o);
  });
  EXPECT_EQ(db.count("VORTA_MAT.ORDEM_COMPRA_ENTREGUE"), 0);
}

TEST_F(OrdensCompraTest, OneOrderPerNoteWhenTheCompanySaysSo) {
  // The order already linked is number 2, and the test names no other one: the limit is on having
  // an order at all, not on repeating the same one.
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, "
      "NUMERO_ORDEM_COMPRA) VALUES (1, 2024, 2)");
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<Detalhe>([&](Detalhe& d) {
    ui.expectDlg(mtError,
                 "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não "
                 "permite Várias Ordens de Compra para a mesma nota fiscal. Por favor verifique.");
    // The refusal comes on the click itself, before the order dialog opens, so no handler for that
    // dialog is registered here.
    d.b_add_ordem->userClick();
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.ORDEM_COMPRA_ENTREGUE"), 1);
}

// The lookup offers the open orders in reais: the order's value in its
// index times the index on the note's issue date (1 without one), with the
// delivery delay and the payment term the order's supplier quoted (cut to 40
// characters), or the order's own instalments.
TEST_F(OrdensCompraTest, TheLookupShowsOrdersInReaisByTheIndexWithTheirPaymentTerm) {
  // The two orders take the two ways to a payment term. Order 1 gets a purchase process whose
  // quote for supplier 50 names term 3; the quote of supplier 51 is stored first and must not be
  // taken. Order 2 has no process and falls back on its instalments, entered as 60 then 30 and
  // shown in rising order.
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'DOLAR')",
           // 5,00 on the note's issue (15/03); the 9,00 of later does not count.
           "INSERT INTO VORTA_FIN.VALOR_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES "
           "(2, DATE '2024-03-10', 5), (2, DATE '2024-04-01', 9)",
           "UPDATE VORTA_MAT.ORDEM_COMPRA SET ANO_PROCESSO = 2024, NUMERO_PROCESSO = 7, "
           "DATA_PREVISAO_ENTREGA = DATE '2024-03-12' WHERE NUMERO_ORDEM_COMPRA = 1",
           "UPDATE VORTA_MAT.ORDEM_COMPRA SET CODIGO_INDICE = 2, DATA_EMISSAO = 45360, "
           "DATA_PREVISAO_ENTREGA = DATE '2024-03-20' WHERE NUMERO_ORDEM_COMPRA = 2",
           "INSERT INTO VORTA_MAT.COTACAO_COMPRA (ID_COTACAO_COMPRA, ANO_PROCESSO, "
           "NUMERO_PROCESSO) VALUES (1, 2024, 7)",
           "INSERT INTO VORTA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, "
           "DESCRICAO) VALUES (3, 'A VISTA NA ENTREGA COM CINCO POR CENTO DE DESCONTO'), "
           "(4, '90 DIAS')",
           "INSERT INTO VORTA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, "
           "ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ID_CONDICAO_PAGAMENTO_COMPRA) VALUES "
           "(1, 1, 51, 4), (2, 1, 50, 3)",
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA_PRAZO (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "DIAS) VALUES (2, 2024, 60), (2, 2024, 30)",
       })
    db.exec(sql);
  const std::string aVista = "A VISTA NA ENTREGA COM CINCO POR CENTO D";
  AdicionaOrdem([&](Dialogo& o) {
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
      TQuery* q = p.Query;
      // Order 3 is open too, but of supplier 51, so two rows are expected and not three.
      ASSERT_EQ(q->RecordCount(), 2);
      auto texto = [q](const char* coluna) { return Trim(q->FieldByName(coluna)->AsString()); };
      q->First();
      EXPECT_EQ(texto("Ordem Compra"), "2024/1");
      EXPECT_EQ(texto("Valor"), "80,00");
      EXPECT_EQ(texto("Vr.Pendente"), "80,00");
      // Days from the expected delivery to 15/03: due on the 12th gives 3, due on the 20th gives
      // -5.
      EXPECT_EQ(texto("Atraso"), "3");
      EXPECT_EQ(texto("Prazo Pagamento"), aVista);
      q->Next();
      EXPECT_EQ(texto("Índice"), "DOLAR");
      EXPECT_EQ(texto("Valor Índice"), "50,00");
      // 50 in the order's index times the 5,00 in force on 15/03 makes 250,00; the later rate of
      // 9,00 would give 450,00. Nothing of order 2 has been received, so the pending value is the
      // same.
      EXPECT_EQ(texto("Valor"), "250,00");
      EXPECT_EQ(texto("Vr.Pendente"), "250,00");
      EXPECT_EQ(texto("Atraso"), "-5");  // due in five days
      EXPECT_EQ(texto("Prazo Pagamento"), "30/60 DIAS");
      // Goes back to order 2024/1, because OK takes the row under the cursor.
      q->First();
      p.B_OK->userClick();
    });
    o.b_pesquisa->userClick();
    EXPECT_EQ(o.lblValor->Caption, "80,00");
    o.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.ORDEM_COMPRA_ENTREGUE", "NUMERO_ORDEM_COMPRA = 1"), 1);
  // The note's own list of orders works out the payment term as well, and must show it cut at the
  // same length as the lookup did.
  NaNota(101, [&](Detalhe& d) {
    ASSERT_EQ(d.Q_Ordem_Compra_Entregue->RecordCount(), 1);
    EXPECT_EQ(d.Q_Ordem_Compra_Entregue->FieldByName("PRAZO_PAGAMENTO")->AsString(), aVista);
  });
}

// "Histórico OC": the order item of the current item's material, and the
// notes of that order that hold it, newest number first.
TEST_F(OrdensCompraTest, TheOrderHistoryShowsTheItemAndTheNotesThatReceivedIt) {
  // Notes 102 and 103 reach the closed situation in two ways, by situation F and by situation D
  // with its divergence settled; the history must call both FECHADA.
  InsereNota({2, 102, "F"});
  InsereNota({3, 103, "D", kHoje, kBoiGordo, 1, kCompra, {{"DATA_BAIXA_DIVERGENCIA", "45366"}}});
  InsereNota({4, 104});
  // The four notes are linked to order 1, but note 104 holds material 11. A list built from the
  // links alone would wrongly include it.
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
           "(11, 'PIMENTA', 'KG')",
           "UPDATE VORTA_MAT.ITEM_COMPRA SET FRETE = 2, VALOR_ICMS_ST = 1.5, VALOR_IPI = 0.5 "
           "WHERE NUMERO_ORDEM_COMPRA = 1",
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
           "ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (1, 2024, 1), (2, 2024, 1), "
           "(3, 2024, 1), (4, 2024, 1)",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE) VALUES (1, 1, 10, 1, 1), "
           "(2, 2, 10, 1, 2), (3, 3, 10, 1, 1), (4, 4, 11, 1, 1)",
       })
    db.exec(sql);
  NaNota(101, [&](Detalhe& d) {
    ASSERT_TRUE(d.b_Historico_OC->Visible());
    ui.onModal<TF_Nota_Entrada_Detalhe_OC_Novo>([&](TF_Nota_Entrada_Detalhe_OC_Novo& h) {
      EXPECT_EQ(h.lbMaterial->Caption, "10 - SAL GROSSO");
      EXPECT_EQ(h.edtOrdemCompra->Text(), "2024/1");
      EXPECT_EQ(h.edtImpostos->Text(), "2,00");
      EXPECT_EQ(h.edtQuantidade->Text(), "5,0000 UN");
      // The balance is the order item's own 5 less the 1 it records as received. The notes hold 1
      // + 2 + 1 of the material, and counting those would leave 1.
      EXPECT_EQ(h.edtSaldo->Text(), "4,0000 UN");
      // Note 104 holds another material.
      TQuery* notas = h.Q_NotasEntrada;
      // Gathered in the order shown and compared as a whole, so a missing note, an extra one or a
      // wrong order fails alike.
      std::vector<std::pair<int, std::string>> vistas;
      for (notas->First(); !notas->Eof(); notas->Next())
        vistas.emplace_back(notas->FieldByName("NOTA_ENTRADA")->AsInteger(),
                            notas->FieldByName("SITUACAO")->AsString());
      EXPECT_EQ(vistas, (std::vector<std::pair<int, std::string>>{
                            {103, "FECHADA"}, {102, "FECHADA"}, {101, "ABERTA"}}));
      // Nothing of it is saved: the menu offers neither save nor new, and
      // the save shortcut does nothing.
      EXPECT_FALSE(h.Grava1->Visible);
      EXPECT_FALSE(h.Novo1->Visible);
      h.pressKey('S', ssCtrl);
      // mrNone means that the shortcut neither saved nor closed the dialog, which is why it still
      // has to be left by its button.
      EXPECT_EQ(h.ModalResult(), mrNone);
      h.B_Sair->userClick();
    });
    d.b_Historico_OC->userClick();
  });
}

}  // namespace
