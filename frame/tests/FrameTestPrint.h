#pragma once
// The recording printer of the frame tests, kept apart from FrameTest.h:
// the report layer's headers and the control layer's cannot share a source
// (each declares an alignment type of the same name), so the sink lives in
// FrameTest.cpp and tests see its jobs through this plain copy.
#include <string>
#include <vector>

namespace vorta {

struct PrintedJob {
  std::string Title;
  std::string Device;       // "Printer", "PDFFile", "Preview", "TextFile"
  std::string PrinterName;  // empty: the default printer
  int PageCount = 0;
  std::string Text;  // text dump of the pages
};

// Installs a recording printer sink for the process (forgetting earlier jobs).
void StartPrintRecorder();
// Puts the previous sink back.
void StopPrintRecorder();
std::vector<PrintedJob> RecordedPrintJobs();

}  // namespace vorta
