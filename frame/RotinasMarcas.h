#pragma once
// Marking the rows of a list by its check column.
#include <string>

namespace vorta {

class TDataSet;

// Marks every row of a list by its check column ("1" marked, "0" not):
// all with Valor, or each the other way round. The current row stays where
// it was and the grids do not follow the walk.
void MarcaRegistros(TDataSet* Dados, const std::string& Campo, int Valor);
void InverteMarcas(TDataSet* Dados, const std::string& Campo);

}  // namespace vorta
