#pragma once
// The serial reader of a workstation, from its row of peripheral settings
// (VORTA_PCP.PARAMETRO_BALANCA): the port, speed, data bits, stop bits,
// parity and flow control as the screens keep them. A speed, data bits or
// flow outside the known values keeps what Settings holds; stop bits other
// than 1 and 1.5 are 2; a parity other than the named ones is space.
#include "platform/os/SerialPort.h"

namespace vorta {

class TDataSet;

void ConfiguraPortaLeitor(TDataSet& Parametros, SerialSettings& Settings);

}  // namespace vorta
