#pragma once
// Duplicatas on one customer's continuous form from the layout's own
// query (titles, and the instalments of notes without titles), written as a
// text file and sent to the character printer; nothing is marked.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Duplicata_Ostravel(TF_Nota_Faturada** Tela);

}  // namespace vorta
