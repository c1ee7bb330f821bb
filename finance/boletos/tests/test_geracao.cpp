// The generation run: numbers, stored boletos, their bar code and text, the
// merged print and the refusals.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "finance/boletos/tests/BoletoTest.h"
#include "frame/tests/PdfText.h"
#include "platform/core/Exceptions.h"
#include "platform/office/PdfMerge.h"

namespace vorta {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using Geracao = BoletoTest;

// Bradesco, agency 1234, portfolio 09, account 0012345, 150.00 due on
// 25/03/2024 (factor 9666): free field, general digit, field digits and the
// number's digit (weights 2 to 7 over portfolio and number; remainder 1
// prints "P") computed by hand.
TEST_F(Geracao, EachTitleGetsItsNumberItsBoletoAndTheMergedPrint) {
  Titulo(1);
  Titulo(2);
  Lista({1, 2});
  auto g = Gerador();
  EXPECT_TRUE(g->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, false));

  EXPECT_EQ(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER WHERE "
                     "SEQUENCIAL_TITULO_RECEBER = 2")
                .AsString(),
            "2");
  struct {
    int titulo;
    const char* linha;
    const char* impressa;
    const char* nossoNumero;
  } casos[] = {
      {1, "23791234059000000000101001234507496660000015000",
       "23791.23405 90000.000001 01001.234507 4 96660000015000", "09/00000000001-1"},
      {2, "23791234059000000000102001234505296660000015000",
       "23791.23405 90000.000001 02001.234505 2 96660000015000", "09/00000000002-P"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo);
    EXPECT_EQ(db.value("SELECT LINHA_DIGITAVEL_BOLETO FROM VORTA_FIN.TITULO_RECEBER WHERE "
                       "SEQUENCIAL_TITULO_RECEBER = :T",
                       {{"T", Variant(c.titulo)}})
                  .AsString(),
              c.linha);
    const std::string texto = PdfText(BoletoGuardado(c.titulo));
    EXPECT_THAT(texto, HasSubstr(c.impressa));
    EXPECT_THAT(texto, HasSubstr(c.nossoNumero));
    EXPECT_THAT(texto, HasSubstr("237-2"));
    EXPECT_THAT(texto, HasSubstr("FRIGORIFICO MODELO - COBRANCA"));
    EXPECT_THAT(texto, HasSubstr("ACOUGUE BOA CARNE LTDA"));
    EXPECT_THAT(texto, HasSubstr("25/03/2024"));
    EXPECT_THAT(texto, HasSubstr("150,00"));
    EXPECT_THAT(texto, HasSubstr("PAGÁVEL PREFERENCIALMENTE NA REDE BRADESCO"));
  }
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO",
                     "ORIGEM = 'M' AND VALOR_BOLETO = 150 AND NOME_ARQUIVO LIKE 'Tit%.pdf' "
                     "AND USUARIO_CRIACAO IS NOT NULL"),
            2);
  // One print of the two boletos joined.
  ASSERT_EQ(Impressos().size(), 1u);
  EXPECT_THAT(Impressos()[0], HasSubstr("Merge.pdf"));
  EXPECT_EQ(PdfPageCount(Impressos()[0]), 2);
}

TEST_F(Geracao, AStoredBoletoIsServedAgainUnlessRegenerated) {
  Titulo(1);
  Lista({1});
  auto g = Gerador();
  g->Imprimir = 0;
  ASSERT_TRUE(g->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, false));
  ASSERT_TRUE(g->GerarBoleto("M", "I", 0, TDateTime(45366), "", false, false, false));
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 1);
  EXPECT_EQ(Abertos().size(), 2u);
  ASSERT_TRUE(g->GerarBoleto("M", "I", 0, TDateTime(45366), "refeito", true, false, false));
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "JUSTIFICATIVA = 'refeito'"), 1);
  // The boleto made again is the same title's: the bank knows it by the
  // number the first one took.
  EXPECT_EQ(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER").AsString(), "1");

  // A reprint of a stored boleto without a file name is named after the
  // title and the moment.
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = NULL");
  EXPECT_THAT(g->carregarBoleto(1), HasSubstr("Tit1"
                                              "15032024100000.pdf"));
}

TEST_F(Geracao, RefusalsAreShownOrRaisedInBatch) {
  Titulo(1, {{"SITUACAO_APROVACAO", "'P'"}});
  struct {
    std::vector<int> titulos;
    const char* mensagem;
  } casos[] = {
      {{}, "Não há boletos a serem impressos!"},
      {{1},
       "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de "
       "Saída não autorizada!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Lista(c.titulos);
    ui.expectDlg(mtError, c.mensagem);
    EXPECT_THROW(Gerador()->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, false),
                 EAbort);
    try {
      Gerador(true)->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, false);
      ADD_FAILURE() << "no refusal";
    } catch (const EAbort&) {
      ADD_FAILURE() << "silent in batch";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
  // The digitable line alone lets a title of an unauthorised note through.
  EXPECT_TRUE(Gerador()->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, true));
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 1);
}

// The bank's text is laid out sentence by sentence in the eight stored
// lines; its tags are the title's values.
TEST_F(Geracao, TheBanksTextBecomesTheStoredInstructionLines) {
  db.exec(
      "UPDATE VORTA_FIN.BANCO SET OBSERVACAO_BOLETO = 'Multa de R$ <valor_multa> após o "
      "vencimento. Cliente <codigo cliente>.' || CHR(13) || CHR(10) || ' Não receber após 30 "
      "dias. Texto sem ponto final'");
  Titulo(1);
  Lista({1});
  ASSERT_TRUE(Gerador()->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, false));
  std::vector<std::string> linhas;
  for (int i = 1; i <= 8; ++i)
    linhas.push_back(db.value("SELECT NVL(LINHA_INSTRUCAO_" + std::to_string(i) +
                              ", '') FROM VORTA_FIN.TITULO_RECEBER_BOLETO")
                         .AsString());
  EXPECT_EQ(linhas, (std::vector<std::string>{"Multa de R$ 3,00 após o vencimento.", "Cliente 10.",
                                              "Não receber após 30 dias.", "", "", "", "", ""}));
  EXPECT_THAT(PdfText(BoletoGuardado(1)), HasSubstr("Texto sem ponto final"));
}

// Each title's boleto starts from the boleto's defaults: the avalist of the
// first title's account is not printed on the second's.
TEST_F(Geracao, NothingOfOneTitlesBoletoReachesTheNext) {
  db.exec(
      "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
      "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO, "
      "CODIGO_CEDENTE, IMPRIME_SACADOR_AVALISTA, SACADOR_AVALISTA) VALUES (32, 237, 3, 1, "
      "'0054321', '0', 'CONTA GARANTIDA', 10, '12345', 1, 'FOMENTO MERCANTIL SA')");
  Titulo(1, {{"SEQUENCIAL_CONTA_CORRENTE", "32"}});
  Titulo(2);
  Lista({1, 2});
  ASSERT_TRUE(Gerador()->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, false));
  EXPECT_THAT(PdfText(BoletoGuardado(1)), HasSubstr("FOMENTO MERCANTIL SA"));
  EXPECT_THAT(PdfText(BoletoGuardado(2)), Not(HasSubstr("FOMENTO MERCANTIL SA")));
}

// An account that printed through the outside COM component prints its
// boleto at once and stores nothing; the titles after it still get theirs.
TEST_F(Geracao, AComponentAccountPrintsItsTitleAndTheRunGoesOn) {
  db.exec(
      "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
      "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO, "
      "CODIGO_CEDENTE, UTILIZA_COBREBEMX) VALUES (33, 237, 3, 1, '0011111', '1', 'COM', 0, "
      "'12345', 1)");
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = 'C:\\CBX'");
  Titulo(1, {{"SEQUENCIAL_CONTA_CORRENTE", "33"}});
  Titulo(2);
  Lista({1, 2});
  ASSERT_TRUE(Gerador()->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, false));
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "SEQUENCIAL_TITULO_RECEBER = 1"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "SEQUENCIAL_TITULO_RECEBER = 2"), 1);
  ASSERT_EQ(Impressos().size(), 2u);
  EXPECT_THAT(PdfFileText(Impressos()[0]), HasSubstr("ACOUGUE BOA CARNE LTDA"));

  // Without the images folder the account is refused, before its title is
  // given a number.
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = NULL");
  const Variant antes = db.value(
      "SELECT NUMERO_BOLETO FROM VORTA_FIN.CONTA_CORRENTE WHERE "
      "SEQUENCIAL_CONTA_CORRENTE = 33");
  ui.expectDlg(mtError, "É necessário informar o caminho das imagens nos Parâmetros Financeiro! ");
  EXPECT_THROW(Gerador()->GerarBoleto("M", "N", 0, TDateTime(45366), "", true, false, false),
               EAbort);
  EXPECT_EQ(db.value("SELECT NUMERO_BOLETO FROM VORTA_FIN.CONTA_CORRENTE WHERE "
                     "SEQUENCIAL_CONTA_CORRENTE = 33"),
            antes);
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The electronic-document console in front with its NF-e tab: the
// generator reads the titles of notes by its note-bound text.
struct ConsoleNaFrente : TConsoleBoleto {
  ConsoleNaFrente() { F_eDocBoleto = this; }
  ~ConsoleNaFrente() override { F_eDocBoleto = nullptr; }
  bool ConsoleExibindo() const override { return true; }
  bool AbaNFeVisivel() const override { return true; }
  bool AbaNFSeVisivel() const override { return false; }
  void exibirLog(const std::string&, TColor) override {}
};

class ConteudoBoleto : public BoletoTest {
 protected:
  ConteudoBoleto() {
    // Title 1 belongs to note 4321, as the console's titles do.
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE) VALUES (900, 4321, 1, 10)");
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (1, 900)");
    Titulo(1);
    Lista({1});
  }
  // The text of title 1's boleto made by the general text and by the
  // note-bound one.
  std::vector<std::string> PorCadaTexto() {
    std::vector<std::string> textos;
    for (bool console : {false, true}) {
      std::unique_ptr<ConsoleNaFrente> frente;
      if (console) frente = std::make_unique<ConsoleNaFrente>();
      EXPECT_TRUE(Gerador()->GerarBoleto("M", "N", 0, TDateTime(45366), "", true, false, false));
      textos.push_back(PdfText(BoletoGuardado(1)));
    }
    return textos;
  }
};

// A payer billed at another address is billed in its district too.
TEST_F(ConteudoBoleto, TheBillingAddressComesWithItsDistrict) {
  db.exec(
      "UPDATE VORTA_FIN.CLIENTE SET ENDERECO_COBRANCA = 'RUA DA COBRANCA', NUMERO_COBRANCA = "
      "'10', BAIRRO_COBRANCA = 'DISTRITO INDUSTRIAL', CEP_COBRANCA = 14001000");
  for (const std::string& texto : PorCadaTexto()) {
    EXPECT_THAT(texto, HasSubstr("RUA DA COBRANCA 10 - DISTRITO INDUSTRIAL - 14001000"));
    EXPECT_THAT(texto, Not(HasSubstr("JARDIM")));
  }
}

// Under correspondent bank 320 the beneficiary's CEP is its digits, as the
// payer's is, whether the register keeps it punctuated or not; by the
// general text and by the note-bound one.
TEST_F(ConteudoBoleto, TheCorrespondentsBeneficiaryCEPIsItsDigits) {
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET BANCO_CORRESPONDENTE = 320, SEQ_CONTA_CORRESPONDENTE "
      "= 31");
  for (const char* guardado : {"38010-000", "38010000"}) {
    db.exec("UPDATE VORTA_FIS.EMPRESA SET CEP = :C", {{"C", Variant(guardado)}});
    for (bool console : {false, true}) {
      std::unique_ptr<ConsoleNaFrente> frente;
      if (console) frente = std::make_unique<ConsoleNaFrente>();
      auto g = Gerador();
      EXPECT_TRUE(g->GerarBoleto("M", "N", 0, TDateTime(45366), "", true, false, false));
      EXPECT_EQ(g->gbBoleto().Cedente.Endereco.Rua, "RUA DO ABATE") << guardado;
      EXPECT_EQ(g->gbBoleto().Cedente.Endereco.CEP, "38010000") << guardado << " " << console;
    }
  }
}

// Abatements typed with the decimal comma, and with a blank between the
// thousands, are read as their values: 12,50 and 1 250,00 abate 1.262,50.
TEST_F(ConteudoBoleto, AnAbatementWithACommaOrBlanksIsReadAsItsValue) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 1");
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, "
      "CAMPO_MODIFICACAO, TIPO_COMPLEMENTO, TIPO_MODIFICACAO) VALUES (20, 'ABATIMENTO', 'A', "
      "'N', 'A')");
  for (const char* complemento : {"12,50", "1 250,00"})
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (CODIGO_INSTRUCAO_COBRANCA, "
        "SEQUENCIAL_TITULO_RECEBER, COMPLEMENTO) VALUES (20, 1, :C)",
        {{"C", Variant(complemento)}});
  for (const std::string& texto : PorCadaTexto()) EXPECT_THAT(texto, HasSubstr("1.262,50"));
}

// The note-bound text takes a bank's operation and beneficiary code from the
// account's collection parameters.
TEST_F(ConteudoBoleto, TheNoteBoundTextReadsTheAccountsCollectionParameters) {
  db.exec(
      "INSERT INTO VORTA_FIN.PARAMETROS_COBRANCA (SEQUENCIAL_CONTA_CORRENTE, CODIGO_OPERACAO, "
      "CODIGO_CEDENTE, DIGITO_CEDENTE) VALUES (31, '3021', '778899', '4')");
  db.exec(
      "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES (707, "
      "'DAYCOVAL', 31)");
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 707");
  ConsoleNaFrente frente;
  auto g = Gerador();
  // The bank has no boleto layout here: the title is refused once filled.
  ui.expectDlg(mtError, "Boleto: o banco 707 não tem leiaute de código de barras nesta versão.");
  EXPECT_THROW(g->GerarBoleto("M", "N", 0, TDateTime(45366), "", true, false, false), EAbort);
  EXPECT_EQ(g->gbBoleto().Cedente.CodigoCedente, "000778899");
  EXPECT_EQ(g->gbBoleto().Cedente.DigitoCodigoCedente, "4");
  EXPECT_EQ(g->gbBoleto().Cedente.CodigoConvenio, "3021");
}

// Under invoicing method E a title without an observation of its own gets
// the protest line, whatever the title before it in the run had.
TEST_F(ConteudoBoleto, EachTitlesProtestLineFollowsItsOwnObservation) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_E'");
  db.exec(
      "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
      "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO, "
      "CODIGO_CEDENTE, UTILIZA_OBSERVACAO_BOLETO, OBSERVACAO_BOLETO) VALUES (32, 237, 3, 1, "
      "'0054321', '0', 'CONTA COM TEXTO', 10, '12345', 1, 'Protestar em <dias protesto> dias.')");
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = 32");
  Titulo(2);
  Lista({1, 2});
  ASSERT_TRUE(Gerador()->GerarBoleto("M", "N", 0, TDateTime(45366), "", false, false, false));
  EXPECT_THAT(PdfText(BoletoGuardado(1)), Not(HasSubstr("Sujeito a protesto")));
  const std::string segundo = PdfText(BoletoGuardado(2));
  EXPECT_THAT(segundo, HasSubstr("***Ordem de pagamento nao quita o boleto***"));
  EXPECT_THAT(segundo, HasSubstr("Sujeito a protesto apos 03 dias do vencimento"));
}

}  // namespace
}  // namespace vorta
