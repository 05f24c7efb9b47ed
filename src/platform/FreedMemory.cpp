#include "platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace duovex {

void KeepFreedMemory() {
#if defined(__GLIBC__)
  // Blocks up to the allocator's largest threshold come from the heap, and its top is never
  // trimmed below what a run can use.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

}  // namespace duovex
