// The settlement's incoming-note list: its modes, a new service note with
// its number, the cancellation of notes and the freight file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaAcerto.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// The fixture adjusts the rows SettlementTest seeds before a form exists. A test then adds its
// notes with Nota, opens the list with Abre and reads it through Numeros. Rows go in before Abre
// because the list is already filled when Abre returns.
class NotaEntrada : public SettlementTest {
 protected:
  NotaEntrada() {
    // CATEGORIA_A_PRAZO = 51 is the category a new service note is expected to carry, and
    // CONTROLA_NUMERACAO_NOTA = 1 lets the company number its notes, which locks the number field.
    // Supplier 81, with state 'EX', is the foreign one of the freight file; supplier 80 gets the
    // address that file prints.
    for (const char* sql : {
             "UPDATE VORTA_PEC.PARAMETROS SET SEQUENCIAL_GRUPO_ICMS = 1, CATEGORIA_A_PRAZO = 51",
             "UPDATE VORTA_VEN.PARAMETROS SET ESPECIE_MATERIA_PRIMA = 'NF', "
             "SERIE_MATERIA_PRIMA = '1', CONTROLA_NUMERACAO_NOTA = 1",
             "UPDATE VORTA_MAT.FORNECEDOR SET ENDERECO = 'RUA DAS FLORES', NUMERO = '10', "
             "CIDADE = 'UBERABA', INSCRICAO_ESTADUAL = '001.234', TELEFONE = '3433' WHERE "
             "CODIGO_FORNECEDOR = 80",
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
             "UF, ENDERECO, NUMERO, CIDADE, INSCRICAO_ESTADUAL) VALUES (81, 180, 'ESTANCIA DEL "
             "SUR', '11.111.111/0001-11', 'EX', 'RUTA 5', '200', 'RIVERA', 'X-99')",
         })
      db.exec(sql);
  }
  // Only the global pointer is cleared. The form was made with the Application as its owner, so it
  // is not deleted here, and the next test does not start with this one's search dialog.
  ~NotaEntrada() override { F_PesquisaGlobal5 = nullptr; }

  // A note of the list, service or (with cattle items) automatic.
  void Nota(int seq, int numero, const std::string& situacao = "F", bool automatica = false,
            int fornecedor = 80, double valor = 100, double peso = 10) {
    // The issue day is a "1" followed by seq % 9, so it runs from 10 to 18 and is a valid date for
    // any seq that is not negative: 901 gives 11/03/2024 and 902 gives 12/03/2024, the dates the
    // freight file expects. The entry date is the 15th for all.
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, "
        "CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL, "
        "TOTAL_PRODUTOS, SITUACAO, ORIGEM, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, "
        "PESO_LIQUIDO, TIPO_FRETE, ESPECIE_VOLUMES) VALUES (" +
        std::to_string(seq) + ", " + std::to_string(fornecedor) + ", 1, " + std::to_string(numero) +
        ", '1', 'NF', TO_DATE('1" + std::to_string(seq % 9) +
        "/03/2024', 'DD/MM/YYYY'), TO_DATE('15/03/2024', 'DD/MM/YYYY'), " + std::to_string(valor) +
        ", " + std::to_string(valor) + ", '" + situacao + "', 'F', 51, 1, " + std::to_string(peso) +
        ", 'C', 'GRANEL')");
    // The cattle item is what moves a note from the service list to the automatic one; the note
    // row itself is the same. The item takes seq as its own key too.
    if (automatica)
      db.exec(
          "INSERT INTO VORTA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, "
          "SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_TOTAL) VALUES (" +
          std::to_string(seq) + ", " + std::to_string(seq) + ", 1, 2, " + std::to_string(valor) +
          ")");
  }

  // The search dialog is created first, so that the screens opened from the list find the global
  // already set. Both forms belong to the Application; the caller gets a reference and closes the
  // list with B_Sair.
  TF_NotaEntrada& Abre() {
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
    auto* lista = make<TF_NotaEntrada>(&Application(), "F_NotaEntrada");
    lista->Show();
    return *lista;
  }

  // Walks the rows already loaded, in the list's own order, without searching again, so it tells
  // what the clerk sees and not what the tables hold by then. It leaves the dataset at its end, so
  // a test that needs a current row must choose one afterwards.
  std::vector<std::string> Numeros(TF_NotaEntrada& l) {
    std::vector<std::string> n;
    for (l.MainTable->First(); !l.MainTable->Eof(); l.MainTable->Next())
      n.push_back(l.MainTable->FieldByName("NOTA_ENTRADA")->AsString());
    return n;
  }
};

TEST_F(NotaEntrada, EachModeListsItsNotesAndOnlyServiceNotesAreAdded) {
  Nota(901, 11);
  Nota(902, 12, "F", true);
  Nota(903, 13, "C");
  Nota(904, 14, "R");
  TF_NotaEntrada& l = Abre();
  // The mode the list opens in comes last, so it is also entered from another mode. Note 12 has
  // cattle items and shows only under RadioButton2, where adding is off but cancelling is on; 13
  // ('C') and 14 ('R') are in modes that offer no cancellation.
  struct Caso {
    TRadioButton* modo;
    std::vector<std::string> notas;
    bool novo, cancela;
  } casos[] = {{l.RadioButton2, {"12"}, false, true},
               {l.RadioButton3, {"13"}, true, false},
               {l.RbDenegadas, {"14"}, true, false},
               {l.RadioButton1, {"11"}, true, true}};
  // Checked before a mode is clicked: the list opens on the service notes, with 12, 13 and 14 left
  // out.
  EXPECT_EQ(Numeros(l), std::vector<std::string>{"11"});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo->Caption);
    c.modo->userClick();
    EXPECT_EQ(Numeros(l), c.notas);
    EXPECT_EQ(l.B_Novo->Enabled(), c.novo);
    EXPECT_EQ(l.SpeedButton2->Enabled(), c.cancela);
    EXPECT_EQ(l.B_Exclui->Enabled(), c.cancela);
  }
  l.B_Sair->userClick();
}

// The numbering skips a number ending in six zeros; the note is written
// with its defaults, all of it or nothing.
TEST_F(NotaEntrada, ANewServiceNoteTakesTheNextNumberAndIsWrittenWhole) {
  // The highest number is set to 999999. The next would be 1000000, whose last six digits are
  // zeros, so the new note must show 1000001.
  Nota(901, 999999);
  TF_NotaEntrada& l = Abre();
  // The handler has to be queued before B_Novo is clicked, because the click returns only after
  // the modal form has closed. The checks inside it run while the new note is still being edited.
  ui.onModal<TF_NotaEntradaDetalhe>([&](TF_NotaEntradaDetalhe& d) {
    EXPECT_EQ(l.MainTable->FieldByName("NOTA_ENTRADA")->AsString(), "1000001");
    EXPECT_FALSE(d.DBEdit25->Enabled());  // the company numbers its notes
    d.DBEdit1->typeAndLeave("80");
    // The name comes from leaving the supplier field with code 80, before anything is saved.
    EXPECT_EQ(l.MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(),
              "ANTONIO DA BOA VISTA");
    d.DBEdit5->typeAndLeave("250");
    d.DBEdit10->typeAndLeave("250");
    // The save is handed over as a closure so that it can be made to fail and be checked for
    // leftovers. The form stays open through this, and the B_Grava click after it is the one that
    // must write the note.
    FaultedSave save;
    save.Name = "a settlement's service note";
    save.Save = [&d] { d.B_Grava->userClick(); };
    ExpectWholeOrNothing(save);
    d.B_Grava->userClick();
  });
  l.B_Novo->userClick();
  // Only the supplier and the two amounts were typed, so the situation, the unchecked mark, the
  // origin and category 51 must come from the form's defaults. A count of exactly 1 also shows
  // that the failed saves left no second copy.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA",
                     "NOTA_ENTRADA = 1000001 AND SITUACAO = 'F' AND "
                     "CONFERIDA = 'N' AND ORIGEM = 'F' AND "
                     "SEQUENCIAL_CATEGORIA_ENTRADA = 51 AND "
                     "VALOR_TOTAL = 250"),
            1);
  l.B_Sair->userClick();
}

TEST_F(NotaEntrada, AnInactiveCategoryRefusesTheNote) {
  // There is no WHERE, so whichever category the new note gets by default is inactive.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ATIVA = 0");
  TF_NotaEntrada& l = Abre();
  ui.onModal<TF_NotaEntradaDetalhe>([&](TF_NotaEntradaDetalhe& d) {
    d.DBEdit1->typeAndLeave("80");
    ui.expectDlg(mtError, "Categoria de Entrada informada não está ativa! ");
    d.B_Grava->userClick();
    // The refused save leaves the typed data pending, so leaving the form asks about it. Answering
    // no drops the note, which is why the table is still empty at the end.
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  l.B_Novo->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
  l.B_Sair->userClick();
}

// A service note's cancellation takes its payables with it; nothing is
// cancelled without a chosen note.
TEST_F(NotaEntrada, CancellingServiceNotesTakesTheirPayables) {
  Nota(901, 11);
  Nota(902, 12);
  // Each note has one payable, so cancelling 901 must remove title 71 and leave 72.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, "
      "VALOR) VALUES (71, 901, 100), (72, 902, 100)");
  TF_NotaEntrada& l = Abre();
  // Opening the list selects no row, so the first click on cancel only brings this message. The
  // same button works once row 1 has been clicked.
  ui.expectDlg(mtInformation, "É necessário selecionar a(s) nota(s) que deseja cancelar!");
  l.SpeedButton2->userClick();
  l.DBGrid1->userClickRow(1);
  ui.expectDlg(mtConfirmation,
               "Deseja realmente cancelar a(s) nota(s) selecionada(s), e fazer a exclusão dos "
               "títulos relacionados à ela?")
      .reply(mrYes);
  ui.expectDlg(mtInformation, "Nota(s) cancelada(s) com sucesso!");
  l.SpeedButton2->userClick();
  // The note is kept and marked 'C'; it is the payable that is deleted.
  EXPECT_EQ(
      db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 11").AsString(),
      "C");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_PAGAR"), 1);
  // The list has been read again by now: 11, being 'C', no longer belongs to this mode.
  EXPECT_EQ(Numeros(l), std::vector<std::string>{"12"});
  l.B_Sair->userClick();
}

// One note carries its supplier; several carry "DIVERSOS", the first note's
// number and date and the sums of all; a foreign supplier leaves its
// registration, document and state blank. The file before is kept as .OLD.
TEST_F(NotaEntrada, TheFreightFileSummarisesTheChosenNotes) {
  // The process id in the folder's name keeps test runs going on at the same time from writing
  // over each other's file.
  const std::string pasta =
      (std::filesystem::temp_directory_path() / ("publico-" + std::to_string(::getpid()))).string();
  ::setenv("VORTA_PUBLICO", pasta.c_str(), 1);
  // Set up before the first export, so the variable and the folder are removed however the test
  // ends. It holds pasta by reference, which is sound because pasta is declared earlier and so
  // destroyed later.
  ScopeExit limpa([&] {
    ::unsetenv("VORTA_PUBLICO");
    std::filesystem::remove_all(pasta);
  });
  const std::filesystem::path arquivo =
      std::filesystem::path(pasta) / "IMPORTS" / "FATSAIDA" / "FRETENFE.TXT";
  // Read in binary so that the line's \r\n is compared as written. A file that cannot be opened
  // gives an empty string, which matches none of the expected lines.
  auto le = [](const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  };
  // The amounts are chosen so that the sums are exact: weights 10 + 20.25 = 30.25 and values 100.5
  // + 200 = 300.5, the last two figures of the combined line.
  Nota(901, 11, "F", false, 80, 100.5, 10);
  Nota(902, 12, "F", false, 81, 200, 20.25);
  TF_NotaEntrada& l = Abre();
  ui.expectDlg(mtInformation, "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
  l.B_Pesquisa_Principal->userClick();
  struct Caso {
    // Rows in the order they are clicked. The last case clicks row 2 before row 1 and still
    // expects number 11 and 11/03/2024, so the "first" note is the first in the list, not the
    // first chosen.
    std::vector<int> linhas;
    std::string esperado;
  } casos[] = {
      {{1},
       "1 ,11    ,\"ANTONIO DA BOA VISTA                    \",\"RUA DAS FLORES 10                       "
       "\",\"UBERABA             \",\"001.234             \",\"987.654.321-00    \",\"        \","
       "\"MG\",\"GRANEL              \",\"LENHA               \",\"1\",\"  \",                    "
       "\",\"11/03/2024\",0,10,100.5\r\n"},
      {{2},
       "1 ,12    ,\"ESTANCIA DEL SUR                        \",\"RUTA 5 200                              "
       "\",\"RIVERA              \",\"                    \",\"                  \",\"        \","
       "\"  \",\"GRANEL              \",\"LENHA               \",\"1\",\"  \",                    "
       "\",\"12/03/2024\",0,20.25,200\r\n"},
      {{2, 1},
       "1 ,11    ,\"DIVERSOS                               \",\"DIVERSOS                               "
       "\",\"DIVERSOS           \",\"                   \",\"                 \",\"DIVERSO\","
       "\"MG\",\"GRANEL              \",\"LENHA               \",\"1\",\"  \",                    "
       "\",\"11/03/2024\",0,30.25,300.5\r\n"},
  };
  std::string anterior;
  for (const Caso& c : casos) {
    // The plain first click replaces the selection left by the case before; the ones with Ctrl add
    // to it. Without this split the notes of earlier cases would be summed in as well.
    for (size_t i = 0; i < c.linhas.size(); ++i)
      l.DBGrid1->userClickRow(c.linhas[i], i == 0 ? ssNone : ssCtrl);
    ui.expectDlg(mtInformation, "Arquivo Gerado com Sucesso!!!");
    l.B_Pesquisa_Principal->userClick();
    EXPECT_EQ(le(arquivo), c.esperado);
    // The first export finds no earlier file, so .OLD is checked from the second case on, against
    // the line the previous case wrote.
    if (!anterior.empty()) {
      EXPECT_EQ(le(arquivo.parent_path() / "FRETENFE.OLD"), anterior);
    }
    anterior = c.esperado;
  }
  l.B_Sair->userClick();
}

// Without a layout the library exports, each note that reaches it says so;
// a note of a Brazilian company without its ICMS/IPI rows stops the print.
TEST_F(NotaEntrada, PrintingReportsAMissingLayoutPerNoteAndStopsOnAMissingTax) {
  Nota(901, 11);
  Nota(902, 12);
  TF_NotaEntrada& l = Abre();
  l.DBGrid1->userClickRow(1);
  l.DBGrid1->userClickRow(2, ssCtrl);
  // One message is expected for each of the two chosen notes: the failure of 11 does not keep 12
  // from being tried.
  for (int vez = 0; vez < 2; ++vez)
    ui.expectDlg(mtError, "Não foi possível executar a impressão da(s) nota(s)!");
  l.B_Print->userClick();
  // Tying the company to this country brings in the ICMS/IPI check. Both notes are still selected,
  // but only 11 is reported, since the print stops at the first note without its tax rows.
  db.exec("INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS) VALUES (1, 55)");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 1");
  ui.expectDlg(mtInformation,
               "Não foi incluído a Tributação de ICMS/IPI para a nota 11. Verifique!");
  l.B_Print->userClick();
  l.B_Sair->userClick();
}

// A settlement added on an automatic note: saved before its lot is taken,
// the lot and the producer's note chosen from the order, the advance and
// funrural booked to the note and its ICMS of origin written.
TEST_F(NotaEntrada, ASettlementOfTheNoteTakesItsLotNotesAndCommitments) {
  // These two codes tell the commitments apart at the end: the advance is looked for under 41 and
  // the funrural under 42.
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET EMPENHO_ADIANTAMENTO = 41, EMPENHO_FUNRURAL = 42");
  db.exec("UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET ALIQUOTA_ICMS = 12");
  db.exec(
      "INSERT INTO VORTA_PEC.PAUTA_COMPRA_GADO (ID_PAUTA_COMPRA_GADO, UF, ID_ESPECIE_GADO, "
      "VALOR, DESCONTO_ICMS) VALUES (1, 'MG', 1, 300, 10)");
  Nota(901, 11, "F", true);
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET ID_PROPRIEDADE_RURAL = 10");
  TF_NotaEntrada& l = Abre();
  l.RadioButton2->userClick();
  // The forms nest: B_Altera opens the note, SpeedButton31 opens the settlement within it, and the
  // search dialog opens within that. Each handler is queued just before the click that needs it.
  ui.onModal<TF_NotaEntradaDetalhe>([&](TF_NotaEntradaDetalhe& d) {
    d.PageControl1->userSelect(d.TabSheet6);
    ui.onModal<TF_NotaEntradaAcerto>([&](TF_NotaEntradaAcerto& a) {
      // For order 1 the typed amounts agree: 11640 less the advance of 300 and the funrural of 50
      // is the net of 11290.
      a.DBEdit1->typeAndLeave("1");
      a.DBEdit4->typeAndLeave("11640");
      a.DBEdit6->typeAndLeave("300");
      a.DBEdit5->typeAndLeave("50");
      a.DBEdit7->typeAndLeave("11290");
      a.PageControl1->userSelect(a.TabSheet2);
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_OK->userClick(); });
      a.B_IncluirLote->userClick();
      // Checked before B_Grava is clicked: including the lot has already written the settlement,
      // so the lot has one to belong to.
      EXPECT_EQ(db.count("VORTA_PEC.ACERTO", "SEQUENCIAL_NOTA_ENTRADA = 901"), 1);
      EXPECT_EQ(a.Q_AcertoLote->RecordCount(), 1);
      a.PageControl1->userSelect(a.TabSheet1);
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_OK->userClick(); });
      a.SpeedButtonNFP->userClick();
      // The settlement screen works on the note form's own Q_Acerto, so the chosen producer's note
      // shows there at once. The table is checked for it only after B_Grava.
      EXPECT_EQ(d.Q_Acerto->FieldByName("NOTA_FISCAL_PRODUTOR")->AsString(), "123");
      a.B_Grava->userClick();
    });
    d.SpeedButton31->userClick();
    d.B_Sair->userClick();
  });
  l.B_Altera->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_LOTE", "ID_LOTE_ABATE = 501 AND ID_ACERTO_LOTE IS NOT NULL"),
            1);
  EXPECT_EQ(db.value("SELECT NOTA_FISCAL_PRODUTOR FROM VORTA_PEC.ACERTO").AsString(), "123");
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA",
                     "SEQUENCIAL_NOTA_ENTRADA = 901 AND CODIGO_EMPENHO = 41 AND VALOR = 300"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA",
                     "SEQUENCIAL_NOTA_ENTRADA = 901 AND CODIGO_EMPENHO = 42 AND VALOR = 50"),
            1);
  // 11 640,00 at 12 % is 1 396,80; the price list takes 10 % off.
  EXPECT_DOUBLE_EQ(
      db.value(
            "SELECT ICMS_REC_ORIGEM FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 901")
          .AsFloat(),
      1257.12);
  l.B_Sair->userClick();
}

// Two settlements on one note each booked their commitments, and the note's
// generation booked one naming no settlement; deleting a settlement takes
// its own and the unnamed one, and leaves the other settlement's.
TEST_F(NotaEntrada, DeletingASettlementOfTheNoteTakesItsOwnAndTheNotesUnnamedCommitments) {
  Nota(901, 11, "F", true);
  for (int acerto : {71, 72})
    db.exec(
        "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, "
        "SITUACAO_ACERTO, VALOR_LIQUIDO) VALUES (" +
        std::to_string(acerto) + ", 1, 901, 'C', 100)");
  // Commitments 1 and 2 differ in settlement and value, and 3 names no settlement. Deleting
  // settlement 71 must therefore take 1 and 3 and leave only 2.
  db.exec(
      "INSERT INTO VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA (ID_ADIANTAMENTO_NOTA_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR, ID_ACERTO) VALUES (1, 901, 41, 10, 71), "
      "(2, 901, 41, 20, 72), (3, 901, 33, 500, NULL)");
  TF_NotaEntrada& l = Abre();
  l.RadioButton2->userClick();
  ui.onModal<TF_NotaEntradaDetalhe>([&](TF_NotaEntradaDetalhe& d) {
    d.PageControl1->userSelect(d.TabSheet6);
    // The first row is settlement 71; the checks below look for what is left of 72.
    d.DBGrid6->userClickRow(1);
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.SpeedButton30->userClick();
    d.B_Sair->userClick();
  });
  l.B_Altera->userClick();
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA", "ID_ACERTO = 72"), 1);
  // Together with the count for 72 above, a total of 1 shows that 71's own commitment went too,
  // not only the unnamed one.
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA", "ID_ACERTO IS NULL"), 0);
  l.B_Sair->userClick();
}

// An automatic note is cancelled by the settlement package, which issues it
// again when asked; the list is not searched again.
TEST_F(NotaEntrada, CancellingAnAutomaticNoteIssuesItAgainWhenAsked) {
  Nota(901, 11, "F", true);
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, "
      "SITUACAO_ACERTO) VALUES (71, 1, 901, 'C')");
  TF_NotaEntrada& l = Abre();
  l.RadioButton2->userClick();
  l.DBGrid1->userClickRow(1);
  // Unlike a service note, this one brings a question about issuing a new note, and the yes is
  // what makes the package create it.
  ui.expectDlg(mtConfirmation, "Gerar uma nova nota para reimpressão?").reply(mrYes);
  l.SpeedButton2->userClick();
  EXPECT_EQ(
      db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 901")
          .AsString(),
      "C");
  // The new note keeps number 11, so the number alone would match both; the situation 'F' picks it
  // out from the cancelled one.
  const Variant nova = db.value(
      "SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 11 AND "
      "SITUACAO = 'F'");
  // Stops the test here if no new note exists, since the checks that follow all use its key.
  ASSERT_FALSE(nova.IsNull());
  // The cattle item must exist under the new key too, or the note would no longer count as
  // automatic. FormatFloat with "0" writes the key without decimals for the SQL text.
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_ESPECIE_NOTA",
                     "SEQUENCIAL_NOTA_ENTRADA = " + FormatFloat("0", nova.AsFloat())),
            1);
  // The settlement now points to the new note, not to the cancelled 901.
  EXPECT_DOUBLE_EQ(db.value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_PEC.ACERTO").AsFloat(),
                   nova.AsFloat());
  EXPECT_EQ(Numeros(l), std::vector<std::string>{"11"});  // as it was shown
  l.B_Sair->userClick();
}

}  // namespace
}  // namespace vorta
