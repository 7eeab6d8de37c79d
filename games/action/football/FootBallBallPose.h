#pragma once
// The 3D ball's pose: where the model stands, how big and how opaque it is,
// and how far it has rolled. The ball rolls one degree per pixel travelled:
// a step of dx pixels to the right turns it by dx degrees about the axis
// (0, -1, 0), a step of dy pixels up the screen by dy degrees about
// (-1, 0, 0); the turns add up in one quaternion.

#include "ofQuaternion.h"
#include "ofVec2f.h"
#include "ofVec3f.h"

namespace action::football {

// The turn for one step: dx degrees about (0, -1, 0), then dy degrees about
// (-1, 0, 0) (dy positive when the ball went up the screen).
ofQuaternion footBallRollStep(float dx, float dy);

struct FootBallBallPose {
  ofVec3f position;  // x, y on the pitch, z the height above it
  float scale = 1;   // on all three axes
  float alpha = 0;   // 0..1
  ofQuaternion rotation;
  ofVec2f previous;
  ofVec2f lastStep;  // dx, dy of the last frame (dy up the screen)

  // Follows the body to `at`: the step from the previous place, the turn.
  void rollTo(ofVec2f at);
};

}  // namespace action::football
