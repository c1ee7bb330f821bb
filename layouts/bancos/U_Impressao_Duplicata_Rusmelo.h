#pragma once
// Duplicatas on one customer's continuous form, written as a text file in the
// current directory and sent to the character printer; each printed title
// is marked.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Duplicata_Rusmelo(TF_Nota_Faturada** Tela);

}  // namespace vorta
