// What a boleto needs of the bank register, asked for from the title's
// boleto tab: a field the bank's layout reads that is empty, holds letters
// or belongs to a bank without a layout is refused with the field, what is
// stored and where it is kept, before the title is given a number at the
// bank.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "platform/os/Shell.h"

namespace vorta {
namespace {

class DadosBanco : public ReceberTest {
 protected:
  DadosBanco() {
    Shell::SetRunner(&shell);
    for (const char* sql : {
             {"UPDATE VORTA_FIS.EMPRESA SET CNPJ = '11222333000181' WHERE CODIGO_EMPRESA = 1"},
             "INSERT INTO VORTA_FIN.CARTEIRA (CODIGO_CARTEIRA, CARTEIRA_IMPRESSAO) VALUES ('09', "
             "'09')",
             "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
             "CODIGO_CARTEIRA) VALUES (7, 'BOLETO', 'CO', '09')",
             "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES "
             "(237, 'BRADESCO', 31)",
             "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES "
             "(33, 'SANTANDER', 31)",
             "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE, "
             "TIPO_NUMERACAO_BOLETO) VALUES (104, 'CAIXA', 31, 'B')",
             "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES "
             "(399, 'HSBC', 31)",
             "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) "
             "VALUES (3, 237, '1234')",
             "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
             "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO, "
             "CODIGO_CEDENTE) VALUES (31, 237, 3, 1, '0012345', '6', 'COBRANCA', 0, '12345')",
             "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, "
             "ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (1, 7, 31, 1)",
         })
      db.exec(sql);
    InsereTitulo(1, 150, "NF1-1", 30,
                 {{"ID_ESPECIE_COBRANCA", "7"},
                  {"CODIGO_BANCO", "237"},
                  {"SEQUENCIAL_CONTA_CORRENTE", "31"}});
  }
  ~DadosBanco() override { Shell::SetRunner(nullptr); }

  // "Novo" on the title's boleto tab, then "Visualiza" in its dialog; the
  // message the clerk is shown, if any.
  void NovoBoleto(const std::string& mensagem) {
    NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
      d.PageControl1->userSelect(d.TabBoleto);
      ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
          [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
            f.mmJustificativa->SetText("emissao do boleto");
            if (!mensagem.empty()) ui.expectDlg(mtError, mensagem);
            f.B_Visualiza->userClick();
            f.B_Sair->userClick();
          });
      d.AcoesBoleto->btnNovoBoleto->userClick();
    });
  }
  ShellRecorder shell;
};

TEST_F(DadosBanco, AFieldTheBankNeedsIsRefusedBeforeTheTitleGetsItsNumber) {
  const struct {
    const char* caso;
    std::vector<const char*> estraga;
    std::vector<const char*> conserta;
    const char* mensagem;
  } casos[] = {
      {"no portfolio on the species",
       {"UPDATE VORTA_FIN.ESPECIE_COBRANCA SET CODIGO_CARTEIRA = NULL"},
       {"UPDATE VORTA_FIN.ESPECIE_COBRANCA SET CODIGO_CARTEIRA = '09'"},
       "Boleto: carteira em branco. Cadastro: VORTA_FIN.ESPECIE_COBRANCA.CODIGO_CARTEIRA da "
       "espécie de cobrança 7."},
      {"a printing portfolio with a letter",
       {"UPDATE VORTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = 'A9'"},
       {"UPDATE VORTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = '09'"},
       "Boleto: carteira deve conter apenas dígitos (A9). Cadastro: "
       "VORTA_FIN.CARTEIRA.CARTEIRA_IMPRESSAO da carteira 09."},
      {"no agency", {"UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = NULL"},
       {"UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = '1234'"},
       "Boleto: agência em branco. Cadastro: VORTA_FIN.AGENCIA.NUMERO_AGENCIA da agência da conta "
       "corrente 31."},
      {"an agency with a letter", {"UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = '12A45'"},
       {"UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = '1234'"},
       "Boleto: agência deve conter apenas dígitos (12A45). Cadastro: "
       "VORTA_FIN.AGENCIA.NUMERO_AGENCIA da agência da conta corrente 31."},
      {"an account with a letter after a zero",
       {"UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '0O57'"},
       {"UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '0012345'"},
       "Boleto: conta deve conter apenas dígitos (0O57). Cadastro: "
       "VORTA_FIN.CONTA_CORRENTE.NUMERO_CONTA da conta corrente 31."},
      {"an account of zeros", {"UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '0000000'"},
       {"UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '0012345'"},
       "Boleto: conta em branco. Cadastro: VORTA_FIN.CONTA_CORRENTE.NUMERO_CONTA da conta "
       "corrente 31."},
      {"a Santander account without its beneficiary code",
       {"UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 33",
        "UPDATE VORTA_FIN.CONTA_CORRENTE SET CODIGO_CEDENTE = NULL"},
       {"UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 237",
        "UPDATE VORTA_FIN.CONTA_CORRENTE SET CODIGO_CEDENTE = '12345'"},
       "Boleto: código do beneficiário em branco. Cadastro: VORTA_FIN.CONTA_CORRENTE.CODIGO_CEDENTE "
       "da conta corrente 31."},
      {"a Caixa bank numbering its boletos without its code",
       {"UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 104"},
       {"UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 237"},
       "Boleto: código do beneficiário em branco. Cadastro: VORTA_FIN.BANCO.CODIGO_EMPRESA_BANCO "
       "do banco 104."},
      {"a bank without a layout", {"UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 399"},
       {"UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 237"},
       "Boleto: o banco 399 não tem leiaute de código de barras nesta versão."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    for (const char* sql : c.estraga) db.exec(sql);
    NovoBoleto(c.mensagem);
    // No number was spent on it and no boleto stored.
    EXPECT_EQ(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER").AsString(), ".");
    EXPECT_EQ(db.value("SELECT NUMERO_BOLETO FROM VORTA_FIN.CONTA_CORRENTE").AsInteger(), 0);
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);
    for (const char* sql : c.conserta) db.exec(sql);
  }
  // Mended, the title gets its number and its boleto.
  NovoBoleto("");
  EXPECT_EQ(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER").AsString(), "1");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 1);
}

}  // namespace
}  // namespace vorta
