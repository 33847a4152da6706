// The process-wide handling of the file-size limit signal.
#pragma once

namespace pavona {

// Ignores SIGXFSZ. By default the signal ends the process when a write passes the file-size
// limit (RLIMIT_FSIZE), losing every unsaved edit and leaving the save's temporary file behind;
// ignored, the write fails with EFBIG and the save reports "File too large" like any other
// refused write.
void IgnoreFileSizeSignal();

}  // namespace pavona
