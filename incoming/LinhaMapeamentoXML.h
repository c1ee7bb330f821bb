#pragma once
// The save's copy of a mapping form's rows and the note items it merges them
// into, the same for every layout generation of supplier documents.
#include <map>
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

struct LinhaMapeamentoXML {
  std::map<std::string, Variant> Campos;

  Variant V(const std::string& c) const {
    auto i = Campos.find(c);
    return i == Campos.end() ? Variant() : i->second;
  }
  std::string S(const std::string& c) const {
    const Variant v = V(c);
    return v.IsNull() ? std::string() : v.AsString();
  }
  double D(const std::string& c) const;  // 0 when empty or not a number
  int I(const std::string& c) const { return static_cast<int>(D(c)); }
  bool Nulo(const std::string& c) const { return V(c).IsNull() || S(c).empty(); }
  // "Agrupar Qtde*": the row joins its material's item without adding its
  // quantity, and brings no codes of its own.
  bool Agrupar() const {
    const std::string a = S("AgruparMaterial");
    return a == "True" || a == "true" || a == "1" || a == "S";
  }
};

struct ItemAgrupadoMapeamentoXML {
  LinhaMapeamentoXML Primeira;  // the run's first mapping row
  LinhaMapeamentoXML Ultima;    // the run's last mapping row
  std::map<std::string, Variant> Campos;

  double D(const std::string& c) const;  // 0 when absent, empty or not a number
  std::string S(const std::string& c) const {
    auto i = Campos.find(c);
    return i == Campos.end() || i->second.IsNull() ? std::string() : i->second.AsString();
  }
  void Soma(const std::string& c, double v) { Campos[c] = Variant(D(c) + v); }
};

}  // namespace vorta
