/*
 * Turns text into digests, encodings and scrambled values, and some of these back into text. SHA-1
 * and Base64 first pass through bytesOf, which makes one byte of each UTF-16 unit, while MD5 and
 * the URL encoding work on the UTF-8 bytes as they come. Accented text therefore gives different
 * bytes in the two groups, and moving a routine from one to the other changes its results.
 * Criptografa joins the caller's key to the one from ChaveFixaCriptografa, which raises when none
 * is configured.
 */
#include "frame/RotinasCodificacao.h"

#include <openssl/evp.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/os/Environment.h"
#include "platform/os/KeyStore.h"

namespace vorta {

namespace {

std::u16string u16(const std::string& s) { return Utf8ToUtf16(s); }
std::string u8(const std::u16string& s) { return Utf16ToUtf8(s); }

std::string hexByte(unsigned v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02X", v);
  return buf;
}

// Each digit shifts the earlier ones up by 16: "1F" gives 1 * 16 + 15 = 31. Any character that is
// not a hex digit raises with the whole pair quoted.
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
  // Going through UTF-16 makes "á" (U+00E1) the single byte E1 rather than its two UTF-8 bytes.
  // Units above FF keep only their low byte, so "€" (U+20AC) becomes AC.
  std::u16string w = u16(texto);
  std::string b(w.size(), '\0');
  for (size_t i = 0; i < w.size(); ++i) b[i] = static_cast<char>(w[i] & 0xFF);
  return b;
}

}  // namespace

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
  // Three bytes fill 24 bits, read out as four groups of six. Missing bytes count as zero and
  // their places become "=": "Ma" gives 4D 61 00, groups 19, 22 and 4, hence "TWE=".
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
    // A reference counts only when its ";" comes at most 10 characters after the "&". Otherwise
    // the "&" is ordinary text, and a stray one does not swallow what follows.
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
      // The whole digit text must convert, and the code must stay below the surrogate range, since
      // it is written as one UTF-16 unit. "&#xE1;" gives 225, "á"; a code from D800 up leaves
      // troca empty.
      if (!digitos.empty() && resto && *resto == '\0' && codigo > 0 && codigo < 0xD800)
        troca = Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(codigo)));
    } else {
      for (const auto& [n, v] : kNomes)
        if (nome == n) troca = v;
    }
    // Only the "&" is copied for an unknown reference; the scan goes on right after it, so the
    // rest is kept as written.
    if (troca.empty()) {
      r += Texto[i++];
      continue;
    }
    r += troca;
    // Jumping past the ";" means replaced text is not read again: "&amp;lt;" becomes "&lt;", not
    // "<".
    i = fim + 1;
  }
  return r;
}

std::string CodificaEntidadesXML(const std::string& Texto) {
  std::string r;
  // Going byte by byte is fine for UTF-8, because the bytes of a multi-byte character are all 80
  // or above and match none of these cases.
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
  // Only the value is escaped. Names, types, the operation and the namespace go in as given, so
  // they must already be valid in XML.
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
  // The unsigned type matters: a negative char would widen and print as eight hex digits. "á"
  // gives "%C3%A1".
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
  // Checked before the key is fetched, so an unknown mode gives "" even where no key is
  // configured. Decoding an empty text, in contrast, still needs the key.
  if (Modo != "E" && Modo != "D") return "";
  std::u16string chave = u16(Chave + ChaveFixaCriptografa()), w = u16(Texto);
  // One key character is used per text character, starting over at the key's end; the seed uses
  // none. Both directions must advance alike. The modulo cannot be by zero, since the fixed key is
  // never empty.
  size_t p = 0;
  auto proximaChave = [&]() -> unsigned { return chave[p++ % chave.size()]; };

  if (Modo == "E") {
    unsigned s = static_cast<unsigned>(Random(256));
    std::string r = hexByte(s);
    for (char16_t c : w) {
      // Each output byte feeds the next one. With seed 10, "A" (65) and key character "1" (49),
      // the sum 75 xor 49 is 122, so the text reads "0A7A".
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
    // Undoes the sum modulo 255: from 122, xor 49 gives 75, and 75 - 10 is 65. When the sum
    // wrapped, 255 is put back: 200 + 100 was stored as 45, and 45 - 200 + 255 is 100.
    r += static_cast<char16_t>(s < d ? d - s : d - s + 255);
    // The chain runs on the encoded byte as it was read, not on the decoded character.
    s = v;
  }
  return u8(r);
}

}  // namespace vorta
