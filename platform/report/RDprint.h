#pragma once
// The fixed-position character printer: a job of pages, each a grid of lines
// by columns in the default pitch, on which layouts place texts. Lines and
// columns count from 1; line 0 is accepted (headers counted from 0) and sits
// above line 1. A text placed later overwrites whatever it covers on its line.
//
// Geometry: a column is one character of the default pitch
// (`FonteTamanhoPadrao`); a text starts at its column and its characters are
// as wide as its own pitch (condensed 17 is narrower, expanded twice as wide).
// Each line keeps the spacing (`TamanhoQteLPP`) in effect when text was last
// placed on it; an empty line takes the spacing of the line above it. A page's
// rows start at line 0 when anything was placed there, else at line 1.
//
// Outputs: plain text (one character per column from each text's column,
// whatever the pitch), a PDF in Courier honouring pitches and spacings, and an
// ESC/P byte stream in Windows-1252 for dot-matrix printers.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/report/Page.h"
#include "platform/report/Printer.h"

namespace vorta {

enum TTipoFonte { normal, negrito, italico, sublinhado, expandido, comp12, comp15, comp17, comp20 };

// A set of font styles, written as the layouts write it: {negrito, comp17}.
class TFontes {
 public:
  TFontes() = default;
  TFontes(std::initializer_list<TTipoFonte> fonts) {
    for (TTipoFonte f : fonts) bits_ |= bit(f);
  }
  bool Has(TTipoFonte f) const { return (bits_ & bit(f)) != 0; }
  TFontes operator+(const TFontes& o) const { return TFontes(bits_ | o.bits_); }
  bool operator==(const TFontes&) const = default;

 private:
  explicit TFontes(uint16_t bits) : bits_(bits) {}
  static uint16_t bit(TTipoFonte f) { return static_cast<uint16_t>(1u << f); }
  uint16_t bits_ = 0;
};

enum TLPP { Seis, Oito };
enum TFonteTamanho { S05cpp, S10cpp, S12cpp, S15cpp, S17cpp, S20cpp };
// How accented letters reach the printer: as Windows-1252 (Transliterate) or
// without their accents (SemAcento).
enum TAcentuacao { Transliterate, SemAcento };

struct TOpcoesPreview {
  bool Preview = false;
  TPreviewButton BotaoImprimir = TPreviewButton::Ativo;
  bool MostrarSETUP = true;
};

class TRDprint {
 public:
  TRDprint();
  ~TRDprint();
  TRDprint(const TRDprint&) = delete;
  TRDprint& operator=(const TRDprint&) = delete;

  int TamanhoQteLinhas = 66;
  int TamanhoQteColunas = 80;
  TLPP TamanhoQteLPP = Seis;
  TFonteTamanho FonteTamanhoPadrao = S10cpp;
  TFontes FonteEstiloPadrao;  // added to every text (a bold default font)
  bool UsaGerenciadorImpr = true;
  std::string PortaComunicacao = "LPT1";
  TOpcoesPreview OpcoesPreview;
  TAcentuacao Acentuacao = Transliterate;
  int NumerodeCopias = 1;
  bool ReduzParaCaber = true;
  double Margem = 10;  // mm on every side of the PDF page
  std::string Titulo = "Gerado por RDprint";
  int Tag = 0;

  // Starts a job (any pages of an unclosed job are dropped).
  void Abrir();
  // The printer dialog: printer, copies, preview. True when confirmed.
  bool Setup();
  void Imp(int linha, int coluna, const std::string& texto);
  void ImpF(int linha, int coluna, const std::string& texto, TFontes fontes);
  // Right-aligned: the text ends at the column. Centred: around the column.
  void ImpD(int linha, int coluna, const std::string& texto, TFontes fontes = {});
  void ImpC(int linha, int coluna, const std::string& texto, TFontes fontes = {});
  void Novapagina();
  // Writes the pages as plain text (Windows-1252) to the file; the job then
  // counts as delivered and Fechar does not print it.
  void gerarTXT(const std::string& arquivo);
  // Ends the job: prints it, or shows it in the preview when Preview is on.
  // Without an open job it does nothing.
  void Fechar();
  // Ends the job without printing it: a print dialog cancelled, or a layout
  // that failed halfway. The pages stay readable until the next Abrir.
  void Descartar();

  bool Aberto() const { return open_; }
  int PaginaAtual() const { return static_cast<int>(pages_.size()); }
  // Whether the current page holds nothing but blanks on the line.
  bool LinhaEmBranco(int linha) const;
  // Whether the text, placed there in those fonts, would print over nothing
  // the current page holds but blanks.
  bool TrechoEmBranco(int linha, int coluna, const std::string& texto, TFontes fontes) const;
  // How many letters of a text in those fonts, placed at `coluna`, end
  // before column `ate` starts: a condensed text fits more of them than the
  // columns between, an expanded one fewer.
  int LetrasAte(int coluna, int ate, TFontes fontes) const;

  // The job's pages as they stand (also after Fechar, until the next Abrir).
  std::string Texto() const;
  std::string BytesImpressora() const;
  Document Documento() const;

 private:
  struct Run {
    int x = 0;     // 1/1020 inch from the left edge of the grid
    int cell = 0;  // column (0-based) of the first character in the plain text
    std::u16string text;
    int pitch = 10;
    bool expanded = false, bold = false, italic = false, underline = false;
    int charWidth() const { return (1020 / pitch) * (expanded ? 2 : 1); }
    int end() const { return x + charWidth() * static_cast<int>(text.size()); }
  };
  struct Line {
    std::vector<Run> runs;  // in placement order
    int lpi = 0;            // 0 while nothing was placed
  };
  struct RDPage {
    std::vector<Line> lines;  // index = line number
  };

  void place(int linha, int coluna, const std::u16string& text, TFontes fontes,
             TReportAlignment align);
  // A run in the pitch and styles the fonts give, the default ones added.
  Run runOf(TFontes fontes) const;
  int columnWidth() const;
  std::vector<int> spacings(const RDPage& page) const;
  int firstRow(const RDPage& page) const;
  std::string encode(const std::u16string& text) const;

  std::vector<RDPage> pages_;
  bool open_ = false;
  bool delivered_ = false;
  std::string printer_;
  int copies_ = 1;
  std::string title_;
};

}  // namespace vorta
