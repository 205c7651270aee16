#include "platform/os/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tl::os {

void keep_freed_memory() {
#if defined(__GLIBC__)
    // Blocks as large as a year's row list come from the heap, so that they return to it,
    // rather than being mapped and unmapped on their own; the most the library allows.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Free memory at the heap's end is given back only beyond this.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace tl::os
