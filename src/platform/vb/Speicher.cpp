#include "platform/vb/Speicher.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vb {

void SpeicherEinrichten() {
#if defined(__GLIBC__)
  // the top of the heap is given back only beyond 64 MB; blocks up to 32 MB come from the heap
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

void SpeicherZurueckgeben() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace vb
