/*
 * Holds the process's print sink and dialogs, each a replaceable pointer over a built-in default,
 * and implements the default sink, which writes a job's files and runs the print command on its
 * PDF.
 */
#include "platform/report/Printer.h"

#include <algorithm>
#include <utility>

#include "platform/os/Files.h"
#include "platform/os/Shell.h"

namespace vorta {

namespace {

// Null selects the default. An installed object is not owned and must stay alive until it is
// replaced.
PrinterSink* gSink = nullptr;
PrintDialogs* gDialogs = nullptr;

}  // namespace

SpoolPrinterSink::SpoolPrinterSink() : Folder(Folders::JobSpoolFolder()) {}

void SpoolPrinterSink::Submit(PrintJob job) {
  LastFiles.clear();
  if (job.Device == "Preview" || job.Device == "PDFFile") return;
  const std::pair<const std::string*, const char*> parts[] = {
      {&job.Pdf, ".pdf"}, {&job.Raw, ".prn"}, {&job.Text, ".txt"}};
  // Gathered first so that one reservation covers every file of the job and they share a stem.
  std::vector<std::string> extensions;
  for (const auto& [bytes, extension] : parts)
    if (!bytes->empty()) extensions.push_back(extension);
  if (extensions.empty()) return;
  const std::string stem = ReserveJobFiles(Folder, job.Title, extensions);
  for (const auto& [bytes, extension] : parts) {
    if (bytes->empty()) continue;
    WriteFileText(stem + extension, *bytes);
    LastFiles.push_back(stem + extension);
  }
  const std::vector<std::string> command =
      PrintCommand.empty() ? Shell::ConfiguredPrintCommand() : PrintCommand;
  // The command runs once per copy, and a count of zero or less still prints once.
  if (!command.empty() && !job.Pdf.empty())
    for (int i = 0; i < std::max(1, job.Copies); ++i)
      Shell::RunPrintCommand(command, stem + ".pdf");
}

PrinterSink& CurrentPrinterSink() {
  static SpoolPrinterSink spool;
  return gSink ? *gSink : spool;
}

void SetPrinterSink(PrinterSink* sink) { gSink = sink; }

PrinterChoice PrintDialogs::ChoosePrinter(const PrintSetupRequest& request) {
  PrinterChoice c;
  // With no printers listed the name stays empty, which a job takes as the default printer.
  auto names = CurrentPrinterSink().Printers();
  if (!names.empty()) c.PrinterName = names.front();
  c.Copies = request.Copies;
  c.Preview = request.Preview;
  return c;
}

bool PrintDialogs::ShowPreview(const PreviewRequest&) { return false; }

PrintDialogs& CurrentPrintDialogs() {
  static PrintDialogs defaults;
  return gDialogs ? *gDialogs : defaults;
}

void SetPrintDialogs(PrintDialogs* dialogs) { gDialogs = dialogs; }

}  // namespace vorta
