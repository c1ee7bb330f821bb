#pragma once
// The benchmarks' reporter: the usual console table, plus each run's time
// per iteration kept by name so that a program can print its ratios last.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

namespace vorta {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so a saved run reads as plain text.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        nanos[run.benchmark_name()] = run.GetAdjustedRealTime() * Nanos(run.time_unit);
  }
  // Nanoseconds per iteration by benchmark name.
  std::map<std::string, double> nanos;

 private:
  static double Nanos(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kMicrosecond:
        return 1e3;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kSecond:
        return 1e9;
      default:
        return 1;
    }
  }
};

}  // namespace vorta
