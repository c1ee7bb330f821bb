#pragma once
// The configuration row read once for a stretch of work: a screen's show
// asks it for many settings that cannot change meanwhile. Outside such a
// stretch each setting is read when it is asked for (ValorConfiguracao).
#include <string>

#include "platform/core/Variant.h"
#include "platform/db/Query.h"

namespace vorta {

class TConfiguracaoLida {
 public:
  // Reads the whole row with `sql` (a "SELECT * FROM VORTA.CONFIG_VORTA"
  // carrying the screen's own tag) until Esquece.
  void Le(const std::string& sql);
  void Esquece() { linha_.reset(); }
  bool Lida() const { return static_cast<bool>(linha_); }
  // The row while read, else nullptr.
  const TDataSet* Linha() const { return linha_.get(); }
  // A column of the row while read (Null when the table is empty), else
  // read on its own.
  Variant Valor(const std::string& Coluna) const;

 private:
  Owned<TQuery> linha_;
};

}  // namespace vorta
