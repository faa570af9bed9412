// TTimedReporter: the console table of a benchmark program, keeping each run's time for the ratios
// printed at its end.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace quor::bench {

class TTimedReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& Result : Runs) {
      if (!Result.aggregate_name.empty() && Result.aggregate_name != "mean") continue;  // repeated: the mean
      Times[Result.run_name.function_name] = Result.GetAdjustedRealTime();
      if (!Result.report_label.empty()) Times[Result.report_label] = Result.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(Runs);
  }
  // Time per iteration of the run with that function name or label; none when it did not run.
  std::optional<double> TimeOf(const std::string& Key) const {
    const auto Found = Times.find(Key);
    return Found == Times.end() ? std::nullopt : std::optional<double>(Found->second);
  }
  // Prints "Caption: Numerator / Denominator" when both ran.
  void PrintRatio(const std::string& Caption, const std::string& Numerator, const std::string& Denominator,
                  const char* Format = "%.2f") const {
    const std::optional<double> Top = TimeOf(Numerator), Bottom = TimeOf(Denominator);
    if (!Top || !Bottom) return;
    std::printf("%s: ", Caption.c_str());
    std::printf(Format, *Top / *Bottom);
    std::printf("\n");
  }

private:
  std::map<std::string, double> Times;
};

// The body of a benchmark program's main: runs the benchmarks the command line picks, then Summary.
inline int RunBenchmarks(int argc, char** argv, const std::function<void(const TTimedReporter&)>& Summary) {
  benchmark::Initialize(&argc, argv);
  TTimedReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  Summary(Reporter);
  benchmark::Shutdown();
  return 0;
}

} // namespace quor::bench
