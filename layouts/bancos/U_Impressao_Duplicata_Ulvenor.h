#pragma once
// Duplicatas of the titles listed under key 2, one print job each, with the
// late-payment condition asked once per run; a title is marked when its job
// is confirmed.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Duplicata_Ulvenor(TF_Nota_Faturada** Tela);

}  // namespace vorta
