/*
 * Cleans, aligns, cuts and splits texts held as UTF-8. Routines that depend on positions or on
 * accented letters convert to UTF-16, work unit by unit and convert back, so that "ç" takes one
 * column and not two; those that look only for ASCII or for whole substrings stay on the bytes.
 * The alignment functions other than Centraliza are calls to padded with different arguments, and
 * the two letter-cleaning functions share trocaPorTabela with a table each. Nothing is kept
 * between calls.
 */
#include "frame/RotinasTexto.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace vorta {

namespace {

constexpr char16_t kBlank = u' ';

std::u16string u16Texto(const std::string& s) { return Utf8ToUtf16(s); }
std::string u8Texto(const std::u16string& s) { return Utf16ToUtf8(s); }

std::u16string trimBlanks(const std::u16string& s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == kBlank) ++b;
  while (e > b && s[e - 1] == kBlank) --e;
  return s.substr(b, e - b);
}

// The side that receives the fill, not the side the text ends up on: Esquerda aligns to the right.
enum class Lado { Esquerda, Direita };

// The pad goes on the given side; it counts the untrimmed length, so a
// padded text may come out shorter than the width.
std::string padded(const std::string& texto, int tamanho, char16_t pad, Lado lado,
                   bool corta = false) {
  std::u16string w = u16Texto(texto);
  std::u16string t = trimBlanks(w);
  // The max turns a negative width into an empty text; cast directly to size_t it would become a
  // huge length and cut nothing.
  if (corta && static_cast<int>(t.size()) > tamanho)
    return u8Texto(t.substr(0, static_cast<size_t>(std::max(tamanho, 0))));
  // For " ab" and width 5 the fill is 5 - 3 = 2, and with the trimmed "ab" the result has 4
  // characters.
  int falta = tamanho - static_cast<int>(w.size());
  std::u16string fill(falta > 0 ? static_cast<size_t>(falta) : 0, pad);
  return u8Texto(lado == Lado::Esquerda ? fill + t : t + fill);
}

// One row of a replacement table: each character in antigos becomes the single novo, so a
// replacement never changes the number of UTF-16 units and columns stay aligned. The list must end
// in a null, as its length is found from it.
struct Troca {
  char16_t novo;
  const char16_t* antigos;
};

// The cleaning table of fiscal files and fixed-column prints.
constexpr Troca kEspeciais[] = {
    {u' ', u"\"'£¤©¬±¶¼½¾¿Þ÷þ”†‡"},
    {u'2', u"²"},
    {u'3', u"³"},
    {u'A', u"ÀÁÂÃÄÅÆ"},
    {u'C', u"Ç"},
    {u'D', u"Ð"},
    {u'N', u"Ñ"},
    {u'E', u"ÈÉÊË"},
    {u'I', u"¡ÌÍÎÏ"},
    {u'O', u"ÒÓÔÕÖØ"},
    {u'R', u"Œ"},
    {u'S', u"œŠ"},
    {u'U', u"ÙÚÛ"},
    {u'Y', u"ÝŸ"},
    {u'Z', u"Ž"},
    {u'z', u"ž"},
    {u'a', u"¦ªàáâãäåæ"},
    {u'b', u"ß"},
    {u'c', u"¢ç"},
    {u'e', u"èéêë"},
    {u'f', u"ƒ"},
    {u'i', u"ìíîï"},
    {u'n', u"ñ"},
    {u'o', u"§°ºòóôõöø"},
    {u'u', u"µùúû"},
    {u'y', u"¥ýÿ"},
};

// Narrower than kEspeciais in leaving quotes and symbols alone, yet it does map "Ü" and "ü", which
// that table keeps.
constexpr Troca kAcentos[] = {
    {u'A', u"ÀÁÂÃÄ"}, {u'C', u"Ç"},    {u'E', u"ÈÉÊË"},  {u'I', u"ÌÍÎÏ"}, {u'N', u"Ñ"},
    {u'O', u"ÒÓÔÕÖ"}, {u'U', u"ÙÚÛÜ"}, {u'a', u"àáâãä"}, {u'c', u"ç"},    {u'e', u"èéêë"},
    {u'i', u"ìíîï"},  {u'n', u"ñ"},    {u'o', u"òóôõö"}, {u'u', u"ùúûü"},
};

template <size_t N>
std::string trocaPorTabela(const std::string& texto, const Troca (&tabela)[N]) {
  std::u16string w = u16Texto(texto);
  for (char16_t& c : w)
    for (const Troca& t : tabela)
      if (std::u16string_view(t.antigos).find(c) != std::u16string_view::npos) {
        c = t.novo;
        // The first row that lists the character wins. Without the break the new letter would
        // itself be looked up in the remaining rows.
        break;
      }
  return u8Texto(w);
}

}  // namespace

// Scanning bytes is enough, because no byte of a multi-byte UTF-8 character falls between '0' and
// '9'.
std::string SomenteNumeros(const std::string& Texto) {
  std::string r;
  for (char c : Texto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

std::string TiraEspacos(const std::string& Texto) { return u8Texto(trimBlanks(u16Texto(Texto))); }

std::string AlinhaDireita(const std::string& Texto, int Tamanho) {
  return padded(Texto, Tamanho, kBlank, Lado::Esquerda);
}

std::string AlinhaEsquerda(const std::string& Texto, int Tamanho) {
  return padded(Texto, Tamanho, kBlank, Lado::Direita);
}

std::string CompletaZeros(const std::string& Texto, int Tamanho) {
  return padded(Texto, Tamanho, u'0', Lado::Esquerda);
}

std::string AlinhaDireitaCorta(const std::string& Texto, int Tamanho) {
  return padded(Texto, Tamanho, kBlank, Lado::Esquerda, true);
}

std::string AlinhaEsquerdaCorta(const std::string& Texto, int Tamanho) {
  return padded(Texto, Tamanho, kBlank, Lado::Direita, true);
}

std::string Centraliza(const std::string& Texto, int Tamanho) {
  // The division drops the odd blank: "abc" in width 10 gets 7 / 2 = 3 blanks before it. A text
  // wider than the column gives a negative count, which Espacos treats as none.
  int falta = Tamanho - Length(Texto);
  return Espacos(falta / 2) + TiraEspacos(Texto);
}

std::string ReplicaCaracter(char16_t Caracter, int Quantidade) {
  return u8Texto(std::u16string(Quantidade > 0 ? static_cast<size_t>(Quantidade) : 0, Caracter));
}

std::string ReplicaTexto(const std::string& Texto, int Quantidade) {
  std::string r;
  for (int i = 0; i < Quantidade; ++i) r += Texto;
  return r;
}

std::string Espacos(int Quantidade) { return ReplicaCaracter(kBlank, Quantidade); }

std::string TrocaCaracter(const std::string& Texto, char16_t Antigo, char16_t Novo) {
  std::u16string w = u16Texto(Texto);
  for (char16_t& c : w)
    if (c == Antigo) c = Novo;
  return u8Texto(w);
}

std::string SubstituiTexto(const std::string& Texto, const std::string& Antigo,
                           const std::string& Novo) {
  // An empty search text would match at every position without advancing i, and the loop below
  // would never end.
  if (Antigo.empty()) return Texto;
  std::string r;
  size_t i = 0;
  // The search runs over Texto and not over r, so inserted text is never matched again: "aaa" with
  // "aa" replaced by "b" gives "ba".
  for (size_t at; (at = Texto.find(Antigo, i)) != std::string::npos; i = at + Antigo.size())
    r.append(Texto, i, at - i).append(Novo);
  return r.append(Texto, i, std::string::npos);
}

std::string RemoveTrecho(const std::string& Texto, int Posicao, int Quantidade) {
  std::u16string w = u16Texto(Texto);
  if (Posicao < 1 || Posicao > static_cast<int>(w.size()) || Quantidade <= 0) return Texto;
  // erase stops at the end of the text, so a count that is too large is harmless: position 5 and
  // count 10 on "abcdef" leave "abcd".
  w.erase(static_cast<size_t>(Posicao - 1), static_cast<size_t>(Quantidade));
  return u8Texto(w);
}

std::string TextoEmUmaLinha(const std::string& Texto) {
  std::u16string w = u16Texto(Texto), r, linha;
  bool primeira = true;
  // Closes the current line. An empty line in the middle still adds its joining blank, so "a\n\nb"
  // becomes "a  b" with two blanks.
  auto junta = [&] {
    if (!primeira) r += kBlank;
    r += trimBlanks(linha);
    linha.clear();
    primeira = false;
  };
  for (size_t i = 0; i < w.size(); ++i) {
    if (w[i] == u'\r' || w[i] == u'\n') {
      // Takes CR LF as one break; counted as two, it would add an empty line and with it an extra
      // blank.
      if (w[i] == u'\r' && i + 1 < w.size() && w[i + 1] == u'\n') ++i;
      junta();
    } else {
      linha += w[i];
    }
  }
  // A final line break ends the last line; it does not open an empty one.
  if (!linha.empty()) junta();
  return u8Texto(trimBlanks(r));
}

std::vector<std::string> SeparaTexto(const std::string& Texto, const std::string& Delimitadores) {
  std::u16string w = u16Texto(Texto), delims = u16Texto(Delimitadores), peca;
  std::vector<std::string> r;
  for (char16_t c : w) {
    // Tested before the delimiters, so CR and LF never split, even when listed among them:
    // "ab\r\nc" is the one piece "abc".
    if (c == u'\r' || c == u'\n') continue;
    if (delims.find(c) != std::u16string::npos) {
      r.push_back(u8Texto(peca));
      peca.clear();
    } else {
      peca += c;
    }
  }
  // Pushed even when empty, so n delimiters always give n + 1 pieces.
  r.push_back(u8Texto(peca));
  return r;
}

std::string TiraCaracteresEspeciais(const std::string& Texto) {
  return trocaPorTabela(Texto, kEspeciais);
}

std::string TiraAcentos(const std::string& Texto) { return trocaPorTabela(Texto, kAcentos); }

std::string RemoveCaracteresLeitor(const std::string& Texto) {
  static const std::u16string kRuido = u"!:<>?Çç";
  std::u16string r;
  // Compared in UTF-16 because "Ç" and "ç" take two bytes each in UTF-8.
  for (char16_t c : u16Texto(Texto))
    if (kRuido.find(c) == std::u16string::npos) r += c;
  return u8Texto(r);
}

std::string NumeroZeros15(const std::string& Texto) {
  std::string d = SomenteNumeros(Texto);
  size_t nz = d.find_first_not_of('0');
  d = nz == std::string::npos ? "" : d.substr(nz);
  // "00123-4" has the digits 001234, loses its leading zeros and becomes 000000000001234. A text
  // without digits gives fifteen zeros, and a number longer than fifteen digits is kept whole.
  return d.size() >= 15 ? d : std::string(15 - d.size(), '0') + d;
}

std::string SemSegredos(std::string Texto, const std::vector<std::string>& Segredos) {
  for (const std::string& segredo : Segredos) {
    if (segredo.empty()) continue;
    // The search resumes 3 bytes on, just after the "***" written. Resuming at p would loop
    // forever on a secret such as "*", found again in its own mask.
    for (size_t p = Texto.find(segredo); p != std::string::npos; p = Texto.find(segredo, p + 3))
      Texto.replace(p, segredo.size(), "***");
  }
  return Texto;
}

std::string ResumoTexto(const std::string& Texto, size_t Limite) {
  size_t corte = 0, caracteres = 0;
  while (corte < Texto.size() && caracteres < Limite) {
    ++caracteres;
    ++corte;
    // Continuation bytes have the form 10xxxxxx and belong to the character already counted. With
    // Limite 1, "çb" is cut after 2 bytes and gives "ç [...] (3 bytes)".
    while (corte < Texto.size() && (static_cast<unsigned char>(Texto[corte]) & 0xC0) == 0x80)
      ++corte;  // the rest of a UTF-8 character
  }
  // A text of exactly Limite characters comes back whole; the suffix of a cut text is added on top
  // of the limit.
  if (corte >= Texto.size()) return Texto;
  return Texto.substr(0, corte) + " [...] (" + std::to_string(Texto.size()) + " bytes)";
}

}  // namespace vorta
