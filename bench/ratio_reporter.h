// The console report of a benchmark run that also remembers each result's wall and CPU time,
// for the ratios a program prints at its end.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double wall = 0;
    double cpu = 0;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (!run.error_occurred)
        times_[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
  }

  // The result named name, its median when the run was repeated; zeros when it did not run.
  Times Of(const std::string& name) const {
    for (const std::string& key : {name + "_median", name}) {
      const auto found = times_.find(key);
      if (found != times_.end())
        return found->second;
    }
    return {};
  }

 private:
  std::map<std::string, Times> times_;
};
