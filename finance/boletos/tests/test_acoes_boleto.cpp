// The boleto tab of the receivable detail, driven as the clerk does.
#include <gmock/gmock.h>

#include <cstdlib>

#include "finance/boletos/U_Rel_DivergenciaHomologacao.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/AberturaTituloReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "frame/U_Preview.h"
#include "platform/os/Shell.h"

namespace vorta {
namespace {

class AcoesBoleto : public ReceberTest {
 protected:
  AcoesBoleto() {
    Shell::SetRunner(&shell);
    for (
        const char* sql : {
            "UPDATE VORTA_FIS.EMPRESA SET CNPJ = '11222333000181' WHERE CODIGO_EMPRESA = 1",
            "INSERT INTO VORTA_FIN.CARTEIRA (CODIGO_CARTEIRA, CARTEIRA_IMPRESSAO) VALUES ('09', '09')",
            "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
            "CODIGO_CARTEIRA) VALUES (7, 'BOLETO', 'CO', '09')",
            "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES "
            "(237, 'BRADESCO', 31)",
            "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) "
            "VALUES (3, 237, '1234')",
            "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
            "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO, "
            "CODIGO_CEDENTE) VALUES (31, 237, 3, 1, '0012345', '6', 'COBRANCA', 0, '12345')",
            "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
            "SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (1, 7, 31, 1)",
        })
      db.exec(sql);
    InsereTitulo(1, 150, "NF1-1", 30,
                 {{"ID_ESPECIE_COBRANCA", "7"},
                  {"CODIGO_BANCO", "237"},
                  {"SEQUENCIAL_CONTA_CORRENTE", "31"}});
  }
  ~AcoesBoleto() override { Shell::SetRunner(nullptr); }
  ShellRecorder shell;
};

TEST_F(AcoesBoleto, ViewOffersANewBoletoWhichTheDialogGeneratesAndViewShowsAfterwards) {
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    ui.expectDlg(mtWarning, "ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?").reply(mrYes);
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
        [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
          f.mmJustificativa->SetText("primeira emissao");
          f.B_Visualiza->userClick();
          f.B_Sair->userClick();
        });
    d.AcoesBoleto->btnVisualizaBoleto->userClick();
    EXPECT_EQ(d.qryTituloReceberBoleto->RecordCount(), 1);
    shell.Calls.clear();
    d.AcoesBoleto->btnVisualizaBoleto->userClick();
    ASSERT_EQ(shell.Calls.size(), 1u);
    EXPECT_NE(shell.Calls[0].back().find("Tit"), std::string::npos);
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "JUSTIFICATIVA = 'primeira emissao'"), 1);
}

TEST_F(AcoesBoleto, AnAccountNotHomologatedOpensNoDialog) {
  db.exec("DELETE FROM VORTA_FIN.HOMOLOGACAO_BOLETO");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    ui.expectBox("ATENÇÃO: Não está homologada a impressão de boleto").containing();
    d.AcoesBoleto->btnNovoBoleto->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);
}

// The list's batch over three ticked titles, the second settled: the dialog
// once, boletos for the first and third, the reason for the second.
TEST_F(AcoesBoleto, TheListsBatchAsksOnceAndRecordsWhatCouldNotBeDone) {
  for (int t : {2, 3})
    InsereTitulo(t, 150, "NF" + std::to_string(t) + "-1", 30,
                 {{"ID_ESPECIE_COBRANCA", "7"},
                  {"CODIGO_BANCO", "237"},
                  {"SEQUENCIAL_CONTA_CORRENTE", "31"}});
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET DATA_BAIXA = DATA_EMISSAO WHERE "
      "SEQUENCIAL_TITULO_RECEBER = 2");
  // The account is in homologation: each boleto keeps the key of its
  // configuration (scrambled with the installation's key).
  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL");
  setenv("VORTA_CHAVE_CRIPTOGRAFA", "chave-da-instalacao", 1);
  TListaTituloReceber lista;
  lista.Abre(Variant(0), Variant(0), "S", "S", "S");
  TF_Titulo_Receber_Novo& l = lista.Lista();
  l.b_SelecionarTodos->userClick();
  int mostrado = 0;
  ui.expectDlg(mtConfirmation, "Confirma a geração dos boletos dos Títulos selecionados?")
      .reply(mrYes);
  ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!");
  ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!");
  ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
      [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
        ++mostrado;
        f.mmJustificativa->SetText("lote de boletos");
        f.B_Imprime->userClick();
      },
      true);
  l.LoteBoleto->b_Boleto->userClick();
  EXPECT_EQ(mostrado, 1);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "JUSTIFICATIVA = 'lote de boletos'"), 2);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "SEQUENCIAL_TITULO_RECEBER = 2"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEB_INCONSISTENCIA",
                     "SEQUENCIAL_TITULO_RECEBER = 2 AND MENSAGEM = 'Não é permitido gerar boleto "
                     "de títulos liquidados!'"),
            1);
  EXPECT_EQ(db.count("VORTA_FIN.HISTORICO_HOMOLOGACAO"), 2);
  unsetenv("VORTA_CHAVE_CRIPTOGRAFA");
}

// A homologated account whose payment place changed since: the batch gives
// the title no boleto, records why, and shows what changed.
TEST_F(AcoesBoleto, TheBatchShowsTheDivergencesOfAChangedHomologatedAccount) {
  setenv("VORTA_CHAVE_CRIPTOGRAFA", "chave-da-instalacao", 1);
  auto lote = [&](const std::function<void()>& depois) {
    TListaTituloReceber lista;
    lista.Abre(Variant(0), Variant(0), "S", "S", "S");
    TF_Titulo_Receber_Novo& l = lista.Lista();
    l.b_SelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Confirma a geração do boleto do Título selecionado?")
        .reply(mrYes);
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
        [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
          f.mmJustificativa->SetText("lote de boletos");
          f.B_Imprime->userClick();
        });
    depois();
    l.LoteBoleto->b_Boleto->userClick();
  };
  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL");
  lote([&] { ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!"); });
  ASSERT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 1);

  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1");
  db.exec("UPDATE VORTA_FIN.BANCO SET LOCAL_PAGAMENTO = 'SOMENTE NO BRADESCO'");
  db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER_BOLETO");
  db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER");
  InsereTitulo(
      2, 150, "NF2-1", 30,
      {{"ID_ESPECIE_COBRANCA", "7"}, {"CODIGO_BANCO", "237"}, {"SEQUENCIAL_CONTA_CORRENTE", "31"}});
  std::vector<std::string> textos;
  lote([&] {
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      for (const Page& pagina : p.ppViewer1->Report()->Generate().Pages)
        for (const PageItem& item : pagina.Items)
          if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
      p.B_Sair->userClick();
    });
  });
  unsetenv("VORTA_CHAVE_CRIPTOGRAFA");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEB_INCONSISTENCIA",
                     "SEQUENCIAL_TITULO_RECEBER = 2 AND MENSAGEM LIKE 'Chave inválida!%'"),
            1);
  auto mostra = [&](const std::string& texto) {
    return std::find(textos.begin(), textos.end(), texto) != textos.end();
  };
  EXPECT_TRUE(mostra("Divergências Homologação Boleto"));
  EXPECT_TRUE(mostra("237 - BRADESCO"));
  EXPECT_TRUE(mostra("0012345-6 - COBRANCA"));
  EXPECT_TRUE(mostra("Local Pagamento"));
  EXPECT_TRUE(mostra("SOMENTE NO BRADESCO"));
}

}  // namespace
}  // namespace vorta
