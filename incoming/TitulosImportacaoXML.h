#pragma once
// The payable titles a supplier document's note is saved with, the same
// for every mapping form.
#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/db/MemTable.h"

namespace vorta {

// Writes the titles of the mapping form's titles table (columns Fornecedor,
// Valor, DataVencimento, Aprovado) for the note Nota of the company, by due
// date, numbered "<NumeroNota>-<n>", issued on the entry date, each with its
// cost rows and approved when the clerk approved it. A title whose
// supplier's entity is inactive is refused through Recusa, which must not
// return. Runs inside the save's transaction.
// A titles table with an "Adiantamento" column may hold advances already
// paid (with their "SequencialTitulo"): those are not written again but
// handed to VinculaAdiantamento, which ties them to the note.
// The local company of the titles: the database user's for the company
// and, where the form's layout generation says so, the company's payables
// parameter when the user has none; the company itself otherwise.
enum class EmpresaLocalXML { DoUsuario, DoUsuarioOuParametros };

void GravaTitulosNotaXML(TMemTable& Titulos, double Empresa, double Nota,
                         const std::string& NumeroNota, TDateTime Entrada,
                         EmpresaLocalXML EmpresaLocal,
                         const std::function<void(const std::string&)>& Recusa,
                         const std::function<void(double)>& VinculaAdiantamento = {});

}  // namespace vorta
