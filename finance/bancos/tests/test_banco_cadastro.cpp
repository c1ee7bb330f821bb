// What the bank register keeps for the finance screens besides the cheque
// and boleto layouts: a new bank's defaults, the lock of a bank whose
// boletos are homologated, the statement texts with their histories and
// the financial products; and the payables' "Cadastrar Bancos" opens it.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "finance/bancos/U_Banco.h"
#include "finance/bancos/U_Banco_Detalhe.h"
#include "finance/bancos/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/tests/FinanceTest.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/tests/ScreenCorpus.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

// Seeds what the bank tests look up: an account of bank 341, one credit and one debit history, and
// a financial product.
class Cadastro : public FinanceTest {
 protected:
  Cadastro() {
    // History 10 is a credit because its kind DEP has type 'C', and 20 a debit through TAR with
    // 'D'. The statement test relies on that difference, so the two must not share a kind.
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) "
             "VALUES (1, 341, '0341')",
             "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
             "SEQUENCIAL_AGENCIA, NUMERO_CONTA) VALUES (7, 341, 1, '12345')",
             "INSERT INTO VORTA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, TIPO) VALUES "
             "('DEP', 'C')",
             "INSERT INTO VORTA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, TIPO) VALUES "
             "('TAR', 'D')",
             "INSERT INTO VORTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, "
             "CODIGO_ESPECIE_MOVIMENTO) VALUES (10, 'DEPOSITO', 'DEP')",
             "INSERT INTO VORTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, "
             "CODIGO_ESPECIE_MOVIMENTO) VALUES (20, 'TARIFA', 'TAR')",
             "INSERT INTO VORTA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES "
             "(5, 'DESCONTO DE DUPLICATAS')",
         })
      db.exec(sql);
  }
  TF_Banco& Lista() {
    auto* f = make<TF_Banco>(&Application(), "F_Banco");
    f->Show();
    return *f;
  }
  // The detail on bank 341.
  void NoItau(const std::function<void(TF_Banco_Detalhe&)>& acao) {
    // Opens the register, runs the given action in the detail and then saves, so callers check the
    // database only after this returns.
    TF_Banco& f = Lista();
    ASSERT_TRUE(f.MainTable->Locate("CODIGO_BANCO", Variant(341), 0));
    ui.onModal<TF_Banco_Detalhe>([&](TF_Banco_Detalhe& d) {
      acao(d);
      // An action may close the detail itself; the save is clicked only while the form is still
      // showing.
      if (d.Visible()) d.B_Grava->userClick();
    });
    f.B_Altera->userClick();
    // Some tests come through here several times, and each pass builds a new list under the same
    // name.
    f.Free();
  }
};

TEST_F(Cadastro, ANewBankTakesItsDefaultsAndItsStoredName) {
  TF_Banco& f = Lista();
  ui.onModal<TF_Banco_Detalhe>([&](TF_Banco_Detalhe& d) {
    // Typing a known code brings up its stored name. The code is then typed over with 756, so
    // nothing is saved for 237.
    d.DBEdit1->typeAndLeave("237");  // a bank already stored
    EXPECT_EQ(d.DBEdit2->Text(), "BRADESCO");
    d.DBEdit1->typeAndLeave("756");
    d.DBEdit2->typeAndLeave("SICOOB");
    d.PageControl1->userSelect(d.TabSheet1);
    // A first remittance number of 0 is not kept: the row is expected to hold '1'.
    d.DBEdit_NumeroInicial->typeAndLeave("0");
    d.B_Grava->userClick();
  });
  f.B_Novo->userClick();
  // Apart from the code and the remittance number, the values compared here were not typed, so
  // they must come from the defaults of a new bank.
  EXPECT_EQ(db.count("VORTA_FIN.BANCO",
                     "CODIGO_BANCO = 756 AND LEIAUTE_PAGFOR = 'CNAB 240' AND "
                     "NUMERO_INICIAL_REMESSA_PAGFOR = '1' AND ANO_QUANTIDADE_CASAS = 4 AND "
                     "DESCRICAO_VENCIMENTO = 'BOM PARA ' AND BANCO_CORRESPONDENTE = 0 AND "
                     "TIPO_NUMERACAO_BOLETO = 'B' AND NUMERO_DOCUMENTO_BOLETO = 'T'"),
            1);
}

TEST_F(Cadastro, ABankWithHomologatedBoletosKeepsItsCodeAndName) {
  // The last case reaches the bank indirectly: account 9 belongs to bank 1 but names account 7, of
  // bank 341, as its correspondent, so a homologation on 9 must lock 341 as well.
  const struct {
    const char* caso;
    const char* preparo;
    bool travado;
  } casos[] = {
      {"no homologation", "DELETE FROM VORTA_FIN.HOMOLOGACAO_BOLETO", false},
      {"its own account",
       "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
       "SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 1, 7)",
       true},
      {"an account it corresponds for",
       "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
       "SEQ_CONTA_CORRESPONDENTE) VALUES (9, 1, 7); "
       "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
       "SEQUENCIAL_CONTA_CORRENTE) VALUES (2, 1, 9)",
       true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Removes the previous case's homologation, so that each lock can only come from the case's
    // own statements.
    db.exec("DELETE FROM VORTA_FIN.HOMOLOGACAO_BOLETO");
    for (const std::string& sql : {std::string(c.preparo)}) {
      size_t p = 0;
      // Runs the statements one at a time, cutting at each semicolon. After the last one q is the
      // length of the text, p goes one past it and the loop ends. A semicolon inside a quoted
      // value would be cut too, so the cases must not use one.
      while (p < sql.size()) {
        size_t q = sql.find(';', p);
        if (q == std::string::npos) q = sql.size();
        db.exec(sql.substr(p, q - p));
        p = q + 1;
      }
    }
    NoItau([&](TF_Banco_Detalhe& d) {
      EXPECT_EQ(d.DBEdit1->ReadOnly, c.travado);
      EXPECT_EQ(d.DBEdit2->ReadOnly, c.travado);
      EXPECT_EQ(d.DBCheckBox_Correspondente->Enabled(), !c.travado);
    });
  }
}

TEST_F(Cadastro, AStatementTextNeedsItsDescriptionAndHistoriesOfTheirKind) {
  NoItau([&](TF_Banco_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet3);
    ui.onModal<TF_Banco_Detalhe_Extrato_Bancario>([&](TF_Banco_Detalhe_Extrato_Bancario& e) {
      // Code 99 does not exist, 20 exists but is a debit, and 10 is accepted. The debit field is
      // tried the other way round, with 10 refused and 20 accepted.
      ui.expectDlg(mtInformation, "Histórico Bancário Inexistente.");
      e.DBEdit_Credito->typeAndLeave("99");
      ui.expectDlg(mtInformation, "Histórico Bancário não é do tipo 'Crédito'.");
      e.DBEdit_Credito->typeAndLeave("20");
      e.DBEdit_Credito->typeAndLeave("10");
      ui.expectDlg(mtInformation, "Histórico Bancário não é do tipo 'Débito'.");
      e.DBEdit_Debito->typeAndLeave("10");
      e.DBEdit_Debito->typeAndLeave("20");
      // The first save is refused for the missing description and leaves the dialog open, so the
      // same dialog can be completed and saved.
      ui.expectDlg(mtInformation, "Campo descrição precisa ser preenchido.");
      e.B_Grava->userClick();
      e.DBEdit_Descricao->typeAndLeave("DEP DINHEIRO");
      e.B_Grava->userClick();
    });
    d.b_adiciona_extrato->userClick();
    // Shows the description behind code 20, so the grid's row carries the looked-up text as well
    // as the code.
    EXPECT_EQ(d.Q_Extrato->FieldByName("DESC_HIST_DEB")->AsString(), "TARIFA");
  });
  // The last two columns were never typed and check the defaults of a new statement text.
  EXPECT_EQ(db.count("VORTA_FIN.HISTORICO_CONCILIACAO_EXTRATO",
                     "CODIGO_BANCO = 341 AND HISTORICO_CORRESPONDENTE = 'DEP DINHEIRO' AND "
                     "CODIGO_HISTORICO_BANCARIO = 10 AND CODIGO_HISTORICO_BANCARIO_DEB = 20 AND "
                     "ATUALIZA_EXTRATO = 1 AND FORMA_BUSCA_HIST_BANCARIO = 0"),
            1);
}

TEST_F(Cadastro, AProductAddedAndDeletedLeavesNoLink) {
  NoItau([&](TF_Banco_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet4);
    // Accepts the search dialog as it opens, taking the product it stands on.
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_OK->userClick(); });
    d.b_adiciona_produto->userClick();
    // The link is already in the database while the detail is still open, before the bank is
    // saved.
    EXPECT_EQ(db.count("VORTA_FIN.BANCO_PRODUTO_FINANCEIRO", "CODIGO_BANCO = 341"), 1);
    EXPECT_EQ(d.Q_Produto->FieldByName("DESCRICAO")->AsString(), "DESCONTO DE DUPLICATAS");
    ui.expectDlg(mtConfirmation, "Deseja excluir o registro ?").reply(mrYes);
    d.b_exclui_produto->userClick();
  });
  // Counted without a bank filter, so a link left under another code would be noticed too.
  EXPECT_EQ(db.count("VORTA_FIN.BANCO_PRODUTO_FINANCEIRO"), 0);
}

// Every "Cadastrar Bancos" of the payment modality opens the register.
TEST_F(Cadastro, ThePaymentModalityOpensTheRegister) {
  InsereTitulo(10, 300);
  int abertos = 0, clicados = 0;
  // This one handler answers the openings caused by the loop below. It counts and closes at once,
  // because each click waits for the register to close.
  ui.onModal<TF_Banco>(
      [&](TF_Banco& b) {
        ++abertos;
        b.B_Sair->userClick();
      },
      true);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<TF_Titulo_Pagar_Detalhe_Modalidade>([&](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
      m.DBEdit2->typeAndLeave("341");
      // The modality chosen decides which of the buttons below can be seen.
      dynamic_cast<TComboBox*>(m.EscolhaModalidade())
          ->userSelect("CRÉDITO EM CONTA CORRENTE NO ITAÚ");
      for (const char* b :
           {"SpeedButton7", "SpeedButton5", "SpeedButton11", "cadBanco", "SpeedButton15",
            "SpeedButton17", "SpeedButton19", "SpeedButton21", "SpeedButton14", "SpeedButton25",
            "SpeedButton31", "SpeedButton35", "btnCadastraBancoSafra", "SpeedButton36"}) {
        auto* botao = m.Controle<TSpeedButton>(b);
        bool visivel = botao->Visible() && botao->Enabled();
        // A button can be visible itself while a panel or tab around it is hidden, so the parents
        // are checked up to the top. Buttons the clerk could not reach are skipped and not
        // counted.
        for (TControl* c = botao->Parent(); visivel && c; c = c->Parent()) visivel = c->Visible();
        if (!visivel) continue;
        ++clicados;
        botao->userClick();
      }
      SaiSemGravar(m);
    });
    d.PageControl1->userSelect(d.TabSheet4);
    d.B_AdicionaModalidade->userClick();
  });
  // Without this the comparison below would also pass with 0 openings for 0 clicks.
  EXPECT_GT(clicados, 0);
  EXPECT_EQ(abertos, clicados);
}

TEST_F(Cadastro, EveryStatementOfTheRegisterPreparesOnTheSchema) {
  // The SQL constants are looked for in the source folder, so new statements placed there are
  // covered without being listed here.
  const auto area = std::filesystem::path(VORTA_SOURCE_DIR) / "finance" / "bancos";
  EXPECT_THAT(ConstantFailures(db.connection(), area.string()), ::testing::IsEmpty());
  // The livestock library's register over the same list.
  const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Banco>("U_Banco"),
      {"U_Banco", [] {
         DefineCadastroBancos(TCadastroBancos::Pecuaria);
         // Puts the receivables register back however the lambda ends. The screen is built while
         // the livestock choice still holds, as the guard runs only after the return value is
         // made.
         ScopeExit volta([] { DefineCadastroBancos(TCadastroBancos::Recebiveis); });
         return static_cast<TComponent*>(make<TF_Banco>(&Application(), "Corpus"));
       }}};
  EXPECT_THAT(ScreensFailures(db.connection(), telas), ::testing::IsEmpty());
}

}  // namespace
