// The binary spreadsheet read back by a small reader of its own: the compound
// file's allocation chains, then the BIFF records of the "Workbook" stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/office/CompoundFile.h"
#include "platform/office/Spreadsheet.h"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

// Little-endian: the bytes 09 08 give 0x0809. The casts stop bytes from 0x80 up being
// sign-extended, and at() throws on a truncated file, so the test fails instead of reading past
// the end.
uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b.at(at)) | static_cast<uint8_t>(b.at(at + 1)) << 8;
}
uint32_t U32(const std::string& b, size_t at) {
  // The upper half is widened before the shift. As a plain int, a value with its top bit set would
  // not fit.
  return U16(b, at) | uint32_t{U16(b, at + 2)} << 16;
}
double F64(const std::string& b, size_t at) {
  uint64_t bits = U32(b, at) | uint64_t{U32(b, at + 4)} << 32;
  double v;
  // memcpy moves the bit pattern into the double without breaking the aliasing rules.
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Marks the last sector of a chain, and also a chain that has no sectors.
constexpr uint32_t kEnd = 0xFFFFFFFE;

// Reads one stream of a compound file, checking what a reader relies on.
std::string ReadStream(const std::string& file, const std::string& name) {
  const size_t sector = 512;
  EXPECT_EQ(file.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
  EXPECT_EQ(U16(file, 0x1C), 0xFFFE);
  // The sector size is stored as a power of two: 1 << 9 = 512, the constant used above.
  EXPECT_EQ(U16(file, 0x1E), 9);
  EXPECT_EQ(U32(file, 0x38), 4096u);
  EXPECT_EQ(file.size() % sector, 0u);
  // The header takes the first 512 bytes, so sector 0 starts at 512 and sector 3 at 2048.
  auto at = [&](uint32_t s) { return (s + 1) * sector; };

  // The allocation sectors: 109 in the header, the rest along the DIFAT chain.
  std::vector<uint32_t> fatSectors;
  const uint32_t fatCount = U32(file, 0x2C);
  // The header lists the first 109 allocation sectors. The count stops the loop early in small
  // files, where the remaining slots name no sector.
  for (size_t i = 0; i < 109 && fatSectors.size() < fatCount; ++i)
    fatSectors.push_back(U32(file, 0x4C + 4 * i));
  uint32_t difat = U32(file, 0x44);
  for (uint32_t n = 0; n < U32(file, 0x48); ++n) {
    // A DIFAT sector has room for 128 numbers: 127 allocation sectors and, in the last slot, the
    // number of the next DIFAT sector.
    for (size_t i = 0; i < 127 && fatSectors.size() < fatCount; ++i)
      fatSectors.push_back(U32(file, at(difat) + 4 * i));
    difat = U32(file, at(difat) + 4 * 127);
  }
  // After the stated number of DIFAT sectors the link must end. With none at all, this checks the
  // header field itself.
  EXPECT_EQ(difat, kEnd);
  std::vector<uint32_t> fat;
  for (uint32_t s : fatSectors) {
    EXPECT_LT(at(s), file.size()) << "allocation sector within the file";
    // Each sector adds 128 entries in order, so the index into fat is the sector number and the
    // entry is the sector that follows it.
    for (size_t i = 0; i < 128; ++i) fat.push_back(U32(file, at(s) + 4 * i));
  }
  for (uint32_t s : fatSectors) EXPECT_EQ(fat.at(s), 0xFFFFFFFDu) << "marked as allocation";

  // Joins the sectors of a chain from its first number on. A number outside the file throws in
  // fat.at or substr.
  auto chain = [&](uint32_t first) {
    std::string out;
    size_t guard = 0;
    for (uint32_t s = first; s != kEnd; s = fat.at(s)) {
      // A chain that has no repeats cannot be longer than the table, so passing that length proves
      // a loop.
      if (++guard > fat.size()) throw std::runtime_error("chain loops");
      out += file.substr(at(s), sector);
    }
    return out;
  };
  // The directory is a chain of its own, made of 128-byte entries, and its first sector is named
  // in the header.
  std::string dir = chain(U32(file, 0x30));
  // The length is in bytes of UTF-16: ten letters and the terminator make 11 units, 22 bytes.
  EXPECT_EQ(U16(dir, 0x40), 22);  // "Root Entry" and its terminator
  EXPECT_EQ(dir[0x42], 5);
  for (size_t e = 0; e * 128 < dir.size(); ++e) {
    size_t base = e * 128;
    // Type 2 is a stream. The root, type 5, and unused entries are passed over.
    if (dir[base + 0x42] != 2) continue;
    std::u16string entryName;
    // Stops before the terminator: "Workbook" has length 18, so i runs from 0 to 14 and yields
    // eight characters.
    for (size_t i = 0; i + 2 < U16(dir, base + 0x40); i += 2)
      entryName += char16_t(U16(dir, base + i));
    if (Utf16ToUtf8(entryName) != name) continue;
    uint32_t size = U32(dir, base + 0x78);
    EXPECT_GE(size, 4096u) << "a short stream would belong in the mini stream";
    std::string data = chain(U32(dir, base + 0x74));
    // The size rounded up to whole sectors must match the chain, so 4097 bytes need exactly 9
    // sectors.
    EXPECT_EQ((size + sector - 1) / sector, data.size() / sector) << "chain length";
    // Cuts off the unused rest of the last sector.
    return data.substr(0, size);
  }
  ADD_FAILURE() << "no stream " << name;
  return {};
}

struct Record {
  uint16_t type;
  std::string body;
  size_t offset;
};

// Splits one substream into records, each a four-byte header with type and body size, then the
// body. Reading ends after the end record, so the caller passes the offset where each substream
// starts.
std::vector<Record> RecordsFrom(const std::string& stream, size_t from) {
  std::vector<Record> out;
  for (size_t at = from; at + 4 <= stream.size();) {
    uint16_t type = U16(stream, at), size = U16(stream, at + 2);
    EXPECT_LE(size, 8224) << "record size";
    out.push_back({type, stream.substr(at + 4, size), at});
    at += 4 + size;
    if (type == 0x000A) break;  // end of the substream
  }
  return out;
}

// A string whose characters may run on into CONTINUE records, each of which
// restates whether the characters are one or two bytes.
std::string ReadSstString(const std::vector<std::string>& parts, size_t& part, size_t& at) {
  // The previous string may have filled its record exactly. The next one then starts at the top of
  // the following record with its own header, with no width byte in front.
  if (at == parts[part].size()) ++part, at = 0;
  // The count is in UTF-16 units, not bytes, so the loop below compares it with the size of s.
  uint16_t count = U16(parts[part], at);
  bool wide = parts[part][at + 2] & 1;
  at += 3;
  std::u16string s;
  while (s.size() < count) {
    if (at == parts[part].size()) {
      // Running out in the middle of a string: the next record opens with a fresh width byte, and
      // characters resume at offset 1. The width may change here, so it is read anew.
      ++part;
      wide = parts[part][0] & 1;
      at = 1;
    }
    s += wide ? char16_t(U16(parts[part], at)) : char16_t(uint8_t(parts[part][at]));
    at += wide ? 2 : 1;
  }
  return Utf16ToUtf8(s);
}

struct ReadCell {
  double number = 0;
  std::string text;
  std::string format;  // the number format, for numbers shown as dates
  bool isText = false;
};

// The three vectors run in step: index i is the same sheet in each. Cells are keyed by zero-based
// row and column.
struct ReadBook {
  std::vector<std::string> sheetNames;
  std::vector<std::map<std::pair<int, int>, ReadCell>> sheets;
  std::vector<std::map<int, double>> widths;
};

// Reads in two passes. The globals come first, because cells name their text and format only by
// index into tables found there; then each sheet is read from the offset its globals entry gives.
ReadBook ReadXls(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string stream = ReadStream(ss.str(), "Workbook");

  ReadBook book;
  auto globals = RecordsFrom(stream, 0);
  EXPECT_EQ(globals.front().type, 0x0809);
  EXPECT_EQ(U16(globals.front().body, 0), 0x0600);
  EXPECT_EQ(U16(globals.front().body, 2), 0x0005);
  EXPECT_EQ(globals.back().type, 0x000A);

  std::map<int, std::string> formats;
  std::vector<int> xfFormat;
  std::vector<uint32_t> sheetOffsets;
  std::vector<std::string> strings;
  for (size_t i = 0; i < globals.size(); ++i) {
    const Record& r = globals[i];
    if (r.type == 0x041E) {
      std::u16string s;
      uint16_t count = U16(r.body, 2);
      bool wide = r.body[4] & 1;
      for (size_t c = 0; c < count; ++c)
        s += wide ? char16_t(U16(r.body, 5 + 2 * c)) : char16_t(uint8_t(r.body[5 + c]));
      formats[U16(r.body, 0)] = Utf16ToUtf8(s);
    } else if (r.type == 0x00E0) {
      // A cell refers to these by position, so each one is kept in file order, including those
      // without a date format.
      xfFormat.push_back(U16(r.body, 2));
    } else if (r.type == 0x0085) {
      sheetOffsets.push_back(U32(r.body, 0));
      std::u16string s;
      // Sheet names have a one-byte length, unlike the two-byte count of the formats above.
      uint8_t count = r.body[6];
      bool wide = r.body[7] & 1;
      for (size_t c = 0; c < count; ++c)
        s += wide ? char16_t(U16(r.body, 8 + 2 * c)) : char16_t(uint8_t(r.body[8 + c]));
      book.sheetNames.push_back(Utf16ToUtf8(s));
    } else if (r.type == 0x00FC) {
      // The eight bytes skipped hold two counts. The second, read in the loop below, is the number
      // of distinct strings.
      std::vector<std::string> parts{r.body.substr(8)};
      // Only the CONTINUE records directly behind belong to the strings. The outer loop meets them
      // again and ignores them, as no branch takes their type.
      for (size_t j = i + 1; j < globals.size() && globals[j].type == 0x003C; ++j)
        parts.push_back(globals[j].body);
      size_t part = 0, at = 0;
      for (uint32_t n = 0; n < U32(r.body, 4); ++n)
        strings.push_back(ReadSstString(parts, part, at));
      EXPECT_EQ(part, parts.size() - 1) << "strings fill their records exactly";
    } else if (r.type == 0x00FF) {
      // The index points at the first string of each bucket.
      uint16_t perBucket = U16(r.body, 0);
      for (size_t b = 0; 2 + 8 * b < r.body.size(); ++b) {
        uint32_t position = U32(r.body, 2 + 8 * b);
        uint16_t inRecord = U16(r.body, 6 + 8 * b);
        // The entry must point at a string's header, whose first two bytes are its length in
        // UTF-16 units. With 8 strings per bucket, bucket 3 is compared with string 24.
        EXPECT_EQ(U16(stream, position), Utf16Length(strings.at(b * perBucket)));
        // Going back by the offset inside the record must land on the header of the string table
        // or of one of its continuations.
        EXPECT_TRUE(U16(stream, position - inRecord) == 0x00FC ||
                    U16(stream, position - inRecord) == 0x003C);
      }
    }
  }
  // With three date formats the count has to be 19.
  EXPECT_EQ(xfFormat.size(), 16 + formats.size()) << "style formats, default, one per date";

  for (uint32_t offset : sheetOffsets) {
    auto records = RecordsFrom(stream, offset);
    EXPECT_EQ(records.front().type, 0x0809);
    EXPECT_EQ(U16(records.front().body, 2), 0x0010);
    EXPECT_EQ(records.back().type, 0x000A);
    auto& cells = book.sheets.emplace_back();
    auto& widths = book.widths.emplace_back();
    for (const Record& r : records) {
      // Widths are stored in 1/256 of a character: 7680 reads back as 30.
      if (r.type == 0x007D) widths[U16(r.body, 0)] = U16(r.body, 4) / 256.0;
      if (r.type != 0x0203 && r.type != 0x00FD) continue;
      // Number and text cells share their first six bytes: row, column and style. The value
      // follows at offset 6.
      ReadCell& c = cells[{U16(r.body, 0), U16(r.body, 2)}];
      uint16_t xf = U16(r.body, 4);
      if (r.type == 0x00FD) {
        c.isText = true;
        c.text = strings.at(U32(r.body, 6));
      } else {
        c.number = F64(r.body, 6);
        // Format 0 is the general one and leaves the name empty. Any other must be defined in the
        // globals, or at() throws.
        if (xfFormat.at(xf)) c.format = formats.at(xfFormat.at(xf));
      }
    }
  }
  return book;
}

class XlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("xls-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

}  // namespace

TEST(CompoundFile, StreamsReadBackThroughTheirChains) {
  // Short streams are padded to 4096 bytes; past 109 allocation sectors
  // (about 7 MB) the DIFAT chain lists the rest.
  for (size_t size : {size_t{10}, size_t{4096}, size_t{70001}, size_t{7300000}}) {
    std::string stream(size, '\0');
    // i * 7 alone repeats every 256 bytes and would make all sectors alike. The i / 251 term
    // shifts the pattern, so sectors joined in the wrong order are noticed.
    for (size_t i = 0; i < size; ++i) stream[i] = static_cast<char>(i * 7 + i / 251);
    std::string file = BuildCompoundFile("Workbook", stream);
    std::string back = ReadStream(file, "Workbook");
    ASSERT_EQ(back.size(), std::max<size_t>(size, 4096)) << size;
    EXPECT_TRUE(back.compare(0, size, stream) == 0) << size;
    EXPECT_EQ(back.find_first_not_of('\0', size), std::string::npos) << "padding is zeros";
  }
}

TEST_F(XlsTest, CellsSheetsAndWidthsReadBack) {
  XlsWriter xls;
  xls.WriteHeader({"Código", "Descrição", "Valor", "Emissão"});
  xls.WriteRow(1, {Variant(7), Variant("Carcaça"), Variant(1234.5),
                   Variant(EncodeDateTime(2024, 3, 15, 10, 30, 0, 0))});
  // "€" does not fit in one byte, so this text is stored with two-byte characters, while "Carcaça"
  // can use one.
  xls.WriteRow(2, {Variant(-8), Variant("Preço € 3"), Variant(), Variant(EncodeDate(2024, 3, 16))});
  // A format other than the two defaults, so it needs a style of its own.
  xls.WriteDateTime(3, 3, EncodeDate(2024, 3, 17), "dd/mm/yy");
  xls.WriteText(3, 1, "Carcaça");  // shared with row 1
  xls.SetColumnWidth(1, 30);
  xls.AddSheet("Resumo");
  xls.WriteText(2, 5, "Total");
  fs::path file = dir / "saida.xls";
  xls.Save(file.string());

  ReadBook book = ReadXls(file.string());
  ASSERT_EQ(book.sheetNames, (std::vector<std::string>{"Relatório", "Resumo"}));
  auto& s = book.sheets[0];
  EXPECT_EQ(s.at({0, 0}).text, "Código");
  EXPECT_EQ(s.at({0, 3}).text, "Emissão");
  EXPECT_EQ(s.at({1, 0}).number, 7);
  EXPECT_FALSE(s.at({1, 0}).isText);
  EXPECT_EQ(s.at({1, 1}).text, "Carcaça");
  EXPECT_EQ(s.at({1, 2}).number, 1234.5);
  EXPECT_EQ(s.at({1, 3}).number, 45366.4375);
  EXPECT_EQ(s.at({1, 3}).format, "dd/mm/yyyy hh:mm:ss");
  EXPECT_EQ(s.at({2, 0}).number, -8);
  EXPECT_EQ(s.at({2, 1}).text, "Preço € 3");
  EXPECT_EQ(s.count({2, 2}), 0u);
  EXPECT_EQ(s.at({2, 3}).format, "dd/mm/yyyy");
  EXPECT_EQ(s.at({3, 3}).format, "dd/mm/yy");
  EXPECT_EQ(s.at({3, 1}).text, "Carcaça");
  // Four cells in row 0, four in row 1, three in row 2 because of the empty value, and two in row
  // 3.
  EXPECT_EQ(s.size(), 13u);
  EXPECT_EQ(book.widths[0].at(1), 30);
  ASSERT_EQ(book.sheets[1].size(), 1u);
  EXPECT_EQ(book.sheets[1].at({2, 5}).text, "Total");
}

TEST_F(XlsTest, LongAndManyTextsRunOnIntoContinueRecords) {
  // Long texts of both character widths split across records, and enough
  // distinct texts to need an index of many buckets.
  XlsWriter xls;
  std::vector<std::string> texts;
  std::string wide;
  // 6000 characters of two bytes are 12000 bytes, more than the 8224 a record holds, so the text
  // is split in the middle. The 20000 one-byte letters below need at least three records.
  for (int i = 0; i < 6000; ++i) wide += (i % 2 ? "ã" : "€");
  texts.push_back(std::string(20000, 'a'));
  texts.push_back(wide);
  // An empty text leaves no cell behind, so its row is expected to be missing on reading.
  texts.push_back("");
  // The number makes each text distinct; equal texts would share one entry and leave the index
  // short.
  for (int i = 0; i < 3000; ++i) texts.push_back("Lote " + std::to_string(i) + " ção");
  for (size_t i = 0; i < texts.size(); ++i) xls.WriteText(static_cast<int>(i), 0, texts[i]);
  // A number in a row that also has text, to check that the two kinds of cell stand side by side.
  xls.WriteNumber(70, 1, 3.5);
  fs::path file = dir / "longa.xls";
  xls.Save(file.string());

  ReadBook book = ReadXls(file.string());
  auto& s = book.sheets.at(0);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].empty()) {
      EXPECT_EQ(s.count({static_cast<int>(i), 0}), 0u);
      continue;
    }
    ASSERT_EQ(s.at({static_cast<int>(i), 0}).text, texts[i]) << "row " << i;
  }
  EXPECT_EQ(s.at({70, 1}).number, 3.5);
}

TEST_F(XlsTest, SheetNamesWithAndWithoutWideCharacters) {
  struct Case {
    std::vector<std::string> added;
    std::vector<std::string> read;
  };
  const Case cases[] = {
      {{}, {"Relatório"}},  // nothing written: the first sheet alone, empty
      {{"Custos €", "Março"}, {"Custos €", "Março"}},
  };
  for (const Case& c : cases) {
    XlsWriter xls;
    // The first sheet added takes the place of the untouched "Relatório", so exactly the added
    // names are read back. "Custos €" needs two-byte characters and "Março" does not.
    for (const auto& name : c.added) xls.AddSheet(name);
    fs::path file = dir / "nomes.xls";
    xls.Save(file.string());
    ReadBook book = ReadXls(file.string());
    EXPECT_EQ(book.sheetNames, c.read);
    for (const auto& sheet : book.sheets) EXPECT_TRUE(sheet.empty());
  }
}
