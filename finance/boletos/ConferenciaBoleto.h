#pragma once
// A title's filled boleto checked against its bank's layout before a number
// is drawn for it. The message of a refused field quotes the value as the
// bank register keeps it and says where: the title queries of the boleto
// generator and of the invoiced note's print carry the same columns
// (SEQ_CONTA_CORRENTE_DEFAULT, CODIGO_CEDENTE, CARTEIRA_IMPRESSAO, CARTEIRA,
// ID_ESPECIE_COBRANCA).
#include "frame/BoletoImpresso.h"

namespace vorta {

class TDataSet;

// Raises Exception with the refusal's message: a bank without a layout, a
// field of the register the layout reads that is empty, not only digits or
// too long, a due date or a value the code cannot hold.
void ConfereBoletoDoTitulo(const TgbTitulo& Boleto, TDataSet& Titulo, double Banco);

}  // namespace vorta
