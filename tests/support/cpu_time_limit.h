// Ends the process once it has used a number of seconds more processor time than when the
// limit was made (SIGXCPU): work that would run on for minutes fails the test instead of
// holding it up. No measure of speed: the limit is far beyond what the work needs. Restores
// the limit and the signal's handling when it goes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace pavona {

class CpuTimeLimit {
 public:
  explicit CpuTimeLimit(rlim_t seconds) {
    getrlimit(RLIMIT_CPU, &old_);
    oldHandler_ = std::signal(SIGXCPU, SIG_DFL);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const rlim_t used = rlim_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1;
    rlimit lowered = old_;
    if (old_.rlim_cur == RLIM_INFINITY || used + seconds < old_.rlim_cur)
      lowered.rlim_cur = used + seconds;
    setrlimit(RLIMIT_CPU, &lowered);
  }
  ~CpuTimeLimit() {
    setrlimit(RLIMIT_CPU, &old_);
    std::signal(SIGXCPU, oldHandler_);
  }
  CpuTimeLimit(const CpuTimeLimit&) = delete;
  CpuTimeLimit& operator=(const CpuTimeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace pavona
