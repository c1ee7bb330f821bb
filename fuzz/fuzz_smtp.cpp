// Whatever a server says, the reply reader keeps a refusal of bounded size
// holding no control character, and reads the same however the bytes are
// split as they arrive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/net/Smtp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view falado(reinterpret_cast<const char*>(data), size);
  vorta::SmtpReplyReader inteiro, aos_poucos;
  inteiro.Feed(falado);
  const size_t pedaco = size % 13 + 1;
  for (size_t i = 0; i < size; i += pedaco) aos_poucos.Feed(falado.substr(i, pedaco));
  const std::string& recusa = inteiro.Refusal();
  if (recusa != aos_poucos.Refusal()) std::abort();
  if (recusa.size() > vorta::SmtpReplyReader::kMaxReply) std::abort();
  for (char ch : recusa)
    if ((static_cast<unsigned char>(ch) < 0x20 && ch != '\t') || ch == 0x7F) std::abort();
  return 0;
}
