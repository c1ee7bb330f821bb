#pragma once
// The client of the cattle supply-chain monitoring service (NicePlanet, its
// system registered as the API "SMGEO"). For a purchase order the plant asks
// the service to monitor the seller's rural property; the answer says
// whether the property is released, under alert or blocked.
//
// A client lives for one action: created on a connection, one operation,
// freed. Every operation logs in anew (the token is never kept) and writes
// its calls to the integration log through the data module TDMCorvellaAPI,
// which the client creates into its global and frees again. The service's
// address, login and domain come from the integration registry
// (VORTA_MAT.INTEGRACAO_API and its resources, each resource's path appended
// to the address); none is built in. The login's password travels only in
// the login request: the log and the request texts the client hands back
// hold it blanked.
//
// Requests block until the service answers; https is always verified. The
// client starts and commits no transaction: its log rows go into whatever
// the caller has open.
//
// The source lives in U_NicePlanetAPI/, one file per concern:
//   Conexao        creation, the registry row and resource, the requests, the log
//   Consultas      the login and the rancher and property lookups
//   Monitoramento  obterMonitoramento: a new request or the state of one
//   Cadastros      the registration family (rancher, property, link, files, NF-e, GTA)
#include <memory>
#include <string>

#include "platform/core/Classes.h"
#include "platform/core/DateTime.h"

namespace vorta {

class TDatabase;
class TDMCorvellaAPI;
class TQuery;

// One log entry of a call.
struct TResultado {
  bool result = false;
  std::string jsonEnvio, jsonRetorno, mensagemRetorno, situacaoIntegracao, chave, situacao;
};

struct TAutenticacao {
  std::string status;    // "Autenticado" or empty
  std::string smessage;  // the service's message when it gave no token
  std::string token;
  std::string jsonEnviado;  // the login request, its password blanked
  std::string jsonRetorno;
};

struct TPecuarista {
  std::string idPecuarista, status;
};

struct TArquivo {
  std::string idArquivo, url, status;
};

struct TPropriedade {
  std::string idPropriedade;
  TPecuarista pecuarista;
  std::string idVinculo, status, jsonEnvio, jsonRetorno;
};

struct TNFe {
  std::string idNFe, status;
};

struct TGTA {
  std::string idGTA, status;
};

struct TVinculo {
  std::string idVinculo, status;
};

// Sent as the HTTP method by its name.
enum class tMetodo { POST, GET, PUT };

// What obterMonitoramento answers. Request states: "0" Em Aberto, "1" Em
// Análise, "2" Respondida, "3" Dados Insuficientes; verdicts: "0" Em Aberto,
// "1" Liberado, "2" Alerta, "3" Bloqueado.
struct TMonitoramento {
  std::string idSolicitacao;
  TDateTime data_solicitacao;
  std::string observacoes;
  std::string parecer;
  std::string status_solicitacao;
  std::string status_solicitacao_descricao;
  TDateTime data_conclusao;
  std::string status_compra;
  std::string status_servico;
  std::string status_monitoramento;
  std::string status_monitoramento_descricao;
  std::string smessage;
  std::string monitoramento;
  std::string bioma;
  std::string latitude;
  std::string longitude;
  std::string coordenadas_alteradas;
  std::string tipo_monitoramento;
  TDateTime data_monitoramento;
  std::string analista;
  std::string anotacoes;
  std::string status;
  std::string latitudeDecimal;
  std::string longitudeDecimal;
  std::string id_smba;
  std::string nao_teve_comercializacao;
  TDateTime data_cadastro_partida;
  std::string user_alteracao_partida;
  std::string blockChainHash;
  std::string analise_cartografica_complemento;
  std::string analise_cartografica_parecer;
  std::string pdf;
};

// How a member of the registration family sends and reads (Cadastros.cpp).
struct TCadastroNicePlanet;

class tNicePlanetAPI : public TObject {
 public:
  // Creates the log data module, loads the "SMGEO" row and prepares the
  // resource lookup.
  explicit tNicePlanetAPI(TDatabase* dataBase);
  ~tNicePlanetAPI() override;
  tNicePlanetAPI(const tNicePlanetAPI&) = delete;
  tNicePlanetAPI& operator=(const tNicePlanetAPI&) = delete;

  // Logs in (chave and prefixo only label the log row). A failure raises
  // "Autenticação SMGEO - " and its text; a service that gives no token
  // answers with its message instead.
  TAutenticacao autenticacao(const std::string& chave, const std::string& prefixo);
  // The service's rancher of a (formatted) CPF or CNPJ.
  TPecuarista listarPecuarista(const std::string& cpf, const std::string& id_ordem_compra_gado);
  // The service's property of a CAR number, with its rancher (looked up by
  // the order's seller, else through the property's links).
  TPropriedade listarPropriedade(const std::string& car, const std::string& id_ordem_compra_gado,
                                 const std::string& tokenMonitoramento);
  // The ids kept locally, without asking the service: the given property's
  // (and its owner's) first, the order's own when the given one has none.
  TPecuarista listarPecuaristaOffline(const std::string& id_ordem_compra_gado,
                                      const std::string& id_propriedade_rural);
  TPropriedade listarPropriedadeOffline(const std::string& id_ordem_compra_gado,
                                        const std::string& id_propriedade_rural);
  // An empty idSolicitacao opens a new request for the property; otherwise
  // the request's state and, once answered, its monitoring. Never raises: a
  // failure comes back in smessage (status_monitoramento "0", and "3" as the
  // state of a refused new request) and, with exibirMensagem, as a warning;
  // success shows "Operação realizada com sucesso!".
  TMonitoramento obterMonitoramento(const std::string& car, const std::string& unidade_origem,
                                    const std::string& id_ordem_compra_gado,
                                    const std::string& idSolicitacao, bool exibirMensagem,
                                    const std::string& prioridade, const std::string& observacao,
                                    const std::string& id_propriedade_rural);

  // The registration family: each forwards the caller's JSON and reads the
  // service's answer; jsonRetorno is the answer, or {"Erro": text} when none
  // came. A failure clears the result id and puts its text in status.
  TPecuarista inserirPecuarista(const std::string& idPecuarista, const std::string& jsonEnvio,
                                std::string& jsonRetorno);
  TPecuarista alterarPecuarista(const std::string& idPecuarista, const std::string& jsonEnvio,
                                std::string& jsonRetorno);
  TArquivo inserirArquivoPecuarista(const std::string& idArquivo, const std::string& jsonEnvio,
                                    std::string& jsonRetorno);
  TArquivo alterarArquivoPecuarista(const std::string& idArquivo, const std::string& jsonEnvio,
                                    std::string& jsonRetorno);
  TPropriedade inserirPropriedade(const std::string& idPropriedade, const std::string& jsonEnvio,
                                  std::string& jsonRetorno);
  TPropriedade alterarPropriedade(const std::string& idPropriedade, const std::string& jsonEnvio,
                                  std::string& jsonRetorno);
  TArquivo inserirArquivoPropriedade(const std::string& idArquivo, const std::string& jsonEnvio,
                                     std::string& jsonRetorno);
  TArquivo alterarArquivoPropriedade(const std::string& idArquivo, const std::string& jsonEnvio,
                                     std::string& jsonRetorno);
  TVinculo inserirVinculo(const std::string& idVinculo, const std::string& jsonEnvio,
                          std::string& jsonRetorno);
  TVinculo alterarVinculo(const std::string& idVinculo, const std::string& jsonEnvio,
                          std::string& jsonRetorno);
  TNFe inserirNFe(const std::string& idNFe, const std::string& jsonEnvio, std::string& jsonRetorno);
  TNFe alterarNFe(const std::string& idNFe, const std::string& jsonEnvio, std::string& jsonRetorno);
  TGTA inserirGTA(const std::string& idGTA, const std::string& jsonEnvio, std::string& jsonRetorno);

 private:
  struct TRespostaCadastro {
    std::string id, status, url;
  };
  TRespostaCadastro cadastrar(const TCadastroNicePlanet& cadastro, const std::string& id,
                              const std::string& jsonEnvio, std::string& jsonRetorno);

  void carregarApi(double idApi);
  bool buscarRecurso(const std::string& nomeRecurso);
  void requisicaoJson(const std::string& endereco, const std::string& corpo, std::string& resposta,
                      tMetodo metodo, const std::string& token);
  void requisicaoMultipart(const std::string& endereco, const std::string& corpo,
                           std::string& resposta, tMetodo metodo, const std::string& token);
  void gravarLog(const std::string& chave, const std::string& identificador,
                 const TResultado& resultado, int idRecurso);
  // A query of the client's own on its connection.
  std::unique_ptr<TQuery> consulta(const char* sql);

  TDatabase* FDataBase;
  std::string FHost;
  std::string FPorta;
  std::string FUsuario, FSenha, FDominio;
  // The session token the last login gave: the service trusts it, so no log
  // row or error keeps it.
  std::string FToken;
  std::string FServico;
  std::string FServicoHost;
  int FServicoIdRecurso = 0;
  std::string SQLBuscaRecurso;
  bool FResolve = false;
  std::unique_ptr<TQuery> QBuscaRecurso;
  TDMCorvellaAPI* FLog = nullptr;  // the module this client made
};

// Routines of the unit.
// The text up to and including its last "}"; empty when it has none.
std::string ateUltimaChave(const std::string& texto);
// 1-based position of the last occurrence of the character; 0 when absent.
int ultimaPosicao(char caractere, const std::string& texto);
// "YYYY-MM-DD hh:mm:ss" of the service as "DD/MM/YYYY hh:mm:ss"; blank for blank.
std::string formatarDataHora(const std::string& texto);
// {"Erro": texto}.
std::string jsonErro(const std::string& texto);

}  // namespace vorta
