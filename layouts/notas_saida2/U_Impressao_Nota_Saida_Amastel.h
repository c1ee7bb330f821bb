#pragma once
// Amastel's note form for the list's notes of the other branches: 66 lines
// of 80 columns at 12 characters per inch on the screen's third printer, one
// job for the run. A note the system numbers is numbered and stored before
// it is printed; 15 item units a form (16 on the first), each product
// followed by its remark; the instalments at their index; the plant's
// registration and the packaging clause; and the marking that stamps the
// number on the order's product current account.
namespace vorta {

class TF_Nota_Faturada;

void Impressao_Nota_Saida_Amastel(TF_Nota_Faturada** Form);

}  // namespace vorta
