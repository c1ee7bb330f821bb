#pragma once
// What the parts of the invoiced-notes screen share: the fiscal seal's mask,
// the situation colours of the list and legend, and the situation test.
#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"
#include "platform/ui/Controls.h"

namespace vorta::nota_faturada {

inline constexpr const char* kMascaraSelo = "0000000 0";

constexpr TColor Cor(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// True when the dataset stands on a note whose situation reads `descricao`.
inline bool Situacao(TDataSet* ds, const char* descricao) {
  return ds->Active() && !ds->IsEmpty() &&
         ds->FieldByName("DESCRICAO_SITUACAO")->AsString() == descricao;
}

}  // namespace vorta::nota_faturada
