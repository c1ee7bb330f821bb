#include "frame/TelaAtual.h"

#include <string>

#include "frame/RotinasNovaQuery.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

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

}  // namespace vorta
