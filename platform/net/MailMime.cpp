// The mail routine's message as MIME text (ComposeMail in Smtp.h).
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/Smtp.h"

namespace vorta {

namespace {

constexpr const char* kCrlf = "\r\n";

// Bytes of text per encoded word: 52 base64 characters, so that a folded
// header line stays under 78 characters.
constexpr size_t kBytesPorPalavra = 39;

bool SoAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

bool TemControle(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// The Base64 of the bytes, broken into lines of `porLinha` characters (0:
// one line).
std::string Base64(std::string_view dados, size_t porLinha) {
  const std::string texto = Base64Encode(dados);
  if (!porLinha) return texto;
  std::string saida;
  saida.reserve(texto.size() + texto.size() / porLinha * 2);
  for (size_t i = 0; i < texto.size(); i += porLinha) {
    if (i) saida += kCrlf;
    saida += texto.substr(i, porLinha);
  }
  return saida;
}

// Clerks' texts come with CR, LF or CRLF line ends; mail wants CRLF.
std::string QuebrasCrlf(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size() + texto.size() / 16);
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '\r') {
      if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      saida += kCrlf;
    } else if (texto[i] == '\n') {
      saida += kCrlf;
    } else {
      saida += texto[i];
    }
  }
  return saida;
}

// Quoted-printable of a text with CRLF line ends. A dot or "From " at the
// start of a wire line is encoded too, so that no relay or mailbox format
// can take the body's own text for the end of the message.
std::string QuotedPrintable(const std::string& texto) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string saida;
  size_t inicio = 0;
  while (inicio <= texto.size()) {
    size_t fim = texto.find(kCrlf, inicio);
    const bool ultima = fim == std::string::npos;
    std::string_view linha(texto.data() + inicio, (ultima ? texto.size() : fim) - inicio);
    size_t coluna = 0;
    for (size_t i = 0; i < linha.size(); ++i) {
      // Room for one more encoded byte and the soft break's "=" within 76.
      if (coluna > 72) {
        saida += "=\r\n";
        coluna = 0;
      }
      const unsigned char c = static_cast<unsigned char>(linha[i]);
      const bool fimDaLinha = i + 1 == linha.size();
      const bool literal = ((c == ' ' || c == '\t') && !fimDaLinha) ||
                           (c >= 33 && c <= 126 && c != '=' &&
                            !(coluna == 0 && (c == '.' || linha.substr(i).starts_with("From "))));
      if (literal) {
        saida += static_cast<char>(c);
        coluna += 1;
      } else {
        saida += '=';
        saida += kHex[c >> 4];
        saida += kHex[c & 15];
        coluna += 3;
      }
    }
    if (ultima) break;
    saida += kCrlf;
    inicio = fim + 2;
  }
  return saida;
}

// RFC 2047 encoded words, folded, never splitting a character.
std::string PalavrasCodificadas(std::string_view texto) {
  std::string saida;
  size_t i = 0;
  while (i < texto.size()) {
    size_t n = std::min(kBytesPorPalavra, texto.size() - i);
    while (n > 1 && i + n < texto.size() &&
           (static_cast<unsigned char>(texto[i + n]) & 0xC0) == 0x80)
      --n;
    if (!saida.empty()) saida += "\r\n ";
    saida += "=?UTF-8?B?" + Base64(texto.substr(i, n), 0) + "?=";
    i += n;
  }
  return saida;
}

std::string SemQuebras(std::string texto) {
  for (char& c : texto)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return texto;
}

// Free text of a header (the subject): as it is when plain ASCII that no
// reader could take for an encoded word, else encoded words.
std::string TextoDeCabecalho(const std::string& texto) {
  std::string t = SemQuebras(texto);
  if (SoAscii(t) && !TemControle(t) && t.find("=?") == std::string::npos) return t;
  return PalavrasCodificadas(t);
}

// A display name: atoms as they are, specials quoted, anything beyond ASCII
// as encoded words.
std::string Frase(const std::string& nome) {
  std::string n = SemQuebras(nome);
  if (!SoAscii(n) || TemControle(n) || n.find("=?") != std::string::npos)
    return PalavrasCodificadas(n);
  if (n.find_first_of("()<>[]:;@\\,.\"") == std::string::npos) return n;
  std::string citado = "\"";
  for (char c : n) {
    if (c == '"' || c == '\\') citado += '\\';
    citado += c;
  }
  return citado + "\"";
}

struct EnderecoMime {
  std::string Nome;
  std::string Email;
};

// A bare address: local part and domain of printable ASCII without the
// characters that would change what a header or the envelope says.
bool EmailValido(const std::string& e) {
  const size_t arroba = e.find('@');
  if (arroba == 0 || arroba == std::string::npos || arroba + 1 == e.size() ||
      e.find('@', arroba + 1) != std::string::npos || e.size() > 254)
    return false;
  for (unsigned char c : e)
    if (c <= 32 || c >= 127 ||
        std::string_view("()<>[]\\,;:\"").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return true;
}

// "addr" or "Name <addr>", the name perhaps in double quotes.
EnderecoMime LeEndereco(const std::string& entrada) {
  EnderecoMime e;
  const std::string t = Trim(entrada);
  const size_t abre = t.rfind('<');
  if (abre != std::string::npos && !t.empty() && t.back() == '>') {
    e.Nome = Trim(t.substr(0, abre));
    if (e.Nome.size() >= 2 && e.Nome.front() == '"' && e.Nome.back() == '"')
      e.Nome = e.Nome.substr(1, e.Nome.size() - 2);
    e.Email = Trim(t.substr(abre + 1, t.size() - abre - 2));
  } else {
    e.Email = t;
  }
  if (!EmailValido(e.Email)) throw Exception("Endereço de e-mail inválido: \"" + t + "\"");
  return e;
}

// The entries of a ";"-separated list, trimmed, the empty ones left out.
std::vector<std::string> Entradas(const std::string& lista) {
  std::vector<std::string> entradas;
  size_t inicio = 0;
  while (inicio <= lista.size()) {
    size_t fim = lista.find(';', inicio);
    if (fim == std::string::npos) fim = lista.size();
    std::string entrada = Trim(lista.substr(inicio, fim - inicio));
    if (!entrada.empty()) entradas.push_back(std::move(entrada));
    inicio = fim + 1;
  }
  return entradas;
}

std::vector<EnderecoMime> LeLista(const std::string& lista) {
  std::vector<EnderecoMime> enderecos;
  for (const std::string& entrada : Entradas(lista)) enderecos.push_back(LeEndereco(entrada));
  return enderecos;
}

std::string EnderecoDeCabecalho(const EnderecoMime& e) {
  return e.Nome.empty() ? e.Email : Frase(e.Nome) + " <" + e.Email + ">";
}

std::string ListaDeCabecalho(const std::vector<EnderecoMime>& lista) {
  std::string saida;
  for (const EnderecoMime& e : lista) {
    if (!saida.empty()) saida += ",\r\n ";
    saida += EnderecoDeCabecalho(e);
  }
  return saida;
}

// The body's type without parameters: the charset is always UTF-8.
std::string TipoDoCorpo(const std::string& tipo) {
  std::string t = LowerCase(Trim(tipo.substr(0, tipo.find(';'))));
  if (t.empty()) return "text/plain";
  const bool token =
      t.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789!#$&^_.+-", 5) == std::string::npos;
  if (!t.starts_with("text/") || t.size() == 5 || !token)
    throw Exception("Tipo de conteúdo do e-mail inválido: \"" + tipo + "\"");
  return t;
}

std::string TipoDoArquivo(const std::string& nome) {
  static const std::pair<const char*, const char*> kTipos[] = {
      {"pdf", "application/pdf"},
      {"xml", "application/xml"},
      {"txt", "text/plain"},
      {"csv", "text/csv"},
      {"htm", "text/html"},
      {"html", "text/html"},
      {"png", "image/png"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},
      {"zip", "application/zip"},
      {"xls", "application/vnd.ms-excel"},
      {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
  };
  const size_t ponto = nome.rfind('.');
  if (ponto != std::string::npos) {
    const std::string extensao = LowerCase(nome.substr(ponto + 1));
    for (const auto& [ext, tipo] : kTipos)
      if (extensao == ext) return tipo;
  }
  return "application/octet-stream";
}

// A file-name parameter: quoted when plain ASCII, else RFC 2231's UTF-8
// percent form, cut into numbered pieces so that no line grows long.
std::string ParametroDeNome(const std::string& parametro, const std::string& nome) {
  if (SoAscii(nome) && !TemControle(nome) && nome.find_first_of("\"\\") == std::string::npos)
    return parametro + "=\"" + nome + "\"";
  static const char kHex[] = "0123456789ABCDEF";
  std::vector<std::string> pedacos(1);
  for (unsigned char c : nome) {
    std::string s;
    if (std::isalnum(c) ||
        std::string_view("!#$&+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos) {
      s = static_cast<char>(c);
    } else {
      s = {'%', kHex[c >> 4], kHex[c & 15]};
    }
    if (pedacos.back().size() + s.size() > 45) pedacos.emplace_back();
    pedacos.back() += s;
  }
  if (pedacos.size() == 1) return parametro + "*=UTF-8''" + pedacos[0];
  std::string saida;
  for (size_t i = 0; i < pedacos.size(); ++i) {
    if (i) saida += ";\r\n ";
    saida += parametro + "*" + std::to_string(i) + "*=" + (i == 0 ? "UTF-8''" : "") + pedacos[i];
  }
  return saida;
}

struct Anexo {
  std::string Nome;
  std::string Dados;
};

std::vector<Anexo> LeAnexos(const std::string& lista) {
  std::vector<Anexo> anexos;
  for (const std::string& caminho : Entradas(lista)) {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) throw Exception("Anexo do e-mail não encontrado: " + caminho);
    Anexo a;
    a.Dados.assign(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
    if (arquivo.bad()) throw Exception("Não foi possível ler o anexo do e-mail: " + caminho);
    const size_t barra = caminho.find_last_of("/\\");
    a.Nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
    anexos.push_back(std::move(a));
  }
  return anexos;
}

std::string DataDoCabecalho() {
  static const char* kDias[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* kMeses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t agora = std::time(nullptr);
  std::tm t{};
  localtime_r(&agora, &t);
  const long minutos = t.tm_gmtoff / 60;
  char texto[64];
  std::snprintf(texto, sizeof texto, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld",
                kDias[t.tm_wday], t.tm_mday, kMeses[t.tm_mon], t.tm_year + 1900, t.tm_hour,
                t.tm_min, t.tm_sec, minutos < 0 ? '-' : '+', std::labs(minutos) / 60,
                std::labs(minutos) % 60);
  return texto;
}

std::string Aleatorio() {
  static const char kHex[] = "0123456789abcdef";
  std::random_device fonte;
  std::string s;
  for (int i = 0; i < 4; ++i) {
    unsigned v = fonte();
    for (int j = 0; j < 8; ++j, v >>= 4) s += kHex[v & 15];
  }
  return s;
}

std::string Prioridade(int p) {
  static const char* kNomes[] = {"Highest", "High", "Normal", "Low", "Lowest"};
  static const char* kImportancia[] = {"high", "high", "normal", "low", "low"};
  if (p < 1 || p > 5) return {};
  return "X-Priority: " + std::to_string(p) + " (" + kNomes[p - 1] +
         ")\r\nImportance: " + kImportancia[p - 1] + kCrlf;
}

std::string ParteDoCorpo(const MailMessage& m) {
  return "Content-Type: " + TipoDoCorpo(m.TipoConteudo) +
         "; charset=UTF-8\r\n"
         "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
         QuotedPrintable(QuebrasCrlf(m.Corpo)) + kCrlf;
}

}  // namespace

ComposedMail ComposeMail(const MailMessage& m) {
  ComposedMail mail;
  const std::string remetenteDado = Trim(m.Remetente).empty() ? m.Conta : m.Remetente;
  if (Trim(remetenteDado).empty()) throw Exception("Remetente do e-mail não informado.");
  const EnderecoMime remetente = LeEndereco(remetenteDado);
  const std::vector<EnderecoMime> para = LeLista(m.Destinatarios);
  const std::vector<EnderecoMime> ocultos = LeLista(m.CopiaOculta);
  if (para.empty() && ocultos.empty()) throw Exception("Nenhum destinatário de e-mail informado.");
  const std::string corpo = ParteDoCorpo(m);
  const std::vector<Anexo> anexos = LeAnexos(m.Anexos);

  mail.From = remetente.Email;
  for (const auto* lista : {&para, &ocultos})
    for (const EnderecoMime& e : *lista) mail.Recipients.push_back(e.Email);

  std::string& t = mail.Text;
  t += "Date: " + DataDoCabecalho() + kCrlf;
  t += "From: " + EnderecoDeCabecalho(remetente) + kCrlf;
  t += "To: " + (para.empty() ? std::string("undisclosed-recipients:;") : ListaDeCabecalho(para)) +
       kCrlf;
  t += "Subject: " + TextoDeCabecalho(m.Assunto) + kCrlf;
  t += "Message-ID: <" + Aleatorio() + "." + std::to_string(std::time(nullptr)) + "@" +
       remetente.Email.substr(remetente.Email.find('@') + 1) + ">" + kCrlf;
  t += "MIME-Version: 1.0\r\n";
  t += Prioridade(m.Prioridade);
  if (m.Confirmacao != 0) t += "Disposition-Notification-To: " + remetente.Email + kCrlf;
  if (anexos.empty()) {
    t += corpo;
    return mail;
  }
  const std::string fronteira = "=_Parte_" + Aleatorio();
  t += "Content-Type: multipart/mixed;\r\n boundary=\"" + fronteira + "\"\r\n\r\n";
  t += "--" + fronteira + kCrlf + corpo;
  for (const Anexo& a : anexos) {
    t += "--" + fronteira + kCrlf;
    t += "Content-Type: " + TipoDoArquivo(a.Nome) + ";\r\n " + ParametroDeNome("name", a.Nome) +
         kCrlf;
    t += "Content-Disposition: attachment;\r\n " + ParametroDeNome("filename", a.Nome) + kCrlf;
    t += "Content-Transfer-Encoding: base64\r\n\r\n";
    t += Base64(a.Dados, 76) + kCrlf;
  }
  t += "--" + fronteira + "--\r\n";
  return mail;
}

}  // namespace vorta
