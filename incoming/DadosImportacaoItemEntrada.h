#pragma once
// The import-declaration data every item of an import note carries before
// it is stored, the same on every incoming-note screen: the fields in the
// order they are asked for, each with the message that asks for it.
#include <string>

namespace vorta {

class TDataSet;

enum class TDadoImportacao {
  TipoDI,
  NumeroDI,
  DataRegistroDI,
  Exportador,
  UFDesembaraco,
  LocalDesembaraco,
  DataDesembaraco,
  BaseImportacao,
  DespesasAduaneiras,
  IOF,
};

struct TFaltaImportacao {
  TDadoImportacao Dado;
  std::string Mensagem;
};

// The first datum the item lacks (customs expenses and IOF may be 0, the
// import-tax base may not); false when it has them all.
bool FaltaDadoImportacao(TDataSet& Item, TFaltaImportacao& Falta);

}  // namespace vorta
