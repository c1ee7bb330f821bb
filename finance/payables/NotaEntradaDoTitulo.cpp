/*
 * Defines the two screen pointers, both null until a screen registers.
 */
#include "finance/payables/NotaEntradaDoTitulo.h"

namespace vorta {

TNotaEntradaDoTitulo* NotaEntradaDetalhe = nullptr;
TNotaEntradaDoTitulo* NotaEntradaDetalheAnterior = nullptr;

}  // namespace vorta
