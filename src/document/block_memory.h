// Memory for the document's large blocks: the skin file's text, pugixml's copy of it and the
// spans, each megabytes on a large skin. Such a block is mapped from the system on its own; the
// last two freed are kept for the next blocks that fit them, and older ones are given back
// whole. From the C heap, a freed block of that size raises the heap's own limit for mapping,
// so the next skin's blocks came from the heap between smaller live ones, and the process's
// peak grew with every reopen.
#pragma once

#include <cstddef>
#include <string>

namespace pavona {

// Blocks of at least this many bytes are mapped; smaller ones come from the C heap.
inline constexpr std::size_t kMappedBlockBytes = std::size_t{1} << 20;

// Never null: throws std::bad_alloc when no memory is left.
void* AllocateBlock(std::size_t size);
// Takes what AllocateBlock gave, or null.
void FreeBlock(void* block);

// For containers of such blocks.
template <typename T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() = default;
  template <typename U>
  BlockAllocator(const BlockAllocator<U>&) {}
  T* allocate(std::size_t count) { return static_cast<T*>(AllocateBlock(count * sizeof(T))); }
  void deallocate(T* block, std::size_t) { FreeBlock(block); }
};

template <typename T, typename U>
bool operator==(const BlockAllocator<T>&, const BlockAllocator<U>&) {
  return true;
}
template <typename T, typename U>
bool operator!=(const BlockAllocator<T>&, const BlockAllocator<U>&) {
  return false;
}

// A skin file's text, read straight into such blocks and kept beside its document.
using BlockText = std::basic_string<char, std::char_traits<char>, BlockAllocator<char>>;

}  // namespace pavona
