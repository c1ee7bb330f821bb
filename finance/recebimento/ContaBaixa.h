#pragma once
// The bank account a settlement moves: active, of the settlement company or
// one of its branches when the installation works by local company
// ("utiliza_empresa_local"), and one the settlement type may move. The bank
// and the cheque dialogs check and search accounts the same way.
#include <string>

#include "platform/core/Classes.h"
#include "platform/core/Variant.h"

namespace vorta {

class TQuery;

// The account's key, number and name with its bank's and agency's codes and
// names; empty when the number names no such account.
Owned<TQuery> ContaDaBaixa(const std::string& Numero, const Variant& Empresa, const Variant& Tipo);
// The account number the clerk picks among those accounts (with the bank's
// name as a column when ComBanco), Null when cancelled.
Variant PesquisaContaBaixa(const Variant& Empresa, const Variant& Tipo, bool ComBanco);

}  // namespace vorta
