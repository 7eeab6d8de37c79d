/*
 * Gives each running touch the lowest free id. used_ holds exactly the ids stored in ids_, so both
 * must change together.
 */
#include "platform/touch/TouchIdMap.h"

int TouchIdMap::begin(uint32_t systemId) {
  auto it = ids_.find(systemId);
  if (it != ids_.end()) return it->second;
  // With 1000 and 1002 taken, the search stops at 1001.
  int id = kFirstId;
  while (used_.count(id)) ++id;
  used_.insert(id);
  ids_[systemId] = id;
  return id;
}

int TouchIdMap::find(uint32_t systemId) const {
  auto it = ids_.find(systemId);
  return it == ids_.end() ? -1 : it->second;
}

void TouchIdMap::clear() {
  ids_.clear();
  used_.clear();
}

int TouchIdMap::end(uint32_t systemId) {
  auto it = ids_.find(systemId);
  if (it == ids_.end()) return -1;
  int id = it->second;
  used_.erase(id);
  ids_.erase(it);
  return id;
}
