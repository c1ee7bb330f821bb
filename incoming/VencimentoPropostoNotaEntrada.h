#pragma once
// The first due date proposed for a new payable title of an incoming note,
// counted from the note's issue date: by the payment schedule of the
// purchase processes whose orders the note delivered, or, for a return
// through occurrence bulletins, by the payment conditions of the sales
// orders the caller listed under key 70 of VORTA.CLAUSULA_IN.
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

// The key of VORTA.CLAUSULA_IN under which the bulletins' sales orders are
// handed over.
inline constexpr int kClausulaPedidosBoletim = 70;

// The date as short-date text, empty when nothing proposes one (no issue
// date, no schedule or condition that gives a date, and, for orders, no
// minimum term of the company's financial parameters).
std::string VencimentoPropostoNotaEntrada(bool PorOrdemCompra, const Variant& SequencialNota,
                                          const Variant& CodigoEmpresa, const Variant& DataEmissao);

}  // namespace vorta
