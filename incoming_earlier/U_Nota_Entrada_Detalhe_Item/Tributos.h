#pragma once
// What the tax files of the earlier item form share: reading and writing
// the item row and the two looks a tax edit takes. Only the files of this
// folder include it.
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

// A company abroad has none of the Brazilian code checks.
inline bool Exterior() { return ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860; }

inline bool EmEdicao(const TDataSet* d) { return d && d->Editing(); }

// On the tax pages a closed edit takes the inactive-border colour.
inline void AbreTributo(TWinControl* c, bool abre) {
  if (!c) return;
  c->SetEnabled(abre);
  c->Color = abre ? clWindow : clInactiveBorder;
}

}  // namespace vorta::tributos_item
