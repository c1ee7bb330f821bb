/*
 * Turns the bytes of a Windows bitmap into an RgbImage with its top row first. DecodeBmp reads the
 * headers, then the masks or palette they call for, and checks the size of the pixel data before
 * it walks the rows. Header fields go through Reader, which checks bounds on each read, and
 * whatever does not fit ends in invalid, which throws, so a caller gets a whole image or an
 * exception.
 */
#include "platform/report/Bmp.h"

#include <bit>
#include <cstdlib>

#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

[[noreturn]] void invalid(const char* why) {
  throw Exception(std::string("Bitmap inválido: ") + why);
}

// Little-endian reads of up to four bytes: the loop starts at the last byte, so 36 00 00 00 (hex)
// gives 54.
struct Reader {
  const std::vector<uint8_t>& b;
  uint32_t u(size_t at, int n) const {
    if (at + static_cast<size_t>(n) > b.size()) invalid("arquivo truncado");
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
  }
};

// Scales a masked channel to 0..255: with mask 0x1F the maximum is 31, so 31 gives 255 and 16
// gives 131. An empty mask has to leave early, as it would mean a division by zero.
uint8_t channel(uint32_t pixel, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = std::countr_zero(mask);
  uint32_t max = mask >> shift;
  return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

RgbImage DecodeBmp(const std::vector<uint8_t>& bytes) {
  Reader r{bytes};
  // 26 bytes are the 14 of the file header plus the 12 of the smallest info header.
  if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') invalid("assinatura");
  uint32_t dataOffset = r.u(10, 4);
  uint32_t headerSize = r.u(14, 4);
  int32_t width, height;
  uint32_t bits, compression = 0, colorsUsed = 0;
  size_t paletteEntry = 4;
  if (headerSize == 12) {  // the old core header
    width = static_cast<int16_t>(r.u(18, 2));
    height = static_cast<int16_t>(r.u(20, 2));
    bits = r.u(24, 2);
    paletteEntry = 3;
  } else if (headerSize >= 40) {
    width = static_cast<int32_t>(r.u(18, 4));
    height = static_cast<int32_t>(r.u(22, 4));
    bits = r.u(28, 2);
    compression = r.u(30, 4);
    colorsUsed = r.u(46, 4);
  } else {
    invalid("cabeçalho");
  }
  // The sign carries the row order, so it is kept before the height loses it.
  bool topDown = height < 0;
  height = std::abs(height);
  if (width <= 0 || height == 0 || width > 30000 || height > 30000) invalid("dimensões");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) invalid("cores");
  uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
  if (compression == 3 && bits == 32) {
    // Masks follow a 40-byte header, or sit inside the larger headers.
    for (int i = 0; i < 3; ++i) masks[i] = r.u(14 + 40 + static_cast<size_t>(i) * 4, 4);
  } else if (compression != 0) {
    invalid("compressão");
  }

  std::vector<Rgb> palette;
  if (bits <= 8) {
    // Zero colours used means the full palette, 16 entries at 4 bits.
    size_t count = colorsUsed ? colorsUsed : (1u << bits);
    if (count > 256) invalid("paleta");
    size_t at = 14 + headerSize;
    for (size_t i = 0; i < count; ++i, at += paletteEntry)
      palette.push_back({static_cast<uint8_t>(r.u(at + 2, 1)), static_cast<uint8_t>(r.u(at + 1, 1)),
                         static_cast<uint8_t>(r.u(at, 1))});
  }

  // Rows are padded to four bytes: 5 pixels of 24 bits take 15 bytes and occupy 16.
  size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  // The loop below reads src directly for up to 24 bits, so this check is what keeps it inside the
  // bytes.
  if (dataOffset + stride * static_cast<size_t>(height) > bytes.size()) invalid("arquivo truncado");
  RgbImage img;
  img.Width = width;
  img.Height = height;
  img.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (int row = 0; row < height; ++row) {
    int destRow = topDown ? row : height - 1 - row;
    const uint8_t* src = bytes.data() + dataOffset + stride * static_cast<size_t>(row);
    uint8_t* dst =
        img.Pixels.data() + static_cast<size_t>(destRow) * static_cast<size_t>(width) * 3;
    for (int x = 0; x < width; ++x, dst += 3) {
      Rgb c;
      if (bits <= 8) {
        size_t bitPos = static_cast<size_t>(x) * bits;
        // The leftmost pixel sits in the high bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
        unsigned idx = (src[bitPos / 8] >> (8 - bits - bitPos % 8)) & ((1u << bits) - 1);
        // A palette may hold fewer colours than the bits can index.
        if (idx >= palette.size()) invalid("índice de cor");
        c = palette[idx];
      } else if (bits == 24) {
        c = {src[x * 3 + 2], src[x * 3 + 1], src[x * 3]};
      } else {
        uint32_t px = r.u(static_cast<size_t>(src - bytes.data()) + static_cast<size_t>(x) * 4, 4);
        c = {channel(px, masks[0]), channel(px, masks[1]), channel(px, masks[2])};
      }
      dst[0] = c.R;
      dst[1] = c.G;
      dst[2] = c.B;
    }
  }
  return img;
}

}  // namespace vorta
