#include <memory>

#include "frame/tests/FrameTestPrint.h"
#include "platform/report/Printer.h"

namespace vorta {

namespace {
std::unique_ptr<RecordingPrinterSink>& Recorder() {
  static std::unique_ptr<RecordingPrinterSink> recorder;
  return recorder;
}
}  // namespace

void StartPrintRecorder() {
  Recorder() = std::make_unique<RecordingPrinterSink>();
  SetPrinterSink(Recorder().get());
}

void StopPrintRecorder() {
  SetPrinterSink(nullptr);
  Recorder().reset();
}

std::vector<PrintedJob> RecordedPrintJobs() {
  std::vector<PrintedJob> jobs;
  if (!Recorder()) return jobs;
  for (const PrintJob& job : Recorder()->Jobs)
    jobs.push_back({job.Title, job.Device, job.PrinterName, job.PageCount, job.Text});
  return jobs;
}

}  // namespace vorta
