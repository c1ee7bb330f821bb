#include "host/Interrupt.h"

namespace vorta {

void ThrowIfInterrupted() {
  static bool raised = false;
  if (!InterruptRequested() || raised) return;
  raised = true;
  throw Interrupted();
}

}  // namespace vorta
