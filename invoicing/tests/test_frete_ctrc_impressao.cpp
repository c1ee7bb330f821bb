/*
 * Prints freight documents from the list form and checks the recorded text by line and column. A
 * test puts its data on file, opens the form with Abre, selects rows and clicks B_Print or
 * b_visualiza; Paginas then splits the recorded job and Em reads single fields from it. The
 * situation in the database is checked too, because printing turns 'P' into 'I' while a preview
 * leaves it. Expected dialogs are announced before the click that raises them.
 */
#include <string>
#include <vector>

#include "frame/tests/FrameTestPrint.h"
#include "invoicing/tests/test_frete_ctrc_fixture.h"
#include "platform/report/Printer.h"
#include "platform/ui/Interaction.h"

namespace vorta {
namespace {

// Puts documents 11, 12 and 13 on file under keys 101 to 103, in situation 'P'. The list shows
// them at positions 0 to 2, so Seleciona({0}) picks the row that Situacao(1) reads.
class FreteImpressaoTest : public FreteTest {
 protected:
  FreteImpressaoTest() {
    db.exec("UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'DOURADOS' WHERE CODIGO_EMPRESA = 1");
    Documento(1, 11);
    Documento(2, 12);
    Documento(3, 13);
  }

  // The pages of the only print job of `device`, each a list of lines.
  std::vector<std::vector<std::string>> Paginas(const std::string& device = "Printer") {
    std::vector<std::vector<std::string>> paginas;
    for (const PrintJob& job : RecordedPrintJobs()) {
      if (job.Device != device) continue;
      paginas.emplace_back();
      // The added newline closes the last line, which would otherwise stay in pendente_ and be
      // missing from its page.
      for (char c : job.Text + "\n") {
        if (c == '\f') {
          paginas.emplace_back();
        } else if (c == '\n') {
          paginas.back().push_back(pendente_);
          pendente_.clear();
        } else {
          pendente_ += c;
        }
      }
    }
    return paginas;
  }

  // The text at a line and column of a page, `tamanho` characters long.
  static std::string Em(const std::vector<std::string>& pagina, int linha, int coluna,
                        size_t tamanho) {
    // Lines and columns count from 1: Em(p, 3, 77, 6) reads p[2] from index 76. A position past
    // the end gives an empty string, and substr cuts a length that runs over, so a size of 100
    // here means the rest of the line.
    if (linha < 1 || static_cast<size_t>(linha) > pagina.size()) return "";
    const std::string& l = pagina[static_cast<size_t>(linha - 1)];
    if (static_cast<size_t>(coluna - 1) >= l.size()) return "";
    return l.substr(static_cast<size_t>(coluna - 1), tamanho);
  }

  std::string pendente_;
};

TEST_F(FreteImpressaoTest, PrintingGivesOnePagePerDocumentInListOrderAndMarksThemPrinted) {
  db.exec(
      "UPDATE VORTA_PEC.FRETE_CTRC SET ALIQUOTA = 12, BASE_CALCULO = 250, VALOR_ICMS = 30, "
      "VALOR_SUBTOTAL = 250, PESO_FRETE = 1200.5, QUEMPAGA = 1, TOTAL_FATURA = 9876.5 "
      "WHERE ID_FRETE_CTRC = 102");
  TF_Fretes_CTRC& f = Abre();
  Seleciona({2, 0, 1});
  f.B_Print->userClick();

  for (int id : {1, 2, 3}) EXPECT_EQ(Situacao(id), "I");
  auto paginas = Paginas();
  ASSERT_EQ(paginas.size(), 3u);
  EXPECT_EQ(Em(paginas[0], 3, 77, 6), "000011");
  EXPECT_EQ(Em(paginas[1], 3, 77, 6), "000012");
  EXPECT_EQ(Em(paginas[2], 23, 77, 6), "000013");

  const auto& p = paginas[0];
  EXPECT_EQ(Em(p, 7, 57, 8), "DOURADOS");
  EXPECT_EQ(Em(p, 7, 74, 11), "15  03 2024");
  EXPECT_EQ(Em(p, 9, 13, 12), "REMETENTE UM");
  EXPECT_EQ(Em(p, 11, 13, 12), "CAMPO GRANDE");
  EXPECT_EQ(Em(p, 11, 65, 2), "MS");
  EXPECT_EQ(Em(p, 15, 13, 8), "RUA B 20");
  EXPECT_EQ(Em(p, 22, 15, 1), "X");
  EXPECT_EQ(Em(p, 35, 44, 6), "100,00");
  EXPECT_EQ(Em(p, 35, 59, 10), "");  // no rate, no ICMS figures
  EXPECT_EQ(Em(p, 38, 6, 5), "CAMPO");
  EXPECT_EQ(Em(p, 38, 46, 5), "SAMPA");

  const auto& q = paginas[1];
  EXPECT_EQ(Em(q, 22, 26, 1), "X");
  EXPECT_EQ(Em(q, 22, 15, 1), " ");
  EXPECT_EQ(Em(q, 27, 77, 7), "9876,50");
  EXPECT_EQ(Em(q, 35, 5, 7), "1200,50");
  EXPECT_EQ(Em(q, 35, 59, 6), "250,00");
  EXPECT_EQ(Em(q, 35, 68, 4), "12,0");
  EXPECT_EQ(Em(q, 35, 79, 5), "30,00");
}

TEST_F(FreteImpressaoTest, RemarksRunOverSevenLinesAndStopAt390Characters) {
  std::string obs;
  for (int i = 0; i < 40; ++i) obs += "ABCDEFGHI" + std::to_string(i % 10);
  db.exec(
      "UPDATE VORTA_PEC.FRETE_CTRC SET OBSERVACAO = :O, NUMERO_RNTRC = '777', "
      "SEGURADORA = 'SEGURA', RESPONSAVEL_SEGURO = 3 WHERE ID_FRETE_CTRC = 102",
      {{"O", Variant(std::string("CARGA\r\nFRAGIL"))}});
  db.exec("UPDATE VORTA_PEC.FRETE_CTRC SET OBSERVACAO = :O WHERE ID_FRETE_CTRC = 101",
          {{"O", Variant(obs)}});
  TF_Fretes_CTRC& f = Abre();
  Seleciona({0, 1});
  f.B_Print->userClick();
  auto paginas = Paginas();
  ASSERT_EQ(paginas.size(), 2u);
  const auto& p = paginas[0];
  EXPECT_EQ(Em(p, 40, 59, 100), obs.substr(0, 54));
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Em(p, 41 + i, 57, 100), obs.substr(54 + 56 * static_cast<size_t>(i), 56)) << i;
  EXPECT_EQ(p.size(), 46u);  // characters 391 to 400 are not printed
  EXPECT_EQ(Em(paginas[1], 40, 59, 100), "CARGA  FRAGIL RNTRC 777 SEGURADORA SEGURA RESPONSAVEL");
  EXPECT_EQ(Em(paginas[1], 41, 57, 100), "SEGURO DESTINATARIO");
}

// Each text stays in its box of the form, a blank short of the next field
// of its line: the cargo's nature never prints under the volumes ("Carne
// bovina re0friada"), the packing under the weight, the plate's town over
// the plate, the company's town over the date. Numbers print whole.
TEST_F(FreteImpressaoTest, LongTextsStayInTheirBoxes) {
  db.exec("UPDATE VORTA_PEC.NATUREZA_CARGA SET DESCRICAO = 'Carne bovina resfriada'");
  db.exec(
      "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES "
      "(9, 'SAO JOSE DO RIO PRETO DO NORTE', 'SP')");
  db.exec(
      "UPDATE VORTA_PEC.FRETE_CTRC SET QTDE_VOLUMES = 120, ESPECIE = 'CAIXAS DE PAPELAO ON', "
      "PESO_FATURA = 15330, M3_LITROS = 12, NOTA_SAIDA_TRANSPORTADA = 204, "
      "MARCA_VEICULO = 'MERCEDES-BENZ A', PLACA = 'ABC1D23456', ID_CIDADE_PLACA = 9 "
      "WHERE ID_FRETE_CTRC = 101");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'SAO JOSE DOS CAMPOS' WHERE CODIGO_EMPRESA = 1");
  TF_Fretes_CTRC& f = Abre();
  Seleciona({0});
  f.B_Print->userClick();
  auto paginas = Paginas();
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  struct Caixa {
    int linha, coluna;
    std::string texto;  // up to the next field, blanks included
  };
  for (const Caixa& c : std::vector<Caixa>{
           {7, 57, "SAO JOSE DOS CAM "},
           {27, 5, "Carne bovina r "},
           {27, 20, "120      "},
           {27, 29, "CAIXAS DE PAPELAO "},
           {27, 47, "15330,00  "},
           {27, 57, "12   "},
           {27, 62, "000204"},
           {31, 5, "MERCEDES-BENZ A     "},
           {31, 25, "ABC1D23456  SAO JOSE DO RIO PRE "},
           {31, 78, "SP"},
       })
    EXPECT_EQ(Em(p, c.linha, c.coluna, c.texto.size()), c.texto) << c.linha << ", " << c.coluna;
}

TEST_F(FreteImpressaoTest, RuralPropertyRecipientWithoutAddressPrintsTheProperty) {
  db.exec("INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (3, 'BONITO', 'MS')");
  // The printed town is reached through the property's CEP: 79290-000 leads to town 3, BONITO in
  // MS. The recipient itself is in SAO PAULO, SP, so these values cannot come from its own
  // address.
  db.exec("INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('79290-000', 3)");
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
      "CEP, INSCRICAO_PRODUTOR) VALUES (8, 2, 'FAZENDA BOA VISTA', '79290-000', 'IP-55')");
  db.exec(
      "UPDATE VORTA_PEC.FRETE_CTRC SET PROPRIEDADE_RURAL_DESTINATARIO = 1, "
      "ID_PROPRIEDADE_DESTINATARIO = 8 WHERE ID_FRETE_CTRC = 101");
  TF_Fretes_CTRC& f = Abre();
  Seleciona({0});
  f.B_Print->userClick();
  auto paginas = Paginas();
  ASSERT_EQ(paginas.size(), 1u);
  const auto& p = paginas[0];
  EXPECT_EQ(Em(p, 15, 13, 20), "FAZENDA BOA VISTA");
  EXPECT_EQ(Em(p, 16, 13, 6), "BONITO");
  EXPECT_EQ(Em(p, 16, 65, 2), "MS");
  EXPECT_EQ(Em(p, 17, 13, 18), "44.444.444/0001-44");  // the owner's, the property has none
  EXPECT_EQ(Em(p, 17, 61, 5), "IP-55");
}

TEST_F(FreteImpressaoTest, PreviewNeitherGeneratesTitlesNorMarks) {
  PagadorDoGrupo();  // a print would ask for the titles
  TF_Fretes_CTRC& f = Abre();
  Seleciona({0});
  EXPECT_EQ(f.b_visualiza->Hint, "Visualiza o frete");
  EXPECT_EQ(f.B_Print->Hint, "Imprime o Frete");
  // The page is recorded under the device Preview. The unchanged 'P' and the empty TITULO_PAGAR
  // show that the other steps of a print did not run.
  f.b_visualiza->userClick();
  EXPECT_EQ(Situacao(1), "P");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 0);
  EXPECT_EQ(Paginas("Preview").size(), 1u);
  EXPECT_TRUE(Paginas("Printer").empty());  // its window cannot print
}

TEST_F(FreteImpressaoTest, UnknownLayoutIsReportedAfterTheDocumentsAreFinalized) {
  // No layout has this name. The document is marked before the layout fails, and the error does
  // not undo it: the situation stays 'I' although no job was recorded.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_CTRC = ' Impressao_CTRC_Inexistente '");
  TF_Fretes_CTRC& f = Abre();
  Seleciona({0});
  ui.expectDlg(mtError,
               "Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes "
               "Rodoviário de Cargas!")
      .reply(mrOk);
  f.B_Print->userClick();
  EXPECT_EQ(Situacao(1), "I");
  EXPECT_TRUE(RecordedPrintJobs().empty());
}

// Three rows are listed but none is clicked: opening the list selects nothing for printing, and
// the refusal leaves document 11 at 'P'.
TEST_F(FreteImpressaoTest, NothingSelectedIsRefused) {
  TF_Fretes_CTRC& f = Abre();
  ui.expectDlg(mtInformation, "ATENÇÃO: É necessário selecionar o(s) frete(s) !").reply(mrOk);
  f.B_Print->userClick();
  EXPECT_EQ(Situacao(1), "P");
}

}  // namespace
}  // namespace vorta
