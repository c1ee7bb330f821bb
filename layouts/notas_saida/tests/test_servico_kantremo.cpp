// Kantremo's service-note form printing the stand-alone service notes handed
// over, read back from the pages of its one job, and the electronic-document
// situation it leaves.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "frame/DialogosDeImpressao.h"
#include "frame/RotinasBD.h"
#include "frame/tests/FrameTestPrint.h"
#include "frame/tests/PlanCheck.h"
#include "layouts/notas_saida/U_ImpressaoNotaSaidaAvulsaServicoKantremo.h"
#include "layouts/tests/NotasFaturadas.h"
#include "layouts/tests/PaginasImpressas.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

// Reads up to n characters at line l, column c, both counted from 1 as on the printed form. A line
// or column past the printed text gives an empty string, and a line that ends early gives a
// shorter one, so a missing field shows up as a failed comparison, not an out-of-range read.
std::string EmServico(const std::vector<std::string>& pagina, int l, int c, size_t n) {
  if (l < 1 || static_cast<size_t>(l) > pagina.size()) return "";
  const std::string& linha = pagina[l - 1];
  if (static_cast<size_t>(c) > linha.size()) return "";
  return linha.substr(c - 1, n);
}

// Service notes 900 and 901 of client 10 (entity 100), each with its
// electronic document waiting to be sent.
class ServicoKantremo : public StandaloneTest {
 protected:
  ServicoKantremo() {
    // These are updates, so entity 100 and client 10 must already exist when the constructor runs;
    // an update that matches no row would change nothing.
    db.exec(
        "UPDATE VORTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 100, NOME = 'CLIENTE DEZ LTDA', "
        "ENDERECO = 'RUA A 10', CIDADE = 'DOURADOS', UF = 'MS', CEP = '79800000', "
        "INSCRICAO_ESTADUAL = '283000001' WHERE ID_ENTIDADE = 100");
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET CGC = '12.345.678/0001-90', TIPO_PESSOA = 'J' "
        "WHERE CODIGO_CLIENTE = 10");
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO) "
        "VALUES (5933, 'PRESTACAO DE SERVICO DE ABATE')");
    // The sequence number doubles as the document id, and the printed number is 3421 higher: 900
    // prints as 4321 and 901 as 4322. The emission date 45366 is a day serial that prints as
    // 15/03/2024.
    for (int n : {900, 901}) {
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
          "CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, ORIGEM, CODIGO_NATUREZA_OPERACAO, "
          "VALOR_TOTAL, ID_NOTA_FISCAL) VALUES (:N, :N + 3421, 1, 10, 'A', 45366, 'M', 5933, "
          "1500, :N)",
          {{"N", Variant(n)}});
      db.exec(
          "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) "
          "VALUES (:N, 1, 'E')",
          {{"N", Variant(n)}});
      // The rows under key 3 choose the notes to print: a test that deletes the row for 901 gets
      // only note 900.
      db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (3, :N)", {{"N", Variant(n)}});
    }
    // Only note 900 gets a tax row, 5% of 1500 being 75, so that note 901 exercises the zero
    // amounts on the tax line.
    db.exec(
        "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, "
        "CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, "
        "IMPOSTO_DEBITADO) VALUES (900, 11, 1, '5933', 1500, 5, 75)");
  }

  // Adds one service item to a note. The total is also stored as the unit value, whatever the
  // quantity, so 30 units with a total of 900 carry a unit value of 900.
  void Servico(int nota, const std::string& descricao, double quantidade, double total) {
    // The counter runs across both notes, keeping item ids unique and rising in call order.
    ++item_;
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO ("
        "SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, QUANTIDADE, "
        "VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO) VALUES (:I, :N, "
        "'S', :D, :Q, :T, :T, 'UN', 77)",
        {{"I", Variant(item_)},
         {"N", Variant(nota)},
         {"D", Variant(descricao)},
         {"Q", Variant(quantidade)},
         {"T", Variant(total)}});
  }

  // Runs the form to the end with the dialog confirmed and returns the text as pages of lines.
  // Items must be inserted beforehand.
  std::vector<std::vector<std::string>> Imprime() {
    TF_Nota_Avulsa& lista = Lista();
    // the component's setup asks the screen's printer dialog, as it does
    // once the library is loaded
    InstalaDialogosDeImpressao();
    StartPrintRecorder();
    // The answer has to be queued before the call, because the dialog comes up while the form is
    // printing.
    ui.expectFileDialog("TPrintDialog").confirm();
    ImpressaoNotaSaidaAvulsaServicoKantremo(&lista, &rd);
    return Paginas(rd.Texto());
  }

  // Joins the documents' situations in id order, one letter each: the first is note 900's and the
  // second 901's. "AE" thus means that 900 was marked and 901 still waits.
  std::string Situacoes() {
    std::string s;
    auto q = AbreQuery("SELECT SITUACAO FROM VORTA_NFE.NOTA_FISCAL ORDER BY ID_NOTA_FISCAL");
    for (q->First(); !q->Eof(); q->Next()) s += q->FieldByName("SITUACAO")->AsString();
    return s;
  }

  // Kept in the fixture so that a test can still inspect its text, page settings and open state
  // after the print call has returned or thrown.
  TRDprint rd;
  int item_ = 0;
};

TEST_F(ServicoKantremo, EachNoteStartsAPageWithItsHeaderItemsObservationsAndIss) {
  const std::string longa = std::string(84, 'A') + std::string(84, 'B') + "C";
  Servico(900, "ABATE DE BOVINOS", 30, 900);
  Servico(900, longa, 0, 600);
  // three slices of 140: each on its own line, none printed over another
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :O WHERE SEQUENCIAL_NOTA_SAIDA = 900",
      {{"O", Variant(std::string(140, 'X') + std::string(140, 'Y') + "ZZ")}});
  Servico(901, "DESOSSA", 1, 1500);
  const auto paginas = Imprime();
  // Stops the test on a wrong page count, since the loop below indexes the pages directly.
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(rd.TamanhoQteLinhas, 64);
  EXPECT_EQ(rd.TamanhoQteLPP, Oito);
  // Pages count from 0 here, while lines and columns count from 1. Blanks inside an expected text
  // matter: they pin the padding and right alignment of the field.
  struct Campo {
    size_t pagina;
    int linha, coluna;
    std::string texto;
  } campos[] = {
      {0, 13, 2, "PRESTACAO DE SERVICO DE ABATE "},
      {0, 13, 42, "5933"},
      {0, 13, 60, "15/03/2024"},
      {0, 13, 140, "4321"},
      {0, 16, 13, "100 - CLIENTE DEZ LTDA"},
      {0, 17, 13, "RUA A 10"},
      {0, 17, 100, "DOURADOS"},
      {0, 17, 150, "MS"},
      {0, 18, 13, "12.345.678/0001-90"},
      {0, 18, 75, "283000001"},
      {0, 22, 1, " 000077"},
      {0, 22, 20, "    030"},
      {0, 22, 31, "ABATE DE BOVINOS"},
      {0, 22, 124, "    900,00"},
      {0, 23, 20, "       "},  // no quantity
      {0, 23, 31, std::string(84, 'A')},
      {0, 24, 31, std::string(84, 'B')},
      {0, 25, 31, "C "},
      {0, 25, 150, "    600,00"},  // on the description's last line
      {0, 47, 2, std::string(140, 'X')},
      {0, 48, 2, std::string(140, 'Y')},
      {0, 49, 2, "ZZ"},
      {0, 54, 30, "1.500,00"},
      {0, 54, 48, "    005"},
      {0, 54, 79, "     75,00"},
      {0, 54, 150, "  1.500,00"},
      // the second note on a page of its own, without an ISS row
      {1, 13, 140, "4322"},
      {1, 22, 31, "DESOSSA"},
      {1, 54, 30, "   0,00"},
      {1, 54, 79, "      0,00"},
      {1, 54, 150, "  1.500,00"},
  };
  for (const Campo& c : campos)
    EXPECT_EQ(EmServico(paginas[c.pagina], c.linha, c.coluna, c.texto.size()), c.texto)
        << "page " << c.pagina + 1 << ", line " << c.linha << ", column " << c.coluna;
  EXPECT_EQ(Situacoes(), "AA");
}

TEST_F(ServicoKantremo, ItemsPastTheAreaContinueUnderARepeatedHeader) {
  // 24 items fill lines 22 to 45; the 25th opens a page under the header.
  for (int i = 1; i <= 25; ++i) Servico(900, "SERVICO " + std::to_string(i), 1, 10);
  // Leaves note 900 alone in the run, so the second page can only be its continuation.
  db.exec("DELETE FROM VORTA.CLAUSULA_IN WHERE NUMERO = 901");
  const auto paginas = Imprime();
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(EmServico(paginas[0], 45, 31, 10), "SERVICO 24");
  // An empty result means that the line ends before column 150 or is not there at all; even blanks
  // printed at that spot would fail.
  EXPECT_EQ(EmServico(paginas[0], 54, 150, 10), "");  // the tax line only on the last page
  EXPECT_EQ(EmServico(paginas[1], 13, 140, 4), "4321");
  EXPECT_EQ(EmServico(paginas[1], 16, 13, 22), "100 - CLIENTE DEZ LTDA");
  EXPECT_EQ(EmServico(paginas[1], 22, 31, 10), "SERVICO 25");
  // The total comes from the note's own value, not from its items: 25 items of 10 would add up to
  // just 250.
  EXPECT_EQ(EmServico(paginas[1], 54, 150, 10), "  1.500,00");
  // The document of 901, taken out of the selection, keeps its situation.
  EXPECT_EQ(Situacoes(), "AE");
}

// The clerk cancels the printer's set-up: nothing printed, no note marked.
TEST_F(ServicoKantremo, ACancelledSetUpPrintsAndMarksNothing) {
  Servico(900, "SERVICO 1", 1, 10);
  TF_Nota_Avulsa& lista = Lista();
  InstalaDialogosDeImpressao();
  StartPrintRecorder();
  const std::string antes = Situacoes();
  ui.expectFileDialog("TPrintDialog").cancel();
  // Called directly, not through Imprime, which would queue a confirmation and read pages that do
  // not exist here.
  EXPECT_THROW(ImpressaoNotaSaidaAvulsaServicoKantremo(&lista, &rd), EAbort);
  EXPECT_TRUE(RecordedPrintJobs().empty());
  EXPECT_EQ(Situacoes(), antes);
  // Guards the comparison above: had the documents started out as "AA", an unchanged value would
  // not show that marking was skipped.
  EXPECT_NE(antes, "AA");
}

// A run that fails at its second note delivers nothing and leaves the first
// note's electronic document as it was.
TEST_F(ServicoKantremo, ARunStoppedHalfwayDeliversAndMarksNothing) {
  Servico(900, "SERVICO 1", 1, 10);
  Servico(901, "SERVICO 2", 1, 10);
  // Set up after the fixture's inserts, so that it is the form's own write to document 901 that
  // fails.
  FalhaAoGravar(db.connection().Native(), "vorta_nfe.nota_fiscal", "ID_NOTA_FISCAL", 901);
  TF_Nota_Avulsa& lista = Lista();
  InstalaDialogosDeImpressao();
  StartPrintRecorder();
  ui.expectFileDialog("TPrintDialog").confirm();
  EXPECT_ANY_THROW(ImpressaoNotaSaidaAvulsaServicoKantremo(&lista, &rd));
  EXPECT_TRUE(RecordedPrintJobs().empty());
  // The report must not stay open after the error.
  EXPECT_FALSE(rd.Aberto());
  // Note 900 comes first, so its "E" shows that no mark survives from the part of the run before
  // the failure.
  EXPECT_EQ(Situacoes(), "EE");
}

TEST_F(ServicoKantremo, PrintingReadsNoLargeTableWhole) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  Servico(900, "ABATE DE BOVINOS", 30, 900);
  // Puts the first Lista call ahead of the checked span; Imprime calls it again inside.
  Lista();
  SemVarreduras(db.connection(), grandes, {}, [&] { Imprime(); });
  // Confirms that the checked run really printed and marked both notes, as a run that did nothing
  // would read no table either.
  EXPECT_EQ(Situacoes(), "AA");
}

}  // namespace
}  // namespace vorta
