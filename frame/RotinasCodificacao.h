#pragma once
// Digests and encodings (SHA-1, MD5, Base64, URL, HTML and XML character
// references, rpc-style SOAP envelopes) and the reversible scrambler of
// stored values. "One byte per character" takes each UTF-16 code unit of
// the text, as the strings of the original did.
#include <array>
#include <string>
#include <vector>

namespace vorta {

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
