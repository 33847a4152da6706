// How the process's allocator treats large blocks (page pictures, a skin's text and document).
#pragma once

namespace pavona {

// Blocks of 256 KB and more are mapped on their own and given back to the system when freed.
// Left to itself, glibc raises that bound to the largest block freed so far and keeps later
// blocks of that size in its heaps, one per thread: each reopen of a large skin then left the
// process's peak higher than the last. Call first thing in main.
void ReturnLargeBlocksToSystem();

}  // namespace pavona
