#pragma once
// The container of the binary spreadsheet format: a compound file (a small
// file system of 512-byte sectors) holding one stream.
#include <string>

namespace vorta {

// A compound file (version 3) with one stream of the given name under the
// root. Streams shorter than 4096 bytes would belong to the mini stream;
// this one is padded with zeros to 4096 bytes instead, as the spreadsheet
// application itself does, so one allocation table serves it all.
std::string BuildCompoundFile(const std::string& streamName, const std::string& stream);

}  // namespace vorta
