/*
 * Makes both allocator settings before combining the results, so a refusal of the first does not
 * skip the second.
 */
#include "HeapTop.h"

#include <malloc.h>

bool keepFrameBlocksInHeap() {
  static_assert(kFrameHeapKeepBytes <= 0x7fffffff && kOwnMappingBytes <= 0x7fffffff, "mallopt takes an int");
  const bool kept = mallopt(M_TRIM_THRESHOLD, static_cast<int>(kFrameHeapKeepBytes)) == 1;
  const bool mapped = mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes)) == 1;
  return kept && mapped;
}
