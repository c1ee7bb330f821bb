#include "frame/RotinasDatas.h"

#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace vorta {

std::string NomeMes(int Mes) {
  static const char* const kMeses[12] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                         "Maio",     "Junho",     "Julho",    "Agosto",
                                         "Setembro", "Outubro",   "Novembro", "Dezembro"};
  return Mes >= 1 && Mes <= 12 ? kMeses[Mes - 1] : "";
}

std::string MesPorExtenso(int Mes) { return NomeMes(Mes); }

DateParts DecodificaDataHora(TDateTime DataHora) { return DecodeDateTime(DataHora); }

TDateTime PrimeiroDiaMes(TDateTime Data) {
  uint16_t ano, mes, dia;
  DecodeDate(Data, ano, mes, dia);
  return EncodeDate(ano, mes, 1);
}

}  // namespace vorta
