// pugixml's memory, counted: the bytes the documents hold at any moment.
#pragma once

#include <pugixml.hpp>

#include <atomic>
#include <cstddef>
#include <cstdlib>

inline std::atomic<std::size_t> gPugixmlBytes{0};

inline void* CountedAllocate(std::size_t size) {
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
  if (!block)
    return nullptr;
  *block = size;
  gPugixmlBytes += size;
  return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

inline void CountedDeallocate(void* pointer) {
  if (!pointer)
    return;
  auto* block =
      reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
  gPugixmlBytes -= *block;
  std::free(block);
}

// Counts from now on: to be called before any document is made.
inline void CountPugixmlMemory() {
  pugi::set_memory_management_functions(CountedAllocate, CountedDeallocate);
}
