/*
 * Throws an EAbort, so control never returns to the caller.
 */
#include "platform/core/Exceptions.h"

namespace vorta {

void Abort() { throw EAbort(); }

}  // namespace vorta
