// Duplicatas printed from the invoiced-note list's "&Duplicata" button on the
// customers' forms: the text files sent to the character printer read back
// byte for byte, the positioned forms read back from their print jobs.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frame/RotinasClausulaIn.h"
#include "frame/tests/FrameTestPrint.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/tests/InvoicingTest.h"
#include "layouts/bancos/U_Impressao_Duplicata_Amastel.h"
#include "layouts/bancos/U_Impressao_Duplicata_Ostravel.h"
#include "layouts/bancos/U_Impressao_Duplicata_Rusmelo.h"
#include "layouts/bancos/U_Impressao_Duplicata_Ulvenor.h"
#include "layouts/bancos/U_Impressao_Duplicata_Velmora.h"
#include "layouts/tests/PaginasImpressas.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"
#include "platform/os/ImpressaoTexto.h"
#include "platform/report/Extenso.h"
#include "platform/ui/DBGrids.h"

namespace vorta {
namespace {

using Pagina = std::vector<std::string>;

// Maps the names stored in IMPRIME_DUPLICATA to the layout functions. Imprime writes one of these
// names to the configuration before it clicks the button.
const ExportEntry kExportsDuplicatas[] = {
    {"ex_impressao_duplicata_rusmelo", reinterpret_cast<void*>(&Impressao_Duplicata_Rusmelo)},
    {"ex_impressao_duplicata_ulvenor", reinterpret_cast<void*>(&Impressao_Duplicata_Ulvenor)},
    {"ex_impressao_duplicata_ostravel", reinterpret_cast<void*>(&Impressao_Duplicata_Ostravel)},
    {"ex_impressao_duplicata_amastel", reinterpret_cast<void*>(&Impressao_Duplicata_Amastel)},
    {"ex_impressao_duplicata_velmora", reinterpret_cast<void*>(&Impressao_Duplicata_Velmora)},
};

std::string EmDuplicata(const Pagina& pagina, int linha, int coluna) {
  return TextoEm(pagina, linha, coluna);
}

// Romaneio 500 of the meat company with notes 5000 (titles 71: 1.234,50 due
// in 30 days; 72: 100,00 due on emission, already printed) and 5001 (title
// 73: 987.654.321,99) of client 10, a company in Campo Grande billed in
// Dourados.
class Duplicatas : public InvoicingTest {
 protected:
  // Redirects printing, files and commands to the test first, then builds the data. No real
  // printer or shared folder is touched by a run.
  Duplicatas() {
    ExportsDaBiblioteca(kExportsDuplicatas);
    StartPrintRecorder();
    pasta = Folders::TempFolder() + "duplicatas";
    std::filesystem::create_directories(pasta);
    // Forms that write to the spool take their folder from this variable; their Dup.txt is
    // expected under it.
    setenv("VORTA_SPOOL_DIR", (pasta + "/spool").c_str(), 1);
    diretorio = std::filesystem::current_path();
    // The Rusmelo form writes Dup.txt to the working directory, so that directory moves into the
    // test's folder too. The old one is kept for the destructor.
    std::filesystem::current_path(pasta);
    // The recorder takes the place of the shell: it keeps the print command's arguments and
    // answers with the result a test sets.
    Shell::SetRunner(&impressora);

    // Note 5001 is added to the same order 5000, so both notes share the order's representative,
    // collection type and payment condition.
    Romaneio(500, Estado::Faturado);
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
        "CODIGO_EMPRESA, SITUACAO, ORIGEM, SEQUENCIAL_ROMANEIO) VALUES (5001, 5001, 5000, 1, "
        "'G', 'A', 500)");
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE, "
        "ESPECIE, OPERACAO) VALUES (3, 'VENDA', '1', 'NF', 'V')");
    // Without a WHERE clause this reaches both notes, which is why it must follow the insert of
    // 5001. Day 45366 is 15/03/2024.
    db.exec(
        "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 10, VALOR_TOTAL = 1334.5, "
        "DATA_EMISSAO = 45366, DATA_SAIDA = 45367, SEQUENCIAL_CATEGORIA_PEDIDO = 3, SERIE = '1', "
        "ESPECIE = 'NF'");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 7");
    db.exec("INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (1, 55, 'BRASIL')");
    db.exec("UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 1");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, ALTERAR_NOTA_SAIDA) "
        "VALUES (1, 'VORTA', 1)");
    // The billing address differs from the main one in street, city and postal code, so that a
    // form using the wrong one is noticed.
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET CGC = '12345678000199', TIPO_PESSOA = 'J', "
        "INSCRICAO_ESTADUAL = '283445', ENDERECO = 'RUA UM', NUMERO = '10', BAIRRO = 'CENTRO', "
        "CIDADE = 'CAMPO GRANDE', UF = 'MS', CEP = '79000-000', CODIGO_CIDADE = 1, "
        "ENDERECO_COBRANCA = 'AV DA COBRANCA', NUMERO_COBRANCA = '99', CEP_COBRANCA = 79800, "
        "CIDADE_COBRANCA = 'DOURADOS', UF_COBRANCA = 'MS'");
    db.exec(
        "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES "
        "(5002704, 1, 'CAMPO GRANDE', 'MS')");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES "
        "(7, 'CARTEIRA', 'CA')");
    // Title 73's amount is this large so that its wording needs more than one line of 90
    // characters; title 71's fits on one.
    Titulo(71, 5000, "5000-1", 1234.5, 30, "'G'");
    Titulo(72, 5000, "5000-2", 100, 0, "NULL");
    Titulo(73, 5001, "5001-1", 987654321.99, 60, "'G'");
  }
  // The working directory is restored before its folder is removed. The runner is reset because it
  // points at a member of this object, which is about to be destroyed.
  ~Duplicatas() override {
    std::filesystem::current_path(diretorio);
    Shell::SetRunner(nullptr);
    StopPrintRecorder();
    unsetenv("VORTA_SPOOL_DIR");
    std::filesystem::remove_all(pasta);
  }

  // The situation is spliced into the SQL as it stands, so callers pass a literal with its quotes,
  // or NULL. The due date is the issue date plus prazo days: 30 gives 14/04/2024 and 60 gives
  // 14/05/2024.
  void Titulo(int titulo, int nota, const std::string& numero, double valor, int prazo,
              const std::string& situacao) {
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, "
        "NUMERO_TITULO, VALOR, DATA_EMISSAO, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA, "
        "MORA_DIARIA, SITUACAO_DUPLICATA) VALUES (:T, 10, :N, :V, 45366, :D, 7, 1.5, " +
            situacao + ")",
        {{"T", Variant(titulo)},
         {"N", Variant(numero)},
         {"V", Variant(valor)},
         {"D", Variant(TDateTime(45366 + prazo))}});
    // The link names order 5000 for whichever note is given, as both notes belong to it.
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, 5000, :S)",
        {{"T", Variant(titulo)}, {"S", Variant(nota)}});
  }

  // The clerk picks the notes in the list and clicks "&Duplicata" with the
  // configured layout.
  void Imprime(const std::string& exportacao, std::vector<int> notas = {5000, 5001}) {
    // The layout is configured before each click, so one open list can print on several forms in
    // turn.
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_DUPLICATA = :E", {{"E", Variant(exportacao)}});
    // The list is opened once per test; later calls reuse it, and with it whatever state an
    // earlier run left in the form.
    if (!aberta) {
      aberta = true;
      FaturamentoNoRomaneio(500);
      // An instance left in the global is freed before it is replaced.
      if (F_Nota_Faturada) F_Nota_Faturada->Free();
      F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
      F_Nota_Faturada->Show();
    }
    TcxGridDBTableView* view = F_Nota_Faturada->cxGrid1DBTableView1;
    view->ClearSelection();
    TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
    const int indice = q->FieldByName("NOTA_SAIDA")->Index();
    // Gives the dataset record behind each row of the grid: row i of the view shows record
    // linhas[i].
    const std::vector<int> linhas = view->DataRecNos();
    bool primeira = true;
    for (int nota : notas)
      for (size_t i = 0; i < linhas.size(); ++i)
        if (q->RowValue(linhas[i], indice).AsInteger() == nota) {
          // The first row is clicked plainly and the following ones with Ctrl, which adds them to
          // the selection. A note that is not in the list selects nothing.
          view->userClickRow(static_cast<int>(i), primeira ? ssNone : ssCtrl);
          primeira = false;
        }
    F_Nota_Faturada->b_imprime_duplicata->userClick();
  }

  // What the character printer got: the file handed to the raw print
  // command, split into its duplicata blocks (lines without their CR LF).
  std::vector<Pagina> Blocos() {
    // Exactly one print command is expected since the calls were last cleared, so tests that print
    // repeatedly clear them between runs.
    EXPECT_EQ(impressora.Calls.size(), 1u);
    if (impressora.Calls.empty()) return {};
    // The file's path is the last argument of the recorded command.
    const std::string bytes = ReadFileText(impressora.Calls.back().back());
    std::vector<std::string> linhas;
    size_t inicio = 0;
    // Splits at CR LF and converts each line from the file's code page 1252. Bytes after the last
    // CR LF would be left over, which the next check reports.
    for (size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
      linhas.push_back(Cp1252ToUtf8(bytes.substr(inicio, fim - inicio)));
    EXPECT_EQ(inicio, bytes.size()) << "every line ends with CR LF";
    EXPECT_FALSE(linhas.empty());
    if (linhas.empty()) return {};
    // The file closes with one control line that belongs to no block. It is removed before the
    // blocks are counted: three titles give 3 x 36 + 1 = 109 lines.
    EXPECT_EQ(linhas.back(), "\x1b\x12");
    linhas.pop_back();
    EXPECT_EQ(linhas.size() % 36, 0u);
    std::vector<Pagina> blocos;
    // Takes whole blocks only, so a file of the wrong length fails the check above without reading
    // past its end.
    for (size_t i = 0; i + 36 <= linhas.size(); i += 36) {
      blocos.emplace_back(linhas.begin() + static_cast<long>(i),
                          linhas.begin() + static_cast<long>(i + 36));
      EXPECT_EQ(blocos.back()[0], "\x1b\x0f");
    }
    return blocos;
  }

  // Each print job's single page.
  std::vector<Pagina> Trabalhos() {
    // Reads the first page of each recorded job; every job recorded so far in the test is
    // included, not just the latest run's.
    std::vector<Pagina> paginas;
    for (const PrintJob& job : RecordedPrintJobs()) paginas.push_back(Paginas(job.Text)[0]);
    return paginas;
  }

  // NULL reads as "-", which keeps one character per title when results are joined: "I-I" means 71
  // and 73 are marked and 72 has no situation.
  std::string SituacaoDuplicata(int titulo) {
    return db
        .value(
            "SELECT NVL(SITUACAO_DUPLICATA, '-') FROM VORTA_FIN.TITULO_RECEBER "
            "WHERE SEQUENCIAL_TITULO_RECEBER = " +
            std::to_string(titulo))
        .AsString();
  }

  // Gets the wording from the same component library instead of repeating it by hand; the tests
  // compare where the form puts and cuts it.
  static std::string Extenso(double valor) {
    TExtenso e(nullptr);
    return UpperCase(e.GetExtenso(valor));
  }

  std::string pasta;
  std::filesystem::path diretorio;
  // Set once the list has been opened. A test that opens the list itself sets it too.
  bool aberta = false;
  ShellRecorder impressora;
};

// The duplicata counts from 0, as it indexes the blocks or jobs, while line and column count from
// 1.
struct CampoDuplicata {
  int duplicata, linha, coluna;
  std::string texto;
};

// One form's expectations: the file it must send, the fields in it and the marks it must leave.
struct CasoTexto {
  const char* exportacao;
  std::string arquivo;  // where the file was written
  std::vector<CampoDuplicata> campos;
  std::string marcas;  // SITUACAO_DUPLICATA of titles 71, 72, 73 afterwards
};

// Each text-file form: the three titles in note order, each in its block.
TEST_F(Duplicatas, TextFileFormsWriteABlockPerTitleAndSendTheFileToThePrinter) {
  const std::string extenso71 = Extenso(1234.5), extenso73 = Extenso(987654321.99);
  // These two guards keep the data meaningful: one wording has to fit on a line of 90 and the
  // other has to overflow it.
  ASSERT_LE(Length(extenso71), 90);
  ASSERT_GT(Length(extenso73), 90);
  const std::vector<CasoTexto> casos = {
      {"ex_impressao_duplicata_rusmelo",
       pasta + "/Dup.txt",
       {{0, 6, 91, "15/03/2024"},
        {0, 10, 39,
         "005000" + std::string(17, ' ') + "1.234,50" + std::string(17, ' ') + "5000-1" +
             std::string(9, ' ') + "14/04/2024"},
        {0, 17, 48, "CLIENTE DEZ"},
        {0, 18, 48, "RUA UM"},
        {0, 19, 48, "CAMPO GRANDE" + std::string(54, ' ') + "MS"},
        {0, 20, 48, "CAMPO GRANDE - MS" + std::string(43, ' ') + "79000-000"},
        {0, 22, 48, "12345678000199" + std::string(43, ' ') + "283445"},
        {0, 21, 48, "RUA UM"},
        {0, 23, 1, ""},
        {0, 25, 48, extenso71},
        {0, 26, 1, ""},
        {0, 28, 1, ""},
        {1, 10, 39,
         "005000" + std::string(17, ' ') + "100,00" + std::string(17, ' ') + "5000-2" +
             std::string(9, ' ') + "15/03/2024"},
        {2, 10, 39,
         "005001" + std::string(17, ' ') + "987.654.321,99" + std::string(17, ' ') + "5001-1" +
             std::string(9, ' ') + "14/05/2024"},
        {2, 25, 48, Copy(extenso73, 1, 90)},
        {2, 26, 48, Copy(extenso73, 91, 90)},
        {2, 27, 48, Copy(extenso73, 181, 90)}},
       "I-I"},
      {"ex_impressao_duplicata_velmora",
       pasta + "/spool/Dup.txt",
       {{0, 8, 91, "15/03/2024"},
        {0, 11, 39,
         "005000" + std::string(17, ' ') + "1.234,50" + std::string(17, ' ') + "5000-1" +
             std::string(9, ' ') + "14/04/2024"},
        {0, 16, 48, "CLIENTE DEZ"},
        {0, 18, 48,
         "CAMPO GRANDE" + std::string(11, ' ') + "MS" + std::string(8, ' ') + "79000-000"},
        {0, 17, 48, "RUA UM"},
        {0, 19, 48, "CAMPO GRANDE - MS"},
        {0, 20, 48, "12345678000199" + std::string(43, ' ') + "283445"},
        {0, 21, 1, ""},
        {0, 22, 48, extenso71},
        {0, 23, 1, ""},
        {0, 25, 1, ""},
        {2, 22, 48, Copy(extenso73, 1, 90)},
        {2, 23, 48, Copy(extenso73, 91, 90)},
        {2, 24, 48, Copy(extenso73, 181, 90)}},
       "I-I"},
      {"ex_impressao_duplicata_ostravel",
       pasta + "/spool/Dup.txt",
       {{0, 7, 99, "15/03/2024"},
        {0, 11, 36,
         "005000" + std::string(17, ' ') + "1.234,50" + std::string(17, ' ') + "5000-1" +
             std::string(13, ' ') + "14/04/2024"},
        {0, 16, 40, "CLIENTE DEZ"},
        {0, 17, 40, "RUA UM 10" + std::string(57 + 10, ' ') + "CENTRO"},
        {0, 18, 40,
         "CAMPO GRANDE" + std::string(50 + 3, ' ') + "MS" + std::string(8, ' ') + "79000-000"},
        {0, 19, 40, "CAMPO GRANDE - MS"},
        {0, 20, 40, "12345678000199" + std::string(44, ' ') + "283445"},
        {0, 21, 1, ""},
        {0, 22, 40, extenso71},
        {0, 23, 1, ""},
        {0, 25, 1, ""},
        {2, 22, 40, Copy(extenso73, 1, 90)},
        {2, 23, 40, Copy(extenso73, 91, 90)},
        {2, 24, 40, Copy(extenso73, 181, 90)}},
       "G-G"},
  };
  for (const CasoTexto& c : casos) {
    SCOPED_TRACE(c.exportacao);
    // Blocos insists on a single call, so the previous form's command has to go first.
    impressora.Calls.clear();
    Imprime(c.exportacao);
    ASSERT_EQ(impressora.Calls.size(), 1u);
    // The command must name the file in the folder this form writes to, not just any file called
    // Dup.txt.
    EXPECT_EQ(impressora.Calls[0], ImpressaoTexto::Comando(c.arquivo));
    const std::vector<Pagina> blocos = Blocos();
    ASSERT_EQ(blocos.size(), 3u);
    // The rest of the line from the column on has to match exactly, so an unexpected field further
    // right fails as well.
    for (const CampoDuplicata& campo : c.campos)
      EXPECT_EQ(
          EmDuplicata(blocos[static_cast<size_t>(campo.duplicata)], campo.linha, campo.coluna),
          campo.texto)
          << "duplicata " << campo.duplicata << ", line " << campo.linha;
    EXPECT_EQ(SituacaoDuplicata(71) + SituacaoDuplicata(72) + SituacaoDuplicata(73), c.marcas);
    // Puts back the situation that the next form's marks are measured from. Title 72 is left alone
    // because none of these forms changes it.
    db.exec(
        "UPDATE VORTA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G' "
        "WHERE SEQUENCIAL_TITULO_RECEBER IN (71, 73)");
  }
}

// A commissioned shipment's notes without titles bill their total under the
// note's number, and nothing is marked; with nothing at all to print the
// printer still gets the file, holding only the switch-off line.
TEST_F(Duplicatas, NotesWithoutTitlesOfACommissionedShipmentPrintTheirTotal) {
  // Only the links go; the titles themselves remain and can still be checked for marks at the end.
  db.exec("DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER");
  Imprime("ex_impressao_duplicata_rusmelo");
  // The order has no commissioned representative yet, so the notes are not printed in place of
  // their titles and no block is written.
  EXPECT_EQ(ReadFileText(impressora.Calls.at(0).back()), "\x1b\x12\r\n");

  db.exec(
      "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, "
      "ID_TIPO_COMISSAO) VALUES (3, 'REPRESENTANTE TRES', 3)");
  // Ties the order to the representative just added, whose commission type makes the note print by
  // its total.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 3");
  impressora.Calls.clear();
  Imprime("ex_impressao_duplicata_rusmelo", {5000});
  const std::vector<Pagina> blocos = Blocos();
  ASSERT_EQ(blocos.size(), 1u);
  // The note stands in for a title: its total of 1.334,50 as the value, its number without an
  // instalment suffix, and the issue date as the due date.
  EXPECT_EQ(EmDuplicata(blocos[0], 10, 39), "005000" + std::string(17, ' ') + "1.334,50" +
                                                std::string(17, ' ') + "5000" +
                                                std::string(9, ' ') + "15/03/2024");
  EXPECT_EQ(SituacaoDuplicata(71) + SituacaoDuplicata(73), "GG");
}

// The notes without titles stand in for one run: once the titles are there,
// the next run of the same list prints them again, on every form that falls
// back.
TEST_F(Duplicatas, AFallBackToTheNotesWithoutTitlesLastsOneRun) {
  // The list open on the shipment, its orders not yet commissioned.
  Imprime("ex_impressao_duplicata_rusmelo", {5000});
  // Drops the command of the opening run, so that the loop starts with no calls recorded.
  impressora.Calls.clear();
  db.exec(
      "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, "
      "ID_TIPO_COMISSAO) VALUES (3, 'REPRESENTANTE TRES', 3)");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 3");
  // The job recorder is not cleared between runs, so the test remembers how many jobs it has
  // already looked at.
  size_t jobsAntes = RecordedPrintJobs().size();
  for (const char* exportacao : {"ex_impressao_duplicata_rusmelo", "ex_impressao_duplicata_velmora",
                                 "ex_impressao_duplicata_amastel"}) {
    SCOPED_TRACE(exportacao);
    const bool amastel = std::string(exportacao) == "ex_impressao_duplicata_amastel";
    // Velmora prints the title's line one line lower than Rusmelo.
    const int linha = std::string(exportacao) == "ex_impressao_duplicata_velmora" ? 11 : 10;
    // What the run printed: the title number of each of its duplicatas.
    auto titulos = [&] {
      std::vector<std::string> numeros;
      // Returns the nth word of a text, counting from 0. In "005000 1.234,50 5000-1 14/04/2024"
      // word 2 is the title number.
      auto palavra = [](const std::string& texto, size_t n) {
        std::istringstream in(texto);
        std::string p;
        for (size_t i = 0; i <= n; ++i) in >> p;
        return p;
      };
      if (amastel) {
        const std::vector<Pagina> jobs = Trabalhos();
        for (size_t j = jobsAntes; j < jobs.size(); ++j)
          numeros.push_back(palavra(EmDuplicata(jobs[j], 12, 41), 0));
        // Moves the mark forward, so that the next call sees only the jobs printed after this one.
        jobsAntes = jobs.size();
      } else {
        for (const Pagina& b : Blocos()) numeros.push_back(palavra(b[linha - 1], 2));
        // Cleared after reading, because the second run of the same form must again be the only
        // call.
        impressora.Calls.clear();
      }
      return numeros;
    };
    // Repeated for each form, since the loop puts the links back before its second run.
    db.exec("DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER");
    // Amastel prints through the print dialog, one job for each duplicata; the text-file forms ask
    // nothing.
    if (amastel) ui.expectFileDialog("TPrintDialog").confirm();
    Imprime(exportacao, {5000});
    EXPECT_THAT(titulos(), ::testing::ElementsAre("5000"));  // the note under its number
    // All three links return, but only note 5000 is selected, so title 73 must not show up in the
    // second run.
    for (auto [titulo, nota] : {std::pair{71, 5000}, std::pair{72, 5000}, std::pair{73, 5001}})
      db.exec(
          "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
          "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, 5000, :S)",
          {{"T", Variant(titulo)}, {"S", Variant(nota)}});
    // Note 5000 now has two titles, hence two dialogs.
    if (amastel)
      for (int i = 0; i < 2; ++i) ui.expectFileDialog("TPrintDialog").confirm();
    Imprime(exportacao, {5000});
    // The order is left open because the forms sort differently: Amastel puts 5000-2, due on
    // emission, before 5000-1.
    EXPECT_THAT(titulos(), ::testing::UnorderedElementsAre("5000-1", "5000-2"));
  }
}

// A note without titles prints one duplicata per instalment of its order's
// payment condition, each for the note's whole value.
TEST_F(Duplicatas, OstravelPrintsTheInstalmentsOfANoteWithoutTitles) {
  // Note 5000 keeps its titles, so the run mixes a note that has them with one that does not.
  db.exec("DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 5001");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 300 WHERE SEQUENCIAL_NOTA_SAIDA = 5001");
  db.exec(
      "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO) "
      "VALUES (4, '30/60/90')");
  // Instalments 1, 2 and 3 fall due after 30, 60 and 90 days.
  for (int p = 1; p <= 3; ++p)
    db.exec(
        "INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, "
        "QUANTIDADE_DIAS) VALUES (4, :P, :D)",
        {{"P", Variant(p)}, {"D", Variant(30 * p)}});
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 4");
  Imprime("ex_impressao_duplicata_ostravel");
  const std::vector<Pagina> blocos = Blocos();
  ASSERT_EQ(blocos.size(), 5u);  // titles 71 and 72, then the note's three
  std::vector<std::string> linhas;
  // Blocks 0 and 1 belong to titles 71 and 72; the three after them are the instalments.
  for (size_t b = 2; b < 5; ++b) linhas.push_back(EmDuplicata(blocos[b], 11, 36));
  auto parcela = [](const char* vencimento) {
    // The instalments share the note's number without a suffix and its full 300,00; only the due
    // date tells them apart.
    return "005001" + std::string(17, ' ') + "300,00" + std::string(17, ' ') + "5001" +
           std::string(13, ' ') + vencimento;
  };
  // Counted from 15/03/2024, 30, 60 and 90 days give 14/04, 14/05 and 13/06.
  EXPECT_THAT(linhas, ::testing::UnorderedElementsAre(parcela("14/04/2024"), parcela("14/05/2024"),
                                                      parcela("13/06/2024")));
}

// The positioned forms: a job per title, the amount in words filled with
// asterisks, the tax id masked.
TEST_F(Duplicatas, UlvenorAsksTheConditionOnceAndMarksTheTitlesWhoseJobIsConfirmed) {
  InsereClausulaIn(2, Variant(5));  // left by another list: the button lists its own titles
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, "
      "SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4) VALUES "
      "(1, 71, '01', 'PARC', 'X', '12,5')");
  // Title 73 comes from a point-of-sale sale to a rural property.
  db.exec(
      "INSERT INTO VORTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CIDADE, CEP, "
      "UF, INSCRICAO_PRODUTOR) VALUES (8, 'FAZENDA BOA VISTA', 'SIDROLANDIA', '79170-000', "
      "'MS', 'P-123')");
  // The sale links the title to the property, whose address is then expected in place of the
  // client's.
  db.exec("INSERT INTO VORTA_FIN.VENDA_PDV (ID_VENDA_PDV, ID_PROPRIEDADE_RURAL) VALUES (6, 8)");
  db.exec(
      "UPDATE VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER SET ID_VENDA_PDV = 6 "
      "WHERE SEQUENCIAL_TITULO_RECEBER = 73");
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET ABATIMENTO = 20 WHERE SEQUENCIAL_TITULO_RECEBER = 72");
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET DESCONTO = 5 WHERE SEQUENCIAL_TITULO_RECEBER = 71");

  // The condition is queued ahead of the print dialogs because it is asked before the first job.
  ui.expectInput("").withCaption("Condições Especiais").input("2,50%");
  ui.expectFileDialog("TPrintDialog").confirm();
  ui.expectFileDialog("TPrintDialog").cancel();  // title 72's job
  ui.expectFileDialog("TPrintDialog").confirm();
  Imprime("ex_impressao_duplicata_ulvenor");
  const std::vector<Pagina> jobs = Trabalhos();
  ASSERT_EQ(jobs.size(), 2u);  // titles 71 and 73; 72 was cancelled
  const Pagina& t71 = jobs[0];
  const Pagina& t73 = jobs[1];
  EXPECT_EQ(EmDuplicata(t71, 7, 56), "15 DE MARçO DE 2024");
  EXPECT_EQ(EmDuplicata(t71, 9, 7), "MARçO" + std::string(10, ' ') + "2024");
  // The amount is padded to a fixed width after the currency sign: "R$" and 11 characters, 13 in
  // all.
  EXPECT_EQ(EmDuplicata(t71, 11, 38).substr(0, 13), "R$   1.234,50");
  EXPECT_EQ(EmDuplicata(t71, 13, 2).substr(0, 8), "01 PARC ");
  EXPECT_EQ(EmDuplicata(t71, 14, 38), "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2,50% AO MES");
  EXPECT_EQ(EmDuplicata(t71, 16, 39), "RUA UM 10");
  EXPECT_EQ(EmDuplicata(t71, 18, 39), "AV DA COBRANCA 99 - CEP.79800 - DOURADOS-MS");
  EXPECT_EQ(EmDuplicata(t71, 20, 39).substr(0, 18), "12.345.678/0001-99");
  const std::string faixa = EmDuplicata(t71, 22, 38);
  // The wording fills lines of 43 characters. They are counted in UTF-16 units, so an accented
  // letter counts as one.
  EXPECT_EQ(Utf8ToUtf16(faixa).size(), 43u);
  EXPECT_THAT(EmDuplicata(t71, 23, 38), ::testing::EndsWith("CENTAVOS " + std::string(23, '*')));
  EXPECT_EQ(EmDuplicata(t71, 24, 38), std::string(43, '*'));
  // Title 73 shows the property's street and city, while title 71 in the same run keeps the
  // client's.
  EXPECT_EQ(EmDuplicata(t73, 16, 39), "FAZENDA BOA VISTA");
  EXPECT_EQ(EmDuplicata(t73, 17, 39).substr(0, 11), "SIDROLANDIA");
  // Title 72 had no situation before the run, and its cancelled job gives it none.
  EXPECT_EQ(SituacaoDuplicata(71) + SituacaoDuplicata(72) + SituacaoDuplicata(73), "I-I");

  // Asked once, printed on every title of the run.
  EXPECT_EQ(EmDuplicata(t73, 14, 38), EmDuplicata(t71, 14, 38));
}

TEST_F(Duplicatas, AmastelPrintsTheTitlesAtTheirIndexAndMarksNothing) {
  db.exec("INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'DOLAR')");
  // The index is worth 5 from day 45300, which lies before the issue date 45366, so a value is in
  // force when the title is converted.
  db.exec("INSERT INTO VORTA_FIN.VALOR_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, 45300, 5)");
  // Only title 71 gets the index; the others show what the form prints without one.
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 71");
  for (int i = 0; i < 3; ++i) ui.expectFileDialog("TPrintDialog").confirm();
  Imprime("ex_impressao_duplicata_amastel");
  const std::vector<Pagina> jobs = Trabalhos();
  ASSERT_EQ(jobs.size(), 3u);
  const Pagina& t71 = jobs[1];  // in note and due order: 72 (due on emission) first
  EXPECT_EQ(EmDuplicata(t71, 7, 39), "15 DE MARçO DE 2024");
  // The first 19 characters are the note's total and its number: 13 for the amount with a blank,
  // then 6 for the number and its padding.
  EXPECT_EQ(EmDuplicata(t71, 12, 3).substr(0, 13 + 6), "R$  1.334,50 5000  ");
  EXPECT_EQ(EmDuplicata(t71, 12, 28).substr(0, 12), "R$  6.172,50");  // 1.234,50 at 5
  EXPECT_EQ(EmDuplicata(t71, 19, 27), "AV DA COBRANCA 99");
  EXPECT_EQ(EmDuplicata(t71, 20, 27).substr(0, 8), "DOURADOS");
  EXPECT_EQ(EmDuplicata(t71, 22, 27).substr(0, 18), "12.345.678/0001-99");
  EXPECT_EQ(EmDuplicata(t71, 30, 27), " 1,50");
  EXPECT_EQ(EmDuplicata(t71, 32, 23), "15    03    2024");
  // A title without an index is worth nothing on this form.
  EXPECT_EQ(EmDuplicata(jobs[0], 12, 28).substr(0, 12), "R$      0,00");
  EXPECT_THAT(EmDuplicata(jobs[0], 12, 53), ::testing::StartsWith("C/Apresen."));
  // Three confirmed jobs leave the situations as the fixture set them.
  EXPECT_EQ(SituacaoDuplicata(71) + SituacaoDuplicata(72) + SituacaoDuplicata(73), "G-G");
}

// Every position of the Ulvenor duplicata: a title with a discount, two
// observation rows and a representative; one abated under a commercial
// agreement, due on emission.
TEST_F(Duplicatas, UlvenorPlacesEveryFieldOfItsTitles) {
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, "
      "SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4) VALUES "
      "(1, 71, '01', 'PARC', 'X', '12,5'), (2, 71, '02', 'PARC', 'Y', '7')");
  db.exec(
      "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (3, "
      "'REPRESENTANTE TRES COM MAIS DE CINQUENTA LETRAS NO NOME')");
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET DESCONTO = 5, DATA_DESCONTO = 45370, "
      "CODIGO_REPRESENTANTE = 3 WHERE SEQUENCIAL_TITULO_RECEBER = 71");
  // Title 72 starts without a situation; it is set to G here so that its confirmed job can be seen
  // to mark it.
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET ABATIMENTO = 20, SITUACAO_DUPLICATA = 'G' "
      "WHERE SEQUENCIAL_TITULO_RECEBER = 72");
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, CAMPO_MODIFICACAO) "
      "VALUES (4, 'A')");
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, "
      "CODIGO_INSTRUCAO_COBRANCA) VALUES (72, 4)");
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET DESCONTO_CONTRATUAL = 2");
  ui.expectInput("").withCaption("Condições Especiais").input("");
  ui.expectFileDialog("TPrintDialog").confirm();
  ui.expectFileDialog("TPrintDialog").confirm();
  Imprime("ex_impressao_duplicata_ulvenor", {5000});  // titles 71 and 72
  const std::vector<Pagina> jobs = Trabalhos();
  ASSERT_EQ(jobs.size(), 2u);
  // The wording of title 71 breaks after exactly 43 characters, so the second line opens with the
  // blank before CINQUENTA. Its 20 characters are filled up with 23 asterisks, and the unused
  // third line is all asterisks.
  const std::vector<CampoDuplicata> campos = {
      {0, 7, 56, "15 DE MARçO DE 2024"},
      {0, 9, 7, "MARçO" + std::string(10, ' ') + "2024"},
      {0, 11, 29, "5000-1   R$   1.234,50  5000-1   14/04/2024"},
      {0, 13, 2, "01 PARC    X        12,50"},
      {0, 13, 38, "5" + std::string(21, ' ') + "19/03/2024"},
      {0, 14, 2, "02 PARC    Y         7,00"},
      {0, 15, 39, "CLIENTE DEZ"},
      {0, 16, 39, "RUA UM 10"},
      {0, 17, 39, "CAMPO GRANDE" + std::string(15, ' ') + "79000-000  MS"},
      {0, 18, 39, "AV DA COBRANCA 99 - CEP.79800 - DOURADOS-MS"},
      {0, 19, 39, "CENTRO"},
      {0, 20, 39, "12.345.678/0001-99" + std::string(9, ' ') + "283445"},
      {0, 21, 1, ""},
      {0, 22, 38, "HUM MIL, DUZENTOS E TRINTA E QUATRO REAIS E"},
      {0, 23, 38, " CINQUENTA CENTAVOS " + std::string(23, '*')},
      {0, 24, 38, std::string(43, '*')},
      {0, 25, 1, ""},
      {0, 31, 29, "16"},
      {0, 32, 29, "CARTEIRA"},
      {0, 33, 29, "REPRESENTANTE.: 3 - REPRESENTANTE TRES COM MAIS DE C"},
      {1, 11, 29, "5000-2   R$     100,00  5000-2   C/Apresen."},
      {1, 13, 1, std::string(35, ' ') + "R$ 20 REF. ACORDO COMERCIAL"},
      {1, 14, 1, ""},
      {1, 22, 38, "CEM REAIS " + std::string(33, '*')},
      {1, 33, 29, "REPRESENTANTE.:"},
  };
  // Each text from its column on (nothing there for an empty one).
  for (const CampoDuplicata& campo : campos) {
    const std::string em =
        EmDuplicata(jobs[static_cast<size_t>(campo.duplicata)], campo.linha, campo.coluna);
    // A text matches as a prefix from its column, and an empty one requires the rest of the line
    // to be empty.
    EXPECT_EQ(campo.texto.empty() ? em : em.substr(0, campo.texto.size()), campo.texto)
        << "duplicata " << campo.duplicata << ", line " << campo.linha;
  }
  EXPECT_EQ(SituacaoDuplicata(71) + SituacaoDuplicata(72), "II");
}

// Every position of the Amastel duplicata, a title with its discount date
// and one without.
TEST_F(Duplicatas, AmastelPlacesEveryFieldOfItsTitles) {
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET DESCONTO = 5, DATA_DESCONTO = 45370 "
      "WHERE SEQUENCIAL_TITULO_RECEBER = 71");
  // One confirmation for each of the three titles, as each is a print job of its own.
  for (int i = 0; i < 3; ++i) ui.expectFileDialog("TPrintDialog").confirm();
  Imprime("ex_impressao_duplicata_amastel");
  const std::vector<Pagina> jobs = Trabalhos();
  ASSERT_EQ(jobs.size(), 3u);  // 72 (due on emission), 71, 73
  // Job 0 is title 72, job 1 title 71 and job 2 title 73. None has an index, so the value is 0,00
  // and the wording ZERO REAIS: 11 characters with the blank, then 32 asterisks to fill the 43.
  const std::vector<CampoDuplicata> campos = {
      {1, 7, 39, "15 DE MARçO DE 2024"},
      {1, 12, 3, "R$  1.334,50 5000        R$      0,00 5000-1      14/04/2024"},
      {1, 14, 28, "5              _      19/03/2024"},
      {1, 18, 27, "CLIENTE DEZ"},
      {1, 19, 27, "AV DA COBRANCA 99"},
      {1, 20, 27, "DOURADOS" + std::string(28, ' ') + "MS"},
      {1, 21, 27, "DOURADOS" + std::string(28, ' ') + "79800"},
      {1, 22, 27, "12.345.678/0001-99" + std::string(14, ' ') + "283445"},
      {1, 23, 1, ""},
      {1, 24, 28, "ZERO REAIS " + std::string(32, '*')},
      {1, 25, 28, std::string(43, '*')},
      {1, 26, 28, std::string(43, '*')},
      {1, 27, 1, ""},
      {1, 30, 27, " 1,50"},
      {1, 32, 23, "15    03    2024"},
      {0, 12, 41, "5000-2      C/Apresen."},
      {0, 14, 1, std::string(42, ' ') + "_      _"},
      {2, 12, 16, "5001        R$      0,00 5001-1      14/05/2024"},
  };
  for (const CampoDuplicata& campo : campos) {
    const std::string em =
        EmDuplicata(jobs[static_cast<size_t>(campo.duplicata)], campo.linha, campo.coluna);
    EXPECT_EQ(campo.texto.empty() ? em : em.substr(0, campo.texto.size()), campo.texto)
        << "duplicata " << campo.duplicata << ", line " << campo.linha;
  }
}

// A print that cannot reach the printer says so, whether the command cannot
// start or fails; the file stays for a second try and the titles written to
// it stay marked.
TEST_F(Duplicatas, APrintCommandThatCannotStartOrFailsIsReported) {
  // A way for the command to fail: inicia tells whether it starts at all, codigo is its exit
  // status, and mensagem is what the clerk must be told.
  struct Caso {
    bool inicia;
    int codigo;
    const char* mensagem;
  };
  // The first case never starts, so its exit code of 0 must not pass for success. The second
  // starts and ends with code 1.
  for (const Caso& c : {Caso{false, 0, "o comando de impressão \"lp\" não pôde ser executado"},
                        Caso{true, 1, "o comando de impressão \"lp\" terminou com o código 1"}}) {
    SCOPED_TRACE(c.mensagem);
    // Sets how the recorder answers the next print command.
    impressora.Answer = c.inicia;
    impressora.ExitStatus = c.codigo;
    Imprime("ex_impressao_duplicata_velmora");
    // Takes the errors shown by this run; exactly one is expected in each round, so a failure is
    // reported neither twice nor silently dropped.
    const std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_THAT(erros[0].Raw, ::testing::HasSubstr(c.mensagem));
    // The message names the file as well, so the clerk knows what to send again.
    EXPECT_THAT(erros[0].Raw, ::testing::HasSubstr("Dup.txt"));
    EXPECT_TRUE(FileExists(pasta + "/spool/Dup.txt"));
    // In the second round the titles are already marked, and the new failure must not take the
    // marks back.
    EXPECT_EQ(SituacaoDuplicata(71) + SituacaoDuplicata(73), "II");
  }
}

// Under a database that fails at each statement, the titles of a run on a
// text-file form are marked printed all together once their file is sent,
// or none is; on the Ulvenor form each title's confirmed job marks it.
TEST_F(Duplicatas, ARunMarksItsTitlesWholeOrNotAtAll) {
  // The list open on the shipment's notes.
  aberta = true;
  // The list is opened outside the action under test, so that its own statements are not among
  // those made to fail.
  FaturamentoNoRomaneio(500);
  if (F_Nota_Faturada) F_Nota_Faturada->Free();
  F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
  F_Nota_Faturada->Show();
  for (const char* exportacao : {"ex_impressao_duplicata_rusmelo", "ex_impressao_duplicata_velmora",
                                 "ex_impressao_duplicata_ulvenor"}) {
    SCOPED_TRACE(exportacao);
    const bool ulvenor = std::string(exportacao) == "ex_impressao_duplicata_ulvenor";
    FaultedSave save;
    save.Name = std::string("a run of duplicatas on ") + exportacao;
    // Lets Ulvenor stop between titles, as each job marks its own; for the two text-file forms the
    // whole run has to count as one step.
    save.Steps = ulvenor;  // a job per title of the notes: 71, 72 and 73
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_DUPLICATA = :E", {{"E", Variant(exportacao)}});
    TcxGridDBTableView* view = F_Nota_Faturada->cxGrid1DBTableView1;
    view->ClearSelection();
    // Selects every note of the shipment, the first with a plain click and the rest with Ctrl.
    for (int i = 0; i < static_cast<int>(view->DataRecNos().size()); ++i)
      view->userClickRow(i, i == 0 ? ssNone : ssCtrl);
    save.Save = [&] {
      if (ulvenor) {
        // Queued inside the action, because each attempt asks for the condition and the printer
        // again.
        ui.expectInput("").withCaption("Condições Especiais").input("2,50%");
        for (int i = 0; i < 3; ++i) ui.expectFileDialog("TPrintDialog").confirm();
      }
      F_Nota_Faturada->b_imprime_duplicata->userClick();
    };
    // Runs the action above against the failing database and checks the titles after each attempt.
    ExpectWholeOrNothing(save);
  }
}

}  // namespace
}  // namespace vorta
