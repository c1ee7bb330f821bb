#pragma once
// Duplicatas on one customer's continuous form, written as a text file in the
// printer spool and sent to the character printer; each printed title is
// marked.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Duplicata_Velmora(TF_Nota_Faturada** Tela);

}  // namespace vorta
