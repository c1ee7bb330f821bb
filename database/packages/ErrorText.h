#pragma once
// The user's wording of a database error text, as the error package of the
// database gives it.
#include <optional>
#include <string>
#include <string_view>

namespace vorta {

// MENSAGEM_ERRO: an application error (ORA-20000 .. ORA-20999) gives the text
// its package raised, without the "ORA-2nnnn: " prefix and the "ORA-06512"
// call stack after it; a known Oracle error gives a fixed sentence; anything
// else comes back as it is.
std::string MensagemErro(std::string_view raw);

// MENSAGEM_PKG: the text a stored package raised as an application error;
// nothing for other errors (the caller then keeps its own text).
std::optional<std::string> MensagemPkg(std::string_view raw);

}  // namespace vorta
