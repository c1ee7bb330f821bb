#pragma once
// A stand-in for the sale point's SAT, reached through the document
// manager's local instance on loopback: it takes a CF-e text at
// "/ManagerAPIWeb/nfce/envia" (the whole text percent-encoded as the body),
// issues it (status 06000) with a key and a number, answers the offline
// consult by integration id, cancels (07000) and prints. Answers are
// "|"-separated as the sale point's SAT delimiter says.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/tests/ServidorSoapTeste.h"

namespace vorta {

class SatStandIn {
 public:
  struct Cupom {
    std::string IdIntegracao, Chave, Numero, Stat, Texto, Justificativa;
  };
  struct Impressao {
    std::string Chave, Modo, Impressora;
  };

  SatStandIn();
  int Porta() const;

  // The next send answers this instead of issuing the coupon.
  void RespostaEnvio(std::string resposta);
  // The consults of a coupon answer this status instead of its own.
  void StatusConsulta(const std::string& idIntegracao, std::string stat);
  // "Not found" is written in lower case letters, as some versions do.
  bool NaoEncontradoMinusculo = false;

  std::vector<Cupom> Cupons() const;
  std::vector<Impressao> Impressoes() const;
  std::vector<ServidorSoapTeste::Requisicao> Requisicoes() const { return servidor_.Requisicoes(); }

 private:
  std::string Responde(const ServidorSoapTeste::Requisicao& r);

  mutable std::mutex m_;
  std::map<std::string, Cupom> cupons_;  // by integration id
  std::vector<Impressao> impressoes_;
  std::string respostaEnvio_;
  std::map<std::string, std::string> statusConsulta_;
  int numero_ = 0;
  ServidorSoapTeste servidor_;
};

}  // namespace vorta
