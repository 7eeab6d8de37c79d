/*
 * Times frame steps against the loop clock, then reverses, restarts or clamps the frame index at
 * the strip's ends.
 */
#include "robot_game/bot/SpriteFrames.h"

#include <algorithm>

#include "ofLoopClock.h"
#include "scene/ofxInteractiveObject.h"

namespace robot_game {

bool isSpriteStrip(const ofxInteractiveObject* object) {
  return object && object->getType() == RESOURCE_ANIMATION_SPRITE;
}

void SpriteFrames::reset() {
  frame_ = 0;
  step_ = 1;
  lastStep_ = 0;
}

void SpriteFrames::advance(const ofxInteractiveObject* object, bool moving) {
  const bool sprite = isSpriteStrip(object);
  const int count = sprite ? std::max(1, object->getFrameCount()) : 1;
  const int duration = sprite ? std::max(0, object->getFrameDuration()) : 0;
  const uint64_t now = ofGetElapsedTimeMillis();
  // The clock is unsigned, so a reading before lastStep_ counts as 0 elapsed instead of wrapping
  // to a huge value.
  if ((now > lastStep_ ? now - lastStep_ : 0) > static_cast<uint64_t>(duration)) {
    if (frame_ != 0 || moving) frame_ += step_;
    lastStep_ = now;
  }
  // With 4 frames the index runs 0, 1, 2, 3, 2, 1, 0; the direction turns here, before the next
  // step is due.
  if (!sprite || !object->getPlayOnlyForward()) {
    if (frame_ >= count - 1) step_ = -1;
    if (frame_ <= 0) step_ = 1;
  } else if (frame_ >= count - 1) {
    frame_ = 0;
  }
  frame_ = std::max(0, std::min(frame_, count - 1));
}

}  // namespace robot_game
