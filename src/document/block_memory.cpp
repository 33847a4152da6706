#include "document/block_memory.h"

#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <pugixml.hpp>

namespace pavona {

namespace {

// Before every block: the size of its mapping, or 0 for a block from the C heap. The header
// keeps the block aligned as malloc's are.
constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);

// The last mappings freed, kept for the next blocks that fit them. Reading and parsing a skin
// takes two blocks of the file's size (its text and pugixml's copy); in fresh mappings every
// page of them is faulted in anew at each open. A reopen frees the old blocks just before it
// asks for the new ones, so keeping them adds nothing to its peak. (Marking their pages free
// to the system on the way in made each open slower by more than the faults they spare.)
class KeptMappings {
 public:
  // A kept mapping of at least total bytes but not twice that, or null.
  void* Take(std::size_t total, std::size_t& mapped) {
    const std::lock_guard<std::mutex> hold(lock_);
    std::size_t best = count_;
    for (std::size_t i = 0; i < count_; ++i)
      if (kept_[i].length >= total && kept_[i].length / 2 < total &&
          (best == count_ || kept_[i].length < kept_[best].length))
        best = i;
    if (best == count_)
      return nullptr;
    const Mapping taken = kept_[best];
    for (std::size_t i = best + 1; i < count_; ++i)
      kept_[i - 1] = kept_[i];
    --count_;
    mapped = taken.length;
    return taken.start;
  }

  // Keeps the mapping, giving back the one kept longest when all places are taken.
  void Keep(void* start, std::size_t length) {
    Mapping oldest{};
    {
      const std::lock_guard<std::mutex> hold(lock_);
      if (count_ == kept_.size()) {
        oldest = kept_[0];
        for (std::size_t i = 1; i < count_; ++i)
          kept_[i - 1] = kept_[i];
        --count_;
      }
      kept_[count_++] = Mapping{start, length};
    }
    if (oldest.start)
      ::munmap(oldest.start, oldest.length);
  }

 private:
  struct Mapping {
    void* start;
    std::size_t length;
  };
  std::mutex lock_;
  std::array<Mapping, 2> kept_{};
  std::size_t count_ = 0;
};

KeptMappings& Kept() {
  static KeptMappings* kept = new KeptMappings;  // never destroyed: blocks outlive statics
  return *kept;
}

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
    start = Kept().Take(total, mapped);
    if (!start) {
      // Such a block is mostly written as soon as it is taken (a file's text, pugixml's copy of
      // it): its pages are put in place by the one call, not by a fault each on first write.
      start = ::mmap(nullptr, total, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
      mapped = total;
      if (start == MAP_FAILED)
        start = nullptr;
    }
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
    Kept().Keep(start, mapped);
  else
    std::free(start);
}

}  // namespace pavona
