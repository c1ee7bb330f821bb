// The credit-limit requests list: only for a company whose credit analysis
// is on and a user who may ask; a period's end day counts whole; an
// approved request cannot be changed.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "finance/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "finance/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "finance/tests/FinanceTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

// Starts each test from the state in which the list may open: a company client 70, credit analysis
// on for company 1, and the connected database user allowed to request credit. A test that needs a
// refusal takes one of these away.
class LimiteCredito : public FinanceTest {
 protected:
  LimiteCredito() {
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC) "
             "VALUES (70, 'ACOUGUE CENTRAL LTDA', 'J', '11222333000181')",
             "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, ATIVAR_CONTROLE_ANALI_CREDITO) "
             "VALUES (1, 1)",
             "INSERT INTO VORTA_VEN.PERMISSAO_ANALISE_CREDITO (USUARIO, CODIGO_EMPRESA, "
             "SOLICITAR_CREDITO) VALUES (USER, 1, 1)",
         })
      db.exec(sql);
  }
  // Writes a request for client 70 straight to the table, past the screens, so a test can choose
  // its state and moment. The date counts in days and its fraction is the time: 0.5 is noon.
  void Solicitacao(int id, double data, const char* situacao) {
    db.exec(
        "INSERT INTO VORTA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, "
        "USUARIO, VALOR_SOLICITADO, MOTIVO, SITUACAO, ORIGEM) VALUES (:I, 70, :D, USER, 1000, "
        "'X', :S, 'MA')",
        {{"I", Variant(id)}, {"D", Variant(TDateTime(data))}, {"S", Variant(situacao)}});
  }
  // Shows the list as well as making it, so a dialog expected at opening must be registered before
  // the call. The application owns the form.
  TF_Solicita_Alteracao_Limite_Credito& Lista() {
    auto* f = make<TF_Solicita_Alteracao_Limite_Credito>(&Application(), "Lista");
    f->Show();
    return *f;
  }
};

TEST_F(LimiteCredito, TheListClosesForACompanyOrUserWithoutTheRight) {
  const struct {
    const char* preparo;
    std::string mensagem;
  } casos[] = {
      {"UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 0",
       "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar "
       "Controle de Análise de Crédito\" estiver marcado. Por favor, verifique!"},
      {"UPDATE VORTA_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = 0",
       "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, "
       "verifique em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito."},
  };
  // Both settings are switched on again before each case breaks one. Otherwise the parameter
  // turned off by the first case would still be off in the second, and its message could come in
  // place of the permission's.
  for (const auto& c : casos) {
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1");
    db.exec("UPDATE VORTA_VEN.PERMISSAO_ANALISE_CREDITO SET SOLICITAR_CREDITO = 1");
    db.exec(c.preparo);
    ui.expectDlg(mtError, c.mensagem);
    TF_Solicita_Alteracao_Limite_Credito& f = Lista();
    EXPECT_FALSE(f.Visible());
    f.Free();
  }
}

TEST_F(LimiteCredito, ThePeriodTakesItsLastDayWholeAndANewRequestIsPending) {
  // 0.9 of a day is 21:36 today and 1.2 is 04:48 tomorrow. A period compared against midnight of
  // its last day would lose the first; one reaching too far would take in the second.
  Solicitacao(101, kHoje + 0.9, "P");  // today, late in the day
  Solicitacao(102, kHoje + 1.2, "P");  // tomorrow
  TF_Solicita_Alteracao_Limite_Credito& f = Lista();
  EXPECT_EQ(f.MainTable->RecordCount(), 1);
  EXPECT_EQ(f.lblCliente->Caption, "< Todos >");
  // Registered before the click, because the click does not return until the modal form has
  // closed.
  ui.onModal<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(
      [&](TF_Solicita_Alteracao_Limite_Credito_Detalhe& d) {
        // Leaving the edit runs DBE_CodigoExit, which finds client 70 as a "J" and sets the
        // company captions.
        d.DBE_Codigo->typeAndLeave("70");
        EXPECT_EQ(d.lblCGC->Caption, "CNPJ ");
        d.DBE_LimiteSolicitado->typeAndLeave("5000");
        d.B_Grava->userClick();
      });
  f.B_Novo->userClick();
  // The handler types neither the state nor the origin: "P" and "MA" must come from the screens
  // themselves.
  EXPECT_EQ(db.count("VORTA_FIN.LIMITE_SOLICITACAO",
                     "SITUACAO = 'P' AND ORIGEM = 'MA' AND VALOR_SOLICITADO = 5000"),
            1);
  // Request 101 and the new one. Tomorrow's stays out, and the list has to show the saved request
  // without being reopened by the test.
  EXPECT_EQ(f.MainTable->RecordCount(), 2);
}

TEST_F(LimiteCredito, AnApprovedRequestIsReadOnly) {
  // Dated noon today, so that it falls within the period the list opens with and B_Altera has a
  // row to work on.
  Solicitacao(1, kHoje + 0.5, "A");
  TF_Solicita_Alteracao_Limite_Credito& f = Lista();
  ui.onModal<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(
      [&](TF_Solicita_Alteracao_Limite_Credito_Detalhe& d) {
        EXPECT_FALSE(d.DBE_LimiteSolicitado->Enabled());
        EXPECT_FALSE(d.DBM_Motivo->Enabled());
        EXPECT_FALSE(d.B_Grava->Enabled());
        // The save button is disabled here, so the handler leaves by B_Sair to end the modal form.
        d.B_Sair->userClick();
      });
  f.B_Altera->userClick();
}

TEST_F(LimiteCredito, EveryStatementPreparesOnTheSchema) {
  // The detail is given through a lambda, so its global is read when the entry is called and not
  // when this table is built.
  const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_Solicita_Alteracao_Limite_Credito>("U_Solicita_Alteracao_Limite_Credito"),
      {"U_Solicita_Alteracao_Limite_Credito_Detalhe",
       [] { return static_cast<TComponent*>(F_Solicita_Alteracao_Limite_Credito_Detalhe); }},
  };
  const auto area = std::filesystem::path(VORTA_SOURCE_DIR) / "finance" / "credito";
  // Matching the returned collections against IsEmpty, and not a plain true or false, makes a
  // failed test print what they hold.
  EXPECT_THAT(ConstantFailures(db.connection(), area.string()), ::testing::IsEmpty());
  EXPECT_THAT(UnitsLeftOut(area, telas, {}), ::testing::IsEmpty());
  // Making the list also makes the detail, so this has to come before the detail's global is
  // dereferenced below.
  auto* lista = make<TF_Solicita_Alteracao_Limite_Credito>(&Application(), "Corpus");
  EXPECT_THAT(CorpusFailures(db.connection(), *lista, "U_Solicita_Alteracao_Limite_Credito"),
              ::testing::IsEmpty());
  EXPECT_THAT(CorpusFailures(db.connection(), *F_Solicita_Alteracao_Limite_Credito_Detalhe,
                             "U_Solicita_Alteracao_Limite_Credito_Detalhe"),
              ::testing::IsEmpty());
}

}  // namespace

namespace {

// A request made from another screen for its client: the client is fixed,
// the origin is the caller's, and the client's situation sums as "Saldo".
TEST_F(LimiteCredito, ARequestForAGivenClientKeepsItAndTheCallersOrigin) {
  // The list is made but not shown: DadosCliente needs only its MainTable, and the detail comes
  // into being with it.
  auto* lista = make<TF_Solicita_Alteracao_Limite_Credito>(&Application(),
                                                           "F_Solicita_Alteracao_Limite_Credito");
  ui.onModal<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(
      [&](TF_Solicita_Alteracao_Limite_Credito_Detalhe& d) {
        EXPECT_FALSE(d.DBE_Codigo->Enabled());
        EXPECT_FALSE(d.B_ProcuraCliente->Enabled());
        EXPECT_FALSE(d.B_Novo->Enabled());
        EXPECT_EQ(d.lblRazaoSocial->Caption, "Razão Social ");
        // No order category is passed for the client's situation, so the tolerance is zero.
        EXPECT_EQ(d.lblTolerancia->Caption, "0,00");
        d.DBE_LimiteSolicitado->typeAndLeave("7500");
        d.DBM_Motivo->typeAndLeave("AUMENTO DE VOLUME");
        d.B_Grava->userClick();
      });
  F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente("PD", 70);
  // The origin must be the caller's "PD" and not the "MA" of a request entered from the list. The
  // state and the user were not typed either, yet must be in the saved row.
  EXPECT_EQ(db.count("VORTA_FIN.LIMITE_SOLICITACAO",
                     "CODIGO_CLIENTE = 70 AND ORIGEM = 'PD' AND SITUACAO = 'P' AND "
                     "VALOR_SOLICITADO = 7500 AND MOTIVO = 'AUMENTO DE VOLUME' AND USUARIO = USER"),
            1);
  lista->Free();
}

}  // namespace
