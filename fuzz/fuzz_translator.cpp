// Any text either translates or is refused with EDatabaseError; no other
// exception, crash, hang or sanitizer report. The cache's reading of
// parameter names works on the same text without raising at all.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCatalog.h"
#include "platform/core/Exceptions.h"
#include "platform/db/oracle/Plsql.h"
#include "platform/db/oracle/Translator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vorta::fuzz::FuzzCatalog catalog;
  std::string_view sql(reinterpret_cast<const char*>(data), size);
  vorta::oracle::ParseParamNames(sql);
  vorta::oracle::IsBlock(sql);
  try {
    vorta::oracle::Translate(sql, catalog);
  } catch (const vorta::EDatabaseError&) {
  }
  return 0;
}
