#pragma once
// What the mapping forms of supplier documents share, whatever layout
// generation they read: the silent-mode switch, the reading of a document's
// amounts and dates, and the padding of tax-situation codes.
#include <string>

#include "platform/core/DateTime.h"

namespace vorta {

// True while a caller drives a mapping form without showing it (the
// multi-CT-e imports): the form's checks then raise their messages instead
// of showing dialogs. A plain flag of the user-interface thread, set and
// cleared by the caller around the import.
extern bool ImportacaoSilenciosa;
// "NFe" or "CTe": the kind of document the open mapping form loaded (one
// mapping form is open at a time).
extern std::string TipoDocumentoXML;

// An amount of a supplier document ("1234.56") as a number; the empty text
// is 0. A text that is no number raises the conversion error, so a broken
// figure stops the import instead of passing for zero.
double ValorTextoXML(const std::string& Texto);
// Writes the amount into Destino only when the document gave one: an empty
// text leaves what the row already holds.
void AtribuiValorXML(double& Destino, const std::string& Texto);

// "dd/mm/yyyy" of a document date or date-time ("2024-03-01T10:00:00-03:00"),
// "//" when the document has none, as the forms show it.
std::string DataTextoXML(const std::string& DataHora);
// The day of that text; 0 when it reads as no date.
TDateTime DataXML(const std::string& DataHora);

// A tax-situation code filled with "0" in front to three characters; a
// longer code stays as it is.
std::string SituacaoTresDigitos(const std::string& Codigo);

}  // namespace vorta
