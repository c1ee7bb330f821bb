/*
 * Checks the parts beneath the reports: decoding bitmaps, rendering a Document to PDF, wrapping
 * text to a width, and filing print jobs in a spool folder. The bitmap tests build their input
 * byte by byte with bmp(), so each depth and each defect is under the test's control. The wrapping
 * tests use a fixed-pitch font, which turns a width in millimetres into a plain count of
 * characters. The spool tests work on real folders under a temporary path and remove them at the
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Exceptions.h"
#include "platform/report/Bmp.h"
#include "platform/report/Pdf.h"
#include "platform/report/tests/ReportTestUtil.h"

using namespace vorta;

namespace {

// A bitmap file: header, 40-byte info header, palette, rows bottom-up padded to 4 bytes.
std::vector<uint8_t> bmp(int w, int h, int bits, const std::vector<uint32_t>& palette,
                         const std::vector<std::vector<uint8_t>>& rowsBottomUp) {
  std::vector<uint8_t> b;
  // Writes the n low bytes of v, lowest first, as the format stores its numbers: put(40, 4) gives
  // 40, 0, 0, 0.
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // Where the pixels begin: 54 without a palette, 54 + 4 * 4 = 70 with four colours.
  uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette.size()) * 4;
  b.push_back('B');
  b.push_back('M');
  // The file size and the reserved field stay zero, so decoding these files cannot depend on them.
  put(0, 4);
  put(0, 4);
  put(offset, 4);
  put(40, 4);
  put(static_cast<uint32_t>(w), 4);
  // A positive height is what marks the rows as stored bottom-up.
  put(static_cast<uint32_t>(h), 4);
  put(1, 2);
  put(static_cast<uint32_t>(bits), 2);
  // Compression, at byte 14 + 16 = 30 of the file; zero means uncompressed. The image size and the
  // two resolutions follow, also zero.
  put(0, 4);
  put(0, 4);
  put(0, 4);
  put(0, 4);
  put(static_cast<uint32_t>(palette.size()), 4);
  put(0, 4);
  // A colour written as 0xRRGGBB comes out as blue, green, red, zero, the order of a palette
  // entry: red becomes 0, 0, 255, 0.
  for (uint32_t c : palette) put(c, 4);
  // Padding is counted from the start of the pixels, because the offset itself need not be a
  // multiple of 4. A row of two 24-bit pixels has 6 bytes and gets 2 more.
  for (const auto& row : rowsBottomUp) {
    b.insert(b.end(), row.begin(), row.end());
    while ((b.size() - offset) % 4) b.push_back(0);
  }
  return b;
}

std::vector<uint8_t> pixels(const RgbImage& img) { return img.Pixels; }

}  // namespace

TEST(Bmp, DecodesEachDepthTopRowFirst) {
  // 2 x 2 images whose top row is red, white and bottom row is blue, black.
  const uint32_t red = 0xFF0000, white = 0xFFFFFF, blue = 0x0000FF, black = 0;
  // Red, green, blue per pixel, top row first, whereas the files hold blue first and the bottom
  // row first. In the 4-bit rows the high half of a byte is the left pixel, so 0x01 is red then
  // white.
  const std::vector<uint8_t> expected = {255, 0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 0};
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
  } cases[] = {
      {"24-bit", bmp(2, 2, 24, {}, {{255, 0, 0, 0, 0, 0}, {0, 0, 255, 255, 255, 255}})},
      {"32-bit", bmp(2, 2, 32, {}, {{255, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 255, 0, 255, 255, 255, 0}})},
      {"8-bit", bmp(2, 2, 8, {red, white, blue, black}, {{2, 3}, {0, 1}})},
      {"4-bit", bmp(2, 2, 4, {red, white, blue, black}, {{0x23}, {0x01}})},
      // 1-bit: palette index 1 = white; two colours only, so use white/black.
  };
  for (const auto& c : cases) {
    RgbImage img = DecodeBmp(c.file);
    EXPECT_EQ(img.Width, 2) << c.name;
    EXPECT_EQ(img.Height, 2) << c.name;
    EXPECT_EQ(pixels(img), expected) << c.name;
  }
  // 1-bit, 3 pixels wide: bits 1,0,1 on top and 0,1,0 below.
  RgbImage mono = DecodeBmp(bmp(3, 2, 1, {black, white}, {{0b01000000}, {0b10100000}}));
  // The highest bit is the leftmost pixel: 0b10100000 reads white, black, white, and the five low
  // bits lie outside the 3-pixel width.
  EXPECT_EQ(pixels(mono), (std::vector<uint8_t>{255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255,
                                                255, 255, 0, 0, 0}));
}

TEST(Bmp, RefusesWhatIsNotAnUncompressedBitmap) {
  auto rle = bmp(2, 2, 8, {0, 0}, {{0, 0}, {0, 0}});
  rle[30] = 1;  // BI_RLE8
  auto truncated = bmp(2, 2, 24, {}, {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
  // The file has 54 + 2 * 8 = 70 bytes. Dropping 4 takes the last row's 2 padding bytes and 2
  // bytes of real pixels, so the image is truly incomplete.
  truncated.resize(truncated.size() - 4);
  for (const auto& file : {std::vector<uint8_t>{'G', 'I', 'F'}, rle, truncated})
    EXPECT_THROW(DecodeBmp(file), Exception);
}

TEST(Pdf, SamePagesGiveTheSameBytes) {
  Document d;
  d.Title = "Relação";
  Page p;
  p.Items.push_back(TextItem{10, 10, 0, 0, "Emissão: ação", {}, TReportAlignment::Left, false, {}});
  p.Items.push_back(LineItem{10, 20, 200, 20, 0.2, {}});
  d.Pages.push_back(p);
  // Both renderings are compared whole, so anything that changes from call to call, such as a
  // running number or a random identifier, would fail here.
  std::string a = RenderPdf(d), b = RenderPdf(d);
  EXPECT_EQ(a.substr(0, 5), "%PDF-");
  EXPECT_EQ(a, b);
}

TEST(Page, WrapBreaksAtWordsAndCutsLongWords) {
  FontSpec f;
  f.Name = "Courier New";
  f.Size = 10;  // 6 points = 2.1167 mm per character
  // Room for nine characters; the extra 0.01 keeps rounding from pushing the ninth one out.
  double nine = TextWidth(f, "123456789") + 0.01;
  // "um dois" takes 7 characters, adding "tres" would make 12, and "tres quatro" needs 11, so each
  // of these breaks.
  EXPECT_EQ(WrapText(f, "um dois tres quatro", nine),
            (std::vector<std::string>{"um dois", "tres", "quatro"}));
  EXPECT_EQ(WrapText(f, "abcdefghijkl", nine), (std::vector<std::string>{"abcdefghi", "jkl"}));
  // A CR LF pair is one break and an empty line is kept; the next check shows that a lone CR or a
  // lone LF breaks as well.
  EXPECT_EQ(WrapText(f, "a\r\n\r\nb", nine), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(WrapText(f, "a\r\rb\nc", nine), (std::vector<std::string>{"a", "", "b", "c"}));
}

// The blanks typed between two words stay on their line; a run of blanks the
// line breaks at goes with the break.
TEST(Page, WrapKeepsTheBlanksBetweenWordsOfALine) {
  FontSpec f;
  f.Name = "Courier New";
  f.Size = 10;
  double nine = TextWidth(f, "123456789") + 0.01;
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } kCases[] = {
      {"de  conf", {"de  conf"}},
      {"um  dois tres", {"um  dois", "tres"}},
      {"oito1234   nove", {"oito1234", "nove"}},
      {"a  b   c", {"a  b   c"}},
      {"  um  dois  ", {"um  dois"}},
      {"abcdefghijkl  mn", {"abcdefghi", "jkl  mn"}},
  };
  // Blanks at the ends of the text go too: "  um  dois  " has 12 characters but returns as one
  // line of 8. After a long word is cut, its rest shares the line with what follows, as "jkl  mn"
  // does.
  for (const auto& c : kCases) EXPECT_EQ(WrapText(f, c.text, nine), c.lines) << c.text;
}

TEST(SpoolPrinterSink, WritesJobsInsideItsFolderAndRunsThePrintCommand) {
  namespace fs = std::filesystem;
  fs::path root = vorta::test::TempPath("spool");
  // cp needs its target directory to exist. The queue folder is not made here, so the sink has to
  // create it.
  fs::create_directories(root / "printed");
  SpoolPrinterSink sink;
  sink.Folder = (root / "queue").string();
  // The command gets the PDF's path as its last argument, without a shell.
  sink.PrintCommand = {"cp", "--target-directory=" + (root / "printed").string()};
  PrintJob job;
  job.Title = "../../Nota 1; rm -rf";
  job.Device = "Printer";
  job.Pdf = "%PDF-1.3 fake";
  job.Raw = "\x1b@x";
  sink.Submit(job);
  // One file for the PDF and one for the raw bytes; the job has no text.
  ASSERT_EQ(sink.LastFiles.size(), 2u);
  for (const auto& f : sink.LastFiles) EXPECT_EQ(fs::path(f).parent_path(), root / "queue") << f;
  // Dots, slashes, blanks and the semicolon each become an underscore while the hyphen stays, so
  // the title cannot lead out of the folder.
  EXPECT_EQ(fs::path(sink.LastFiles[0]).filename(), "1-______Nota_1__rm_-rf.pdf");
  EXPECT_TRUE(fs::exists(root / "printed" / fs::path(sink.LastFiles[0]).filename()));

  job.Device = "Preview";  // previews are never printed
  sink.Submit(job);
  // LastFiles describes the latest Submit, so the names of the job before are gone.
  EXPECT_TRUE(sink.LastFiles.empty());
  // This command does nothing but exit with a failure status, which Submit has to turn into an
  // exception.
  sink.PrintCommand = {"false"};
  job.Device = "Printer";
  EXPECT_THROW(sink.Submit(job), Exception);
  fs::remove_all(root);
}

// The clerk finds each job under the system's own words, and a later run
// (a sink of its own on the same folder) never overwrites an earlier one's.
TEST(SpoolPrinterSink, NamesJobsReadablyAndNumbersThemAcrossRuns) {
  namespace fs = std::filesystem;
  fs::path root = vorta::test::TempPath("spool_runs");
  PrintJob job;
  job.Device = "Printer";
  job.Title = "Nota Promissória Rural";
  job.Pdf = "%PDF-1.3 fake";
  job.Text = "texto";
  std::vector<std::string> nomes;
  // Each run has a new sink, so the next number has to come from what the folder already holds.
  // The files of one job share their number.
  for (int run = 0; run < 2; ++run) {
    SpoolPrinterSink sink;
    sink.Folder = root.string();
    sink.Submit(job);
    for (const auto& f : sink.LastFiles) nomes.push_back(fs::path(f).filename().string());
  }
  // The two stray bytes are not valid UTF-8 and become one underscore each, as does the
  // multiplication sign, although it takes two bytes. The title is cut at 60 characters: 13 up to
  // "2_", then 47 of the 80 letters.
  job.Title = std::string("Recibo \xff\xfe ×2 ") + std::string(80, 'a');
  SpoolPrinterSink sink;
  sink.Folder = root.string();
  sink.Submit(job);
  nomes.push_back(fs::path(sink.LastFiles[0]).filename().string());
  EXPECT_EQ(nomes, (std::vector<std::string>{
                       "1-Nota_Promissória_Rural.pdf", "1-Nota_Promissória_Rural.txt",
                       "2-Nota_Promissória_Rural.pdf", "2-Nota_Promissória_Rural.txt",
                       "3-Recibo_____2_" + std::string(47, 'a') + ".pdf"}));
  fs::remove_all(root);
}
