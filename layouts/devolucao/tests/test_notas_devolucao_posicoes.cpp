// Return notes as full as their forms take them, read back position by
// position: a carrier with every field, seven referenced notes, the rows the
// form allows and the note's observations in slices.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "layouts/devolucao/U_ImpressaoNotaDevolucaoEkron.h"
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoUlvenorNovo.h"
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoZolvita.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Amastel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Brantel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_BrantelCP.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Dalverine.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Belquino.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Carvessi.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Continuo.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Hostrava.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Plimvar.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Morvalia.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_NestavoNorte.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Pirulan.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Tavessa.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Ulvenor.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Velmora.h"
#include "layouts/devolucao/tests/NotasDevolucaoCheias.h"

namespace vorta {
namespace {

// Each text from its column on (nothing there for an empty one).
void Confere(const Pagina& pagina, const std::vector<Campo>& campos) {
  // An empty text demands that nothing stands from its column to the end of the line. Any other
  // text is compared as a prefix, so whatever follows it goes unchecked. That is why many expected
  // texts end in a blank: "XX " fails when a third character follows directly, while plain "XX"
  // would still match.
  for (const Campo& campo : campos) {
    const std::string em = Em(pagina, campo.linha, campo.coluna);
    // These are EXPECT checks, so one misplaced field does not hide the ones after it, and the
    // message names the position because a failure otherwise points at this shared line. Cutting
    // from position 0 is valid on a string shorter than the expected text: the shorter string is
    // compared and fails instead of throwing.
    EXPECT_EQ(campo.texto.empty() ? em : em.substr(0, campo.texto.size()), campo.texto)
        << "line " << campo.linha << ", column " << campo.coluna;
  }
}

// The note's observation runs to 250 characters: 122 A, a blank, 121 B, a blank and five C. A form
// that slices by 122 therefore prints 122, 122 and 6 characters, the last slice being " CCCCC". A
// form that slices by 141 cuts the same text as 141 and 109.
const std::string kFatia1(122, 'A');
// The blank between the A's and the B's falls into the second slice, which makes it 1 + 121 = 122
// characters. A form that trimmed its slices would shift the B's one column to the left and fail
// here.
const std::string kFatia2 = " " + std::string(121, 'B');
// Both discount labels are 33 characters long. The tests rely on this when they look at the
// label's column + 33, the first column after the percentage, to see whether an amount follows.
const std::string kConcedido = "DESCONTO CONCEDIDO.......:  5.00%";
// This discount has a percentage but no amount. Most checks expect the rest of its line to be
// blank, while Pirulan prints 0,00 for it, so the difference belongs to the form and not to the
// data.
const std::string kPromocional = "DESCONTO PROMOCIONAL.....:  2.00%";

// Takes 0 to 6, one for each of the seven referenced notes; any other value would read outside the
// array of days. Referencia(0) gives note 4321 of 09/03/2024 and Referencia(6) gives note 4327 of
// 15/03/2024.
std::string Referencia(int n) {
  // The days rise together with the note numbers, so a form that pairs a number with another
  // note's date, or lists the notes in another order, fails on the text.
  const char* datas[] = {"09", "10", "11", "12", "13", "14", "15"};
  return "NOTA FISCAL Nro. " + std::to_string(4321 + n) + " EMITIDA EM: " + datas[n] + "/03/2024";
}

// The reference form: header, the twenty rows (fifteen products, two
// discounts, three slices), both lines of boxes, the carrier, the heading
// and the first five of seven referenced notes, the number again and the
// products once more below, the discounts' lines left blank.
TEST_F(NotasDevolucaoCheias, CarvessiPrintsEveryPositionOfAFullReturn) {
  const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_Gorvane_Carvessi);
  // The page count is asserted, not merely expected, because the next line indexes the vector:
  // with no page printed the test has to stop here.
  ASSERT_EQ(paginas.size(), 1u);
  Confere(paginas[0], {{3, 100, "XX "},
                       {3, 120, "000555"},
                       {8, 5, "DEVOLUCAO DE VENDA "},
                       {8, 48, "1202"},
                       {11, 5, "77 - MERCADO BOM "},
                       {11, 92, "12.345.678/0001-99 "},
                       {11, 123, "15/03/2024"},
                       {13, 5, "RUA DOIS 20 "},
                       {13, 81, "VILA "},
                       {13, 104, "79000-000 "},
                       {13, 123, "15/03/2024"},
                       {15, 5, "CAMPO GRANDE "},
                       {15, 61, "6733330000 "},
                       {15, 83, "MS "},
                       {15, 92, "283 "},
                       {15, 123, "10:00:00"},
                       {21, 1, ""},
                       {22, 6, "      8   CAIXA DE OSSO "},
                       {22, 68, "    003   000 CX "},
                       {22, 91, "   ,000   "},
                       {22, 104, "     10,00    "},
                       {22, 122, "     30,00  12,0"},
                       {23, 16, "PICANHA "},
                       {23, 68, "    002   000 KG "},
                       {23, 91, " 10,000   "},
                       {23, 104, "     12,50    "},
                       {23, 122, "    125,00  12,0"},
                       {36, 6, "      9   PICANHA "},
                       {36, 122, "      6,00  12,0"},
                       {37, 1, std::string(15, ' ') + kConcedido + " "},
                       {37, 122, "     12,50"},
                       {38, 16, kPromocional},
                       {38, 16 + 33, ""},
                       {39, 1, ""},
                       {40, 16, kFatia1},
                       {41, 16, kFatia2},
                       {42, 16, " CCCCC"},
                       {42, 22, ""},
                       {43, 21, "155,00 "},
                       {43, 46, "18,60 "},
                       {43, 75, "0,00 "},
                       {43, 101, "0,00 "},
                       {43, 126, "155,00"},
                       {45, 21, "7,25 "},
                       {45, 46, "0,00 "},
                       {45, 75, "4,50 "},
                       {45, 101, "0,00 "},
                       {45, 126, "142,50"},
                       {48, 5, "TRANSPORTES SUL "},
                       {48, 89, "1  ABC1234 "},
                       {48, 120, "98765432000155"},
                       {50, 5, "AV BRASIL 900 "},
                       {50, 74, "DOURADOS "},
                       {50, 102, "MS "},
                       {50, 120, "28.111.222-3"},
                       {52, 11, "18 "},
                       {52, 32, "CAIXAS "},
                       {52, 100, "   11,000 "},
                       {52, 120, "   10,000"},
                       {55, 5, "ENTRADA DEVOLUCAO REFERENTE A:"},
                       {56, 5, Referencia(0)},
                       {57, 5, Referencia(1)},
                       {60, 5, Referencia(4)},
                       {61, 1, ""},
                       {66, 118, "000555"},
                       {72, 9, "      8 CAIXA DE OSSO "},
                       {72, 101, "   ,000     10,00         30,00"},
                       {73, 101, " 10,000     12,50        125,00"},
                       {86, 9, "      9 PICANHA "},
                       {86, 101, "  2,000      3,00          6,00"},
                       {87, 1, ""},
                       {88, 1, ""},
                       {89, 1, ""}});
}

// Belquino's boxes start on line 39: a return whose rows and slices would
// print into them is refused; one whose area ends on line 38 prints whole.
TEST_F(NotasDevolucaoCheias, BelquinoPrintsEveryPositionAndKeepsItsRowsAboveTheBoxes) {
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  // The refusal leaves the form as EAbort after the message, so the code below it, printing and
  // marking included, is not reached.
  EXPECT_THROW(Impressao_Nota_Devolucao_Gorvane_Belquino(tela.get(), &rd), EAbort);
  EXPECT_EQ(Em(Paginas(rd.Texto()).at(0), 41, 22), "");
  // Marca gives the return's mark, its number and the company's sequence. Here that is no mark, no
  // number, and the sequence still at 9000, so a refused return can be corrected and printed
  // again.
  EXPECT_EQ(Marca(), "-/0/9000");
  // Nothing may have gone to the printer either: a half-filled page on a numbered form would be a
  // wasted form.
  EXPECT_TRUE(RecordedPrintJobs().empty());

  // Fourteen products, two discounts and one slice: lines 21 to 36 and 38.
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 122");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'RETORNO DE CAIXAS'");
  // The same return prints after its refusal without any reset of its mark or number, which also
  // shows that the refused attempt left nothing behind.
  const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_Gorvane_Belquino);
  ASSERT_EQ(paginas.size(), 1u);
  Confere(paginas[0], {{2, 85, "XX "},
                       {2, 120, "000555"},
                       {7, 5, "DEVOLUCAO DE VENDA "},
                       {7, 47, "1202"},
                       {10, 5, "77 - MERCADO BOM"},
                       {11, 88, "12.345.678/0001-99 "},
                       {11, 123, "15/03/2024"},
                       {12, 5, "RUA DOIS 20"},
                       {13, 81, "VILA "},
                       {13, 103, "79000-000 "},
                       {13, 123, "15/03/2024"},
                       {14, 5, "CAMPO GRANDE"},
                       {15, 61, "6733330000 "},
                       {15, 81, "MS "},
                       {15, 92, "283 "},
                       {15, 123, "10:00:00"},
                       {20, 1, ""},
                       {21, 6, "      8   CAIXA DE OSSO "},
                       {21, 72, "    003    000 CX "},
                       {21, 91, "   ,000  "},
                       {21, 100, "     10,00        "},
                       {21, 118, "     30,00     12,0"},
                       {22, 72, "    002    000 KG "},
                       {22, 91, " 10,000  "},
                       {22, 100, "     12,50        "},
                       {22, 118, "    125,00     12,0"},
                       {34, 6, "      9   PICANHA "},
                       {35, 1, std::string(15, ' ') + kConcedido + " "},
                       {35, 122, "     12,50"},
                       {36, 16, kPromocional},
                       {36, 16 + 33, ""},
                       {37, 1, ""},
                       {38, 16, "RETORNO DE CAIXAS"},
                       {39, 1, std::string(20, ' ') + "155,00 "},
                       {39, 46, "18,60 "},
                       {39, 75, "0,00 "},
                       {39, 101, "0,00 "},
                       {39, 126, "155,00"},
                       {41, 1, std::string(20, ' ') + "7,25 "},
                       {41, 46, "0,00 "},
                       {41, 75, "4,50 "},
                       {41, 101, "0,00 "},
                       {41, 126, "142,50"},
                       {44, 5, "TRANSPORTES SUL"},
                       {45, 89, "1 ABC1234 "},
                       {45, 120, "98765432000155"},
                       {46, 5, "AV BRASIL 900"},
                       {47, 74, "DOURADOS "},
                       {47, 102, "MS "},
                       {47, 120, "28.111.222-3"},
                       {48, 11, "17 "},
                       {48, 32, "CAIXAS"},
                       {49, 100, "   11,000 "},
                       {49, 120, "   10,000"},
                       {51, 5, "ENTRADA DEVOLUCAO REFERENTE A:"},
                       {52, 5, Referencia(0)},
                       {58, 5, Referencia(6)},
                       {59, 1, ""},
                       {66, 118, "000555"},
                       {67, 1, ""},
                       {72, 1, ""}});
  // After a successful print the return is marked "I" and carries the incoming note's number 555,
  // and the sequence has moved from 9000 to that same number.
  EXPECT_EQ(Marca(), "I/555/555");
}

// Zolvita holds thirteen rows: eight products, two discounts and a
// 400-character observation in slices of 141, 141 and 118 after a blank
// line print whole; one product more is refused before the boxes.
TEST_F(NotasDevolucaoCheias, ZolvitaPrintsEveryPositionOfItsThirteenRows) {
  // Keeps eight products: the first two and the six numbered 110 to 115. With two discounts and
  // three slices they make the thirteen rows this form takes.
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM > 115");
  // A different letter for each slice shows at once where a cut went wrong: a width of 140 would
  // put an A at the start of the second line. The lengths add up to 141 + 141 + 118 = 400.
  const std::string observacao =
      std::string(141, 'A') + std::string(141, 'B') + std::string(118, 'C');
  // The text is bound as a parameter, so its length is the one built above and no quoting can
  // alter it.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = :O", {{"O", Variant(observacao)}});
  const std::vector<Pagina> paginas = Imprime(&ImpressaoNotaDevolucaoZolvita);
  ASSERT_EQ(paginas.size(), 1u);
  Confere(paginas[0], {{4, 96, "XX "},
                       {4, 128, "000555"},
                       {9, 1, "DEVOLUCAO DE VENDA "},
                       {9, 52, "1202"},
                       {12, 1, "77 - MERCADO BOM "},
                       {12, 96, "12.345.678/0001-99 "},
                       {12, 138, "15/03/2024"},
                       {14, 1, "RUA DOIS 20 "},
                       {14, 83, "VILA "},
                       {14, 111, "79000-000 "},
                       {14, 138, "15/03/2024"},
                       {16, 1, "CAMPO GRANDE "},
                       {16, 68, "6733330000 "},
                       {16, 89, "MS "},
                       {16, 96, "283"},
                       {21, 1, ""},
                       {22, 1, "    8   CAIXA DE OSSO "},
                       {22, 50, std::string(26, ' ') + "02011   000      CX     ,000 "},
                       {22, 108, "     10,00         "},
                       {22, 127, "     30,00        12,0"},
                       {23, 97, " 10,000     "},
                       {23, 108, "     12,50         "},
                       {23, 127, "    125,00        12,0"},
                       {29, 1, "    9   PICANHA "},
                       {30, 1, std::string(10, ' ') + kConcedido + " "},
                       {30, 135, "     12,50"},
                       {31, 11, kPromocional},
                       {31, 11 + 33, ""},
                       {32, 1, ""},
                       {33, 1, std::string(10, ' ') + std::string(141, 'A')},
                       {34, 11, std::string(141, 'B')},
                       {35, 11, std::string(118, 'C')},
                       {36, 1, ""},
                       {41, 19, "155,00 "},
                       {41, 50, "18,60 "},
                       {41, 85, "0,00 "},
                       {41, 115, "0,00 "},
                       {41, 140, "155,00"},
                       {43, 19, "7,25 "},
                       {43, 54, "0,00 "},
                       {43, 85, "4,50 "},
                       {43, 115, "0,00 "},
                       {43, 140, "142,50"},
                       {46, 2, "TRANSPORTES SUL "},
                       {46, 73, "1     ABC1234 "},
                       {46, 105, "98765432000155"},
                       {48, 2, "AV BRASIL 900 "},
                       {48, 70, "DOURADOS "},
                       {48, 97, "MS      28.111.222-3"},
                       {50, 11, "11       CAIXAS "},
                       {50, 105, "   11,000 "},
                       {50, 138, "   10,000"},
                       {52, 1, ""},
                       {66, 1, ""}});
  // The sequence ends on 555 here, and the refusal tested below is compared with that value and
  // not with the 9000 the test started from.
  EXPECT_EQ(Marca(), "I/555/555");

  // Clears the mark and the number left by the first print. Without this the check at the end
  // could not tell an old mark from one set by the refused attempt.
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
  // A ninth product makes 9 + 2 + 3 = 14 rows, one above the limit, so the pair of prints tests
  // the boundary from both sides.
  Item(116, 9, 1, 2, 3);
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(ImpressaoNotaDevolucaoZolvita(tela.get(), &rd), EAbort);
  EXPECT_EQ(Em(Paginas(rd.Texto()).at(0), 41, 1), "");
  // The sequence stays on the 555 of the earlier print, while the mark and the number stay
  // cleared: the refused attempt wrote none of the three.
  EXPECT_EQ(Marca(), "-/0/555");
}

// NestavoNorte's fourteen item lines full, the return's observation on its
// two lines, the carrier and an ICMS entry of the other taxation.
TEST_F(NotasDevolucaoCheias, NestavoNortePrintsEveryPositionOfItsFourteenItems) {
  // This form asks through the screen's print dialog, so the screen needs one before the form
  // runs. The screen owns the dialog created here.
  tela->PrintDialog1 = make<TPrintDialog>(tela.get(), "PrintDialog1");
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 122");
  db.exec(
      "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES) VALUES "
      "(2, 300, 1, 3, 1202, 1155, 12, 138.6, 'DEVOLUCAO PARCIAL DA NOTA')");
  // 151 characters, one more than a line of this observation holds, so the second line receives
  // just the "P". A cut at 149 or 151 would show at once.
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = :O",
          {{"O", Variant(std::string(150, 'O') + "P")}});
  // Gives every item the same tax situation, and the item's line has to print it as 020.
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM SET CODIGO_SITUACAO_TRIBUTARIA = '020'");
  // The answer to the print dialog is scripted for one print. A test that prints again has to
  // script another answer.
  ui.expectFileDialog("TPrintDialog").confirm();
  const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_NestavoNorte);
  ASSERT_EQ(paginas.size(), 1u);
  // The first item shows a quantity of 003 with an empty weight, the second a weight of 10,000.
  // The amounts follow: 3 x 10,00 = 30,00 and 10 x 12,50 = 125,00. The number prints as plain
  // 9001, without leading zeros, both at the head and at the foot.
  Confere(paginas[0],
          {{2, 101, "XX "},
           {2, 145, "9001"},
           {7, 2, "DEVOLUCAO DE VENDA "},
           {7, 51, "1202"},
           {10, 2, "77 - MERCADO BOM "},
           {10, 110, "12.345.678/0001-99 "},
           {10, 145, "15/03/2024"},
           {12, 2, "RUA DOIS 20 "},
           {12, 90, "VILA "},
           {12, 123, "79000-000 "},
           {12, 145, "15/03/2024"},
           {14, 2, "CAMPO GRANDE "},
           {14, 64, "6733330000 "},
           {14, 94, "MS "},
           {14, 110, "283"},
           {21, 1, ""},
           {22, 2, "      8  CAIXA DE OSSO "},
           {22, 86, "020  CX    "},
           {22, 97, "    003 "},
           {22, 105, "        ,000"},
           {22, 117, "     10,00           "},
           {22, 138, "     30,00         0,0"},  // the item's own rate, none
           {23, 105, "      10,000"},
           {23, 117, "     12,50"},
           {23, 138, "    125,00"},
           {35, 2, "      9  PICANHA "},
           {35, 97, "    001 "},
           {36, 11, std::string(150, 'O')},
           {37, 11, "P"},
           {40, 12, "155,00 "},
           {40, 44, "18,60 "},
           {40, 80, "0,00 "},
           {40, 110, "0,00 "},
           {40, 138, "155,00"},
           {42, 12, "7,25 "},
           {42, 44, "0,00 "},
           {42, 80, "4,50 "},
           {42, 110, "0,00 "},
           {42, 138, "142,50"},
           {45, 4, "TRANSPORTES SUL "},
           {45, 94, "1 "},
           {45, 103, "ABC1234 "},
           {45, 128, "98765432000155"},
           {47, 4, "AV BRASIL 900 "},
           {47, 82, "DOURADOS "},
           {47, 120, "MS "},
           {47, 128, "28.111.222-3"},
           {49, 15, "0 "},
           {49, 34, "CAIXAS "},
           {49, 116, "11,000 "},
           {49, 142, "10,000"},
           {52, 4, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
           {53, 4, "   1202      1.155,00 DEVOLUCAO PARCIAL DA           138,60     12,00"},
           {54, 1, ""},
           {61, 142, "9001"},
           {62, 1, ""}});
  // Starting from 9000, this form draws the next number, 9001, writes it into the return and
  // leaves the sequence on it. The incoming note's own 555 is not used.
  EXPECT_EQ(Marca(), "I/9001/9001");
}

// The Ulvenor forms over two sheets: twenty-one items, the first with its
// ICMS group's observation (22 lines of note), the starred boxes of the
// sheet a break closes, the repeated header with the postcode masked, the
// return's observation in three pieces of 80 and the boxes of the last.
TEST_F(NotasDevolucaoCheias, UlvenorFormsPrintEveryPositionOverTwoSheets) {
  // Six more items bring the return to 21. Their line value on these forms is quantity times unit
  // value, 1 x 3,00, not weight times unit value, which matters for the carried total.
  for (int i = 0; i < 6; ++i) Item(130 + i, 9, 1, 2, 3);
  // The extra group has to exist before a rule and a product refer to it in the statements below.
  db.exec("INSERT INTO VORTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO) VALUES (2, 'I')");
  // The group's values differ from the ones given to the item below: 040 and 7 here, 020 and 12
  // there. The expected line reads 020 and 12%, so those come from the item and just the
  // observation comes from the group. Its line break of two characters prints as a single blank:
  // "ISENTO CONV 89".
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, "
      "DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, "
      "OBSERVACAO) VALUES (2, 2, 5, 3, '040', 7, 'ISENTO' || CHR(13) || CHR(10) || 'CONV 89')");
  // Moves one product alone into the new group, so that one item brings a second line. That makes
  // 21 + 1 = 22 lines for a sheet area of 19 and forces the break.
  db.exec("UPDATE VORTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 2 WHERE SEQUENCIAL_PRODUTO = 8");
  // The IPI rate and value appear on one of the two forms only, as "10     1,50", while both print
  // the situation and the ICMS rate.
  db.exec(
      "UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM SET CODIGO_SITUACAO_TRIBUTARIA = '020', "
      "ALIQUOTA_ICMS = 12, ALIQUOTA_IPI = 10, VALOR_IPI = 1.5 WHERE SEQUENCIAL_PRODUTO = 8");
  // Stored without its hyphen, the postcode prints as stored on the first sheet and as 79000-000
  // on the second, so the two sheets can be told apart by it.
  db.exec("UPDATE VORTA_FIN.CLIENTE SET CEP = '79000000'");
  db.exec(
      "UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = :O",
      {{"O", Variant(std::string(80, 'A') + std::string(80, 'B') + std::string(80, 'C') + "D")}});
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_POSTO_FISCAL) VALUES (4, '123-4')");
  // The header fields that are the same on both sheets and on both forms. The postcode is left out
  // because its format differs between the sheets, and it is checked with each sheet's own lines.
  const std::vector<Campo> cabecalho = {{3, 112, "X "},
                                        {3, 130, "9001"},
                                        {8, 24, "DEVOLUCAO DE VENDA "},
                                        {8, 50, "1202"},
                                        {11, 24, "10- MERCADO BOM "},
                                        {11, 101, "12345678000199 "},
                                        {11, 126, "15/03/2024"},
                                        {13, 24, "RUA DOIS 20 "},
                                        {13, 81, "VILA "},
                                        {13, 126, "15/03/2024"},
                                        {15, 24, "CAMPO GRANDE "},
                                        {15, 75, "6733330000 "},
                                        {15, 92, "MS "},
                                        {15, 102, "283"},
                                        {18, 1, ""}};
  // The stars stand where the last sheet prints its amounts and carrier, so a sheet that is not
  // the last cannot be taken for a complete note. Fixed texts, such as the post's code and the
  // number at the foot, print unstarred.
  const std::vector<Campo> estrelas = {
      {41, 24, "******" + std::string(22, ' ') + "******"},
      {41, 72, "******" + std::string(16, ' ') + "******" + std::string(14, ' ') + "******"},
      {43, 24, "******" + std::string(22, ' ') + "******"},
      {43, 94, "******" + std::string(14, ' ') + "******"},
      {46, 24, "****************"},
      {46, 109, "***  ********"},
      {48, 24, "****************"},
      {48, 81, "*******" + std::string(26, ' ') + "*********"},
      {50, 30, "***" + std::string(13, ' ') + "*****" + std::string(13, ' ') + "DIVERSAS"},
      {50, 102, "*******" + std::string(10, ' ') + "*******"},
      {53, 78, "CODIGO DO POSTO FISCAL: 123-4"},
      {64, 124, "9001"}};
  // The two forms share their positions except on the item's line, whose text from the tax
  // situation on starts in column 89 on one and 80 on the other. The name serves both to label a
  // failure and to choose that column.
  const struct {
    Layout layout;
    const char* nome;
    // The first item's line from the tax situation on.
    std::string item;
  } casos[] = {
      {&Impressao_Nota_Devolucao_Ulvenor, "Ulvenor",
       "020        3,000       10,00           30,00  12%"},
      {&ImpressaoNotaDevolucaoUlvenorNovo, "UlvenorNovo",
       // The unit value's field starts on the quantity's last two
       // columns, the IPI value's on the IPI rate's last.
       "020          3,0     10,00           30,00 12% 10     1,50"},
  };
  // Both forms print the same return one after the other, so each pass has to start from the same
  // state in the database.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Without clearing the mark and the number, the second form would meet a return already
    // printed and numbered by the first.
    db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
    // Puts the sequence back so that both forms draw 9001, the number the shared header and foot
    // texts expect.
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 9000");
    const std::vector<Pagina> paginas = Imprime(c.layout);
    ASSERT_EQ(paginas.size(), 2u);
    const Pagina &p1 = paginas[0], &p2 = paginas[1];
    Confere(p1, cabecalho);
    Confere(p2, cabecalho);
    Confere(p1, estrelas);
    Confere(p1, {{13, 109, "79000000 "},
                 {19, 24, "      8  CAIXA DE OSSO "},
                 {19, std::string(c.nome) == "Ulvenor" ? 89 : 80, c.item},
                 {20, 1, std::string(32, ' ') + "ISENTO CONV 89"},
                 {21, 24, "      9  PICANHA "},
                 {37, 24, "      9  PICANHA "},
                 {38, 1, std::string(31, ' ') + "A TRANSPORTAR....    103,00"},
                 {39, 1, ""}});
    Confere(p2, {{13, 109, "79000-000 "},
                 {19, 1, std::string(31, ' ') + "DE TRANSPORTE .....  103,00"},
                 {20, 24, "      9  PICANHA "},
                 {22, 24, "      9  PICANHA "},
                 {23, 1, ""},
                 {36, 1, std::string(32, ' ') + std::string(80, 'A')},
                 {37, 33, std::string(80, 'B')},
                 {38, 33, std::string(80, 'C')},
                 {39, 1, ""},
                 {41, 24, "         155,00            18,60"},
                 {41, 72, "0,00" + std::string(18, ' ') + "0,00"},
                 {41, 105, "               155,00"},
                 {43, 24, "           7,25"},
                 {43, 52, "0,00" + std::string(38, ' ') + "0,00"},
                 {43, 105, "               142,50"},
                 {46, 24, "TRANSPORTES SUL "},
                 {46, 91, "1" + std::string(17, ' ') + "MS   98765432000155"},
                 {48, 24, "AV BRASIL 900 "},
                 {48, 81, "DOURADOS"},
                 {50, 30, "0" + std::string(15, ' ') + "CAIXAS "},
                 {50, 102, "   11,000" + std::string(8, ' ') + "   10,000"},
                 {53, 78, "CODIGO DO POSTO FISCAL: 123-4"},
                 {64, 124, "9001"}});
    // Checked inside the loop, because the next pass clears these values again.
    EXPECT_EQ(Marca(), "I/9001/9001");
  }
}

// Morvalia over two sheets: sixteen products and the first discount fill
// the first, whose boxes are starred out; the second discount follows the
// carried total on the next, with the boxes, the carrier (its CNPJ masked by
// its entity's kind), the first four of seven references and the page
// marks; the footer line on both.
TEST_F(NotasDevolucaoCheias, MorvaliaPrintsEveryPositionOverTwoSheets) {
  // A sixteenth product. With the first discount it fills the 17 lines from 19 to 35, so the break
  // falls between the two discounts.
  Item(130, 9, 1, 2, 3);
  // The kind of the carrier's entity decides how its registration prints: with this "J" it appears
  // as 98.765.432/0001-55, while forms tested elsewhere here print the bare digits.
  db.exec("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, TIPO_ENTIDADE) VALUES (55, 'J')");
  db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET ID_ENTIDADE = 55");
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = :O",
          {{"O",
            Variant(std::string(152, 'A') + std::string(152, 'B') + std::string(152, 'C') + "D")}});
  tela->PrintDialog1 = make<TPrintDialog>(tela.get(), "PrintDialog1");
  // One answer covers the whole note: both sheets belong to a single print.
  ui.expectFileDialog("TPrintDialog").confirm();
  const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_Morvalia);
  ASSERT_EQ(paginas.size(), 2u);
  const Pagina &p1 = paginas[0], &p2 = paginas[1];
  for (const Pagina* p : {&p1, &p2})
    Confere(*p, {{3, 119, "XX "},
                 {3, 144, "000555"},
                 {8, 1, "DEVOLUCAO DE VENDA "},
                 {8, 56, "1202"},
                 {11, 1, "77 - MERCADO BOM "},
                 {11, 104, "12.345.678/0001-99 "},
                 {13, 1, "RUA DOIS 20 "},
                 {13, 80, "VILA "},
                 {13, 124, "79000-000 "},
                 {13, 146, "15/03/2024"},
                 {15, 1, "CAMPO GRANDE "},
                 {15, 66, "6733330000 "},
                 {15, 97, "MS "},
                 {15, 106, "283"},
                 {18, 1, ""},
                 {63, 1, std::string(39, ' ') + "Cliente: 77 - MERCADO BOM "},
                 {63, 105, "Valor Total: 142,50 "},
                 {63, 144, "000555"}});
  // The carried total is 30,00 + 125,00 + 14 x 6,00 = 239,00: the discount of 12,50 printed just
  // above it is not subtracted. A product sold by weight shows its pieces after its name, "PICANHA
  // - 002", and its weight in the quantity column, while the boxes show 003 there.
  Confere(
      p1,
      {{11, 146, "15/03/2024"},
       {19, 2, "      8     CAIXA DE OSSO "},
       {19, 55, "        ,000" + std::string(10, ' ') + "000     CX"},
       {19, 91, "       003 "},
       {19, 106, "     10,00          "},
       {19, 126, "     30,00    12,0"},
       {20, 14, "PICANHA - 002 "},
       {20, 55, "      10,000" + std::string(10, ' ') + "000     KG"},
       {20, 91, "      10,000  "},
       {20, 106, "     12,50          "},
       {20, 126, "    125,00    12,0"},
       {34, 2, "      9     PICANHA - 001 "},
       {35, 1, std::string(13, ' ') + kConcedido + " "},
       {35, 126, "     12,50"},
       {36, 1, std::string(27, ' ') + "A TRANSPORTAR....    239,00"},
       {37, 1, ""},
       {38, 1, ""},
       {39, 1, std::string(11, ' ') + "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
       {42, 12, "******" + std::string(26, ' ') + "******"},
       {42, 80, "******" + std::string(24, ' ') + "******" + std::string(22, ' ') + "******"},
       {44, 12, "******" + std::string(26, ' ') + "******"},
       {44, 80, "******" + std::string(24, ' ') + "******" + std::string(22, ' ') + "******"},
       {47, 1, " ****************"},
       {47, 94, "**      ********" + std::string(18, ' ') + "********"},
       {49, 1, " ****************"},
       {49, 82, "****************" + std::string(22, ' ') + "***     *********"},
       {51, 5, "***" + std::string(12, ' ') + "*****"},
       {51, 116, "*******" + std::string(19, ' ') + "*******"},
       {54, 1, ""},
       {59, 2, "Folha 01 / 02 - Continua..."}});
  // The total taken over has to equal the one carried out, 239,00. The discount without an amount
  // is the sole row left. The volumes come from both sheets' items, 3 + 2 + 14 x 1 = 19, not just
  // from the rows printed here.
  Confere(p2, {{11, 146, "  15/03/2024"},
               {19, 1, std::string(9, ' ') + "DE TRANSPORTE .....  239,00"},
               {20, 14, kPromocional},
               {20, 14 + 33, ""},
               {21, 1, ""},
               {37, 1, std::string(152, 'A')},
               {38, 1, std::string(152, 'B')},
               {39, 1, std::string(152, 'C')},
               {40, 1, ""},
               {42, 12, "155,00 "},
               {42, 44, "18,60 "},
               {42, 80, "0,00 "},
               {42, 110, "0,00 "},
               {42, 138, "155,00"},
               {44, 12, "7,25 "},
               {44, 44, "0,00 "},
               {44, 80, "4,50 "},
               {44, 110, "0,00 "},
               {44, 138, "142,50"},
               {47, 1, "TRANSPORTES SUL "},
               {47, 94, "1       ABC1234 "},
               {47, 128, "98.765.432/0001-55"},
               {49, 1, "AV BRASIL 900 "},
               {49, 82, "DOURADOS "},
               {49, 120, "MS      28.111.222-3"},
               {51, 5, "19 "},
               {51, 20, "CAIXAS "},
               {51, 116, "11,00 "},
               {51, 142, "10,00"},
               {54, 23, "ENTRADA DEVOLUCAO REFERENTE A:"},
               {55, 23, Referencia(0)},
               {58, 23, Referencia(3)},
               {59, 1, " Folha 02 / 02"}});
  // The return is marked once and with one number, although it took two sheets.
  EXPECT_EQ(Marca(), "I/555/555");
}

// The group's own form (a company other than its plants'): twenty rows
// from line 33, the note's observation in slices of 141, six of the seven
// referenced notes.
TEST_F(NotasDevolucaoCheias, GorvanePrintsEveryPositionOfAFullReturn) {
  // Moves the outgoing notes to another company, the condition under which this form prints the
  // layout checked below.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 1");
  Item(130, 9, 1, 2, 3);
  const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_Gorvane);
  ASSERT_EQ(paginas.size(), 1u);
  Confere(paginas[0], {{4, 117, "000555"},
                       {6, 116, "XX"},
                       {12, 1, "DEVOLUCAO DE VENDA "},
                       {12, 51, "1202"},
                       {16, 1, "77 - MERCADO BOM "},
                       {16, 96, "12.345.678/0001-99 "},
                       {16, 140, "15/03/2024"},
                       {19, 1, "RUA DOIS 20 "},
                       {19, 83, "VILA "},
                       {19, 112, "79000-000 "},
                       {19, 140, "15/03/2024"},
                       {21, 1, "CAMPO GRANDE "},
                       {21, 61, "6733330000 "},
                       {21, 89, "MS "},
                       {21, 96, "283 "},
                       {21, 140, "10:00:00"},
                       {32, 1, ""},
                       {33, 1, "      8   CAIXA DE OSSO "},
                       {33, 60, "    003  02011  000     CX "},
                       {33, 97,
                        "   ,000" + std::string(9, ' ') + "     10,00" + std::string(12, ' ') +
                            "     30,00   12,0"},
                       {34, 97,
                        " 10,000" + std::string(9, ' ') + "     12,50" + std::string(12, ' ') +
                            "    125,00   12,0"},
                       {48, 1, "      9   PICANHA "},
                       {49, 11, kConcedido + " "},
                       {49, 135, "     12,50"},
                       {50, 11, kPromocional},
                       {50, 11 + 33, ""},
                       {51, 1, ""},
                       {52, 11, std::string(122, 'A') + " " + std::string(18, 'B')},
                       {53, 11, std::string(103, 'B') + " CCCCC"},
                       {54, 1, ""},
                       {56, 19, "155,00 "},
                       {56, 50, "18,60 "},
                       {56, 85, "0,00 "},
                       {56, 115, "0,00 "},
                       {56, 145, "155,00"},
                       {59, 19, "7,25 "},
                       {59, 54, "0,00 "},
                       {59, 85, "4,50 "},
                       {59, 115, "0,00 "},
                       {59, 145, "142,50"},
                       {63, 2, "TRANSPORTES SUL "},
                       {63, 95, "1    ABC1234 "},
                       {63, 126, "98765432000155"},
                       {65, 2, "AV BRASIL 900 "},
                       {65, 90, "DOURADOS "},
                       {65, 120, "MS    28.111.222-3"},
                       {68, 11, "19       CAIXAS "},
                       {68, 120, "   11,000 "},
                       {68, 146, "   10,000"},
                       {72, 2, "ENTRADA DEVOLUCAO REFERENTE A:"},
                       {73, 2, Referencia(0)},
                       {78, 2, Referencia(5)},
                       {79, 1, ""}});
  // This form keeps the incoming note's number and sets the sequence to it, instead of drawing the
  // next one.
  EXPECT_EQ(Marca(), "I/555/555");
}

// Plimvar and Hostrava: a full return on one page at every position; then
// twenty-four rows and an observation of two slices, whose last row would
// leave no room for them, break before it: the first page's boxes starred
// out under the carried total, the last row and the slices after it.
TEST_F(NotasDevolucaoCheias, PlimvarAndHostravaPrintEveryPositionAndBreakBeforeTheLastRow) {
  // Both forms are tested with the notes of a company other than the plants', as the group's own
  // form is.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 1");
  // The 250-character observation cut at 141: 122 + 1 + 18 fills the first slice and the remaining
  // 109 characters go to the second.
  const std::string fatia1 = std::string(122, 'A') + " " + std::string(18, 'B');
  const std::string fatia2 = std::string(103, 'B') + " CCCCC";
  // Each form brings three lists: the single page of the full return, then the first and second
  // pages of the longer one. On both forms the discounts follow the first product directly, so the
  // second product stands two lines lower than on the other forms.
  const struct {
    Layout layout;
    const char* nome;
    // For the first page of a broken note, an empty text on the references' lines matters as much
    // as the stars: references print with the final boxes and not on a page that continues.
    std::vector<Campo> pagina, primeira, segunda;
  } casos[] = {
      {&Impressao_Nota_Devolucao_Gorvane_Plimvar,
       "Plimvar",
       {{1, 147, "000555"},
        {3, 112, "XX"},
        {9, 2, "DEVOLUCAO DE VENDA "},
        {9, 48, "1202"},
        {13, 3, "77 - MERCADO BOM "},
        {13, 104, "12.345.678/0001-99 "},
        {13, 150, "15/03/2024"},
        {16, 3, "RUA DOIS 20 "},
        {16, 90, "VILA "},
        {16, 119, "79000-000 "},
        {16, 150, "15/03/2024"},
        {19, 3, "CAMPO GRANDE "},
        {19, 66, "6733330000 "},
        {19, 95, "MS "},
        {19, 103, "283 "},
        {19, 150, "10:00:00"},
        {27, 1, ""},
        {28, 1, "      8  CAIXA DE OSSO "},
        {28, 53, "     003   02011 000  CX "},
        // The weight's field ends on the unit value's first column.
        {28, 79,
         "      ,00     10,00" + std::string(12, ' ') + "     30,00" + std::string(12, ' ') +
             "12,0"},
        {29, 10, kConcedido + " "},
        {29, 135, "     12,50"},
        {30, 10, kPromocional},
        {31, 79, "    10,00     12,50" + std::string(12, ' ') + "    125,00"},
        {44, 1, "      9  PICANHA "},
        {45, 10, fatia1},
        {46, 10, fatia2},
        {47, 1, ""},
        {53, 18, "155,00 "},
        {53, 45, "18,60 "},
        {53, 80, "0,00 "},
        {53, 110, "0,00 "},
        {53, 145, "155,00"},
        {56, 19, "7,25 "},
        {56, 45, "0,00 "},
        {56, 80, "4,50 "},
        {56, 110, "0,00 "},
        {56, 145, "142,50"},
        {60, 3, "TRANSPORTES SUL "},
        {60, 92, "1     ABC1234 "},
        {60, 133, "98765432000155"},
        {62, 3, "AV BRASIL 900 "},
        {62, 80, "DOURADOS "},
        {62, 119, "MS" + std::string(12, ' ') + "28.111.222-3"},
        {65, 11, "18          CAIXAS "},
        {65, 117, "   11,000 "},
        {65, 145, "   10,000"},
        {68, 3, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {69, 3, Referencia(0)},
        {75, 3, Referencia(6)},
        {76, 1, ""},
        {81, 147, "000555"}},
       {{50, 10, "PICANHA "},
        {51, 10, "A TRANSPORTAR....           269,00"},
        {52, 1, ""},
        {53, 18, "********" + std::string(19, ' ') + "********"},
        {53, 80,
         "********" + std::string(22, ' ') + "********" + std::string(27, ' ') + "********"},
        {56, 19, "********" + std::string(18, ' ') + "********"},
        {56, 80,
         "********" + std::string(22, ' ') + "********" + std::string(27, ' ') + "********"},
        {60, 2, "********"},
        {60, 92, "*     ********" + std::string(27, ' ') + "********"},
        {62, 3, "********"},
        {62, 80, "********" + std::string(31, ' ') + "**" + std::string(12, ' ') + "********"},
        {65, 5, "********" + std::string(10, ' ') + "********"},
        {65, 117, "********" + std::string(20, ' ') + "********"},
        {68, 1, ""},
        {81, 147, "000555"}},
       {{1, 147, "000555"},
        {13, 3, "77 - MERCADO BOM "},
        {28, 10, "DE TRANSPORTE....           269,00"},
        {29, 10, "PICANHA "},
        {30, 10, fatia1},
        {31, 10, fatia2},
        {32, 1, ""},
        {53, 145, "155,00"},
        {68, 3, "ENTRADA DEVOLUCAO REFERENTE A:"}}},
      {&Impressao_Nota_Devolucao_Gorvane_Hostrava,
       "Hostrava",
       {{2, 115, "XX"},
        {3, 147, "000555"},
        {9, 3, "DEVOLUCAO DE VENDA "},
        {9, 55, "1202"},
        {12, 3, "77 - MERCADO BOM "},
        {12, 104, "12.345.678/0001-99 "},
        {12, 150, "15/03/2024"},
        {14, 3, "RUA DOIS 20 "},
        {14, 90, "VILA "},
        {14, 119, "79000-000 "},
        {14, 150, "15/03/2024"},
        {16, 3, "CAMPO GRANDE "},
        {16, 64, "6733330000 "},
        {16, 93, "MS "},
        {16, 103, "283 "},
        {16, 150, "10:00:00"},
        {26, 1, ""},
        {27, 2, "      8     CAIXA DE OSSO "},
        {27, 61, "     003  02011   000       CX "},
        {27, 100,
         "      ,000" + std::string(10, ' ') + "     10,00" + std::string(10, ' ') +
             "     30,00   12,0"},
        {28, 14, kConcedido + " "},
        {28, 135, "     12,50"},
        {29, 14, kPromocional},
        {30, 100,
         "    10,000" + std::string(10, ' ') + "     12,50" + std::string(10, ' ') + "    125,00"},
        {43, 2, "      9     PICANHA "},
        {44, 11, fatia1},
        {45, 11, fatia2},
        {46, 1, ""},
        {52, 19, "155,00 "},
        {52, 50, "18,60 "},
        {52, 85, "0,00 "},
        {52, 115, "0,00 "},
        {52, 145, "155,00"},
        {54, 19, "7,25 "},
        {54, 50, "0,00 "},
        {54, 85, "4,50 "},
        {54, 115, "0,00 "},
        {54, 145, "142,50"},
        {58, 3, "TRANSPORTES SUL "},
        {58, 99, "1       ABC1234 "},
        {58, 133, "98765432000155"},
        {60, 3, "AV BRASIL 900 "},
        {60, 96, "DOURADOS "},
        {60, 126, "MS     28.111.222-3"},
        {62, 11, "18          CAIXAS "},
        {62, 125, "   11,000 "},
        {62, 149, "   10,000"},
        {64, 3, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {65, 3, Referencia(0)},
        {69, 3, Referencia(4) + " "},
        {69, 108, "000555"},
        {71, 3, Referencia(6)},
        {72, 1, ""},
        {83, 147, "000555"}},
       {{49, 14, "PICANHA "},
        {50, 10, "A TRANSPORTAR....           269,00"},
        {51, 1, ""},
        {52, 19,
         "********" + std::string(23, ' ') + "********" + std::string(27, ' ') + "********"},
        {52, 115, "********" + std::string(22, ' ') + "********"},
        {54, 19,
         "********" + std::string(23, ' ') + "********" + std::string(27, ' ') + "********"},
        {54, 115, "********" + std::string(22, ' ') + "********"},
        {58, 3, "********"},
        {58, 99, "*       ********" + std::string(18, ' ') + "********"},
        {60, 3, "********"},
        {60, 96, "********" + std::string(22, ' ') + "**     ********"},
        {62, 11, "*****       *****"},
        {62, 125, "********" + std::string(16, ' ') + "********"},
        {64, 1, ""},
        {69, 1, ""},
        {83, 147, "000555"}},
       {{3, 147, "000555"},
        {27, 10, "DE TRANSPORTE....           269,00"},
        {28, 14, "PICANHA "},
        {29, 11, fatia1},
        {30, 11, fatia2},
        {31, 1, ""},
        {52, 145, "155,00"},
        {64, 3, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {69, 108, "000555"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Removes the seven products the previous form's second half added, so that this form starts
    // again from fifteen. On the first pass it deletes nothing.
    db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM >= 130");
    // Clears what the previous form wrote, so that the mark checked at the end belongs to this
    // form.
    db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
    const std::vector<Pagina> uma = Imprime(c.layout);
    ASSERT_EQ(uma.size(), 1u);
    // Fifteen products, two discounts and two slices take 19 lines without a blank line before the
    // slices: 28 to 46 on Plimvar and 27 to 45 on Hostrava.
    Confere(uma[0], c.pagina);

    for (int i = 0; i < 7; ++i) Item(130 + i, 9, 1, 2, 3);  // 24 rows
    // The single-page print has just marked the return. Cleared again, the mark read after the
    // longer print can come from that print alone.
    db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
    const std::vector<Pagina> duas = Imprime(c.layout);
    ASSERT_EQ(duas.size(), 2u);
    // The page closes after 23 rows: 21 products and the discounts. The carried total is 30,00 +
    // 125,00 + 19 x 6,00 = 269,00, again without the discount taken off.
    Confere(duas[0], c.primeira);
    // The last product and both slices follow the total brought over, so the observation stays
    // together under a row. The final boxes and the references print on this page.
    Confere(duas[1], c.segunda);
    // The number stays 555 for the short and the long print alike: clearing the return's number
    // does not make these forms draw from the sequence.
    EXPECT_EQ(Marca(), "I/555/555");
  }
}

// The Brantel forms over two pages: fourteen rows and the carried total on
// the first, whose boxes are starred out; the carried total, the last
// product, both discounts, the boxes, the carrier, four of seven references
// and the page marks on the second.
TEST_F(NotasDevolucaoCheias, BrantelFormsPrintEveryPositionOverTwoPages) {
  // Both forms ask through this dialog. It is created once, but its answer is scripted again for
  // each print in the loop.
  tela->PrintDialog1 = make<TPrintDialog>(tela.get(), "PrintDialog1");
  // The starred boxes of a page a break closes, on the form's lines of the
  // two totals, the two carrier lines and the volumes.
  auto estrelas = [](int l1, int l2, int l3, int l4, int l5) {
    // The gaps put the five boxes in columns 12, 44, 80, 110 and 138: 12 + 6 + 26 = 44, then 44 +
    // 6 + 30 = 80, and so on. These are the columns in which the last page prints its five
    // amounts.
    const std::string cinco = "******" + std::string(26, ' ') + "******" + std::string(30, ' ') +
                              "******" + std::string(24, ' ') + "******" + std::string(22, ' ') +
                              "******";
    // The same set of texts serves both forms, as just the lines differ. The gaps on the carrier's
    // lines lead to column 128, where the last page has the carrier's two registrations.
    return std::vector<Campo>{
        {l1, 12, cinco},
        {l2, 12, cinco},
        {l3, 2, "****************"},
        {l3, 98, "**  ********" + std::string(18, ' ') + "********"},
        {l4, 2, "****************"},
        {l4, 82, "****************" + std::string(22, ' ') + "***     *********"},
        {l5, 12, "***     *****"},
        {l5, 116, "*******" + std::string(19, ' ') + "*******"}};
  };
  // The starred boxes get a list of their own, apart from the rest of the first page, because the
  // function above builds them from the form's line numbers.
  struct Caso {
    Layout layout;
    const char* nome;
    std::vector<Campo> primeira, estrelas, segunda;
  };
  const std::vector<Caso> casos = {
      {&Impressao_Nota_Devolucao_Brantel,
       "Brantel",
       {{4, 123, "XX" + std::string(19, ' ') + "000555"},
        {9, 2, "DEVOLUCAO DE VENDA "},
        {9, 49, "1202"},
        {12, 2, "77 - MERCADO BOM "},
        {12, 104, "12.345.678/0001-99 "},
        {12, 148, "15/03/2024"},
        {14, 4, "RUA DOIS 20 "},
        {14, 90, "VILA "},
        {14, 124, "79000-000 "},
        {14, 148, "15/03/2024"},
        {16, 4, "CAMPO GRANDE "},
        {16, 66, "6733330000 "},
        {16, 95, "MS "},
        {16, 106, "283"},
        {19, 1, ""},
        {20, 2, "      8   CAIXA DE OSSO "},
        {20, 55, "        ,000        000   CX        003 "},
        {20, 100, "     10,00          "},
        {20, 120, "     30,00      12,0"},
        {21, 55, "      10,000        000   KG        002 "},
        {21, 100, "     12,50          "},
        {21, 120, "    125,00      12,0"},
        {33, 2, "      9   PICANHA "},
        {34, 1, std::string(27, ' ') + "A TRANSPORTAR....    227,00"},
        {35, 1, ""},
        {36, 1, std::string(11, ' ') + "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {53, 1, ""},
        {56, 1, " Folha 01 / 02 - Continua..."},
        {62, 144, "000555"}},
       estrelas(39, 41, 44, 46, 48),
       {{4, 144, "000555"},
        {12, 2, "77 - MERCADO BOM "},
        {20, 1, ""},
        {21, 1, std::string(9, ' ') + "DE TRANSPORTE .....  227,00"},
        {22, 2, "      9   PICANHA "},
        {23, 1, std::string(11, ' ') + kConcedido + " "},
        {23, 120, "     12,50"},
        {24, 12, kPromocional},
        {24, 12 + 33, ""},
        {25, 1, ""},
        {36, 1, ""},
        {39, 12, "155,00 "},
        {39, 44, "18,60 "},
        {39, 80, "0,00 "},
        {39, 110, "0,00 "},
        {39, 138, "155,00"},
        {41, 12, "7,25 "},
        {41, 44, "0,00 "},
        {41, 80, "4,50 "},
        {41, 110, "0,00 "},
        {41, 138, "142,50"},
        {44, 2, "TRANSPORTES SUL "},
        {44, 98, "1   ABC1234 "},
        {44, 128, "98765432000155"},
        {46, 2, "AV BRASIL 900 "},
        {46, 82, "DOURADOS "},
        {46, 120, "MS      28.111.222-3"},
        {48, 12, "18      CAIXAS "},
        {48, 50, "BRANTEL "},
        {48, 96, "   11,000 "},
        {48, 118, "   10,000"},
        {53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {54, 23, Referencia(0)},
        {56, 1, " Folha 02 / 02" + std::string(8, ' ') + Referencia(2)},
        {57, 23, Referencia(3)},
        {58, 1, ""},
        {62, 144, "000555"}}},
      {&Impressao_Nota_Devolucao_BrantelCP,
       "BrantelCP",
       {{4, 144, "000555"},
        {8, 102, "XX"},
        {14, 2, "DEVOLUCAO DE VENDA "},
        {14, 49, "1202"},
        {17, 2, "77 - MERCADO BOM "},
        {17, 104, "12.345.678/0001-99 "},
        {17, 148, "15/03/2024"},
        {19, 4, "RUA DOIS 20 "},
        {19, 79, "VILA "},
        {19, 124, "79000-000 "},
        {19, 148, "15/03/2024"},
        {21, 4, "CAMPO GRANDE "},
        {21, 66, "6733330000 "},
        {21, 95, "MS "},
        {21, 106, "283"},
        {24, 1, ""},
        {25, 2, "      8   CAIXA DE OSSO "},
        {25, 72, "        ,000    000   CX       003 "},
        {25, 119, "     10,00" + std::string(16, ' ') + "     30,00 12,0"},
        {26, 72, "      10,000    000   KG       002 "},
        {26, 119, "     12,50" + std::string(16, ' ') + "    125,00 12,0"},
        {38, 2, "      9   PICANHA "},
        // The carried total falls on the authorisation's line, which the
        // foot prints over it.
        {39, 1, std::string(11, ' ') + "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {52, 1, " Folha 01 / 02 - Continua..."},
        {53, 1, ""},
        {63, 144, "000555"}},
       estrelas(42, 44, 47, 49, 51),
       {{4, 144, "000555"},
        {22, 1, std::string(9, ' ') + "DE TRANSPORTE .....  227,00"},
        {23, 2, "      9   PICANHA "},
        {24, 1, std::string(11, ' ') + kConcedido + " "},
        {24, 120, "     12,50"},
        {25, 12, kPromocional},
        {26, 1, ""},
        {39, 1, ""},
        {42, 12, "155,00 "},
        {42, 44, "18,60 "},
        {42, 80, "0,00 "},
        {42, 110, "0,00 "},
        {42, 138, "155,00"},
        {44, 12, "7,25 "},
        {44, 44, "0,00 "},
        {44, 80, "4,50 "},
        {44, 110, "0,00 "},
        {44, 138, "142,50"},
        {47, 2, "TRANSPORTES SUL "},
        {47, 98, "1   ABC1234 "},
        {47, 128, "98765432000155"},
        {49, 2, "AV BRASIL 900 "},
        {49, 82, "DOURADOS "},
        {49, 120, "MS      28.111.222-3"},
        {51, 12, "18      CAIXAS "},
        {51, 50, "BRANTEL"},
        {52, 1, " Folha 02 / 02"},
        {53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {54, 23, Referencia(0)},
        {57, 23, Referencia(3)},
        {58, 1, ""},
        {63, 144, "000555"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The second form has to find the return unmarked and unnumbered, just as the first did.
    db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
    // One confirmation for each pass, scripted before the print that uses it up.
    ui.expectFileDialog("TPrintDialog").confirm();
    const std::vector<Pagina> paginas = Imprime(c.layout);
    ASSERT_EQ(paginas.size(), 2u);
    Confere(paginas[0], c.primeira);
    // Checked against the first page only: the second has the real amounts in these places.
    Confere(paginas[0], c.estrelas);
    Confere(paginas[1], c.segunda);
    // Both forms end with the incoming note's number in the return and in the sequence.
    EXPECT_EQ(Marca(), "I/555/555");
  }
}

// Pirulan over two pages: fifteen products on the first, closed by the
// carried total, the starred boxes and its page label; the discounts, the
// boxes, the carrier (its CNPJ masked), six of seven references and the
// last label on the second. A client of kind "E" prints the blank CNPJ,
// "ISENTO" and the gross weight.
TEST_F(NotasDevolucaoCheias, PirulanPrintsEveryPositionOverTwoPages) {
  // This form stars its boxes with ten characters and its names, addresses and towns with twenty.
  const std::string dez(10, '*'), vinte(20, '*');
  const std::vector<Campo> cabecalho = {{4, 125, "XX"},
                                        {4, 155, "000555"},
                                        {11, 2, "DEVOLUCAO DE VENDA "},
                                        {11, 62, "1.202"},
                                        {15, 2, "77 - MERCADO BOM "},
                                        {15, 110, "12.345.678/0001-99 "},
                                        {15, 151, "15/03/2024"},
                                        {17, 2, "RUA DOIS 20 "},
                                        {17, 90, "VILA "},
                                        {17, 130, "79000-000 "},
                                        {17, 151, "15/03/2024"},
                                        {20, 2, "CAMPO GRANDE "},
                                        {20, 75, "6733330000 "},
                                        {20, 103, "MS "},
                                        {20, 115, "283"},
                                        {90, 151, "000555"}};
  const std::vector<Pagina> p = Imprime(&Impressao_Nota_Devolucao_Pirulan);
  ASSERT_EQ(p.size(), 2u);
  Confere(p[0], cabecalho);
  Confere(p[1], cabecalho);
  Confere(p[0],
          {{31, 1, ""},
           {32, 1, "    8     CAIXA DE OSSO "},
           {32, 69, "        ,000      "},
           {32, 87, "      000    CX "},
           {32, 103, "       3,000       "},
           {32, 122, "    10,00" + std::string(14, ' ') + "     30,00     12"},
           {33, 69, "      10,000"},
           {33, 103, "       2,000"},
           {33, 122, "    12,50" + std::string(14, ' ') + "    125,00     12"},
           {46, 1, "    9     PICANHA "},
           {47, 8, "A TRANSPORTAR" + std::string(43, '.') + "     233,00"},
           {48, 1, ""},
           {60, 3,
            dez + std::string(27, ' ') + dez + std::string(27, ' ') + dez + std::string(28, ' ') +
                dez + std::string(20, ' ') + dez},
           {63, 3,
            dez + std::string(27, ' ') + dez + std::string(27, ' ') + dez + std::string(28, ' ') +
                dez + std::string(20, ' ') + dez},
           {67, 3,
            vinte + std::string(66, ' ') + "**" + std::string(14, ' ') + dez + std::string(9, ' ') +
                "**" + std::string(9, ' ') + dez},
           {69, 3,
            vinte + std::string(52, ' ') + vinte + std::string(29, ' ') + "**" +
                std::string(9, ' ') + dez},
           {72, 3,
            "**" + std::string(25, ' ') + dez + std::string(5, ' ') + dez + std::string(20, ' ') +
                dez + std::string(20, ' ') + dez + std::string(35, ' ') + dez},
           {50, 1, ""},
           {89, 153, "01 / 02"}});
  Confere(p[1], {{32, 8, "DE TRANSPORTE" + std::string(43, '.') + "     233,00"},
                 {33, 11, kConcedido + " "},
                 {33, 145, "     12,50"},
                 {34, 11, kPromocional + " "},
                 {34, 145, "      0,00"},
                 {35, 1, ""},
                 {50, 2, "ENTRADA DEVOLUCAO REFERENTE A:"},
                 {51, 2, Referencia(0)},
                 {56, 2, Referencia(5)},
                 {57, 1, ""},
                 {60, 3, "    155,00" + std::string(27, ' ') + "     18,60"},
                 {60, 145, "    155,00"},
                 {63, 3, "      7,25" + std::string(27, ' ') + "      4,50"},
                 {63, 110, "      0,00" + std::string(25, ' ') + "    142,50"},
                 {67, 2, "TRANSPORTES SUL "},
                 {67, 89, "1" + std::string(15, ' ') + "ABC1234 "},
                 {67, 135, "98.765.432/0001-55"},
                 {69, 2, "AV BRASIL 900 "},
                 {69, 75, "DOURADOS "},
                 {69, 124, "MS         28.111.222-3"},
                 {72, 6, "18" + std::string(22, ' ') + "CAIXAS "},
                 {72, 90, std::string(60, ' ') + "     10,00"},  // no gross weight for this client
                 {72, 150, "     10,00"},
                 {89, 153, "02 / 02"}});
  // Read before the second print below, which repeats the same return without clearing its mark.
  EXPECT_EQ(Marca(), "I/555/555");

  // A change in the client's kind alone. It affects the header on both pages and one field of the
  // volumes' line on the last.
  db.exec("UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'E'");
  const std::vector<Pagina> e = Imprime(&Impressao_Nota_Devolucao_Pirulan);
  // The page is taken with at(), so a print that came out shorter would fail the test with an
  // exception instead of reading past the end.
  Confere(e.at(0), {{15, 110, "00.000.000/0000-00 "}, {20, 115, "ISENTO"}});
  // The gross weight of 11,00 now fills the ten columns that were blank before, and the net weight
  // stays in column 150: 90 + 10 + 50.
  Confere(e.at(1), {{72, 90, "     11,00" + std::string(50, ' ') + "     10,00"}});
}

// Dalverine with eighteen rows: they fill the first page, closed by the
// carried total and the starred boxes; the second holds the header with
// the postcode masked and the entry time, the observation, the boxes, the
// carrier and four references, and no row.
TEST_F(NotasDevolucaoCheias, DalverinePrintsEveryPositionAndBreaksAfterItsEighteenthRow) {
  for (int i = 0; i < 3; ++i) Item(130 + i, 9, 1, 2, 3);
  // As stored, without a hyphen, it prints on the first page; the second page's header puts the
  // hyphen in.
  db.exec("UPDATE VORTA_FIN.CLIENTE SET CEP = '79000000'");
  // The half in 45366.5 is half a day, so the entry time is 12:00:00 and the date stays
  // 15/03/2024. The first page shows 10:00:00 in the same place, so the two headers do not take
  // their time from the same value.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET DATA_ENTRADA = 45366.5");
  // The volumes box adds up the outgoing notes: seven notes of 4 make the 28 expected on the last
  // page. The items' own quantities would give 3 + 2 + 16 = 21.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET QUANTIDADE_VOLUMES = 4");
  db.exec(
      "UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = :O",
      {{"O", Variant(std::string(80, 'A') + std::string(80, 'B') + std::string(80, 'C') + "D")}});
  const std::string seis(6, '*');
  const std::vector<Pagina> p = Imprime(&Impressao_Nota_Devolucao_Dalverine);
  // Two pages although no row is left over: the boxes, the carrier and the observation still need
  // a page after a full one.
  ASSERT_EQ(p.size(), 2u);
  for (const Pagina* pagina : {&p[0], &p[1]})
    Confere(*pagina, {{2, 109, "X"},
                      {3, 124, "555"},
                      {7, 2, "DEVOLUCAO DE VENDA "},
                      {7, 47, "1202"},
                      {10, 2, "MERCADO BOM "},
                      {10, 90, "12.345.678/0001-99 "},
                      {10, 125, "15/03/2024"},
                      {12, 2, "RUA DOIS 20 "},
                      {12, 65, "VILA "},
                      {12, 125, "15/03/2024"},
                      {14, 2, "CAMPO GRANDE "},
                      {14, 84, "MS    283 "}});
  // The form values its rows by quantity, so the second is 2 x 12,50 = 25,00 and not the 125,00
  // that its weight would give. The carried total is 30,00 + 25,00 + 16 x 3,00 = 103,00.
  Confere(p[0], {{12, 104, "79000000 "},
                 {14, 126, "10:00:00"},
                 {20, 1, ""},
                 {21, 1, "       8 CAIXA DE OSSO "},
                 {21, 74, "CX" + std::string(8, ' ') + "     3,000      10,00"},
                 {21, 115, "      30,00          %"},
                 {22, 84, "     2,000      12,50"},
                 {22, 115, "      25,00"},
                 {38, 1, "       9 PICANHA "},
                 {39, 28, "A TRANSPORTAR....    103,00"},
                 {40, 1, ""},
                 {42, 14,
                  seis + std::string(20, ' ') + seis + std::string(17, ' ') + seis +
                      std::string(24, ' ') + seis + std::string(24, ' ') + seis},
                 {44, 14,
                  seis + std::string(20, ' ') + seis + std::string(17, ' ') + seis +
                      std::string(24, ' ') + seis + std::string(24, ' ') + seis},
                 {47, 6,
                  std::string(16, '*') + std::string(60, ' ') + "***  ********" +
                      std::string(7, ' ') + "***" + std::string(9, ' ') + "********"},
                 {49, 6,
                  std::string(16, '*') + std::string(43, ' ') + std::string(16, '*') +
                      std::string(21, ' ') + "***" + std::string(9, ' ') + std::string(9, '*')},
                 {51, 6,
                  "***" + std::string(19, ' ') + "*****" + std::string(70, ' ') +
                      std::string(7, '*') + std::string(17, ' ') + std::string(7, '*')},
                 {53, 1, ""},
                 {62, 1, ""},
                 {63, 124, "555"}});
  Confere(p[1], {{12, 104, "79000-000 "},
                 {14, 126, "12:00:00"},
                 {20, 1, ""},
                 {21, 1, ""},
                 {36, 30, std::string(80, 'A')},
                 {37, 30, std::string(80, 'B')},
                 {38, 30, std::string(80, 'C')},
                 {39, 1, ""},
                 {42, 10, "         155,00" + std::string(10, ' ') + "          18,60"},
                 {42, 72, "0,00" + std::string(23, ' ') + "0,00"},
                 {42, 114, "               155,00"},
                 {44, 10, "           7,25"},
                 {44, 72, "0,00" + std::string(15, ' ') + "           0,00"},
                 {44, 114, "               142,50"},
                 {47, 2, "TRANSPORTES SUL "},
                 {47, 81, "1   ABC1234 "},
                 {47, 107, "98765432000155"},
                 {49, 2, "AV BRASIL 900 "},
                 {49, 64, "DOURADOS "},
                 {49, 101, "MS    28.111.222-3"},
                 {51, 4, "28" + std::string(15, ' ') + "CAIXAS "},
                 {51, 103, "   11,000" + std::string(14, ' ') + "   10,000"},
                 {53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"},
                 {54, 23, Referencia(0)},
                 {57, 23, Referencia(3)},
                 {58, 1, ""},
                 {62, 124, "555"},
                 {63, 1, ""}});
  // The return is marked as printed, but this form writes no number into it and leaves the
  // sequence at 9000.
  EXPECT_EQ(Marca(), "I/0/9000");
}

// Velmora's thirteen item lines (its last before the observation), the
// carrier, the boxes and the ICMS heading; Amastel's header, thirteen
// products with their lines, the referenced notes' row under a blank line,
// the boxes, the carrier and the packaging declaration.
TEST_F(NotasDevolucaoCheias, VelmoraAndAmastelPrintEveryPositionOfAFullReturn) {
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM > 120");
  const std::vector<Pagina> v = Imprime(&Impressao_Nota_Devolucao_Velmora);
  ASSERT_EQ(v.size(), 1u);
  Confere(v[0],
          {{7, 144, "9001"},
           {8, 119, "XX"},
           {14, 8, "DEVOLUCAO DE VENDA "},
           {14, 52, "1202"},
           {17, 9, "77 - MERCADO BOM "},
           {17, 115, "12.345.678/0001-99 "},
           {17, 150, "15/03/2024"},
           {19, 9, "RUA DOIS 20 "},
           {19, 89, "VILA "},
           {19, 128, "79000-000 "},
           {19, 150, "15/03/2024"},
           {21, 9, "CAMPO GRANDE "},
           {21, 70, "6733330000 "},
           {21, 98, "MS "},
           {21, 120, "283"},
           {27, 1, ""},
           {28, 18, "CAIXA DE OSSO "},
           {28, 70, "        ,000" + std::string(15, ' ') + "CX     003 "},
           {28, 108,
            "     10,00" + std::string(17, ' ') + "     30,00" + std::string(11, ' ') + "0,00"},
           {29, 70, "      10,000" + std::string(15, ' ') + "KG     002 "},
           {29, 108, "     12,50" + std::string(17, ' ') + "    125,00"},
           {40, 18, "PICANHA "},
           {41, 1, ""},
           {45, 26, "155,00 "},
           {45, 60, "18,60 "},
           {45, 90, "0,00 "},
           {45, 120, "0,00 "},
           {45, 148, "155,00"},
           {47, 26, "7,25 "},
           {47, 60, "0,00 "},
           {47, 90, "4,50 "},
           {47, 120, "0,00 "},
           {47, 148, "142,50"},
           {50, 9, "TRANSPORTES SUL "},
           {50, 92, "1          ABC1234 "},
           {50, 138, "98765432000155"},
           {52, 9, "AV BRASIL 900 "},
           {52, 79, "DOURADOS "},
           {52, 122, "MS" + std::string(14, ' ') + "28.111.222-3"},
           {54, 20, "0" + std::string(13, ' ') + "CAIXAS "},
           {54, 130, "11,000" + std::string(16, ' ') + "10,000"},
           {57, 10, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"},
           {58, 1, ""},
           {68, 107, "9001"}});
  EXPECT_EQ(Marca(), "I/9001/9001");

  // The second form starts from an unprinted return; the number 9001 just drawn must not be taken
  // over from it.
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
  // With the sequence back at 9000, the second form also draws 9001.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 9000");
  // Keeps notes 4321 and 4322, so their row fits on one line: "4321/4322". With all seven the text
  // would run on to a second line.
  db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA > 4322");
  // Two notes of 3 volumes give the 6 expected in the volumes box, so the box adds up the notes
  // and not the items' quantities.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET QUANTIDADE_VOLUMES = 3");
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM > 118");
  const std::vector<Pagina> a = Imprime(&Impressao_Nota_Devolucao_Amastel);
  ASSERT_EQ(a.size(), 1u);
  // Rows are valued by quantity, so the second gives 2 x 12,50 = 25,00. The number is padded to
  // six digits, 009001, though the database holds 9001. The packaging declaration runs on to a
  // second line and is split inside a word, "embala" and "do(s)".
  Confere(a[0], {{2, 75, "XX"},
                 {7, 2, "DEVOLUCAO DE VENDA "},
                 {7, 34, "1202"},
                 {10, 2, "MERCADO BOM "},
                 {10, 64, "12.345.678/0001-99 "},
                 {10, 87, "15/03/2024"},
                 {12, 2, "RUA DOIS 20 "},
                 {12, 48, "VILA "},
                 {12, 73, "79000-000 "},
                 {12, 87, "15/03/2024"},
                 {14, 2, "CAMPO GRANDE "},
                 {14, 60, "MS  283"},
                 {21, 1, ""},
                 {22, 2, "8     CAIXA DE OSSO/LINHA BOI "},
                 {22, 48, "000       3,000       10,00          30,00    12%"},
                 {23, 48, "000       2,000       12,50          25,00    12%"},
                 {32, 2, "9     PICANHA/LINHA BOI "},
                 {33, 1, ""},
                 {34, 2, "DEVOLUCAO REFERENTE NF(s): 4321/4322"},
                 {35, 1, ""},
                 {42, 8, "155,00 "},
                 {42, 24, "18,60 "},
                 {42, 50, "0,00 "},
                 {42, 70, "0,00 "},
                 {42, 82, "155,00"},
                 {44, 8, "7,25 "},
                 {44, 24, "0,00 "},
                 {44, 50, "0,00 "},
                 {44, 70, "0,00 "},
                 {44, 82, "142,50"},
                 {47, 4, "TRANSPORTES SUL "},
                 {47, 58, "1 ABC1234 "},
                 {47, 75, "98765432000155"},
                 {49, 4, "AV BRASIL 900 "},
                 {49, 48, "DOURADOS "},
                 {49, 71, "MS  28.111.222-3"},
                 {51, 10, "6         CAIXAS "},
                 {51, 72, "   11,000    "},
                 {51, 85, "   10,000"},
                 {53, 2, "Declaramos que o(s) produto(s) está(ao) adequadamente embala"},
                 {54, 1, " do(s) e acondicionado(s)"},
                 {61, 5, "009001"}});
  EXPECT_EQ(Marca(), "I/9001/9001");
}

// Thirteen products and the referenced notes' row, whose text takes the two
// lines below its own, fill Amastel's area to line 37: the return's
// observation, on line 36 of the note's last sheet, goes with the totals to
// a sheet of their own instead of printing over them.
TEST_F(NotasDevolucaoCheias, AmastelKeepsTheReturnsObservationClearOfItsRows) {
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM > 120");
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = 'TROCA DE EMBALAGEM'");
  const std::vector<Pagina> p = Imprime(&Impressao_Nota_Devolucao_Amastel);
  ASSERT_EQ(p.size(), 2u);
  Confere(p[0], {{34, 2, "9     PICANHA/LINHA BOI "},
                 {35, 1, ""},
                 {36, 1, " DEVOLUCAO REFERENTE NF(s): 4321/4322/4323/4324/4325/432"},
                 {37, 1, " 6/4327" + std::string(20, ' ') + "A TRANSPORTAR....    88,00"},
                 {42, 8, "******"}});
  Confere(p[1], {{22, 1, ""},
                 {36, 1, " TROCA DE EMBALAGEM"},
                 {37, 1, ""},
                 {42, 8, "155,00"},
                 {61, 5, "009001"}});
  EXPECT_EQ(Marca(), "I/9001/9001");

  // One product fewer: the row's text ends on line 36, the observation's.
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 120");
  // Clears the mark alone; the number from the first print stays in the return.
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL");
  const std::vector<Pagina> q = Imprime(&Impressao_Nota_Devolucao_Amastel);
  ASSERT_EQ(q.size(), 2u);
  Confere(q[0], {{36, 1, " 6/4327"}});
  Confere(q[1], {{36, 1, " TROCA DE EMBALAGEM"}});

  // Without an observation of the return the totals stay on the sheet.
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = NULL, SITUACAO = NULL");
  const std::vector<Pagina> uma = Imprime(&Impressao_Nota_Devolucao_Amastel);
  ASSERT_EQ(uma.size(), 1u);
  Confere(uma[0], {{36, 1, " 6/4327"}, {42, 8, "155,00"}});
}

// Thirty-seven items on the Ulvenor form: nineteen on the first sheet,
// eighteen after the carried total on the second, which the last fills;
// the last sheet's blocks then stand on a sheet of their own, with no
// carried total and no rows.
TEST_F(NotasDevolucaoCheias, UlvenorPutsTheLastBlocksOnASheetOfTheirOwnAfterAFullOne) {
  // Without discounts, the items are the one kind of row this return has.
  db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA_DESCONTO");
  // 15 + 22 = 37, which is 19 for the first sheet and 18 for the second, whose first line goes to
  // the total brought over. One item fewer would leave a free line on the second sheet.
  for (int i = 0; i < 22; ++i) Item(130 + i, 9, 1, 2, 3);  // 37 items
  const std::vector<Pagina> p = Imprime(&Impressao_Nota_Devolucao_Ulvenor);
  ASSERT_EQ(p.size(), 3u);
  // The expected text stops before the amount, so these entries check where the carried total
  // stands and not how much it is.
  Confere(p[0], {{37, 24, "      9"}, {38, 32, "A TRANSPORTAR....    "}, {41, 24, "******"}});
  Confere(p[1], {{19, 32, "DE TRANSPORTE .....  "},
                 {37, 24, "      9"},
                 {38, 32, "A TRANSPORTAR....    "},
                 {41, 24, "******"},
                 {64, 124, "9001"}});
  Confere(p[2], {{19, 1, ""},
                 {20, 1, ""},
                 {41, 24, "         155,00"},
                 {46, 24, "TRANSPORTES SUL"},
                 {64, 124, "9001"}});
}

}  // namespace
}  // namespace vorta
