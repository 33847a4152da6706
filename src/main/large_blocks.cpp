#include "main/large_blocks.h"

#include <malloc.h>

namespace pavona {

void ReturnLargeBlocksToSystem() {
  // Setting it turns glibc's raising of the bound (and of the heaps' trim threshold) off.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

}  // namespace pavona
