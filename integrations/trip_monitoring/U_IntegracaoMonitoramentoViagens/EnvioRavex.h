#pragma once
// One Ravex registration of the route-planner link, as EnviaRavex sends it.
#include <functional>
#include <string>

#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

namespace vorta {

// What one registration sends and keeps. "{id}" as the log's identificador
// or chave stands for the id the platform answered.
struct TF_IntegracaoMonitoramentoViagens::EnvioRavex {
  std::string inicio;
  const char* nomeFalha;
  // What goes after the resource's address (the record's id of a change).
  std::string complemento;
  std::string corpo;
  std::function<void(const std::string& id)> grava;
  std::string sucesso;  // the green line, when there is one
  std::string identificador, chave;
  std::string identificadorFalha;
  std::string mensagemFalha;
  bool aborta = true;
  // A change goes as PUT to the record's own address.
  TRESTRequestMethod metodo = rmPOST;
  // The answer's member that holds the platform's id.
  const char* membroId = "data";
  // What the failure's line ends with: the clerk is sent to the
  // integration console (the order's send has always written it so).
  std::string sufixo = ", verifique no console de integração";
};

}  // namespace vorta
