// The console report of a benchmark run that also remembers each result's wall and CPU time,
// for the ratios a program prints at its end.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

// argv with the results' repetitions interleaved at random unless the command line sets its own
// repetitions: a machine shared with other work slows whole stretches of a run, and a ratio of
// two results measured one after the other in different stretches says little. Call before
// benchmark::Initialize; argc grows to match.
inline char** WithInterleavedRepetitions(int& argc, char** argv, int repetitions) {
  static std::vector<std::string> added;
  static std::vector<char*> all;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0)
      return argv;
  added = {"--benchmark_repetitions=" + std::to_string(repetitions),
           "--benchmark_enable_random_interleaving=true"};
  all.assign(argv, argv + argc);
  for (std::string& flag : added)
    all.push_back(flag.data());
  all.push_back(nullptr);
  argc = static_cast<int>(all.size()) - 1;
  return all.data();
}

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
