#pragma once
// What the plant's database does to a receivable title when its settlement
// rows change: the title's received amount is the gross of its settlement
// rows (one-title settlements, bank movements and post-dated cheques); once nothing is left to
// receive it is written off on the last settlement's date, type and user,
// and a cancelled settlement puts it back to open. The settlement screens
// write only their rows and call this in the same transaction, so a title
// never shows a state its rows do not hold.
#include <vector>

namespace vorta {

void AtualizaSituacaoTitulos(const std::vector<double>& Titulos);

}  // namespace vorta
