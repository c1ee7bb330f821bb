#pragma once
// What the concern files of the incoming-note detail screen share. Only the
// files of this folder include it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"

namespace vorta::detalhe_entrada {

// A row being typed: edited or inserted, not yet posted.
inline bool EmEdicao(const TDataSet* ds) { return ds && ds->Editing(); }

// Puts the note record into edit unless it is being edited or inserted.
inline void EditaNota(TDataSet* nota) {
  if (!EmEdicao(nota)) nota->Edit();
}

// Closed, cancelled, denied or awaiting analysis: the note is only shown,
// and nothing on the screen changes it or the rows tied to it.
inline bool SituacaoTravada(const std::string& situacao) {
  return situacao == "F" || situacao == "C" || situacao == "R" || situacao == "O";
}

// Saves the note before a tab writes rows of its own (they refer to a stored
// note) and puts it back into edit: an open note, or with Sempre any note.
inline void GravaNotaAntes(TF_Nota_Entrada_Detalhe_Novo& d, bool Sempre = false) {
  TQuery* n = d.Nota();
  if (!Sempre && !EmEdicao(n)) return;
  EditaNota(n);
  d.Grava();
  EditaNota(n);
}

// A field's text, trimmed ("" for null).
std::string Texto(TDataSet* ds, const char* campo);
// Whether the field holds a value other than empty text.
bool Preenchido(TDataSet* ds, const char* campo);

// Closes the query, binds the parameters it has by name and opens it
// again. A dataset whose tab has not given it a statement stays closed.
void Reabre(TQuery* q, const std::vector<std::pair<std::string, Variant>>& parametros = {});
// A closed dataset counts as holding no rows.
bool Vazio(TQuery* q);

// The CODIGO_PAIS of the company's country; null when unknown.
Variant PaisDaEmpresa(const Variant& empresa);

}  // namespace vorta::detalhe_entrada
