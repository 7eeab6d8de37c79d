#pragma once
// Which picture of a robot's sprite strip shows.
//
// Each time the strip's frame duration has passed (loop clock milliseconds),
// the frame steps on while the robot moves, and also when it stands but is
// not yet back on frame 0. A strip runs back and forth between its ends,
// or, when it plays only forward, starts again at frame 0 after its last
// frame. A plain picture, or no object, stays on frame 0.

#include <cstdint>

class ofxInteractiveObject;

namespace robot_game {

class SpriteFrames {
 public:
  // Frame 0, stepping forward, no step taken yet.
  void reset();
  // One update of the robot drawn with `object` (may be null).
  void advance(const ofxInteractiveObject* object, bool moving);
  int frame() const { return frame_; }

 private:
  int frame_ = 0;
  int step_ = 1;
  uint64_t lastStep_ = 0;
};

// True for an animation sprite (a strip of frames), false for a picture or null.
bool isSpriteStrip(const ofxInteractiveObject* object);

}  // namespace robot_game
