#pragma once
// Where finished print jobs go. A job carries everything a printer, a file or
// a test needs: the rendered PDF, a text dump and, for the character printer,
// its byte stream. The process has one sink; tests install a recording one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Page.h"

namespace vorta {

struct PrintJob {
  std::string Title;
  std::string Device;       // "Printer", "PDFFile", "Preview", "TextFile"
  std::string PrinterName;  // empty: the default printer
  int Copies = 1;
  int FromPage = 0, ToPage = 0;  // 0, 0: every page
  int PageCount = 0;
  std::string PdfPath;  // set when the PDF was written to a file
  std::string Pdf;      // the rendered PDF
  std::string Text;     // text dump of the pages
  std::string Raw;      // printer byte stream (character printer), Windows-1252
};

class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  virtual void Submit(PrintJob job) = 0;
  // Printer names offered by dialogs; the first is the default.
  virtual std::vector<std::string> Printers() const { return {"Padrão"}; }
};

// Spools each job into a folder as <n>-<title>.pdf (.txt, .prn beside it),
// numbered after the jobs already there, and hands the PDF to the print
// command when there is one: the command's arguments, then the PDF path,
// started without a shell; a command that cannot start or fails raises.
// "Preview" jobs are not printed.
class SpoolPrinterSink : public PrinterSink {
 public:
  SpoolPrinterSink();
  std::string Folder;  // default: Folders::JobSpoolFolder()
  // e.g. {"lp", "-s"}; empty: the one configured for the shell's prints
  // (VORTA_PRINT_COMMAND), else spool only
  std::vector<std::string> PrintCommand;
  void Submit(PrintJob job) override;
  std::vector<std::string> LastFiles;  // what the last Submit wrote
};

// Keeps every job in memory.
class RecordingPrinterSink : public PrinterSink {
 public:
  std::vector<PrintJob> Jobs;
  std::vector<std::string> Names = {"Padrão"};
  void Submit(PrintJob job) override { Jobs.push_back(std::move(job)); }
  std::vector<std::string> Printers() const override { return Names; }
};

PrinterSink& CurrentPrinterSink();
// Installs a sink (not owned) for the process; nullptr restores the spool.
void SetPrinterSink(PrinterSink* sink);

// What a print dialog answered.
struct PrinterChoice {
  bool Confirmed = true;
  std::string PrinterName;
  int Copies = 1;
  int FromPage = 0, ToPage = 0;
  bool Preview = false;  // the character printer's dialog can switch the preview on
};

struct PrintSetupRequest {
  std::string Title;
  int Copies = 1;
  bool Preview = false;
  bool OfferPageRange = true;
  int PageCount = 0;
  // The character printer's own set-up, which also switches its preview.
  bool OfferPreview = false;
};

enum class TPreviewButton { Ativo, Inativo, Invisivel };

struct PreviewRequest {
  std::string Title;
  const Document* Pages = nullptr;
  TPreviewButton PrintButton = TPreviewButton::Ativo;
  // The set-up button shows where the job allows it and offers its set-up:
  // Setup opens the printer set-up, whose choice the job is then printed
  // with (true when the clerk confirmed it).
  bool SetupButton = true;
  std::function<bool()> Setup;
  // The character printer's pages as their text, parted by form feeds;
  // empty for other reports.
  std::string Text;
};

// The person in front of the print dialogs and preview windows. The screen
// layer implements it; the default confirms with the default printer and
// closes previews without printing.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  virtual PrinterChoice ChoosePrinter(const PrintSetupRequest& request);
  // Returns true when the clerk printed from the preview.
  virtual bool ShowPreview(const PreviewRequest& request);
};

PrintDialogs& CurrentPrintDialogs();
void SetPrintDialogs(PrintDialogs* dialogs);

}  // namespace vorta
