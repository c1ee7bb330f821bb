#include "frame/ConfiguracaoLida.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "platform/db/Fields.h"

namespace vorta {

void TConfiguracaoLida::Le(const std::string& sql) { linha_ = AbreQuery(sql); }

Variant TConfiguracaoLida::Valor(const std::string& Coluna) const {
  if (!linha_) return ValorConfiguracao(Coluna);
  if (linha_->IsEmpty()) return Variant();
  TField* f = linha_->FindField(Coluna);
  return f ? f->Value() : ValorConfiguracao(Coluna);
}

}  // namespace vorta
