#pragma once
// Helpers the report tests share: a recording sink and scripted dialogs
// installed for one test, and the text of a PDF as poppler reads it.
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/report/Printer.h"

extern char** environ;

namespace vorta::test {

struct ScriptedPrintDialogs : PrintDialogs {
  PrinterChoice Choice;                  // answer of the printer dialog
  bool PrintFromPreview = false;         // answer of the preview window
  bool SetupFromPreview = false;         // the preview's set-up pressed, where it shows
  std::vector<PreviewRequest> Previews;  // the pages pointer lives only during the call
  std::vector<Document> PreviewPages;

  PrinterChoice ChoosePrinter(const PrintSetupRequest&) override { return Choice; }
  bool ShowPreview(const PreviewRequest& r) override {
    Previews.push_back(r);
    PreviewPages.push_back(r.Pages ? *r.Pages : Document{});
    if (SetupFromPreview && r.SetupButton && r.Setup) r.Setup();
    return PrintFromPreview;
  }
};

// Installs a recording sink and scripted dialogs for the scope of a test.
struct PrintCapture {
  RecordingPrinterSink Sink;
  ScriptedPrintDialogs Dialogs;
  PrintCapture() {
    SetPrinterSink(&Sink);
    SetPrintDialogs(&Dialogs);
  }
  ~PrintCapture() {
    SetPrinterSink(nullptr);
    SetPrintDialogs(nullptr);
  }
};

inline std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() /
          ("vorta-report-" + std::to_string(getpid()) + "-" + name))
      .string();
}

// pdftotext -layout (or another mode, -bbox: every word with its box) of
// PDF bytes.
inline std::string PdfToText(const std::string& pdf, const std::string& mode = "-layout") {
  static int n = 0;
  std::string in = TempPath(std::to_string(++n) + ".pdf"), out = in + ".txt";
  std::ofstream(in, std::ios::binary) << pdf;
  std::vector<std::string> argv = {"pdftotext", mode, "-enc", "UTF-8", in, out};
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, "pdftotext", nullptr, nullptr, args.data(), environ) != 0) return "";
  int status = 0;
  waitpid(pid, &status, 0);
  std::stringstream ss;
  ss << std::ifstream(out).rdbuf();
  std::filesystem::remove(in);
  std::filesystem::remove(out);
  return ss.str();
}

}  // namespace vorta::test
