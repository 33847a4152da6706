// Work that runs beside the caller's.
#pragma once

#include <future>
#include <system_error>
#include <utility>

namespace pavona {

// Runs work on a thread of its own; when no thread can be started, on the caller's thread
// once the result is asked for.
template <typename Work>
auto RunBeside(Work work) -> std::future<decltype(work())> {
  try {
    return std::async(std::launch::async, work);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::move(work));
  }
}

}  // namespace pavona
