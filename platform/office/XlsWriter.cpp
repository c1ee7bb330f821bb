// The binary spreadsheet format: a "Workbook" stream of BIFF8 records in a
// compound file. Only what a plain export needs is written: one font, the
// default cell format and one format per date pattern, shared strings, and
// number and string cells.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/office/CompoundFile.h"
#include "platform/office/Spreadsheet.h"

namespace vorta {

namespace {

// Record types.
constexpr uint16_t kBof = 0x0809;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kCodepage = 0x0042;
constexpr uint16_t kWindow1 = 0x003D;
constexpr uint16_t kDateMode = 0x0022;
constexpr uint16_t kFont = 0x0031;
constexpr uint16_t kFormat = 0x041E;
constexpr uint16_t kXf = 0x00E0;
constexpr uint16_t kStyle = 0x0293;
constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kSst = 0x00FC;
constexpr uint16_t kContinue = 0x003C;
constexpr uint16_t kExtSst = 0x00FF;
constexpr uint16_t kColInfo = 0x007D;
constexpr uint16_t kDimensions = 0x0200;
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kLabelSst = 0x00FD;
constexpr uint16_t kWindow2 = 0x023E;

constexpr size_t kMaxRecordData = 8224;
// Cell formats 0-14 are the style formats every workbook carries, 15 the
// default cell format; the date formats follow.
constexpr uint16_t kDefaultXf = 15;
constexpr uint16_t kFirstDateXf = 16;
// Number formats below 164 are the built-in ones.
constexpr uint16_t kFirstCustomFormat = 164;

void Add8(std::string& out, uint8_t v) { out.push_back(static_cast<char>(v)); }
void Add16(std::string& out, uint16_t v) {
  Add8(out, v & 0xFF);
  Add8(out, v >> 8);
}
void Add32(std::string& out, uint32_t v) {
  Add16(out, v & 0xFFFF);
  Add16(out, v >> 16);
}
void AddDouble(std::string& out, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  Add32(out, static_cast<uint32_t>(bits));
  Add32(out, static_cast<uint32_t>(bits >> 32));
}

bool FitsOneByte(const std::u16string& s) {
  return std::all_of(s.begin(), s.end(), [](char16_t c) { return c < 0x100; });
}

// Characters one byte each when they all fit (the "compressed" form),
// otherwise UTF-16LE.
void AddChars(std::string& out, const std::u16string& s, size_t from, size_t count, bool oneByte) {
  for (size_t i = from; i < from + count; ++i) {
    if (oneByte) {
      Add8(out, static_cast<uint8_t>(s[i]));
    } else {
      Add16(out, s[i]);
    }
  }
}

// A string with an 8-bit length (sheet and font names).
void AddShortString(std::string& out, const std::string& utf8) {
  std::u16string s = Utf8ToUtf16(utf8);
  bool oneByte = FitsOneByte(s);
  Add8(out, static_cast<uint8_t>(s.size()));
  Add8(out, oneByte ? 0 : 1);
  AddChars(out, s, 0, s.size(), oneByte);
}

// A string with a 16-bit length (number formats).
void AddString(std::string& out, const std::string& utf8) {
  std::u16string s = Utf8ToUtf16(utf8);
  bool oneByte = FitsOneByte(s);
  Add16(out, static_cast<uint16_t>(s.size()));
  Add8(out, oneByte ? 0 : 1);
  AddChars(out, s, 0, s.size(), oneByte);
}

class Records {
 public:
  void Add(uint16_t type, const std::string& body) {
    Add16(data_, type);
    Add16(data_, static_cast<uint16_t>(body.size()));
    data_ += body;
  }
  size_t Size() const { return data_.size(); }
  std::string& Data() { return data_; }

 private:
  std::string data_;
};

void AddBof(Records& out, uint16_t kind) {
  std::string b;
  Add16(b, 0x0600);  // BIFF8
  Add16(b, kind);    // 0x0005 workbook globals, 0x0010 worksheet
  Add16(b, 0x0DBB);  // build and year of the writing application
  Add16(b, 0x07CC);
  Add32(b, 0);  // file history flags
  Add32(b, 6);  // lowest version able to read every record
  out.Add(kBof, b);
}

void AddXf(Records& out, uint16_t format, bool style) {
  std::string b;
  Add16(b, 0);                                     // font
  Add16(b, format);                                // number format
  Add16(b, style ? 0xFFF5 : 0x0001);               // locked; a style has no parent
  Add8(b, 0x20);                                   // aligned at the bottom
  Add8(b, 0);                                      // no rotation
  Add8(b, 0);                                      // no indent
  Add8(b, style ? 0xF4 : (format ? 0x04 : 0x00));  // a cell states its own number format
  Add32(b, 0);                                     // no borders
  Add32(b, 0);
  Add16(b, 0x20C0);  // default pattern colours
  out.Add(kXf, b);
}

// The shared strings, split over CONTINUE records at the record size, and
// the index that lets a reader find every eighth (or so) string.
void AddSharedStrings(Records& out, const std::vector<std::u16string>& strings,
                      uint32_t references) {
  const size_t perBucket = std::max<size_t>(8, (strings.size() + 127) / 128);
  std::vector<std::pair<uint32_t, uint16_t>> index;

  uint16_t type = kSst;
  size_t recordStart = out.Size();
  std::string body;
  Add32(body, references);
  Add32(body, static_cast<uint32_t>(strings.size()));
  auto flush = [&] {
    out.Add(type, body);
    body.clear();
    type = kContinue;
    recordStart = out.Size();
  };

  for (size_t i = 0; i < strings.size(); ++i) {
    const std::u16string& s = strings[i];
    const bool oneByte = FitsOneByte(s);
    const size_t width = oneByte ? 1 : 2;
    // A string's length and flags never split, and start with a character.
    if (body.size() + 3 + (s.empty() ? 0 : width) > kMaxRecordData) flush();
    if (i % perBucket == 0)
      index.emplace_back(static_cast<uint32_t>(recordStart + 4 + body.size()),
                         static_cast<uint16_t>(4 + body.size()));
    Add16(body, static_cast<uint16_t>(s.size()));
    Add8(body, oneByte ? 0 : 1);
    for (size_t done = 0; done < s.size();) {
      size_t room = (kMaxRecordData - body.size()) / width;
      if (room == 0) {
        flush();
        Add8(body, oneByte ? 0 : 1);  // the rest of a split string restates its form
        continue;
      }
      size_t count = std::min(room, s.size() - done);
      AddChars(body, s, done, count, oneByte);
      done += count;
    }
  }
  flush();

  std::string ext;
  Add16(ext, static_cast<uint16_t>(perBucket));
  for (const auto& [position, offset] : index) {
    Add32(ext, position);
    Add16(ext, offset);
    Add16(ext, 0);
  }
  out.Add(kExtSst, ext);
}

}  // namespace

std::string XlsWriter::WorkbookStream() {
  const auto& sheets = SheetsToSave();

  // Distinct date formats and strings, in the order of first use.
  std::map<std::string, uint16_t> dateXf;
  std::vector<std::string> dateFormats;
  std::unordered_map<std::string, uint32_t> stringIndex;
  std::vector<std::u16string> strings;
  uint32_t references = 0;
  for (const Sheet& sheet : sheets) {
    for (const auto& [row, cells] : sheet.rows) {
      for (const auto& [col, cell] : cells) {
        if (cell.kind == Cell::Kind::DateTime && !dateXf.count(cell.format)) {
          dateXf[cell.format] = static_cast<uint16_t>(kFirstDateXf + dateFormats.size());
          dateFormats.push_back(cell.format);
        } else if (cell.kind == Cell::Kind::Text && !cell.text.empty()) {
          ++references;
          if (stringIndex.emplace(cell.text, strings.size()).second)
            strings.push_back(Utf8ToUtf16(cell.text));
        }
      }
    }
  }
  if (kFirstDateXf + dateFormats.size() > 4000)
    throw Exception("Formatos de data demais para a planilha");

  Records globals;
  AddBof(globals, 0x0005);
  {
    std::string b;
    Add16(b, 1200);  // texts are UTF-16
    globals.Add(kCodepage, b);
  }
  {
    std::string b;
    Add16(b, 0);  // window position
    Add16(b, 0);
    Add16(b, 0x4000);  // window size
    Add16(b, 0x2000);
    Add16(b, 0x0038);  // scroll bars and sheet tabs shown
    Add16(b, 0);       // active sheet
    Add16(b, 0);       // first visible tab
    Add16(b, 1);       // selected tabs
    Add16(b, 0x0258);  // tab bar width
    globals.Add(kWindow1, b);
  }
  {
    std::string b;
    Add16(b, 0);  // day numbers count from 1900
    globals.Add(kDateMode, b);
  }
  // Four fonts: readers skip index 4 and expect 0-3 to exist.
  for (int i = 0; i < 4; ++i) {
    std::string b;
    Add16(b, 200);     // 10 points, in twips
    Add16(b, 0);       // plain
    Add16(b, 0x7FFF);  // automatic colour
    Add16(b, 400);     // normal weight
    Add16(b, 0);       // no super/subscript
    Add8(b, 0);        // no underline
    Add8(b, 0);        // family
    Add8(b, 0);        // character set
    Add8(b, 0);
    AddShortString(b, "Arial");
    globals.Add(kFont, b);
  }
  for (size_t i = 0; i < dateFormats.size(); ++i) {
    std::string b;
    Add16(b, static_cast<uint16_t>(kFirstCustomFormat + i));
    AddString(b, dateFormats[i]);
    globals.Add(kFormat, b);
  }
  for (int i = 0; i < kDefaultXf; ++i) AddXf(globals, 0, true);
  AddXf(globals, 0, false);
  for (size_t i = 0; i < dateFormats.size(); ++i)
    AddXf(globals, static_cast<uint16_t>(kFirstCustomFormat + i), false);
  {
    std::string b;
    Add16(b, 0x8000);  // built-in style on the first cell format
    Add8(b, 0);        // "Normal"
    Add8(b, 0xFF);
    globals.Add(kStyle, b);
  }
  std::vector<size_t> sheetPositions;  // where each sheet's offset goes
  for (const Sheet& sheet : sheets) {
    std::string b;
    Add32(b, 0);  // filled in below
    Add8(b, 0);   // visible
    Add8(b, 0);   // worksheet
    AddShortString(b, sheet.name);
    sheetPositions.push_back(globals.Size() + 4);
    globals.Add(kBoundSheet, b);
  }
  AddSharedStrings(globals, strings, references);
  globals.Add(kEof, {});

  std::string stream = std::move(globals.Data());
  for (size_t s = 0; s < sheets.size(); ++s) {
    const Sheet& sheet = sheets[s];
    uint32_t start = static_cast<uint32_t>(stream.size());
    for (int i = 0; i < 4; ++i)
      stream[sheetPositions[s] + i] = static_cast<char>((start >> (8 * i)) & 0xFF);

    Records out;
    AddBof(out, 0x0010);
    for (const auto& [col, width] : sheet.widths) {
      std::string b;
      Add16(b, static_cast<uint16_t>(col));
      Add16(b, static_cast<uint16_t>(col));
      Add16(b, static_cast<uint16_t>(std::lround(width * 256)));  // 1/256 of a character
      Add16(b, kDefaultXf);
      Add16(b, 0);
      Add16(b, 0);
      out.Add(kColInfo, b);
    }
    {
      uint32_t firstRow = 0, lastRow = 0;
      uint16_t firstCol = 0, lastCol = 0;
      if (!sheet.rows.empty()) {
        firstRow = sheet.rows.begin()->first;
        lastRow = sheet.rows.rbegin()->first + 1;
        firstCol = 0xFFFF;
        for (const auto& [row, cells] : sheet.rows) {
          firstCol = std::min<uint16_t>(firstCol, cells.begin()->first);
          lastCol = std::max<uint16_t>(lastCol, cells.rbegin()->first + 1);
        }
      }
      std::string b;
      Add32(b, firstRow);
      Add32(b, lastRow);  // one past the last
      Add16(b, firstCol);
      Add16(b, lastCol);
      Add16(b, 0);
      out.Add(kDimensions, b);
    }
    for (const auto& [row, cells] : sheet.rows) {
      for (const auto& [col, cell] : cells) {
        if (cell.kind == Cell::Kind::Text && cell.text.empty()) continue;
        std::string b;
        Add16(b, static_cast<uint16_t>(row));
        Add16(b, static_cast<uint16_t>(col));
        switch (cell.kind) {
          case Cell::Kind::Number:
            Add16(b, kDefaultXf);
            AddDouble(b, cell.number);
            out.Add(kNumber, b);
            break;
          case Cell::Kind::DateTime:
            Add16(b, dateXf.at(cell.format));
            AddDouble(b, cell.number);
            out.Add(kNumber, b);
            break;
          case Cell::Kind::Text:
            Add16(b, kDefaultXf);
            Add32(b, stringIndex.at(cell.text));
            out.Add(kLabelSst, b);
            break;
        }
      }
    }
    {
      std::string b;
      // Grid lines, headers and zeros shown; the first sheet selected and active.
      Add16(b, s == 0 ? 0x06B6 : 0x00B6);
      Add16(b, 0);     // top row
      Add16(b, 0);     // left column
      Add32(b, 0x40);  // grid line colour: automatic
      Add16(b, 0);     // zoom factors: default
      Add16(b, 0);
      Add32(b, 0);
      out.Add(kWindow2, b);
    }
    out.Add(kEof, {});
    stream += out.Data();
  }
  return stream;
}

void XlsWriter::Save(const std::string& path) {
  std::string file = BuildCompoundFile("Workbook", WorkbookStream());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(file.data(), static_cast<std::streamsize>(file.size()));
  if (out) out.close();
  if (!out)
    throw Exception("Não foi possível gravar a planilha '" + path + "': " + std::strerror(errno));
}

}  // namespace vorta
