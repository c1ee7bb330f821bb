#include "frame/Rotinas.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/Text.h"
#include "platform/os/Environment.h"
#include "platform/os/KeyStore.h"

namespace vorta {

void TelaIndisponivel(const std::string& Nome) {
  throw Exception("Tela não disponível nesta versão: " + Nome);
}

namespace {

constexpr char16_t kBlank = u' ';

std::u16string u16(const std::string& s) { return Utf8ToUtf16(s); }
std::string u8(const std::u16string& s) { return Utf16ToUtf8(s); }

std::u16string trimBlanks(const std::u16string& s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == kBlank) ++b;
  while (e > b && s[e - 1] == kBlank) --e;
  return s.substr(b, e - b);
}

enum class Lado { Esquerda, Direita };

// The pad goes on the given side; it counts the untrimmed length, so a
// padded text may come out shorter than the width.
std::string padded(const std::string& texto, int tamanho, char16_t pad, Lado lado,
                   bool corta = false) {
  std::u16string w = u16(texto);
  std::u16string t = trimBlanks(w);
  if (corta && static_cast<int>(t.size()) > tamanho)
    return u8(t.substr(0, static_cast<size_t>(std::max(tamanho, 0))));
  int falta = tamanho - static_cast<int>(w.size());
  std::u16string fill(falta > 0 ? static_cast<size_t>(falta) : 0, pad);
  return u8(lado == Lado::Esquerda ? fill + t : t + fill);
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The run-time's integer conversion of one character: a non-digit raises
// the same error StrToInt gives.
int digitOf(char16_t c) {
  if (!isDigit(c)) return StrToInt(u8(std::u16string(1, c)));
  return c - u'0';
}

// Digits of the text at 1-based positions 1..size; positions past the text
// count as 0.
std::vector<int> digitsPadded(const std::u16string& w, size_t size) {
  std::vector<int> d(size + 1, 0);
  for (size_t i = 0; i < w.size() && i < size; ++i) d[i + 1] = digitOf(w[i]);
  return d;
}

std::string hexByte(unsigned v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02X", v);
  return buf;
}

int hexValue(const std::u16string& pair) {
  int v = 0;
  for (char16_t c : pair) {
    int d = c >= u'0' && c <= u'9'   ? c - u'0'
            : c >= u'A' && c <= u'F' ? c - u'A' + 10
            : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                     : -1;
    if (d < 0) throw EConvertError("'" + u8(pair) + "' não é um número inteiro válido");
    v = v * 16 + d;
  }
  return v;
}

// One byte per character, as the original's byte view of its strings.
std::string bytesOf(const std::string& texto) {
  std::u16string w = u16(texto);
  std::string b(w.size(), '\0');
  for (size_t i = 0; i < w.size(); ++i) b[i] = static_cast<char>(w[i] & 0xFF);
  return b;
}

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

constexpr Troca kAcentos[] = {
    {u'A', u"ÀÁÂÃÄ"}, {u'C', u"Ç"},    {u'E', u"ÈÉÊË"},  {u'I', u"ÌÍÎÏ"}, {u'N', u"Ñ"},
    {u'O', u"ÒÓÔÕÖ"}, {u'U', u"ÙÚÛÜ"}, {u'a', u"àáâãä"}, {u'c', u"ç"},    {u'e', u"èéêë"},
    {u'i', u"ìíîï"},  {u'n', u"ñ"},    {u'o', u"òóôõö"}, {u'u', u"ùúûü"},
};

template <size_t N>
std::string trocaPorTabela(const std::string& texto, const Troca (&tabela)[N]) {
  std::u16string w = u16(texto);
  for (char16_t& c : w)
    for (const Troca& t : tabela)
      if (std::u16string_view(t.antigos).find(c) != std::u16string_view::npos) {
        c = t.novo;
        break;
      }
  return u8(w);
}

}  // namespace

// ---- Texts -----------------------------------------------------------------

std::string SomenteNumeros(const std::string& Texto) {
  std::string r;
  for (char c : Texto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

std::string TiraEspacos(const std::string& Texto) { return u8(trimBlanks(u16(Texto))); }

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
  int falta = Tamanho - Length(Texto);
  return Espacos(falta / 2) + TiraEspacos(Texto);
}

std::string ReplicaCaracter(char16_t Caracter, int Quantidade) {
  return u8(std::u16string(Quantidade > 0 ? static_cast<size_t>(Quantidade) : 0, Caracter));
}

std::string ReplicaTexto(const std::string& Texto, int Quantidade) {
  std::string r;
  for (int i = 0; i < Quantidade; ++i) r += Texto;
  return r;
}

std::string Espacos(int Quantidade) { return ReplicaCaracter(kBlank, Quantidade); }

std::string TrocaCaracter(const std::string& Texto, char16_t Antigo, char16_t Novo) {
  std::u16string w = u16(Texto);
  for (char16_t& c : w)
    if (c == Antigo) c = Novo;
  return u8(w);
}

std::string SubstituiTexto(const std::string& Texto, const std::string& Antigo,
                           const std::string& Novo) {
  if (Antigo.empty()) return Texto;
  std::string r;
  size_t i = 0;
  for (size_t at; (at = Texto.find(Antigo, i)) != std::string::npos; i = at + Antigo.size())
    r.append(Texto, i, at - i).append(Novo);
  return r.append(Texto, i, std::string::npos);
}

std::string RemoveTrecho(const std::string& Texto, int Posicao, int Quantidade) {
  std::u16string w = u16(Texto);
  if (Posicao < 1 || Posicao > static_cast<int>(w.size()) || Quantidade <= 0) return Texto;
  w.erase(static_cast<size_t>(Posicao - 1), static_cast<size_t>(Quantidade));
  return u8(w);
}

std::string TextoEmUmaLinha(const std::string& Texto) {
  std::u16string w = u16(Texto), r, linha;
  bool primeira = true;
  auto junta = [&] {
    if (!primeira) r += kBlank;
    r += trimBlanks(linha);
    linha.clear();
    primeira = false;
  };
  for (size_t i = 0; i < w.size(); ++i) {
    if (w[i] == u'\r' || w[i] == u'\n') {
      if (w[i] == u'\r' && i + 1 < w.size() && w[i + 1] == u'\n') ++i;
      junta();
    } else {
      linha += w[i];
    }
  }
  // A final line break ends the last line; it does not open an empty one.
  if (!linha.empty()) junta();
  return u8(trimBlanks(r));
}

std::vector<std::string> SeparaTexto(const std::string& Texto, const std::string& Delimitadores) {
  std::u16string w = u16(Texto), delims = u16(Delimitadores), peca;
  std::vector<std::string> r;
  for (char16_t c : w) {
    if (c == u'\r' || c == u'\n') continue;
    if (delims.find(c) != std::u16string::npos) {
      r.push_back(u8(peca));
      peca.clear();
    } else {
      peca += c;
    }
  }
  r.push_back(u8(peca));
  return r;
}

std::string TiraCaracteresEspeciais(const std::string& Texto) {
  return trocaPorTabela(Texto, kEspeciais);
}

std::string TiraAcentos(const std::string& Texto) { return trocaPorTabela(Texto, kAcentos); }

std::string RemoveCaracteresLeitor(const std::string& Texto) {
  static const std::u16string kRuido = u"!:<>?Çç";
  std::u16string r;
  for (char16_t c : u16(Texto))
    if (kRuido.find(c) == std::u16string::npos) r += c;
  return u8(r);
}

std::string NumeroZeros15(const std::string& Texto) {
  std::string d = SomenteNumeros(Texto);
  size_t nz = d.find_first_not_of('0');
  d = nz == std::string::npos ? "" : d.substr(nz);
  return d.size() >= 15 ? d : std::string(15 - d.size(), '0') + d;
}

double ValorOuZero(const Variant& Valor) { return Valor.IsNumeric() ? Valor.AsFloat() : 0; }

double TextoParaValor(const std::string& Texto, double Padrao) {
  if (DefaultFormatSettings().DecimalSeparator != ',') return Padrao;
  std::string t;
  for (char c : Texto)
    if (c != '.') t += c;
  return StrToFloatDef(t, Padrao);
}

double ValorMostrado(const std::string& Texto, double Padrao) {
  const char milhar = DefaultFormatSettings().ThousandSeparator;
  std::string t;
  for (char c : Texto)
    if (c != milhar) t += c;
  double valor;
  return TryStrToFloat(t, valor) ? valor : Padrao;
}

Variant IIf(const Variant& Condicao, const Variant& Verdadeiro, const Variant& Falso) {
  return Condicao.AsBool() ? Verdadeiro : Falso;
}

Variant Nvl(const Variant& Valor, const Variant& Substituto) {
  return Valor.IsNull() ? Substituto : Valor;
}

// ---- Dates -----------------------------------------------------------------

std::string NomeMes(int Mes) {
  static const char* const kMeses[12] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                         "Maio",     "Junho",     "Julho",    "Agosto",
                                         "Setembro", "Outubro",   "Novembro", "Dezembro"};
  return Mes >= 1 && Mes <= 12 ? kMeses[Mes - 1] : "";
}

std::string MesPorExtenso(int Mes) { return NomeMes(Mes); }

DateParts DecodificaDataHora(TDateTime DataHora) { return DecodeDateTime(DataHora); }

TDateTime PrimeiroDiaMes(TDateTime Data) {
  uint16_t ano, mes, dia;
  DecodeDate(Data, ano, mes, dia);
  return EncodeDate(ano, mes, 1);
}

// ---- Numbers ---------------------------------------------------------------

double Arredonda(int Decimais, double Valor) { return RoundHalfEven(Valor, Decimais); }

int64_t ArredondaInteiro(Currency Valor) {
  int64_t raw = Valor.Raw();
  int64_t inteiro = raw / Currency::kScale;  // truncates towards zero
  if (raw >= 0 && raw % Currency::kScale >= Currency::kScale / 2) ++inteiro;
  return inteiro;
}

int64_t ArredondaInteiro(double Valor) { return ArredondaInteiro(Currency::FromDouble(Valor)); }

double ArredondaFormato(double Valor) { return StrToFloat(FormatFloat("0.00", Valor)); }

double ArredondaBanco(int Decimais, double Valor) { return RoundHalfAwayFromZero(Valor, Decimais); }

int64_t Centavos(double Valor) {
  return static_cast<int64_t>(RoundHalfAwayFromZero(Valor * 100.0, 0));
}

int64_t CentavosTextoXML(const std::string& Texto) {
  auto ponto = Texto.find('.');
  std::string inteiros = Texto.substr(0, ponto);
  std::string decimais = ponto == std::string::npos ? std::string{} : Texto.substr(ponto + 1);
  auto digitos = [](const std::string& t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (inteiros.empty() || inteiros.size() > 15 || !digitos(inteiros) || !digitos(decimais) ||
      (ponto != std::string::npos && decimais.empty()))
    throw EConvertError("'" + Texto + "' não é um valor válido");
  int64_t centavos = std::stoll(inteiros) * 100;
  decimais.resize(std::max<size_t>(decimais.size(), 3), '0');
  centavos += (decimais[0] - '0') * 10 + (decimais[1] - '0');
  if (decimais[2] >= '5') ++centavos;
  return centavos;
}

// ---- Check digits ----------------------------------------------------------

std::string Modulo11(const std::string& Numero, int PesoMaximo, bool RestoBruto) {
  std::u16string w = u16(Numero);
  int soma = 0, peso = 2;
  for (size_t i = w.size(); i-- > 0;) {
    soma += digitOf(w[i]) * peso;
    peso = peso >= PesoMaximo ? 2 : peso + 1;
  }
  int resto = soma % 11;
  if (RestoBruto) return std::to_string(resto);
  return std::to_string(resto <= 1 ? 0 : 11 - resto);
}

int CalculaDigitoVerificador(const std::string& Numero, int Modulo) {
  if (Modulo != 10 && Modulo != 11) return 0;
  std::u16string w = u16(Numero);
  int soma = 0, peso = 2;
  for (size_t i = w.size(); i-- > 0;) {
    if (!isDigit(w[i])) continue;
    int produto = (w[i] - u'0') * peso;
    if (Modulo == 10) {
      soma += produto / 10 + produto % 10;
      peso = peso == 2 ? 1 : 2;
    } else {
      soma += produto;
      peso = peso == 9 ? 2 : peso + 1;
    }
  }
  if (Modulo == 10) return soma % 10 == 0 ? 0 : 10 - soma % 10;
  int resto = soma % 11;
  return resto <= 1 ? 0 : 11 - resto;
}

bool ValidaCodigoBarras(const std::string& CodigoBarras) {
  std::u16string w = u16(CodigoBarras);
  if (w.size() < 5 || w.size() > 44) return false;
  std::vector<int> d = digitsPadded(w, 44);
  int soma = 0, peso = 2;
  for (int pos = 44; pos >= 1; --pos) {
    if (pos == 5) continue;
    soma += d[pos] * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  int dv = 11 - soma % 11;
  if (dv >= 10) dv = 1;
  return d[5] == dv;
}

bool ValidaLinhaDigitavel(const std::string& Linha) {
  std::u16string w = u16(Linha);
  if (w.size() < 32 || w.size() > 47) return false;
  std::vector<int> d = digitsPadded(w, 47);
  auto campoConfere = [&d](int inicio, int fim) {
    int soma = 0, peso = 2;
    for (int pos = fim; pos >= inicio; --pos) {
      int produto = d[pos] * peso;
      soma += produto > 9 ? produto / 10 + produto % 10 : produto;
      peso = peso == 2 ? 1 : 2;
    }
    return d[fim + 1] == (10 - soma % 10) % 10;
  };
  return campoConfere(1, 9) && campoConfere(11, 20) && campoConfere(22, 31);
}

std::string DigitoContaBradesco(const std::string& Numero) {
  std::u16string w = u16(Numero);
  if (w.size() > 7) throw EConvertError("'" + Numero + "' has more than 7 digits");
  w = std::u16string(7 - w.size(), u'0') + w;
  static constexpr int kPesos[7] = {2, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (size_t i = 0; i < 7; ++i) soma += digitOf(w[i]) * kPesos[i];
  int resto = soma % 11;
  return std::to_string(resto <= 1 ? 0 : 11 - resto);
}

// ---- Digest and encodings --------------------------------------------------

TSHA1Digest SHA1Texto(const std::string& Texto) {
  std::string b = bytesOf(Texto);
  TSHA1Digest digest{};
  unsigned int len = 0;
  if (EVP_Digest(b.data(), b.size(), digest.data(), &len, EVP_sha1(), nullptr) != 1 ||
      len != digest.size())
    throw Exception("SHA-1 digest failed");
  return digest;
}

std::string DigestParaHex(const TSHA1Digest& Digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string r;
  r.reserve(40);
  for (unsigned char c : Digest) {
    r += kHex[c >> 4];
    r += kHex[c & 0xF];
  }
  return r;
}

std::string CodificaBase64(const std::string& Texto) {
  static constexpr char kAlfabeto[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string b = bytesOf(Texto), r;
  for (size_t i = 0; i < b.size(); i += 3) {
    uint32_t n = static_cast<unsigned char>(b[i]) << 16;
    if (i + 1 < b.size()) n |= static_cast<unsigned char>(b[i + 1]) << 8;
    if (i + 2 < b.size()) n |= static_cast<unsigned char>(b[i + 2]);
    r += kAlfabeto[(n >> 18) & 63];
    r += kAlfabeto[(n >> 12) & 63];
    r += i + 1 < b.size() ? kAlfabeto[(n >> 6) & 63] : '=';
    r += i + 2 < b.size() ? kAlfabeto[n & 63] : '=';
  }
  return r;
}

std::string DecodificaEntidadesHTML(const std::string& Texto) {
  static const std::pair<const char*, const char*> kNomes[] = {
      {"amp", "&"},    {"lt", "<"},     {"gt", ">"},     {"quot", "\""},  {"apos", "'"},
      {"nbsp", " "},   {"aacute", "á"}, {"Aacute", "Á"}, {"agrave", "à"}, {"Agrave", "À"},
      {"acirc", "â"},  {"Acirc", "Â"},  {"atilde", "ã"}, {"Atilde", "Ã"}, {"eacute", "é"},
      {"Eacute", "É"}, {"ecirc", "ê"},  {"Ecirc", "Ê"},  {"iacute", "í"}, {"Iacute", "Í"},
      {"oacute", "ó"}, {"Oacute", "Ó"}, {"ocirc", "ô"},  {"Ocirc", "Ô"},  {"otilde", "õ"},
      {"Otilde", "Õ"}, {"uacute", "ú"}, {"Uacute", "Ú"}, {"uuml", "ü"},   {"Uuml", "Ü"},
      {"ccedil", "ç"}, {"Ccedil", "Ç"}, {"ordm", "º"},   {"ordf", "ª"}};
  std::string r;
  for (size_t i = 0; i < Texto.size();) {
    size_t fim = Texto[i] == '&' ? Texto.find(';', i) : std::string::npos;
    if (fim == std::string::npos || fim - i > 10) {
      r += Texto[i++];
      continue;
    }
    const std::string nome = Texto.substr(i + 1, fim - i - 1);
    std::string troca;
    if (nome.size() > 1 && nome[0] == '#') {
      const bool hexa = nome[1] == 'x' || nome[1] == 'X';
      const std::string digitos = nome.substr(hexa ? 2 : 1);
      char* resto = nullptr;
      const unsigned long codigo = std::strtoul(digitos.c_str(), &resto, hexa ? 16 : 10);
      if (!digitos.empty() && resto && *resto == '\0' && codigo > 0 && codigo < 0xD800)
        troca = Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(codigo)));
    } else {
      for (const auto& [n, v] : kNomes)
        if (nome == n) troca = v;
    }
    if (troca.empty()) {
      r += Texto[i++];
      continue;
    }
    r += troca;
    i = fim + 1;
  }
  return r;
}

std::string CodificaEntidadesXML(const std::string& Texto) {
  std::string r;
  for (char c : Texto) switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      case '\'':
        r += "&apos;";
        break;
      default:
        r += c;
    }
  return r;
}

std::string EnvelopeSoapRpc(const std::string& Namespace, const std::string& Operacao,
                            const std::vector<TParametroSoap>& Parametros) {
  std::string corpo =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
      "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
      "<NS1:" +
      Operacao + " xmlns:NS1=\"" + Namespace + "\">";
  for (const TParametroSoap& p : Parametros)
    corpo += "<" + p.Nome + " xsi:type=\"xsd:" + p.Tipo + "\">" + CodificaEntidadesXML(p.Valor) +
             "</" + p.Nome + ">";
  return corpo + "</NS1:" + Operacao + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

std::string MD5Hex(const std::string& Texto) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_Digest(Texto.data(), Texto.size(), digest, &n, EVP_md5(), nullptr) != 1)
    throw Exception("Falha ao calcular o MD5");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string r;
  for (unsigned int i = 0; i < n; ++i) {
    r += kHex[digest[i] >> 4];
    r += kHex[digest[i] & 15];
  }
  return r;
}

std::string CodificaURL(const std::string& Texto) {
  std::string r;
  for (unsigned char c : Texto) {
    bool livre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '.' || c == '_' || c == '~';
    if (livre)
      r += static_cast<char>(c);
    else
      r += "%" + hexByte(c);
  }
  return r;
}

std::string ChaveFixaCriptografa() {
  std::string chave = Environment::Secret("VORTA_CHAVE_CRIPTOGRAFA");
  if (chave.empty())
    chave = KeyStore().ReadString("Software\\Corvella\\Vorta", "ChaveCriptografia", "");
  // A value scrambled with a made-up key could never be read back where the
  // real one is set, so there is no default.
  if (chave.empty())
    throw Exception("A chave de criptografia não está configurada (VORTA_CHAVE_CRIPTOGRAFA).");
  return chave;
}

std::string Criptografa(const std::string& Modo, const std::string& Texto,
                        const std::string& Chave) {
  if (Modo != "E" && Modo != "D") return "";
  std::u16string chave = u16(Chave + ChaveFixaCriptografa()), w = u16(Texto);
  size_t p = 0;
  auto proximaChave = [&]() -> unsigned { return chave[p++ % chave.size()]; };

  if (Modo == "E") {
    unsigned s = static_cast<unsigned>(Random(256));
    std::string r = hexByte(s);
    for (char16_t c : w) {
      s = ((s + c) % 255) ^ proximaChave();
      r += hexByte(s);
    }
    return r;
  }

  if (w.empty()) return "";
  int s = hexValue(w.substr(0, 2));
  std::u16string r;
  for (size_t i = 2; i < w.size(); i += 2) {
    int v = hexValue(w.substr(i, 2));
    int d = v ^ static_cast<int>(proximaChave());
    r += static_cast<char16_t>(s < d ? d - s : d - s + 255);
    s = v;
  }
  return u8(r);
}

}  // namespace vorta
