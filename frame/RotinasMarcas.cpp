/*
 * Writes the check column of an open dataset in one pass from first row to last. Both public
 * routines share that walk and differ only in the function that gives each row's new value.
 */
#include "frame/RotinasMarcas.h"

#include <functional>
#include <string>

#include "platform/core/ScopeExit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

void MarcaCadaRegistro(TDataSet* dados, const std::string& campo,
                       const std::function<int(TField*)>& valor) {
  if (!dados->Active()) return;
  const int atual = dados->RecNo();
  dados->DisableControls();
  // The guard also runs when Edit or Post throws, so the controls do not stay disabled.
  ScopeExit volta([&] {
    if (atual > 0) dados->SetRecNo(atual);
    dados->EnableControls();
  });
  for (dados->First(); !dados->Eof(); dados->Next()) {
    TField* marca = dados->FieldByName(campo);
    const int novo = valor(marca);
    // A null field is written even when the new value is 0.
    if (!marca->IsNull() && marca->AsString() == std::to_string(novo)) continue;
    dados->Edit();
    marca->SetValue(novo);
    dados->Post();
  }
}

}  // namespace

void MarcaRegistros(TDataSet* Dados, const std::string& Campo, int Valor) {
  MarcaCadaRegistro(Dados, Campo, [Valor](TField*) { return Valor; });
}

void InverteMarcas(TDataSet* Dados, const std::string& Campo) {
  MarcaCadaRegistro(Dados, Campo, [](TField* f) { return f->AsString() == "1" ? 0 : 1; });
}

}  // namespace vorta
