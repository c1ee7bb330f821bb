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
  std::string endereco;  // empty: the resource's own
  std::string corpo;
  std::function<void(const std::string& id)> grava;
  std::string sucesso;  // the green line, when there is one
  std::string identificador, chave;
  const char* identificadorFalha;
  std::string mensagemFalha;
  bool aborta = true;
};

}  // namespace vorta
