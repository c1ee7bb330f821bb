#pragma once
// The frame's routines on texts: digits, blanks, fixed-column alignment,
// replacing, cutting and splitting, and the cleaning of fiscal files.
//
// Texts are stored as UTF-8, but every length, position and padding below
// counts UTF-16 code units, as the strings of the original did. "Blank"
// means the space character (code 32) only.
#include <string>
#include <vector>

namespace vorta {

// The characters 0 to 9 of the text, in order.
std::string SomenteNumeros(const std::string& Texto);
// The text without leading and trailing blanks.
std::string TiraEspacos(const std::string& Texto);

// Fixed-column alignment. The pad is (Tamanho - length of the text as given),
// so leading or trailing blanks of the argument count against the width; a
// text at least as long as the width is returned trimmed, never cut.
std::string AlinhaDireita(const std::string& Texto, int Tamanho);
std::string AlinhaEsquerda(const std::string& Texto, int Tamanho);
std::string CompletaZeros(const std::string& Texto, int Tamanho);
// The same alignments for columns that must not overflow: a trimmed text
// longer than the width is cut to its first Tamanho characters.
std::string AlinhaDireitaCorta(const std::string& Texto, int Tamanho);
std::string AlinhaEsquerdaCorta(const std::string& Texto, int Tamanho);
// (Tamanho - length of the text as given) div 2 blanks before the trimmed
// text; nothing after it, nothing cut.
std::string Centraliza(const std::string& Texto, int Tamanho);

// A count of 0 or less gives an empty text.
std::string ReplicaCaracter(char16_t Caracter, int Quantidade);
std::string ReplicaTexto(const std::string& Texto, int Quantidade);
std::string Espacos(int Quantidade);

std::string TrocaCaracter(const std::string& Texto, char16_t Antigo, char16_t Novo);
// Every occurrence of Antigo (case-sensitive), left to right, without
// rescanning the replaced text. An empty Antigo leaves the text as it is.
std::string SubstituiTexto(const std::string& Texto, const std::string& Antigo,
                           const std::string& Novo);
// Removes Quantidade characters from the 1-based position; a position
// outside the text removes nothing.
std::string RemoveTrecho(const std::string& Texto, int Posicao, int Quantidade);
// The text's lines (CR LF, CR or LF), each trimmed, joined with one blank,
// the whole trimmed.
std::string TextoEmUmaLinha(const std::string& Texto);
// Removes every CR and LF, then splits at each of the delimiter characters;
// empty pieces are kept ("a;;b" gives three pieces, "" one empty piece).
std::vector<std::string> SeparaTexto(const std::string& Texto, const std::string& Delimitadores);

// Replaces quotes and a fixed set of symbols by a blank and accented or
// special Latin letters by plain ones (the table of fiscal files); every
// other character, guillemets and "Ü" included, is kept.
std::string TiraCaracteresEspeciais(const std::string& Texto);
// Plain letters for the accented Portuguese vowels, Ç and Ñ.
std::string TiraAcentos(const std::string& Texto);
// Drops ! : < > ? Ç ç, the noise of a line read from the cheque reader.
std::string RemoveCaracteresLeitor(const std::string& Texto);
// The text's digits as a number written with at least 15 digits.
std::string NumeroZeros15(const std::string& Texto);

// The text with every occurrence of each secret (a password, a token, the
// Basic credentials made of them) written as "***": what an integration
// keeps in its log or shows in an error of a peer's answer, which may echo
// what it was sent. Empty secrets are skipped.
std::string SemSegredos(std::string Texto, const std::vector<std::string>& Segredos);
// What a screen shows of a text that comes from outside (a peer's answer,
// however long): at most Limite characters, cut between characters, with
// " [...]" and the size of the whole where it was cut.
std::string ResumoTexto(const std::string& Texto, size_t Limite = 300);

}  // namespace vorta
