#pragma once
// The rate difference (DIFAL) of an incoming-note item bought in another
// state, shared by the unified and the earlier item screens: the item's
// calculation form, the difference's base and value through the item
// package, and the split of the destination's ICMS between the two states
// and the poverty fund. The screens keep what they show and ask: focus,
// messages, switches.
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TWinControl;

// The item's calculation form: the one stored on the item when
// `formaGravada` (a return note keeps the form of the sale it returns),
// else the one the rules give for the note and the item ("U" when none).
std::string FormaCalculoDifalItem(TDataSet& nota, TDataSet& item, bool formaGravada);

// VALOR_DIFERENCIAL_ALIQUOTA and BASE_DIFERENCIAL_ALIQUOTA of the item by
// the package for the item's form (written to the item when it was looked
// up); a typed base counts when `baseLiberada`. An item without goods value
// keeps both.
void CalculaDiferencialAliquotaItem(TDataSet& nota, TDataSet& item, bool formaGravada,
                                    bool baseLiberada);

// MARCAR_AUTO_NOTA_ENTRADA_DIFAL of the company's materials parameters is on.
bool MarcaAutomaticaCreditoDifal(const Variant& empresa);

enum class PartilhaDifal {
  Calculada,
  SemValorMercadoria,  // nothing but the two percentages was defaulted
  SemAliquotas,        // a rate or the share is missing: the values are 0
  SemAliquotaDestino,  // as above, and the destination rate is the one missing
  AliquotasExcessivas  // destination and poverty rates of 100% or more: nothing to gross up by
};

// The "DIFAL" split of the item: defaults an empty share to 100 and a
// poverty rate to 0, then the destination base, the two states' shares and
// the poverty-fund amount. The item's form goes with the item however the
// split ends; the caller tells the clerk.
PartilhaDifal CalculaPartilhaDifal(TDataSet& nota, TDataSet& item, bool formaGravada);

// What the clerk is told of a split that could not be made: a missing
// destination rate is warned of and its edit focused; excessive rates are
// refused (the message, the focus, then the silent abort).
void InformaPartilhaDifal(PartilhaDifal resultado, TWinControl* aliquotaDestino);

}  // namespace vorta
