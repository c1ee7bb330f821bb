#pragma once
// A screen's editable query: the update object that writes its cached
// changes, built one way for every screen.
#include <string>
#include <string_view>

namespace vorta {

class TComponent;
class TQuery;
class TUpdateSQL;

// The statements that write a change of the query, named as the update
// object names them; a statement left out stays empty, and a change of that
// kind is refused when the cache is applied.
struct ComandosAtualizacao {
  std::string_view InsertSQL{};
  std::string_view ModifySQL{};
  std::string_view DeleteSQL{};
};

// The update object Nome, owned by Owner (the form), holding the statements
// and linked to Query, whose changes are now kept in its cache until the
// screen applies them.
// A query whose changes never leave the local cache (ticks of a search,
// criteria typed in a dialog): its update object holds statements that are
// only comments, so that every kind of change is let through and nothing is
// written.
inline constexpr ComandosAtualizacao kAtualizacaoSoNoCache{
    .InsertSQL = "/* inserido para permitir inserir */",
    .ModifySQL = "/* inserido para permitir alterar */",
    .DeleteSQL = "/* inserido para permitir excluir */",
};

TUpdateSQL* AtualizacaoDaQuery(TComponent* Owner, const std::string& Nome, TQuery* Query,
                               const ComandosAtualizacao& Comandos);

}  // namespace vorta
