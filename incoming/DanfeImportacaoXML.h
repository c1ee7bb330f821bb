#pragma once
// The DANFE of a supplier's NF-e as the company's document manager prints
// it: the mapping forms offer it beside the document they import.
#include <string>

namespace vorta {

// Asks the company's document manager for the PDF of the NF-e of Chave,
// downloads it into the temporary folder as "<key digits>.pdf" and opens it.
// Raises when the company has no manager or the manager refuses.
void VisualizaDanfeXML(double Empresa, const std::string& Chave);

}  // namespace vorta
