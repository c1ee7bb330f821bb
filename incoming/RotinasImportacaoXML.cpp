#include "incoming/RotinasImportacaoXML.h"

#include "frame/Rotinas.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {

bool ImportacaoSilenciosa = false;
std::string TipoDocumentoXML;

double ValorTextoXML(const std::string& Texto) {
  const std::string t = Trim(Texto);
  if (t.empty()) return 0;
  return StrToFloat(StringReplace(t, ".", ",", true, false));
}

void AtribuiValorXML(double& Destino, const std::string& Texto) {
  if (!Trim(Texto).empty()) Destino = ValorTextoXML(Texto);
}

std::string DataTextoXML(const std::string& DataHora) {
  if (DataHora.size() < 10) return "//";
  return DataHora.substr(8, 2) + "/" + DataHora.substr(5, 2) + "/" + DataHora.substr(0, 4);
}

TDateTime DataXML(const std::string& DataHora) {
  TDateTime d{};
  return TryStrToDate(DataTextoXML(DataHora), d) ? d : TDateTime{};
}

std::string SituacaoTresDigitos(const std::string& Codigo) {
  return Codigo.size() >= 3 ? Codigo : CompletaZeros(Codigo, 3);
}

}  // namespace vorta
