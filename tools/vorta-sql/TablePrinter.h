#pragma once
// Rows as an aligned text table:
//
//   CODIGO_EMPRESA | RAZAO_SOCIAL
//   ---------------+------------------
//                1 | FRIGORIFICO MODELO
//
// Widths count characters, not bytes, so accented names stay aligned.
// Right-aligned columns are the numeric ones.
#include <ostream>
#include <string>
#include <vector>

namespace vorta {

struct TableColumn {
  std::string Name;
  bool RightAligned = false;
};

void PrintTable(std::ostream& out, const std::vector<TableColumn>& columns,
                const std::vector<std::vector<std::string>>& rows);

}  // namespace vorta
