// pugixml's memory, counted: the bytes the documents hold at any moment. The counting wraps
// the functions pugixml was given before (the editor's own), so memory is taken as it is in
// the editor.
#pragma once

#include <pugixml.hpp>

#include <atomic>
#include <cstddef>

inline std::atomic<std::size_t> gPugixmlBytes{0};
inline pugi::allocation_function gUncountedAllocate = nullptr;
inline pugi::deallocation_function gUncountedDeallocate = nullptr;

inline void* CountedAllocate(std::size_t size) {
  auto* block = static_cast<std::size_t*>(gUncountedAllocate(size + sizeof(std::max_align_t)));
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
  gUncountedDeallocate(block);
}

// Counts from now on: to be called before any document is made.
inline void CountPugixmlMemory() {
  gUncountedAllocate = pugi::get_memory_allocation_function();
  gUncountedDeallocate = pugi::get_memory_deallocation_function();
  pugi::set_memory_management_functions(CountedAllocate, CountedDeallocate);
}
