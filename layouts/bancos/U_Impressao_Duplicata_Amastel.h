#pragma once
// Duplicatas of the notes listed under key 1 (key 0 for notes without
// titles), one print job each, the amount at the title's index; nothing is
// marked.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Duplicata_Amastel(TF_Nota_Faturada** Tela);

}  // namespace vorta
