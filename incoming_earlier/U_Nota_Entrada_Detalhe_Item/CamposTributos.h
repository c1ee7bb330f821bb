#pragma once
// The item-row chores of the earlier item form's tax pages (PIS/COFINS,
// DIFAL, IVA, stock credits). Only the files of this folder include it.
#include <string>

#include "frame/RotinasDataSet.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"

namespace vorta::tributos_item {

inline bool EmEdicao(const TDataSet* d) {
  return d && (d->State() == dsEdit || d->State() == dsInsert);
}

inline double N(TDataSet* d, const char* campo) { return NumeroCampo(d, campo); }

inline std::string T(TDataSet* d, const char* campo) {
  TField* f = d ? d->FindField(campo) : nullptr;
  return f ? Trim(f->AsString()) : std::string();
}

inline void Define(TDataSet* d, const char* campo, const Variant& valor) {
  if (TField* f = d->FindField(campo)) f->SetValue(valor);
}

// A figure written only when it changes, an empty one counting as 0, so
// that opening an item to look at it leaves nothing to save.
inline void DefineValor(TDataSet* d, const char* campo, double valor) {
  TField* f = d->FindField(campo);
  if (f && (f->IsNull() ? valor != 0 : NumeroCampo(d, campo) != valor)) f->SetValue(Variant(valor));
}

}  // namespace vorta::tributos_item
