#pragma once
// Hit tests of a scene object drawn somewhere other than its own place.
//
// A robot and its buttons are drawn from template objects of the scene at
// the robot's place; the object is moved there (centred on `centre`, on the
// sprite frame `spriteFrame` when that is 0 or more) for the test, which
// then reads its pixels as the scene would, and is put back as it was. An
// object without a size, or null, is never hit.

class ofxInteractiveObject;
class ofVec2f;

namespace robot_game {

bool placedHitTest(ofxInteractiveObject* target, float x, float y, const ofVec2f& centre, int spriteFrame);

}  // namespace robot_game
