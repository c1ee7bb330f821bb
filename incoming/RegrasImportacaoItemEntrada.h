#pragma once
// The import data of an incoming item as the unified and the earlier item
// forms both keep it: the choices of the intermediary type and transport
// route, each stored as its code of the NF-e import group (1 for the first
// choice, 2 for the next, ...), the exporter and intermediary found by
// their codes, and the declaration's additions. Codes that name nothing
// clear their names without a word: the item's save refuses what is missing.
#include <initializer_list>

#include "platform/core/Variant.h"

namespace vorta {

class TComponent;
class TControl;
class TDataSet;
class TDBRadioGroup;
class TQuery;
class TUpdateSQL;
class TWinControl;

void OpcoesTipoIntermediador(TDBRadioGroup* grupo);
void OpcoesViaTransporteIntermediador(TDBRadioGroup* grupo);

// Only while the item is typed: the exporter's name and entity from the
// supplier code, both emptied when it names no active supplier.
void ExportadorItemEntrada(TDataSet* item);
// Only while the item is typed: the intermediary's name and entity, both
// emptied when `entidade` names no entity.
void IntermediadorItemEntrada(TDataSet* item, const Variant& entidade);
// Only an import on someone else's account or by order (choices 1 and 2)
// names its intermediary: its controls show then, and another choice
// empties it.
void TipoIntermediadorItemEntrada(TDataSet* item, int escolha,
                                  std::initializer_list<TControl*> controles);
// The merchant-marine renewal value exists for sea transport (choice 0)
// only: its controls show then, and another route zeroes it.
void ViaTransporteItemEntrada(TDataSet* item, int escolha,
                              std::initializer_list<TControl*> controles);

// The update object Upd_Adiciao, owned by `owner`, that writes the cached
// additions of `adicoes` by their ids; their discount reads as money.
TUpdateSQL* AtualizacaoAdicoesItemEntrada(TComponent* owner, TQuery* adicoes);
// A new addition of item `item`: its id from the additions' sequence.
void NovaAdicaoItemEntrada(TDataSet& adicao, const Variant& item);
// Refuses an addition without its number or its manufacturer, focusing the
// edit that lacks it.
void ConfereAdicaoItemEntrada(TDataSet& adicao, TWinControl* numero, TWinControl* fabricante);

}  // namespace vorta
