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

// The screen whose rights the session reads: a list screen tells the
// database its name when it is shown (VORTA.PKG_VORTA.SET_TELA), and gives
// the screen that was current before it back when it closes, so that the
// screen under it reads its own rights again.
class TTelaAtual {
 public:
  void Registra(const std::string& NomeForm);
  void Devolve();

 private:
  bool registrada_ = false;
  std::string nome_, anterior_;
};
// Every action is allowed.
bool TemPermissao(const std::string& Acao, const std::string& NomeForm);

}  // namespace vorta
