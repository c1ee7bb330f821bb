#pragma once
// The Gorvane firm's note form, and the choice of form by company: the
// list's current note of company 4 sends the run to the Carvessi plant's
// form, of company 5 to the Belquino plant's.
#include <string>

namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Gorvane(TF_Nota_Faturada** Form);
// Runs the plant's form for a list standing on a note of company 4 or 5 and
// ends with the silent abort; returns for any other company, with its state
// when `uf` asks for it.
void DespachaPorEmpresa(TF_Nota_Faturada** Form, std::string* uf = nullptr);

}  // namespace vorta
