#pragma once
// What the files of the earlier item form share: reading and writing the
// item row, the looks an edit takes and the cost-object search. Only the
// files of this folder include it.
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace vorta::tributos_item {

inline double N(TDataSet* d, const char* campo) { return NumeroCampo(d, campo); }

// A field's text, trimmed; empty for null or a field the row lacks.
inline std::string T(TDataSet* d, const char* campo) {
  TField* f = d ? d->FindField(campo) : nullptr;
  return f ? Trim(f->AsString()) : std::string();
}

// A field of the item written only when it changes (RegrasItemNotaEntrada).
inline void Define(TDataSet* d, const char* campo, const Variant& valor) {
  DefineSeMudou(*d, campo, valor);
}

// A number of the row; 0 for null, for no dataset and for a column the row
// lacks.
inline double Numero(TDataSet* ds, const char* campo) {
  TField* f = ds ? ds->FindField(campo) : nullptr;
  return f && !f->IsNull() ? ValorOuZero(f->Value()) : 0;
}

// A field the row carries takes the value; a row without the column is left
// as it is.
inline void DefineSeExiste(TDataSet* ds, const char* campo, const Variant& valor) {
  if (TField* f = ds->FindField(campo)) f->SetValue(valor);
}

// A company abroad has none of the Brazilian code checks.
inline bool Exterior() { return ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860; }

inline bool EmEdicao(const TDataSet* d) { return d && d->Editing(); }

// Off the tax pages a closed edit takes the menu colour.
inline void Habilita(TWinControl* c, bool habilita) {
  c->SetEnabled(habilita);
  c->Color = habilita ? clWindow : clMenu;
}

// On the tax pages a closed edit takes the inactive-border colour.
inline void AbreTributo(TWinControl* c, bool abre) {
  if (!c) return;
  c->SetEnabled(abre);
  c->Color = abre ? clWindow : clInactiveBorder;
}

// The active cost objects by description, for the search dialog.
inline constexpr const char* kSqlPesquisaObjetoCusto = R"sql(
SELECT /*PRG #1757*/ O.DESCRICAO "Objeto Custo", O.CODIGO_OBJETO_CUSTO "Código"
  FROM VORTA_GER.OBJETO_CUSTO O
 WHERE O.ATIVO = 1
   AND UPPER(O.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY O.DESCRICAO
)sql";

}  // namespace vorta::tributos_item
