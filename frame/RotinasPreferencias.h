#pragma once
// A user's check-box preferences per form, kept in VORTA.PREFERENCIA_USUARIO.
#include <string>

namespace vorta {

class TWinControl;

// Stores the Checked state of every check box inside Grupo (at any depth)
// for the session user and the form.
void GravaPreferenciaUsuario(const std::string& NomeForm, TWinControl* Grupo);
// Sets the check boxes inside Grupo from the stored preferences; boxes with
// no (or no Boolean) stored value keep their state.
void CarregaPreferenciaUsuario(const std::string& NomeForm, TWinControl* Grupo);

}  // namespace vorta
