// What the payable detail shows of a title's money: each settlement event
// (a reversal as the reversed movement and its reversal entry, an invoice
// settlement awaiting approval as such), the open amount of the summary,
// the print only with something to print, and the conversion tab only for
// a title some conversion made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/tests/FinanceTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Puts settlement rows straight into the database, opens a title through NoTitulo and reads the
// form's queries, labels and tabs inside the callback. The rows go in before the form opens, since
// it is the form's own queries that turn them into the list and the summary. Three of the tests
// select TabSheet3 before they read Q_Baixa or the summary labels; the conversion test reads its
// tab and queries without selecting a page.
class Baixas : public FinanceTest {
 protected:
  // GoogleTest builds the fixture anew for each test, so the title of 1000 is there before the
  // body runs; the open amounts below are counted from it.
  Baixas() { InsereTitulo(10, 1000); }
};

TEST_F(Baixas, ATitleWithoutSettlementsShowsItsUpdatedValueOpen) {
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet3);
    EXPECT_EQ(d.Q_Baixa->RecordCount(), 0);
    EXPECT_TRUE(d.B_Imprime->Enabled());  // it tells there is nothing to print
    EXPECT_EQ(d.lblValorEmAberto->Caption, "1.000,00");
    EXPECT_FALSE(d.lblLiquidado1->Visible());
    EXPECT_FALSE(d.pMoedaEstrangeira->Visible());
    EXPECT_FALSE(d.tbs_Conversao->TabVisible);
  });
}

TEST_F(Baixas, EachSettlementEventIsListedAndTheRestIsOpen) {
  // Movement 2 reverses movement 1, and the 400 they moved stands in ESTORNO_PAGAMENTO_TITULO,
  // with no row in PAGAMENTO_TITULO. The 250 has no bank movement, and the 100 is an invoice
  // payment in situation 'P'.
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, ESPECIE, "
           "DOCUMENTO, SITUACAO, DATA, USUARIO_CRIACAO) VALUES (1, 'CH', '778', 'C', DATE "
           "'2024-03-05', 'CAIXA'), (2, 'EST', '779', NULL, DATE '2024-03-07', 'CAIXA')",
           "INSERT INTO VORTA_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, "
           "SEQUENCIAL_MOVIMENTO_BANCARIO, DATA, VALOR_LIQUIDO, VALOR_BRUTO, MOEDA_PAGAMENTO) "
           "VALUES (10, NULL, DATE '2024-03-08', 250, 250, 1)",
           "INSERT INTO VORTA_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, ID_MOVIMENTO_ESTORNADO, "
           "ID_MOVIMENTO_GERADO, DATA, USUARIO_CRIACAO) VALUES (1, 1, 2, DATE '2024-03-07', "
           "'GERENTE')",
           "INSERT INTO VORTA_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO, "
           "SEQUENCIAL_TITULO_PAGAR, VALOR_LIQUIDO, VALOR_BRUTO, MOEDA_PAGAMENTO) VALUES (1, 10, "
           "400, 400, 1)",
           "INSERT INTO VORTA_GER.PAGAMENTO_FATURA_WF (ID_PAGAMENTO_FATURA, "
           "SEQUENCIAL_TITULO_PAGAR, SITUACAO, DATA, VALOR_LIQUIDO, VALOR_BRUTO) VALUES (9, 10, "
           "'P', DATE '2024-03-09', 100, 100)",
       })
    db.exec(sql);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet3);
    TQuery* b = d.Q_Baixa;
    std::vector<std::string> linhas;
    for (b->First(); !b->Eof(); b->Next())
      linhas.push_back(
          b->FieldByName("ESTORNO")->AsString() + " " + b->FieldByName("SITUACAO")->AsString() +
          " " + b->FieldByName("VALOR_LIQUIDO")->AsString() + " " +
          b->FieldByName("DOCUMENTO")->AsString() + " " + b->FieldByName("CONCILIADO")->AsString());
    // The vectors are compared whole, so count and order matter too: the rows run by date, 5, 7, 8
    // and 9 March. The one reversal row of 400 gives the first two lines. The star goes with
    // situation 'C' of movement 1; an empty CONCILIADO leaves the trailing blank on the others.
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "0 Aprovado 400 (CH) 778 *",
                          "1 Aprovado 400 (EST) 779 ",
                          "0 Aprovado 250 (0) 0 ",
                          "0 Aguardando Aprovação 100 (DUP) NF100-1/3 ",
                      }));
    EXPECT_TRUE(d.B_Imprime->Enabled());
    // Of 400, 250 and 100 the label counts the 250 alone: the reversed payment and the one
    // awaiting approval are left out, though the total below does take in the 100.
    EXPECT_EQ(d.lblValorLiquidado->Caption, "250,00");
    // The reversed payment and its reversal cancel out.
    EXPECT_DOUBLE_EQ(d.TotalBaixasSemModalidade(), 250 + 100);
  });
}

TEST_F(Baixas, TheSummaryShowsWhatThePaymentsLeaveOpen) {
  db.exec(
      "INSERT INTO VORTA_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, DATA, VALOR_LIQUIDO, "
      "VALOR_BRUTO, MOEDA_PAGAMENTO) VALUES (10, DATE '2024-03-08', 250, 250, 1)");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet3);
    EXPECT_EQ(d.lblValorOriginal->Caption, "1.000,00");
    EXPECT_EQ(d.lblValorLiquidado->Caption, "250,00");
    EXPECT_EQ(d.lblValorEmAberto->Caption, "750,00");
  });
}

TEST_F(Baixas, TheConversionTabShowsForATitleAConversionMade) {
  InsereTitulo(11, 600, "CONV-1");
  InsereTitulo(12, 400, "CONV-2");
  db.exec(
      "INSERT INTO VORTA_FIN.CONVERSAO_TITULO_PAGAR (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, DATA) "
      "VALUES (5, 1, DATE '2024-03-01')");
  db.exec(
      "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_PAGAR (SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, "
      "SEQUENCIAL_TITULO_DESTINO, VALOR) VALUES (5, 11, 10, 600), (5, 12, 10, 400)");
  // The form is opened from both ends, 10 as the destination and 11 as one origin. Either way both
  // origins and the single destination are listed, so the queries go by the whole conversion and
  // not by the title shown.
  for (int chave : {10, 11}) {
    SCOPED_TRACE(chave);
    NoTitulo(chave, [&](TF_Titulo_Pagar_Detalhe& d) {
      EXPECT_TRUE(d.tbs_Conversao->TabVisible);
      EXPECT_EQ(d.Q_ConversaoOrigem->RecordCount(), 2);
      EXPECT_EQ(d.Q_ConversaoDestino->RecordCount(), 1);
    });
  }
}

}  // namespace
