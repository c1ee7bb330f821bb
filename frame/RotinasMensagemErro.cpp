/*
 * Asks a database package to translate a server error text, binding the text as a parameter and
 * falling back to the original.
 */
#include "frame/RotinasMensagemErro.h"

#include <string>

#include "frame/RotinasNovaQuery.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

constexpr const char* kSqlTraduzMensagemErro = R"sql(
select vorta.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual
)sql";

}  // namespace

std::string TraduzMensagemErro(const std::string& Mensagem) {
  auto q = NovaQuery(kSqlTraduzMensagemErro);
  q->ParamByName("mensagem").SetAsString(Mensagem);
  q->Open();
  std::string resposta = q->FieldByName("mensagem")->AsString();
  // Only the blank test uses the trimmed copy; the translation returns with its own spaces.
  return Trim(resposta).empty() ? Mensagem : resposta;
}

}  // namespace vorta
