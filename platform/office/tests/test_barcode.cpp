#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/office/BarCode.h"

using namespace vorta;

namespace {

// Reads interleaved 2 of 5 back: after the start (four narrow elements),
// each pair of digits is five bars (the first digit) interleaved with five
// spaces (the second), two of each five wide; then the stop (wide bar,
// narrow space, narrow bar). Widths other than 1 and 3 fail the read.
std::string ReadInterleaved(const BarCode& code) {
  static const char* kDigits[] = {"00110", "10001", "01001", "11000", "00101",
                                  "10100", "01100", "00011", "10010", "01010"};
  auto bars = code.Bars();
  if (bars.size() < 7) return "too short";
  for (int i = 0; i < 4; ++i)
    if (bars[i].modules != 1) return "bad start";
  const Bar* stop = &bars[bars.size() - 3];
  if (stop[0].modules != 3 || stop[1].modules != 1 || stop[2].modules != 1) return "bad stop";
  std::string digits;
  for (size_t at = 4; at + 3 < bars.size(); at += 10) {
    std::string first, second;
    for (size_t k = 0; k < 10; ++k) {
      int w = bars.at(at + k).modules;
      if (w != 1 && w != 3) return "bad width";
      (k % 2 ? second : first) += w == 3 ? '1' : '0';
    }
    for (const std::string& pattern : {first, second}) {
      int digit = -1;
      for (int d = 0; d < 10; ++d)
        if (pattern == kDigits[d]) digit = d;
      if (digit < 0) return "bad pattern";
      digits += char('0' + digit);
    }
  }
  return digits;
}

}  // namespace

TEST(BarCode, BoletoReadsBackAsItsDigits) {
  const std::string code = "00193373700000001000500940144816060680935031";
  ASSERT_EQ(code.size(), 44u);
  BarCode bar = BoletoBarCode(code);
  EXPECT_EQ(ReadInterleaved(bar), code);
  // 22 pairs of five bars each, two at the start, two at the stop.
  EXPECT_EQ(bar.DarkBars(), 114);
  EXPECT_EQ(bar.modules.size(), 4u + 22 * 18 + 5);
  EXPECT_TRUE(bar.modules.front());
  EXPECT_TRUE(bar.modules.back());
}

TEST(BarCode, InterleavedPadsAnOddCountWithALeadingZero) {
  EXPECT_EQ(ReadInterleaved(EncodeBarCode(BarCodeKind::Interleaved2of5, "12345")), "012345");
}

TEST(BarCode, Code128EndsWithItsStopPattern) {
  BarCode bar = EncodeBarCode(BarCodeKind::Code128, "ROM-2024/17");
  auto bars = bar.Bars();
  ASSERT_GE(bars.size(), 7u);
  // Symbols of 11 modules each, then the 13-module stop: bar 2, space 3,
  // bar 3, space 1, bar 1, space 1, bar 2.
  EXPECT_EQ(bar.modules.size() % 11, 2u);
  const int stop[] = {2, 3, 3, 1, 1, 1, 2};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(bars[bars.size() - 7 + i].modules, stop[i]) << i;
  EXPECT_TRUE(bars.front().dark);
}

TEST(BarCode, RefusesDataItsKindCannotHold) {
  struct Case {
    BarCodeKind kind;
    std::string data;
    bool boleto;
  };
  const Case cases[] = {
      {BarCodeKind::Interleaved2of5, "0019337370000000100050094014481606068093503", true},
      {BarCodeKind::Interleaved2of5, "001933737000000010005009401448160606809350312", true},
      {BarCodeKind::Interleaved2of5, "0019337370000000100050094014481606068093503X", true},
      {BarCodeKind::Interleaved2of5, "12A4", false},
      {BarCodeKind::Interleaved2of5, "", false},
      {BarCodeKind::Code128, "", false},
  };
  for (const Case& c : cases) {
    if (c.boleto)
      EXPECT_THROW(BoletoBarCode(c.data), Exception) << c.data;
    else
      EXPECT_THROW(EncodeBarCode(c.kind, c.data), Exception) << c.data;
  }
}
