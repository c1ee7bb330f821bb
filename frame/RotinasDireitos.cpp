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

constexpr const char* kSqlSetTela = R"sql(
BEGIN VORTA.PKG_VORTA.SET_TELA(:tela); END;
)sql";

// The screen last told to the database (the package keeps it; it has no
// getter).
std::string& telaDoBanco() {
  static std::string tela;
  return tela;
}

void defineTela(const std::string& nome) {
  auto q = NovaQuery(kSqlSetTela);
  q->ParamByName("tela").SetAsString(nome);
  q->ExecSQL();
  telaDoBanco() = nome;
}

}  // namespace

void TTelaAtual::Registra(const std::string& NomeForm) {
  if (!registrada_) anterior_ = telaDoBanco();
  defineTela(NomeForm);
  nome_ = NomeForm;
  registrada_ = true;
}

void TTelaAtual::Devolve() {
  if (!registrada_) return;
  registrada_ = false;
  if (telaDoBanco() == nome_) defineTela(anterior_);
}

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
