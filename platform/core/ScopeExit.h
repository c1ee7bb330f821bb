#pragma once
// An action run when the scope ends, whichever way it ends: a dialog made
// for one click freed, a global form pointer cleared, a flag given back, on
// the normal path and when an exception leaves the scope.
//
//   auto* dialogo = make<TF_Filtro>(&Application(), "F_Filtro");
//   ScopeExit libera([&] { dialogo->Free(); });
//
// The action must not throw: it may run while an exception is unwinding.
#include <utility>

namespace vorta {

template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

}  // namespace vorta
