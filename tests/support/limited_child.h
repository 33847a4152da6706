// Runs a risky step in a child process that may take only a little more memory than the test
// has now, so a step that would read or build gigabytes fails at once (std::bad_alloc, or the
// child ends) instead of eating the machine, and a step that hangs ends the child, not the test.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <new>
#include <string>

namespace pavona {

// AddressSanitizer keeps freed blocks in a quarantine of up to 256 MB and pads every block: a
// sanitized build gets room for both on top of a step's own.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr rlim_t kSanitizerRoom = rlim_t{1} << 30;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr rlim_t kSanitizerRoom = rlim_t{1} << 30;
#else
inline constexpr rlim_t kSanitizerRoom = 0;
#endif
#else
inline constexpr rlim_t kSanitizerRoom = 0;
#endif

// The address space this process holds now, in bytes.
inline rlim_t AddressSpaceInUse() {
  unsigned long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%lu", &pages) != 1)
      pages = 0;
    std::fclose(statm);
  }
  return static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Runs step (returning a std::string) in a child whose address space may grow by at most
// extraBytes. Gives what step returned, "error: <what>" for an exception it threw,
// "out of memory" for std::bad_alloc, or how the child ended ("ended by signal 11").
// A child still running after hangSeconds (far beyond any step's time: a guard against a
// hang, not a measure) is ended by SIGALRM.
template <typename Step>
std::string RunInLimitedChild(rlim_t extraBytes, Step&& step, unsigned hangSeconds = 120) {
  int pipe[2];
  if (::pipe(pipe) != 0)
    return "no pipe";
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  if (child < 0)
    return "no child";
  if (child == 0) {
    ::close(pipe[0]);
    const rlim_t limit = AddressSpaceInUse() + extraBytes + kSanitizerRoom;
    const rlimit lowered{limit, limit};
    std::string outcome;
    if (::setrlimit(RLIMIT_AS, &lowered) != 0) {
      outcome = "no memory limit";
    } else {
      ::alarm(hangSeconds);
      try {
        outcome = step();
      } catch (const std::bad_alloc&) {
        outcome = "out of memory";
      } catch (const std::exception& error) {
        outcome = std::string("error: ") + error.what();
      }
    }
    const bool written = ::write(pipe[1], outcome.data(), outcome.size()) >= 0;
    ::_exit(written ? 0 : 1);  // no destructors, no exit handlers of the test's
  }
  ::close(pipe[1]);
  std::string outcome;
  char chunk[4096];
  for (ssize_t n; (n = ::read(pipe[0], chunk, sizeof chunk)) > 0;)
    outcome.append(chunk, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status))
    return "ended by signal " + std::to_string(WTERMSIG(status));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "ended with exit code " + std::to_string(WEXITSTATUS(status));
  return outcome;
}

}  // namespace pavona
