/*
 * Turns the ball's travel since the previous call into a rotation and adds it to the accumulated
 * quaternion, leaving the height untouched.
 */
#include "games/action/football/FootBallBallPose.h"

namespace action::football {

ofQuaternion footBallRollStep(float dx, float dy) {
  return ofQuaternion(dx, ofVec3f(0, -1, 0)) * ofQuaternion(dy, ofVec3f(-1, 0, 0));
}

void FootBallBallPose::rollTo(ofVec2f at) {
  position.x = at.x;
  position.y = at.y;
  lastStep.set(at.x - previous.x, -(at.y - previous.y));
  previous = at;
  rotation = rotation * footBallRollStep(lastStep.x, lastStep.y);
}

}  // namespace action::football
