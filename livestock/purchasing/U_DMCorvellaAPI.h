#pragma once
// The integration log's data module: Q_InsereLog writes one call of a
// resource of the integration registry through
// VORTA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG, on the shared connection and in
// whatever transaction is open there. The monitoring client creates it into
// DMCorvellaAPI for its life and frees it.
#include <string>

#include "platform/db/Query.h"
#include "platform/ui/DataModule.h"

namespace vorta {

class TDMCorvellaAPI : public TDataModule {
 public:
  explicit TDMCorvellaAPI(TComponent* owner);
  ~TDMCorvellaAPI() override;

  TQuery* Q_InsereLog{};

  // One row of the log: the resource, what the call was (identifier and
  // key), how it went, what was sent and answered, and the message.
  void InsereLog(int idRecurso, const std::string& identificador, const std::string& chave,
                 const std::string& situacao, const std::string& jsonEnvio,
                 const std::string& jsonRetorno, const std::string& mensagemRetorno);
};

extern TDMCorvellaAPI* DMCorvellaAPI;

}  // namespace vorta
