// How a fuzz target reports a fault: the message on stderr, then abort, which libFuzzer
// records with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pavona {

[[noreturn]] inline void FuzzFailure(const std::string& what) {
  std::fprintf(stderr, "\n*** %s\n", what.c_str());
  std::abort();
}

}  // namespace pavona
