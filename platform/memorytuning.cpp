#include "platform/memorytuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepLargeBuffersForReuse()
{
#if defined(__GLIBC__)
    // Buffers up to 512 MB come from the heap, and freed memory goes back to the system
    // once more than 256 MB of it lies free.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
