#pragma once
// ZIP archives in memory, as office documents (ODF, Office Open XML) keep
// their parts: read every entry, change some, write them back in order.
// Entries are deflated with zlib, except those marked stored (an ODF
// document's "mimetype" must come first and uncompressed).
#include <string>
#include <vector>

namespace vorta {

struct ZipEntry {
  std::string Name;
  std::string Data;
  bool Stored = false;
};

// Raises Exception("Arquivo compactado inválido: ...") for bytes that are
// not a ZIP archive this reader understands (stored or deflated entries).
std::vector<ZipEntry> ReadZip(const std::string& bytes);
std::string WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace vorta
