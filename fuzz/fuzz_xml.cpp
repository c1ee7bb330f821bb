// Any text is bound as an NF-e or a CT-e or refused with vorta::Exception;
// a bound document holds the 44-digit key and at least what the import
// screens take for granted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "incoming/xml/DocumentoFiscalXML.h"
#include "platform/core/Exceptions.h"

namespace {

void ConfereChave(const std::string& chave) {
  if (chave.size() != 44) std::abort();
  for (char c : chave)
    if (c < '0' || c > '9') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view texto(reinterpret_cast<const char*>(data), size);
  try {
    vorta::TNFeXML n = vorta::LeNFeXML(texto);
    ConfereChave(n.ChaveAcesso());
    if (n.det.empty() || n.ide.nNF.empty() || n.ICMSTot.vNF.empty()) std::abort();
  } catch (const vorta::Exception&) {
  }
  try {
    vorta::TCTeXML c = vorta::LeCTeXML(texto);
    ConfereChave(c.ChaveAcesso());
    std::string papel;
    c.CNPJTomador(&papel);
    if (papel.empty() || c.vTPrest.empty()) std::abort();
  } catch (const vorta::Exception&) {
  }
  for (auto tipo : {vorta::TTipoDocumentoXML::NFe, vorta::TTipoDocumentoXML::CTe}) {
    try {
      vorta::VersaoLayoutXML(texto, tipo);
    } catch (const vorta::Exception&) {
    }
  }
  return 0;
}
