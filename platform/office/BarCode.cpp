/*
 * Encodes text through zint, rasterizes the symbol and samples one pixel per module into a list of
 * dark flags. BoletoBarCode checks its input and hands over to EncodeBarCode, which fills the
 * flags that Bars later groups into runs and DarkBars counts.
 */
#include "platform/office/BarCode.h"

#include <zint.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// Frees the symbol on each way out of EncodeBarCode, the throws included.
struct SymbolDeleter {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

}  // namespace

std::vector<Bar> BarCode::Bars() const {
  std::vector<Bar> bars;
  for (bool dark : modules) {
    // A run opens with width 0 because the increment below counts its first module too: dark,
    // dark, light gives widths 2 and 1.
    if (bars.empty() || bars.back().dark != dark) bars.push_back(Bar{dark, 0});
    ++bars.back().modules;
  }
  return bars;
}

int BarCode::DarkBars() const {
  auto bars = Bars();
  return static_cast<int>(
      std::count_if(bars.begin(), bars.end(), [](const Bar& b) { return b.dark; }));
}

BarCode EncodeBarCode(BarCodeKind kind, const std::string& data) {
  if (data.empty()) throw Exception("Código de barras vazio");
  std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
  if (!symbol) throw Exception("Não foi possível gerar o código de barras");
  symbol->symbology = kind == BarCodeKind::Interleaved2of5 ? BARCODE_C25INTER : BARCODE_CODE128;
  symbol->show_hrt = 0;
  symbol->whitespace_width = 0;
  symbol->border_width = 0;
  symbol->output_options = BARCODE_NO_QUIET_ZONES;
  // Turns zint's warnings into errors, so the single test on rc catches them as well.
  symbol->warn_level = WARN_FAIL_ALL;

  // Rendered to the raster rather than read from the encoder's internal
  // rows: the raster is the documented output. Its first line crosses every
  // bar, and each module is a whole number of pixels wide.
  int rc =
      ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()),
                                 static_cast<int>(data.size()), 0);
  if (rc >= ZINT_ERROR)
    throw Exception("Código de barras inválido ('" + data + "'): " + symbol->errtxt);
  // The zero test comes first because it guards the modulo. An exact multiple is required since a
  // fractional scale would make the sampling drift off the modules.
  if (symbol->width <= 0 || symbol->bitmap_width % symbol->width != 0)
    throw Exception("Código de barras inválido ('" + data + "'): largura inesperada");

  const int scale = symbol->bitmap_width / symbol->width;
  BarCode code;
  code.modules.reserve(symbol->width);
  for (int m = 0; m < symbol->width; ++m) {
    // Takes the leftmost pixel of module m in the top row. At scale 2, module 3 starts at pixel 6,
    // byte 18.
    const unsigned char* pixel = symbol->bitmap + 3 * (m * scale);  // red, green, blue
    code.modules.push_back(pixel[0] < 128);
  }
  return code;
}

BarCode BoletoBarCode(const std::string& code) {
  // The cast to unsigned char matters: isdigit is undefined for negative values, which accented
  // bytes can give as plain char.
  if (code.size() != 44 ||
      !std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isdigit(c); }))
    throw Exception("Código de barras do boleto deve ter 44 dígitos: '" + code + "'");
  return EncodeBarCode(BarCodeKind::Interleaved2of5, code);
}

}  // namespace vorta
