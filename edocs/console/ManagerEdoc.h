#pragma once
// The console's one client of the document manager: the outside service
// that keeps the plant's certificate, signs and transmits the documents it
// receives as TX2 text and keeps each with its state. Every request goes to
// "<scheme>://<host>:<port>/ManagerAPIWeb/<kind>/<verb>" carrying the
// company's login as the cookie the manager authenticates; answers are
// plain text whose fields are separated by the company's delimiter.
//
// The cookie holds the manager password: it travels only in the request
// header, never in a message, a log line or an error. Values sent in a form
// body are percent-encoded one by one, so typed text cannot add or override
// a field. Files whose address a reply names are fetched only from the
// configured manager.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vorta {

// One document's answer, read from a consult line.
struct TRetornoManager {
  double id_documento = 0;
  std::string protocolo, chaveAcesso, digitoChaveAcesso, formaEmissao, modeloDocumento,
      codigoRetorno, descricaoRetorno, situacao, descricaoSituacao, eMailEnviado,
      destinatariosEmail, descricaoFormaEmissao, dataCancelamento, dataAutorizacao,
      numero_documento, serie_documento, protocoloCancelamento, xmlDestinatario, dataEncerramento,
      protocoloEncerramento, retorno_completo;
  bool EPEC = false;
};

// The page a consult line is read for: MDF-e lines carry the closing fields,
// CT-e and trip lines end with a CT-e, NFS-e situations are not described.
enum class TPaginaRetorno { NFe, CTe, MDFe, NFSe };

using TCamposManager = std::vector<std::pair<std::string, std::string>>;

class TManagerEdoc {
 public:
  struct Conexao {
    std::string Protocolo;  // "http" unless "https" is configured
    std::string Host, Porta, Grupo, Usuario, Senha, Cnpj, Delimitador;
  };

  // Prepares ServerURL, the delimiter and the login cookie; the cookie of
  // another company never stays behind.
  void Configura(const Conexao& conexao);
  bool Configurado() const { return !serverURL_.empty(); }
  const std::string& ServerURL() const { return serverURL_; }
  const std::string& Delimitador() const { return delimitador_; }
  const std::string& Grupo() const { return grupo_; }
  const std::string& Cnpj() const { return cnpj_; }

  // The platform client's own limit unless a caller needs a shorter one.
  int TempoLimiteSegundos = 30;

  // ServerURL + caminho (path and query as the caller built them). HTTP
  // errors and failed exchanges raise; the answer's text otherwise.
  std::string Get(const std::string& caminho);
  // A consult's answer (GET), its error reply raised, as its non-blank lines.
  std::vector<std::string> LinhasConsulta(const std::string& caminho);
  // A form of name=value pairs, each value percent-encoded.
  std::string Post(const std::string& caminho, const TCamposManager& campos);
  // A document text (TX2 lines, joined by CR LF) as the field "arquivo" of
  // "/ManagerAPIWeb/<tipo>/envia"; the reply as it came.
  std::string EnviaTexto(const std::string& tipo, const std::vector<std::string>& linhas);
  // A body the caller encoded whole (the SAT's local manager reads the
  // document text so).
  std::string PostTexto(const std::string& caminho, const std::string& corpo);
  // Downloads an address a reply named into the file; refuses any address
  // that is not on the configured manager.
  void Baixa(const std::string& endereco, const std::string& arquivo);

  // Raises the manager's own message when the reply is an error reply.
  void validaException(const std::string& resposta) const;
  static bool validaExceptionSemRetornarExcecao(const std::string& resposta);
  // The access key of a consult line: its second field, trimmed; empty
  // when the line has no delimiter.
  std::string chaveDaLinha(const std::string& linha) const;
  // The reply without its first field and its delimiter, trimmed.
  std::string textoModo(const std::string& resposta) const;

  // Reads one consult line into the answer. `descricao` gives the database's
  // text of a situation letter. Raises the prefixed message on any failure,
  // with the fields read so far left in the answer.
  void lerRetornoConsulta(const std::string& resposta, TRetornoManager& retorno, double id,
                          TPaginaRetorno pagina,
                          const std::function<std::string(const std::string&)>& descricao) const;
  // The recipient's cancellation XML out of its consult reply; empty on failure.
  static std::string extraiXMLCancelamento(const std::string& resposta);

 private:
  std::string Envia(const std::string& metodo, const std::string& url, const std::string& corpo,
                    const std::string& tipoConteudo);

  std::string serverURL_, delimitador_, grupo_, cnpj_;
  std::string cookie_;  // the login; never shown
};

}  // namespace vorta
