#pragma once
// An action run when the scope ends, whichever way it ends: a dialog made
// for one click freed, a global form pointer cleared, a flag given back, on
// the normal path and when an exception leaves the scope.
//
//   auto* dialogo = make<TF_Filtro>(&Application(), "F_Filtro");
//   ScopeExit libera([&] { dialogo->Free(); });
//
// An action that fails on the normal path raises its error. One that fails
// while an exception leaves the scope (a hand-over list emptied with the
// database gone) cannot raise a second error: the first one goes on to the
// caller, and the process is not ended for the cleanup's.
#include <exception>
#include <utility>

namespace vorta {

template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action)
      : action_(std::move(action)), unwinding_(std::uncaught_exceptions()) {}
  ~ScopeExit() noexcept(false) {
    if (std::uncaught_exceptions() <= unwinding_) {
      action_();
      return;
    }
    try {
      action_();
    } catch (...) {
      // The error already leaving the scope is the one the caller sees.
    }
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
  int unwinding_;
};

}  // namespace vorta
