#include "frame/RotinasLeitor.h"

#include <string>

#include "frame/Rotinas.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

SerialSettings::Parity Paridade(const std::string& p) {
  if (p == "Nenhum") return SerialSettings::Parity::None;
  if (p == "Par") return SerialSettings::Parity::Even;
  if (p == "Ímpar") return SerialSettings::Parity::Odd;
  if (p == "Marca") return SerialSettings::Parity::Mark;
  return SerialSettings::Parity::Space;
}

}  // namespace

void ConfiguraPortaLeitor(TDataSet& q, SerialSettings& s) {
  s.Port = Trim(q.FieldByName("porta_leitor")->AsString());
  const int velocidade =
      static_cast<int>(ValorOuZero(q.FieldByName("bits_segundos_leitor")->Value()));
  for (int v : {2400, 4800, 9600, 14400, 19200, 38400})
    if (v == velocidade) s.BaudRate = v;
  const int dados = static_cast<int>(ValorOuZero(q.FieldByName("bits_dados_leitor")->Value()));
  if (dados >= 5 && dados <= 8) s.DataBits = dados;
  const double parada = ValorOuZero(q.FieldByName("Bits_Parada_leitor")->Value());
  s.Stop = parada == 1     ? SerialSettings::StopBits::One
           : parada == 1.5 ? SerialSettings::StopBits::OneAndHalf
                           : SerialSettings::StopBits::Two;
  s.Parity_ = Paridade(Trim(q.FieldByName("Paridade_leitor")->AsString()));
  const std::string fluxo = Trim(q.FieldByName("Controle_Fluxo_leitor")->AsString());
  if (fluxo == "Nenhum")
    s.FlowControl = SerialSettings::Flow::None;
  else if (fluxo == "Hardware")
    s.FlowControl = SerialSettings::Flow::Hardware;
  else if (fluxo == "Software")
    s.FlowControl = SerialSettings::Flow::Software;
}

}  // namespace vorta
