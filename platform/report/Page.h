#pragma once
// The page model every report and print of the system renders through:
// pages in millimetres with positioned items, measured from the top-left
// corner of the sheet. Renderers (PDF, text dump) read it; nothing in it
// knows where the pages came from.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vorta {

enum class TOrientation { Portrait, Landscape };

struct PaperSize {
  double Width = 210;  // mm, portrait
  double Height = 297;
};

// Named papers the reports choose ("A4", "Letter", "Legal", "A3", "A5").
// An unknown name raises Exception.
PaperSize PaperByName(const std::string& name);
// Defines (or redefines) a paper of the printer under a name of its own, as a
// custom form is defined on a printer: reports naming it print on that size.
void DefinePaper(const std::string& name, PaperSize size);

struct FontSpec {
  std::string Name = "Arial";  // mapped to a PDF base font by family
  double Size = 10;            // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  // Horizontal scaling in percent: fixed-pitch printing squeezes or stretches
  // characters to a pitch without changing their height.
  double Scaling = 100;
  bool operator==(const FontSpec&) const = default;
};

enum class TReportAlignment { Left, Right, Center };

struct Rgb {
  uint8_t R = 0, G = 0, B = 0;
  bool operator==(const Rgb&) const = default;
};

// A text: its box is (X, Y, Width, Height); the text sits at the box's top,
// aligned inside its width. With Clip the text is cut at the box, otherwise a
// width of 0 means "as wide as the text" (left-aligned at X).
struct TextItem {
  double X = 0, Y = 0, Width = 0, Height = 0;
  std::string Text;  // UTF-8, one line
  FontSpec Font;
  TReportAlignment Alignment = TReportAlignment::Left;
  bool Clip = false;
  Rgb Color;
};

struct LineItem {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Weight = 0.2;  // mm
  Rgb Color;
};

enum class TShapeKind { Rectangle, RoundRect, Ellipse };

struct ShapeItem {
  double X = 0, Y = 0, Width = 0, Height = 0;
  TShapeKind Kind = TShapeKind::Rectangle;
  double Weight = 0.2;
  bool Filled = false;
  Rgb Fill{255, 255, 255};
  Rgb Color;
};

// An RGB raster (3 bytes per pixel, rows from the top).
struct RgbImage {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Pixels;
  bool Empty() const { return Width == 0 || Height == 0; }
};

struct ImageItem {
  double X = 0, Y = 0, Width = 0, Height = 0;  // the image is stretched to the box
  RgbImage Image;
};

// Bar-code bars: widths in modules from the left, alternating bar, space,
// bar..., the first a bar. The encoder that yields them lives elsewhere.
struct BarsItem {
  double X = 0, Y = 0, Height = 0;
  double ModuleWidth = 0.33;  // mm
  std::vector<int> Widths;
};

using PageItem = std::variant<TextItem, LineItem, ShapeItem, ImageItem, BarsItem>;

struct Page {
  double Width = 210, Height = 297;  // mm, as the sheet lies
  std::vector<PageItem> Items;
};

struct Document {
  std::string Title;
  std::vector<Page> Pages;
};

// Width in mm of one line of text in a font, from the PDF base font metrics
// that the renderer uses (so alignment and word wrap agree with the output).
double TextWidth(const FontSpec& font, const std::string& text);
// Ascent-to-descent height of a line in mm.
double LineHeight(const FontSpec& font);

// Words of text broken into lines no wider than width (mm); explicit line
// breaks (CR LF, LF) are kept; a single word wider than the width is cut.
std::vector<std::string> WrapText(const FontSpec& font, const std::string& text, double width);

}  // namespace vorta
