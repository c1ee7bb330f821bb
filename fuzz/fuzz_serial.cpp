// The lines a bar-code reader or a scale sends down the serial port, as the
// port's packet splitter cuts them. The input is the splitter's start and
// stop strings and the bytes as they arrive, in pieces of any size: however
// the bytes are cut, the packets are the ones the whole stream holds (the
// reader's line does not depend on how the port's reads fall), none holds
// its stop string, and nothing crashes, hangs or trips a sanitizer.
//
// Layout: one byte with the start string's length (low two bits, 0 to 3)
// and the stop string's (next two bits), those strings, then the stream,
// each piece led by its length byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/ComPort.h"
#include "platform/ui/Forms.h"

namespace {

// The packets a whole stream holds.
std::vector<std::string> Pacotes(const std::string& fluxo, const std::string& inicio,
                                 const std::string& fim) {
  std::vector<std::string> pacotes;
  size_t pos = 0;
  for (;;) {
    size_t corpo = pos;
    if (!inicio.empty()) {
      const size_t i = fluxo.find(inicio, pos);
      if (i == std::string::npos) break;
      corpo = i + inicio.size();
    }
    const size_t f = fluxo.find(fim, corpo);
    if (f == std::string::npos) break;
    pacotes.push_back(fluxo.substr(corpo, f - corpo));
    pos = f + fim.size();
  }
  return pacotes;
}

vorta::TComDataPacket& Divisor() {
  static vorta::TComDataPacket* d =
      vorta::make<vorta::TComDataPacket>(&vorta::Application(), "Pacote");
  return *d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* p = reinterpret_cast<const char*>(data);
  const size_t nInicio = data[0] & 3;
  const size_t nFim = (data[0] >> 2) & 3;
  size_t pos = 1;
  if (size < pos + nInicio + nFim) return 0;
  const std::string inicio(p + pos, nInicio);
  pos += nInicio;
  const std::string fim(p + pos, nFim);
  pos += nFim;

  vorta::TComDataPacket& divisor = Divisor();
  divisor.ResetBuffer();
  divisor.StartString = inicio;
  divisor.StopString = fim;
  std::vector<std::string> lidos;
  std::string chegou;
  divisor.OnPacket = [&](vorta::TObject*, const std::string& s) { lidos.push_back(s); };
  while (pos < size) {
    const size_t n = std::min<size_t>(data[pos], size - pos - 1);
    const std::string pedaco(p + pos + 1, n);
    pos += 1 + n;
    chegou += pedaco;
    divisor.Receive(pedaco);
  }
  if (fim.empty()) {
    // Without a stop string each arrival is a packet: what was after the
    // start string reaches the reader, nothing more.
    size_t total = 0;
    for (const std::string& s : lidos) total += s.size();
    if (total > chegou.size()) abort();
    return 0;
  }
  for (const std::string& s : lidos)
    if (s.find(fim) != std::string::npos) abort();
  if (lidos != Pacotes(chegou, inicio, fim)) abort();
  return 0;
}
