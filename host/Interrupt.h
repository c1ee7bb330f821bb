#pragma once
// Ctrl-C at the console: the console's next read (a read it breaks ends
// there) raises Interrupted, which the screens let through as they let a
// broken script through; the host then ends after closing the screens and
// the database and removing what the run created. A second Ctrl-C, while a
// screen still works and reads nothing, ends the process where it stands
// (platform/os/Interrupts.h).
#include "platform/os/Interrupts.h"
#include "platform/ui/Interaction.h"

namespace vorta {

class Interrupted : public ScriptFailure {
 public:
  Interrupted() : ScriptFailure("interrupted") {}
};

// Raises Interrupted when an interrupt came, the first time it is asked;
// the reads after it find the input ended.
void ThrowIfInterrupted();

}  // namespace vorta
