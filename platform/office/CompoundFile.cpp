/*
 * Lays the whole container out in one string: header, stream sectors, one directory sector,
 * allocation sectors, then DIFAT sectors. The sector counts are settled first, since the buffer
 * size and every sector number follow from them. The buffer starts zeroed, and the Put helpers
 * then write little-endian fields at absolute offsets without checking bounds, so it must have its
 * full size before the first call.
 */
#include "platform/office/CompoundFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"

namespace vorta {

namespace {

constexpr size_t kSector = 512;
constexpr size_t kIdsPerSector = kSector / 4;
// The list starts at 0x4C and takes 109 * 4 = 436 bytes, which ends exactly at byte 512.
constexpr size_t kHeaderFatIds = 109;  // allocation sectors the header lists itself
constexpr uint32_t kDifatSect = 0xFFFFFFFC;
constexpr uint32_t kFatSect = 0xFFFFFFFD;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kNoStream = 0xFFFFFFFF;
constexpr uint32_t kMiniStreamCutoff = 4096;

void Put16(std::string& out, size_t at, uint16_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>(v >> 8);
}

void Put32(std::string& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Rounds up: 4097 bytes in sectors of 512 give 9.
size_t CeilDiv(size_t a, size_t b) { return (a + b - 1) / b; }

// One 128-byte directory entry.
void PutEntry(std::string& out, size_t at, const std::string& name, uint8_t type, uint32_t child,
              uint32_t start, uint32_t size) {
  std::u16string wide = Utf8ToUtf16(name);
  // The name field is 64 bytes: 31 UTF-16 units and a terminator, which the zeroed buffer already
  // supplies.
  if (wide.size() > 31) throw Exception("Nome de fluxo longo demais: '" + name + "'");
  for (size_t i = 0; i < wide.size(); ++i) Put16(out, at + 2 * i, wide[i]);
  // Length in bytes, terminator included: "Root Entry" has 10 units and stores 22.
  Put16(out, at + 0x40, static_cast<uint16_t>(2 * (wide.size() + 1)));
  out[at + 0x42] = static_cast<char>(type);
  out[at + 0x43] = 1;  // black: a tree of one node is trivially balanced
  Put32(out, at + 0x44, kNoStream);
  Put32(out, at + 0x48, kNoStream);
  Put32(out, at + 0x4C, child);
  Put32(out, at + 0x74, start);
  Put32(out, at + 0x78, size);
}

}  // namespace

std::string BuildCompoundFile(const std::string& streamName, const std::string& stream) {
  // Version 3 sizes are 32-bit; keep clear of the special sector numbers.
  if (stream.size() > 0x7FFFFFFFu) throw Exception("Fluxo grande demais para o arquivo composto");
  // The padded size is also the one recorded in the directory, so a 100-byte stream is listed as
  // 4096 bytes in 8 sectors.
  const size_t streamSize = std::max<size_t>(stream.size(), kMiniStreamCutoff);
  const size_t streamSectors = CeilDiv(streamSize, kSector);
  const size_t dirSector = streamSectors;  // one directory sector: root, stream, two free

  // The allocation table covers its own sectors and those of the DIFAT, so
  // grow both until they cover everything.
  size_t fatSectors = 0, difatSectors = 0;
  // Each pass recomputes the need from the previous counts and stops once nothing changes. With
  // 127 stream sectors, the total of 128 needs one allocation sector; counting that one makes 129
  // and needs two; 130 still needs two, so it ends. The counts only grow, because a larger total
  // never needs fewer sectors.
  for (;;) {
    size_t total = streamSectors + 1 + fatSectors + difatSectors;
    size_t needFat = CeilDiv(total, kIdsPerSector);
    // A DIFAT sector lists 127 allocation sectors, not 128, as its last slot links to the next
    // one.
    size_t needDifat =
        needFat > kHeaderFatIds ? CeilDiv(needFat - kHeaderFatIds, kIdsPerSector - 1) : 0;
    if (needFat == fatSectors && needDifat == difatSectors) break;
    fatSectors = needFat;
    difatSectors = needDifat;
  }
  const size_t firstFat = dirSector + 1;
  const size_t firstDifat = firstFat + fatSectors;
  const size_t totalSectors = firstDifat + difatSectors;

  // Entries past the last real sector stay marked free.
  std::vector<uint32_t> fat(fatSectors * kIdsPerSector, kFree);
  // Stream sectors are consecutive, so each entry names the following sector: for 8 sectors, 0 to
  // 1 and so on, with 7 ending the chain.
  for (size_t i = 0; i < streamSectors; ++i)
    fat[i] = i + 1 == streamSectors ? kEndOfChain : static_cast<uint32_t>(i + 1);
  fat[dirSector] = kEndOfChain;
  for (size_t i = 0; i < fatSectors; ++i) fat[firstFat + i] = kFatSect;
  for (size_t i = 0; i < difatSectors; ++i) fat[firstDifat + i] = kDifatSect;

  std::string out((1 + totalSectors) * kSector, '\0');
  // Sector 0 starts at byte 512, after the header, hence the + 1.
  auto sectorAt = [](size_t sector) { return (sector + 1) * kSector; };

  // Header.
  static const unsigned char kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  for (size_t i = 0; i < sizeof kSignature; ++i) out[i] = static_cast<char>(kSignature[i]);
  Put16(out, 0x18, 0x003E);  // minor version
  Put16(out, 0x1A, 0x0003);  // major version: 512-byte sectors
  Put16(out, 0x1C, 0xFFFE);  // little-endian
  Put16(out, 0x1E, 9);       // sector size 2^9
  Put16(out, 0x20, 6);       // mini sector size 2^6
  Put32(out, 0x2C, static_cast<uint32_t>(fatSectors));
  Put32(out, 0x30, static_cast<uint32_t>(dirSector));
  Put32(out, 0x38, kMiniStreamCutoff);
  Put32(out, 0x3C, kEndOfChain);  // no mini allocation table
  Put32(out, 0x44, difatSectors ? static_cast<uint32_t>(firstDifat) : kEndOfChain);
  Put32(out, 0x48, static_cast<uint32_t>(difatSectors));
  for (size_t i = 0; i < kHeaderFatIds; ++i)
    Put32(out, 0x4C + 4 * i, i < fatSectors ? static_cast<uint32_t>(firstFat + i) : kFree);

  // DIFAT sectors: the allocation sectors past the header's 109, and the
  // next DIFAT sector in the last slot.
  for (size_t d = 0; d < difatSectors; ++d) {
    size_t at = sectorAt(firstDifat + d);
    for (size_t i = 0; i < kIdsPerSector - 1; ++i) {
      // Continues where the header and the earlier DIFAT sectors stopped: the second one (d = 1)
      // begins at index 109 + 127 = 236.
      size_t fatIndex = kHeaderFatIds + d * (kIdsPerSector - 1) + i;
      Put32(out, at + 4 * i,
            fatIndex < fatSectors ? static_cast<uint32_t>(firstFat + fatIndex) : kFree);
    }
    Put32(out, at + 4 * (kIdsPerSector - 1),
          d + 1 < difatSectors ? static_cast<uint32_t>(firstDifat + d + 1) : kEndOfChain);
  }

  // Allocation sectors are adjacent, so the table can be written as one run from the first of
  // them.
  for (size_t i = 0; i < fat.size(); ++i) Put32(out, sectorAt(firstFat) + 4 * i, fat[i]);

  size_t dir = sectorAt(dirSector);
  // The root's child is entry 1, the stream below. It has no start sector and size 0 because there
  // is no mini stream.
  PutEntry(out, dir, "Root Entry", 5, 1, kEndOfChain, 0);
  PutEntry(out, dir + 128, streamName, 2, kNoStream, 0, static_cast<uint32_t>(streamSize));
  // Unused entries keep type 0 from the zeroed buffer, but their links need the explicit "none"
  // value, as 0 would point at the root entry.
  for (size_t e = 2; e < 4; ++e) {
    Put32(out, dir + 128 * e + 0x44, kNoStream);
    Put32(out, dir + 128 * e + 0x48, kNoStream);
    Put32(out, dir + 128 * e + 0x4C, kNoStream);
  }

  // Replaces as many bytes as it inserts, so no offset moves, and the zeros after a short stream
  // are its padding.
  out.replace(sectorAt(0), stream.size(), stream);
  return out;
}

}  // namespace vorta
