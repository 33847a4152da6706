#include "document/block_memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <pugixml.hpp>

namespace pavona {

namespace {

// Before every block: the size of its mapping, or 0 for a block from the C heap. The header
// keeps the block aligned as malloc's are.
constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);

void* AllocateForPugixml(std::size_t size) {
  try {
    return AllocateBlock(size);
  } catch (const std::bad_alloc&) {
    return nullptr;  // pugixml reports it as out of memory
  }
}

// pugixml takes its memory from here from before main on, so that every block it frees came
// from the same functions.
const bool kPugixmlUsesBlocks =
    (pugi::set_memory_management_functions(AllocateForPugixml, FreeBlock), true);

}  // namespace

void* AllocateBlock(std::size_t size) {
  if (size > static_cast<std::size_t>(-1) - kHeaderBytes)
    throw std::bad_alloc();
  const std::size_t total = size + kHeaderBytes;
  void* start = nullptr;
  std::size_t mapped = 0;
  if (size >= kMappedBlockBytes) {
    start = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    mapped = total;
    if (start == MAP_FAILED)
      start = nullptr;
  } else {
    start = std::malloc(total);
  }
  if (!start)
    throw std::bad_alloc();
  *static_cast<std::size_t*>(start) = mapped;
  return static_cast<char*>(start) + kHeaderBytes;
}

void FreeBlock(void* block) {
  if (!block)
    return;
  void* start = static_cast<char*>(block) - kHeaderBytes;
  const std::size_t mapped = *static_cast<const std::size_t*>(start);
  if (mapped)
    ::munmap(start, mapped);
  else
    std::free(start);
}

}  // namespace pavona
