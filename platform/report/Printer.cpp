#include "platform/report/Printer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Exceptions.h"
#include "platform/os/Environment.h"

namespace vorta {

namespace {

std::string defaultSpoolFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (data && *data) {
    base = data;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return (base / "vorta" / "spool").string();
}

// Titles become file names: anything but letters, digits, "-" and "_" turns
// into "_", so a title never leaves the spool folder.
std::string safeName(const std::string& title) {
  std::string out;
  for (unsigned char c : title) out += std::isalnum(c) || c == '-' || c == '_' ? char(c) : '_';
  if (out.size() > 60) out.resize(60);
  return out.empty() ? "job" : out;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw Exception("Não foi possível gravar o arquivo " + path);
}

void runPrinter(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  ChildEnvironment environment;
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environment.Envp());
  if (rc != 0) throw Exception("Não foi possível executar " + argv[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw Exception("A impressão falhou (" + argv[0] + ")");
}

PrinterSink* gSink = nullptr;
PrintDialogs* gDialogs = nullptr;

}  // namespace

SpoolPrinterSink::SpoolPrinterSink() : Folder(defaultSpoolFolder()) {}

void SpoolPrinterSink::Submit(PrintJob job) {
  LastFiles.clear();
  if (job.Device == "Preview" || job.Device == "PDFFile") return;
  std::filesystem::create_directories(Folder);
  std::string stem =
      (std::filesystem::path(Folder) / (std::to_string(++counter_) + "-" + safeName(job.Title)))
          .string();
  if (!job.Pdf.empty()) {
    writeFile(stem + ".pdf", job.Pdf);
    LastFiles.push_back(stem + ".pdf");
  }
  if (!job.Raw.empty()) {
    writeFile(stem + ".prn", job.Raw);
    LastFiles.push_back(stem + ".prn");
  }
  if (!job.Text.empty()) {
    writeFile(stem + ".txt", job.Text);
    LastFiles.push_back(stem + ".txt");
  }
  if (!PrintCommand.empty() && !job.Pdf.empty()) {
    std::vector<std::string> argv = PrintCommand;
    argv.push_back(stem + ".pdf");
    for (int i = 0; i < std::max(1, job.Copies); ++i) runPrinter(argv);
  }
}

PrinterSink& CurrentPrinterSink() {
  static SpoolPrinterSink spool;
  return gSink ? *gSink : spool;
}

void SetPrinterSink(PrinterSink* sink) { gSink = sink; }

PrinterChoice PrintDialogs::ChoosePrinter(const PrintSetupRequest& request) {
  PrinterChoice c;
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
