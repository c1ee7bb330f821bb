#pragma once
// A statement or block run on the shared connection "Data_Base" with bound
// values, no rows back. Database errors propagate.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace vorta {

// Runs SQL (DML or a block, written by the program) on "Data_Base" with the
// given values bound to its params by name.
void ExecutaSQL(const std::string& SQL,
                const std::vector<std::pair<std::string, Variant>>& Parametros = {});

}  // namespace vorta
