#pragma once
// The datasets' line lists are the run-time's TStrings.
#include "platform/core/Classes.h"

namespace vorta {
using TDbStrings = TStrings;
}  // namespace vorta
