#pragma once
// The cattle supply-chain monitoring service (SMGEO) on loopback, for the
// tests: it answers the resources the monitoring client calls, each under
// its path below the service's base ("/api" + the resource's path), with
// the JSON the client reads, and keeps every request it read.
//
//   - "autenticacao" (POST {"email","senha","dominio"}): {"X-Token": token}
//     for the account it was told, else {"message": "Usuário ou senha inválidos"};
//     every other resource wants that token in "X-Token" (401 without);
//   - "pecuarista" (POST {"cpf"}) and "propriedade" (POST {"car"}): a list
//     with the record, or the text FALSE; "vinculos" (GET /<property>): the
//     property's links;
//   - "solicitacao" (POST the request): {"error": false, "insert_id": n,
//     "status_solicitacao": "0", ...} for a rancher and property it knows
//     and that are linked, else {"error": true, "message": ...};
//     "solicitacao_consulta" and "monitoramento" (GET /<request>): the
//     request's state and, once a test answered it, its monitoring ([] before);
//   - the registration resources ("pecuarista_novo", "nfe_nova", ...): a
//     new record {"error": false, "insert_id": n}, or the existing one under
//     "dados" with "error": true.
// A test may program the next answer of a resource instead (a refusal, an
// HTTP error or a raw body).
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vorta {

class NicePlanetStandIn {
 public:
  struct Requisicao {
    std::string Metodo, Caminho, Corpo;
    std::map<std::string, std::string> Cabecalhos;  // by lower-case name
    std::string Recurso;                            // the resource the path is
  };

  NicePlanetStandIn();
  ~NicePlanetStandIn();
  NicePlanetStandIn(const NicePlanetStandIn&) = delete;
  NicePlanetStandIn& operator=(const NicePlanetStandIn&) = delete;

  int Porta() const { return porta_; }
  // The base the registry's URL holds: http://127.0.0.1:<port>/api.
  std::string Url() const;
  // The path under the base of each resource the stand-in serves.
  static const std::map<std::string, std::string>& Caminhos();

  void Conta(std::string email, std::string senha, std::string dominio);
  void Pecuarista(const std::string& cpf, const std::string& id);
  void Propriedade(const std::string& car, const std::string& id);
  void Vinculo(const std::string& propriedade, const std::string& pecuarista);
  // A request the service already has, in a state, with an opinion.
  void Solicitacao(const std::string& id, const std::string& situacao,
                   const std::string& parecer = "");
  // The service answers the request: state "2" and this monitoring (a JSON
  // object; its "id" is the monitoring key).
  void Responde(const std::string& solicitacao, const std::string& monitoramentoJson);
  // A record the registration resource holds already.
  void Cadastrado(const std::string& recurso, const std::string& chave, const std::string& id);

  // The next call of the resource answers this status and body instead.
  void Programa(const std::string& recurso, int status, const std::string& corpo);

  std::vector<Requisicao> Requisicoes() const;
  std::vector<Requisicao> Requisicoes(const std::string& recurso) const;

 private:
  struct Resposta {
    int Status = 200;
    std::string Corpo;
  };
  struct TSolicitacao {
    std::string Situacao, Parecer, Pecuarista, Propriedade, Prioridade, Observacoes, Monitoramento;
  };
  void Servir();
  Resposta Atende(Requisicao& r);
  Resposta AtendeRecurso(const Requisicao& r, const std::string& sufixo);

  int escuta_ = -1, porta_ = 0;
  std::atomic<bool> parar_{false};
  std::thread fio_;
  mutable std::mutex m_;
  std::vector<Requisicao> requisicoes_;
  struct ContaServico {
    std::string Email, Senha, Dominio;
  };
  std::vector<ContaServico> contas_;
  std::map<std::string, std::string> pecuaristas_, propriedades_;
  std::multimap<std::string, std::string> vinculos_;
  std::map<std::string, TSolicitacao> solicitacoes_;
  std::map<std::string, std::map<std::string, std::string>> cadastros_;
  std::map<std::string, Resposta> programadas_;
  int proximoId_ = 1;
};

}  // namespace vorta
