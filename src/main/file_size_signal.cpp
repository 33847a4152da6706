/*
 * Sets SIGXFSZ to be ignored through the C signal interface.
 */
#include "main/file_size_signal.h"

#include <csignal>

namespace pavona {

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace pavona
