// The real settlement of an order without producer's notes: reached through
// a supervisor, it pays the lot at its price by the order's payment forms
// and prints their promissory notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_Preview.h"
#include "frame/tests/PlanCheck.h"
#include "livestock/settlement/U_DetalheAcertoFormaPagamentoSituacao.h"
#include "livestock/settlement/U_FaturamentoDetalheDesconto.h"
#include "livestock/settlement/U_FaturamentoDetalheSituacao.h"
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheSituacao.h"
#include "livestock/settlement/U_LoginFaturamento.h"
#include "livestock/settlement/U_RFaturamentoEntradaSituacao.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/ui/Keys.h"

namespace vorta {

// Order 2, received from the same farm without producer's notes: lot 502
// of two carcasses priced like the fiscal one (11 640,00), paid 50 % in
// cash and 30 % and 20 % at 30 days; ANA may release settlements.
class AcertoReal : public SettlementTest {
 protected:
  // The base fixture is complete when this body runs, so classification 11, quality 21 and
  // commitments 31 and 32 already exist. No producer's note is inserted for order 2, which keeps
  // it out of the list at first.
  explicit AcertoReal(const std::string& usuario = "VORTA") : SettlementTest(usuario) {
    InsereOrdem({.numero = 2,
                 .abate = kHoje,
                 .situacao = "RE",
                 .colunas = {{"DATA_LIBERACAO_FAT", "TO_DATE('14/03/2024', 'DD/MM/YYYY')"}}});
    // The situation and INTEGRAL are given here because the base fixture's UPDATE of the lots has
    // already run and does not reach lot 502.
    InsereLote(502, 2, 1, {{"SITUACAO_LOTE", "'R'"}, {"INTEGRAL", "1"}});
    // The three shares make 100 %, so the forms of 11 640,00 add up to the lot exactly. Title kind
    // 9 is inserted before the parameter that names it, and the tests expect it on each real
    // payment form.
    for (
        const char* sql : {
            "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
            "ID_ENTIDADE, ID_PROPRIEDADE_RURAL) VALUES (64, 2, 180, 10)",
            "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
            "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (65, 64, 1, 2)",
            "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
            "ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE) VALUES (66, 502, 65, 2)",
            "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, "
            "TIPO_PESO, ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, QUANTIDADE, "
            "QUANTIDADE_ACERTO, PESO, DESCONTO, DESCONTO_PESO, PESO_LIQUIDO, VALOR_UNITARIO, "
            "ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA) VALUES (42, 502, 'M', 11, 21, 2, 2, 582, 0, 0, "
            "582, 300, 1, 1)",
            "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
            "DESCRICAO, DIAS, TIPO) VALUES (2, 2, '30 DIAS', 30, 'PR')",
            "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
            "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (91, 2, 1, 50)",
            "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
            "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (92, 2, 2, 30)",
            "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
            "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (93, 2, 2, 20)",
            "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
            "DESCRICAO) VALUES (9, 'NP', 'NOTA PROMISSORIA')",
            "UPDATE VORTA_PEC.PARAMETROS SET ESPECIE_NAO_CONTABILIZAR = 9",
            "UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'UBERABA'",
            "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, LIBERAR_ACERTO) "
            "VALUES (6, 'ANA SUPERVISORA', 'ANA', 1)",
        })
      db.exec(sql);
    // The supervisor needs both halves: this user, whose password `Supervisora` types, and the
    // employee row above with the same USERNAME and LIBERAR_ACERTO = 1.
    db.addUser("ANA", "dela", 8);
  }

  // Prepares the answer to one login and opens nothing itself. Call it again before each action
  // that asks for the supervisor, as `NaListaReal` does for its two key presses.
  void Supervisora() {
    ui.onModal<TF_LoginFaturamento>([](TF_LoginFaturamento& l) {
      l.Edit1->typeAndLeave("ANA");
      l.Edit2->typeText("dela");
      l.B_Ok->userClick();
    });
  }

  // The real settlements of order 2, from the list's shortcuts: the list
  // shows the orders with producer's notes until the supervisor asks for
  // every order; then, on order 2, "&Insere Acerto Real".
  void NaListaReal(const std::function<void(TF_FaturamentoDetalheSituacao&)>& acao) {
    // Goes through the shortcuts twice, first to widen the list and then to open the real
    // settlements. `acao` must leave the screen it gets open, because the exit button is clicked
    // right after it.
    if (!faturamento) AbreFaturamento();
    EXPECT_FALSE(faturamento->MainTable->Locate("Número Ordem Compra", Variant(2)));
    // The login and the shortcuts both open inside the one key press, so both handlers have to be
    // registered before it.
    Supervisora();
    ui.onModal<TF_FaturamentoEntradaAtalhos>([](TF_FaturamentoEntradaAtalhos& a) {
      a.SpeedButton3->userClick();
      a.Close();
    });
    faturamento->pressKey(VK_F12, ssShift | ssCtrl);
    // Makes order 2 the current row, the one the second pass through the shortcuts works on. If it
    // is not found, the helper returns here and `acao` never runs.
    ASSERT_TRUE(faturamento->MainTable->Locate("Número Ordem Compra", Variant(2)));
    // The ordinary way into the detail stays closed to an order without producer's notes, so
    // `NoDetalhe` cannot be used for it.
    EXPECT_FALSE(faturamento->B_Altera->Enabled());
    Supervisora();
    ui.onModal<TF_FaturamentoEntradaAtalhos>([&](TF_FaturamentoEntradaAtalhos& a) {
      // Registered from inside the shortcuts handler, just ahead of the button that opens the
      // screen.
      ui.onModal<TF_FaturamentoDetalheSituacao>([&](TF_FaturamentoDetalheSituacao& r) {
        acao(r);
        r.B_Sair->userClick();
      });
      a.SpeedButton5->userClick();
      a.Close();
    });
    faturamento->pressKey(VK_F12, ssShift | ssCtrl);
  }
};

// Follows one settlement from creation to print, then checks the stored rows and the printed
// texts. The numbers all derive from the 11 640,00 of lot 502 and its shares of 50, 30 and 20 %.
TEST_F(AcertoReal, TheLotIsPaidByTheOrdersPaymentFormsAndItsPromissoryNotes) {
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, ENDERECO, "
      "NUMERO, ATIVA) VALUES (770, 770, 'JOSE DO ESCRITORIO', '111.222.333-44', 'RUA A', '7', 1)");
  // The registry kind has an ID (17) and a code (7); the relation below points at the ID. Together
  // they make entity 770 an employee, the number typed as issuer further down.
  db.exec(
      "INSERT INTO VORTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) "
      "VALUES (17, 7, 'Funcionario')");
  db.exec(
      "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
      "(770, 17)");
  // Declared outside the handlers because the texts are gathered while the preview is open and
  // counted after the screens are closed.
  std::vector<std::string> textos;
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    ui.onModal<TF_ItemFaturamentoDetalheSituacao>([&](TF_ItemFaturamentoDetalheSituacao& i) {
      // The farm's only lot comes with the seller; no funrural is taken.
      EXPECT_EQ(i.DBGrid1->DataSource()->DataSet()->RecordCount(), 1);
      // The order's three payment forms are already on the settlement when the item screen opens;
      // the clerk types nothing.
      EXPECT_EQ(i.DBGrid2->DataSource()->DataSet()->RecordCount(), 3);
      // No save question is prepared: the settlement is complete as the screen offers it.
      i.B_Sair->userClick();
    });
    r.SpeedButton4->userClick();
    // Read after the item screen has closed, so it shows that the list picked up the new
    // settlement.
    EXPECT_EQ(r.Q_OutroAcerto->RecordCount(), 1);
    ui.onModal<TF_RFaturamentoEntradaSituacao>([&](TF_RFaturamentoEntradaSituacao& p) {
      // The note names its issuer, the employee the clerk types; the kind
      // of document stays the promissory note.
      EXPECT_TRUE(p.NumEdit1->Visible());
      EXPECT_FALSE(p.RadioButton2->Enabled());
      p.NumEdit1->typeAndLeave("770");
      // Nested in the print dialog's handler since the preview opens from its button. The texts
      // are taken from the report's pages before the preview is left.
      ui.onModal<TF_Preview>([&](TF_Preview& v) {
        for (const Page& pagina : v.ppViewer1->Report()->Pages().Pages)
          for (const PageItem& item : pagina.Items)
            if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
        v.B_Sair->userClick();
      });
      p.B_Visualiza->userClick();
      p.B_Sair->userClick();
    });
    // The print dialog opens inside this click, with the handler registered above.
    r.SpeedButton8->userClick();
  });
  const auto acerto = Linha(
      "SELECT SITUACAO_ACERTO, VALOR_BRUTO, VALOR_LIQUIDO, VALOR_FUNRURAL, SEQUENCIAL_NOTA_ENTRADA "
      "FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2");
  // `Linha` gives an empty vector when no settlement was stored; stopping here keeps the indexing
  // below valid.
  ASSERT_FALSE(acerto.empty());
  EXPECT_EQ(acerto[0].AsString(), "R");
  EXPECT_DOUBLE_EQ(acerto[1].AsFloat(), kValorLote);
  // Net equals gross because nothing is withheld. The fixture sets a funrural of 1.5 % for natural
  // persons, which on 11 640,00 would be 174,60.
  EXPECT_DOUBLE_EQ(acerto[2].AsFloat(), kValorLote);
  EXPECT_DOUBLE_EQ(acerto[3].AsFloat(), 0);
  // A real settlement makes no entry note: its reference stays null and the table of entry notes
  // stays empty.
  EXPECT_TRUE(acerto[4].IsNull());
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_LOTE", "ID_LOTE_ABATE = 502"), 1);
  // Ordered by key so that the rows can be compared by position with the arrays below, which
  // follow the order's forms 91, 92 and 93.
  auto formas = db.exec(
      "SELECT VALOR, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, SITUACAO_PAGAMENTO, "
      "TO_CHAR(DATA, 'DD/MM/YYYY') FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO ORDER BY "
      "ID_ACERTO_FORMA_PAGAMENTO");
  ASSERT_EQ(formas.Rows.size(), 3u);
  // 50 % of 11 640,00 is 5 820,00, 30 % is 3 492,00 and 20 % is 2 328,00.
  const double valores[] = {5820, 3492, 2328};
  // The cash form goes to commitment 31 and the two of 30 days to commitment 32.
  const double empenhos[] = {31, 32, 32};
  for (int k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(formas.Rows[k][0].AsFloat(), valores[k]);
    EXPECT_DOUBLE_EQ(formas.Rows[k][1].AsFloat(), empenhos[k]);
    // Title kind 9 comes from ESPECIE_NAO_CONTABILIZAR, set by the fixture.
    EXPECT_DOUBLE_EQ(formas.Rows[k][2].AsFloat(), 9);
    EXPECT_EQ(formas.Rows[k][3].AsString(), "R");
  }
  // 30 days counted from 15/03/2024: 16 to the end of March and 14 in April. A different today in
  // the fixture would move this date and the worded one below.
  EXPECT_EQ(formas.Rows[1][4].AsString(), "14/04/2024");
  // One promissory note of two copies per real payment form.
  for (const char* valor : {"5.820,00", "3.492,00", "2.328,00"})
    EXPECT_EQ(std::count(textos.begin(), textos.end(), valor), 2) << valor;
  // The first copy is marked once per note, hence 3, while the issuer appears on both copies of
  // the three notes, hence 6. The worded due day counts 4 because only the two forms of 30 days
  // fall on it.
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "1ª Via"), 3);
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "JOSE DO ESCRITORIO"), 6);
  // Due days in Portuguese words, months in capitals.
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "Quatorze dia(s) do mes de ABRIL de 2024"), 4);
}

// Reopening a closed real settlement asks the supervisor's login and right
// first: without them nothing changes.
TEST_F(AcertoReal, ReleasingAClosedRealSettlementAsksTheSupervisor) {
  // Settlement 9 is inserted closed (ENCERRADO = 1), the state in which the release button is
  // expected to be enabled.
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
      "SITUACAO_ACERTO, ENCERRADO, CANCELADO, VALOR_LIQUIDO) VALUES (9, 2, 10, 'R', 1, 0, 100)");
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    // An ASSERT inside a handler returns from that handler only; the helper still closes the
    // screen afterwards.
    ASSERT_TRUE(r.SpeedButton3->Enabled());
    // A login with a wrong password, and no question or message is prepared for it.
    ui.onModal<TF_LoginFaturamento>([](TF_LoginFaturamento& l) {
      l.Edit2->typeText("errada");
      l.B_Ok->userClick();
    });
    r.SpeedButton3->userClick();
    // Checked while the screen is still open, between the two attempts, so the refused one is
    // judged alone. It is the only settlement in the table, so the query needs no WHERE.
    EXPECT_DOUBLE_EQ(db.value("SELECT ENCERRADO FROM VORTA_PEC.ACERTO").AsFloat(), 1);
    Supervisora();
    // The login comes first, then the question, then the message, all within the next click. The
    // trailing spaces belong to the texts.
    ui.expectDlg(mtConfirmation, "Deseja liberar o Acerto selecionado? ").reply(mrYes);
    ui.expectDlg(mtInformation, "Acerto Liberado! ");
    r.SpeedButton3->userClick();
  });
  EXPECT_DOUBLE_EQ(db.value("SELECT ENCERRADO FROM VORTA_PEC.ACERTO").AsFloat(), 0);
}

// A purchase advance of the order, paid through its title: the real
// settlement's parameters take it from the lot's value, and refuse it while
// it is larger than the lot, leaving the settlement as it was.
TEST_F(AcertoReal, APurchaseAdvanceIsDeductedUpToTheLotsValue) {
  // The bank and the title go in before the advance that refers to them. 20 000,00 is chosen above
  // the lot's 11 640,00 so that the first attempt is refused.
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')",
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, "
        "DATA_BAIXA) VALUES (700, 1, 20000, TO_DATE('10/03/2024', 'DD/MM/YYYY'))",
        "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
        "ID_ORDEM_COMPRA_GADO, VALOR, TIPO, CODIGO_BANCO, SEQUENCIAL_TITULO_PAGAR) VALUES (70, 2, "
        "20000, 'COMPRA', 1, 700)"})
    db.exec(sql);
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    ui.onModal<TF_ItemFaturamentoDetalheSituacao>([&](TF_ItemFaturamentoDetalheSituacao& i) {
      // Registered at the start but run only when the button on the second tab is clicked at the
      // end of this handler.
      ui.onModal<TF_FaturamentoDetalheDesconto>([&](TF_FaturamentoDetalheDesconto& p) {
        // Brings in the order's advance, at first with its whole value.
        p.SpeedButton2->userClick();
        EXPECT_DOUBLE_EQ(p.NumEdit3->Value(), 20000);
        p.SpeedButton1->userClick();
        // Takes the errors shown so far. The count is an EXPECT with a guard instead of an ASSERT,
        // which would return from the handler and skip the second, valid attempt.
        const std::vector<ShownError> erros = takeErrors();
        EXPECT_EQ(erros.size(), 1u);
        if (!erros.empty()) {
          EXPECT_NE(erros[0].Raw.find("O Valor do Adiantamento (20.000,00) é maior que o Valor "
                                      "Bruto do Acerto (11.640,00)"),
                    std::string::npos)
              << erros[0].Raw;
        }
        // The refused attempt must not have touched the settlement: its net value is still the
        // whole lot.
        EXPECT_DOUBLE_EQ(r.Q_OutroAcerto->FieldByName("VALOR_LIQUIDO")->AsFloat(), kValorLote);
        // Only 1 640,00 of it is taken.
        p.DBGrid2->DataSource()->DataSet()->Edit();
        // The total in `NumEdit3` follows once the row is posted, so it is compared after `Post`.
        p.DBGrid2->DataSource()->DataSet()->FieldByName("VALOR")->SetValue(Variant(1640.0));
        p.DBGrid2->DataSource()->DataSet()->Post();
        EXPECT_DOUBLE_EQ(p.NumEdit3->Value(), 1640);
        // The same button as before, now with 1 640,00, which fits within the lot's value.
        p.SpeedButton1->userClick();
      });
      // The tab is selected before its button is clicked, as the clerk has to do.
      i.PageControl1->userSelect(i.TabSheet2);
      i.SpeedButton3->userClick();
      i.B_Sair->userClick();
    });
    r.SpeedButton4->userClick();
  });
  const auto acerto = Linha(
      "SELECT VALOR_BRUTO, VALOR_ADIANTAMENTO, ADIANTAMENTO_COMPRA, VALOR_LIQUIDO FROM "
      "VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 2");
  ASSERT_FALSE(acerto.empty());
  EXPECT_DOUBLE_EQ(acerto[0].AsFloat(), kValorLote);
  EXPECT_DOUBLE_EQ(acerto[1].AsFloat(), 1640);
  EXPECT_DOUBLE_EQ(acerto[2].AsFloat(), 1640);
  // 11 640,00 less 1 640,00. The gross value stays whole; the advance lowers only the net.
  EXPECT_DOUBLE_EQ(acerto[3].AsFloat(), 10000);
  // The settlement took the advance for good; the choice is gone.
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA",
                     "VALOR = 1640 AND SEQUENCIAL_TITULO_PAGAR = 700 AND ID_ACERTO IS NOT NULL"),
            1);
  // The choice made in the dialog is kept in this table until the settlement takes it; a row left
  // here would mean it was not cleared.
  EXPECT_EQ(db.count("VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"), 0);
}

// What is left of an advance is a difference: 1 000,30 less the 0,20 a
// settlement took leaves 1 000,10, which may be taken whole.
TEST_F(AcertoReal, TheRestOfAnAdvanceMayBeTakenWhole) {
  // In doubles 1000.3 - 0.2 comes out one step below 1000.1, so a bare comparison would refuse the
  // very amount that is left. The last row is the 0,20 already taken, tied to advance 70.
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')",
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, "
        "DATA_BAIXA) VALUES (700, 1, 1000.3, TO_DATE('10/03/2024', 'DD/MM/YYYY'))",
        "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
        "ID_ORDEM_COMPRA_GADO, VALOR, TIPO, CODIGO_BANCO, SEQUENCIAL_TITULO_PAGAR) VALUES (70, 2, "
        "1000.3, 'COMPRA', 1, 700)",
        "INSERT INTO VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, "
        "ID_ADIANTAMENTO_COMPRA_GADO, VALOR) VALUES (500, 70, 0.2)"})
    db.exec(sql);
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    ui.onModal<TF_ItemFaturamentoDetalheSituacao>([&](TF_ItemFaturamentoDetalheSituacao& i) {
      ui.onModal<TF_FaturamentoDetalheDesconto>([&](TF_FaturamentoDetalheDesconto& p) {
        p.SpeedButton2->userClick();
        TDataSet* escolhidos = p.DBGrid2->DataSource()->DataSet();
        // Guards the edit below, which needs a current row.
        ASSERT_FALSE(escolhidos->IsEmpty());
        escolhidos->Edit();
        escolhidos->FieldByName("VALOR")->SetValue(Variant(1000.1));
        // Posting the row is where too large a value would be turned down, so the exception is
        // looked for here and not at the confirming button.
        EXPECT_NO_THROW(escolhidos->Post());
        EXPECT_DOUBLE_EQ(p.NumEdit3->Value(), 1000.1);
        p.SpeedButton1->userClick();
      });
      i.PageControl1->userSelect(i.TabSheet2);
      i.SpeedButton3->userClick();
      i.B_Sair->userClick();
    });
    r.SpeedButton4->userClick();
  });
  // The filter on the value leaves out the 0,20 row seeded above; only the newly taken rest may
  // match.
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA", "VALOR = 1000.1"), 1);
}

// With two lots of the farm to settle, "Inclui Lote" searches them by their
// number with "=" and takes the one chosen.
TEST_F(AcertoReal, WithTwoLotsToSettleTheClerkChoosesOneFromTheSearch) {
  // Lot 503 gets no price or pen rows. It only has to be offered beside 502, which is the one
  // chosen.
  InsereLote(503, 2, 2, {{"SITUACAO_LOTE", "'R'"}, {"INTEGRAL", "1"}});
  // The search form is a global that may already exist from an earlier test, so it is created only
  // when the pointer is null.
  if (!F_PesquisaGlobal5)
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  std::vector<std::string> lotes;
  std::string operador;
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    ui.onModal<TF_ItemFaturamentoDetalheSituacao>([&](TF_ItemFaturamentoDetalheSituacao& i) {
      ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        TDataSet* q = p.DBGrid1->DataSource()->DataSet();
        // Walking the rows leaves the cursor at the end, so the `Locate` has to come after it: the
        // OK button takes the current row.
        for (q->First(); !q->Eof(); q->Next()) lotes.push_back(q->FieldByName("Lote")->AsString());
        ASSERT_TRUE(q->Locate("Lote", Variant(502)));
        p.B_OK->userClick();
      });
      i.SpeedButton4->userClick();
      EXPECT_TRUE(takeErrors().empty());
      // With two candidates the clerk's choice decides, and only the chosen lot reaches the grid.
      // With a single lot it comes in without a search, as the first test shows.
      EXPECT_EQ(i.DBGrid1->DataSource()->DataSet()->RecordCount(), 1);
      i.B_Sair->userClick();
    });
    r.SpeedButton4->userClick();
  });
  // Checks both the content and the order of the search: the two lots of the order, by ascending
  // number.
  EXPECT_EQ(lotes, (std::vector<std::string>{"502", "503"}));
}

// An expense that is no number is refused by its label, and the advance
// is not deducted until the clerk types one.
TEST_F(AcertoReal, AnExpenseThatIsNoNumberIsRefused) {
  // The advance of 1 000,30 is well below the lot's value, so the expense is the only thing that
  // can be refused.
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')",
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, "
        "DATA_BAIXA) VALUES (700, 1, 1000.3, TO_DATE('10/03/2024', 'DD/MM/YYYY'))",
        "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
        "ID_ORDEM_COMPRA_GADO, VALOR, TIPO, CODIGO_BANCO, SEQUENCIAL_TITULO_PAGAR) VALUES (70, 2, "
        "1000.3, 'COMPRA', 1, 700)"})
    db.exec(sql);
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    ui.onModal<TF_ItemFaturamentoDetalheSituacao>([&](TF_ItemFaturamentoDetalheSituacao& i) {
      ui.onModal<TF_FaturamentoDetalheDesconto>([&](TF_FaturamentoDetalheDesconto& p) {
        p.SpeedButton2->userClick();
        // Typed without leaving the field, so the text is first judged when the confirming button
        // is clicked.
        p.NumEdit1->typeText("xyz");
        p.SpeedButton1->userClick();
        const std::vector<ShownError> erros = takeErrors();
        // An ASSERT because the next line indexes the first error.
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Raw, "'xyz' não é um número válido para o campo Despesa");
        // After the refusal the dialog is still there for a correction and no advance has been
        // booked.
        EXPECT_TRUE(p.Visible());
        EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA"), 0);
        p.NumEdit1->typeText("");
        p.SpeedButton1->userClick();
      });
      i.PageControl1->userSelect(i.TabSheet2);
      i.SpeedButton3->userClick();
      i.B_Sair->userClick();
    });
    r.SpeedButton4->userClick();
  });
  // The refused click booked nothing and the accepted one booked the advance once, with its full
  // value.
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA", "VALOR = 1000.3"), 1);
}

// Shares that add up to 100 % are taken however their floats add up:
// 33,34 % and 47,9 % of the order leave room for 18,76 %, not a cent more.
TEST_F(AcertoReal, PaymentFormsTakeUpTo100PercentInHundredths) {
  // 33,34 + 47,9 = 81,24, which leaves 18,76. The third form is deleted so that the remainder is
  // open for the clerk to fill.
  db.exec(
      "UPDATE VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA SET PORCENTAGEM = 33.34 WHERE "
      "ID_FORMA_PAGAMEN_ORDEM_COMPRA = 91");
  db.exec(
      "UPDATE VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA SET PORCENTAGEM = 47.9 WHERE "
      "ID_FORMA_PAGAMEN_ORDEM_COMPRA = 92");
  db.exec(
      "DELETE FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE "
      "ID_FORMA_PAGAMEN_ORDEM_COMPRA = 93");
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    ui.onModal<TF_ItemFaturamentoDetalheSituacao>([&](TF_ItemFaturamentoDetalheSituacao& i) {
      ASSERT_EQ(i.DBGrid2->DataSource()->DataSet()->RecordCount(), 2);
      // The order matters: 18,76 brings the total to exactly 100 and is saved, and only then is
      // 0,01 too much, at 100,01.
      for (const char* porcentagem : {"18,76", "0,01"}) {
        const bool cabe = std::string(porcentagem) == "18,76";
        ui.onModal<TF_DetalheAcertoFormaPagamentoSituacao>(
            [&](TF_DetalheAcertoFormaPagamentoSituacao& f) {
              f.DBEdit1->typeAndLeave("2");
              // Queued before the percentage is typed, since the message appears on leaving that
              // field and not on saving.
              if (!cabe) ui.expectDlg(mtInformation, "Porcentagem não deve ultrapassar a 100% !");
              f.DBEdit3->typeAndLeave(porcentagem);
              if (cabe) {
                f.B_Grava->userClick();
              } else {
                // The refused form still holds typed data, so leaving it asks whether to save; No
                // discards it.
                ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?")
                    .reply(mrNo);
                f.B_Sair->userClick();
              }
            });
        i.SpeedButton1->userClick();
      }
      i.B_Sair->userClick();
    });
    r.SpeedButton4->userClick();
  });
  // The two forms copied from the order plus the one of 18,76; the refused 0,01 left no row.
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_FORMA_PAGAMENTO", "SITUACAO_PAGAMENTO = 'R'"), 3);
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_FORMA_PAGAMENTO", "PERCENTAGEM = 18.76"), 1);
}

// With the plant's audit on (JOAO at the keyboard), the supervisor's
// release of a real settlement is told in the audit with the release: a
// "No" to the question leaves no line, a "Yes" one.
class AcertoRealAuditado : public AcertoReal {
 protected:
  // The session runs as JOAO, so the employee row of VORTA is given his user name. ANA's row does
  // not match the WHERE and she remains the supervisor.
  AcertoRealAuditado() : AcertoReal("JOAO") {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET ATIVA_LOG_AUDITORIA = 0");
    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET USERNAME = 'JOAO' WHERE USERNAME = 'VORTA'");
  }
};

// Runs the release twice on the same closed settlement, first declined and then confirmed,
// counting the audit lines after each.
TEST_F(AcertoRealAuditado, TheReleaseIsAuditedOnlyWhenItHappens) {
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
      "SITUACAO_ACERTO, ENCERRADO, CANCELADO, VALOR_LIQUIDO) VALUES (9, 2, 10, 'R', 1, 0, 100)");
  // Queries again at each call, so it can be used before and after. The text names the supervisor
  // who logged in, not the user of the session.
  auto liberacoes = [&] {
    return db.count("VORTA.LOG_VORTA", "OBSERVACAO = 'Liberar Acerto Real - liberado por ANA'");
  };
  NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
    // The login is asked before the question, so the declined attempt also needs a valid one, and
    // the second attempt needs its own.
    Supervisora();
    ui.expectDlg(mtConfirmation, "Deseja liberar o Acerto selecionado? ").reply(mrNo);
    r.SpeedButton3->userClick();
    EXPECT_EQ(liberacoes(), 0);
    Supervisora();
    ui.expectDlg(mtConfirmation, "Deseja liberar o Acerto selecionado? ").reply(mrYes);
    ui.expectDlg(mtInformation, "Acerto Liberado! ");
    r.SpeedButton3->userClick();
  });
  EXPECT_EQ(liberacoes(), 1);
  EXPECT_DOUBLE_EQ(db.value("SELECT ENCERRADO FROM VORTA_PEC.ACERTO").AsFloat(), 0);
}

// With a plant's statistics the advance dialog reads the seller's advances,
// of his orders and his financial ones, by index.
TEST_F(AcertoReal, TheAdvanceDialogReadsTheSellersAdvancesByIndex) {
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')",
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, VALOR, "
        "DATA_BAIXA) VALUES (700, 1, 2000, TO_DATE('10/03/2024', 'DD/MM/YYYY'))",
        "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
        "ID_ORDEM_COMPRA_GADO, VALOR, TIPO, CODIGO_BANCO, SEQUENCIAL_TITULO_PAGAR) VALUES (70, 2, "
        "2000, 'COMPRA', 1, 700)"})
    db.exec(sql);
  // Loaded after the seeding. The set it returns goes to `SemVarreduras` together with the one
  // scan that is accepted.
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  // Shows that the dialog was really reached; otherwise the run would say nothing about its
  // queries.
  bool aberto = false;
  // The lots are offered once the plant has weighed any carcass: that test
  // stops at the first row.
  const std::vector<AcceptedScan> aceitas = {
      {"FROM \"VORTA_PEC.CARCACA_PESAGEM\" CP)", "vorta_pec.carcaca_pesagem", "first row"}};
  // The whole path runs inside the check, from the list to the dialog, so the queries of the
  // screens on the way count too. That is why the carcass test of the lots has to be listed as
  // accepted.
  SemVarreduras(db.connection(), grandes, aceitas, [&] {
    NaListaReal([&](TF_FaturamentoDetalheSituacao& r) {
      ui.onModal<TF_ItemFaturamentoDetalheSituacao>([&](TF_ItemFaturamentoDetalheSituacao& i) {
        ui.onModal<TF_FaturamentoDetalheDesconto>([&](TF_FaturamentoDetalheDesconto& p) {
          aberto = true;
          // The advance of the order must be found, so that the dialog is not judged on an empty
          // result.
          EXPECT_FALSE(p.Q_Adiantamento->IsEmpty());
          // Closed without confirming: this test is about reading the advances, and none is taken.
          p.Close();
        });
        i.PageControl1->userSelect(i.TabSheet2);
        i.SpeedButton3->userClick();
        i.B_Sair->userClick();
      });
      r.SpeedButton4->userClick();
    });
  });
  EXPECT_TRUE(aberto);
}

}  // namespace vorta
