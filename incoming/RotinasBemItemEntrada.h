#pragma once
// The fixed assets an incoming-note item brings in, as both item forms
// write them: the asset a company holds under a code, the extra asset the
// item package adds under a new initial code, and the asset bearing the
// item's initial code brought up to date with the item. Every value is
// bound.
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"

namespace vorta {

// The ID_BEM of the company's asset with that code; 0 when there is none.
double IdBemPorCodigo(const Variant& CodigoEmpresa, const Variant& CodigoBem);

// The next asset code over every company (1 on an empty table).
double ProximoCodigoBemGeral();

// The item package's INCLUIR_BEM for the item row with `CodigoBemInicial`
// as its initial code. `VaziosComoZero`: an empty number reaches the
// package as 0 and an empty text as "", else as Null.
void IncluiBemItemEntrada(TDataSet* Item, double CodigoBemInicial, bool VaziosComoZero);

// The asset `IdBem` takes the item's description, category, brand, model,
// values, depreciation, place and PIS/COFINS and CIAP data.
void AtualizaBemItemEntrada(TDataSet* Item, double IdBem);

}  // namespace vorta
