#pragma once
// The members of the registration service's boleto and print requests, in
// the order they are written, with the dataset column that supplies each
// (none: the member always goes with its empty default).
#include <vector>

namespace vorta {

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

struct TDeDadosParaJSON {
  const char* NomeColunaDataSet;  // "" when the member has no source column
  const char* NomeColunaAPI;
  TJSONTipoCampo TipoDoCampoJSON;
};

const std::vector<TDeDadosParaJSON>& ListaCamposBoleto();
const std::vector<TDeDadosParaJSON>& ListaCamposImpressao();

}  // namespace vorta
