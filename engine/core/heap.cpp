#include "engine/core/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace engine {

void PrepareHeap() {
#ifdef __GLIBC__
  // Only addresses: memory is used as it is touched.
  constexpr std::size_t kReserved = 256 << 20, kHugePage = 2 << 20;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 2 * kReserved);
  void* room = std::aligned_alloc(kHugePage, kReserved);
  if (room) madvise(room, kReserved, MADV_HUGEPAGE);
  std::free(room);
#endif
}

}  // namespace engine
