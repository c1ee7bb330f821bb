#pragma once
// What the concern files of the incoming-note list share. Only the files of
// this folder include it.
#include <string>

#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/ui/Interaction.h"

namespace vorta::lista_entrada {

// A refusal shown in a message box with its own caption: the box, the
// focus on Foco when it can take it, then the silent abort.
[[noreturn]] void RecusaCaixa(const std::string& Mensagem, const std::string& Titulo, int Flags,
                              TWinControl* Foco = nullptr);

// The text of a date edit as a date, today when it is not one; the day.
TDateTime DataDoEdit(const TCustomEdit* edit, TDateTime hoje);

}  // namespace vorta::lista_entrada
