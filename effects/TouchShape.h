#pragma once
// A finger as an effect takes it from its owner: the touch's id, its centre
// and its outline as shares (0..1) of the effect's frame on both axes. An
// effect attached to a tracker reads them from the tracker's blobs (which
// are shares of the screen already); a game screen hands its own, made from
// the held pointers in its native frame.

#include <vector>

#include "ofVec2f.h"

class blobTracker;

namespace effects {

struct TouchShape {
  int id = 0;
  ofVec2f centre;
  std::vector<ofVec2f> outline;

  // The tracker's blobs, in its order.
  static std::vector<TouchShape> fromTracker(blobTracker& tracker);
};

}  // namespace effects
