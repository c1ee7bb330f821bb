#pragma once
// The kinds of note the NF-e text generator serves: each gives the SQL of
// its notes (the requested keys under VORTA.CLAUSULA_IN key 1), the
// additional information of a note and the note's records.
#include <string>

#include "edocs/nfe_text/U_NFe/Texto.h"

namespace vorta {

class TDataSet;

namespace nfe_texto {

// Kind "F": outgoing notes invoiced from a shipment.
const char* SqlNotasFaturamento();
std::string InformacoesAdicionaisFaturamento(const TDataSet& nf);
std::string RegistrosFaturamento(const TDataSet& nf, const Parametros& p, double nNF,
                                 const std::string& infAdicional);

}  // namespace nfe_texto
}  // namespace vorta
