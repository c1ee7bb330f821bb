/*
 * Records text on a grid of rows and columns and turns the recorded pages into ESC/P bytes, plain
 * text or a PDF. Abrir starts a job with one empty page; the Imp methods all go through place,
 * which writes to the last page and removes what the new text covers. Fechar builds the outputs
 * and submits them, after a preview if one is wanted. gerarTXT delivers the job as a text file
 * instead, after which Fechar sends nothing.
 */
#include "platform/report/RDprint.h"

#include <algorithm>
#include <fstream>

#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/report/Pdf.h"

namespace vorta {

namespace {

// Pitches 10, 12, 15, 17 and 20 give widths of 102, 85, 68, 60 and 51 units, so positions add up
// without rounding.
constexpr int kUnitsPerInch = 1020;  // every pitch's character width is a whole number of these
constexpr char ESC = 27;

int pitchOf(TFonteTamanho f) {
  switch (f) {
    // Five characters per inch is ten with double width; callers add the doubling themselves.
    case S05cpp:
    case S10cpp:
      return 10;
    case S12cpp:
      return 12;
    case S15cpp:
      return 15;
    case S17cpp:
      return 17;
    case S20cpp:
      return 20;
  }
  return 10;
}

int lpiOf(TLPP l) { return l == Oito ? 8 : 6; }

// Accented letters of Windows-1252 and their plain forms, for printers
// without a code page of accents.
char plainLetter(unsigned char c) {
  // The two strings run in parallel, so they must keep the same length and order. A byte not
  // listed is returned unchanged.
  static const char* kFrom =
      "\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1\xD2"
      "\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8"
      "\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF1\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC"
      "\xFD\xFF\xAA\xBA";
  static const char* kTo = "AAAAAACEEEEIIIINOOOOOUUUUYaaaaaaceeeeiiiinooooouuuuyyao";
  for (int i = 0; kFrom[i]; ++i)
    if (static_cast<unsigned char>(kFrom[i]) == c) return kTo[i];
  return static_cast<char>(c);
}

// Printer state as ESC/P commands change it.
struct EscState {
  int base = 10;  // 10, 12 or 15 characters per inch before condensing
  bool condensed = false, expanded = false, bold = false, italic = false, underline = false;
};

// Sends just the differences between the two states, so s must mirror what the printer has
// received so far. When condensing changes along with the base pitch, it goes off before the pitch
// command and on after it. From plain 10 cpi to bold 17 cpi this writes SI and ESC E.
void switchTo(std::string& out, EscState& s, const EscState& want) {
  if (s.condensed && !want.condensed) out += '\x12';  // DC2
  if (s.base != want.base) {
    out += ESC;
    out += want.base == 12 ? 'M' : want.base == 15 ? 'g' : 'P';
  }
  if (!s.condensed && want.condensed) out += '\x0F';  // SI
  if (s.expanded != want.expanded) out += std::string{ESC, 'W', want.expanded ? '1' : '0'};
  if (s.bold != want.bold) out += std::string{ESC, want.bold ? 'E' : 'F'};
  if (s.italic != want.italic) out += std::string{ESC, want.italic ? '4' : '5'};
  if (s.underline != want.underline) out += std::string{ESC, '-', want.underline ? '1' : '0'};
  s = want;
}

EscState stateFor(int pitch, bool expanded, bool bold, bool italic, bool underline) {
  EscState s;
  // The printer has no direct command here for 17 and 20: they are 10 and 12 characters per inch
  // with condensing on.
  s.base = pitch == 17 ? 10 : pitch == 20 ? 12 : pitch;
  s.condensed = pitch == 17 || pitch == 20;
  s.expanded = expanded;
  s.bold = bold;
  s.italic = italic;
  s.underline = underline;
  return s;
}

}  // namespace

TRDprint::TRDprint() = default;
TRDprint::~TRDprint() = default;

// Width of one grid column, set by the default font alone: 85 units at 12 cpi, 204 at 5 cpi.
// Columns keep this width whatever pitch a single text is printed in.
int TRDprint::columnWidth() const {
  return kUnitsPerInch / pitchOf(FonteTamanhoPadrao) * (FonteTamanhoPadrao == S05cpp ? 2 : 1);
}

void TRDprint::Abrir() {
  pages_.assign(1, RDPage{});
  open_ = true;
  delivered_ = false;
  printer_.clear();
  // Copies, title and printer belong to the job from here on. A Setup during the job replaces the
  // printer and the copies, and the next Abrir resets them.
  copies_ = NumerodeCopias;
  title_ = Titulo;
}

bool TRDprint::Setup() {
  PrintSetupRequest req;
  req.Title = Titulo;
  req.Copies = NumerodeCopias;
  req.Preview = OpcoesPreview.Preview;
  req.OfferPageRange = false;
  req.OfferPreview = true;
  PrinterChoice c = CurrentPrintDialogs().ChoosePrinter(req);
  // A cancelled dialog leaves the printer, the copies and the preview switch as they were.
  if (!c.Confirmed) return false;
  printer_ = c.PrinterName;
  copies_ = c.Copies;
  OpcoesPreview.Preview = c.Preview;
  return true;
}

// Merges the call's styles with the default ones and settles on one pitch. If several are given
// the first in this chain wins, and normal counts as an explicit 10 cpi.
TRDprint::Run TRDprint::runOf(TFontes fontes) const {
  fontes = fontes + FonteEstiloPadrao;
  Run run;
  run.pitch = fontes.Has(comp12)   ? 12
              : fontes.Has(comp15) ? 15
              : fontes.Has(comp17) ? 17
              : fontes.Has(comp20) ? 20
              : fontes.Has(normal) ? 10
                                   : pitchOf(FonteTamanhoPadrao);
  // A text with a pitch of its own is free of the default's double width: under S05cpp, comp17
  // prints at plain 17 cpi unless expandido is also given.
  const bool ownPitch = fontes.Has(comp12) || fontes.Has(comp15) || fontes.Has(comp17) ||
                        fontes.Has(comp20) || fontes.Has(normal);
  run.expanded = fontes.Has(expandido) || (!ownPitch && FonteTamanhoPadrao == S05cpp);
  run.bold = fontes.Has(negrito);
  run.italic = fontes.Has(italico);
  run.underline = fontes.Has(sublinhado);
  return run;
}

// Adds one text to the last page. Each run carries two positions: x in units, for paper, and cell,
// a column count with one column per character, for plain text. They drift apart when the text's
// pitch differs from the grid's.
void TRDprint::place(int linha, int coluna, const std::u16string& text, TFontes fontes,
                     TReportAlignment align) {
  if (!open_) throw Exception("A impressão não foi iniciada (Abrir)");
  if (linha < 0) throw Exception("Linha inválida: " + std::to_string(linha));
  Run run = runOf(fontes);
  run.text = text;
  int len = static_cast<int>(text.size());
  int colW = columnWidth();
  switch (align) {
    case TReportAlignment::Left:
      run.cell = coluna - 1;
      run.x = (coluna - 1) * colW;
      break;
    case TReportAlignment::Right:
      // Here coluna is the column the text ends in. Five characters 102 units wide ending in
      // column 20 of a 10 cpi grid get cell 15 and x 2040 - 510 = 1530.
      run.cell = coluna - len;
      run.x = coluna * colW - len * run.charWidth();
      break;
    case TReportAlignment::Center:
      run.cell = coluna - 1 - len / 2;
      // Centres on the middle of the column: ten such characters at column 40 start at 3978 - 459
      // = 3519 units, 34.5 columns in, while cell has to settle for 34.
      run.x = (coluna - 1) * colW + (colW - len * run.charWidth()) / 2;
      break;
  }
  // Cut what falls left of the page. What runs past its last column stays:
  // the customers' forms are wider than the columns the layouts count, and
  // a printer's carriage prints it.
  while (!run.text.empty() && (run.x < 0 || run.cell < 0)) {
    // Both positions move on with each letter removed. Neither may stay negative, since the text
    // output uses cell as an unsigned index.
    run.text.erase(0, 1);
    run.x += run.charWidth();
    ++run.cell;
  }

  RDPage& page = pages_.back();
  if (page.lines.size() <= static_cast<size_t>(linha)) page.lines.resize(linha + 1);
  Line& line = page.lines[linha];
  // Set even when no text is left, so printing an empty string still marks the row as used and
  // fixes its spacing.
  line.lpi = lpiOf(TamanhoQteLPP);
  if (run.text.empty()) return;
  // What the new text covers disappears from the texts under it.
  int a = run.x, b = run.end();
  std::vector<Run> kept;
  for (Run& old : line.runs) {
    int w = old.charWidth();
    Run piece = old;
    piece.text.clear();
    for (size_t i = 0; i < old.text.size(); ++i) {
      int cs = old.x + static_cast<int>(i) * w;
      bool covered = cs < b && cs + w > a;
      if (covered) {
        // A covered character closes the current piece; the next uncovered one opens another with
        // its own x and cell.
        if (!piece.text.empty()) kept.push_back(piece);
        piece.text.clear();
        continue;
      }
      if (piece.text.empty()) {
        piece.x = cs;
        piece.cell = old.cell + static_cast<int>(i);
      }
      piece.text += old.text[i];
    }
    if (!piece.text.empty()) kept.push_back(piece);
  }
  kept.push_back(std::move(run));
  // No two runs of a line overlap in x after this, which lets the outputs below print them left to
  // right.
  line.runs = std::move(kept);
}

void TRDprint::Imp(int linha, int coluna, const std::string& texto) {
  place(linha, coluna, Utf8ToUtf16(texto), {}, TReportAlignment::Left);
}

void TRDprint::ImpF(int linha, int coluna, const std::string& texto, TFontes fontes) {
  place(linha, coluna, Utf8ToUtf16(texto), fontes, TReportAlignment::Left);
}

void TRDprint::ImpD(int linha, int coluna, const std::string& texto, TFontes fontes) {
  place(linha, coluna, Utf8ToUtf16(texto), fontes, TReportAlignment::Right);
}

void TRDprint::ImpC(int linha, int coluna, const std::string& texto, TFontes fontes) {
  place(linha, coluna, Utf8ToUtf16(texto), fontes, TReportAlignment::Center);
}

// Looks at the last page alone. A row not reached yet and a row holding just blanks both count as
// empty.
bool TRDprint::LinhaEmBranco(int linha) const {
  if (pages_.empty() || linha < 0 || static_cast<size_t>(linha) >= pages_.back().lines.size())
    return true;
  for (const Run& r : pages_.back().lines[static_cast<size_t>(linha)].runs)
    if (r.text.find_first_not_of(u' ') != std::u16string::npos) return false;
  return true;
}

// Tests the place where ImpF would put the text, without printing it. Blanks already on the paper
// are ignored, but the new text counts over its full length, its own blanks included.
bool TRDprint::TrechoEmBranco(int linha, int coluna, const std::string& texto,
                              TFontes fontes) const {
  if (pages_.empty() || linha < 0 || static_cast<size_t>(linha) >= pages_.back().lines.size())
    return true;
  Run novo = runOf(fontes);
  novo.text = Utf8ToUtf16(texto);
  novo.x = (coluna - 1) * columnWidth();
  for (const Run& r : pages_.back().lines[static_cast<size_t>(linha)].runs)
    for (size_t i = 0; i < r.text.size(); ++i) {
      if (r.text[i] == u' ') continue;
      const int de = r.x + r.charWidth() * static_cast<int>(i);
      if (de < novo.end() && de + r.charWidth() > novo.x) return false;
    }
  return true;
}

// Counts whole characters that fit from coluna up to, but not including, ate. Columns 1 to 11 at
// 10 cpi leave 1020 units, room for 17 characters of 60 units; an empty or reversed span gives 0.
int TRDprint::LetrasAte(int coluna, int ate, TFontes fontes) const {
  const int sala = (ate - coluna) * columnWidth();
  return sala > 0 ? sala / runOf(fontes).charWidth() : 0;
}

void TRDprint::Novapagina() {
  if (!open_) throw Exception("A impressão não foi iniciada (Abrir)");
  // Earlier pages can no longer be printed on, since place works on the last one.
  pages_.emplace_back();
}

// Row 0 is output just when something was placed on it; otherwise the page starts at row 1, so
// layouts counting from 1 get no blank line on top.
int TRDprint::firstRow(const RDPage& page) const {
  return !page.lines.empty() && page.lines[0].lpi != 0 ? 0 : 1;
}

// Gives every row a non-zero spacing, which Documento divides by. Untouched rows repeat the one
// above: 0, 0, 6, 0, 8 becomes 6, 6, 6, 6, 8. A page without any takes the current setting.
std::vector<int> TRDprint::spacings(const RDPage& page) const {
  std::vector<int> lpi(page.lines.size());
  int last = 0;
  for (size_t i = 0; i < page.lines.size(); ++i) {
    if (page.lines[i].lpi) last = page.lines[i].lpi;
    lpi[i] = last;
  }
  // Lines above the first one printed take its spacing.
  int first = 0;
  for (int v : lpi)
    if (v) {
      first = v;
      break;
    }
  if (!first) first = lpiOf(TamanhoQteLPP);
  for (int& v : lpi)
    if (!v) v = first;
  return lpi;
}

std::string TRDprint::Texto() const {
  std::string out;
  for (size_t p = 0; p < pages_.size(); ++p) {
    // Form feeds part the pages, so none follows the last one, unlike in the printer's stream.
    if (p > 0) out += '\f';
    const RDPage& page = pages_[p];
    for (size_t l = static_cast<size_t>(firstRow(page)); l < page.lines.size(); ++l) {
      std::u16string row;
      for (const Run& r : page.lines[l].runs) {
        // Runs are placed by cell, so their order matters just where different pitches make them
        // share columns: the later run then overwrites the earlier.
        size_t end = static_cast<size_t>(r.cell) + r.text.size();
        if (row.size() < end) row.resize(end, u' ');
        row.replace(static_cast<size_t>(r.cell), r.text.size(), r.text);
      }
      while (!row.empty() && row.back() == u' ') row.pop_back();
      out += Utf16ToUtf8(row);
      out += '\n';
    }
  }
  return out;
}

std::string TRDprint::encode(const std::u16string& text) const {
  // Converted first, because plainLetter works on single Windows-1252 bytes.
  std::string bytes = Utf8ToCp1252(Utf16ToUtf8(text));
  if (Acentuacao == SemAcento)
    for (char& c : bytes) c = plainLetter(static_cast<unsigned char>(c));
  return bytes;
}

// Writes the job as an ESC/P stream, row by row, tracking the printer's font state, its line
// spacing and the head's position so that a command goes out when something has to change.
std::string TRDprint::BytesImpressora() const {
  std::string out{ESC, '@'};
  int defPitch = pitchOf(FonteTamanhoPadrao);
  bool defExpanded = FonteTamanhoPadrao == S05cpp;
  // The grid's own font without styles. Blanks printed in it are exactly one column wide and are
  // not underlined.
  EscState neutral = stateFor(defPitch, defExpanded, false, false, false);
  EscState state;  // after the reset: 10 cpi, nothing on
  int colW = columnWidth();
  int spacing = 0;
  for (const RDPage& page : pages_) {
    std::vector<int> lpi = spacings(page);
    if (spacing == 0) {  // the job starts with the spacing of its first page
      size_t first = static_cast<size_t>(firstRow(page));
      spacing = first < lpi.size() ? lpi[first] : lpiOf(TamanhoQteLPP);
      out += std::string{ESC, spacing == 8 ? '0' : '2'};
      switchTo(out, state, neutral);
    }
    for (size_t l = static_cast<size_t>(firstRow(page)); l < page.lines.size(); ++l) {
      std::vector<const Run*> runs;
      for (const Run& r : page.lines[l].runs) runs.push_back(&r);
      // Runs are stored in the order they were printed, but the head should cross the line once,
      // from left to right.
      std::sort(runs.begin(), runs.end(), [](const Run* a, const Run* b) { return a->x < b->x; });
      int head = 0;
      for (const Run* r : runs) {
        if (r->x != head) {
          switchTo(out, state, neutral);
          // Spaces serve when both ends of the gap lie on column borders and the target is ahead
          // of the head.
          if (r->x > head && head % colW == 0 && r->x % colW == 0) {
            out.append(static_cast<size_t>((r->x - head) / colW), ' ');
          } else {  // off the column grid: absolute position in 1/60 inch
            // A sixtieth of an inch is 17 units, and adding 8 rounds to the nearest: 1530 units
            // become 90, an inch and a half. The command takes the low byte first.
            int pos = (r->x + kUnitsPerInch / 120) / (kUnitsPerInch / 60);
            out +=
                std::string{ESC, '$', static_cast<char>(pos & 0xFF), static_cast<char>(pos >> 8)};
          }
        }
        switchTo(out, state, stateFor(r->pitch, r->expanded, r->bold, r->italic, r->underline));
        out += encode(r->text);
        head = r->end();
      }
      switchTo(out, state, neutral);
      // Spacing governs the feed that ends a row, so the change has to go out before the line
      // break.
      if (lpi[l] != spacing) {
        spacing = lpi[l];
        out += std::string{ESC, spacing == 8 ? '0' : '2'};
      }
      out += "\r\n";
    }
    // Sent after the last page too, so that the printer ejects it.
    out += '\f';
  }
  return out;
}

Document TRDprint::Documento() const {
  constexpr double kMmPerInch = 25.4;
  Document doc;
  doc.Title = title_.empty() ? Titulo : title_;
  int colW = columnWidth();
  // The width is the larger of the nominal columns and the furthest text on any page, so all pages
  // share one grid width.
  int widest = TamanhoQteColunas * colW;
  for (const RDPage& page : pages_)
    for (const Line& line : page.lines)
      for (const Run& r : line.runs) widest = std::max(widest, r.end());
  double gridWidth = widest * kMmPerInch / kUnitsPerInch;
  for (const RDPage& page : pages_) {
    Page out;  // A4 portrait
    std::vector<int> lpi = spacings(page);
    int first = firstRow(page);
    double gridHeight = 0;
    // Short pages are measured as if they had all their nominal rows, so they are not scaled
    // differently from full ones. The extra one is there because rows are normally counted from 1.
    int rows = std::max(static_cast<int>(page.lines.size()), TamanhoQteLinhas + 1);
    for (int l = first; l < rows; ++l)
      gridHeight +=
          kMmPerInch / (static_cast<size_t>(l) < lpi.size() ? lpi[l] : lpiOf(TamanhoQteLPP));
    double scale = 1;
    if (ReduzParaCaber) {
      // Shrinks but does not enlarge, by the tighter of the two directions. Eighty columns at 10
      // cpi are 203.2 mm; a margin of 5 mm leaves 200, a scale of about 0.98.
      scale = std::min(
          {1.0, (out.Width - 2 * Margem) / gridWidth, (out.Height - 2 * Margem) / gridHeight});
    }
    double y = Margem;
    for (size_t l = static_cast<size_t>(first); l < page.lines.size(); ++l) {
      double height = kMmPerInch / lpi[l] * scale;
      // A character cell is as tall as a sixth of an inch at most.
      double size = std::min(12.0, 72.0 / lpi[l]) * scale;
      for (const Run& r : page.lines[l].runs) {
        TextItem t;
        t.X = Margem + r.x * kMmPerInch / kUnitsPerInch * scale;
        // Centres the text in its row, counting its height as 0.9 of the font size and converting
        // points to millimetres.
        t.Y = y + (height - size * 0.9 / (72 / kMmPerInch)) / 2;
        t.Text = Utf16ToUtf8(r.text);
        t.Font.Name = "Courier New";
        t.Font.Size = size;
        t.Font.Bold = r.bold;
        t.Font.Italic = r.italic;
        t.Font.Underline = r.underline;
        // Courier is 0.6 em wide; scale it to the run's pitch.
        double wantPt = 72.0 / r.pitch * (r.expanded ? 2 : 1) * scale;
        // At 6 lines per inch the font is 12 pt and a character 7.2 pt wide. A 17 cpi text wants
        // 72 / 17 = 4.24 pt, hence about 59 %; 10 cpi comes out at 100 %.
        t.Font.Scaling = wantPt / (0.6 * size) * 100;
        out.Items.push_back(std::move(t));
      }
      y += height;
    }
    doc.Pages.push_back(std::move(out));
  }
  return doc;
}

// Writes the pages to a file in Windows-1252 and submits the same text as a job. The job stays
// open.
void TRDprint::gerarTXT(const std::string& arquivo) {
  // The file gives each character one column, whatever its pitch: a
  // condensed text takes more columns of the file than of the paper, so the
  // text printed after it on the line would cover its end. Nothing of a line
  // overlaps on the paper (a text covers what lies under it as it is
  // placed), so each text goes into the file whole, in the order of the
  // paper; one that would land on the text before it moves right, one blank
  // after it, and a text's leading blanks write nothing.
  std::string text;
  for (size_t p = 0; p < pages_.size(); ++p) {
    if (p > 0) text += '\f';
    const RDPage& page = pages_[p];
    for (size_t l = static_cast<size_t>(firstRow(page)); l < page.lines.size(); ++l) {
      std::vector<const Run*> runs;
      for (const Run& r : page.lines[l].runs) runs.push_back(&r);
      std::stable_sort(runs.begin(), runs.end(),
                       [](const Run* a, const Run* b) { return a->x < b->x; });
      std::u16string row;
      int livre = 0;  // the first column after the last text written
      for (const Run* r : runs) {
        const size_t primeiro = r->text.find_first_not_of(u' ');
        if (primeiro == std::u16string::npos) continue;
        const size_t ultimo = r->text.find_last_not_of(u' ');
        int inicio = r->cell;
        // With column 20 as the first free one, a text due at 18 starts at 21, leaving 20 blank;
        // the shift is measured from its first visible letter.
        if (inicio + static_cast<int>(primeiro) < livre)
          inicio = livre + 1 - static_cast<int>(primeiro);
        const size_t fim = static_cast<size_t>(inicio) + ultimo + 1;
        if (row.size() < fim) row.resize(fim, u' ');
        row.replace(static_cast<size_t>(inicio) + primeiro, ultimo + 1 - primeiro,
                    r->text.substr(primeiro, ultimo + 1 - primeiro));
        livre = static_cast<int>(fim);
      }
      text += Utf16ToUtf8(row);
      text += '\n';
    }
  }
  std::string bytes;
  // Line ends become CR LF in the file alone; the submitted job keeps the bare LF.
  for (char c : text) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
  bytes = Utf8ToCp1252(bytes);
  std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Also catches a file that could not be opened, since writing to such a stream fails.
  if (!f) throw Exception("Não foi possível gravar o arquivo " + arquivo);
  PrintJob job;
  job.Title = title_;
  job.Device = "TextFile";
  job.PageCount = PaginaAtual();
  job.PdfPath = arquivo;
  job.Text = text;
  CurrentPrinterSink().Submit(std::move(job));
  // Makes the later Fechar close the job without printing it again.
  delivered_ = true;
}

// Closes the job unsent: a later Fechar returns at once. The pages stay readable until the next
// Abrir.
void TRDprint::Descartar() { open_ = false; }

void TRDprint::Fechar() {
  if (!open_) return;
  // Cleared before any output is built, so a second call does nothing even if this one raises.
  open_ = false;
  if (delivered_) return;
  PrintJob job;
  job.Title = title_;
  job.PrinterName = UsaGerenciadorImpr ? printer_ : PortaComunicacao;
  job.Copies = copies_;
  job.PageCount = PaginaAtual();
  job.Text = Texto();
  job.Raw = BytesImpressora();
  Document doc = Documento();
  job.Pdf = RenderPdf(doc);
  if (OpcoesPreview.Preview) {
    // A copy, because the job itself may still go to the printer after the preview.
    PrintJob preview = job;
    preview.Device = "Preview";
    CurrentPrinterSink().Submit(std::move(preview));
    PreviewRequest req;
    req.Title = title_;
    // Points at a local document, so the dialog may use it just until ShowPreview returns.
    req.Pages = &doc;
    req.PrintButton = OpcoesPreview.BotaoImprimir;
    req.SetupButton = OpcoesPreview.MostrarSETUP;
    // The preview's set-up is the job's own: the printer and the copies
    // chosen there are the ones a print from the preview goes to. The job
    // is already in its preview, which the set-up's switch leaves as it is.
    req.Setup = [this] {
      const bool previa = OpcoesPreview.Preview;
      const bool escolheu = Setup();
      OpcoesPreview.Preview = previa;
      return escolheu;
    };
    req.Text = job.Text;
    bool printed = CurrentPrintDialogs().ShowPreview(req);
    // Printing needs both the dialog's answer and an active print button; otherwise the job ends
    // with its preview.
    if (!printed || OpcoesPreview.BotaoImprimir != TPreviewButton::Ativo) return;
    // Read again because Setup may have changed the printer and the copies while the preview was
    // open.
    job.PrinterName = UsaGerenciadorImpr ? printer_ : PortaComunicacao;
    job.Copies = copies_;
  }
  job.Device = "Printer";
  CurrentPrinterSink().Submit(std::move(job));
}

}  // namespace vorta
