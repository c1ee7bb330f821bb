// The generation run: numbers, stored boletos, their bar code and text, the
// merged print and the refusals.
#include <gmock/gmock.h>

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
  EXPECT_EQ(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER").AsString(), "2");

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

  // Without the images folder the account is refused.
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = NULL");
  ui.expectDlg(mtError, "É necessário informar o caminho das imagens nos Parâmetros Financeiro! ");
  EXPECT_THROW(Gerador()->GerarBoleto("M", "N", 0, TDateTime(45366), "", true, false, false),
               EAbort);
}

}  // namespace
}  // namespace vorta
