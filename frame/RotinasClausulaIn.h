#pragma once
// The hand-over list VORTA.CLAUSULA_IN: the keys a screen leaves for a
// statement or a package to read in the same session, under a number of its
// own.
//
// Neither routine commits: the rows belong to the caller's transaction.
#include "platform/core/Variant.h"

namespace vorta {

void LimpaClausulaIn(int Chave);
// Integers, floats and currency go to NUMERO, dates to DATA, texts to
// CARACTER; any other kind raises "Tipo de dado inválido!" and writes nothing.
void InsereClausulaIn(int Chave, const Variant& Dado);

}  // namespace vorta
