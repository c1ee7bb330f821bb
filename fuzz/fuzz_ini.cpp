// The two ini readers: the per-user settings file the key store keeps and
// the grid pack's localizer file. The first byte chooses; the rest is the
// file. Whatever it holds, a read answers a value or the default, and the
// localizer loads the sections it can tell - no crash, hang or sanitizer
// report.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/i18n/Localizer.h"
#include "platform/os/KeyStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string texto(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    vorta::cxLocalizer localizer;
    localizer.LoadFromText(texto);
    localizer.SetLanguageIndex(data[0] >> 1);
    localizer.Activate();
    localizer.Language();
    localizer.Translate("sdxGridFilterApplyButtonCaption", "x");
    return 0;
  }
  static const std::string arquivo = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") +
                                     "/fuzz_ini_" + std::to_string(getpid()) + ".ini";
  std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << texto;
  vorta::KeyStore chaves(arquivo);
  try {
    const std::string chave = "Software\\Corvella\\preferencias\\NotaEntradaImportacaoXML";
    chaves.ReadString(chave, "Pasta");
    chaves.ReadInteger(chave, "Layout", 7);
    chaves.ReadBool("Software\\Corvella\\Vorta", "Ativo");
    chaves.KeyExists("Software\\Corvella");
    chaves.ValueExists(chave, "Pasta");
    for (const std::string& nome : chaves.ValueNames(chave)) chaves.ReadString(chave, nome);
    chaves.WriteString(chave, "Pasta", "C:\\xml");
    chaves.DeleteKey("Software\\Corvella\\Vorta");
  } catch (const vorta::Exception&) {
  }
  return 0;
}
