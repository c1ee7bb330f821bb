#pragma once
// The field mapping between the plant's slaughter data and the JSON
// documents of the traceability service: eight lists built when the library
// loads and freed when it unloads. They are mapping data only: nothing in
// the library sends them yet.
#include "livestock/purchasing/UDeDadosParaJSON.h"

namespace vorta {

// The slaughter schedule of a lot: order, date, plant, farm, lot, producer.
extern const TMapeamentoJSON CamposEscalaAbateEcotrace;
// The producer's note of a lot: access key, number and series.
extern const TMapeamentoJSON CamposNotaProdutorEcotrace;
// One slaughtered animal or carcass.
extern const TMapeamentoJSON CamposAnimalAbatidoEcotrace;
// A carcass weighing with the traceability lot, without it, and a carcass
// without its weight.
extern const TMapeamentoJSON CamposCarcacaLoteEcotrace;
extern const TMapeamentoJSON CamposCarcacaSemLoteEcotrace;
extern const TMapeamentoJSON CamposCarcacaSemPesoEcotrace;
// A lot query: date, supplier, notes, lot and sequence range.
extern const TMapeamentoJSON CamposConsultaLoteEcotrace;
// A carcass side.
extern const TMapeamentoJSON CamposLadoCarcacaEcotrace;

}  // namespace vorta
