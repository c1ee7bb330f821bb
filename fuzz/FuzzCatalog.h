#pragma once
// The catalog the fuzz drivers translate against: two stored-package
// functions and a few typed columns, enough to reach the typed paths.
#include <string>
#include <string_view>

#include "platform/db/oracle/Translator.h"

namespace vorta::fuzz {

class FuzzCatalog : public oracle::Catalog {
 public:
  bool IsFunction(std::string_view name, TFieldType* type) const override {
    TFieldType found = name == "VORTA.PKG_VORTA.GET_EMPRESA" ? ftFloat
                       : name == "VORTA_MAT.CNPJ"             ? ftString
                                                              : ftUnknown;
    if (found == ftUnknown) return false;
    if (type) *type = found;
    return true;
  }
  TFieldType ColumnType(std::string_view, std::string_view column) const override {
    if (column == "DATA" || column == "DATA_EMISSAO") return ftDateTime;
    if (column == "PESO" || column == "VALOR") return ftFloat;
    return ftUnknown;
  }
};

}  // namespace vorta::fuzz
