#pragma once
// What the concern files of the stand-alone note header share. Only the
// files of this folder include it.
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Query.h"
#include "standalone/note/U_Nota_Avulsa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"

namespace vorta::detalhe_avulsa {

// A field's text, trimmed ("" for null or a missing field).
std::string Texto(const TDataSet* ds, const char* campo);
// A field's number; 0 for null, a missing field or no number.
double Numero(const TDataSet* ds, const char* campo);
bool Vazio(const TDataSet* ds, const char* campo);
// A row being typed: edited or inserted, not yet posted.
inline bool EmEdicao(const TDataSet* ds) { return ds && ds->Editing(); }
// Closes the query, binds the parameters it has by name and opens it.
void Reabre(TQuery* q, const std::vector<std::pair<std::string, Variant>>& parametros = {});
bool Vazio(const TQuery* q);
// A control enabled with the window colour, or disabled with the menu colour.
void Habilita(TWinControl* c, bool ativo);
// The CODIGO_PAIS of the company's country ("55" is Brazil).
std::string PaisDaEmpresa(const Variant& empresa);
// One column of a category; Null when the category has none.
Variant CampoCategoria(const Variant& categoria, const char* coluna);

}  // namespace vorta::detalhe_avulsa
