#pragma once
// The frame's shared routines on texts, numbers and dates, check digits,
// digests and encodings. None of them touches the database or a form.
//
// Texts are stored as UTF-8, but every length, position, padding and "one
// byte per character" below counts UTF-16 code units, as the strings of the
// original did. "Blank" means the space character (code 32) only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

// Raised by the buttons that lead to screens this version does not carry.
void TelaIndisponivel(const std::string& Nome);

// ---- Texts -----------------------------------------------------------------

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

// With "," as the decimal separator, drops every "." (thousands marks) and
// converts; any failure, or another decimal separator, gives Padrao.
double TextoParaValor(const std::string& Texto, double Padrao);
// A number as the screen shows it under the workstation's settings: their
// thousands separator dropped, their decimal separator read; Padrao when the
// text is no number.
double ValorMostrado(const std::string& Texto, double Padrao);
// A field or parameter value as a number; 0 when it is null or not a number.
double ValorOuZero(const Variant& Valor);

Variant IIf(const Variant& Condicao, const Variant& Verdadeiro, const Variant& Falso);
Variant Nvl(const Variant& Valor, const Variant& Substituto);

// ---- Dates -----------------------------------------------------------------

// "Janeiro" .. "Dezembro"; an empty text outside 1..12.
std::string NomeMes(int Mes);
std::string MesPorExtenso(int Mes);
// Year, month, day, hour, minute, second, millisecond as 16-bit fields.
DateParts DecodificaDataHora(TDateTime DataHora);
// Midnight of the first day of the date's month.
TDateTime PrimeiroDiaMes(TDateTime Data);

// ---- Numbers ---------------------------------------------------------------

// Valor x 10^Decimais rounded with halves to the even neighbour, divided back
// (10.125 -> 10.12, 10.375 -> 10.38). Ties are ties of the stored binary
// value: 10.135 is stored just below the half and gives 10.13.
double Arredonda(int Decimais, double Valor);
// Whole part, plus one when the fraction is 0.5 or more; negative values
// lose their fraction (-2.7 -> -2).
int64_t ArredondaInteiro(Currency Valor);
// A float argument first becomes a currency value (four decimals).
int64_t ArredondaInteiro(double Valor);
// The incoming screens round money three ways, each where its screen does:
// Arredonda(2, v) above (halves to the even neighbour: the figures the item
// and mapping screens compute), ArredondaFormato (the value written with
// "0.00" and read back: halves away from zero on its decimal digits) and
// ArredondaBanco (the database's ROUND: halves away from zero).
double ArredondaFormato(double Valor);
double ArredondaBanco(int Decimais, double Valor);
// Money compared in whole cents, so that sums that print alike are equal
// however their floats were added: halves away from zero.
int64_t Centavos(double Valor);
// A supplier document's amount (digits with a decimal point, as the layouts
// write it) in whole cents, halves away from zero; EConvertError when the
// text is no such number.
int64_t CentavosTextoXML(const std::string& Texto);

// ---- Check digits ----------------------------------------------------------
// Modulo11, ValidaCodigoBarras, ValidaLinhaDigitavel and DigitoContaBradesco
// raise EConvertError on a character that is not a digit.

// Weights 2, 3 .. PesoMaximo, back to 2, from the rightmost digit. With
// RestoBruto the answer is sum mod 11; otherwise 0 for remainders 0 and 1,
// else 11 - remainder. PesoMaximo 9 gives the NF-e access-key digit.
std::string Modulo11(const std::string& Numero, int PesoMaximo, bool RestoBruto);
// Modulus 10 (weights 2,1 from the right, digit sums of the products) or 11
// (weights 2..9); characters that are not digits are skipped. Any other
// modulus gives 0.
int CalculaDigitoVerificador(const std::string& Numero, int Modulo);
// The 44-position bar code of a boleto: the digit at position 5 against the
// other 43. Texts shorter than 5 or longer than 44 are not valid; missing
// positions count as 0.
bool ValidaCodigoBarras(const std::string& CodigoBarras);
// The three field digits (positions 10, 21 and 32) of the 47-position
// digitable line; the general digit is not examined. Texts shorter than 32 or
// longer than 47 are not valid; missing positions count as 0.
bool ValidaLinhaDigitavel(const std::string& Linha);
// Branch or account digit of bank 237: up to 7 digits, left-padded with
// zeros, weights 2,7,6,5,4,3,2. More than 7 digits raise EConvertError
// rather than give a digit of some other number.
std::string DigitoContaBradesco(const std::string& Numero);

// ---- Digest and encodings --------------------------------------------------

using TSHA1Digest = std::array<unsigned char, 20>;

// SHA-1 of the text taken one byte per character (code mod 256).
TSHA1Digest SHA1Texto(const std::string& Texto);
// 40 lower-case hexadecimal characters.
std::string DigestParaHex(const TSHA1Digest& Digest);
// Base64 of RFC 4648 (standard alphabet, "=" padding) of the text taken one
// byte per character (code mod 256).
std::string CodificaBase64(const std::string& Texto);
// Percent-encoding for query values and form bodies: the UTF-8 bytes of the
// text, keeping only the unreserved set of RFC 3986 (A-Z a-z 0-9 - . _ ~)
// and writing every other byte as "%XX" with upper-case hex; a blank becomes
// "%20", never "+", so that plain percent-decoding and form decoding agree.
std::string CodificaURL(const std::string& Texto);

// The character references of an HTML or XML text (&amp; &lt; &gt; &quot;
// &apos; &nbsp;, the accented Latin names such as &atilde; and &ccedil;, and
// &#NNN; / &#xHH;) as the characters they stand for; an unknown reference
// stays as written.
std::string DecodificaEntidadesHTML(const std::string& Texto);
// The text with & < > " ' written as references, fit for an XML element or
// attribute.
std::string CodificaEntidadesXML(const std::string& Texto);
// One parameter of an rpc-style SOAP call: its element's name, its value
// and its XML Schema type ("string", "int").
struct TParametroSoap {
  std::string Nome, Valor, Tipo = "string";
};
// The SOAP 1.1 envelope of an rpc-style call with SOAP encoding: the
// operation's element in its namespace, one typed element per parameter,
// each value written with XML references.
std::string EnvelopeSoapRpc(const std::string& Namespace, const std::string& Operacao,
                            const std::vector<TParametroSoap>& Parametros);
// MD5 of the text's UTF-8 bytes, as 32 lower-case hexadecimal characters.
std::string MD5Hex(const std::string& Texto);

// Reversible scrambler of stored values. Modo "E" encodes (upper-case hex,
// a random first byte, so two encodings differ), "D" decodes (either case of
// hex; EConvertError on anything else); any other mode gives "". The work
// key is Chave followed by the fixed key of ChaveFixaCriptografa().
std::string Criptografa(const std::string& Modo, const std::string& Texto,
                        const std::string& Chave);
// The installation's fixed scrambler key: the environment variable
// VORTA_CHAVE_CRIPTOGRAFA (a secret: see Environment::Secret), else the key store's value
// "ChaveCriptografia" under "Software\Corvella\Vorta"; raises when neither is set. Every
// deliverable must use the same key, or stored values written by one cannot
// be read by another. Never show or log it.
std::string ChaveFixaCriptografa();

}  // namespace vorta
