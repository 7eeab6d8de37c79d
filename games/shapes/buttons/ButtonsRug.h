#pragma once
// A coloured rug under a plate of the buttons game (an object "<colour>_rug"
// of layer "field"), centred on its position. It slides with its plate; in
// free play a finger may drag it alone. Its hit rectangle is set from its
// position at every test, since the object is not opacity-tested.

#include <map>

#include "ofVec2f.h"
#include "ofVec3f.h"

class ofxInteractiveObject;

namespace shapes::buttons {

class ButtonsRug {
 public:
  // `object` must not be null.
  ButtonsRug(ofxInteractiveObject* object, const ofVec3f& at) : position(at), object_(object) {}

  bool hitTest(int x, int y) const;
  bool touchMoved(int x, int y, int touchId);
  bool release(int touchId) { return touches_.erase(touchId) != 0; }
  bool heldBy(int touchId) const { return touches_.count(touchId) != 0; }
  bool held() const { return !touches_.empty(); }
  void draw() const;
  ofxInteractiveObject* object() const { return object_; }

  ofVec3f position;

 private:
  ofxInteractiveObject* object_;
  std::map<int, ofVec2f> touches_;
};

}  // namespace shapes::buttons
