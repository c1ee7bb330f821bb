#pragma once
// The recording printer of the frame tests: every report or print a test
// sends lands here instead of on a printer.
#include <vector>

#include "platform/report/Printer.h"

namespace vorta {

// Installs a recording printer sink for the process (forgetting earlier jobs).
void StartPrintRecorder();
// Puts the previous sink back.
void StopPrintRecorder();
std::vector<PrintJob> RecordedPrintJobs();

}  // namespace vorta
