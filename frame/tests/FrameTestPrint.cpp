/*
 * Owns the one process-wide recorder that receives print jobs between start and stop.
 */
#include "frame/tests/FrameTestPrint.h"

#include <memory>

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
  // Detached before the recorder is destroyed, so no dangling sink stays installed.
  SetPrinterSink(nullptr);
  Recorder().reset();
}

std::vector<PrintJob> RecordedPrintJobs() {
  return Recorder() ? Recorder()->Jobs : std::vector<PrintJob>{};
}

}  // namespace vorta
