#include <gtest/gtest.h>

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

using namespace vorta;

namespace {

// Lengths and positions count UTF-16 code units, as the original strings did.
TEST(Text, CountsUtf16CodeUnits) {
  struct Case {
    const char* text;
    int length;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"ação", 4},
      {"€", 1},
      {"\U0001F600", 2},  // astral: a surrogate pair
      {"a\U0001F600b", 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16Length(c.text), c.length) << c.text;
    EXPECT_EQ(Length(c.text), c.length) << c.text;
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(c.text)), c.text);
  }
  EXPECT_EQ(Copy("São Paulo", 3, 3), "o P");
  EXPECT_EQ(Copy("ação", 0, 2), "aç");
  EXPECT_EQ(Copy("ação", 4, 10), "o");
  EXPECT_EQ(Copy("ação", 5, 1), "");
  EXPECT_EQ(Pos("ção", "inscrição"), 7);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("b", "\U0001F600b"), 3);
}

TEST(Text, MalformedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16("a\xC3"), u"a\uFFFD");
  EXPECT_EQ(Utf8ToUtf16("\xFF"
                        "b"),
            u"\uFFFDb");
  // Past U+10FFFF, a surrogate, an overlong slash: each byte is one U+FFFD,
  // so what is written back is UTF-8 again.
  EXPECT_EQ(Utf8ToUtf16("\xF6\xBB\xBB\xBB"), u"\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
  EXPECT_EQ(Utf8ToUtf16("\xF4\x8F\xBF\xBF"), u"\U0010FFFF");
}

TEST(Text, Windows1252RoundTrip) {
  struct Case {
    const char* utf8;
    const char* cp1252;
  };
  const Case cases[] = {
      {"Pão de açúcar",
       "P\xE3o de a\xE7\xFA"
       "car"},
      {"CAMINHÃO Nº 5", "CAMINH\xC3O N\xBA 5"},
      {"€ 10,00", "\x80 10,00"},
      {"“aspas” – ok…",
       "\x93"
       "aspas\x94 \x96 ok\x85"},
      {"Œ Š ž Ÿ", "\x8C \x8A \x9E \x9F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
  }
  // Characters Windows-1252 lacks become "?", one per character.
  EXPECT_EQ(Utf8ToCp1252("a\u4E2D\U0001F600b"), "a??b");
  // The five unassigned bytes do not map to text.
  EXPECT_EQ(Cp1252ToUtf8("\x81"), "\uFFFD");
}

TEST(Text, Latin1ForXmlPeers) {
  // ISO-8859-1 has no Windows-1252 letters at 0x80-0x9F: those, like every
  // character beyond 0xFF, travel as references.
  EXPECT_EQ(Utf8ToLatin1Xml("ação € – \U0001F600"), "a\xE7\xE3o &#8364; &#8211; &#128512;");
  EXPECT_EQ(Latin1ToUtf8("a\xE7\xE3o \x80"), "ação \u0080");
}

TEST(Text, CaseAndTrimming) {
  EXPECT_EQ(UpperCase("ação"), "AçãO");  // ASCII letters only
  EXPECT_EQ(AnsiUpperCase("ação ÿ"), "AÇÃO ÿ");
  EXPECT_EQ(AnsiLowerCase("CAMINHÃO ÷"), "caminhão ÷");
  EXPECT_EQ(Trim("  a b \t"), "a b");
  EXPECT_TRUE(SameText("Data_Base", "DATA_BASE"));
  EXPECT_FALSE(SameText("Data_Base", "DATA_BASES"));
  EXPECT_FALSE(SameText("ação", "AÇÃO"));  // as UpperCase: ASCII letters only
  EXPECT_TRUE(SameText("ação", "AçãO"));
  EXPECT_FALSE(SameText("A[", "a{"));
  EXPECT_EQ(StringReplace("a.b.c", ".", "", true, false), "abc");
  EXPECT_EQ(StringReplace("Ação AÇÃO", "ação", "x", true, true), "x x");
  EXPECT_EQ(StringReplace("aaa", "a", "aa", false, false), "aaaa");
  EXPECT_EQ(QuotedStr("D'Ávila"), "'D''Ávila'");
}

}  // namespace
