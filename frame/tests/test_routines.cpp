/*
 * Pins the exact results of the general helpers for text, numbers, dates, check digits, payment
 * slips, digests, encodings and the scrambling of texts. The tables pair inputs with results
 * worked out beforehand, and the trace messages name the row that fails. The slip tests build on
 * the check digits: a bar code is validated, compared with its typed line and converted back from
 * it. The number tests read texts under a decimal comma and change the process-wide format
 * settings, which they must put back for the tests that follow. The scrambling tests likewise
 * depend on an environment variable and a replaceable random source, reset after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasDatas.h"
#include "frame/RotinasDigitos.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

using namespace vorta;

namespace {

// One text and width with the expected result of six routines: right, left, zeros, right with cut,
// left with cut, and centred.
struct PadCase {
  std::string texto;
  int tamanho;
  std::string direita, esquerda, zeros, direitaCorta, esquerdaCorta, centro;
};

TEST(Rotinas, PaddingCountsTheUntrimmedLength) {
  // The fill is the width less the length before trimming, but it is added to the trimmed text, so
  // a result can be shorter than the width. Centring puts half of the fill, rounded down, on the
  // left and nothing on the right: "ab" in 9 gives 7 / 2 = 3 blanks.
  const PadCase cases[] = {
      // 5 - 3 = 2: the leading blank counts against the width
      {" ab", 5, "  ab", "ab  ", "00ab", "  ab", "ab  ", " ab"},
      {"123", 2, "123", "123", "123", "12", "12", "123"},
      {"123", 3, "123", "123", "123", "123", "123", "123"},
      {"ção", 5, "  ção", "ção  ", "00ção", "  ção", "ção  ", " ção"},  // characters, not bytes
      {"", 3, "   ", "   ", "000", "   ", "   ", " "},
      {"  x  ", 3, "x", "x", "x", "x", "x", "x"},  // blanks count, but only the trimmed text is cut
      {"ab", 9, "       ab", "ab       ", "0000000ab", "       ab", "ab       ", "   ab"},
      {"7", -1, "7", "7", "7", "", "", "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.texto + "' width " + std::to_string(c.tamanho));
    EXPECT_EQ(AlinhaDireita(c.texto, c.tamanho), c.direita);
    EXPECT_EQ(AlinhaEsquerda(c.texto, c.tamanho), c.esquerda);
    EXPECT_EQ(CompletaZeros(c.texto, c.tamanho), c.zeros);
    EXPECT_EQ(AlinhaDireitaCorta(c.texto, c.tamanho), c.direitaCorta);
    EXPECT_EQ(AlinhaEsquerdaCorta(c.texto, c.tamanho), c.esquerdaCorta);
    EXPECT_EQ(Centraliza(c.texto, c.tamanho), c.centro);
  }
}

// The routine is held as a plain function pointer, so one table can drive several; the name is
// repeated only for the trace.
struct CleanCase {
  std::string (*routine)(const std::string&);
  const char* name;
  std::string in, out;
};

TEST(Rotinas, CleaningTables) {
  // The two cleaning routines are not interchangeable: TiraAcentos turns Ü into U but leaves Æ and
  // ß, while TiraCaracteresEspeciais does the reverse and puts a blank for quotes. NumeroZeros15
  // keeps the digits and fills up to 15, but a number of 17 digits passes uncut.
  const CleanCase cases[] = {
      {TiraEspacos, "TiraEspacos", "   abc  ", "abc"},
      {TiraEspacos, "TiraEspacos", "\tabc\t", "\tabc\t"},  // only blanks are trimmed
      {TiraCaracteresEspeciais, "TiraCaracteresEspeciais", "«ação»", "«acao»"},
      {TiraCaracteresEspeciais, "TiraCaracteresEspeciais", "", ""},
      {TiraCaracteresEspeciais, "TiraCaracteresEspeciais", "D'Ávila \"Nº\" 1½", "D Avila  No  1 "},
      {TiraCaracteresEspeciais, "TiraCaracteresEspeciais", "ÆŒœŠŸŽžƒß²µ×Üü|\r",
       "ARSSYZzfb2u×Üü|\r"},
      {TiraCaracteresEspeciais, "TiraCaracteresEspeciais", "¦ª¢§°º¥¡", "aacoooyI"},
      {TiraAcentos, "TiraAcentos", "ÀÉÎÕÜÇÑ àéîõüçñ", "AEIOUCN aeioucn"},
      {TiraAcentos, "TiraAcentos", "ÆØß«", "ÆØß«"},
      {RemoveCaracteresLeitor, "RemoveCaracteresLeitor", "<001>:ÇçA?!", "001A"},
      {SomenteNumeros, "SomenteNumeros", "12.345-6/ç7", "1234567"},
      {NumeroZeros15, "NumeroZeros15", "12.345-6", "000000000123456"},
      {NumeroZeros15, "NumeroZeros15", "sem digitos", "000000000000000"},
      {NumeroZeros15, "NumeroZeros15", "00.000.012", "000000000000012"},
      {NumeroZeros15, "NumeroZeros15", "12345678901234567", "12345678901234567"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "('" + c.in + "')");
    EXPECT_EQ(c.routine(c.in), c.out);
  }
}

TEST(Rotinas, ReplacingAndCutting) {
  EXPECT_EQ(SubstituiTexto("aaa", "a", "aa"), "aaaaaa");  // no rescan of what was put in
  EXPECT_EQ(SubstituiTexto("abab", "ab", "b"), "bb");
  EXPECT_EQ(SubstituiTexto("Abc abc", "abc", "x"), "Abc x");
  // An empty search text matches nowhere and leaves the text as it was.
  EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
  EXPECT_EQ(TrocaCaracter("a.b.c", u'.', u'ç'), "açbçc");
  // Positions start at 1 and count characters, not bytes: from the second, three go (ç, ú, c). A
  // count beyond the end stops there, and a start of 0 or past the end removes nothing.
  EXPECT_EQ(RemoveTrecho("açúcar", 2, 3), "aar");
  EXPECT_EQ(RemoveTrecho("abc", 3, 10), "ab");
  EXPECT_EQ(RemoveTrecho("abc", 4, 1), "abc");
  EXPECT_EQ(RemoveTrecho("abc", 0, 1), "abc");
  EXPECT_EQ(ReplicaCaracter(u'═', 3), "═══");
  EXPECT_EQ(ReplicaTexto("ab", 3), "ababab");
  EXPECT_EQ(Espacos(2), "  ");
  EXPECT_EQ(Espacos(-1), "");
  EXPECT_EQ(ReplicaTexto("ab", 0), "");
}

TEST(Rotinas, LinesAndPieces) {
  EXPECT_EQ(TextoEmUmaLinha("  Rua A, 10 \r\n  Centro\nSão Paulo \r"),
            "Rua A, 10 Centro São Paulo");
  EXPECT_EQ(TextoEmUmaLinha(""), "");
  EXPECT_EQ(TextoEmUmaLinha("a\r\n\r\nb"), "a  b");  // an empty line still takes its blank

  using V = std::vector<std::string>;
  // Line breaks are dropped from the pieces, so the "\r\n" after b does not show. In the next case
  // each character of ";," separates by itself, and a separator at the end leaves an empty last
  // piece.
  EXPECT_EQ(SeparaTexto("a|b\r\n|c", "|"), (V{"a", "b", "c"}));
  EXPECT_EQ(SeparaTexto("a;;b,", ";,"), (V{"a", "", "b", ""}));
  EXPECT_EQ(SeparaTexto("", "|"), (V{""}));
}

TEST(Rotinas, TextoParaValorDropsThousandsMarksAndNeverRaises) {
  // -1 is the caller's default: the text is no number.
  const struct {
    // A point is accepted only as a true thousands mark: one to three digits before the first one,
    // not a lone 0, then groups of exactly three, all ahead of the comma. So 1.295 is 1295, while
    // 1.29, 1.2950 and 1295.400 give the default.
    const char* texto;
    double valor;
  } casos[] = {
      {"1.234,56", 1234.56}, {"1.295,40", 1295.40}, {"1295,40", 1295.40},
      {"1.295", 1295},       {"1295", 1295},        {"12", 12},
      {"1.234.567,8", 1234567.8}, {"-1.295,5", -1295.5}, {" 1.295 ", 1295},
      {"999.000", 999000},   {"0,5", 0.5},
      // points that are no thousands marks
      {"12.50", -1},   {"1.2.3", -1},   {"5392.00", -1}, {"1295.400", -1},
      {"0.500", -1},   {"1.29", -1},    {"1.2950", -1},  {"1.295.4", -1},
      {".500", -1},    {"1.", -1},      {"1,5.0", -1},   {"1.295,40.5", -1},
      {"1..295", -1},  {".", -1},
      // no number at all
      {"1,2,3", -1},   {"", -1},        {"abc", -1},     {"1.2a5", -1},
  };
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(TextoParaValor(c.texto, -1), c.valor) << c.texto;

  // The settings are a shared object reached by reference, so the change is seen by the routine
  // itself. With a point as the decimal even a plain "12" gives the default.
  FormatSettings& fs = DefaultFormatSettings();
  const char saved = fs.DecimalSeparator;
  fs.DecimalSeparator = '.';
  EXPECT_DOUBLE_EQ(TextoParaValor("12", -1), -1);
  fs.DecimalSeparator = saved;
}

TEST(Rotinas, ValorDigitadoRefusesWhatIsNoNumberAndGivesTheDefaultForABlankBox) {
  // The 7 is the caller's default and comes back only for a blank box. Any other text that is no
  // number raises an error.
  const struct {
    const char* texto;
    double valor;
  } numeros[] = {
      {"1.295,40", 1295.40}, {"1295,40", 1295.40}, {"1.295", 1295}, {" 12,5 ", 12.5},
      {"-3", -3},            {"", 7},              {"   ", 7},
  };
  for (const auto& c : numeros) EXPECT_DOUBLE_EQ(ValorDigitado(c.texto, 7), c.valor) << c.texto;

  const struct {
    const char* texto;
    // The message quotes the text after trimming, so " 1.2.3 " appears without its blanks.
    const char* mensagem;
  } recusas[] = {
      {"12.50", "'12.50' não é um número válido"},
      {" 1.2.3 ", "'1.2.3' não é um número válido"},
      {"1295.40", "'1295.40' não é um número válido"},
      {"abc", "'abc' não é um número válido"},
      {"1,2,3", "'1,2,3' não é um número válido"},
  };
  for (const auto& c : recusas) {
    // The message is compared too, hence the try block; the added failure reports the case in
    // which nothing is raised.
    try {
      ValorDigitado(c.texto, 7);
      ADD_FAILURE() << c.texto << " was taken as a number";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
  }
  // A file's number is never blank, and keeps its "," decimal whatever the
  // workstation's settings.
  EXPECT_THROW(TextoParaNumero(" "), EConvertError);
  EXPECT_THROW(TextoParaNumero("12.50"), EConvertError);

  // Under a workstation's point as the decimal, the box is read in its
  // settings, never taken as the default.
  FormatSettings& fs = DefaultFormatSettings();
  // This is a copy of the whole record, since two fields change below, while fs still refers to
  // the shared one. Both must change together, or the comma would be decimal and thousands mark at
  // once.
  const FormatSettings saved = fs;
  fs.DecimalSeparator = '.';
  fs.ThousandSeparator = ',';
  EXPECT_DOUBLE_EQ(ValorDigitado("1,295.40", 7), 1295.40);
  EXPECT_THROW(ValorDigitado("1.2.3", 7), EConvertError);
  EXPECT_DOUBLE_EQ(TextoParaNumero("1.295,40"), 1295.40);
  fs = saved;
}

TEST(Rotinas, VariantChoices) {
  EXPECT_EQ(IIf(Variant(true), Variant("s"), Variant(1)).AsString(), "s");
  EXPECT_EQ(IIf(Variant(0), Variant("s"), Variant(1)).AsInteger(), 1);
  // Only null is replaced. A 0 is a value and stays, as the next line shows.
  EXPECT_EQ(Nvl(Variant(), Variant(5)).AsInteger(), 5);
  EXPECT_EQ(Nvl(Variant(0), Variant(5)).AsInteger(), 0);
}

TEST(Rotinas, Dates) {
  EXPECT_EQ(NomeMes(1), "Janeiro");
  EXPECT_EQ(NomeMes(3), "Março");
  EXPECT_EQ(MesPorExtenso(12), "Dezembro");
  // Months outside 1 to 12 give an empty name and no error.
  EXPECT_EQ(NomeMes(0), "");
  EXPECT_EQ(NomeMes(13), "");

  // The 29th of February with a time down to milliseconds: the first day of the month must come
  // back without the time, and the parts must survive being stored as a fraction of a day.
  TDateTime t = EncodeDateTime(2024, 2, 29, 13, 45, 7, 250);
  EXPECT_EQ(PrimeiroDiaMes(t), EncodeDate(2024, 2, 1));
  DateParts p = DecodificaDataHora(t);
  EXPECT_EQ(std::vector<int>({p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.MilliSecond}),
            std::vector<int>({2024, 2, 29, 13, 45, 7, 250}));
}

TEST(Rotinas, ArredondaSendsHalvesToTheEvenNeighbour) {
  // The decimals come before the value, both here and in the call. 10.125 is stored exactly, so it
  // is a true tie: 1012.5 goes to the even 1012, while 1037.5 goes to 1038.
  const struct {
    int decimais;
    double valor, esperado;
  } cases[] = {
      {2, 10.125, 10.12}, {2, 10.375, 10.38}, {2, -10.125, -10.12}, {2, 10.126, 10.13},
      {0, 2.5, 2},        {0, 3.5, 4},        {0, -2.5, -2},        {2, 0, 0},
      {2, 10.135, 10.13},  // stored just below the half: no tie, no nudging upwards
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.valor) + " to " + std::to_string(c.decimais));
    EXPECT_DOUBLE_EQ(Arredonda(c.decimais, c.valor), c.esperado);
  }
}

// Unlike Arredonda, 2.5 goes to 3 here, and negatives lose their fraction: -2.7 gives -2. The
// overloads for double and Currency must agree.
TEST(Rotinas, ArredondaInteiroRoundsHalvesUpAndTruncatesNegatives) {
  const struct {
    double valor;
    int64_t esperado;
  } cases[] = {{2.5, 3}, {2.4999, 2}, {3.5, 4}, {0.5, 1}, {-2.7, -2}, {-2.5, -2}, {-0.4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(ArredondaInteiro(c.valor), c.esperado);
    EXPECT_EQ(ArredondaInteiro(Currency::FromDouble(c.valor)), c.esperado);
  }
}

// A real-format NF-e key: SP (35), March 2024, a valid CNPJ, model 55,
// series 1, number 12345, emission form 1, code 87654321, check digit 3.
const std::string kChave = "35240312345678000195550010000123451876543213";

TEST(Rotinas, Modulo11) {
  // The first 43 digits are the key without its check digit, which is the 3 expected here. The
  // flag picks between the digit and the bare remainder: remainder 8, digit 11 - 8 = 3.
  EXPECT_EQ(Modulo11(kChave.substr(0, 43), 9, false), "3");
  EXPECT_EQ(Modulo11(kChave.substr(0, 43), 9, true), "8");
  EXPECT_EQ(Modulo11("123456789", 7, false), "2");  // weights go back to 2 after 7
  EXPECT_EQ(Modulo11("123456789", 9, false), "7");
  // From the right, the weights 2 to 7 and then 2 to 4 give a sum of 174, remainder 9; the digit
  // two lines up is 11 - 9 = 2. With weights up to 9 the sum is 202, remainder 4, digit 7.
  EXPECT_EQ(Modulo11("123456789", 7, true), "9");
  EXPECT_EQ(Modulo11("0", 9, false), "0");
  EXPECT_THROW(Modulo11("12.3", 9, false), EConvertError);
}

TEST(Rotinas, CalculaDigitoVerificadorSkipsNonDigits) {
  // Non-digits are skipped here, whereas Modulo11 raises on them. For 261533 the weighted sum is
  // 90, remainder 2, digit 9. An empty number and a modulus other than 10 or 11 give 0.
  const struct {
    std::string numero;
    int modulo, digito;
  } cases[] = {
      {"79", 10, 4},   // 9x2 = 18 counts 1+8; sum 16
      {"7-9", 10, 4},  // the hyphen takes no weight
      {"0019373700000001000", 10, 2},
      {"261533", 11, 9},
      {"123456789", 11, 7},
      {"", 10, 0},
      {"", 11, 0},
      {"79", 12, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numero + " mod " + std::to_string(c.modulo));
    EXPECT_EQ(CalculaDigitoVerificador(c.numero, c.modulo), c.digito);
  }
}

// The FEBRABAN example boleto and its digitable line.
const std::string kCodigoBarras = "00193373700000001000500940144816060680935031";
// The same slip as 47 digits: fields of 10, 11 and 11 that each end in their own check digit, then
// the general digit, then the 14 digits that follow it in the bar code.
const std::string kLinha = "00190500954014481606906809350314337370000000100";

TEST(Rotinas, BoletoBarCode) {
  EXPECT_TRUE(ValidaCodigoBarras(kCodigoBarras));
  std::string trocado = kCodigoBarras;
  // The fifth position holds the general digit itself.
  trocado[4] = '4';
  EXPECT_FALSE(ValidaCodigoBarras(trocado));
  trocado = kCodigoBarras;
  trocado[20] = '9';  // any other position changes the digit
  EXPECT_FALSE(ValidaCodigoBarras(trocado));
  EXPECT_FALSE(ValidaCodigoBarras("0019"));
  EXPECT_FALSE(ValidaCodigoBarras(kCodigoBarras + "0"));
  // Missing positions count as 0: "00001" is 00001 followed by 39 zeros,
  // whose digit is 11 - 0 = 11 -> 1.
  EXPECT_TRUE(ValidaCodigoBarras("00001"));
  // The blank stands where the general digit belongs. A character that is no digit raises an error
  // instead of giving false, so callers must expect both outcomes.
  EXPECT_THROW(ValidaCodigoBarras("0019 373700000001000500940144816060680935031"), EConvertError);
}

TEST(Rotinas, BoletoDigitableLine) {
  EXPECT_TRUE(ValidaLinhaDigitavel(kLinha));
  EXPECT_TRUE(ValidaLinhaDigitavel(kLinha.substr(0, 32)));  // the general digit is not read
  for (size_t pos : {9u, 20u, 31u}) {                       // each field's own digit
    std::string trocado = kLinha;
    trocado[pos] = trocado[pos] == '0' ? '1' : '0';
    EXPECT_FALSE(ValidaLinhaDigitavel(trocado)) << "digit at " << pos + 1;
  }
  // Index 32 is the general digit. Changing it does not matter here because only the three fields
  // are checked; that digit is covered by ValidaCodigoBarras once the line is converted.
  std::string geral = kLinha;
  geral[32] = '0';
  EXPECT_TRUE(ValidaLinhaDigitavel(geral));
  // One character short, the third field lacks its own digit.
  EXPECT_FALSE(ValidaLinhaDigitavel(kLinha.substr(0, 31)));
  EXPECT_FALSE(ValidaLinhaDigitavel(kLinha + "0"));
  std::string pontuada = kLinha;
  pontuada[5] = '.';
  EXPECT_THROW(ValidaLinhaDigitavel(pontuada), EConvertError);
}

// Bills and taxes: bar codes and lines reckoned by hand from the collection
// layout - value identifier "6"/"7" modulus 10, "8"/"9" modulus 11, whose
// remainders 0 and 1 give 0 and 10 gives 1.
TEST(Rotinas, CollectionBarCodesAndTheirLines) {
  // The general digit is the fourth position and is left out of its own sum. In the row with
  // remainder 10 the sum is 32 + 15 + 16 + 21 + 3 = 87, which is 7 x 11 + 10, so the digit is 1;
  // in the last row it is 122, remainder 1, digit 0.
  const struct {
    const char* caso;
    std::string codigo, linha;
    int modulo;
  } casos[] = {
      {"water bill, modulus 10", "82630000001234501232026031500000000000000001",
       "826300000013234501232024603150000009000000000018", 10},
      {"segment 6 with the payee's CNPJ", "86760000005000011222333202605010000000001234",
       "867600000055000011222338320260501004000000012344", 10},
      {"modulus 11", "84880000000987000772026123199887766554433221",
       "848800000000987000772022612319988777665544332213", 11},
      {"modulus 11, remainder 10", "85810000000000300010000000000000000000000000",
       "858100000005000300010001000000000000000000000000", 11},
      {"modulus 11, remainder 1", "85800000000000800010000000000000000000000000",
       "858000000003000800010000000000000000000000000000", 11},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(ModuloArrecadacao(c.codigo), c.modulo);
    EXPECT_TRUE(ValidaCodigoBarrasArrecadacao(c.codigo));
    // The line is the bar code cut into four blocks of 11 digits, each followed by its own check
    // digit under the same modulus: 82630000001 sums to 17 under modulus 10 and gets a 3.
    EXPECT_EQ(LinhaDigitavelArrecadacao(c.codigo), c.linha);
    EXPECT_TRUE(ValidaLinhaDigitavelArrecadacao(c.linha));
    EXPECT_EQ(CodigoBarrasDaLinhaArrecadacao(c.linha), c.codigo);
    for (size_t pos : {3u, 20u, 43u}) {  // the general digit, and digits it covers
      std::string trocado = c.codigo;
      // A step up, or down from 9, keeps the character a digit, so the refusal comes from the
      // check digit and not from a conversion error.
      trocado[pos] = trocado[pos] == '9' ? '8' : static_cast<char>(trocado[pos] + 1);
      EXPECT_FALSE(ValidaCodigoBarrasArrecadacao(trocado)) << "position " << pos + 1;
    }
    for (size_t pos : {11u, 23u, 35u, 47u}) {  // each block's own digit
      std::string trocado = c.linha;
      trocado[pos] = trocado[pos] == '9' ? '8' : static_cast<char>(trocado[pos] + 1);
      EXPECT_FALSE(ValidaLinhaDigitavelArrecadacao(trocado)) << "position " << pos + 1;
    }
  }
  EXPECT_FALSE(ValidaCodigoBarrasArrecadacao(casos[0].codigo + "0"));
  EXPECT_FALSE(ValidaLinhaDigitavelArrecadacao(casos[0].linha.substr(0, 47)));
}

// Boletos of three banks reckoned by hand (field digits modulus 10, general
// digit modulus 11 with 0, 10 and 11 giving 1): the line carries the bar
// code, and converting it back gives the bar code again.
TEST(Rotinas, BoletoLinesTurnBackIntoTheirBarCodes) {
  // The line is not in bar code order. In the first row 3419 is joined by 15712, the start of the
  // free part, and digit 2 closes that field; the general digit 9 and the 14 digits after it move
  // to the end, and converting back must undo this.
  const struct {
    std::string codigo, linha;
  } casos[] = {
      {"34199987600001234561571234567890123456789012",
       "34191571223456789012334567890123998760000123456"},
      {"23797123400000850000123091234567890012345670",
       "23790123019123456789800123456709712340000085000"},
      {kCodigoBarras, kLinha},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_TRUE(ValidaCodigoBarras(c.codigo));
    EXPECT_TRUE(ValidaLinhaDigitavel(c.linha));
    EXPECT_EQ(CodigoBarrasDaLinhaDigitavel(c.linha), c.codigo);
  }
}

TEST(Rotinas, DigitoContaBradesco) {
  // Weights run from 2 to 7 from the right and start over: 1234 gives 8 + 9 + 8 + 5 = 30,
  // remainder 8, digit 3. Leading zeros add nothing. Seven digits are accepted; eight raise an
  // error, as does a hyphen.
  const struct {
    std::string numero, digito;
  } cases[] = {
      {"1234", "3"}, {"0001234", "3"}, {"1234567", "4"},
      {"238", "0"},  {"6", "0"},  // remainder 1 gives "0"
      {"3", "5"},    {"", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(DigitoContaBradesco(c.numero), c.digito);
  }
  EXPECT_THROW(DigitoContaBradesco("12-3"), EConvertError);
  EXPECT_THROW(DigitoContaBradesco("12345678"), EConvertError);
}

TEST(Rotinas, Sha1OverOneBytePerCharacter) {
  // The texts are held as UTF-8 and narrowed to one byte per character before hashing; the
  // accented rows show it, since plain ASCII gives the same bytes either way. The row of 56
  // characters leaves no room for the length in the first 64-byte block, so it needs a second.
  const struct {
    std::string texto, hex;
  } cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {"é", "1599e9fa41ec68c80230491902786bee889f5bcb"},  // the byte E9, not UTF-8
      {"Olá", "82b613ee54137493140ab4b1a39e9e49ae03400e"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(DigestParaHex(SHA1Texto(c.texto)), c.hex);
  }
}

TEST(Rotinas, Base64OfRfc4648) {
  // The first rows cover the three endings: one byte left over gives two "=", two bytes give one,
  // and none gives no padding. The last one reaches "/" and "+" through the bytes FF FF FE.
  const struct {
    std::string texto, b64;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"é", "6Q=="},                                     // one byte per character
      {"\xEF\xBF\xBF\xEF\xBF\xBF\xEF\xBF\xBE", "///+"},  // U+FFFF U+FFFF U+FFFE: codes mod 256
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(CodificaBase64(c.texto), c.b64);
  }
}

TEST(Rotinas, UrlEncodingKeepsOnlyTheUnreservedSet) {
  // Here the UTF-8 bytes are what is encoded, so ç becomes the two codes C3 and A7, unlike in the
  // digest and Base64 above. A blank becomes %20, not a plus sign.
  const struct {
    std::string texto, url;
  } cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"ChaveNota=35&x+y/z?", "ChaveNota%3D35%26x%2By%2Fz%3F"},
      {"L1\r\nL2", "L1%0D%0AL2"},
      {"ção", "%C3%A7%C3%A3o"},
      {"%", "%25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(CodificaURL(c.texto), c.url);
  }
}

// Makes the scrambling repeatable by always giving the same number, reduced to the range asked
// for.
class FixedRandom : public RandomSource {
 public:
  explicit FixedRandom(int n) : n_(n) {}
  int Next(int range) override { return n_ % range; }

 private:
  int n_;
};

// Each test starts with a known installation key in the environment, and the tear-down removes it
// and restores the default random source even after a failed check.
class Criptografia : public ::testing::Test {
 protected:
  void SetUp() override { setenv("VORTA_CHAVE_CRIPTOGRAFA", "XYZ", 1); }
  void TearDown() override {
    unsetenv("VORTA_CHAVE_CRIPTOGRAFA");
    SetRandom(nullptr);
  }
  // The source is a local object lent by pointer, so it must be withdrawn before this method
  // returns.
  std::string encode(int seed, const std::string& texto, const std::string& chave) {
    FixedRandom r(seed);
    SetRandom(&r);
    std::string out = Criptografa("E", texto, chave);
    SetRandom(nullptr);
    return out;
  }
};

TEST_F(Criptografia, EncodesWithTheSeedAndTheJoinedKey) {
  // seed 10h; ((10h + 'A') mod 255) xor 'k' = 3Ah; ((3Ah + 'B') mod 255) xor 'X' = 24h
  EXPECT_EQ(encode(0x10, "AB", "k"), "103A24");
  // Seed FFh plus 'Z' is 345, mod 255 = 5Ah, and 5Ah xor 'k' = 31h. An empty text leaves just the
  // two digits of the seed.
  EXPECT_EQ(encode(255, "Z", "k"), "FF31");
  EXPECT_EQ(encode(0x10, "", "k"), "10");
  EXPECT_NE(encode(1, "segredo", ""), encode(2, "segredo", ""));
}

TEST_F(Criptografia, RoundTrips) {
  // Code 0 is left out because it does not survive the round trip, as the next test shows.
  std::u16string todos;
  for (char16_t c = 1; c <= 255; ++c) todos += c;
  const std::string textos[] = {"", "a", "senha123", "Conta|237|Ação", Utf16ToUtf8(todos)};
  for (const auto& t : textos) {
    for (int seed : {0, 128, 255}) {
      std::string e = encode(seed, t, "chave do chamador");
      // Two hex digits for the seed and two for each character. The length is counted in UTF-16
      // because an accented letter takes two bytes in UTF-8.
      EXPECT_EQ(e.size(), 2 + 2 * Utf8ToUtf16(t).size());
      EXPECT_EQ(Criptografa("D", e, "chave do chamador"), t) << "seed " << seed;
      EXPECT_EQ(Criptografa("D", LowerCase(e), "chave do chamador"), t);
    }
  }
}

TEST_F(Criptografia, ModesAndErrors) {
  // The mode is case-sensitive, and an unknown one gives an empty text without an error. A
  // scrambled text that holds only its seed gives an empty text too.
  EXPECT_EQ(Criptografa("e", "abc", ""), "");
  EXPECT_EQ(Criptografa("X", "abc", ""), "");
  EXPECT_EQ(Criptografa("D", "7F", ""), "");
  // The sum is taken mod 255, so 0 and 255 scramble alike: 10h + 0 and 10h + FFh both leave 10h.
  EXPECT_EQ(Criptografa("D", encode(0x10, std::string(1, '\0'), "k"), "k"),
            "ÿ");  // 0 comes back as 255
  EXPECT_THROW(Criptografa("D", "10ZZ", ""), EConvertError);
  // The fixed key is part of the work key: another installation key reads garbage.
  std::string e = encode(7, "segredo", "");
  setenv("VORTA_CHAVE_CRIPTOGRAFA", "OUTRA", 1);
  EXPECT_NE(Criptografa("D", e, ""), "segredo");
  // Without an installation key nothing is scrambled with a made-up one.
  unsetenv("VORTA_CHAVE_CRIPTOGRAFA");
  // With the variable gone the key would be sought in the key store, so that is pointed at a file
  // that does not exist. The tear-down does not clear this second variable, hence the removal at
  // the end.
  setenv("VORTA_KEYSTORE", "/nonexistent/vorta-keystore.ini", 1);
  EXPECT_THROW(Criptografa("E", "segredo", ""), Exception);
  unsetenv("VORTA_KEYSTORE");
}

}  // namespace
