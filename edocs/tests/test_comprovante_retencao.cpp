// The IVA-retention voucher printed on the layout of the company's retention
// parameters, read back from what reached the printer.
#include "edocs/printing/ComprovanteRetencao.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/tests/FrameTestPrint.h"
#include "frame/tests/PdfText.h"
#include "platform/core/Exceptions.h"
#include "platform/report/Printer.h"

namespace vorta {
namespace {

// Layout the fixture stores under id 8, and the text the first test reads back. The heading is a
// fixed label and the other items name fields of the voucher's data. The three amounts carry the
// format #,##0, so a stored 15000 must read back as 15.000 with no decimals.
const char* const kLayoutComprovante = R"({
  "papel": "A4", "margens": [10, 10, 10, 10], "dados": "RBpp_Imprime_Comprovante_Retencao",
  "detalhe": {"altura": 40, "itens": [
    {"tipo": "rotulo", "texto": "COMPROBANTE DE RETENCION", "x": 0, "y": 0, "largura": 80},
    {"tipo": "campo", "campo": "NUMERO_COMPROVANTE", "x": 90, "y": 0, "largura": 60},
    {"tipo": "campo", "campo": "RAZAO_SOCIAL", "x": 0, "y": 6, "largura": 80},
    {"tipo": "campo", "campo": "CGC", "x": 90, "y": 6, "largura": 40},
    {"tipo": "campo", "campo": "DATA_COMPROVANTE", "x": 0, "y": 12, "largura": 60},
    {"tipo": "campo", "campo": "TITULOS", "x": 90, "y": 12, "largura": 80},
    {"tipo": "campo", "campo": "CIFRA", "x": 0, "y": 18, "largura": 15},
    {"tipo": "campo", "campo": "VALOR_RETIDO_5", "x": 20, "y": 18, "largura": 30, "formato": "#,##0"},
    {"tipo": "campo", "campo": "VALOR_RETIDO_10", "x": 55, "y": 18, "largura": 30, "formato": "#,##0"},
    {"tipo": "campo", "campo": "VALOR_RETIDO_TOTAL", "x": 90, "y": 18, "largura": 30, "formato": "#,##0"},
    {"tipo": "campo", "campo": "TOTAL_EXTENSO_ESPANHOL", "x": 0, "y": 24, "largura": 180}]}
})";

// A payment of two titles to a cattle supplier in guaraníes, with 30 % of the
// IVA withheld; a second payment whose title must not show on the first.
class ComprovantesRetencao : public EdocsTest {
 protected:
  // The rows form two chains that meet at the voucher: relationship 40 leads to its titles, and
  // company 1 leads through its retention parameters to layout 8. Relationship 41 has a title but
  // no voucher, which the refusal test relies on.
  ComprovantesRetencao() {
    db.exec(
        "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (6, 'guaraníes', "
        "'Gs.')");
    db.exec(
        "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) VALUES (501, "
        "'GANADERA CHACO S.A.', '80012345-6')");
    // FAT-0013 goes in before FAT-0012 and under the lower id, so a list in id or insertion order
    // would differ from the number order the tests expect.
    for (auto [id, numero] : {std::pair{9001, "FAT-0013"}, {9002, "FAT-0012"}, {9003, "FAT-0099"}})
      db.exec(
          "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, "
          "NUMERO_TITULO) VALUES (:ID, 501, :N)",
          {{"ID", Variant(id)}, {"N", Variant(numero)}});
    for (auto [rel, titulo] : {std::pair{40, 9001}, {40, 9002}, {41, 9003}})
      db.exec(
          "INSERT INTO VORTA_FIS.RELACIONAMENTO_RETENCAO_IVA (ID_RELACIONAMENTO_RETENCAO_IVA, "
          "SEQUENCIAL_TITULO_PAGAR) VALUES (:R, :T)",
          {{"R", Variant(rel)}, {"T", Variant(titulo)}});
    db.exec(
        "INSERT INTO VORTA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) "
        "VALUES (8, 'COMPROVANTE RETENCAO', :L)",
        {{"L", Variant(kLayoutComprovante)}});
    db.exec(
        "INSERT INTO VORTA_FIS.PARAMETRO_RETENCAO_IVA (CODIGO_EMPRESA, "
        "ID_LAYOUT_COMPROVANTE_RETENCAO, RETENCAO_ALIQUOTA_5, RETENCAO_ALIQUOTA_10) VALUES (1, 8, "
        "30, 30)");
    // The transaction values include the IVA. At 5 %, 1050000 / 21 = 50000, and 30 % of it is
    // 15000; at 10 %, 2200000 / 11 = 200000, and 30 % is 60000. Payment and creation fall on
    // different days, so the printed date shows which one was used.
    db.exec(
        "INSERT INTO VORTA_FIS.COMPROVANTE_RETENCAO_IVA (ID_COMPROVANTE_RETENCAO_IVA, "
        "ID_RELACIONAMENTO_RETENCAO_IVA, CODIGO_EMPRESA, NUMERO_COMPROVANTE, CODIGO_FORNECEDOR, "
        "CODIGO_INDICE, DATA_PAGAMENTO, DATA_CRIACAO, VALOR_TRANSACAO_5, VALOR_TRANSACAO_10, "
        "VALOR_RETIDO_5, VALOR_RETIDO_10) VALUES (1, 40, 1, '001-001-0000123', 501, 6, "
        "TO_DATE('14/12/2026', 'DD/MM/YYYY'), TO_DATE('15/12/2026 14:35:10', 'DD/MM/YYYY "
        "HH24:MI:SS'), 1050000, 2200000, 15000, 60000)");
  }
};

TEST_F(ComprovantesRetencao, TheVoucherPrintsOnTheCompanyLayoutWithItsTitlesAndTotalInWords) {
  ImprimeComprovanteRetencao(40, false);
  std::vector<PrintJob> jobs = RecordedPrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  // The job takes its title from the DESCRICAO of the layout row.
  EXPECT_EQ(jobs[0].Title, "COMPROVANTE RETENCAO");
  const std::string texto = PdfText(jobs[0].Pdf);
  // 75.000 is stored nowhere: it is 15000 + 60000. The amount in words ends with the currency's
  // description from INDICE, while Gs. is its CIFRA.
  for (const char* esperado :
       {"COMPROBANTE DE RETENCION", "001-001-0000123", "GANADERA CHACO S.A.", "80012345-6",
        "FAT-0012, FAT-0013", "Gs.", "15.000", "60.000", "75.000", "setenta y cinco mil guaraníes"})
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
  // The voucher is dated the day it was made, without the hour.
  EXPECT_NE(texto.find("15/12/2026"), std::string::npos) << texto;
  // The creation time was stored as 14:35:10, so a date printed without being cut to the day would
  // show here.
  EXPECT_EQ(texto.find("14:35"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("FAT-0099"), std::string::npos) << texto;

  // On screen it shows the same voucher in the viewer, and prints nothing.
  std::vector<std::string> previews;
  // Set up before the on-screen call, since that call is what fills the list.
  LePreviews(previews);
  ImprimeComprovanteRetencao(40, true);
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_NE(previews[0].find("setenta y cinco mil guaraníes"), std::string::npos) << previews[0];
  // The one job is still the paper print from above; reading the recorded jobs does not empty the
  // list.
  EXPECT_EQ(RecordedPrintJobs().size(), 1u);
}

TEST_F(ComprovantesRetencao, TheTitlesOfAPaymentAreListedInNumberOrder) {
  // Calls the database function directly, so the list is checked apart from any layout or
  // printing.
  auto titulos = [&](const Variant& id) {
    return db.value(
        "SELECT VORTA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(:ID) FROM DUAL",
        {{"ID", id}});
  };
  EXPECT_EQ(titulos(Variant(40)).AsString(), "FAT-0012, FAT-0013");
  EXPECT_EQ(titulos(Variant(41)).AsString(), "FAT-0099");
  // Relationship 42 has no titles and gives null, as a null id does, not an empty list or an
  // error.
  EXPECT_TRUE(titulos(Variant(42)).IsNull());
  EXPECT_TRUE(titulos(Variant()).IsNull());
}

TEST_F(ComprovantesRetencao, NothingPrintsWithoutAVoucherOrALayout) {
  const std::string semLayout =
      "Layout do Comprovante de Retenção não cadastrado nos Parâmetros de Retenção IVA! Por "
      "favor, verifique!";
  // The cases run in this order on the same data and their changes pile up. The first changes
  // nothing and asks for 41, which has no voucher. The others ask for 40 and break the path to the
  // layout ever earlier: its text, the parameter's reference to it, then the parameter row itself.
  struct Caso {
    const char* preparo;
    double relacionamento;
    std::string mensagem;
  } casos[] = {
      {"SELECT 1 FROM DUAL", 41, "Comprovante de Retenção não encontrado! Por favor, verifique!"},
      {"UPDATE VORTA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = NULL", 40, semLayout},
      {"UPDATE VORTA_FIS.PARAMETRO_RETENCAO_IVA SET ID_LAYOUT_COMPROVANTE_RETENCAO = NULL", 40,
       semLayout},
      {"DELETE FROM VORTA_FIS.PARAMETRO_RETENCAO_IVA", 40, semLayout},
  };
  for (const auto& caso : casos) {
    db.exec(caso.preparo);
    // The message must be announced before the call that shows it; the call then ends in EAbort.
    ui.expectDlg(mtError, caso.mensagem);
    EXPECT_THROW(ImprimeComprovanteRetencao(caso.relacionamento, false), EAbort) << caso.preparo;
  }
  EXPECT_TRUE(RecordedPrintJobs().empty());
}

}  // namespace
}  // namespace vorta
