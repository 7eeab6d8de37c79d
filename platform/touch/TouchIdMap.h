#pragma once
// Hands out touch ids for the touches the window system reports. The games
// reserve small ids of their own (0, 1, 10, 777) for mouse and keyboard
// stand-ins, so touches get ids from 1000 upward; an id is free again once its
// touch has ended.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>

class TouchIdMap {
 public:
  static constexpr int kFirstId = 1000;

  // The id for a touch that begins (a new one when the system id is unknown).
  int begin(uint32_t systemId);
  // The id of a running touch; -1 when unknown.
  int find(uint32_t systemId) const;
  // Ends the touch and frees its id; returns it, or -1 when unknown.
  int end(uint32_t systemId);
  size_t active() const { return ids_.size(); }
  // Ends every touch at once and frees their ids.
  void clear();

 private:
  std::map<uint32_t, int> ids_;
  std::set<int> used_;
};
