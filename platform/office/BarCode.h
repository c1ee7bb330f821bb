#pragma once
// Linear bar codes as data: which modules (the narrowest bar or space) are
// dark, left to right, without quiet zones. A report draws them at the
// module width it needs.
#include <string>
#include <vector>

namespace vorta {

enum class BarCodeKind {
  Interleaved2of5,  // digits in pairs, wide elements three modules
  Code128,
};

struct Bar {
  bool dark = false;
  int modules = 0;  // width in modules
};

struct BarCode {
  std::vector<bool> modules;  // true = dark

  // Runs of equal modules: bar, space, bar ..., starting and ending dark.
  std::vector<Bar> Bars() const;
  int DarkBars() const;
};

// Raises Exception (with the encoder's reason) for data the kind cannot hold:
// non-digits for interleaved 2 of 5, an odd count of digits gains a leading
// zero there.
BarCode EncodeBarCode(BarCodeKind kind, const std::string& data);

// The bar code of a boleto: its 44 digits in interleaved 2 of 5, without a
// check digit of the symbol's own. Raises Exception unless `code` is exactly
// 44 digits.
BarCode BoletoBarCode(const std::string& code);

}  // namespace vorta
