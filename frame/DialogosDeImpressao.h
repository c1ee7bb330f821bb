#pragma once
// The print dialog every report asks through: the printer, the copies and
// the page range are the person's choice, made in the screens' own print
// dialog. The library installs it when it loads; the print screens and the
// preview install it again when created, so each works on its own too.
namespace vorta {

// Sends every report's printer choice to the screens' print dialog from now on.
void InstalaDialogosDeImpressao();

}  // namespace vorta
