#pragma once
// What the concern files of the stand-alone note list share. Only the files
// of this folder include it.
#include <string>

#include "platform/db/DataSet.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta::nota_avulsa {

// A field's text, trimmed ("" for null or a missing field).
std::string Texto(const TDataSet& ds, const char* campo);
// A field's number; 0 for null, a missing field or a text that is no number.
double Numero(const TDataSet& ds, const char* campo);
// The list's statements, for the other files of the folder.
extern const char* const kSqlProximoNumeroNota;
extern const char* const kSqlProximoNumeroNotaNF;

}  // namespace vorta::nota_avulsa
