#pragma once
// The screen whose rights the session reads: a list screen tells the
// database its name when it is shown (VORTA.PKG_VORTA.SET_TELA), and gives
// the screen that was current before it back when it closes, so that the
// screen under it reads its own rights again. A header of its own: the list
// screens' bases keep one, and what else reads the rights
// (RotinasDireitos.h) no longer recompiles every list screen.
#include <string>

namespace vorta {

class TTelaAtual {
 public:
  void Registra(const std::string& NomeForm);
  void Devolve();

 private:
  bool registrada_ = false;
  std::string nome_, anterior_;
};

}  // namespace vorta
