#pragma once
// The values a screen's picture is drawn from, gathered once after a draw
// and again each frame: while they are equal, drawing again would show the
// same picture, so the screen skips the frame.
//
// addScene gathers what the scene's easing moves: every layer's position,
// pivot and rotation and every object's position, scale, rotation and colour.
// It does not ask the scene what it drew: the board screens draw many
// objects through their own code (panels, menus, lesson pieces), some of
// them at other places than their own, so only the values themselves tell.
// Sprite frames, videos and texts are not among them: the screens change
// those together with something that is (an animation, a moving piece).

#include <vector>

#include "ofColor.h"
#include "ofVec3f.h"

class ofxInteractive;
class ofxInteractiveLayer;

namespace boardgames {

class PictureValues {
 public:
  void clear() { values_.clear(); }
  void add(float value) { values_.push_back(value); }
  void add(const ofVec3f& value);
  void add(const ofColor& colour);
  // Every layer but `leftOut` (when given).
  void addScene(ofxInteractive& scene, const ofxInteractiveLayer* leftOut = nullptr);

  bool operator==(const PictureValues& other) const { return values_ == other.values_; }
  bool operator!=(const PictureValues& other) const { return !(*this == other); }
  size_t size() const { return values_.size(); }

 private:
  std::vector<float> values_;
};

}  // namespace boardgames
