/*
 * Client for the Manager eDoc's HTTP interface: it sends documents and queries, downloads files
 * and turns delimited replies into a TRetornoManager. Configura comes first, because it sets the
 * server address, the delimiter and the login cookie that the other methods share. Requests all
 * pass through Envia, which throws on a status outside 2xx; a 2xx body can still carry an error in
 * its text, which validaException looks for. LinhasConsulta makes that check itself, while Get,
 * Post and PostTexto hand the body back unchecked.
 */
#include "edocs/console/ManagerEdoc.h"

#include <fstream>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/net/Http.h"

namespace vorta {

namespace {

const char* const kTipoTexto = "text/html";
const char* const kTipoFormulario = "application/x-www-form-urlencoded";

// "scheme://host:port" of an address, lower-cased; empty when it has none.
std::string Origem(const std::string& endereco) {
  size_t esquema = endereco.find("://");
  if (esquema == std::string::npos) return {};
  size_t fim = endereco.find_first_of("/?#", esquema + 3);
  std::string origem = LowerCase(endereco.substr(0, fim));
  // A user part would let an address name one host and reach another.
  if (origem.find('@') != std::string::npos) return {};
  return origem;
}

// Cursor over a reply's fields: each read takes the text up to the next
// delimiter (or to the end) and removes it with its delimiter.
class Campos {
 public:
  Campos(std::string texto, std::string delimitador)
      : resto_(std::move(texto)), d_(std::move(delimitador)) {}
  std::string Proximo() {
    // With "|" as delimiter, "a|b" reads as "a", "b" and then empty strings for good, so a field
    // that is missing and one that is empty look the same. An empty delimiter makes the whole text
    // one field.
    size_t p = d_.empty() ? std::string::npos : resto_.find(d_);
    std::string campo = resto_.substr(0, p);
    resto_ = p == std::string::npos ? std::string() : resto_.substr(p + d_.size());
    return campo;
  }
  const std::string& Resto() const { return resto_; }

 private:
  std::string resto_, d_;
};

// Drops the first nine characters (the CDATA opening) and keeps the text up
// to and including the closing tag; empty when the tag is not there.
std::string ExtraiXML(const std::string& texto, const std::string& fecho) {
  std::string xml = Copy(texto, 10, Length(texto));
  int p = Pos(fecho, xml);
  if (p == 0) return {};
  // Pos counts from 1, so p + length - 1 is the place of the tag's last character: a 10-character
  // tag found at 5 keeps 14 characters.
  return Copy(xml, 1, p + Length(fecho) - 1);
}

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

}  // namespace

void TManagerEdoc::Configura(const Conexao& c) {
  std::string protocolo = LowerCase(Trim(c.Protocolo));
  if (protocolo.empty()) protocolo = "http";
  // Checked before any member is changed, so a refused protocol leaves the earlier configuration
  // in force.
  if (protocolo != "http" && protocolo != "https")
    throw Exception("Atenção! Protocolo do Manager eDoc inválido: " + c.Protocolo);
  serverURL_ = protocolo + "://" + Trim(c.Host) + ":" + Trim(c.Porta);
  delimitador_ = c.Delimitador;
  grupo_ = c.Grupo;
  cnpj_ = c.Cnpj;
  // The manager reads the cookie as a form: each value is encoded so that a
  // password holding "&" or ";" cannot cut it short or add a field.
  cookie_ = "ManagerAPIWeb=cnpj=" + CodificaURL(c.Cnpj) + "&grupo=" + CodificaURL(c.Grupo) +
            "&usuario=" + CodificaURL(c.Usuario) + "&senha=" + CodificaURL(c.Senha) + ";";
}

std::string TManagerEdoc::Envia(const std::string& metodo, const std::string& url,
                                const std::string& corpo, const std::string& tipoConteudo) {
  HttpRequest req;
  req.Method = metodo;
  req.Url = url;
  req.Body = corpo;
  req.TimeoutSeconds = TempoLimiteSegundos;
  req.Headers = {{"Content-Type", tipoConteudo},
                 {"Accept", "*/*"},
                 {"Content-Language", "pt-br"},
                 {"Content-Encoding", "UFT-8"},
                 {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
  // The cookie holds the login and goes with every request once configured, downloads included;
  // Baixa limits its addresses for that reason.
  if (!cookie_.empty()) req.Headers.emplace_back("Cookie", cookie_);
  HttpResponse res = HttpSend(req);
  // Integer division keeps the hundreds: 204 gives 2 and passes, 302 gives 3 and throws.
  if (res.Status / 100 != 2)
    throw Exception("HTTP/1.1 " + IntToStr(res.Status) + " (" + metodo + " " +
                    HttpUrlForMessages(url) + ")");
  return res.Body;
}

std::string TManagerEdoc::Get(const std::string& caminho) {
  return Envia("GET", serverURL_ + caminho, "", kTipoTexto);
}

std::vector<std::string> TManagerEdoc::LinhasConsulta(const std::string& caminho) {
  std::string resposta = Get(caminho);
  // Must run before the split: an error reply would otherwise be returned as if its lines were
  // documents.
  validaException(resposta);
  TStrings linhas;
  linhas.SetText(resposta);
  std::vector<std::string> r;
  for (const std::string& l : linhas.Lines())
    if (!Trim(l).empty()) r.push_back(l);
  return r;
}

std::string TManagerEdoc::Post(const std::string& caminho, const TCamposManager& campos) {
  std::string corpo;
  for (const auto& [nome, valor] : campos) {
    if (!corpo.empty()) corpo += "&";
    // Just the value is encoded; names go out as given, so they must already be fit for a form.
    corpo += nome + "=" + CodificaURL(valor);
  }
  return Envia("POST", serverURL_ + caminho, corpo, kTipoFormulario);
}

std::string TManagerEdoc::EnviaTexto(const std::string& tipo,
                                     const std::vector<std::string>& linhas) {
  std::string texto;
  // The last line gets its line break too, and an empty list sends an empty "arquivo" field.
  for (const std::string& linha : linhas) texto += linha + "\r\n";
  return Post("/ManagerAPIWeb/" + tipo + "/envia", {{"arquivo", texto}});
}

// The body goes out as it is, without the encoding Post applies, so the caller must have it ready
// as a form.
std::string TManagerEdoc::PostTexto(const std::string& caminho, const std::string& corpo) {
  return Envia("POST", serverURL_ + caminho, corpo, kTipoFormulario);
}

void TManagerEdoc::Baixa(const std::string& endereco, const std::string& arquivo) {
  std::string e = Trim(endereco);
  // The empty test matters before Configura: with no server address both origins would be empty
  // and so equal. serverURL_ always names a port, so an address that leaves it out is refused even
  // on the same host.
  if (Origem(e).empty() || Origem(e) != Origem(serverURL_))
    throw Exception("Endereço de arquivo fora do Manager eDoc configurado: " +
                    HttpUrlForMessages(e));
  std::string dados = Envia("GET", e, "", kTipoTexto);
  // Opened after the reply has arrived, so a failed request leaves an existing file untouched. A
  // file that cannot be opened makes the write fail and is reported below.
  std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
  f.write(dados.data(), static_cast<std::streamsize>(dados.size()));
  if (!f) throw Exception("Não foi possível gravar o arquivo " + arquivo);
}

bool TManagerEdoc::validaExceptionSemRetornarExcecao(const std::string& resposta) {
  // The word counts anywhere in the reply and in any case, even inside a field's text.
  return Contem(AnsiUpperCase(resposta), "EXCEPTION");
}

void TManagerEdoc::validaException(const std::string& resposta) const {
  if (!validaExceptionSemRetornarExcecao(resposta)) return;
  // The manager's message reaches the clerk as an error: as long as one reads.
  size_t p = delimitador_.empty() ? std::string::npos : resposta.find(delimitador_);
  if (p == std::string::npos) throw Exception(ResumoTexto(resposta));
  // Text before the first delimiter is dropped. With "|", "EXCEPTION|Nome|falhou|1" is reported as
  // "Nome falhou|1", the later delimiters staying in.
  Campos campos(resposta.substr(p + delimitador_.size()), delimitador_);
  std::string nome = campos.Proximo();
  throw Exception(ResumoTexto(nome + " " + campos.Resto()));
}

std::string TManagerEdoc::chaveDaLinha(const std::string& linha) const {
  size_t p = delimitador_.empty() ? std::string::npos : linha.find(delimitador_);
  if (p == std::string::npos) return {};
  std::string resto = linha.substr(p + delimitador_.size());
  // Takes the second field, the place where lerRetornoConsulta reads the access key, but does not
  // check its length or digits. A line that ends without a second delimiter gives all that is
  // left.
  return Trim(resto.substr(0, resto.find(delimitador_)));
}

std::string TManagerEdoc::textoModo(const std::string& resposta) const {
  size_t p = delimitador_.empty() ? std::string::npos : resposta.find(delimitador_);
  // Unlike chaveDaLinha, keeps everything after the first delimiter, later ones included.
  return Trim(p == std::string::npos ? std::string() : resposta.substr(p + delimitador_.size()));
}

void TManagerEdoc::lerRetornoConsulta(
    const std::string& resposta, TRetornoManager& r, double id, TPaginaRetorno pagina,
    const std::function<std::string(const std::string&)>& descricao) const {
  // Any failure inside, from the key check to the descricao callback, leaves as one exception with
  // the cause after the heading. r is filled along the way, so after a throw it may hold part of
  // the reply.
  try {
    r.id_documento = id;
    // The reads below follow the order of the reply's fields; moving one shifts all those after
    // it.
    Campos campos(resposta, delimitador_);
    r.protocolo = campos.Proximo();
    r.chaveAcesso = campos.Proximo();
    // A line that names no access key is no answer about a document (a
    // proxy's page, a broken reply): read as one it would leave the
    // document as it was without a word.
    if (!Trim(resposta).empty() && pagina != TPaginaRetorno::NFSe &&
        (Length(Trim(r.chaveAcesso)) != 44 ||
         SomenteNumeros(Trim(r.chaveAcesso)) != Trim(r.chaveAcesso)))
      throw Exception("Resposta do Manager eDoc que não se pode ler: " + ResumoTexto(resposta));
    // Positions in the 44-digit key, counted from 1: 21-22 the model, 35 the form of issue, 44 the
    // check digit. Model 55 is the NF-e, where form 4 means EPEC.
    r.digitoChaveAcesso = Copy(r.chaveAcesso, Length(r.chaveAcesso), 1);
    r.formaEmissao = Copy(r.chaveAcesso, 35, 1);
    r.modeloDocumento = Copy(r.chaveAcesso, 21, 2);
    r.EPEC = r.modeloDocumento == "55" && (Contem(resposta, " EPEC ") || r.formaEmissao == "4");
    r.codigoRetorno = campos.Proximo();
    r.descricaoRetorno = campos.Proximo();
    r.situacao = campos.Proximo();
    r.eMailEnviado = campos.Proximo();
    r.destinatariosEmail = campos.Proximo();
    r.dataCancelamento = campos.Proximo();
    r.dataAutorizacao = campos.Proximo();
    r.numero_documento = campos.Proximo();
    r.serie_documento = campos.Proximo();
    r.protocoloCancelamento = campos.Proximo();
    if (pagina == TPaginaRetorno::MDFe) {
      r.dataEncerramento = campos.Proximo();
      r.protocoloEncerramento = campos.Proximo();
    } else if (!Trim(campos.Resto()).empty()) {
      // The XML is taken from the unsplit rest, as it may contain the delimiter itself. Trim comes
      // first because ExtraiXML drops nine characters by count, and a leading space would shift
      // the cut.
      r.xmlDestinatario = ExtraiXML(Trim(campos.Resto()),
                                    pagina == TPaginaRetorno::CTe ? "</cteProc>" : "</nfeProc>");
    }

    const std::string sit = AnsiUpperCase(r.situacao);
    const std::string motivo = AnsiUpperCase(r.descricaoRetorno);
    const bool autorizado = Contem(motivo, "AUTORIZADO");
    // The reason can overrule the situation: "REJEITADA" becomes D, but P when the reason has
    // "AUTORIZADO" or the note is EPEC. A situation that fits no branch keeps the manager's own
    // word.
    if (sit == "ENCERRADA")
      r.situacao = "E";
    else if (sit == "AUTORIZADA")
      r.situacao = "A";
    else if (sit == "CANCELADA")
      r.situacao = "C";
    else if (sit == "DENEGADA")
      r.situacao = "G";
    else if ((sit == "REJEITADA" || sit == "INUTILIZADA") && !autorizado && !r.EPEC)
      r.situacao = "D";
    else if ((sit == "REJEITADA" || sit == "RECEBIDA") && (autorizado || r.EPEC))
      r.situacao = "P";
    // Answers that are not final whatever the situation says: the document
    // waits for the authority and must be resolved later.
    if (Contem(motivo, "INDEVIDO") || Contem(motivo, "EXISTE CT-E JA AUTORIZADO") ||
        Contem(motivo, "LOTE EM PROCESSAMENTO") || Contem(motivo, "DUPLICIDADE") ||
        (pagina == TPaginaRetorno::MDFe && Contem(motivo, "POSTERIOR A DATA/HORA")))
      r.situacao = "P";
    // An empty reply passes the key check and gets here with no situation, so no description is
    // looked up. For NFSe the situation stands as its own description.
    if (!r.situacao.empty())
      r.descricaoSituacao = pagina == TPaginaRetorno::NFSe ? r.situacao : descricao(r.situacao);
  } catch (const std::exception& e) {
    throw Exception(
        "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r" +
        std::string(e.what()));
  }
}

std::string TManagerEdoc::extraiXMLCancelamento(const std::string& resposta) {
  try {
    return ExtraiXML(Trim(resposta), "</procCancNFe>");
  } catch (const std::exception&) {
    // A failure ends like a missing closing tag, in an empty string, so the caller has one case to
    // test.
    return {};
  }
}

}  // namespace vorta
