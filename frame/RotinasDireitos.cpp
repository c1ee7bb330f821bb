#include "frame/RotinasDireitos.h"

#include <string>

#include "frame/RotinasNovaQuery.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

constexpr const char* kSqlDireitos = R"sql(
SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT,
       NVL(vorta.pkg_vorta.get_NO_UPDATE,0) NO_UPDATE,
       NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE
  from DUAL
)sql";

}  // namespace

TDireitos LeDireitos() {
  auto q = NovaQuery(kSqlDireitos);
  q->Open();
  TDireitos d;
  d.NO_Insert = q->FieldByName("NO_INSERT")->AsFloat() == 1;
  d.NO_Update = q->FieldByName("NO_UPDATE")->AsFloat() == 1;
  d.NO_Delete = q->FieldByName("NO_DELETE")->AsFloat() == 1;
  return d;
}

bool TemPermissao(const std::string&, const std::string&) { return true; }

}  // namespace vorta
