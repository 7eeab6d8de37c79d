/*
 * Wraps two glibc calls and counts quiet frames to choose when to trim after loading.
 */
#include "app/helpers/MemoryReturn.h"

#include <malloc.h>

namespace tesmira {

void MemoryReturn::setUp() { mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedBlockBytes)); }

void MemoryReturn::trim() { malloc_trim(0); }

bool MemoryReturn::update(int scenesLoading) {
  if (scenesLoading > 0) {
    loaded_ = false;
    quietFrames_ = 0;
    return false;
  }
  // loaded_ stops the count after a trim until scenes load again; the 30th quiet call in a row
  // trims.
  if (loaded_ || ++quietFrames_ < kQuietFrames) return false;
  loaded_ = true;
  trim();
  return true;
}

}  // namespace tesmira
