#pragma once
// The next value of a database sequence, on the shared connection "Data_Base".
#include <string>

namespace vorta {

// The next value; any failure raises "Sequence <name> não existe!".
double ProximoSequencial(const std::string& NomeSequence);

}  // namespace vorta
