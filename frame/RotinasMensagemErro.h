#pragma once
// Server error texts as the person reads them.
#include <string>

namespace vorta {

// The package's user text for a server error; Mensagem itself when blank.
std::string TraduzMensagemErro(const std::string& Mensagem);

}  // namespace vorta
