// Incoming notes printed on the single-page forms and read back from the
// printed page: the note's fields at each form's places, its titles, items
// and observations within the form's room, and the note marked printed.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "frame/tests/PlanCheck.h"
#include "layouts/entradas/NotaEntradaLayout.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaEkron.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaZolvita.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_BrantelCP.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Fenwald.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Belquino.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Carvessi.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Lumbrel.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Pexaron.h"
#include "layouts/entradas/tests/NotasEntradaTeste.h"
#include "platform/core/Exceptions.h"
#include "platform/report/RDprint.h"

namespace vorta {
namespace {

class NotasEntradaPadrao : public NotasEntrada {};

struct Campo {
  int linha, coluna;
  std::string texto;
};

// Each form puts the note at its own places; the common rules are read on
// one form where they show best.
TEST_F(NotasEntradaPadrao, EachFormPrintsTheNoteAtItsPlacesAndMarksItPrinted) {
  // The code as the database writes it with its sign's place.
  const std::string pessoa = " 00000077 - JOAO PRADO";
  const std::string firma = " 00000045 - CASA DO SAL";
  const struct {
    Layout layout;
    const char* nome;
    int linhas;
    std::vector<Campo> campos;
  } casos[] = {
      {&ImpressaoNotaEntradaZolvita,
       "Zolvita",
       66,
       {{4, 111, "XX"},
        {4, 128, "000555"},
        {9, 1, "DEVOLUCAO DE COMPRA"},
        {9, 52, "1202"},
        {12, 1, firma},
        {12, 96, "12.345.678/0001-99"},
        {12, 138, "15/03/2024"},
        {14, 1, "RUA UM 10"},
        {14, 83, "CENTRO"},
        {14, 138, "16/03/2024"},
        {16, 89, "MS"},
        {21, 96, "283"},
        // The item's own name unless it has a text; by the material's name.
        {22, 1, "9"},
        {22, 9, "BARBANTE"},
        {22, 93, "UN  012,5"},
        {22, 108, "     66,76"},
        {22, 127, "    834,50"},
        {22, 145, ""},  // no ICMS rate
        {23, 1, "8"},
        {23, 97, "002"},
        {23, 145, "12,0"},
        {24, 9, "ENTREGA PARCIAL"},
        {41, 19, "1.000,00"},
        {41, 50, "120,00"},
        {41, 85, "0,00"},
        {41, 140, "  1.234,50"},
        {43, 115, "0,00"},
        {46, 2, "O Mesmo"},
        {46, 73, "2"},
        {46, 79, "DVS"},
        {46, 105, "..-"},
        {50, 11, "14"},
        {50, 20, "CX"},
        {50, 105, "    101,00"}}},
      {&Impressao_Nota_Entrada_Gorvane,
       "Gorvane",
       86,
       {{6, 116, "XX"},
        {4, 117, "000555"},
        {16, 1, pessoa},
        {16, 96, "123.456.789-09"},
        {21, 96, "ISENTO"},
        {33, 11, "BARBANTE"},
        {35, 11, "ENTREGA PARCIAL"},
        {56, 145, "  1.234,50"},
        {63, 2, "O Mesmo"},
        {68, 146, "    100,00"}}},
      {&Impressao_Nota_Entrada_Gorvane_Carvessi,
       "Carvessi",
       96,
       {{3, 100, "XX"},
        {11, 5, pessoa},
        {17, 12, "555/1"},
        {17, 38, "14/04/2024"},
        {17, 57, "    617,25"},
        {17, 79, "555/2"},
        {22, 9, "9"},
        {24, 16, "ENTREGA PARCIAL"},
        {43, 126, "  1.234,50"},
        {66, 118, "000555"},
        // The items listed again at the foot.
        {72, 9, "9"},
        {72, 17, "BARBANTE"},
        {73, 101, "002"},
        {73, 122, "    400,00"}}},
      {&Impressao_Nota_Entrada_Gorvane_Belquino,
       "Belquino",
       96,
       {{2, 85, "XX"},
        {10, 5, pessoa},
        {13, 81, "VILA"},
        {17, 79, "555/2"},
        {21, 6, "9"},
        {21, 72, "012,5"},
        {39, 126, "  1.234,50"},
        {64, 118, "000555"}}},
      {&Impressao_Nota_Entrada_Pexaron,
       "Pexaron",
       86,
       {{7, 116, "XX"},
        {12, 1, "1202 DEVOLUCAO DE COMPRA"},
        {15, 1, firma},
        // The value left of the due date.
        {22, 1, "555/1"},
        {22, 22, "    617,25"},
        {22, 40, "14/04/2024"},
        {23, 1, "555/2"},
        {30, 65, "0201 000"},
        {32, 11, "ENTREGA PARCIAL"},
        {66, 133, "  1.234,50"}}},
      {&Impressao_Nota_Entrada_Lumbrel,
       "Lumbrel",
       86,
       {{6, 113, "000555"},
        {18, 12, firma},
        {29, 12, "9"},
        // Two lines from the last item to the observations.
        {31, 22, ""},
        {32, 22, "ENTREGA PARCIAL"},
        {57, 141, "  1.234,50"}}},
      {&Impressao_Nota_Entrada_BrantelCP,
       "BrantelCP",
       66,
       {{4, 124, "XX"},
        {12, 2, firma},
        {19, 2, "9"},
        {19, 87, "012,5"},
        {20, 136, "12,0"},
        // The observations at their own lines, whatever the item count.
        {33, 7, "ENTREGA PARCIAL"},
        {39, 138, "  1.234,50"},
        {44, 2, "O Mesmo"}}},
      {&Impressao_Nota_Entrada_Fenwald,
       "Fenwald",
       72,
       {{8, 119, ""},  // the company's parameters do not ask for the type
        {7, 150, "000555"},
        {24, 9, "555/1 - 14/04/2024 - 617,25555/2 - 14/05/2024 - 617,25"},
        {28, 6, "9"},
        {28, 91, "000"},
        {29, 159, "12,00"},
        {41, 7, "ENTREGA PARCIAL"},
        {45, 148, "  1.234,50"},
        {68, 107, "000555"}}},
      {&ImpressaoNotaEntradaEkron,
       "Ekron",
       100,
       {{1, 127, "000555"},
        {17, 89, "CENTRO"},
        {26, 11, "9"},
        {29, 22, "ENTREGA PARCIAL"},
        {70, 145, "    100,00"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
    const Pagina pagina = Imprime(caso.layout);
    EXPECT_EQ(rd.TamanhoQteLinhas, caso.linhas);
    EXPECT_EQ(rd.FonteTamanhoPadrao, S20cpp);
    EXPECT_EQ(Paginas(rd.Texto()).size(), 1u);
    for (const Campo& c : caso.campos) {
      SCOPED_TRACE(std::to_string(c.linha) + "," + std::to_string(c.coluna));
      EXPECT_EQ(Copy(TextoEm(pagina, c.linha, c.coluna), 1, Length(c.texto)), c.texto);
      if (c.texto.empty()) {
        EXPECT_EQ(TextoEm(pagina, c.linha, c.coluna), "");
      }
    }
    EXPECT_EQ(Marca(), "I");
  }
  // Set up on the list's first print, and by Fenwald at its every print.
  EXPECT_EQ(impressora.Vezes, 2);
  EXPECT_EQ(rd.Tag, 1);
}

// A note not printed yet shows on the BrantelCP form the company's next
// free number, counted among its notes of the parameters' species and series
// when it numbers them itself, else among its "NF" notes; the note keeps its
// own number, which it shows once printed.
TEST_F(NotasEntradaPadrao, BrantelCPShowsTheCompanysNextNumberUntilTheNoteIsPrinted) {
  for (auto [seq, numero, especie, serie, origem] :
       {std::tuple{301, 700, "NF", "1", "X"}, std::tuple{302, 900, "NF", "2", "D"},
        std::tuple{303, 650, "NFE", "3", "X"}})
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
        "CODIGO_EMPRESA, ESPECIE, SERIE, ORIGEM) VALUES (:S, :N, 1, :E, :R, :O)",
        {{"S", Variant(seq)},
         {"N", Variant(numero)},
         {"E", Variant(especie)},
         {"R", Variant(serie)},
         {"O", Variant(origem)}});
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, ESPECIE, SERIE, CONTROLA_NUMERACAO_NOTA) "
      "VALUES (1, 'NFE', '3', 0)");
  EXPECT_EQ(TextoEm(Imprime(&Impressao_Nota_Entrada_BrantelCP), 4, 144), "000701");
  EXPECT_EQ(Marca(), "I");
  EXPECT_EQ(db.value("SELECT NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE "
                     "SEQUENCIAL_NOTA_ENTRADA = 300")
                .AsInteger(),
            555);
  EXPECT_EQ(TextoEm(Imprime(&Impressao_Nota_Entrada_BrantelCP), 62, 144), "000555");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1");
  EXPECT_EQ(TextoEm(Imprime(&Impressao_Nota_Entrada_BrantelCP), 4, 144), "000651");
}

// BrantelCP and Fenwald hold 13 items; Fenwald marks the note's type when
// the company's parameters say 2 or 3.
TEST_F(NotasEntradaPadrao, TheFixedFormsHoldThirteenItemsAndFenwaldMarksTheTypeOnRequest) {
  db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_TIPO_NOTA) VALUES (1, 2)");
  for (int i = 3; i <= 13; ++i) Item(i, 100 + i, "PECA", 1, 1, 0);
  for (Layout layout : {&Impressao_Nota_Entrada_BrantelCP, &Impressao_Nota_Entrada_Fenwald}) {
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
    const Pagina p = Imprime(layout);
    EXPECT_EQ(Marca(), "I");
    if (layout == &Impressao_Nota_Entrada_Fenwald) {
      EXPECT_EQ(TextoEm(p, 8, 119), "XX");
    }
  }
  Item(14, 114, "PECA", 1, 1, 0);
  for (Layout layout : {&Impressao_Nota_Entrada_BrantelCP, &Impressao_Nota_Entrada_Fenwald}) {
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
    const size_t impressos = RecordedPrintJobs().size();
    ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
    EXPECT_THROW(layout(nullptr, &rd, 300), EAbort);
    EXPECT_EQ(RecordedPrintJobs().size(), impressos);
    EXPECT_EQ(Marca(), "-");
  }
}

// A plant's notes go to the plant's own form, which prints and marks them;
// the calling form then ends silently.
TEST_F(NotasEntradaPadrao, APlantsNotesPrintOnThePlantsOwnForm) {
  const struct {
    Layout layout;
    int empresa;
    Campo marca;  // a field only the plant's form has there
  } casos[] = {
      {&Impressao_Nota_Entrada_Gorvane, 4, {66, 118, "000555"}},
      {&Impressao_Nota_Entrada_Gorvane, 5, {64, 118, "000555"}},
      {&Impressao_Nota_Entrada_Lumbrel, 3, {7, 116, "XX"}},
      {&ImpressaoNotaEntradaEkron, 3, {7, 116, "XX"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.empresa);
    Empresa(caso.empresa);
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
    const size_t antes = RecordedPrintJobs().size();
    EXPECT_THROW(caso.layout(nullptr, &rd, 300), EAbort);
    EXPECT_EQ(RecordedPrintJobs().size(), antes + 1);
    EXPECT_EQ(TextoEm(Paginas(rd.Texto()).at(0), caso.marca.linha, caso.marca.coluna),
              caso.marca.texto);
    EXPECT_EQ(Marca(), "I");
  }
  // Any other company prints on the calling form.
  Empresa(2);
  EXPECT_EQ(TextoEm(Imprime(&Impressao_Nota_Entrada_Gorvane), 6, 116), "XX");
}

// The forms have room for so many item and observation lines: past it the
// clerk is told and nothing is printed or marked.
TEST_F(NotasEntradaPadrao, ANoteLongerThanTheFormIsRefusedUnprinted) {
  for (int i = 3; i <= 12; ++i) Item(i, 100 + i, "PECA", 1, 1, 0);
  // 12 items and one observation line: the 13 lines of the Zolvita form.
  Imprime(&ImpressaoNotaEntradaZolvita);
  EXPECT_EQ(Marca(), "I");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
  Item(13, 113, "PECA", 1, 1, 0);
  const size_t impressos = RecordedPrintJobs().size();
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(ImpressaoNotaEntradaZolvita(nullptr, &rd, 300), EAbort);
  EXPECT_EQ(RecordedPrintJobs().size(), impressos);
  EXPECT_EQ(Marca(), "-");
  // The same 14 lines fit the 20 of the Gorvane form.
  Imprime(&Impressao_Nota_Entrada_Gorvane);
  EXPECT_EQ(Marca(), "I");
}

// Titles: along the lines on the Zolvita form, beside the amount in words on
// the Gorvane form, at their places on the Carvessi form; those past a
// form's room are not printed, and other kinds of title never are.
TEST_F(NotasEntradaPadrao, TitlesGoWhereEachFormHasRoomForThem) {
  // Titles of 32 characters: a number of 12, two blanks, the date, two
  // blanks and "617,25".
  db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_ESPECIE_TITULO = 1");
  for (int i = 1; i <= 6; ++i)
    Titulo(i, ("NUMERO00000" + std::to_string(i)).c_str(), 45396 + i, 617.25);
  Pagina zolvita = Imprime(&ImpressaoNotaEntradaZolvita);
  EXPECT_EQ(TextoEm(zolvita, 18, 1).substr(0, 32), "NUMERO000001  15/04/2024  617,25");
  EXPECT_EQ(TextoEm(zolvita, 18, 43).substr(0, 12), "NUMERO000002");
  EXPECT_EQ(TextoEm(zolvita, 18, 85).substr(0, 12), "NUMERO000003");
  // The fourth would pass column 146 (127 + 32 > 146): it starts the next line.
  EXPECT_EQ(TextoEm(zolvita, 19, 1).substr(0, 12), "NUMERO000004");
  EXPECT_EQ(TextoEm(zolvita, 19, 43).substr(0, 12), "NUMERO000005");
  EXPECT_THAT(zolvita, ::testing::Not(::testing::Contains(::testing::HasSubstr("ADIANT"))));

  // 1.234,50 in words takes one slice: the titles start on its line.
  Pagina gorvane = Imprime(&Impressao_Nota_Entrada_Gorvane);
  const std::string extenso = ExtensoNotaEntrada(1234.5)[0];
  EXPECT_EQ(Copy(TextoEm(gorvane, 27, 14), 1, Length(extenso)), extenso);
  EXPECT_EQ(Trim(Copy(TextoEm(gorvane, 28, 14), 1, 80)), "");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(TextoEm(gorvane, 27 + i, 101), "NUMERO00000" + std::to_string(i + 1) +
                                                 std::string(10, ' ') + std::to_string(15 + i) +
                                                 "/04/2024" + std::string(16, ' ') + "617,25");
  EXPECT_EQ(TextoEm(gorvane, 30, 101), "");

  Pagina carvessi = Imprime(&Impressao_Nota_Entrada_Gorvane_Carvessi);
  EXPECT_EQ(Copy(TextoEm(carvessi, 18, 12), 1, 12), "NUMERO000003");
  EXPECT_EQ(Copy(TextoEm(carvessi, 18, 79), 1, 12), "NUMERO000004");
  EXPECT_EQ(Copy(TextoEm(carvessi, 19, 79), 1, 12), "NUMERO000005");
  EXPECT_EQ(Trim(Copy(TextoEm(carvessi, 19, 12), 1, 60)), "");
  EXPECT_THAT(carvessi, ::testing::Not(::testing::Contains(::testing::HasSubstr("NUMERO000006"))));
}

// A long amount in words runs into the next slices, and the titles follow
// the last one; a carrier fills its block.
TEST_F(NotasEntradaPadrao, TheAmountInWordsAndTheCarrierFillTheirBlocks) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 987654321.99");
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, "
      "INSCRICAO_ESTADUAL, ENDERECO, NUMERO, CIDADE, UF, PLACA_VEICULO) VALUES (5, 'PROPRIO', "
      "'98765432000110', '77', 'AV BRASIL', '900', 'CAMPO GRANDE', 'MS', 'HRT1234')");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 5");
  const Pagina p = Imprime(&Impressao_Nota_Entrada_Gorvane);
  const std::vector<std::string> fatias = ExtensoNotaEntrada(987654321.99);
  ASSERT_FALSE(fatias[1].empty());
  EXPECT_EQ(TextoEm(p, 27, 14).substr(0, 80), fatias[0].substr(0, 80));
  EXPECT_EQ(TextoEm(p, 28, 14).substr(0, 10), fatias[1].substr(0, 10));
  const int ultima = fatias[2].empty() ? 28 : 29;
  EXPECT_EQ(Copy(TextoEm(p, ultima, 101), 1, 5), "555/1");
  EXPECT_EQ(Copy(TextoEm(p, ultima + 1, 101), 1, 5), "555/2");
  EXPECT_EQ(TextoEm(p, 63, 2).substr(0, 7), "PROPRIO");
  EXPECT_EQ(TextoEm(p, 63, 95).substr(0, 1), "1");
  EXPECT_EQ(TextoEm(p, 63, 126), "98.765.432/0001-10");
  EXPECT_EQ(TextoEm(p, 65, 2).substr(0, 13), "AV BRASIL 900");
  EXPECT_EQ(TextoEm(p, 65, 126), "77");
  EXPECT_EQ(fatias[0], Copy(fatias[0], 1, 80));
  // Upper case throughout, the accented letters too ("MILHOES", not
  // "MILHoES").
  EXPECT_THAT(fatias[0], ::testing::HasSubstr("MILHOES"));
  for (const std::string& f : fatias)
    EXPECT_EQ(f.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << f;
}

// A note the form cannot find (the customer's forms need the note's client)
// prints nothing and stays unmarked.
TEST_F(NotasEntradaPadrao, ANoteWithoutThePartyTheFormExpectsPrintsNothing) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = NULL");
  Impressao_Nota_Entrada_Gorvane_Belquino(nullptr, &rd, 300);
  EXPECT_TRUE(RecordedPrintJobs().empty());
  EXPECT_EQ(Marca(), "-");
  EXPECT_FALSE(rd.Aberto());
}

// A print seeks the note, its items, titles and party by their keys: with
// the planner seeing a plant's tables, no large table is read whole.
TEST_F(NotasEntradaPadrao, PrintingANoteReadsNoLargeTableWhole) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  for (Layout layout : {&ImpressaoNotaEntradaZolvita, &Impressao_Nota_Entrada_Gorvane,
                        &Impressao_Nota_Entrada_Gorvane_Carvessi,
                        &Impressao_Nota_Entrada_Gorvane_Belquino, &Impressao_Nota_Entrada_Pexaron,
                        &Impressao_Nota_Entrada_Lumbrel, &ImpressaoNotaEntradaEkron,
                        &Impressao_Nota_Entrada_BrantelCP, &Impressao_Nota_Entrada_Fenwald})
    SemVarreduras(db.connection(), grandes, {}, [&] { layout(nullptr, &rd, 300); });
}

TEST(DocumentoNotaEntrada, ShapesACnpjOrACpfByItsLength) {
  const struct {
    const char* digitos;
    const char* impresso;
  } casos[] = {
      {"12345678000199", "12.345.678/0001-99"},
      {"12345678909", "123.456.789-09"},
      {"", "..-"},
  };
  for (const auto& c : casos) EXPECT_EQ(DocumentoNotaEntrada(c.digitos), c.impresso);
}

}  // namespace
}  // namespace vorta
