#pragma once
// One entry of a mapping between a dataset's columns and the members of a
// JSON document: the column (a single blank when no column feeds the
// member), the member's key and the JSON type its value is written as. A
// mapping is a list of entries in the order the members are written, each
// keyed by its column.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vorta {

enum class TJSONTipoCampo {
  tpString,
  tpNumeric,
  tpInteger,
  tpBoolean,
  tpDate,
  tpDateTime,
  tpMoney
};

class TDeDadosParaJSON {
 public:
  TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI,
                   TJSONTipoCampo ATipoDoCampoJSon)
      : NomeColunaDataSet(std::move(ANomeColunaDataSet)),
        NomeColunaAPI(std::move(ANomeColunaAPI)),
        TipoDoCampoJSON(ATipoDoCampoJSon) {}

  std::string NomeColunaDataSet;
  std::string NomeColunaAPI;
  TJSONTipoCampo TipoDoCampoJSON;
};

// A mapping: entries keyed by their column, each owning its object.
struct TItemMapeamentoJSON {
  std::string Texto;  // the column
  std::unique_ptr<TDeDadosParaJSON> Objeto;
};
using TMapeamentoJSON = std::vector<TItemMapeamentoJSON>;

}  // namespace vorta
