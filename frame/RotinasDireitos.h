#pragma once
// What the session's user may do on the current screen.
#include <string>

namespace vorta {

// The user's rights on the current screen, as the database package grants
// them (VORTA.PKG_VORTA.GET_NO_INSERT / _UPDATE / _DELETE): true denies.
struct TDireitos {
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
};
TDireitos LeDireitos();

// Every action is allowed.
bool TemPermissao(const std::string& Acao, const std::string& NomeForm);

}  // namespace vorta
