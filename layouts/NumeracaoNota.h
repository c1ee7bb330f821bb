#pragma once
// The numbers the layouts give the notes they print from the company's note
// sequence (VORTA_MAT.NOTA_SAIDA_SEQUENCIA): outgoing, stand-alone, incoming
// and return notes all draw from it. The sequence table is locked before its
// highest number is read, and the lock belongs to the connection's
// transaction: two clerks printing at once never draw the same number as
// long as the number is stored before that transaction ends.
#include <functional>
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

// The company's next note number, read under an exclusive lock of the
// sequence table; a company without its sequence row is refused, naming it. Etiqueta tags the read and
// EtiquetaTrava the lock (the program tag comment; none when empty). The lock
// lasts as long as the transaction open on the connection.
double ProximaNotaTravada(const Variant& Empresa, const std::string& Etiqueta = "",
                          const std::string& EtiquetaTrava = "");

// A number of more than six digits whose last six are zeros is passed over
// (the forms print the last six): the next one.
double SaltaSeisZeros(double Numero);

// Draws the company's next number under the lock (passing over six zeros
// when SaltaZeros) and hands it to Grava, which prints and stores it, all in
// one transaction under the frame's rule (RotinasTransacao.h): a number drawn
// is stored with its note or nothing is, and no one else draws until then.
// The tags are ProximaNotaTravada's. Returns the number.
double NumeraNotaTravada(const Variant& Empresa, bool SaltaZeros,
                         const std::function<void(double)>& Grava, const std::string& Etiqueta = "",
                         const std::string& EtiquetaTrava = "");

}  // namespace vorta
