// What a boleto needs of the bank register, asked for from the title's
// boleto tab: a field the bank's layout reads that is empty, holds letters
// or belongs to a bank without a layout is refused with the field, what is
// stored and where it is kept, before the title is given a number at the
// bank.
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "frame/RotinasDigitos.h"
#include "frame/tests/PdfText.h"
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

  // The PDF of the title's newest stored boleto.
  std::string BoletoGuardado() {
    const Bytes b = db.value(
                          "SELECT BOLETO_IMPRESSO FROM VORTA_FIN.TITULO_RECEBER_BOLETO ORDER BY "
                          "ID_TITULO_RECEBER_BOLETO DESC")
                        .AsBytes();
    return std::string(b.begin(), b.end());
  }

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
      {"no agency",
       {"UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = NULL"},
       {"UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = '1234'"},
       "Boleto: agência em branco. Cadastro: VORTA_FIN.AGENCIA.NUMERO_AGENCIA da agência da conta "
       "corrente 31."},
      {"an agency with a letter",
       {"UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = '12A45'"},
       {"UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = '1234'"},
       "Boleto: agência deve conter apenas dígitos (12A45). Cadastro: "
       "VORTA_FIN.AGENCIA.NUMERO_AGENCIA da agência da conta corrente 31."},
      {"an account with a letter after a zero",
       {"UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '0O57'"},
       {"UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '0012345'"},
       "Boleto: conta deve conter apenas dígitos (0O57). Cadastro: "
       "VORTA_FIN.CONTA_CORRENTE.NUMERO_CONTA da conta corrente 31."},
      {"an account of zeros",
       {"UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '0000000'"},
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
      {"a bank without a layout",
       {"UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 399"},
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

// Whether a program is on the PATH.
bool NoCaminho(const std::string& programa) {
  const char* caminho = std::getenv("PATH");
  std::string resto = caminho ? caminho : "";
  for (size_t inicio = 0; inicio <= resto.size();) {
    const size_t fim = std::min(resto.find(':', inicio), resto.size());
    const std::string pasta = resto.substr(inicio, fim - inicio);
    if (!pasta.empty() && access((pasta + "/" + programa).c_str(), X_OK) == 0) return true;
    inicio = fim + 1;
  }
  return false;
}

// The bar codes a reader finds on the PDF's first page, rendered as a
// cashier's scanner sees it.
std::string CodigoLido(const std::string& pdf) {
  char pasta[] = "/tmp/vorta-boleto-XXXXXX";
  if (!mkdtemp(pasta)) return {};
  const std::string arquivo = std::string(pasta) + "/boleto.pdf";
  std::ofstream(arquivo, std::ios::binary) << pdf;
  // The slip's lower band, where the bars are (from 160 mm down, at 200
  // dots an inch).
  RunAndRead({"pdftoppm", "-r", "200", "-f", "1", "-l", "1", "-x", "0", "-y", "1260", "-W", "1654",
              "-H", "260", "-png", "-singlefile", arquivo, std::string(pasta) + "/pagina"});
  std::string lido =
      RunAndRead({"zbarimg", "--quiet", "--raw", "--nodbus", std::string(pasta) + "/pagina.png"});
  std::remove(arquivo.c_str());
  std::remove((std::string(pasta) + "/pagina.png").c_str());
  rmdir(pasta);
  while (!lido.empty() && (lido.back() == '\n' || lido.back() == '\r')) lido.pop_back();
  return lido;
}

// The printed slip of each bank: the bar code a reader takes from the page
// is the title's code, and the boxes hold what the bank's layout publishes:
// the bank's name by its code, agency and account or beneficiary code with
// their digits, the portfolio the code carries, the beneficiary with its
// CNPJ and the payer's document shaped.
TEST_F(DadosBanco, ThePrintedSlipReadsBackAsTheTitlesBoleto) {
  if (!NoCaminho("pdftoppm") || !NoCaminho("zbarimg"))
    GTEST_SKIP() << "pdftoppm (poppler-utils) or zbarimg (zbar-tools) is not installed";
  db.exec("UPDATE VORTA_FIN.AGENCIA SET DIGITO = '5'");
  const struct {
    const char* caso;
    std::vector<const char*> dados;
    const char* banco;
    const char* agenciaCodigo;
    const char* carteira;
    const char* pagador;
  } casos[] = {
      {"Bradesco: agency and account, each with its digit",
       {},
       "Bradesco 237-2",
       "1234-5 / 0012345-6",
       "09",
       "CPF/CNPJ: 12.345.678/0001-95"},
      {"Itaú: agency, and account with the digit of both",
       {"UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 341",
        "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES (341, "
        "'ITAU', 31)",
        "UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = '0057', DIGITO = NULL",
        "UPDATE VORTA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '12345'",
        "UPDATE VORTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = '109'",
        "UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'F', CGC = '123.456.789-09'"},
       "Itaú 341-7",
       "0057 / 12345-7",
       "109",
       "CPF/CNPJ: 123.456.789-09"},
      {"Santander: agency and beneficiary code; its usual portfolio when none is given",
       {"UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 33",
        "UPDATE VORTA_FIN.AGENCIA SET NUMERO_AGENCIA = '3381', DIGITO = '2'",
        "UPDATE VORTA_FIN.CONTA_CORRENTE SET CODIGO_CEDENTE = '282033'",
        "UPDATE VORTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = NULL",
        "UPDATE VORTA_FIN.ESPECIE_COBRANCA SET CODIGO_CARTEIRA = NULL"},
       "Santander 033-7",
       "3381-2 / 0282033",
       "101",
       "CPF/CNPJ: 123.456.789-09"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    for (const char* sql : c.dados) db.exec(sql);
    db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER_BOLETO");
    NovoBoleto("");
    const std::string pdf = BoletoGuardado();
    ASSERT_FALSE(pdf.empty());
    const std::string codigo =
        db.value("SELECT LINHA_DIGITAVEL_BOLETO FROM VORTA_FIN.TITULO_RECEBER").AsString();
    ASSERT_EQ(codigo.size(), 47u);
    EXPECT_EQ(CodigoLido(pdf), CodigoBarrasDaLinhaDigitavel(codigo));

    // Each box's text, the words of a line joined by one blank.
    std::string texto = std::regex_replace(PdfText(pdf), std::regex("[ ]+"), " ");
    for (const std::string& esperado :
         {std::string(c.banco), std::string(c.agenciaCodigo), std::string(c.pagador),
          std::string("COBRANCA CNPJ: 11.222.333/0001-81")})
      EXPECT_THAT(texto, ::testing::HasSubstr(esperado));
    EXPECT_THAT(texto, ::testing::ContainsRegex("Carteira[^\n]*\n[^\n]* " +
                                                std::string(c.carteira) + " R\\$"));
  }
}

}  // namespace
}  // namespace vorta
