#pragma once
// The Belquino plant's form for a customer's note: up to four titles in two
// columns and the note number again at the foot.
namespace vorta {

class TComponent;
class TRDprint;

void Impressao_Nota_Entrada_Gorvane_Belquino(TComponent* Owner, TRDprint* RD, double Nota);

}  // namespace vorta
