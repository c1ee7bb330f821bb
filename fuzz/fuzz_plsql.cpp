// Any text either parses as a block or is refused with EDatabaseError; no
// other exception, crash, hang or sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/db/oracle/Plsql.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view block(reinterpret_cast<const char*>(data), size);
  try {
    vorta::oracle::ParseBlockUncached(block);
  } catch (const vorta::EDatabaseError&) {
  }
  return 0;
}
