#pragma once
// Windows bitmaps, as the company logos are stored: uncompressed 1, 4, 8, 24
// and 32 bits per pixel (32 also with bit-field masks), bottom-up or top-down.
#include <cstdint>
#include <vector>

#include "platform/report/Page.h"

namespace vorta {

// Raises Exception for anything that is not such a bitmap (including RLE).
RgbImage DecodeBmp(const std::vector<uint8_t>& bytes);

}  // namespace vorta
