/*
 * Turns a Document into PDF bytes through libharu and measures text with the same library, so that
 * layout and output agree on widths. RenderPdf keeps one Renderer per document, opens a libharu
 * page for each model page and sends its items through std::visit to the matching draw overload,
 * which converts top-left millimetres to bottom-left points. Library errors are only recorded when
 * they happen; check() raises them later at chosen points. TextWidth works on a second, long-lived
 * document that a mutex guards.
 */
#include "platform/report/Pdf.h"

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"

namespace vorta {

namespace {

// An inch is 72 points or 25.4 mm, so the 210 mm of an A4 sheet become about 595.3 points.
constexpr double kPtPerMm = 72.0 / 25.4;

// libharu reports errors through a callback; throwing through its C frames
// is not safe, so the code is kept and checked after each document.
void onHpdfError(HPDF_STATUS error, HPDF_STATUS detail, void* user) {
  // The first error stays until check() clears it, because the calls after a failure tend to fail
  // as a consequence; a zero error code lets the detail stand in.
  auto* status = static_cast<HPDF_STATUS*>(user);
  if (*status == HPDF_OK) *status = error ? error : detail;
}

// Picks the family by substring of the lower-cased name, testing fixed pitch first: bold "Courier
// New" gives Courier-Bold, while "Arial" matches nothing and falls through to Helvetica.
std::string baseFontName(const FontSpec& font) {
  std::string name;
  for (char c : font.Name) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  enum { Sans, Serif, Mono } family = Sans;
  if (name.find("courier") != std::string::npos || name.find("mono") != std::string::npos ||
      name.find("fixedsys") != std::string::npos) {
    family = Mono;
  } else if (name.find("times") != std::string::npos || name.find("roman") != std::string::npos ||
             name.find("georgia") != std::string::npos) {
    family = Serif;
  }
  switch (family) {
    case Mono:
      return font.Bold ? (font.Italic ? "Courier-BoldOblique" : "Courier-Bold")
                       : (font.Italic ? "Courier-Oblique" : "Courier");
    case Serif:
      return font.Bold ? (font.Italic ? "Times-BoldItalic" : "Times-Bold")
                       : (font.Italic ? "Times-Italic" : "Times-Roman");
    default:
      return font.Bold ? (font.Italic ? "Helvetica-BoldOblique" : "Helvetica-Bold")
                       : (font.Italic ? "Helvetica-Oblique" : "Helvetica");
  }
}

// Holds one libharu document and the fonts loaded into it.
class HpdfDoc {
 public:
  // libharu keeps the address of status_ for the life of the document and writes to it from the
  // callback, so the object must stay where it is.
  HpdfDoc() : doc_(HPDF_New(&onHpdfError, &status_)) {
    if (!doc_) throw Exception("Não foi possível criar o documento PDF");
  }
  ~HpdfDoc() { HPDF_Free(doc_); }
  // A copy would free the same document twice and leave its callback writing into the other
  // object's status.
  HpdfDoc(const HpdfDoc&) = delete;
  HpdfDoc& operator=(const HpdfDoc&) = delete;

  HPDF_Doc get() const { return doc_; }
  // Fonts are cached by base name alone: size, scaling and underline are applied when drawing, so
  // specs differing just in those share one handle. The check comes before the insertion so that a
  // failed lookup is not remembered.
  HPDF_Font font(const FontSpec& spec) {
    std::string base = baseFontName(spec);
    auto it = fonts_.find(base);
    if (it != fonts_.end()) return it->second;
    HPDF_Font f = HPDF_GetFont(doc_, base.c_str(), "WinAnsiEncoding");
    check();
    fonts_.emplace(base, f);
    return f;
  }
  // Clears both the kept code and libharu's own error state before throwing, so the document can
  // be used again; the shared metrics document relies on this after a bad call.
  void check() {
    if (status_ != HPDF_OK) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "Erro ao gerar PDF (0x%04X)", static_cast<unsigned>(status_));
      status_ = HPDF_OK;
      HPDF_ResetError(doc_);
      throw Exception(buf);
    }
  }

 private:
  // Declared before doc_ so that it is initialised first: HPDF_New already receives its address
  // and may report through it.
  HPDF_STATUS status_ = HPDF_OK;
  HPDF_Doc doc_;
  std::map<std::string, HPDF_Font> fonts_;
};

// Metrics come from a document of their own, shared by every caller.
std::mutex gMetricsMutex;
// Built on the first call and kept until the process ends. Callers must hold gMetricsMutex, since
// the font cache and the libharu document change on use.
HpdfDoc& metricsDoc() {
  static HpdfDoc doc;
  return doc;
}

// libharu gives widths in thousandths of the font size: 5000 units at 10 pt and 50 % scaling make
// 25 points.
double widthPt(HPDF_Font font, const FontSpec& spec, const std::string& cp1252) {
  if (cp1252.empty()) return 0;
  HPDF_TextWidth tw = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(cp1252.data()),
                                          static_cast<HPDF_UINT>(cp1252.size()));
  return tw.width * spec.Size / 1000.0 * spec.Scaling / 100.0;
}

// Drawing state of one document. page and pageHeightPt must be set for the current page before any
// draw call, since y() and the drawing operators depend on them.
struct Renderer {
  HpdfDoc doc;
  HPDF_Page page = nullptr;
  double pageHeightPt = 0;
  // Image handles belong to doc and are reused across its pages. Width and height join the pixel
  // hash because the same bytes can form a 2x3 or a 3x2 raster.
  std::map<std::pair<size_t, std::pair<int, int>>, HPDF_Image> images;

  double x(double mm) const { return mm * kPtPerMm; }
  // PDF counts upwards from the bottom edge. Boxes therefore pass Y + Height, their lower edge on
  // the sheet, as the origin; lengths go through x(), which has no offset.
  double y(double mm) const { return pageHeightPt - mm * kPtPerMm; }

  void color(const Rgb& c, bool fill) {
    if (fill)
      HPDF_Page_SetRGBFill(page, c.R / 255.f, c.G / 255.f, c.B / 255.f);
    else
      HPDF_Page_SetRGBStroke(page, c.R / 255.f, c.G / 255.f, c.B / 255.f);
  }

  void draw(const TextItem& t) {
    if (t.Text.empty()) return;
    HPDF_Font font = doc.font(t.Font);
    std::string text = Utf8ToCp1252(t.Text);
    double w = widthPt(font, t.Font, text);
    double left = x(t.X);
    // Right and centre need a box to align in; without a width the text starts at X whatever its
    // alignment.
    if (t.Width > 0 && t.Alignment == TReportAlignment::Right) left = x(t.X + t.Width) - w;
    if (t.Width > 0 && t.Alignment == TReportAlignment::Center) left = x(t.X) + (x(t.Width) - w) / 2;
    // The model gives the top of the text but PDF places its baseline, so the font's ascent, in
    // thousandths of the size, is taken off.
    double baseline = y(t.Y) - HPDF_Font_GetAscent(font) * t.Font.Size / 1000.0;
    bool clip = t.Clip && t.Width > 0;
    if (clip) {
      // Only the characters that show in the box go on the page, so that the
      // PDF's text (a search, a copy, a reader) is what the clerk sees.
      const double boxLeft = x(t.X), boxRight = x(t.X + t.Width);
      auto charWidth = [&](size_t i) { return widthPt(font, t.Font, text.substr(i, 1)); };
      // Drops characters lying wholly outside the box from either end; one that straddles an edge
      // stays and the clip path cuts it. A right-aligned text of ten 10 pt characters in a 60 pt
      // box starts 40 pt before it, so the first four go.
      size_t first = 0, last = text.size();
      double start = left, end = left + w;
      while (first < last && start + charWidth(first) <= boxLeft) start += charWidth(first++);
      while (last > first && end - charWidth(last - 1) >= boxRight) end -= charWidth(--last);
      text = text.substr(first, last - first);
      left = start;
      w = end - start;
      // A PDF clip can be narrowed but not widened again, so the graphics state is saved here and
      // every way out below must restore it.
      HPDF_Page_GSave(page);
      double h = t.Height > 0 ? t.Height : LineHeight(t.Font);
      HPDF_Page_Rectangle(page, x(t.X), y(t.Y + h), x(t.Width), x(h));
      HPDF_Page_Clip(page);
      // Ends the path without painting it, which leaves the rectangle acting as a clip alone.
      HPDF_Page_EndPath(page);
    }
    color(t.Color, true);
    // Trimming may have removed everything; the saved state still has to be restored before
    // leaving.
    if (text.empty()) {
      if (clip) HPDF_Page_GRestore(page);
      return;
    }
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(t.Font.Size));
    if (t.Font.Scaling != 100)
      HPDF_Page_SetHorizontalScalling(page, static_cast<HPDF_REAL>(t.Font.Scaling));
    HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(baseline),
                      text.c_str());
    // Horizontal scaling outlives the text object, so without this the next text at 100 % would be
    // squeezed too.
    if (t.Font.Scaling != 100) HPDF_Page_SetHorizontalScalling(page, 100);
    HPDF_Page_EndText(page);
    if (t.Font.Underline) {
      color(t.Color, false);
      // The underline is a path and so has to follow EndText. At 12 pt it is 0.75 pt thick and 1.5
      // pt below the baseline.
      HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(t.Font.Size / 16));
      double uy = baseline - t.Font.Size / 8;
      HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(uy));
      HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(left + w), static_cast<HPDF_REAL>(uy));
      HPDF_Page_Stroke(page);
    }
    if (clip) HPDF_Page_GRestore(page);
  }

  void draw(const LineItem& l) {
    color(l.Color, false);
    HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(x(l.Weight)));
    HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(x(l.X1)), static_cast<HPDF_REAL>(y(l.Y1)));
    HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(x(l.X2)), static_cast<HPDF_REAL>(y(l.Y2)));
    HPDF_Page_Stroke(page);
  }

  void draw(const ShapeItem& s) {
    color(s.Color, false);
    if (s.Filled) color(s.Fill, true);
    HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(x(s.Weight)));
    auto px = static_cast<HPDF_REAL>(x(s.X));
    auto py = static_cast<HPDF_REAL>(y(s.Y + s.Height));
    auto pw = static_cast<HPDF_REAL>(x(s.Width));
    auto ph = static_cast<HPDF_REAL>(x(s.Height));
    if (s.Kind == TShapeKind::Ellipse) {
      HPDF_Page_Ellipse(page, px + pw / 2, py + ph / 2, pw / 2, ph / 2);
    } else {
      HPDF_Page_Rectangle(page, px, py, pw, ph);
    }
    // A filled shape of zero weight gets no outline. An unfilled one is stroked even at zero
    // weight, which PDF draws as the thinnest line the device has.
    if (s.Weight > 0 && s.Filled)
      HPDF_Page_FillStroke(page);
    else if (s.Filled)
      HPDF_Page_Fill(page);
    else
      HPDF_Page_Stroke(page);
  }

  void draw(const ImageItem& im) {
    if (im.Image.Empty()) return;
    // A logo repeated on every page is stored once.
    size_t key = std::hash<std::string_view>{}(std::string_view(
        reinterpret_cast<const char*>(im.Image.Pixels.data()), im.Image.Pixels.size()));
    auto id = std::make_pair(key, std::make_pair(im.Image.Width, im.Image.Height));
    auto it = images.find(id);
    if (it == images.end()) {
      // No length is passed: libharu reads Width * Height * 3 bytes, so Pixels must hold that
      // many.
      HPDF_Image img = HPDF_LoadRawImageFromMem(
          doc.get(), im.Image.Pixels.data(), static_cast<HPDF_UINT>(im.Image.Width),
          static_cast<HPDF_UINT>(im.Image.Height), HPDF_CS_DEVICE_RGB, 8);
      // Checked before caching, so that a failed load leaves no entry behind for later pages.
      doc.check();
      it = images.emplace(id, img).first;
    }
    HPDF_Page_DrawImage(page, it->second, static_cast<HPDF_REAL>(x(im.X)),
                        static_cast<HPDF_REAL>(y(im.Y + im.Height)),
                        static_cast<HPDF_REAL>(x(im.Width)), static_cast<HPDF_REAL>(x(im.Height)));
  }

  void draw(const BarsItem& b) {
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    double pos = b.X;
    // All bars join one path that is filled once at the end. Widths 2, 1, 3 at 0.33 mm give a bar
    // to 0.66, a space to 0.99 and a bar to 1.98 mm from X.
    for (size_t i = 0; i < b.Widths.size(); ++i) {
      double w = b.Widths[i] * b.ModuleWidth;
      if (i % 2 == 0)
        HPDF_Page_Rectangle(page, static_cast<HPDF_REAL>(x(pos)),
                            static_cast<HPDF_REAL>(y(b.Y + b.Height)), static_cast<HPDF_REAL>(x(w)),
                            static_cast<HPDF_REAL>(x(b.Height)));
      pos += w;
    }
    HPDF_Page_Fill(page);
  }
};

}  // namespace

double TextWidth(const FontSpec& font, const std::string& text) {
  std::lock_guard lock(gMetricsMutex);
  HpdfDoc& doc = metricsDoc();
  return widthPt(doc.font(font), font, Utf8ToCp1252(text)) / kPtPerMm;
}

// Taken as 1.15 times the size without asking the font: 10 pt gives 11.5 pt, about 4.06 mm.
double LineHeight(const FontSpec& font) { return font.Size * 1.15 / kPtPerMm; }

std::string RenderPdf(const Document& document) {
  Renderer r;
  HPDF_Doc doc = r.doc.get();
  HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
  HPDF_SetInfoAttr(doc, HPDF_INFO_PRODUCER, "vorta");
  if (!document.Title.empty())
    HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, Utf8ToCp1252(document.Title).c_str());
  for (const Page& p : document.Pages) {
    r.page = HPDF_AddPage(doc);
    HPDF_Page_SetWidth(r.page, static_cast<HPDF_REAL>(p.Width * kPtPerMm));
    HPDF_Page_SetHeight(r.page, static_cast<HPDF_REAL>(p.Height * kPtPerMm));
    r.pageHeightPt = p.Height * kPtPerMm;
    for (const PageItem& item : p.Items) std::visit([&](const auto& it) { r.draw(it); }, item);
    // Drawing errors surface here, after all items of the page, and abandon the whole document.
    r.doc.check();
  }
  if (document.Pages.empty()) HPDF_AddPage(doc);  // a PDF needs one page
  HPDF_SaveToStream(doc);
  r.doc.check();
  std::string out(HPDF_GetStreamSize(doc), '\0');
  // Goes in as the room available and comes back as the bytes read, which then trims the string.
  HPDF_UINT32 size = static_cast<HPDF_UINT32>(out.size());
  HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(out.data()), &size);
  out.resize(size);
  r.doc.check();
  return out;
}

void SavePdf(const Document& document, const std::string& path) {
  // Rendered before the file is opened, so a failed rendering leaves an existing file untouched.
  std::string bytes = RenderPdf(document);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw Exception("Não foi possível criar o arquivo " + path);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw Exception("Não foi possível gravar o arquivo " + path);
}

}  // namespace vorta
