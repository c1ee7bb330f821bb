// Any criterion is read or refused with vorta::Exception. One that is read
// must make a statement the adapter translates, with exactly the criterion's
// parameters: the grammar writes only what the adapter takes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/C_FiltroGlobal.h"
#include "fuzz/FuzzCatalog.h"
#include "platform/core/Exceptions.h"
#include "platform/db/oracle/Translator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vorta::fuzz::FuzzCatalog catalog;
  static const std::vector<std::string> campos = {"CODIGO", "NOME", "VALOR", "DATA", "Apelido"};
  std::string criterio(reinterpret_cast<const char*>(data), size);
  vorta::TCriterioCompilado compilado;
  try {
    compilado = vorta::CompilaCriterioFiltro(criterio, campos, "FILTRO_");
  } catch (const vorta::Exception&) {
    return 0;
  }
  // As the filter dialog wraps the list's statement.
  vorta::oracle::Translation t = vorta::oracle::Translate(
      "SELECT * FROM ( SELECT CODIGO, NOME, VALOR, DATA, \"Apelido\" FROM VORTA.TESTE) X where (" +
          compilado.Condicao + ")",
      catalog);
  if (t.ParamNames.size() != compilado.Parametros.size()) std::abort();
  for (size_t i = 0; i < t.ParamNames.size(); ++i)
    if (t.ParamNames[i] != compilado.Parametros[i].Name) std::abort();
  return 0;
}
