// Any bytes given as an office model are the archive's entries or refused
// with vorta::Exception - no other exception, crash, hang or sanitizer
// report; what was read writes back and reads the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/office/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<vorta::ZipEntry> entradas;
  try {
    entradas = vorta::ReadZip(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const vorta::Exception&) {
    return 0;
  }
  std::vector<vorta::ZipEntry> relidas = vorta::ReadZip(vorta::WriteZip(entradas));
  if (relidas.size() != entradas.size()) std::abort();
  for (size_t i = 0; i < relidas.size(); ++i)
    if (relidas[i].Name != entradas[i].Name || relidas[i].Data != entradas[i].Data) std::abort();
  return 0;
}
