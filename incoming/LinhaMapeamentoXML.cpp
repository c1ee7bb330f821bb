#include "incoming/LinhaMapeamentoXML.h"

#include "frame/Rotinas.h"

namespace vorta {

double LinhaMapeamentoXML::D(const std::string& c) const { return ValorOuZero(V(c)); }

double ItemAgrupadoMapeamentoXML::D(const std::string& c) const {
  auto i = Campos.find(c);
  return i == Campos.end() ? 0 : ValorOuZero(i->second);
}

}  // namespace vorta
