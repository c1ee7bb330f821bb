#pragma once
// The frame's fiscal checks and formatters that need neither the database
// nor a form: the NF-e access key against the typed note, and the CNPJ/CPF
// masks of prints and fiscal files.
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace vorta {

// Checks a 44-digit NF-e access key and, when CNPJCPF (the issuer's
// document as typed) is given, its parts against the typed note. Answers
// the message the clerk sees, each line ended by CR LF; empty when valid.
// CNPJCPF2 is a second accepted document (the company's own CNPJ); keys of
// series 890 to 899 carry no issuer document and skip that comparison.
// A non-digit in the key raises EConvertError.
std::string ValidaChaveAcesso(const std::string& Chave, int CodigoEstado,
                              const std::string& CNPJCPF, const std::string& CNPJCPF2,
                              int64_t Numero, int Serie, int Modelo, TDateTime DataEmissao);

// The text's digits as a 14-digit number shaped "99.999.999/9999-99" (11
// digits, "999.999.999-99" for FormataCPF); the result is also written back
// into the argument. A text without digits raises EConvertError.
std::string FormataCNPJ(std::string& Texto);
std::string FormataCPF(std::string& Texto);

}  // namespace vorta
